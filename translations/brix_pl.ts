<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pl">
<context>
    <name>brix</name>
    <message>
        <source>The journal of this run&apos;s games, which Statistics shows, will not be kept either.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No journal of games is kept either.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 cannot be made or written</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>neither XDG_DATA_HOME nor HOME names an absolute folder</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Brix cannot keep its files in a folder of your own: %1.

For this run they are kept in %2, which is removed when Brix ends: a best score set now will not be kept.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Brix cannot keep its files in a folder of your own: %1, and no folder for this run could be made either.

Every game plays as ever, but no score is kept and no skin is offered.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>brix::CoachWindow</name>
    <message>
        <source>Finished with %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No jump is left: the game is over.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>reached</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>not played: Redo plays it</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This game&apos;s board is closed. To play the problem again, open Brix Problems (P on a board). &quot;Copy game&quot; puts this game on the clipboard.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This game&apos;s board is closed. To step through it, open Brix Statistics (S on a board), choose the game and press &quot;Replay in Coach&quot;.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>brix::FinishesChart</name>
    <message>
        <source>%1 left: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Finished games by pegs left</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>no finished games</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>pegs left</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>brix::Forms</name>
    <message>
        <source>Statistics	S</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Statistics</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Problems	P</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Problems</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Brix: The Game</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Brix Statistics</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>brix::Help</name>
    <message>
        <source>Peg solitaire on the 33-hole cross board: jump pegs until as few as possible are left.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>About Brix</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;p&gt;%1.&lt;/p&gt;&lt;p&gt;Brix is free software under the GNU General Public License, version 3 or (at your option) any later version (%2). It comes with NO WARRANTY.&lt;/p&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>About Qt</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Help	F1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;p&gt;The guide is missing from this build.&lt;/p&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Brix Help</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>brix::JournalNotice</name>
    <message>
        <source>Brix Journal</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>brix::PlayAssist</name>
    <message>
        <source>Undo	Ctrl+Z</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Redo	Ctrl+Shift+Z</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Restart	Ctrl+R</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hint	H</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Coach	C</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>brix::ProblemsWindow</name>
    <message>
        <source>Not a board: %1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>brix::RecentChart</name>
    <message>
        <source>Pegs left in the last finished game</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pegs left in the last %1 finished games</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>no finished games</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pegs left over the last games: none finished yet</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pegs left over the last %1 finished games</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>older  →  newer</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>brix::StatisticsWindow</name>
    <message>
        <source>Games in the journal that could not be read: %1. The figures, the charts and the list leave them out.
The file: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Date</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Board</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pegs left</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Outcome</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Help</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Clean</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>yes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unfinished</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Record</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Finished</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Brix Statistics</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Board:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;b&gt;All games&lt;/b&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;b&gt;Without help&lt;/b&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Games played</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Games finished</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>One peg in D4 (perfect)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>One peg elsewhere</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Average pegs left</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Best pegs left</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Longest run of one-peg finishes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Past games, newest first</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Replay in Coach</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Export…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The journal cannot be read: %1
The file: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No games yet: every game played from now on is kept here.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>All boards</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Continue Game</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This game cannot be read from the journal%1.

The file: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Export Games</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>CSV files (*.csv);;All files (*)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The games could not be written to %1.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>brix::frmMenu</name>
    <message>
        <source>Are You Sure You Want To Reset The Scores?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Are You Sure?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>If the Scores are not saved then place a text file called bestscore.ini with %~% on the first line at the folder location of this program.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The scores could not be reset: bestscore.ini in the program folder cannot be written. The best score stays as it was.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Brix Menu</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Play Clean Style</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Play The Boring Clean Version</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select A Skin To Play</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Play Skin Style</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Make Sure To First Select A Skin</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Download Some Skins At</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Brix by the Brix team</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Best Score</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Click If Scores don&apos;t Show</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Clear Score</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reset The Score</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No Scores Found</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Something Is Wrong</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Something Is Wrong. No SkinList was found.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No skins in &apos;Skins&apos; folder. Unable to load. Please put skins in the &apos;Skins&apos; folder first.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ERROR: No Skins In &apos;Skins&apos; Folder</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No Skin was selected.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The skin list cannot be brought up to date: neither RunCheck.bat nor SkinsList.txt can be written in the program folder. The skins of the last listing are offered.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
</TS>
