/*
 * Flattens a schedule into text lines, so that two schedules can be compared as string lists.
 * Subjects come first, then each day followed by its classes. Ids are resolved to names and left
 * out, so a trip that renumbers ids still compares equal.
 */
#include "schedule_summary.h"

QStringList scheduleSummary(const velisto::ScheduleData &data)
{
    QStringList lines;
    for (const velisto::Subject &subject : data.subjects)
        lines << QStringLiteral("subject %1|%2|%3|%4")
                     .arg(subject.name, subject.simplifiedName.value_or(QString()), subject.teacher.value_or(QString()),
                          subject.location.value_or(QString()));
    for (const velisto::Timeline &day : data.days) {
        QString weeks = QStringLiteral("all");
        // Every kind other than a single week number keeps the word "all".
        if (day.weeks.kind() == velisto::WeekSelection::Kind::Number)
            weeks = QString::number(day.weeks.week());
        QStringList days;
        for (qint64 d : day.dayOfWeek.value_or(QList<qint64>{}))
            days << QString::number(d);
        lines << QStringLiteral("day %1 weeks %2").arg(days.join(QLatin1Char(',')), weeks);
        for (const velisto::Entry &entry : day.entries) {
            if (entry.type != velisto::EntryType::Class)
                continue;
            QString name;
            for (const velisto::Subject &subject : data.subjects) {
                // An id that matches no subject leaves the name empty.
                if (entry.subjectId == subject.id)
                    name = subject.name;
            }
            lines << QStringLiteral("  %1-%2 %3").arg(entry.startTime, entry.endTime, name);
        }
    }
    return lines;
}
