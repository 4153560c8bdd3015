// Feuille: starts the one window and runs until it is closed.
#include "feuille.h"

#include <QApplication>

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    TFeuille::prepareApplication();
    TFeuille window;
    window.showCentredAndMaximised();
    return QApplication::exec();
}
