#include "sheetzoom.h"

#include "form.h"
#include "zoom.h"
#include "zoomkeys.h"

#include <QScrollArea>
#include <QScrollBar>
#include <QWheelEvent>

#include <algorithm>
#include <cmath>

SheetZoom::SheetZoom(
    QWidget& window, Form& form, QScrollArea& scroll, std::function<void(int)> told)
    : QObject(&window)
    , form_(form)
    , scroll_(scroll)
    , told_(std::move(told))
{
    // The zoom keys work wherever the focus is; none of the controls uses them.
    InstallZoomKeys(
        &window, [this](int steps) { by(steps, middle()); },
        [this] {
            to(0, middle());
            told_(percent());
        });
    // Ctrl and the wheel: the controls pass it on (the spin boxes too), so it reaches the viewport.
    scroll_.viewport()->installEventFilter(this);
}

SheetZoom::~SheetZoom() { scroll_.viewport()->removeEventFilter(this); }

void SheetZoom::start(qreal fontDpi) { to(StartingStep(fontDpi), {}); }

int SheetZoom::StartingStep(qreal fontDpi)
{
    // The step nearest to the resolution's ratio to the 96 dots per inch the sheet was drawn at,
    // as a browser starts its pages: 120 gives 125 %, 144 gives 150 %; below 96, 100 %.
    const qreal wanted = 100 * fontDpi / 96;
    int best = 0;
    for (int step = 1; step < static_cast<int>(kSteps.size()); ++step)
        if (std::abs(kSteps[static_cast<std::size_t>(step)] - wanted)
            < std::abs(kSteps[static_cast<std::size_t>(best)] - wanted))
            best = step;
    return best;
}

bool SheetZoom::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() != QEvent::Wheel || watched != scroll_.viewport())
        return QObject::eventFilter(watched, event);
    auto* wheel = static_cast<QWheelEvent*>(event);
    if (!(wheel->modifiers() & Qt::ControlModifier))
        return false; // the scroll area scrolls
    // One step per notch (120); a fine-grained wheel or a touchpad adds up to notches.
    wheelTurn_ += wheel->angleDelta().y();
    const int steps = wheelTurn_ / 120;
    wheelTurn_ -= steps * 120;
    if (steps != 0)
        by(steps, wheel->position().toPoint());
    return true;
}

QPoint SheetZoom::middle() const { return scroll_.viewport()->rect().center(); }

void SheetZoom::by(int steps, QPoint anchor)
{
    to(std::clamp(step_ + steps, 0, static_cast<int>(kSteps.size()) - 1), anchor);
    told_(percent());
}

void SheetZoom::to(int step, QPoint anchor)
{
    if (step == step_)
        return;
    const qreal before = percent();
    const QPointF onSheet = QPointF(form_.content->mapFrom(scroll_.viewport(), anchor)) / before;
    step_ = step;
    ZoomForm(form_, percent());
    const QPointF now = onSheet * percent();
    scroll_.horizontalScrollBar()->setValue(qRound(now.x() - anchor.x()));
    scroll_.verticalScrollBar()->setValue(qRound(now.y() - anchor.y()));
}
