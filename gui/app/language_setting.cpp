// SPDX-License-Identifier: MIT
// language_setting.cpp - the remembered language and the one to start with.
#include "gui/app/language_setting.h"

#include <QSettings>

namespace vx {

namespace {

// The one place that names where the choice is kept.
constexpr const char* kOrganisation = "Vorlandix";
constexpr const char* kApplication = "Vorlandix";
constexpr const char* kLanguageKey = "language";

LanguageDictionary English() {
  const Language& english = BuiltInLanguage();
  LanguageDictionary dictionary;
  dictionary.code = std::string(english.code);
  dictionary.ownName = AnsiString(english.ownName);
  return dictionary;
}

}  // namespace

std::string RememberedLanguage() {
  const QSettings settings(QSettings::NativeFormat, QSettings::UserScope, kOrganisation, kApplication);
  return settings.value(kLanguageKey).toString().toStdString();
}

bool RememberLanguage(const std::string& code) {
  QSettings settings(QSettings::NativeFormat, QSettings::UserScope, kOrganisation, kApplication);
  settings.setValue(kLanguageKey, QString::fromStdString(code));
  settings.sync();
  return settings.status() == QSettings::NoError;
}

QString LanguageSettingFile() {
  return QSettings(QSettings::NativeFormat, QSettings::UserScope, kOrganisation, kApplication).fileName();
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
