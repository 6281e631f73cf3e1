// SPDX-License-Identifier: MIT
// qt_accessibility.h - what the windows add for screen readers and the
// keyboard without moving a control or changing a caption: link labels that
// Tab reaches and Enter or Space opens, presented as links; and copying of
// texts that cannot take the focus themselves.
#pragma once

#include <QString>
#include <functional>

class QLabel;
class QWidget;

namespace vx {

// Makes the label a link: a tab stop that Enter and Space open, shown with a
// filled background while it has the focus, and presented to assistive tools
// with the link role, the given name and a press action that opens it.
void MakeKeyboardLink(QLabel& label, const QString& accessibleName, std::function<void()> open);

// Writes a status line: the label shows text, and assistive tools read it
// as the label's description (the label keeps its name, such as "Search
// status"), told of each change by Qt's description-changed event.
void SetStatusText(QLabel& label, const QString& text);

// Puts the text on the clipboard (and the selection, where there is one).
void CopyToClipboard(const QString& text);

// Gives the area a context menu with "Copy" and a Ctrl+C shortcut, while
// the focus is inside it, that copy what text() returns; "Copy" is
// greyed while that is empty.
void AddCopyMenu(QWidget& area, std::function<QString()> text);

}  // namespace vx
