/*
 * Holds the sheet's fixed texts as a list of items and paints them in one widget. An item is laid
 * out at 100 % when it is added, and the index handed back is how later calls find it, so items
 * are appended and never removed. Painting, measuring and the list given out share the same box,
 * flags and font; the zoom is a scale laid over them.
 */
#include "captions.h"

#include "utf8.h"

#include <QFontMetricsF>
#include <QPaintEvent>
#include <QPainter>
#include <QTransform>

CaptionLayer::CaptionLayer(const Looks& looks, QWidget* content)
    : SheetLayer(content)
{
    // Copied out by Look, so the layer keeps no reference to `looks` and can paint after it is
    // gone.
    for (int i = 0; i < kLookCount; ++i) {
        fonts_[i] = looks.font(static_cast<Look>(i));
        colours_[i] = looks.colour(static_cast<Look>(i));
    }
    setAttribute(Qt::WA_TransparentForMouseEvents);
}

int CaptionLayer::add(const Caption& c)
{
    constexpr int kRoom = 400; // wider than any caption: the text is aligned in it, never clipped
    // A right-aligned caption has its box end at c.x: with x = 500 the box starts at 100 and the
    // text ends at its right side.
    int left = c.rightEdge ? c.x - kRoom : c.x;
    // A caption set from its left edge starts there with its ink too: a face whose first letter
    // reaches left of its advance ("J") moves the caption right by that much.
    const QString text = qs(c.text);
    if (!c.rightEdge && !text.isEmpty()) {
        const qreal before = QFontMetricsF(fonts_[static_cast<int>(c.look)]).leftBearing(text[0]);
        // A bearing of -0.3 moves the box one whole pixel right; a positive bearing leaves it at
        // c.x.
        if (before < 0)
            left += qCeil(-before);
    }
    const int flags
        = Qt::TextDontClip | Qt::AlignTop | (c.rightEdge ? Qt::AlignRight : Qt::AlignLeft);
    items_.push_back(
        { QRect(left, c.y, kRoom, kCaptionHeight), {}, flags, text, c.look, c.panel, {} });
    return static_cast<int>(items_.size()) - 1;
}

void CaptionLayer::setLabelled(int caption, std::vector<QWidget*> controls)
{
    auto& labelled = items_[static_cast<std::size_t>(caption)].labelled;
    labelled.assign(controls.begin(), controls.end());
}

std::vector<QWidget*> CaptionLayer::labelled(int caption) const
{
    std::vector<QWidget*> out;
    // A control destroyed since setLabelled has left a null QPointer, which is passed over.
    for (const QPointer<QWidget>& w : items_[static_cast<std::size_t>(caption)].labelled)
        if (w)
            out.push_back(w);
    return out;
}

void CaptionLayer::setScale(qreal scale)
{
    scale_ = scale;
    update();
}

std::vector<PaintedCaption> CaptionLayer::painted() const
{
    std::vector<PaintedCaption> out;
    out.reserve(items_.size());
    for (const Item& item : items_)
        out.push_back(
            { item.text, fonts_[static_cast<int>(item.look)], item.box, item.flags, scale_ });
    return out;
}

std::vector<int> CaptionLayer::captionsIn(Panel panel) const
{
    std::vector<int> out;
    for (std::size_t i = 0; i < items_.size(); ++i)
        if (items_[i].panel == panel)
            out.push_back(static_cast<int>(i));
    return out;
}

QRect CaptionLayer::textRect(int caption) const
{
    const Item& item = items_[static_cast<std::size_t>(caption)];
    const QFontMetrics metrics(fonts_[static_cast<int>(item.look)]);
    const QRect atOne = metrics.boundingRect(item.box, item.flags, item.text);
    return QTransform::fromScale(scale_, scale_).mapRect(atOne);
}

void CaptionLayer::paintEvent(QPaintEvent* event)
{
    QPainter p(this);
    QRect dirty = event->rect();
    if (scale_ != 1) {
        p.scale(scale_, scale_);
        // The items are in 100 % pixels, so the dirty area is brought back to them. At scale 2, a
        // 50 by 50 area at (100, 100) becomes 25 by 25 at (50, 50); the extra pixel on all sides
        // makes up for rounding.
        dirty = p.transform().inverted().mapRect(dirty).adjusted(-1, -1, 1, 1);
    }
    for (Item& item : items_) {
        // Until its first painting an item is tested by its full 400-pixel box, afterwards by
        // where its text really went.
        if (!dirty.intersects(item.drawn.isNull() ? item.box : item.drawn))
            continue;
        p.setFont(fonts_[static_cast<int>(item.look)]);
        p.setPen(colours_[static_cast<int>(item.look)]);
        p.drawText(item.box, item.flags, item.text, &item.drawn);
    }
}

std::vector<PaintedCaption> PaintedCaptions(const QWidget* content)
{
    // Looks among the direct children, where the layer's constructor puts it; a content without
    // one gives an empty list.
    for (const QObject* child : content->children())
        if (const auto* layer = dynamic_cast<const CaptionLayer*>(child))
            return layer->painted();
    return {};
}
