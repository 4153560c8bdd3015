/*
 * Builds the French working of one chosen text while a rule runs through all its outputs. The
 * public methods turn a field or a skill line into a TextRef and a label and hand over to number
 * or pick; marker does its own matching. Whatever does not match target_ is dropped. A match
 * replaces found_, so if a rule writes the target twice, the later working is the one kept.
 */
#include "writers.h"

#include "catalogue.h"

#include <algorithm>
#include <string>

namespace feuille {

namespace {

    TextRef fieldRef(Field f) { return { TextRef::Kind::Field, static_cast<std::uint8_t>(f) }; }
    TextRef lineRef(TextRef::Kind kind, int line)
    {
        return { kind, static_cast<std::uint8_t>(line) };
    }

    std::string_view caption(int line)
    {
        return kSkillLines[static_cast<std::size_t>(line)].caption;
    }

} // namespace

void WorkingWriter::number(TextRef which, std::string_view label, const Worked& v)
{
    if (which != target_)
        return;
    RuleWorking w { v.preamble().lines(), std::to_string(v.value()), v.inputs() };
    // Pushed last, after the preamble's lines, so that it closes the working; it reads w.text
    // before w is moved into found_.
    w.lines.push_back(std::string(label) + " : " + v.text() + " = " + w.text);
    found_ = std::move(w);
}

void WorkingWriter::pick(TextRef which, std::string_view label, const WorkedPick& p)
{
    if (which != target_)
        return;
    RuleWorking w { p.preamble.lines(), std::string(p.text), p.inputs };
    w.lines.push_back(std::string(label) + " : " + p.how + " → " + w.text);
    found_ = std::move(w);
}

void WorkingWriter::field(Field f, const Worked& v)
{
    number(fieldRef(f), kFields[static_cast<std::size_t>(f)].name, v);
}

void WorkingWriter::field(Field f, const WorkedPick& p)
{
    pick(fieldRef(f), kFields[static_cast<std::size_t>(f)].name, p);
}

Worked WorkingWriter::score(int line, const Worked& v)
{
    number(lineRef(TextRef::Kind::Score, line), caption(line), v);
    // Returned whether or not this Score is the target, because what is worked out from it needs
    // the named term and its line.
    return v.named(kScoreHeading,
        std::string(caption(line)) + " : " + v.text() + " = " + std::to_string(v.value()));
}

void WorkingWriter::score(int line, const WorkedPick& p)
{
    pick(lineRef(TextRef::Kind::Score, line), caption(line), p);
}

void WorkingWriter::csb(int line, const Worked& v)
{
    number(lineRef(TextRef::Kind::Csb, line), kCsbHeading, v);
}

void WorkingWriter::csb(int line, const WorkedPick& p)
{
    pick(lineRef(TextRef::Kind::Csb, line), kCsbHeading, p);
}

void WorkingWriter::marker(int line, const Traced<bool>& holds, std::string_view marker)
{
    if (lineRef(TextRef::Kind::Marker, line) != target_)
        return;
    RuleWorking w { {}, holds.value ? std::string(marker) : std::string(), holds.inputs };
    if (holds.value) {
        // Kinds are matched on a marker of exactly one character; an unlisted or longer one leaves
        // the meaning empty.
        const auto* kind = std::find_if(kMarkerKinds.begin(), kMarkerKinds.end(),
            [marker](const MarkerKind& k) { return marker == std::string_view(&k.marker, 1); });
        const std::string_view meaning = kind == kMarkerKinds.end() ? "" : kind->meaning;
        w.lines.push_back(
            "Marqueur " + w.text + " : " + std::string(meaning) + ", pour " + holds.why);
    } else {
        w.lines.push_back("Pas de marqueur : " + holds.why);
    }
    found_ = std::move(w);
}

} // namespace feuille
