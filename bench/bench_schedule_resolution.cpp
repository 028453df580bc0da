// The runtime recomputes the day once a second for as long as the program runs; these time one
// such recomputation (day resolution with overrides, current and next entries, remaining time,
// status, subject) on a large and on a typical schedule, plus the once-per-change index build.
#include "core/schedule/schedule_snapshot.h"

#include <benchmark/benchmark.h>

#include <QCoreApplication>

using namespace velisto;

namespace {

QString clock_text(int minutes)
{
    return QStringLiteral("%1:%2").arg(minutes / 60, 2, 10, QLatin1Char('0')).arg(minutes % 60, 2, 10, QLatin1Char('0'));
}

// `timelines` day plans of `entries` entries each (classes and breaks from 07:00 on), spread over
// the week days with alternating weeks, some of them dated; `overrides` overrides spread over all
// entries, a share of them on the Monday plan that the benchmark resolves.
int resolved_timeline(int timelines)
{
    return (timelines - 1) / 7 * 7;
}

ScheduleData make_schedule(int timelines, int entries, int overrides)
{
    ScheduleData schedule;
    schedule.meta = {QStringLiteral("meta_bench"), 1, 2, QStringLiteral("2026-09-01")};
    for (int s = 0; s < 20; ++s)
        schedule.subjects.append({QStringLiteral("subj_%1").arg(s), QStringLiteral("Subject %1").arg(s), {}, {}, {}, {}, {}, true});

    for (int t = 0; t < timelines; ++t) {
        Timeline timeline;
        timeline.id = QStringLiteral("day_%1").arg(t);
        timeline.dayOfWeek = QList<qint64>{t % 7 + 1};
        // Only the last Monday plan serves odd weeks, so the search walks every Monday plan first.
        timeline.weeks = t == resolved_timeline(timelines) ? WeekSelection::list({1}) : WeekSelection::number(2);
        if (t % 10 == 9 && t != resolved_timeline(timelines))
            timeline.date = QDate(2026, 10, 1).addDays(t).toString(QStringLiteral("yyyy-MM-dd"));
        for (int e = 0; e < entries; ++e) {
            const int start = 7 * 60 + e * 35;
            Entry entry;
            entry.id = QStringLiteral("entry_%1_%2").arg(t).arg(e);
            entry.type = e % 2 == 0 ? EntryType::Class : EntryType::Break;
            entry.startTime = clock_text(start);
            entry.endTime = clock_text(start + (e % 2 == 0 ? 30 : 5));
            if (entry.type == EntryType::Class)
                entry.subjectId = QStringLiteral("subj_%1").arg(e % 20);
            timeline.entries.append(std::move(entry));
        }
        schedule.days.append(std::move(timeline));
    }

    const int resolved = resolved_timeline(timelines);
    for (int o = 0; o < overrides; ++o) {
        const bool on_resolved = o % 10 == 0;
        const int t = on_resolved ? resolved : (o * 7) % timelines;
        const int e = (o / 10) % entries;
        Timetable item;
        item.id = QStringLiteral("override_%1").arg(o);
        item.entryId = QStringLiteral("entry_%1_%2").arg(t).arg(e);
        if (o % 3 == 0)
            item.dayOfWeek = QList<qint64>{1};
        if (o % 4 == 0)
            item.weeks = WeekSelection::list({1});
        item.subjectId = QStringLiteral("subj_%1").arg(o % 20);
        if (o % 5 == 0)
            item.title = QStringLiteral("Changed %1").arg(o);
        schedule.overrides.append(std::move(item));
    }
    return schedule;
}

// Monday of week 3 (cycle week 1) in the middle of the morning.
const QDateTime MOMENT(QDate(2026, 9, 21), QTime(10, 40, 30));

void recompute(benchmark::State &state, int timelines, int entries, int overrides)
{
    const ScheduleIndex index(make_schedule(timelines, entries, overrides));
    const ScheduleServices services;
    if (!compute_snapshot(services, index, MOMENT, 2).current_entry)
        state.SkipWithError("the benchmark moment resolves to no current entry");
    // Twenty minutes of ticks across a class, a break and the preparation before the next class.
    QList<QDateTime> moments;
    for (int second = 0; second < 1200; ++second)
        moments.append(MOMENT.addSecs(second));
    qsizetype tick = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(compute_snapshot(services, index, moments[tick], 2));
        tick = (tick + 1) % moments.size();
    }
}

void build_index(benchmark::State &state, int timelines, int entries, int overrides)
{
    const ScheduleData schedule = make_schedule(timelines, entries, overrides);
    for (auto _ : state)
        benchmark::DoNotOptimize(ScheduleIndex(schedule));
}

void recompute_with_qml_shapes(benchmark::State &state, int timelines, int entries, int overrides)
{
    const ScheduleIndex index(make_schedule(timelines, entries, overrides));
    const ScheduleServices services;
    for (auto _ : state)
        benchmark::DoNotOptimize(snapshot_to_variant(compute_snapshot(services, index, MOMENT, 2)));
}

} // namespace

BENCHMARK_CAPTURE(recompute, large_200x20_500, 200, 20, 500);
BENCHMARK_CAPTURE(recompute, typical_10x20_30, 10, 20, 30);
BENCHMARK_CAPTURE(recompute_with_qml_shapes, large_200x20_500, 200, 20, 500);
BENCHMARK_CAPTURE(recompute_with_qml_shapes, typical_10x20_30, 10, 20, 30);
BENCHMARK_CAPTURE(build_index, large_200x20_500, 200, 20, 500);
BENCHMARK_CAPTURE(build_index, typical_10x20_30, 10, 20, 30);

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
