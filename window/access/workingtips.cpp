#include "workingtips.h"

#include "form.h"
#include "intoview.h"
#include "sheet.h"
#include "sheet_workings.h"
#include "spinedit.h"
#include "spoken.h"

#include <QApplication>
#include <QCursor>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QHelpEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QShortcut>
#include <QStyleOption>
#include <QStylePainter>
#include <QTextBoundaryFinder>

#include <algorithm>
#include <optional>

using namespace Qt::StringLiterals;
using feuille::TextRef;

namespace {

constexpr auto kNoWorking = "Pas de calcul : cette valeur se choisit ou se saisit.";
constexpr auto kMessageLine = "Pas de calcul : cette ligne montre le dernier message des règles.";

QString joined(const std::vector<std::string>& lines)
{
    QStringList out;
    for (const std::string& line : lines)
        out << QString::fromStdString(line);
    return out.join(u'\n');
}

// Which text of the record a control shows, if any.
std::optional<TextRef> textOf(const Form& form, const QWidget* control)
{
    const auto find = [control](const auto& boxes) -> std::optional<std::uint8_t> {
        const auto at = std::find(boxes.begin(), boxes.end(), control);
        if (at == boxes.end())
            return std::nullopt;
        return static_cast<std::uint8_t>(at - boxes.begin());
    };
    if (const auto i = find(form.fields))
        return TextRef { TextRef::Kind::Field, *i };
    if (const auto i = find(form.scores))
        return TextRef { TextRef::Kind::Score, *i };
    if (const auto i = find(form.csbs))
        return TextRef { TextRef::Kind::Csb, *i };
    if (const auto i = find(form.spins))
        return TextRef { TextRef::Kind::Spin, *i };
    return std::nullopt;
}

// ---- Wrapping. ----

// Where a working's line may break: before an operator, the result, the text chosen, "et" or
// "ou", after a label, a comma or a semicolon. A break drops the blank it stands at.
struct Separator {
    QStringView text;
    bool before; // the break comes before it, else after it
};
constexpr Separator kSeparators[] {
    { u" + ", true },
    { u" - ", true },
    { u" × ", true },
    { u" div ", true },
    { u" = ", true },
    { u" → ", true },
    { u" et ", true },
    { u" ou ", true },
    { u" : ", false },
    { u", ", false },
    { u" ; ", false },
};

// The line cut into the pieces between its breaks: its label with the " : " after it first
// ("Marqueur + : " breaks nowhere), then the rest at each separator outside « and ». A piece
// after a break before a separator starts with the separator's blank.
QStringList piecesOf(const QString& line)
{
    QStringList pieces;
    const qsizetype label = line.indexOf(u" : ");
    qsizetype start = 0;
    int inName = 0; // between « and »
    for (qsizetype i = label < 0 ? 0 : label; i < line.size(); ++i) {
        if (line[i] == u'«')
            ++inName;
        else if (line[i] == u'»' && inName > 0)
            --inName;
        if (inName > 0)
            continue;
        for (const Separator& s : kSeparators) {
            if (!QStringView(line).sliced(i).startsWith(s.text))
                continue;
            const qsizetype at = s.before ? i : i + s.text.size();
            if (at > start && at < line.size()) {
                pieces << line.sliced(start, at - start);
                start = at;
            }
            i += s.text.size() - 1;
            break;
        }
    }
    pieces << line.sliced(start);
    return pieces;
}

// A piece wider than the room, cut between its words, and a word wider still between its
// characters (whole graphemes: a letter and its marks, a joined emoji). The last part is left
// for the next piece to join.
QStringList cutToFit(const QString& piece, const QFontMetrics& metrics, int width)
{
    // The words, a name between « and » one word with its blanks.
    QStringList words;
    int inName = 0;
    for (const QString& word : piece.split(u' ')) {
        if (inName > 0)
            words.last() += u' ' + word;
        else
            words << word;
        inName += static_cast<int>(word.count(u'«')) - static_cast<int>(word.count(u'»'));
        inName = std::max(inName, 0);
    }
    QStringList out;
    QString line;
    for (const QString& word : words) {
        const QString tried = line.isEmpty() ? word : line + u' ' + word;
        if (metrics.horizontalAdvance(tried) <= width) {
            line = tried;
            continue;
        }
        if (!line.isEmpty())
            out << line;
        line = word;
        if (metrics.horizontalAdvance(word) <= width)
            continue;
        QTextBoundaryFinder graphemes(QTextBoundaryFinder::Grapheme, word);
        qsizetype from = 0;
        qsizetype last = 0;
        for (qsizetype to = graphemes.toNextBoundary(); to > 0; to = graphemes.toNextBoundary()) {
            if (metrics.horizontalAdvance(word.sliced(from, to - from)) > width && last > from) {
                out << word.sliced(from, last - from);
                from = last;
            }
            last = to;
        }
        line = word.sliced(from);
    }
    out << line;
    return out;
}

} // namespace

std::vector<TipLine> WrapWorking(
    const QString& working, const QFontMetrics& metrics, int width, int indent)
{
    std::vector<TipLine> out;
    for (const QString& whole : working.split(u'\n')) {
        QString line;
        bool continued = false;
        const auto room = [&] { return std::max(1, continued ? width - indent : width); };
        const auto flush = [&] {
            out.push_back({ line.trimmed(), continued });
            line.clear();
            continued = true;
        };
        // A line starts without the blank of the break before it, and is measured without the
        // blank of the break after it.
        const auto start
            = [](const QString& piece) { return piece.startsWith(u' ') ? piece.sliced(1) : piece; };
        for (const QString& piece : piecesOf(whole)) {
            if (line.isEmpty())
                line = start(piece);
            else if (const QString tried = line + piece;
                     metrics.horizontalAdvance(tried.trimmed()) <= room())
                line = tried;
            else {
                flush();
                line = start(piece);
            }
            if (metrics.horizontalAdvance(line.trimmed()) > room()) {
                // A single term wider than the room.
                QStringList parts = cutToFit(line.trimmed(), metrics, std::max(1, width - indent));
                line = parts.takeLast();
                for (const QString& part : parts) {
                    const QString rest = line;
                    line = part;
                    flush();
                    line = rest;
                }
            }
        }
        flush();
    }
    return out;
}

QString WorkingText(const WorkingTipsSetUp& setUp, const QWidget* control)
{
    const std::optional<TextRef> which = textOf(*setUp.form, control);
    if (!which)
        return {};
    const feuille::CharacterSheet& sheet = *setUp.sheet;
    if (which->kind == TextRef::Kind::Spin) {
        // An attribute's box tells the points left; the karma points are chosen.
        if (which->index == static_cast<int>(feuille::Spin::Karma))
            return {};
        return joined(feuille::PointsLeftWorking(sheet).lines);
    }
    const std::optional<feuille::Working> working = feuille::WorkingOf(sheet, *which);
    if (!working)
        return {};
    QString text = joined(working->lines);
    // A marker stands beside its line's CSB, whose bonus it marks: the CSB says which rule set
    // it.
    if (which->kind == TextRef::Kind::Csb && setUp.form->markers[which->index]) {
        const TextRef marker { TextRef::Kind::Marker, which->index };
        if (const std::optional<feuille::Working> m = feuille::WorkingOf(sheet, marker);
            m && m->state != feuille::Working::State::NotYet && !m->lines.empty())
            text += u'\n' + QString::fromStdString(m->lines.back());
    }
    return text;
}

// ---- The tip. ----

WorkingTip::WorkingTip(const WorkingTipsSetUp& setUp)
    : QWidget(setUp.window)
    , setUp_(setUp)
{
    setObjectName(u"Explication"_s);
    // The pointer reaches the sheet through it, and it never takes the focus.
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setFocusPolicy(Qt::NoFocus);
    setForegroundRole(QPalette::ToolTipText);
    setBackgroundRole(QPalette::ToolTipBase);
    hide();
    expiry_.setSingleShot(true);
    connect(&expiry_, &QTimer::timeout, this, &WorkingTip::dismiss);
    setUp.window->installEventFilter(this);
    // The view scrolled by the keys or the scroll bars: the value moves, the tip with it.
    if (auto* scroll = setUp.form->content
            ? qobject_cast<QScrollArea*>(setUp.form->content->parentWidget()->parentWidget())
            : nullptr)
        for (QScrollBar* bar : { scroll->horizontalScrollBar(), scroll->verticalScrollBar() })
            connect(bar, &QScrollBar::valueChanged, this, &WorkingTip::follow);
}

bool WorkingTip::showFor(QWidget* control, Asked how, QPoint pointer)
{
    const QString text = control ? WorkingText(setUp_, control) : QString();
    if (text.isEmpty()) {
        dismiss();
        return false;
    }
    if (control_ && control_ != control)
        control_->removeEventFilter(this);
    control_ = control;
    control->installEventFilter(this);
    how_ = how;
    pointer_ = pointer;
    working_ = text;
    layOut();
    if (valueRect().isEmpty()) {
        dismiss();
        return false;
    }
    show();
    raise();
    // While it shows, the keys and clicks of the whole application are watched for the ones that
    // put it away.
    qApp->installEventFilter(this);
    if (how == Asked::ByMouse)
        expiry_.start(10000 + 40 * static_cast<int>(text.size()));
    else
        expiry_.stop();
    return true;
}

void WorkingTip::follow()
{
    if (!isVisible())
        return;
    const QString text = control_ ? WorkingText(setUp_, control_) : QString();
    if (text.isEmpty() || !control_->isVisible()) {
        dismiss();
        return;
    }
    working_ = text;
    layOut();
    if (valueRect().isEmpty())
        dismiss();
}

void WorkingTip::dismiss()
{
    expiry_.stop();
    qApp->removeEventFilter(this);
    if (control_)
        control_->removeEventFilter(this);
    control_ = nullptr;
    working_.clear();
    lines_.clear();
    hide();
}

int WorkingTip::inset(const QFontMetrics& metrics) const
{
    QStyleOption option;
    option.initFrom(this);
    const int frame = style()->pixelMetric(QStyle::PM_ToolTipLabelFrameWidth, &option, this);
    return frame + std::max(2, metrics.height() / 4);
}

QRect WorkingTip::bounds() const
{
    QWidget* window = setUp_.window;
    QRect room = window->rect();
    // Under X a window may stand partly off its screen: the tip stays on the screen. Under
    // Wayland a window knows nothing of where it stands: the window itself is the room.
    if (const QScreen* screen = window->screen();
        screen && !QGuiApplication::platformName().startsWith(u"wayland"_s)) {
        const QRect area = screen->availableGeometry();
        room &= QRect(window->mapFromGlobal(area.topLeft()), area.size());
    }
    return room;
}

QRect WorkingTip::valueRect() const
{
    if (!control_)
        return {};
    QWidget* window = setUp_.window;
    QRect value(control_->mapTo(window, QPoint(0, 0)), control_->size());
    // Only the part of it in view counts.
    if (const QWidget* content = setUp_.form->content; content && content->parentWidget()) {
        const QWidget* viewport = content->parentWidget();
        value &= QRect(viewport->mapTo(window, QPoint(0, 0)), viewport->size());
    }
    return value;
}

std::optional<QRect> WorkingTip::besideValue(QSize size, int gap) const
{
    const QRect room = bounds();
    const QRect value = valueRect();
    const QPoint pointer = setUp_.window->mapFromGlobal(pointer_);
    const auto clampX = [&](int x) {
        return std::clamp(x, room.left(), std::max(room.left(), room.right() + 1 - size.width()));
    };
    // Below the value, as the mouse's tips come, else above it; from the value's left edge, else
    // beside the pointer, so that the pointer is never under it.
    for (const int y : { value.bottom() + 1 + gap, value.top() - gap - size.height() })
        for (const int x : { clampX(value.left()), clampX(pointer.x() + gap),
                 clampX(pointer.x() - gap - size.width()) }) {
            const QRect r(QPoint(x, y), size);
            if (room.contains(r) && !r.contains(pointer) && !r.intersects(value))
                return r;
        }
    return std::nullopt;
}

void WorkingTip::layOut()
{
    const QRect room = bounds();
    // In the sheet's font at its zoom; where a working is too tall for the room above and below
    // its value at a large zoom, smaller, down to the sheet's own size, rather than over the
    // value.
    QFont font = setUp_.font();
    const int smallest = std::min(font.pixelSize(), setUp_.window->font().pixelSize());
    for (;;) {
        const QFontMetrics metrics(font);
        const int pad = inset(metrics);
        const int indent = metrics.horizontalAdvance(u"MM"_s);
        lines_
            = WrapWorking(working_, metrics, std::max(indent + 1, room.width() - 2 * pad), indent);
        int textWidth = 0;
        for (const TipLine& line : lines_)
            textWidth = std::max(
                textWidth, metrics.horizontalAdvance(line.text) + (line.continued ? indent : 0));
        const QSize size(
            textWidth + 2 * pad, metrics.lineSpacing() * static_cast<int>(lines_.size()) + 2 * pad);
        const int gap = std::max(2, metrics.height() / 6);
        std::optional<QRect> place = besideValue(size, gap);
        if (!place && font.pixelSize() > smallest) {
            font.setPixelSize(std::max(smallest, font.pixelSize() * 9 / 10));
            continue;
        }
        if (!place) {
            // Taller than the room above and below even so: on the side with more room, kept
            // on the screen.
            const QRect value = valueRect();
            const bool down = room.bottom() - value.bottom() >= value.top() - room.top();
            const int y = down ? value.bottom() + 1 + gap : value.top() - gap - size.height();
            place = QRect(QPoint(std::clamp(value.left(), room.left(),
                                     std::max(room.left(), room.right() + 1 - size.width())),
                              std::clamp(y, room.top(),
                                  std::max(room.top(), room.bottom() + 1 - size.height()))),
                size);
        }
        setFont(font);
        setGeometry(*place);
        break;
    }
    setAccessibleName(working_);
    update();
}

void WorkingTip::paintEvent(QPaintEvent*)
{
    QStylePainter painter(this);
    QStyleOptionFrame frame;
    frame.initFrom(this);
    painter.drawPrimitive(QStyle::PE_PanelTipLabel, frame);
    const QFontMetrics metrics(font());
    const int pad = inset(metrics);
    const int indent = metrics.horizontalAdvance(u"MM"_s);
    painter.setPen(palette().color(QPalette::ToolTipText));
    int y = pad + metrics.ascent();
    for (const TipLine& line : lines_) {
        painter.drawText(pad + (line.continued ? indent : 0), y, line.text);
        y += metrics.lineSpacing();
    }
}

bool WorkingTip::eventFilter(QObject* watched, QEvent* event)
{
    switch (event->type()) {
    case QEvent::KeyPress:
        if (isVisible() && static_cast<QKeyEvent*>(event)->key() == Qt::Key_Escape
            && static_cast<QKeyEvent*>(event)->modifiers() == Qt::NoModifier) {
            dismiss();
            return true; // it puts the tip away, and nothing else
        }
        break;
    case QEvent::Leave:
        if (watched == control_ && how_ == Asked::ByMouse)
            dismiss();
        break;
    case QEvent::FocusIn:
        // The focus reaching another control puts the tip away; the focus coming to the control
        // explained (its own line edit) does not.
        if (watched->isWidgetType() && control_
            && !(watched == control_ || control_->isAncestorOf(static_cast<QWidget*>(watched))))
            dismiss();
        break;
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick:
    case QEvent::Wheel:
        dismiss();
        break;
    case QEvent::WindowDeactivate:
    case QEvent::Hide:
        if (watched == setUp_.window)
            dismiss();
        break;
    case QEvent::Resize:
    case QEvent::Move:
        if (watched == setUp_.window)
            follow();
        break;
    default:
        break;
    }
    return false;
}

// ---- The mouse and the key. ----

namespace {

// Answers the tooltip events of the value boxes.
class Hover final : public QObject {
public:
    Hover(WorkingTip* tip, QObject* parent)
        : QObject(parent)
        , tip_(tip)
    {
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() != QEvent::ToolTip)
            return false;
        auto* control = static_cast<QWidget*>(watched);
        if (!tip_->showFor(
                control, WorkingTip::Asked::ByMouse, static_cast<QHelpEvent*>(event)->globalPos()))
            return false;
        event->accept();
        return true;
    }

private:
    WorkingTip* tip_;
};

} // namespace

WorkingTip* InstallWorkingTips(const WorkingTipsSetUp& setUp)
{
    auto* tip = new WorkingTip(setUp);
    auto* hover = new Hover(tip, setUp.window);
    const Form& form = *setUp.form;
    for (QWidget* w : form.fields)
        w->installEventFilter(hover);
    for (QWidget* w : form.scores)
        w->installEventFilter(hover);
    for (QWidget* w : form.csbs)
        w->installEventFilter(hover);
    for (QWidget* w : form.spins)
        w->installEventFilter(hover);

    auto* key = new QShortcut(QKeySequence(Qt::SHIFT | Qt::Key_F1), setUp.window);
    key->setObjectName(u"ExplicationTouche"_s);
    QObject::connect(key, &QShortcut::activated, setUp.window, [setUp, tip] {
        QWidget* focused = setUp.window->focusWidget();
        // A spin box's own line edit holds the focus for its box.
        if (focused && !textOf(*setUp.form, focused) && focused->parentWidget()
            && textOf(*setUp.form, focused->parentWidget()))
            focused = focused->parentWidget();
        const QString text = focused ? WorkingText(setUp, focused) : QString();
        if (!focused || text.isEmpty()) {
            tip->dismiss();
            const bool message = focused
                && focused == setUp.form->fields[static_cast<int>(feuille::Field::Message)];
            setUp.announce(QString::fromUtf8(message ? kMessageLine : kNoWorking));
            return;
        }
        // In view first, so that the tip stands beside it.
        ShowStart(focused);
        tip->showFor(focused, WorkingTip::Asked::ByKey, QCursor::pos());
        // For the ear, and a braille line: its result first, the signs in words.
        setUp.announce(SpokenWorking(text));
    });
    return tip;
}
