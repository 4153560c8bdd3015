#include "clipboard.h"

#include "sheet_text.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QShortcut>
#include <QStringList>
#include <QWidget>

#include <utility>

using namespace Qt::StringLiterals;

void AddCopySheetKey(QWidget& on, const CopySheet& copy)
{
    // A window shortcut fires whichever control has the focus and gives the focus to nobody.
    // The edit boxes and spin boxes claim only their own keys (Ctrl+C, typing), never this one,
    // nor does the error box (Ctrl+C copies its sentence).
    auto* key = new QShortcut(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_C), &on);
    key->setObjectName(u"CopySheet"_s);
    QObject::connect(key, &QShortcut::activated, &on, [copy] {
        QGuiApplication::clipboard()->setText(
            QString::fromStdString(feuille::SheetText(*copy.sheet)));
        // Nothing on the sheet changes: a screen-reader user hears that the copy was made.
        copy.announce(u"Feuille copiée dans le presse-papiers."_s);
    });
}

namespace {

// A screen reader says a window's description each time the window becomes active again: the key
// hints are there until the window is left the first time, so they are said once a run.
class HintsOnce final : public QObject {
public:
    static constexpr auto kName = "IndicationsDesTouches";

    explicit HintsOnce(QWidget& window)
        : QObject(&window)
        , window_(window)
    {
        setObjectName(QString::fromLatin1(kName));
        window.installEventFilter(this);
    }

    void add(const QString& hint)
    {
        hints_ << hint;
        const QString before = window_.accessibleDescription();
        window_.setAccessibleDescription(before.isEmpty() ? hint : before + u' ' + hint);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (watched == &window_ && event->type() == QEvent::WindowDeactivate) {
            QString description = window_.accessibleDescription();
            for (const QString& hint : std::as_const(hints_))
                description.remove(hint);
            window_.setAccessibleDescription(description.simplified());
            window_.removeEventFilter(this);
        }
        return false;
    }

private:
    QWidget& window_;
    QStringList hints_;
};

} // namespace

void AddKeyHint(QWidget& window, const QString& hint)
{
    // Found by its name: the class has no meta-object of its own to be cast to.
    auto* once = static_cast<HintsOnce*>(window.findChild<QObject*>(
        QString::fromLatin1(HintsOnce::kName), Qt::FindDirectChildrenOnly));
    if (!once)
        once = new HintsOnce(window);
    once->add(hint);
}

void InstallCopySheetShortcut(QWidget& window, const CopySheet& copy)
{
    AddCopySheetKey(window, copy);
    AddKeyHint(window, u"Ctrl+Maj+C copie toute la feuille dans le presse-papiers, en texte."_s);
}
