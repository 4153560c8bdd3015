#include "errorbox.h"

#include <QFontMetrics>
#include <QGuiApplication>
#include <QMessageBox>
#include <QScreen>

using namespace Qt::StringLiterals;

namespace {

// A message box wraps a long text at no less than about half its screen's width, or 500 pixels;
// the test below wraps narrower and so overestimates the height the box needs.
QSize textRoom(const QRect& area)
{
    return { std::max(200, std::min(area.width() / 2, 500) - 100), area.height() / 2 };
}

bool fits(const QString& text, const QFontMetrics& metrics, QSize room)
{
    const int flags = Qt::TextWordWrap | Qt::TextWrapAnywhere;
    return metrics.boundingRect(QRect(0, 0, room.width(), 1 << 24), flags, text).height() <= room.height();
}

QString cutMiddle(const QString& text, qsizetype kept)
{
    const qsizetype head = (kept + 1) / 2;
    return text.left(head) + u'…' + text.right(kept - head);
}

} // namespace

QString FitSentence(const QString& sentence, const QFont& font, const QRect& area)
{
    const QFontMetrics metrics(font);
    const QSize room = textRoom(area);
    if (fits(sentence, metrics, room))
        return sentence;
    // The longest cut that fits: the kept characters grow with the height they need.
    qsizetype low = 0, high = sentence.size() - 1;
    while (low < high) {
        const qsizetype mid = (low + high + 1) / 2;
        if (fits(cutMiddle(sentence, mid), metrics, room))
            low = mid;
        else
            high = mid - 1;
    }
    return cutMiddle(sentence, low);
}

void ShowErrorBox(QWidget* parent, const QString& title, const QString& sentence)
{
    QMessageBox box(QMessageBox::Critical, title, {}, QMessageBox::Ok, parent);
    box.setTextFormat(Qt::PlainText);
    const QScreen* screen = parent ? parent->screen() : QGuiApplication::primaryScreen();
    box.setText(screen ? FitSentence(sentence, box.font(), screen->availableGeometry()) : sentence);
    box.exec();
}
