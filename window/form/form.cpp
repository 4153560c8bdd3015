/*
 * Builds the whole sheet in one pass over the layout tables. BuildForm walks the tables and has a
 * Builder make the parts; the Builder holds what they share: the looks, the caption layer, the
 * panels, the marker layers and the lines the values sit on. Captions are added to the layer and
 * tied by index to the controls they name. The order of creation matters, since the tab chain
 * follows the calls and the panels must lie over the captions. Sizes and masks come last, once the
 * controls have their places.
 */
#include "form.h"

#include "captions.h"
#include "fieldlength.h"
#include "groups.h"
#include "layout.h"
#include "looks.h"
#include "spinedit.h"
#include "startupmarks.h"
#include "utf8.h"
#include "valuelines.h"

#include <QAbstractSpinBox>
#include <QButtonGroup>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

#include <memory>
#include <vector>

using namespace Qt::StringLiterals;
using feuille::Field;
using feuille::Spin;
using feuille::TextRef;

namespace {

// Lives as long as one BuildForm call; the widgets it makes belong to their Qt parents. Members
// are initialised in the order they are declared, so `looks_` must stay ahead of `captions_`,
// whose constructor reads fonts and colours from it.
class Builder {
public:
    explicit Builder(QWidget* content)
        : content_(content)
        , looks_(content)
        , captions_(new CaptionLayer(looks_, content))
        , lines_(std::make_shared<ValueLines>())
    {
    }

    // A caption painted over `panel`; its index among the captions.
    int caption(Caption c, Panel panel)
    {
        // `c` is a copy, so the layout table's own entry keeps its panel.
        c.panel = panel;
        return captions_->add(c);
    }

    // The widget that holds the controls of `panel`: the content for those of no panel. The
    // panels are made in their order, over the captions, when the first control needs one.
    QWidget* in(Panel panel)
    {
        if (panel == Panel::None)
            return content_;
        // The loop makes all the panels at once, so slot 1 stands for the rest in this test. Slot
        // 0 is not filled, which is why finish tests for null.
        if (!groups_[1])
            for (int p = 1; p < kPanelCount; ++p)
                groups_[static_cast<std::size_t>(p)]
                    = new SheetGroup(static_cast<Panel>(p), captions_, content_);
        return groups_[static_cast<std::size_t>(panel)];
    }

    // The font goes in before the text, so the text is laid out once. A box on a caption's line
    // shows its text on that line.
    QLineEdit* edit(Panel panel, const QString& name, const QString& accessibleName,
        std::string_view text, QRect at, Look look, const Caption* line)
    {
        auto* e = new QLineEdit(in(panel));
        e->setObjectName(name);
        e->setAccessibleName(accessibleName);
        // `at` is a position on the content even when the parent is a panel: finish lays the
        // panels at the content's origin, over its full size.
        e->setGeometry(at);
        looks_.apply(e, look);
        if (line)
            onLine(e, nullptr, *line);
        e->setText(qs(text));
        // Comes after setText, so the validator starts with the record's text as the one shown.
        HoldFieldLength(e);
        return e;
    }

    void onLine(QLineEdit* edit, QAbstractSpinBox* spin, const Caption& c)
    {
        // Captions are painted top-aligned: their baseline is their ascent below their top.
        const ValueLine line { edit, spin, c.y + QFontMetricsF(looks_.font(c.look)).ascent() };
        // A vertically centred text would shift with the height of its box; top alignment gives a
        // fixed start from which to reach the baseline. A caption at y = 100 with an ascent of 12
        // puts that baseline at 112.
        if (spin)
            spin->setAlignment(Qt::AlignLeft | Qt::AlignTop);
        else
            edit->setAlignment(Qt::AlignLeft | Qt::AlignTop);
        // 1 is the scale for 100 %. The line is also kept in the shared list, which outlives the
        // Builder through the Form.
        PlaceText(line, 1);
        lines_->lines.push_back(line);
    }

    // Each panel's markers lie on a layer of their own, which gives them their look.
    QLabel* marker(Panel panel, const QString& text, QRect at)
    {
        // A reference to the slot, so the layer made below is stored for the panel's next marker
        // and for finish.
        QWidget*& layer = markers_[static_cast<std::size_t>(panel)];
        if (!layer) {
            layer = new SheetLayer(in(panel));
            // The layer will cover the whole content; without this it would catch clicks meant for
            // the boxes beneath it.
            layer->setAttribute(Qt::WA_TransparentForMouseEvents);
            looks_.apply(layer, Look::Marker);
        }
        auto* l = new QLabel(text, layer);
        l->setGeometry(at);
        return l;
    }

    const Looks& looks() const { return looks_; }
    CaptionLayer* captions() const { return captions_; }
    std::shared_ptr<ValueLines> lines() const { return lines_; }
    const std::array<SheetGroup*, kPanelCount>& groups() const { return groups_; }

    // The layers cover the whole content; each panel takes the clicks on its own controls.
    void finish(QSize size)
    {
        content_->setFixedSize(size);
        captions_->setGeometry({ {}, size });
        // Panels without markers never had a layer made, so their slot is still null.
        for (QWidget* layer : markers_)
            if (layer)
                layer->setGeometry({ {}, size });
        for (SheetGroup* group : groups_)
            if (group) {
                group->setGeometry({ {}, size });
                // Follows setGeometry and the placing of the controls, because the mask depends on
                // where they stand.
                group->fitMask();
            }
    }

private:
    QWidget* content_;
    Looks looks_;
    CaptionLayer* captions_;
    std::shared_ptr<ValueLines> lines_;
    std::array<SheetGroup*, kPanelCount> groups_ {};
    std::array<QWidget*, kPanelCount> markers_ {};
};

// `previous` is the caller's variable and moves on with each call. The first call finds it null
// and only records the widget; the next one links the two.
void chainTabs(QWidget*& previous, QWidget* next)
{
    if (previous)
        QWidget::setTabOrder(previous, next);
    previous = next;
}

} // namespace

// Compares the whole text with a single character, so an empty text, a longer one or an unknown
// marker gives an empty string.
QString MarkerMeaning(const QString& marker)
{
    for (const MarkerKind& kind : kMarkerKinds)
        if (marker == QChar::fromLatin1(kind.marker))
            return qs(kind.meaning);
    return {};
}

// The tab chain runs through the draw button, Karma, the professions, the other attributes, the
// compute button, the record's fields, then score and CSB line by line. Moving a chainTabs call,
// or a block that holds one, changes what the Tab key does.
Form BuildForm(QWidget* content, const feuille::CharacterSheet& sheet)
{
    Form form;
    form.content = content;
    Builder build(content);
    startup_marks::Mark("fonts and looks");
    QWidget* lastTab = nullptr;

    // Both buttons are made here, but the compute button joins the tab chain only after the
    // attributes.
    form.drawButton = new QPushButton(build.in(kDrawButtonPanel));
    form.computeButton = new QPushButton(build.in(kComputeButtonPanel));
    const std::array<std::pair<QPushButton*, QRect>, 2> buttons {
        { { form.drawButton, kDrawButtonBox }, { form.computeButton, kComputeButtonBox } }
    };
    for (const auto& [button, at] : buttons) {
        button->setFont(build.looks().font(Look::HeaderValue));
        button->setGeometry(at);
    }
    form.drawButton->setObjectName(u"Button3"_s);
    form.drawButton->setText(u"Tirer la caste ainsi que l'âge ?"_s);
    form.computeButton->setObjectName(u"Button1"_s);
    form.computeButton->setText(u"Calculer les compétences ?"_s);
    chainTabs(lastTab, form.drawButton);

    // Points de Karma, then the profession group, then the attributes.
    auto addSpin = [&](const SpinPlace& place) {
        // The value of Spin indexes both kSpins and form.spins.
        const feuille::SpinInfo& info = feuille::kSpins[static_cast<int>(place.spin)];
        const int caption = build.caption(place.caption, place.panel);
        auto* spin = new SpinEdit(info.lower, info.upper, build.in(place.panel));
        build.captions()->setLabelled(caption, { spin });
        spin->setObjectName(qs(place.control));
        spin->setAccessibleName(qs(info.caption));
        spin->setGeometry(place.box);
        build.looks().apply(spin, Look::HeaderValue);
        // The text of a spin box is shown by its inner line edit, so that is the one put on the
        // caption's line.
        build.onLine(spin->findChild<QLineEdit*>(), spin, place.caption);
        spin->showText(QString::fromStdString(sheet.spinText(place.spin)));
        form.spins[static_cast<int>(place.spin)] = spin;
        chainTabs(lastTab, spin);
    };
    // Picked by its value in Spin, so kSpinPlaces must list the spins in that order. The later
    // loop skips Karma, which would otherwise be built twice.
    addSpin(kSpinPlaces[static_cast<int>(Spin::Karma)]);

    form.professionGroup = new QButtonGroup(content);
    for (const ProfessionPlace& place : kProfessionPlaces) {
        const QString name = qs(feuille::InfoOf(place.profession).name);
        auto* radio = new QRadioButton(build.in(Panel::Profession));
        radio->setObjectName(qs(place.control));
        build.looks().apply(radio, Look::Plain);
        // The blank that opens two captions is the sheet's painting, not part of the name.
        radio->setText(place.blankBefore ? u' ' + name : name);
        radio->setAccessibleName(name);
        radio->move(place.at);
        // The table gives only a position; the size comes from the font and text, so both must be
        // set before this.
        radio->resize(radio->sizeHint());
        form.professionGroup->addButton(radio);
        // Professions count from 1 and the array from 0: value 1 goes to slot 0, as Form::button
        // expects.
        form.professions[static_cast<int>(place.profession) - 1] = radio;
        chainTabs(lastTab, radio);
    }

    for (const SpinPlace& place : kSpinPlaces)
        if (place.spin != Spin::Karma)
            addSpin(place);
    chainTabs(lastTab, form.computeButton);

    for (const FieldPlace& place : kFieldPlaces) {
        const feuille::FieldInfo& info = feuille::kFields[static_cast<int>(place.field)];
        // -1 marks a field without a caption; setLabelled must not be called with it, as it would
        // index outside the items.
        const int caption
            = place.caption.text.empty() ? -1 : build.caption(place.caption, place.panel);
        const Look look = place.field == Field::Message ? Look::Message : Look::HeaderValue;
        // A field whose caption text is empty still takes its line from that caption's y and look;
        // only Message has no line.
        const Caption* line = place.field == Field::Message ? nullptr : &place.caption;
        QLineEdit* e = build.edit(place.panel, qs(place.control), qs(info.name),
            sheet.field(place.field), place.value, look, line);
        if (caption >= 0)
            build.captions()->setLabelled(caption, { e });
        form.fields[static_cast<int>(place.field)] = e;
        chainTabs(lastTab, e);
    }

    for (const Caption& c : kStaticCaptions)
        build.caption(c, c.panel);

    int picture = 0;
    // The number in the name follows the table's order, starting at Image1, so reordering
    // kPictures renames the pictures.
    for (const PicturePlace& place : kPictures) {
        auto* p = new Picture(place.motif, place.framed, content);
        p->setObjectName(u"Image"_s + QString::number(++picture));
        p->setGeometry(place.at);
    }

    // Headers of every column, then the lines, column by column in display order.
    for (const SkillColumn& c : kSkillColumns) {
        const Panel panel = PanelOf(c.group);
        if (c.header)
            build.caption({ feuille::GroupHeader(c.group), c.header->x(), c.header->y(), false,
                              Look::GroupHeader },
                panel);
        // The two headings stand one line height above the column's first row, even where the
        // column has no group header.
        build.caption({ feuille::kScoreHeading, c.scoreX, c.firstRowY - kLineHeight, false,
                          Look::ColumnHeader },
            panel);
        build.caption(
            { feuille::kCsbHeading, c.csbX, c.firstRowY - kLineHeight, false, Look::ColumnHeader },
            panel);
    }
    std::array<int, kSkillColumns.size()> rowsUsed {};
    for (int i = 0; i < feuille::kSkillLineCount; ++i) {
        const feuille::SkillLineInfo& line = feuille::kSkillLines[i];
        const std::size_t column = ColumnIndex(line);
        const SkillColumn& c = kSkillColumns[column];
        // Counts the lines already placed in this column, so its first line is at firstRowY and
        // its third at firstRowY + 2 * kLineHeight. Lines of different columns may alternate
        // without disturbing each other.
        const int y = c.firstRowY + kLineHeight * rowsUsed[column]++;
        const QString caption = qs(line.caption);
        const Panel panel = PanelOf(line.group);
        // A local is enough: `edit` reads the caption through its pointer during the call and
        // keeps only the baseline worked out from it.
        const Caption lineCaption { line.caption, c.captionX, y, false, c.look };
        const int captionIndex = build.caption(lineCaption, panel);

        // Eight bits hold a line index up to 255; a longer table would make names repeat.
        const auto index = static_cast<std::uint8_t>(i);
        // The heading after the caption tells the two boxes of a row apart for assistive tools.
        form.scores[i] = build.edit(panel, ControlName({ TextRef::Kind::Score, index }),
            caption + u' ' + qs(feuille::kScoreHeading), sheet.score(i),
            { { c.scoreX, y }, kSkillBox }, Look::SkillValue, &lineCaption);
        chainTabs(lastTab, form.scores[i]);
        form.csbs[i] = build.edit(panel, ControlName({ TextRef::Kind::Csb, index }),
            caption + u' ' + qs(feuille::kCsbHeading), sheet.csb(i), { { c.csbX, y }, kSkillBox },
            Look::SkillValue, &lineCaption);
        chainTabs(lastTab, form.csbs[i]);
        build.captions()->setLabelled(captionIndex, { form.scores[i], form.csbs[i] });

        // In a column without markers the Form's entry stays null, so users of `markers` must test
        // it.
        if (c.markerX != kNoMarker) {
            QLabel* marker = build.marker(
                panel, QString::fromStdString(sheet.marker(i)), { { c.markerX, y }, kMarkerBox });
            marker->setObjectName(ControlName({ TextRef::Kind::Marker, index }));
            marker->setAccessibleDescription(caption + u" marqueur"_s);
            form.markers[i] = marker;
        }
    }

    // Must follow the last control, since a panel's mask is fitted here once.
    build.finish(kContentSize);
    form.captionLayer = build.captions();
    form.groups = build.groups();
    form.lines = build.lines();
    return form;
}
