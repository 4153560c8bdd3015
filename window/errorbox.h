// The sheet's one error box: a modal message with an OK button. Its sentence quotes what the user
// typed, which is shown as plain text (never read as markup) and cut in the middle when the
// whole sentence would not fit the screen.
#pragma once

#include <QString>

#include <functional>

class QFont;
class QRect;
class QWidget;

// Builds the sentence that quotes a text.
using Quoting = std::function<QString(const QString& quoted)>;

// Shows the box over `parent` and returns when the user has closed it.
void ShowErrorBox(
    QWidget* parent, const QString& title, const QString& quoted, const Quoting& sentence);

// The sentence about `quoted` when it fits in `area` with room to spare; otherwise the sentence
// about `quoted` with its middle cut out and an ellipsis in its place, as long as it can be.
QString FitSentence(
    const QString& quoted, const Quoting& sentence, const QFont& font, const QRect& area);
