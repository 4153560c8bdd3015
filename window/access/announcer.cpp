#include "announcer.h"

#include "qt_workarounds.h"

#include <QAccessibleWidget>
#include <QLabel>

#include <algorithm>

using namespace Qt::StringLiterals;

namespace {

// The announcement's text, read by assistive tools and never painted.
class SilentLabel final : public QLabel {
public:
    using QLabel::QLabel;

protected:
    void paintEvent(QPaintEvent*) override { }
};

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
    said_ = new SilentLabel(this);
    said_->setObjectName(u"AnnonceTexte"_s);
    said_->setTextFormat(Qt::PlainText);
    said_->setGeometry(0, 0, 1, 1);
    timer_ = new QTimer(this);
    timer_->setSingleShot(true);
    connect(timer_, &QTimer::timeout, this, &Announcer::speak);
}

int Announcer::delayAfter(std::uint64_t events)
{
    // Orca drops a notification it takes while over 50 events wait; it takes some 200 events a
    // second while it writes a debug log, more without one. The wait leaves it that time (a
    // computation sends some 120 events: 0.6 s), within a few seconds at most.
    constexpr std::uint64_t kFlood = 40, kMsPerEvent = 5, kMostMs = 3000;
    return events <= kFlood ? 0 : static_cast<int>(std::min(kMostMs, kMsPerEvent * events));
}

void Announcer::announce(const QString& text, std::uint64_t eventsBefore, Topic topic)
{
    if (text.isEmpty())
        return;
    if (topic != Topic::Other)
        pending_.removeIf([&](const Pending& p) { return p.topic == topic && p.text != text; });
    if (std::none_of(
            pending_.begin(), pending_.end(), [&](const Pending& p) { return p.text == text; }))
        pending_.append({ text, topic });
    // The wait runs from the latest announcement, which never comes before an earlier one.
    const int delay = delayAfter(eventsBefore);
    if (!timer_->isActive() || delay > timer_->remainingTime())
        timer_->start(delay);
}

void Announcer::speak()
{
    QStringList texts;
    for (const Pending& p : pending_)
        texts << p.text;
    pending_.clear();
    const QString text = texts.join(u' ');
    if (text.isEmpty())
        return;
    said_->setText(text);
#if FEUILLE_QT_HAS_ANNOUNCEMENT_EVENT
    QAccessibleAnnouncementEvent event(this, text);
    QAccessible::updateAccessibility(&event);
#else
    hide();
    show();
#endif
}
