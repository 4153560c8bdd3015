#include "clipboard.h"

#include "feuille.h"
#include "sheet_text.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QShortcut>

using namespace Qt::StringLiterals;

void AddCopySheetKey(TFeuille& window, QWidget& on)
{
    // A window shortcut fires whichever control has the focus and gives the focus to nobody.
    // The edit boxes and spin boxes claim only their own keys (Ctrl+C, typing), never this one,
    // nor does the error box (Ctrl+C copies its sentence).
    auto* copy = new QShortcut(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_C), &on);
    copy->setObjectName(u"CopySheet"_s);
    QObject::connect(copy, &QShortcut::activated, &window, [&window] {
        QGuiApplication::clipboard()->setText(
            QString::fromStdString(feuille::SheetText(window.sheet())));
        // Nothing on the sheet changes: a screen-reader user hears that the copy was made.
        window.announce(u"Feuille copiée dans le presse-papiers."_s);
    });
}

void InstallCopySheetShortcut(TFeuille& window)
{
    AddCopySheetKey(window, window);

    const QString said = u"Ctrl+Maj+C copie toute la feuille dans le presse-papiers, en texte."_s;
    const QString before = window.accessibleDescription();
    window.setAccessibleDescription(before.isEmpty() ? said : before + u' ' + said);
}
