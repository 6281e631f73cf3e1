// SPDX-License-Identifier: MIT
// main_window.h - the main window: word panel, number panel with the letter
// pickers, credits and description, under the menu bar.
//
//   user event ──> TForm1 / TForm2 / TForm3 / TFormPhrases handler
//                      │     (gui/: app/, dictionary/, results/, phrases/;
//                      │      Qt reached through gui/platform/)
//                      ▼
//                  core function            (keypad/, dictionary/, phrases/,
//                  WordToNumber,             lexicon/, compress/, platform/:
//                  SearchResults, Lexicon::Load, ...              no Qt)
//                      │
//                      ▼
//   text and digits back into the window's own controls
//
// Includes run one way: the windows include the core and gui/platform/; the
// core includes neither, and no window includes another's header. The
// windows share the dictionary through one Lexicon (lexicon/lexicon.h) and
// reach each other only through signals, which their owner, TWindows
// (gui/app/program_windows.h), connects: a line chosen in the results or the
// Phrases window arrives in ShowLetters, a word chosen in the dictionary
// window in ConvertWord, and the main window's requests for the other
// windows leave as dictionaryRequested, searchRequested and phrasesRequested.
//
// An exception that leaves a handler started by the user is shown in the
// application's error box (gui/platform/qt_application.h); a handler called
// by another handler lets it pass to its caller.
#pragma once

#include <QWidget>
#include <array>
#include <functional>
#include <span>
#include <string_view>

#include "keypad/typed_number.h"
#include "platform/ansi_string.h"

class QFrame;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;

namespace vx {

class DictionaryPreload;
class Lexicon;
struct LanguageDictionary;

class TForm1 : public QWidget {
  Q_OBJECT
 public:
  // dictionary must outlive the window; the first showing loads it.
  explicit TForm1(Lexicon& dictionary, QWidget* parent = nullptr);
  ~TForm1() override;

  // The packed dictionary that the first showing loads: the one embedded in
  // the program, unless a test hands in another before the window is shown.
  std::span<const unsigned char> PackedDictionary;
  // Where the first showing takes the dictionary from when the preload holds
  // PackedDictionary (app/dictionary_preload.h), without waiting for it: a
  // dictionary not ready yet is handed over once it is. The preload must
  // outlive the window.
  DictionaryPreload* Preload = nullptr;
  // The dictionary in use, for the About box; set by the windows' owner.
  std::function<const LanguageDictionary*()> DictionaryInUse;

  // Picker of column 1 to 10.
  QListWidget* Picker(int column) const { return pickers_[column - 1]; }

  // The number in the number field.
  AnsiString Number() const;
  // Where the number panel is (the number, the composed word and the
  // pickers), which the other windows change and so should not cover.
  QRect NumberPanelRect() const;
  // What choosing a line of the search results or a spelling does: when
  // number is given and differs from the number field, the field takes it
  // and is converted; then each picker selects its letter of letters
  // (accents folded, case blind; none where it has no such letter), and
  // the composed word takes the picked letters up to, not including, the
  // first shown picker left without a selection.
  void ShowLetters(std::string_view letters, std::string_view number = {});
  // The dictionary now holds another language's words: the shown pickers
  // list the letters of its keys at once, each keeping its picked letter
  // where the new keys have it (or its plain letter), and every picker is
  // tall enough for its longest key.
  void LanguageChanged();
  // What choosing a word in the dictionary does: the word field takes it and
  // is converted.
  void ConvertWord(std::string_view word);

  // Handlers. Sender is only looked at by ListBox1Click.
  void FormShow();
  void Button1Click(QObject* Sender = nullptr);
  // Key is the typed character; setting it to 0 discards it.
  void Edit1KeyPress(QObject* Sender, char16_t& Key);
  void Button2Click(QObject* Sender = nullptr);
  void Edit4KeyPress(QObject* Sender, char16_t& Key);
  void Edit4Change(QObject* Sender = nullptr);
  // What a paste into the number field does, by key, context menu or the
  // middle button: the pasted text's digits (letters as their keys' digits,
  // everything else dropped) replace the selection, up to the field's ten
  // digits; LabelStatus says how many were left out.
  void PasteNumber(const QString& pasted);
  void ListBox1Click(QObject* Sender);
  void Button3Click(QObject* Sender = nullptr);
  void Button4Click(QObject* Sender = nullptr);
  void Button5Click(QObject* Sender = nullptr);
  void Label8Click(QObject* Sender = nullptr);
  void lWebClick(QObject* Sender = nullptr);

  // What the credits show and the links open.
  static const char* const kMailAddress;
  static const char* const kWebAddress;
  static const char* const kWebUrl;

 signals:
  // The Dictionary button or menu item.
  void dictionaryRequested();
  // The Search button, once the pickers show number (never empty).
  void searchRequested(const AnsiString& number);
  // Tools > Phrases.
  void phrasesRequested();
  // Tools > Find a Number.
  void findNumberRequested();

 protected:
  void showEvent(QShowEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  // The controls, by the names the window was designed with; other code
  // finds them by these object names.
  // Word panel.
  QFrame* Panel1;
  QLabel* Label1;
  QLabel* Label6;
  QLineEdit* Edit1;
  QPushButton* Button1;
  QLineEdit* Edit2;
  QPushButton* Button3;
  // Number panel.
  QFrame* Panel2;
  QLabel* Label2;
  QLabel* Label7;
  QLineEdit* Edit4;
  QPushButton* Button2;
  QLineEdit* Edit3;
  QPushButton* Button4;
  QListWidget* ListBox1;
  QListWidget* ListBox2;
  QListWidget* ListBox3;
  QListWidget* ListBox4;
  QListWidget* ListBox5;
  QListWidget* ListBox6;
  QListWidget* ListBox7;
  QListWidget* ListBox8;
  QListWidget* ListBox9;
  QListWidget* ListBox10;
  QLabel* LabelPopis;
  QLabel* LabelStatus;  // what became of the last paste into the number field
  // Credits panel.
  QFrame* Panel3;
  QLabel* Label3;
  QLabel* Label5;
  QLabel* Label8;
  QLabel* lWeb;
  // Description panel.
  QFrame* Panel4;
  QLabel* Label4;
  QPushButton* Button5;

  struct Fonts;
  // The window is built panel by panel, in the order its controls were made.
  void BuildWordPanel(const Fonts& fonts);
  void BuildNumberPanel(const Fonts& fonts);
  void BuildCreditsPanel(const Fonts& fonts);
  void BuildDescriptionPanel(const Fonts& fonts);
  void LinkTabOrder();
  void ConnectHandlers();
  void AddAccessibility();

  void FillLetterPickers(const AnsiString& number);
  // Makes the pickers, the number panel and the window as tall as the
  // language's longest key needs (English's as designed).
  void FitPickersToLanguage();
  void ShowNumberFieldMenu(const QPoint& where);
  void SetStatus(const QString& text);

  Lexicon& dictionary_;
  std::array<QListWidget*, kMainWindowDigits> pickers_{};
  bool shownOnce_ = false;
  int pickerGrowth_ = 0;  // how much taller than designed the pickers are
};

}  // namespace vx
