// The whole sheet as plain UTF-8 text, to take a finished character elsewhere (a mail, a
// campaign notebook): what the controls show, in the sheet's order and with its captions.
#pragma once

#include "sheet.h"

#include <string>

namespace feuille {

// A line saying which inputs changed when the sheet is no longer as computed (sheet_workings.h),
// the header (caste, age, rank, honour, status), the profession, karma and pool, the attributes
// with their Jdp and TOTAL, the derived and secondary values, the damage, every skill group
// with each line's Score, CSB and marker, in display order, and the legend of the markers. Single
// values read "Caption : value"; the attributes and skills are columns padded with blanks. Lines
// end in
// "\n" and carry no trailing blanks.
std::string SheetText(const CharacterSheet& sheet);

} // namespace feuille
