#include "announcer.h"

#include <QAccessibleWidget>

using namespace Qt::StringLiterals;

namespace {

QAccessibleInterface* notificationFactory(const QString&, QObject* object)
{
    if (auto* announcer = qobject_cast<Announcer*>(object))
        return new QAccessibleWidget(announcer, QAccessible::Notification);
    return nullptr;
}

} // namespace

Announcer::Announcer(QWidget* parent)
    : QWidget(parent)
{
    static const bool installed = [] {
        QAccessible::installFactory(notificationFactory);
        return true;
    }();
    Q_UNUSED(installed);
    setObjectName(u"Annonce"_s);
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setFocusPolicy(Qt::NoFocus);
    // Nothing to see: it paints nothing and takes a single pixel in a corner of its parent.
    setGeometry(0, 0, 1, 1);
    hide();
}

void Announcer::announce(const QString& text)
{
    if (text.isEmpty())
        return;
    if (pending_.isEmpty())
        QMetaObject::invokeMethod(this, &Announcer::speak, Qt::QueuedConnection);
    pending_ << text;
}

void Announcer::speak()
{
    const QString text = pending_.join(u' ');
    pending_.clear();
    if (text.isEmpty())
        return;
    hide();
    setAccessibleName(text);
    show();
}
