/*
 * Shows a theme failure once two independent events have both happened: the request to show and
 * the creation of the root window. Each event ends in the same attempt, which does nothing while
 * the other is outstanding, so their order is free. Error details travel separately, through
 * properties whose change signals update the QML, and QML warnings go to the log.
 */
#include "core/windows/theme_load_error_dialog.h"

#include "core/utils/logger.h"

#include <QQmlContext>
#include <QQuickWindow>

ThemeLoadErrorDialog::ThemeLoadErrorDialog(WindowCentral *central, QObject *parent, const QString &qml_file)
    : ReleasableWindow(central, parent)
{
    // Inside ThemeLoadErrorDialog.qml its own type name hides the context property of the same
    // name, so the dialog's file reads the details through the second name.
    engine()->rootContext()->setContextProperty(QStringLiteral("ThemeLoadErrorDialog"), this);
    engine()->rootContext()->setContextProperty(QStringLiteral("ThemeLoadErrorBackend"), this);
    // Connected before the load, because a local file can finish loading inside load() and its
    // signals would otherwise be missed.
    connect(engine(), &QQmlApplicationEngine::objectCreated, this,
            [this](QObject *object, const QUrl &) { on_object_created(object); });
    connect(engine(), &QQmlEngine::warnings, this, &ThemeLoadErrorDialog::on_warnings);
    load(qml_file.isEmpty() ? program_qml(QStringLiteral("Components/dialogs/ThemeLoadErrorDialog.qml")) : qml_file);
    velisto::log::info(QStringLiteral("Theme load error dialog QML requested"));
}

void ThemeLoadErrorDialog::set_error_details(const QString &failed_theme_id, bool recovered)
{
    // Both fields are stored before either signal, so a handler never reads a new id beside an old
    // flag.
    m_failed_theme_id = failed_theme_id;
    m_recovered = recovered;
    Q_EMIT failedThemeIdChanged(m_failed_theme_id);
    Q_EMIT recoveredChanged(m_recovered);
}

void ThemeLoadErrorDialog::show_when_ready()
{
    m_show_when_ready = true;
    try_show();
}

void ThemeLoadErrorDialog::on_object_created(QObject *object)
{
    // The engine reports a failed load with a null object.
    if (!object)
        return;
    velisto::log::info(QStringLiteral("Theme load error dialog root object created"));
    try_show();
}

void ThemeLoadErrorDialog::on_warnings(const QList<QQmlError> &warnings)
{
    for (const QQmlError &warning : warnings)
        velisto::log::error(QStringLiteral("Theme load error dialog QML warning: %1").arg(warning.toString()));
}

void ThemeLoadErrorDialog::try_show()
{
    QQuickWindow *window = root_window();
    if (!m_show_when_ready || !window || is_released())
        return;
    velisto::log::info(QStringLiteral("Showing theme load error dialog window"));
    window->show();
    window->raise();
    window->requestActivate();
}
