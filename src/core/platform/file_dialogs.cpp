/*
 * Shows Qt's static file dialogs without a parent window, blocking until the user answers. Qt
 * takes the path before the filter, the reverse of this interface.
 */
#include "core/platform/file_dialogs.h"

#include <QFileDialog>

namespace velisto::platform {

QString QtFileDialogs::open_file(const QString &title, const QString &name_filter, const QString &directory)
{
    return QFileDialog::getOpenFileName(nullptr, title, directory, name_filter);
}

QString QtFileDialogs::save_file(const QString &title, const QString &name_filter, const QString &suggested_path)
{
    return QFileDialog::getSaveFileName(nullptr, title, suggested_path, name_filter);
}

} // namespace velisto::platform
