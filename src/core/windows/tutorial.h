#pragma once

#include "core/windows/releasable_window.h"

#include <QString>
#include <QVariantMap>

namespace velisto {
class TutorialRecommendationsBridge;
}

// The first-run window (Windows/Tutorial.qml). It follows the system's light or dark mode and
// is in its own context as `TutorialBackend` (the type name Tutorial would hide a context
// property of that name inside Tutorial.qml), for what the configuration alone cannot do: the start
// date and week cycle live in the schedule file, and finishing must be on disk before the
// program restarts into its normal start. Its plugins step lists the market's certified plugins
// through its own `TutorialRecommendationsBridge`, shut down before the window is released.
class Tutorial : public ReleasableWindow
{
    Q_OBJECT
    /// Why the last schedule or finish step failed; empty after a success.
    Q_PROPERTY(QString lastError READ lastError NOTIFY lastErrorChanged)

public:
    explicit Tutorial(WindowCentral *central, QObject *parent = nullptr);

    [[nodiscard]] QString lastError() const { return m_last_error; }
    // The file of the schedule in use (schedule.current_schedule), or empty when that name
    // cannot be a file name in the schedule folder.
    [[nodiscard]] QString schedule_file() const;

    // { startDate: "yyyy-mm-dd", maxWeekCycle: n } of the schedule in use, or of a new one when
    // its file does not exist yet.
    Q_INVOKABLE QVariantMap scheduleSetup() const;
    // Writes the start date and the week cycle into the schedule in use, creating its file with
    // a new empty schedule when there is none.
    Q_INVOKABLE bool applyScheduleSetup(const QString &start_date, int max_week_cycle);
    // Records the tutorial as completed, saves the configuration and restarts the program.
    Q_INVOKABLE bool finish();

    void release() override;
    [[nodiscard]] velisto::TutorialRecommendationsBridge *recommendations() const { return m_recommendations; }

Q_SIGNALS:
    void lastErrorChanged();

private:
    bool fail(const QString &message);
    void set_last_error(const QString &text);

    QString m_last_error;
    velisto::TutorialRecommendationsBridge *m_recommendations = nullptr; // a child of the window
};
