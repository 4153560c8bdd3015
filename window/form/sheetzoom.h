// The sheet's zoom as the user drives it: Ctrl++ and Ctrl+- (or Ctrl and the wheel over the
// sheet) go through the steps, Ctrl+0 goes back to 100 %, keeping the sheet's point under the
// pointer, or the view's middle for a key, in place. It starts at the step the desktop's font
// resolution asks for, and is not kept from one run to the next.
#pragma once

#include <QObject>
#include <QPoint>

#include <array>
#include <functional>

class QScrollArea;
class QWidget;
struct Form;

class SheetZoom final : public QObject {
public:
    static constexpr std::array<int, 7> kSteps { 100, 125, 150, 175, 200, 250, 300 };

    // Zooms `form`, shown in `scroll`, from the keys pressed anywhere in `window`; `told` gets
    // the percent after every key or wheel notch, also at either end, where the size stays.
    SheetZoom(QWidget& window, Form& form, QScrollArea& scroll, std::function<void(int)> told);
    ~SheetZoom() override;
    SheetZoom(const SheetZoom&) = delete;
    SheetZoom& operator=(const SheetZoom&) = delete;

    int percent() const { return kSteps[static_cast<std::size_t>(step_)]; }
    // Moves to the step the window starts at on its screen.
    void start(qreal fontDpi);
    // The step the window starts at on a desktop of that font resolution (dots per inch).
    static int StartingStep(qreal fontDpi);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // Moves to another step, keeping the sheet's point under `anchor` (in the viewport) in place.
    void to(int step, QPoint anchor);
    void by(int steps, QPoint anchor);
    QPoint middle() const;

    Form& form_;
    QScrollArea& scroll_;
    std::function<void(int)> told_;
    int step_ = 0;
    int wheelTurn_ = 0; // wheel angle not yet spent on a step, in eighths of a degree
};
