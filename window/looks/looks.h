// The looks of the sheet's texts: a colour and a font for each kind of text, made once and
// shared by the controls, the caption layer and the markers' layer.
#pragma once

#include <QColor>
#include <QFont>
#include <QPalette>

#include <array>
#include <thread>

class QStyle;
class QWidget;

enum class Look {
    FieldCaption, // attribute block and Bugeï captions
    NinjaCaption,
    FineArtsCaption,
    PracticalCaption, // practical arts, languages, magic school, yogas
    GroupHeader,
    ColumnHeader, // the Score and CSB columns' headings
    Marker,
    HeaderCaption, // caste, age, rank, honour and status captions
    Statut,
    Total,
    BlockHeader, // the attribute block's headings
    Legend,
    Plain, // the date line, the profession buttons
    HeaderValue, // value boxes of the header and attribute block
    SkillValue,
    Message,
};
inline constexpr int kLookCount = static_cast<int>(Look::Message) + 1;

inline constexpr QRgb kSheetNavy = 0xff000080; // the window's background, behind every text

// The sheet has looks of its own, whatever the desktop's: its controls are drawn by the toolkit's
// own style, Fusion (the program's style), in the toolkit's own light palette (a dark desktop
// palette would put dark radio indicators on the navy), with the navy behind.
QStyle* SheetStyle();
QPalette SheetPalette();

// Fonts and palettes are made once per look and shared, so that few controls need a font or a
// palette of their own: the value boxes sit on the content, whose own font is the skill boxes';
// the markers share one transparent container that carries their font and colour.
class Looks {
public:
    // Gives `content` the skill boxes' font.
    explicit Looks(QWidget* content);

    const QFont& font(Look look) const { return fonts_[static_cast<int>(look)]; }
    QColor colour(Look look) const;

    // For a control, or a layer whose children all take the look: its own font and palette,
    // unless the content's are the look's.
    void apply(QWidget* w, Look look) const;

private:
    std::array<QFont, kLookCount> fonts_;
    std::array<QPalette, kLookCount> palettes_;
};

// `font` at the pixel size whose height, ascent plus descent, comes nearest to `height`: the
// sheet gives every font size as such a height.
QFont FontOfHeight(QFont font, int height);

// The sheet's system font: Arial's metrics at a height of 13 pixels. The sheet's faces are Arial's
// and Times New Roman's, or those made with their metrics (Liberation, Arimo and Tinos); where the
// system has none of them, another face, narrowed to their width where it is wider.
QFont SystemFont();

// False when the system has no font at all: the sheet can show no text.
bool FontsAvailable();

// Reads the system's font configuration and font list (fontconfig's) on a thread of its own while
// the application connects to the display, instead of at the first font the toolkit asks for. Made
// before the application; `Await` waits for it, before the first font is used, and is nothing when
// no preload runs. Made, awaited and ended on the main thread.
class FontsPreload {
public:
    FontsPreload();
    ~FontsPreload();
    FontsPreload(const FontsPreload&) = delete;
    FontsPreload& operator=(const FontsPreload&) = delete;

    static void Await();

private:
    static FontsPreload* running_;
    std::thread thread_;
};
