#include "characters.h"

#include <QTextBoundaryFinder>

#include <algorithm>

std::vector<qsizetype> CharacterStarts(const QString& text)
{
    std::vector<qsizetype> starts { 0 };
    QTextBoundaryFinder finder(QTextBoundaryFinder::Grapheme, text);
    for (qsizetype at = finder.toNextBoundary(); at > 0; at = finder.toNextBoundary())
        starts.push_back(at);
    return starts;
}

qsizetype CutBetweenCharacters(const QString& text, qsizetype length)
{
    if (length >= text.size())
        return text.size();
    if (length <= 0)
        return 0;
    // Whether a character ends at `length` depends on the whole code point after it (the joined
    // emoji after a joiner) and on those before it (the regional indicators paired from the
    // first).
    QTextBoundaryFinder finder(QTextBoundaryFinder::Grapheme, text);
    finder.setPosition(length);
    if (finder.isAtBoundary())
        return length;
    return std::max<qsizetype>(0, finder.toPreviousBoundary());
}
