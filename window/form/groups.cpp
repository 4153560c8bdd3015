#include "groups.h"

#include "intoview.h"
#include "utf8.h"

#include <QAbstractButton>
#include <QAbstractSpinBox>
#include <QButtonGroup>
#include <QLineEdit>
#include <QRadioButton>
#include <QRegion>
#include <QShortcut>

#include <algorithm>
#include <vector>

using namespace Qt::StringLiterals;

SheetGroup::SheetGroup(Panel panel, CaptionLayer* captions, QWidget* content)
    : SheetLayer(content)
    , panel_(panel)
    , captions_(captions)
{
    setObjectName(u"Groupe"_s + QString::number(static_cast<int>(panel)));
    setAccessibleName(qs(PanelName(panel)));
}

void SheetGroup::fitMask()
{
    QRegion places;
    for (const QWidget* w : SheetControls(this))
        places += QRect(w->mapTo(this, QPoint(0, 0)), w->size());
    // An empty mask would be no mask at all, and take every click: a panel without controls (the
    // legend) is masked to a pixel outside itself.
    setMask(places.isEmpty() ? QRegion(-1, -1, 1, 1) : places);
}

bool IsLayer(const QWidget* w) { return qobject_cast<const SheetLayer*>(w) != nullptr; }

namespace {

void collectControls(const QWidget* parent, std::vector<QWidget*>& out)
{
    for (QWidget* w : parent->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        if (IsLayer(w))
            collectControls(w, out);
        else
            out.push_back(w);
    }
}

// The stop a focusable control belongs to: its panel, or the control itself.
QWidget* stopOf(QWidget* w)
{
    for (QWidget* p = w; p; p = p->parentWidget())
        if (qobject_cast<SheetGroup*>(p))
            return p;
    return w;
}

bool takesTab(const QWidget* w)
{
    return (w->focusPolicy() & Qt::TabFocus) && w->isVisibleTo(w->window()) && w->isEnabled();
}

// The stops in the order Tab reaches them from `first`, each with the control Tab reaches first.
std::vector<std::pair<QWidget*, QWidget*>> stops(QWidget* first)
{
    std::vector<std::pair<QWidget*, QWidget*>> out;
    QWidget* w = first;
    do {
        if (takesTab(w)) {
            QWidget* stop = stopOf(w);
            const bool seen = std::any_of(
                out.begin(), out.end(), [stop](const auto& s) { return s.first == stop; });
            if (!seen)
                out.emplace_back(stop, w);
        }
        w = w->nextInFocusChain();
    } while (w && w != first);
    return out;
}

void moveToStop(QWidget* first, int direction)
{
    const auto ring = stops(first);
    if (ring.empty())
        return;
    QWidget* focused = first->window()->focusWidget();
    const QWidget* current = focused ? stopOf(focused) : nullptr;
    const auto at = std::find_if(
        ring.begin(), ring.end(), [current](const auto& s) { return s.first == current; });
    const auto n = static_cast<std::ptrdiff_t>(ring.size());
    std::ptrdiff_t i = at == ring.end() ? (direction > 0 ? -1 : 0) : at - ring.begin();
    i = ((i + direction) % n + n) % n;
    QWidget* target = ring[static_cast<std::size_t>(i)].second;
    // Tab goes to the chosen button of an exclusive group; so does F6.
    if (auto* radio = qobject_cast<QRadioButton*>(target))
        if (const QButtonGroup* group = radio->group(); group && group->checkedButton())
            target = group->checkedButton();
    target->setFocus(direction > 0 ? Qt::TabFocusReason : Qt::BacktabFocusReason);
    // Its text selected, as Tab leaves it, to be typed over at once (a spin box's too, and also
    // where the focus was there already).
    if (auto* edit = qobject_cast<QLineEdit*>(target))
        edit->selectAll();
    else if (auto* spin = qobject_cast<QAbstractSpinBox*>(target))
        spin->selectAll();
    ShowStart(target); // also where the focus was there already
}

} // namespace

std::vector<QWidget*> SheetControls(const QWidget* content)
{
    std::vector<QWidget*> out;
    collectControls(content, out);
    return out;
}

void InstallPanelKeys(QWidget* window, QWidget* first)
{
    auto* next = new QShortcut(QKeySequence(Qt::Key_F6), window);
    auto* previous = new QShortcut(QKeySequence(Qt::SHIFT | Qt::Key_F6), window);
    QObject::connect(next, &QShortcut::activated, window, [first] { moveToStop(first, 1); });
    QObject::connect(previous, &QShortcut::activated, window, [first] { moveToStop(first, -1); });
}
