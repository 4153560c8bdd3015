// Saves a picture of the window as a user sees it on an X display (run under xvfb-run by
// `make screenshot`): starts TFeuille, waits for it to be painted, grabs its screen area.
#include "feuille.h"

#include <QApplication>
#include <QScreen>
#include <QTimer>

#include <cstdio>

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(TFeuille::programName());
    const QStringList args = QApplication::arguments();
    if (args.size() != 2) {
        std::fprintf(stderr, "usage: feuille_screenshot OUTPUT.png\n");
        return 2;
    }
    TFeuille window;
    window.showCentredAndMaximised();
    int status = 1;
    // Give the X server a moment to map and paint the window.
    QTimer::singleShot(1500, &window, [&] {
        const QRect frame = window.frameGeometry();
        const QPixmap shot = window.screen()->grabWindow(0, frame.x(), frame.y(), frame.width(), frame.height());
        status = shot.save(args.at(1)) ? 0 : 1;
        QApplication::quit();
    });
    QApplication::exec();
    return status;
}
