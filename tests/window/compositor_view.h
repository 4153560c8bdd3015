// Where the window system really shows a widget, for the tests that check where a window or a
// tooltip stands on the screen. On X the client's geometry is the server's own; on Wayland the
// client never learns where its windows are, and the geometry Qt keeps can be a fiction: Qt 6.4
// moves a tooltip already shown in its own geometry only, and the compositor leaves it where it
// first appeared. There the answer comes from the compositor itself.
#pragma once

#include <QRect>
#include <QString>

class QWidget;

namespace feuille::testing {

// Where `w` is shown, in the screen's pixels: a window's frame, as QWidget::frameGeometry() tells
// it (a tooltip's frame is the tooltip), or a child's rectangle (its rect(), at its place in its
// window). On Wayland it is where the compositor shows the window's surface, as weston's scene
// graph tells it (weston's debug scope "scene-graph", which tests/window/wayland_session.py
// opens), once every request Qt made before the call has reached the compositor; it waits up to
// five seconds for a window not yet shown there. Elsewhere it is the window's own geometry. A null
// rectangle, with a warning saying why, when the compositor does not show it or cannot tell.
QRect CompositorPlaceOf(const QWidget* w);

// Whether CompositorPlaceOf asks the compositor (on Wayland), rather than the window's geometry.
bool PlacesFromTheCompositor();

} // namespace feuille::testing
