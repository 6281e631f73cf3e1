// SPDX-License-Identifier: MIT
// language_setting.h - which language's dictionary the window uses: the one
// chosen in Tools > Language, remembered across runs in the user's settings
// ($XDG_CONFIG_HOME/Vorlandix/Vorlandix.conf, else
// ~/.config/Vorlandix/Vorlandix.conf, key "language"), or before any choice
// the language of the system's locale when its dictionary is installed,
// else English.
#pragma once

#include <QLocale>
#include <QString>
#include <string>
#include <vector>

#include "dictionary/language_dictionaries.h"

namespace vx {

// The remembered choice's code; "" when nothing was chosen yet, or when
// the settings file is not to be read (LanguageSettingUsable).
std::string RememberedLanguage();
// False when the choice could not be written (an unwritable settings file,
// or one that is not to be touched).
bool RememberLanguage(const std::string& code);
// Where the choice is kept, for a message that says it could not be.
QString LanguageSettingFile();
// False when the settings file is there but is no file of ours: not a
// regular file (a FIFO would hold the start until something writes to it,
// a device or a folder) or larger than any the program writes. It is then
// neither read nor overwritten, and the start is as with no settings.
bool LanguageSettingUsable();

// The dictionary of code from installed; English, the one carried in the
// program; for a known language that is not installed, its entry naming
// the file it would be, so that loading it says which file is missing.
LanguageDictionary DictionaryOf(const std::string& code, const std::vector<LanguageDictionary>& installed);

// The dictionary to start with: the remembered one, installed or not (a
// missing file is reported as a damaged one is); without a remembered
// choice, locale's language when its dictionary is installed; else English.
// The English answer reads nothing but the settings.
LanguageDictionary StartDictionary(const QLocale& locale = QLocale::system());

}  // namespace vx
