// A field holds at most kFieldLength code units, a line edit's own limit. A text that would go
// past it is cut between two characters as the user sees them (characters.h), never inside one:
// of what was just inserted (typed, pasted, dropped, set by an input method or an assistive
// tool) as much is kept as fits in whole characters, and a full field takes nothing more, as a
// line edit refuses more. The record, and so the copy of the sheet, gets the text as kept.
#pragma once

class QLineEdit;

inline constexpr int kFieldLength = 32767;

// Holds `edit` to that length from now on.
void HoldFieldLength(QLineEdit* edit);
