// Where the window works around the toolkit, each in one entry: what stock Qt does that the sheet
// cannot live with, the Qt version it was seen in, where the workaround is, and how to tell when it
// can go. Each has a canary in tests/window/qt_canary_test.cpp (one, the AT-SPI bridge's, in
// tests/a11y/atspi_check.py) that passes only while stock Qt still behaves so: after an upgrade, a
// failing canary names the workaround to remove or to follow. Where a Qt release is known to have
// mended it, the workaround is compiled only for the releases before (3), but for 6, which runs on
// every release.
//
// All were seen in Qt 6.4.2 (Debian 12).
#pragma once

#include <QtGlobal>

namespace qt_workarounds {

// 1. A line edit's text has no attributes, and Qt's accessible says so with an empty run at
//    every offset: attributes(offset) gives offset..offset. Orca, reading the text by attribute
//    runs, joins the runs and drops the last character of every box. Seen in 6.4.2; unchanged in
//    every later release seen. The sheet's own accessibles give one run over the whole text:
//    LineEditAccessible, and SpinBoxAccessible for the spin boxes' line edits
//    (window/access/accessibles.cpp). Canary: lineEditAttributeRuns.

// 2. A plain top-level widget's accessible has the role Client, which the AT-SPI bridge makes a
//    filler: screen readers do not read a filler's title as the window's. Seen in 6.4.2. The
//    sheet's window is given the role Window (sheetFactory, window/access/accessibles.cpp). Canary:
//    topLevelWidgetIsClient.

// 3. Qt before 6.8 has no announcement event (QAccessibleAnnouncementEvent came with 6.8). The
//    Announcer (window/access/announcer.cpp) shows an object of the notification role anew instead,
//    which screen readers speak; from 6.8 it sends the event. Canary: noAnnouncementEvent.
#define FEUILLE_QT_HAS_ANNOUNCEMENT_EVENT (QT_VERSION >= QT_VERSION_CHECK(6, 8, 0))

// 4. An update handler installed with QAccessible::installUpdateHandler replaces the platform's
//    bridge, and the handler it replaces is given back as null: there is no function of the
//    bridge's to hand an event on to. To count every event and drop some, the sheet's handler
//    (sheetUpdateHandler, window/access/accessibles.cpp) takes itself out, hands the event to
//    updateAccessibility, and puts itself back, for every event. Seen in 6.4.2. Canary:
//    updateHandlerReplacesNone.

// 5. QLineEdit lays its text out 1 pixel below the top of its contents and 2 pixels in from
//    either side (QLineEditPrivate's verticalMargin and horizontalMargin), and no function tells.
//    PlaceText (window/form/valuelines.cpp) sets the value texts on their captions' baselines with
//    these, and the looks tests (tests/window/looks_test.cpp, textArea) measure the boxes' text
//    areas with them. Seen in 6.4.2. Canary: lineEditTextMargins.
inline constexpr int kLineEditTextTop = 1;
inline constexpr int kLineEditTextSide = 2;

// 6. The AT-SPI bridge sends a change of accessible description with the object's path where the
//    new description belongs, so screen readers do not say it; Orca says a box's description when
//    the focus reaches the box. The attribute boxes' count of the points left
//    (TFeuille::describePointsLeft) is therefore announced as well when it changes under the focus
//    (TFeuille::act, window/app/feuille.cpp), on every release: Qt 6.8's bridge sends the
//    description, which is then said twice. Seen in 6.4.2. Canary: the description events of
//    tests/a11y/atspi_check.py.

// 7. A key press that matches two of one shortcut's own keys is reported as ambiguous, as if two
//    shortcuts wanted it: under X11, Ctrl with Shift+= is both Ctrl++ and Ctrl+Shift++, two keys
//    of the zoom-in shortcut. The zoom shortcuts take activatedAmbiguously as activated
//    (window/app/feuille.cpp). Seen in 6.4.2. Canary: shortcutsOwnKeysAmbiguous.

// 8. QMessageBox wraps its text at half its screen's width, at most 500 pixels, less its icon and
//    margins (QMessageBoxPrivate::updateSize). FitSentence (window/app/errorbox.cpp) cuts the error
//    box's quoted text to fit that room. Seen in 6.4.2. Canary: messageBoxWrapWidth.
inline constexpr int kMessageBoxSoftWidth = 500;

// 9. A spin box's line edit sends its text changes, caret moves and selections as its own, the
//    line edit's, which is no child of the box's accessible: a screen reader hears of a text it
//    cannot reach from the box it reads. The sheet's update handler sends them as the box's
//    (asSpinBoxEvent, window/access/accessibles.cpp), whose SpinBoxAccessible holds the text. Seen
//    in 6.4.2. No canary in the process: accessibility events reach no handler there unless an
//    assistive tool listens. After an upgrade, take asSpinBoxEvent out and listen to
//    object:text-changed while typing into a box, as tests/a11y/atspi_check.py listens to the
//    description changes: while Qt still behaves so, the events come from an unnamed text.

// 10. A top-level widget sends a state change of its own "active" state as it is activated. For a
//     window whose role is a frame, the AT-SPI bridge turns it into a second window:activate or
//     window:deactivate read from the window's state as it sends it: an activation comes as a
//     deactivation, and Orca's Find, run on it after its dialog closes, searches no window. The
//     sheet's update handler drops the window's own activation change (isWindowActivation,
//     window/access/accessibles.cpp); the focus window's change already tells it. Seen in 6.4.2.
//     No canary in the process, as for 9. After an upgrade, take isWindowActivation out and run
//     the Orca check (tests/a11y/orca_check), whose Find stops with an error while Qt still
//     sends it.

// 11. On Wayland, a tooltip already shown that is shown again elsewhere (QToolTip::showText while
//     it is visible, as the mouse moves on to another value) is resized and moved in Qt's own
//     geometry only: the compositor is never asked to move the popup, and shows it where it first
//     appeared, at its new size, over the wrong value (seen with weston 10 and sway 1.7; hidden and
//     shown anew, it moves). A popup asked below its window's bottom is placed there by weston, off
//     the screen. Besides, the toolkit's tooltip closes when the pointer moves over it, and is a
//     tool tip to screen readers, whose going after F1 has Orca show the focus again over the
//     working on the braille line. The workings are therefore drawn in a tip of the sheet's own, a
//     child of the window (WorkingTip, window/access/workingtips.cpp), which needs no popup and
//     stays within the window. Seen in 6.4.2. Canary: waylandPopupNotMoved, which runs on the
//     Wayland platform only (tests/wayland, under a compositor of its own).

// 12. A window that a modal dialog blocks never hears the window manager's request to close it:
//     Qt drops the close event of a blocked window, but for a window that asks itself to close
//     (QWindow::close, which is how the Wayland compositor's request comes). Under X11 the error
//     box catches the request on its way to Qt (a WM_DELETE_WINDOW client message to the window
//     under it) and has the window close itself, which closes the box with it (ClosesWithWindow,
//     window/app/errorbox.cpp). Seen in 6.4.2. Left as it is: the close button of the title bar Qt
//     draws itself on a Wayland desktop without the compositor's (GNOME's), whose request Qt
//     drops the same way with no place to catch it on its way. No canary in the process: the
//     offscreen platform has no window manager. After an upgrade, take the native event filter out
//     and run tests/a11y/atspi_check.py, whose close of the window under the box times out while
//     Qt still drops the request.

// 13. The AT-SPI bridge pads the text of an editable text's InsertText to the length the tool
//     sends, with whatever its memory held (QString::resize), before any accessible sees it: a
//     length of 2^31 - 2 takes 4 GiB and aborts the program where memory is short, a length past
//     the text inserts garbage. A guard (window/access/busguard.cpp) takes the bridge's place on
//     its connection to the accessibility bus ("a11y", objects under
//     /org/a11y/atspi/accessible), inserts the text sent, no more than a shorter length, and hands
//     every other message to the bridge; where a Qt release names them otherwise, the guard finds
//     no bridge and stays out. Seen in 6.4.2. No canary in the process: the bridge is there only
//     with an accessibility bus. After an upgrade, take GuardAccessibilityBus out and run
//     tests/a11y/atspi_check.py: while Qt still pads, an insert with a length of 2^31 - 2 shows
//     "X" where "Xabc" belongs.

// 14. On Wayland, where the compositor draws no title bars (GNOME's), Qt 6.4 draws them itself
//     (its "bradient" decoration), always with buttons to minimise and maximise, whatever the
//     window's flags: on the error box, of a fixed size, maximise does nothing, and minimise hides
//     the box that blocks the sheet. The box goes without Qt's title bar there and draws its own,
//     its title and a close button (TitleStrip, window/app/errorbox.cpp). Seen in 6.4.2. Canary:
//     waylandDecorationDrawn, which runs on the Wayland platform only: a framed dialog there
//     gets the margins of Qt's own decoration.

} // namespace qt_workarounds
