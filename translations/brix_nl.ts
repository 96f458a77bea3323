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
        <source>Brix: The Game</source>
        <translation>Brix: het spel</translation>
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
        <translation>Geen geldig bord: %1</translation>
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
