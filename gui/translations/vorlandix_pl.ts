<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pl_PL">
<context>
    <name>CopyMenu</name>
    <message>
        <source>Copy</source>
        <translation>Kopiuj</translation>
    </message>
</context>
<context>
    <name>CoreMessage</name>
    <message>
        <source>is a letter without a key</source>
        <translation>to litera bez klawisza</translation>
    </message>
    <message>
        <source>is neither a digit, a letter nor a separator (space - . ( ) +)</source>
        <translation>nie jest cyfrą, literą ani separatorem (spacja - . ( ) +)</translation>
    </message>
    <message>
        <source>is neither a digit, a letter, * nor a separator (space - . ( ) +)</source>
        <translation>nie jest cyfrą, literą, * ani separatorem (spacja - . ( ) +)</translation>
    </message>
    <message>
        <source>no digits or letters</source>
        <translation>brak cyfr i liter</translation>
    </message>
    <message>
        <source>no digits, letters or *</source>
        <translation>brak cyfr, liter i *</translation>
    </message>
    <message>
        <source>expected FIRST-LAST, two numbers of digits</source>
        <translation>oczekiwano dwóch numerów z cyfr (PIERWSZY-OSTATNI)</translation>
    </message>
    <message>
        <source>FIRST and LAST must have the same number of digits</source>
        <translation>pierwszy i ostatni numer muszą mieć tyle samo cyfr</translation>
    </message>
    <message>
        <source>FIRST is greater than LAST</source>
        <translation>pierwszy numer jest większy niż ostatni</translation>
    </message>
    <message>
        <source>more than %1 digits</source>
        <translation>więcej niż %1 cyfr</translation>
    </message>
    <message>
        <source>more than %1 places</source>
        <translation>więcej niż %1 pozycji</translation>
    </message>
    <message>
        <source>more than %1 numbers</source>
        <translation>więcej niż %1 numerów</translation>
    </message>
</context>
<context>
    <name>ErrorReport</name>
    <message>
        <source>Unknown error.</source>
        <translation>Nieznany błąd.</translation>
    </message>
</context>
<context>
    <name>MainMenu</name>
    <message>
        <source>English spellings are scored as sentences by a word-pair model made from the US English language model of CMU Sphinx (Carnegie Mellon University, BSD-2 licence), under Show Details too.</source>
        <translation>Angielskie zapisy są oceniane jak zdania przez model par słów zbudowany z modelu języka amerykańskiej angielszczyzny CMU Sphinx (Carnegie Mellon University, licencja BSD-2); jego informacja też jest pod przyciskiem Pokaż szczegóły.</translation>
    </message>
    <message>
        <source>About Vorlandix</source>
        <translation>O programie Vorlandix</translation>
    </message>
    <message>
        <source>Vorlandix %1
Telephone numbers to words and words to telephone numbers.

Licence: MIT
Copyright (c) 2026 Vorlandix project

The dictionary comes from SCOWL word lists (Debian&apos;s wamerican; wamerican-huge confirms the phrase words), Copyright 2000-2011 by Kevin Atkinson and others. How common a word is comes from the SUBTLEX-US word counts (ISC licence). Their notices are under Show Details.</source>
        <translation>Vorlandix %1
Numery telefonów na słowa i słowa na numery telefonów.

Licencja: MIT
Copyright (c) 2026 projekt Vorlandix

Słownik pochodzi z list słów SCOWL (wamerican z Debiana; wamerican-huge potwierdza słowa fraz), Copyright 2000-2011 Kevin Atkinson i inni. Częstość słów pochodzi z liczników słów SUBTLEX-US (licencja ISC). Ich informacje są pod przyciskiem Pokaż szczegóły.</translation>
    </message>
    <message>
        <source>Main menu</source>
        <translation>Menu główne</translation>
    </message>
    <message>
        <source>More menus</source>
        <translation>Więcej menu</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Plik</translation>
    </message>
    <message>
        <source>&amp;Quit</source>
        <translation>&amp;Zakończ</translation>
    </message>
    <message>
        <source>&amp;Tools</source>
        <translation>&amp;Narzędzia</translation>
    </message>
    <message>
        <source>&amp;Phrases…</source>
        <translation>&amp;Frazy…</translation>
    </message>
    <message>
        <source>&amp;Find a Number…</source>
        <translation>&amp;Znajdź numer…</translation>
    </message>
    <message>
        <source>&amp;Dictionary…</source>
        <translation>&amp;Słownik…</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>Pomo&amp;c</translation>
    </message>
    <message>
        <source>&amp;About Vorlandix</source>
        <translation>&amp;O programie Vorlandix</translation>
    </message>
    <message>
        <source>About &amp;Qt</source>
        <translation>O &amp;Qt</translation>
    </message>
    <message>
        <source>Dictionary &amp;Language</source>
        <translation>&amp;Język słownika</translation>
    </message>
    <message>
        <source>The dictionary in use, %1, is made from the Debian package %2 and comes under its licence, which the package&apos;s copyright file gives (/usr/share/doc/%3/copyright).</source>
        <translation>Używany słownik, %1, powstał z pakietu Debiana %2 i podlega jego licencji, którą podaje plik copyright pakietu (/usr/share/doc/%3/copyright).</translation>
    </message>
</context>
<context>
    <name>TLanguageMenu</name>
    <message>
        <source>%1

The English dictionary is used instead.</source>
        <translation>%1

Zamiast niego używany jest słownik angielski.</translation>
    </message>
    <message>
        <source>This choice could not be saved in %1, so the next start will try the same dictionary again.</source>
        <translation>Nie udało się zapisać tego wyboru w %1, więc przy następnym uruchomieniu program znów spróbuje tego samego słownika.</translation>
    </message>
    <message>
        <source>The choice of language could not be saved in %1, so the next start will not remember it.</source>
        <translation>Nie udało się zapisać wyboru języka w %1, więc przy następnym uruchomieniu program go nie zapamięta.</translation>
    </message>
    <message>
        <source>The settings file %1 is not a regular file, or is larger than a settings file can be. It is left as it is, so a choice of language will not be remembered for the next start.</source>
        <translation>Plik ustawień %1 nie jest zwykłym plikiem albo jest większy, niż może być plik ustawień. Pozostaje bez zmian, więc wybór języka nie zostanie zapamiętany do następnego uruchomienia.</translation>
    </message>
</context>
<context>
    <name>TWindows</name>
    <message>
        <source>Find a Number is still ranking numbers with the dictionary in use. Cancel it or wait for it to finish, then choose the language again.</source>
        <translation>Okno Znajdź numer wciąż ocenia numery z użyciem bieżącego słownika. Anuluj je lub poczekaj, aż skończy, a następnie wybierz język ponownie.</translation>
    </message>
</context>
<context>
    <name>vx::EnglishPhrases</name>
    <message>
        <source>%1

Spellings are scored by the words&apos; commonness alone.</source>
        <translation>%1

Zapisy są oceniane tylko według częstości słów.</translation>
    </message>
</context>
<context>
    <name>vx::TForm1</name>
    <message>
        <source>Word to telephone number panel</source>
        <translation>Panel słowa na numer telefonu</translation>
    </message>
    <message>
        <source>Telephone number to word panel</source>
        <translation>Panel numeru telefonu na słowo</translation>
    </message>
    <message>
        <source>Credits panel</source>
        <translation>Panel autorów</translation>
    </message>
    <message>
        <source>Description panel</source>
        <translation>Panel opisu</translation>
    </message>
    <message>
        <source>Word</source>
        <translation>Słowo</translation>
    </message>
    <message>
        <source>Up to ten letters; Enter converts the word</source>
        <translation>Najwyżej dziesięć liter; Enter zamienia słowo</translation>
    </message>
    <message>
        <source>Convert word</source>
        <translation>Zamień słowo</translation>
    </message>
    <message>
        <source>Telephone number digits</source>
        <translation>Cyfry numeru telefonu</translation>
    </message>
    <message>
        <source>The keypad digits of the word</source>
        <translation>Cyfry słowa na klawiaturze</translation>
    </message>
    <message>
        <source>Dictionary</source>
        <translation>Słownik</translation>
    </message>
    <message>
        <source>Telephone number</source>
        <translation>Numer telefonu</translation>
    </message>
    <message>
        <source>Up to ten digits; Enter converts the number</source>
        <translation>Najwyżej dziesięć cyfr; Enter zamienia numer</translation>
    </message>
    <message>
        <source>Convert number</source>
        <translation>Zamień numer</translation>
    </message>
    <message>
        <source>Composed word</source>
        <translation>Złożone słowo</translation>
    </message>
    <message>
        <source>The letters picked under the number; Ctrl+C copies it</source>
        <translation>Litery wybrane pod numerem; Ctrl+C je kopiuje</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Szukaj</translation>
    </message>
    <message>
        <source>Letter picker %1</source>
        <translation>Wybór litery %1</translation>
    </message>
    <message>
        <source>Letter for digit %1 of the number</source>
        <translation>Litera dla %1. cyfry numeru</translation>
    </message>
    <message>
        <source>Build dictionary file</source>
        <translation>Zbuduj plik słownika</translation>
    </message>
    <message>
        <source>Mail to %1</source>
        <translation>Napisz do %1</translation>
    </message>
    <message>
        <source>Web site %1</source>
        <translation>Strona internetowa %1</translation>
    </message>
    <message>
        <source>Vorlandix ver. %1</source>
        <translation>Vorlandix wersja %1</translation>
    </message>
    <message>
        <source>Word to telephone number</source>
        <translation>Słowo na numer telefonu</translation>
    </message>
    <message>
        <source>Please insert any word</source>
        <translation>Wpisz dowolne słowo</translation>
    </message>
    <message>
        <source>Convert</source>
        <translation>Zamień</translation>
    </message>
    <message>
        <source>Telephone number to word</source>
        <translation>Numer telefonu na słowo</translation>
    </message>
    <message>
        <source>Please insert telephone number</source>
        <translation>Wpisz numer telefonu</translation>
    </message>
    <message>
        <source>© Vorlandix project</source>
        <translation>© projekt Vorlandix</translation>
    </message>
    <message>
        <source>Insert word</source>
        <translation>Wpisz słowo</translation>
    </message>
    <message>
        <source>Insert telephone number</source>
        <translation>Wpisz numer telefonu</translation>
    </message>
    <message>
        <source>Number field status</source>
        <translation>Stan pola numeru</translation>
    </message>
    <message>
        <source>Pasted digits left out: %1; the field holds %2.</source>
        <translation>Pominięte wklejone cyfry: %1. Pole mieści %2.</translation>
    </message>
    <message>
        <source>Try combining letters
to make a nice word</source>
        <translation>Łącz litery,
by ułożyć słowo</translation>
    </message>
    <message>
        <source>Free software
under the MIT
licence.</source>
        <translation>Wolne
oprogramowanie,
licencja MIT.</translation>
    </message>
    <message>
        <source>Vorlandix converts mobile telephone numbers to text and vice versa. Some digits can be replaced
with the letters on the same key of the telephone. You can try to find a word for your
telephone number, or make a telephone number from any word.</source>
        <translation>Vorlandix zamienia numery telefonów komórkowych na tekst i odwrotnie. Niektóre cyfry można zastąpić
literami z tego samego klawisza telefonu. Spróbuj znaleźć słowo odpowiadające Twojemu
numerowi telefonu albo z dowolnego słowa utwórz numer telefonu.</translation>
    </message>
</context>
<context>
    <name>vx::TForm2</name>
    <message>
        <source>Word</source>
        <translation>Słowo</translation>
    </message>
    <message>
        <source>Tel. number</source>
        <translation>Nr tel.</translation>
    </message>
    <message>
        <source>Dictionary words</source>
        <translation>Słowa słownika</translation>
    </message>
    <message>
        <source>Words of the ticked lengths and their telephone number digits</source>
        <translation>Słowa zaznaczonych długości i cyfry ich numerów telefonu</translation>
    </message>
    <message>
        <source>Words of %1 letters</source>
        <translation>Słowa o długości %1 liter</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Zamknij</translation>
    </message>
    <message>
        <source>Typed text</source>
        <translation>Wpisany tekst</translation>
    </message>
    <message>
        <source>Typed: %1</source>
        <translation>Wpisano: %1</translation>
    </message>
    <message>
        <source>Dictionary</source>
        <translation>Słownik</translation>
    </message>
    <message>
        <source>lengths of words</source>
        <translation>długości słów</translation>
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
        <translation>Wyniki wyszukiwania</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Zamknij</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Kopiuj</translation>
    </message>
    <message>
        <source>Copy all</source>
        <translation>Kopiuj wszystko</translation>
    </message>
    <message numerus="yes">
        <source>%n records</source>
        <translation>
            <numerusform>%n wynik</numerusform>
            <numerusform>%n wyniki</numerusform>
            <numerusform>%n wyników</numerusform>
        </translation>
    </message>
    <message>
        <source>(dictionary)</source>
        <translation>(słownik)</translation>
    </message>
</context>
<context>
    <name>vx::TFormFindNumber</name>
    <message>
        <source>Find a Number</source>
        <translation>Znajdź numer</translation>
    </message>
    <message>
        <source>&apos;%1&apos; %2</source>
        <translation>„%1” %2</translation>
    </message>
    <message>
        <source>no digit</source>
        <translation>brak cyfr</translation>
    </message>
    <message>
        <source>more than %1 digits</source>
        <translation>więcej niż %1 cyfr</translation>
    </message>
    <message>
        <source>Numbers to rank</source>
        <translation>Numery do oceny</translation>
    </message>
    <message>
        <source>First number of the range</source>
        <translation>Pierwszy numer zakresu</translation>
    </message>
    <message>
        <source>Last number of the range</source>
        <translation>Ostatni numer zakresu</translation>
    </message>
    <message>
        <source>Firs&amp;t:</source>
        <translation>&amp;Pierwszy:</translation>
    </message>
    <message>
        <source>&amp;Last:</source>
        <translation>Ostatn&amp;i:</translation>
    </message>
    <message>
        <source>&amp;Range</source>
        <translation>&amp;Zakres</translation>
    </message>
    <message>
        <source>Pattern, * for any digit</source>
        <translation>Wzorzec, * to dowolna cyfra</translation>
    </message>
    <message>
        <source>P&amp;attern:</source>
        <translation>&amp;Wzorzec:</translation>
    </message>
    <message>
        <source>&amp;Pattern</source>
        <translation>Wzo&amp;rzec</translation>
    </message>
    <message>
        <source>Numbers, one a line</source>
        <translation>Numery, jeden w wierszu</translation>
    </message>
    <message>
        <source>Op&amp;en…</source>
        <translation>&amp;Otwórz…</translation>
    </message>
    <message>
        <source>Open a list of numbers</source>
        <translation>Otwórz listę numerów</translation>
    </message>
    <message>
        <source>L&amp;ist</source>
        <translation>&amp;Lista</translation>
    </message>
    <message>
        <source>How many best numbers to keep</source>
        <translation>Ile najlepszych numerów zachować</translation>
    </message>
    <message>
        <source>&amp;Keep:</source>
        <translation>Zac&amp;howaj:</translation>
    </message>
    <message>
        <source>&amp;Find</source>
        <translation>Z&amp;najdź</translation>
    </message>
    <message>
        <source>Find the best numbers</source>
        <translation>Znajdź najlepsze numery</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Anuluj</translation>
    </message>
    <message>
        <source>Cancel the search</source>
        <translation>Anuluj wyszukiwanie</translation>
    </message>
    <message>
        <source>Progress of the search</source>
        <translation>Postęp wyszukiwania</translation>
    </message>
    <message>
        <source>Numbers, best first</source>
        <translation>Numery, najlepsze najpierw</translation>
    </message>
    <message>
        <source>Number</source>
        <translation>Numer</translation>
    </message>
    <message>
        <source>Spelling</source>
        <translation>Zapis</translation>
    </message>
    <message>
        <source>Score</source>
        <translation>Wynik</translation>
    </message>
    <message>
        <source>Search status</source>
        <translation>Stan wyszukiwania</translation>
    </message>
    <message>
        <source>C&amp;opy</source>
        <translation>&amp;Kopiuj</translation>
    </message>
    <message>
        <source>Copy the numbers</source>
        <translation>Kopiuj numery</translation>
    </message>
    <message>
        <source>&amp;Save CSV…</source>
        <translation>Zapi&amp;sz CSV…</translation>
    </message>
    <message>
        <source>Save the numbers as CSV</source>
        <translation>Zapisz numery jako CSV</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Zamknij</translation>
    </message>
    <message>
        <source>Close the Find a Number window</source>
        <translation>Zamknij okno Znajdź numer</translation>
    </message>
    <message>
        <source>A word to contain is empty.</source>
        <translation>Jedno ze słów do zawarcia jest puste.</translation>
    </message>
    <message>
        <source>The word &apos;%1&apos; has more than %2 letters.</source>
        <translation>Słowo „%1” ma więcej niż %2 liter.</translation>
    </message>
    <message>
        <source>The word &apos;%1&apos; has a character that has no letter key.</source>
        <translation>Słowo „%1” ma znak, którego nie ma na żadnym klawiszu.</translation>
    </message>
    <message>
        <source>Insert the first and the last number of the range.</source>
        <translation>Wpisz pierwszy i ostatni numer zakresu.</translation>
    </message>
    <message>
        <source>Bad first number: %1.</source>
        <translation>Błędny pierwszy numer: %1.</translation>
    </message>
    <message>
        <source>Bad last number: %1.</source>
        <translation>Błędny ostatni numer: %1.</translation>
    </message>
    <message>
        <source>Bad range: %1.</source>
        <translation>Błędny zakres: %1.</translation>
    </message>
    <message>
        <source>Insert a pattern, such as 1-888-***-TEST.</source>
        <translation>Wpisz wzorzec, na przykład 1-888-***-TEST.</translation>
    </message>
    <message>
        <source>Bad pattern: %1.</source>
        <translation>Błędny wzorzec: %1.</translation>
    </message>
    <message>
        <source>Line %1: &apos;%2&apos;: %3.</source>
        <translation>Wiersz %1: „%2”: %3.</translation>
    </message>
    <message>
        <source>The list holds no number to rank.</source>
        <translation>Lista nie zawiera numerów do oceny.</translation>
    </message>
    <message>
        <source>and %1 more.</source>
        <translation>i %1 więcej.</translation>
    </message>
    <message>
        <source>These lines are not numbers and are left out:</source>
        <translation>Te wiersze nie są numerami i zostają pominięte:</translation>
    </message>
    <message>
        <source>Finding…</source>
        <translation>Wyszukiwanie…</translation>
    </message>
    <message>
        <source>Cancelled</source>
        <translation>Anulowano</translation>
    </message>
    <message>
        <source>1 number</source>
        <translation>1 numer</translation>
    </message>
    <message numerus="yes">
        <source>%n numbers</source>
        <translation>
            <numerusform>%n numer</numerusform>
            <numerusform>%n numery</numerusform>
            <numerusform>%n numerów</numerusform>
        </translation>
    </message>
    <message>
        <source>Cannot read %1: %2.</source>
        <translation>Nie można odczytać %1: %2.</translation>
    </message>
    <message>
        <source>%1 holds no number.</source>
        <translation>%1 nie zawiera żadnego numeru.</translation>
    </message>
    <message>
        <source>Text files (*.txt *.csv);;All files (*)</source>
        <translation>Pliki tekstowe (*.txt *.csv);;Wszystkie pliki (*)</translation>
    </message>
    <message>
        <source>Cannot write %1: %2.</source>
        <translation>Nie można zapisać %1: %2.</translation>
    </message>
    <message>
        <source>There are no numbers to save yet.</source>
        <translation>Nie ma jeszcze numerów do zapisania.</translation>
    </message>
    <message>
        <source>numbers.csv</source>
        <translation>numery.csv</translation>
    </message>
    <message>
        <source>CSV files (*.csv);;All files (*)</source>
        <translation>Pliki CSV (*.csv);;Wszystkie pliki (*)</translation>
    </message>
    <message>
        <source>The first and the last number must have the same number of digits.</source>
        <translation>Pierwszy i ostatni numer muszą mieć tyle samo cyfr.</translation>
    </message>
    <message>
        <source>The first number is greater than the last.</source>
        <translation>Pierwszy numer jest większy od ostatniego.</translation>
    </message>
    <message>
        <source>The range holds %1 numbers; at most %2 can be ranked at once.</source>
        <translation>Zakres obejmuje %1 numerów; naraz można uszeregować najwyżej %2.</translation>
    </message>
    <message>
        <source>The pattern has %1 places; at most %2 can be ranked.</source>
        <translation>Wzorzec ma %1 miejsc; uszeregować można najwyżej %2.</translation>
    </message>
    <message>
        <source>The pattern stands for %1 numbers; at most %2 can be ranked at once.</source>
        <translation>Wzorzec obejmuje %1 numerów; naraz można uszeregować najwyżej %2.</translation>
    </message>
    <message>
        <source>Cancelled: a partial list of the best numbers found so far (%1)</source>
        <translation>Anulowano: niepełna lista najlepszych dotąd znalezionych numerów (%1)</translation>
    </message>
    <message>
        <source>Lines left out: %1. The list takes at most %2 lines and %3 characters; rank a longer list with vorlandix-cli rank.</source>
        <translation>Pominięte wiersze: %1. Lista mieści najwyżej %2 wierszy i %3 znaków; dłuższą listę oceń poleceniem vorlandix-cli rank.</translation>
    </message>
    <message>
        <source>%1 is too large for the list (more than %2 MB). Rank it with vorlandix-cli rank.</source>
        <translation>%1 jest za duży na listę (ponad %2 MB). Oceń go poleceniem vorlandix-cli rank.</translation>
    </message>
    <message>
        <source>The O in the pattern is the letter O, on the 6 key, and is ranked as 6. For the digit zero, type 0.</source>
        <translation>O we wzorcu to litera O na klawiszu 6 i liczy się jako 6. Cyfrę zero wpisz jako 0.</translation>
    </message>
    <message>
        <source>Words of which a spelling must contain one, separated by commas</source>
        <translation>Słowa, z których zapis musi zawierać jedno, rozdzielone przecinkami</translation>
    </message>
    <message>
        <source>any of these words, separated by commas</source>
        <translation>którekolwiek z tych słów, rozdzielone przecinkami</translation>
    </message>
    <message>
        <source>&amp;Containing any of:</source>
        <translation>Zawi&amp;era którekolwiek z:</translation>
    </message>
    <message>
        <source>0 numbers: none of them spells any of the Containing words.</source>
        <translation>0 numerów: żaden z nich nie daje zapisu z którymkolwiek ze słów z pola Zawiera.</translation>
    </message>
</context>
<context>
    <name>vx::TFormPhrases</name>
    <message>
        <source>The number has %1.</source>
        <translation>Numer: %1.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; %2.</source>
        <translation>„%1” %2.</translation>
    </message>
    <message>
        <source>The number has %1 digits; at most %2 can be spelled.</source>
        <translation>Numer ma %1 cyfr; zapisać słowami można najwyżej %2.</translation>
    </message>
    <message>
        <source>Phrases</source>
        <translation>Frazy</translation>
    </message>
    <message>
        <source>Telephone &amp;number:</source>
        <translation>&amp;Numer telefonu:</translation>
    </message>
    <message>
        <source>Number to spell</source>
        <translation>Numer do zapisania słowami</translation>
    </message>
    <message>
        <source>1 to 15 digits; letters dial as their keys&apos; digits (1-800-GOT-JUNK)</source>
        <translation>Od 1 do 15 cyfr; litery wybiera się jako cyfry ich klawiszy (1-800-GOT-JUNK)</translation>
    </message>
    <message>
        <source>&amp;Spell</source>
        <translation>&amp;Zapisz słowami</translation>
    </message>
    <message>
        <source>Spell the number</source>
        <translation>Zapisz numer słowami</translation>
    </message>
    <message>
        <source>Spellings, best first</source>
        <translation>Zapisy, najlepsze najpierw</translation>
    </message>
    <message>
        <source>Spelling</source>
        <translation>Zapis</translation>
    </message>
    <message>
        <source>Score</source>
        <translation>Wynik</translation>
    </message>
    <message>
        <source>Count of spellings</source>
        <translation>Liczba zapisów</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Zamknij</translation>
    </message>
    <message>
        <source>Close the Phrases window</source>
        <translation>Zamknij okno Frazy</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Stan</translation>
    </message>
    <message>
        <source>Insert telephone number</source>
        <translation>Wpisz numer telefonu</translation>
    </message>
    <message numerus="yes">
        <source>The %n best spellings</source>
        <translation>
            <numerusform>%n najlepszy zapis</numerusform>
            <numerusform>%n najlepsze zapisy</numerusform>
            <numerusform>%n najlepszych zapisów</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n spellings</source>
        <translation>
            <numerusform>%n zapis</numerusform>
            <numerusform>%n zapisy</numerusform>
            <numerusform>%n zapisów</numerusform>
        </translation>
    </message>
    <message>
        <source>The main window takes at most %1 digits: it is left as it is for this %2-digit number.</source>
        <translation>Okno główne przyjmuje najwyżej %1 cyfr: dla tego %2-cyfrowego numeru pozostaje bez zmian.</translation>
    </message>
</context>
<context>
    <name>vx::WordCounts</name>
    <message>
        <source>%1

Spellings in this language weigh no word by how often it is said.</source>
        <translation>%1

Zapisy w tym języku nie uwzględniają częstości słów.</translation>
    </message>
</context>
</TS>
