#include "spoken.h"

#include "attributes.h"
#include "profession.h"
#include "utf8.h"

#include <QStringList>

#include <memory>
#include <optional>
#include <vector>

using namespace Qt::StringLiterals;
using feuille::Field;

namespace {

QString fieldName(Field f) { return qs(feuille::kFields[static_cast<int>(f)].name); }

QString fieldSaid(const feuille::CharacterSheet& sheet, Field f)
{
    return fieldName(f) + u" : "_s + QString::fromStdString(sheet.field(f));
}

// ---- A working for the ear. ----

// An expression of a working's arithmetic, read back from its text: terms, "+", "-", "×", "div",
// parentheses and "min(… ; …)".
struct Expr {
    enum class Kind { Term, Sum, Product, Min } kind = Kind::Term;
    QString term; // a term's words, names between « and » without them
    std::vector<Expr> parts; // a sum's or a product's operands; a min's two
    QStringList ops; // between the operands: "+", "-", "×", "div"
};

class Reader {
public:
    explicit Reader(const QString& text) { tokenize(text); }

    std::optional<Expr> all()
    {
        std::optional<Expr> e = sum();
        if (!e || next_ != tokens_.size())
            return std::nullopt;
        return e;
    }

private:
    void tokenize(const QString& text)
    {
        QString word;
        const auto flush = [&] {
            if (!word.trimmed().isEmpty())
                tokens_ << word.trimmed();
            word.clear();
        };
        for (qsizetype i = 0; i < text.size(); ++i) {
            const QStringView rest = QStringView(text).sliced(i);
            if (rest.startsWith(u'«')) {
                const qsizetype end = text.indexOf(u'»', i);
                if (end < 0) {
                    word += rest.sliced(1);
                    break;
                }
                word += text.sliced(i + 1, end - i - 1).trimmed();
                i = end;
                continue;
            }
            bool op = false;
            for (const QStringView sign : { u" + ", u" - ", u" × ", u" div ", u" ; " })
                if (rest.startsWith(sign)) {
                    flush();
                    tokens_ << sign.trimmed().toString();
                    i += sign.size() - 1;
                    op = true;
                    break;
                }
            if (op)
                continue;
            if (rest.startsWith(u"min(")) {
                flush();
                tokens_ << u"min("_s;
                i += 3;
            } else if (text[i] == u'(' || text[i] == u')') {
                flush();
                tokens_ << QString(text[i]);
            } else {
                word += text[i];
            }
        }
        flush();
    }

    bool at(const QString& t) const { return next_ < tokens_.size() && tokens_[next_] == t; }

    std::optional<Expr> sum()
    {
        std::optional<Expr> first = product();
        if (!first || !(at(u"+"_s) || at(u"-"_s)))
            return first;
        Expr e { Expr::Kind::Sum, {}, { *first }, {} };
        while (at(u"+"_s) || at(u"-"_s)) {
            e.ops << tokens_[next_++];
            std::optional<Expr> more = product();
            if (!more)
                return std::nullopt;
            e.parts.push_back(std::move(*more));
        }
        return e;
    }

    std::optional<Expr> product()
    {
        std::optional<Expr> first = unary();
        if (!first || !(at(u"×"_s) || at(u"div"_s)))
            return first;
        Expr e { Expr::Kind::Product, {}, { *first }, {} };
        while (at(u"×"_s) || at(u"div"_s)) {
            e.ops << tokens_[next_++];
            std::optional<Expr> more = unary();
            if (!more)
                return std::nullopt;
            e.parts.push_back(std::move(*more));
        }
        return e;
    }

    std::optional<Expr> unary()
    {
        if (next_ >= tokens_.size())
            return std::nullopt;
        const QString t = tokens_[next_++];
        if (t == u"(") {
            std::optional<Expr> inner = sum();
            if (!inner || !at(u")"_s))
                return std::nullopt;
            ++next_;
            return inner;
        }
        if (t == u"min(") {
            std::optional<Expr> value = sum();
            if (!value || !at(u";"_s))
                return std::nullopt;
            ++next_;
            std::optional<Expr> cap = sum();
            if (!cap || !at(u")"_s))
                return std::nullopt;
            ++next_;
            return Expr { Expr::Kind::Min, {}, { std::move(*value), std::move(*cap) }, {} };
        }
        if (t == u")" || t == u";" || t == u"+" || t == u"-" || t == u"×" || t == u"div")
            return std::nullopt;
        return Expr { Expr::Kind::Term, t, {}, {} };
    }

    QStringList tokens_;
    qsizetype next_ = 0;
};

QString said(const Expr& e);

// An operand of a product: a sum or a capped value before the operator is said first, then
// "le tout" takes it whole; after it, "le total de" announces it.
QString operand(const Expr& e, bool first)
{
    const bool grouped = e.kind == Expr::Kind::Sum || e.kind == Expr::Kind::Min;
    if (!grouped)
        return said(e);
    return first ? said(e) : u"le total de "_s + said(e);
}

QString said(const Expr& e)
{
    switch (e.kind) {
    case Expr::Kind::Term:
        return e.term;
    case Expr::Kind::Sum: {
        // A sum after "plus" or "moins" was in parentheses: "moins le total de a plus b".
        QString out = said(e.parts.front());
        for (std::size_t i = 1; i < e.parts.size(); ++i)
            out += (e.ops[static_cast<qsizetype>(i - 1)] == u"+" ? u" plus "_s : u" moins "_s)
                + operand(e.parts[i], false);
        return out;
    }
    case Expr::Kind::Product: {
        QString out = operand(e.parts.front(), true);
        for (std::size_t i = 1; i < e.parts.size(); ++i) {
            const bool by = e.ops[static_cast<qsizetype>(i - 1)] == u"div";
            const Expr& left = e.parts[i - 1];
            // What stands before the operator is taken whole where it is more than a term:
            // "a plus b, le tout divisé par 5", and so is any division of a product.
            const bool whole = (i == 1 && left.kind != Expr::Kind::Term
                                   && (by || left.kind != Expr::Kind::Product))
                || (i > 1 && by);
            out += (whole ? u", le tout "_s : u" "_s) + (by ? u"divisé par "_s : u"fois "_s)
                + operand(e.parts[i], false);
        }
        return out;
    }
    case Expr::Kind::Min:
        return said(e.parts[0]) + u", au plus "_s + said(e.parts[1]);
    }
    return {};
}

// Signs the speech leaves unsaid or says badly, in words, where a line is no expression.
QString plainWords(QString text)
{
    text.replace(u" → "_s, u" donne "_s);
    text.replace(u"« "_s, QString()).replace(u" »"_s, QString());
    text.replace(u'«', QString()).replace(u'»', QString());
    // A list of changes, a sentence each.
    for (qsizetype at = text.indexOf(u" ; "_s); at >= 0; at = text.indexOf(u" ; "_s, at)) {
        text.replace(at, 3, u". "_s);
        if (at + 2 < text.size())
            text[at + 2] = text[at + 2].toUpper();
    }
    return text;
}

// One line for the ear: an arithmetic line "<label> : <expr> = <n>" as "<label> <n> : <expr in
// words>."; a choice "<label> : <how> → <text>" as "<label> <text> : <how>."; any other line in
// plain words.
QString spokenLine(const QString& line)
{
    QString out;
    const qsizetype colon = line.indexOf(u" : ");
    const qsizetype equals = line.lastIndexOf(u" = ");
    const qsizetype arrow = line.lastIndexOf(u" → ");
    if (colon > 0 && equals > colon && arrow < 0) {
        const QString label = line.left(colon);
        const QString result = line.sliced(equals + 3);
        if (const std::optional<Expr> e = Reader(line.sliced(colon + 3, equals - colon - 3)).all())
            out = label + u' ' + result + u" : "_s + said(*e);
    } else if (colon > 0 && arrow > colon) {
        out = plainWords(line.left(colon) + u' ' + line.sliced(arrow + 3) + u" : "_s
            + line.sliced(colon + 3, arrow - colon - 3));
    }
    if (out.isEmpty()) {
        out = plainWords(line);
        if (out.startsWith(u"Marqueur + "_s))
            out.replace(0, 10, u"Marqueur plus"_s);
        else if (out.startsWith(u"Marqueur * "_s))
            out.replace(0, 10, u"Marqueur étoile"_s);
    }
    if (!out.endsWith(u'.'))
        out += u'.';
    return out;
}

} // namespace

QString SpokenWorking(const QString& working)
{
    QStringList lines = working.split(u'\n');
    if (lines.isEmpty())
        return {};
    // The value's own line first: the last, but for a marker's line after a CSB's.
    qsizetype own = lines.size() - 1;
    if (own > 0
        && (lines[own].startsWith(u"Marqueur "_s) || lines[own].startsWith(u"Pas de marqueur"_s)))
        --own;
    QStringList said { spokenLine(lines[own]) };
    for (qsizetype i = 0; i < lines.size(); ++i)
        if (i != own && (lines[i].startsWith(u"Pas à jour"_s) || lines[i].startsWith(u"Modifié"_s)))
            said << spokenLine(lines[i]);
    for (qsizetype i = 0; i < lines.size(); ++i)
        if (i != own && !lines[i].startsWith(u"Pas à jour"_s) && !lines[i].startsWith(u"Modifié"_s))
            said << spokenLine(lines[i]);
    return said.join(u' ');
}

void ActionSpeech::before(const feuille::CharacterSheet& sheet)
{
    pool_ = sheet.field(Field::PointPool);
    pointsLeft_ = PointsLeftText(sheet);
}

QString ActionSpeech::after(const feuille::CharacterSheet& sheet, Said said)
{
    QStringList spoken;
    const bool message = sheet.messageWrites() != messageWritesSaid_;
    if (message) {
        messageWritesSaid_ = sheet.messageWrites();
        spoken << QString::fromStdString(sheet.field(Field::Message));
    }
    // The news first, where a braille line of 40 cells shows it: a computation's warning, with its
    // numbers, before the words that it ran.
    if (said == Said::Computed) {
        spoken << u"Compétences calculées."_s;
    } else if (message) {
        // The rules' sentence says why nothing else changed.
    } else if (said == Said::Pool
        || (said == Said::PoolIfChanged && sheet.field(Field::PointPool) != pool_)) {
        spoken << fieldSaid(sheet, Field::PointPool) + u'.';
    } else if (said == Said::PointsLeftIfChanged) {
        // Screen readers read a box's description when it takes the focus, not (Orca, from Qt)
        // when it changes under the focus: the new count is said as well.
        if (const QString left = PointsLeftText(sheet); left != pointsLeft_)
            spoken << left + u'.';
    }
    return spoken.join(u' ');
}

QString PointsLeftText(const feuille::CharacterSheet& sheet)
{
    return qs(feuille::kPointsLeftCaption) + u" : "_s + QString::number(feuille::PointsLeft(sheet));
}

QString DrawnText(const feuille::CharacterSheet& sheet)
{
    // What was drawn, in the 40 cells of a braille line: "Samouraï en Service, Inférieur, 21 ans."
    return QString::fromStdString(sheet.field(Field::Caste)) + u", "_s
        + QString::fromStdString(sheet.field(Field::Rank)) + u", "_s
        + QString::fromStdString(sheet.field(Field::Age)) + u" ans."_s;
}

QString RefusedText(feuille::Profession refused, feuille::Profession kept)
{
    const auto name = [](feuille::Profession p) { return qs(feuille::InfoOf(p).name); };
    return name(refused) + u", non choisi ; "_s
        + (kept == feuille::Profession::None ? u"aucune profession n'est choisie."_s
                                             : u"la profession reste "_s + name(kept) + u'.');
}

QString ZoomText(int percent) { return u"Zoom %1 %"_s.arg(percent); }
