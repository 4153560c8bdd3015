#include "compositor_view.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QProcess>
#include <QRegularExpression>
#include <QTest>
#include <QWidget>
#include <QWindow>
#include <qpa/qplatformnativeinterface.h>

#include <wayland-client.h>

#include <optional>

using namespace Qt::StringLiterals;

namespace {

// The rectangle of the view of the surface numbered `surface` of this process, in weston's
// scene graph as `weston-debug scene-graph` prints it: a view is a line "View N (role R, PID P,
// surface ID S, ...", then "position: (x1, y1) -> (x2, y2)", empty (0, 0) -> (0, 0) while its
// surface has no picture yet. A view off every output is shown all the same, off the screen.
// Nothing when no such view has a picture; `why` says what went wrong when the graph could not
// be read.
std::optional<QRect> sceneViewOf(quint32 surface, QString& why)
{
    QProcess debug;
    debug.start(u"weston-debug"_s, { u"scene-graph"_s });
    if (!debug.waitForFinished(10000) || debug.exitStatus() != QProcess::NormalExit
        || debug.exitCode() != 0) {
        why = u"weston-debug scene-graph failed (%1): %2"_s.arg(
            debug.errorString(), QString::fromLocal8Bit(debug.readAllStandardError()).trimmed());
        return std::nullopt;
    }
    const QString graph = QString::fromUtf8(debug.readAllStandardOutput());
    if (!graph.contains(u"Weston scene graph"_s)) {
        why = u"weston-debug gave no scene graph (is the compositor weston, run with --debug?)"_s;
        return std::nullopt;
    }
    static const QRegularExpression view(uR"(View \d+ \(role [^,]*, PID (\d+), surface ID (\d+),)"
                                         uR"([^\n]*\n\s*position: \((-?\d+), (-?\d+)\) -> )"
                                         uR"(\((-?\d+), (-?\d+)\))"_s);
    const QString pid = QString::number(QCoreApplication::applicationPid());
    for (auto it = view.globalMatch(graph); it.hasNext();) {
        const QRegularExpressionMatch m = it.next();
        const QRect place(QPoint(m.captured(3).toInt(), m.captured(4).toInt()),
            QPoint(m.captured(5).toInt() - 1, m.captured(6).toInt() - 1));
        if (m.captured(1) == pid && m.captured(2).toUInt() == surface && !place.isEmpty())
            return place;
    }
    return std::nullopt;
}

// Where the compositor shows `window`'s surface, which holds its frame (Qt draws the
// decorations of a Wayland window into it), once it shows it at the frame's present size: a
// window just shown or resized has its new picture there after Qt has painted it.
QRect compositorFrameOf(const QWidget* window)
{
    QPlatformNativeInterface* native = QGuiApplication::platformNativeInterface();
    auto* display = static_cast<wl_display*>(native->nativeResourceForIntegration("wl_display"));
    QString failed; // the graph could not be read: no use waiting
    QString missing;
    std::optional<QRect> place;
    const bool shown = QTest::qWaitFor([&] {
        QWindow* handle = window->windowHandle();
        auto* surface = handle && display
            ? static_cast<wl_proxy*>(native->nativeResourceForWindow("surface", handle))
            : nullptr;
        if (!surface) {
            missing = u"it has no Wayland surface"_s;
            return false;
        }
        // Every request made so far has reached the compositor when the roundtrip returns, so
        // the graph read next shows them done.
        wl_display_roundtrip(display);
        place = sceneViewOf(wl_proxy_get_id(surface), failed);
        missing = u"the compositor shows no picture of its surface"_s;
        return (place && place->size() == window->frameGeometry().size()) || !failed.isEmpty();
    });
    const QString name = window->objectName();
    if (!place) {
        qWarning("CompositorPlaceOf(%s): %s", qPrintable(name),
            qPrintable(failed.isEmpty() ? missing : failed));
        return {};
    }
    if (!shown)
        qWarning("CompositorPlaceOf(%s): the compositor still shows it %dx%d, not %dx%d",
            qPrintable(name), place->width(), place->height(), window->frameGeometry().width(),
            window->frameGeometry().height());
    return *place;
}

} // namespace

namespace feuille::testing {

bool PlacesFromTheCompositor() { return QGuiApplication::platformName() == u"wayland"_s; }

QRect CompositorPlaceOf(const QWidget* w)
{
    const QWidget* window = w->window();
    if (!PlacesFromTheCompositor())
        return w == window ? w->frameGeometry() : QRect(w->mapToGlobal(QPoint(0, 0)), w->size());
    const QRect frame = compositorFrameOf(window);
    if (frame.isNull() || w == window)
        return frame;
    // The window's contents start where its frame's margins end, the child where it stands in
    // them.
    const QPoint contents
        = frame.topLeft() + (window->geometry().topLeft() - window->frameGeometry().topLeft());
    return QRect(contents + w->mapTo(window, QPoint(0, 0)), w->size());
}

} // namespace feuille::testing
