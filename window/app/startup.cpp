/*
 * Holds the whole run in one function's locals, so the window is destroyed before the application.
 */
#include "startup.h"

#include "feuille.h"
#include "looks.h"

#include <QApplication>

#include <optional>

int RunSheet(int& argc, char** argv, const std::function<void(QApplication&)>& started)
{
    TFeuille::prepareProcess();
    const FontsPreload fonts;
    // Empty until startToolkit's callback builds it in place, so it outlives that call.
    std::optional<QApplication> app;
    TFeuille::startToolkit([&] { app.emplace(argc, argv); });
    if (started)
        started(*app);
    TFeuille::prepareApplication();
    TFeuille window;
    window.showCentredAndMaximised();
    return QApplication::exec();
}
