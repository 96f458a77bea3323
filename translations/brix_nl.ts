<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="nl">
<context>
    <name>brix</name>
    <message>
        <source>The journal of this run&apos;s games, which Statistics shows, will not be kept either.</source>
        <translation>Ook het logboek van de spellen in deze sessie, dat Statistieken toont, wordt niet bewaard.</translation>
    </message>
    <message>
        <source>No journal of games is kept either.</source>
        <translation>Er wordt ook geen logboek van de spellen bijgehouden.</translation>
    </message>
    <message>
        <source>%1 cannot be made or written</source>
        <translation>%1 kan niet worden aangemaakt of beschreven</translation>
    </message>
    <message>
        <source>neither XDG_DATA_HOME nor HOME names an absolute folder</source>
        <translation>XDG_DATA_HOME noch HOME wijst een absolute map aan</translation>
    </message>
    <message>
        <source>Brix cannot keep its files in a folder of your own: %1.

For this run they are kept in %2, which is removed when Brix ends: a best score set now will not be kept.</source>
        <translation>Brix kan zijn bestanden niet in een eigen map voor jou bewaren: %1.

Voor deze sessie staan ze in %2, die wordt verwijderd als Brix stopt: een topscore die je nu haalt, wordt niet bewaard.</translation>
    </message>
    <message>
        <source>Brix cannot keep its files in a folder of your own: %1, and no folder for this run could be made either.

Every game plays as ever, but no score is kept and no skin is offered.</source>
        <translation>Brix kan zijn bestanden niet in een eigen map voor jou bewaren: %1, en ook een map voor deze sessie kon niet worden aangemaakt.

Elk spel werkt zoals altijd, maar er wordt geen score bewaard en er worden geen skins aangeboden.</translation>
    </message>
    <message>
        <source>Brix: peg solitaire on the 33-hole cross board.

Brix keeps its best score and skin listing beside the program when that folder can be
written; an installed Brix keeps them in $XDG_DATA_HOME/brix (~/.local/share/brix),
whose Skins folder takes the player&apos;s own skins. F1 in any window opens Brix Help.
Licence: GPL-3.0-or-later.</source>
        <extracomment>brix --help: what the program is. Keep the lines within 80 characters, as a terminal shows them.</extracomment>
        <translation>Brix: solitaire op het kruisvormige bord met 33 gaten.

Brix bewaart zijn topscore en skinlijst naast het programma als die map
beschrijfbaar is; is Brix geïnstalleerd, dan in $XDG_DATA_HOME/brix
(~/.local/share/brix), eigen skins in de map Skins. F1 opent overal Brix-help.
Licentie: GPL-3.0-or-later.</translation>
    </message>
    <message>
        <source>CODE</source>
        <extracomment>brix --help: the --lang option&apos;s value, as the option&apos;s text below names it.</extracomment>
        <translation>CODE</translation>
    </message>
    <message>
        <source>Speak the language %1 (de, fr, pt_BR, ...) for this run instead of the system&apos;s.</source>
        <extracomment>brix --help: what --lang does; %1 is the value&apos;s name, translated above.</extracomment>
        <translation>Gebruik in deze sessie de taal %1 (de, fr, pt_BR, ...) in plaats van die van het systeem.</translation>
    </message>
    <message>
        <source>Brix takes no arguments: %1</source>
        <translation>Brix accepteert geen argumenten: %1</translation>
    </message>
    <message>
        <source>Brix takes a language code such as de or pt_BR, not &apos;%1&apos;.</source>
        <translation>Brix verwacht een taalcode zoals de of pt_BR, niet ‘%1’.</translation>
    </message>
    <message>
        <source>Try &apos;%1&apos;.</source>
        <extracomment>After a command line brix does not take; the command itself stays as it is.</extracomment>
        <translation>Probeer ‘%1’.</translation>
    </message>
</context>
<context>
    <name>brix::BoardWindow</name>
    <message>
        <source>%1 · Goal: %2</source>
        <translation>%1 · Doel: %2</translation>
    </message>
    <message>
        <source>Next unsolved problem: %1.</source>
        <translation>Volgende onopgeloste puzzel: %1.</translation>
    </message>
    <message>
        <source>Play %1</source>
        <translation>%1 spelen</translation>
    </message>
    <message>
        <source>%1, empty</source>
        <extracomment>Spoken by a screen reader for one hole of the board: its name (A1 to G3), then what it holds.</extracomment>
        <translation>%1, leeg</translation>
    </message>
    <message>
        <source>%1, peg</source>
        <extracomment>Spoken by a screen reader for one hole of the board: its name (A1 to G3), then what it holds.</extracomment>
        <translation>%1, pion</translation>
    </message>
    <message>
        <source>%1, picked up</source>
        <extracomment>Spoken by a screen reader for the hole whose peg the player has picked up to jump with.</extracomment>
        <translation>%1, opgepakt</translation>
    </message>
    <message>
        <source>%1 pegs left</source>
        <translation>%1 pionnen over</translation>
    </message>
    <message numerus="yes">
        <source>%n peg left</source>
        <extracomment>Spoken by a screen reader for the count of pegs left on the board.</extracomment>
        <translation>
            <numerusform>%n pion over</numerusform>
            <numerusform>%n pionnen over</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n pegs left</source>
        <translation>
            <numerusform>%n pion over</numerusform>
            <numerusform>%n pionnen over</numerusform>
        </translation>
    </message>
    <message>
        <source>Showing every possible jump as an arrow</source>
        <extracomment>Spoken by a screen reader for the &quot;Show All Moves&quot; button or picture, which toggles the arrows.</extracomment>
        <translation>Elke mogelijke sprong wordt als pijl getoond</translation>
    </message>
    <message>
        <source>Jump arrows hidden</source>
        <translation>Sprongpijlen verborgen</translation>
    </message>
    <message numerus="yes">
        <source>Brix Problem: %1, %n pegs to %2</source>
        <extracomment>A board&apos;s title while it holds a problem: the problem&apos;s name, its pegs at the start and its goal.</extracomment>
        <translation>
            <numerusform>Brix-puzzel: %1, %n pion naar %2</numerusform>
            <numerusform>Brix-puzzel: %1, %n pionnen naar %2</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Solved: %1, %2 in %n jumps.</source>
        <extracomment>The box that ends a problem reached: the problem&apos;s name, its goal and the count of jumps it took.</extracomment>
        <translation>
            <numerusform>Opgelost: %1, %2 in %n sprong.</numerusform>
            <numerusform>Opgelost: %1, %2 in %n sprongen.</numerusform>
        </translation>
    </message>
    <message>
        <source>Solved</source>
        <extracomment>The title of the box that ends a problem reached.</extracomment>
        <translation>Opgelost</translation>
    </message>
    <message numerus="yes">
        <source>No jump is left, with %n peg on the board: the goal, %1, was not reached. Undo (Ctrl+Z) or restart (Ctrl+R) to try again.</source>
        <extracomment>The box that ends a problem whose goal was missed: the pegs left and the goal.</extracomment>
        <translation>
            <numerusform>Geen sprong meer mogelijk en er staat nog %n pion op het bord: het doel, %1, is niet bereikt. Maak ongedaan (Ctrl+Z) of herstart (Ctrl+R) om het opnieuw te proberen.</numerusform>
            <numerusform>Geen sprong meer mogelijk en er staan nog %n pionnen op het bord: het doel, %1, is niet bereikt. Maak ongedaan (Ctrl+Z) of herstart (Ctrl+R) om het opnieuw te proberen.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>No jump is left, with %n pegs on the board: the goal, %1, was not reached. Undo (Ctrl+Z) or restart (Ctrl+R) to try again.</source>
        <translation>
            <numerusform>Geen sprong meer mogelijk en er staat nog %n pion op het bord: het doel, %1, is niet bereikt. Maak ongedaan (Ctrl+Z) of herstart (Ctrl+R) om het opnieuw te proberen.</numerusform>
            <numerusform>Geen sprong meer mogelijk en er staan nog %n pionnen op het bord: het doel, %1, is niet bereikt. Maak ongedaan (Ctrl+Z) of herstart (Ctrl+R) om het opnieuw te proberen.</numerusform>
        </translation>
    </message>
    <message>
        <source>No Jump Left</source>
        <extracomment>The title of the box that ends a problem whose goal was missed.</extracomment>
        <translation>Geen sprong meer</translation>
    </message>
    <message>
        <source>Show All Moves</source>
        <extracomment>The clean board&apos;s button that shows or hides an arrow for every jump; it wraps on two lines.</extracomment>
        <translation>Alle zetten tonen</translation>
    </message>
    <message>
        <source>Pegs  Left</source>
        <extracomment>The clean board&apos;s label beside the count of pegs left; it wraps on two lines in a narrow room.</extracomment>
        <translation>Nog over</translation>
    </message>
    <message>
        <source>Brix Play</source>
        <extracomment>The clean board&apos;s title.</extracomment>
        <translation>Brix-spel</translation>
    </message>
    <message>
        <source>Exit</source>
        <extracomment>Spoken by a screen reader for the skin board&apos;s exit picture.</extracomment>
        <translation>Afsluiten</translation>
    </message>
    <message>
        <source>Brix: The Game</source>
        <extracomment>The skin board&apos;s title, which the window system shows in its task list (the skin has no title bar).</extracomment>
        <translation>Brix: het spel</translation>
    </message>
    <message>
        <source>No more moves! You beat or tied the Best Score What is your name?</source>
        <translation>Geen zetten meer! Je hebt de topscore verbeterd of geëvenaard. Wat is je naam?</translation>
    </message>
    <message>
        <source>No Moves Left!</source>
        <translation>Geen zetten meer!</translation>
    </message>
    <message>
        <source>No more moves! Sorry you did not beat the High Score. Try Again</source>
        <translation>Geen zetten meer! Helaas heb je de topscore niet verbeterd. Probeer het opnieuw.</translation>
    </message>
    <message>
        <source>No More Moves</source>
        <translation>Geen zetten meer</translation>
    </message>
    <message>
        <source>Your score could not be saved to bestscore.ini in the program folder, which cannot be written. The best score stays as it was.</source>
        <translation>Je score kon niet worden opgeslagen: bestscore.ini in de programmamap kan niet worden beschreven. De topscore blijft zoals hij was.</translation>
    </message>
</context>
<context>
    <name>brix::CoachWindow</name>
    <message>
        <source>Finished with %1</source>
        <translation>Geëindigd met %1</translation>
    </message>
    <message>
        <source>No jump is left: the game is over.</source>
        <translation>Geen sprong meer mogelijk: het spel is voorbij.</translation>
    </message>
    <message>
        <source>reached</source>
        <translation>bereikt</translation>
    </message>
    <message>
        <source>not played: Redo plays it</source>
        <translation>niet gespeeld: Herhalen speelt hem</translation>
    </message>
    <message>
        <source>This game&apos;s board is closed. To play the problem again, open Brix Problems (P on a board). &quot;Copy game&quot; puts this game on the clipboard.</source>
        <translation>Het bord van dit spel is gesloten. Open Brix-puzzels (P op een bord) om de puzzel opnieuw te spelen. ‘Spel kopiëren’ zet dit spel op het klembord.</translation>
    </message>
    <message>
        <source>This game&apos;s board is closed. To step through it, open Brix Statistics (S on a board), choose the game and press &quot;Replay in Coach&quot;.</source>
        <translation>Het bord van dit spel is gesloten. Open Brix-statistieken (S op een bord), kies het spel en klik op ‘Naspelen in coach’ om het stap voor stap te doorlopen.</translation>
    </message>
    <message>
        <source>the goal was lost here, and every one-peg finish with it</source>
        <translation>hier ging het doel verloren, en daarmee elke eindstand met één pion</translation>
    </message>
    <message>
        <source>the goal was lost here</source>
        <translation>hier ging het doel verloren</translation>
    </message>
    <message>
        <source>still possible</source>
        <translation>nog mogelijk</translation>
    </message>
    <message>
        <source>no longer possible</source>
        <translation>niet meer mogelijk</translation>
    </message>
    <message>
        <source>1 peg</source>
        <translation>1 pion</translation>
    </message>
    <message numerus="yes">
        <source>%n pegs</source>
        <translation>
            <numerusform>%n pion</numerusform>
            <numerusform>%n pionnen</numerusform>
        </translation>
    </message>
    <message>
        <source>Goal: %1 — %2</source>
        <extracomment>%1 is the problem&apos;s goal (&quot;one peg in E6&quot;), %2 whether it can still be reached.</extracomment>
        <translation>Doel: %1 — %2</translation>
    </message>
    <message>
        <source>One peg in the centre: %1</source>
        <extracomment>%1 says whether it can still be reached.</extracomment>
        <translation>Eén pion in het midden: %1</translation>
    </message>
    <message>
        <source>Jumps that keep a one-peg finish: %1</source>
        <translation>Sprongen die één pion als eindstand openhouden: %1</translation>
    </message>
    <message>
        <source>Brix Coach</source>
        <translation>Brix-coach</translation>
    </message>
    <message>
        <source>The game so far:</source>
        <translation>Het spel tot nu toe:</translation>
    </message>
    <message>
        <source>Copy game</source>
        <translation>Spel kopiëren</translation>
    </message>
    <message>
        <source>Show a solution</source>
        <translation>Oplossing tonen</translation>
    </message>
    <message>
        <source>One peg anywhere: %1</source>
        <translation>Eén pion ergens: %1</translation>
    </message>
    <message>
        <source>%1 of %2</source>
        <extracomment>How many of the jumps possible now keep a one-peg finish: &quot;3 of 4&quot;.</extracomment>
        <translation>%1 van %2</translation>
    </message>
    <message>
        <source>Best finish from here: %1</source>
        <translation>Beste eindstand vanaf hier: %1</translation>
    </message>
    <message>
        <source>Jumps possible now: %1</source>
        <translation>Mogelijke sprongen nu: %1</translation>
    </message>
    <message>
        <source>No game is open.</source>
        <translation>Er is geen spel open.</translation>
    </message>
    <message>
        <source>Pegs left: %1</source>
        <translation>Pionnen over: %1</translation>
    </message>
    <message>
        <source>Hint: no jump is left.</source>
        <translation>Tip: geen sprong meer mogelijk.</translation>
    </message>
    <message>
        <source>Hint: no finish with one peg is left. The jump shown keeps the best finish from here, %1.</source>
        <extracomment>%1 is a number of pegs: &quot;2 pegs&quot;.</extracomment>
        <translation>Tip: er is geen eindstand met één pion meer mogelijk. De getoonde sprong houdt de beste eindstand vanaf hier binnen bereik: %1.</translation>
    </message>
    <message>
        <source>Start</source>
        <extracomment>The game list&apos;s first line: the position before the first jump.</extracomment>
        <translation>Begin</translation>
    </message>
    <message>
        <source>Click to go back to just before this jump</source>
        <translation>Klik om terug te gaan naar vlak voor deze sprong</translation>
    </message>
    <message>
        <source>the last one-peg finish was lost here</source>
        <translation>hier ging de laatste mogelijke eindstand met één pion verloren</translation>
    </message>
    <message>
        <source>the centre finish was lost here, and every one-peg finish with it</source>
        <translation>hier ging de eindstand in het midden verloren, en daarmee elke eindstand met één pion</translation>
    </message>
    <message>
        <source>the centre finish was lost here</source>
        <translation>hier ging de eindstand in het midden verloren</translation>
    </message>
    <message>
        <source>Looking for a solution…</source>
        <translation>Bezig met zoeken naar een oplossing…</translation>
    </message>
    <message>
        <source>No jump is left.</source>
        <translation>Geen sprong meer mogelijk.</translation>
    </message>
    <message>
        <source>A solution to one peg in the centre is ready: press Redo (Ctrl+Y) to step through it.</source>
        <translation>Een oplossing met één pion in het midden staat klaar: druk op Herhalen (Ctrl+Y) om die stap voor stap te doorlopen.</translation>
    </message>
    <message>
        <source>A solution to one peg in %1 is ready: press Redo (Ctrl+Y) to step through it.</source>
        <extracomment>%1 is the hole of the last peg: &quot;E6&quot;.</extracomment>
        <translation>Een oplossing met één pion in %1 staat klaar: druk op Herhalen (Ctrl+Y) om die stap voor stap te doorlopen.</translation>
    </message>
    <message>
        <source>A solution to one peg is ready: press Redo (Ctrl+Y) to step through it.</source>
        <translation>Een oplossing met één pion staat klaar: druk op Herhalen (Ctrl+Y) om die stap voor stap te doorlopen.</translation>
    </message>
    <message>
        <source>No finish with one peg is left; the best line, to %1, is ready: press Redo (Ctrl+Y) to step through it.</source>
        <extracomment>%1 is a number of pegs: &quot;2 pegs&quot;.</extracomment>
        <translation>Er is geen eindstand met één pion meer mogelijk; de beste reeks sprongen (eindstand: %1) staat klaar: druk op Herhalen (Ctrl+Y) om die stap voor stap te doorlopen.</translation>
    </message>
</context>
<context>
    <name>brix::FinishesChart</name>
    <message>
        <source>%1 left: %2</source>
        <translation>%1 over: %2</translation>
    </message>
    <message>
        <source>Finished games by pegs left</source>
        <translation>Voltooide spellen naar aantal pionnen over</translation>
    </message>
    <message>
        <source>no finished games</source>
        <translation>geen voltooide spellen</translation>
    </message>
    <message>
        <source>pegs left</source>
        <translation>pionnen over</translation>
    </message>
</context>
<context>
    <name>brix::Forms</name>
    <message>
        <source>Statistics	S</source>
        <translation>Statistieken	S</translation>
    </message>
    <message>
        <source>Statistics</source>
        <translation>Statistieken</translation>
    </message>
    <message>
        <source>Problems	P</source>
        <translation>Puzzels	P</translation>
    </message>
    <message>
        <source>Problems</source>
        <translation>Puzzels</translation>
    </message>
    <message>
        <source>Brix Statistics</source>
        <translation>Brix-statistieken</translation>
    </message>
</context>
<context>
    <name>brix::Help</name>
    <message>
        <source>Peg solitaire on the 33-hole cross board: jump pegs until as few as possible are left.</source>
        <translation>Solitaire op het kruisvormige bord met 33 gaten: spring met pionnen tot er zo weinig mogelijk over zijn.</translation>
    </message>
    <message>
        <source>About Brix</source>
        <translation>Over Brix</translation>
    </message>
    <message>
        <source>&lt;p&gt;%1.&lt;/p&gt;&lt;p&gt;Brix is free software under the GNU General Public License, version 3 or (at your option) any later version (%2). It comes with NO WARRANTY.&lt;/p&gt;</source>
        <translation>&lt;p&gt;%1.&lt;/p&gt;&lt;p&gt;Brix is vrije software onder de GNU General Public License, versie 3 of (naar jouw keuze) elke latere versie (%2). Het wordt geleverd ZONDER ENIGE GARANTIE.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>About Qt</source>
        <translation>Over Qt</translation>
    </message>
    <message>
        <source>Help	F1</source>
        <translation>Help	F1</translation>
    </message>
    <message>
        <source>&lt;p&gt;The guide is missing from this build.&lt;/p&gt;</source>
        <translation>&lt;p&gt;De handleiding ontbreekt in deze versie van het programma.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Brix Help</source>
        <translation>Brix-help</translation>
    </message>
</context>
<context>
    <name>brix::JournalNotice</name>
    <message>
        <source>Brix Journal</source>
        <translation>Brix-logboek</translation>
    </message>
    <message>
        <source>Brix cannot keep its journal of games: a folder named &quot;%1&quot; stands where the file should be.</source>
        <extracomment>%1 is the journal&apos;s file name, journal.sqlite.</extracomment>
        <translation>Brix kan zijn logboek niet bijhouden: waar het bestand zou moeten staan, staat een map met de naam ‘%1’.</translation>
    </message>
    <message>
        <source>Brix cannot keep its journal of games: the file cannot be opened or made there.</source>
        <translation>Brix kan zijn logboek niet bijhouden: het bestand kan daar niet worden geopend of aangemaakt.</translation>
    </message>
    <message>
        <source>Brix cannot keep its journal of games: the file is read-only.</source>
        <translation>Brix kan zijn logboek niet bijhouden: het bestand is alleen-lezen.</translation>
    </message>
    <message>
        <source>Brix&apos;s journal of games was damaged: it is not a database Brix can read. It has been kept, renamed to &quot;%1&quot;, and a new journal has been started.</source>
        <extracomment>%1 is the damaged file&apos;s new name, such as journal-damaged-20261213-063000.sqlite.</extracomment>
        <translation>Het logboek van Brix was beschadigd: het is geen database die Brix kan lezen. Het is bewaard onder de naam ‘%1’, en er is een nieuw logboek begonnen.</translation>
    </message>
    <message>
        <source>Brix&apos;s journal of games was damaged: it is not a database Brix can read.</source>
        <translation>Het logboek van Brix was beschadigd: het is geen database die Brix kan lezen.</translation>
    </message>
    <message>
        <source>Brix cannot write its journal of games: the disk is full, or the file has reached the largest size the system allows.</source>
        <translation>Brix kan zijn logboek niet wegschrijven: de schijf is vol, of het bestand heeft de grootste omvang bereikt die het systeem toestaat.</translation>
    </message>
    <message>
        <source>Brix cannot write its journal of games: another program holds the file locked.</source>
        <translation>Brix kan zijn logboek niet wegschrijven: een ander programma houdt het bestand vergrendeld.</translation>
    </message>
    <message>
        <source>Brix cannot keep its journal of games: the file was written by a newer Brix.</source>
        <translation>Brix kan zijn logboek niet bijhouden: het bestand is geschreven door een nieuwere versie van Brix.</translation>
    </message>
    <message>
        <source>Brix cannot keep its journal of games: the file could not be read or written as expected.</source>
        <translation>Brix kan zijn logboek niet bijhouden: het bestand kon niet worden gelezen of geschreven zoals verwacht.</translation>
    </message>
    <message>
        <source>What was reported: %1</source>
        <extracomment>%1 is what the database reported, in English, for whoever looks into it.</extracomment>
        <translation>Wat er gemeld werd: %1</translation>
    </message>
    <message>
        <source>The games from now on are kept in the new journal.</source>
        <translation>De spellen vanaf nu worden in het nieuwe logboek bewaard.</translation>
    </message>
    <message>
        <source>You can play on as always, and the best score is kept as before. The games of this session are written as soon as the file can take them again.</source>
        <translation>Je kunt gewoon verder spelen, en de topscore wordt bewaard zoals altijd. De spellen van deze sessie worden weggeschreven zodra het bestand ze weer kan opnemen.</translation>
    </message>
    <message>
        <source>You can play on as always, and the best score is kept as before. The games of this session are not kept.</source>
        <translation>Je kunt gewoon verder spelen, en de topscore wordt bewaard zoals altijd. De spellen van deze sessie worden niet bewaard.</translation>
    </message>
    <message>
        <source>The file: %1</source>
        <extracomment>%1 is the journal file&apos;s full path.</extracomment>
        <translation>Het bestand: %1</translation>
    </message>
</context>
<context>
    <name>brix::PlayAssist</name>
    <message>
        <source>Undo	Ctrl+Z</source>
        <translation>Ongedaan maken	Ctrl+Z</translation>
    </message>
    <message>
        <source>Redo	Ctrl+Shift+Z</source>
        <translation>Herhalen	Ctrl+Shift+Z</translation>
    </message>
    <message>
        <source>Restart	Ctrl+R</source>
        <translation>Herstarten	Ctrl+R</translation>
    </message>
    <message>
        <source>Hint	H</source>
        <translation>Tip	H</translation>
    </message>
    <message>
        <source>Coach	C</source>
        <translation>Coach	C</translation>
    </message>
    <message>
        <source>View</source>
        <translation>Beeld</translation>
    </message>
    <message>
        <source>100 %	Ctrl+0</source>
        <translation>100%	Ctrl+0</translation>
    </message>
    <message>
        <source>150 %</source>
        <translation>150%</translation>
    </message>
    <message>
        <source>200 %</source>
        <translation>200%</translation>
    </message>
    <message>
        <source>300 %</source>
        <translation>300%</translation>
    </message>
    <message>
        <source>Fit to screen</source>
        <translation>Passend op scherm</translation>
    </message>
    <message>
        <source>Show the last jump</source>
        <translation>Laatste sprong tonen</translation>
    </message>
    <message>
        <source>Animate jumps</source>
        <translation>Sprongen animeren</translation>
    </message>
    <message>
        <source>Mark landing holes</source>
        <translation>Landingsgaten markeren</translation>
    </message>
    <message>
        <source>Large hint arrow</source>
        <translation>Grote tippijl</translation>
    </message>
</context>
<context>
    <name>brix::ProblemNames</name>
    <message>
        <source>Cross</source>
        <translation>Kruis</translation>
    </message>
    <message>
        <source>Plus</source>
        <translation>Plus</translation>
    </message>
    <message>
        <source>Fireplace</source>
        <translation>Haard</translation>
    </message>
    <message>
        <source>Arrow</source>
        <translation>Pijl</translation>
    </message>
    <message>
        <source>Pyramid</source>
        <translation>Piramide</translation>
    </message>
    <message>
        <source>Octagon</source>
        <translation>Achthoek</translation>
    </message>
    <message>
        <source>Diamond</source>
        <translation>Ruit</translation>
    </message>
    <message>
        <source>Double arrow</source>
        <translation>Dubbele pijl</translation>
    </message>
    <message>
        <source>Complement %1</source>
        <extracomment>A problem&apos;s name: one hole empty at the start (%1), and the last peg to end in it.</extracomment>
        <translation>Complement %1</translation>
    </message>
    <message>
        <source>%1 to %2</source>
        <extracomment>A problem&apos;s name: the hole empty at the start (%1), and the hole of the last peg (%2).</extracomment>
        <translation>%1 naar %2</translation>
    </message>
</context>
<context>
    <name>brix::ProblemWords</name>
    <message>
        <source>Easy</source>
        <translation>Makkelijk</translation>
    </message>
    <message>
        <source>Medium</source>
        <translation>Gemiddeld</translation>
    </message>
    <message>
        <source>Hard</source>
        <translation>Moeilijk</translation>
    </message>
    <message>
        <source>one peg anywhere</source>
        <translation>één pion ergens</translation>
    </message>
    <message>
        <source>one peg in %1</source>
        <translation>één pion in %1</translation>
    </message>
    <message>
        <source>The classic %1 shape; finish with %2.</source>
        <extracomment>%1 is the shape&apos;s name, %2 the goal (&quot;one peg in D4&quot;).</extracomment>
        <translation>De klassieke vorm ‘%1’; eindig met %2.</translation>
    </message>
    <message>
        <source>The standard game, as the menu starts it: every hole but %1 starts with a peg; finish with %2.</source>
        <translation>Het standaardspel, zoals het menu het start: elk gat behalve %1 begint met een pion; eindig met %2.</translation>
    </message>
    <message>
        <source>Every hole but %1 starts with a peg; finish with %2.</source>
        <translation>Elk gat behalve %1 begint met een pion; eindig met %2.</translation>
    </message>
    <message>
        <source>The board has no peg.</source>
        <translation>Er staat geen pion op het bord.</translation>
    </message>
    <message>
        <source>The start is already the goal: there is nothing to play.</source>
        <translation>De beginopstelling is al het doel: er valt niets te spelen.</translation>
    </message>
    <message>
        <source>No jump is possible, and the board is not %1.</source>
        <extracomment>%1 is the goal (&quot;one peg in D4&quot;).</extracomment>
        <translation>Er is geen sprong mogelijk, en het doel (%1) is niet bereikt.</translation>
    </message>
    <message>
        <source>At least two pegs always remain: no jump changes the position class (which of the board&apos;s diagonal lines, taken three apart, hold an odd number of pegs), and no single peg has this start&apos;s class.</source>
        <translation>Er blijven altijd minstens twee pionnen over: geen sprong verandert de stellingsklasse (welke diagonale lijnen van het bord, telkens om de drie samengenomen, een oneven aantal pionnen bevatten), en geen enkele losse pion heeft de klasse van deze beginopstelling.</translation>
    </message>
    <message>
        <source>One peg can never end in %1: no jump changes the position class (which of the board&apos;s diagonal lines, taken three apart, hold an odd number of pegs), and a peg in %1 is of another class than this start.</source>
        <translation>Eén pion kan nooit in %1 eindigen: geen sprong verandert de stellingsklasse (welke diagonale lijnen van het bord, telkens om de drie samengenomen, een oneven aantal pionnen bevatten), en een pion in %1 hoort bij een andere klasse dan deze beginopstelling.</translation>
    </message>
    <message>
        <source>No peg stands an even number of steps from %1 both across and up, and no jump ever puts one there again, so no peg can land in %1.</source>
        <translation>Geen enkele pion staat zowel horizontaal als verticaal een even aantal stappen van %1, en geen sprong zet er ooit weer een neer, dus geen pion kan in %1 landen.</translation>
    </message>
    <message>
        <source>The pegs stand too far from %1: weighing each peg 0.618 to the power of its steps from %1, no jump makes the total grow, and this start weighs less than one peg in %1.</source>
        <translation>De pionnen staan te ver van %1: weeg je elke pion als 0.618 tot de macht van zijn aantal stappen tot %1, dan laat geen sprong het totaal groeien, en deze beginopstelling weegt minder dan één pion in %1.</translation>
    </message>
    <message>
        <source>The engine tried every way of playing this start: none ends with %1.</source>
        <extracomment>%1 is the goal (&quot;one peg in D4&quot;).</extracomment>
        <translation>De engine heeft elke manier geprobeerd om deze beginopstelling te spelen: geen enkele eindigt met %1.</translation>
    </message>
    <message>
        <source>a space</source>
        <translation>een spatie</translation>
    </message>
    <message>
        <source>a tab</source>
        <translation>een tab</translation>
    </message>
    <message>
        <source>byte 0x%1</source>
        <extracomment>A character that cannot be shown, by its value: &quot;byte 0x0d&quot;.</extracomment>
        <translation>byte 0x%1</translation>
    </message>
    <message>
        <source>the position is empty</source>
        <translation>de stelling is leeg</translation>
    </message>
    <message>
        <source>the position has no peg</source>
        <translation>de stelling heeft geen pion</translation>
    </message>
    <message>
        <source>a position line has %1 characters, one per hole from A1 to G3, but this one has %2</source>
        <translation>een stellingsregel heeft %1 tekens, één per gat van A1 tot G3, maar deze heeft er %2</translation>
    </message>
    <message>
        <source>character %1 (hole %2) is %3; use &apos;o&apos; for a peg and &apos;.&apos; for an empty hole</source>
        <extracomment>%3 is the character found: &quot;&apos;x&apos;&quot;, &quot;a space&quot;, &quot;a tab&quot; or &quot;byte 0x0d&quot;.</extracomment>
        <translation>teken %1 (gat %2) is %3; gebruik &apos;o&apos; voor een pion en &apos;.&apos; voor een leeg gat</translation>
    </message>
    <message>
        <source>a board picture has %1 rows, row 7 first, but this one has %2</source>
        <translation>een tekening van het bord heeft %1 regels, regel 7 bovenaan, maar deze heeft er %2</translation>
    </message>
    <message>
        <source>row %1 of the picture is wider than the %2 columns A to G</source>
        <translation>regel %1 van de tekening is breder dan de %2 kolommen A tot G</translation>
    </message>
    <message>
        <source>row %1 of the picture, column %2 is off the board and must be a space, not %3</source>
        <extracomment>%3 is the character found: &quot;&apos;x&apos;&quot;, &quot;a tab&quot; or &quot;byte 0x0d&quot;.</extracomment>
        <translation>regel %1 van de tekening, kolom %2 ligt buiten het bord en moet een spatie zijn, niet %3</translation>
    </message>
    <message>
        <source>row %1 of the picture, column %2 (hole %3) is %4; use &apos;o&apos; for a peg and &apos;.&apos; for an empty hole</source>
        <extracomment>%4 is the character found: &quot;&apos;x&apos;&quot;, &quot;a space&quot;, &quot;a tab&quot; or &quot;byte 0x0d&quot;.</extracomment>
        <translation>regel %1 van de tekening, kolom %2 (gat %3) is %4; gebruik &apos;o&apos; voor een pion en &apos;.&apos; voor een leeg gat</translation>
    </message>
</context>
<context>
    <name>brix::ProblemsWindow</name>
    <message>
        <source>Not a board: %1</source>
        <translation>Geen geldig bord: %1</translation>
    </message>
    <message>
        <source>✓ With help</source>
        <translation>✓ Met hulp</translation>
    </message>
    <message>
        <source>Solved with a hint or the coach&apos;s solution shown: solve it without them for the full mark</source>
        <translation>Opgelost met een tip of met de getoonde oplossing van de coach: los hem zonder hulp op voor de volle markering</translation>
    </message>
    <message>
        <source>%1 of %2 solved</source>
        <translation>%1 van %2 opgelost</translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <extracomment>A level of the problems list and how many problems it has: &quot;Easy (12)&quot;.</extracomment>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <source>Brix Problems</source>
        <translation>Brix-puzzels</translation>
    </message>
    <message>
        <source>Problem</source>
        <translation>Puzzel</translation>
    </message>
    <message>
        <source>Start</source>
        <extracomment>Column: the picture of the problem&apos;s start.</extracomment>
        <translation>Begin</translation>
    </message>
    <message>
        <source>Goal</source>
        <extracomment>Column: the picture of the hole the last peg must end in.</extracomment>
        <translation>Doel</translation>
    </message>
    <message>
        <source>Solved</source>
        <extracomment>Column: the player&apos;s mark, and a level&apos;s &quot;3 of 12 solved&quot;.</extracomment>
        <translation>Opgelost</translation>
    </message>
    <message>
        <source>Moves</source>
        <extracomment>Column: the fewest moves (a peg&apos;s run of jumps counting once) of the player&apos;s solution.</extracomment>
        <translation>Zetten</translation>
    </message>
    <message>
        <source>Play on the clean board</source>
        <translation>Spelen op het eenvoudige bord</translation>
    </message>
    <message>
        <source>Play on the skin board</source>
        <translation>Spelen op het skinbord</translation>
    </message>
    <message>
        <source>Your own problem</source>
        <translation>Eigen puzzel</translation>
    </message>
    <message>
        <source>The start as a picture of the board: 7 rows from the top, &apos;o&apos; for a peg, &apos;.&apos; for an empty hole, a space where the board has no hole. The goal: the hole of the last peg (A1 to G3), or &quot;anywhere&quot;.</source>
        <extracomment>&quot;anywhere&quot; is what the player types: keep it in English, as the goal box reads only that.</extracomment>
        <translation>De beginopstelling als tekening van het bord: 7 regels van boven naar beneden, &apos;o&apos; voor een pion, &apos;.&apos; voor een leeg gat, een spatie waar het bord geen gat heeft. Het doel: het gat van de laatste pion (A1 tot G3), of ‘anywhere’.</translation>
    </message>
    <message>
        <source>Goal:</source>
        <translation>Doel:</translation>
    </message>
    <message>
        <source>Check</source>
        <translation>Controleren</translation>
    </message>
    <message>
        <source>Play it on the clean board</source>
        <translation>Spelen op het eenvoudige bord</translation>
    </message>
    <message>
        <source>Play it on the skin board</source>
        <translation>Spelen op het skinbord</translation>
    </message>
    <message>
        <source>anywhere</source>
        <extracomment>The goal column of a problem whose last peg may end in any hole.</extracomment>
        <translation>ergens</translation>
    </message>
    <message>
        <source>✓ Solved</source>
        <translation>✓ Opgelost</translation>
    </message>
    <message>
        <source>The goal is a hole&apos;s name, A1 to G3, or &quot;anywhere&quot;.</source>
        <extracomment>&quot;anywhere&quot; is what the player types: keep it in English, as the goal box reads only that.</extracomment>
        <translation>Het doel is de naam van een gat, A1 tot G3, of ‘anywhere’.</translation>
    </message>
    <message>
        <source>Your problem</source>
        <translation>Jouw puzzel</translation>
    </message>
    <message>
        <source>Refused: %1</source>
        <translation>Geweigerd: %1</translation>
    </message>
    <message>
        <source>Checking…</source>
        <translation>Bezig met controleren…</translation>
    </message>
    <message numerus="yes">
        <source>Soluble: the engine found a way in %n jumps.</source>
        <translation>
            <numerusform>Oplosbaar: de engine vond een oplossing in %n sprong.</numerusform>
            <numerusform>Oplosbaar: de engine vond een oplossing in %n sprongen.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>brix::RecentChart</name>
    <message>
        <source>Pegs left in the last finished game</source>
        <translation>Pionnen over in het laatste voltooide spel</translation>
    </message>
    <message>
        <source>Pegs left in the last %1 finished games</source>
        <translation>Pionnen over in de laatste %1 voltooide spellen</translation>
    </message>
    <message>
        <source>no finished games</source>
        <translation>geen voltooide spellen</translation>
    </message>
    <message>
        <source>Pegs left over the last games: none finished yet</source>
        <translation>Pionnen over in de laatste spellen: nog geen enkel voltooid</translation>
    </message>
    <message>
        <source>Pegs left over the last %1 finished games</source>
        <translation>Pionnen over in de laatste %1 voltooide spellen</translation>
    </message>
    <message>
        <source>older  →  newer</source>
        <translation>ouder  →  nieuwer</translation>
    </message>
</context>
<context>
    <name>brix::SkinLoader</name>
    <message>
        <source>The skin &apos;%1&apos; cannot be loaded: its file &apos;%2&apos; is missing or cannot be read.</source>
        <extracomment>A skin&apos;s name, then one of its bitmap files.</extracomment>
        <translation>De skin &apos;%1&apos; kan niet worden geladen: het bestand &apos;%2&apos; ontbreekt of kan niet worden gelezen.</translation>
    </message>
    <message>
        <source>The skin &apos;%1&apos; cannot be loaded: its file &apos;%2&apos; is not a picture that can be read.</source>
        <translation>De skin &apos;%1&apos; kan niet worden geladen: het bestand &apos;%2&apos; is geen leesbare afbeelding.</translation>
    </message>
    <message>
        <source>The skin &apos;%1&apos; cannot be loaded: its file &apos;%2&apos; is too large (%3 x %4 pixels; a skin bitmap may have at most %5 x %5).</source>
        <translation>De skin &apos;%1&apos; kan niet worden geladen: het bestand &apos;%2&apos; is te groot (%3 x %4 pixels; een skinbitmap mag hoogstens %5 x %5 zijn).</translation>
    </message>
    <message>
        <source>The skin &apos;%1&apos; cannot be loaded: its file &apos;%2&apos; is cut short (%3 bytes where its header needs %4).</source>
        <translation>De skin &apos;%1&apos; kan niet worden geladen: het bestand &apos;%2&apos; is afgekapt (%3 bytes, terwijl de header er %4 nodig heeft).</translation>
    </message>
    <message>
        <source>The skin &apos;%1&apos; cannot be loaded: its file &apos;%2&apos; makes the skin too large (%3 pixels in all; a skin may have at most %4).</source>
        <translation>De skin &apos;%1&apos; kan niet worden geladen: het bestand &apos;%2&apos; maakt de skin te groot (%3 pixels in totaal; een skin mag er hoogstens %4 hebben).</translation>
    </message>
    <message>
        <source>The skin &apos;%1&apos; cannot be loaded: its name is not a folder inside &apos;Skins&apos;.</source>
        <translation>De skin &apos;%1&apos; kan niet worden geladen: de naam is geen map in &apos;Skins&apos;.</translation>
    </message>
</context>
<context>
    <name>brix::StatisticsWindow</name>
    <message>
        <source>Games in the journal that could not be read: %1. The figures, the charts and the list leave them out.
The file: %2</source>
        <translation>Spellen in het logboek die niet gelezen konden worden: %1. De cijfers, de grafieken en de lijst laten ze weg.
Het bestand: %2</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Datum</translation>
    </message>
    <message>
        <source>Board</source>
        <translation>Bord</translation>
    </message>
    <message>
        <source>Pegs left</source>
        <translation>Pionnen over</translation>
    </message>
    <message>
        <source>Outcome</source>
        <translation>Uitkomst</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Hulp</translation>
    </message>
    <message>
        <source>Clean</source>
        <translation>Eenvoudig</translation>
    </message>
    <message>
        <source>yes</source>
        <translation>ja</translation>
    </message>
    <message>
        <source>Unfinished</source>
        <translation>Onvoltooid</translation>
    </message>
    <message>
        <source>Record</source>
        <translation>Topscore</translation>
    </message>
    <message>
        <source>Finished</source>
        <translation>Voltooid</translation>
    </message>
    <message>
        <source>Brix Statistics</source>
        <translation>Brix-statistieken</translation>
    </message>
    <message>
        <source>&amp;Board:</source>
        <translation>&amp;Bord:</translation>
    </message>
    <message>
        <source>&lt;b&gt;All games&lt;/b&gt;</source>
        <translation>&lt;b&gt;Alle spellen&lt;/b&gt;</translation>
    </message>
    <message>
        <source>&lt;b&gt;Without help&lt;/b&gt;</source>
        <translation>&lt;b&gt;Zonder hulp&lt;/b&gt;</translation>
    </message>
    <message>
        <source>Games played</source>
        <translation>Gespeelde spellen</translation>
    </message>
    <message>
        <source>Games finished</source>
        <translation>Voltooide spellen</translation>
    </message>
    <message>
        <source>One peg in D4 (perfect)</source>
        <translation>Eén pion in D4 (perfect)</translation>
    </message>
    <message>
        <source>One peg elsewhere</source>
        <translation>Eén pion elders</translation>
    </message>
    <message>
        <source>Average pegs left</source>
        <translation>Gemiddeld aantal pionnen over</translation>
    </message>
    <message>
        <source>Best pegs left</source>
        <translation>Minste pionnen over</translation>
    </message>
    <message>
        <source>Longest run of one-peg finishes</source>
        <translation>Langste reeks met één pion over</translation>
    </message>
    <message>
        <source>Past games, newest first</source>
        <translation>Eerdere spellen, nieuwste eerst</translation>
    </message>
    <message>
        <source>&amp;Replay in Coach</source>
        <translation>&amp;Naspelen in coach</translation>
    </message>
    <message>
        <source>&amp;Export…</source>
        <translation>&amp;Exporteren…</translation>
    </message>
    <message>
        <source>The journal cannot be read: %1
The file: %2</source>
        <translation>Het logboek kan niet worden gelezen: %1
Het bestand: %2</translation>
    </message>
    <message>
        <source>No games yet: every game played from now on is kept here.</source>
        <translation>Nog geen spellen: elk spel dat je vanaf nu speelt, wordt hier bewaard.</translation>
    </message>
    <message>
        <source>All boards</source>
        <translation>Alle borden</translation>
    </message>
    <message>
        <source>&amp;Continue Game</source>
        <translation>Spel &amp;voortzetten</translation>
    </message>
    <message>
        <source>This game cannot be read from the journal%1.

The file: %2</source>
        <translation>Dit spel kan niet uit het logboek worden gelezen%1.

Het bestand: %2</translation>
    </message>
    <message>
        <source>Export Games</source>
        <translation>Spellen exporteren</translation>
    </message>
    <message>
        <source>CSV files (*.csv);;All files (*)</source>
        <translation>CSV-bestanden (*.csv);;Alle bestanden (*)</translation>
    </message>
    <message>
        <source>The games could not be written to %1.</source>
        <translation>De spellen konden niet naar %1 worden geschreven.</translation>
    </message>
</context>
<context>
    <name>brix::frmMenu</name>
    <message>
        <source>Are You Sure You Want To Reset The Scores?</source>
        <translation>Weet je zeker dat je de topscore wilt resetten?</translation>
    </message>
    <message>
        <source>Are You Sure?</source>
        <translation>Weet je het zeker?</translation>
    </message>
    <message>
        <source>If the Scores are not saved then place a text file called bestscore.ini with %~% on the first line at the folder location of this program.</source>
        <translation>Als de scores niet worden opgeslagen, zet dan in de map van dit programma een tekstbestand met de naam bestscore.ini met %~% op de eerste regel.</translation>
    </message>
    <message>
        <source>The scores could not be reset: bestscore.ini in the program folder cannot be written. The best score stays as it was.</source>
        <translation>De topscore kon niet worden gereset: bestscore.ini in de programmamap kan niet worden beschreven. De topscore blijft zoals hij was.</translation>
    </message>
    <message>
        <source>Brix Menu</source>
        <translation>Brix-menu</translation>
    </message>
    <message>
        <source>Play Clean Style</source>
        <translation>Eenvoudig spelen</translation>
    </message>
    <message>
        <source>Play The Boring Clean Version</source>
        <translation>Speel de saaie eenvoudige versie</translation>
    </message>
    <message>
        <source>Select A Skin To Play</source>
        <translation>Kies een skin om mee te spelen</translation>
    </message>
    <message>
        <source>Play Skin Style</source>
        <translation>Met skin spelen</translation>
    </message>
    <message>
        <source>Make Sure To First Select A Skin</source>
        <translation>Kies eerst een skin</translation>
    </message>
    <message>
        <source>Download Some Skins At</source>
        <translation>Download skins op</translation>
    </message>
    <message>
        <source>Brix by the Brix team</source>
        <translation>Brix door het Brix-team</translation>
    </message>
    <message>
        <source>Best Score</source>
        <translation>Topscore</translation>
    </message>
    <message>
        <source>Click If Scores don&apos;t Show</source>
        <translation>Klik als er geen score verschijnt</translation>
    </message>
    <message>
        <source>Clear Score</source>
        <translation>Score wissen</translation>
    </message>
    <message>
        <source>Reset The Score</source>
        <translation>Topscore resetten</translation>
    </message>
    <message>
        <source>No Scores Found</source>
        <translation>Geen score gevonden</translation>
    </message>
    <message>
        <source>Something Is Wrong</source>
        <translation>Er is iets mis</translation>
    </message>
    <message>
        <source>Something Is Wrong. No SkinList was found.</source>
        <translation>Er is iets mis. Er is geen skinlijst gevonden.</translation>
    </message>
    <message>
        <source>No skins in &apos;Skins&apos; folder. Unable to load. Please put skins in the &apos;Skins&apos; folder first.</source>
        <translation>Geen skins in de map &apos;Skins&apos;. Laden is niet mogelijk. Zet eerst skins in de map &apos;Skins&apos;.</translation>
    </message>
    <message>
        <source>ERROR: No Skins In &apos;Skins&apos; Folder</source>
        <translation>FOUT: geen skins in de map &apos;Skins&apos;</translation>
    </message>
    <message>
        <source>No Skin was selected.</source>
        <translation>Er is geen skin gekozen.</translation>
    </message>
    <message>
        <source>The skin list cannot be brought up to date: neither RunCheck.bat nor SkinsList.txt can be written in the program folder. The skins of the last listing are offered.</source>
        <translation>De skinlijst kan niet worden bijgewerkt: RunCheck.bat en SkinsList.txt kunnen geen van beide in de programmamap worden geschreven. De skins van de vorige lijst worden aangeboden.</translation>
    </message>
</context>
</TS>
