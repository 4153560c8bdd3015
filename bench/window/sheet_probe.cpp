// The program's start-up, as main.cpp does it (RunSheet), ending at the first painted frame.
#include "first_paint.h"
#include "startup.h"

#include <QApplication>

int main(int argc, char* argv[])
{
    ExitAtFirstPaint probe;
    return RunSheet(argc, argv, [&probe](QApplication& app) { app.installEventFilter(&probe); });
}
