#include "errorbox.h"

#include "qt_workarounds.h"

#include <QFontMetrics>
#include <QGuiApplication>
#include <QMessageBox>
#include <QScreen>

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
    if (fits(sentence(quoted), metrics, room))
        return sentence(quoted);
    // The longest cut that fits: the kept characters grow with the room they need.
    qsizetype low = 0, high = quoted.size() - 1;
    while (low < high) {
        const qsizetype mid = (low + high + 1) / 2;
        if (fits(sentence(cutMiddle(quoted, mid)), metrics, room))
            low = mid;
        else
            high = mid - 1;
    }
    return sentence(cutMiddle(quoted, low));
}

void ShowErrorBox(QWidget* parent, const QString& title, const QString& quoted,
    const Quoting& quoting, const std::function<void(QWidget& box)>& prepare)
{
    QMessageBox box(QMessageBox::Critical, title, {}, QMessageBox::Ok, parent);
    box.setTextFormat(Qt::PlainText);
    // A window of its own: it does not take the sheet's font by itself.
    if (parent)
        box.setFont(parent->font());
    const QScreen* screen = parent ? parent->screen() : QGuiApplication::primaryScreen();
    box.setText(screen ? FitSentence(quoted, quoting, box.font(), screen->availableGeometry())
                       : quoting(Isolated(quoted)));
    if (prepare)
        prepare(box);
    box.exec();
}
