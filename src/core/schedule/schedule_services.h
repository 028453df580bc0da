#pragma once

#include "core/schedule/schedule_index.h"

#include <QDateTime>

#include <chrono>
#include <functional>

namespace velisto {

// The configuration that bends the calendar for one day: rescheduled dates (date key -> day of the
// week whose timetable they follow) and today's class swap.
struct ResolutionContext
{
    struct ClassSwapDay
    {
        QString date;
        std::optional<qint64> day_of_week;
        std::optional<qint64> week_of_cycle;

        bool operator==(const ClassSwapDay &other) const = default;
    };

    QHash<QString, qint64> reschedule_days;
    std::optional<ClassSwapDay> class_swap;

    // From the stored values of schedule.reschedule_day and schedule.class_swap. Only JSON integers
    // count as days and weeks; anything else leaves the day as it is.
    [[nodiscard]] static ResolutionContext from_config(const json::Json &reschedule_day, const json::Json &class_swap);

    bool operator==(const ResolutionContext &other) const = default;
};

// One day resolved for a moment: a copy of its timeline with the overrides applied, the parsed
// times of each entry (same positions as timeline.entries) and the day and cycle week it was
// resolved as (after reschedule and class swap).
struct ResolvedDay
{
    Timeline timeline;
    QList<TimeSpan> spans;
    qint64 day_of_week = 1;
    qint64 week_of_cycle = 1;

    bool operator==(const ResolvedDay &other) const = default;
};

// Pure computations on a schedule and a moment. Nothing here changes a stored schedule.
class ScheduleServices
{
public:
    using ContextSource = std::function<ResolutionContext()>;

    // The context is asked for at each day resolution, so configuration changes apply at once.
    explicit ScheduleServices(ContextSource context_source = {});
    explicit ScheduleServices(ResolutionContext fixed_context);

    void set_context_source(ContextSource context_source);
    [[nodiscard]] ResolutionContext context() const;

    // The timeline of the moment's date with overrides applied, or nothing when no timeline serves
    // the day. The index form is the one to use repeatedly; the other builds an index per call.
    [[nodiscard]] std::optional<ResolvedDay> get_day_entries(const ScheduleIndex &index, const QDateTime &now) const;
    [[nodiscard]] std::optional<ResolvedDay> get_day_entries(const ScheduleData &schedule, const QDateTime &now) const;
    [[nodiscard]] static std::optional<ResolvedDay> resolve_day(const ScheduleIndex &index, const QDate &date,
                                                                const ResolutionContext &context);

    [[nodiscard]] static std::optional<Entry> get_current_entry(const ResolvedDay &day, const QDateTime &now);
    [[nodiscard]] static QList<Entry> get_all_entries(const ResolvedDay &day);
    [[nodiscard]] static QList<Entry> get_next_entries(const ResolvedDay &day, const QDateTime &now);
    [[nodiscard]] static std::chrono::milliseconds get_remaining_time(const ResolvedDay &day, const QDateTime &now);
    [[nodiscard]] static EntryType get_current_status(const ResolvedDay &day, const QDateTime &now, qint64 prep_min = 2);
    [[nodiscard]] static std::optional<Subject> get_current_subject(const ResolvedDay &day, const QList<Subject> &subjects,
                                                                    const QDateTime &now);
    [[nodiscard]] static std::optional<Subject> get_subject(const QString &subject_id, const QList<Subject> &subjects);

    // Week of the term, counted from the start date's own day of the week; never 0 (the week before
    // the start is -1). 1 when the start date is missing or unreadable.
    [[nodiscard]] static qint64 get_week_number(const QString &start_date, const QDate &current_date);
    [[nodiscard]] static qint64 get_week_number(const QDate &start_date, const QDate &current_date);
    // 1..cycle; before the start the cycle runs on backwards (week -1 is the last cycle week).
    [[nodiscard]] static qint64 get_cycle_week(qint64 week_number, qint64 cycle);

    // Positions in day.timeline.entries: of the current entry (or -1), and of the class and activity
    // entries, all or still to start, by start time with ties in timeline order.
    [[nodiscard]] static qsizetype current_position(const ResolvedDay &day, int time_of_day_ms);
    [[nodiscard]] static QList<qsizetype> all_positions(const ResolvedDay &day);
    [[nodiscard]] static QList<qsizetype> next_positions(const ResolvedDay &day, int time_of_day_ms);

    // The remaining-time and status rules on positions already found: of the current entry and of
    // the first entry still to start (-1 for none).
    [[nodiscard]] static std::chrono::milliseconds remaining_at(const ResolvedDay &day, qsizetype current,
                                                                qsizetype first_next, int time_of_day_ms);
    [[nodiscard]] static EntryType status_at(const ResolvedDay &day, qsizetype current, qsizetype first_next,
                                             int time_of_day_ms, qint64 prep_min);

private:
    ContextSource m_context_source;
};

// "yyyy-mm-dd", the form in which dates of timelines and of the configuration are compared.
[[nodiscard]] QString date_key_of(const QDate &date);
// Milliseconds since midnight of a moment, fractions kept.
[[nodiscard]] int time_of_day_ms(const QDateTime &moment);

} // namespace velisto
