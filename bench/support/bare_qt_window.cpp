// SPDX-License-Identifier: MIT
// bare_qt_window.cpp - the floor that start-up is measured against: a plain
// Qt window of the main window's size, with nothing in it.
#include <QApplication>
#include <QWidget>

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  QWidget window;
  window.setWindowTitle("bare");
  window.setFixedSize(614, 308);
  window.show();
  return QApplication::exec();
}
