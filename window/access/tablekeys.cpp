#include "tablekeys.h"

#include "catalogue.h"
#include "form.h"

#include <QKeyEvent>
#include <QLineEdit>
#include <QRadioButton>

#include <algorithm>
#include <utility>
#include <vector>

using namespace Qt::StringLiterals;

namespace {

// The lines of `line`'s group, column by column, each column's lines in display order.
std::vector<std::vector<int>> columnsOf(int line)
{
    const feuille::LineRange lines = feuille::GroupLines(feuille::kSkillLines[line].group);
    std::vector<std::vector<int>> columns;
    for (int l = lines.begin; l < lines.end; ++l) {
        const std::size_t column = feuille::kSkillLines[l].column;
        if (columns.size() < column)
            columns.resize(column);
        columns[column - 1].push_back(l);
    }
    return columns;
}

// Moves the focus between the boxes of one kind (`boxes`: the form's Scores or CSBs).
class TableKeys final : public QObject {
public:
    TableKeys(QObject* parent, const std::array<QLineEdit*, feuille::kSkillLineCount>& boxes,
        std::function<void(const QString&)> announce)
        : QObject(parent)
        , boxes_(boxes)
        , announce_(std::move(announce))
    {
        for (QLineEdit* box : boxes_)
            box->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() != QEvent::KeyPress)
            return false;
        const auto* key = static_cast<QKeyEvent*>(event);
        if (key->modifiers() & ~Qt::KeypadModifier)
            return false;
        const bool down = key->key() == Qt::Key_Down || key->key() == Qt::Key_PageDown;
        const bool across = key->key() == Qt::Key_PageDown || key->key() == Qt::Key_PageUp;
        if (!down && key->key() != Qt::Key_Up && key->key() != Qt::Key_PageUp)
            return false;
        const auto* const from = std::find(boxes_.begin(), boxes_.end(), watched);
        if (from == boxes_.end())
            return false;
        const int line = static_cast<int>(from - boxes_.begin());
        const int to = SkillLineAfterKey(line, down, across);
        // As Tab and Shift+Tab reach it: its text selected, ready to be read or typed over. A key
        // that goes nowhere (a group of one line) does nothing.
        if (to != line) {
            boxes_[static_cast<std::size_t>(to)]->setFocus(
                down ? Qt::TabFocusReason : Qt::BacktabFocusReason);
            if (const QString cue = SkillTableCue(line, to, down, across); !cue.isEmpty())
                announce_(cue);
        }
        return true;
    }

private:
    std::array<QLineEdit*, feuille::kSkillLineCount> boxes_;
    std::function<void(const QString&)> announce_;
};

// Moves the focus among the profession buttons and chooses as it goes.
class ProfessionKeys final : public QObject {
public:
    ProfessionKeys(QObject* parent, std::vector<QRadioButton*> inOrder)
        : QObject(parent)
        , buttons_(std::move(inOrder))
    {
        for (QRadioButton* b : buttons_)
            b->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() != QEvent::KeyPress)
            return false;
        const auto* key = static_cast<QKeyEvent*>(event);
        if (key->modifiers() & ~Qt::KeypadModifier)
            return false;
        int step = 0;
        if (key->key() == Qt::Key_Down || key->key() == Qt::Key_Right)
            step = 1;
        else if (key->key() == Qt::Key_Up || key->key() == Qt::Key_Left)
            step = -1;
        const auto from = std::find(buttons_.begin(), buttons_.end(), watched);
        if (step == 0 || from == buttons_.end())
            return false;
        const auto n = static_cast<std::ptrdiff_t>(buttons_.size());
        QRadioButton* to
            = buttons_[static_cast<std::size_t>(((from - buttons_.begin()) + step + n) % n)];
        // Chosen, then focused, as the toolkit's own arrows do once a button is chosen: a screen
        // reader reads the button as it then stands, chosen or, refused, not.
        to->click();
        to->setFocus(step > 0 ? Qt::TabFocusReason : Qt::BacktabFocusReason);
        return true;
    }

private:
    std::vector<QRadioButton*> buttons_;
};

} // namespace

int SkillLineAfterKey(int line, bool down, bool acrossColumns)
{
    const std::vector<std::vector<int>> columns = columnsOf(line);
    const auto n = static_cast<int>(columns.size());
    int column = 0;
    while (std::find(columns[column].begin(), columns[column].end(), line) == columns[column].end())
        ++column;
    const auto& lines = columns[static_cast<std::size_t>(column)];
    const int row = static_cast<int>(std::find(lines.begin(), lines.end(), line) - lines.begin());
    if (acrossColumns) {
        const auto& beside = columns[static_cast<std::size_t>((column + (down ? 1 : n - 1)) % n)];
        return beside[static_cast<std::size_t>(std::min(row, static_cast<int>(beside.size()) - 1))];
    }
    // Column after column, the group's lines are its display order.
    const feuille::LineRange group = feuille::GroupLines(feuille::kSkillLines[line].group);
    const int size = group.end - group.begin;
    return group.begin + (line - group.begin + (down ? 1 : size - 1)) % size;
}

QString SkillTableCue(int line, int to, bool down, bool acrossColumns)
{
    const std::size_t from = feuille::kSkillLines[line].column,
                      at = feuille::kSkillLines[to].column;
    if (acrossColumns) {
        if (down && at < from)
            return u"Première colonne."_s;
        if (!down && at > from)
            return u"Dernière colonne."_s;
        return {};
    }
    // Lines go in display order, column after column: going back in it is going round.
    if (down && to < line)
        return u"Début du groupe."_s;
    if (!down && to > line)
        return u"Fin du groupe."_s;
    if (at == from)
        return {};
    return down ? u"Début de colonne."_s : u"Fin de colonne."_s;
}

void InstallSkillTableKeys(const Form& form, std::function<void(const QString&)> announce)
{
    new TableKeys(form.content, form.scores, announce);
    new TableKeys(form.content, form.csbs, std::move(announce));
}

void InstallProfessionKeys(const Form& form)
{
    std::vector<QRadioButton*> inOrder(form.professions.begin(), form.professions.end());
    // As the sheet shows them: row after row, each from the left.
    std::sort(inOrder.begin(), inOrder.end(), [](const QWidget* a, const QWidget* b) {
        return std::pair(a->y(), a->x()) < std::pair(b->y(), b->x());
    });
    new ProfessionKeys(form.content, std::move(inOrder));
}
