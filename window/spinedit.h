// A spin box whose only state is the text of its line edit, so that what the user types stays
// on screen exactly as typed (a stock QSpinBox refuses "55" in a 0..40 box and rewrites its
// text on focus-out without telling anyone). The box does not decide anything itself: it reports
// the user's edits, steps and commits, and the owner writes back whatever the rules decide.
#pragma once

#include <QAbstractSpinBox>

class SpinEdit final : public QAbstractSpinBox {
    Q_OBJECT
public:
    SpinEdit(int lower, int upper, QWidget* parent);

    // Shows a text without reporting it as the user's (the rules' own writes come this way).
    void showText(const QString& text);

    void stepBy(int steps) override;

signals:
    // The user changed the text: typing, deleting, pasting.
    void textTyped(const QString& text);
    // The user asked for one step up (+1) or down (-1): an arrow, a key or the wheel.
    void stepRequested(int delta);
    // The user left the box or pressed Enter in it.
    void committed();

protected:
    StepEnabled stepEnabled() const override;
    QValidator::State validate(QString& input, int& pos) const override;
    void keyPressEvent(QKeyEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;

private:
    int lower_;
    int upper_;
};
