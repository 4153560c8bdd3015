#include "busguard.h"

#include "characters.h"

#include <QAccessible>
#include <QCoreApplication>
#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusVirtualObject>

using namespace Qt::StringLiterals;

namespace {

// Where Qt's AT-SPI bridge puts the application's objects, on its connection to the
// accessibility bus: "/org/a11y/atspi/accessible/<id>", the id the interface's in QAccessible.
const QString kConnection = u"a11y"_s;
const QString kObjects = u"/org/a11y/atspi/accessible"_s;

// Stands where the bridge stood and hands it every message, but for InsertText. The bridge pads
// the text sent to the length sent with whatever memory held, up to 2^31 - 2 code units (4 GiB,
// taken before the sheet sees anything, and the program aborted where memory is short). The
// guard inserts the text sent, no more of it than a shorter length says (cut between
// characters), none for a negative length.
class InsertTextGuard final : public QDBusVirtualObject {
public:
    explicit InsertTextGuard(QDBusVirtualObject* bridge)
        : QDBusVirtualObject(bridge)
        , bridge_(bridge)
    {
    }

    QString introspect(const QString& path) const override { return bridge_->introspect(path); }

    bool handleMessage(const QDBusMessage& message, const QDBusConnection& connection) override
    {
        if (message.interface() != u"org.a11y.atspi.EditableText"_s
            || message.member() != u"InsertText"_s || message.signature() != u"isi"_s)
            return bridge_->handleMessage(message, connection);
        const QList<QVariant> arguments = message.arguments();
        const QString sent = arguments.at(1).toString();
        const int length = arguments.at(2).toInt();
        const QString text = length < 0 ? QString() : sent.left(CutBetweenCharacters(sent, length));
        QAccessibleInterface* object = nullptr;
        bool isId = false;
        const QAccessible::Id id = message.path().section(u'/', 5).toUInt(&isId);
        if (isId && message.path().startsWith(kObjects + u'/'))
            object = QAccessible::accessibleInterface(id);
        if (object && object->editableTextInterface() && !text.isEmpty())
            object->editableTextInterface()->insertText(arguments.at(0).toInt(), text);
        connection.send(message.createReply(true));
        return true;
    }

private:
    QDBusVirtualObject* bridge_;
};

// The bridge registers its objects on the bus just after accessibility turns active.
void guardBridge()
{
    QDBusConnection bus(kConnection);
    if (!bus.isConnected())
        return;
    auto* bridge = qobject_cast<QDBusVirtualObject*>(bus.objectRegisteredAt(kObjects));
    if (!bridge || dynamic_cast<InsertTextGuard*>(bridge))
        return;
    bus.unregisterObject(kObjects);
    auto* guard = new InsertTextGuard(bridge);
    if (!bus.registerVirtualObject(kObjects, guard, QDBusConnection::SubPath)) {
        delete guard; // the bridge as it was, rather than nothing
        bus.registerVirtualObject(kObjects, bridge, QDBusConnection::SubPath);
    }
}

class WhenActive final : public QAccessible::ActivationObserver {
public:
    void accessibilityActiveChanged(bool active) override
    {
        if (active)
            QMetaObject::invokeMethod(
                QCoreApplication::instance(), &guardBridge, Qt::QueuedConnection);
    }
};

} // namespace

void GuardAccessibilityBus()
{
    static WhenActive observer;
    static const bool installed = [] {
        QAccessible::installActivationObserver(&observer);
        observer.accessibilityActiveChanged(QAccessible::isActive());
        return true;
    }();
    Q_UNUSED(installed);
}
