// The program's start-up, as main.cpp does it, ending at the first painted frame.
#include "feuille.h"
#include "first_paint.h"
#include "looks.h"

int main(int argc, char* argv[])
{
    TFeuille::prepareProcess();
    const FontsPreload fonts;
    QApplication app(argc, argv);
    ExitAtFirstPaint probe;
    app.installEventFilter(&probe);
    TFeuille::prepareApplication();
    TFeuille window;
    window.showCentredAndMaximised();
    return QApplication::exec();
}
