#include "errorbox.h"

#include "qt_workarounds.h"

#include <QFontMetrics>
#include <QGuiApplication>
#include <QMessageBox>
#include <QScreen>

#include <algorithm>

using namespace Qt::StringLiterals;

namespace {

// A message box wraps a long text at about half its screen's width, at most 500 pixels less
// its icon and margins (qt_workarounds.h, 8). A word wider than that makes it wrap anywhere at up
// to the whole screen's width (and a little more, on screens up to 1024 pixels): such a word is
// cut too.
QSize textRoom(const QRect& area)
{
    return { std::max(200, std::min(area.width() / 2, qt_workarounds::kMessageBoxSoftWidth) - 100),
        area.height() / 2 };
}

bool fits(const QString& text, const QFontMetrics& metrics, QSize room)
{
    const QRect needed
        = metrics.boundingRect(QRect(0, 0, room.width(), 1 << 24), Qt::TextWordWrap, text);
    return needed.width() <= room.width() && needed.height() <= room.height();
}

QString cutMiddle(const QString& text, qsizetype kept)
{
    const qsizetype head = (kept + 1) / 2;
    return text.left(head) + u'…' + text.right(kept - head);
}

} // namespace

QString Isolated(const QString& text) { return QChar(0x2068) + text + QChar(0x2069); }

QString FitSentence(
    const QString& quoted, const Quoting& quoting, const QFont& font, const QRect& area)
{
    const auto sentence = [&](const QString& text) { return quoting(Isolated(text)); };
    const QFontMetrics metrics(font);
    const QSize room = textRoom(area);
    // Measuring a text costs its length, which may be tens of thousands of characters: no more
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
    // The longest cut that fits: the kept characters grow with the room they need. The most the
    // room takes first; then a cut that doubles until it no longer fits, so that the search
    // measures little more than what fits; then halving the rest.
    qsizetype low = 0, high = std::min(quoted.size() - 1, most);
    if (fits(sentence(cutMiddle(quoted, high)), metrics, room))
        return sentence(cutMiddle(quoted, high));
    --high;
    for (qsizetype tried = 64; tried <= high; tried *= 2) {
        if (!fits(sentence(cutMiddle(quoted, tried)), metrics, room)) {
            high = tried - 1;
            break;
        }
        low = tried;
    }
    while (low < high) {
        const qsizetype mid = (low + high + 1) / 2;
        if (fits(sentence(cutMiddle(quoted, mid)), metrics, room))
            low = mid;
        else
            high = mid - 1;
    }
    return sentence(cutMiddle(quoted, low));
}

void ShowErrorBox(QWidget* parent, const QFont& font, const QString& title, const QString& quoted,
    const Quoting& quoting, const std::function<void(QWidget& box)>& prepare)
{
    QMessageBox box(QMessageBox::Critical, title, {}, QMessageBox::Ok, parent);
    box.setTextFormat(Qt::PlainText);
    // A window of its own: it does not take the sheet's font, nor its zoom, by itself.
    box.setFont(font);
    const QScreen* screen = parent ? parent->screen() : QGuiApplication::primaryScreen();
    box.setText(screen ? FitSentence(quoted, quoting, box.font(), screen->availableGeometry())
                       : quoting(Isolated(quoted)));
    if (prepare)
        prepare(box);
    box.exec();
}
