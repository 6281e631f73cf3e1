<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="hu_HU">
<context>
    <name>CopyMenu</name>
    <message>
        <source>Copy</source>
        <translation>Másolás</translation>
    </message>
</context>
<context>
    <name>CoreMessage</name>
    <message>
        <source>is a letter without a key</source>
        <translation>olyan betű, amelyhez nem tartozik gomb</translation>
    </message>
    <message>
        <source>is neither a digit, a letter nor a separator (space - . ( ) +)</source>
        <translation>nem számjegy, betű vagy elválasztó (szóköz - . ( ) +)</translation>
    </message>
    <message>
        <source>is neither a digit, a letter, * nor a separator (space - . ( ) +)</source>
        <translation>nem számjegy, betű, * vagy elválasztó (szóköz - . ( ) +)</translation>
    </message>
    <message>
        <source>no digits or letters</source>
        <translation>nincs benne számjegy vagy betű</translation>
    </message>
    <message>
        <source>no digits, letters or *</source>
        <translation>nincs benne számjegy, betű vagy *</translation>
    </message>
    <message>
        <source>expected FIRST-LAST, two numbers of digits</source>
        <translation>két számjegyekből álló szám kell (ELSŐ-UTOLSÓ)</translation>
    </message>
    <message>
        <source>FIRST and LAST must have the same number of digits</source>
        <translation>az első és az utolsó számnak ugyanannyi számjegyből kell állnia</translation>
    </message>
    <message>
        <source>FIRST is greater than LAST</source>
        <translation>az első szám nagyobb az utolsónál</translation>
    </message>
    <message>
        <source>more than %1 digits</source>
        <translation>több mint %1 számjegy</translation>
    </message>
    <message>
        <source>more than %1 places</source>
        <translation>több mint %1 hely</translation>
    </message>
    <message>
        <source>more than %1 numbers</source>
        <translation>több mint %1 szám</translation>
    </message>
</context>
<context>
    <name>ErrorReport</name>
    <message>
        <source>Unknown error.</source>
        <translation>Ismeretlen hiba.</translation>
    </message>
</context>
<context>
    <name>MainMenu</name>
    <message>
        <source>English spellings are scored as sentences by a word-pair model made from the US English language model of CMU Sphinx (Carnegie Mellon University, BSD-2 licence), under Show Details too.</source>
        <translation>Az angol kiírásokat mondatként értékeli egy szópármodell, amely a CMU Sphinx amerikai angol nyelvi modelljéből készült (Carnegie Mellon University, BSD-2 licenc); közleménye szintén a Részletek megjelenítése gomb alatt olvasható.</translation>
    </message>
    <message>
        <source>About Vorlandix</source>
        <translation>A Vorlandix névjegye</translation>
    </message>
    <message>
        <source>Vorlandix %1
Telephone numbers to words and words to telephone numbers.

Licence: MIT
Copyright (c) 2026 Vorlandix project

The dictionary comes from SCOWL word lists (Debian&apos;s wamerican; wamerican-huge confirms the phrase words), Copyright 2000-2011 by Kevin Atkinson and others. How common a word is comes from the SUBTLEX-US word counts (ISC licence). Their notices are under Show Details.</source>
        <translation>Vorlandix %1
Telefonszámokból szavak, szavakból telefonszámok.

Licenc: MIT
Copyright (c) 2026 Vorlandix projekt

A szótár a SCOWL szólistákból származik (a Debian wamerican csomagja; a wamerican-huge erősíti meg a kifejezések szavait), Copyright 2000-2011 Kevin Atkinson és mások. A szavak gyakorisága a SUBTLEX-US szószámlálásból ered (ISC licenc). Közleményeik a Részletek megjelenítése gomb alatt olvashatók.</translation>
    </message>
    <message>
        <source>Main menu</source>
        <translation>Főmenü</translation>
    </message>
    <message>
        <source>More menus</source>
        <translation>További menük</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Fájl</translation>
    </message>
    <message>
        <source>&amp;Quit</source>
        <translation>&amp;Kilépés</translation>
    </message>
    <message>
        <source>&amp;Tools</source>
        <translation>&amp;Eszközök</translation>
    </message>
    <message>
        <source>&amp;Phrases…</source>
        <translation>&amp;Kifejezések…</translation>
    </message>
    <message>
        <source>&amp;Find a Number…</source>
        <translation>&amp;Számkeresés…</translation>
    </message>
    <message>
        <source>&amp;Dictionary…</source>
        <translation>Szó&amp;tár…</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Súgó</translation>
    </message>
    <message>
        <source>&amp;About Vorlandix</source>
        <translation>A Vorlandix &amp;névjegye</translation>
    </message>
    <message>
        <source>About &amp;Qt</source>
        <translation>A &amp;Qt névjegye</translation>
    </message>
    <message>
        <source>Dictionary &amp;Language</source>
        <translation>A szótár &amp;nyelve</translation>
    </message>
    <message>
        <source>The dictionary in use, %1, is made from the Debian package %2 and comes under its licence, which the package&apos;s copyright file gives (/usr/share/doc/%3/copyright).</source>
        <translation>A használt szótár (%1) a Debian %2 csomagjából készült, és annak licence alá esik, amelyet a csomag copyright fájlja ad meg (/usr/share/doc/%3/copyright).</translation>
    </message>
</context>
<context>
    <name>TLanguageMenu</name>
    <message>
        <source>%1

The English dictionary is used instead.</source>
        <translation>%1

Helyette az angol szótárat használja a program.</translation>
    </message>
    <message>
        <source>This choice could not be saved in %1, so the next start will try the same dictionary again.</source>
        <translation>Ezt a választást nem sikerült menteni ide: %1, ezért a következő indításkor a program újra ugyanazzal a szótárral próbálkozik.</translation>
    </message>
    <message>
        <source>The choice of language could not be saved in %1, so the next start will not remember it.</source>
        <translation>A nyelv választását nem sikerült menteni ide: %1, ezért a következő indításkor a program nem emlékszik rá.</translation>
    </message>
    <message>
        <source>The settings file %1 is not a regular file, or is larger than a settings file can be. It is left as it is, so a choice of language will not be remembered for the next start.</source>
        <translation>A(z) %1 beállításfájl nem közönséges fájl, vagy nagyobb, mint amekkora egy beállításfájl lehet. Változatlanul marad, ezért a nyelv választása a következő indításra nem marad meg.</translation>
    </message>
</context>
<context>
    <name>TWindows</name>
    <message>
        <source>Find a Number is still ranking numbers with the dictionary in use. Cancel it or wait for it to finish, then choose the language again.</source>
        <translation>A Számkeresés még rangsorolja a számokat a használt szótárral. Szakítsa meg, vagy várja meg, amíg befejezi, majd válassza ki újra a nyelvet.</translation>
    </message>
</context>
<context>
    <name>vx::EnglishPhrases</name>
    <message>
        <source>%1

Spellings are scored by the words&apos; commonness alone.</source>
        <translation>%1

A kiírásokat a program csak a szavak gyakorisága alapján értékeli.</translation>
    </message>
</context>
<context>
    <name>vx::TForm1</name>
    <message>
        <source>Word to telephone number panel</source>
        <translation>Szóból telefonszám panel</translation>
    </message>
    <message>
        <source>Telephone number to word panel</source>
        <translation>Telefonszámból szó panel</translation>
    </message>
    <message>
        <source>Credits panel</source>
        <translation>Készítők panel</translation>
    </message>
    <message>
        <source>Description panel</source>
        <translation>Leírás panel</translation>
    </message>
    <message>
        <source>Word</source>
        <translation>Szó</translation>
    </message>
    <message>
        <source>Up to ten letters; Enter converts the word</source>
        <translation>Legfeljebb tíz betű; az Enter átalakítja a szót</translation>
    </message>
    <message>
        <source>Convert word</source>
        <translation>Szó átalakítása</translation>
    </message>
    <message>
        <source>Telephone number digits</source>
        <translation>A telefonszám számjegyei</translation>
    </message>
    <message>
        <source>The keypad digits of the word</source>
        <translation>A szó számjegyei a billentyűzeten</translation>
    </message>
    <message>
        <source>Dictionary</source>
        <translation>Szótár</translation>
    </message>
    <message>
        <source>Telephone number</source>
        <translation>Telefonszám</translation>
    </message>
    <message>
        <source>Up to ten digits; Enter converts the number</source>
        <translation>Legfeljebb tíz számjegy; az Enter átalakítja a számot</translation>
    </message>
    <message>
        <source>Convert number</source>
        <translation>Szám átalakítása</translation>
    </message>
    <message>
        <source>Composed word</source>
        <translation>Összerakott szó</translation>
    </message>
    <message>
        <source>The letters picked under the number; Ctrl+C copies it</source>
        <translation>A szám alatt kiválasztott betűk; a Ctrl+C másolja</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Keresés</translation>
    </message>
    <message>
        <source>Letter picker %1</source>
        <translation>%1. betűválasztó</translation>
    </message>
    <message>
        <source>Letter for digit %1 of the number</source>
        <translation>Betű a szám %1. számjegyéhez</translation>
    </message>
    <message>
        <source>Build dictionary file</source>
        <translation>Szótárfájl készítése</translation>
    </message>
    <message>
        <source>Mail to %1</source>
        <translation>Levél ide: %1</translation>
    </message>
    <message>
        <source>Web site %1</source>
        <translation>Weboldal: %1</translation>
    </message>
    <message>
        <source>Vorlandix ver. %1</source>
        <translation>Vorlandix %1. verzió</translation>
    </message>
    <message>
        <source>Word to telephone number</source>
        <translation>Szóból telefonszám</translation>
    </message>
    <message>
        <source>Please insert any word</source>
        <translation>Írjon be egy szót</translation>
    </message>
    <message>
        <source>Convert</source>
        <translation>Átalakít</translation>
    </message>
    <message>
        <source>Telephone number to word</source>
        <translation>Telefonszámból szó</translation>
    </message>
    <message>
        <source>Please insert telephone number</source>
        <translation>Írjon be egy telefonszámot</translation>
    </message>
    <message>
        <source>© Vorlandix project</source>
        <translation>© Vorlandix projekt</translation>
    </message>
    <message>
        <source>Insert word</source>
        <translation>Írjon be egy szót</translation>
    </message>
    <message>
        <source>Insert telephone number</source>
        <translation>Írjon be egy telefonszámot</translation>
    </message>
    <message>
        <source>Number field status</source>
        <translation>A számmező állapota</translation>
    </message>
    <message>
        <source>Pasted digits left out: %1; the field holds %2.</source>
        <translation>Kimaradt beillesztett számjegyek: %1. A mező %2 jegyet fogad.</translation>
    </message>
    <message>
        <source>Try combining letters
to make a nice word</source>
        <translation>Rakjon ki a betűkből
egy szép szót</translation>
    </message>
    <message>
        <source>Free software
under the MIT
licence.</source>
        <translation>Szabad szoftver,
MIT
licenc.</translation>
    </message>
    <message>
        <source>Vorlandix converts mobile telephone numbers to text and vice versa. Some digits can be replaced
with the letters on the same key of the telephone. You can try to find a word for your
telephone number, or make a telephone number from any word.</source>
        <translation>A Vorlandix a mobiltelefonszámokat szöveggé alakítja, és fordítva. Egyes számjegyek helyére
a telefon ugyanazon gombján lévő betűk írhatók. Keressen szót a telefonszámához,
vagy készítsen telefonszámot bármilyen szóból.</translation>
    </message>
</context>
<context>
    <name>vx::TForm2</name>
    <message>
        <source>Word</source>
        <translation>Szó</translation>
    </message>
    <message>
        <source>Tel. number</source>
        <translation>Telefonszám</translation>
    </message>
    <message>
        <source>Dictionary words</source>
        <translation>A szótár szavai</translation>
    </message>
    <message>
        <source>Words of the ticked lengths and their telephone number digits</source>
        <translation>A bejelölt hosszúságú szavak és telefonszám-számjegyeik</translation>
    </message>
    <message>
        <source>Words of %1 letters</source>
        <translation>%1 betűs szavak</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Bezárás</translation>
    </message>
    <message>
        <source>Typed text</source>
        <translation>Begépelt szöveg</translation>
    </message>
    <message>
        <source>Typed: %1</source>
        <translation>Begépelve: %1</translation>
    </message>
    <message>
        <source>Dictionary</source>
        <translation>Szótár</translation>
    </message>
    <message>
        <source>lengths of words</source>
        <translation>szavak hossza</translation>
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
        <translation>Keresési eredmények</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Bezárás</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Másolás</translation>
    </message>
    <message>
        <source>Copy all</source>
        <translation>Az összes másolása</translation>
    </message>
    <message numerus="yes">
        <source>%n records</source>
        <translation>
            <numerusform>%n találat</numerusform>
        </translation>
    </message>
    <message>
        <source>(dictionary)</source>
        <translation>(szótár)</translation>
    </message>
</context>
<context>
    <name>vx::TFormFindNumber</name>
    <message>
        <source>Find a Number</source>
        <translation>Számkeresés</translation>
    </message>
    <message>
        <source>&apos;%1&apos; %2</source>
        <translation>„%1” %2</translation>
    </message>
    <message>
        <source>no digit</source>
        <translation>nincs benne számjegy</translation>
    </message>
    <message>
        <source>more than %1 digits</source>
        <translation>több mint %1 számjegy</translation>
    </message>
    <message>
        <source>Numbers to rank</source>
        <translation>Rangsorolandó számok</translation>
    </message>
    <message>
        <source>First number of the range</source>
        <translation>A tartomány első száma</translation>
    </message>
    <message>
        <source>Last number of the range</source>
        <translation>A tartomány utolsó száma</translation>
    </message>
    <message>
        <source>Firs&amp;t:</source>
        <translation>&amp;Első:</translation>
    </message>
    <message>
        <source>&amp;Last:</source>
        <translation>&amp;Utolsó:</translation>
    </message>
    <message>
        <source>&amp;Range</source>
        <translation>&amp;Tartomány</translation>
    </message>
    <message>
        <source>Pattern, * for any digit</source>
        <translation>Minta, * bármely számjegy helyén</translation>
    </message>
    <message>
        <source>P&amp;attern:</source>
        <translation>&amp;Minta:</translation>
    </message>
    <message>
        <source>&amp;Pattern</source>
        <translation>Mi&amp;nta</translation>
    </message>
    <message>
        <source>Numbers, one a line</source>
        <translation>Számok, soronként egy</translation>
    </message>
    <message>
        <source>Op&amp;en…</source>
        <translation>M&amp;egnyitás…</translation>
    </message>
    <message>
        <source>Open a list of numbers</source>
        <translation>Számlista megnyitása</translation>
    </message>
    <message>
        <source>L&amp;ist</source>
        <translation>&amp;Lista</translation>
    </message>
    <message>
        <source>How many best numbers to keep</source>
        <translation>Hány legjobb számot tartson meg</translation>
    </message>
    <message>
        <source>&amp;Keep:</source>
        <translation>Megta&amp;rt:</translation>
    </message>
    <message>
        <source>&amp;Find</source>
        <translation>&amp;Keresés</translation>
    </message>
    <message>
        <source>Find the best numbers</source>
        <translation>A legjobb számok keresése</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Mégse</translation>
    </message>
    <message>
        <source>Cancel the search</source>
        <translation>A keresés megszakítása</translation>
    </message>
    <message>
        <source>Progress of the search</source>
        <translation>A keresés állapota</translation>
    </message>
    <message>
        <source>Numbers, best first</source>
        <translation>Számok, a legjobb elöl</translation>
    </message>
    <message>
        <source>Number</source>
        <translation>Szám</translation>
    </message>
    <message>
        <source>Spelling</source>
        <translation>Kiírás</translation>
    </message>
    <message>
        <source>Score</source>
        <translation>Pontszám</translation>
    </message>
    <message>
        <source>Search status</source>
        <translation>A keresés állapota</translation>
    </message>
    <message>
        <source>C&amp;opy</source>
        <translation>Más&amp;olás</translation>
    </message>
    <message>
        <source>Copy the numbers</source>
        <translation>A számok másolása</translation>
    </message>
    <message>
        <source>&amp;Save CSV…</source>
        <translation>CSV menté&amp;se…</translation>
    </message>
    <message>
        <source>Save the numbers as CSV</source>
        <translation>A számok mentése CSV-be</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Bezárás</translation>
    </message>
    <message>
        <source>Close the Find a Number window</source>
        <translation>A Számkeresés ablak bezárása</translation>
    </message>
    <message>
        <source>A word to contain is empty.</source>
        <translation>Az egyik kötelező szó üres.</translation>
    </message>
    <message>
        <source>The word &apos;%1&apos; has more than %2 letters.</source>
        <translation>A(z) „%1” szó több mint %2 betűből áll.</translation>
    </message>
    <message>
        <source>The word &apos;%1&apos; has a character that has no letter key.</source>
        <translation>A(z) „%1” szóban olyan karakter van, amely egyik gombon sincs.</translation>
    </message>
    <message>
        <source>Insert the first and the last number of the range.</source>
        <translation>Írja be a tartomány első és utolsó számát.</translation>
    </message>
    <message>
        <source>Bad first number: %1.</source>
        <translation>Hibás első szám: %1.</translation>
    </message>
    <message>
        <source>Bad last number: %1.</source>
        <translation>Hibás utolsó szám: %1.</translation>
    </message>
    <message>
        <source>Bad range: %1.</source>
        <translation>Hibás tartomány: %1.</translation>
    </message>
    <message>
        <source>Insert a pattern, such as 1-888-***-TEST.</source>
        <translation>Írjon be egy mintát, például: 1-888-***-TEST.</translation>
    </message>
    <message>
        <source>Bad pattern: %1.</source>
        <translation>Hibás minta: %1.</translation>
    </message>
    <message>
        <source>Line %1: &apos;%2&apos;: %3.</source>
        <translation>%1. sor: „%2”: %3.</translation>
    </message>
    <message>
        <source>The list holds no number to rank.</source>
        <translation>A lista nem tartalmaz rangsorolható számot.</translation>
    </message>
    <message>
        <source>and %1 more.</source>
        <translation>és még %1.</translation>
    </message>
    <message>
        <source>These lines are not numbers and are left out:</source>
        <translation>Ezek a sorok nem számok, ezért kimaradnak:</translation>
    </message>
    <message>
        <source>Finding…</source>
        <translation>Keresés…</translation>
    </message>
    <message>
        <source>Cancelled</source>
        <translation>Megszakítva</translation>
    </message>
    <message>
        <source>1 number</source>
        <translation>1 szám</translation>
    </message>
    <message numerus="yes">
        <source>%n numbers</source>
        <translation>
            <numerusform>%n szám</numerusform>
        </translation>
    </message>
    <message>
        <source>Cannot read %1: %2.</source>
        <translation>Nem olvasható: %1: %2.</translation>
    </message>
    <message>
        <source>%1 holds no number.</source>
        <translation>%1 nem tartalmaz számot.</translation>
    </message>
    <message>
        <source>Text files (*.txt *.csv);;All files (*)</source>
        <translation>Szövegfájlok (*.txt *.csv);;Minden fájl (*)</translation>
    </message>
    <message>
        <source>Cannot write %1: %2.</source>
        <translation>Nem írható: %1: %2.</translation>
    </message>
    <message>
        <source>There are no numbers to save yet.</source>
        <translation>Még nincs menthető szám.</translation>
    </message>
    <message>
        <source>numbers.csv</source>
        <translation>szamok.csv</translation>
    </message>
    <message>
        <source>CSV files (*.csv);;All files (*)</source>
        <translation>CSV-fájlok (*.csv);;Minden fájl (*)</translation>
    </message>
    <message>
        <source>The first and the last number must have the same number of digits.</source>
        <translation>Az első és az utolsó számnak ugyanannyi számjegyből kell állnia.</translation>
    </message>
    <message>
        <source>The first number is greater than the last.</source>
        <translation>Az első szám nagyobb az utolsónál.</translation>
    </message>
    <message>
        <source>The range holds %1 numbers; at most %2 can be ranked at once.</source>
        <translation>A tartomány %1 számot tartalmaz; egyszerre legfeljebb %2 rangsorolható.</translation>
    </message>
    <message>
        <source>The pattern has %1 places; at most %2 can be ranked.</source>
        <translation>A mintának %1 helye van; legfeljebb %2 rangsorolható.</translation>
    </message>
    <message>
        <source>The pattern stands for %1 numbers; at most %2 can be ranked at once.</source>
        <translation>A minta %1 számot jelöl; egyszerre legfeljebb %2 rangsorolható.</translation>
    </message>
    <message>
        <source>Cancelled: a partial list of the best numbers found so far (%1)</source>
        <translation>Megszakítva: az eddig talált legjobb számok részleges listája (%1)</translation>
    </message>
    <message>
        <source>Lines left out: %1. The list takes at most %2 lines and %3 characters; rank a longer list with vorlandix-cli rank.</source>
        <translation>Kihagyott sorok: %1. A lista legfeljebb %2 sort és %3 karaktert fogad be; hosszabb listát a vorlandix-cli rank paranccsal rangsoroljon.</translation>
    </message>
    <message>
        <source>%1 is too large for the list (more than %2 MB). Rank it with vorlandix-cli rank.</source>
        <translation>A(z) %1 túl nagy a listához (több mint %2 MB). Rangsorolja a vorlandix-cli rank paranccsal.</translation>
    </message>
    <message>
        <source>The O in the pattern is the letter O, on the 6 key, and is ranked as 6. For the digit zero, type 0.</source>
        <translation>A mintában az O az O betű a 6-os gombon, és 6-nak számít. A nulla számjegyet 0-ként írja be.</translation>
    </message>
    <message>
        <source>Words of which a spelling must contain one, separated by commas</source>
        <translation>Szavak, amelyek közül egyet a kiírásnak tartalmaznia kell, vesszővel elválasztva</translation>
    </message>
    <message>
        <source>any of these words, separated by commas</source>
        <translation>e szavak bármelyike, vesszővel elválasztva</translation>
    </message>
    <message>
        <source>&amp;Containing any of:</source>
        <translation>Tartalma&amp;zza ezek egyikét:</translation>
    </message>
    <message>
        <source>0 numbers: none of them spells any of the Containing words.</source>
        <translation>0 szám: egyikük sem adja ki a Tartalmazza mező egyik szavát sem.</translation>
    </message>
</context>
<context>
    <name>vx::TFormPhrases</name>
    <message>
        <source>The number has %1.</source>
        <translation>A szám: %1.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; %2.</source>
        <translation>„%1” %2.</translation>
    </message>
    <message>
        <source>The number has %1 digits; at most %2 can be spelled.</source>
        <translation>A szám %1 számjegyű; legfeljebb %2 írható ki.</translation>
    </message>
    <message>
        <source>Phrases</source>
        <translation>Kifejezések</translation>
    </message>
    <message>
        <source>Telephone &amp;number:</source>
        <translation>&amp;Telefonszám:</translation>
    </message>
    <message>
        <source>Number to spell</source>
        <translation>Kiírandó szám</translation>
    </message>
    <message>
        <source>1 to 15 digits; letters dial as their keys&apos; digits (1-800-GOT-JUNK)</source>
        <translation>1–15 számjegy; a betűk a gombjuk számjegyeként tárcsázódnak (1-800-GOT-JUNK)</translation>
    </message>
    <message>
        <source>&amp;Spell</source>
        <translation>&amp;Kiírás</translation>
    </message>
    <message>
        <source>Spell the number</source>
        <translation>A szám kiírása szavakkal</translation>
    </message>
    <message>
        <source>Spellings, best first</source>
        <translation>Kiírások, a legjobb elöl</translation>
    </message>
    <message>
        <source>Spelling</source>
        <translation>Kiírás</translation>
    </message>
    <message>
        <source>Score</source>
        <translation>Pontszám</translation>
    </message>
    <message>
        <source>Count of spellings</source>
        <translation>A kiírások száma</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Bezárás</translation>
    </message>
    <message>
        <source>Close the Phrases window</source>
        <translation>A Kifejezések ablak bezárása</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Állapot</translation>
    </message>
    <message>
        <source>Insert telephone number</source>
        <translation>Írjon be egy telefonszámot</translation>
    </message>
    <message numerus="yes">
        <source>The %n best spellings</source>
        <translation>
            <numerusform>A %n legjobb kiírás</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n spellings</source>
        <translation>
            <numerusform>%n kiírás</numerusform>
        </translation>
    </message>
    <message>
        <source>The main window takes at most %1 digits: it is left as it is for this %2-digit number.</source>
        <translation>A főablak legfeljebb %1 számjegyet fogad: ennél a %2 jegyű számnál változatlan marad.</translation>
    </message>
</context>
<context>
    <name>vx::WordCounts</name>
    <message>
        <source>%1

Spellings in this language weigh no word by how often it is said.</source>
        <translation>%1

A kiírások ezen a nyelven nem veszik figyelembe a szavak gyakoriságát.</translation>
    </message>
</context>
</TS>
