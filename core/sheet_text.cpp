#include "sheet_text.h"

#include "profession.h"
#include "sheet_workings.h"

#include <algorithm>
#include <array>
#include <string_view>
#include <vector>

namespace feuille {

namespace {

    // Columns are counted in characters, not bytes: the captions hold accented letters.
    std::size_t width(std::string_view s)
    {
        return static_cast<std::size_t>(std::count_if(s.begin(), s.end(),
            [](char c) { return (static_cast<unsigned char>(c) & 0xC0) != 0x80; }));
    }

    // The text with every control character and line break written as a sign that shows it:
    // the C0 controls and DEL as their Unicode pictures (U+2400 .. U+241F, U+2421: "␀", "␊",
    // "␛"); the C1 controls, which have no picture, as U+FFFD, and so the line and paragraph
    // separators (U+2028, U+2029), line breaks without a picture as the C1 controls' NEL. A text
    // typed or pasted into a field may hold any of them; raw, a line break would break the copy's
    // lines for a reader that splits on it, and an escape sequence would reach the terminal it is
    // pasted into. Each takes one character's width, as the control did.
    std::string printable(std::string_view s)
    {
        // Three bytes each, in the order of the controls they stand for.
        constexpr std::string_view kPictures = "␀␁␂␃␄␅␆␇␈␉␊␋␌␍␎␏␐␑␒␓␔␕␖␗␘␙␚␛␜␝␞␟";
        static_assert(kPictures.size() == 96,
            "kPictures (core/sheet_text.cpp): the 32 pictures from ␀ to ␟, three bytes each");
        std::string out;
        out.reserve(s.size());
        for (std::size_t i = 0; i < s.size(); ++i) {
            const auto c = static_cast<unsigned char>(s[i]);
            const auto next = i + 1 < s.size() ? static_cast<unsigned char>(s[i + 1]) : 0;
            const std::string_view rest = s.substr(i);
            if (c < 0x20)
                out += kPictures.substr(3 * std::size_t { c }, 3);
            else if (c == 0x7F)
                out += "␡";
            else if (c == 0xC2 && next >= 0x80 && next <= 0x9F) { // U+0080 .. U+009F
                out += "�";
                ++i;
            } else if (rest.starts_with("\u2028") || rest.starts_with("\u2029")) {
                out += "�";
                i += 2;
            } else
                out += s[i];
        }
        return out;
    }

    // A row of a table: a caption, two values set flush right under their headers, a marker.
    using Row = std::array<std::string_view, 4>;

    class Writer {
    public:
        void line(std::string_view s)
        {
            out_ += printable(s);
            while (!out_.empty() && out_.back() == ' ')
                out_.pop_back();
            out_ += '\n';
        }
        void blank() { out_ += '\n'; }

        void value(std::string_view caption, std::string_view text)
        {
            std::string l { caption };
            l += " : ";
            l += text;
            line(l);
        }
        // The fields of a block, in the order of kFields.
        void block(CopyBlock b, const CharacterSheet& sheet)
        {
            for (const FieldInfo& f : kFields)
                if (f.copy == b)
                    value(f.name, sheet.field(f.field));
        }

        // The first row is the header. Every table of the text shares one caption width, so the
        // columns of all of them line up.
        void table(const std::vector<Row>& rows, std::size_t captionWidth)
        {
            // The two value columns, each as wide as its widest text.
            std::size_t scoreWidth = 0, csbWidth = 0;
            for (const Row& r : rows) {
                scoreWidth = std::max(scoreWidth, width(r[1]));
                csbWidth = std::max(csbWidth, width(r[2]));
            }
            for (const Row& r : rows) {
                std::string l { r[0] };
                l.append(captionWidth - width(r[0]), ' ');
                for (const auto& [text, columnWidth] :
                    { std::pair { r[1], scoreWidth }, std::pair { r[2], csbWidth } }) {
                    l.append(2 + columnWidth - width(text), ' ');
                    l += text;
                }
                if (!r[3].empty()) {
                    l += "  ";
                    l += r[3];
                }
                line(l);
            }
        }

        std::string take() { return std::move(out_); }

    private:
        std::string out_;
    };

} // namespace

std::string SheetText(const CharacterSheet& sheet)
{
    Writer w;
    // A sheet changed since its computation says so first, and which inputs changed.
    if (const std::string stale = NotUpToDateLine(ChangedInputs(sheet)); !stale.empty()) {
        w.line(stale);
        w.blank();
    }
    w.block(CopyBlock::Birth, sheet);
    w.line(kStatusHeading);
    w.block(CopyBlock::Status, sheet);
    w.blank();

    w.value(kProfessionHeading, InfoOf(sheet.profession()).name);
    w.value(kSpins[static_cast<int>(Spin::Karma)].caption, sheet.spinText(Spin::Karma));
    w.block(CopyBlock::Pool, sheet);
    w.blank();

    std::size_t captionWidth = 0;
    for (const SkillLineInfo& line : kSkillLines)
        captionWidth
            = std::max({ captionWidth, width(line.caption), width(GroupHeader(line.group)) });

    // The attributes' table (CopyBlock::AttributeTable): each attribute with its Jdp, and TOTAL.
    std::vector<Row> attributes { { kAttributesHeading, kPermanentHeading, kJdpHeading, "" } };
    for (int a = 0; a < kAttributeCount; ++a) {
        const auto attribute = static_cast<Attribute>(a);
        const Spin s = SpinOf(attribute);
        attributes.push_back({ kSpins[static_cast<int>(s)].caption, sheet.spinText(s),
            sheet.field(JdpOf(attribute)), "" });
    }
    attributes.push_back(
        { kFields[static_cast<int>(Field::Total)].name, sheet.field(Field::Total), "", "" });
    w.table(attributes, captionWidth);
    w.blank();

    w.block(CopyBlock::Values, sheet);
    w.blank();
    w.block(CopyBlock::Secondary, sheet);
    w.blank();
    w.block(CopyBlock::Damage, sheet);

    for (int g = 0; g < kSkillGroupCount; ++g) {
        const auto group = static_cast<SkillGroup>(g);
        std::vector<Row> rows { { GroupHeader(group), kScoreHeading, kCsbHeading, "" } };
        const LineRange lines = GroupLines(group);
        for (int i = lines.begin; i < lines.end; ++i)
            rows.push_back(
                { kSkillLines[i].caption, sheet.score(i), sheet.csb(i), sheet.marker(i) });
        w.blank();
        w.table(rows, captionWidth);
    }

    w.blank();
    w.line(kLegendHeading);
    for (const MarkerKind& kind : kMarkerKinds)
        w.line(kind.legend);
    return w.take();
}

} // namespace feuille
