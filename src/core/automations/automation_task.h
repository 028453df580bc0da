#pragma once

#include <QObject>
#include <QString>

namespace velisto {

class AppCentral;

// The base of every once-a-second task. A task declared in QML (Velisto.SDK `AutomationTask`)
// runs its document's `function update()`.
class AutomationTask : public QObject
{
    Q_OBJECT
    Q_PROPERTY(bool enabled READ enabled WRITE set_enabled NOTIFY enabledChanged)
    Q_PROPERTY(QString name READ name CONSTANT)

public:
    // The QML type takes the running application's central object.
    explicit AutomationTask(QObject *parent = nullptr);
    explicit AutomationTask(AppCentral *central, QObject *parent = nullptr);

    [[nodiscard]] bool enabled() const { return m_enabled; }
    void set_enabled(bool enabled);
    [[nodiscard]] AppCentral *central() const { return m_central; }
    // The class name without namespace ("AutoHideTask"); a task declared in QML is named by its
    // objectName, else by its document's file name.
    [[nodiscard]] QString name() const;

    // Once per tick while enabled.
    virtual void update();

Q_SIGNALS:
    void enabledChanged();

private:
    bool m_enabled = true;
    AppCentral *m_central;
};

} // namespace velisto
