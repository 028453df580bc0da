#include "temp_root.h"
#include "test_registry.h"

#include <QFile>
#include <QRegularExpression>
#include <QTest>
#include <QTranslator>

// The Chinese catalogue is complete and compiles: every text the current sources mark for
// translation has a translation (scripts/update-translations brings new texts in). The build
// rescans the sources into a copy of the catalogue, so a text added since the last scan counts.
class TestCatalogues : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void chinese_catalogue_is_complete()
    {
        QFile file(buildPath(QStringLiteral("tests/translations/zh_CN.ts")));
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QString text = QString::fromUtf8(file.readAll());
        QVERIFY(text.contains(QStringLiteral("language=\"zh_CN\"")));
        QVERIFY(text.count(QStringLiteral("<message>")) > 0);
        // A message without a translation: marked unfinished by the scan, or left empty.
        const QRegularExpression untranslated(QStringLiteral(
            "<source>([^<]*)</source>\\s*(<comment>[^<]*</comment>\\s*)?"
            "<translation( type=\"unfinished\")?>(?(3)[^<]*|\\s*)</translation>"));
        QStringList missing;
        for (const QRegularExpressionMatch &match : untranslated.globalMatch(text))
            missing.append(match.captured(1));
        QVERIFY2(missing.isEmpty(), qPrintable(QStringLiteral("without a translation: ") + missing.join(u'|')));
    }

    void compiled_catalogue_loads()
    {
        QTranslator translator;
        QVERIFY(translator.load(buildPath(QStringLiteral("assets/locales/zh_CN.qm"))));
        QVERIFY(!translator.isEmpty());
        QCOMPARE(translator.language(), QStringLiteral("zh_CN"));
    }
};

VELISTO_GUILESS_TEST_CLASS(TestCatalogues)
#include "tst_catalogues.moc"
