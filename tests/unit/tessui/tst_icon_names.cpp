#include "temp_root.h"
#include "test_registry.h"

#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QtTest>

#include <map>

// Every icon name the program's C++ and QML sources use is drawn from the bundled icon set. The
// sources are read as they are now, so a name added anywhere is checked without a list to keep.
class TestIconNames : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void every_used_icon_is_bundled()
    {
        static const QRegularExpression name(QStringLiteral(R"(ic_fluent_[a-z0-9_]+?_\d+_(?:regular|filled))"));
        const QString bundle = sourcePath(QStringLiteral("src/qml/TessUI/icons/"));
        std::map<QString, QString> missing; // name -> first file using it
        int used = 0;
        for (const char *folder : {"src", "app"}) {
            QDirIterator files(sourcePath(QString::fromLatin1(folder)), {QStringLiteral("*.cpp"), QStringLiteral("*.h"), QStringLiteral("*.qml")},
                               QDir::Files, QDirIterator::Subdirectories);
            while (files.hasNext()) {
                const QString path = files.next();
                QFile file(path);
                QVERIFY2(file.open(QIODevice::ReadOnly), qPrintable(path));
                const QString text = QString::fromUtf8(file.readAll());
                for (const QRegularExpressionMatch &match : name.globalMatch(text)) {
                    ++used;
                    const QString icon = match.captured(0);
                    if (!QFileInfo::exists(bundle + icon + QStringLiteral(".svg")))
                        missing.emplace(icon, QDir(sourcePath({})).relativeFilePath(path));
                }
            }
        }
        // The scan itself works: the default subjects alone use twenty names.
        QVERIFY(used >= 20);
        QStringList report;
        for (const auto &[icon, file] : missing)
            report << icon + QStringLiteral(" (") + file + QLatin1Char(')');
        QVERIFY2(report.isEmpty(), qPrintable(QStringLiteral("not in src/qml/TessUI/icons (add to icons.txt, run "
                                                             "scripts/update-icons): ")
                                              + report.join(QStringLiteral(", "))));
    }
};

VELISTO_GUILESS_TEST_CLASS(TestIconNames)
#include "tst_icon_names.moc"
