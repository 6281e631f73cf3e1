// SPDX-License-Identifier: MIT
// qt_window_place.h - where a secondary window opens: beside the main
// window, not over the part of it that the secondary window changes.
#pragma once

#include <QRect>

class QWidget;

namespace vx {

enum class PlaceSide { kRight, kLeft };

// Moves window (shown or not) beside anchor, on anchor's screen: on the
// preferred side when the screen has the room there, else the other side,
// else below or above. Where no side has the room, at the edge of the
// screen where it covers least of keepVisible (anchor's coordinates).
// Frames are taken to be as thick as anchor's.
void PlaceBeside(QWidget& window, const QWidget& anchor, const QRect& keepVisible, PlaceSide preferred);

// Makes window stay with anchor: above it, and raised and minimised with it
// by the window manager.
void KeepWith(QWidget& window, QWidget& anchor);

}  // namespace vx
