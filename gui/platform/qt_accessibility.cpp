// SPDX-License-Identifier: MIT
// qt_accessibility.cpp - keyboard links, copy menus and names for screen readers.
#include "gui/platform/qt_accessibility.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QCoreApplication>
#include <QEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QMenu>
#include <QShortcut>
#include <QVariant>
#include <utility>

namespace vx {

namespace {

// Dynamic property under which a label keeps its LinkOpener; OpenerOf and the accessibility
// factory read it to know a link label.
const char* const kOpenerProperty = "vxLinkOpener";

// Lives as a child of its label: opens the link from the keyboard and marks
// the label as a link for the accessibility factory.
class LinkOpener : public QObject {
 public:
  // Parented to the label, so it goes with it; it filters the label's events and records itself in
  // the property.
  LinkOpener(QLabel& label, std::function<void()> open)
      : QObject(&label), label_(label), open_(std::move(open)) {
    label.installEventFilter(this);
    label.setProperty(kOpenerProperty, QVariant::fromValue(static_cast<QObject*>(this)));
  }
  void Open() const { open_(); }

 protected:
  // Return, Enter and Space open the link and are consumed, while other keys pass on. Focus in
  // fills the label with the highlight role and focus out restores the window role, so keyboard
  // focus shows on a plain label.
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (watched != &label_) return false;
    switch (event->type()) {
      case QEvent::KeyPress: {
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (key == Qt::Key_Return || key == Qt::Key_Enter || key == Qt::Key_Space) {
          Open();
          return true;
        }
        break;
      }
      case QEvent::FocusIn:
        label_.setBackgroundRole(QPalette::Highlight);
        label_.setAutoFillBackground(true);
        break;
      case QEvent::FocusOut:
        label_.setAutoFillBackground(false);
        label_.setBackgroundRole(QPalette::Window);
        break;
      default:
        break;
    }
    return false;
  }

 private:
  QLabel& label_;
  std::function<void()> open_;
};

const LinkOpener* OpenerOf(QObject* object) {
  if (object == nullptr) return nullptr;
  // A label without the property gives null. The cast holds only because this file sets the
  // property to a LinkOpener alone.
  return static_cast<const LinkOpener*>(object->property(kOpenerProperty).value<QObject*>());
}

class LinkAccessible : public QAccessibleWidget {
 public:
  explicit LinkAccessible(QWidget* label) : QAccessibleWidget(label, QAccessible::Link) {}

  // An accessible name set on the widget wins; otherwise the label's text serves as both name and
  // value.
  QString text(QAccessible::Text t) const override {
    if (t == QAccessible::Name && !widget()->accessibleName().isEmpty()) return widget()->accessibleName();
    if (t == QAccessible::Name || t == QAccessible::Value) return static_cast<QLabel*>(widget())->text();
    return QAccessibleWidget::text(t);
  }
  QStringList actionNames() const override {
    // Press comes first, ahead of the widget's own actions.
    return QStringList{pressAction()} + QAccessibleWidget::actionNames();
  }
  void doAction(const QString& action) override {
    if (action == pressAction()) {
      if (const LinkOpener* opener = OpenerOf(widget())) opener->Open();
      return;
    }
    QAccessibleWidget::doAction(action);
  }
};

// Qt asks each installed factory for every object; this one claims only QLabels carrying an opener
// and returns null so that Qt builds the rest itself.
QAccessibleInterface* LinkFactory(const QString& className, QObject* object) {
  if (className == QLatin1String("QLabel") && OpenerOf(object)) {
    return new LinkAccessible(static_cast<QWidget*>(object));
  }
  return nullptr;
}

}  // namespace

void MakeKeyboardLink(QLabel& label, const QString& accessibleName, std::function<void()> open) {
  // Static initialisation installs the factory once, however many labels are made links.
  static const bool installed = (QAccessible::installFactory(LinkFactory), true);
  (void)installed;
  new LinkOpener(label, std::move(open));
  // The label may already have been presented as plain text (setting a
  // text does so while a screen reader listens): present it afresh.
  if (QAccessibleInterface* plain = QAccessible::queryAccessibleInterface(&label);
      plain != nullptr && plain->role() != QAccessible::Link) {
    // Deleting the cached interface makes the next query go through the factory and get a Link.
    QAccessible::deleteAccessibleInterface(QAccessible::uniqueId(plain));
  }
  // Labels take no focus by default; Tab focus lets the filter above receive the key presses.
  label.setFocusPolicy(Qt::TabFocus);
  label.setAccessibleName(accessibleName);
}

void CopyToClipboard(const QString& text) {
  QClipboard* clipboard = QApplication::clipboard();
  clipboard->setText(text, QClipboard::Clipboard);
  // Where a primary selection exists, as on X11, it gets the text too, so a middle click pastes
  // it.
  if (clipboard->supportsSelection()) clipboard->setText(text, QClipboard::Selection);
}

void SetStatusText(QLabel& label, const QString& text) {
  label.setText(text);
  // The description repeats the text so that a screen reader can report the status.
  label.setAccessibleDescription(text);
}

void AddCopyMenu(QWidget& area, std::function<QString()> text) {
  area.setContextMenuPolicy(Qt::CustomContextMenu);
  QObject::connect(&area, &QWidget::customContextMenuRequested, &area, [&area, text](const QPoint& where) {
    QMenu menu(&area);
    QAction* copy = menu.addAction(QCoreApplication::translate("CopyMenu", "Copy"));
    copy->setShortcut(QKeySequence::Copy);
    // text is called each time the menu opens, so Copy takes what is current and is disabled when
    // that is empty.
    const QString current = text();
    copy->setEnabled(!current.isEmpty());
    QObject::connect(copy, &QAction::triggered, &menu, [current] { CopyToClipboard(current); });
    menu.exec(area.mapToGlobal(where));
  });
  auto* shortcut = new QShortcut(QKeySequence::Copy, &area);
  // The copy key works while the focus is on the area or one of its children, without opening the
  // menu.
  shortcut->setContext(Qt::WidgetWithChildrenShortcut);
  QObject::connect(shortcut, &QShortcut::activated, &area, [text] {
    const QString current = text();
    if (!current.isEmpty()) CopyToClipboard(current);
  });
}

}  // namespace vx
