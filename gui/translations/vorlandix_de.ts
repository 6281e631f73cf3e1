<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
<context>
    <name>CopyMenu</name>
    <message>
        <source>Copy</source>
        <translation>Kopieren</translation>
    </message>
</context>
<context>
    <name>CoreMessage</name>
    <message>
        <source>is a letter without a key</source>
        <translation>ist ein Buchstabe ohne Taste</translation>
    </message>
    <message>
        <source>is neither a digit, a letter nor a separator (space - . ( ) +)</source>
        <translation>ist weder Ziffer noch Buchstabe noch Trennzeichen (Leerzeichen - . ( ) +)</translation>
    </message>
    <message>
        <source>is neither a digit, a letter, * nor a separator (space - . ( ) +)</source>
        <translation>ist weder Ziffer, Buchstabe, * noch Trennzeichen (Leerzeichen - . ( ) +)</translation>
    </message>
    <message>
        <source>no digits or letters</source>
        <translation>keine Ziffern oder Buchstaben</translation>
    </message>
    <message>
        <source>no digits, letters or *</source>
        <translation>keine Ziffern, Buchstaben oder *</translation>
    </message>
    <message>
        <source>expected FIRST-LAST, two numbers of digits</source>
        <translation>erwartet werden zwei Nummern aus Ziffern (ERSTE-LETZTE)</translation>
    </message>
    <message>
        <source>FIRST and LAST must have the same number of digits</source>
        <translation>erste und letzte Nummer müssen gleich viele Ziffern haben</translation>
    </message>
    <message>
        <source>FIRST is greater than LAST</source>
        <translation>die erste Nummer ist größer als die letzte</translation>
    </message>
    <message>
        <source>more than %1 digits</source>
        <translation>mehr als %1 Ziffern</translation>
    </message>
    <message>
        <source>more than %1 places</source>
        <translation>mehr als %1 Stellen</translation>
    </message>
    <message>
        <source>more than %1 numbers</source>
        <translation>mehr als %1 Nummern</translation>
    </message>
</context>
<context>
    <name>ErrorReport</name>
    <message>
        <source>Unknown error.</source>
        <translation>Unbekannter Fehler.</translation>
    </message>
</context>
<context>
    <name>MainMenu</name>
    <message>
        <source>English spellings are scored as sentences by a word-pair model made from the US English language model of CMU Sphinx (Carnegie Mellon University, BSD-2 licence), under Show Details too.</source>
        <translation>Englische Schreibweisen werden als Sätze von einem Wortpaarmodell bewertet, das aus dem US-englischen Sprachmodell von CMU Sphinx stammt (Carnegie Mellon University, BSD-2-Lizenz); sein Hinweis steht ebenfalls unter Details einblenden.</translation>
    </message>
    <message>
        <source>About Vorlandix</source>
        <translation>Über Vorlandix</translation>
    </message>
    <message>
        <source>Vorlandix %1
Telephone numbers to words and words to telephone numbers.

Licence: MIT
Copyright (c) 2026 Vorlandix project

The dictionary comes from SCOWL word lists (Debian&apos;s wamerican; wamerican-huge confirms the phrase words), Copyright 2000-2011 by Kevin Atkinson and others. How common a word is comes from the SUBTLEX-US word counts (ISC licence). Their notices are under Show Details.</source>
        <translation>Vorlandix %1
Telefonnummern in Wörter und Wörter in Telefonnummern.

Lizenz: MIT
Copyright (c) 2026 Vorlandix-Projekt

Das Wörterbuch stammt aus den SCOWL-Wortlisten (Debians wamerican; wamerican-huge bestätigt die Wörter der Phrasen), Copyright 2000-2011 Kevin Atkinson und andere. Wie häufig ein Wort ist, stammt aus den SUBTLEX-US-Worthäufigkeiten (ISC-Lizenz). Ihre Hinweise stehen unter Details einblenden.</translation>
    </message>
    <message>
        <source>Main menu</source>
        <translation>Hauptmenü</translation>
    </message>
    <message>
        <source>More menus</source>
        <translation>Weitere Menüs</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Datei</translation>
    </message>
    <message>
        <source>&amp;Quit</source>
        <translation>&amp;Beenden</translation>
    </message>
    <message>
        <source>&amp;Tools</source>
        <translation>&amp;Werkzeuge</translation>
    </message>
    <message>
        <source>&amp;Phrases…</source>
        <translation>&amp;Phrasen…</translation>
    </message>
    <message>
        <source>&amp;Find a Number…</source>
        <translation>Nummer &amp;finden…</translation>
    </message>
    <message>
        <source>&amp;Dictionary…</source>
        <translation>&amp;Wörterbuch…</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Hilfe</translation>
    </message>
    <message>
        <source>&amp;About Vorlandix</source>
        <translation>Ü&amp;ber Vorlandix</translation>
    </message>
    <message>
        <source>About &amp;Qt</source>
        <translation>Über &amp;Qt</translation>
    </message>
    <message>
        <source>Dictionary &amp;Language</source>
        <translation>Wörterbuch&amp;sprache</translation>
    </message>
    <message>
        <source>The dictionary in use, %1, is made from the Debian package %2 and comes under its licence, which the package&apos;s copyright file gives (/usr/share/doc/%3/copyright).</source>
        <translation>Das verwendete Wörterbuch, %1, ist aus dem Debian-Paket %2 gemacht und steht unter dessen Lizenz, die die copyright-Datei des Pakets nennt (/usr/share/doc/%3/copyright).</translation>
    </message>
</context>
<context>
    <name>TLanguageMenu</name>
    <message>
        <source>%1

The English dictionary is used instead.</source>
        <translation>%1

Stattdessen wird das englische Wörterbuch verwendet.</translation>
    </message>
    <message>
        <source>This choice could not be saved in %1, so the next start will try the same dictionary again.</source>
        <translation>Diese Wahl konnte nicht in %1 gespeichert werden; beim nächsten Start wird daher wieder dasselbe Wörterbuch versucht.</translation>
    </message>
    <message>
        <source>The choice of language could not be saved in %1, so the next start will not remember it.</source>
        <translation>Die Wahl der Sprache konnte nicht in %1 gespeichert werden; beim nächsten Start ist sie daher nicht bekannt.</translation>
    </message>
    <message>
        <source>The settings file %1 is not a regular file, or is larger than a settings file can be. It is left as it is, so a choice of language will not be remembered for the next start.</source>
        <translation>Die Einstellungsdatei %1 ist keine gewöhnliche Datei oder größer, als eine Einstellungsdatei sein kann. Sie bleibt unverändert, daher wird eine Wahl der Sprache beim nächsten Start nicht bekannt sein.</translation>
    </message>
</context>
<context>
    <name>TWindows</name>
    <message>
        <source>Find a Number is still ranking numbers with the dictionary in use. Cancel it or wait for it to finish, then choose the language again.</source>
        <translation>„Nummer finden“ ordnet noch Nummern mit dem verwendeten Wörterbuch. Brechen Sie es ab oder warten Sie, bis es fertig ist, und wählen Sie dann die Sprache erneut.</translation>
    </message>
</context>
<context>
    <name>vx::EnglishPhrases</name>
    <message>
        <source>%1

Spellings are scored by the words&apos; commonness alone.</source>
        <translation>%1

Schreibweisen werden nur nach der Häufigkeit der Wörter bewertet.</translation>
    </message>
</context>
<context>
    <name>vx::TForm1</name>
    <message>
        <source>Word to telephone number panel</source>
        <translation>Bereich Wort in Telefonnummer</translation>
    </message>
    <message>
        <source>Telephone number to word panel</source>
        <translation>Bereich Telefonnummer in Wort</translation>
    </message>
    <message>
        <source>Credits panel</source>
        <translation>Bereich Mitwirkende</translation>
    </message>
    <message>
        <source>Description panel</source>
        <translation>Bereich Beschreibung</translation>
    </message>
    <message>
        <source>Word</source>
        <translation>Wort</translation>
    </message>
    <message>
        <source>Up to ten letters; Enter converts the word</source>
        <translation>Bis zu zehn Buchstaben; Eingabe wandelt das Wort um</translation>
    </message>
    <message>
        <source>Convert word</source>
        <translation>Wort umwandeln</translation>
    </message>
    <message>
        <source>Telephone number digits</source>
        <translation>Ziffern der Telefonnummer</translation>
    </message>
    <message>
        <source>The keypad digits of the word</source>
        <translation>Die Tastenziffern des Wortes</translation>
    </message>
    <message>
        <source>Dictionary</source>
        <translation>Wörterbuch</translation>
    </message>
    <message>
        <source>Telephone number</source>
        <translation>Telefonnummer</translation>
    </message>
    <message>
        <source>Up to ten digits; Enter converts the number</source>
        <translation>Bis zu zehn Ziffern; Eingabe wandelt die Nummer um</translation>
    </message>
    <message>
        <source>Convert number</source>
        <translation>Nummer umwandeln</translation>
    </message>
    <message>
        <source>Composed word</source>
        <translation>Zusammengesetztes Wort</translation>
    </message>
    <message>
        <source>The letters picked under the number; Ctrl+C copies it</source>
        <translation>Die unter der Nummer gewählten Buchstaben; Strg+C kopiert sie</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Suchen</translation>
    </message>
    <message>
        <source>Letter picker %1</source>
        <translation>Buchstabenauswahl %1</translation>
    </message>
    <message>
        <source>Letter for digit %1 of the number</source>
        <translation>Buchstabe für Ziffer %1 der Nummer</translation>
    </message>
    <message>
        <source>Build dictionary file</source>
        <translation>Wörterbuchdatei erstellen</translation>
    </message>
    <message>
        <source>Mail to %1</source>
        <translation>E-Mail an %1</translation>
    </message>
    <message>
        <source>Web site %1</source>
        <translation>Website %1</translation>
    </message>
    <message>
        <source>Vorlandix ver. %1</source>
        <translation>Vorlandix Version %1</translation>
    </message>
    <message>
        <source>Word to telephone number</source>
        <translation>Wort in Telefonnummer</translation>
    </message>
    <message>
        <source>Please insert any word</source>
        <translation>Bitte ein Wort eingeben</translation>
    </message>
    <message>
        <source>Convert</source>
        <translation>Umwandeln</translation>
    </message>
    <message>
        <source>Telephone number to word</source>
        <translation>Telefonnummer in Wort</translation>
    </message>
    <message>
        <source>Please insert telephone number</source>
        <translation>Bitte Telefonnummer eingeben</translation>
    </message>
    <message>
        <source>© Vorlandix project</source>
        <translation>© Vorlandix-Projekt</translation>
    </message>
    <message>
        <source>Insert word</source>
        <translation>Bitte ein Wort eingeben</translation>
    </message>
    <message>
        <source>Insert telephone number</source>
        <translation>Bitte eine Telefonnummer eingeben</translation>
    </message>
    <message>
        <source>Number field status</source>
        <translation>Status des Nummernfelds</translation>
    </message>
    <message>
        <source>Pasted digits left out: %1; the field holds %2.</source>
        <translation>Ausgelassene eingefügte Ziffern: %1. Das Feld fasst %2.</translation>
    </message>
    <message>
        <source>Try combining letters
to make a nice word</source>
        <translation>Buchstaben zu
einem schönen Wort
kombinieren</translation>
    </message>
    <message>
        <source>Free software
under the MIT
licence.</source>
        <translation>Freie Software
unter der
MIT-Lizenz.</translation>
    </message>
    <message>
        <source>Vorlandix converts mobile telephone numbers to text and vice versa. Some digits can be replaced
with the letters on the same key of the telephone. You can try to find a word for your
telephone number, or make a telephone number from any word.</source>
        <translation>Vorlandix wandelt Mobilfunknummern in Text um und umgekehrt. Manche Ziffern lassen sich durch
die Buchstaben derselben Telefontaste ersetzen. Suchen Sie ein Wort für Ihre Telefonnummer
oder machen Sie aus einem beliebigen Wort eine Telefonnummer.</translation>
    </message>
</context>
<context>
    <name>vx::TForm2</name>
    <message>
        <source>Word</source>
        <translation>Wort</translation>
    </message>
    <message>
        <source>Tel. number</source>
        <translation>Tel.-Nummer</translation>
    </message>
    <message>
        <source>Dictionary words</source>
        <translation>Wörter des Wörterbuchs</translation>
    </message>
    <message>
        <source>Words of the ticked lengths and their telephone number digits</source>
        <translation>Wörter der angekreuzten Längen und ihre Telefonziffern</translation>
    </message>
    <message>
        <source>Words of %1 letters</source>
        <translation>Wörter mit %1 Buchstaben</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>Typed text</source>
        <translation>Eingegebener Text</translation>
    </message>
    <message>
        <source>Typed: %1</source>
        <translation>Eingegeben: %1</translation>
    </message>
    <message>
        <source>Dictionary</source>
        <translation>Wörterbuch</translation>
    </message>
    <message>
        <source>lengths of words</source>
        <translation>Wortlängen</translation>
    </message>
    <message>
        <source>%1 – %2</source>
        <translation>%1 – %2</translation>
    </message>
</context>
<context>
    <name>vx::TForm3</name>
    <message>
        <source>Search results</source>
        <translation>Suchergebnisse</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Kopieren</translation>
    </message>
    <message>
        <source>Copy all</source>
        <translation>Alles kopieren</translation>
    </message>
    <message numerus="yes">
        <source>%n records</source>
        <translation>
            <numerusform>%n Eintrag</numerusform>
            <numerusform>%n Einträge</numerusform>
        </translation>
    </message>
    <message>
        <source>(dictionary)</source>
        <translation>(Wörterbuch)</translation>
    </message>
</context>
<context>
    <name>vx::TFormFindNumber</name>
    <message>
        <source>Find a Number</source>
        <translation>Nummer finden</translation>
    </message>
    <message>
        <source>&apos;%1&apos; %2</source>
        <translation>„%1“ %2</translation>
    </message>
    <message>
        <source>no digit</source>
        <translation>keine Ziffer</translation>
    </message>
    <message>
        <source>more than %1 digits</source>
        <translation>mehr als %1 Ziffern</translation>
    </message>
    <message>
        <source>Numbers to rank</source>
        <translation>Zu bewertende Nummern</translation>
    </message>
    <message>
        <source>First number of the range</source>
        <translation>Erste Nummer des Bereichs</translation>
    </message>
    <message>
        <source>Last number of the range</source>
        <translation>Letzte Nummer des Bereichs</translation>
    </message>
    <message>
        <source>Firs&amp;t:</source>
        <translation>&amp;Erste:</translation>
    </message>
    <message>
        <source>&amp;Last:</source>
        <translation>Le&amp;tzte:</translation>
    </message>
    <message>
        <source>&amp;Range</source>
        <translation>&amp;Bereich</translation>
    </message>
    <message>
        <source>Pattern, * for any digit</source>
        <translation>Muster, * für eine beliebige Ziffer</translation>
    </message>
    <message>
        <source>P&amp;attern:</source>
        <translation>&amp;Muster:</translation>
    </message>
    <message>
        <source>&amp;Pattern</source>
        <translation>M&amp;uster</translation>
    </message>
    <message>
        <source>Numbers, one a line</source>
        <translation>Nummern, eine pro Zeile</translation>
    </message>
    <message>
        <source>Op&amp;en…</source>
        <translation>Ö&amp;ffnen…</translation>
    </message>
    <message>
        <source>Open a list of numbers</source>
        <translation>Eine Nummernliste öffnen</translation>
    </message>
    <message>
        <source>L&amp;ist</source>
        <translation>&amp;Liste</translation>
    </message>
    <message>
        <source>How many best numbers to keep</source>
        <translation>Wie viele beste Nummern behalten</translation>
    </message>
    <message>
        <source>&amp;Keep:</source>
        <translation>Be&amp;halten:</translation>
    </message>
    <message>
        <source>&amp;Find</source>
        <translation>&amp;Suchen</translation>
    </message>
    <message>
        <source>Find the best numbers</source>
        <translation>Die besten Nummern finden</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Cancel the search</source>
        <translation>Die Suche abbrechen</translation>
    </message>
    <message>
        <source>Progress of the search</source>
        <translation>Fortschritt der Suche</translation>
    </message>
    <message>
        <source>Numbers, best first</source>
        <translation>Nummern, die besten zuerst</translation>
    </message>
    <message>
        <source>Number</source>
        <translation>Nummer</translation>
    </message>
    <message>
        <source>Spelling</source>
        <translation>Schreibweise</translation>
    </message>
    <message>
        <source>Score</source>
        <translation>Punkte</translation>
    </message>
    <message>
        <source>Search status</source>
        <translation>Status der Suche</translation>
    </message>
    <message>
        <source>C&amp;opy</source>
        <translation>&amp;Kopieren</translation>
    </message>
    <message>
        <source>Copy the numbers</source>
        <translation>Die Nummern kopieren</translation>
    </message>
    <message>
        <source>&amp;Save CSV…</source>
        <translation>CSV spei&amp;chern…</translation>
    </message>
    <message>
        <source>Save the numbers as CSV</source>
        <translation>Die Nummern als CSV speichern</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>Close the Find a Number window</source>
        <translation>Das Fenster Nummer finden schließen</translation>
    </message>
    <message>
        <source>A word to contain is empty.</source>
        <translation>Ein Wort, das enthalten sein soll, ist leer.</translation>
    </message>
    <message>
        <source>The word &apos;%1&apos; has more than %2 letters.</source>
        <translation>Das Wort „%1“ hat mehr als %2 Buchstaben.</translation>
    </message>
    <message>
        <source>The word &apos;%1&apos; has a character that has no letter key.</source>
        <translation>Das Wort „%1“ hat ein Zeichen, das auf keiner Buchstabentaste liegt.</translation>
    </message>
    <message>
        <source>Insert the first and the last number of the range.</source>
        <translation>Bitte erste und letzte Nummer des Bereichs eingeben.</translation>
    </message>
    <message>
        <source>Bad first number: %1.</source>
        <translation>Ungültige erste Nummer: %1.</translation>
    </message>
    <message>
        <source>Bad last number: %1.</source>
        <translation>Ungültige letzte Nummer: %1.</translation>
    </message>
    <message>
        <source>Bad range: %1.</source>
        <translation>Ungültiger Bereich: %1.</translation>
    </message>
    <message>
        <source>Insert a pattern, such as 1-888-***-TEST.</source>
        <translation>Bitte ein Muster eingeben, etwa 1-888-***-TEST.</translation>
    </message>
    <message>
        <source>Bad pattern: %1.</source>
        <translation>Ungültiges Muster: %1.</translation>
    </message>
    <message>
        <source>Line %1: &apos;%2&apos;: %3.</source>
        <translation>Zeile %1: „%2“: %3.</translation>
    </message>
    <message>
        <source>The list holds no number to rank.</source>
        <translation>Die Liste enthält keine zu bewertende Nummer.</translation>
    </message>
    <message>
        <source>and %1 more.</source>
        <translation>und %1 weitere.</translation>
    </message>
    <message>
        <source>These lines are not numbers and are left out:</source>
        <translation>Diese Zeilen sind keine Nummern und werden ausgelassen:</translation>
    </message>
    <message>
        <source>Finding…</source>
        <translation>Suche läuft…</translation>
    </message>
    <message>
        <source>Cancelled</source>
        <translation>Abgebrochen</translation>
    </message>
    <message>
        <source>1 number</source>
        <translation>1 Nummer</translation>
    </message>
    <message numerus="yes">
        <source>%n numbers</source>
        <translation>
            <numerusform>%n Nummer</numerusform>
            <numerusform>%n Nummern</numerusform>
        </translation>
    </message>
    <message>
        <source>Cannot read %1: %2.</source>
        <translation>%1 kann nicht gelesen werden: %2.</translation>
    </message>
    <message>
        <source>%1 holds no number.</source>
        <translation>%1 enthält keine Nummer.</translation>
    </message>
    <message>
        <source>Text files (*.txt *.csv);;All files (*)</source>
        <translation>Textdateien (*.txt *.csv);;Alle Dateien (*)</translation>
    </message>
    <message>
        <source>Cannot write %1: %2.</source>
        <translation>%1 kann nicht geschrieben werden: %2.</translation>
    </message>
    <message>
        <source>There are no numbers to save yet.</source>
        <translation>Es gibt noch keine Nummern zum Speichern.</translation>
    </message>
    <message>
        <source>numbers.csv</source>
        <translation>nummern.csv</translation>
    </message>
    <message>
        <source>CSV files (*.csv);;All files (*)</source>
        <translation>CSV-Dateien (*.csv);;Alle Dateien (*)</translation>
    </message>
    <message>
        <source>The first and the last number must have the same number of digits.</source>
        <translation>Die erste und die letzte Nummer müssen gleich viele Ziffern haben.</translation>
    </message>
    <message>
        <source>The first number is greater than the last.</source>
        <translation>Die erste Nummer ist größer als die letzte.</translation>
    </message>
    <message>
        <source>The range holds %1 numbers; at most %2 can be ranked at once.</source>
        <translation>Der Bereich umfasst %1 Nummern; höchstens %2 lassen sich auf einmal ordnen.</translation>
    </message>
    <message>
        <source>The pattern has %1 places; at most %2 can be ranked.</source>
        <translation>Das Muster hat %1 Stellen; höchstens %2 lassen sich ordnen.</translation>
    </message>
    <message>
        <source>The pattern stands for %1 numbers; at most %2 can be ranked at once.</source>
        <translation>Das Muster steht für %1 Nummern; höchstens %2 lassen sich auf einmal ordnen.</translation>
    </message>
    <message>
        <source>Cancelled: a partial list of the best numbers found so far (%1)</source>
        <translation>Abgebrochen: unvollständige Liste der besten bisher gefundenen Nummern (%1)</translation>
    </message>
    <message>
        <source>Lines left out: %1. The list takes at most %2 lines and %3 characters; rank a longer list with vorlandix-cli rank.</source>
        <translation>Ausgelassene Zeilen: %1. Die Liste fasst höchstens %2 Zeilen und %3 Zeichen; eine längere Liste bewerten Sie mit vorlandix-cli rank.</translation>
    </message>
    <message>
        <source>%1 is too large for the list (more than %2 MB). Rank it with vorlandix-cli rank.</source>
        <translation>%1 ist zu groß für die Liste (mehr als %2 MB). Bewerten Sie sie mit vorlandix-cli rank.</translation>
    </message>
    <message>
        <source>The O in the pattern is the letter O, on the 6 key, and is ranked as 6. For the digit zero, type 0.</source>
        <translation>Das O im Muster ist der Buchstabe O auf der Taste 6 und zählt als 6. Für die Ziffer Null bitte 0 eingeben.</translation>
    </message>
    <message>
        <source>Words of which a spelling must contain one, separated by commas</source>
        <translation>Wörter, von denen die Schreibweise eines enthalten muss, durch Kommas getrennt</translation>
    </message>
    <message>
        <source>any of these words, separated by commas</source>
        <translation>eines dieser Wörter, durch Kommas getrennt</translation>
    </message>
    <message>
        <source>&amp;Containing any of:</source>
        <translation>E&amp;nthält eines von:</translation>
    </message>
    <message>
        <source>0 numbers: none of them spells any of the Containing words.</source>
        <translation>0 Nummern: keine von ihnen ergibt eine Schreibweise mit einem der Wörter aus „Enthält“.</translation>
    </message>
</context>
<context>
    <name>vx::TFormPhrases</name>
    <message>
        <source>The number has %1.</source>
        <translation>Die Nummer hat %1.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; %2.</source>
        <translation>„%1“ %2.</translation>
    </message>
    <message>
        <source>The number has %1 digits; at most %2 can be spelled.</source>
        <translation>Die Nummer hat %1 Ziffern; höchstens %2 lassen sich schreiben.</translation>
    </message>
    <message>
        <source>Phrases</source>
        <translation>Phrasen</translation>
    </message>
    <message>
        <source>Telephone &amp;number:</source>
        <translation>Telefon&amp;nummer:</translation>
    </message>
    <message>
        <source>Number to spell</source>
        <translation>Zu schreibende Nummer</translation>
    </message>
    <message>
        <source>1 to 15 digits; letters dial as their keys&apos; digits (1-800-GOT-JUNK)</source>
        <translation>1 bis 15 Ziffern; Buchstaben wählen die Ziffer ihrer Taste (1-800-GOT-JUNK)</translation>
    </message>
    <message>
        <source>&amp;Spell</source>
        <translation>&amp;Schreiben</translation>
    </message>
    <message>
        <source>Spell the number</source>
        <translation>Die Nummer in Wörtern schreiben</translation>
    </message>
    <message>
        <source>Spellings, best first</source>
        <translation>Schreibweisen, die besten zuerst</translation>
    </message>
    <message>
        <source>Spelling</source>
        <translation>Schreibweise</translation>
    </message>
    <message>
        <source>Score</source>
        <translation>Punkte</translation>
    </message>
    <message>
        <source>Count of spellings</source>
        <translation>Anzahl der Schreibweisen</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>Close the Phrases window</source>
        <translation>Das Fenster Phrasen schließen</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Status</translation>
    </message>
    <message>
        <source>Insert telephone number</source>
        <translation>Bitte eine Telefonnummer eingeben</translation>
    </message>
    <message numerus="yes">
        <source>The %n best spellings</source>
        <translation>
            <numerusform>Die beste Schreibweise</numerusform>
            <numerusform>Die %n besten Schreibweisen</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n spellings</source>
        <translation>
            <numerusform>%n Schreibweise</numerusform>
            <numerusform>%n Schreibweisen</numerusform>
        </translation>
    </message>
    <message>
        <source>The main window takes at most %1 digits: it is left as it is for this %2-digit number.</source>
        <translation>Das Hauptfenster nimmt höchstens %1 Ziffern: für diese %2-stellige Nummer bleibt es, wie es ist.</translation>
    </message>
</context>
<context>
    <name>vx::WordCounts</name>
    <message>
        <source>%1

Spellings in this language weigh no word by how often it is said.</source>
        <translation>%1

Schreibweisen in dieser Sprache berücksichtigen nicht, wie häufig ein Wort ist.</translation>
    </message>
</context>
</TS>
