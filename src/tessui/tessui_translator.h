#pragma once

#include <QLocale>
#include <QTranslator>

// The window host's own texts (window buttons, dialog buttons) for one locale: the catalogue
// tessui_<locale>.qm from the program's locale folder, chosen the way Qt matches a locale (for
// zh_CN: tessui_zh_Hans_CN, tessui_zh_CN, tessui_zh, ...). Without a catalogue the translator is
// empty and the texts stay in English.
class TessUITranslator : public QTranslator
{
    Q_OBJECT

public:
    explicit TessUITranslator(const QLocale &locale, QObject *parent = nullptr);

    [[nodiscard]] QLocale locale() const { return m_locale; }
    // Whether a catalogue was found and read.
    [[nodiscard]] bool is_loaded() const { return m_loaded; }

    // The folder the catalogues are read from.
    [[nodiscard]] static QString catalogue_folder();

private:
    QLocale m_locale;
    bool m_loaded = false;
};
