#include "workingtips.h"

#include "form.h"
#include "sheet.h"
#include "spinedit.h"
#include "working.h"

#include <QHelpEvent>
#include <QLineEdit>
#include <QShortcut>
#include <QToolTip>
#include <QWidget>

#include <algorithm>
#include <optional>

using namespace Qt::StringLiterals;
using feuille::TextRef;

namespace {

constexpr auto kNoWorking = "Pas de calcul : cette valeur se choisit ou se saisit.";

QString joined(const std::vector<std::string>& lines)
{
    QStringList out;
    for (const std::string& line : lines)
        out << QString::fromStdString(line);
    return out.join(u'\n');
}

// Which text of the record a control shows, if any.
std::optional<TextRef> textOf(const Form& form, const QWidget* control)
{
    const auto find = [control](const auto& boxes) -> std::optional<std::uint8_t> {
        const auto at = std::find(boxes.begin(), boxes.end(), control);
        if (at == boxes.end())
            return std::nullopt;
        return static_cast<std::uint8_t>(at - boxes.begin());
    };
    if (const auto i = find(form.fields))
        return TextRef { TextRef::Kind::Field, *i };
    if (const auto i = find(form.scores))
        return TextRef { TextRef::Kind::Score, *i };
    if (const auto i = find(form.csbs))
        return TextRef { TextRef::Kind::Csb, *i };
    if (const auto i = find(form.spins))
        return TextRef { TextRef::Kind::Spin, *i };
    return std::nullopt;
}

// Shows `text` as a tooltip at `at` (global), in the sheet's font at its zoom; the toolkit keeps
// it on the screen and wraps it where it would be wider.
void showTip(const WorkingTipsSetUp& setUp, QPoint at, const QString& text, QWidget* over)
{
    QToolTip::setFont(setUp.font());
    QToolTip::showText(at, text, over, over->rect());
}

// Answers the tooltip events of the value boxes.
class Tips final : public QObject {
public:
    explicit Tips(const WorkingTipsSetUp& setUp)
        : QObject(setUp.window)
        , setUp_(setUp)
    {
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() != QEvent::ToolTip)
            return false;
        auto* control = static_cast<QWidget*>(watched);
        const QString text = WorkingText(setUp_, control);
        if (text.isEmpty())
            return false;
        showTip(setUp_, static_cast<QHelpEvent*>(event)->globalPos(), text, control);
        return true;
    }

private:
    WorkingTipsSetUp setUp_;
};

} // namespace

QString WorkingText(const WorkingTipsSetUp& setUp, const QWidget* control)
{
    const std::optional<TextRef> which = textOf(*setUp.form, control);
    if (!which)
        return {};
    const feuille::CharacterSheet& sheet = *setUp.sheet;
    if (which->kind == TextRef::Kind::Spin) {
        // An attribute's box tells the points left; the karma points are chosen.
        if (which->index == static_cast<int>(feuille::Spin::Karma))
            return {};
        return joined(feuille::PointsLeftWorking(sheet).lines);
    }
    const std::optional<feuille::Working> working = feuille::WorkingOf(sheet, *which);
    if (!working)
        return {};
    QString text = joined(working->lines);
    // A marker stands beside its line's CSB, whose bonus it marks: the CSB says which rule set
    // it.
    if (which->kind == TextRef::Kind::Csb && setUp.form->markers[which->index]) {
        const TextRef marker { TextRef::Kind::Marker, which->index };
        if (const std::optional<feuille::Working> m = feuille::WorkingOf(sheet, marker);
            m && m->state != feuille::Working::State::NotYet && !m->lines.empty())
            text += u'\n' + QString::fromStdString(m->lines.back());
    }
    return text;
}

void InstallWorkingTips(const WorkingTipsSetUp& setUp)
{
    auto* tips = new Tips(setUp);
    const Form& form = *setUp.form;
    for (QWidget* w : form.fields)
        w->installEventFilter(tips);
    for (QWidget* w : form.scores)
        w->installEventFilter(tips);
    for (QWidget* w : form.csbs)
        w->installEventFilter(tips);
    for (QWidget* w : form.spins)
        w->installEventFilter(tips);

    auto* key = new QShortcut(QKeySequence(Qt::SHIFT | Qt::Key_F1), setUp.window);
    key->setObjectName(u"Explication"_s);
    QObject::connect(key, &QShortcut::activated, setUp.window, [setUp] {
        QWidget* focused = setUp.window->focusWidget();
        // A spin box's own line edit holds the focus for its box.
        if (focused && !textOf(*setUp.form, focused) && focused->parentWidget()
            && textOf(*setUp.form, focused->parentWidget()))
            focused = focused->parentWidget();
        const QString text = focused ? WorkingText(setUp, focused) : QString();
        if (!focused || text.isEmpty()) {
            setUp.announce(QString::fromUtf8(kNoWorking));
            return;
        }
        // Beside the control, below it, as the mouse would have it.
        showTip(setUp, focused->mapToGlobal(QPoint(0, focused->height())), text, focused);
        // Each line a sentence of its own, as the screen reader says them.
        QStringList said = text.split(u'\n');
        for (QString& line : said)
            if (!line.endsWith(u'.'))
                line += u'.';
        setUp.announce(said.join(u' '));
    });
}
