// What the repository's tools do to the sheet, through its controls as a user does: a control
// found by its name, a spin box typed into, the Bushi of the README's picture made, and a notch
// of Ctrl and the wheel.
#pragma once

#include "feuille.h"

#include <QAbstractButton>
#include <QAbstractSpinBox>
#include <QApplication>
#include <QTest>
#include <QWheelEvent>

#include <utility>

class SheetHand {
public:
    explicit SheetHand(TFeuille& window)
        : window_(window)
    {
    }

    QWidget* control(const char* name) const
    {
        return window_.findChild<QWidget*>(QString::fromLatin1(name));
    }

    void click(const char* button) const
    {
        static_cast<QAbstractButton*>(control(button))->click();
    }

    // Tabs into the spin box, which selects its text, and types over it.
    void type(const char* spin, const char* text) const
    {
        auto* box = static_cast<QAbstractSpinBox*>(control(spin));
        box->setFocus(Qt::TabFocusReason);
        box->selectAll();
        QTest::keyClicks(box, QString::fromLatin1(text));
    }

    // On a draw of 12 ("Samouraï", rank "Moyen") and an age of 18: the draw, 10 karma points,
    // Bushi, FORCE 20 .. VOLONTE 19, and the computation.
    void makeBushi() const
    {
        click("Button3");
        type("SpinEdit7", "10");
        click("RadioButton1");
        const std::pair<const char*, const char*> attributes[]
            = { { "SpinEdit6", "20" }, { "SpinEdit5", "18" }, { "SpinEdit4", "17" },
                  { "SpinEdit3", "15" }, { "SpinEdit2", "16" }, { "SpinEdit1", "19" } };
        for (const auto& [spin, value] : attributes)
            type(spin, value);
        click("Button1");
    }

    // One step in, with Ctrl and the wheel over the sheet's top-left corner, which stays in view
    // (a simulated key carries no scan code for the X keyboard map to match a shortcut with).
    void zoomIn() const
    {
        QWidget* viewport = control("Contenu")->parentWidget();
        QWheelEvent turn(QPointF(0, 0), viewport->mapToGlobal(QPointF(0, 0)), {}, { 0, 120 },
            Qt::NoButton, Qt::ControlModifier, Qt::NoScrollPhase, false);
        QSpontaneKeyEvent::setSpontaneous(&turn);
        qApp->notify(viewport, &turn);
    }

private:
    TFeuille& window_;
};
