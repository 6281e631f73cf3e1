// SPDX-License-Identifier: MIT
// main.cpp - start-up: the application, the dictionary object, the windows
// over it (the dictionary and results windows hidden), then the event loop,
// which first shows the main window and so loads the dictionary.
//
// Two pieces of work that need no window run beside the main thread: the
// font configuration is read while Qt connects to the display, and the
// dictionary (the embedded English one, or the language chosen in Tools >
// Language) is unpacked from the first showing on, its language read
// before; the window comes up without waiting for it, and the lists fill
// when it is handed over.
#include <thread>

#include "dictionary/dictionary_store.h"
#include "gui/app/command_line.h"
#include "gui/app/dictionary_preload.h"
#include "gui/app/font_warmup.h"
#include "gui/app/language_setting.h"
#include "gui/app/main_window.h"
#include "gui/app/program_icon.h"
#include "gui/app/program_windows.h"
#include "gui/platform/qt_application.h"
#include "gui/platform/qt_translation.h"
#include "lexicon/lexicon.h"
#include "platform/freed_memory.h"

int main(int argc, char** argv) {
  // A large dictionary's scratch space goes back once it is made.
  vx::ReturnFreedMemoryPromptly();
  if (const auto answered = vx::AnswerInfoOptions(argc, argv)) return *answered;
  // A wrong call is told before Qt opens the display, which may be missing.
  if (const auto wrong = vx::CheckArgumentsBeforeDisplay(argc, argv)) return *wrong;
  std::jthread fontWarmup = vx::StartFontConfigurationWarmUp();
  // The menu bar stays in the window, above the panels, on every desktop.
  QCoreApplication::setAttribute(Qt::AA_DontUseNativeMenuBar);
  vx::TApplication app(argc, argv);
  // Qt tears fontconfig's configuration down with the application, so the
  // warm-up must be over before anything can end the program; it has had
  // all of Qt's start to finish in.
  if (fontWarmup.joinable()) fontWarmup.join();
  if (const auto wrong = vx::CheckArguments()) return *wrong;
  // Started only now: beside Qt's own start it would slow it down as much
  // as it saves. It reads the remembered language, then waits for the
  // first showing to unpack.
  vx::DictionaryPreload preload(vx::EmbeddedDictionary(), [] { return vx::StartDictionary(); });
  // The program's name is its title: the caption of the error box.
  vx::TApplication::setApplicationName("Vorlandix");
  vx::TApplication::setWindowIcon(vx::ProgramIcon());
  vx::TApplication::setDesktopFileName("org.vorlandix.Vorlandix");
  // The windows in the user's language; English without a translation.
  vx::InstallTranslations();

  vx::Lexicon dictionary;
  vx::TWindows windows(dictionary);
  windows.UsePreload(preload);
  windows.Main().show();
  return vx::TApplication::exec();
}
