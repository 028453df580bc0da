/*
 * Builds the starter list of subjects from a constant table. The table holds untranslated English
 * texts marked for the translation tools; the lookup happens when the list is requested, so names
 * come out in the language installed at that moment. Each call returns a new list in table order,
 * and a list handed out earlier does not follow a later change of language.
 */
#include "core/schedule/default_subjects.h"

#include <QCoreApplication>

namespace velisto {

namespace {

// One row of the table. Rows are filled by position, so reordering these fields means reordering
// the rows too. The pointers refer to string literals, which live as long as the program, so
// nothing here owns or frees memory.
struct DefaultSubject
{
    // Stored as is and never translated, so entries keep finding their subject whatever the
    // language. It must stay unique within the table.
    const char *id;
    // The English source text, which is also the key for the translation lookup. Changing it loses
    // the existing translations until the catalogues are updated.
    const char *name;
    // Short form, looked up in a context of its own. "Art", "Club" and "Elective" are spelled the
    // same in both forms, and the separate context lets a translator shorten one without touching
    // the other.
    const char *simplified_name;
    const char *icon;
    // Not unique: "math" and "classmeeting" share #3F51B5, so a colour cannot identify a subject.
    const char *color;
    // False for "pe" and "elective", true for the other rows.
    bool is_local_classroom;
};

// The ids are fixed words so that entries referring to a default subject find it again after the
// defaults are restored.
const DefaultSubject DEFAULT_SUBJECTS[] = {
    {"chinese", QT_TRANSLATE_NOOP("Subjects", "Chinese"), QT_TRANSLATE_NOOP("SubjectsSimplified", "CHN"),
     "ic_fluent_book_20_regular", "#FF5722", true},
    {"math", QT_TRANSLATE_NOOP("Subjects", "Mathematics"), QT_TRANSLATE_NOOP("SubjectsSimplified", "Math"),
     "ic_fluent_ruler_20_regular", "#3F51B5", true},
    {"english", QT_TRANSLATE_NOOP("Subjects", "English"), QT_TRANSLATE_NOOP("SubjectsSimplified", "Eng"),
     "ic_fluent_text_list_abc_uppercase_ltr_20_filled", "#2196F3", true},
    {"politics", QT_TRANSLATE_NOOP("Subjects", "Politics"), QT_TRANSLATE_NOOP("SubjectsSimplified", "Civics"),
     "ic_fluent_book_globe_20_regular", "#9C27B0", true},
    {"history", QT_TRANSLATE_NOOP("Subjects", "History"), QT_TRANSLATE_NOOP("SubjectsSimplified", "Hist"),
     "ic_fluent_clock_20_regular", "#795548", true},
    {"physics", QT_TRANSLATE_NOOP("Subjects", "Physics"), QT_TRANSLATE_NOOP("SubjectsSimplified", "Phys"),
     "ic_fluent_lightbulb_filament_20_regular", "#00BCD4", true},
    {"chemistry", QT_TRANSLATE_NOOP("Subjects", "Chemistry"), QT_TRANSLATE_NOOP("SubjectsSimplified", "Chem"),
     "ic_fluent_hexagon_three_20_regular", "#4CAF50", true},
    {"biology", QT_TRANSLATE_NOOP("Subjects", "Biology"), QT_TRANSLATE_NOOP("SubjectsSimplified", "Bio"),
     "ic_fluent_leaf_three_20_regular", "#8BC34A", true},
    {"geography", QT_TRANSLATE_NOOP("Subjects", "Geography"), QT_TRANSLATE_NOOP("SubjectsSimplified", "Geo"),
     "ic_fluent_earth_20_regular", "#009688", true},
    {"music", QT_TRANSLATE_NOOP("Subjects", "Music"), QT_TRANSLATE_NOOP("SubjectsSimplified", "Mus"),
     "ic_fluent_music_note_2_20_regular", "#E91E63", true},
    {"art", QT_TRANSLATE_NOOP("Subjects", "Art"), QT_TRANSLATE_NOOP("SubjectsSimplified", "Art"),
     "ic_fluent_draw_shape_20_regular", "#F44336", true},
    {"psychology", QT_TRANSLATE_NOOP("Subjects", "Psychology"), QT_TRANSLATE_NOOP("SubjectsSimplified", "Psy"),
     "ic_fluent_brain_sparkle_20_regular", "#FF9800", true},
    {"pe", QT_TRANSLATE_NOOP("Subjects", "Physical Education"), QT_TRANSLATE_NOOP("SubjectsSimplified", "PE"),
     "ic_fluent_person_running_20_regular", "#CDDC39", false},
    {"it", QT_TRANSLATE_NOOP("Subjects", "Information Technology"), QT_TRANSLATE_NOOP("SubjectsSimplified", "IT"),
     "ic_fluent_laptop_20_regular", "#607D8B", true},
    {"generaltech", QT_TRANSLATE_NOOP("Subjects", "General Technology"),
     QT_TRANSLATE_NOOP("SubjectsSimplified", "GenTech"), "ic_fluent_wrench_settings_20_regular", "#FF9800", true},
    {"elective", QT_TRANSLATE_NOOP("Subjects", "Elective"), QT_TRANSLATE_NOOP("SubjectsSimplified", "Elective"),
     "ic_fluent_sign_out_20_regular", "#9E9E9E", false},
    {"selfstudy", QT_TRANSLATE_NOOP("Subjects", "Self Study"), QT_TRANSLATE_NOOP("SubjectsSimplified", "Study"),
     "ic_fluent_notebook_20_regular", "#607D8B", true},
    {"club", QT_TRANSLATE_NOOP("Subjects", "Club"), QT_TRANSLATE_NOOP("SubjectsSimplified", "Club"),
     "ic_fluent_people_team_20_regular", "#673AB7", true},
    {"classmeeting", QT_TRANSLATE_NOOP("Subjects", "Class Meeting"), QT_TRANSLATE_NOOP("SubjectsSimplified", "Meeting"),
     "ic_fluent_chat_20_regular", "#3F51B5", true},
    {"weeklytest", QT_TRANSLATE_NOOP("Subjects", "Weekly Test"), QT_TRANSLATE_NOOP("SubjectsSimplified", "Test"),
     "ic_fluent_clipboard_20_regular", "#FF5722", true},
};

// Texts kept in the catalogue for translators and for schedules that name these subjects, though
// no default subject uses them.
[[maybe_unused]] const char *const EXTRA_CATALOGUE_TEXTS[] = {
    QT_TRANSLATE_NOOP("Subjects", "Economics"),
    QT_TRANSLATE_NOOP("Subjects", "Philosophy"),
    QT_TRANSLATE_NOOP("Subjects", "Computer Science"),
    QT_TRANSLATE_NOOP("SubjectsSimplified", "ClassMtg"),
    QT_TRANSLATE_NOOP("SubjectsSimplified", "Weekly"),
    QT_TRANSLATE_NOOP("SubjectsSimplified", "Econ"),
    QT_TRANSLATE_NOOP("SubjectsSimplified", "Philos"),
    QT_TRANSLATE_NOOP("SubjectsSimplified", "CS"),
};

} // namespace

// For the "math" row this gives the id "math", the translations of "Mathematics" and "Math", the
// colour #3F51B5 and a local classroom.
QList<Subject> get_default_subjects()
{
    QList<Subject> subjects;
    // The size comes from the table itself, so adding a row needs no change here.
    subjects.reserve(std::size(DEFAULT_SUBJECTS));
    for (const DefaultSubject &item : DEFAULT_SUBJECTS) {
        Subject subject;
        subject.id = QString::fromLatin1(item.id);
        // The context has to equal the one in the row's QT_TRANSLATE_NOOP, or the lookup misses.
        // When no translation is found, Qt returns the English source text.
        subject.name = QCoreApplication::translate("Subjects", item.name);
        subject.simplifiedName = QCoreApplication::translate("SubjectsSimplified", item.simplified_name);
        // Teacher and, below, location start out empty because the table has no values for them.
        subject.teacher = QString();
        subject.icon = QString::fromLatin1(item.icon);
        subject.color = QString::fromLatin1(item.color);
        subject.location = QString();
        subject.isLocalClassroom = item.is_local_classroom;
        // The subject is built anew in each round, so it can be moved into the list instead of
        // copied.
        subjects.append(std::move(subject));
    }
    return subjects;
}

} // namespace velisto
