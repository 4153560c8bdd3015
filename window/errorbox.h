// The one error box of the sheet: a modal message with an OK button that shows its sentence as
// plain text (the sentence quotes what the user typed, which must never be read as markup) and
// always fits its screen.
#pragma once

#include <QString>

class QFont;
class QRect;
class QWidget;

// Shows the box over `parent` and returns when the user has closed it.
void ShowErrorBox(QWidget* parent, const QString& title, const QString& sentence);

// The sentence itself when its wrapped lines fit in `area` with room to spare; otherwise the
// sentence with its middle cut out and an ellipsis in its place, as long as it can be.
QString FitSentence(const QString& sentence, const QFont& font, const QRect& area);
