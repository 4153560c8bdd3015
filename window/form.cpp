#include "form.h"

#include "pictures.h"
#include "spinedit.h"
#include "zoomstyle.h"

#include <QAbstractSpinBox>
#include <QApplication>
#include <QButtonGroup>
#include <QLabel>
#include <QLineEdit>
#include <QPaintEvent>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>
#include <QStyleOption>

#include <optional>
#include <vector>

using namespace Qt::StringLiterals;
using feuille::Field;
using feuille::Profession;
using feuille::SkillGroup;
using feuille::Spin;

namespace {

QString qs(std::string_view s) { return QString::fromUtf8(s.data(), static_cast<qsizetype>(s.size())); }

// ---- Looks: a colour and a font for each kind of text on the sheet. ----

enum class Look {
    FieldCaption, // attribute block and Bugeï captions
    NinjaCaption,
    FineArtsCaption,
    PracticalCaption, // practical arts, languages, magic school, yogas
    GroupHeader,
    ColumnHeader, // "Score" / "CSB"
    Marker,
    HeaderCaption, // caste, age, rank, honour and status captions
    Statut,
    Total,
    BlockHeader, // "Attributs", "Permanent", "Jdp"
    Legend,
    Plain, // the date line, the profession buttons
    HeaderValue, // value boxes of the header and attribute block
    SkillValue,
    Message,
    Count
};

enum class Face { System, SystemSmall, Times, TimesSmall, Statut };

} // namespace

// The sheet's pixel layout was drawn for a toolkit that sized a font by its height, ascent plus
// descent, not by its em: a 13-pixel Arial there is about a 12-pixel one here. Qt sets whole
// pixel sizes only, so the font takes the em whose height comes nearest.
QFont FontOfHeight(QFont font, int height)
{
    font.setPixelSize(height);
    const QFontMetricsF metrics(font);
    const qreal heightPerEm = (metrics.ascent() + metrics.descent()) / height;
    if (heightPerEm > 0)
        font.setPixelSize(std::max(1, qRound(height / heightPerEm)));
    return font;
}

// The system font: Arial, whose metrics the layout was drawn for; fontconfig gives a
// metric-compatible face (e.g. Liberation Sans) where Arial is missing. A wider desktop font
// would push the captions into their boxes.
QFont SystemFont()
{
    QFont f(u"Arial"_s);
    // Unhinted outlines are quicker to rasterise, which shows at start-up with some 60 glyphs
    // in each of six faces; at these sizes antialiasing keeps them crisp enough.
    f.setHintingPreference(QFont::PreferNoHinting);
    return FontOfHeight(f, 13);
}

namespace {

struct LookInfo {
    QRgb colour; // the text colour
    Face face;
    bool bold;
    QRgb background = 0; // for value boxes: their base colour
};

constexpr QRgb kNavy = 0xff000080, kAqua = 0xff00ffff, kSilver = 0xffc0c0c0, kYellow = 0xffffff00,
               kFuchsia = 0xffff00ff, kLime = 0xff00ff00, kRed = 0xffff0000, kWhite = 0xffffffff,
               kBlack = 0xff000000, kBlue = 0xff0000ff;

constexpr std::array<LookInfo, static_cast<int>(Look::Count)> kLooks { {
    { kAqua, Face::System, true }, // FieldCaption
    { kSilver, Face::System, true }, // NinjaCaption
    { kYellow, Face::System, true }, // FineArtsCaption
    { kFuchsia, Face::System, true }, // PracticalCaption
    { kLime, Face::System, true }, // GroupHeader
    { kYellow, Face::TimesSmall, true }, // ColumnHeader
    { kRed, Face::SystemSmall, true }, // Marker
    { kYellow, Face::Times, true }, // HeaderCaption
    { kWhite, Face::Statut, true }, // Statut
    { kRed, Face::System, true }, // Total
    { kYellow, Face::System, true }, // BlockHeader
    { kRed, Face::System, true }, // Legend
    { kWhite, Face::System, true }, // Plain
    { kBlack, Face::System, true, kWhite }, // HeaderValue
    { kBlack, Face::System, false, kWhite }, // SkillValue
    { kYellow, Face::SystemSmall, true, kBlue }, // Message
} };

// Fonts and palettes are made once per look and shared. The value boxes sit on the content,
// whose own font is the skill boxes'; the markers share one transparent container that carries
// their font and colour (setting fonts and palettes one widget at a time was a large part of
// start-up).
class Looks {
public:
    explicit Looks(QWidget* content)
    {
        const QFont system = SystemFont();
        QFont times(u"Times New Roman"_s);
        times.setHintingPreference(system.hintingPreference());
        for (int i = 0; i < static_cast<int>(Look::Count); ++i) {
            const LookInfo& info = kLooks[i];
            QFont font = info.face == Face::Times || info.face == Face::TimesSmall ? times : system;
            font.setBold(info.bold);
            if (info.face == Face::Statut) {
                font.setItalic(true);
                font.setUnderline(true);
            }
            const bool small = info.face == Face::SystemSmall || info.face == Face::TimesSmall;
            fonts_[i] = FontOfHeight(font, small ? 11 : 13);
            QPalette palette;
            if (info.background) {
                palette.setColor(QPalette::Base, QColor::fromRgb(info.background));
                palette.setColor(QPalette::Text, QColor::fromRgb(info.colour));
            } else {
                palette.setColor(QPalette::WindowText, QColor::fromRgb(info.colour));
            }
            palettes_[i] = palette;
        }
        content->setFont(font(Look::SkillValue));
    }

    const QFont& font(Look look) const { return fonts_[static_cast<int>(look)]; }
    QColor colour(Look look) const { return QColor::fromRgb(kLooks[static_cast<int>(look)].colour); }

    // For a control: its own font and palette, unless the content's are the look's.
    void apply(QWidget* w, Look look) const
    {
        if (look == Look::SkillValue)
            return;
        w->setFont(fonts_[static_cast<int>(look)]);
        w->setPalette(palettes_[static_cast<int>(look)]);
    }

    // A transparent widget over the whole content whose children all take the look.
    QWidget* layer(QWidget* content, Look look) const
    {
        auto* layer = new QWidget(content);
        layer->setAttribute(Qt::WA_TransparentForMouseEvents);
        apply(layer, look);
        return layer;
    }

private:
    std::array<QFont, static_cast<int>(Look::Count)> fonts_;
    std::array<QPalette, static_cast<int>(Look::Count)> palettes_;
};

// ---- The header and attribute block. ----

struct Caption {
    std::string_view text; // empty: the value has no caption of its own
    int x, y;
    bool rightEdge = false; // x is where the caption ends (captions set flush left of a column)
    Look look = Look::FieldCaption;
};

struct FieldPlace {
    Field field;
    Caption caption; // a Jdp box's has no text: it is the line of its row's attribute caption
    QRect value;
};

constexpr int kAttributeRowY = 128; // first attribute row, 24 pixels apart
constexpr int kDerivedRowY = 112; // first row of NMA .. PAS and of Bagarre .. Magie

constexpr QRect attributeRow(int x, int row, int w, int h) { return { x, kAttributeRowY + 24 * row, w, h }; }
// The attribute captions end at x 100, 8 pixels below the top of their row.
constexpr Caption attributeCaption(std::string_view text, int row) { return { text, 100, kAttributeRowY + 8 + 24 * row, true }; }
constexpr QRect derivedRow(int x, int row, int w) { return { x, kDerivedRowY + 24 * row, w, 24 }; }
constexpr Caption derivedCaption(std::string_view text, int valueX, int row) { return { text, valueX - 4, kDerivedRowY + 24 * row, true }; }

// The value fields, in tab order (after the buttons, the profession group and the attributes).
// The Jdp boxes share the attribute rows and have no caption of their own.
const std::array<FieldPlace, feuille::kFieldCount> kFieldPlaces { {
    { Field::Caste, { "Caste de naissance", 240, 8, false, Look::HeaderCaption }, { 344, 8, 161, 17 } },
    { Field::Age, { "Age", 240, 32, false, Look::HeaderCaption }, { 272, 32, 33, 17 } },
    { Field::Rank, { "Rang", 320, 32, false, Look::HeaderCaption }, { 352, 32, 81, 17 } },
    { Field::PointPool, { "Nombre de points à répartir", 176, 56 }, { 360, 56, 33, 24 } },
    { Field::Honour, { "HONNEUR", 416, 56, false, Look::HeaderCaption }, { 480, 56, 33, 17 } },
    { Field::StatusGroup, { "De groupe", 440, 96, false, Look::HeaderCaption }, { 512, 96, 33, 17 } },
    { Field::StatusPersonal, { "Personnel", 440, 112, false, Look::HeaderCaption }, { 512, 112, 33, 17 } },
    { Field::SocialMin, { "Social Mini.", 440, 128, false, Look::HeaderCaption }, { 512, 128, 33, 17 } },
    { Field::SocialMax, { "Social Maxi.", 440, 144, false, Look::HeaderCaption }, { 512, 144, 33, 17 } },
    { Field::Message, {}, { 16, 88, 409, 17 } },
    { Field::JdpForce, attributeCaption({}, 0), attributeRow(168, 0, 33, 24) },
    { Field::JdpAgilite, attributeCaption({}, 1), attributeRow(168, 1, 33, 24) },
    { Field::JdpVitesse, attributeCaption({}, 2), attributeRow(168, 2, 33, 24) },
    { Field::JdpSante, attributeCaption({}, 3), attributeRow(168, 3, 33, 24) },
    { Field::JdpIntelligence, attributeCaption({}, 4), attributeRow(168, 4, 33, 24) },
    { Field::JdpVolonte, attributeCaption({}, 5), attributeRow(168, 5, 33, 24) },
    { Field::Nma, derivedCaption("NMA", 280, 0), derivedRow(280, 0, 25) },
    { Field::Zanshin, derivedCaption("ZANSHIN", 280, 1), derivedRow(280, 1, 25) },
    { Field::Mb, derivedCaption("MB", 280, 2), derivedRow(280, 2, 17) },
    { Field::Va, derivedCaption("V.A", 280, 3), derivedRow(280, 3, 17) },
    { Field::Pab, derivedCaption("PAB", 280, 4), derivedRow(280, 4, 25) },
    { Field::Pap, derivedCaption("PAP", 280, 5), derivedRow(280, 5, 25) },
    { Field::Pas, derivedCaption("PAS", 280, 6), derivedRow(280, 6, 25) },
    { Field::Bagarre, derivedCaption("Bagarre", 392, 0), derivedRow(392, 0, 25) },
    { Field::Escalade, derivedCaption("Escalade", 392, 1), derivedRow(392, 1, 25) },
    { Field::Saut, derivedCaption("Saut", 392, 2), derivedRow(392, 2, 25) },
    { Field::Natation, derivedCaption("Natation", 392, 3), derivedRow(392, 3, 25) },
    { Field::EquipNinja, derivedCaption("Equip. Ninja", 392, 4), derivedRow(392, 4, 25) },
    { Field::Magie, derivedCaption("Magie", 392, 5), derivedRow(392, 5, 25) },
    { Field::Total, { "TOTAL", 56, 272, false, Look::Total }, { 104, 272, 33, 17 } },
    { Field::BareHandDamage, { "Dommages à mains nues", 224, 280 }, { 400, 280, 33, 17 } },
    { Field::DamageBonus, { "Bonus aux dommages", 464, 280 }, { 616, 280, 25, 17 } },
} };

// The spin boxes in tab order: Points de Karma, then FORCE .. VOLONTE down the attribute rows.
struct SpinPlace {
    Spin spin;
    Caption caption;
    QRect box;
};
constexpr SpinPlace attributeSpin(Spin s, std::string_view caption, int row)
{
    return { s, attributeCaption(caption, row), attributeRow(104, row, 41, 26) };
}
const std::array<SpinPlace, feuille::kSpinCount> kSpinPlaces { {
    { Spin::Karma, { "Points de Karma", 8, 56 }, { 120, 54, 41, 26 } },
    attributeSpin(Spin::Force, "FORCE", 0),
    attributeSpin(Spin::Agilite, "AGILITE", 1),
    attributeSpin(Spin::Vitesse, "VITESSE", 2),
    attributeSpin(Spin::Sante, "SANTE", 3),
    attributeSpin(Spin::Intelligence, "INTELLIGENCE", 4),
    attributeSpin(Spin::Volonte, "VOLONTE", 5),
} };

// The profession buttons, two rows in the top-left corner, in tab order; their names and
// captions are the core's (kProfessions).
struct ProfessionPlace {
    Profession profession;
    QPoint at;
};
constexpr std::array<ProfessionPlace, feuille::kProfessionCount> kProfessionPlaces { {
    { Profession::Shugenja, { 0, 0 } },
    { Profession::Budoka, { 80, 0 } },
    { Profession::Yakuza, { 152, 0 } },
    { Profession::Bushi, { 0, 24 } },
    { Profession::Ninja, { 80, 24 } },
    { Profession::Gakusho, { 152, 24 } },
} };

// Captions that stand for no field.
constexpr std::array<Caption, 8> kStaticCaptions { {
    { "Attributs", 16, 112, false, Look::BlockHeader },
    { "Permanent", 88, 112, false, Look::BlockHeader },
    { "Jdp", 176, 112, false, Look::BlockHeader },
    { "STATUT", 472, 80, false, Look::Statut },
    { "Mars 1997", 240, 704, false, Look::Plain },
    { "Légende :", 536, 696, false, Look::Legend },
    { "+ Compétences à bonus", 536, 712, false, Look::Legend },
    { "* Compétences acquises au départ", 536, 728, false, Look::Legend },
} };

struct PicturePlace {
    Motif motif;
    bool framed;
    QRect at;
};
constexpr std::array<PicturePlace, 4> kPictures { {
    { Motif::Landscape, true, { 448, 168, 105, 97 } },
    { Motif::Lantern, false, { 312, 672, 57, 97 } },
    { Motif::Sword, false, { 376, 672, 57, 97 } },
    { Motif::Gate, false, { 440, 672, 57, 97 } },
} };

// ---- The skill groups: one row per display column of a group. ----

constexpr int kNoMarker = -1;
constexpr int kLineHeight = 16; // rows of a column; the boxes, 17 high, overlap by one pixel

struct SkillColumn {
    SkillGroup group;
    int column;
    std::optional<QPoint> header; // the group's header, on its first column
    int captionX, scoreX, csbX, markerX, firstRowY;
    Look look;
};
constexpr std::array<SkillColumn, 13> kSkillColumns { {
    { SkillGroup::Bugei, 1, QPoint(0, 288), 0, 104, 136, 168, 312, Look::FieldCaption },
    { SkillGroup::Bugei, 2, {}, 184, 288, 320, 352, 312, Look::FieldCaption },
    { SkillGroup::Bugei, 3, {}, 368, 472, 504, 536, 312, Look::FieldCaption },
    { SkillGroup::Bugei, 4, {}, 552, 672, 704, 736, 304, Look::FieldCaption },
    { SkillGroup::NinjaSkills, 1, QPoint(552, 72), 584, 688, 720, kNoMarker, 88, Look::NinjaCaption },
    { SkillGroup::NinjaArts, 1, QPoint(584, 176), 584, 688, 720, kNoMarker, 192, Look::NinjaCaption },
    { SkillGroup::FineArts, 1, QPoint(0, 456), 0, 104, 136, 168, 472, Look::FineArtsCaption },
    { SkillGroup::FineArts, 2, {}, 184, 288, 320, 352, 472, Look::FineArtsCaption },
    { SkillGroup::FineArts, 3, {}, 368, 472, 504, 536, 472, Look::FineArtsCaption },
    { SkillGroup::PracticalArts, 1, QPoint(560, 432), 560, 664, 696, 728, 448, Look::PracticalCaption },
    { SkillGroup::Languages, 1, QPoint(0, 608), 0, 104, 136, 168, 624, Look::PracticalCaption },
    { SkillGroup::MagicSchool, 1, QPoint(176, 608), 184, 288, 320, 352, 624, Look::PracticalCaption },
    { SkillGroup::Yoga, 1, QPoint(368, 608), 368, 472, 504, 536, 624, Look::PracticalCaption },
} };
constexpr QSize kSkillBox { 25, 17 };
constexpr QSize kContentSize { 760, 778 }; // everything above, with a margin of 8 or more
constexpr QSize kMarkerBox { 16, 17 };

const SkillColumn& columnOf(const feuille::SkillLineInfo& line)
{
    for (const SkillColumn& c : kSkillColumns)
        if (c.group == line.group && c.column == line.column)
            return c;
    Q_UNREACHABLE();
}

} // namespace

// ---- Value text on its caption's line. ----

// A value box shows its text where its caption's text stands: aligned to the top of the box and
// moved so that both share a baseline (the Jdp boxes share their row's attribute caption's). The
// text's line may rise to the box's top edge: the top of a line's ascent holds no ink, so the
// letters stay clear of the frame. Across, one pixel (a whole number of zoomed pixels) parts the
// text from the left frame and none from the right one, so that two bold digits fit the 17-pixel
// boxes. The zoom places the lines again.
struct ValueLine {
    QLineEdit* edit; // a spin box's own line edit for a spin box
    QAbstractSpinBox* spin; // null for a plain value box
    qreal baseline; // the caption's, in pixels of the content at 100 %
};
struct ValueLines {
    std::vector<ValueLine> lines;
};

namespace {

void placeText(const ValueLine& line, qreal zoom)
{
    // Where the line edit lays its text out, its contents, and the box, in pixels of the content.
    QRect contents, box;
    if (QAbstractSpinBox* spin = line.spin) {
        QStyleOptionSpinBox option;
        option.initFrom(spin);
        option.frame = spin->hasFrame();
        option.buttonSymbols = spin->buttonSymbols();
        option.subControls = QStyle::SC_All;
        contents = spin->style()->subControlRect(QStyle::CC_SpinBox, &option, QStyle::SC_SpinBoxEditField, spin);
        contents.translate(spin->pos());
        box = spin->geometry();
    } else {
        QStyleOptionFrame option;
        option.initFrom(line.edit);
        option.lineWidth = line.edit->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &option, line.edit);
        contents = line.edit->style()->subElementRect(QStyle::SE_LineEditContents, &option, line.edit);
        contents.translate(line.edit->pos());
        box = line.edit->geometry();
    }
    // A top-aligned QLineEdit sets its text one pixel below the top of its contents, and keeps
    // two pixels on either side.
    constexpr int kLineEditTop = 1, kLineEditSide = 2;
    const QFontMetricsF metrics(line.edit->font());
    const int lineTop = contents.top() + kLineEditTop;
    int shift = qRound(line.baseline * zoom - (lineTop + metrics.ascent()));
    shift = std::min(shift, contents.bottom() + 1 - QFontMetrics(line.edit->font()).height() - lineTop);
    shift = std::max(shift, box.top() - lineTop);
    line.edit->setTextMargins(static_cast<int>(zoom) - kLineEditSide, shift, -kLineEditSide, 0);
}

// ---- Building. ----

// The captions (field captions, headers, the legend, the date line) take no input and never
// change, so one widget under all the others paints them all from the layout tables instead of
// some 150 labels. Their meaning reaches assistive tools through the accessible names of the
// controls they caption.
class CaptionLayer final : public QWidget {
public:
    CaptionLayer(const Looks& looks, QWidget* content)
        : QWidget(content)
    {
        for (int i = 0; i < static_cast<int>(Look::Count); ++i) {
            fonts_[i] = looks.font(static_cast<Look>(i));
            colours_[i] = looks.colour(static_cast<Look>(i));
        }
        setAttribute(Qt::WA_TransparentForMouseEvents);
    }

    void add(const Caption& c)
    {
        constexpr int kRoom = 400; // wider than any caption: the text is aligned in it, never clipped
        const int left = c.rightEdge ? c.x - kRoom : c.x;
        const int flags = Qt::TextDontClip | Qt::AlignTop | (c.rightEdge ? Qt::AlignRight : Qt::AlignLeft);
        items_.push_back({ QRect(left, c.y, kRoom, kCaptionHeight), {}, flags, qs(c.text), c.look });
    }

    // The captions are laid out at 100 % and painted through a scale, so they keep their
    // places among the zoomed controls exactly.
    void setScale(qreal scale)
    {
        scale_ = scale;
        update();
    }

    std::vector<PaintedCaption> painted() const
    {
        std::vector<PaintedCaption> out;
        out.reserve(items_.size());
        for (const Item& item : items_)
            out.push_back({ item.text, fonts_[static_cast<int>(item.look)], item.box, item.flags, scale_ });
        return out;
    }

protected:
    void paintEvent(QPaintEvent* event) override
    {
        QPainter p(this);
        QRect dirty = event->rect();
        if (scale_ != 1) {
            p.scale(scale_, scale_);
            dirty = p.transform().inverted().mapRect(dirty).adjusted(-1, -1, 1, 1);
        }
        for (Item& item : items_) {
            if (!dirty.intersects(item.drawn.isNull() ? item.box : item.drawn))
                continue;
            p.setFont(fonts_[static_cast<int>(item.look)]);
            p.setPen(colours_[static_cast<int>(item.look)]);
            p.drawText(item.box, item.flags, item.text, &item.drawn);
        }
    }

private:
    static constexpr int kCaptionHeight = 17;
    struct Item {
        QRect box;
        QRect drawn; // where the text went, once painted
        int flags;
        QString text;
        Look look;
    };
    std::array<QFont, static_cast<int>(Look::Count)> fonts_;
    std::array<QColor, static_cast<int>(Look::Count)> colours_;
    std::vector<Item> items_;
    qreal scale_ = 1;
};

class Builder {
public:
    explicit Builder(QWidget* content)
        : content_(content)
        , looks_(content)
        , captions_(new CaptionLayer(looks_, content))
        , lines_(std::make_shared<ValueLines>())
    {
    }

    void caption(const Caption& c) { captions_->add(c); }

    // The font goes in before the text, so the text is laid out once. A box on a caption's line
    // shows its text on that line.
    QLineEdit* edit(const QString& name, const QString& accessibleName, std::string_view text, QRect at, Look look,
        const Caption* line)
    {
        auto* e = new QLineEdit(content_);
        e->setObjectName(name);
        e->setAccessibleName(accessibleName);
        e->setGeometry(at);
        looks_.apply(e, look);
        if (line)
            onLine(e, nullptr, *line);
        e->setText(qs(text));
        return e;
    }

    void onLine(QLineEdit* edit, QAbstractSpinBox* spin, const Caption& c)
    {
        // Captions are painted top-aligned: their baseline is their ascent below their top.
        const ValueLine line { edit, spin, c.y + QFontMetricsF(looks_.font(c.look)).ascent() };
        if (spin)
            spin->setAlignment(Qt::AlignLeft | Qt::AlignTop);
        else
            edit->setAlignment(Qt::AlignLeft | Qt::AlignTop);
        placeText(line, 1);
        lines_->lines.push_back(line);
    }

    QLabel* marker(const QString& text, QRect at)
    {
        if (!markers_)
            markers_ = looks_.layer(content_, Look::Marker);
        auto* l = new QLabel(text, markers_);
        l->setGeometry(at);
        return l;
    }

    const Looks& looks() const { return looks_; }
    QWidget* captions() const { return captions_; }
    std::shared_ptr<ValueLines> lines() const { return lines_; }

    // The layers cover the whole content.
    void finish(QSize size)
    {
        content_->setFixedSize(size);
        captions_->setGeometry({ {}, size });
        if (markers_)
            markers_->setGeometry({ {}, size });
    }

private:
    QWidget* content_;
    Looks looks_;
    CaptionLayer* captions_;
    std::shared_ptr<ValueLines> lines_;
    QWidget* markers_ = nullptr;
};

void chainTabs(QWidget*& previous, QWidget* next)
{
    if (previous)
        QWidget::setTabOrder(previous, next);
    previous = next;
}

} // namespace

std::vector<PaintedCaption> PaintedCaptions(const QWidget* content)
{
    for (const QObject* child : content->children())
        if (const auto* layer = dynamic_cast<const CaptionLayer*>(child))
            return layer->painted();
    return {};
}

QString MarkerName(int markerIndex)
{
    // The sheet numbers its markers in two runs: 68 from Label164, then five from Label238.
    constexpr int kFirstRun = 231 - 164 + 1;
    return u"Label"_s + QString::number(markerIndex < kFirstRun ? 164 + markerIndex : 238 + markerIndex - kFirstRun);
}

Form BuildForm(QWidget* content, const feuille::CharacterSheet& sheet)
{
    Form form;
    form.content = content;
    Builder build(content);
    QWidget* lastTab = nullptr;


    form.drawButton = new QPushButton(content);
    form.computeButton = new QPushButton(content);
    const std::array<std::pair<QPushButton*, QRect>, 2> buttons { { { form.drawButton, { 536, 8, 209, 25 } },
        { form.computeButton, { 536, 40, 209, 25 } } } };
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
        const feuille::SpinInfo& info = feuille::kSpins[static_cast<int>(place.spin)];
        build.caption(place.caption);
        auto* spin = new SpinEdit(info.lower, info.upper, content);
        spin->setObjectName(qs(info.control));
        spin->setAccessibleName(qs(info.caption));
        spin->setGeometry(place.box);
        build.looks().apply(spin, Look::HeaderValue);
        build.onLine(spin->findChild<QLineEdit*>(), spin, place.caption);
        spin->showText(QString::fromStdString(sheet.spinText(place.spin)));
        form.spins[static_cast<int>(place.spin)] = spin;
        chainTabs(lastTab, spin);
    };
    addSpin(kSpinPlaces[0]);

    form.professionGroup = new QButtonGroup(content);
    for (const ProfessionPlace& place : kProfessionPlaces) {
        const feuille::ProfessionInfo& info = feuille::InfoOf(place.profession);
        auto* radio = new QRadioButton(content);
        radio->setObjectName(qs(info.control));
        build.looks().apply(radio, Look::Plain);
        radio->setText(qs(info.caption));
        radio->move(place.at);
        radio->resize(radio->sizeHint());
        form.professionGroup->addButton(radio);
        form.professions[static_cast<int>(place.profession) - 1] = radio;
        chainTabs(lastTab, radio);
    }

    for (std::size_t i = 1; i < kSpinPlaces.size(); ++i)
        addSpin(kSpinPlaces[i]);
    chainTabs(lastTab, form.computeButton);

    for (const FieldPlace& place : kFieldPlaces) {
        const feuille::FieldInfo& info = feuille::kFields[static_cast<int>(place.field)];
        if (!place.caption.text.empty())
            build.caption(place.caption);
        const Look look = place.field == Field::Message ? Look::Message : Look::HeaderValue;
        const Caption* line = place.field == Field::Message ? nullptr : &place.caption;
        QLineEdit* e = build.edit(qs(info.control), qs(info.name), sheet.field(place.field), place.value, look, line);
        form.fields[static_cast<int>(place.field)] = e;
        chainTabs(lastTab, e);
    }

    for (const Caption& c : kStaticCaptions)
        build.caption(c);

    int picture = 0;
    for (const PicturePlace& place : kPictures) {
        auto* p = new Picture(place.motif, place.framed, content);
        p->setObjectName(u"Image"_s + QString::number(++picture));
        p->setGeometry(place.at);
    }

    // Headers of every column, then the lines, column by column in display order.
    for (const SkillColumn& c : kSkillColumns) {
        if (c.header)
            build.caption({ feuille::GroupHeader(c.group), c.header->x(), c.header->y(), false, Look::GroupHeader });
        build.caption({ "Score", c.scoreX, c.firstRowY - kLineHeight, false, Look::ColumnHeader });
        build.caption({ "CSB", c.csbX, c.firstRowY - kLineHeight, false, Look::ColumnHeader });
    }
    std::array<int, kSkillColumns.size()> rowsUsed {};
    for (int i = 0; i < feuille::kSkillLineCount; ++i) {
        const feuille::SkillLineInfo& line = feuille::kSkillLines[i];
        const SkillColumn& c = columnOf(line);
        const int y = c.firstRowY + kLineHeight * rowsUsed[static_cast<std::size_t>(&c - kSkillColumns.data())]++;
        const QString caption = qs(line.caption);
        const Caption lineCaption { line.caption, c.captionX, y, false, c.look };
        build.caption(lineCaption);

        const QString number = QString::number(i + 1);
        const QString scoreName = line.scoreControl.empty() ? u"Score"_s + number : qs(line.scoreControl);
        const QString csbName = line.csbControl.empty() ? u"CSB"_s + number : qs(line.csbControl);
        form.scores[i] = build.edit(scoreName, caption + u" Score"_s, sheet.score(i), { { c.scoreX, y }, kSkillBox }, Look::SkillValue, &lineCaption);
        chainTabs(lastTab, form.scores[i]);
        form.csbs[i] = build.edit(csbName, caption + u" CSB"_s, sheet.csb(i), { { c.csbX, y }, kSkillBox }, Look::SkillValue, &lineCaption);
        chainTabs(lastTab, form.csbs[i]);

        if (c.markerX != kNoMarker) {
            QLabel* marker = build.marker(QString::fromStdString(sheet.marker(i)), { { c.markerX, y }, kMarkerBox });
            marker->setObjectName(MarkerName(feuille::MarkerIndex(i)));
            marker->setAccessibleDescription(caption + u" marqueur"_s);
            form.markers[i] = marker;
        }
    }

    build.finish(kContentSize);
    form.captions = build.captions();
    form.lines = build.lines();
    return form;
}

// ---- Zoom. ----

// What the zoom scales from: each control's place and, where it has one of its own, its font,
// as BuildForm left them. The controls that take their font from the content or from the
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
    base.places.push_back({ w, w->geometry(), w->testAttribute(Qt::WA_SetFont) ? std::optional(w->font()) : std::nullopt });
}

std::shared_ptr<FormPlaces> notePlaces(const Form& form)
{
    auto base = std::make_shared<FormPlaces>();
    base->contentSize = form.content->size();
    base->contentFont = form.content->font();
    base->style = new ZoomStyle(form.content);
    for (QWidget* w : form.content->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        note(*base, w);
        // The controls draw their frames, indicators and arrows through the zoom's style.
        if (qobject_cast<QLineEdit*>(w) || qobject_cast<QAbstractSpinBox*>(w) || qobject_cast<QAbstractButton*>(w))
            w->setStyle(base->style);
        // A plain widget is a layer (the markers'): its children are placed on the sheet too.
        // The controls' own children (a spin box's line edit) are laid out by their control.
        if (w->metaObject() == &QWidget::staticMetaObject)
            for (QWidget* child : w->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
                note(*base, child);
    }
    return base;
}

// Edges are scaled, not sizes, so boxes that touch or overlap by a pixel at 100 % still do.
QRect scaled(const QRect& r, qreal f)
{
    const int left = qRound(r.x() * f), top = qRound(r.y() * f);
    return { left, top, qRound((r.x() + r.width()) * f) - left, qRound((r.y() + r.height()) * f) - top };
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
        placeText(line, f);
    form.content->setFixedSize(scaled(QRect({}, base.contentSize), f).size());
    static_cast<CaptionLayer*>(form.captions)->setScale(f);
}
