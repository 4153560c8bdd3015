// The program's start-up as main.cpp does it, with the time at the end of each phase: the
// window's own marks (startup_marks), then the first layout and the first painted frame. Prints
// one line a phase, "<milliseconds since main> <phase>", and exits once the frame is done.
#include "feuille.h"
#include "startupmarks.h"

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

} // namespace

int main(int argc, char* argv[])
{
    gSinceMain.start();
    startup_marks::Install(record);
    QApplication app(argc, argv);
    record("QApplication");
    Watch watch;
    app.installEventFilter(&watch);
    TFeuille::prepareApplication();
    TFeuille window;
    window.showCentredAndMaximised();
    return QApplication::exec();
}
