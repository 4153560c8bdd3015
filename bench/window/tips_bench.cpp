// Memory over a long run of Shift+F1 moved from box to box (Shift+F1, Tab, Shift+F1, Shift+Tab, as
// a player reading a sheet does): every tip and every announcement of the run is shown, said and
// put away, so the heap in use at the end is the heap at the start. Goal: under a byte a press
// once the first round has made what the run keeps (fonts, the tip, the layouts' caches), and the
// resident size within 1 MB.
//
// Usage: bench_window_tips [PRESSES], 100,000 by default, on the display of DISPLAY (`make bench`
// gives it a private Xvfb: the toolkit's own tooltips kept some of each on X, not offscreen), or
// offscreen where there is none.
#include "feuille.h"

#include <QApplication>
#include <QTest>

#include <malloc.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>

using namespace Qt::StringLiterals;

namespace {

// The heap in use, in bytes: exact, unlike the resident size, which moves by whole pages.
std::size_t heapInUse() { return mallinfo2().uordblks; }

long residentKiB()
{
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);)
        if (line.rfind("VmRSS:", 0) == 0)
            return std::strtol(line.c_str() + 6, nullptr, 10);
    return 0;
}

} // namespace

int main(int argc, char* argv[])
{
    if (!qEnvironmentVariableIsSet("DISPLAY"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    TFeuille::prepareApplication();
    const long presses = argc > 1 ? std::strtol(argv[1], nullptr, 10) : 100000;
    TFeuille window(std::make_unique<feuille::FixedDraw>(12, 18));
    window.resize(1024, 768);
    window.show();
    window.activateWindow(); // under a bare X server nothing else activates it
    if (!QTest::qWaitForWindowActive(&window)) {
        std::fprintf(stderr, "the window never became active\n");
        return 1;
    }
    // A computed Bushi, the focus on KenJutsu's Score.
    window.findChild<QWidget*>(u"Button3"_s)->setFocus();
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Space);
    window.findChild<QWidget*>(u"RadioButton1"_s)->setFocus();
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Space);
    window.findChild<QWidget*>(u"Button1"_s)->setFocus();
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Space);
    window.findChild<QWidget*>(u"Score13"_s)->setFocus(Qt::TabFocusReason);

    long pressed = 0;
    const auto round = [&](long n) {
        for (long i = 0; i < n; i += 2) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_F1, Qt::ShiftModifier);
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_F1, Qt::ShiftModifier);
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab, Qt::ShiftModifier);
            // Each press said and each tip put away before the next, as at a person's pace.
            QCoreApplication::processEvents();
            pressed += 2;
        }
    };
    round(1000);
    const std::size_t heapBefore = heapInUse();
    const long rssBefore = residentKiB();
    round(presses);
    QCoreApplication::processEvents();
    const std::size_t heapAfter = heapInUse();
    const long rssAfter = residentKiB();

    const double perPress = (static_cast<double>(heapAfter) - static_cast<double>(heapBefore))
        / static_cast<double>(presses);
    std::printf("Shift+F1 moved from box to box on %s, %ld presses after 1,000:\n",
        qPrintable(QGuiApplication::platformName()), presses);
    std::printf(
        "  heap in use  %zu -> %zu bytes (%+.3f a press)\n", heapBefore, heapAfter, perPress);
    std::printf(
        "  resident     %ld -> %ld KiB (%+ld)\n", rssBefore, rssAfter, rssAfter - rssBefore);
    const bool met = perPress < 1.0 && rssAfter - rssBefore < 1024;
    std::printf("  goal (under 1 byte a press, 1 MB resident): %s\n", met ? "met" : "MISSED");
    return met ? 0 : 1;
}
