// The sheet's panels (layout.h, Panel) as assistive tools and the keyboard meet them. Each panel
// is a transparent widget over the whole content that holds the panel's controls: screen readers
// name the group when the focus enters it, read the captions painted over it as its labels
// (accessibles.h), and F6 / Shift+F6 move the focus from one panel to the next, as in GNOME
// programs. On screen nothing changes: a panel paints nothing, and its mask is its controls'
// places, so a click anywhere else reaches what lies beneath it.
#pragma once

#include "layout.h"

#include <QWidget>

class CaptionLayer;

// A widget over the whole content that only holds others or paints under them: a panel, a
// panel's markers' layer, the caption layer. Its class marks it, so that no control made of a
// plain widget (a picture) is taken for one.
class SheetLayer : public QWidget {
    Q_OBJECT
public:
    explicit SheetLayer(QWidget* parent)
        : QWidget(parent)
    {
    }
};

class SheetGroup final : public SheetLayer {
    Q_OBJECT
public:
    // Named for assistive tools after PanelName(panel).
    SheetGroup(Panel panel, CaptionLayer* captions, QWidget* content);

    Panel panel() const { return panel_; }
    // Where the panel's captions are painted.
    CaptionLayer* captions() const { return captions_; }

    // Takes the clicks on its controls only: once they are placed, and again after each zoom.
    void fitMask();

private:
    Panel panel_;
    CaptionLayer* captions_;
};

// True for the sheet's layers (SheetLayer): the panels, the markers' layers in them and the
// caption layer.
bool IsLayer(const QWidget* w);

// Every control of the sheet, whatever layer holds it: the buttons, boxes, markers and pictures,
// not the layers. In the order they were made.
std::vector<QWidget*> SheetControls(const QWidget* content);

// F6 and Shift+F6 in `window`: the focus goes to the next or the previous stop of the sheet, a
// stop being a panel or a control outside every panel, in the order Tab first reaches them from
// `first`. In a panel the focus goes to the control Tab reaches first (in the profession group,
// the chosen profession), and the sheet scrolls to show it.
void InstallPanelKeys(QWidget* window, QWidget* first);
