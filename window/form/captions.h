// The caption layer: the captions (field captions, headers, the legend, the date line) take no
// input and never change, so one widget under all the others paints them all from the layout
// tables instead of some 150 labels. Assistive tools read each caption as a label of its own,
// in the panel it belongs to (accessibles.h), and the controls carry their captions in their
// accessible names.
#pragma once

#include "groups.h"
#include "layout.h"
#include "looks.h"

#include <QColor>
#include <QFont>
#include <QPointer>
#include <QRect>
#include <QString>
#include <QWidget>

#include <array>
#include <vector>

// A static caption as the sheet paints it: its text in its font, laid out with `flags` in `box`
// (pixels of the content at 100 %) and painted through the zoom's `scale`.
struct PaintedCaption {
    QString text;
    QFont font;
    QRect box;
    int flags;
    qreal scale;
};

class CaptionLayer final : public SheetLayer {
public:
    CaptionLayer(const Looks& looks, QWidget* content);

    // Adds a caption; its index.
    int add(const Caption& c);
    // The controls the caption names, which assistive tools learn it is the label of.
    void setLabelled(int caption, std::vector<QWidget*> controls);
    std::vector<QWidget*> labelled(int caption) const;

    // The captions are laid out at 100 % and painted through a scale, so they keep their
    // places among the zoomed controls exactly.
    void setScale(qreal scale);

    std::vector<PaintedCaption> painted() const;

    // For assistive tools: the captions of a panel (as indices), their texts, and where their
    // text stands in the layer's pixels at the present scale.
    std::vector<int> captionsIn(Panel panel) const;
    QString text(int caption) const { return items_[static_cast<std::size_t>(caption)].text; }
    QRect textRect(int caption) const;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    static constexpr int kCaptionHeight = 17;
    struct Item {
        QRect box;
        QRect drawn; // where the text went, once painted
        int flags;
        QString text;
        Look look;
        Panel panel;
        std::vector<QPointer<QWidget>> labelled;
    };
    std::array<QFont, kLookCount> fonts_;
    std::array<QColor, kLookCount> colours_;
    std::vector<Item> items_;
    qreal scale_ = 1;
};

// The captions painted on a content that BuildForm filled.
std::vector<PaintedCaption> PaintedCaptions(const QWidget* content);
