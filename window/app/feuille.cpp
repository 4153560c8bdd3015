#include "feuille.h"

#include "accessibles.h"
#include "announcer.h"
#include "clipboard.h"
#include "compute.h"
#include "errorbox.h"
#include "groups.h"
#include "history.h"
#include "intoview.h"
#include "looks.h"
#include "pictures.h"
#include "profession.h"
#include "spinedit.h"
#include "startupmarks.h"
#include "tablekeys.h"
#include "utf8.h"
#include "workingtips.h"
#include "zoom.h"

#include <QApplication>
#include <QButtonGroup>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScopedValueRollback>
#include <QScreen>
#include <QScrollArea>
#include <QStyle>
#include <QVBoxLayout>

#include <algorithm>
#include <utility>

using namespace Qt::StringLiterals;
using feuille::Field;
using feuille::Profession;
using feuille::TextRef;

TFeuille::TFeuille(std::unique_ptr<feuille::RandomSource> random, QWidget* parent)
    : QWidget(parent)
    , random_(std::move(random))
{
    startup_marks::Mark("up to the window");
    InstallSheetAccessibles(staticMetaObject);
    setObjectName(u"Feuille"_s);
    setWindowTitle(
        u"Feuille de création rapide de personnages pour KORENDAI - Version 1.0. Février 1997"_s);
    setWindowIcon(FeuilleIcon());
    startup_marks::Mark("title and icon");

    setFont(SystemFont()); // the error box's too
    setPalette(SheetPalette());
    startup_marks::Mark("window font and palette");

    auto* scroll = scroll_ = new SheetScrollArea(this);
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setFocusPolicy(Qt::NoFocus);
    scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    scroll->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(scroll);
    // The content gets its place before its children: reparenting a filled widget would
    // resolve the fonts and palettes of all of them once more.
    auto* content = new QWidget;
    content->setObjectName(u"Contenu"_s);
    scroll->setWidget(content);
    form_ = BuildForm(content, sheet_);
    startup_marks::Mark("form's controls");
    announcer_ = new Announcer(content);

    wire();
    sheet_.setListener(this);
    describePointsLeft();

    // Said at every key and wheel notch, also at either end, where the size stays: the user
    // hears where the zoom stands.
    zoom_ = new SheetZoom(*this, form_, *scroll, [this](int percent) {
        tip_->follow();
        announcer_->announce(ZoomText(percent), 0, Announcer::Topic::Zoom);
    });
    InstallCopySheetShortcut(*this, copySheet());
    history_ = new SheetHistory(
        this, sheet_, [this](const QString& said, QWidget* control) { restored(said, control); });
    qApp->installEventFilter(this);
    AddKeyHint(*this, u"Ctrl+Z annule la dernière action, Ctrl+Maj+Z la rétablit."_s);
    InstallPanelKeys(this, form_.drawButton);
    InstallSkillTableKeys(form_, [this](const QString& cue) { announcer_->announce(cue); });
    InstallProfessionKeys(form_);
    tip_ = InstallWorkingTips(
        { this, &form_, &sheet_, [this] { return ZoomedFont(font(), zoomPercent()); },
            [this](const QString& text) {
                announcer_->announce(text, 0, Announcer::Topic::Working);
            } });
    startup_marks::Mark("wiring and keys");
    form_.drawButton->setFocus();
    zoom_->start(screen() ? screen()->logicalDotsPerInch() : 96);
    startup_marks::Mark("start zoom");
}

TFeuille::~TFeuille()
{
    qApp->removeEventFilter(this);
    // The children outlive this object's members: a focused box that loses its focus while they
    // are deleted must not reach the record any more.
    sheet_.setListener(nullptr);
    delete zoom_; // it zooms the form, a member: gone before the children

    for (QObject* child : findChildren<QObject*>())
        child->disconnect(this);
}

void TFeuille::announce(const QString& text) { announcer_->announce(text); }

CopySheet TFeuille::copySheet()
{
    return { &sheet_, [this](const QString& text) { announce(text); } };
}

void TFeuille::showCentredAndMaximised()
{
    if (const QScreen* screen = this->screen()) {
        const QRect area = screen->availableGeometry();
        const int scrollBar = style()->pixelMetric(QStyle::PM_ScrollBarExtent);
        resize((form_.content->size() + QSize(scrollBar, 0)).boundedTo(area.size()));
        move(area.center() - rect().center());
    }
    showMaximized();
    startup_marks::Mark("show");
}

void TFeuille::wire()
{
    for (int s = 0; s < feuille::kSpinCount; ++s) {
        const auto spin = static_cast<feuille::Spin>(s);
        SpinEdit* box = form_.spins[s];
        // A change of the karma points moves the pool shown, one of an attribute the points left.
        const Said said
            = spin == feuille::Spin::Karma ? Said::PoolIfChanged : Said::PointsLeftIfChanged;
        const TextRef which { TextRef::Kind::Spin, static_cast<std::uint8_t>(s) };
        connect(box, &SpinEdit::textTyped, this, [this, box, which, spin, said](const QString& t) {
            beginEdit(box, which);
            act([&] {
                sheet_.typeSpinText(spin, t.toStdString());
                return said;
            });
        });
        connect(box, &SpinEdit::stepRequested, this, [this, box, which, spin, said](int delta) {
            beginEdit(box, which);
            act([&] {
                sheet_.stepSpin(spin, delta);
                return said;
            });
        });
        // Leaving the box, or Enter, settles its value: one step of the history for the run.
        connect(box, &SpinEdit::committed, this, [this, box, which, spin, said] {
            beginEdit(box, which);
            act([&] {
                sheet_.commitSpin(spin);
                return said;
            });
            settleEdit();
        });
    }

    // Typing in a field changes only its text, which the record keeps (the computation reads
    // TOTAL back). Texts set by assistive tools or input methods count as typing; the window's
    // own writes do not.
    auto forwardTyping = [this](QLineEdit* e, TextRef which) {
        connect(e, &QLineEdit::textChanged, this, [this, e, which](const QString& t) {
            if (mirroringText_)
                return;
            beginEdit(e, which);
            sheet_.setText(which, t.toStdString());
        });
        connect(e, &QLineEdit::editingFinished, this, [this, e] {
            if (openEdit_ && openEdit_->box == e)
                settleEdit();
        });
    };
    for (int f = 0; f < feuille::kFieldCount; ++f)
        forwardTyping(form_.fields[f], { TextRef::Kind::Field, static_cast<std::uint8_t>(f) });
    for (int i = 0; i < feuille::kSkillLineCount; ++i) {
        forwardTyping(form_.scores[i], { TextRef::Kind::Score, static_cast<std::uint8_t>(i) });
        forwardTyping(form_.csbs[i], { TextRef::Kind::Csb, static_cast<std::uint8_t>(i) });
    }

    for (int p = 1; p <= feuille::kProfessionCount; ++p) {
        const auto profession = static_cast<Profession>(p);
        // Only a button going from unchecked to checked runs a rule.
        connect(form_.button(profession), &QAbstractButton::toggled, this,
            [this, profession](bool checked) {
                if (checked && !mirroringProfession_)
                    RadioButtonClick(profession);
            });
    }

    connect(form_.drawButton, &QPushButton::clicked, this, &TFeuille::Button3Click);
    connect(form_.computeButton, &QPushButton::clicked, this, &TFeuille::Button1Click);
}

void TFeuille::act(const std::function<Said()>& action)
{
    speech_.before(sheet_);
    const std::uint64_t eventsBefore = AccessibilityEventsSent();
    Said said = Said::Nothing;
    {
        const QScopedValueRollback acting(acting_, true);
        said = action();
    }
    describePointsLeft();
    followTip();
    const QString spoken = speech_.after(sheet_, said);
    if (!spoken.isEmpty())
        announcer_->announce(spoken, AccessibilityEventsSent() - eventsBefore);
}

void TFeuille::tipMayBeStale()
{
    if (!tip_ || !tip_->explained())
        return;
    // An action may write many texts: the tip follows once, at its end; a text typed or set by
    // an assistive tool, at once.
    if (acting_)
        tipStale_ = true;
    else
        tip_->follow();
}

void TFeuille::followTip()
{
    if (std::exchange(tipStale_, false))
        tip_->follow();
}

void TFeuille::describePointsLeft()
{
    const QString said = PointsLeftText(sheet_);
    for (int a = 0; a < feuille::kAttributeCount; ++a) {
        SpinEdit* spin = form_.spins[static_cast<std::size_t>(a)];
        if (spin->accessibleDescription() != said)
            spin->setAccessibleDescription(said);
    }
}

void TFeuille::RadioButtonClick(Profession p)
{
    settleEdit();
    const feuille::SheetState before = sheet_.state();
    act([&] {
        feuille::ChooseProfession(sheet_, p);
        return Said::Pool;
    });
    history_->record(
        before, { u"profession "_s + qs(feuille::InfoOf(p).name), {} }, form_.button(p));
    // Refused, the button stays unchosen where the focus went: after the rules' sentence, where
    // that leaves the user.
    if (sheet_.profession() != p)
        announcer_->announce(RefusedText(p, sheet_.profession()));
}

void TFeuille::Button3Click()
{
    if (errorBoxOpen_)
        return;
    settleEdit();
    const feuille::SheetState before = sheet_.state();
    act([this] {
        feuille::DrawCaste(sheet_, *random_);
        return Said::Nothing;
    });
    history_->record(before, { u"tirage de la caste"_s, {} }, form_.drawButton);
    // The drawn values land in fields away from the button that keeps the focus.
    announcer_->announce(DrawnText(sheet_));
}

void TFeuille::Button1Click()
{
    if (errorBoxOpen_)
        return;
    settleEdit();
    const feuille::SheetState before = sheet_.state();
    feuille::ComputeResult result {};
    act([&] {
        result = feuille::ComputeSheet(sheet_);
        return result.end == feuille::ComputeEnd::Completed ? Said::Computed : Said::Nothing;
    });
    if (result.end == feuille::ComputeEnd::Completed)
        history_->record(before, { u"calcul des compétences"_s, {} }, form_.computeButton);
    if (result.end != feuille::ComputeEnd::Abandoned)
        return;
    const QScopedValueRollback open(errorBoxOpen_, true);
    ShowErrorBox(
        this, ZoomedFont(font(), zoomPercent()), programName(),
        QString::fromStdString(result.unread),
        [](const QString& text) {
            return QString::fromStdString(feuille::NotAnIntegerSentence(text.toStdString()));
        },
        [this](QWidget& box) { AddCopySheetKey(box, copySheet()); });
    // The text to mend, selected: typed over at once, and the computation a Tab and Shift+Tab
    // away as ever. The window gives it the focus again as it becomes the active window.
    QLineEdit* total = form_.fields[static_cast<int>(Field::Total)];
    total->setFocus(Qt::OtherFocusReason);
    total->selectAll();
}

void TFeuille::beginEdit(QWidget* box, TextRef which)
{
    if (openEdit_ && openEdit_->box == box)
        return;
    settleEdit();
    openEdit_ = OpenEdit { box, which, sheet_.state() };
}

void TFeuille::settleEdit()
{
    if (!openEdit_)
        return;
    const OpenEdit edit = std::move(*openEdit_);
    openEdit_.reset();
    // The box by its caption, its text before and after.
    const QString name = edit.which.kind == TextRef::Kind::Spin
        ? qs(feuille::kSpins[edit.which.index].caption)
        : edit.which.kind == TextRef::Kind::Field
        ? qs(feuille::kFields[edit.which.index].name)
        : qs(feuille::kSkillLines[edit.which.index].caption) + u' '
            + qs(edit.which.kind == TextRef::Kind::Score ? feuille::kScoreHeading
                                                         : feuille::kCsbHeading);
    const auto textIn = [&](const feuille::SheetState& state) {
        TextRef w = edit.which;
        switch (w.kind) {
        case TextRef::Kind::Spin:
            return QString::fromStdString(state.texts.spins[w.index]);
        case TextRef::Kind::Field:
            return QString::fromStdString(state.texts.fields[w.index]);
        case TextRef::Kind::Score:
            return QString::fromStdString(state.texts.lines[w.index].score);
        default:
            return QString::fromStdString(state.texts.lines[w.index].csb);
        }
    };
    history_->record(
        edit.before, { name, std::pair(textIn(edit.before), textIn(sheet_.state())) }, edit.box);
}

void TFeuille::restored(const QString& said, QWidget* control)
{
    describePointsLeft();
    announcer_->announce(said);
    if (control && control->isVisible())
        control->setFocus(Qt::OtherFocusReason);
}

bool TFeuille::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() != QEvent::KeyPress || errorBoxOpen_)
        return QWidget::eventFilter(watched, event);
    const auto* key = static_cast<QKeyEvent*>(event);
    const bool undo = key->matches(QKeySequence::Undo);
    const bool redo = key->matches(QKeySequence::Redo)
        || key->keyCombination() == QKeyCombination(Qt::ControlModifier, Qt::Key_Y);
    auto* w = qobject_cast<QWidget*>(watched);
    if ((!undo && !redo) || !w || w->window() != this)
        return QWidget::eventFilter(watched, event);
    // Typing not yet settled: the box undoes it first, as it always has (a spin box, through its
    // line edit).
    if (openEdit_ && openEdit_->box && (w == openEdit_->box || openEdit_->box->isAncestorOf(w))) {
        auto* line = qobject_cast<QLineEdit*>(w);
        if (!line)
            line = w->findChild<QLineEdit*>(QString(), Qt::FindDirectChildrenOnly);
        if (line && (undo ? line->isUndoAvailable() : line->isRedoAvailable()))
            return false;
    }
    settleEdit();
    if (undo)
        history_->undo();
    else
        history_->redo();
    return true;
}

QWidget* TFeuille::control(TextRef which) const
{
    switch (which.kind) {
    case TextRef::Kind::Field:
        return form_.fields[which.index];
    case TextRef::Kind::Spin:
        return form_.spins[which.index];
    case TextRef::Kind::Score:
        return form_.scores[which.index];
    case TextRef::Kind::Csb:
        return form_.csbs[which.index];
    case TextRef::Kind::Marker:
        break;
    }
    return form_.markers[which.index];
}

void TFeuille::textChanged(TextRef which, const std::string& text)
{
    tipMayBeStale();
    const QString t = QString::fromStdString(text);
    QWidget* w = control(which);
    switch (which.kind) {
    case TextRef::Kind::Spin:
        static_cast<SpinEdit*>(w)->showText(t);
        break;
    case TextRef::Kind::Marker: {
        static_cast<QLabel*>(w)->setText(t);
        // The marker stands beside the line's boxes: what it means comes with them, in their
        // names, which a braille line shows with the box and a screen reader says once.
        const QString meaning = MarkerMeaning(t);
        const QString line = qs(feuille::kSkillLines[which.index].caption);
        for (const auto& [box, heading] :
            { std::pair(form_.scores[which.index], feuille::kScoreHeading),
                std::pair(form_.csbs[which.index], feuille::kCsbHeading) }) {
            QString name = line + u' ' + qs(heading);
            if (!meaning.isEmpty())
                name += u", "_s + meaning.front().toLower() + meaning.sliced(1);
            if (box->accessibleName() != name)
                box->setAccessibleName(name);
        }
        break;
    }
    default: {
        // The user's own typing arrives here too, already on screen.
        auto* e = static_cast<QLineEdit*>(w);
        if (e->text() != t) {
            const QScopedValueRollback mirroring(mirroringText_, true);
            // A box away from the focus is read when it is reached, not as it is edited.
            const QuietTextEvents quiet(e->hasFocus() ? nullptr : e);
            e->setText(t);
        }
    }
    }
}

void TFeuille::professionChanged(Profession now)
{
    tipMayBeStale();
    const QScopedValueRollback mirroring(mirroringProfession_, true);
    if (now != Profession::None) {
        // A refused choice brings the earlier button back; the focus stays on the refused one,
        // from which the arrow keys go on.
        form_.button(now)->setChecked(true);
        return;
    }
    // An exclusive group cannot uncheck its last button: lift the rule for a moment.
    form_.professionGroup->setExclusive(false);
    for (QRadioButton* b : form_.professions)
        b->setChecked(false);
    form_.professionGroup->setExclusive(true);
}
