// What assistive tools meet on the sheet where Qt's own accessibles fall short (each a workaround
// of qt_workarounds.h):
// - the window is a frame (Qt makes a plain top-level widget a filler, whose title screen readers
//   do not read; 2);
// - a line edit's text, and a spin box's, read by attribute runs, comes as one run over the whole
//   text (Qt's own reports an empty run at every offset, and Orca, joining them, drops the last
//   character; 1);
// - a panel (groups.h) is a named group whose children are its controls and, as labels, the
//   captions painted over it; the captions of no panel are the caption layer's children.
#pragma once

#include <cstdint>

class QObject;
struct QMetaObject;

// Installs the factory that makes them, `window` the class of the sheet's window; once is enough,
// more does nothing.
void InstallSheetAccessibles(const QMetaObject& window);

// How many accessibility events the program has sent to assistive tools so far.
std::uint64_t AccessibilityEventsSent();

// While one lives, the text edits of `edit` (none for null) are not reported to assistive tools:
// for the window's own writes into boxes away from the focus, which screen readers read when
// they reach them. A computation writes some 170 boxes, each with three text events; Orca drops
// what comes in such a flood, the computation's announcement among it.
class QuietTextEvents {
public:
    explicit QuietTextEvents(QObject* edit);
    ~QuietTextEvents();
    QuietTextEvents(const QuietTextEvents&) = delete;
    QuietTextEvents& operator=(const QuietTextEvents&) = delete;

private:
    QObject* previous_;
};
