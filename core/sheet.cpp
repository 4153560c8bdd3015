/*
 * Holds the sheet's texts and tells a listener about each real change. The text setters end in
 * replace, which finds the string through slot, ignores an equal text, stores a new one and then
 * notifies. Spins take a longer way through typeSpinText, which also runs the spin rule after the
 * text is stored. restore goes around that rule to bring a saved state back as it was.
 */
#include "sheet.h"

#include "check.h"
#include "text.h"

#include <algorithm>

namespace feuille {

CharacterSheet::CharacterSheet(SpinRule onSpinChange)
    : onSpinChange_(onSpinChange)
{
    // The starting texts are written straight into the record, so neither the spin rule nor a
    // listener hears of them.
    texts_.spins.fill("0");
    for (int f = 0; f < kFieldCount; ++f)
        texts_.fields[f] = kFields[f].startText;
    for (int i = 0; i < kSkillLineCount; ++i)
        texts_.lines[i] = { "0", "0", kSkillLines[i].marker ? "-" : "" };
}

// Text that gives no integer reads as the spin's lower bound. A parsed number is returned as
// typed, even outside the spin's range.
std::int32_t CharacterSheet::readSpin(Spin s) const
{
    return ParseInteger(spinText(s)).value_or(kSpins[idx(s)].lower);
}

void CharacterSheet::writeSpin(Spin s, std::int64_t value)
{
    const SpinInfo& info = kSpins[idx(s)];
    const std::string t = feuille::text(std::clamp<std::int64_t>(value, info.lower, info.upper));
    typeSpinText(s, t);
}

void CharacterSheet::typeSpinText(Spin s, std::string_view text)
{
    // An unchanged text must not run the rule again; this also ends the recursion if the rule
    // writes the same text back to its own spin.
    if (texts_.spins[idx(s)] == text)
        return;
    // The text is stored before the rule runs, because the rule is given the sheet and would
    // otherwise read the old value.
    replace({ TextRef::Kind::Spin, static_cast<std::uint8_t>(s) }, text);
    if (onSpinChange_)
        onSpinChange_(*this, s);
}

void CharacterSheet::stepSpin(Spin s, int delta)
{
    const SpinInfo& info = kSpins[idx(s)];
    // The start is clamped before the step is added. In a range of 0 to 20, a typed 50 stepped by
    // -1 gives 19; without the clamp, 49 would be cut to 20.
    const std::int64_t from = std::clamp<std::int64_t>(readSpin(s), info.lower, info.upper);
    writeSpin(s, from + delta);
}

void CharacterSheet::setField(Field f, std::string_view text)
{
    // Counted before the comparison in replace, so writing the same message twice still counts as
    // two writes though the listener hears of one change at most.
    if (f == Field::Message)
        ++messageWrites_;
    replace({ TextRef::Kind::Field, static_cast<std::uint8_t>(f) }, text);
}

void CharacterSheet::setScore(int line, std::string_view text)
{
    replace({ TextRef::Kind::Score, static_cast<std::uint8_t>(line) }, text);
}

void CharacterSheet::setCsb(int line, std::string_view text)
{
    replace({ TextRef::Kind::Csb, static_cast<std::uint8_t>(line) }, text);
}

void CharacterSheet::setMarker(int line, std::string_view text)
{
    replace({ TextRef::Kind::Marker, static_cast<std::uint8_t>(line) }, text);
}

const SheetTexts::Line& CharacterSheet::lineTexts(int line) const
{
    // The test is made on the signed index, before the cast turns a negative one into a huge
    // position.
    Check(line >= 0 && line < kSkillLineCount, "a skill line's display index");
    return texts_.lines[static_cast<std::size_t>(line)];
}

const std::string& CharacterSheet::text(TextRef which) const
{
    // The cast shares slot's checks with the const path; slot only finds the string and changes
    // nothing.
    return const_cast<CharacterSheet*>(this)->slot(which);
}

void CharacterSheet::setText(TextRef which, std::string_view text)
{
    // A spin must go through typeSpinText so that its rule runs, as it does for writeSpin.
    if (which.kind == TextRef::Kind::Spin)
        typeSpinText(static_cast<Spin>(which.index), text);
    else
        replace(which, text);
}

std::string& CharacterSheet::slot(TextRef which)
{
    switch (which.kind) {
    case TextRef::Kind::Field:
        Check(which.index < kFieldCount, "a field");
        return texts_.fields[which.index];
    case TextRef::Kind::Spin:
        Check(which.index < kSpinCount, "a spin");
        return texts_.spins[which.index];
    case TextRef::Kind::Score:
        Check(which.index < kSkillLineCount, "a skill line's Score");
        return texts_.lines[which.index].score;
    case TextRef::Kind::Csb:
        Check(which.index < kSkillLineCount, "a skill line's CSB");
        return texts_.lines[which.index].csb;
    case TextRef::Kind::Marker:
        break;
    }
    // The window has no marker control for a Ninja line: a marker text there would be lost, or
    // reach a control that is not there.
    Check(which.index < kSkillLineCount && kSkillLines[which.index].marker != 0,
        "a marker of a line that has one");
    return texts_.lines[which.index].marker;
}

void CharacterSheet::replace(TextRef which, std::string_view text)
{
    std::string& current = slot(which);
    if (current == text)
        return;
    current = text;
    if (listener_)
        listener_->textChanged(which, current);
}

void CharacterSheet::restore(const SheetState& state)
{
    // Spins are put back with replace rather than typeSpinText: the rule would otherwise run in
    // the middle of the restore and could change texts already put back.
    for (int s = 0; s < kSpinCount; ++s)
        replace({ TextRef::Kind::Spin, static_cast<std::uint8_t>(s) }, state.texts.spins[s]);
    for (int f = 0; f < kFieldCount; ++f)
        replace({ TextRef::Kind::Field, static_cast<std::uint8_t>(f) }, state.texts.fields[f]);
    for (int i = 0; i < kSkillLineCount; ++i) {
        const auto line = static_cast<std::uint8_t>(i);
        replace({ TextRef::Kind::Score, line }, state.texts.lines[i].score);
        replace({ TextRef::Kind::Csb, line }, state.texts.lines[i].csb);
        // Lines without a marker are skipped, since slot's check rejects a marker reference to
        // them.
        if (kSkillLines[i].marker)
            replace({ TextRef::Kind::Marker, line }, state.texts.lines[i].marker);
    }
    // Profession and values follow the texts, so a listener called for a text above still finds
    // the earlier ones on the sheet.
    setProfession(state.texts.profession);
    values = state.values;
}

void CharacterSheet::setProfession(Profession p)
{
    if (texts_.profession == p)
        return;
    texts_.profession = p;
    if (listener_)
        listener_->professionChanged(p);
}

} // namespace feuille
