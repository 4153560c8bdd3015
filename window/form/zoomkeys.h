// The zoom's keys: Ctrl++ and Ctrl+- step the zoom, Ctrl+0 puts it back to 100 %, wherever the
// focus is in the window, on every keyboard layout.
#pragma once

#include <functional>

class QKeyEvent;
class QWidget;

enum class ZoomKey { None, In, Out, Reset };

// What a key press asks of the zoom by the key itself, where the characters it makes do not
// say: the digit row's 0 key, whatever it gives unshifted (a French or Belgian keyboard's "à", a
// Czech one's "é"), and the keypad's 0, + and -, whatever Num Lock says; but for a press that
// is one of the toolkit's keys for "copy" (QKeySequence::Copy): the keypad's 0 with Num Lock off
// is Insert, and Ctrl+Insert copies. Keys are known by the code the X server and Wayland give
// each physical key (evdev's, plus 8), the same on every layout.
ZoomKey PhysicalZoomKey(const QKeyEvent& press);

// Ctrl++ (and Ctrl+=, Ctrl+Shift+= where "+" is the shifted "="), Ctrl+- and Ctrl+0 as key
// sequences, then the physical keys above for the presses no sequence took: `step` gets +1 or
// -1, `reset` is called for Ctrl+0.
void InstallZoomKeys(QWidget* window, std::function<void(int)> step, std::function<void()> reset);
