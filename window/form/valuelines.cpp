#include "valuelines.h"

#include "qt_workarounds.h"

#include <QAbstractSpinBox>
#include <QFontMetricsF>
#include <QHash>
#include <QLineEdit>
#include <QStyleOption>

#include <algorithm>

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
