// TFeuille, the program's one window: the whole character sheet on screen.
//
// How data flows: the sheet record (core/sheet.h) is the truth. The user's actions on the
// controls go to the core's rules (a profession click to ChooseProfession, a spin's typing,
// steps and commits to the record's spin operations, the buttons to Button3Click and
// ComputeSheet, typing in a field to the record's text). The rules write the record only; the
// record reports every text that really changes, in order, and every change of the profession,
// and this window mirrors each report onto its control without sending it back as a user edit.
// form.cpp builds the controls from layout tables; this class only wires and mirrors them.
#pragma once

#include "caste.h"
#include "form.h"
#include "sheet.h"

#include <QWidget>

#include <memory>

class TFeuille final : public QWidget, private feuille::SheetListener {
    Q_OBJECT
public:
    // `random` draws the caste; the default one seeds from the time of day.
    explicit TFeuille(std::unique_ptr<feuille::RandomSource> random = std::make_unique<feuille::TimeOfDayRandom>(),
        QWidget* parent = nullptr);
    ~TFeuille() override;

    // Centred on its screen at its natural size, then maximised.
    void showCentredAndMaximised();

    static QString programName();

    // The record the controls show, read-only: tests compare it with the screen.
    const feuille::CharacterSheet& sheet() const { return sheet_; }

private:
    void textChanged(feuille::TextRef which, const std::string& text) override;
    void professionChanged(feuille::Profession now) override;

    void wire();
    void RadioButtonClick(feuille::Profession p);
    void Button1Click();
    void Button3Click();
    QWidget* control(feuille::TextRef which) const;

    feuille::CharacterSheet sheet_;
    std::unique_ptr<feuille::RandomSource> random_;
    Form form_;
    bool mirroringProfession_ = false; // set while the window shows the record's choice
};
