/*
 * Carries out the rules' arithmetic while building, beside each value, its expression text, the
 * set of inputs it depends on and the lines that define its terms. Operators combine all of these
 * from both operands, mostly through one shared join. The shape of each operand decides whether
 * its text needs parentheses, so the written expression evaluates to the stored value.
 */
#include "worked_number.h"

#include <algorithm>

namespace feuille {

void Preamble::add(const std::string& line)
{
    if (std::find(lines_.begin(), lines_.end(), line) == lines_.end())
        lines_.push_back(line);
}

void Preamble::add(const Preamble& other)
{
    // Adding a preamble to itself is harmless: each line is found already, so the vector does not
    // grow during the loop.
    for (const std::string& line : other.lines_)
        add(line);
}

Worked::Worked(std::int64_t constant)
    : Worked(constant, std::to_string(constant), Shape::Term, {})
{
}

Worked::Worked(std::int64_t value, std::string text, Shape shape, InputSet inputs)
    : value_(value)
    , text_(std::move(text))
    , shape_(shape)
    , inputs_(inputs)
{
}

Worked Worked::term(std::string_view name, std::int64_t value, InputSet inputs)
{
    return { value, std::string(name) + " " + std::to_string(value), Shape::Term, inputs };
}

Worked Worked::because(std::int64_t value, std::string_view reason, InputSet inputs)
{
    std::string text = std::to_string(value);
    if (!reason.empty()) {
        text += ' ';
        text += reason;
    }
    return { value, std::move(text), Shape::Term, inputs };
}

Worked Worked::depending(InputSet inputs)
{
    // The shape stays Nothing, so a sum leaves this operand out of its text but still takes its
    // inputs.
    Worked w;
    w.inputs_ = inputs;
    return w;
}

std::string Worked::text() const { return shape_ == Shape::Nothing ? "0" : text_; }

std::string Worked::withValue() const
{
    return shape_ == Shape::Term ? text_ : text() + " = " + std::to_string(value_);
}

Worked Worked::named(std::string_view name, const std::string& definition) const
{
    // The new term drops the old expression, which the definition now carries. Earlier lines stay
    // ahead of it, because the definition may use the terms they define.
    Worked w = term(name, value_, inputs_);
    w.preamble_ = preamble_;
    w.preamble_.add(definition);
    return w;
}

Worked Worked::given(InputSet inputs, const std::string* line) const
{
    Worked w = *this;
    w.inputs_ = w.inputs_ | inputs;
    if (line)
        w.preamble_.add(*line);
    return w;
}

std::string Worked::bracketed(bool bracket) const
{
    if (!bracket)
        return text();
    std::string s(1, '(');
    s += text();
    s += ')';
    return s;
}

Worked Worked::join(const Worked& a, std::string_view op, const Worked& b, std::int64_t value,
    Shape shape, bool bracketA, bool bracketB)
{
    std::string text = a.bracketed(bracketA);
    text += op;
    text += b.bracketed(bracketB);
    Worked w(value, std::move(text), shape, a.inputs_ | b.inputs_);
    w.preamble_ = a.preamble_;
    w.preamble_.add(b.preamble_);
    return w;
}

// Nothing added on either side leaves the other as it is, with the inputs and lines of both.
Worked operator+(const Worked& a, const Worked& b)
{
    // Sums need no parentheses on either side. A constant 0 is a Term, not Nothing, so it is still
    // written as " + 0".
    if (a.shape_ != Worked::Shape::Nothing && b.shape_ != Worked::Shape::Nothing)
        return Worked::join(a, " + ", b, a.value_ + b.value_, Worked::Shape::Sum, false, false);
    Worked w = a.shape_ == Worked::Shape::Nothing ? b : a;
    w.value_ = a.value_ + b.value_;
    w.inputs_ = a.inputs_ | b.inputs_;
    w.preamble_ = a.preamble_;
    w.preamble_.add(b.preamble_);
    return w;
}

Worked operator-(const Worked& a, const Worked& b)
{
    // A sum on the right needs parentheses: 10 - (3 + 2) is 5, but 10 - 3 + 2 reads as 9.
    return Worked::join(a, " - ", b, a.value_ - b.value_, Worked::Shape::Sum, false,
        b.shape_ == Worked::Shape::Sum);
}

Worked operator*(const Worked& a, const Worked& b)
{
    // The right side is bracketed for a product too, as it may hold a div: 2 × (7 div 2) is 6,
    // while 2 × 7 div 2 reads as 7. The comparison relies on Product and Sum being the last
    // shapes.
    return Worked::join(a, " × ", b, a.value_ * b.value_, Worked::Shape::Product,
        a.shape_ == Worked::Shape::Sum, b.shape_ >= Worked::Shape::Product);
}

Worked Div(const Worked& a, std::int64_t d)
{
    // The divisor must not be zero. A sum is bracketed: (57 + 5) div 5 gives 12.
    return Worked::join(a, " div ", Worked(d), a.value_ / d, Worked::Shape::Product,
        a.shape_ == Worked::Shape::Sum, false);
}

Worked Min(const Worked& a, std::int64_t cap)
{
    // The call's own parentheses enclose its operands, so the operators add none around a Call.
    Worked w(std::min(a.value_, cap), "min(" + a.text() + " ; " + std::to_string(cap) + ")",
        Worked::Shape::Call, a.inputs_);
    w.preamble_ = a.preamble_;
    return w;
}

} // namespace feuille
