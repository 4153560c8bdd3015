// Bringing a control into view: the sheet at a large zoom is wider and taller than the screen,
// and the control the focus reaches must show where it begins, its caption's side, whatever
// its text cursor says (the toolkit's own scrolling follows the cursor, which Tab puts at the
// end of the text).
#pragma once

#include <QScrollArea>

// Scrolls `w`'s scroll area so that `w` is in view whole where it fits, else from its start.
void ShowStart(QWidget* w);

// The sheet's scroll area: whichever way the focus comes to one of its controls (Tab, F6, a
// click, an assistive tool), the control is brought into view by ShowStart. A click's scroll
// waits for the click to be over, so the box does not move under the mouse while it is pressed.
class SheetScrollArea final : public QScrollArea {
    Q_OBJECT
public:
    explicit SheetScrollArea(QWidget* parent);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    // Moves the focus as QWidget does, leaving the scrolling to the focus itself.
    bool focusNextPrevChild(bool next) override;
};
