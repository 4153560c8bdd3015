#include "zoom.h"

#include "captions.h"
#include "form.h"
#include "groups.h"
#include "valuelines.h"
#include "zoomstyle.h"

#include <QAbstractButton>
#include <QAbstractSpinBox>
#include <QLineEdit>
#include <QStyleOption>

#include <algorithm>
#include <memory>
#include <optional>

using namespace Qt::StringLiterals;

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
