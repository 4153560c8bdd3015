#include "looks.h"

#include "table.h"

#include <QApplication>
#include <QFontMetricsF>
#include <QHash>
#include <QStyle>
#include <QStyleFactory>
#include <QWidget>

#include <algorithm>

using namespace Qt::StringLiterals;

// The sheet's pixel layout was drawn for a toolkit that sized a font by its height, ascent plus
// descent, not by its em: a 13-pixel Arial there is about a 12-pixel one here. Qt sets whole
// pixel sizes only, so the font takes the em whose height comes nearest.
QFont FontOfHeight(QFont font, int height)
{
    // The height per em is the face's own, the same at every size, weight and slant of the
    // metric-compatible faces the sheet uses: it is measured once per family, on a plain copy.
    // (Each font measured costs a font-database match, a large part of the start-up.)
    static QHash<QString, qreal> heightPerEm;
    auto known = heightPerEm.constFind(font.family());
    if (known == heightPerEm.cend()) {
        QFont plain(font.family());
        plain.setHintingPreference(font.hintingPreference());
        plain.setPixelSize(height);
        const QFontMetricsF metrics(plain);
        known = heightPerEm.insert(font.family(), (metrics.ascent() + metrics.descent()) / height);
    }
    if (*known > 0)
        font.setPixelSize(std::max(1, qRound(height / *known)));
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

QStyle* SheetStyle()
{
    static QStyle* const fusion = [] {
        QStyle* style = QStyleFactory::create(u"Fusion"_s);
        // It outlives every window, and goes with the application.
        style->setParent(qApp);
        return style;
    }();
    return fusion;
}

QPalette SheetPalette()
{
    QPalette palette = SheetStyle()->standardPalette();
    palette.setColor(QPalette::Window, QColor::fromRgb(kSheetNavy));
    return palette;
}

namespace {

enum class Face { System, SystemSmall, Times, TimesSmall, Statut };

struct LookInfo {
    Look look;
    QRgb colour; // the text colour
    Face face;
    bool bold;
    QRgb background = 0; // for value boxes: their base colour
};

constexpr QRgb kAqua = 0xff00ffff, kSilver = 0xffc0c0c0, kYellow = 0xffffff00,
               kFuchsia = 0xffff00ff, kLime = 0xff00ff00, kRed = 0xffff0000, kWhite = 0xffffffff,
               kBlack = 0xff000000, kBlue = 0xff0000ff;

constexpr std::array<LookInfo, kLookCount> kLooks { {
    { Look::FieldCaption, kAqua, Face::System, true },
    { Look::NinjaCaption, kSilver, Face::System, true },
    { Look::FineArtsCaption, kYellow, Face::System, true },
    { Look::PracticalCaption, kFuchsia, Face::System, true },
    { Look::GroupHeader, kLime, Face::System, true },
    { Look::ColumnHeader, kYellow, Face::TimesSmall, true },
    { Look::Marker, kRed, Face::SystemSmall, true },
    { Look::HeaderCaption, kYellow, Face::Times, true },
    { Look::Statut, kWhite, Face::Statut, true },
    { Look::Total, kRed, Face::System, true },
    { Look::BlockHeader, kYellow, Face::System, true },
    { Look::Legend, kRed, Face::System, true },
    { Look::Plain, kWhite, Face::System, true },
    { Look::HeaderValue, kBlack, Face::System, true, kWhite },
    { Look::SkillValue, kBlack, Face::System, false, kWhite },
    { Look::Message, kYellow, Face::SystemSmall, true, kBlue },
} };
static_assert(
    feuille::RowsFollowTheEnum(kLooks, &LookInfo::look), "one row per look, in the order of Look");

} // namespace

Looks::Looks(QWidget* content)
{
    const QFont system = SystemFont();
    QFont times(u"Times New Roman"_s);
    times.setHintingPreference(system.hintingPreference());
    for (int i = 0; i < kLookCount; ++i) {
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

QColor Looks::colour(Look look) const
{
    return QColor::fromRgb(kLooks[static_cast<int>(look)].colour);
}

void Looks::apply(QWidget* w, Look look) const
{
    if (look == Look::SkillValue)
        return;
    w->setFont(fonts_[static_cast<int>(look)]);
    w->setPalette(palettes_[static_cast<int>(look)]);
}

QWidget* Looks::layer(QWidget* content, Look look) const
{
    auto* layer = new QWidget(content);
    layer->setAttribute(Qt::WA_TransparentForMouseEvents);
    apply(layer, look);
    return layer;
}
