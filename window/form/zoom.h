// The zoom: the whole sheet scaled, every control's place, size and font, the captions, the
// value texts on their captions' lines, and the style's frames, indicators and arrows
// (zoomstyle.h).
#pragma once

class QFont;
struct Form;

// Scales the whole sheet to `percent` of its drawn size: every control's place and size, every
// font's pixel size, the captions and the content's own size. 100 puts everything back exactly
// where BuildForm put it.
void ZoomForm(Form& form, int percent);

// `font` at `percent` of its size, as the zoom scales the sheet's fonts.
QFont ZoomedFont(const QFont& font, int percent);
