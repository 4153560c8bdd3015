#include "errorbox.h"

#include "characters.h"
#include "qt_workarounds.h"

#include <QAbstractNativeEventFilter>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QLayout>
#include <QMessageBox>
#include <QMouseEvent>
#include <QPainter>
#include <QScreen>
#include <QToolButton>
#include <QWindow>

#include <xcb/xcb.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <optional>
#include <string_view>
#include <vector>

using namespace Qt::StringLiterals;

namespace {

// A message box wraps a long text at about half its screen's width, at most 500 pixels less
// its icon and margins (qt_workarounds.h, 8). A word wider than that makes it wrap anywhere at up
// to the whole screen's width (and a little more, on screens up to 1024 pixels): such a word is
// cut too. The sentence takes at most half the screen's height, and at most kMostLines lines of
// `metrics`' font: the box lays its text out some twenty times before it shows, each time at the
// cost of the text's length, so that a longer quote, which says no more of the mistake, would
// keep the user waiting.
constexpr int kMostLines = 6;

QSize textRoom(const QRect& area, const QFontMetrics& metrics)
{
    return { std::max(200, std::min(area.width() / 2, qt_workarounds::kMessageBoxSoftWidth) - 100),
        std::min(area.height() / 2, kMostLines * metrics.lineSpacing()) };
}

bool fits(const QString& text, const QFontMetrics& metrics, QSize room)
{
    const QRect needed
        = metrics.boundingRect(QRect(0, 0, room.width(), 1 << 24), Qt::TextWordWrap, text);
    return needed.width() <= room.width() && needed.height() <= room.height();
}

// The text with its middle cut out and an ellipsis in its place, `kept` of its characters left
// (`starts`, as CharacterStarts gives them): as many from its start as from its end, one more
// from its start for an odd number.
QString cutMiddle(const QString& text, const std::vector<qsizetype>& starts, qsizetype kept)
{
    const qsizetype head = (kept + 1) / 2;
    const std::size_t tailStart = starts.size() - 1 - static_cast<std::size_t>(kept - head);
    return text.left(starts[static_cast<std::size_t>(head)]) + u'…' + text.mid(starts[tailStart]);
}

// How many code units such a cut keeps.
qsizetype unitsKept(const std::vector<qsizetype>& starts, qsizetype kept)
{
    const qsizetype head = (kept + 1) / 2;
    const std::size_t tailStart = starts.size() - 1 - static_cast<std::size_t>(kept - head);
    return starts[static_cast<std::size_t>(head)] + starts.back() - starts[tailStart];
}

// Closing the window under the box closes the box too, and the window then closes as asked:
// the box keeps nothing, so nothing is lost. Under X11 the window manager's request to close the
// window (a WM_DELETE_WINDOW client message) never reaches a window that a modal box blocks: Qt
// drops it (qt_workarounds.h, 12). It is caught on its way to Qt, and the window asked to close
// itself, which Qt lets through. The Wayland compositor's request comes as the window asking
// itself to close, and so reaches it as a close event.
class ClosesWithWindow final : public QObject, public QAbstractNativeEventFilter {
public:
    ClosesWithWindow(QWidget* box, QWidget* window)
        : box_(box)
        , window_(window)
    {
        window_->installEventFilter(this);
        // The offscreen platform may answer for X11 too, with no connection.
        const auto* x11 = qApp->nativeInterface<QNativeInterface::QX11Application>();
        xcb_connection_t* connection = x11 ? x11->connection() : nullptr;
        if (!connection || QGuiApplication::platformName() != u"xcb"_s)
            return;
        protocols_ = atom(connection, "WM_PROTOCOLS");
        delete_ = atom(connection, "WM_DELETE_WINDOW");
        if (protocols_ != XCB_ATOM_NONE && delete_ != XCB_ATOM_NONE)
            QCoreApplication::instance()->installNativeEventFilter(this);
    }
    ~ClosesWithWindow() override
    {
        QCoreApplication::instance()->removeNativeEventFilter(this);
        window_->removeEventFilter(this);
    }
    ClosesWithWindow(const ClosesWithWindow&) = delete;
    ClosesWithWindow& operator=(const ClosesWithWindow&) = delete;

    bool nativeEventFilter(const QByteArray& type, void* message, qintptr*) override
    {
        if (type != "xcb_generic_event_t")
            return false;
        const auto* event = static_cast<const xcb_generic_event_t*>(message);
        if ((event->response_type & 0x7f) != XCB_CLIENT_MESSAGE)
            return false;
        const auto* request = static_cast<const xcb_client_message_event_t*>(message);
        if (request->window != window_->winId() || request->type != protocols_
            || request->format != 32 || request->data.data32[0] != delete_)
            return false;
        QMetaObject::invokeMethod(
            window_, [window = window_] { window->close(); }, Qt::QueuedConnection);
        return true;
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (watched == window_ && event->type() == QEvent::Close)
            box_->close();
        return false;
    }

private:
    static xcb_atom_t atom(xcb_connection_t* connection, std::string_view name)
    {
        xcb_intern_atom_reply_t* reply = xcb_intern_atom_reply(connection,
            xcb_intern_atom(connection, 1, static_cast<std::uint16_t>(name.size()), name.data()),
            nullptr);
        xcb_atom_t found = XCB_ATOM_NONE;
        if (reply)
            found = reply->atom;
        std::free(reply); // NOLINT(cppcoreguidelines-no-malloc): xcb's replies are malloc's
        return found;
    }

    QWidget* box_;
    QWidget* window_;
    xcb_atom_t protocols_ = XCB_ATOM_NONE;
    xcb_atom_t delete_ = XCB_ATOM_NONE;
};

// A line around the box, which has no frame of the window system's to stand out from what lies
// under it.
class Outline final : public QWidget {
public:
    explicit Outline(QWidget* box)
        : QWidget(box)
    {
        setAttribute(Qt::WA_TransparentForMouseEvents);
        setFocusPolicy(Qt::NoFocus);
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter painter(this);
        painter.setPen(palette().color(QPalette::Dark));
        painter.drawRect(rect().adjusted(0, 0, -1, -1));
    }
};

// The box's own title bar, under Wayland: Qt 6.4 draws a title bar itself where the compositor
// does not (GNOME's), and offers there to minimise and to maximise the box, which has a fixed
// size and blocks the sheet (qt_workarounds.h, 14). The box goes without it and has this one
// instead, across its top: its title, and a button that closes it as Escape and OK do; a drag on
// it moves the box, as the compositor lets a window move itself.
class TitleStrip final : public QWidget {
public:
    explicit TitleStrip(QMessageBox& box)
        : QWidget(&box)
        , box_(box)
    {
        setObjectName(u"BarreDeTitre"_s);
        setAutoFillBackground(true);
        setBackgroundRole(QPalette::Mid);
        auto* row = new QHBoxLayout(this);
        auto* title = new QLabel(box.windowTitle(), this);
        title->setTextFormat(Qt::PlainText);
        QFont bold = box.font();
        bold.setBold(true);
        title->setFont(bold);
        auto* close = new QToolButton(this);
        close->setObjectName(u"Fermer"_s);
        close->setText(u"×"_s);
        close->setAccessibleName(u"Fermer"_s);
        close->setAutoRaise(true);
        close->setFocusPolicy(Qt::NoFocus); // the box's keys stay its own: Escape closes it
        QObject::connect(close, &QToolButton::clicked, &box, &QMessageBox::reject);
        row->addWidget(title, 1, Qt::AlignCenter);
        row->addWidget(close);
        outline_ = new Outline(&box);
        box.installEventFilter(this);
        // Room for it above the box's own contents.
        if (QLayout* contents = box.layout()) {
            QMargins m = contents->contentsMargins();
            m.setTop(m.top() + sizeHint().height());
            contents->setContentsMargins(m);
        }
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (watched == &box_
            && (event->type() == QEvent::Resize || event->type() == QEvent::Show)) {
            setGeometry(0, 0, box_.width(), sizeHint().height());
            outline_->setGeometry(box_.rect());
            outline_->raise();
        }
        return false;
    }
    void mousePressEvent(QMouseEvent* event) override
    {
        if (event->button() == Qt::LeftButton && box_.windowHandle())
            box_.windowHandle()->startSystemMove();
    }

private:
    QMessageBox& box_;
    Outline* outline_;
};

} // namespace

QString Isolated(const QString& text) { return QChar(0x2068) + text + QChar(0x2069); }

QString FitSentence(
    const QString& quoted, const Quoting& quoting, const QFont& font, const QRect& area)
{
    const auto sentence = [&](const QString& text) { return quoting(Isolated(text)); };
    const QFontMetrics metrics(font);
    const QSize room = textRoom(area, metrics);
    // Measuring a text costs its length, which may be tens of thousands of code units: no more
    // is measured than the room could show, a line of the font's narrowest characters (a blank,
    // "i", "l", ".") on every line. Characters narrower still (marks that take no room of their
    // own) are cut to that many, where they could have been shown in full.
    int narrowest = metrics.horizontalAdvance(u' ');
    for (const QChar c : { u'i', u'l', u'.' })
        narrowest = std::min(narrowest, metrics.horizontalAdvance(c));
    const qsizetype lines = std::max(1, room.height() / std::max(1, metrics.lineSpacing()));
    const qsizetype most = lines * std::max(1, room.width() / std::max(1, narrowest));
    if (quoted.size() <= most && fits(sentence(quoted), metrics, room))
        return sentence(quoted);
    // The cut keeps whole characters as the user sees them, never half of one (characters.h),
    // and `kept` counts them: a letter under a thousand marks is one, kept whole or left out.
    // The longest cut that fits: the kept characters grow with the room they need. The most
    // the room takes first; then a cut that doubles until it no longer fits, so that the search
    // measures little more than what fits; then halving the rest.
    const std::vector<qsizetype> starts = CharacterStarts(quoted);
    const auto cut = [&](qsizetype kept) { return sentence(cutMiddle(quoted, starts, kept)); };
    qsizetype low = 0, high = std::max<qsizetype>(0, static_cast<qsizetype>(starts.size()) - 2);
    while (low < high) { // the most characters that hold no more than `most` code units
        const qsizetype mid = (low + high + 1) / 2;
        if (unitsKept(starts, mid) <= most)
            low = mid;
        else
            high = mid - 1;
    }
    if (fits(cut(high), metrics, room))
        return cut(high);
    low = 0;
    --high;
    for (qsizetype tried = 64; tried <= high; tried *= 2) {
        if (!fits(cut(tried), metrics, room)) {
            high = tried - 1;
            break;
        }
        low = tried;
    }
    while (low < high) {
        const qsizetype mid = (low + high + 1) / 2;
        if (fits(cut(mid), metrics, room))
            low = mid;
        else
            high = mid - 1;
    }
    return cut(low);
}

void ShowErrorBox(QWidget* parent, const QFont& font, const QString& title, const QString& quoted,
    const Quoting& quoting, const std::function<void(QWidget& box)>& prepare)
{
    QMessageBox box(QMessageBox::Critical, title, {}, QMessageBox::Ok, parent);
    box.setTextFormat(Qt::PlainText);
    // A window of its own: it does not take the sheet's font, nor its zoom, by itself.
    box.setFont(font);
    if (QGuiApplication::platformName().startsWith(u"wayland"_s)) {
        box.setWindowFlag(Qt::FramelessWindowHint);
        new TitleStrip(box);
    }
    const QScreen* screen = parent ? parent->screen() : QGuiApplication::primaryScreen();
    box.setText(screen ? FitSentence(quoted, quoting, box.font(), screen->availableGeometry())
                       : quoting(Isolated(quoted)));
    // Named with its sentence too: a braille line shows an alert by its name, and keeps it as the
    // context of the focused button until the box closes; screen readers say it once all the same.
    box.setAccessibleName(title + u" : "_s + box.text());
    if (prepare)
        prepare(box);
    std::optional<ClosesWithWindow> closing;
    if (parent)
        closing.emplace(&box, parent->window());
    box.exec();
}
