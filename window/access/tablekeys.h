// A skill group read as a table: in a Score or a CSB box, Up and Down go to the same box of the
// line above or below, column after column (at a column's end, on to the next column's first
// line; past the group's last line, back to its first), and Page Down and Page Up to the same box
// of the line beside it in the next or the previous column (its last line where that column is
// shorter; past the last column, back to the first). Left and Right stay the text cursor's.
#pragma once

#include <QString>

#include <functional>

struct Form;

// The line the key goes to from `line` (a display index) in its group; `line` itself for a key
// that does not move. `down` is Down or Page Down, `acrossColumns` Page Down or Page Up.
int SkillLineAfterKey(int line, bool down, bool acrossColumns);

// What the move from `line` to `to` (SkillLineAfterKey) says beside the box reached, where the
// key left the column or the group's ends: "Début de colonne." (Down, on to the next column),
// "Fin de colonne." (Up, back to the previous one), "Début du groupe." and "Fin du groupe." (round
// past the group's last or first line), "Première colonne." and "Dernière colonne." (Page Down
// past the last column, Page Up before the first); empty otherwise.
QString SkillTableCue(int line, int to, bool down, bool acrossColumns);

// The keys on every Score and CSB box of the form; `announce` says the cues.
void InstallSkillTableKeys(const Form& form, std::function<void(const QString&)> announce);

// The profession buttons as a radio group: an arrow key moves the focus to the next button (Down,
// Right) or the previous one (Up, Left), in the order the sheet shows them, row after row and
// round again, and chooses it as it moves there, whether a profession was chosen before or not;
// Space chooses the focused one. A choice the rules refuse leaves the focus where it went, so the
// next arrow goes on past it.
void InstallProfessionKeys(const Form& form);
