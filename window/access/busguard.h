// What an assistive tool sends on the accessibility bus that the AT-SPI bridge would turn into a
// harm before the sheet's accessibles see it, caught on its way (qt_workarounds.h, 13): the
// length an editable text's InsertText gives, to which the bridge pads the text sent.
#pragma once

// Puts the guard in front of the bridge once the bridge is on the bus, and at every later
// start of the bridge; once is enough, more does nothing.
void GuardAccessibilityBus();
