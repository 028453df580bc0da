/*
 * Switches languages through AppTranslator and checks what Qt's application-wide lookup, the
 * default QLocale and the stored setting then say. Before each test, init() builds a fresh
 * ConfigRoot and a translator whose factory yields HostTranslator, so a text answered by the host
 * half shows its "host-" prefix. One test leaves this factory out and builds a second
 * AppTranslator on the same configs. Installed translators and the default locale belong to the
 * whole process, so cleanup() has to undo both before the next test.
 */
#include "config_root.h"
#include "core/config/config_manager.h"
#include "core/config/config_sections.h"
#include "core/utils/services/app_translator.h"
#include "test_registry.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QPointer>
#include <QSignalSpy>
#include <QTest>

namespace {

// Stands in for the window host's catalogue: translates every text of its context.
class HostTranslator final : public QTranslator
{
public:
    explicit HostTranslator(QString locale_name)
        : m_locale_name(std::move(locale_name))
    {
    }
    // Returns a null string for other contexts, which tells Qt that this translator has no entry,
    // so the lookup goes on to the next one and finally to the source text. For "TessUI" and
    // "Close" under zh_CN the answer is "host-zh_CN:Close".
    QString translate(const char *context, const char *source_text, const char *, int) const override
    {
        return QByteArray(context) == "NotificationService" || QByteArray(context) == "TessUI"
                   ? QStringLiteral("host-%1:").arg(m_locale_name) + QString::fromUtf8(source_text)
                   : QString();
    }
    // No catalogue is loaded into the base class, which would therefore report itself empty.
    // QCoreApplication::installTranslator() returns false for an empty translator and announces no
    // language change.
    [[nodiscard]] bool isEmpty() const override { return false; }

private:
    QString m_locale_name;
};

// Asks Qt, not AppTranslator, so the answer depends on which translators are installed and in what
// order: Qt tries the one installed last first.
QString translated(const char *context, const char *text)
{
    return QCoreApplication::translate(context, text);
}

} // namespace

class TestAppTranslator : public QObject
{
    Q_OBJECT

private:
    std::unique_ptr<ConfigRoot> m_root;
    std::unique_ptr<AppTranslator> m_translator;
    // Counts the factory's calls, not the translators still alive.
    int m_host_translators_made = 0;

private Q_SLOTS:
    void init()
    {
        m_root = std::make_unique<ConfigRoot>(ConfigRoot::Load::No);
        m_host_translators_made = 0;
        m_translator = std::make_unique<AppTranslator>(m_root->configs(), [this](const QLocale &locale) {
            ++m_host_translators_made;
            return std::make_unique<HostTranslator>(locale.name());
        });
    }

    void cleanup()
    {
        // The translator was built on m_root's configs, so it goes first. Destroying a QTranslator
        // also takes it out of the application's list.
        m_translator.reset();
        m_root.reset();
        // Switching languages changes the default locale, which would otherwise carry over into
        // later tests.
        QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    }

    // A catalogue that was not built shows up here as a missing file, not as a wrong text in the
    // switching tests.
    void chinese_catalogue_is_built()
    {
        QVERIFY(QFileInfo(AppTranslator::catalogue_path(QStringLiteral("zh_CN"))).isFile());
        QVERIFY(QFileInfo(AppTranslator::catalogue_path(QStringLiteral("en_US"))).isFile());
    }

    void switching_installs_the_catalogue_and_records_it()
    {
        QSignalSpy changed(m_translator.get(), &AppTranslator::languageChanged);
        m_translator->setLanguage(QStringLiteral("zh_CN"));
        QCOMPARE(changed.size(), 1);
        QCOMPARE(changed.at(0).at(0).toString(), QStringLiteral("zh_CN"));
        QCOMPARE(m_translator->getLanguage(), QStringLiteral("zh_CN"));
        QCOMPARE(m_root->configs()->get<QString>(QStringLiteral("locale.language")), QStringLiteral("zh_CN"));
        QCOMPARE(QLocale().name(), QStringLiteral("zh_CN"));
        // The program's catalogue is consulted before the host's.
        QCOMPARE(translated("NotificationService", "Select Notification Sound"), QStringLiteral("选择通知提示音"));
        QCOMPARE(m_translator->tr(QStringLiteral("NotificationService"), QStringLiteral("Select Notification Sound")),
                 QStringLiteral("选择通知提示音"));
        // Texts only the host knows come from the host.
        QCOMPARE(translated("TessUI", "Close"), QStringLiteral("host-zh_CN:Close"));
    }

    // Deleted translators turn the QPointers null, which shows that the first pair is gone and not
    // merely outranked by the second.
    void switching_twice_leaves_one_translator_of_each()
    {
        m_translator->setLanguage(QStringLiteral("zh_CN"));
        QPointer<QTranslator> first_program = m_translator->program_translator();
        QPointer<QTranslator> first_host = m_translator->host_translator();
        m_translator->setLanguage(QStringLiteral("en_US"));
        QVERIFY(first_program.isNull());
        QVERIFY(first_host.isNull());
        QCOMPARE(m_host_translators_made, 2);
        // The program's Chinese text would win here if its catalogue were still installed. The
        // "host-" prefix shows that the en_US program catalogue gives no text of its own for this
        // entry.
        QCOMPARE(translated("NotificationService", "Select Notification Sound"),
                 QStringLiteral("host-en_US:Select Notification Sound"));
        QCOMPARE(translated("TessUI", "Close"), QStringLiteral("host-en_US:Close"));
        QCOMPARE(m_translator->getLanguage(), QStringLiteral("en_US"));
    }

    void missing_catalogue_still_switches_the_locale()
    {
        QSignalSpy changed(m_translator.get(), &AppTranslator::languageChanged);
        m_translator->setLanguage(QStringLiteral("fr_FR"));
        QCOMPARE(changed.size(), 1);
        QCOMPARE(m_translator->getLanguage(), QStringLiteral("fr_FR"));
        QCOMPARE(QLocale().name(), QStringLiteral("fr_FR"));
        // HostTranslator has no entry for this context either, so the source text comes back
        // unchanged.
        QCOMPARE(m_translator->tr(QStringLiteral("ScheduleRuntime"), QStringLiteral("Class Started")),
                 QStringLiteral("Class Started"));
    }

    void locked_language_changes_nothing()
    {
        m_translator->setLanguage(QStringLiteral("en_US"));
        m_root->configs()->lock(QStringLiteral("locale.language"));
        // Created after the first switch, so that the switch to en_US is not counted.
        QSignalSpy changed(m_translator.get(), &AppTranslator::languageChanged);
        QPointer<QTranslator> program = m_translator->program_translator();
        m_translator->setLanguage(QStringLiteral("zh_CN"));
        QCOMPARE(changed.size(), 0);
        QCOMPARE(m_translator->getLanguage(), QStringLiteral("en_US"));
        QCOMPARE(QLocale().name(), QStringLiteral("en_US"));
        // The same object is still in use: the refused switch neither reloaded nor dropped the
        // catalogue.
        QCOMPARE(m_translator->program_translator(), program.data());
        QCOMPARE(translated("NotificationService", "Select Notification Sound"),
                 QStringLiteral("host-en_US:Select Notification Sound"));
    }

    void window_host_catalogue_is_installed_by_default()
    {
        // No factory is passed, so the host texts come from AppTranslator's default. m_translator
        // has not switched to any language in this test, so it adds no "host-" texts to the
        // lookups.
        AppTranslator translator(m_root->configs());
        translator.setLanguage(QStringLiteral("zh_CN"));
        QCOMPARE(translated("TessUI", "Close"), QStringLiteral("关闭"));
        QCOMPARE(translated("ScheduleRuntime", "Class Started"), QStringLiteral("上课了"));
        translator.setLanguage(QStringLiteral("en_US"));
        QCOMPARE(translated("TessUI", "Close"), QStringLiteral("Close"));
        QCOMPARE(translated("ScheduleRuntime", "Class Started"), QStringLiteral("Class Started"));
    }

    void system_language_has_qt_form()
    {
        QCOMPARE(m_translator->getSystemLanguage(), velisto::config::language_of(QLocale::system()));
        // Catalogues are looked up by names such as zh_CN. The check also holds under the "C"
        // locale, whose own name has no underscore, because language_of() turns it into en_US.
        QVERIFY2(m_translator->getSystemLanguage().contains(QLatin1Char('_')),
                 qPrintable(m_translator->getSystemLanguage()));
    }

    // The "C" locale of minimal systems has no catalogue: its language is en_US.
    void language_of_a_locale_data()
    {
        QTest::addColumn<QLocale>("locale");
        QTest::addColumn<QString>("language");
        QTest::addRow("C") << QLocale::c() << "en_US";
        QTest::addRow("German") << QLocale(QLocale::German, QLocale::Germany) << "de_DE";
        QTest::addRow("Chinese") << QLocale(QStringLiteral("zh_CN")) << "zh_CN";
    }
    void language_of_a_locale()
    {
        QFETCH(QLocale, locale);
        QFETCH(QString, language);
        QCOMPARE(velisto::config::language_of(locale), language);
    }
};

VELISTO_GUILESS_TEST_CLASS(TestAppTranslator)
#include "tst_app_translator.moc"
