// Writes what the sheet shows into a directory, to compare two builds of a change that should
// change nothing (`feuille_dump DIR`, offscreen): every control (class, name, text, accessible
// name and description, place in the window, shown or not, parent) at start, after a Bushi's
// computation, after a Ninja's and a change since, and at every zoom step; the text copy at the
// first three; a picture of the sheet's content at every zoom step.
#include "sheet_hand.h"

#include <QAbstractButton>
#include <QAbstractSpinBox>
#include <QApplication>
#include <QClipboard>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QTest>
#include <QTextStream>

#include <cstdio>

static QString describe(QWidget* window)
{
    QString out;
    QTextStream s(&out);
    const auto all = window->findChildren<QWidget*>();
    for (QWidget* w : all) {
        QString text;
        if (auto* e = qobject_cast<QLineEdit*>(w))
            text = e->text();
        else if (auto* b = qobject_cast<QAbstractButton*>(w))
            text = b->text();
        else if (auto* l = qobject_cast<QLabel*>(w))
            text = l->text();
        else if (auto* sp = qobject_cast<QAbstractSpinBox*>(w))
            text = sp->text();
        const QRect g(w->mapTo(window, QPoint(0, 0)), w->size());
        s << w->metaObject()->className() << " | " << w->objectName() << " | " << text << " | "
          << w->accessibleName() << " | " << w->accessibleDescription() << " | " << g.x() << ','
          << g.y() << ' ' << g.width() << 'x' << g.height() << " | " << w->isVisible() << " | "
          << (w->parentWidget() ? w->parentWidget()->objectName() : QString()) << '\n';
    }
    return out;
}

// Whether every file so far was written; the first that was not is named. A dump with a file
// missing would compare as a change.
static bool gWritten = true;

static void check(bool written, const QString& path)
{
    if (!written && gWritten)
        std::fprintf(stderr, "feuille_dump: cannot write %s\n", qPrintable(path));
    gWritten = gWritten && written;
}

static void save(const QString& path, const QString& text)
{
    QFile f(path);
    const QByteArray bytes = text.toUtf8();
    check(f.open(QIODevice::WriteOnly) && f.write(bytes) == bytes.size() && f.flush(), path);
}

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    TFeuille::prepareApplication();
    if (QApplication::arguments().size() != 2) {
        std::fprintf(stderr, "usage: feuille_dump DIRECTORY\n");
        return 2;
    }
    const QString dir = QApplication::arguments().at(1);
    if (!QDir().mkpath(dir)) {
        std::fprintf(stderr, "feuille_dump: cannot make %s\n", qPrintable(dir));
        return 1;
    }
    TFeuille window(std::make_unique<feuille::FixedDraw>(12, 18));
    window.show();
    if (!QTest::qWaitForWindowExposed(&window))
        return 1;
    const SheetHand hand(window);
    auto copy = [&] {
        QTest::keyClick(&window, Qt::Key_C, Qt::ControlModifier | Qt::ShiftModifier);
        return QApplication::clipboard()->text();
    };
    save(dir + QStringLiteral("/controls-start.txt"), describe(&window));
    save(dir + QStringLiteral("/copy-start.txt"), copy());
    hand.makeBushi();
    save(dir + QStringLiteral("/controls-bushi.txt"), describe(&window));
    save(dir + QStringLiteral("/copy-bushi.txt"), copy());
    hand.click("RadioButton6");
    hand.type("SpinEdit5", "25");
    hand.click("Button1");
    hand.type("SpinEdit4", "3");
    save(dir + QStringLiteral("/controls-ninja.txt"), describe(&window));
    save(dir + QStringLiteral("/copy-ninja.txt"), copy());
    for (std::size_t step = 0; step < TFeuille::kZoomSteps.size(); ++step) {
        const QString picture = dir + QStringLiteral("/zoom-%1.png").arg(window.zoomPercent());
        check(hand.control("Contenu")->grab().save(picture), picture);
        save(dir + QStringLiteral("/controls-zoom-%1.txt").arg(window.zoomPercent()),
            describe(&window));
        hand.zoomIn();
    }
    return gWritten ? 0 : 1;
}
