#pragma once

#include <QString>

// The file dialogs the program opens (sound picking, schedule import and export), behind one small
// interface so tests can answer them without a person.
namespace velisto::platform {

class FileDialogs
{
public:
    virtual ~FileDialogs() = default;

    // A modal dialog choosing one existing file; the empty string when the user cancels.
    // `name_filter` is a Qt filter such as "Audio Files (*.wav *.mp3 *.ogg)".
    [[nodiscard]] virtual QString open_file(const QString &title, const QString &name_filter,
                                            const QString &directory = {}) = 0;
    // A modal dialog choosing a file to write; the empty string when the user cancels.
    [[nodiscard]] virtual QString save_file(const QString &title, const QString &name_filter,
                                            const QString &suggested_path = {}) = 0;
};

// The Qt Widgets dialogs.
class QtFileDialogs final : public FileDialogs
{
public:
    [[nodiscard]] QString open_file(const QString &title, const QString &name_filter,
                                    const QString &directory = {}) override;
    [[nodiscard]] QString save_file(const QString &title, const QString &name_filter,
                                    const QString &suggested_path = {}) override;
};

} // namespace velisto::platform
