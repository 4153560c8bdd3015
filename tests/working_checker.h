// A second, independent reading of the workings (sheet_workings.h): its own parser and evaluator of
// their arithmetic, written from the grammar alone, so that a working that says other than the
// value it explains, or than the text the sheet shows, is found whatever the program did.
#pragma once

#include <cstdint>
#include <optional>
#include <regex>
#include <string>
#include <string_view>
#include <vector>

namespace feuille::testing {

class WorkingChecker {
public:
    // Reads every line of a working of a text that shows `shown` (`marker`: a marker's text) and
    // returns the first fault found, or an empty text.
    static std::string check(
        const std::vector<std::string>& lines, std::string_view shown, bool marker)
    {
        return WorkingChecker().run(lines, shown, marker);
    }

    // The value of an expression of the grammar, or none when it is not one.
    static std::optional<std::int64_t> evaluate(std::string_view expr)
    {
        WorkingChecker c;
        if (!c.tokenize(expr))
            return std::nullopt;
        const std::optional<std::int64_t> v = c.sum();
        if (!v || c.next_ != c.tokens_.size())
            return std::nullopt;
        return v;
    }

private:
    std::vector<std::string> tokens_;
    std::size_t next_ = 0;

    static constexpr std::string_view kArrow = " → ";

    static bool isInteger(std::string_view w)
    {
        if (w.starts_with('-'))
            w.remove_prefix(1);
        return !w.empty() && w.find_first_not_of("0123456789") == std::string_view::npos;
    }

    // Words and signs; text between « and » is a name and is left out. A parenthesis or a
    // semicolon is a token of its own wherever it stands.
    bool tokenize(std::string_view s)
    {
        std::string word;
        const auto flush = [&] {
            if (!word.empty())
                tokens_.push_back(word);
            word.clear();
        };
        for (std::size_t i = 0; i < s.size(); ++i) {
            if (s.substr(i).starts_with("«")) {
                const std::size_t end = s.find("»", i);
                if (end == std::string_view::npos)
                    return false;
                i = end + std::string_view("»").size() - 1;
                continue;
            }
            const char c = s[i];
            if (c == ' ') {
                flush();
            } else if (c == '(' || c == ')' || c == ';') {
                flush();
                tokens_.emplace_back(1, c);
            } else {
                word.push_back(c);
            }
        }
        flush();
        return true;
    }

    static bool isOperator(const std::string& t)
    {
        return t == "+" || t == "-" || t == "×" || t == "div" || t == "min" || t == "(" || t == ")"
            || t == ";";
    }

    bool at(std::string_view t) const { return next_ < tokens_.size() && tokens_[next_] == t; }

    std::optional<std::int64_t> sum()
    {
        std::optional<std::int64_t> v = product();
        while (v && (at("+") || at("-"))) {
            const bool plus = at("+");
            ++next_;
            const std::optional<std::int64_t> w = product();
            if (!w)
                return std::nullopt;
            v = plus ? *v + *w : *v - *w;
        }
        return v;
    }

    std::optional<std::int64_t> product()
    {
        std::optional<std::int64_t> v = atom();
        while (v && (at("×") || at("div"))) {
            const bool times = at("×");
            ++next_;
            const std::optional<std::int64_t> w = atom();
            if (!w || (!times && *w == 0))
                return std::nullopt;
            v = times ? *v * *w : *v / *w;
        }
        return v;
    }

    std::optional<std::int64_t> atom()
    {
        if (at("(")) {
            ++next_;
            const std::optional<std::int64_t> v = sum();
            if (!v || !at(")"))
                return std::nullopt;
            ++next_;
            return v;
        }
        if (at("min")) {
            ++next_;
            if (!at("("))
                return std::nullopt;
            ++next_;
            const std::optional<std::int64_t> a = sum();
            if (!a || !at(";"))
                return std::nullopt;
            ++next_;
            const std::optional<std::int64_t> b = sum();
            if (!b || !at(")"))
                return std::nullopt;
            ++next_;
            return *a < *b ? *a : *b;
        }
        // A term: the words up to the next sign, exactly one of them an integer.
        std::optional<std::int64_t> value;
        int words = 0;
        for (; next_ < tokens_.size() && !isOperator(tokens_[next_]); ++next_, ++words) {
            if (!isInteger(tokens_[next_]))
                continue;
            if (value)
                return std::nullopt;
            value = std::stoll(tokens_[next_]);
        }
        return words > 0 ? value : std::nullopt;
    }

    // "<label> : <expr> = <integer>": the integer, when the expr evaluates to it.
    static std::optional<std::int64_t> arithmetic(const std::string& body, std::string& fault)
    {
        const std::size_t eq = body.rfind(" = ");
        const std::string value = body.substr(eq + 3);
        const std::optional<std::int64_t> computed = evaluate(body.substr(0, eq));
        if (!computed || *computed != std::stoll(value)) {
            fault = "the arithmetic does not give " + value;
            return std::nullopt;
        }
        return computed;
    }

    struct Line {
        enum class Kind { Note, Arithmetic, Choice } kind;
        std::string body; // after the label
        std::string gives; // the text an arithmetic or choice line gives
    };

    static Line classify(const std::string& line)
    {
        const std::size_t colon = line.find(" : ");
        const std::string body = colon == std::string::npos ? line : line.substr(colon + 3);
        if (const std::size_t arrow = body.rfind(kArrow); arrow != std::string::npos)
            return { Line::Kind::Choice, body, body.substr(arrow + kArrow.size()) };
        const std::size_t eq = body.rfind(" = ");
        if (colon != std::string::npos && eq != std::string::npos
            && isInteger(std::string_view(body).substr(eq + 3)))
            return { Line::Kind::Arithmetic, body, body.substr(eq + 3) };
        return { Line::Kind::Note, body, {} };
    }

    // "<subject>[, <how>] → <text>": the subject's value, if it has one, lies in the band <how>
    // names.
    static std::string checkChoice(const std::string& body)
    {
        const std::string left = body.substr(0, body.rfind(kArrow));
        const std::size_t comma = left.find(", ");
        const std::string subject = left.substr(0, comma);
        const std::string how = comma == std::string::npos ? "" : left.substr(comma + 2);
        std::optional<std::int64_t> v;
        std::string fault;
        if (subject.find(" = ") != std::string::npos)
            v = arithmetic(subject, fault);
        const bool digits = subject.find_first_of("0123456789") != std::string::npos;
        if (!v && digits)
            v = evaluate(subject);
        if (!fault.empty())
            return fault;
        if (!v && digits)
            return "the subject \"" + subject + "\" is no expression";

        static const std::regex between("de (-?[0-9]+) à (-?[0-9]+)");
        static const std::regex upTo("jusqu'à (-?[0-9]+)");
        static const std::regex from("à partir de (-?[0-9]+)");
        std::smatch m;
        std::optional<std::int64_t> low, high;
        if (std::regex_search(how, m, between)) {
            low = std::stoll(m[1]);
            high = std::stoll(m[2]);
        } else if (std::regex_search(how, m, upTo)) {
            high = std::stoll(m[1]);
        } else if (std::regex_search(how, m, from)) {
            low = std::stoll(m[1]);
        } else {
            return {};
        }
        if (!v)
            return "a band without a value";
        if ((low && *v < *low) || (high && *v > *high))
            return "the value " + std::to_string(*v) + " is outside the band \"" + how + "\"";
        return {};
    }

    std::string run(const std::vector<std::string>& lines, std::string_view shown, bool marker)
    {
        if (lines.empty())
            return "no line";
        std::optional<std::string> ruleGives;
        for (std::size_t i = 0; i < lines.size(); ++i) {
            const std::string& line = lines[i];
            if (line.starts_with("Pas à jour : ") && i != 0)
                return "\"Pas à jour\" is not the first line";
            if (line == "Modifié à la main : la règle laisse la case vide.")
                ruleGives = "";
            else if (line.starts_with("Modifié à la main : la règle donne "))
                ruleGives
                    = line.substr(std::string_view("Modifié à la main : la règle donne ").size(),
                        line.size() - std::string_view("Modifié à la main : la règle donne ").size()
                            - 1);
            const Line l = classify(line);
            std::string fault;
            if (l.kind == Line::Kind::Arithmetic)
                arithmetic(l.body, fault);
            else if (l.kind == Line::Kind::Choice)
                fault = checkChoice(l.body);
            if (!fault.empty()) {
                std::string said = "\"" + line;
                said += "\": ";
                said += fault;
                return said;
            }
        }

        // The last line gives the rule's text: what the sheet shows, unless a line says the text
        // was typed over, and then what that line says.
        const std::string& last = lines.back();
        std::string gives;
        if (marker) {
            if (last.starts_with("Pas de marqueur : "))
                gives = "";
            else if (last.starts_with("Marqueur ") && last.find(" : ") != std::string::npos)
                gives = last.substr(std::string_view("Marqueur ").size(),
                    last.find(" : ") - std::string_view("Marqueur ").size());
            else
                return "\"" + last + "\" is no marker line";
        } else {
            const Line l = classify(last);
            if (l.kind == Line::Kind::Note)
                return "the last line \"" + last + "\" gives no value";
            gives = l.gives;
        }
        if (ruleGives) {
            if (*ruleGives != gives)
                return "the rule is said to give '" + *ruleGives + "', its working '" + gives + "'";
            if (*ruleGives == shown)
                return "said typed over, but the text shown is the rule's";
            return {};
        }
        if (gives != shown)
            return "the working gives '" + gives + "', the sheet shows '" + std::string(shown)
                + "'";
        return {};
    }
};

} // namespace feuille::testing
