// Memory over a long run of actions and undos: 10,000 actions (professions chosen, values stepped
// and settled, draws, computations), every tenth followed by undos and redos. The history keeps
// its last steps only (SheetHistory::kMostSteps), so once it is full the heap in use stays where
// it was. Goal: under 1 MB more after 10,000 actions than after 1,000.
//
// Usage: bench_window_history [ACTIONS], 10,000 by default.
#include "feuille.h"
#include "history.h"

#include <QAbstractButton>
#include <QApplication>
#include <QTest>

#include <malloc.h>

#include <cstdio>
#include <cstdlib>

using namespace Qt::StringLiterals;

namespace {

std::size_t heapInUse() { return mallinfo2().uordblks; }

} // namespace

int main(int argc, char* argv[])
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    TFeuille::prepareApplication();
    const long actions = argc > 1 ? std::strtol(argv[1], nullptr, 10) : 10000;
    // Rolls that give another caste each time, so that each draw is a step.
    auto* draw = new feuille::FixedDraw(12, 18);
    TFeuille window { std::unique_ptr<feuille::RandomSource>(draw) };
    window.resize(1024, 768);
    window.show();
    window.activateWindow();
    if (!QTest::qWaitForWindowActive(&window)) {
        std::fprintf(stderr, "the window never became active\n");
        return 1;
    }
    const auto find
        = [&](const char* name) { return window.findChild<QWidget*>(QString::fromLatin1(name)); };
    const auto key = [](Qt::Key k, Qt::KeyboardModifiers m = Qt::NoModifier) {
        QTest::keyClick(QApplication::focusWidget(), k, m);
    };
    long done = 0;
    const auto play = [&](long n) {
        for (long i = 0; i < n; ++i, ++done) {
            switch (done % 4) {
            case 0:
                static_cast<QAbstractButton*>(find(done % 8 ? "RadioButton5" : "RadioButton1"))
                    ->click();
                break;
            case 1:
                find("SpinEdit6")->setFocus(Qt::TabFocusReason);
                key(done % 8 == 1 ? Qt::Key_Up : Qt::Key_Down);
                key(Qt::Key_Tab);
                break;
            case 2:
                draw->roll = 1 + static_cast<int>(done % 100);
                static_cast<QAbstractButton*>(find("Button3"))->click();
                break;
            default:
                static_cast<QAbstractButton*>(find("Button1"))->click();
            }
            if (done % 10 == 9) {
                for (int u = 0; u < 5; ++u)
                    key(Qt::Key_Z, Qt::ControlModifier);
                for (int r = 0; r < 3; ++r)
                    key(Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
            }
            QCoreApplication::processEvents();
        }
    };
    play(1000);
    const std::size_t before = heapInUse();
    play(actions - 1000);
    const std::size_t after = heapInUse();
    std::printf("%ld actions with undos and redos, the history at most %d steps:\n", done,
        SheetHistory::kMostSteps);
    std::printf("  heap in use after 1,000: %zu bytes; after %ld: %zu bytes (%+.1f KiB)\n", before,
        done, after, (static_cast<double>(after) - static_cast<double>(before)) / 1024);
    const bool met = after < before + std::size_t { 1024 } * 1024;
    std::printf("  goal (under 1 MB more): %s\n", met ? "met" : "MISSED");
    return met ? 0 : 1;
}
