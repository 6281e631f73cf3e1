// SPDX-License-Identifier: MIT
// qt_file_dialog.h - the file dialogs, leaving nothing behind.
//
// Qt's file dialog remembers its folders and view in a settings file of its
// own (QtProject.conf beside the program's settings), written as it closes.
// The program writes only its own settings: while one of these dialogs is
// open, that file is read from and written to a temporary folder, which goes
// with the dialog.
#pragma once

#include <QString>

class QWidget;

namespace vx {

// The file to open, or "" when the user cancels.
QString AskOpenFileName(QWidget* parent, const QString& caption, const QString& filter);

// The file to save to, or "" when the user cancels. A name typed without an
// extension gets defaultSuffix (without the dot).
QString AskSaveFileName(QWidget* parent, const QString& caption, const QString& suggested,
                        const QString& filter, const QString& defaultSuffix);

}  // namespace vx
