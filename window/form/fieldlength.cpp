#include "fieldlength.h"

#include "characters.h"

#include <QLineEdit>
#include <QValidator>

#include <algorithm>

namespace {

// Sees each new text of its line edit before the line edit shows it. The line edit itself takes
// one code point past the field's length (two code units, a pair of surrogates), which tells
// whether a character ends at the length: an emoji after a joiner joins it, anything else does
// not. The validator takes the rest back.
class FieldLength final : public QValidator {
public:
    explicit FieldLength(QLineEdit* edit)
        : QValidator(edit)
        , shown_(edit->text())
    {
        connect(edit, &QLineEdit::textChanged, this, [this](const QString& t) { shown_ = t; });
    }

    // Past the length, the part of the new text that the last shown one did not have is cut on
    // the last character boundary that brings the whole within the length, and the cursor left
    // at the cut. Never a reason to refuse: the cut text is always acceptable.
    State validate(QString& input, int& pos) const override
    {
        if (input.size() <= kFieldLength)
            return Acceptable;
        // What was inserted lies between what the texts share at their start and at their end.
        const qsizetype shared = std::min(input.size(), shown_.size());
        qsizetype start = 0;
        while (start < shared && input[start] == shown_[start])
            ++start;
        qsizetype fromEnd = 0;
        while (fromEnd < shared - start
            && input[input.size() - 1 - fromEnd] == shown_[shown_.size() - 1 - fromEnd])
            ++fromEnd;
        const qsizetype end = input.size() - fromEnd;
        const qsizetype over = input.size() - kFieldLength;
        const qsizetype cut = std::max(start, CutBetweenCharacters(input, end - over));
        input.remove(cut, end - cut);
        pos = static_cast<int>(cut);
        return Acceptable;
    }

private:
    QString shown_; // the text the line edit shows, before the change being validated
};

} // namespace

void HoldFieldLength(QLineEdit* edit)
{
    edit->setMaxLength(kFieldLength + 2);
    edit->setValidator(new FieldLength(edit));
}
