#include "clipboard.h"

#include "sheet_text.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QShortcut>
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
    HintsOnce(QWidget& window, QString hints)
        : QObject(&window)
        , window_(window)
        , hints_(std::move(hints))
    {
        window.installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (watched == &window_ && event->type() == QEvent::WindowDeactivate) {
            QString description = window_.accessibleDescription();
            description.remove(hints_);
            window_.setAccessibleDescription(description.trimmed());
            window_.removeEventFilter(this);
        }
        return false;
    }

private:
    QWidget& window_;
    QString hints_;
};

} // namespace

void InstallCopySheetShortcut(QWidget& window, const CopySheet& copy)
{
    AddCopySheetKey(window, copy);

    const QString said = u"Ctrl+Maj+C copie toute la feuille dans le presse-papiers, en texte."_s;
    const QString before = window.accessibleDescription();
    window.setAccessibleDescription(before.isEmpty() ? said : before + u' ' + said);
    new HintsOnce(window, said);
}
