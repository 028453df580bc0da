/*
 * Plays notification sounds through a real service and checks the outcome by looking at the
 * players it creates, not by listening. Each test gets a fresh installation root, from which the
 * manager and then the service are built, and a scripted file picker stands in for the user. A
 * player is found under the key "<provider>_<level>", so a missing player is the evidence that
 * nothing was played. Settings are read back through the service's getters, the configuration or
 * the saved file, and picked sounds through the files in the audio folder.
 */
#include "config_root.h"
#include "core/config/config_manager.h"
#include "core/notification/notification_manager.h"
#include "core/notification/notification_provider.h"
#include "core/notification/notification_service.h"
#include "core/notification/sound_module.h"
#include "core/platform/file_dialogs.h"
#include "core/utils/logger.h"
#include "test_registry.h"

#include <QFile>
#include <QFileInfo>
#include <QSignalSpy>
#include <QSoundEffect>
#include <QTest>
#include <QThread>

#include <spdlog/sinks/ringbuffer_sink.h>

using velisto::config::ConfigManager;

namespace {

// Answers the sound picker with a prepared path (or a cancel) and records what it was asked.
class FakeFileDialogs final : public velisto::platform::FileDialogs
{
public:
    // An empty answer stands for a cancelled dialog, which is the state at the start of each test.
    QString answer;
    QString asked_title;
    QString asked_filter;

    // The third argument is ignored, so no test can check what the service passes there.
    QString open_file(const QString &title, const QString &name_filter, const QString &) override
    {
        asked_title = title;
        asked_filter = name_filter;
        return answer;
    }
    // Overridden to complete the interface; it answers like a cancelled dialog.
    QString save_file(const QString &, const QString &, const QString &) override { return {}; }
};

} // namespace

// One instance serves all test functions, so whatever a test may change has to be rebuilt in
// init() and dropped in cleanup().
class TestNotificationService : public QObject
{
    Q_OBJECT

private:
    // Declared in order of dependence: the manager works on the root's configuration and the
    // service on both, so members are also destroyed in the right order.
    std::unique_ptr<ConfigRoot> m_root;
    std::unique_ptr<NotificationManager> m_manager;
    std::unique_ptr<NotificationService> m_service;
    FakeFileDialogs m_dialogs;

    // Gives null both when there is no player under the key and when the player is not a
    // QSoundEffect, so a test expecting silence asks player() directly instead.
    [[nodiscard]] QSoundEffect *effect(const QString &key) const
    {
        return qobject_cast<QSoundEffect *>(m_service->player(key));
    }

    // The full path of a sound in this test's own audio folder, for comparison with the source URL
    // of a player.
    [[nodiscard]] QString audio(const QString &name) const
    {
        return m_root->filePath(QStringLiteral("assets/audio/") + name);
    }

private Q_SLOTS:
    // Qt Test calls this before each test function and each data row, so no player, setting or
    // picked file carries over from one row to the next.
    void init()
    {
        m_root = std::make_unique<ConfigRoot>(ConfigRoot::Load::No);
        m_manager = std::make_unique<NotificationManager>(m_root->configs());
        m_service = std::make_unique<NotificationService>(m_manager.get(), m_root->configs());
        // Assigning a new value clears the previous test's answer and records while the object
        // keeps its address, which is what the service is given next.
        m_dialogs = FakeFileDialogs{};
        m_service->set_file_dialogs(&m_dialogs);
    }

    // Runs in the reverse order of init(), because the service holds pointers to the manager and
    // the configuration, and the manager one to the configuration. Qt Test calls it after a failed
    // test too.
    void cleanup()
    {
        m_service.reset();
        m_manager.reset();
        m_root.reset();
    }

    // Covers the four known levels, 0 to 3, with no custom sound set, so sound_path() has to
    // resolve to the default files.
    void shipped_sounds_exist()
    {
        for (int level = 0; level <= 3; ++level)
            QVERIFY2(QFileInfo(m_service->sound_path(level)).isFile(), qPrintable(m_service->sound_path(level)));
    }

    // The last two rows lie on either side of the known range: 7 and -1 both fall back to the info
    // sound.
    void default_sound_data()
    {
        QTest::addColumn<int>("level");
        QTest::addColumn<QString>("file");
        QTest::addRow("info") << 0 << "info.wav";
        QTest::addRow("announcement") << 1 << "announcement.wav";
        QTest::addRow("warning") << 2 << "warning.wav";
        QTest::addRow("system") << 3 << "system.wav";
        QTest::addRow("unknown level") << 7 << "info.wav";
        QTest::addRow("negative level") << -1 << "info.wav";
    }

    // The key keeps the level as it was requested even when the sound falls back: level 7 plays
    // info.wav but its player is "global_7". The volume is the default of an untouched
    // configuration.
    void default_sound()
    {
        QFETCH(int, level);
        QFETCH(QString, file);
        m_service->playNotificationSound(QStringLiteral("global"), level);
        QSoundEffect *player = effect(QStringLiteral("global_%1").arg(level));
        QVERIFY(player);
        QCOMPARE(player->source(), QUrl::fromLocalFile(audio(file)));
        QCOMPARE(player->volume(), 0.7f);
    }

    // Comparing pointers shows that a repeated request reuses the player, while another provider
    // at the same level gets its own. The call without a provider counts as provider "global",
    // hence the key "global_2".
    void player_is_cached_per_provider_and_level()
    {
        m_service->playNotificationSound(QStringLiteral("a"), 1);
        QObject *first = m_service->player(QStringLiteral("a_1"));
        QVERIFY(qobject_cast<QSoundEffect *>(first));
        m_service->playNotificationSound(QStringLiteral("a"), 1);
        QCOMPARE(m_service->player(QStringLiteral("a_1")), first);
        m_service->playNotificationSound(QStringLiteral("b"), 1);
        QVERIFY(m_service->player(QStringLiteral("b_1")) != first);
        m_service->playNotificationSoundLevel(2);
        QVERIFY(m_service->player(QStringLiteral("global_2")));
    }

    // The switch is checked before a player is made, so the key stays empty instead of holding a
    // stopped player.
    void disabled_notifications_are_silent()
    {
        m_service->setNotificationsEnabled(false);
        QVERIFY(!m_service->getNotificationsEnabled());
        m_service->playNotificationSoundLevel(1);
        QVERIFY(!m_service->player(QStringLiteral("global_1")));
    }

    // The setting still names bell.wav when the sound is requested, but the file is gone. The
    // service does not fall back to the level's default sound in that case; it creates no player.
    void missing_custom_sound_plays_nothing()
    {
        QVERIFY(m_root->write(QStringLiteral("assets/audio/bell.wav"), m_root->read(QStringLiteral("assets/audio/info.wav"))));
        m_service->setLevelSound(0, QStringLiteral("bell.wav"));
        QVERIFY(QFile::remove(audio(QStringLiteral("bell.wav"))));
        m_service->playNotificationSound(QStringLiteral("global"), 0);
        QVERIFY(!m_service->player(QStringLiteral("global_0")));
    }

    // A bare name is looked up in the audio folder, whereas an absolute path goes to the player as
    // it is, even outside that folder.
    void absolute_custom_sound_is_used_unchanged()
    {
        const QString elsewhere = m_root->filePath(QStringLiteral("elsewhere/chime.wav"));
        QVERIFY(m_root->write(QStringLiteral("elsewhere/chime.wav"), m_root->read(QStringLiteral("assets/audio/info.wav"))));
        m_service->setLevelSound(3, elsewhere);
        m_service->playNotificationSound(QStringLiteral("p"), 3);
        QCOMPARE(effect(QStringLiteral("p_3"))->source(), QUrl::fromLocalFile(elsewhere));
    }

    // One setting is visible through three getters; provider "any" has no sound of its own and so
    // reports that of the level.
    void level_sound_survives_save_and_reload()
    {
        m_service->setLevelSound(2, QStringLiteral("custom.wav"));
        QCOMPARE(m_service->getLevelSound(2), QStringLiteral("custom.wav"));
        QCOMPARE(m_service->getGlobalLevelSound(2), QStringLiteral("custom.wav"));
        QCOMPARE(m_service->getNotificationProviderLevelSound(QStringLiteral("any"), 2), QStringLiteral("custom.wav"));
        QVERIFY(m_root->configs()->save(true));

        // A second configuration manager on the same folder has only the saved file to read, so
        // the value cannot come from the first one's memory. Level 1 was never set and gives an
        // empty string, not the name of its default file.
        ConfigManager reloaded(m_root->filePath(QStringLiteral("configs")));
        reloaded.load_config();
        NotificationManager manager(&reloaded);
        NotificationService service(&manager, &reloaded);
        QCOMPARE(service.getLevelSound(2), QStringLiteral("custom.wav"));
        QCOMPARE(service.getLevelSound(1), QString());
        // Levels are stored as JSON object keys, which are strings, so level 2 appears as "2".
        QVERIFY(m_root->read(QStringLiteral("configs/configs.json")).contains("\"2\": \"custom.wav\""));
    }

    // Both setters write the same value and both getters read it. The player is first created
    // after the last change and therefore starts at 0.5.
    void volume_and_switch()
    {
        QCOMPARE(m_service->getNotificationVolume(), 0.7);
        m_service->setGlobalVolume(0.25);
        QCOMPARE(m_service->getGlobalNotificationVolume(), 0.25);
        m_service->setGlobalNotificationVolume(0.5);
        QCOMPARE(m_service->getNotificationVolume(), 0.5);
        m_service->playNotificationSoundLevel(0);
        QCOMPARE(effect(QStringLiteral("global_0"))->volume(), 0.5f);
    }

    void provider_switches_create_the_record_with_defaults()
    {
        // A local object, so it is gone before cleanup() destroys the manager it was given.
        NotificationProvider provider(QStringLiteral("com.example.p"), QStringLiteral("P"), std::nullopt, false,
                                      m_manager.get());
        QSignalSpy changed(m_service.get(), &NotificationService::notificationProvidersChanged);
        m_service->setNotificationProviderSystemNotify(QStringLiteral("com.example.p"), true);
        QCOMPARE(changed.size(), 1);
        // Setting one switch writes a whole record: the other two fields appear with their
        // default, true.
        const auto record = m_root->configs()->value(QStringLiteral("notifications.providers"))["com.example.p"];
        QCOMPARE(record["enabled"].get<bool>(), true);
        QCOMPARE(record["use_system_notify"].get<bool>(), true);
        QCOMPARE(record["use_app_notify"].get<bool>(), true);

        // Each later call changes its own field only; system notices, switched on above, stay on
        // in the list.
        m_service->setNotificationProviderEnabled(QStringLiteral("com.example.p"), false);
        m_service->setNotificationProviderAppNotify(QStringLiteral("com.example.p"), false);
        const QVariantMap listed = m_service->notificationProviders().at(0).toMap();
        QCOMPARE(listed.value(QStringLiteral("enabled")).toBool(), false);
        QCOMPARE(listed.value(QStringLiteral("useSystemNotify")).toBool(), true);
        QCOMPARE(listed.value(QStringLiteral("useAppNotify")).toBool(), false);
    }

    void dispatched_notices_play_through_the_service()
    {
        // Passes the manager's sound requests to the service under test, so that a push can be
        // followed through to a player.
        m_manager->set_sound_player(
            [this](const QString &provider_id, int level) { m_service->playNotificationSound(provider_id, level); });
        NotificationProvider app_only(QStringLiteral("com.example.app"), QStringLiteral("App"), std::nullopt, false,
                                      m_manager.get());
        NotificationProvider system_only(QStringLiteral("com.example.tray"), QStringLiteral("Tray"), std::nullopt, false,
                                         m_manager.get());
        // Leaves this provider with system notices only, the one difference that matters between
        // the two.
        m_service->setNotificationProviderAppNotify(QStringLiteral("com.example.tray"), false);
        m_service->setNotificationProviderSystemNotify(QStringLiteral("com.example.tray"), true);

        app_only.push(velisto::notification::WARNING, QStringLiteral("Heads up"));
        system_only.push(velisto::notification::WARNING, QStringLiteral("Tray only"));

        // WARNING is level 2, hence the key suffix. Only the provider that shows notices in the
        // app gets a player; a notice going to the system alone makes no sound here.
        QSoundEffect *played = effect(QStringLiteral("com.example.app_2"));
        QVERIFY(played);
        QCOMPARE(played->source(), QUrl::fromLocalFile(audio(QStringLiteral("warning.wav"))));
        QVERIFY(!m_service->player(QStringLiteral("com.example.tray_2")));
    }

    void undecodable_sound_is_reported()
    {
        // Keeps the last 64 log messages in memory, where the test can search them.
        auto sink = std::make_shared<spdlog::sinks::ringbuffer_sink_mt>(64);
        velisto::log::add_sink(sink);
        // The file exists, so the service gets past the missing-file case and the failure comes
        // from decoding.
        QVERIFY(m_root->write(QStringLiteral("assets/audio/broken.wav"), "not a sound at all"));
        m_service->setLevelSound(1, QStringLiteral("broken.wav"));
        m_service->playNotificationSound(QStringLiteral("p"), 1);
        const QString expected =
            QStringLiteral("Failed to play notification sound for provider p, level 1: cannot decode ")
            + audio(QStringLiteral("broken.wav"));
        // Flushes first so that messages still on their way reach the sink, then looks for the
        // text inside each line, as formatted lines can carry more than the message.
        const auto reported = [&] {
            velisto::log::flush();
            for (const std::string &line : sink->last_formatted())
                if (QString::fromStdString(line).contains(expected))
                    return true;
            return false;
        };
        // Decoding fails some time after the play call has returned, so the log is polled with the
        // event loop running, for up to five seconds.
        QTRY_VERIFY_WITH_TIMEOUT(reported(), 5000);
        velisto::log::remove_sink(sink);
    }

    // Uses the module's function table directly, without the service. The created effect becomes a
    // child of `owner`, which deletes it at the end of the test, so it must not be deleted here.
    void sound_module_makes_qt_sound_effects()
    {
        QString error;
        const velisto::sound::ModuleApi *api = velisto::sound::load_module(velisto::sound::module_path(), &error);
        QVERIFY2(api, qPrintable(error));
        QObject owner;
        QObject *made = api->create(&owner, [](const QUrl &) {});
        QVERIFY(qobject_cast<QSoundEffect *>(made));
        QCOMPARE(made->parent(), &owner);
        api->play(made, QUrl::fromLocalFile(audio(QStringLiteral("info.wav"))), 0.25f);
        QCOMPARE(qobject_cast<QSoundEffect *>(made)->volume(), 0.25f);
    }

    // Loading returns null and fills in the error text. Only the beginning is compared, because
    // the rest depends on the path and the platform's loader.
    void missing_sound_module_is_reported()
    {
        QString error;
        QVERIFY(!velisto::sound::load_module(m_root->filePath(QStringLiteral("nowhere/velisto_sound")), &error));
        QVERIFY2(error.startsWith(QStringLiteral("the sound module could not be loaded: ")), qPrintable(error));
    }

    // The request comes from a thread other than the service's, yet the player has to be created
    // on, and belong to, the service's thread.
    void sound_requested_from_a_worker_thread_plays_on_the_service_thread()
    {
        QThread *worker = QThread::create([this] { m_service->playNotificationSound(QStringLiteral("w"), 1); });
        worker->start();
        // Waiting blocks this thread without running its event loop, so the request is still
        // queued once the worker has ended. That is why no player exists at the next check, and
        // why QTRY_VERIFY, which processes events, then finds one.
        QVERIFY(worker->wait(5000));
        delete worker;
        QVERIFY(!m_service->player(QStringLiteral("w_1")));
        QTRY_VERIFY(m_service->player(QStringLiteral("w_1")));
        QCOMPARE(m_service->player(QStringLiteral("w_1"))->thread(), m_service->thread());
    }

    // The picker was not given an answer. The recorded title and filter prove that it was opened,
    // so the false result comes from the cancel and not from an earlier exit.
    void cancelled_selection_stores_nothing()
    {
        QVERIFY(!m_service->selectNotificationSound(1));
        QCOMPARE(m_dialogs.asked_title, QStringLiteral("Select Notification Sound"));
        QCOMPARE(m_dialogs.asked_filter, QStringLiteral("Audio Files (*.wav *.mp3 *.ogg)"));
        QCOMPARE(m_service->getLevelSound(1), QString());
    }

    // The number goes before the extension, or at the end if there is none, and counting starts at
    // 2. With "ding.wav" and "ding (2).wav" present, the next free name is "ding (3).wav".
    void selection_copies_into_audio_folder_under_a_free_name_data()
    {
        QTest::addColumn<QString>("picked");
        QTest::addColumn<QStringList>("present");
        QTest::addColumn<QString>("stored");
        QTest::addRow("new name") << "bell.wav" << QStringList{} << "bell.wav";
        QTest::addRow("bundled name") << "info.wav" << QStringList{} << "info (2).wav";
        QTest::addRow("earlier picks") << "ding.wav" << QStringList{"ding.wav", "ding (2).wav"} << "ding (3).wav";
        QTest::addRow("no extension") << "chime" << QStringList{"chime"} << "chime (2)";
    }
    void selection_copies_into_audio_folder_under_a_free_name()
    {
        QFETCH(QString, picked);
        QFETCH(QStringList, present);
        QFETCH(QString, stored);
        // Each earlier file contains its own name, so an overwritten or swapped one would show up
        // at the end.
        for (const QString &name : present)
            QVERIFY(m_root->write(QStringLiteral("assets/audio/") + name, "earlier " + name.toUtf8()));
        const QByteArray bundled = m_root->read(QStringLiteral("assets/audio/info.wav"));
        // An unreadable file would also read as empty, and the final comparison would then prove
        // nothing.
        QVERIFY(!bundled.isEmpty());
        // Different content from info.wav, so the "bundled name" row can tell the copy from the
        // shipped file.
        const QByteArray fresh = m_root->read(QStringLiteral("assets/audio/warning.wav"));
        QVERIFY(m_root->write(QStringLiteral("downloads/") + picked, fresh));
        const QString source = m_root->filePath(QStringLiteral("downloads/") + picked);
        // A date well in the past, so the copy can only match it if the modification time was
        // carried over from the source.
        const QDateTime stamp = QDateTime(QDate(2024, 5, 6), QTime(7, 8, 9));
        {
            // The time can only be set on an open file; the block closes it again before the
            // service copies it.
            QFile file(source);
            QVERIFY(file.open(QIODevice::ReadWrite));
            QVERIFY(file.setFileTime(stamp, QFileDevice::FileModificationTime));
        }
        m_dialogs.answer = source;

        QVERIFY(m_service->selectNotificationSound(2));
        QCOMPARE(m_service->getLevelSound(2), stored);
        QCOMPARE(m_root->read(QStringLiteral("assets/audio/") + stored), fresh);
        QCOMPARE(QFileInfo(audio(stored)).lastModified(), stamp);
        // The picked file is copied, not moved, so the user's original has to remain.
        QVERIFY(QFileInfo::exists(source));
        // Nothing that was there is replaced.
        QCOMPARE(m_root->read(QStringLiteral("assets/audio/info.wav")), bundled);
        for (const QString &name : present)
            QCOMPARE(m_root->read(QStringLiteral("assets/audio/") + name), "earlier " + name.toUtf8());
    }

    // A file already in the folder is stored under its bare name: no "system (2).wav" is made, and
    // the file is not copied onto itself.
    void selecting_a_file_already_in_the_audio_folder_keeps_it()
    {
        const QByteArray content = m_root->read(QStringLiteral("assets/audio/system.wav"));
        m_dialogs.answer = audio(QStringLiteral("system.wav"));
        QVERIFY(m_service->selectNotificationSound(0));
        QCOMPARE(m_service->getLevelSound(0), QStringLiteral("system.wav"));
        QCOMPARE(m_root->read(QStringLiteral("assets/audio/system.wav")), content);
    }

    // The picker returns a path, but there is nothing to copy, so the selection fails and the
    // level keeps its empty setting.
    void selecting_a_vanished_file_fails()
    {
        m_dialogs.answer = m_root->filePath(QStringLiteral("nowhere/gone.wav"));
        QVERIFY(!m_service->selectNotificationSound(0));
        QCOMPARE(m_service->getLevelSound(0), QString());
    }
};

// The class is defined in a source file, so its generated meta-object code has to be included
// below, after the definition.
VELISTO_TEST_CLASS(TestNotificationService)
#include "tst_notification_service.moc"
