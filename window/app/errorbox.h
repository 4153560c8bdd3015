// The sheet's one error box: a modal message with an OK button. Its sentence quotes what the user
// typed, which is shown as plain text (never read as markup), isolated from the sentence around
// it (a right-to-left mark among the typed text turns only that text), and cut in the middle,
// between two characters, when the whole sentence would not fit the screen.
#pragma once

#include <QString>

#include <functional>

class QFont;
class QRect;
class QWidget;

// Builds the sentence that quotes a text.
using Quoting = std::function<QString(const QString& quoted)>;

// Shows the box over `parent`, its sentence and button in `font` (the sheet's at its zoom), and
// returns when the user has closed it; `prepare` is given the box before it shows (for keys of
// the parent's that work in the box too).
void ShowErrorBox(QWidget* parent, const QFont& font, const QString& title, const QString& quoted,
    const Quoting& quoting, const std::function<void(QWidget& box)>& prepare = {});

// `text` between the first-strong isolate and its pop (U+2068, U+2069): laid out in a direction
// of its own, whatever it holds, it changes nothing around it.
QString Isolated(const QString& text);

// The sentence about `quoted`, isolated, when it fits in `area` with room to spare; otherwise the
// sentence about `quoted` with its middle cut out and an ellipsis in its place, as long as it
// can be in a few lines, keeping whole characters only (characters.h).
QString FitSentence(
    const QString& quoted, const Quoting& quoting, const QFont& font, const QRect& area);
