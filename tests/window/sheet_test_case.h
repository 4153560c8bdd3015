// The fixture of the window tests that work on one sheet a case: before each case a sheet that
// draws a known caste roll and age (kRoll and kAge unless the test asks for others), shown and
// made the active window; after it, the sheet deleted. A test derives from it as from QObject;
// its own init() or cleanup() calls these first.
#pragma once

#include "window_testing.h"

#include <QAbstractSpinBox>
#include <QLabel>
#include <QLineEdit>
#include <QObject>
#include <QRadioButton>
#include <QString>

#include <memory>

namespace feuille::testing {

class SheetTestCase : public QObject {
    Q_OBJECT

public:
    explicit SheetTestCase(int roll = kRoll, int age = kAge)
        : roll_(roll)
        , age_(age)
    {
    }

protected slots:
    void init()
    {
        auto random = std::make_unique<FixedDraw>(roll_, age_);
        random_ = random.get();
        window_ = ShowSheet(std::move(random));
        QVERIFY(window_);
    }
    void cleanup()
    {
        delete window_;
        window_ = nullptr;
        random_ = nullptr;
    }

protected:
    QWidget* control(const QString& name) const { return ControlNamed(window_, name); }

    // What a control shows: its text, or "checked"/"unchecked" for a radio button.
    QString shown(const QString& name) const { return shown(control(name)); }
    static QString shown(QWidget* w)
    {
        if (auto* radio = qobject_cast<QRadioButton*>(w))
            return radio->isChecked() ? QStringLiteral("checked") : QStringLiteral("unchecked");
        if (auto* spin = qobject_cast<QAbstractSpinBox*>(w))
            return spin->text();
        if (auto* edit = qobject_cast<QLineEdit*>(w))
            return edit->text();
        if (auto* label = qobject_cast<QLabel*>(w))
            return label->text();
        return {};
    }

    TFeuille* window_ = nullptr;
    FixedDraw* random_ = nullptr; // the sheet's draw, owned by the sheet: a case may change it

private:
    int roll_;
    int age_;
};

} // namespace feuille::testing
