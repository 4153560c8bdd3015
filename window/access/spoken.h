// What screen readers are told after a user's action, beside what the focus reads: the message
// line's new sentence, the point pool or the points left that changed under the focus, that the
// skills were computed, the draw's result and the zoom. The words only; the announcer says them.
#pragma once

#include "sheet.h"

#include <QString>

#include <cstdint>
#include <string>

// What an action has screen readers say besides the message line's new sentence.
enum class Said {
    Nothing,
    Pool, // the point pool, unless the message line says why it did not change
    PoolIfChanged, // the point pool, when it changed
    PointsLeftIfChanged, // the points left to place, when they changed
    Computed, // that the skills are computed, before the message line's sentence
};

// Notes the sheet before each action and says what the action changed.
class ActionSpeech {
public:
    void before(const feuille::CharacterSheet& sheet);
    // Empty when there is nothing to say. The message line is the rules' voice: whatever they
    // wrote there, even the same sentence again, is said, since the focus stays where the user
    // acted.
    QString after(const feuille::CharacterSheet& sheet, Said said);

private:
    std::string pool_;
    QString pointsLeft_;
    std::uint64_t messageWritesSaid_ = 0; // the record's message writes said so far
};

// "Points restants : <the pool less the attributes>", which each attribute box describes.
QString PointsLeftText(const feuille::CharacterSheet& sheet);
// "Samouraï, Moyen, 18 ans.": the caste, the rank and the age drawn, within a braille line's 40
// cells for every draw.
QString DrawnText(const feuille::CharacterSheet& sheet);
// What a refused profession leaves: "Ninja, non choisi ; la profession reste Bushi." (or "aucune
// profession n'est choisie." when none was).
QString RefusedText(feuille::Profession refused, feuille::Profession kept);
// A working (its lines one a line, as the tip shows them) as it is said and shown on a braille
// line, for the ear: each line's result first ("CSB 8 : Score 36 plus 5 Bushi, le tout divisé par
// 5."), the operators and groupings in words where speech leaves the signs unsaid (parentheses,
// semicolons, arrows, « »), the value's own line first, then the lines that say it is out of date
// or typed over, then the others in their order.
QString SpokenWorking(const QString& working);
// "Zoom 150 %"
QString ZoomText(int percent);
