// Where the value boxes set their texts, at every zoom.
#pragma once

#include <QtGlobal>

#include <vector>

class QAbstractSpinBox;
class QLineEdit;

// A value box shows its text where its caption's text stands: aligned to the top of the box and
// moved so that both share a baseline (the Jdp boxes share their row's attribute caption's). The
// text's line may rise to the box's top edge: the top of a line's ascent holds no ink, so the
// letters stay clear of the frame. Across, one pixel (a whole number of zoomed pixels) parts the
// text from the left frame and none from the right one, so that two bold digits fit the 17-pixel
// boxes. The zoom places the lines again.
struct ValueLine {
    QLineEdit* edit; // a spin box's own line edit for a spin box
    QAbstractSpinBox* spin; // null for a plain value box
    qreal baseline; // the caption's, in pixels of the content at 100 %
};
struct ValueLines {
    std::vector<ValueLine> lines;
};

// Sets the line's text on its baseline, for the box's present font, frame and place at `zoom`.
void PlaceText(const ValueLine& line, qreal zoom);
