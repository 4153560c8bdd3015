// Speaks the sheet's feedback through screen readers without moving the focus. Qt has no
// announcement event, but screen readers present an object of the notification role when it
// shows (Orca speaks it and keeps it in its notification history): this invisible object takes
// the feedback as its accessible name and shows itself anew for each announcement.
#pragma once

#include <QStringList>
#include <QTimer>
#include <QWidget>

class Announcer final : public QWidget {
    Q_OBJECT
public:
    explicit Announcer(QWidget* parent);

    // Everything announced while the current event is handled is spoken together, once it is
    // done. `changesBefore` is how many texts the action changed on screen: screen readers drop
    // what comes in a flood of changes (Orca ignores a notification while over 100 events wait),
    // so after many the announcement waits until they have been taken.
    void announce(const QString& text, int changesBefore = 0);

    // How long an announcement waits after that many changes.
    static int delayAfter(int changes);

    // The last announcement made, for tests.
    QString lastAnnouncement() const { return accessibleName(); }

private:
    void speak();

    QStringList pending_;
    QTimer* timer_;
};
