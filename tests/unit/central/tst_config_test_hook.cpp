/*
 * Tests the config hook in two ways: by handing request lines straight to answer(), and by sending
 * them through a local socket whose path comes from an environment variable. For each test init()
 * builds a new root folder, config manager and QML engine, and publishes the manager to the engine
 * as "Configs". The hook is given only the engine, so the tests read the value back from m_configs
 * to tell a real change from a mere "true".
 */
#include "core/central/config_test_hook.h"
#include "core/config/config_manager.h"

#include "temp_root.h"
#include "test_registry.h"

#include <QLocalSocket>
#include <QQmlContext>
#include <QQmlEngine>
#include <QtTest>

using velisto::ConfigTestHook;
using velisto::config::ConfigManager;

class TestConfigTestHook : public QObject
{
    Q_OBJECT

    std::unique_ptr<TempRoot> m_root;
    std::unique_ptr<ConfigManager> m_configs;
    std::unique_ptr<QQmlEngine> m_engine;

private Q_SLOTS:
    void init()
    {
        m_root = std::make_unique<TempRoot>();
        m_configs = std::make_unique<ConfigManager>(m_root->filePath(QStringLiteral("configs")));
        m_configs->load_config();
        m_engine = std::make_unique<QQmlEngine>();
        m_engine->rootContext()->setContextProperty(QStringLiteral("Configs"), m_configs.get());
    }
    void cleanup()
    {
        // The engine goes first because its root context holds a plain pointer to the manager, and
        // the folder goes last because the manager was given a path inside it.
        m_engine.reset();
        m_configs.reset();
        m_root.reset();
        qunsetenv(ConfigTestHook::ENVIRONMENT_VARIABLE);
    }

    void answersWithConfigsSet_data()
    {
        QTest::addColumn<QByteArray>("request");
        QTest::addColumn<QByteArray>("answer");
        QTest::addColumn<int>("offset");
        // A tab parts the key from a JSON value. "soon" in quotes is valid JSON of the wrong type,
        // bare thirty is no JSON at all; both must leave the offset at 0.
        QTest::addRow("accepted") << QByteArray("schedule.time_offset\t30") << QByteArray("true") << 30;
        QTest::addRow("refused value") << QByteArray("schedule.time_offset\t\"soon\"") << QByteArray("false") << 0;
        QTest::addRow("unknown key") << QByteArray("schedule.nope\t30") << QByteArray("false") << 0;
        QTest::addRow("no value") << QByteArray("schedule.time_offset") << QByteArray("false") << 0;
        QTest::addRow("value not JSON") << QByteArray("schedule.time_offset\tthirty") << QByteArray("false") << 0;
    }
    void answersWithConfigsSet()
    {
        QFETCH(QByteArray, request);
        QFETCH(QByteArray, answer);
        QFETCH(int, offset);
        const ConfigTestHook hook(m_engine.get());
        QCOMPARE(hook.answer(request), answer);
        QCOMPARE(m_configs->get<int>(QStringLiteral("schedule.time_offset")), offset);
    }

    // The hook exists only when the variable names a socket; each line gets its answer there.
    void listensOnlyWhenAsked()
    {
        QVERIFY(!ConfigTestHook::from_environment(m_engine.get()));
        const QString path = m_root->filePath(QStringLiteral("hook.socket"));
        qputenv(ConfigTestHook::ENVIRONMENT_VARIABLE, QFile::encodeName(path));
        const std::unique_ptr<ConfigTestHook> hook = ConfigTestHook::from_environment(m_engine.get());
        QVERIFY(hook);

        QLocalSocket socket;
        socket.connectToServer(path);
        QVERIFY(socket.waitForConnected(5000));
        socket.write("preferences.opacity\t0.5\nschedule.nope\t1\n");
        QByteArray answers;
        // The macro evaluates this again and again while running the event loop, so += gathers
        // answers that arrive in pieces.
        QTRY_VERIFY_WITH_TIMEOUT((answers += socket.readAll()).count('\n') == 2, 5000);
        QCOMPARE(answers, QByteArray("true\nfalse\n"));
        QCOMPARE(m_configs->get<double>(QStringLiteral("preferences.opacity")), 0.5);
    }
};

VELISTO_TEST_CLASS(TestConfigTestHook)
#include "tst_config_test_hook.moc"
