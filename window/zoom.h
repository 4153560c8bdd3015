// The zoom: the whole sheet scaled, every control's place, size and font, the captions, the
// value texts on their captions' lines, and the style's frames, indicators and arrows
// (zoomstyle.h).
#pragma once

#include <QtGlobal>

#include <vector>

class QAbstractSpinBox;
class QFont;
class QLineEdit;
struct Form;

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

// Scales the whole sheet to `percent` of its drawn size: every control's place and size, every
// font's pixel size, the captions and the content's own size. 100 puts everything back exactly
// where BuildForm put it.
void ZoomForm(Form& form, int percent);

// `font` at `percent` of its size, as the zoom scales the sheet's fonts.
QFont ZoomedFont(const QFont& font, int percent);
