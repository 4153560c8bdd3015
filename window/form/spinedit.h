// A spin box whose only state is the text of its line edit, so that what the user types stays
// on screen exactly as typed (a stock QSpinBox refuses "55" in a 0..40 box and rewrites its
// text on focus-out without telling anyone). The box does not decide anything itself: it reports
// the user's edits, steps and commits, and the owner writes back whatever the rules decide.
//
// Assistive tools reach it as Qt's accessibility layer expects of a spin box: a text they set
// is reported like typing, and the value, minimum, maximum and step properties back its value
// interface (and so the Increase and Decrease actions).
#pragma once

#include <QAbstractSpinBox>

class SpinEdit final : public QAbstractSpinBox {
    Q_OBJECT
    Q_PROPERTY(int value READ value WRITE setValue)
    Q_PROPERTY(int minimum READ minimum CONSTANT)
    Q_PROPERTY(int maximum READ maximum CONSTANT)
    Q_PROPERTY(int stepSize READ stepSize CONSTANT)
public:
    SpinEdit(int lower, int upper, QWidget* parent);

    // Shows a text without reporting it as the user's (the rules' own writes come this way).
    void showText(const QString& text);

    void stepBy(int steps) override;

    // The value the text stands for: read as the sheet reads it, within the bounds.
    int value() const;
    // Acts as typing the number, brought within the bounds: the owner's rules decide what shows.
    void setValue(int value);
    int minimum() const { return lower_; }
    int maximum() const { return upper_; }
    static int stepSize() { return 1; }

signals:
    // The user changed the text: typing, deleting, pasting, an input method, an assistive tool.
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
    void reportEdit();

    int lower_;
    int upper_;
    bool showing_ = false; // set while showText writes
    QString accepted_; // the last text shown or reported
};
