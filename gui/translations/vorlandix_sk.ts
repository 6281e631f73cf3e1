<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="sk_SK">
<context>
    <name>CopyMenu</name>
    <message>
        <source>Copy</source>
        <translation>Kopírovať</translation>
    </message>
</context>
<context>
    <name>CoreMessage</name>
    <message>
        <source>is a letter without a key</source>
        <translation>je písmeno bez klávesu</translation>
    </message>
    <message>
        <source>is neither a digit, a letter nor a separator (space - . ( ) +)</source>
        <translation>nie je číslica, písmeno ani oddeľovač (medzera - . ( ) +)</translation>
    </message>
    <message>
        <source>is neither a digit, a letter, * nor a separator (space - . ( ) +)</source>
        <translation>nie je číslica, písmeno, * ani oddeľovač (medzera - . ( ) +)</translation>
    </message>
    <message>
        <source>no digits or letters</source>
        <translation>žiadne číslice ani písmená</translation>
    </message>
    <message>
        <source>no digits, letters or *</source>
        <translation>žiadne číslice, písmená ani *</translation>
    </message>
    <message>
        <source>expected FIRST-LAST, two numbers of digits</source>
        <translation>očakávajú sa dve čísla z číslic (PRVÉ-POSLEDNÉ)</translation>
    </message>
    <message>
        <source>FIRST and LAST must have the same number of digits</source>
        <translation>prvé a posledné číslo musia mať rovnaký počet číslic</translation>
    </message>
    <message>
        <source>FIRST is greater than LAST</source>
        <translation>prvé číslo je väčšie ako posledné</translation>
    </message>
    <message>
        <source>more than %1 digits</source>
        <translation>viac ako %1 číslic</translation>
    </message>
    <message>
        <source>more than %1 places</source>
        <translation>viac ako %1 miest</translation>
    </message>
    <message>
        <source>more than %1 numbers</source>
        <translation>viac ako %1 čísel</translation>
    </message>
</context>
<context>
    <name>ErrorReport</name>
    <message>
        <source>Unknown error.</source>
        <translation>Neznáma chyba.</translation>
    </message>
</context>
<context>
    <name>MainMenu</name>
    <message>
        <source>English spellings are scored as sentences by a word-pair model made from the US English language model of CMU Sphinx (Carnegie Mellon University, BSD-2 licence), under Show Details too.</source>
        <translation>Anglické prepisy sa hodnotia ako vety modelom dvojíc slov, ktorý je vytvorený z jazykového modelu americkej angličtiny CMU Sphinx (Carnegie Mellon University, licencia BSD-2); aj jeho oznámenie nájdete pod tlačidlom Zobraziť detaily.</translation>
    </message>
    <message>
        <source>About Vorlandix</source>
        <translation>O programe Vorlandix</translation>
    </message>
    <message>
        <source>Vorlandix %1
Telephone numbers to words and words to telephone numbers.

Licence: MIT
Copyright (c) 2026 Vorlandix project

The dictionary comes from SCOWL word lists (Debian&apos;s wamerican; wamerican-huge confirms the phrase words), Copyright 2000-2011 by Kevin Atkinson and others. How common a word is comes from the SUBTLEX-US word counts (ISC licence). Their notices are under Show Details.</source>
        <translation>Vorlandix %1
Telefónne čísla na slová a slová na telefónne čísla.

Licencia: MIT
Copyright (c) 2026 projekt Vorlandix

Slovník pochádza zo zoznamov slov SCOWL (wamerican z Debianu; wamerican-huge potvrdzuje slová fráz), Copyright 2000-2011 Kevin Atkinson a ďalší. Ako často sa slovo používa, udávajú počty slov SUBTLEX-US (licencia ISC). Ich oznámenia nájdete pod tlačidlom Zobraziť detaily.</translation>
    </message>
    <message>
        <source>Main menu</source>
        <translation>Hlavná ponuka</translation>
    </message>
    <message>
        <source>More menus</source>
        <translation>Ďalšie ponuky</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Súbor</translation>
    </message>
    <message>
        <source>&amp;Quit</source>
        <translation>&amp;Koniec</translation>
    </message>
    <message>
        <source>&amp;Tools</source>
        <translation>&amp;Nástroje</translation>
    </message>
    <message>
        <source>&amp;Phrases…</source>
        <translation>&amp;Frázy…</translation>
    </message>
    <message>
        <source>&amp;Find a Number…</source>
        <translation>&amp;Nájsť číslo…</translation>
    </message>
    <message>
        <source>&amp;Dictionary…</source>
        <translation>&amp;Slovník…</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Pomocník</translation>
    </message>
    <message>
        <source>&amp;About Vorlandix</source>
        <translation>&amp;O programe Vorlandix</translation>
    </message>
    <message>
        <source>About &amp;Qt</source>
        <translation>O &amp;Qt</translation>
    </message>
    <message>
        <source>Dictionary &amp;Language</source>
        <translation>&amp;Jazyk slovníka</translation>
    </message>
    <message>
        <source>The dictionary in use, %1, is made from the Debian package %2 and comes under its licence, which the package&apos;s copyright file gives (/usr/share/doc/%3/copyright).</source>
        <translation>Používaný slovník, %1, je zostavený z balíka Debianu %2 a platí preň licencia tohto balíka, ktorú uvádza jeho súbor copyright (/usr/share/doc/%3/copyright).</translation>
    </message>
</context>
<context>
    <name>TLanguageMenu</name>
    <message>
        <source>%1

The English dictionary is used instead.</source>
        <translation>%1

Použije sa anglický slovník.</translation>
    </message>
    <message>
        <source>This choice could not be saved in %1, so the next start will try the same dictionary again.</source>
        <translation>Túto voľbu sa nepodarilo uložiť do %1, preto ďalšie spustenie znova skúsi ten istý slovník.</translation>
    </message>
    <message>
        <source>The choice of language could not be saved in %1, so the next start will not remember it.</source>
        <translation>Voľbu jazyka sa nepodarilo uložiť do %1, preto si ju program pri ďalšom spustení nezapamätá.</translation>
    </message>
    <message>
        <source>The settings file %1 is not a regular file, or is larger than a settings file can be. It is left as it is, so a choice of language will not be remembered for the next start.</source>
        <translation>Súbor nastavení %1 nie je obyčajný súbor alebo je väčší, než môže byť súbor nastavení. Zostáva bez zmeny, preto voľba jazyka nebude zapamätaná do ďalšieho spustenia.</translation>
    </message>
</context>
<context>
    <name>TWindows</name>
    <message>
        <source>Find a Number is still ranking numbers with the dictionary in use. Cancel it or wait for it to finish, then choose the language again.</source>
        <translation>Okno Nájsť číslo ešte zoraďuje čísla s používaným slovníkom. Zrušte ho alebo počkajte, kým skončí, a potom jazyk vyberte znova.</translation>
    </message>
</context>
<context>
    <name>vx::EnglishPhrases</name>
    <message>
        <source>%1

Spellings are scored by the words&apos; commonness alone.</source>
        <translation>%1

Prepisy sa hodnotia len podľa toho, ako často sa slová používajú.</translation>
    </message>
</context>
<context>
    <name>vx::TForm1</name>
    <message>
        <source>Word to telephone number panel</source>
        <translation>Panel slova na telefónne číslo</translation>
    </message>
    <message>
        <source>Telephone number to word panel</source>
        <translation>Panel telefónneho čísla na slovo</translation>
    </message>
    <message>
        <source>Credits panel</source>
        <translation>Panel autorov</translation>
    </message>
    <message>
        <source>Description panel</source>
        <translation>Panel popisu</translation>
    </message>
    <message>
        <source>Word</source>
        <translation>Slovo</translation>
    </message>
    <message>
        <source>Up to ten letters; Enter converts the word</source>
        <translation>Najviac desať písmen; Enter slovo prevedie</translation>
    </message>
    <message>
        <source>Convert word</source>
        <translation>Previesť slovo</translation>
    </message>
    <message>
        <source>Telephone number digits</source>
        <translation>Číslice telefónneho čísla</translation>
    </message>
    <message>
        <source>The keypad digits of the word</source>
        <translation>Číslice slova na klávesnici</translation>
    </message>
    <message>
        <source>Dictionary</source>
        <translation>Slovník</translation>
    </message>
    <message>
        <source>Telephone number</source>
        <translation>Telefónne číslo</translation>
    </message>
    <message>
        <source>Up to ten digits; Enter converts the number</source>
        <translation>Najviac desať číslic; Enter číslo prevedie</translation>
    </message>
    <message>
        <source>Convert number</source>
        <translation>Previesť číslo</translation>
    </message>
    <message>
        <source>Composed word</source>
        <translation>Zložené slovo</translation>
    </message>
    <message>
        <source>The letters picked under the number; Ctrl+C copies it</source>
        <translation>Písmená vybrané pod číslom; Ctrl+C ho skopíruje</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Hľadať</translation>
    </message>
    <message>
        <source>Letter picker %1</source>
        <translation>Výber písmena %1</translation>
    </message>
    <message>
        <source>Letter for digit %1 of the number</source>
        <translation>Písmeno pre %1. číslicu čísla</translation>
    </message>
    <message>
        <source>Build dictionary file</source>
        <translation>Zostaviť súbor slovníka</translation>
    </message>
    <message>
        <source>Mail to %1</source>
        <translation>Napísať na %1</translation>
    </message>
    <message>
        <source>Web site %1</source>
        <translation>Webová stránka %1</translation>
    </message>
    <message>
        <source>Vorlandix ver. %1</source>
        <translation>Vorlandix verzia %1</translation>
    </message>
    <message>
        <source>Word to telephone number</source>
        <translation>Slovo na telefónne číslo</translation>
    </message>
    <message>
        <source>Please insert any word</source>
        <translation>Zadajte ľubovoľné slovo</translation>
    </message>
    <message>
        <source>Convert</source>
        <translation>Previesť</translation>
    </message>
    <message>
        <source>Telephone number to word</source>
        <translation>Telefónne číslo na slovo</translation>
    </message>
    <message>
        <source>Please insert telephone number</source>
        <translation>Zadajte telefónne číslo</translation>
    </message>
    <message>
        <source>© Vorlandix project</source>
        <translation>© projekt Vorlandix</translation>
    </message>
    <message>
        <source>Insert word</source>
        <translation>Zadajte slovo</translation>
    </message>
    <message>
        <source>Insert telephone number</source>
        <translation>Zadajte telefónne číslo</translation>
    </message>
    <message>
        <source>Number field status</source>
        <translation>Stav poľa čísla</translation>
    </message>
    <message>
        <source>Pasted digits left out: %1; the field holds %2.</source>
        <translation>Vynechané vložené číslice: %1. Pole pojme %2.</translation>
    </message>
    <message>
        <source>Try combining letters
to make a nice word</source>
        <translation>Skladajte písmená
do pekného slova</translation>
    </message>
    <message>
        <source>Free software
under the MIT
licence.</source>
        <translation>Slobodný softvér
pod licenciou
MIT.</translation>
    </message>
    <message>
        <source>Vorlandix converts mobile telephone numbers to text and vice versa. Some digits can be replaced
with the letters on the same key of the telephone. You can try to find a word for your
telephone number, or make a telephone number from any word.</source>
        <translation>Vorlandix prevádza telefónne čísla mobilov na text a naopak. Niektoré číslice možno nahradiť
písmenami, ktoré sú na tom istom tlačidle telefónu. Skúste nájsť slovo, ktoré zodpovedá vášmu
telefónnemu číslu, alebo si z ľubovoľného slova pripravte telefónne číslo.</translation>
    </message>
</context>
<context>
    <name>vx::TForm2</name>
    <message>
        <source>Word</source>
        <translation>Slovo</translation>
    </message>
    <message>
        <source>Tel. number</source>
        <translation>Tel. číslo</translation>
    </message>
    <message>
        <source>Dictionary words</source>
        <translation>Slová slovníka</translation>
    </message>
    <message>
        <source>Words of the ticked lengths and their telephone number digits</source>
        <translation>Slová zaškrtnutých dĺžok a číslice ich telefónnych čísel</translation>
    </message>
    <message>
        <source>Words of %1 letters</source>
        <translation>Slová s %1 písmenami</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Zavrieť</translation>
    </message>
    <message>
        <source>Typed text</source>
        <translation>Napísaný text</translation>
    </message>
    <message>
        <source>Typed: %1</source>
        <translation>Napísané: %1</translation>
    </message>
    <message>
        <source>Dictionary</source>
        <translation>Slovník</translation>
    </message>
    <message>
        <source>lengths of words</source>
        <translation>dĺžky slov</translation>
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
        <translation>Výsledky hľadania</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Zavrieť</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Kopírovať</translation>
    </message>
    <message>
        <source>Copy all</source>
        <translation>Kopírovať všetko</translation>
    </message>
    <message numerus="yes">
        <source>%n records</source>
        <translation>
            <numerusform>%n záznam</numerusform>
            <numerusform>%n záznamy</numerusform>
            <numerusform>%n záznamov</numerusform>
        </translation>
    </message>
    <message>
        <source>(dictionary)</source>
        <translation>(slovník)</translation>
    </message>
</context>
<context>
    <name>vx::TFormFindNumber</name>
    <message>
        <source>Find a Number</source>
        <translation>Nájsť číslo</translation>
    </message>
    <message>
        <source>&apos;%1&apos; %2</source>
        <translation>„%1“ %2</translation>
    </message>
    <message>
        <source>no digit</source>
        <translation>žiadna číslica</translation>
    </message>
    <message>
        <source>more than %1 digits</source>
        <translation>viac ako %1 číslic</translation>
    </message>
    <message>
        <source>Numbers to rank</source>
        <translation>Čísla na zoradenie</translation>
    </message>
    <message>
        <source>First number of the range</source>
        <translation>Prvé číslo rozsahu</translation>
    </message>
    <message>
        <source>Last number of the range</source>
        <translation>Posledné číslo rozsahu</translation>
    </message>
    <message>
        <source>Firs&amp;t:</source>
        <translation>&amp;Prvé:</translation>
    </message>
    <message>
        <source>&amp;Last:</source>
        <translation>Posle&amp;dné:</translation>
    </message>
    <message>
        <source>&amp;Range</source>
        <translation>&amp;Rozsah</translation>
    </message>
    <message>
        <source>Pattern, * for any digit</source>
        <translation>Vzor, * za ľubovoľnú číslicu</translation>
    </message>
    <message>
        <source>P&amp;attern:</source>
        <translation>Vzor čí&amp;sla:</translation>
    </message>
    <message>
        <source>&amp;Pattern</source>
        <translation>&amp;Vzor</translation>
    </message>
    <message>
        <source>Numbers, one a line</source>
        <translation>Čísla, jedno na riadok</translation>
    </message>
    <message>
        <source>Op&amp;en…</source>
        <translation>O&amp;tvoriť…</translation>
    </message>
    <message>
        <source>Open a list of numbers</source>
        <translation>Otvoriť zoznam čísel</translation>
    </message>
    <message>
        <source>L&amp;ist</source>
        <translation>&amp;Zoznam</translation>
    </message>
    <message>
        <source>How many best numbers to keep</source>
        <translation>Koľko najlepších čísel ponechať</translation>
    </message>
    <message>
        <source>&amp;Keep:</source>
        <translation>Po&amp;nechať:</translation>
    </message>
    <message>
        <source>&amp;Find</source>
        <translation>&amp;Hľadať</translation>
    </message>
    <message>
        <source>Find the best numbers</source>
        <translation>Nájsť najlepšie čísla</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Zrušiť</translation>
    </message>
    <message>
        <source>Cancel the search</source>
        <translation>Zrušiť hľadanie</translation>
    </message>
    <message>
        <source>Progress of the search</source>
        <translation>Priebeh hľadania</translation>
    </message>
    <message>
        <source>Numbers, best first</source>
        <translation>Čísla, najlepšie prvé</translation>
    </message>
    <message>
        <source>Number</source>
        <translation>Číslo</translation>
    </message>
    <message>
        <source>Spelling</source>
        <translation>Prepis</translation>
    </message>
    <message>
        <source>Score</source>
        <translation>Skóre</translation>
    </message>
    <message>
        <source>Search status</source>
        <translation>Stav hľadania</translation>
    </message>
    <message>
        <source>C&amp;opy</source>
        <translation>&amp;Kopírovať</translation>
    </message>
    <message>
        <source>Copy the numbers</source>
        <translation>Kopírovať čísla</translation>
    </message>
    <message>
        <source>&amp;Save CSV…</source>
        <translation>&amp;Uložiť CSV…</translation>
    </message>
    <message>
        <source>Save the numbers as CSV</source>
        <translation>Uložiť čísla ako CSV</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Zavrieť</translation>
    </message>
    <message>
        <source>Close the Find a Number window</source>
        <translation>Zavrieť okno Nájsť číslo</translation>
    </message>
    <message>
        <source>A word to contain is empty.</source>
        <translation>Jedno zo slov, ktoré má prepis obsahovať, je prázdne.</translation>
    </message>
    <message>
        <source>The word &apos;%1&apos; has more than %2 letters.</source>
        <translation>Slovo „%1“ má viac ako %2 písmen.</translation>
    </message>
    <message>
        <source>The word &apos;%1&apos; has a character that has no letter key.</source>
        <translation>Slovo „%1“ má znak, ktorý nie je na žiadnom klávese.</translation>
    </message>
    <message>
        <source>Insert the first and the last number of the range.</source>
        <translation>Zadajte prvé a posledné číslo rozsahu.</translation>
    </message>
    <message>
        <source>Bad first number: %1.</source>
        <translation>Chybné prvé číslo: %1.</translation>
    </message>
    <message>
        <source>Bad last number: %1.</source>
        <translation>Chybné posledné číslo: %1.</translation>
    </message>
    <message>
        <source>Bad range: %1.</source>
        <translation>Chybný rozsah: %1.</translation>
    </message>
    <message>
        <source>Insert a pattern, such as 1-888-***-TEST.</source>
        <translation>Zadajte vzor, napríklad 1-888-***-TEST.</translation>
    </message>
    <message>
        <source>Bad pattern: %1.</source>
        <translation>Chybný vzor: %1.</translation>
    </message>
    <message>
        <source>Line %1: &apos;%2&apos;: %3.</source>
        <translation>Riadok %1: „%2“: %3.</translation>
    </message>
    <message>
        <source>The list holds no number to rank.</source>
        <translation>Zoznam neobsahuje žiadne číslo na zoradenie.</translation>
    </message>
    <message>
        <source>and %1 more.</source>
        <translation>a ďalších %1.</translation>
    </message>
    <message>
        <source>These lines are not numbers and are left out:</source>
        <translation>Tieto riadky nie sú čísla a vynechávajú sa:</translation>
    </message>
    <message>
        <source>Finding…</source>
        <translation>Hľadá sa…</translation>
    </message>
    <message>
        <source>Cancelled</source>
        <translation>Zrušené</translation>
    </message>
    <message>
        <source>1 number</source>
        <translation>1 číslo</translation>
    </message>
    <message numerus="yes">
        <source>%n numbers</source>
        <translation>
            <numerusform>%n číslo</numerusform>
            <numerusform>%n čísla</numerusform>
            <numerusform>%n čísel</numerusform>
        </translation>
    </message>
    <message>
        <source>Cannot read %1: %2.</source>
        <translation>Nedá sa prečítať %1: %2.</translation>
    </message>
    <message>
        <source>%1 holds no number.</source>
        <translation>%1 neobsahuje žiadne číslo.</translation>
    </message>
    <message>
        <source>Text files (*.txt *.csv);;All files (*)</source>
        <translation>Textové súbory (*.txt *.csv);;Všetky súbory (*)</translation>
    </message>
    <message>
        <source>Cannot write %1: %2.</source>
        <translation>Nedá sa zapísať %1: %2.</translation>
    </message>
    <message>
        <source>There are no numbers to save yet.</source>
        <translation>Zatiaľ nie sú žiadne čísla na uloženie.</translation>
    </message>
    <message>
        <source>numbers.csv</source>
        <translation>cisla.csv</translation>
    </message>
    <message>
        <source>CSV files (*.csv);;All files (*)</source>
        <translation>Súbory CSV (*.csv);;Všetky súbory (*)</translation>
    </message>
    <message>
        <source>The first and the last number must have the same number of digits.</source>
        <translation>Prvé a posledné číslo musia mať rovnaký počet číslic.</translation>
    </message>
    <message>
        <source>The first number is greater than the last.</source>
        <translation>Prvé číslo je väčšie ako posledné.</translation>
    </message>
    <message>
        <source>The range holds %1 numbers; at most %2 can be ranked at once.</source>
        <translation>Rozsah obsahuje %1 čísel; naraz možno zoradiť najviac %2.</translation>
    </message>
    <message>
        <source>The pattern has %1 places; at most %2 can be ranked.</source>
        <translation>Vzor má %1 miest; zoradiť možno najviac %2.</translation>
    </message>
    <message>
        <source>The pattern stands for %1 numbers; at most %2 can be ranked at once.</source>
        <translation>Vzor zodpovedá %1 číslam; naraz možno zoradiť najviac %2.</translation>
    </message>
    <message>
        <source>Cancelled: a partial list of the best numbers found so far (%1)</source>
        <translation>Zrušené: neúplný zoznam najlepších doteraz nájdených čísel (%1)</translation>
    </message>
    <message>
        <source>Lines left out: %1. The list takes at most %2 lines and %3 characters; rank a longer list with vorlandix-cli rank.</source>
        <translation>Vynechané riadky: %1. Zoznam pojme najviac %2 riadkov a %3 znakov; dlhší zoznam zoraďte príkazom vorlandix-cli rank.</translation>
    </message>
    <message>
        <source>%1 is too large for the list (more than %2 MB). Rank it with vorlandix-cli rank.</source>
        <translation>%1 je pre zoznam príliš veľký (viac ako %2 MB). Zoraďte ho príkazom vorlandix-cli rank.</translation>
    </message>
    <message>
        <source>The O in the pattern is the letter O, on the 6 key, and is ranked as 6. For the digit zero, type 0.</source>
        <translation>O vo vzore je písmeno O na klávese 6 a počíta sa ako 6. Číslicu nula napíšte ako 0.</translation>
    </message>
    <message>
        <source>Words of which a spelling must contain one, separated by commas</source>
        <translation>Slová, z ktorých prepis musí obsahovať jedno, oddelené čiarkami</translation>
    </message>
    <message>
        <source>any of these words, separated by commas</source>
        <translation>ktorékoľvek z týchto slov, oddelené čiarkami</translation>
    </message>
    <message>
        <source>&amp;Containing any of:</source>
        <translation>&amp;Obsahuje ktorékoľvek z:</translation>
    </message>
    <message>
        <source>0 numbers: none of them spells any of the Containing words.</source>
        <translation>0 čísel: žiadne z nich nedáva prepis s niektorým zo slov z poľa Obsahuje.</translation>
    </message>
</context>
<context>
    <name>vx::TFormPhrases</name>
    <message>
        <source>The number has %1.</source>
        <translation>Číslo nemá %1.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; %2.</source>
        <translation>„%1“ %2.</translation>
    </message>
    <message>
        <source>The number has %1 digits; at most %2 can be spelled.</source>
        <translation>Číslo má %1 číslic; prepísať sa dá najviac %2.</translation>
    </message>
    <message>
        <source>Phrases</source>
        <translation>Frázy</translation>
    </message>
    <message>
        <source>Telephone &amp;number:</source>
        <translation>Telefónne &amp;číslo:</translation>
    </message>
    <message>
        <source>Number to spell</source>
        <translation>Číslo na prepis</translation>
    </message>
    <message>
        <source>1 to 15 digits; letters dial as their keys&apos; digits (1-800-GOT-JUNK)</source>
        <translation>1 až 15 číslic; písmená sa vytočia ako číslice ich klávesov (1-800-GOT-JUNK)</translation>
    </message>
    <message>
        <source>&amp;Spell</source>
        <translation>&amp;Prepísať</translation>
    </message>
    <message>
        <source>Spell the number</source>
        <translation>Prepísať číslo slovami</translation>
    </message>
    <message>
        <source>Spellings, best first</source>
        <translation>Prepisy, najlepšie prvé</translation>
    </message>
    <message>
        <source>Spelling</source>
        <translation>Prepis</translation>
    </message>
    <message>
        <source>Score</source>
        <translation>Skóre</translation>
    </message>
    <message>
        <source>Count of spellings</source>
        <translation>Počet prepisov</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Zavrieť</translation>
    </message>
    <message>
        <source>Close the Phrases window</source>
        <translation>Zavrieť okno Frázy</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Stav</translation>
    </message>
    <message>
        <source>Insert telephone number</source>
        <translation>Zadajte telefónne číslo</translation>
    </message>
    <message numerus="yes">
        <source>The %n best spellings</source>
        <translation>
            <numerusform>%n najlepší prepis</numerusform>
            <numerusform>%n najlepšie prepisy</numerusform>
            <numerusform>%n najlepších prepisov</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n spellings</source>
        <translation>
            <numerusform>%n prepis</numerusform>
            <numerusform>%n prepisy</numerusform>
            <numerusform>%n prepisov</numerusform>
        </translation>
    </message>
    <message>
        <source>The main window takes at most %1 digits: it is left as it is for this %2-digit number.</source>
        <translation>Hlavné okno prijme najviac %1 číslic: pre toto %2-ciferné číslo zostáva, ako je.</translation>
    </message>
</context>
<context>
    <name>vx::WordCounts</name>
    <message>
        <source>%1

Spellings in this language weigh no word by how often it is said.</source>
        <translation>%1

Prepisy v tomto jazyku neberú do úvahy, ako často sa slová používajú.</translation>
    </message>
</context>
</TS>
