// The floor for start-up: a bare Qt window with one label.
#include "first_paint.h"

#include <QLabel>

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    ExitAtFirstPaint probe;
    app.installEventFilter(&probe);
    QLabel label(QStringLiteral("Feuille"));
    label.show();
    return QApplication::exec();
}
