// Feuille: starts the one window and runs until it is closed.
#include "feuille.h"

#include <QApplication>

using namespace Qt::StringLiterals;

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(TFeuille::programName());
    QGuiApplication::setDesktopFileName(u"feuille"_s);
    TFeuille window;
    window.showCentredAndMaximised();
    return QApplication::exec();
}
