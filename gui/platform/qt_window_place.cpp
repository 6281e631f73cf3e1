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

void PlaceBeside(QWidget& window, const QWidget& anchor, const QRect& keepVisible, PlaceSide preferred) {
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
  std::vector<QPoint> beside = preferred == PlaceSide::kRight
                                   ? std::vector<QPoint>{right, left, below, above}
                                   : std::vector<QPoint>{left, right, below, above};
  for (const QPoint at : beside) {
    if (fits(at)) {
      window.move(at);
      return;
    }
  }
  // No room beside it: over the anchor, but as little as may be over what
  // must stay in sight.
  const QRect avoid(anchor.mapToGlobal(keepVisible.topLeft()), keepVisible.size());
  const QPoint edges[] = {
      QPoint(area.left(), clampY(main.top())), QPoint(clampX(area.right()), clampY(main.top())),
      QPoint(clampX(main.left()), clampY(area.bottom())), QPoint(clampX(main.left()), area.top())};
  // The edge that covers least of it, the left one of equals.
  const auto covered = [&](QPoint at) {
    const QRect common = QRect(at, outer).intersected(avoid);
    return common.isEmpty() ? 0LL : static_cast<long long>(common.width()) * common.height();
  };
  QPoint best = edges[0];
  for (const QPoint at : edges) {
    if (covered(at) < covered(best)) best = at;
  }
  window.move(best);
}

void KeepWith(QWidget& window, QWidget& anchor) {
  // The native windows are made here if they are not yet.
  window.winId();
  anchor.winId();
  if (window.windowHandle() != nullptr) window.windowHandle()->setTransientParent(anchor.windowHandle());
}

}  // namespace vx
