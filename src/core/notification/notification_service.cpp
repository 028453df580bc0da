/*
 * Keeps the notification settings in the configuration store and turns a level into a sound that
 * is heard. Settings are not cached here: getters read the store and setters write to it at once,
 * so the next sound already follows a change. What the object does keep is one player per provider
 * and level, made on first use and then reused. Playing runs from the thread check through the
 * global switch, the level's file and the sound module to the player. Picking a sound goes the
 * other way: the file is copied into the audio folder first, and its name is stored afterwards.
 */
#include "core/notification/notification_service.h"

#include "core/config/config_manager.h"
#include "core/directories/paths.h"
#include "core/notification/notification_data.h"
#include "core/notification/notification_manager.h"
#include "core/notification/sound_module.h"
#include "core/platform/file_dialogs.h"
#include "core/utils/atomic_file.h"
#include "core/utils/exception_text.h"
#include "core/utils/free_name.h"
#include "core/utils/guarded_call.h"
#include "core/utils/logger.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QThread>
#include <QUrl>

#include <exception>
#include <stdexcept>

using velisto::json::Json;

namespace {

const QString PROVIDERS_KEY = QStringLiteral("notifications.providers");
const QString LEVEL_SOUNDS_KEY = QStringLiteral("notifications.level_sounds");
const QString VOLUME_KEY = QStringLiteral("notifications.volume");
const QString ENABLED_KEY = QStringLiteral("notifications.enabled");

// Copies `source` over `target` in one step (a temporary file renamed into place) and gives the
// copy the source's timestamps.
void copy_with_timestamps(const QString &source, const QString &target)
{
    // The whole source is read before the target is touched, so an unreadable source throws and
    // leaves the target as it was.
    QString error;
    const std::optional<QByteArray> content = velisto::files::read_all(source, &error);
    if (!content)
        throw std::runtime_error(("cannot read " + source + ": " + error).toStdString());
    if (!velisto::files::write_atomic(target, *content, &error))
        throw std::runtime_error(("cannot write " + target + ": " + error).toStdString());
    // The timestamps are best effort: if the copy cannot be reopened, its content stays and no
    // error is raised. ReadWrite matters here, because WriteOnly alone would truncate the file
    // just written.
    const QFileInfo original(source);
    QFile copy(target);
    if (copy.open(QIODevice::ReadWrite)) {
        copy.setFileTime(original.lastModified(), QFileDevice::FileModificationTime);
        copy.setFileTime(original.lastRead(), QFileDevice::FileAccessTime);
    }
}

} // namespace

NotificationService::NotificationService(NotificationManager *manager, velisto::config::ConfigManager *configs,
                                         QObject *parent)
    : QObject(parent)
    , m_manager(manager)
    , m_configs(configs)
{
    // Without a manager there is nothing to relay, and notificationProviders() then gives an empty
    // list. The configuration pointer has no such check, so it must not be null. Neither object is
    // owned, and both must outlive this one.
    if (m_manager)
        connect(m_manager, &NotificationManager::providersChanged, this,
                &NotificationService::notificationProvidersChanged);
}

NotificationService::~NotificationService() = default;

QString NotificationService::default_sound_file(int level)
{
    using namespace velisto::notification;
    // A level outside the enum shares the INFO branch, so level 7 gives info.wav.
    switch (level) {
    case ANNOUNCEMENT:
        return QStringLiteral("announcement.wav");
    case WARNING:
        return QStringLiteral("warning.wav");
    case SYSTEM:
        return QStringLiteral("system.wav");
    case INFO:
    default:
        return QStringLiteral("info.wav");
    }
}

// An empty stored sound counts as no custom sound, so setLevelSound(level, "") brings the default
// back. A stored "bell.wav" is looked up in the audio folder, while an absolute path is used
// unchanged.
QString NotificationService::sound_path(int level) const
{
    const QString custom = getLevelSound(level);
    if (custom.isEmpty())
        return velisto::paths::under(velisto::paths::AUDIO_PATH, default_sound_file(level));
    if (QDir::isAbsolutePath(custom))
        return custom;
    return velisto::paths::under(velisto::paths::AUDIO_PATH, custom);
}

QObject *NotificationService::player(const QString &key) const
{
    return m_players.value(key, nullptr);
}

// The dialogs stay the caller's property and must live as long as they are set here. Passing null
// returns to the Qt dialogs.
void NotificationService::set_file_dialogs(velisto::platform::FileDialogs *dialogs)
{
    m_file_dialogs = dialogs;
}

velisto::platform::FileDialogs &NotificationService::file_dialogs()
{
    if (m_file_dialogs)
        return *m_file_dialogs;
    if (!m_default_file_dialogs)
        m_default_file_dialogs = std::make_unique<velisto::platform::QtFileDialogs>();
    return *m_default_file_dialogs;
}

QVariantList NotificationService::notificationProviders() const
{
    return m_manager ? m_manager->get_providers() : QVariantList();
}

void NotificationService::set_provider_switch(const QString &provider_id, const char *key, bool value)
{
    // Both levels are repaired before the write: a section or record that is not an object is
    // replaced. A new record starts from the struct's defaults, so turning off "enabled" for an
    // unknown provider still leaves app notices on and system notices off. In an existing record
    // only the one key changes.
    m_configs->edit(PROVIDERS_KEY, [&](Json &providers) {
        if (!providers.is_object())
            providers = Json::object();
        Json &record = providers[velisto::json::std_str(provider_id)];
        if (!record.is_object())
            record = velisto::notification::NotificationProviderConfig{}.to_json();
        record[key] = value;
    });
    // The manager announces only providers being registered, replaced or removed, so a changed
    // switch has to be announced here or views bound to the property would keep the old value.
    Q_EMIT notificationProvidersChanged();
}

void NotificationService::setNotificationProviderEnabled(const QString &provider_id, bool enabled)
{
    set_provider_switch(provider_id, "enabled", enabled);
}

void NotificationService::setNotificationProviderSystemNotify(const QString &provider_id, bool use_system)
{
    set_provider_switch(provider_id, "use_system_notify", use_system);
}

void NotificationService::setNotificationProviderAppNotify(const QString &provider_id, bool use_app)
{
    set_provider_switch(provider_id, "use_app_notify", use_app);
}

void NotificationService::setLevelSound(int level, const QString &sound)
{
    // The level is not range-checked; WARNING with "bell.wav" is stored as "2": "bell.wav".
    m_configs->edit(LEVEL_SOUNDS_KEY, [&](Json &sounds) {
        if (!sounds.is_object())
            sounds = Json::object();
        sounds[std::to_string(level)] = velisto::json::std_str(sound);
    });
    velisto::log::debug(QStringLiteral("Set sound for level %1: %2").arg(level).arg(sound));
}

QString NotificationService::getLevelSound(int level) const
{
    // Levels are map keys, so they are stored (and read back from the file) as decimal strings.
    const Json sounds = m_configs->value(LEVEL_SOUNDS_KEY);
    if (!sounds.is_object())
        return {};
    const auto found = sounds.find(std::to_string(level));
    if (found == sounds.end())
        return {};
    return velisto::json::to_string(*found).value_or(QString());
}

// Sounds are kept per level and not per provider, so the provider id is ignored.
QString NotificationService::getNotificationProviderLevelSound(const QString &, int level) const
{
    return getLevelSound(level);
}

QString NotificationService::getGlobalLevelSound(int level) const
{
    return getLevelSound(level);
}

// Setting a sound through one provider changes it for all of them.
void NotificationService::setNotificationProviderLevelSound(const QString &, int level, const QString &sound)
{
    setLevelSound(level, sound);
}

void NotificationService::setGlobalLevelSound(int level, const QString &sound)
{
    setLevelSound(level, sound);
}

double NotificationService::getNotificationVolume() const
{
    // A missing or unreadable volume means full volume.
    const std::optional<double> volume = velisto::json::to_float(m_configs->value(VOLUME_KEY));
    return volume.value_or(1.0);
}

double NotificationService::getGlobalVolume() const
{
    return getNotificationVolume();
}

double NotificationService::getGlobalNotificationVolume() const
{
    return getNotificationVolume();
}

// The value is stored as given and limited only at playback: 1.5 is read back as 1.5 but plays at
// 1.0.
void NotificationService::setNotificationVolume(double volume)
{
    m_configs->assign(VOLUME_KEY, volume);
}

void NotificationService::setGlobalVolume(double volume)
{
    setNotificationVolume(volume);
}

void NotificationService::setGlobalNotificationVolume(double volume)
{
    setNotificationVolume(volume);
}

bool NotificationService::getNotificationsEnabled() const
{
    const std::optional<bool> enabled = velisto::json::to_bool(m_configs->value(ENABLED_KEY));
    return enabled.value_or(true);
}

void NotificationService::setNotificationsEnabled(bool enabled)
{
    m_configs->assign(ENABLED_KEY, enabled);
}

void NotificationService::playNotificationSoundLevel(int level)
{
    // "global" takes the place of a provider id, so these players have keys such as "global_2".
    playNotificationSound(QStringLiteral("global"), level);
}

void NotificationService::playNotificationSound(const QString &provider_id, int level)
{
    // The players belong to this object's thread; a request from elsewhere is carried over there.
    if (QThread::currentThread() != thread()) {
        // The lambda copies the id because the caller's string may be gone when it runs. With this
        // object as context, the queued call is dropped if the service is destroyed first.
        QMetaObject::invokeMethod(
            this, [this, provider_id, level] { playNotificationSound(provider_id, level); }, Qt::QueuedConnection);
        return;
    }
    // Failures end in the log, since this may run from the event loop, where no caller could catch
    // them. One such case is module(), which throws when the sound module cannot be loaded.
    try {
        if (!getNotificationsEnabled())
            return;
        const QString path = sound_path(level);
        // A missing file means silence without a log entry, and it is noticed before the sound
        // module gets loaded.
        if (!QFileInfo(path).isFile())
            return;
        const QString key = provider_id + QLatin1Char('_') + QString::number(level);
        const velisto::sound::ModuleApi &sounds = velisto::sound::module();
        QObject *effect = m_players.value(key);
        if (!effect) {
            // The service is the player's parent and deletes it; the hash only refers to it.
            effect = sounds.create(this, [provider_id, level](const QUrl &source) {
                velisto::log::error(QStringLiteral("Failed to play notification sound for provider %1, level %2: %3")
                                        .arg(provider_id)
                                        .arg(level)
                                        .arg(QStringLiteral("cannot decode ") + source.toLocalFile()));
            });
            m_players.insert(key, effect);
        }
        // Source and volume are passed again on every play, so a reused player picks up a newly
        // chosen sound or volume.
        sounds.play(effect, QUrl::fromLocalFile(QFileInfo(path).absoluteFilePath()),
                    static_cast<float>(qBound(0.0, getNotificationVolume(), 1.0)));
    } catch (...) {
        velisto::log::error(QStringLiteral("Failed to play notification sound for provider %1, level %2: %3")
                                .arg(provider_id)
                                .arg(level)
                                .arg(velisto::exception_text(std::current_exception())));
    }
}

// Returns true only once the sound is stored; cancelling and failing both give false. The outer
// handler catches what the inner one may itself throw while building its log message.
bool NotificationService::selectNotificationSound(int level)
try {
    try {
        const QString source = file_dialogs().open_file(
            QCoreApplication::translate("NotificationService", "Select Notification Sound"),
            QCoreApplication::translate("NotificationService", "Audio Files (*.wav *.mp3 *.ogg)"));
        if (source.isEmpty())
            return false;
        const QFileInfo chosen(source);
        if (!chosen.isFile())
            throw std::runtime_error(("no such file: " + source).toStdString());
        const QString audio_dir = velisto::paths::under(velisto::paths::AUDIO_PATH);
        // The folder must exist before the comparison below, because canonicalFilePath() is empty
        // for a path that does not exist.
        if (!QDir().mkpath(audio_dir))
            throw std::runtime_error(("cannot create " + audio_dir).toStdString());
        QString name = chosen.fileName();
        // A file picked from assets/audio itself is already in place. Any other file never
        // replaces one there (a bundled sound, or an earlier pick): it takes the next free name.
        if (QFileInfo(chosen.absolutePath()).canonicalFilePath() != QFileInfo(audio_dir).canonicalFilePath()) {
            // The name is split at its last dot, so "my.bell.wav" gives "my.bell" and ".wav"; the
            // extension is joined on again after a free base name is found.
            const QString extension = chosen.suffix().isEmpty() ? QString() : QLatin1Char('.') + chosen.suffix();
            name = velisto::files::free_name(audio_dir, chosen.completeBaseName(), extension) + extension;
            copy_with_timestamps(chosen.absoluteFilePath(), QDir(audio_dir).filePath(name));
        }
        const QString target = QDir(audio_dir).filePath(name);
        // Stored only after the copy succeeded, so a failed copy leaves the previous setting in
        // force. The bare name is enough, as sound_path() adds the audio folder.
        setLevelSound(level, name);
        velisto::log::debug(QStringLiteral("Copied notification sound from %1 to %2, saved as relative path: %3")
                                .arg(chosen.absoluteFilePath(), target, name));
        return true;
    } catch (...) {
        velisto::log::error(QStringLiteral("Failed to select and copy notification sound: ")
                            + velisto::exception_text(std::current_exception()));
        return false;
    }
} catch (...) {
    velisto::report_unhandled_exception("NotificationService.selectNotificationSound");
    return false;
}
