// Speaks the sheet's feedback through screen readers without moving the focus, and shows it on
// a braille display. Qt before 6.8 has no announcement event (qt_workarounds.h, 3), but screen
// readers present an object of the notification role when it shows: Orca speaks its role, its
// name and the labels it holds, shows those labels on the braille line and keeps them in its
// notification history. This invisible object holds the feedback as its one label, and shows
// itself anew for each announcement. Its own name stays empty: Orca leaves out of the braille line
// a label that repeats the name. With Qt 6.8 or later it sends the feedback as an announcement.
#pragma once

#include <QStringList>
#include <QTimer>

#include <QWidget>

class QLabel;
#include <cstdint>

class Announcer final : public QWidget {
    Q_OBJECT
public:
    explicit Announcer(QWidget* parent);

    // What an announcement is about, where a newer one makes an older one not yet said useless:
    // the zoom says where it stands now, a working the latest one asked for.
    enum class Topic : std::uint8_t { Other, Zoom, Working };

    // Everything announced while the current event is handled is spoken together, once it is
    // done, each text once: the same text asked for again before it was said is said once, and
    // a text of a topic replaces the one of that topic still waiting. `eventsBefore` is how many
    // accessibility events the action sent: screen readers drop a notification that comes in a
    // flood of events (Orca, while over 50 wait), so after many the announcement waits for them
    // to be taken.
    void announce(const QString& text, std::uint64_t eventsBefore = 0, Topic topic = Topic::Other);

    // How long an announcement waits after that many events, in milliseconds.
    static int delayAfter(std::uint64_t events);

private:
    void speak();

    struct Pending {
        QString text;
        Topic topic;
    };
    QList<Pending> pending_;
    QTimer* timer_;
    QLabel* said_; // the announcement's text
};
