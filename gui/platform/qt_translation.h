// SPDX-License-Identifier: MIT
// qt_translation.h - the windows in the user's language.
//
// The windows' texts are written in English and pass through Qt's
// translation; a translator for the user's language (ours and Qt's own for
// its standard buttons and boxes) is installed at start-up. Under the C or
// an English locale, or for a language without a translation, none is, and
// the windows keep their English texts.
#pragma once

#include <QLocale>
#include <QString>

#include "platform/exceptions.h"

namespace vx {

// The user's locale for messages: QLocale::system(), whose languages Qt
// takes from LANGUAGE, LC_ALL, LC_MESSAGES and LANG; but the C locale when
// the first of LC_ALL, LC_MESSAGES and LANG that is set is C or POSIX,
// which (as for every program) turns LANGUAGE off.
QLocale MessagesLocale();

// The languages the windows are translated into.
inline constexpr const char* kTranslatedLanguages[] = {"sk", "cs", "pl", "hu", "de"};

// Where the .qm files are: beside the program in a build tree
// (bin/../share/vorlandix/translations), else where the package puts them.
QString TranslationFolder();
// Where the package puts them: DATADIR/vorlandix/translations under the
// install prefix (/usr/share/vorlandix/translations).
QString InstalledTranslationFolder();

// Removes the translators an earlier call installed, then installs those of
// the first of the locale's languages that is English or has a translation
// in folder. Returns the language code installed ("sk"), or an empty text
// for English. A missing or unreadable file is no error: the windows stay
// English.
QString InstallTranslations(const QLocale& locale = MessagesLocale(),
                            const QString& folder = TranslationFolder());

// A fault of the core in the user's language, worded as the tool words it
// (cli/faults.h): "is a letter without a key", "more than 15 digits". Empty
// for the kinds a window says in a sentence of its own (a blank field, a
// word to contain) and those that never reach a window as a kind (their
// exception's message is shown instead).
QString FaultText(const Fault& fault);

}  // namespace vx
