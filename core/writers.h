// Where a rule's results go, in both of its modes (worked_number.h): SheetWriter writes them into
// the record, as the computation does; WorkingWriter keeps the working of one text and nothing
// else.
#pragma once

#include "sheet.h"
#include "text.h"
#include "worked_number.h"

#include <cstdint>
#include <optional>
#include <string_view>

namespace feuille {

// Writes what the rules give into the record, as the computation does.
class SheetWriter {
public:
    using Number = std::int64_t;
    explicit SheetWriter(CharacterSheet& sheet)
        : sheet_(sheet)
    {
    }
    void field(Field f, std::int64_t v) { sheet_.setField(f, NumberText(v)); }
    void field(Field f, std::string_view text) { sheet_.setField(f, text); }
    // The Score as the rest of the line goes on from it.
    std::int64_t score(int line, std::int64_t v)
    {
        sheet_.setScore(line, NumberText(v));
        return v;
    }
    void score(int line, std::string_view text) { sheet_.setScore(line, text); }
    void csb(int line, std::int64_t v) { sheet_.setCsb(line, NumberText(v)); }
    void csb(int line, std::string_view text) { sheet_.setCsb(line, text); }
    void marker(int line, bool holds, std::string_view marker)
    {
        sheet_.setMarker(line, holds ? marker : std::string_view {});
    }

private:
    CharacterSheet& sheet_;
};

// Keeps the working of the one text `target` out of all a rule writes.
//
// Lines: "<label> : <expr> = <value>" for a number, "<label> : <how> → <text>" for a chosen text,
// "Marqueur + : Compétence à bonus, pour Bushi" or "Pas de marqueur : <why not>" for a marker;
// the lines the value's named terms and rules bring come first. Labels are the sheet's own
// captions; a Score line is labelled with its skill, a CSB line "CSB".
class WorkingWriter {
public:
    using Number = Worked;
    explicit WorkingWriter(TextRef target)
        : target_(target)
    {
    }
    void field(Field f, const Worked& v);
    void field(Field f, const WorkedPick& p);
    // The Score as the term "Score 57", its line before whatever uses it.
    Worked score(int line, const Worked& v);
    void score(int line, const WorkedPick& p);
    void csb(int line, const Worked& v);
    void csb(int line, const WorkedPick& p);
    void marker(int line, const Traced<bool>& holds, std::string_view marker);

    std::optional<RuleWorking> take() { return std::move(found_); }

private:
    void number(TextRef which, std::string_view label, const Worked& v);
    void pick(TextRef which, std::string_view label, const WorkedPick& p);

    TextRef target_;
    std::optional<RuleWorking> found_;
};

} // namespace feuille
