// The number the rules compute with when someone asks how a value was reached. Every rule is
// written once, as a template over its number type: the computation runs it with plain
// std::int64_t, and the explanation runs it with Worked, whose operators build the text of the
// arithmetic beside the value ("FORCE 20 + AGILITE 18 = 38", "(Score 57 + 5 Bushi) div 5").
// The same operators and the same decisions give both, so a working cannot say other than the
// value. Plain mode costs nothing: each helper below has an int64/bool overload that is the
// bare operation.
//
// Beside its text, a worked value carries the inputs it was made from (InputSet), so that a
// working can tell whether the sheet has changed under it, and the lines that define the named
// terms it uses (the Score's own line before a CSB that starts from "Score 57").
#pragma once

#include "catalogue.h"
#include "text.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

namespace feuille {

// What a computation reads from the sheet: the six attributes (in the order of Attribute), the
// karma points, the profession, and the caste, rank level and age of the draw.
enum class Input : std::uint8_t {
    Force,
    Agilite,
    Vitesse,
    Sante,
    Intelligence,
    Volonte,
    Karma,
    Profession,
    Caste,
    Rank,
    Age,
};
inline constexpr int kInputCount = static_cast<int>(Input::Age) + 1;

constexpr Input InputOf(Attribute a) { return static_cast<Input>(a); }

struct InputSet {
    std::uint16_t bits = 0;
    constexpr bool contains(Input i) const { return (bits >> static_cast<int>(i)) & 1u; }
    friend constexpr InputSet operator|(InputSet a, InputSet b)
    {
        return { static_cast<std::uint16_t>(a.bits | b.bits) };
    }
    friend constexpr InputSet operator|(InputSet a, Input b)
    {
        return a | InputSet { static_cast<std::uint16_t>(1u << static_cast<int>(b)) };
    }
    friend constexpr bool operator==(InputSet, InputSet) = default;
};
constexpr InputSet operator|(Input a, Input b) { return InputSet {} | a | b; }
constexpr InputSet Inputs(Input a) { return InputSet {} | a; }
static_assert(
    kInputCount <= 16, "InputSet (core/worked_number.h) holds a bit per input: widen its bits");

// Lines that come before a worked value's own line: the definitions of its named terms and the
// notes on the rules it followed, each once, in the order they were met.
class Preamble {
public:
    void add(const std::string& line);
    void add(const Preamble& other);
    const std::vector<std::string>& lines() const { return lines_; }

private:
    std::vector<std::string> lines_;
};

class Worked;
template <typename T>
struct Traced;

// The helpers a rule writes its terms, constants and decisions with (below), which alone build a
// worked value's terms.
template <typename N, typename Name>
N Term(Name&& name, std::int64_t value, InputSet inputs = {});
template <typename T>
Worked Because(const Traced<T>& decision, std::int64_t value);
template <typename T>
Worked Given(const Worked& x, const Traced<T>& decision);
template <typename Line>
Worked Noted(const Worked& x, Line&& line);

class Worked {
public:
    // Nothing yet: 0 with no text. Added to a value, it changes neither the value nor its text,
    // only adds its inputs; a sum starts from it.
    Worked() = default;
    // A constant of the rule, written bare ("5", "10 × rang 2").
    // Implicit, so that a rule's constants read as code: 10 * rank, x + 1.
    Worked(std::int64_t constant);

    std::int64_t value() const { return value_; }
    // The expression; "0" for nothing.
    std::string text() const;
    // The expression with its value where it is not a single term: "VITESSE 16",
    // "AGILITE 18 + VOLONTE 19 = 37".
    std::string withValue() const;
    InputSet inputs() const { return inputs_; }
    const Preamble& preamble() const { return preamble_; }

    // The same value as the single term "<name> <value>", whose definition line comes first.
    Worked named(std::string_view name, const std::string& definition) const;

    friend Worked operator+(const Worked& a, const Worked& b);
    friend Worked operator-(const Worked& a, const Worked& b);
    friend Worked operator*(const Worked& a, const Worked& b);
    // x div d, truncating toward zero.
    friend Worked Div(const Worked& a, std::int64_t d);
    // "min(x ; cap)".
    friend Worked Min(const Worked& a, std::int64_t cap);

    template <typename N, typename Name>
    friend N Term(Name&& name, std::int64_t value, InputSet inputs);
    template <typename T>
    friend Worked Because(const Traced<T>& decision, std::int64_t value);
    template <typename T>
    friend Worked Given(const Worked& x, const Traced<T>& decision);
    template <typename Line>
    friend Worked Noted(const Worked& x, Line&& line);

private:
    // How the text binds, for the parentheses an operator around it needs.
    enum class Shape : std::uint8_t { Nothing, Term, Call, Product, Sum };
    Worked(std::int64_t value, std::string text, Shape shape, InputSet inputs);
    // An input or a drawn value, its name before its value: "FORCE 20", "rang 2".
    static Worked term(std::string_view name, std::int64_t value, InputSet inputs);
    // A constant and its reason: "5 Bushi", "2 Shugenja".
    static Worked because(std::int64_t value, std::string_view reason, InputSet inputs);
    // Nothing, but depending on those inputs (a bonus not earned still read the profession).
    static Worked depending(InputSet inputs);
    // The same value and text, also depending on `inputs`, with `line` among the lines before.
    Worked given(InputSet inputs, const std::string* line = nullptr) const;
    static Worked join(const Worked& a, std::string_view op, const Worked& b, std::int64_t value,
        Shape shape, bool bracketA, bool bracketB);
    std::string bracketed(bool bracket) const;

    std::int64_t value_ = 0;
    std::string text_;
    Shape shape_ = Shape::Nothing;
    InputSet inputs_;
    Preamble preamble_;
};

template <typename N>
inline constexpr bool kWorked = std::is_same_v<N, Worked>;

// The plain operations the rules use beside +, × and Div (text.h).
constexpr std::int64_t Min(std::int64_t x, std::int64_t cap) { return x < cap ? x : cap; }

// A decision of a rule (a condition, a case, a row of a table) and, in worked mode, what made
// it so and the inputs it read. In plain mode a decision is its bare value.
template <typename T>
struct Traced {
    T value;
    std::string why;
    InputSet inputs;
    // A rule tests and compares a decision as it would its plain value.
    operator const T&() const { return value; }
};

template <typename N, typename T>
using Choice = std::conditional_t<kWorked<N>, Traced<T>, T>;
// A condition: bool, or a bool with what made it hold or fail.
template <typename N>
using Truth = Choice<N, bool>;

// A weight of a formula times its term: the product, and in worked mode the term alone for a
// weight of 1 and nothing at all for 0, which the formula does not read.
constexpr std::int64_t Weighted(std::int64_t weight, std::int64_t x) { return weight * x; }
inline Worked Weighted(std::int64_t weight, const Worked& x)
{
    if (weight == 0)
        return {};
    return weight == 1 ? x : weight * x;
}

// The bare value of a number or a decision, in either mode.
inline std::int64_t ValueOf(const Worked& n) { return n.value(); }
template <typename T>
const T& ValueOf(const Traced<T>& t)
{
    return t.value;
}
template <typename T>
constexpr const T& ValueOf(const T& t)
{
    return t;
}

// What made a decision so, in worked mode; nothing in plain mode.
template <typename T>
std::string_view WhyOf(const Traced<T>& t)
{
    return t.why;
}
template <typename T>
constexpr std::string_view WhyOf(const T&)
{
    return {};
}

// A number with its value where it is not a single term ("VITESSE 16", "A 1 + B 2 = 3").
inline std::string WithValue(const Worked& n) { return n.withValue(); }
inline std::string WithValue(std::int64_t n) { return std::to_string(n); }

// A decision taken: `why` is called for the worked mode only, so plain mode builds no text.
template <typename N, typename T, typename Why>
Choice<N, T> Decided(T value, InputSet inputs, Why&& why)
{
    if constexpr (kWorked<N>)
        return Traced<T> { std::move(value), std::string(std::forward<Why>(why)()), inputs };
    else
        return value;
}

// A value read from the sheet or the draw, named in worked mode: "FORCE 20", "âge 18". The name
// is a text, or what makes it, called in worked mode only ("base Bushi").
template <typename N, typename Name>
N Term(Name&& name, std::int64_t value, InputSet inputs)
{
    if constexpr (!kWorked<N>)
        return value;
    else if constexpr (std::is_invocable_v<Name>)
        return Worked::term(std::forward<Name>(name)(), value, inputs);
    else
        return Worked::term(name, value, inputs);
}

// A constant a decision gives where it holds (a condition true, a row found), with its reason in
// worked mode ("5 Bushi", "2 Shugenja"); where it fails, nothing (0), which in worked mode still
// depends on what the decision read.
template <typename T>
constexpr std::int64_t Because(const T& decision, std::int64_t value)
{
    return static_cast<bool>(decision) ? value : 0;
}
template <typename T>
Worked Because(const Traced<T>& decision, std::int64_t value)
{
    return static_cast<bool>(decision.value) ? Worked::because(value, decision.why, decision.inputs)
                                             : Worked::depending(decision.inputs);
}

// A value that also depends on a decision taken on the way to it.
template <typename T>
constexpr std::int64_t Given(std::int64_t x, const T&)
{
    return x;
}
template <typename T>
Worked Given(const Worked& x, const Traced<T>& decision)
{
    return x.given(decision.inputs);
}

// In worked mode, the same value with a line of its own before it, which `line` builds; plain
// mode does not call it.
template <typename Line>
constexpr std::int64_t Noted(std::int64_t x, Line&&)
{
    return x;
}
template <typename Line>
Worked Noted(const Worked& x, Line&& line)
{
    const std::string text = std::forward<Line>(line)();
    return x.given({}, &text);
}

// A text a rule writes instead of a number, and in worked mode how it was chosen: the subject
// and the band or case taken (`how`), the inputs read, the lines before.
struct WorkedPick {
    std::string_view text;
    std::string how;
    InputSet inputs;
    Preamble preamble;
};

// The text a decision gives, and in worked mode why: "-" for Equip. Ninja of a Bushi, the caste
// of a roll.
template <typename T>
constexpr std::string_view Chosen(const T&, std::string_view text)
{
    return text;
}
template <typename T>
WorkedPick Chosen(const Traced<T>& t, std::string_view text)
{
    return { text, t.why, t.inputs, {} };
}

// The same pick, with a line of its own before it, which `line` builds in worked mode only.
template <typename Line>
constexpr std::string_view Noted(std::string_view text, Line&&)
{
    return text;
}
template <typename Line>
WorkedPick Noted(WorkedPick pick, Line&& line)
{
    pick.preamble.add(std::forward<Line>(line)());
    return pick;
}

// What a rule says of one text it writes: its lines, the last of which gives the text; the text
// the rule writes; the inputs it was made from.
struct RuleWorking {
    std::vector<std::string> lines;
    std::string text;
    InputSet inputs;
};

} // namespace feuille
