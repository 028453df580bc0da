#include "temp_root.h"
#include "test_registry.h"

#include <QFile>
#include <QRegularExpression>
#include <QTest>
#include <QTranslator>

// The Chinese catalogue is complete and compiles: every text the sources mark for translation has
// a translation (scripts/update-translations brings new texts in).
class TestCatalogues : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void chinese_catalogue_is_complete()
    {
        QFile file(sourcePath(QStringLiteral("assets/locales/zh_CN.ts")));
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QString text = QString::fromUtf8(file.readAll());
        QVERIFY(text.contains(QStringLiteral("language=\"zh_CN\"")));
        QVERIFY(text.count(QStringLiteral("<message>")) > 0);
        QCOMPARE(text.count(QStringLiteral("type=\"unfinished\"")), 0);
        QCOMPARE(text.count(QRegularExpression(QStringLiteral("<translation>\\s*</translation>"))), 0);
    }

    void compiled_catalogue_loads()
    {
        QTranslator translator;
        QVERIFY(translator.load(sourcePath(QStringLiteral("assets/locales/zh_CN.qm"))));
        QVERIFY(!translator.isEmpty());
        QCOMPARE(translator.language(), QStringLiteral("zh_CN"));
    }
};

VELISTO_GUILESS_TEST_CLASS(TestCatalogues)
#include "tst_catalogues.moc"
