<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pl">
<context>
    <name>brix</name>
    <message>
        <source>The journal of this run&apos;s games, which Statistics shows, will not be kept either.</source>
        <translation>Dziennik partii rozegranych w tej sesji, który pokazują Statystyki, także nie zostanie zachowany.</translation>
    </message>
    <message>
        <source>No journal of games is kept either.</source>
        <translation>Dziennik partii również nie jest prowadzony.</translation>
    </message>
    <message>
        <source>%1 cannot be made or written</source>
        <translation>nie można utworzyć folderu %1 ani w nim zapisywać</translation>
    </message>
    <message>
        <source>neither XDG_DATA_HOME nor HOME names an absolute folder</source>
        <translation>ani XDG_DATA_HOME, ani HOME nie wskazuje folderu ścieżką bezwzględną</translation>
    </message>
    <message>
        <source>Brix cannot keep its files in a folder of your own: %1.

For this run they are kept in %2, which is removed when Brix ends: a best score set now will not be kept.</source>
        <translation>Brix nie może przechowywać plików w Twoim własnym folderze: %1.

W tej sesji są one przechowywane w folderze %2, który zostanie usunięty po zamknięciu programu Brix: ustanowiony teraz rekord nie zostanie zachowany.</translation>
    </message>
    <message>
        <source>Brix cannot keep its files in a folder of your own: %1, and no folder for this run could be made either.

Every game plays as ever, but no score is kept and no skin is offered.</source>
        <translation>Brix nie może przechowywać plików w Twoim własnym folderze: %1, a folderu na tę sesję również nie udało się utworzyć.

Można grać jak zwykle, ale rekord nie jest zapisywany, a skórki są niedostępne.</translation>
    </message>
    <message>
        <source>Brix: peg solitaire on the 33-hole cross board.

Brix keeps its best score and skin listing beside the program when that folder can be
written; an installed Brix keeps them in $XDG_DATA_HOME/brix (~/.local/share/brix),
whose Skins folder takes the player&apos;s own skins. F1 in any window opens Brix Help.
Licence: GPL-3.0-or-later.</source>
        <extracomment>brix --help: what the program is. Keep the lines within 80 characters, as a terminal shows them.</extracomment>
        <translation>Brix: samotnik na krzyżowej planszy z 33 polami.

Brix przechowuje rekord i listę skórek obok programu, jeśli w tym folderze można
zapisywać; zainstalowany Brix trzyma je w $XDG_DATA_HOME/brix (~/.local/share/brix),
gdzie w folderze Skins gracz umieszcza własne skórki. F1 w dowolnym oknie otwiera Pomoc Brix.
Licencja: GPL-3.0-or-later.</translation>
    </message>
    <message>
        <source>CODE</source>
        <extracomment>brix --help: the --lang option&apos;s value, as the option&apos;s text below names it.</extracomment>
        <translation>CODE</translation>
    </message>
    <message>
        <source>Speak the language %1 (de, fr, pt_BR, ...) for this run instead of the system&apos;s.</source>
        <extracomment>brix --help: what --lang does; %1 is the value&apos;s name, translated above.</extracomment>
        <translation>Używaj w tej sesji języka %1 (de, fr, pt_BR, ...) zamiast języka systemu.</translation>
    </message>
    <message>
        <source>Brix takes no arguments: %1</source>
        <translation>Brix nie przyjmuje argumentów: %1</translation>
    </message>
    <message>
        <source>Brix takes a language code such as de or pt_BR, not &apos;%1&apos;.</source>
        <translation>Brix przyjmuje kod języka, np. de lub pt_BR, a nie &apos;%1&apos;.</translation>
    </message>
    <message>
        <source>Try &apos;%1&apos;.</source>
        <extracomment>After a command line brix does not take; the command itself stays as it is.</extracomment>
        <translation>Spróbuj &apos;%1&apos;.</translation>
    </message>
</context>
<context>
    <name>brix::BoardWindow</name>
    <message>
        <source>%1 · Goal: %2</source>
        <translation>%1 · Cel: %2</translation>
    </message>
    <message>
        <source>Next unsolved problem: %1.</source>
        <translation>Następne nierozwiązane zadanie: %1.</translation>
    </message>
    <message>
        <source>Play %1</source>
        <translation>Zagraj: %1</translation>
    </message>
    <message>
        <source>%1, empty</source>
        <extracomment>Spoken by a screen reader for one hole of the board: its name (A1 to G3), then what it holds.</extracomment>
        <translation>%1, puste</translation>
    </message>
    <message>
        <source>%1, peg</source>
        <extracomment>Spoken by a screen reader for one hole of the board: its name (A1 to G3), then what it holds.</extracomment>
        <translation>%1, pionek</translation>
    </message>
    <message>
        <source>%1, picked up</source>
        <extracomment>Spoken by a screen reader for the hole whose peg the player has picked up to jump with.</extracomment>
        <translation>%1, podniesiony</translation>
    </message>
    <message>
        <source>%1 pegs left</source>
        <translation>Pozostałe pionki: %1</translation>
    </message>
    <message numerus="yes">
        <source>%n peg left</source>
        <extracomment>Spoken by a screen reader for the count of pegs left on the board.</extracomment>
        <translation>
            <numerusform>Został %n pionek</numerusform>
            <numerusform>Zostały %n pionki</numerusform>
            <numerusform>Zostało %n pionków</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n pegs left</source>
        <translation>
            <numerusform>Został %n pionek</numerusform>
            <numerusform>Zostały %n pionki</numerusform>
            <numerusform>Zostało %n pionków</numerusform>
        </translation>
    </message>
    <message>
        <source>Showing every possible jump as an arrow</source>
        <extracomment>Spoken by a screen reader for the &quot;Show All Moves&quot; button or picture, which toggles the arrows.</extracomment>
        <translation>Każdy możliwy skok pokazany strzałką</translation>
    </message>
    <message>
        <source>Jump arrows hidden</source>
        <translation>Strzałki skoków ukryte</translation>
    </message>
    <message numerus="yes">
        <source>Brix Problem: %1, %n pegs to %2</source>
        <extracomment>A board&apos;s title while it holds a problem: the problem&apos;s name, its pegs at the start and its goal.</extracomment>
        <translation>
            <numerusform>Zadanie Brix: %1, %n pionek, cel: %2</numerusform>
            <numerusform>Zadanie Brix: %1, %n pionki, cel: %2</numerusform>
            <numerusform>Zadanie Brix: %1, %n pionków, cel: %2</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Solved: %1, %2 in %n jumps.</source>
        <extracomment>The box that ends a problem reached: the problem&apos;s name, its goal and the count of jumps it took.</extracomment>
        <translation>
            <numerusform>Rozwiązane: %1, %2, w %n skoku.</numerusform>
            <numerusform>Rozwiązane: %1, %2, w %n skokach.</numerusform>
            <numerusform>Rozwiązane: %1, %2, w %n skokach.</numerusform>
        </translation>
    </message>
    <message>
        <source>Solved</source>
        <extracomment>The title of the box that ends a problem reached.</extracomment>
        <translation>Rozwiązane</translation>
    </message>
    <message numerus="yes">
        <source>No jump is left, with %n peg on the board: the goal, %1, was not reached. Undo (Ctrl+Z) or restart (Ctrl+R) to try again.</source>
        <extracomment>The box that ends a problem whose goal was missed: the pegs left and the goal.</extracomment>
        <translation>
            <numerusform>Nie ma już żadnego skoku, na planszy został %n pionek: nie osiągnięto celu (%1). Cofnij (Ctrl+Z) lub zacznij od nowa (Ctrl+R), aby spróbować ponownie.</numerusform>
            <numerusform>Nie ma już żadnego skoku, na planszy zostały %n pionki: nie osiągnięto celu (%1). Cofnij (Ctrl+Z) lub zacznij od nowa (Ctrl+R), aby spróbować ponownie.</numerusform>
            <numerusform>Nie ma już żadnego skoku, na planszy zostało %n pionków: nie osiągnięto celu (%1). Cofnij (Ctrl+Z) lub zacznij od nowa (Ctrl+R), aby spróbować ponownie.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>No jump is left, with %n pegs on the board: the goal, %1, was not reached. Undo (Ctrl+Z) or restart (Ctrl+R) to try again.</source>
        <translation>
            <numerusform>Nie ma już żadnego skoku, na planszy został %n pionek: nie osiągnięto celu (%1). Cofnij (Ctrl+Z) lub zacznij od nowa (Ctrl+R), aby spróbować ponownie.</numerusform>
            <numerusform>Nie ma już żadnego skoku, na planszy zostały %n pionki: nie osiągnięto celu (%1). Cofnij (Ctrl+Z) lub zacznij od nowa (Ctrl+R), aby spróbować ponownie.</numerusform>
            <numerusform>Nie ma już żadnego skoku, na planszy zostało %n pionków: nie osiągnięto celu (%1). Cofnij (Ctrl+Z) lub zacznij od nowa (Ctrl+R), aby spróbować ponownie.</numerusform>
        </translation>
    </message>
    <message>
        <source>No Jump Left</source>
        <extracomment>The title of the box that ends a problem whose goal was missed.</extracomment>
        <translation>Brak skoków</translation>
    </message>
    <message>
        <source>Show All Moves</source>
        <extracomment>The clean board&apos;s button that shows or hides an arrow for every jump; it wraps on two lines.</extracomment>
        <translation>Pokaż ruchy</translation>
    </message>
    <message>
        <source>Pegs  Left</source>
        <extracomment>The clean board&apos;s label beside the count of pegs left; it wraps on two lines in a narrow room.</extracomment>
        <translation>Pionki</translation>
    </message>
    <message>
        <source>Brix Play</source>
        <extracomment>The clean board&apos;s title.</extracomment>
        <translation>Gra Brix</translation>
    </message>
    <message>
        <source>Exit</source>
        <extracomment>Spoken by a screen reader for the skin board&apos;s exit picture.</extracomment>
        <translation>Wyjście</translation>
    </message>
    <message>
        <source>Brix: The Game</source>
        <extracomment>The skin board&apos;s title, which the window system shows in its task list (the skin has no title bar).</extracomment>
        <translation>Brix: Gra</translation>
    </message>
    <message>
        <source>No more moves! You beat or tied the Best Score What is your name?</source>
        <translation>Nie ma już ruchów! Rekord pobity lub wyrównany. Jak masz na imię?</translation>
    </message>
    <message>
        <source>No Moves Left!</source>
        <translation>Koniec ruchów!</translation>
    </message>
    <message>
        <source>No more moves! Sorry you did not beat the High Score. Try Again</source>
        <translation>Nie ma już ruchów! Niestety, rekord nie został pobity. Spróbuj jeszcze raz</translation>
    </message>
    <message>
        <source>No More Moves</source>
        <translation>Koniec ruchów</translation>
    </message>
    <message>
        <source>Your score could not be saved to bestscore.ini in the program folder, which cannot be written. The best score stays as it was.</source>
        <translation>Nie udało się zapisać wyniku w pliku bestscore.ini w folderze programu, bo w tym folderze nie można zapisywać. Rekord pozostaje bez zmian.</translation>
    </message>
</context>
<context>
    <name>brix::CoachWindow</name>
    <message>
        <source>Finished with %1</source>
        <translation>Zakończono: %1</translation>
    </message>
    <message>
        <source>No jump is left: the game is over.</source>
        <translation>Nie ma już żadnego skoku: partia skończona.</translation>
    </message>
    <message>
        <source>reached</source>
        <translation>osiągnięto</translation>
    </message>
    <message>
        <source>not played: Redo plays it</source>
        <translation>niewykonany: wykona go Ponów</translation>
    </message>
    <message>
        <source>This game&apos;s board is closed. To play the problem again, open Brix Problems (P on a board). &quot;Copy game&quot; puts this game on the clipboard.</source>
        <translation>Plansza tej partii jest zamknięta. Aby ponownie zagrać to zadanie, otwórz Zadania Brix (P na planszy). „Kopiuj partię” kopiuje tę partię do schowka.</translation>
    </message>
    <message>
        <source>This game&apos;s board is closed. To step through it, open Brix Statistics (S on a board), choose the game and press &quot;Replay in Coach&quot;.</source>
        <translation>Plansza tej partii jest zamknięta. Aby przejść ją krok po kroku, otwórz Statystyki Brix (S na planszy), wybierz partię i naciśnij „Odtwórz w Trenerze”.</translation>
    </message>
    <message>
        <source>the goal was lost here, and every one-peg finish with it</source>
        <translation>tu utracono cel, a wraz z nim każde zakończenie z jednym pionkiem</translation>
    </message>
    <message>
        <source>the goal was lost here</source>
        <translation>tu utracono cel</translation>
    </message>
    <message>
        <source>still possible</source>
        <translation>nadal możliwe</translation>
    </message>
    <message>
        <source>no longer possible</source>
        <translation>już niemożliwe</translation>
    </message>
    <message>
        <source>1 peg</source>
        <translation>1 pionek</translation>
    </message>
    <message numerus="yes">
        <source>%n pegs</source>
        <translation>
            <numerusform>%n pionek</numerusform>
            <numerusform>%n pionki</numerusform>
            <numerusform>%n pionków</numerusform>
        </translation>
    </message>
    <message>
        <source>Goal: %1 — %2</source>
        <extracomment>%1 is the problem&apos;s goal (&quot;one peg in E6&quot;), %2 whether it can still be reached.</extracomment>
        <translation>Cel: %1 — %2</translation>
    </message>
    <message>
        <source>One peg in the centre: %1</source>
        <extracomment>%1 says whether it can still be reached.</extracomment>
        <translation>Jeden pionek na środku: %1</translation>
    </message>
    <message>
        <source>Jumps that keep a one-peg finish: %1</source>
        <translation>Skoki zachowujące zakończenie z jednym pionkiem: %1</translation>
    </message>
    <message>
        <source>Brix Coach</source>
        <translation>Trener Brix</translation>
    </message>
    <message>
        <source>The game so far:</source>
        <translation>Dotychczasowy przebieg partii:</translation>
    </message>
    <message>
        <source>Copy game</source>
        <translation>Kopiuj partię</translation>
    </message>
    <message>
        <source>Show a solution</source>
        <translation>Pokaż rozwiązanie</translation>
    </message>
    <message>
        <source>One peg anywhere: %1</source>
        <translation>Jeden pionek gdziekolwiek: %1</translation>
    </message>
    <message>
        <source>%1 of %2</source>
        <extracomment>How many of the jumps possible now keep a one-peg finish: &quot;3 of 4&quot;.</extracomment>
        <translation>%1 z %2</translation>
    </message>
    <message>
        <source>Best finish from here: %1</source>
        <translation>Najlepsze zakończenie stąd: %1</translation>
    </message>
    <message>
        <source>Jumps possible now: %1</source>
        <translation>Możliwe skoki teraz: %1</translation>
    </message>
    <message>
        <source>No game is open.</source>
        <translation>Żadna partia nie jest otwarta.</translation>
    </message>
    <message>
        <source>Pegs left: %1</source>
        <translation>Pozostałe pionki: %1</translation>
    </message>
    <message>
        <source>Hint: no jump is left.</source>
        <translation>Podpowiedź: nie ma już żadnego skoku.</translation>
    </message>
    <message>
        <source>Hint: no finish with one peg is left. The jump shown keeps the best finish from here, %1.</source>
        <extracomment>%1 is a number of pegs: &quot;2 pegs&quot;.</extracomment>
        <translation>Podpowiedź: zakończenie z jednym pionkiem nie jest już możliwe. Pokazany skok zachowuje najlepsze zakończenie stąd: %1.</translation>
    </message>
    <message>
        <source>Start</source>
        <extracomment>The game list&apos;s first line: the position before the first jump.</extracomment>
        <translation>Początek</translation>
    </message>
    <message>
        <source>Click to go back to just before this jump</source>
        <translation>Kliknij, aby wrócić do chwili tuż przed tym skokiem</translation>
    </message>
    <message>
        <source>the last one-peg finish was lost here</source>
        <translation>tu utracono ostatnie zakończenie z jednym pionkiem</translation>
    </message>
    <message>
        <source>the centre finish was lost here, and every one-peg finish with it</source>
        <translation>tu utracono zakończenie na środku, a wraz z nim każde zakończenie z jednym pionkiem</translation>
    </message>
    <message>
        <source>the centre finish was lost here</source>
        <translation>tu utracono zakończenie na środku</translation>
    </message>
    <message>
        <source>Looking for a solution…</source>
        <translation>Szukam rozwiązania…</translation>
    </message>
    <message>
        <source>No jump is left.</source>
        <translation>Nie ma już żadnego skoku.</translation>
    </message>
    <message>
        <source>A solution to one peg in the centre is ready: press Redo (Ctrl+Y) to step through it.</source>
        <translation>Rozwiązanie z jednym pionkiem na środku jest gotowe: naciskaj Ponów (Ctrl+Y), aby przejść je krok po kroku.</translation>
    </message>
    <message>
        <source>A solution to one peg in %1 is ready: press Redo (Ctrl+Y) to step through it.</source>
        <extracomment>%1 is the hole of the last peg: &quot;E6&quot;.</extracomment>
        <translation>Rozwiązanie z jednym pionkiem na %1 jest gotowe: naciskaj Ponów (Ctrl+Y), aby przejść je krok po kroku.</translation>
    </message>
    <message>
        <source>A solution to one peg is ready: press Redo (Ctrl+Y) to step through it.</source>
        <translation>Rozwiązanie z jednym pionkiem jest gotowe: naciskaj Ponów (Ctrl+Y), aby przejść je krok po kroku.</translation>
    </message>
    <message>
        <source>No finish with one peg is left; the best line, to %1, is ready: press Redo (Ctrl+Y) to step through it.</source>
        <extracomment>%1 is a number of pegs: &quot;2 pegs&quot;.</extracomment>
        <translation>Zakończenie z jednym pionkiem nie jest już możliwe; najlepszy przebieg (wynik: %1) jest gotowy: naciskaj Ponów (Ctrl+Y), aby przejść go krok po kroku.</translation>
    </message>
</context>
<context>
    <name>brix::FinishesChart</name>
    <message>
        <source>%1 left: %2</source>
        <translation>pozostało %1: %2</translation>
    </message>
    <message>
        <source>Finished games by pegs left</source>
        <translation>Ukończone partie według liczby pozostałych pionków</translation>
    </message>
    <message>
        <source>no finished games</source>
        <translation>brak ukończonych partii</translation>
    </message>
    <message>
        <source>pegs left</source>
        <translation>pozostałe pionki</translation>
    </message>
</context>
<context>
    <name>brix::Forms</name>
    <message>
        <source>Statistics	S</source>
        <translation>Statystyki	S</translation>
    </message>
    <message>
        <source>Statistics</source>
        <translation>Statystyki</translation>
    </message>
    <message>
        <source>Problems	P</source>
        <translation>Zadania	P</translation>
    </message>
    <message>
        <source>Problems</source>
        <translation>Zadania</translation>
    </message>
    <message>
        <source>Brix Statistics</source>
        <translation>Statystyki Brix</translation>
    </message>
</context>
<context>
    <name>brix::Help</name>
    <message>
        <source>Peg solitaire on the 33-hole cross board: jump pegs until as few as possible are left.</source>
        <translation>Samotnik na krzyżowej planszy z 33 polami: przeskakuj pionki, aż zostanie ich jak najmniej.</translation>
    </message>
    <message>
        <source>About Brix</source>
        <translation>O programie Brix</translation>
    </message>
    <message>
        <source>&lt;p&gt;%1.&lt;/p&gt;&lt;p&gt;Brix is free software under the GNU General Public License, version 3 or (at your option) any later version (%2). It comes with NO WARRANTY.&lt;/p&gt;</source>
        <translation>&lt;p&gt;%1.&lt;/p&gt;&lt;p&gt;Brix jest wolnym oprogramowaniem na licencji GNU General Public License w wersji 3 lub (według Twojego wyboru) dowolnej późniejszej (%2). Jest dostarczany BEZ JAKIEJKOLWIEK GWARANCJI.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>About Qt</source>
        <translation>O Qt</translation>
    </message>
    <message>
        <source>Help	F1</source>
        <translation>Pomoc	F1</translation>
    </message>
    <message>
        <source>&lt;p&gt;The guide is missing from this build.&lt;/p&gt;</source>
        <translation>&lt;p&gt;W tej kompilacji brakuje przewodnika.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Brix Help</source>
        <translation>Pomoc Brix</translation>
    </message>
</context>
<context>
    <name>brix::JournalNotice</name>
    <message>
        <source>Brix Journal</source>
        <translation>Dziennik Brix</translation>
    </message>
    <message>
        <source>Brix cannot keep its journal of games: a folder named &quot;%1&quot; stands where the file should be.</source>
        <extracomment>%1 is the journal&apos;s file name, journal.sqlite.</extracomment>
        <translation>Brix nie może prowadzić dziennika partii: w miejscu pliku znajduje się folder o nazwie „%1”.</translation>
    </message>
    <message>
        <source>Brix cannot keep its journal of games: the file cannot be opened or made there.</source>
        <translation>Brix nie może prowadzić dziennika partii: nie można tam otworzyć ani utworzyć pliku.</translation>
    </message>
    <message>
        <source>Brix cannot keep its journal of games: the file is read-only.</source>
        <translation>Brix nie może prowadzić dziennika partii: plik jest tylko do odczytu.</translation>
    </message>
    <message>
        <source>Brix&apos;s journal of games was damaged: it is not a database Brix can read. It has been kept, renamed to &quot;%1&quot;, and a new journal has been started.</source>
        <extracomment>%1 is the damaged file&apos;s new name, such as journal-damaged-20261213-063000.sqlite.</extracomment>
        <translation>Dziennik partii programu Brix był uszkodzony: nie jest bazą danych, którą Brix potrafi odczytać. Został zachowany pod nazwą „%1”, a nowy dziennik został założony.</translation>
    </message>
    <message>
        <source>Brix&apos;s journal of games was damaged: it is not a database Brix can read.</source>
        <translation>Dziennik partii programu Brix był uszkodzony: nie jest bazą danych, którą Brix potrafi odczytać.</translation>
    </message>
    <message>
        <source>Brix cannot write its journal of games: the disk is full, or the file has reached the largest size the system allows.</source>
        <translation>Brix nie może zapisywać dziennika partii: dysk jest pełny albo plik osiągnął największy rozmiar dopuszczalny w systemie.</translation>
    </message>
    <message>
        <source>Brix cannot write its journal of games: another program holds the file locked.</source>
        <translation>Brix nie może zapisywać dziennika partii: plik jest zablokowany przez inny program.</translation>
    </message>
    <message>
        <source>Brix cannot keep its journal of games: the file was written by a newer Brix.</source>
        <translation>Brix nie może prowadzić dziennika partii: plik został zapisany przez nowszą wersję programu Brix.</translation>
    </message>
    <message>
        <source>Brix cannot keep its journal of games: the file could not be read or written as expected.</source>
        <translation>Brix nie może prowadzić dziennika partii: nie udało się odczytać lub zapisać pliku zgodnie z oczekiwaniami.</translation>
    </message>
    <message>
        <source>What was reported: %1</source>
        <extracomment>%1 is what the database reported, in English, for whoever looks into it.</extracomment>
        <translation>Zgłoszony błąd: %1</translation>
    </message>
    <message>
        <source>The games from now on are kept in the new journal.</source>
        <translation>Kolejne partie będą zapisywane w nowym dzienniku.</translation>
    </message>
    <message>
        <source>You can play on as always, and the best score is kept as before. The games of this session are written as soon as the file can take them again.</source>
        <translation>Możesz grać dalej jak zawsze, a rekord jest zapisywany jak dotąd. Partie z tej sesji zostaną zapisane, gdy tylko do pliku znów będzie można zapisywać.</translation>
    </message>
    <message>
        <source>You can play on as always, and the best score is kept as before. The games of this session are not kept.</source>
        <translation>Możesz grać dalej jak zawsze, a rekord jest zapisywany jak dotąd. Partie z tej sesji nie zostaną zapisane.</translation>
    </message>
    <message>
        <source>The file: %1</source>
        <extracomment>%1 is the journal file&apos;s full path.</extracomment>
        <translation>Plik: %1</translation>
    </message>
</context>
<context>
    <name>brix::PlayAssist</name>
    <message>
        <source>Undo	Ctrl+Z</source>
        <translation>Cofnij	Ctrl+Z</translation>
    </message>
    <message>
        <source>Redo	Ctrl+Shift+Z</source>
        <translation>Ponów	Ctrl+Shift+Z</translation>
    </message>
    <message>
        <source>Restart	Ctrl+R</source>
        <translation>Od nowa	Ctrl+R</translation>
    </message>
    <message>
        <source>Hint	H</source>
        <translation>Podpowiedź	H</translation>
    </message>
    <message>
        <source>Coach	C</source>
        <translation>Trener	C</translation>
    </message>
    <message>
        <source>View</source>
        <translation>Widok</translation>
    </message>
    <message>
        <source>100 %	Ctrl+0</source>
        <translation>100 %	Ctrl+0</translation>
    </message>
    <message>
        <source>150 %</source>
        <translation>150 %</translation>
    </message>
    <message>
        <source>200 %</source>
        <translation>200 %</translation>
    </message>
    <message>
        <source>300 %</source>
        <translation>300 %</translation>
    </message>
    <message>
        <source>Fit to screen</source>
        <translation>Dopasuj do ekranu</translation>
    </message>
    <message>
        <source>Show the last jump</source>
        <translation>Pokazuj ostatni skok</translation>
    </message>
    <message>
        <source>Animate jumps</source>
        <translation>Animuj skoki</translation>
    </message>
    <message>
        <source>Mark landing holes</source>
        <translation>Zaznaczaj pola docelowe</translation>
    </message>
    <message>
        <source>Large hint arrow</source>
        <translation>Duża strzałka podpowiedzi</translation>
    </message>
</context>
<context>
    <name>brix::ProblemNames</name>
    <message>
        <source>Cross</source>
        <translation>Krzyż</translation>
    </message>
    <message>
        <source>Plus</source>
        <translation>Plus</translation>
    </message>
    <message>
        <source>Fireplace</source>
        <translation>Kominek</translation>
    </message>
    <message>
        <source>Arrow</source>
        <translation>Strzała</translation>
    </message>
    <message>
        <source>Pyramid</source>
        <translation>Piramida</translation>
    </message>
    <message>
        <source>Octagon</source>
        <translation>Ośmiokąt</translation>
    </message>
    <message>
        <source>Diamond</source>
        <translation>Romb</translation>
    </message>
    <message>
        <source>Double arrow</source>
        <translation>Podwójna strzała</translation>
    </message>
    <message>
        <source>Complement %1</source>
        <extracomment>A problem&apos;s name: one hole empty at the start (%1), and the last peg to end in it.</extracomment>
        <translation>Dopełnienie %1</translation>
    </message>
    <message>
        <source>%1 to %2</source>
        <extracomment>A problem&apos;s name: the hole empty at the start (%1), and the hole of the last peg (%2).</extracomment>
        <translation>Z %1 na %2</translation>
    </message>
</context>
<context>
    <name>brix::ProblemWords</name>
    <message>
        <source>Easy</source>
        <translation>Łatwe</translation>
    </message>
    <message>
        <source>Medium</source>
        <translation>Średnie</translation>
    </message>
    <message>
        <source>Hard</source>
        <translation>Trudne</translation>
    </message>
    <message>
        <source>one peg anywhere</source>
        <translation>jeden pionek gdziekolwiek</translation>
    </message>
    <message>
        <source>one peg in %1</source>
        <translation>jeden pionek na %1</translation>
    </message>
    <message>
        <source>The classic %1 shape; finish with %2.</source>
        <extracomment>%1 is the shape&apos;s name, %2 the goal (&quot;one peg in D4&quot;).</extracomment>
        <translation>Klasyczny kształt „%1”; cel: %2.</translation>
    </message>
    <message>
        <source>The standard game, as the menu starts it: every hole but %1 starts with a peg; finish with %2.</source>
        <translation>Standardowa partia, taka jak z menu: na początku na każdym polu oprócz %1 stoi pionek; cel: %2.</translation>
    </message>
    <message>
        <source>Every hole but %1 starts with a peg; finish with %2.</source>
        <translation>Na początku na każdym polu oprócz %1 stoi pionek; cel: %2.</translation>
    </message>
    <message>
        <source>The board has no peg.</source>
        <translation>Na planszy nie ma żadnego pionka.</translation>
    </message>
    <message>
        <source>The start is already the goal: there is nothing to play.</source>
        <translation>Układ początkowy jest już celem: nie ma czego grać.</translation>
    </message>
    <message>
        <source>No jump is possible, and the board is not %1.</source>
        <extracomment>%1 is the goal (&quot;one peg in D4&quot;).</extracomment>
        <translation>Żaden skok nie jest możliwy, a cel (%1) nie jest osiągnięty.</translation>
    </message>
    <message>
        <source>At least two pegs always remain: no jump changes the position class (which of the board&apos;s diagonal lines, taken three apart, hold an odd number of pegs), and no single peg has this start&apos;s class.</source>
        <translation>Zawsze zostaną co najmniej dwa pionki: żaden skok nie zmienia klasy pozycji (tego, które ukośne linie planszy, brane co trzecią, mają nieparzystą liczbę pionków), a żaden pojedynczy pionek nie ma klasy tego układu początkowego.</translation>
    </message>
    <message>
        <source>One peg can never end in %1: no jump changes the position class (which of the board&apos;s diagonal lines, taken three apart, hold an odd number of pegs), and a peg in %1 is of another class than this start.</source>
        <translation>Ostatni pionek nigdy nie skończy na %1: żaden skok nie zmienia klasy pozycji (tego, które ukośne linie planszy, brane co trzecią, mają nieparzystą liczbę pionków), a pionek na %1 ma inną klasę niż ten układ początkowy.</translation>
    </message>
    <message>
        <source>No peg stands an even number of steps from %1 both across and up, and no jump ever puts one there again, so no peg can land in %1.</source>
        <translation>Żaden pionek nie stoi w parzystej liczbie kroków od %1 zarówno w poziomie, jak i w pionie, a żaden skok nigdy go tam nie postawi, więc żaden pionek nie może trafić na %1.</translation>
    </message>
    <message>
        <source>The pegs stand too far from %1: weighing each peg 0.618 to the power of its steps from %1, no jump makes the total grow, and this start weighs less than one peg in %1.</source>
        <translation>Pionki stoją za daleko od %1: gdy każdemu pionkowi nadać wagę 0.618 do potęgi liczby jego kroków od %1, żaden skok nie zwiększa sumy, a ten układ początkowy waży mniej niż jeden pionek na %1.</translation>
    </message>
    <message>
        <source>The engine tried every way of playing this start: none ends with %1.</source>
        <extracomment>%1 is the goal (&quot;one peg in D4&quot;).</extracomment>
        <translation>Silnik sprawdził każdy sposób rozegrania tego układu początkowego: żaden nie kończy się celem (%1).</translation>
    </message>
    <message>
        <source>a space</source>
        <translation>spacja</translation>
    </message>
    <message>
        <source>a tab</source>
        <translation>tabulator</translation>
    </message>
    <message>
        <source>byte 0x%1</source>
        <extracomment>A character that cannot be shown, by its value: &quot;byte 0x0d&quot;.</extracomment>
        <translation>bajt 0x%1</translation>
    </message>
    <message>
        <source>the position is empty</source>
        <translation>pozycja jest pusta</translation>
    </message>
    <message>
        <source>the position has no peg</source>
        <translation>w pozycji nie ma żadnego pionka</translation>
    </message>
    <message>
        <source>a position line has %1 characters, one per hole from A1 to G3, but this one has %2</source>
        <translation>wiersz pozycji ma mieć tyle znaków, ile jest pól od A1 do G3 (%1), a ten ma ich %2</translation>
    </message>
    <message>
        <source>character %1 (hole %2) is %3; use &apos;o&apos; for a peg and &apos;.&apos; for an empty hole</source>
        <extracomment>%3 is the character found: &quot;&apos;x&apos;&quot;, &quot;a space&quot;, &quot;a tab&quot; or &quot;byte 0x0d&quot;.</extracomment>
        <translation>znak %1 (pole %2) to %3; użyj &apos;o&apos; dla pionka i &apos;.&apos; dla pustego pola</translation>
    </message>
    <message>
        <source>a board picture has %1 rows, row 7 first, but this one has %2</source>
        <translation>obrazek planszy ma mieć %1 wierszy (najpierw wiersz 7), a ten ma ich %2</translation>
    </message>
    <message>
        <source>row %1 of the picture is wider than the %2 columns A to G</source>
        <translation>wiersz %1 obrazka jest szerszy niż %2 kolumn od A do G</translation>
    </message>
    <message>
        <source>row %1 of the picture, column %2 is off the board and must be a space, not %3</source>
        <extracomment>%3 is the character found: &quot;&apos;x&apos;&quot;, &quot;a tab&quot; or &quot;byte 0x0d&quot;.</extracomment>
        <translation>wiersz %1 obrazka, kolumna %2 leży poza planszą i musi być spacją, a nie %3</translation>
    </message>
    <message>
        <source>row %1 of the picture, column %2 (hole %3) is %4; use &apos;o&apos; for a peg and &apos;.&apos; for an empty hole</source>
        <extracomment>%4 is the character found: &quot;&apos;x&apos;&quot;, &quot;a space&quot;, &quot;a tab&quot; or &quot;byte 0x0d&quot;.</extracomment>
        <translation>wiersz %1 obrazka, kolumna %2 (pole %3) to %4; użyj &apos;o&apos; dla pionka i &apos;.&apos; dla pustego pola</translation>
    </message>
</context>
<context>
    <name>brix::ProblemsWindow</name>
    <message>
        <source>Not a board: %1</source>
        <translation>To nie jest plansza: %1</translation>
    </message>
    <message>
        <source>✓ With help</source>
        <translation>✓ Z pomocą</translation>
    </message>
    <message>
        <source>Solved with a hint or the coach&apos;s solution shown: solve it without them for the full mark</source>
        <translation>Rozwiązane z podpowiedzią lub z pokazanym rozwiązaniem Trenera: rozwiąż je bez nich, aby zaliczyć je w pełni</translation>
    </message>
    <message>
        <source>%1 of %2 solved</source>
        <translation>Rozwiązane: %1 z %2</translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <extracomment>A level of the problems list and how many problems it has: &quot;Easy (12)&quot;.</extracomment>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <source>Brix Problems</source>
        <translation>Zadania Brix</translation>
    </message>
    <message>
        <source>Problem</source>
        <translation>Zadanie</translation>
    </message>
    <message>
        <source>Start</source>
        <extracomment>Column: the picture of the problem&apos;s start.</extracomment>
        <translation>Początek</translation>
    </message>
    <message>
        <source>Goal</source>
        <extracomment>Column: the picture of the hole the last peg must end in.</extracomment>
        <translation>Cel</translation>
    </message>
    <message>
        <source>Solved</source>
        <extracomment>Column: the player&apos;s mark, and a level&apos;s &quot;3 of 12 solved&quot;.</extracomment>
        <translation>Rozwiązane</translation>
    </message>
    <message>
        <source>Moves</source>
        <extracomment>Column: the fewest moves (a peg&apos;s run of jumps counting once) of the player&apos;s solution.</extracomment>
        <translation>Ruchy</translation>
    </message>
    <message>
        <source>Play on the clean board</source>
        <translation>Graj na zwykłej planszy</translation>
    </message>
    <message>
        <source>Play on the skin board</source>
        <translation>Graj na planszy ze skórką</translation>
    </message>
    <message>
        <source>Your own problem</source>
        <translation>Własne zadanie</translation>
    </message>
    <message>
        <source>The start as a picture of the board: 7 rows from the top, &apos;o&apos; for a peg, &apos;.&apos; for an empty hole, a space where the board has no hole. The goal: the hole of the last peg (A1 to G3), or &quot;anywhere&quot;.</source>
        <extracomment>&quot;anywhere&quot; is what the player types: keep it in English, as the goal box reads only that.</extracomment>
        <translation>Układ początkowy jako obrazek planszy: 7 wierszy od góry, &apos;o&apos; oznacza pionek, &apos;.&apos; puste pole, a spacja miejsce, gdzie na planszy nie ma pola. Cel: pole ostatniego pionka (A1 do G3) albo „anywhere”.</translation>
    </message>
    <message>
        <source>Goal:</source>
        <translation>Cel:</translation>
    </message>
    <message>
        <source>Check</source>
        <translation>Sprawdź</translation>
    </message>
    <message>
        <source>Play it on the clean board</source>
        <translation>Zagraj je na zwykłej planszy</translation>
    </message>
    <message>
        <source>Play it on the skin board</source>
        <translation>Zagraj je na planszy ze skórką</translation>
    </message>
    <message>
        <source>anywhere</source>
        <extracomment>The goal column of a problem whose last peg may end in any hole.</extracomment>
        <translation>gdziekolwiek</translation>
    </message>
    <message>
        <source>✓ Solved</source>
        <translation>✓ Rozwiązane</translation>
    </message>
    <message>
        <source>The goal is a hole&apos;s name, A1 to G3, or &quot;anywhere&quot;.</source>
        <extracomment>&quot;anywhere&quot; is what the player types: keep it in English, as the goal box reads only that.</extracomment>
        <translation>Cel to nazwa pola, od A1 do G3, albo „anywhere”.</translation>
    </message>
    <message>
        <source>Your problem</source>
        <translation>Twoje zadanie</translation>
    </message>
    <message>
        <source>Refused: %1</source>
        <translation>Odrzucone: %1</translation>
    </message>
    <message>
        <source>Checking…</source>
        <translation>Sprawdzanie…</translation>
    </message>
    <message numerus="yes">
        <source>Soluble: the engine found a way in %n jumps.</source>
        <translation>
            <numerusform>Da się rozwiązać: silnik znalazł rozwiązanie w %n skoku.</numerusform>
            <numerusform>Da się rozwiązać: silnik znalazł rozwiązanie w %n skokach.</numerusform>
            <numerusform>Da się rozwiązać: silnik znalazł rozwiązanie w %n skokach.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>brix::RecentChart</name>
    <message>
        <source>Pegs left in the last finished game</source>
        <translation>Pozostałe pionki w ostatniej ukończonej partii</translation>
    </message>
    <message>
        <source>Pegs left in the last %1 finished games</source>
        <translation>Pozostałe pionki w ostatnich %1 ukończonych partiach</translation>
    </message>
    <message>
        <source>no finished games</source>
        <translation>brak ukończonych partii</translation>
    </message>
    <message>
        <source>Pegs left over the last games: none finished yet</source>
        <translation>Pozostałe pionki w ostatnich partiach: jeszcze żadna nie jest ukończona</translation>
    </message>
    <message>
        <source>Pegs left over the last %1 finished games</source>
        <translation>Pozostałe pionki w ostatnich %1 ukończonych partiach</translation>
    </message>
    <message>
        <source>older  →  newer</source>
        <translation>starsze  →  nowsze</translation>
    </message>
</context>
<context>
    <name>brix::SkinLoader</name>
    <message>
        <source>The skin &apos;%1&apos; cannot be loaded: its file &apos;%2&apos; is missing or cannot be read.</source>
        <extracomment>A skin&apos;s name, then one of its bitmap files.</extracomment>
        <translation>Nie można wczytać skórki &apos;%1&apos;: brakuje jej pliku &apos;%2&apos; lub nie da się go odczytać.</translation>
    </message>
    <message>
        <source>The skin &apos;%1&apos; cannot be loaded: its file &apos;%2&apos; is not a picture that can be read.</source>
        <translation>Nie można wczytać skórki &apos;%1&apos;: jej plik &apos;%2&apos; nie jest obrazem, który da się odczytać.</translation>
    </message>
    <message>
        <source>The skin &apos;%1&apos; cannot be loaded: its file &apos;%2&apos; is too large (%3 x %4 pixels; a skin bitmap may have at most %5 x %5).</source>
        <translation>Nie można wczytać skórki &apos;%1&apos;: jej plik &apos;%2&apos; jest za duży (%3 x %4 pikseli; mapa bitowa skórki może mieć najwyżej %5 x %5).</translation>
    </message>
    <message>
        <source>The skin &apos;%1&apos; cannot be loaded: its file &apos;%2&apos; is cut short (%3 bytes where its header needs %4).</source>
        <translation>Nie można wczytać skórki &apos;%1&apos;: jej plik &apos;%2&apos; jest ucięty (bajtów: %3, a jego nagłówek wymaga %4).</translation>
    </message>
    <message>
        <source>The skin &apos;%1&apos; cannot be loaded: its file &apos;%2&apos; makes the skin too large (%3 pixels in all; a skin may have at most %4).</source>
        <translation>Nie można wczytać skórki &apos;%1&apos;: przez jej plik &apos;%2&apos; skórka jest za duża (łącznie pikseli: %3; skórka może mieć najwyżej %4).</translation>
    </message>
    <message>
        <source>The skin &apos;%1&apos; cannot be loaded: its name is not a folder inside &apos;Skins&apos;.</source>
        <translation>Nie można wczytać skórki &apos;%1&apos;: jej nazwa nie jest folderem wewnątrz &apos;Skins&apos;.</translation>
    </message>
</context>
<context>
    <name>brix::StatisticsWindow</name>
    <message>
        <source>Games in the journal that could not be read: %1. The figures, the charts and the list leave them out.
The file: %2</source>
        <translation>Partie w dzienniku, których nie udało się odczytać: %1. Liczby, wykresy i lista je pomijają.
Plik: %2</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Data</translation>
    </message>
    <message>
        <source>Board</source>
        <translation>Plansza</translation>
    </message>
    <message>
        <source>Pegs left</source>
        <translation>Pozostałe pionki</translation>
    </message>
    <message>
        <source>Outcome</source>
        <translation>Wynik</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Pomoc</translation>
    </message>
    <message>
        <source>Clean</source>
        <translation>Zwykła</translation>
    </message>
    <message>
        <source>yes</source>
        <translation>tak</translation>
    </message>
    <message>
        <source>Unfinished</source>
        <translation>Nieukończona</translation>
    </message>
    <message>
        <source>Record</source>
        <translation>Rekord</translation>
    </message>
    <message>
        <source>Finished</source>
        <translation>Ukończona</translation>
    </message>
    <message>
        <source>Brix Statistics</source>
        <translation>Statystyki Brix</translation>
    </message>
    <message>
        <source>&amp;Board:</source>
        <translation>&amp;Plansza:</translation>
    </message>
    <message>
        <source>&lt;b&gt;All games&lt;/b&gt;</source>
        <translation>&lt;b&gt;Wszystkie partie&lt;/b&gt;</translation>
    </message>
    <message>
        <source>&lt;b&gt;Without help&lt;/b&gt;</source>
        <translation>&lt;b&gt;Bez pomocy&lt;/b&gt;</translation>
    </message>
    <message>
        <source>Games played</source>
        <translation>Rozegrane partie</translation>
    </message>
    <message>
        <source>Games finished</source>
        <translation>Ukończone partie</translation>
    </message>
    <message>
        <source>One peg in D4 (perfect)</source>
        <translation>Jeden pionek na D4 (idealnie)</translation>
    </message>
    <message>
        <source>One peg elsewhere</source>
        <translation>Jeden pionek gdzie indziej</translation>
    </message>
    <message>
        <source>Average pegs left</source>
        <translation>Średnia liczba pozostałych pionków</translation>
    </message>
    <message>
        <source>Best pegs left</source>
        <translation>Najmniej pozostałych pionków</translation>
    </message>
    <message>
        <source>Longest run of one-peg finishes</source>
        <translation>Najdłuższa seria zakończeń z jednym pionkiem</translation>
    </message>
    <message>
        <source>Past games, newest first</source>
        <translation>Poprzednie partie, od najnowszej</translation>
    </message>
    <message>
        <source>&amp;Replay in Coach</source>
        <translation>&amp;Odtwórz w Trenerze</translation>
    </message>
    <message>
        <source>&amp;Export…</source>
        <translation>&amp;Eksportuj…</translation>
    </message>
    <message>
        <source>The journal cannot be read: %1
The file: %2</source>
        <translation>Nie można odczytać dziennika: %1
Plik: %2</translation>
    </message>
    <message>
        <source>No games yet: every game played from now on is kept here.</source>
        <translation>Nie ma jeszcze partii: każda partia rozegrana od teraz będzie tu zapisana.</translation>
    </message>
    <message>
        <source>All boards</source>
        <translation>Wszystkie plansze</translation>
    </message>
    <message>
        <source>&amp;Continue Game</source>
        <translation>&amp;Kontynuuj partię</translation>
    </message>
    <message>
        <source>This game cannot be read from the journal%1.

The file: %2</source>
        <translation>Nie można odczytać tej partii z dziennika%1.

Plik: %2</translation>
    </message>
    <message>
        <source>Export Games</source>
        <translation>Eksportuj partie</translation>
    </message>
    <message>
        <source>CSV files (*.csv);;All files (*)</source>
        <translation>Pliki CSV (*.csv);;Wszystkie pliki (*)</translation>
    </message>
    <message>
        <source>The games could not be written to %1.</source>
        <translation>Nie udało się zapisać partii do pliku %1.</translation>
    </message>
</context>
<context>
    <name>brix::frmMenu</name>
    <message>
        <source>Are You Sure You Want To Reset The Scores?</source>
        <translation>Czy na pewno chcesz wyzerować rekord?</translation>
    </message>
    <message>
        <source>Are You Sure?</source>
        <translation>Na pewno?</translation>
    </message>
    <message>
        <source>If the Scores are not saved then place a text file called bestscore.ini with %~% on the first line at the folder location of this program.</source>
        <translation>Jeśli rekord się nie zapisuje, umieść w folderze tego programu plik tekstowy o nazwie bestscore.ini z %~% w pierwszym wierszu.</translation>
    </message>
    <message>
        <source>The scores could not be reset: bestscore.ini in the program folder cannot be written. The best score stays as it was.</source>
        <translation>Nie udało się wyzerować rekordu: nie można zapisać pliku bestscore.ini w folderze programu. Rekord pozostaje bez zmian.</translation>
    </message>
    <message>
        <source>Brix Menu</source>
        <translation>Menu Brix</translation>
    </message>
    <message>
        <source>Play Clean Style</source>
        <translation>Graj bez skórki</translation>
    </message>
    <message>
        <source>Play The Boring Clean Version</source>
        <translation>Zagraj w nudną, zwykłą wersję</translation>
    </message>
    <message>
        <source>Select A Skin To Play</source>
        <translation>Wybierz skórkę do gry</translation>
    </message>
    <message>
        <source>Play Skin Style</source>
        <translation>Graj ze skórką</translation>
    </message>
    <message>
        <source>Make Sure To First Select A Skin</source>
        <translation>Najpierw wybierz skórkę</translation>
    </message>
    <message>
        <source>Download Some Skins At</source>
        <translation>Skórki do pobrania:</translation>
    </message>
    <message>
        <source>Brix by the Brix team</source>
        <translation>Brix od zespołu Brix</translation>
    </message>
    <message>
        <source>Best Score</source>
        <translation>Rekord</translation>
    </message>
    <message>
        <source>Click If Scores don&apos;t Show</source>
        <translation>Kliknij, jeśli rekord się nie wyświetla</translation>
    </message>
    <message>
        <source>Clear Score</source>
        <translation>Wyzeruj</translation>
    </message>
    <message>
        <source>Reset The Score</source>
        <translation>Wyzeruj rekord</translation>
    </message>
    <message>
        <source>No Scores Found</source>
        <translation>Brak rekordu</translation>
    </message>
    <message>
        <source>Something Is Wrong</source>
        <translation>Coś jest nie tak</translation>
    </message>
    <message>
        <source>Something Is Wrong. No SkinList was found.</source>
        <translation>Coś jest nie tak. Nie znaleziono SkinList.</translation>
    </message>
    <message>
        <source>No skins in &apos;Skins&apos; folder. Unable to load. Please put skins in the &apos;Skins&apos; folder first.</source>
        <translation>Brak skórek w folderze &apos;Skins&apos;. Nie można wczytać. Najpierw umieść skórki w folderze &apos;Skins&apos;.</translation>
    </message>
    <message>
        <source>ERROR: No Skins In &apos;Skins&apos; Folder</source>
        <translation>BŁĄD: brak skórek w folderze &apos;Skins&apos;</translation>
    </message>
    <message>
        <source>No Skin was selected.</source>
        <translation>Nie wybrano skórki.</translation>
    </message>
    <message>
        <source>The skin list cannot be brought up to date: neither RunCheck.bat nor SkinsList.txt can be written in the program folder. The skins of the last listing are offered.</source>
        <translation>Nie można zaktualizować listy skórek: w folderze programu nie da się zapisać ani RunCheck.bat, ani SkinsList.txt. Dostępne są skórki z ostatniej listy.</translation>
    </message>
</context>
</TS>
