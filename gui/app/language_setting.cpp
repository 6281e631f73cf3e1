// SPDX-License-Identifier: MIT
// language_setting.cpp - the remembered language and the one to start with.
#include "gui/app/language_setting.h"

#include <QFile>
#include <QSettings>
#include <QStandardPaths>

#include "dictionary/remembered_language.h"

namespace vx {

namespace {

// The file that keeps the choice, where Qt keeps a program's settings for
// the user ($XDG_CONFIG_HOME, else ~/.config).
constexpr const char* kSettingsFile = "/Vorlandix/Vorlandix.conf";
constexpr const char* kLanguageKey = "language";

std::string SettingsPath() { return QFile::encodeName(LanguageSettingFile()).toStdString(); }

LanguageDictionary English() {
  const Language& english = BuiltInLanguage();
  LanguageDictionary dictionary;
  dictionary.code = std::string(english.code);
  dictionary.ownName = AnsiString(english.ownName);
  return dictionary;
}

}  // namespace

QString LanguageSettingFile() {
  return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) + kSettingsFile;
}

bool LanguageSettingUsable() { return InspectSettingsFile(SettingsPath()) != SettingsFileState::kRefused; }

std::string RememberedLanguage() { return RememberedLanguageIn(SettingsPath()); }

bool RememberLanguage(const std::string& code) {
  if (!LanguageSettingUsable()) return false;
  QSettings settings(LanguageSettingFile(), QSettings::IniFormat);
  settings.setValue(kLanguageKey, QString::fromStdString(code));
  settings.sync();
  return settings.status() == QSettings::NoError;
}

LanguageDictionary DictionaryOf(const std::string& code, const std::vector<LanguageDictionary>& installed) {
  if (code == English().code) return English();
  for (const LanguageDictionary& dictionary : installed) {
    if (dictionary.code == code) return dictionary;
  }
  const Language* language = FindLanguage(code);
  if (language == nullptr) return English();
  LanguageDictionary missing;
  missing.code = code;
  missing.ownName = AnsiString(language->ownName);
  missing.fileName = DictionaryFileName(DictionaryFolder(), code);
  return missing;
}

LanguageDictionary StartDictionary(const QLocale& locale) {
  const std::string remembered = RememberedLanguage();
  if (!remembered.empty()) {
    // A remembered code that no language has (an edited file) is English.
    if (remembered == English().code || FindLanguage(remembered) == nullptr) return English();
    return DictionaryOf(remembered, InstalledDictionaries());
  }
  // "sk_SK" -> "sk"; "C" and the like are no language of ours.
  const std::string code = locale.name().section('_', 0, 0).toStdString();
  if (code == English().code || FindLanguage(code) == nullptr) return English();
  // The locale's dictionary only when it looks sound: a remembered choice is
  // the user's and is told when it fails, a locale is not.
  for (const LanguageDictionary& dictionary : InstalledDictionaries()) {
    if (dictionary.code == code && dictionary.problem.empty()) return dictionary;
  }
  return English();
}

}  // namespace vx
