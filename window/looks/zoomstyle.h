// The sheet's widget style under the zoom: the sheet's own style (looks.h), with every part the
// style draws itself (line-edit and button frames, radio indicators, spin-box buttons and arrows)
// and every pixel metric grown by the zoom factor, so that the zoomed sheet is the sheet at 100 %
// drawn larger rather than larger texts in the same thin frames. At a factor of 1 it is the
// sheet's style, unchanged.
#pragma once

#include <QProxyStyle>

class ZoomStyle final : public QProxyStyle {
public:
    explicit ZoomStyle(QObject* parent);

    // The widgets take a new factor at their next layout and paint; ZoomForm sends them a style
    // change so that they lay out again.
    void setFactor(qreal factor) { factor_ = factor; }
    qreal factor() const { return factor_; }

    int pixelMetric(PixelMetric metric, const QStyleOption* option = nullptr,
        const QWidget* widget = nullptr) const override;
    void drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* painter,
        const QWidget* widget = nullptr) const override;
    void drawComplexControl(ComplexControl control, const QStyleOptionComplex* option,
        QPainter* painter, const QWidget* widget = nullptr) const override;
    QRect subControlRect(ComplexControl control, const QStyleOptionComplex* option, SubControl part,
        const QWidget* widget = nullptr) const override;

private:
    bool magnifying() const { return factor_ != 1 && plain_ == 0; }
    template <typename Draw>
    void drawMagnified(const QStyleOption* option, QPainter* painter, Draw draw) const;

    qreal factor_ = 1;
    // Inside a magnified call the base style works at 100 %: its own calls back through this
    // proxy get its own metrics and rectangles.
    mutable int plain_ = 0;
};
