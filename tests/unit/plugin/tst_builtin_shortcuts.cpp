/*
 * Starts the central object in a temporary root and checks the shortcuts it registers by itself:
 * their fields, what running one does, how their names follow a translator and how the configured
 * list splits them. The tests look from two sides, the plugin facade's ui() and the UtilsBackend,
 * and expect a rename made through the first to be signalled by the second. Lists are compared
 * whole, so order counts as much as content.
 */
#include "core/central/builtin_shortcuts.h"
#include "core/config/config_manager.h"
#include "core/directories/paths.h"
#include "core/plugin/ui_api.h"
#include "core/utils/services/utils_backend.h"
#include "plugin_api_fixture.h"
#include "test_registry.h"

#include <QSignalSpy>
#include <QTranslator>
#include <QUrl>
#include <QtTest>

using velisto::AppCentral;
using velisto::UiAPI;
using velisto::UtilsBackend;
using velisto::retranslate_builtin_shortcuts;

namespace {

const QStringList BUILTIN_SHORTCUT_IDS{"com.velisto.settings", "com.velisto.schedules", "com.velisto.plugin-quarro",
                                       "com.velisto.reschedule-day", "com.velisto.class-swap"};

// Marks every text of the shortcut names' context, as a catalogue of another language would change it.
class ShortcutMarkingTranslator : public QTranslator
{
public:
    // A translator that loaded no catalogue reports itself as empty, and Qt sends no language
    // change event when an empty one is installed.
    [[nodiscard]] bool isEmpty() const override { return false; }
    [[nodiscard]] QString translate(const char *context, const char *source, const char * /*disambiguation*/,
                                    int /*n*/) const override
    {
        // A null string tells Qt that this translator has no entry, so texts of other contexts
        // fall back to the next translator or the source text.
        if (QByteArrayView(context) != "Shortcuts")
            return {};
        return QStringLiteral("<%1>").arg(QString::fromUtf8(source));
    }
};

// Takes one field out of each shortcut map, in list order. Values are turned into text, so a
// boolean compares as "true" or "false" and a missing key as an empty string.
QStringList shortcut_field(const QVariantList &shortcuts, const QString &key)
{
    QStringList values;
    for (const QVariant &shortcut : shortcuts)
        values.append(shortcut.toMap().value(key).toString());
    return values;
}

// Image icons are expected as file URLs of absolute paths, so the expected text is built from the
// images path when the test runs.
QString image_url(const QString &relative)
{
    return QUrl::fromLocalFile(velisto::paths::under(velisto::paths::IMAGES_PATH, relative)).toString();
}

} // namespace

class TestBuiltinShortcuts : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void registered_with_the_program();
    void reschedule_day_asks_the_tray_panel();
    void names_follow_the_language();
    void tray_lists_follow_the_configuration();
};

void TestBuiltinShortcuts::registered_with_the_program()
{
    PluginFixture fixture;
    const QVariantList shortcuts = fixture.api().ui().shortcuts();

    QCOMPARE(shortcut_field(shortcuts, QStringLiteral("id")), BUILTIN_SHORTCUT_IDS);
    QCOMPARE(shortcut_field(shortcuts, QStringLiteral("name")),
             (QStringList{"Settings", "Schedules", "Plugin Quarro", "Reschedule Day", "Class Swap"}));
    QCOMPARE(shortcut_field(shortcuts, QStringLiteral("icon")),
             (QStringList{image_url("icons/vl2_settings.png"), image_url("icons/vl2_editor.png"),
                          image_url("icons/vl2_plugin.png"), "ic_fluent_calendar_arrow_counterclockwise_20_regular",
                          "ic_fluent_arrow_swap_20_regular"}));
    // Goes in step with the icon list above: true for the three image URLs, false for the two icon
    // names.
    QCOMPARE(shortcut_field(shortcuts, QStringLiteral("iconIsSource")),
             (QStringList{"true", "true", "true", "false", "false"}));
    QCOMPARE(shortcut_field(shortcuts, QStringLiteral("owner")), QStringList(5, QStringLiteral("builtin")));
    // The images ship with the program.
    for (const char *icon : {"icons/vl2_settings.png", "icons/vl2_editor.png", "icons/vl2_plugin.png"})
        QVERIFY2(QFile::exists(QDir(QStringLiteral(VELISTO_SOURCE_DIR)).filePath(QStringLiteral("assets/images/") + icon)),
                 qPrintable(icon));
}

void TestBuiltinShortcuts::reschedule_day_asks_the_tray_panel()
{
    PluginFixture fixture;
    QSignalSpy requested(fixture.central.get(), &AppCentral::trayShortcutRequested);
    UtilsBackend &utils = *fixture.central->utils_backend();

    // The result is false although the request goes out as a signal, so the spy count, not the
    // result, tells a forwarded shortcut from an unknown one.
    QVERIFY(!utils.executeShortcut(QStringLiteral("com.velisto.reschedule-day")));
    QCOMPARE(requested.count(), 1);
    QCOMPARE(requested.first().first().toString(), QStringLiteral("com.velisto.reschedule-day"));
    // An unknown id gives false as well, but the count has to stay at 1 because nothing is
    // forwarded for it.
    QVERIFY(!utils.executeShortcut(QStringLiteral("com.velisto.unknown")));
    QCOMPARE(requested.count(), 1);
}

void TestBuiltinShortcuts::names_follow_the_language()
{
    PluginFixture fixture;
    UiAPI &ui = fixture.api().ui();
    // Taken before the rename, to show afterwards that new names leave the icons as they were.
    const QStringList icons = shortcut_field(ui.shortcuts(), QStringLiteral("icon"));
    QSignalSpy changed(fixture.central->utils_backend(), &UtilsBackend::shortcutsChanged);

    ShortcutMarkingTranslator translator;
    QCoreApplication::installTranslator(&translator);
    retranslate_builtin_shortcuts(ui);
    // QCOMPARE returns from the slot on failure, so the translator goes before the first check.
    // The names read below must therefore have been stored by the call above, not translated on
    // reading.
    QCoreApplication::removeTranslator(&translator);

    QCOMPARE(shortcut_field(ui.shortcuts(), QStringLiteral("id")), BUILTIN_SHORTCUT_IDS);
    QCOMPARE(shortcut_field(ui.shortcuts(), QStringLiteral("name")),
             (QStringList{"<Settings>", "<Schedules>", "<Plugin Quarro>", "<Reschedule Day>", "<Class Swap>"}));
    QCOMPARE(shortcut_field(ui.shortcuts(), QStringLiteral("icon")), icons);
    QVERIFY(changed.count() >= 1);
}

void TestBuiltinShortcuts::tray_lists_follow_the_configuration()
{
    PluginFixture fixture;
    UtilsBackend &utils = *fixture.central->utils_backend();
    // Before a list is configured, the tray shows all five shortcuts and none is left over to add.
    QCOMPARE(shortcut_field(utils.shortcuts(), QStringLiteral("id")), BUILTIN_SHORTCUT_IDS);
    QVERIFY(utils.availableShortcuts().isEmpty());

    QSignalSpy changed(&utils, &UtilsBackend::shortcutsChanged);
    // The id in the middle belongs to no registered shortcut, and setting the list still has to
    // succeed.
    QVERIFY(fixture.central->configs()->set(
        QStringLiteral("preferences.shortcuts"),
        QStringList{"com.velisto.class-swap", "plugin.missing.shortcut", "com.velisto.settings"}));
    QVERIFY(changed.count() >= 1);

    // The configured order wins: class-swap is last among the built-in ids but comes first here.
    // The unknown id is dropped.
    QCOMPARE(shortcut_field(utils.shortcuts(), QStringLiteral("id")),
             (QStringList{"com.velisto.class-swap", "com.velisto.settings"}));
    // The remaining three keep their built-in order, and 2 shown plus 3 available make up the five
    // of allShortcuts.
    QCOMPARE(shortcut_field(utils.availableShortcuts(), QStringLiteral("id")),
             (QStringList{"com.velisto.schedules", "com.velisto.plugin-quarro", "com.velisto.reschedule-day"}));
    QCOMPARE(shortcut_field(utils.allShortcuts(), QStringLiteral("id")), BUILTIN_SHORTCUT_IDS);
}

VELISTO_TEST_CLASS(TestBuiltinShortcuts)

#include "tst_builtin_shortcuts.moc"
