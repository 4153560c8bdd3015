// The character sheet record: every field as a text, the seven spin values (held as the texts of
// their boxes), the profession choice and the program-wide values beside them.
//
// Data flow: the window forwards each user action to a rule (profession.h, attributes.h,
// caste.h, compute.h); the rules read and write this record only; the record tells its one
// listener about every text that really changes, in the order it happens, so the window can
// mirror it control by control. Writing a spin value runs the change rule the record was given
// (attributes.h) at once, nested inside the write, as a user's change would.
//
// The sheet's words, as the fields and the rules use them:
//   Karma    the Points de Karma spin: its points and the profession's base make the pool that
//            the six attributes (FORCE .. VOLONTE, 0 to 40 each) share.
//   Jdp      an attribute's saving value, in the attribute block's Jdp column: the attribute
//            div 3 + 1.
//   NMA      the movement actions, from VITESSE: 1 up to 15, 2 up to 25, then 3.
//   Zanshin  the ZANSHIN field, from AGILITE + VOLONTE + VITESSE: 1 from 3, 2 from 90.
//   MB       VITESSE div 3.
//   V.A      from (INTELLIGENCE + VOLONTE) div 2, on a ladder of 1 to 3 whose steps the
//            profession sets; with no profession it does not apply.
//   PAB, PAP, PAS  AGILITE div 2, AGILITE div 3 and (AGILITE div 2) div 3.
//   Bugeï    the group of the martial skill lines, the first and largest.
//   Score    a skill line's value from its formula over the attributes.
//   CSB      a skill line's working value div 5: the Score plus 5 for each bonus its profession
//            or caste earns it (the marker beside it shows one was earned). The Ninja lines add 1
//            after the division instead; Katakana and Hiragana have rules of their own.
#pragma once

#include "catalogue.h"
#include "table.h"

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace feuille {

enum class Spin : std::uint8_t { Force, Agilite, Vitesse, Sante, Intelligence, Volonte, Karma };
inline constexpr int kSpinCount = static_cast<int>(Spin::Karma) + 1;

// Each spin's caption and bounds.
struct SpinInfo {
    Spin spin;
    std::string_view caption;
    std::int32_t lower;
    std::int32_t upper;
};
inline constexpr std::array<SpinInfo, kSpinCount> kSpins { {
    { Spin::Force, "FORCE", 0, 40 },
    { Spin::Agilite, "AGILITE", 0, 40 },
    { Spin::Vitesse, "VITESSE", 0, 40 },
    { Spin::Sante, "SANTE", 0, 40 },
    { Spin::Intelligence, "INTELLIGENCE", 0, 40 },
    { Spin::Volonte, "VOLONTE", 0, 40 },
    { Spin::Karma, "Points de Karma", 0, 50 },
} };
static_assert(RowsFollowTheEnum(kSpins, &SpinInfo::spin),
    "kSpins (core/sheet.h): one row per spin, in the order of Spin");

constexpr Spin SpinOf(Attribute a) { return static_cast<Spin>(a); }
static_assert(SpinOf(Attribute::Force) == Spin::Force && SpinOf(Attribute::Agilite) == Spin::Agilite
        && SpinOf(Attribute::Vitesse) == Spin::Vitesse && SpinOf(Attribute::Sante) == Spin::Sante
        && SpinOf(Attribute::Intelligence) == Spin::Intelligence
        && SpinOf(Attribute::Volonte) == Spin::Volonte,
    "Spin (core/sheet.h) starts with the attributes, in the order of Attribute");

// The fields block by block, as the sheet groups them.
// clang-format off
enum class Field : std::uint8_t {
    PointPool, Total, Caste, Age, Rank, Honour, StatusGroup, StatusPersonal, SocialMin, SocialMax,
    Message,
    JdpForce, JdpAgilite, JdpVitesse, JdpSante, JdpIntelligence, JdpVolonte,
    Nma, Zanshin, Mb, Va, Pab, Pap, Pas,
    Bagarre, Escalade, Saut, Natation, EquipNinja, Magie,
    BareHandDamage, DamageBonus,
};
// clang-format on
inline constexpr int kFieldCount = static_cast<int>(Field::DamageBonus) + 1;

inline constexpr std::string_view kStartMessage
    = "Répartissez vos points dans les attributs (Force, Agilité, ...)";

// The rule that writes a field, and so the one that explains it (sheet_workings.h).
enum class FieldRule : std::uint8_t {
    Pool, // the point pool: the profession chosen and the karma points (profession.h)
    Total, // TOTAL: the attributes' sum at every change of one (attributes.h), and every
           // computation
    Draw, // the caste draw (caste.h)
    Message, // the message line, which any rule may write and no working explains
    Computation, // the values every computation writes before the skill lines (compute.h)
};

// Where the text copy writes a field (sheet_text.h): in one of its blocks of "Caption : value"
// lines, in the order of kFields; in the attributes' table (the Jdp and TOTAL); or nowhere.
enum class CopyBlock : std::uint8_t {
    Birth,
    Status,
    Pool,
    AttributeTable,
    Values,
    Secondary,
    Damage,
    None,
};

// What each field is called (its caption, or "Jdp FORCE", "Message" for those without one), its
// start text, the rule that writes it and where the text copy writes it.
struct FieldInfo {
    Field field;
    std::string_view name;
    std::string_view startText;
    FieldRule rule;
    CopyBlock copy;
};
namespace field_terms {
    using R = FieldRule;
    using C = CopyBlock;
    // clang-format off
    inline constexpr std::array<FieldInfo, kFieldCount> kFields { {
        { Field::PointPool, "Nombre de points à répartir", "0", R::Pool, C::Pool },
        { Field::Total, "TOTAL", "0", R::Total, C::AttributeTable },
        { Field::Caste, "Caste de naissance", "?", R::Draw, C::Birth },
        { Field::Age, "Age", "?", R::Draw, C::Birth },
        { Field::Rank, "Rang", "???", R::Draw, C::Birth },
        { Field::Honour, "HONNEUR", "0", R::Draw, C::Birth },
        { Field::StatusGroup, "De groupe", "0", R::Draw, C::Status },
        { Field::StatusPersonal, "Personnel", "0", R::Draw, C::Status },
        { Field::SocialMin, "Social Mini.", "0", R::Draw, C::Status },
        { Field::SocialMax, "Social Maxi.", "0", R::Draw, C::Status },
        { Field::Message, "Message", kStartMessage, R::Message, C::None },
        { Field::JdpForce, "Jdp FORCE", "0", R::Computation, C::AttributeTable },
        { Field::JdpAgilite, "Jdp AGILITE", "0", R::Computation, C::AttributeTable },
        { Field::JdpVitesse, "Jdp VITESSE", "0", R::Computation, C::AttributeTable },
        { Field::JdpSante, "Jdp SANTE", "0", R::Computation, C::AttributeTable },
        { Field::JdpIntelligence, "Jdp INTELLIGENCE", "0", R::Computation, C::AttributeTable },
        { Field::JdpVolonte, "Jdp VOLONTE", "0", R::Computation, C::AttributeTable },
        { Field::Nma, "NMA", "0", R::Computation, C::Values },
        { Field::Zanshin, "ZANSHIN", "0", R::Computation, C::Values },
        { Field::Mb, "MB", "0", R::Computation, C::Values },
        { Field::Va, "V.A", "0", R::Computation, C::Values },
        { Field::Pab, "PAB", "0", R::Computation, C::Values },
        { Field::Pap, "PAP", "0", R::Computation, C::Values },
        { Field::Pas, "PAS", "0", R::Computation, C::Values },
        { Field::Bagarre, "Bagarre", "0", R::Computation, C::Secondary },
        { Field::Escalade, "Escalade", "0", R::Computation, C::Secondary },
        { Field::Saut, "Saut", "0", R::Computation, C::Secondary },
        { Field::Natation, "Natation", "0", R::Computation, C::Secondary },
        { Field::EquipNinja, "Equip. Ninja", "0", R::Computation, C::Secondary },
        { Field::Magie, "Magie", "0", R::Computation, C::Secondary },
        { Field::BareHandDamage, "Dommages à mains nues", "0", R::Computation, C::Damage },
        { Field::DamageBonus, "Bonus aux dommages", "0", R::Computation, C::Damage },
    } };
    // clang-format on
} // namespace field_terms
using field_terms::kFields;
static_assert(RowsFollowTheEnum(kFields, &FieldInfo::field),
    "kFields (core/sheet.h): one row per field, in the order of Field");

// Whether every computation that runs to its end writes the field.
constexpr bool ComputationWrites(Field f)
{
    const FieldRule rule = kFields[static_cast<std::size_t>(f)].rule;
    return rule == FieldRule::Total || rule == FieldRule::Computation;
}

constexpr Field JdpOf(Attribute a)
{
    return static_cast<Field>(static_cast<int>(Field::JdpForce) + static_cast<int>(a));
}
static_assert(JdpOf(Attribute::Force) == Field::JdpForce
        && JdpOf(Attribute::Agilite) == Field::JdpAgilite
        && JdpOf(Attribute::Vitesse) == Field::JdpVitesse
        && JdpOf(Attribute::Sante) == Field::JdpSante
        && JdpOf(Attribute::Intelligence) == Field::JdpIntelligence
        && JdpOf(Attribute::Volonte) == Field::JdpVolonte,
    "Field (core/sheet.h) holds the Jdp fields together, in the order of Attribute");

// The headings of the sheet's blocks and columns, painted over them and written in the text
// copy; the profession's heads no block on screen, but names the profession buttons' panel.
inline constexpr std::string_view kStatusHeading = "STATUT";
inline constexpr std::string_view kAttributesHeading = "Attributs";
inline constexpr std::string_view kPermanentHeading = "Permanent";
inline constexpr std::string_view kJdpHeading = "Jdp";
inline constexpr std::string_view kScoreHeading = "Score";
inline constexpr std::string_view kCsbHeading = "CSB";
inline constexpr std::string_view kProfessionHeading = "Profession";

// The legend under the sheet, and what each marker says of its skill line.
inline constexpr std::string_view kLegendHeading = "Légende :";
struct MarkerKind {
    char marker;
    std::string_view legend;
    std::string_view meaning;
};
inline constexpr std::array<MarkerKind, 2> kMarkerKinds { {
    { '+', "+ Compétences à bonus", "Compétence à bonus" },
    { '*', "* Compétences acquises au départ", "Compétence acquise au départ" },
} };

// What a value field shows where its rule gives no value: a ladder's value outside every band,
// Equip. Ninja for another profession, the social status of a caste without one.
inline constexpr std::string_view kNotApplicable = "-";

// Which text of the record changed.
struct TextRef {
    enum class Kind : std::uint8_t { Field, Spin, Score, Csb, Marker };
    Kind kind;
    std::uint8_t index; // a Field, a Spin, or a skill line's display index
    friend bool operator==(TextRef, TextRef) = default;
};

class SheetListener {
public:
    virtual ~SheetListener() = default;
    virtual void textChanged(TextRef which, const std::string& text) = 0;
    virtual void professionChanged(Profession now) = 0;
};

// What a computation read, kept when it completes: the attributes as read (not clamped), the
// karma points, the profession, the caste, rank level and age of the draw, and startValue. A
// value can then be explained from what it was computed with, and the sheet as it is now told
// apart from it (sheet_workings.h). A basis is always read whole, from a sheet (ReadBasis).
struct ComputeBasis {
    std::array<std::int64_t, kAttributeCount> attributes;
    std::int64_t karma;
    Profession profession;
    Caste caste;
    std::int64_t rankLevel;
    std::int64_t ageValue;
    std::int64_t startValue;
    friend bool operator==(const ComputeBasis&, const ComputeBasis&) = default;
};

// The values beside the fields. The attributes' sum lives only within the attribute guard; the
// caste roll is kept to explain the draw's fields.
struct ProgramValues {
    // Sums are 64 bits wide: a typed spin text may read as any 32-bit value before its box
    // clamps it, and nothing here may wrap.
    std::int64_t pointPool = 0;
    // The caste drawn, on which the rules decide, and its text (kCastes), which the caste field
    // shows; None and empty before the first draw.
    Caste caste = Caste::None;
    std::string casteName;
    std::string rankLetter;
    std::int64_t rankLevel = 0;
    std::int64_t honourTerm = 0;
    std::int64_t ageValue = 0;
    std::int64_t casteRoll = 0; // 1..100, 0 before the first draw
    std::int64_t startValue = 1;
    // The inputs of the last computation that ran to its end; none before the first.
    std::optional<ComputeBasis> lastComputation;
    friend bool operator==(const ProgramValues&, const ProgramValues&) = default;
};

// Everything the record holds but its wiring: the texts and the profession choice. It may be
// copied and compared, to keep what a sheet showed or to check what a rule left alone.
struct SheetTexts {
    struct Line {
        std::string score, csb, marker;
        friend bool operator==(const Line&, const Line&) = default;
    };
    std::array<std::string, kSpinCount> spins;
    std::array<std::string, kFieldCount> fields;
    std::array<Line, kSkillLineCount> lines;
    Profession profession = Profession::None;
    friend bool operator==(const SheetTexts&, const SheetTexts&) = default;
};

// The whole of a sheet at a moment: its texts, its profession and the values beside them, which
// is all the rules read and write. Taken and given back whole, it brings a sheet back to where it
// was (the window's undo and redo).
struct SheetState {
    SheetTexts texts;
    ProgramValues values;
    friend bool operator==(const SheetState&, const SheetState&) = default;
};

class CharacterSheet;

// What follows a real change of a spin's text (the attribute rule, the karma rule). The record
// is given it and knows no rule of its own.
using SpinRule = void (*)(CharacterSheet& sheet, Spin changed);

class CharacterSheet {
public:
    // `onSpinChange` runs, nested, on every real change of a spin's text; null runs nothing.
    explicit CharacterSheet(SpinRule onSpinChange);
    // A sheet is one character on one screen: copying it would copy the wiring to that screen
    // too. texts() and `values` are what may be copied.
    CharacterSheet(const CharacterSheet&) = delete;
    CharacterSheet& operator=(const CharacterSheet&) = delete;

    void setListener(SheetListener* listener) { listener_ = listener; }

    // Spin values. read: the text parsed, an unreadable text gives the lower bound, not clamped.
    const std::string& spinText(Spin s) const { return texts_.spins[idx(s)]; }
    std::int32_t readSpin(Spin s) const;
    std::int32_t attribute(Attribute a) const { return readSpin(SpinOf(a)); }
    // Clamps, replaces the text only if it differs, and then runs the spin's change rule.
    void writeSpin(Spin s, std::int64_t value);
    // The user's own edits of a spin box: a new text, an arrow step, and leaving the box (or
    // Enter), which brings the text back to the clamped value it reads. Each real change of
    // the text runs the change rule once.
    void typeSpinText(Spin s, std::string_view text);
    void stepSpin(Spin s, int delta);
    void commitSpin(Spin s) { writeSpin(s, readSpin(s)); }

    const std::string& field(Field f) const { return texts_.fields[idx(f)]; }
    void setField(Field f, std::string_view text);
    // How many times the message line was written with setField, changed or not: each write is a
    // rule saying something, which the window announces even when the sentence stays the same.
    std::uint64_t messageWrites() const { return messageWrites_; }

    // Skill lines by display index. A line out of range, or a marker of one of the nine Ninja
    // lines, which have none, stops the program in every build.
    const std::string& score(int line) const { return lineTexts(line).score; }
    const std::string& csb(int line) const { return lineTexts(line).csb; }
    const std::string& marker(int line) const { return lineTexts(line).marker; }
    void setScore(int line, std::string_view text);
    void setCsb(int line, std::string_view text);
    void setMarker(int line, std::string_view text);

    const std::string& text(TextRef which) const;
    void setText(TextRef which, std::string_view text);

    Profession profession() const { return texts_.profession; }
    void setProfession(Profession p);

    const SheetTexts& texts() const { return texts_; }

    SheetState state() const { return { texts_, values }; }
    // Brings the sheet back to `state`: each text that differs is replaced and reported, then the
    // profession and the values beside the texts. No rule runs, and no write of the message line
    // is counted: the sheet is as it was, nothing new was said.
    void restore(const SheetState& state);

    ProgramValues values;

private:
    template <typename E>
    static constexpr std::size_t idx(E e)
    {
        return static_cast<std::size_t>(e);
    }
    const SheetTexts::Line& lineTexts(int line) const;
    std::string& slot(TextRef which);
    void replace(TextRef which, std::string_view text);

    SheetTexts texts_;
    SpinRule onSpinChange_;
    std::uint64_t messageWrites_ = 0;
    SheetListener* listener_ = nullptr;
};

} // namespace feuille
