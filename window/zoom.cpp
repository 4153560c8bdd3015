#include "zoom.h"

#include "captions.h"
#include "form.h"
#include "groups.h"
#include "qt_workarounds.h"
#include "zoomstyle.h"

#include <QAbstractButton>
#include <QAbstractSpinBox>
#include <QFontMetricsF>
#include <QHash>
#include <QLineEdit>
#include <QStyleOption>

#include <algorithm>
#include <memory>
#include <optional>

using namespace Qt::StringLiterals;

namespace {

// What a value box's line needs of its font: its ascent, its whole-pixel height and how high its
// tallest letters reach above the baseline. Some 180 boxes share a handful of fonts at each zoom,
// and the ink's height is a shaping of a whole text: each font is measured once, as the font
// database matches a font once (the metrics of one font stay the same in a process).
struct LineMetrics {
    qreal ascent;
    int height;
    qreal inkAbove;
};

const LineMetrics& lineMetricsOf(const QFont& font)
{
    static QHash<QFont, LineMetrics> known;
    auto it = known.constFind(font);
    if (it == known.cend()) {
        // The accents of the caste's and the rank's texts, the tallest letters the boxes show.
        static const QString kTallest = u"SamouraïInférieur(Ninja?)D10"_s;
        const QFontMetricsF metrics(font);
        it = known.insert(font,
            { metrics.ascent(), QFontMetrics(font).height(),
                -metrics.tightBoundingRect(kTallest).top() });
    }
    return *it;
}

} // namespace

void PlaceText(const ValueLine& line, qreal zoom)
{
    // Where the line edit lays its text out, its contents, and the box, in pixels of the content.
    QRect contents, box;
    if (QAbstractSpinBox* spin = line.spin) {
        QStyleOptionSpinBox option;
        option.initFrom(spin);
        option.frame = spin->hasFrame();
        option.buttonSymbols = spin->buttonSymbols();
        option.subControls = QStyle::SC_All;
        contents = spin->style()->subControlRect(
            QStyle::CC_SpinBox, &option, QStyle::SC_SpinBoxEditField, spin);
        contents.translate(spin->pos());
        box = spin->geometry();
    } else {
        QStyleOptionFrame option;
        option.initFrom(line.edit);
        option.lineWidth
            = line.edit->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &option, line.edit);
        contents
            = line.edit->style()->subElementRect(QStyle::SE_LineEditContents, &option, line.edit);
        contents.translate(line.edit->pos());
        box = line.edit->geometry();
    }
    // A top-aligned QLineEdit sets its text one pixel below the top of its contents, and keeps
    // two pixels on either side (qt_workarounds.h, 5).
    constexpr int kLineEditTop = qt_workarounds::kLineEditTextTop;
    constexpr int kLineEditSide = qt_workarounds::kLineEditTextSide;
    const LineMetrics& metrics = lineMetricsOf(line.edit->font());
    const int lineTop = contents.top() + kLineEditTop;
    int shift = qRound(line.baseline * zoom - (lineTop + metrics.ascent));
    shift = std::min(shift, contents.bottom() + 1 - metrics.height - lineTop);
    shift = std::max(shift, box.top() - lineTop);
    // Nor may the letters rise into the frame: a face whose ascent leaves less room above its
    // tallest letters than the sheet's faces (the accents of the caste's and the rank's texts) sets
    // its line lower.
    shift = std::max(shift, qCeil(contents.top() - lineTop - metrics.ascent + metrics.inkAbove));
    line.edit->setTextMargins(static_cast<int>(zoom) - kLineEditSide, shift, -kLineEditSide, 0);
}

// What the zoom scales from: each control's place and, where it has one of its own, its font,
// as BuildForm left them. The controls that take their font from the content or from a
// markers' layer follow those.
struct FormPlaces {
    struct Place {
        QWidget* widget;
        QRect geometry;
        std::optional<QFont> font;
    };
    std::vector<Place> places;
    QSize contentSize;
    QFont contentFont;
    ZoomStyle* style = nullptr; // the controls' style from the first zoom on
};

namespace {

void note(FormPlaces& base, QWidget* w)
{
    base.places.push_back({ w, w->geometry(),
        w->testAttribute(Qt::WA_SetFont) ? std::optional(w->font()) : std::nullopt });
}

// The controls, and the layers that hold them, which are placed on the sheet too. The controls'
// own children (a spin box's line edit) are laid out by their control.
void noteTree(FormPlaces& base, QWidget* parent)
{
    for (QWidget* w : parent->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        note(base, w);
        // The controls draw their frames, indicators and arrows through the zoom's style.
        if (qobject_cast<QLineEdit*>(w) || qobject_cast<QAbstractSpinBox*>(w)
            || qobject_cast<QAbstractButton*>(w))
            w->setStyle(base.style);
        if (IsLayer(w))
            noteTree(base, w);
    }
}

std::shared_ptr<FormPlaces> notePlaces(const Form& form)
{
    auto base = std::make_shared<FormPlaces>();
    base->contentSize = form.content->size();
    base->contentFont = form.content->font();
    base->style = new ZoomStyle(form.content);
    noteTree(*base, form.content);
    return base;
}

// Edges are scaled, not sizes, so boxes that touch or overlap by a pixel at 100 % still do.
QRect scaled(const QRect& r, qreal f)
{
    const int left = qRound(r.x() * f), top = qRound(r.y() * f);
    return { left, top, qRound((r.x() + r.width()) * f) - left,
        qRound((r.y() + r.height()) * f) - top };
}

QFont scaled(const QFont& font, qreal f)
{
    if (f == 1)
        return font;
    QFont out = font;
    out.setPixelSize(qRound(font.pixelSize() * f));
    return out;
}

} // namespace

QFont ZoomedFont(const QFont& font, int percent) { return scaled(font, percent / 100.0); }

void ZoomForm(Form& form, int percent)
{
    if (!form.places) {
        if (percent == 100)
            return;
        form.places = notePlaces(form);
    }
    const FormPlaces& base = *form.places;
    const qreal f = percent / 100.0;
    base.style->setFactor(f);
    form.content->setFont(scaled(base.contentFont, f));
    for (const FormPlaces::Place& p : base.places) {
        if (p.font)
            p.widget->setFont(scaled(*p.font, f));
        p.widget->setGeometry(scaled(p.geometry, f));
    }
    // The text lines follow the new fonts, frames and places.
    for (const ValueLine& line : form.lines->lines)
        PlaceText(line, f);
    form.content->setFixedSize(scaled(QRect({}, base.contentSize), f).size());
    form.captionLayer->setScale(f);
    for (SheetGroup* group : form.groups)
        if (group)
            group->fitMask();
}
