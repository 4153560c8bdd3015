// Characters as the user sees them: a letter with the marks over it, an emoji with the ones
// joined to it, a pair of surrogates (Unicode's grapheme clusters, as QTextBoundaryFinder finds
// them). A text cut anywhere else shows half a character: a lone surrogate drawn "?", a mark
// without its letter, a family of emoji split apart.
#pragma once

#include <QString>

#include <vector>

// Where each character of `text` starts, then the text's end: 0 first, text.size() last; 0 alone
// for an empty text.
std::vector<qsizetype> CharacterStarts(const QString& text);

// The longest start of `text` that holds at most `length` code units and ends between two
// characters: its length (the whole text's where it is no longer). A character longer than
// `length` is left out whole.
qsizetype CutBetweenCharacters(const QString& text, qsizetype length);
