#include "accessibles.h"

#include "busguard.h"
#include "captions.h"
#include "groups.h"

#include <QAbstractSpinBox>
#include <QAccessibleWidget>
#include <QLineEdit>
#include <QPointer>
#include <QValidator>
#include <QVariant>
#include <QWindow>

#include <algorithm>
#include <cmath>
#include <memory>
#include <vector>

namespace {

// An assistive tool's offset brought within a text of `length`: 0 .. length, whatever it sent.
qsizetype within(int offset, qsizetype length) { return std::clamp<qsizetype>(offset, 0, length); }

// A line edit as Qt presents it, but for its attribute runs: the text has no attributes, and says
// so with one run over all of it (qt_workarounds.h, 1).
class LineEditAccessible final : public QAccessibleWidget,
                                 public QAccessibleTextInterface,
                                 public QAccessibleEditableTextInterface {
public:
    explicit LineEditAccessible(QLineEdit* edit)
        : QAccessibleWidget(edit, QAccessible::EditableText)
    {
    }

    // The objects its text and its Return control, as Qt's own line edit tells them. The
    // signals are named when a tool first asks: every box's interface is made as the window is
    // built, and naming them costs a parse of each signature.
    QList<QPair<QAccessibleInterface*, QAccessible::Relation>> relations(
        QAccessible::Relation match) const override
    {
        if (!controllingSignalsAdded_ && (match & QAccessible::Controlled)) {
            controllingSignalsAdded_ = true;
            auto* self = const_cast<LineEditAccessible*>(this);
            self->addControllingSignal(QStringLiteral("textChanged(const QString&)"));
            self->addControllingSignal(QStringLiteral("returnPressed()"));
        }
        return QAccessibleWidget::relations(match);
    }

    QString text(QAccessible::Text t) const override
    {
        QString s;
        if (t == QAccessible::Value && edit()->echoMode() == QLineEdit::Normal)
            s = edit()->text();
        return s.isEmpty() ? QAccessibleWidget::text(t) : s;
    }

    void setText(QAccessible::Text t, const QString& text) override
    {
        if (t != QAccessible::Value) {
            QAccessibleWidget::setText(t, text);
            return;
        }
        QString checked = text;
        int pos = 0;
        if (edit()->validator()
            && edit()->validator()->validate(checked, pos) != QValidator::Acceptable)
            return;
        edit()->setText(checked);
    }

    QAccessible::State state() const override
    {
        QAccessible::State s = QAccessibleWidget::state();
        if (edit()->isReadOnly())
            s.readOnly = true;
        else
            s.editable = true;
        s.passwordEdit = edit()->echoMode() != QLineEdit::Normal;
        s.selectableText = true;
        return s;
    }

    void* interface_cast(QAccessible::InterfaceType t) override
    {
        if (t == QAccessible::TextInterface)
            return static_cast<QAccessibleTextInterface*>(this);
        if (t == QAccessible::EditableTextInterface)
            return static_cast<QAccessibleEditableTextInterface*>(this);
        return QAccessibleWidget::interface_cast(t);
    }

    // The text interface.
    QString attributes(int, int* startOffset, int* endOffset) const override
    {
        *startOffset = 0;
        *endOffset = characterCount();
        return {};
    }
    void selection(int selectionIndex, int* startOffset, int* endOffset) const override
    {
        *startOffset = *endOffset = 0;
        if (selectionIndex != 0 || !edit()->hasSelectedText())
            return;
        *startOffset = edit()->selectionStart();
        *endOffset = edit()->selectionEnd();
    }
    int selectionCount() const override { return edit()->hasSelectedText() ? 1 : 0; }
    void addSelection(int startOffset, int endOffset) override
    {
        setSelection(0, startOffset, endOffset);
    }
    void removeSelection(int selectionIndex) override
    {
        if (selectionIndex == 0)
            edit()->deselect();
    }
    // Within the text; a reversed range selects nothing.
    void setSelection(int selectionIndex, int startOffset, int endOffset) override
    {
        const qsizetype length = edit()->text().size();
        const qsizetype start = within(startOffset, length);
        const qsizetype end = within(endOffset, length);
        if (selectionIndex == 0 && start <= end)
            edit()->setSelection(static_cast<int>(start), static_cast<int>(end - start));
    }
    int cursorPosition() const override { return edit()->cursorPosition(); }
    void setCursorPosition(int position) override
    {
        edit()->setCursorPosition(static_cast<int>(within(position, edit()->text().size())));
    }
    QString text(int startOffset, int endOffset) const override
    {
        const QString t = edit()->text();
        const qsizetype start = within(startOffset, t.size());
        const qsizetype end = within(endOffset, t.size());
        if (start > end || edit()->echoMode() != QLineEdit::Normal)
            return {};
        return t.mid(start, end - start);
    }
    QString textBeforeOffset(int offset, QAccessible::TextBoundaryType boundary, int* startOffset,
        int* endOffset) const override
    {
        return QAccessibleTextInterface::textBeforeOffset(
            offset == -2 ? cursorPosition() : offset, boundary, startOffset, endOffset);
    }
    QString textAfterOffset(int offset, QAccessible::TextBoundaryType boundary, int* startOffset,
        int* endOffset) const override
    {
        return QAccessibleTextInterface::textAfterOffset(
            offset == -2 ? cursorPosition() : offset, boundary, startOffset, endOffset);
    }
    QString textAtOffset(int offset, QAccessible::TextBoundaryType boundary, int* startOffset,
        int* endOffset) const override
    {
        return QAccessibleTextInterface::textAtOffset(
            offset == -2 ? cursorPosition() : offset, boundary, startOffset, endOffset);
    }
    int characterCount() const override { return static_cast<int>(edit()->text().size()); }
    QRect characterRect(int offset) const override
    {
        const QString t = edit()->text();
        if (offset < 0 || offset >= t.size())
            return {};
        // The text's x at `offset`, from where the line edit puts its cursor now.
        const QFontMetrics metrics(edit()->font());
        const QRect cursor = edit()->inputMethodQuery(Qt::ImCursorRectangle).toRect();
        const int x = cursor.x() + metrics.horizontalAdvance(t.left(offset))
            - metrics.horizontalAdvance(t.left(edit()->cursorPosition()));
        const QRect r(x, cursor.y(), metrics.horizontalAdvance(t.mid(offset, 1)), cursor.height());
        return r.translated(edit()->mapToGlobal(QPoint(0, 0)));
    }
    int offsetAtPoint(const QPoint& point) const override
    {
        return edit()->cursorPositionAt(edit()->mapFromGlobal(point));
    }
    void scrollToSubstring(int startIndex, int endIndex) override
    {
        setCursorPosition(endIndex);
        setCursorPosition(startIndex);
    }

    // The editable text interface: each change is one new text, as typing makes. Offsets are
    // brought within the text as it is (a tool's offset past the end is the end, never a reason
    // to pad the text with blanks up to it), a reversed range changes nothing, and no more is
    // taken of an inserted text than the box has room for: the box holds its length limit, and
    // a tool's huge text costs no more than that room.
    void deleteText(int startOffset, int endOffset) override
    {
        replaceText(startOffset, endOffset, {});
    }
    void insertText(int offset, const QString& text) override { replaceText(offset, offset, text); }
    void replaceText(int startOffset, int endOffset, const QString& text) override
    {
        const QString before = edit()->text();
        const qsizetype start = within(startOffset, before.size());
        const qsizetype end = within(endOffset, before.size());
        if (start > end)
            return;
        const qsizetype room
            = std::max<qsizetype>(0, edit()->maxLength() - before.size() + (end - start));
        QString after = before.left(start);
        after.append(QStringView(text).left(room)).append(QStringView(before).mid(end));
        if (after != before)
            edit()->setText(after);
    }

private:
    QLineEdit* edit() const { return static_cast<QLineEdit*>(widget()); }

    mutable bool controllingSignalsAdded_ = false;
};

// What a braille line shows beside a box's value: Orca takes a spin box's label (its caption)
// and its text, never its name or description. A box that describes itself (an attribute's
// points left) is labelled by this instead of its bare caption: the caption then the
// description, "FORCE, Points restants : 95". It is no child of the panel, so the caption alone
// is what a review of the screen reads; speech finds the description inside the label and says
// it once.
class BoxLabelAccessible final : public QAccessibleInterface {
public:
    BoxLabelAccessible(QWidget* box, QAccessibleInterface* caption)
        : box_(box)
        , caption_(QAccessible::uniqueId(caption))
    {
    }

    bool isValid() const override { return box_ && caption() && caption()->isValid(); }
    QObject* object() const override { return nullptr; }
    QWindow* window() const override { return isValid() ? caption()->window() : nullptr; }
    QAccessibleInterface* parent() const override
    {
        return isValid() ? caption()->parent() : nullptr;
    }
    QAccessibleInterface* child(int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface*) const override { return -1; }
    QAccessibleInterface* childAt(int, int) const override { return nullptr; }
    QString text(QAccessible::Text t) const override
    {
        if (t != QAccessible::Name || !isValid())
            return {};
        const QString caption = this->caption()->text(QAccessible::Name);
        const QString description = box_->accessibleDescription();
        return description.isEmpty() ? caption : caption + QStringLiteral(", ") + description;
    }
    void setText(QAccessible::Text, const QString&) override { }
    QRect rect() const override { return isValid() ? caption()->rect() : QRect(); }
    QAccessible::Role role() const override { return QAccessible::StaticText; }
    QList<QPair<QAccessibleInterface*, QAccessible::Relation>> relations(
        QAccessible::Relation match) const override
    {
        QList<QPair<QAccessibleInterface*, QAccessible::Relation>> out;
        if (box_ && (match & QAccessible::Labelled))
            out.append({ QAccessible::queryAccessibleInterface(box_), QAccessible::Labelled });
        return out;
    }
    QAccessible::State state() const override
    {
        return isValid() ? caption()->state() : QAccessible::State();
    }

    // The caption it carries, while its panel keeps it; for the box to tell whether it still is
    // its caption.
    QAccessibleInterface* caption() const { return QAccessible::accessibleInterface(caption_); }

private:
    QPointer<QWidget> box_;
    QAccessible::Id caption_;
};

// A spin box as Qt presents it (its value, and its text as its line edit's), but with the text of
// the line edit above.
class SpinBoxAccessible final : public QAccessibleWidget,
                                public QAccessibleValueInterface,
                                public QAccessibleTextInterface,
                                public QAccessibleEditableTextInterface {
public:
    explicit SpinBoxAccessible(QAbstractSpinBox* spin)
        : QAccessibleWidget(spin, QAccessible::SpinBox)
    {
    }
    ~SpinBoxAccessible() override
    {
        if (label_)
            QAccessible::deleteAccessibleInterface(QAccessible::uniqueId(label_));
    }
    SpinBoxAccessible(const SpinBoxAccessible&) = delete;
    SpinBoxAccessible& operator=(const SpinBoxAccessible&) = delete;

    QString text(QAccessible::Text t) const override
    {
        return t == QAccessible::Value ? spin()->text() : QAccessibleWidget::text(t);
    }
    // One object, as a plain spin box is: its line edit, which holds no name of its own, is not a
    // child to focus or to read once more; its text and caret are the box's (the events too, see
    // asSpinBoxEvent).
    // Labelled by its caption, which braille shows beside the value (Orca takes a spin box's
    // label, not its name, for the braille line): the caption among its panel's that says it
    // labels this box.
    QList<QPair<QAccessibleInterface*, QAccessible::Relation>> relations(
        QAccessible::Relation match) const override
    {
        QList<QPair<QAccessibleInterface*, QAccessible::Relation>> out
            = QAccessibleWidget::relations(match);
        QAccessibleInterface* panel = parent();
        if (!(match & QAccessible::Label) || !panel)
            return out;
        for (int i = 0; i < panel->childCount(); ++i) {
            QAccessibleInterface* c = panel->child(i);
            if (!c || c->role() != QAccessible::StaticText)
                continue;
            for (const auto& [target, relation] : c->relations(QAccessible::Labelled))
                if (target && target->object() == spin())
                    out.append({ labelFor(c), QAccessible::Label });
        }
        return out;
    }
    // The label that carries its description, once it has been asked for.
    QAccessibleInterface* describedLabel() const { return label_; }
    int childCount() const override { return 0; }
    QAccessibleInterface* child(int) const override { return nullptr; }
    int indexOfChild(const QAccessibleInterface*) const override { return -1; }
    QAccessibleInterface* childAt(int, int) const override { return nullptr; }
    void* interface_cast(QAccessible::InterfaceType t) override
    {
        if (t == QAccessible::ValueInterface)
            return static_cast<QAccessibleValueInterface*>(this);
        if (t == QAccessible::TextInterface)
            return static_cast<QAccessibleTextInterface*>(this);
        if (t == QAccessible::EditableTextInterface)
            return static_cast<QAccessibleEditableTextInterface*>(this);
        return QAccessibleWidget::interface_cast(t);
    }

    // The value interface, through the box's properties.
    QVariant currentValue() const override { return spin()->property("value"); }
    // Assistive tools send any double: brought within the box's bounds before the box sees it,
    // the infinities and numbers past an int's range included. A value that is no number, NaN
    // as much as a text, is a tool's nonsense and changes nothing.
    void setCurrentValue(const QVariant& value) override
    {
        bool isNumber = false;
        const double wanted = value.toDouble(&isNumber);
        if (!isNumber || std::isnan(wanted))
            return;
        const double lower = minimumValue().toDouble();
        const double upper = maximumValue().toDouble();
        spin()->setProperty("value", qRound(std::clamp(wanted, lower, upper)));
    }
    QVariant maximumValue() const override { return spin()->property("maximum"); }
    QVariant minimumValue() const override { return spin()->property("minimum"); }
    QVariant minimumStepSize() const override { return spin()->property("stepSize"); }

    // The text interfaces: the line edit's.
    QString attributes(int offset, int* startOffset, int* endOffset) const override
    {
        return line()->attributes(offset, startOffset, endOffset);
    }
    void selection(int selectionIndex, int* startOffset, int* endOffset) const override
    {
        line()->selection(selectionIndex, startOffset, endOffset);
    }
    int selectionCount() const override { return line()->selectionCount(); }
    void addSelection(int startOffset, int endOffset) override
    {
        line()->addSelection(startOffset, endOffset);
    }
    void removeSelection(int selectionIndex) override { line()->removeSelection(selectionIndex); }
    void setSelection(int selectionIndex, int startOffset, int endOffset) override
    {
        line()->setSelection(selectionIndex, startOffset, endOffset);
    }
    int cursorPosition() const override { return line()->cursorPosition(); }
    void setCursorPosition(int position) override { line()->setCursorPosition(position); }
    QString text(int startOffset, int endOffset) const override
    {
        return line()->text(startOffset, endOffset);
    }
    QString textBeforeOffset(int offset, QAccessible::TextBoundaryType boundary, int* startOffset,
        int* endOffset) const override
    {
        return line()->textBeforeOffset(offset, boundary, startOffset, endOffset);
    }
    QString textAfterOffset(int offset, QAccessible::TextBoundaryType boundary, int* startOffset,
        int* endOffset) const override
    {
        return line()->textAfterOffset(offset, boundary, startOffset, endOffset);
    }
    QString textAtOffset(int offset, QAccessible::TextBoundaryType boundary, int* startOffset,
        int* endOffset) const override
    {
        return line()->textAtOffset(offset, boundary, startOffset, endOffset);
    }
    int characterCount() const override { return line()->characterCount(); }
    QRect characterRect(int offset) const override { return line()->characterRect(offset); }
    int offsetAtPoint(const QPoint& point) const override { return line()->offsetAtPoint(point); }
    void scrollToSubstring(int startIndex, int endIndex) override
    {
        line()->scrollToSubstring(startIndex, endIndex);
    }
    void deleteText(int startOffset, int endOffset) override
    {
        editable()->deleteText(startOffset, endOffset);
    }
    void insertText(int offset, const QString& text) override
    {
        editable()->insertText(offset, text);
    }
    void replaceText(int startOffset, int endOffset, const QString& text) override
    {
        editable()->replaceText(startOffset, endOffset, text);
    }

private:
    QAbstractSpinBox* spin() const { return static_cast<QAbstractSpinBox*>(widget()); }
    // The caption, or when the box describes itself the label made of the caption and its
    // description (BoxLabelAccessible), made once.
    QAccessibleInterface* labelFor(QAccessibleInterface* caption) const
    {
        if (spin()->accessibleDescription().isEmpty())
            return caption;
        if (!label_ || label_->caption() != caption) {
            if (label_)
                QAccessible::deleteAccessibleInterface(QAccessible::uniqueId(label_));
            label_ = new BoxLabelAccessible(spin(), caption);
            QAccessible::registerAccessibleInterface(label_);
        }
        return label_;
    }
    QAccessibleInterface* lineInterface() const
    {
        return QAccessible::queryAccessibleInterface(spin()->findChild<QLineEdit*>());
    }
    QAccessibleTextInterface* line() const { return lineInterface()->textInterface(); }
    QAccessibleEditableTextInterface* editable() const
    {
        return lineInterface()->editableTextInterface();
    }

    mutable BoxLabelAccessible* label_ = nullptr;
};

// A painted caption as a label: no widget of its own, it is known by its layer and index.
class CaptionAccessible final : public QAccessibleInterface {
public:
    CaptionAccessible(CaptionLayer* layer, int caption, QWidget* owner)
        : layer_(layer)
        , owner_(owner)
        , caption_(caption)
    {
    }

    bool isValid() const override { return layer_ && owner_; }
    QObject* object() const override { return nullptr; }
    QWindow* window() const override { return owner_ ? owner_->window()->windowHandle() : nullptr; }
    QAccessibleInterface* parent() const override
    {
        return owner_ ? QAccessible::queryAccessibleInterface(owner_) : nullptr;
    }
    QAccessibleInterface* child(int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface*) const override { return -1; }
    QAccessibleInterface* childAt(int, int) const override { return nullptr; }
    QString text(QAccessible::Text t) const override
    {
        return t == QAccessible::Name && layer_ ? layer_->text(caption_) : QString();
    }
    void setText(QAccessible::Text, const QString&) override { }
    QRect rect() const override
    {
        if (!layer_)
            return {};
        const QRect r = layer_->textRect(caption_);
        return { layer_->mapToGlobal(r.topLeft()), r.size() };
    }
    QAccessible::Role role() const override { return QAccessible::StaticText; }
    // The controls it captions are labelled by it.
    QList<QPair<QAccessibleInterface*, QAccessible::Relation>> relations(
        QAccessible::Relation match) const override
    {
        QList<QPair<QAccessibleInterface*, QAccessible::Relation>> out;
        if (layer_ && (match & QAccessible::Labelled))
            for (QWidget* w : layer_->labelled(caption_))
                out.append({ QAccessible::queryAccessibleInterface(w), QAccessible::Labelled });
        return out;
    }
    QAccessible::State state() const override
    {
        QAccessible::State s;
        s.invisible = !layer_ || !layer_->isVisible();
        return s;
    }

private:
    QPointer<CaptionLayer> layer_;
    QPointer<QWidget> owner_;
    int caption_;
};

// A widget whose accessible children are its child widgets, then the captions of one panel.
// The captions' interfaces are made the first time they are asked for and live as long as it.
// (An interface can be made while its widget is built, before the captions are there: they are
// looked up when first needed.)
class WithCaptions : public QAccessibleWidget {
public:
    WithCaptions(QWidget* w, QAccessible::Role role, CaptionLayer* layer, Panel panel)
        : QAccessibleWidget(w, role)
        , layer_(layer)
        , panel_(panel)
    {
    }
    ~WithCaptions() override
    {
        for (QAccessibleInterface* c : made_)
            if (c)
                QAccessible::deleteAccessibleInterface(QAccessible::uniqueId(c));
    }
    WithCaptions(const WithCaptions&) = delete;
    WithCaptions& operator=(const WithCaptions&) = delete;

    int childCount() const override
    {
        return QAccessibleWidget::childCount() + static_cast<int>(captions().size());
    }
    QAccessibleInterface* child(int index) const override
    {
        const int widgets = QAccessibleWidget::childCount();
        if (index < widgets)
            return QAccessibleWidget::child(index);
        const auto i = static_cast<std::size_t>(index - widgets);
        if (i >= captions().size())
            return nullptr;
        if (!made_[i]) {
            made_[i] = new CaptionAccessible(layer_, captions()[i], widget());
            QAccessible::registerAccessibleInterface(made_[i]);
        }
        return made_[i];
    }
    int indexOfChild(const QAccessibleInterface* c) const override
    {
        for (std::size_t i = 0; i < made_.size(); ++i)
            if (made_[i] && made_[i] == c)
                return QAccessibleWidget::childCount() + static_cast<int>(i);
        return QAccessibleWidget::indexOfChild(c);
    }

protected:
    // Where its controls and captions stand, in global pixels.
    QRect contentsRect() const
    {
        QRect r;
        for (int i = 0; i < childCount(); ++i)
            if (const QAccessibleInterface* c = child(i))
                r |= c->rect();
        return r;
    }

private:
    const std::vector<int>& captions() const
    {
        if (!looked_ && layer_) {
            looked_ = true;
            captions_ = layer_->captionsIn(panel_);
            made_.assign(captions_.size(), nullptr);
        }
        return captions_;
    }

    QPointer<CaptionLayer> layer_;
    Panel panel_;
    mutable bool looked_ = false;
    mutable std::vector<int> captions_;
    mutable std::vector<QAccessibleInterface*> made_;
};

// A panel: a named group over its controls and captions, as large as they are (its widget
// covers the whole content).
class GroupAccessible final : public WithCaptions {
public:
    explicit GroupAccessible(SheetGroup* group)
        : WithCaptions(group, QAccessible::Grouping, group->captions(), group->panel())
    {
    }
    QRect rect() const override { return contentsRect(); }
};

const QMetaObject* gWindowClass = nullptr; // the sheet's window's

QAccessibleInterface* sheetFactory(const QString&, QObject* object)
{
    if (auto* edit = qobject_cast<QLineEdit*>(object))
        return new LineEditAccessible(edit);
    if (auto* spin = qobject_cast<QAbstractSpinBox*>(object))
        return new SpinBoxAccessible(spin);
    if (auto* group = qobject_cast<SheetGroup*>(object))
        return new GroupAccessible(group);
    if (auto* layer = dynamic_cast<CaptionLayer*>(object))
        return new WithCaptions(layer, QAccessible::Client, layer, Panel::None);
    // A frame, not the client Qt makes of a plain top-level widget (qt_workarounds.h, 2).
    if (auto* sheet = qobject_cast<QWidget*>(gWindowClass ? gWindowClass->cast(object) : nullptr))
        return new QAccessibleWidget(sheet, QAccessible::Window);
    return nullptr;
}

std::uint64_t gEventsSent = 0;
QObject* gQuiet = nullptr; // the box whose text edits go unreported

bool isTextEdit(QAccessible::Event type)
{
    return type == QAccessible::TextInserted || type == QAccessible::TextRemoved
        || type == QAccessible::TextUpdated || type == QAccessible::TextCaretMoved;
}

// The window's own "active" state change, which a widget sends as it is activated or
// deactivated. For a window whose role is a frame, the bridge turns it into a second
// window:activate or window:deactivate, read from the window's state as the bridge sends it: the
// activation comes as a deactivation and an activation. The focus window's own change already
// sends the right one. Orca's Find, which runs on the first of them after its dialog closes, then
// searches no window at all and stops with an error.
bool isWindowActivation(const QAccessibleEvent* event)
{
    if (event->type() != QAccessible::StateChanged || !gWindowClass
        || !gWindowClass->cast(event->object()))
        return false;
    const QAccessible::State changed
        = static_cast<const QAccessibleStateChangeEvent*>(event)->changedStates();
    QAccessible::State active;
    active.active = true;
    return changed == active;
}

// The spin box whose own line edit `object` is, or null.
QAbstractSpinBox* spinOfEdit(QObject* object)
{
    return qobject_cast<QLineEdit*>(object) ? qobject_cast<QAbstractSpinBox*>(object->parent())
                                            : nullptr;
}

// A spin box's line edit is no object of its own to assistive tools: its text changes, caret
// moves and selections are told as the box's.
std::unique_ptr<QAccessibleEvent> asSpinBoxEvent(const QAccessibleEvent* event, QObject* spin)
{
    switch (event->type()) {
    case QAccessible::TextInserted: {
        const auto* e = static_cast<const QAccessibleTextInsertEvent*>(event);
        return std::make_unique<QAccessibleTextInsertEvent>(
            spin, e->changePosition(), e->textInserted());
    }
    case QAccessible::TextRemoved: {
        const auto* e = static_cast<const QAccessibleTextRemoveEvent*>(event);
        return std::make_unique<QAccessibleTextRemoveEvent>(
            spin, e->changePosition(), e->textRemoved());
    }
    case QAccessible::TextUpdated: {
        const auto* e = static_cast<const QAccessibleTextUpdateEvent*>(event);
        return std::make_unique<QAccessibleTextUpdateEvent>(
            spin, e->changePosition(), e->textRemoved(), e->textInserted());
    }
    case QAccessible::TextCaretMoved: {
        const auto* e = static_cast<const QAccessibleTextCursorEvent*>(event);
        return std::make_unique<QAccessibleTextCursorEvent>(spin, e->cursorPosition());
    }
    case QAccessible::TextSelectionChanged: {
        const auto* e = static_cast<const QAccessibleTextSelectionEvent*>(event);
        return std::make_unique<QAccessibleTextSelectionEvent>(
            spin, e->selectionStart(), e->selectionEnd());
    }
    default:
        return nullptr;
    }
}

// An event on its way to the platform's accessibility bridge, counted. The platform takes it
// from updateAccessibility() while no handler is installed, and has no handler of its own to hand
// it to (qt_workarounds.h, 4); whatever handler was, is put back.
void sendOn(QAccessibleEvent* event)
{
    ++gEventsSent;
    const QAccessible::UpdateHandler installed = QAccessible::installUpdateHandler(nullptr);
    QAccessible::updateAccessibility(event);
    QAccessible::installUpdateHandler(installed);
}

// A name changed on a control away from the focus: screen readers read a control's name when the
// focus reaches it, and a computation renames a skill box for each marker it sets or clears, some
// fifty events in a flood that would drown its announcement.
bool isNameChangeAwayFromFocus(const QAccessibleEvent* event)
{
    if (event->type() != QAccessible::NameChanged)
        return false;
    const auto* w = qobject_cast<const QWidget*>(event->object());
    return w && !w->isWindow() && !w->hasFocus();
}

// A box's new description changes the name of the label that carries it, which a screen reader
// reads again for the braille line: it is told so.
void renameDescribedLabel(QObject* box)
{
    if (!qobject_cast<QAbstractSpinBox*>(box))
        return;
    const auto* spin = dynamic_cast<SpinBoxAccessible*>(QAccessible::queryAccessibleInterface(box));
    if (QAccessibleInterface* label = spin ? spin->describedLabel() : nullptr) {
        QAccessibleEvent renamed(label, QAccessible::NameChanged);
        sendOn(&renamed);
    }
}

// Every event: dropped when it is a quiet box's text edit, a name changed away from the focus or
// the window's own activation, told as its spin box's when it comes from a spin box's line edit,
// sent on otherwise.
void sheetUpdateHandler(QAccessibleEvent* event)
{
    if (gQuiet && event->object() == gQuiet && isTextEdit(event->type()))
        return;
    if (isNameChangeAwayFromFocus(event))
        return;
    if (isWindowActivation(event))
        return;
    if (event->type() == QAccessible::DescriptionChanged)
        renameDescribedLabel(event->object());
    if (QAbstractSpinBox* spin = spinOfEdit(event->object())) {
        // Only the text's own events: the box tells its value, its state and its focus itself.
        if (const std::unique_ptr<QAccessibleEvent> own = asSpinBoxEvent(event, spin))
            sendOn(own.get());
        return;
    }
    sendOn(event);
}

} // namespace

void InstallSheetAccessibles(const QMetaObject& window)
{
    static const bool installed = [&window] {
        gWindowClass = &window;
        QAccessible::installFactory(sheetFactory);
        QAccessible::installUpdateHandler(sheetUpdateHandler);
        GuardAccessibilityBus();
        return true;
    }();
    Q_UNUSED(installed);
}

std::uint64_t AccessibilityEventsSent() { return gEventsSent; }

QuietTextEvents::QuietTextEvents(QObject* edit)
    : previous_(gQuiet)
{
    gQuiet = edit;
}

QuietTextEvents::~QuietTextEvents() { gQuiet = previous_; }
