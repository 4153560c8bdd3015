#include "announcer.h"

#include <QAccessibleWidget>

#include <algorithm>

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
    timer_ = new QTimer(this);
    timer_->setSingleShot(true);
    connect(timer_, &QTimer::timeout, this, &Announcer::speak);
}

int Announcer::delayAfter(int changes)
{
    // A few changes pass at once. Past that, each text changed sends screen readers two or three
    // events; Orca takes some 200 a second while it also writes a debug log.
    constexpr int kQuiet = 30, kMsPerChange = 4, kMostMs = 1500;
    return changes <= kQuiet ? 0 : std::min(kMostMs, kMsPerChange * changes);
}

void Announcer::announce(const QString& text, int changesBefore)
{
    if (text.isEmpty())
        return;
    pending_ << text;
    // The wait runs from the last announcement: a later one never comes before an earlier one.
    const int delay = delayAfter(changesBefore);
    if (!timer_->isActive() || delay > timer_->remainingTime())
        timer_->start(delay);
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
