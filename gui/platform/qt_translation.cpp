// SPDX-License-Identifier: MIT
// qt_translation.cpp - the translators of the windows and of Qt's own boxes.
#include "gui/platform/qt_translation.h"

#include <QByteArray>
#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QLibraryInfo>
#include <QTranslator>

namespace vx {

namespace {

// The object name marks the translators made here, so RemoveTranslators finds these and no others
// among the application's children.
const char* const kTranslatorName = "vxTranslator";

bool IsEnglish(const QLocale& locale) {
  // The C locale counts as English, so under it the windows keep their English texts.
  return locale.language() == QLocale::English || locale.language() == QLocale::C;
}

void RemoveTranslators(QCoreApplication& app) {
  for (QTranslator* translator :
       app.findChildren<QTranslator*>(kTranslatorName, Qt::FindDirectChildrenOnly)) {
    QCoreApplication::removeTranslator(translator);
    delete translator;
  }
}

// Installs folder/name_code.qm; false when there is none to read.
bool Install(QCoreApplication& app, const QString& name, const QString& code, const QString& folder) {
  // Parented to the application, the translator lives as long as the application does and can be
  // found again by RemoveTranslators.
  auto* translator = new QTranslator(&app);
  translator->setObjectName(kTranslatorName);
  // On failure the translator is deleted at once, so a failed load never stays among the children
  // as a translator that was never installed.
  if (!translator->load(name + "_" + code, folder) || !QCoreApplication::installTranslator(translator)) {
    delete translator;
    return false;
  }
  return true;
}

}  // namespace

QLocale MessagesLocale() {
  for (const char* variable : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
    const QByteArray name = qgetenv(variable);
    if (name.isEmpty()) continue;
    if (name == "C" || name == "POSIX" || name.startsWith("C.")) return QLocale::c();
    // The first variable that is set decides: with LC_ALL unset and LC_MESSAGES set to
    // "sk_SK.UTF-8", a LANG of "C" is never looked at.
    break;
  }
  return QLocale::system();
}

QString TranslationFolder() {
  const QString beside = QCoreApplication::applicationDirPath() + "/../share/vorlandix/translations";
  // cleanPath removes the "..", so the folder reported is the plain path.
  if (QFileInfo(beside).isDir()) return QDir::cleanPath(beside);
  return InstalledTranslationFolder();
}

QString InstalledTranslationFolder() { return QStringLiteral(VORLANDIX_INSTALLED_TRANSLATIONS); }

QString InstallTranslations(const QLocale& locale, const QString& folder) {
  QCoreApplication* app = QCoreApplication::instance();
  if (app == nullptr) return {};
  // Removing the earlier translators first means that a second call switches the language rather
  // than stacking two translations.
  RemoveTranslators(*app);
  // The user's languages in order of preference (LANGUAGE, then LC_ALL,
  // LC_MESSAGES and LANG on Unix): the first one the windows speak wins.
  QStringList languages = locale.uiLanguages();
  // When the locale reports no UI languages, its own name, such as "sk_SK", is tried alone.
  if (languages.isEmpty()) languages << locale.name();
  for (const QString& language : languages) {
    const QLocale wanted(language);
    // An English entry ends the search even when a translated language follows it: ["en-US",
    // "sk-SK"] installs nothing.
    if (IsEnglish(wanted)) return {};
    // The two-letter code names the file, so Slovak gives "sk" and vorlandix_sk.qm; a language
    // with no two-letter code gives an empty code and is skipped.
    const QString code = QLocale::languageToCode(wanted.language(), QLocale::ISO639Part1);
    // A language without a file of ours is passed over for the next one: ["fr", "de"] installs
    // "de" when vorlandix_de.qm is in the folder.
    if (code.isEmpty() || !Install(*app, "vorlandix", code, folder)) continue;
    // Qt's standard buttons and boxes; without them they stay English.
    Install(*app, "qtbase", code, QLibraryInfo::path(QLibraryInfo::TranslationsPath));
    return code;
  }
  return {};
}

QString FaultText(const Fault& fault) {
  // The context must match the one given to each QT_TRANSLATE_NOOP, or the lookup finds no
  // translation and the English text is returned.
  const auto say = [](const char* text) { return QCoreApplication::translate("CoreMessage", text); };
  // The limit is formatted once for the kinds that need it: kTooManyDigits with a limit of 15
  // gives "more than 15 digits" in English.
  const QString limit = QString::number(fault.limit);
  switch (fault.kind) {
    case FaultKind::kNone:
    case FaultKind::kMessage:
    case FaultKind::kNotTypedCharacter:
    case FaultKind::kNoDigits:
    case FaultKind::kUnknownLanguage:
    case FaultKind::kEmpty:
    case FaultKind::kNoNumbers:
    case FaultKind::kEmptyWord:
    case FaultKind::kWordTooLong:
    case FaultKind::kWordWithoutLetterKey:
      // These kinds fall through to the empty result at the end, as does any value that names no
      // enumerator.
      break;
    case FaultKind::kLetterWithoutKey:
      return say(QT_TRANSLATE_NOOP("CoreMessage", "is a letter without a key"));
    case FaultKind::kNotNumberCharacter:
      return say(
          QT_TRANSLATE_NOOP("CoreMessage", "is neither a digit, a letter nor a separator (space - . ( ) +)"));
    case FaultKind::kNotPatternCharacter:
      return say(QT_TRANSLATE_NOOP("CoreMessage",
                                   "is neither a digit, a letter, * nor a separator (space - . ( ) +)"));
    case FaultKind::kNoDigitsOrLetters:
      return say(QT_TRANSLATE_NOOP("CoreMessage", "no digits or letters"));
    case FaultKind::kNoDigitsLettersOrAny:
      return say(QT_TRANSLATE_NOOP("CoreMessage", "no digits, letters or *"));
    case FaultKind::kTooManyDigits:
      return say(QT_TRANSLATE_NOOP("CoreMessage", "more than %1 digits")).arg(limit);
    case FaultKind::kTooManyPlaces:
      return say(QT_TRANSLATE_NOOP("CoreMessage", "more than %1 places")).arg(limit);
    case FaultKind::kTooManyNumbers:
      return say(QT_TRANSLATE_NOOP("CoreMessage", "more than %1 numbers")).arg(limit);
    case FaultKind::kRangeNotTwoNumbers:
      return say(QT_TRANSLATE_NOOP("CoreMessage", "expected FIRST-LAST, two numbers of digits"));
    case FaultKind::kRangeLengthsDiffer:
      return say(QT_TRANSLATE_NOOP("CoreMessage", "FIRST and LAST must have the same number of digits"));
    case FaultKind::kRangeFirstAfterLast:
      return say(QT_TRANSLATE_NOOP("CoreMessage", "FIRST is greater than LAST"));
  }
  return {};
}

}  // namespace vx
