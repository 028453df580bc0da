#pragma once

#include <QMutex>
#include <QQmlAbstractUrlInterceptor>
#include <QString>
#include <QUrl>

namespace velisto {

// Redirects the widgets window's themable files: a request for a file under `Velisto/theme`
// (matched on the path text, ignoring case, `\` read as `/`) is answered from the current theme's
// folder when the theme has that file, else from the default tree under the QML root, with a
// `t=<nonce>` query that changes at each theme change so the engine reads the new files. The
// module's own `Velisto/theme/qmldir` always comes from the default tree. The engine may call
// intercept() from its loader thread: the folder and the nonce are read and replaced under a lock.
class ThemeUrlInterceptor : public QQmlAbstractUrlInterceptor
{
public:
    static inline const QString MARKER = QStringLiteral("Velisto/theme");

    // `qml_root`: the default tree (src/qml under the installation root when empty).
    explicit ThemeUrlInterceptor(const QString &qml_root = {});

    // The current theme's folder; empty clears it. A folder that does not exist is refused (and
    // clears the theme, keeping the nonce).
    void set_theme(const QString &folder);
    [[nodiscard]] QString theme_folder() const;
    [[nodiscard]] QString nonce() const;

    QUrl intercept(const QUrl &url, DataType type) override;

private:
    [[nodiscard]] QUrl redirect(const QUrl &url) const;
    void renew_nonce();

    const QString m_qml_root;
    mutable QMutex m_mutex;
    QString m_folder;
    // The folder with links resolved: the engine asks for a module's files by their real path.
    QString m_real_folder;
    QString m_nonce;
};

} // namespace velisto
