// SPDX-License-Identifier: MIT
// qt_window_place.h - where a secondary window opens: beside the main
// window, not over the part of it that the secondary window changes.
#pragma once

#include <QList>
#include <QRect>

class QWidget;

namespace vx {

enum class PlaceSide { kRight, kLeft };

// Moves window (shown or not) beside anchor, on anchor's screen: on the
// preferred side when the screen has the room there, else the other side,
// else below or above. Where no side has the room, at an edge or a corner
// of the screen. Of these places it takes the one that covers least of the
// windows already open (others, their frames on the screen) and of
// keepVisible (anchor's coordinates), the first of equals: so windows
// opened one after another on a small screen do not pile up at one place.
// Frames are taken to be as thick as anchor's.
void PlaceBeside(QWidget& window, const QWidget& anchor, const QRect& keepVisible, PlaceSide preferred,
                 const QList<QRect>& others = {});

// Makes window, not shown yet, a window that can stay with another: a
// dialog-type window (with its title bar's buttons), the kind of window for
// which Qt hands a transient parent on to the window manager (on X11, as
// WM_TRANSIENT_FOR).
void MakeSecondaryWindow(QWidget& window);

// Makes window (made by MakeSecondaryWindow) stay with anchor: above it, and
// raised and minimised with it by the window manager. Call it before window
// is shown: the window manager learns it when the window is mapped.
void KeepWith(QWidget& window, QWidget& anchor);

}  // namespace vx
