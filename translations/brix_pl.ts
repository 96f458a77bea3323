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
</context>
<context>
    <name>brix::BoardWindow</name>
    <message>
        <source>%1 · Goal: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Next unsolved problem: %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Play %1</source>
        <translation type="unfinished"></translation>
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
        <source>Goal: %1 — </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the goal was lost here, and every one-peg finish with it</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the goal was lost here</source>
        <translation type="unfinished"></translation>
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
        <source>Brix: The Game</source>
        <translation>Brix: Gra</translation>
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
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>100 %	Ctrl+0</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>150 %</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>200 %</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>300 %</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fit to screen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show the last jump</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Animate jumps</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mark landing holes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Large hint arrow</source>
        <translation type="unfinished"></translation>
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
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Solved with a hint or the coach&apos;s solution shown: solve it without them for the full mark</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 of %2 solved</source>
        <translation type="unfinished"></translation>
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
