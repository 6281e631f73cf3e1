<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="cs_CZ">
<context>
    <name>CopyMenu</name>
    <message>
        <source>Copy</source>
        <translation>Kopírovat</translation>
    </message>
</context>
<context>
    <name>CoreMessage</name>
    <message>
        <source>is a letter without a key</source>
        <translation>je písmeno bez klávesy</translation>
    </message>
    <message>
        <source>is neither a digit, a letter nor a separator (space - . ( ) +)</source>
        <translation>není číslice, písmeno ani oddělovač (mezera - . ( ) +)</translation>
    </message>
    <message>
        <source>is neither a digit, a letter, * nor a separator (space - . ( ) +)</source>
        <translation>není číslice, písmeno, * ani oddělovač (mezera - . ( ) +)</translation>
    </message>
    <message>
        <source>no digits or letters</source>
        <translation>žádné číslice ani písmena</translation>
    </message>
    <message>
        <source>no digits, letters or *</source>
        <translation>žádné číslice, písmena ani *</translation>
    </message>
    <message>
        <source>expected FIRST-LAST, two numbers of digits</source>
        <translation>očekávají se dvě čísla z číslic (PRVNÍ-POSLEDNÍ)</translation>
    </message>
    <message>
        <source>FIRST and LAST must have the same number of digits</source>
        <translation>první a poslední číslo musí mít stejný počet číslic</translation>
    </message>
    <message>
        <source>FIRST is greater than LAST</source>
        <translation>první číslo je větší než poslední</translation>
    </message>
    <message>
        <source>more than %1 digits</source>
        <translation>více než %1 číslic</translation>
    </message>
    <message>
        <source>more than %1 places</source>
        <translation>více než %1 míst</translation>
    </message>
    <message>
        <source>more than %1 numbers</source>
        <translation>více než %1 čísel</translation>
    </message>
</context>
<context>
    <name>ErrorReport</name>
    <message>
        <source>Unknown error.</source>
        <translation>Neznámá chyba.</translation>
    </message>
</context>
<context>
    <name>MainMenu</name>
    <message>
        <source>English spellings are scored as sentences by a word-pair model made from the US English language model of CMU Sphinx (Carnegie Mellon University, BSD-2 licence), under Show Details too.</source>
        <translation>Anglické přepisy se hodnotí jako věty modelem dvojic slov, který vznikl z jazykového modelu americké angličtiny CMU Sphinx (Carnegie Mellon University, licence BSD-2); i jeho upozornění najdete pod tlačítkem Ukázat podrobnosti.</translation>
    </message>
    <message>
        <source>About Vorlandix</source>
        <translation>O programu Vorlandix</translation>
    </message>
    <message>
        <source>Vorlandix %1
Telephone numbers to words and words to telephone numbers.

Licence: MIT
Copyright (c) 2026 Vorlandix project

The dictionary comes from SCOWL word lists (Debian&apos;s wamerican; wamerican-huge confirms the phrase words), Copyright 2000-2011 by Kevin Atkinson and others. How common a word is comes from the SUBTLEX-US word counts (ISC licence). Their notices are under Show Details.</source>
        <translation>Vorlandix %1
Telefonní čísla na slova a slova na telefonní čísla.

Licence: MIT
Copyright (c) 2026 projekt Vorlandix

Slovník pochází ze seznamů slov SCOWL (wamerican z Debianu; wamerican-huge potvrzuje slova frází), Copyright 2000-2011 Kevin Atkinson a další. Jak často se slovo používá, udávají počty slov SUBTLEX-US (licence ISC). Jejich upozornění najdete pod tlačítkem Ukázat podrobnosti.</translation>
    </message>
    <message>
        <source>Main menu</source>
        <translation>Hlavní nabídka</translation>
    </message>
    <message>
        <source>More menus</source>
        <translation>Další nabídky</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Soubor</translation>
    </message>
    <message>
        <source>&amp;Quit</source>
        <translation>&amp;Konec</translation>
    </message>
    <message>
        <source>&amp;Tools</source>
        <translation>&amp;Nástroje</translation>
    </message>
    <message>
        <source>&amp;Phrases…</source>
        <translation>&amp;Fráze…</translation>
    </message>
    <message>
        <source>&amp;Find a Number…</source>
        <translation>&amp;Najít číslo…</translation>
    </message>
    <message>
        <source>&amp;Dictionary…</source>
        <translation>&amp;Slovník…</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>Nápo&amp;věda</translation>
    </message>
    <message>
        <source>&amp;About Vorlandix</source>
        <translation>&amp;O programu Vorlandix</translation>
    </message>
    <message>
        <source>About &amp;Qt</source>
        <translation>O &amp;Qt</translation>
    </message>
    <message>
        <source>Dictionary &amp;Language</source>
        <translation>&amp;Jazyk slovníku</translation>
    </message>
    <message>
        <source>The dictionary in use, %1, is made from the Debian package %2 and comes under its licence, which the package&apos;s copyright file gives (/usr/share/doc/%3/copyright).</source>
        <translation>Používaný slovník, %1, je sestaven z balíku Debianu %2 a platí pro něj licence tohoto balíku, kterou uvádí jeho soubor copyright (/usr/share/doc/%3/copyright).</translation>
    </message>
</context>
<context>
    <name>TLanguageMenu</name>
    <message>
        <source>%1

The English dictionary is used instead.</source>
        <translation>%1

Použije se anglický slovník.</translation>
    </message>
    <message>
        <source>This choice could not be saved in %1, so the next start will try the same dictionary again.</source>
        <translation>Tuto volbu se nepodařilo uložit do %1, proto příští spuštění zkusí znovu tentýž slovník.</translation>
    </message>
    <message>
        <source>The choice of language could not be saved in %1, so the next start will not remember it.</source>
        <translation>Volbu jazyka se nepodařilo uložit do %1, takže ji program při příštím spuštění nebude znát.</translation>
    </message>
    <message>
        <source>The settings file %1 is not a regular file, or is larger than a settings file can be. It is left as it is, so a choice of language will not be remembered for the next start.</source>
        <translation>Soubor nastavení %1 není obyčejný soubor nebo je větší, než soubor nastavení může být. Zůstává beze změny, takže volba jazyka nebude do příštího spuštění zapamatována.</translation>
    </message>
</context>
<context>
    <name>TWindows</name>
    <message>
        <source>Find a Number is still ranking numbers with the dictionary in use. Cancel it or wait for it to finish, then choose the language again.</source>
        <translation>Okno Najít číslo ještě řadí čísla s používaným slovníkem. Zrušte je nebo počkejte, až skončí, a pak jazyk vyberte znovu.</translation>
    </message>
</context>
<context>
    <name>vx::EnglishPhrases</name>
    <message>
        <source>%1

Spellings are scored by the words&apos; commonness alone.</source>
        <translation>%1

Přepisy se hodnotí jen podle toho, jak často se slova používají.</translation>
    </message>
</context>
<context>
    <name>vx::TForm1</name>
    <message>
        <source>Word to telephone number panel</source>
        <translation>Panel slova na telefonní číslo</translation>
    </message>
    <message>
        <source>Telephone number to word panel</source>
        <translation>Panel telefonního čísla na slovo</translation>
    </message>
    <message>
        <source>Credits panel</source>
        <translation>Panel autorů</translation>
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
        <translation>Nejvýše deset písmen; Enter slovo převede</translation>
    </message>
    <message>
        <source>Convert word</source>
        <translation>Převést slovo</translation>
    </message>
    <message>
        <source>Telephone number digits</source>
        <translation>Číslice telefonního čísla</translation>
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
        <translation>Telefonní číslo</translation>
    </message>
    <message>
        <source>Up to ten digits; Enter converts the number</source>
        <translation>Nejvýše deset číslic; Enter číslo převede</translation>
    </message>
    <message>
        <source>Convert number</source>
        <translation>Převést číslo</translation>
    </message>
    <message>
        <source>Composed word</source>
        <translation>Složené slovo</translation>
    </message>
    <message>
        <source>The letters picked under the number; Ctrl+C copies it</source>
        <translation>Písmena vybraná pod číslem; Ctrl+C je zkopíruje</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Hledat</translation>
    </message>
    <message>
        <source>Letter picker %1</source>
        <translation>Výběr písmene %1</translation>
    </message>
    <message>
        <source>Letter for digit %1 of the number</source>
        <translation>Písmeno pro %1. číslici čísla</translation>
    </message>
    <message>
        <source>Build dictionary file</source>
        <translation>Sestavit soubor slovníku</translation>
    </message>
    <message>
        <source>Mail to %1</source>
        <translation>Napsat na %1</translation>
    </message>
    <message>
        <source>Web site %1</source>
        <translation>Webová stránka %1</translation>
    </message>
    <message>
        <source>Vorlandix ver. %1</source>
        <translation>Vorlandix verze %1</translation>
    </message>
    <message>
        <source>Word to telephone number</source>
        <translation>Slovo na telefonní číslo</translation>
    </message>
    <message>
        <source>Please insert any word</source>
        <translation>Zadejte libovolné slovo</translation>
    </message>
    <message>
        <source>Convert</source>
        <translation>Převést</translation>
    </message>
    <message>
        <source>Telephone number to word</source>
        <translation>Telefonní číslo na slovo</translation>
    </message>
    <message>
        <source>Please insert telephone number</source>
        <translation>Zadejte telefonní číslo</translation>
    </message>
    <message>
        <source>© Vorlandix project</source>
        <translation>© projekt Vorlandix</translation>
    </message>
    <message>
        <source>Insert word</source>
        <translation>Zadejte slovo</translation>
    </message>
    <message>
        <source>Insert telephone number</source>
        <translation>Zadejte telefonní číslo</translation>
    </message>
    <message>
        <source>Number field status</source>
        <translation>Stav pole čísla</translation>
    </message>
    <message>
        <source>Pasted digits left out: %1; the field holds %2.</source>
        <translation>Vynechané vložené číslice: %1. Pole pojme %2.</translation>
    </message>
    <message>
        <source>Try combining letters
to make a nice word</source>
        <translation>Skládejte písmena
do hezkého slova</translation>
    </message>
    <message>
        <source>Free software
under the MIT
licence.</source>
        <translation>Svobodný
software,
licence MIT.</translation>
    </message>
    <message>
        <source>Vorlandix converts mobile telephone numbers to text and vice versa. Some digits can be replaced
with the letters on the same key of the telephone. You can try to find a word for your
telephone number, or make a telephone number from any word.</source>
        <translation>Vorlandix převádí telefonní čísla mobilů na text a naopak. Některé číslice lze nahradit
písmeny, která jsou na stejném tlačítku telefonu. Zkuste najít slovo, které odpovídá vašemu
telefonnímu číslu, nebo si z libovolného slova připravte telefonní číslo.</translation>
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
        <translation>Slova slovníku</translation>
    </message>
    <message>
        <source>Words of the ticked lengths and their telephone number digits</source>
        <translation>Slova zaškrtnutých délek a číslice jejich telefonních čísel</translation>
    </message>
    <message>
        <source>Words of %1 letters</source>
        <translation>Slova o %1 písmenech</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Zavřít</translation>
    </message>
    <message>
        <source>Typed text</source>
        <translation>Napsaný text</translation>
    </message>
    <message>
        <source>Typed: %1</source>
        <translation>Napsáno: %1</translation>
    </message>
    <message>
        <source>Dictionary</source>
        <translation>Slovník</translation>
    </message>
    <message>
        <source>lengths of words</source>
        <translation>délky slov</translation>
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
        <translation>Výsledky hledání</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Zavřít</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Kopírovat</translation>
    </message>
    <message>
        <source>Copy all</source>
        <translation>Kopírovat vše</translation>
    </message>
    <message numerus="yes">
        <source>%n records</source>
        <translation>
            <numerusform>%n záznam</numerusform>
            <numerusform>%n záznamy</numerusform>
            <numerusform>%n záznamů</numerusform>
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
        <translation>Najít číslo</translation>
    </message>
    <message>
        <source>&apos;%1&apos; %2</source>
        <translation>„%1“ %2</translation>
    </message>
    <message>
        <source>no digit</source>
        <translation>žádná číslice</translation>
    </message>
    <message>
        <source>more than %1 digits</source>
        <translation>více než %1 číslic</translation>
    </message>
    <message>
        <source>Numbers to rank</source>
        <translation>Čísla k seřazení</translation>
    </message>
    <message>
        <source>First number of the range</source>
        <translation>První číslo rozsahu</translation>
    </message>
    <message>
        <source>Last number of the range</source>
        <translation>Poslední číslo rozsahu</translation>
    </message>
    <message>
        <source>Firs&amp;t:</source>
        <translation>&amp;První:</translation>
    </message>
    <message>
        <source>&amp;Last:</source>
        <translation>Posle&amp;dní:</translation>
    </message>
    <message>
        <source>&amp;Range</source>
        <translation>&amp;Rozsah</translation>
    </message>
    <message>
        <source>Pattern, * for any digit</source>
        <translation>Vzor, * za libovolnou číslici</translation>
    </message>
    <message>
        <source>P&amp;attern:</source>
        <translation>Vzor čís&amp;la:</translation>
    </message>
    <message>
        <source>&amp;Pattern</source>
        <translation>&amp;Vzor</translation>
    </message>
    <message>
        <source>Numbers, one a line</source>
        <translation>Čísla, jedno na řádek</translation>
    </message>
    <message>
        <source>Op&amp;en…</source>
        <translation>O&amp;tevřít…</translation>
    </message>
    <message>
        <source>Open a list of numbers</source>
        <translation>Otevřít seznam čísel</translation>
    </message>
    <message>
        <source>L&amp;ist</source>
        <translation>&amp;Seznam</translation>
    </message>
    <message>
        <source>How many best numbers to keep</source>
        <translation>Kolik nejlepších čísel ponechat</translation>
    </message>
    <message>
        <source>&amp;Keep:</source>
        <translation>Po&amp;nechat:</translation>
    </message>
    <message>
        <source>&amp;Find</source>
        <translation>&amp;Hledat</translation>
    </message>
    <message>
        <source>Find the best numbers</source>
        <translation>Najít nejlepší čísla</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Zrušit</translation>
    </message>
    <message>
        <source>Cancel the search</source>
        <translation>Zrušit hledání</translation>
    </message>
    <message>
        <source>Progress of the search</source>
        <translation>Průběh hledání</translation>
    </message>
    <message>
        <source>Numbers, best first</source>
        <translation>Čísla, nejlepší první</translation>
    </message>
    <message>
        <source>Number</source>
        <translation>Číslo</translation>
    </message>
    <message>
        <source>Spelling</source>
        <translation>Přepis</translation>
    </message>
    <message>
        <source>Score</source>
        <translation>Skóre</translation>
    </message>
    <message>
        <source>Search status</source>
        <translation>Stav hledání</translation>
    </message>
    <message>
        <source>C&amp;opy</source>
        <translation>&amp;Kopírovat</translation>
    </message>
    <message>
        <source>Copy the numbers</source>
        <translation>Kopírovat čísla</translation>
    </message>
    <message>
        <source>&amp;Save CSV…</source>
        <translation>&amp;Uložit CSV…</translation>
    </message>
    <message>
        <source>Save the numbers as CSV</source>
        <translation>Uložit čísla jako CSV</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Zavřít</translation>
    </message>
    <message>
        <source>Close the Find a Number window</source>
        <translation>Zavřít okno Najít číslo</translation>
    </message>
    <message>
        <source>A word to contain is empty.</source>
        <translation>Jedno ze slov, která má přepis obsahovat, je prázdné.</translation>
    </message>
    <message>
        <source>The word &apos;%1&apos; has more than %2 letters.</source>
        <translation>Slovo „%1“ má více než %2 písmen.</translation>
    </message>
    <message>
        <source>The word &apos;%1&apos; has a character that has no letter key.</source>
        <translation>Slovo „%1“ obsahuje znak, který není na žádné klávese.</translation>
    </message>
    <message>
        <source>Insert the first and the last number of the range.</source>
        <translation>Zadejte první a poslední číslo rozsahu.</translation>
    </message>
    <message>
        <source>Bad first number: %1.</source>
        <translation>Chybné první číslo: %1.</translation>
    </message>
    <message>
        <source>Bad last number: %1.</source>
        <translation>Chybné poslední číslo: %1.</translation>
    </message>
    <message>
        <source>Bad range: %1.</source>
        <translation>Chybný rozsah: %1.</translation>
    </message>
    <message>
        <source>Insert a pattern, such as 1-888-***-TEST.</source>
        <translation>Zadejte vzor, například 1-888-***-TEST.</translation>
    </message>
    <message>
        <source>Bad pattern: %1.</source>
        <translation>Chybný vzor: %1.</translation>
    </message>
    <message>
        <source>Line %1: &apos;%2&apos;: %3.</source>
        <translation>Řádek %1: „%2“: %3.</translation>
    </message>
    <message>
        <source>The list holds no number to rank.</source>
        <translation>Seznam neobsahuje žádné číslo k seřazení.</translation>
    </message>
    <message>
        <source>and %1 more.</source>
        <translation>a dalších %1.</translation>
    </message>
    <message>
        <source>These lines are not numbers and are left out:</source>
        <translation>Tyto řádky nejsou čísla a vynechávají se:</translation>
    </message>
    <message>
        <source>Finding…</source>
        <translation>Hledá se…</translation>
    </message>
    <message>
        <source>Cancelled</source>
        <translation>Zrušeno</translation>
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
        <translation>Nelze přečíst %1: %2.</translation>
    </message>
    <message>
        <source>%1 holds no number.</source>
        <translation>%1 neobsahuje žádné číslo.</translation>
    </message>
    <message>
        <source>Text files (*.txt *.csv);;All files (*)</source>
        <translation>Textové soubory (*.txt *.csv);;Všechny soubory (*)</translation>
    </message>
    <message>
        <source>Cannot write %1: %2.</source>
        <translation>Nelze zapsat %1: %2.</translation>
    </message>
    <message>
        <source>There are no numbers to save yet.</source>
        <translation>Zatím nejsou žádná čísla k uložení.</translation>
    </message>
    <message>
        <source>numbers.csv</source>
        <translation>cisla.csv</translation>
    </message>
    <message>
        <source>CSV files (*.csv);;All files (*)</source>
        <translation>Soubory CSV (*.csv);;Všechny soubory (*)</translation>
    </message>
    <message>
        <source>The first and the last number must have the same number of digits.</source>
        <translation>První a poslední číslo musí mít stejný počet číslic.</translation>
    </message>
    <message>
        <source>The first number is greater than the last.</source>
        <translation>První číslo je větší než poslední.</translation>
    </message>
    <message>
        <source>The range holds %1 numbers; at most %2 can be ranked at once.</source>
        <translation>Rozsah obsahuje %1 čísel; najednou lze seřadit nejvýše %2.</translation>
    </message>
    <message>
        <source>The pattern has %1 places; at most %2 can be ranked.</source>
        <translation>Vzor má %1 míst; seřadit lze nejvýše %2.</translation>
    </message>
    <message>
        <source>The pattern stands for %1 numbers; at most %2 can be ranked at once.</source>
        <translation>Vzor odpovídá %1 číslům; najednou lze seřadit nejvýše %2.</translation>
    </message>
    <message>
        <source>Cancelled: a partial list of the best numbers found so far (%1)</source>
        <translation>Zrušeno: neúplný seznam nejlepších dosud nalezených čísel (%1)</translation>
    </message>
    <message>
        <source>Lines left out: %1. The list takes at most %2 lines and %3 characters; rank a longer list with vorlandix-cli rank.</source>
        <translation>Vynechané řádky: %1. Seznam pojme nejvýše %2 řádků a %3 znaků; delší seznam seřaďte příkazem vorlandix-cli rank.</translation>
    </message>
    <message>
        <source>%1 is too large for the list (more than %2 MB). Rank it with vorlandix-cli rank.</source>
        <translation>%1 je pro seznam příliš velký (přes %2 MB). Seřaďte jej příkazem vorlandix-cli rank.</translation>
    </message>
    <message>
        <source>The O in the pattern is the letter O, on the 6 key, and is ranked as 6. For the digit zero, type 0.</source>
        <translation>O ve vzoru je písmeno O na klávese 6 a počítá se jako 6. Číslici nula napište jako 0.</translation>
    </message>
    <message>
        <source>Words of which a spelling must contain one, separated by commas</source>
        <translation>Slova, z nichž přepis musí obsahovat jedno, oddělená čárkami</translation>
    </message>
    <message>
        <source>any of these words, separated by commas</source>
        <translation>kterékoli z těchto slov, oddělená čárkami</translation>
    </message>
    <message>
        <source>&amp;Containing any of:</source>
        <translation>&amp;Obsahuje kterékoli z:</translation>
    </message>
    <message>
        <source>0 numbers: none of them spells any of the Containing words.</source>
        <translation>0 čísel: žádné z nich nedává přepis s některým ze slov z pole Obsahuje.</translation>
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
        <translation>Číslo má %1 číslic; přepsat lze nejvýše %2.</translation>
    </message>
    <message>
        <source>Phrases</source>
        <translation>Fráze</translation>
    </message>
    <message>
        <source>Telephone &amp;number:</source>
        <translation>Telefonní čí&amp;slo:</translation>
    </message>
    <message>
        <source>Number to spell</source>
        <translation>Číslo k přepisu</translation>
    </message>
    <message>
        <source>1 to 15 digits; letters dial as their keys&apos; digits (1-800-GOT-JUNK)</source>
        <translation>1 až 15 číslic; písmena se vytočí jako číslice jejich kláves (1-800-GOT-JUNK)</translation>
    </message>
    <message>
        <source>&amp;Spell</source>
        <translation>&amp;Přepsat</translation>
    </message>
    <message>
        <source>Spell the number</source>
        <translation>Přepsat číslo slovy</translation>
    </message>
    <message>
        <source>Spellings, best first</source>
        <translation>Přepisy, nejlepší první</translation>
    </message>
    <message>
        <source>Spelling</source>
        <translation>Přepis</translation>
    </message>
    <message>
        <source>Score</source>
        <translation>Skóre</translation>
    </message>
    <message>
        <source>Count of spellings</source>
        <translation>Počet přepisů</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Zavřít</translation>
    </message>
    <message>
        <source>Close the Phrases window</source>
        <translation>Zavřít okno Fráze</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Stav</translation>
    </message>
    <message>
        <source>Insert telephone number</source>
        <translation>Zadejte telefonní číslo</translation>
    </message>
    <message numerus="yes">
        <source>The %n best spellings</source>
        <translation>
            <numerusform>%n nejlepší přepis</numerusform>
            <numerusform>%n nejlepší přepisy</numerusform>
            <numerusform>%n nejlepších přepisů</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n spellings</source>
        <translation>
            <numerusform>%n přepis</numerusform>
            <numerusform>%n přepisy</numerusform>
            <numerusform>%n přepisů</numerusform>
        </translation>
    </message>
    <message>
        <source>The main window takes at most %1 digits: it is left as it is for this %2-digit number.</source>
        <translation>Hlavní okno přijme nejvýše %1 číslic: pro toto %2místné číslo zůstává, jak je.</translation>
    </message>
</context>
<context>
    <name>vx::WordCounts</name>
    <message>
        <source>%1

Spellings in this language weigh no word by how often it is said.</source>
        <translation>%1

Přepisy v tomto jazyce neberou v úvahu, jak často se slova používají.</translation>
    </message>
</context>
</TS>
