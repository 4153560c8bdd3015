#include "zoomstyle.h"

#include "looks.h"

#include <QApplication>
#include <QPainter>
#include <QPixmap>
#include <QStyleFactory>
#include <QStyleOption>

#include <type_traits>

namespace {

// A fresh instance of the sheet's style: the proxy owns its base.
QStyle* sheetStyleCopy() { return QStyleFactory::create(SheetStyle()->name()); }

int shrunk(int length, qreal f) { return length > 0 ? std::max(1, qRound(length / f)) : length; }

QRect shrunk(const QRect& r, qreal f)
{
    return { qRound(r.x() / f), qRound(r.y() / f), shrunk(r.width(), f), shrunk(r.height(), f) };
}

// Edges are scaled, as the zoom scales the controls' own places.
QRect grown(const QRect& r, qreal f)
{
    const int left = qRound(r.x() * f), top = qRound(r.y() * f);
    return { left, top, qRound((r.x() + r.width()) * f) - left,
        qRound((r.y() + r.height()) * f) - top };
}

// The option as the base style would get it at 100 %. Only the option types of the sheet's own
// controls are known here; any other is drawn as it comes.
template <typename T>
T shrunkOption(const QStyleOption* option, qreal f)
{
    T small(*static_cast<const T*>(option));
    small.rect = shrunk(option->rect, f);
    if constexpr (std::is_same_v<T, QStyleOptionFrame>) {
        small.lineWidth = shrunk(small.lineWidth, f);
        small.midLineWidth = shrunk(small.midLineWidth, f);
    }
    if constexpr (std::is_same_v<T, QStyleOptionButton>)
        small.iconSize
            = QSize(shrunk(small.iconSize.width(), f), shrunk(small.iconSize.height(), f));
    return small;
}

} // namespace

ZoomStyle::ZoomStyle(QObject* parent)
    : QProxyStyle(sheetStyleCopy())
{
    setParent(parent);
}

int ZoomStyle::pixelMetric(
    PixelMetric metric, const QStyleOption* option, const QWidget* widget) const
{
    const int value = QProxyStyle::pixelMetric(metric, option, widget);
    return magnifying() && value > 0 ? qRound(value * factor_) : value;
}

// The part is drawn by the base style at 100 % into a picture whose pixel ratio is the zoom
// (as on a screen that many times as dense), so lines, curves and arrows come out as sharp as
// the style draws them at that density, then laid over the zoomed rectangle.
template <typename Draw>
void ZoomStyle::drawMagnified(const QStyleOption* option, QPainter* painter, Draw draw) const
{
    auto at100 = [&](const auto& small) {
        const QRect real = option->rect;
        const qreal ratio = painter->device()->devicePixelRatio();
        QPixmap picture((QSizeF(real.size()) * ratio).toSize());
        if (picture.isNull())
            return;
        picture.setDevicePixelRatio(ratio * factor_);
        picture.fill(Qt::transparent);
        {
            QPainter p(&picture);
            p.translate(-small.rect.topLeft());
            ++plain_;
            draw(&small, &p);
            --plain_;
        }
        painter->drawPixmap(real, picture);
    };
    switch (option->type) {
    case QStyleOption::SO_Default:
        return at100(shrunkOption<QStyleOption>(option, factor_));
    case QStyleOption::SO_Frame:
        return at100(shrunkOption<QStyleOptionFrame>(option, factor_));
    case QStyleOption::SO_Button:
        return at100(shrunkOption<QStyleOptionButton>(option, factor_));
    case QStyleOption::SO_FocusRect:
        return at100(shrunkOption<QStyleOptionFocusRect>(option, factor_));
    case QStyleOption::SO_SpinBox:
        return at100(shrunkOption<QStyleOptionSpinBox>(option, factor_));
    default:
        draw(option, painter);
    }
}

void ZoomStyle::drawPrimitive(PrimitiveElement element, const QStyleOption* option,
    QPainter* painter, const QWidget* widget) const
{
    auto draw = [&](const QStyleOption* o, QPainter* p) {
        QProxyStyle::drawPrimitive(element, o, p, widget);
    };
    if (magnifying())
        drawMagnified(option, painter, draw);
    else
        draw(option, painter);
}

void ZoomStyle::drawComplexControl(ComplexControl control, const QStyleOptionComplex* option,
    QPainter* painter, const QWidget* widget) const
{
    auto draw = [&](const QStyleOption* o, QPainter* p) {
        QProxyStyle::drawComplexControl(
            control, static_cast<const QStyleOptionComplex*>(o), p, widget);
    };
    if (magnifying() && control == CC_SpinBox)
        drawMagnified(option, painter, draw);
    else
        draw(option, painter);
}

QRect ZoomStyle::subControlRect(ComplexControl control, const QStyleOptionComplex* option,
    SubControl part, const QWidget* widget) const
{
    if (!magnifying() || control != CC_SpinBox || option->type != QStyleOption::SO_SpinBox)
        return QProxyStyle::subControlRect(control, option, part, widget);
    const QStyleOptionSpinBox small = shrunkOption<QStyleOptionSpinBox>(option, factor_);
    ++plain_;
    const QRect r = QProxyStyle::subControlRect(control, &small, part, widget);
    --plain_;
    return grown(r, factor_);
}
