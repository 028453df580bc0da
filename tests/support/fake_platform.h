#pragma once

#include "core/platform/desktop_services.h"
#include "core/platform/file_dialogs.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <QUrl>

// Stand-ins for the desktop in tests: dialogs answer from a queue (the empty string, i.e. cancel,
// when it runs dry) and record what they were asked; the desktop records the URLs it was given.
class FakeFileDialogs final : public velisto::platform::FileDialogs
{
public:
    struct Call
    {
        QString kind; // "open" or "save"
        QString title;
        QString name_filter;
        QString location; // starting folder or proposed file
    };

    QStringList answers;
    QList<Call> calls;

    [[nodiscard]] QString open_file(const QString &title, const QString &name_filter,
                                    const QString &directory = {}) override
    {
        calls.append({QStringLiteral("open"), title, name_filter, directory});
        return answers.isEmpty() ? QString() : answers.takeFirst();
    }
    [[nodiscard]] QString save_file(const QString &title, const QString &name_filter,
                                    const QString &suggested_path = {}) override
    {
        calls.append({QStringLiteral("save"), title, name_filter, suggested_path});
        return answers.isEmpty() ? QString() : answers.takeFirst();
    }
};

class FakeDesktopServices final : public velisto::platform::DesktopServices
{
public:
    bool result = true;
    QList<QUrl> opened;

    [[nodiscard]] bool open_url(const QUrl &url) override
    {
        opened.append(url);
        return result;
    }
};
