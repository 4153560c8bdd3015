#include "intoview.h"

#include <QApplication>
#include <QFocusEvent>
#include <QPointer>
#include <QScrollBar>

#include <algorithm>

namespace {

QScrollArea* scrollAreaOf(const QWidget* w)
{
    for (QWidget* p = w->parentWidget(); p; p = p->parentWidget())
        if (auto* scroll = qobject_cast<QScrollArea*>(p))
            return scroll;
    return nullptr;
}

} // namespace

void ShowStart(QWidget* w)
{
    QScrollArea* scroll = scrollAreaOf(w);
    if (!scroll || !scroll->widget() || !scroll->widget()->isAncestorOf(w))
        return;
    const QRect box(w->mapTo(scroll->widget(), QPoint(0, 0)), w->size());
    const QSize view = scroll->viewport()->size();
    // A little room around the box where the view has it, as the toolkit leaves.
    const int xMargin = std::clamp((view.width() - box.width()) / 2, 0, 50);
    const int yMargin = std::clamp((view.height() - box.height()) / 2, 0, 50);
    // Its far corner first, then its start: where the box is larger than the view, the start
    // stays in it.
    scroll->ensureVisible(box.right(), box.bottom(), xMargin, yMargin);
    scroll->ensureVisible(box.left(), box.top(), xMargin, yMargin);
}

SheetScrollArea::SheetScrollArea(QWidget* parent)
    : QScrollArea(parent)
{
    qApp->installEventFilter(this);
}

bool SheetScrollArea::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::FocusIn && watched->isWidgetType() && widget()
        && widget()->isAncestorOf(static_cast<QWidget*>(watched))) {
        auto* w = static_cast<QWidget*>(watched);
        const Qt::FocusReason reason = static_cast<QFocusEvent*>(event)->reason();
        if (reason == Qt::MouseFocusReason)
            QMetaObject::invokeMethod(
                this,
                [target = QPointer(w)] {
                    if (target)
                        ShowStart(target);
                },
                Qt::QueuedConnection);
        // Back in the window, or out of a menu, the focus is where the user left it: the view
        // stays too.
        else if (reason != Qt::ActiveWindowFocusReason && reason != Qt::PopupFocusReason)
            ShowStart(w);
    }
    // The scroll area watches its content's size through its own filter.
    return QScrollArea::eventFilter(watched, event);
}

bool SheetScrollArea::focusNextPrevChild(bool next)
{
    // QScrollArea's own would scroll to the text cursor once the focus has moved.
    return QWidget::focusNextPrevChild(next); // NOLINT(bugprone-parent-virtual-call)
}
