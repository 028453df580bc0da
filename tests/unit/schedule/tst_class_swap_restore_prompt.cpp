/*
 * Drives the class-swap restore prompt with flags and a counter in place of a real window. The
 * three hooks passed to the prompt read m_running and m_qml_ready when called and count openings
 * in m_opened, so a test changes the flags and calls schedule() again. An opening is queued and
 * happens only when the event loop runs. Every test starts from init(), which leaves one swap
 * recorded for today and the prompt pending.
 */
#include "core/schedule/class_swap_manager.h"
#include "core/schedule/class_swap_restore_prompt.h"
#include "core/utils/log_capture.h"

#include "schedule_fixture.h"
#include "test_registry.h"

#include <QtTest>

using namespace velisto;
using velisto::log::Level;
using velisto::log::LogCapture;

class TestClassSwapRestorePrompt : public QObject
{
    Q_OBJECT

private:
    // Each member is built from the one above it, so both cleanup() and the implicit destruction
    // order take down the prompt first and the fixture last.
    std::unique_ptr<ScheduleFixture> m_fixture;
    std::unique_ptr<ClassSwapManager> m_swaps;
    std::unique_ptr<ClassSwapRestorePrompt> m_prompt;
    bool m_running = false;
    bool m_qml_ready = false;
    int m_opened = 0;

private Q_SLOTS:
    void init()
    {
        m_fixture = std::make_unique<ScheduleFixture>();
        m_swaps = std::make_unique<ClassSwapManager>(*m_fixture->root->configs(), *m_fixture->manager);
        m_running = false;
        m_qml_ready = false;
        m_opened = 0;
        // Swaps of today were made by an earlier process.
        QVERIFY(m_swaps->swapTwoEntries(QStringLiteral("e1"), QStringLiteral("e4"), 1, 1));
        // A second manager stands for the restarted process: it did not make the swap itself and
        // has to read it back with loadSwapRecords() before hasTodaySwaps() is asked.
        m_swaps = std::make_unique<ClassSwapManager>(*m_fixture->root->configs(), *m_fixture->manager);
        m_prompt = std::make_unique<ClassSwapRestorePrompt>(
            *m_swaps, ClassSwapRestorePrompt::Hooks{[this] { return m_running; }, [this] { return m_qml_ready; },
                                                    [this] { ++m_opened; }});
        m_swaps->loadSwapRecords();
        m_prompt->set_pending(m_swaps->hasTodaySwaps());
    }
    void cleanup()
    {
        m_prompt.reset();
        m_swaps.reset();
        m_fixture.reset();
    }

    void shownOnceAfterQmlIsReady()
    {
        QVERIFY(m_prompt->pending());
        m_running = true;
        m_prompt->schedule(); // end of start-up, before the widgets' QML is ready
        QVERIFY(!m_prompt->scheduled());
        // Runs whatever is queued, so a prompt queued too early would show up in m_opened.
        QCoreApplication::processEvents();
        QCOMPARE(m_opened, 0);

        m_qml_ready = true;
        LogCapture logs;
        // Two calls in a row while one opening is queued must still give a single dialog.
        m_prompt->schedule();
        m_prompt->schedule();
        QVERIFY(m_prompt->scheduled());
        QCOMPARE(m_opened, 0); // queued behind the current event
        QTRY_COMPARE(m_opened, 1);
        QVERIFY(!m_prompt->scheduled());
        QVERIFY(logs.contains(
            QStringLiteral("Detected temporary class swaps for today on startup, prompting user for action"),
            Level::Warning));
    }

    void resolve_data()
    {
        QTest::addColumn<bool>("discard");
        QTest::addRow("continue") << false;
        QTest::addRow("discard") << true;
    }

    void resolve()
    {
        QFETCH(bool, discard);
        m_running = true;
        m_qml_ready = true;
        m_prompt->schedule();
        QTRY_COMPARE(m_opened, 1);

        m_prompt->resolve(discard);
        QVERIFY(!m_prompt->pending());
        // Continuing keeps the one record made in init(), discarding leaves none.
        QCOMPARE(m_swaps->hasTodaySwaps(), !discard);
        QCOMPARE(m_swaps->getSwapRecords().size(), discard ? 0 : 1);

        // Later readiness signals do not bring the dialog back.
        m_prompt->schedule();
        QCoreApplication::processEvents();
        QCOMPARE(m_opened, 1);
    }

    void notShownWithoutSwaps()
    {
        m_swaps->discardTodaySwaps();
        // The pending flag was set from a value taken in init(), so it is set again after the swap
        // is gone.
        m_prompt->set_pending(m_swaps->hasTodaySwaps());
        m_running = true;
        m_qml_ready = true;
        m_prompt->schedule();
        QCoreApplication::processEvents();
        QCOMPARE(m_opened, 0);
    }

    void resolvedBeforeTheQueuedPromptRuns()
    {
        m_running = true;
        m_qml_ready = true;
        m_prompt->schedule();
        // The opening is already queued here; resolving first must turn it into a no-op when the
        // loop reaches it.
        m_prompt->resolve(false);
        QCoreApplication::processEvents();
        QCOMPARE(m_opened, 0);
    }
};

VELISTO_GUILESS_TEST_CLASS(TestClassSwapRestorePrompt)
#include "tst_class_swap_restore_prompt.moc"
