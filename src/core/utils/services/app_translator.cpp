/*
 * Switches the program's language while it runs. setLanguage() replaces a pair of translators, one
 * from the host factory and one with the program's own catalogue, then stores the choice in the
 * configuration and announces it; tr() looks texts up through whatever the application has
 * installed. The constructor installs nothing, so no translation from here is active until
 * setLanguage() has run.
 */
#include "core/utils/services/app_translator.h"

#include "core/config/config_manager.h"
#include "core/config/config_sections.h"
#include "core/directories/paths.h"
#include "core/utils/logger.h"
#include "tessui/tessui_translator.h"

#include <QCoreApplication>
#include <QFileInfo>

namespace {

// Reading, the lock test and writing share this key; the warning in setLanguage() spells it out
// separately.
const QString LANGUAGE_KEY = QStringLiteral("locale.language");

} // namespace

// `configs` is used without a null check, so it must be valid whenever the language is read or
// set. The empty translator keeps m_translator from ever being null.
AppTranslator::AppTranslator(velisto::config::ConfigManager *configs, HostTranslatorFactory host_translator_factory,
                             QObject *parent)
    : QObject(parent)
    , m_configs(configs)
    , m_host_translator_factory(host_translator_factory ? std::move(host_translator_factory)
                                                        : [](const QLocale &locale) -> std::unique_ptr<QTranslator> {
                                                              return std::make_unique<TessUITranslator>(locale);
                                                          })
    , m_translator(std::make_unique<QTranslator>())
{
}

AppTranslator::~AppTranslator()
{
    // The application object may already be gone. Otherwise both translators are taken out of it
    // before the members are freed.
    if (QCoreApplication *app = QCoreApplication::instance()) {
        app->removeTranslator(m_translator.get());
        if (m_host_translator)
            app->removeTranslator(m_host_translator.get());
    }
}

QString AppTranslator::catalogue_path(const QString &locale_name)
{
    return velisto::paths::under(velisto::paths::LOCALES_PATH, locale_name + QStringLiteral(".qm"));
}

QString AppTranslator::getLanguage() const
{
    return m_configs->get<QString>(LANGUAGE_KEY);
}

QString AppTranslator::getSystemLanguage() const
{
    return velisto::config::system_language();
}

void AppTranslator::setLanguage(const QString &locale_name)
{
    // A locked key leaves translators, locale and setting as they were, and no signal is sent.
    if (m_configs->isKeyLocked(LANGUAGE_KEY)) {
        velisto::log::warning(QStringLiteral("Attempt to modify locked config key: locale.language. Blocked."));
        return;
    }

    const QString path = catalogue_path(locale_name);
    // Only a warning: the locale, the host translator and the stored setting still change.
    if (!QFileInfo(path).isFile())
        velisto::log::warning(QStringLiteral("Language file %1 not found. Fallback to default (en_US)").arg(path));

    QCoreApplication *app = QCoreApplication::instance();
    if (app) {
        // The old pair must leave the application before the assignments further down destroy it.
        app->removeTranslator(m_translator.get());
        if (m_host_translator)
            app->removeTranslator(m_host_translator.get());
    }

    const QLocale locale(locale_name);
    std::unique_ptr<QTranslator> host = m_host_translator_factory(locale);
    auto program = std::make_unique<QTranslator>();
    // A missing or unreadable catalogue leaves the English source texts in place.
    (void)program->load(path);

    // Default-constructed QLocale objects use this locale from here on.
    QLocale::setDefault(locale);

    if (app) {
        if (host)
            app->installTranslator(host.get());
        // Qt searches the translator installed last first, so the program's catalogue takes
        // precedence over the host's.
        app->installTranslator(program.get());
    }
    // installTranslator() takes no ownership; these members keep the installed pair alive.
    m_host_translator = std::move(host);
    m_translator = std::move(program);

    m_configs->assign(LANGUAGE_KEY, velisto::json::std_str(locale_name));

    // Sent last, so that slots fetching texts already get the new translators.
    Q_EMIT languageChanged(locale_name);
    velisto::log::info(QStringLiteral("Translator loaded: ") + locale_name);
}

QString AppTranslator::tr(const QString &context, const QString &source_text) const
{
    // The temporary UTF-8 buffers live until the call returns. A text without a translation comes
    // back unchanged.
    return QCoreApplication::translate(context.toUtf8().constData(), source_text.toUtf8().constData());
}
