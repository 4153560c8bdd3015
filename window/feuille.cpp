#include "feuille.h"

#include "accessibles.h"
#include "announcer.h"
#include "attributes.h"
#include "clipboard.h"
#include "compute.h"
#include "errorbox.h"
#include "groups.h"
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
#include "zoomkeys.h"

#include <QApplication>
#include <QButtonGroup>
#include <QLabel>
#include <QLibraryInfo>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScopedValueRollback>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QStyle>
#include <QTranslator>
#include <QVBoxLayout>
#include <QWheelEvent>

#include <algorithm>
#include <cmath>
#include <cstdio>

using namespace Qt::StringLiterals;
using feuille::Field;
using feuille::Profession;
using feuille::TextRef;

TFeuille::TFeuille(std::unique_ptr<feuille::RandomSource> random, QWidget* parent)
    : QWidget(parent)
    , random_(std::move(random))
{
    startup_marks::Mark("up to the window");
    InstallSheetAccessibles();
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

    // The zoom keys work wherever the focus is; none of the controls uses them.
    InstallZoomKeys(
        this, [this](int steps) { zoomBy(steps, scroll_->viewport()->rect().center()); },
        [this] {
            zoomTo(0, scroll_->viewport()->rect().center());
            announceZoom();
        });
    InstallCopySheetShortcut(*this);
    InstallPanelKeys(this, form_.drawButton);
    InstallSkillTableKeys(form_);
    InstallWorkingTips(
        { this, &form_, &sheet_, [this] { return ZoomedFont(font(), zoomPercent()); },
            [this](const QString& text) { announce(text); } });
    // Ctrl and the wheel: the controls pass it on (the spin boxes too), so it reaches the viewport.
    scroll->viewport()->installEventFilter(this);
    startup_marks::Mark("wiring and keys");
    form_.drawButton->setFocus();
    zoomTo(StartingZoomStep(screen() ? screen()->logicalDotsPerInch() : 96), {});
    startup_marks::Mark("start zoom");
}

int TFeuille::StartingZoomStep(qreal fontDpi)
{
    // The zoom step nearest to the resolution's ratio to the 96 dots per inch the sheet was
    // drawn at, as a browser starts its pages: 120 gives 125 %, 144 gives 150 %; below 96, 100 %.
    const qreal wanted = 100 * fontDpi / 96;
    int best = 0;
    for (int step = 1; step < static_cast<int>(kZoomSteps.size()); ++step)
        if (std::abs(kZoomSteps[static_cast<std::size_t>(step)] - wanted)
            < std::abs(kZoomSteps[static_cast<std::size_t>(best)] - wanted))
            best = step;
    return best;
}

TFeuille::~TFeuille()
{
    // The children outlive this object's members: a focused box that loses its focus while they
    // are deleted must not reach the record any more.
    sheet_.setListener(nullptr);
    scroll_->viewport()->removeEventFilter(this);
    for (QObject* child : findChildren<QObject*>())
        child->disconnect(this);
}

void TFeuille::announce(const QString& text) { announcer_->announce(text); }

QString TFeuille::programName() { return u"Feuille"_s; }

void TFeuille::prepareApplication()
{
    QApplication::setApplicationName(programName());
    QGuiApplication::setDesktopFileName(u"feuille"_s);
    QGuiApplication::setLayoutDirection(Qt::LeftToRight);
    startup_marks::Mark("names");
    // The sheet's controls are drawn as it was drawn, whatever style the desktop chose; their
    // palette is the window's own (SheetPalette).
    if (QApplication::style()->name() != SheetStyle()->name())
        QApplication::setStyle(SheetStyle()->name());
    // The sheet's texts are sized in pixels, as it was drawn; the style's parts (radio dots,
    // spin arrows, frames) would follow the desktop's font resolution alone. They are kept to
    // the texts' measure, and the window starts at the zoom that resolution asks for.
    QApplication::setAttribute(Qt::AA_Use96Dpi);
    startup_marks::Mark("style");
    // The toolkit's own texts (the boxes' context menus, the error box's button), and what
    // screen readers say of them, in the sheet's language, whatever the desktop's. Without
    // Debian's qt6-translations-l10n they stay in English.
    // Loaded once per application, however often it is prepared. The catalogue is named
    // outright: asked by locale, the translator would try the names of every variant of French
    // the locale lists before it, and Qt has only the one.
    if (!qApp->findChild<QTranslator*>(u"qtbase_fr"_s, Qt::FindDirectChildrenOnly)) {
        auto* toolkitTexts = new QTranslator(qApp);
        toolkitTexts->setObjectName(u"qtbase_fr"_s);
        if (toolkitTexts->load(u"qtbase_fr"_s, QLibraryInfo::path(QLibraryInfo::TranslationsPath),
                QString(), u".qm"_s))
            QCoreApplication::installTranslator(toolkitTexts);
        else
            delete toolkitTexts;
    }
    startup_marks::Mark("translator");
    // Without a single font the sheet is rows of empty boxes: the reason goes where the one who
    // started the program can see it.
    if (!FontsAvailable())
        std::fputs("feuille : aucune police de caractères n'est installée, la feuille ne peut "
                   "afficher aucun texte (paquet Debian fonts-liberation).\n",
            stderr);
    startup_marks::Mark("fonts check");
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

bool TFeuille::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() != QEvent::Wheel || watched != scroll_->viewport())
        return QWidget::eventFilter(watched, event);
    auto* wheel = static_cast<QWheelEvent*>(event);
    if (!(wheel->modifiers() & Qt::ControlModifier))
        return false; // the scroll area scrolls
    // One step per notch (120); a fine-grained wheel or a touchpad adds up to notches.
    wheelTurn_ += wheel->angleDelta().y();
    const int steps = wheelTurn_ / 120;
    wheelTurn_ -= steps * 120;
    if (steps != 0)
        zoomBy(steps, wheel->position().toPoint());
    return true;
}

void TFeuille::zoomBy(int steps, QPoint anchor)
{
    zoomTo(std::clamp(zoomStep_ + steps, 0, static_cast<int>(kZoomSteps.size()) - 1), anchor);
    announceZoom();
}

void TFeuille::announceZoom()
{
    // Said at every key and wheel notch, also at either end, where the size stays: the user
    // hears where the zoom stands.
    announcer_->announce(u"Zoom %1 %"_s.arg(zoomPercent()));
}

void TFeuille::zoomTo(int step, QPoint anchor)
{
    if (step == zoomStep_)
        return;
    const qreal before = zoomPercent();
    const QPointF onSheet = QPointF(form_.content->mapFrom(scroll_->viewport(), anchor)) / before;
    zoomStep_ = step;
    ZoomForm(form_, zoomPercent());
    const QPointF now = onSheet * zoomPercent();
    scroll_->horizontalScrollBar()->setValue(qRound(now.x() - anchor.x()));
    scroll_->verticalScrollBar()->setValue(qRound(now.y() - anchor.y()));
}

void TFeuille::wire()
{
    for (int s = 0; s < feuille::kSpinCount; ++s) {
        const auto spin = static_cast<feuille::Spin>(s);
        SpinEdit* box = form_.spins[s];
        // A change of the karma points moves the pool shown, one of an attribute the points left.
        const Said said
            = spin == feuille::Spin::Karma ? Said::PoolIfChanged : Said::PointsLeftIfChanged;
        connect(box, &SpinEdit::textTyped, this, [this, spin, said](const QString& t) {
            act([&] {
                sheet_.typeSpinText(spin, t.toStdString());
                return said;
            });
        });
        connect(box, &SpinEdit::stepRequested, this, [this, spin, said](int delta) {
            act([&] {
                sheet_.stepSpin(spin, delta);
                return said;
            });
        });
        connect(box, &SpinEdit::committed, this, [this, spin, said] {
            act([&] {
                sheet_.commitSpin(spin);
                return said;
            });
        });
    }

    // Typing in a field changes only its text, which the record keeps (the computation reads
    // TOTAL back). Texts set by assistive tools or input methods count as typing; the window's
    // own writes do not.
    auto forwardTyping = [this](QLineEdit* e, TextRef which) {
        connect(e, &QLineEdit::textChanged, this, [this, which](const QString& t) {
            if (!mirroringText_)
                sheet_.setText(which, t.toStdString());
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
    const std::string pool = sheet_.field(Field::PointPool);
    const QString left = pointsLeft();
    const std::uint64_t eventsBefore = AccessibilityEventsSent();
    const Said said = action();
    describePointsLeft();
    // The message line is the rules' voice: whatever they wrote there, even the same sentence
    // again, is spoken, since the focus stays where the user acted.
    QStringList spoken;
    if (said == Said::Computed)
        spoken << u"Compétences calculées."_s;
    if (sheet_.messageWrites() != messageWritesSpoken_) {
        messageWritesSpoken_ = sheet_.messageWrites();
        spoken << QString::fromStdString(sheet_.field(Field::Message));
    } else if (said == Said::Pool
        || (said == Said::PoolIfChanged && sheet_.field(Field::PointPool) != pool)) {
        spoken << fieldName(Field::PointPool) + u" : "_s
                + QString::fromStdString(sheet_.field(Field::PointPool)) + u'.';
    } else if (said == Said::PointsLeftIfChanged && pointsLeft() != left) {
        // Screen readers read a box's description when it takes the focus, not (Orca, from Qt)
        // when it changes under the focus: the new count is said as well.
        spoken << pointsLeft() + u'.';
    }
    if (!spoken.isEmpty())
        announcer_->announce(spoken.join(u' '), AccessibilityEventsSent() - eventsBefore);
}

QString TFeuille::pointsLeft() const
{
    return qs(feuille::kPointsLeftCaption) + u" : "_s
        + QString::number(feuille::PointsLeft(sheet_));
}

void TFeuille::describePointsLeft()
{
    const QString said = pointsLeft();
    for (int a = 0; a < feuille::kAttributeCount; ++a) {
        SpinEdit* spin = form_.spins[static_cast<std::size_t>(a)];
        if (spin->accessibleDescription() != said)
            spin->setAccessibleDescription(said);
    }
}

void TFeuille::RadioButtonClick(Profession p)
{
    act([&] {
        feuille::ChooseProfession(sheet_, p);
        return Said::Pool;
    });
}

void TFeuille::Button3Click()
{
    if (errorBoxOpen_)
        return;
    act([this] {
        feuille::DrawCaste(sheet_, *random_);
        return Said::Nothing;
    });
    // The drawn values land in fields away from the button that keeps the focus.
    QStringList drawn;
    for (const Field f : { Field::Caste, Field::Rank, Field::Age })
        drawn << fieldName(f) + u" : "_s + QString::fromStdString(sheet_.field(f));
    announcer_->announce(drawn.join(u", "_s) + u'.');
}

void TFeuille::Button1Click()
{
    if (errorBoxOpen_)
        return;
    feuille::ComputeResult result {};
    act([&] {
        result = feuille::ComputeSheet(sheet_);
        return result.end == feuille::ComputeEnd::Completed ? Said::Computed : Said::Nothing;
    });
    if (result.end != feuille::ComputeEnd::Abandoned)
        return;
    const QScopedValueRollback open(errorBoxOpen_, true);
    ShowErrorBox(
        this, ZoomedFont(font(), zoomPercent()), programName(),
        QString::fromStdString(result.unread),
        [](const QString& text) {
            return QString::fromStdString(feuille::NotAnIntegerSentence(text.toStdString()));
        },
        [this](QWidget& box) { AddCopySheetKey(*this, box); });
    // The text to mend, selected: typed over at once, and the computation a Tab and Shift+Tab
    // away as ever. The window gives it the focus again as it becomes the active window.
    QLineEdit* total = form_.fields[static_cast<int>(Field::Total)];
    total->setFocus(Qt::OtherFocusReason);
    total->selectAll();
}

QString TFeuille::fieldName(Field f) { return qs(feuille::kFields[static_cast<int>(f)].name); }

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
    const QString t = QString::fromStdString(text);
    QWidget* w = control(which);
    switch (which.kind) {
    case TextRef::Kind::Spin:
        static_cast<SpinEdit*>(w)->showText(t);
        break;
    case TextRef::Kind::Marker: {
        static_cast<QLabel*>(w)->setText(t);
        // The marker stands beside the line's boxes: what it means comes with them.
        const QString meaning = MarkerMeaning(t);
        for (QWidget* box : { form_.scores[which.index], form_.csbs[which.index] })
            if (box->accessibleDescription() != meaning)
                box->setAccessibleDescription(meaning);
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

void TFeuille::focusCheckedProfession()
{
    const auto* focused = qobject_cast<QRadioButton*>(QApplication::focusWidget());
    if (!focused || std::ranges::find(form_.professions, focused) == form_.professions.end())
        return;
    if (QAbstractButton* checked = form_.professionGroup->checkedButton();
        checked && checked != focused)
        checked->setFocus(Qt::OtherFocusReason);
}

void TFeuille::professionChanged(Profession now)
{
    const QScopedValueRollback mirroring(mirroringProfession_, true);
    if (now != Profession::None) {
        form_.button(now)->setChecked(true);
        // A refused choice brings the earlier button back, and the focus must follow it from
        // the refused one, or the arrow keys would only move the focus from there and never
        // choose again. The arrow keys move the focus after the click they make: look once the
        // event is over.
        QMetaObject::invokeMethod(this, &TFeuille::focusCheckedProfession, Qt::QueuedConnection);
        return;
    }
    // An exclusive group cannot uncheck its last button: lift the rule for a moment.
    form_.professionGroup->setExclusive(false);
    for (QRadioButton* b : form_.professions)
        b->setChecked(false);
    form_.professionGroup->setExclusive(true);
}
