// SPDX-License-Identifier: MIT
// program_icon.cpp - the icon read from the program's own resources.
#include "gui/app/program_icon.h"

#include <QImageReader>
#include <QPixmap>
#include <QString>

namespace vx {

QIcon ProgramIcon() {
  QIcon icon;
  for (const int size : {16, 32, 64, 128}) {
    // Told the format, the reader decodes the PNG itself instead of asking
    // every image plug-in whether it knows the file.
    QImageReader reader(QStringLiteral(":/icons/%1x%1/vorlandix.png").arg(size), "png");
    reader.setAutoDetectImageFormat(false);
    icon.addPixmap(QPixmap::fromImage(reader.read()));
  }
  return icon;
}

}  // namespace vx
