// The program's start-up, written once: the program (main.cpp) and the start-up benchmark's
// probes (bench/window) all start the sheet so.
#pragma once

#include <functional>

class QApplication;

// Prepares the process, makes the application (the fonts preloaded meanwhile, FontsPreload),
// prepares it, shows the window centred and maximised and runs until the window is closed,
// giving the event loop's status. `started`, when given, is called once the application is made,
// before it is prepared: where a probe watches it.
int RunSheet(int& argc, char** argv, const std::function<void(QApplication&)>& started = {});
