#include "looks.h"

#include "table.h"

#include <QApplication>
#include <QFontDatabase>
#include <QFontInfo>
#include <QFontMetricsF>
#include <QHash>
#include <QStyle>
#include <QStyleFactory>
#include <QWidget>

#include <fontconfig/fontconfig.h>

#include <algorithm>
#include <chrono>
#include <system_error>
#include <thread>
#include <utility>

using namespace Qt::StringLiterals;

// The sheet's pixel layout was drawn for a toolkit that sized a font by its height, ascent plus
// descent, not by its em: a 13-pixel Arial there is about a 12-pixel one here. Qt sets whole
// pixel sizes only, so the font takes the em whose height comes nearest.
QFont FontOfHeight(QFont font, int height)
{
    // The height per em is the face's own, the same at every size, weight and slant of the
    // metric-compatible faces the sheet uses: it is measured once per list of families. Each
    // font measured costs a font-database match, so it is measured on the font asked for at the
    // size the sheet's own faces give it: the match it makes is the one the font itself then
    // uses.
    static QHash<QStringList, qreal> heightPerEm;
    auto known = heightPerEm.constFind(font.families());
    if (known == heightPerEm.cend()) {
        constexpr qreal kSheetFacesHeightPerEm = 1.117; // Liberation Sans's, Serif's 1.107
        QFont measured = font;
        measured.setPixelSize(std::max(1, qRound(height / kSheetFacesHeightPerEm)));
        const QFontMetricsF metrics(measured);
        known = heightPerEm.insert(
            font.families(), (metrics.ascent() + metrics.descent()) / measured.pixelSize());
    }
    if (*known > 0)
        font.setPixelSize(std::max(1, qRound(height / *known)));
    return font;
}

namespace {

// The faces the layout was drawn for, Arial's and Times New Roman's, with the faces made with
// their metrics first (fontconfig may give Arial's name another face), and how wide the sheet's
// kinds of letters (kSamples: digits and signs, small letters, capitals) are in them, per pixel
// of the font's height, regular then bold (measured in Liberation).
const std::array<QString, 3> kSamples { u"0123456789+-"_s, u"abcdefghijklmnopqrstuvwxyz"_s,
    u"ABCDEFGHIJKLMNOPQRSTUVWXYZ"_s };
struct Design {
    QStringList faces;
    std::array<qreal, 3> regular, bold;
};
const Design& sansDesign()
{
    static const Design d { { u"Liberation Sans"_s, u"Arimo"_s, u"Arial"_s },
        { 5.7983, 11.3917, 15.7632 }, { 5.7983, 12.5324, 16.0105 } };
    return d;
}
const Design& serifDesign()
{
    static const Design d { { u"Liberation Serif"_s, u"Tinos"_s, u"Times New Roman"_s },
        { 5.3252, 10.7835, 15.6512 }, { 5.3305, 11.4891, 16.5551 } };
    return d;
}

// The design's faces a font asks for: the first the system has, alone, or all of them when it
// has none (its font configuration then gives another face). That face is the one a font asking
// for all of them takes; asked for alone, it makes its list of faces to fall back on for letters
// it lacks only when one is missing, instead of at its first use. Found in the system's list of
// families, as fonts find them: asking whether it has each face would resolve each name as an
// alias through the font configuration, a font-database match each. Its callers keep the answer.
QStringList facesOf(const Design& design)
{
    const QStringList installed = QFontDatabase::families();
    const auto face = std::find_if(design.faces.cbegin(), design.faces.cend(),
        [&](const QString& f) { return installed.contains(f); });
    return face == design.faces.cend() ? design.faces : QStringList { *face };
}

// A face the system gives in place of the design's, wider, is narrowed until each kind of letter
// is no wider than in the design, so that the texts keep the places drawn for them; one as wide
// or narrower is left as it is.
QFont fitted(QFont font, const Design& design)
{
    static QHash<std::pair<QStringList, bool>, int> stretches;
    const auto key = std::pair { font.families(), font.bold() };
    auto known = stretches.constFind(key);
    if (known == stretches.cend()) {
        qreal narrowest = 1;
        if (!design.faces.contains(QFontInfo(font).family())) {
            const QFontMetricsF metrics(font);
            const qreal height = metrics.ascent() + metrics.descent();
            const std::array<qreal, 3>& widths = font.bold() ? design.bold : design.regular;
            for (std::size_t k = 0; k < kSamples.size(); ++k)
                narrowest = std::min(
                    narrowest, widths[k] * height / metrics.horizontalAdvance(kSamples[k]));
        }
        known = stretches.insert(key, std::max(50, qFloor(100 * narrowest)));
    }
    if (*known != 100)
        font.setStretch(*known);
    return font;
}

} // namespace

// The system font: Arial's metrics, which the layout was drawn for.
QFont SystemFont()
{
    QFont f;
    static const QStringList faces = facesOf(sansDesign());
    f.setFamilies(faces);
    // Unhinted outlines are quicker to rasterise, and at these sizes antialiasing keeps them
    // crisp enough.
    f.setHintingPreference(QFont::PreferNoHinting);
    return fitted(FontOfHeight(f, 13), sansDesign());
}

bool FontsAvailable()
{
    // The platform plugin's own fonts answer at once where it has any. The minimal plugin knows
    // none of its own, while the system may have many: fontconfig, where every other plugin
    // finds them, says, from a configuration of its own that goes with the answer.
    if (QFontMetricsF(SystemFont()).inFont(u'A'))
        return true;
    FcConfig* system = FcInitLoadConfigAndFonts();
    if (!system)
        return false;
    const FcFontSet* fonts = FcConfigGetFonts(system, FcSetSystem);
    const bool any = fonts && fonts->nfont > 0;
    FcConfigDestroy(system);
    return any;
}

FontsPreload* FontsPreload::running_ = nullptr;

FontsPreload::FontsPreload()
{
    // fontconfig keeps the configuration the first caller loads, whichever thread that is; a
    // second caller meanwhile loads one of its own and drops it, so an early font costs time,
    // never a wrong font.
    try {
        thread_ = std::thread([] {
            // A thread just made starts on the core of the thread that made it, where it would
            // take turns with the toolkit's start; woken from a sleep, however short, it is put
            // on an idle core if there is one, and loads beside it.
            std::this_thread::sleep_for(std::chrono::nanoseconds(1));
            FcInit();
        });
        running_ = this;
    } catch (const std::system_error&) {
        // No thread to spare: the fonts load where they are first asked for.
    }
}

FontsPreload::~FontsPreload()
{
    Await();
    if (running_ == this)
        running_ = nullptr;
}

void FontsPreload::Await()
{
    if (running_ && running_->thread_.joinable())
        running_->thread_.join();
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

namespace {

// The toolkit's own light palette, which a desktop theme would replace (the style's standard
// palette is the theme's too): each role's colour when active or inactive, then when disabled.
struct PaletteRow {
    QPalette::ColorRole role;
    QRgb normal, disabled;
};
constexpr std::array<PaletteRow, 21> kLightPalette { {
    { QPalette::WindowText, 0xff000000, 0xffbebebe },
    { QPalette::Button, 0xffefefef, 0xffefefef },
    { QPalette::Light, 0xffffffff, 0xffffffff },
    { QPalette::Midlight, 0xffcacaca, 0xffcacaca },
    { QPalette::Dark, 0xff9f9f9f, 0xffbebebe },
    { QPalette::Mid, 0xffb8b8b8, 0xffb8b8b8 },
    { QPalette::Text, 0xff000000, 0xffbebebe },
    { QPalette::BrightText, 0xffffffff, 0xffffffff },
    { QPalette::ButtonText, 0xff000000, 0xffbebebe },
    { QPalette::Base, 0xffffffff, 0xffefefef },
    { QPalette::Window, kSheetNavy, kSheetNavy }, // the sheet's own
    { QPalette::Shadow, 0xff767676, 0xffb1b1b1 },
    { QPalette::Highlight, 0xff308cc6, 0xff919191 },
    { QPalette::HighlightedText, 0xffffffff, 0xffffffff },
    { QPalette::Link, 0xff0000ff, 0xff0000ff },
    { QPalette::LinkVisited, 0xffff00ff, 0xffff00ff },
    { QPalette::AlternateBase, 0xfff7f7f7, 0xfff7f7f7 },
    { QPalette::NoRole, 0xff000000, 0xff000000 },
    { QPalette::ToolTipBase, 0xffffffdc, 0xffffffdc },
    { QPalette::ToolTipText, 0xff000000, 0xff000000 },
    { QPalette::PlaceholderText, 0x80000000, 0x80000000 },
} };
static_assert(feuille::RowsFollowTheEnum(kLightPalette, &PaletteRow::role),
    "kLightPalette (window/looks/looks.cpp): one row per colour role, in the order of "
    "QPalette::ColorRole");

} // namespace

QPalette SheetPalette()
{
    QPalette palette;
    for (const PaletteRow& row : kLightPalette) {
        for (const auto group : { QPalette::Active, QPalette::Inactive })
            palette.setColor(group, row.role, QColor::fromRgba(row.normal));
        palette.setColor(QPalette::Disabled, row.role, QColor::fromRgba(row.disabled));
    }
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
static_assert(feuille::RowsFollowTheEnum(kLooks, &LookInfo::look),
    "kLooks (window/looks/looks.cpp): one row per look, in the order of Look");

} // namespace

Looks::Looks(QWidget* content)
{
    const QFont system = SystemFont();
    QFont times;
    static const QStringList serifFaces = facesOf(serifDesign());
    times.setFamilies(serifFaces);
    times.setHintingPreference(system.hintingPreference());
    for (int i = 0; i < kLookCount; ++i) {
        const LookInfo& info = kLooks[i];
        const bool serif = info.face == Face::Times || info.face == Face::TimesSmall;
        QFont font = serif ? times : system;
        font.setStretch(QFont::AnyStretch);
        font.setBold(info.bold);
        if (info.face == Face::Statut) {
            font.setItalic(true);
            font.setUnderline(true);
        }
        const bool small = info.face == Face::SystemSmall || info.face == Face::TimesSmall;
        fonts_[i]
            = fitted(FontOfHeight(font, small ? 11 : 13), serif ? serifDesign() : sansDesign());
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
