/*
 * Paints small scenes and an icon from plain shapes, with coordinates fixed in design boxes. The
 * painting event draws an optional sunken frame, then maps the motif's box onto the area left, so
 * the drawing functions know nothing of the widget's size. They share only the painter: pen, brush
 * and transform carry over from one step to the next, and later shapes cover earlier ones, so the
 * order of calls is part of the picture. The icon goes the same way, into one pixmap per size.
 */
#include "pictures.h"

#include <QPainter>
#include <QPainterPath>
#include <QPixmap>
#include <QStyle>
#include <QStyleOptionFrame>
#include <cmath>

namespace {

// Each motif is drawn in a design box of its own and stretched onto the widget.
constexpr QSizeF kLandscapeBox { 100, 100 };
constexpr QSizeF kFooterBox { 60, 100 };

void drawLandscape(QPainter& p)
{
    QLinearGradient sky(0, 0, 0, 70);
    sky.setColorAt(0, QColor(40, 30, 90));
    sky.setColorAt(0.6, QColor(220, 110, 60));
    sky.setColorAt(1, QColor(250, 200, 120));
    p.fillRect(QRectF(0, 0, 100, 70), sky);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(200, 20, 30));
    // Drawn before the mountain, whose right slope hides the disc's lower left edge.
    p.drawEllipse(QPointF(68, 40), 13, 13);

    QPainterPath mountain;
    mountain.moveTo(5, 72);
    mountain.lineTo(42, 22);
    mountain.lineTo(82, 72);
    mountain.closeSubpath();
    p.setBrush(QColor(50, 60, 110));
    p.drawPath(mountain);
    QPainterPath snow;
    snow.moveTo(33, 34);
    snow.lineTo(42, 22);
    snow.lineTo(51, 34);
    snow.lineTo(46, 31);
    snow.lineTo(42, 36);
    snow.lineTo(38, 31);
    snow.closeSubpath();
    p.setBrush(QColor(245, 245, 250));
    p.drawPath(snow);

    QLinearGradient water(0, 70, 0, 100);
    water.setColorAt(0, QColor(30, 50, 110));
    water.setColorAt(1, QColor(10, 20, 60));
    // The water comes after the mountain, whose foot at 72 reaches past the waterline at 70, and
    // covers the overlap.
    p.fillRect(QRectF(0, 70, 100, 30), water);
    p.setPen(QPen(QColor(240, 160, 90), 1.2));
    // The glints shorten towards the viewer, centred on 68 like the sun: the first runs from 56 to
    // 80 at height 76, the last from 62 to 74 at 91.
    for (int i = 0; i < 4; ++i)
        p.drawLine(QPointF(56 + 2 * i, 76 + 5 * i), QPointF(80 - 2 * i, 76 + 5 * i));
}

void drawLantern(QPainter& p)
{
    p.fillRect(QRectF(0, 0, 60, 100), QColor(10, 10, 40));
    p.setPen(QPen(QColor(60, 40, 20), 1.5));
    p.drawLine(QPointF(30, 0), QPointF(30, 18));
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(30, 30, 30));
    p.drawRect(QRectF(20, 16, 20, 6));
    p.drawRect(QRectF(20, 80, 20, 6));
    QRadialGradient glow(30, 50, 28);
    glow.setColorAt(0, QColor(255, 210, 90));
    glow.setColorAt(0.7, QColor(220, 40, 30));
    glow.setColorAt(1, QColor(150, 20, 20));
    p.setBrush(glow);
    p.drawEllipse(QRectF(8, 20, 44, 62));
    p.setPen(QPen(QColor(90, 10, 10), 1));
    p.setBrush(Qt::NoBrush);
    for (int i = 1; i < 6; ++i) {
        // The ribs end on the outline, an ellipse centred on (30, 51) with half-axes 22 and 31:
        // for i = 1, y is about 30.3 and half about 16.4; for i = 3, y is 51 and half the full 22.
        // A change to the body's rectangle must be repeated in these numbers.
        const double y = 20 + i * 62.0 / 6;
        const double half = 22 * std::sqrt(1 - std::pow((y - 51) / 31, 2));
        p.drawLine(QPointF(30 - half, y), QPointF(30 + half, y));
    }
    // A family crest: a ring around three dots.
    p.setPen(QPen(QColor(20, 20, 20), 2.5));
    // The brush is still off from the ribs, so the ring stays hollow.
    p.drawEllipse(QPointF(30, 51), 10, 10);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(20, 20, 20));
    for (const QPointF& dot : { QPointF(30, 46), QPointF(25.5, 54), QPointF(34.5, 54) })
        p.drawEllipse(dot, 2.6, 2.6);
    p.setPen(QPen(QColor(60, 40, 20), 1.5));
    p.drawLine(QPointF(30, 86), QPointF(30, 96));
}

void drawSword(QPainter& p)
{
    p.fillRect(QRectF(0, 0, 60, 100), QColor(235, 225, 200));
    p.save();
    // The sword is laid out upright around its own origin, then leans with its top to the left;
    // restoring the painter afterwards puts the red disc back in box coordinates.
    p.translate(30, 50);
    p.rotate(-20);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(25, 25, 25));
    p.drawRoundedRect(QRectF(-3.5, -46, 7, 60), 3, 3); // scabbard
    p.setBrush(QColor(170, 140, 50));
    // Spans 12 to 18, covering the scabbard's end at 14; the grip then starts over it at 17.
    p.drawEllipse(QPointF(0, 15), 8, 3); // guard
    p.setBrush(QColor(120, 20, 30));
    p.drawRect(QRectF(-3, 17, 6, 26)); // grip
    p.setPen(QPen(QColor(230, 220, 190), 1));
    for (int i = 0; i < 6; ++i) {
        const double y = 19 + 4 * i;
        p.drawLine(QPointF(-3, y), QPointF(3, y + 3));
        p.drawLine(QPointF(3, y), QPointF(-3, y + 3));
    }
    p.restore();
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(200, 20, 30));
    p.drawEllipse(QPointF(46, 14), 7, 7);
}

void drawGate(QPainter& p)
{
    QLinearGradient sky(0, 0, 0, 100);
    sky.setColorAt(0, QColor(20, 40, 100));
    sky.setColorAt(1, QColor(120, 170, 210));
    p.fillRect(QRectF(0, 0, 60, 100), sky);
    p.fillRect(QRectF(0, 86, 60, 14), QColor(60, 90, 50));
    const QColor vermilion(215, 60, 30);
    p.setPen(Qt::NoPen);
    p.setBrush(vermilion);
    QPainterPath top;
    top.moveTo(2, 26);
    top.quadTo(30, 32, 58, 26);
    top.lineTo(56, 32);
    top.quadTo(30, 37, 4, 32);
    top.closeSubpath();
    p.drawPath(top);
    p.setBrush(QColor(20, 20, 20));
    p.drawRect(QRectF(1, 23, 58, 4));
    p.setBrush(vermilion);
    p.drawRect(QRectF(8, 42, 44, 4));
    p.drawRect(QRectF(27, 34, 6, 9));
    // The posts start inside the curved beam and end at 88, below the ground's edge at 86, so no
    // gap shows at either end.
    p.drawRect(QRectF(13, 33, 6, 55));
    p.drawRect(QRectF(41, 33, 6, 55));
    p.setBrush(QColor(20, 20, 20));
    p.drawRect(QRectF(12, 84, 8, 4));
    p.drawRect(QRectF(40, 84, 8, 4));
}

void drawIcon(QPainter& p)
{
    // Design box 64 x 64; feuille.svg holds the same shapes.
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0, 0, 128));
    p.drawRoundedRect(QRectF(2, 2, 60, 60), 10, 10);
    QPainterPath sheet;
    sheet.moveTo(16, 8);
    sheet.lineTo(40, 8);
    sheet.lineTo(50, 18);
    sheet.lineTo(50, 56);
    sheet.lineTo(16, 56);
    sheet.closeSubpath();
    p.setBrush(QColor(250, 246, 232));
    p.drawPath(sheet);
    p.setBrush(QColor(210, 200, 170));
    p.drawPolygon(QPolygonF({ QPointF(40, 8), QPointF(40, 18), QPointF(50, 18) }));
    p.setBrush(QColor(210, 20, 30));
    p.drawEllipse(QPointF(33, 27), 8, 8);
    p.setPen(QPen(QColor(20, 20, 20), 2.5, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(22, 42), QPointF(44, 42));
    p.drawLine(QPointF(22, 49), QPointF(38, 49));
}

} // namespace

Picture::Picture(Motif motif, bool framed, QWidget* parent)
    : QWidget(parent)
    , motif_(motif)
    , framed_(framed)
{
    // Qt no longer clears the background first, so painting must cover the whole widget: a new
    // motif has to fill its box to the edges.
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void Picture::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    QRectF area = rect();
    if (framed_) {
        QStyleOptionFrame frame;
        frame.initFrom(this);
        frame.lineWidth = 2;
        frame.frameShape = QFrame::Panel;
        frame.state |= QStyle::State_Sunken;
        p.fillRect(rect(), palette().window());
        style()->drawPrimitive(QStyle::PE_Frame, &frame, &p, this);
        // The frame takes 2 pixels, and one more of window colour separates it from the picture.
        area.adjust(3, 3, -3, -3);
    }
    const QSizeF box = motif_ == Motif::Landscape ? kLandscapeBox : kFooterBox;
    p.setClipRect(area);
    p.translate(area.topLeft());
    // The axes scale separately: an area of 120 x 100 stretches the landscape by 1.2 across and 1
    // down, so circles may turn oval.
    p.scale(area.width() / box.width(), area.height() / box.height());
    switch (motif_) {
    case Motif::Landscape:
        drawLandscape(p);
        break;
    case Motif::Lantern:
        drawLantern(p);
        break;
    case Motif::Sword:
        drawSword(p);
        break;
    case Motif::Gate:
        drawGate(p);
        break;
    }
}

QIcon FeuilleIcon()
{
    QIcon icon;
    for (const int size : { 16, 32, 48, 64, 128 }) {
        QPixmap pixmap(size, size);
        pixmap.fill(Qt::transparent);
        QPainter p(&pixmap);
        p.setRenderHint(QPainter::Antialiasing);
        // The divisor is a double: 16 / 64.0 gives 0.25, where whole numbers would give 0.
        p.scale(size / 64.0, size / 64.0);
        drawIcon(p);
        p.end();
        icon.addPixmap(pixmap);
    }
    return icon;
}
