/*
 * Checks the built-in subject list and the empty schedule that starts out with it. The list is
 * built anew on every call, so edits to one result do not leak into the next and names follow the
 * translator installed at that moment. Two tests replace process-wide state, the translator and
 * the clock source, and put it back before their first check, because a failing check leaves the
 * function at once.
 */
#include "core/schedule/default_subjects.h"
#include "core/utils/clock.h"
#include "test_registry.h"

#include <QtTest>

using namespace velisto;

class TestDefaultSubjects : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void catalogue()
    {
        const QList<Subject> subjects = get_default_subjects();
        QCOMPARE(subjects.size(), 20);
        const Subject &first = subjects.first();
        QCOMPARE(first.id, QStringLiteral("chinese"));
        QCOMPARE(first.name, QStringLiteral("Chinese"));
        QCOMPARE(first.simplifiedName, std::optional<QString>(QStringLiteral("CHN")));
        QCOMPARE(first.color, std::optional<QString>(QStringLiteral("#FF5722")));
        QCOMPARE(first.icon, std::optional<QString>(QStringLiteral("ic_fluent_book_20_regular")));
        QVERIFY(first.isLocalClassroom);
        // Teacher and location are present but empty, which is not the same as an optional without
        // a value.
        QCOMPARE(first.teacher, std::optional<QString>(QString()));
        QCOMPARE(first.location, std::optional<QString>(QString()));
        QCOMPARE(subjects.last().id, QStringLiteral("weeklytest"));

        // Collects ids in list order, so the comparison below also fixes that "pe" comes before
        // "elective".
        QStringList elsewhere;
        for (const Subject &subject : subjects) {
            // Has to come before the next check, which dereferences the colour.
            QVERIFY(subject.teacher && subject.location && subject.icon && subject.color);
            QVERIFY(QRegularExpression(QStringLiteral("^#[0-9A-F]{6}$")).match(*subject.color).hasMatch());
            if (!subject.isLocalClassroom)
                elsewhere << subject.id;
        }
        QCOMPARE(elsewhere, (QStringList{"pe", "elective"}));
    }

    void callsAreIndependent()
    {
        QList<Subject> first = get_default_subjects();
        first[0].name = QStringLiteral("changed");
        QCOMPARE(get_default_subjects()[0].name, QStringLiteral("Chinese"));
    }

    void translatedAtCallTime()
    {
        class Fake : public QTranslator
        {
        public:
            QString translate(const char *context, const char *source, const char *, int) const override
            {
                if (QLatin1String(context) == QLatin1String("Subjects") && QLatin1String(source) == QLatin1String("Mathematics"))
                    return QStringLiteral("数学");
                if (QLatin1String(context) == QLatin1String("SubjectsSimplified") && QLatin1String(source) == QLatin1String("Math"))
                    return QStringLiteral("数");
                // A null string tells Qt that this translator has no entry, so the other subjects
                // keep their source text.
                return {};
            }
            // QTranslator reports itself empty until a file is loaded, and installTranslator()
            // returns false for an empty translator.
            bool isEmpty() const override { return false; }
        } translator;
        QCoreApplication::installTranslator(&translator);
        const QList<Subject> subjects = get_default_subjects();
        QCoreApplication::removeTranslator(&translator);
        QCOMPARE(subjects[1].name, QStringLiteral("数学"));
        QCOMPARE(subjects[1].simplifiedName, std::optional<QString>(QStringLiteral("数")));
        QCOMPARE(get_default_subjects()[1].name, QStringLiteral("Mathematics"));
    }

    void emptySchedule()
    {
        // A date in March still gives a start date of 2027-09-01 below: the year follows the
        // clock, the month and day do not.
        velisto::clock::set_source([] { return QDateTime(QDate(2027, 3, 4), QTime(10, 0)); });
        const ScheduleData schedule = new_empty_schedule();
        velisto::clock::set_source({});
        QVERIFY(schedule.meta.id.startsWith(QStringLiteral("meta_")));
        // The prefix "meta_" is 5 characters and the unique part after it 32.
        QCOMPARE(schedule.meta.id.size(), 5 + 32);
        QCOMPARE(schedule.meta.version, 1);
        QCOMPARE(schedule.meta.maxWeekCycle, 2);
        QCOMPARE(schedule.meta.startDate, QStringLiteral("2027-09-01"));
        QCOMPARE(schedule.subjects, get_default_subjects());
        QVERIFY(schedule.days.isEmpty());
        QVERIFY(schedule.overrides.isEmpty());
        QVERIFY(new_empty_schedule().meta.id != schedule.meta.id);
    }
};

VELISTO_GUILESS_TEST_CLASS(TestDefaultSubjects)
#include "tst_default_subjects.moc"
