/*
 * Keeps the live view of today's schedule and turns changes in it into signals and notifications.
 * A caller either refreshes at once or queues a schedule behind a short timer; both ways end in
 * refresh(), which runs recompute(), the status notice, the bell and the updated() signal in that
 * order. The order matters, because recompute() compares the new entry with m_previous_entry and
 * the status notice then overwrites it. The list and map getters convert snapshot or schedule data
 * on demand and keep the result until the data behind it is replaced.
 */
#include "core/schedule/schedule_runtime.h"

#include "core/config/config_manager.h"
#include "core/notification/notification_data.h"
#include "core/notification/notification_manager.h"
#include "core/notification/notification_provider.h"
#include "core/utils/clock.h"
#include "core/utils/exception_text.h"
#include "core/utils/guarded_call.h"
#include "core/utils/json_variant.h"
#include "core/utils/logger.h"

#include <QCoreApplication>

#include <exception>

using velisto::EntryType;
using velisto::ScheduleData;
using velisto::json::Json;

namespace {

// The value in `slot`, made by `make` first when there is none.
template <typename T, typename Make>
const T &published(std::optional<T> &slot, Make make)
{
    // An engaged slot counts as converted even when it holds an empty list, so an empty result is
    // not built again. Const getters can fill the slot because both caches are mutable.
    if (!slot)
        slot = make();
    return *slot;
}

struct ProviderInfo
{
    const QString *id;
    const char *name; // source text in the context "NotificationProviders"
    const char *icon;
};

// Row order has to match ProviderSlot: register_providers() stores row n at index n and notify()
// picks the provider by slot. Swapping the first two rows would send class notices under the
// activity provider's id and name.
const std::array<ProviderInfo, 5> &provider_table()
{
    static const std::array<ProviderInfo, 5> table{{
        {&ScheduleRuntime::CLASS_PROVIDER_ID, QT_TRANSLATE_NOOP("NotificationProviders", "Class Notifications"),
         "ic_fluent_book_clock_20_regular"},
        {&ScheduleRuntime::ACTIVITY_PROVIDER_ID, QT_TRANSLATE_NOOP("NotificationProviders", "Activity Notifications"),
         "ic_fluent_broad_activity_feed_20_regular"},
        {&ScheduleRuntime::BREAK_PROVIDER_ID, QT_TRANSLATE_NOOP("NotificationProviders", "Break Notifications"),
         "ic_fluent_drink_coffee_20_regular"},
        {&ScheduleRuntime::FREE_PROVIDER_ID, QT_TRANSLATE_NOOP("NotificationProviders", "Free Time Notifications"),
         "ic_fluent_person_running_20_regular"},
        {&ScheduleRuntime::PREPARATION_PROVIDER_ID, QT_TRANSLATE_NOOP("NotificationProviders", "Preparation Bell"),
         "ic_fluent_alert_urgent_20_regular"},
    }};
    return table;
}

QString tr_runtime(const char *text)
{
    // The lookup happens at each call, so a notice follows the language installed at that moment.
    // Literals passed in are marked with QT_TRANSLATE_NOOP under this same context; with another
    // context the lookup would fall back to the source text.
    return QCoreApplication::translate("ScheduleRuntime", text);
}

bool non_empty(const std::optional<QString> &text)
{
    return text && !text->isEmpty();
}

} // namespace

ScheduleRuntime::ScheduleRuntime(velisto::config::ConfigManager *configs, NotificationManager *notifications,
                                 QObject *parent)
    : QObject(parent)
    , m_configs(configs)
    , m_notifications(notifications)
{
    qRegisterMetaType<velisto::EntryType>();
    // The settings are read each time the services ask for a context, so an edited reschedule or
    // swap is picked up the next time a day is resolved. Without a config manager the context is
    // empty and the plain calendar applies.
    m_services.set_context_source([this] {
        if (!m_configs)
            return velisto::ResolutionContext{};
        return velisto::ResolutionContext::from_config(m_configs->value(QStringLiteral("schedule.reschedule_day")),
                                                       m_configs->value(QStringLiteral("schedule.class_swap")));
    });
    m_coalesce_timer.setSingleShot(true);
    m_coalesce_timer.setInterval(COALESCE_MS);
    connect(&m_coalesce_timer, &QTimer::timeout, this, [this] {
        velisto::guarded_call("ScheduleRuntime.schedule_refresh", [this] {
            // The slot is emptied before the refresh, so a schedule queued by a slot during that
            // refresh stays in m_pending for its own timer run.
            std::optional<ScheduleData> pending = std::exchange(m_pending, std::nullopt);
            if (pending)
                refresh(pending);
        });
    });
    register_providers();
}

ScheduleRuntime::~ScheduleRuntime() = default;

// Gives null for an unknown id. A returned pointer is good until retranslate(), which deletes the
// providers and creates new ones.
NotificationProvider *ScheduleRuntime::provider(const QString &provider_id) const
{
    for (NotificationProvider *entry : m_providers) {
        if (entry && entry->id() == provider_id)
            return entry;
    }
    return nullptr;
}

// Overwrites the slots without deleting what they hold, so retranslate() has to release the old
// providers before calling this.
void ScheduleRuntime::register_providers()
{
    const auto &table = provider_table();
    for (std::size_t slot = 0; slot < table.size(); ++slot) {
        m_providers[slot] = new NotificationProvider(
            *table[slot].id, QCoreApplication::translate("NotificationProviders", table[slot].name),
            QString::fromLatin1(table[slot].icon), true, m_notifications.data(), this);
    }
}

void ScheduleRuntime::retranslate()
{
    // Bound by reference so that the array slot itself is cleared. Unregistering comes before the
    // delete because it reads the id from the provider.
    for (NotificationProvider *&entry : m_providers) {
        if (m_notifications && entry)
            m_notifications->unregister_provider(entry->id());
        delete entry;
        entry = nullptr;
    }
    register_providers();
}

void ScheduleRuntime::schedule_refresh(const ScheduleData &schedule)
{
    // A later schedule replaces the queued one and restarts the wait: calls at 0, 30 and 60 ms
    // lead to one refresh at about 110 ms, with the third schedule.
    m_pending = schedule;
    m_coalesce_timer.start();
}

void ScheduleRuntime::refresh(const std::optional<ScheduleData> &schedule)
{
    // A direct refresh also settles the queued one. If the timer kept running, an older queued
    // schedule could replace the one given here moments later.
    m_coalesce_timer.stop();
    std::optional<ScheduleData> pending = std::exchange(m_pending, std::nullopt);

    if (schedule || pending) {
        // The argument wins over the queued schedule, which is then dropped. The index and the
        // converted schedule values belong to the old schedule and must be replaced with it; a
        // refresh without a new schedule keeps them.
        m_schedule = schedule ? schedule : std::move(pending);
        m_index = velisto::ScheduleIndex(*m_schedule);
        m_schedule_values = {};
    } else if (!m_schedule) {
        return;
    }

    recompute();
    send_status_notice();
    ring_preparation_bell();
    Q_EMIT updated();
}

qint64 ScheduleRuntime::preparation_minutes() const
{
    // Two minutes apply when there is no config manager.
    return m_configs ? m_configs->get<qint64>(QStringLiteral("schedule.preparation_time")) : 2;
}

void ScheduleRuntime::recompute()
{
    m_time_offset = m_configs ? m_configs->get<qint64>(QStringLiteral("schedule.time_offset")) : 0;
    m_current_time = velisto::clock::now();
    // Adding the offset can cross midnight: with 3600 seconds at 23:30 the day is resolved for
    // 00:30 of the next date, while currentTime and currentDate stay on the wall clock.
    m_current_offset_time = m_current_time.addSecs(m_time_offset);

    const std::optional<velisto::Entry> before = m_previous_entry;
    m_snapshot = velisto::compute_snapshot(m_services, m_index, m_current_offset_time, preparation_minutes());
    // Cleared before the signal below, so a slot that reads a property in response gets the new
    // snapshot and not an old conversion.
    m_snapshot_values = {};

    if (m_snapshot.current_entry != before)
        Q_EMIT currentsChanged(m_snapshot.current_status);
}

// Empty when nothing is left to start, or when the next entry has neither a known subject nor a
// title. A known subject wins over the title here, the reverse of the class notice.
std::optional<QString> ScheduleRuntime::next_entry_text(bool coming_up) const
{
    if (m_snapshot.next_entries.isEmpty())
        return std::nullopt;
    const velisto::Entry &next = m_snapshot.next_entries.first();
    const char *plain = coming_up ? QT_TRANSLATE_NOOP("ScheduleRuntime", "Coming up: %1")
                                  : QT_TRANSLATE_NOOP("ScheduleRuntime", "Next: %1");
    const char *located = coming_up ? QT_TRANSLATE_NOOP("ScheduleRuntime", "Coming up: %1 at %2")
                                    : QT_TRANSLATE_NOOP("ScheduleRuntime", "Next: %1 at %2");
    const char *off_site = coming_up ? QT_TRANSLATE_NOOP("ScheduleRuntime", "Coming up: %1 (Off-site)")
                                     : QT_TRANSLATE_NOOP("ScheduleRuntime", "Next: %1 (Off-site)");

    if (next.subjectId && m_schedule) {
        if (const auto subject = velisto::ScheduleServices::get_subject(*next.subjectId, m_schedule->subjects)) {
            if (subject->isLocalClassroom)
                return tr_runtime(plain).arg(subject->name);
            // The two-argument arg() fills both places in one pass, so a "%2" inside a subject's
            // name is not taken for a placeholder.
            if (non_empty(subject->location))
                return tr_runtime(located).arg(subject->name, *subject->location);
            return tr_runtime(off_site).arg(subject->name);
        }
    }
    if (non_empty(next.title))
        return tr_runtime(plain).arg(*next.title);
    return std::nullopt;
}

void ScheduleRuntime::send_status_notice()
{
    // Entries are compared, not statuses: preparation setting in during an unchanged entry sends
    // nothing here and is left to the bell. m_previous_entry starts out empty, so a first refresh
    // outside any entry stays silent.
    if (m_snapshot.current_entry == m_previous_entry)
        return;
    m_previous_entry = m_snapshot.current_entry;

    switch (m_snapshot.current_status) {
    case EntryType::Class: {
        std::optional<QString> message;
        // The entry's own title comes first and stands alone; the teacher is added only to a
        // subject's name. With neither, the notice goes out without a message.
        if (m_snapshot.current_entry && non_empty(m_snapshot.current_entry->title)) {
            message = m_snapshot.current_entry->title;
        } else if (m_snapshot.current_subject && !m_snapshot.current_subject->name.isEmpty()) {
            message = m_snapshot.current_subject->name;
            if (non_empty(m_snapshot.current_subject->teacher))
                *message += QStringLiteral(" —— ") + *m_snapshot.current_subject->teacher;
        }
        notify(ClassSlot, tr_runtime(QT_TRANSLATE_NOOP("ScheduleRuntime", "Class Started")), message);
        break;
    }
    case EntryType::Activity: {
        std::optional<QString> message;
        if (m_snapshot.current_entry && non_empty(m_snapshot.current_entry->title))
            message = m_snapshot.current_entry->title;
        notify(ActivitySlot, tr_runtime(QT_TRANSLATE_NOOP("ScheduleRuntime", "Activity Started")), message);
        break;
    }
    // Reached when the entry changes while the next start is already within the preparation time,
    // such as a class ending at 08:45 with the next at 08:47 and two minutes set.
    case EntryType::Preparation:
        notify(BreakSlot, tr_runtime(QT_TRANSLATE_NOOP("ScheduleRuntime", "Intermission")), next_entry_text(false));
        break;
    case EntryType::Break: {
        // The line can be empty even with entries to come, when the first has no usable name. The
        // fixed text is for a day with nothing left to start.
        std::optional<QString> message = next_entry_text(false);
        if (m_snapshot.next_entries.isEmpty())
            message = tr_runtime(QT_TRANSLATE_NOOP("ScheduleRuntime", "Enjoy your break"));
        notify(BreakSlot, tr_runtime(QT_TRANSLATE_NOOP("ScheduleRuntime", "Recess")), message);
        break;
    }
    case EntryType::Free:
        notify(FreeSlot, tr_runtime(QT_TRANSLATE_NOOP("ScheduleRuntime", "Free Time")), std::nullopt);
        break;
    }
}

void ScheduleRuntime::ring_preparation_bell()
{
    try {
        if (m_snapshot.current_status != EntryType::Preparation || m_snapshot.next_entries.isEmpty())
            return;
        const int start = velisto::parse_clock_time(m_snapshot.next_entries.first().startTime);
        if (start < 0)
            return;
        // Both sides are milliseconds since midnight, and the clock is cut to whole seconds so
        // that a tick slightly late within the second still matches. For a start at 08:00
        // (28800000) and two minutes the bell is 28680000; a refresh at 07:58:00.400 (28680400) is
        // cut to the same value and rings.
        const qint64 bell = qint64(start) - preparation_minutes() * 60 * 1000;
        const qint64 whole_second = (qint64(velisto::time_of_day_ms(m_current_offset_time)) / 1000) * 1000;
        if (bell != whole_second)
            return;
        notify(PreparationSlot, tr_runtime(QT_TRANSLATE_NOOP("ScheduleRuntime", "Preparation Bell")),
               next_entry_text(true));
    } catch (...) {
        velisto::log::warning(QStringLiteral("Error preparing preparation bell notification: ")
                              + velisto::exception_text(std::current_exception()));
    }
}

void ScheduleRuntime::notify(ProviderSlot slot, const QString &title, const std::optional<QString> &message)
{
    // A failure is logged and goes no further, so refresh() still reaches updated().
    try {
        NotificationProvider *source = m_providers[slot];
        // The QPointer turns null once the manager is destroyed; from then on notices are dropped.
        if (!source || !m_notifications)
            return;
        velisto::notification::NotificationData data;
        data.provider_id = source->id();
        data.level = velisto::notification::ANNOUNCEMENT;
        data.title = title;
        data.message = message;
        data.duration = NOTICE_DURATION_MS;
        data.closable = true;
        data.silent = false;
        m_notifications->dispatch(data, source->get_config());
    } catch (...) {
        velisto::log::error(QStringLiteral("Failed to dispatch status notification: ")
                            + velisto::exception_text(std::current_exception()));
    }
}

QString ScheduleRuntime::currentTime() const
{
    // The time is invalid until the first refresh, which gives an empty string.
    return m_current_time.isValid() ? m_current_time.toString(QStringLiteral("HH:mm:ss")) : QString();
}

QVariantMap ScheduleRuntime::currentDate() const
{
    if (!m_current_time.isValid())
        return {};
    const QDate date = m_current_time.date();
    return {{QStringLiteral("year"), date.year()}, {QStringLiteral("month"), date.month()}, {QStringLiteral("day"), date.day()}};
}

QVariantList ScheduleRuntime::subjects() const
{
    // Depends on the schedule alone, so the conversion outlives ordinary refreshes and is redone
    // after a new schedule.
    return published(m_schedule_values.subjects, [this] {
        return m_schedule ? velisto::json::to_variant(velisto::subjects_json(m_schedule->subjects)).toList()
                          : QVariantList();
    });
}

QVariantMap ScheduleRuntime::scheduleMeta() const
{
    return published(m_schedule_values.schedule_meta, [this] {
        return m_schedule ? velisto::json::to_variant_map(Json(m_schedule->meta)) : QVariantMap();
    });
}

QVariantList ScheduleRuntime::currentDayEntries() const
{
    return published(m_snapshot_values.day_entries, [this] {
        // Entries come from the resolved copy, with overrides applied, and not from the stored
        // schedule.
        if (!m_snapshot.day)
            return QVariantList();
        return velisto::json::to_variant(velisto::entries_json(m_snapshot.day->timeline.entries)).toList();
    });
}

QVariantMap ScheduleRuntime::currentEntry() const
{
    return published(m_snapshot_values.current_entry,
                     [this] { return velisto::json::to_variant_map(velisto::entry_json(m_snapshot.current_entry)); });
}

QVariantList ScheduleRuntime::nextEntries() const
{
    return published(m_snapshot_values.next_entries, [this] {
        return velisto::json::to_variant(velisto::entries_json(m_snapshot.next_entries)).toList();
    });
}

QVariantMap ScheduleRuntime::remainingTime() const
{
    return published(m_snapshot_values.remaining_time, [this] {
        return velisto::json::to_variant_map(velisto::remaining_time_json(m_snapshot.remaining_time));
    });
}

QString ScheduleRuntime::currentStatus() const
{
    return velisto::entry_type_name(m_snapshot.current_status);
}

QVariantMap ScheduleRuntime::currentSubject() const
{
    return published(m_snapshot_values.current_subject, [this] {
        return velisto::json::to_variant_map(velisto::subject_json(m_snapshot.current_subject));
    });
}

QString ScheduleRuntime::currentTitle() const
{
    return m_snapshot.current_title.value_or(QString());
}
