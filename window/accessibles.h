// What assistive tools meet on the sheet where Qt's own accessibles fall short:
// - the window is a frame (Qt makes a plain top-level widget a filler, whose title screen readers
//   do not read);
// - a line edit's text, and a spin box's, read by attribute runs, comes as one run over the whole
//   text (Qt's own reports an empty run at every offset, and Orca, joining them, drops the last
//   character);
// - a panel (groups.h) is a named group whose children are its controls and, as labels, the
//   captions painted over it; the captions of no panel are the caption layer's children.
#pragma once

// Installs the factory that makes them; once is enough, more does nothing.
void InstallSheetAccessibles();
