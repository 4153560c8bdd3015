// The program's start-up as main.cpp does it (RunSheet), with the time at the end of each phase:
// the window's own marks (startup_marks), then the window mapped (on X), the first paint event and
// the first painted frame. Prints one line a phase, "<milliseconds since main> <phase>", and
// exits once the frame is done.
#include "startup.h"
#include "startupmarks.h"

#include <xcb/xcb.h>

#include <QAbstractNativeEventFilter>
#include <QApplication>
#include <QElapsedTimer>
#include <QEvent>
#include <QTimer>

#include <cstdio>
#include <cstdlib>
#include <string>
#include <utility>
#include <vector>

namespace {

QElapsedTimer gSinceMain;
std::vector<std::pair<double, std::string>> gMarks;

void record(const char* phase)
{
    gMarks.emplace_back(static_cast<double>(gSinceMain.nsecsElapsed()) / 1e6, phase);
}

// The first layout request the window takes, and its first paint; then the frame's end.
class Watch final : public QObject {
public:
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::Paint && !painted_) {
            painted_ = true;
            record("first paint event");
            QTimer::singleShot(0, [] {
                record("first frame painted");
                for (const auto& [ms, phase] : gMarks)
                    std::printf("%.3f %s\n", ms, phase.c_str());
                std::fflush(stdout);
                std::_Exit(0);
            });
        }
        return false;
    }

private:
    bool painted_ = false;
};

// The X server's word that the window is mapped (Qt watches its windows' structure).
class MapWatch final : public QAbstractNativeEventFilter {
public:
    bool nativeEventFilter(const QByteArray& type, void* message, qintptr*) override
    {
        if (!mapped_ && type == "xcb_generic_event_t"
            && (static_cast<xcb_generic_event_t*>(message)->response_type & 0x7f)
                == XCB_MAP_NOTIFY) {
            mapped_ = true;
            record("window mapped");
        }
        return false;
    }

private:
    bool mapped_ = false;
};

} // namespace

int main(int argc, char* argv[])
{
    gSinceMain.start();
    startup_marks::Install(record);
    Watch watch;
    MapWatch mapWatch;
    return RunSheet(argc, argv, [&](QApplication& app) {
        record("QApplication");
        app.installEventFilter(&watch);
        app.installNativeEventFilter(&mapWatch);
    });
}
