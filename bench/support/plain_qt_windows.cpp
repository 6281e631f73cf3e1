// SPDX-License-Identifier: MIT
// plain_qt_windows.cpp - the start-up that vorlandix is measured against: the
// same windows built with Qt alone. The main window has the real one's
// panels, controls, fonts, texts, geometry, tab order, screen-reader names
// and menu bar, under the same title and icon, centred on the screen; the
// dictionary and results windows are made and stay hidden, as at the real
// start-up (the Phrases window is made at first use there too). Nothing
// else: no dictionary, no handlers, no core. Keep it in step with
// gui/app/main_window.cpp, gui/app/main_menu.cpp and the two hidden windows.
#include <QApplication>
#include <QCheckBox>
#include <QFont>
#include <QFrame>
#include <QGuiApplication>
#include <QHeaderView>
#include <QIcon>
#include <QImageReader>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QPixmap>
#include <QPushButton>
#include <QScreen>
#include <QShortcut>
#include <QStandardItemModel>
#include <QStringListModel>
#include <QTableView>
#include <QVBoxLayout>
#include <algorithm>
#include <cstddef>

#include "vorlandix_version.h"

namespace {

// Sets the size in pixels rather than points, so each font's size matches the pixel geometry the
// panels are placed by. A family that is missing is resolved through the substitutions main
// inserts before any window is built.
QFont PixelFont(const char* family, int pixelSize, bool bold = false) {
  QFont font(family);
  font.setPixelSize(pixelSize);
  font.setBold(bold);
  return font;
}

// Collects the four sizes into one icon. Each image is read strictly as PNG, with format detection
// turned off.
QIcon Icon() {
  QIcon icon;
  for (const int size : {16, 32, 64, 128}) {
    // Both %1 markers take the same size, so 32 gives ":/icons/32x32/vorlandix.png".
    QImageReader reader(QStringLiteral(":/icons/%1x%1/vorlandix.png").arg(size), "png");
    reader.setAutoDetectImageFormat(false);
    icon.addPixmap(QPixmap::fromImage(reader.read()));
  }
  return icon;
}

// Each of the main window's four sections is one of these: a raised one-pixel frame at a fixed
// place in its parent, named for screen readers.
QFrame* Panel(QWidget* parent, int left, int top, int width, int height, const char* name) {
  auto* panel = new QFrame(parent);
  panel->setFrameStyle(QFrame::Panel | QFrame::Raised);
  panel->setLineWidth(1);
  panel->setGeometry(left, top, width, height);
  panel->setAccessibleName(name);
  return panel;
}

// With plain-text format, a label never reads its text as rich text. adjustSize then fits the
// label to its text in the given font, so only the top-left corner is passed in.
QLabel* Label(QWidget* parent, const QString& text, int left, int top, const QFont& font) {
  auto* label = new QLabel(text, parent);
  label->setTextFormat(Qt::PlainText);
  label->setFont(font);
  label->move(left, top);
  label->adjustSize();
  return label;
}

// Centres the text horizontally on the box and widens the label when the text needs more than the
// box, growing it about equally to both sides. For box {36, 8, 93, 13}, center().x() is 82. A text
// up to 93 wide starts at 82+1-47 = 36, the box's own left; one 100 wide starts at 83-50 = 33.
QLabel* CentredLabel(QWidget* parent, const QString& text, QRect box, const QFont& font) {
  auto* label = new QLabel(text, parent);
  label->setTextFormat(Qt::PlainText);
  label->setFont(font);
  label->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
  const QSize needed = label->sizeHint();
  const int width = std::max(box.width(), needed.width());
  label->setGeometry(box.center().x() + 1 - (width + 1) / 2, box.top(), width,
                     std::max(box.height(), needed.height()));
  return label;
}

// Styled as a link: underlined and dark red. TabFocus lets the keyboard reach it, while a click
// does not give it focus.
void Link(QLabel* label, const QString& name) {
  QFont font = label->font();
  font.setUnderline(true);
  label->setFont(font);
  QPalette palette = label->palette();
  palette.setColor(QPalette::WindowText, QColor(0x80, 0x00, 0x00));
  label->setPalette(palette);
  label->setFocusPolicy(Qt::TabFocus);
  label->setAccessibleName(name);
}

// setAutoDefault(false) keeps a focused button from becoming the one that Enter presses. Screen
// readers get the name, not the shown text.
QPushButton* Button(QWidget* parent, const QString& text, QRect place, const QFont& font, const char* name) {
  auto* button = new QPushButton(text, parent);
  button->setFont(font);
  button->setGeometry(place);
  button->setAutoDefault(false);
  button->setAccessibleName(name);
  return button;
}

QLineEdit* Edit(QWidget* parent, QRect place, const QFont& font, const char* name, const char* description) {
  auto* edit = new QLineEdit(parent);
  edit->setFont(font);
  // Ten characters, the most a word or a number field takes, as their descriptions say.
  edit->setMaxLength(10);
  edit->setGeometry(place);
  edit->setAccessibleName(name);
  edit->setAccessibleDescription(description);
  return edit;
}

void BuildMainWindow(QWidget& window) {
  window.setWindowTitle("Vorlandix ver. " VORLANDIX_VERSION);
  // A fixed-size window with only a title, a system menu and a close button; CustomizeWindowHint
  // drops the minimize and maximize buttons that are not listed.
  window.setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                        Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint |
                        Qt::MSWindowsFixedSizeDialogHint);
  // client is the size of the area under the menu bar; the bar's height is only known once the bar
  // exists, so it is added to the fixed size at the end.
  const QSize client(614, 308);
  window.setFixedSize(client);
  const QFont plain = PixelFont("MS Sans Serif", 11);
  const QFont bold = PixelFont("MS Sans Serif", 11, true);
  const QFont title = PixelFont("Arial", 16);
  const QFont prompt = PixelFont("Arial", 11, true);
  const QFont field = PixelFont("Courier New", 25);
  const QFont notice = PixelFont("Tahoma", 11);
  window.setFont(plain);

  // All places are in pixels, relative to the parent panel.
  QFrame* words = Panel(&window, 8, 8, 273, 145, "Word to telephone number panel");
  Label(words, "Word to telephone number", 16, 10, title);
  Label(words, "Please insert any word", 17, 34, prompt);
  QLineEdit* word =
      Edit(words, {16, 50, 160, 37}, field, "Word", "Up to ten letters; Enter converts the word");
  QPushButton* convertWord = Button(words, "Convert", {183, 50, 75, 35}, bold, "Convert word");
  QLineEdit* digits =
      Edit(words, {16, 90, 160, 37}, field, "Telephone number digits", "The keypad digits of the word");
  digits->setReadOnly(true);
  // Read-only and reachable only by a click; the result field is also left out of the tab chain
  // below.
  digits->setFocusPolicy(Qt::ClickFocus);
  QPushButton* dictionary = Button(words, "Dictionary", {184, 92, 75, 35}, bold, "Dictionary");

  QFrame* numbers = Panel(&window, 288, 8, 321, 209, "Telephone number to word panel");
  Label(numbers, "Telephone number to word", 16, 10, title);
  Label(numbers, "Please insert telephone number", 17, 34, prompt);
  QLineEdit* number = Edit(numbers, {16, 50, 159, 37}, field, "Telephone number",
                           "Up to ten digits; Enter converts the number");
  QPushButton* convertNumber = Button(numbers, "Convert", {183, 52, 75, 35}, bold, "Convert number");
  QLineEdit* composed = Edit(numbers, {16, 90, 159, 37}, field, "Composed word",
                             "The letters picked under the number; Ctrl+C copies it");
  composed->setReadOnly(true);
  // The composed word starts disabled.
  composed->setEnabled(false);
  QPushButton* search = Button(numbers, "Search", {183, 93, 75, 35}, bold, "Search");
  // One picker per digit of a ten-digit number. The lefts are 15 or 16 pixels apart while each
  // picker is 17 wide, so neighbours overlap.
  constexpr int kPickerLefts[10] = {18, 33, 48, 63, 78, 93, 108, 123, 139, 155};
  QListWidget* pickers[10];
  for (int k = 0; k < 10; ++k) {
    auto* picker = new QListWidget(numbers);
    picker->setGeometry(kPickerLefts[k], 127, 17, 75);
    picker->setSelectionMode(QAbstractItemView::SingleSelection);
    picker->setUniformItemSizes(true);
    picker->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    picker->setTextElideMode(Qt::ElideNone);
    picker->setAccessibleName(QString("Letter picker %1").arg(k + 1));
    picker->setAccessibleDescription(QString("Letter for digit %1 of the number").arg(k + 1));
    // Every picker starts hidden, like the hint label below.
    picker->hide();
    pickers[k] = picker;
  }
  CentredLabel(numbers, "Try combine letters\nto create nice word", {184, 154, 91, 26}, plain)->hide();
  // The context-menu policy and the Copy shortcut only make the same objects as at the real
  // start-up; nothing is connected to them here.
  numbers->setContextMenuPolicy(Qt::CustomContextMenu);
  new QShortcut(QKeySequence::Copy, numbers);

  QFrame* credits = Panel(&window, 8, 160, 273, 57, "Credits panel");
  CentredLabel(credits, QString::fromUtf8("© Vorlandix project"), {36, 8, 93, 13}, notice);
  CentredLabel(credits, "Please don't use it\nfor commercial\npurpose.", {152, 8, 86, 39}, plain);
  QLabel* mail = CentredLabel(credits, "vorlandix@example.org", {56, 22, 73, 13}, notice);
  Link(mail, "Mail to vorlandix@example.org");
  QLabel* web = CentredLabel(credits, "vorlandix.example.org", {26, 37, 103, 13}, plain);
  Link(web, "Web site vorlandix.example.org");
  web->setCursor(Qt::PointingHandCursor);

  QFrame* description = Panel(&window, 8, 224, 601, 81, "Description panel");
  CentredLabel(
      description,
      "Vorlandix  converts mobile telephone numbers to text and vice-versa. Some digits can be replaced "
      "\nwith letters, whitch are on corresponding button on telephone. You can try find word "
      "representation of your\ntelephone number or prepare telephone number from whatever word.",
      {56, 16, 499, 39}, plain);
  // The dictionary-builder button exists but is never shown.
  Button(description, "Button5", {504, 16, 75, 25}, plain, "Build dictionary file")->hide();

  auto* bar = new QMenuBar(&window);
  // Keeps the bar inside the window rather than in a platform's global menu, so its height counts
  // in the window's size.
  bar->setNativeMenuBar(false);
  bar->setAccessibleName("Main menu");
  QMenu* file = bar->addMenu("&File");
  // Quit closes the main window. Since the other windows are hidden and set not to quit on close,
  // this is the last window closing, which ends exec().
  file->addAction("&Quit", QKeySequence(Qt::CTRL | Qt::Key_Q), &window, &QWidget::close);
  QMenu* tools = bar->addMenu("&Tools");
  // These actions get empty handlers: only their presence matters to start-up.
  tools->addAction(QString::fromUtf8("&Phrases\u2026"), QKeySequence(Qt::CTRL | Qt::Key_P), [] {});
  tools->addAction(QString::fromUtf8("&Dictionary\u2026"), [] {});
  QMenu* help = bar->addMenu("&Help");
  help->addAction("&About Vorlandix", [] {});
  help->addAction("About &Qt", qApp, &QApplication::aboutQt);
  // The bar's hinted height depends on the style and fonts, so everything below is offset by it
  // rather than by a fixed number.
  const int barHeight = bar->sizeHint().height();
  bar->setGeometry(0, 0, client.width(), barHeight);
  auto* area = new QWidget(&window);
  area->setGeometry(0, barHeight, client.width(), client.height());
  // Reparenting hides a widget, so each panel is shown again. Its geometry is saved and set back,
  // so each panel keeps its place relative to area, now below the bar: words at (8, 8) lands at
  // (8, 8 + barHeight) in the window.
  for (QWidget* panel : {words, numbers, credits, description}) {
    const QRect place = panel->geometry();
    panel->setParent(area);
    panel->setGeometry(place);
    panel->show();
  }
  // With a 21-pixel bar the window is fixed at 614×329.
  window.setFixedSize(client.width(), client.height() + barHeight);

  // Tab visits these 18 widgets in this order, with the pickers placed between dictionary and
  // number and the last one after convertNumber. Each setTabOrder call links one pair, 17 in all.
  QWidget* chain[] = {convertWord, word,          dictionary, pickers[0], pickers[1], pickers[2],
                      pickers[3],  pickers[4],    pickers[5], pickers[6], pickers[7], pickers[8],
                      number,      convertNumber, pickers[9], search,     mail,       web};
  for (size_t i = 1; i < std::size(chain); ++i) QWidget::setTabOrder(chain[i - 1], chain[i]);
  convertWord->setFocus();
}

// Does nothing if there is no primary screen. The window's own rectangle excludes the frame. For
// example, with a 1920×1040 available area and a 614×329 window, the centres are (959, 519) and
// (306, 164), so the window moves to (653, 355).
void Centre(QWidget& window) {
  if (const QScreen* screen = QGuiApplication::primaryScreen()) {
    window.move(screen->availableGeometry().center() - window.rect().center());
  }
}

void BuildDictionaryWindow(QWidget& window) {
  window.setWindowTitle("Dictionary");
  window.setFont(PixelFont("MS Sans Serif", 11));
  // A 441×344 window; its bottom 53 pixels hold the length boxes and the Cancel button.
  window.resize(441, 344);
  const int barHeight = 53;
  auto* words = new QFrame(&window);
  words->setFrameShape(QFrame::StyledPanel);
  words->setFont(PixelFont("Arial", 12));
  // The word panel fills everything above that strip: 441×291.
  words->setGeometry(0, 0, window.width(), window.height() - barHeight);
  auto* grid = new QTableView(words);
  auto* model = new QStandardItemModel(0, 2, grid);
  model->setHorizontalHeaderLabels({"Word", "Tel. number"});
  grid->setModel(model);
  grid->verticalHeader()->hide();
  grid->verticalHeader()->setDefaultSectionSize(20);
  grid->horizontalHeader()->setDefaultSectionSize(200);
  grid->horizontalHeader()->setHighlightSections(false);
  grid->setShowGrid(true);
  grid->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  grid->setEditTriggers(QAbstractItemView::NoEditTriggers);
  grid->setSelectionMode(QAbstractItemView::SingleSelection);
  grid->setSelectionBehavior(QAbstractItemView::SelectRows);
  grid->setTabKeyNavigation(false);
  // The grid is inset 5 pixels on every side, which gives 431×281.
  grid->setGeometry(words->rect().adjusted(5, 5, -5, -5));
  grid->setAccessibleName("Dictionary words");
  grid->setAccessibleDescription("Words of the ticked lengths and their telephone number digits");
  // The grid's width is already 431 here, so each column is 431/2-10 = 205 wide, which leaves 21
  // pixels spare.
  const int half = grid->width() / 2 - 10;
  grid->setColumnWidth(0, half);
  grid->setColumnWidth(1, half);

  auto* lengths = new QFrame(&window);
  lengths->setFrameShape(QFrame::StyledPanel);
  lengths->setFont(PixelFont("Arial", 12));
  lengths->setGeometry(0, window.height() - barHeight, window.width(), barHeight);
  new QLabel("lengths of words", lengths);
  // Indexed by word length; entries 0 and 1 are never read, since the boxes run from 2 to 10.
  constexpr int kCheckBoxLeft[11] = {0, 0, 8, 48, 88, 128, 168, 200, 232, 264, 296};
  for (int length = 2; length <= 10; ++length) {
    auto* box = new QCheckBox(QString::number(length), lengths);
    // Boxes never take focus, and lengths 6 and above start ticked.
    box->setFocusPolicy(Qt::NoFocus);
    box->setChecked(length >= 6);
    box->move(kCheckBoxLeft[length], 24);
    box->adjustSize();
    box->setAccessibleName(QString("Words of %1 letters").arg(length));
  }
  auto* buttons = new QFrame(lengths);
  // The button strip sits at the strip's right end, from x = 341.
  buttons->setGeometry(window.width() - 100, 0, 100, barHeight);
  auto* cancel = new QPushButton("Cancel", buttons);
  cancel->setGeometry(12, 14, 75, 25);
  cancel->setAccessibleName("Cancel");
  // An Escape shortcut with nothing connected, mirroring the real window's.
  new QShortcut(QKeySequence(Qt::Key_Escape), &window);
  // Centred once it is built, even though it stays hidden.
  Centre(window);
}

void BuildResultsWindow(QWidget& window) {
  window.setWindowTitle("Search results");
  window.setFont(PixelFont("MS Sans Serif", 11));
  window.resize(459, 282);
  // Unlike the other two windows, this one is laid out by layouts: the list panel stretches and
  // the bottom strip keeps a fixed height.
  auto* layout = new QVBoxLayout(&window);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->setSpacing(0);
  auto* top = new QFrame(&window);
  top->setFrameStyle(QFrame::Panel | QFrame::Raised);
  auto* listLayout = new QVBoxLayout(top);
  listLayout->setContentsMargins(5, 5, 5, 5);
  auto* list = new QListView(top);
  list->setFont(PixelFont("Arial", 16));
  list->setModel(new QStringListModel(list));
  list->setUniformItemSizes(true);
  list->setSelectionMode(QAbstractItemView::SingleSelection);
  list->setEditTriggers(QAbstractItemView::NoEditTriggers);
  list->setTextElideMode(Qt::ElideNone);
  list->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  list->setAccessibleName("Search results");
  list->setContextMenuPolicy(Qt::CustomContextMenu);
  new QShortcut(QKeySequence::Copy, list);
  listLayout->addWidget(list);
  // Stretch 1 gives the list panel all the height the fixed 41-pixel strip leaves.
  layout->addWidget(top, 1);

  auto* bottom = new QFrame(&window);
  bottom->setFrameStyle(QFrame::Panel | QFrame::Raised);
  bottom->setFixedHeight(41);
  auto* count = new QLabel("...", bottom);
  count->move(32, 16);
  count->adjustSize();
  auto* buttons = new QFrame(bottom);
  buttons->setFrameStyle(QFrame::NoFrame);
  // The buttons are 127 pixels wide, with their right edge on the right edge of the strip's
  // contents rectangle as it stands when this line runs.
  buttons->setGeometry(bottom->contentsRect().right() + 1 - 127, bottom->contentsRect().top(), 127,
                       bottom->contentsRect().height());
  auto* cancel = new QPushButton("Cancel", buttons);
  cancel->setGeometry(36, 8, 75, 25);
  cancel->setAccessibleName("Cancel");
  layout->addWidget(bottom);
  // Tab moves from the list to Cancel.
  QWidget::setTabOrder(list, cancel);
  new QShortcut(QKeySequence(Qt::Key_Escape), &window);
}

}  // namespace

int main(int argc, char** argv) {
  // Together with each bar's setNativeMenuBar(false), this keeps menus inside the windows.
  QCoreApplication::setAttribute(Qt::AA_DontUseNativeMenuBar);
  QApplication app(argc, argv);
  // A missing family is tried as each listed family in turn.
  QFont::insertSubstitutions("MS Sans Serif", {"Microsoft Sans Serif", "Liberation Sans", "Arial"});
  QFont::insertSubstitutions("Tahoma", {"Microsoft Sans Serif", "Liberation Sans", "Arial"});
  QApplication::setApplicationName("Vorlandix");
  QApplication::setWindowIcon(Icon());
  QApplication::setDesktopFileName("org.vorlandix.Vorlandix");

  QWidget main;
  BuildMainWindow(main);
  // Both hidden windows are top-level: one through the Qt::Window flag, the other by having no
  // parent. WA_QuitOnClose false means closing either one never ends the application.
  QWidget dictionary(nullptr, Qt::Window);
  BuildDictionaryWindow(dictionary);
  dictionary.setAttribute(Qt::WA_QuitOnClose, false);
  QWidget results;
  BuildResultsWindow(results);
  results.setAttribute(Qt::WA_QuitOnClose, false);

  // Centred only here, after BuildMainWindow has fixed the final size that includes the bar.
  Centre(main);
  main.show();
  return QApplication::exec();
}
