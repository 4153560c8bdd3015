// Taking the character away: Ctrl+Shift+C, from any control of the window, puts the whole sheet
// on the clipboard as plain UTF-8 text (core/sheet_text.h). Nothing else changes: no control
// takes the key, and the focus and any selection stay where they were.
#pragma once

#include <QString>

#include <functional>

class QWidget;

namespace feuille {
class CharacterSheet;
}

// What the key copies, and how the copy is told to screen-reader users.
struct CopySheet {
    const feuille::CharacterSheet* sheet;
    std::function<void(const QString&)> announce;
};

// Adds the shortcut to the window and says so in its accessible description.
void InstallCopySheetShortcut(QWidget& window, const CopySheet& copy);

// A key's hint in the window's accessible description, which screen readers say as the window
// becomes active: there until the window is first left, so that it is said once a run.
void AddKeyHint(QWidget& window, const QString& hint);

// The same key in another window of the program's, the error box, while it is open.
void AddCopySheetKey(QWidget& on, const CopySheet& copy);
