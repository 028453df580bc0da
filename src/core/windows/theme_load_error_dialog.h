#pragma once

#include "core/windows/releasable_window.h"

#include <QList>
#include <QQmlError>
#include <QString>

// Tells the user that a theme failed to load and whether the default theme was restored
// (Components/dialogs/ThemeLoadErrorDialog.qml). The dialog is in its own context as
// `ThemeLoadErrorDialog` and, for its own QML file, as `ThemeLoadErrorBackend`. It shows itself once it has been asked to and its root window exists,
// whichever comes last.
class ThemeLoadErrorDialog : public ReleasableWindow
{
    Q_OBJECT
    /// Id of the theme that failed; empty when unknown.
    Q_PROPERTY(QString failedThemeId READ failedThemeId NOTIFY failedThemeIdChanged)
    /// Whether the default theme was put back in its place.
    Q_PROPERTY(bool recovered READ recovered NOTIFY recoveredChanged)

public:
    // `qml_file` replaces the dialog's QML file (tests); empty means the program's own.
    explicit ThemeLoadErrorDialog(WindowCentral *central, QObject *parent = nullptr, const QString &qml_file = {});

    [[nodiscard]] QString failedThemeId() const { return m_failed_theme_id; }
    [[nodiscard]] bool recovered() const { return m_recovered; }
    [[nodiscard]] bool is_show_requested() const { return m_show_when_ready; }

    // Asks the dialog to show itself as soon as its root window exists.
    void show_when_ready();

public Q_SLOTS:
    // Stores both details and announces both, even when they did not change.
    void set_error_details(const QString &failed_theme_id, bool recovered);

Q_SIGNALS:
    void failedThemeIdChanged(const QString &failed_theme_id);
    void recoveredChanged(bool recovered);

private:
    void on_object_created(QObject *object);
    void on_warnings(const QList<QQmlError> &warnings);
    void try_show();

    QString m_failed_theme_id;
    bool m_recovered = true;
    bool m_show_when_ready = false;
};
