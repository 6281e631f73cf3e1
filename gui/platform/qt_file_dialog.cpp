// SPDX-License-Identifier: MIT
// qt_file_dialog.cpp - the file dialogs, leaving nothing behind.
#include "gui/platform/qt_file_dialog.h"

#include <QFileDialog>
#include <QSettings>
#include <QStandardPaths>
#include <QTemporaryDir>

namespace vx {

namespace {

// Sends the user's native settings to a temporary folder for its lifetime.
// The dialog reads and writes them with QSettings(UserScope, "QtProject"),
// always in the native format; the program's own settings are not touched
// while a modal dialog is open.
class QtSettingsAside {
 public:
  QtSettingsAside() {
    if (folder_.isValid()) QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, folder_.path());
  }
  ~QtSettingsAside() {
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope,
                       QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation));
  }
  QtSettingsAside(const QtSettingsAside&) = delete;
  QtSettingsAside& operator=(const QtSettingsAside&) = delete;

 private:
  QTemporaryDir folder_;
};

QString Ask(QFileDialog& dialog) {
  if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return {};
  return dialog.selectedFiles().constFirst();
}

}  // namespace

QString AskOpenFileName(QWidget* parent, const QString& caption, const QString& filter) {
  const QtSettingsAside aside;
  QFileDialog dialog(parent, caption, QString(), filter);
  dialog.setObjectName("OpenDialog");
  dialog.setAcceptMode(QFileDialog::AcceptOpen);
  dialog.setFileMode(QFileDialog::ExistingFile);
  return Ask(dialog);
}

QString AskSaveFileName(QWidget* parent, const QString& caption, const QString& suggested,
                        const QString& filter, const QString& defaultSuffix) {
  const QtSettingsAside aside;
  QFileDialog dialog(parent, caption, QString(), filter);
  dialog.setObjectName("SaveDialog");
  dialog.setAcceptMode(QFileDialog::AcceptSave);
  dialog.setDefaultSuffix(defaultSuffix);
  dialog.selectFile(suggested);
  return Ask(dialog);
}

}  // namespace vx
