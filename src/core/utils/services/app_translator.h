#pragma once

#include <QLocale>
#include <QObject>
#include <QString>
#include <QTranslator>

#include <functional>
#include <memory>

namespace velisto::config {
class ConfigManager;
}

// Switches the interface language at run time: installs the window host's catalogue and the
// program's own (assets/locales/<locale>.qm), records the choice in locale.language and announces
// it, so every subsystem can retranslate the names it registered.
class AppTranslator : public QObject
{
    Q_OBJECT
    /// The configured locale name (locale.language), such as "zh_CN".
    Q_PROPERTY(QString language READ getLanguage NOTIFY languageChanged)

public:
    // Builds the window host's translator for a locale.
    using HostTranslatorFactory = std::function<std::unique_ptr<QTranslator>(const QLocale &locale)>;

    // Without a factory the window host's TessUITranslator is used.
    explicit AppTranslator(velisto::config::ConfigManager *configs, HostTranslatorFactory host_translator_factory = {},
                           QObject *parent = nullptr);
    ~AppTranslator() override;

    // Path of the catalogue of a locale (it may not exist).
    [[nodiscard]] static QString catalogue_path(const QString &locale_name);

    [[nodiscard]] QTranslator *program_translator() const { return m_translator.get(); }
    [[nodiscard]] QTranslator *host_translator() const { return m_host_translator.get(); }

public Q_SLOTS:
    [[nodiscard]] QString getLanguage() const;
    [[nodiscard]] QString getSystemLanguage() const;
    void setLanguage(const QString &locale_name);
    // The translation of `source_text` in `context` by the installed translators.
    [[nodiscard]] QString tr(const QString &context, const QString &source_text) const;

Q_SIGNALS:
    void languageChanged(const QString &locale_name);

private:
    velisto::config::ConfigManager *m_configs;
    HostTranslatorFactory m_host_translator_factory;
    std::unique_ptr<QTranslator> m_translator;
    std::unique_ptr<QTranslator> m_host_translator;
};
