// SPDX-License-Identifier: MIT
// qt_window_place.cpp - where a secondary window opens.
#include "gui/platform/qt_window_place.h"

#include <QScreen>
#include <QWidget>
#include <QWindow>
#include <algorithm>
#include <vector>

namespace vx {

namespace {
// Between the two windows' frames.
constexpr int kGap = 8;
}  // namespace

void PlaceBeside(QWidget& window, const QWidget& anchor, const QRect& keepVisible, PlaceSide preferred,
                 const QList<QRect>& others) {
  const QScreen* screen = anchor.screen();
  if (screen == nullptr) return;
  const QRect area = screen->availableGeometry();
  const QRect main = anchor.frameGeometry();
  const QRect inner = anchor.geometry();
  // The window is not framed yet: its frame is taken to be the anchor's.
  const QSize outer = window.size() + QSize(main.width() - inner.width(), main.height() - inner.height());
  const auto clampX = [&](int x) {
    return std::clamp(x, area.left(), std::max(area.left(), area.right() + 1 - outer.width()));
  };
  const auto clampY = [&](int y) {
    return std::clamp(y, area.top(), std::max(area.top(), area.bottom() + 1 - outer.height()));
  };
  const auto fits = [&](QPoint at) { return area.contains(QRect(at, outer)); };

  const QPoint right(main.right() + 1 + kGap, clampY(main.top()));
  const QPoint left(main.left() - kGap - outer.width(), clampY(main.top()));
  const QPoint below(clampX(main.left()), main.bottom() + 1 + kGap);
  const QPoint above(clampX(main.left()), main.top() - kGap - outer.height());
  std::vector<QPoint> places = preferred == PlaceSide::kRight
                                   ? std::vector<QPoint>{right, left, below, above}
                                   : std::vector<QPoint>{left, right, below, above};
  std::erase_if(places, [&](QPoint at) { return !fits(at); });
  // No room beside it: over the anchor, at an edge of the screen (beside
  // the anchor's top) or in a corner.
  const int leftEdge = area.left();
  const int rightEdge = clampX(area.right());
  const int topEdge = area.top();
  const int bottomEdge = clampY(area.bottom());
  const std::vector<QPoint> edges = {QPoint(leftEdge, clampY(main.top())),
                                     QPoint(rightEdge, clampY(main.top())),
                                     QPoint(clampX(main.left()), bottomEdge),
                                     QPoint(clampX(main.left()), topEdge),
                                     QPoint(leftEdge, topEdge),
                                     QPoint(leftEdge, bottomEdge),
                                     QPoint(rightEdge, topEdge),
                                     QPoint(rightEdge, bottomEdge)};
  const bool besideFits = !places.empty();
  places.insert(places.end(), edges.begin(), edges.end());

  // What a place covers of the windows open and of what must stay in sight;
  // then, of places that cover as much, the one over less of the anchor.
  const QRect avoid(anchor.mapToGlobal(keepVisible.topLeft()), keepVisible.size());
  const auto overlap = [](const QRect& a, const QRect& b) {
    const QRect common = a.intersected(b);
    return common.isEmpty() ? 0LL : static_cast<long long>(common.width()) * common.height();
  };
  const auto cost = [&](QPoint at) {
    const QRect place(at, outer);
    long long covered = overlap(place, avoid);
    for (const QRect& other : others) covered += overlap(place, other);
    return std::pair(covered, overlap(place, main));
  };
  QPoint best = places.front();
  auto bestCost = cost(best);
  // A place beside the anchor that covers no open window is taken as it
  // comes, in the order of preference.
  if (!(besideFits && bestCost.first == 0)) {
    for (const QPoint at : places) {
      const auto c = cost(at);
      if (c < bestCost) {
        best = at;
        bestCost = c;
      }
    }
  }
  window.move(best);
  // A move to where the window already is (a corner, for a window not yet
  // placed) changes nothing, and the window would go to the window manager
  // without a position of its own, to be placed by it (over the anchor's
  // middle, for a dialog): the native window is told its place as well.
  if (QWindow* handle = window.windowHandle()) handle->setFramePosition(best);
}

void MakeSecondaryWindow(QWidget& window) {
  window.setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                        Qt::WindowMinMaxButtonsHint | Qt::WindowCloseButtonHint);
}

void KeepWith(QWidget& window, QWidget& anchor) {
  // The native windows are made here if they are not yet.
  window.winId();
  anchor.winId();
  if (window.windowHandle() != nullptr) window.windowHandle()->setTransientParent(anchor.windowHandle());
}

}  // namespace vx
