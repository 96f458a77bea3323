<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de">
<context>
    <name>brix</name>
    <message>
        <source>The journal of this run&apos;s games, which Statistics shows, will not be kept either.</source>
        <translation>Auch das Spielprotokoll der Partien dieser Sitzung, das die Statistik anzeigt, wird nicht aufbewahrt.</translation>
    </message>
    <message>
        <source>No journal of games is kept either.</source>
        <translation>Auch ein Spielprotokoll wird nicht geführt.</translation>
    </message>
    <message>
        <source>%1 cannot be made or written</source>
        <translation>%1 kann nicht angelegt oder beschrieben werden</translation>
    </message>
    <message>
        <source>neither XDG_DATA_HOME nor HOME names an absolute folder</source>
        <translation>weder XDG_DATA_HOME noch HOME nennt einen absoluten Ordner</translation>
    </message>
    <message>
        <source>Brix cannot keep its files in a folder of your own: %1.

For this run they are kept in %2, which is removed when Brix ends: a best score set now will not be kept.</source>
        <translation>Brix kann seine Dateien nicht in einem eigenen Ordner für dich ablegen: %1.

Für diese Sitzung liegen sie in %2; dieser Ordner wird beim Beenden von Brix gelöscht: Ein jetzt aufgestellter Rekord bleibt nicht erhalten.</translation>
    </message>
    <message>
        <source>Brix cannot keep its files in a folder of your own: %1, and no folder for this run could be made either.

Every game plays as ever, but no score is kept and no skin is offered.</source>
        <translation>Brix kann seine Dateien nicht in einem eigenen Ordner für dich ablegen: %1, und auch ein Ordner für diese Sitzung ließ sich nicht anlegen.

Jede Partie läuft wie gewohnt, aber es wird kein Rekord gespeichert und kein Skin angeboten.</translation>
    </message>
    <message>
        <source>Brix: peg solitaire on the 33-hole cross board.

Brix keeps its best score and skin listing beside the program when that folder can be
written; an installed Brix keeps them in $XDG_DATA_HOME/brix (~/.local/share/brix),
whose Skins folder takes the player&apos;s own skins. F1 in any window opens Brix Help.
Licence: GPL-3.0-or-later.</source>
        <extracomment>brix --help: what the program is. Keep the lines within 80 characters, as a terminal shows them.</extracomment>
        <translation>Brix: Solitär auf dem Kreuzbrett mit 33 Löchern.

Brix speichert Rekord und Skin-Liste neben dem Programm, wenn dieser Ordner
beschreibbar ist; installiert in $XDG_DATA_HOME/brix (~/.local/share/brix),
wo eigene Skins in den Ordner Skins gehören. F1 öffnet überall die Brix-Hilfe.
Lizenz: GPL-3.0-or-later.</translation>
    </message>
    <message>
        <source>CODE</source>
        <extracomment>brix --help: the --lang option&apos;s value, as the option&apos;s text below names it.</extracomment>
        <translation>CODE</translation>
    </message>
    <message>
        <source>Speak the language %1 (de, fr, pt_BR, ...) for this run instead of the system&apos;s.</source>
        <extracomment>brix --help: what --lang does; %1 is the value&apos;s name, translated above.</extracomment>
        <translation>Für diese Sitzung die Sprache %1 (de, fr, pt_BR, ...) statt der des Systems verwenden.</translation>
    </message>
    <message>
        <source>Brix takes no arguments: %1</source>
        <translation>Brix nimmt keine Argumente an: %1</translation>
    </message>
    <message>
        <source>Brix takes a language code such as de or pt_BR, not &apos;%1&apos;.</source>
        <translation>Brix erwartet einen Sprachcode wie de oder pt_BR, nicht „%1“.</translation>
    </message>
    <message>
        <source>Try &apos;%1&apos;.</source>
        <extracomment>After a command line brix does not take; the command itself stays as it is.</extracomment>
        <translation>Siehe „%1“.</translation>
    </message>
</context>
<context>
    <name>brix::BoardWindow</name>
    <message>
        <source>%1 · Goal: %2</source>
        <translation>%1 · Ziel: %2</translation>
    </message>
    <message>
        <source>Next unsolved problem: %1.</source>
        <translation>Nächste ungelöste Aufgabe: %1.</translation>
    </message>
    <message>
        <source>Play %1</source>
        <translation>%1 spielen</translation>
    </message>
    <message>
        <source>%1, empty</source>
        <extracomment>Spoken by a screen reader for one hole of the board: its name (A1 to G3), then what it holds.</extracomment>
        <translation>%1, leer</translation>
    </message>
    <message>
        <source>%1, peg</source>
        <extracomment>Spoken by a screen reader for one hole of the board: its name (A1 to G3), then what it holds.</extracomment>
        <translation>%1, Stein</translation>
    </message>
    <message>
        <source>%1, picked up</source>
        <extracomment>Spoken by a screen reader for the hole whose peg the player has picked up to jump with.</extracomment>
        <translation>%1, aufgenommen</translation>
    </message>
    <message>
        <source>%1 pegs left</source>
        <translation>%1 Steine übrig</translation>
    </message>
    <message numerus="yes">
        <source>%n peg left</source>
        <extracomment>Spoken by a screen reader for the count of pegs left on the board.</extracomment>
        <translation>
            <numerusform>%n Stein übrig</numerusform>
            <numerusform>%n Steine übrig</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n pegs left</source>
        <translation>
            <numerusform>%n Stein übrig</numerusform>
            <numerusform>%n Steine übrig</numerusform>
        </translation>
    </message>
    <message>
        <source>Showing every possible jump as an arrow</source>
        <extracomment>Spoken by a screen reader for the &quot;Show All Moves&quot; button or picture, which toggles the arrows.</extracomment>
        <translation>Jeder mögliche Sprung wird als Pfeil gezeigt</translation>
    </message>
    <message>
        <source>Jump arrows hidden</source>
        <translation>Sprungpfeile ausgeblendet</translation>
    </message>
    <message numerus="yes">
        <source>Brix Problem: %1, %n pegs to %2</source>
        <extracomment>A board&apos;s title while it holds a problem: the problem&apos;s name, its pegs at the start and its goal.</extracomment>
        <translation>
            <numerusform>Brix-Aufgabe: %1, %n Stein → %2</numerusform>
            <numerusform>Brix-Aufgabe: %1, %n Steine → %2</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Solved: %1, %2 in %n jumps.</source>
        <extracomment>The box that ends a problem reached: the problem&apos;s name, its goal and the count of jumps it took.</extracomment>
        <translation>
            <numerusform>Gelöst: %1, %2 in %n Sprung.</numerusform>
            <numerusform>Gelöst: %1, %2 in %n Sprüngen.</numerusform>
        </translation>
    </message>
    <message>
        <source>Solved</source>
        <extracomment>The title of the box that ends a problem reached.</extracomment>
        <translation>Gelöst</translation>
    </message>
    <message numerus="yes">
        <source>No jump is left, with %n peg on the board: the goal, %1, was not reached. Undo (Ctrl+Z) or restart (Ctrl+R) to try again.</source>
        <extracomment>The box that ends a problem whose goal was missed: the pegs left and the goal.</extracomment>
        <translation>
            <numerusform>Kein Sprung mehr möglich, %n Stein bleibt auf dem Brett: Das Ziel, %1, ist nicht erreicht. Rückgängig (Ctrl+Z) oder Neustart (Ctrl+R) für einen neuen Versuch.</numerusform>
            <numerusform>Kein Sprung mehr möglich, %n Steine bleiben auf dem Brett: Das Ziel, %1, ist nicht erreicht. Rückgängig (Ctrl+Z) oder Neustart (Ctrl+R) für einen neuen Versuch.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>No jump is left, with %n pegs on the board: the goal, %1, was not reached. Undo (Ctrl+Z) or restart (Ctrl+R) to try again.</source>
        <translation>
            <numerusform>Kein Sprung mehr möglich, %n Stein bleibt auf dem Brett: Das Ziel, %1, ist nicht erreicht. Rückgängig (Ctrl+Z) oder Neustart (Ctrl+R) für einen neuen Versuch.</numerusform>
            <numerusform>Kein Sprung mehr möglich, %n Steine bleiben auf dem Brett: Das Ziel, %1, ist nicht erreicht. Rückgängig (Ctrl+Z) oder Neustart (Ctrl+R) für einen neuen Versuch.</numerusform>
        </translation>
    </message>
    <message>
        <source>No Jump Left</source>
        <extracomment>The title of the box that ends a problem whose goal was missed.</extracomment>
        <translation>Kein Sprung mehr</translation>
    </message>
    <message>
        <source>Show All Moves</source>
        <extracomment>The clean board&apos;s button that shows or hides an arrow for every jump; it wraps on two lines.</extracomment>
        <translation>Alle Züge zeigen</translation>
    </message>
    <message>
        <source>Pegs  Left</source>
        <extracomment>The clean board&apos;s label beside the count of pegs left; it wraps on two lines in a narrow room.</extracomment>
        <translation>Steine übrig</translation>
    </message>
    <message>
        <source>Brix Play</source>
        <extracomment>The clean board&apos;s title.</extracomment>
        <translation>Brix-Spiel</translation>
    </message>
    <message>
        <source>Exit</source>
        <extracomment>Spoken by a screen reader for the skin board&apos;s exit picture.</extracomment>
        <translation>Beenden</translation>
    </message>
    <message>
        <source>Brix: The Game</source>
        <extracomment>The skin board&apos;s title, which the window system shows in its task list (the skin has no title bar).</extracomment>
        <translation>Brix: Das Spiel</translation>
    </message>
    <message>
        <source>No more moves! You beat or tied the Best Score What is your name?</source>
        <translation>Keine Züge mehr! Du hast den Rekord übertroffen oder eingestellt. Wie heißt du?</translation>
    </message>
    <message>
        <source>No Moves Left!</source>
        <translation>Keine Züge mehr!</translation>
    </message>
    <message>
        <source>No more moves! Sorry you did not beat the High Score. Try Again</source>
        <translation>Keine Züge mehr! Leider hast du den Rekord nicht übertroffen. Versuch es noch einmal.</translation>
    </message>
    <message>
        <source>No More Moves</source>
        <translation>Keine Züge mehr</translation>
    </message>
    <message>
        <source>Your score could not be saved to bestscore.ini in the program folder, which cannot be written. The best score stays as it was.</source>
        <translation>Dein Rekord konnte nicht gespeichert werden: bestscore.ini im Programmordner lässt sich nicht schreiben. Der Rekord bleibt, wie er war.</translation>
    </message>
</context>
<context>
    <name>brix::CoachWindow</name>
    <message>
        <source>Finished with %1</source>
        <translation>Endstand: %1</translation>
    </message>
    <message>
        <source>No jump is left: the game is over.</source>
        <translation>Kein Sprung mehr möglich: Die Partie ist vorbei.</translation>
    </message>
    <message>
        <source>reached</source>
        <translation>erreicht</translation>
    </message>
    <message>
        <source>not played: Redo plays it</source>
        <translation>nicht gespielt: Wiederholen spielt ihn</translation>
    </message>
    <message>
        <source>This game&apos;s board is closed. To play the problem again, open Brix Problems (P on a board). &quot;Copy game&quot; puts this game on the clipboard.</source>
        <translation>Das Brett dieser Partie ist geschlossen. Um die Aufgabe erneut zu spielen, öffne Brix-Aufgaben (P auf einem Brett). „Partie kopieren“ legt diese Partie in die Zwischenablage.</translation>
    </message>
    <message>
        <source>This game&apos;s board is closed. To step through it, open Brix Statistics (S on a board), choose the game and press &quot;Replay in Coach&quot;.</source>
        <translation>Das Brett dieser Partie ist geschlossen. Um sie Schritt für Schritt durchzugehen, öffne die Brix-Statistik (S auf einem Brett), wähle die Partie und klicke auf „Im Trainer nachspielen“.</translation>
    </message>
    <message>
        <source>the goal was lost here, and every one-peg finish with it</source>
        <translation>hier ging das Ziel verloren und mit ihm jeder Endstand mit einem Stein</translation>
    </message>
    <message>
        <source>the goal was lost here</source>
        <translation>hier ging das Ziel verloren</translation>
    </message>
    <message>
        <source>still possible</source>
        <translation>noch möglich</translation>
    </message>
    <message>
        <source>no longer possible</source>
        <translation>nicht mehr möglich</translation>
    </message>
    <message>
        <source>1 peg</source>
        <translation>1 Stein</translation>
    </message>
    <message numerus="yes">
        <source>%n pegs</source>
        <translation>
            <numerusform>%n Stein</numerusform>
            <numerusform>%n Steine</numerusform>
        </translation>
    </message>
    <message>
        <source>Goal: %1 — %2</source>
        <extracomment>%1 is the problem&apos;s goal (&quot;one peg in E6&quot;), %2 whether it can still be reached.</extracomment>
        <translation>Ziel: %1 — %2</translation>
    </message>
    <message>
        <source>One peg in the centre: %1</source>
        <extracomment>%1 says whether it can still be reached.</extracomment>
        <translation>Ein Stein in der Mitte: %1</translation>
    </message>
    <message>
        <source>Jumps that keep a one-peg finish: %1</source>
        <translation>Sprünge, die einen Endstand mit einem Stein offenhalten: %1</translation>
    </message>
    <message>
        <source>Brix Coach</source>
        <translation>Brix-Trainer</translation>
    </message>
    <message>
        <source>The game so far:</source>
        <translation>Bisherige Partie:</translation>
    </message>
    <message>
        <source>Copy game</source>
        <translation>Partie kopieren</translation>
    </message>
    <message>
        <source>Show a solution</source>
        <translation>Lösung zeigen</translation>
    </message>
    <message>
        <source>One peg anywhere: %1</source>
        <translation>Ein Stein irgendwo: %1</translation>
    </message>
    <message>
        <source>%1 of %2</source>
        <extracomment>How many of the jumps possible now keep a one-peg finish: &quot;3 of 4&quot;.</extracomment>
        <translation>%1 von %2</translation>
    </message>
    <message>
        <source>Best finish from here: %1</source>
        <translation>Bester Endstand von hier: %1</translation>
    </message>
    <message>
        <source>Jumps possible now: %1</source>
        <translation>Jetzt mögliche Sprünge: %1</translation>
    </message>
    <message>
        <source>No game is open.</source>
        <translation>Keine Partie geöffnet.</translation>
    </message>
    <message>
        <source>Pegs left: %1</source>
        <translation>Übrige Steine: %1</translation>
    </message>
    <message>
        <source>Hint: no jump is left.</source>
        <translation>Tipp: Kein Sprung mehr möglich.</translation>
    </message>
    <message>
        <source>Hint: no finish with one peg is left. The jump shown keeps the best finish from here, %1.</source>
        <extracomment>%1 is a number of pegs: &quot;2 pegs&quot;.</extracomment>
        <translation>Tipp: Kein Endstand mit einem Stein mehr möglich. Der gezeigte Sprung hält den besten Endstand von hier in Reichweite: %1.</translation>
    </message>
    <message>
        <source>Start</source>
        <extracomment>The game list&apos;s first line: the position before the first jump.</extracomment>
        <translation>Start</translation>
    </message>
    <message>
        <source>Click to go back to just before this jump</source>
        <translation>Klicken, um direkt vor diesen Sprung zurückzugehen</translation>
    </message>
    <message>
        <source>the last one-peg finish was lost here</source>
        <translation>hier ging der letzte mögliche Endstand mit einem Stein verloren</translation>
    </message>
    <message>
        <source>the centre finish was lost here, and every one-peg finish with it</source>
        <translation>hier ging der Endstand in der Mitte verloren und mit ihm jeder Endstand mit einem Stein</translation>
    </message>
    <message>
        <source>the centre finish was lost here</source>
        <translation>hier ging der Endstand in der Mitte verloren</translation>
    </message>
    <message>
        <source>Looking for a solution…</source>
        <translation>Suche nach einer Lösung…</translation>
    </message>
    <message>
        <source>No jump is left.</source>
        <translation>Kein Sprung mehr möglich.</translation>
    </message>
    <message>
        <source>A solution to one peg in the centre is ready: press Redo (Ctrl+Y) to step through it.</source>
        <translation>Eine Lösung mit einem Stein in der Mitte liegt bereit: Drücke Wiederholen (Ctrl+Y), um sie Schritt für Schritt durchzugehen.</translation>
    </message>
    <message>
        <source>A solution to one peg in %1 is ready: press Redo (Ctrl+Y) to step through it.</source>
        <extracomment>%1 is the hole of the last peg: &quot;E6&quot;.</extracomment>
        <translation>Eine Lösung mit einem Stein in %1 liegt bereit: Drücke Wiederholen (Ctrl+Y), um sie Schritt für Schritt durchzugehen.</translation>
    </message>
    <message>
        <source>A solution to one peg is ready: press Redo (Ctrl+Y) to step through it.</source>
        <translation>Eine Lösung mit einem Stein liegt bereit: Drücke Wiederholen (Ctrl+Y), um sie Schritt für Schritt durchzugehen.</translation>
    </message>
    <message>
        <source>No finish with one peg is left; the best line, to %1, is ready: press Redo (Ctrl+Y) to step through it.</source>
        <extracomment>%1 is a number of pegs: &quot;2 pegs&quot;.</extracomment>
        <translation>Kein Endstand mit einem Stein mehr möglich; der beste Weg (Endstand: %1) liegt bereit: Drücke Wiederholen (Ctrl+Y), um ihn Schritt für Schritt durchzugehen.</translation>
    </message>
</context>
<context>
    <name>brix::FinishesChart</name>
    <message>
        <source>%1 left: %2</source>
        <translation>%1 übrig: %2</translation>
    </message>
    <message>
        <source>Finished games by pegs left</source>
        <translation>Beendete Partien nach übrigen Steinen</translation>
    </message>
    <message>
        <source>no finished games</source>
        <translation>keine beendeten Partien</translation>
    </message>
    <message>
        <source>pegs left</source>
        <translation>übrige Steine</translation>
    </message>
</context>
<context>
    <name>brix::Forms</name>
    <message>
        <source>Statistics	S</source>
        <translation>Statistik	S</translation>
    </message>
    <message>
        <source>Statistics</source>
        <translation>Statistik</translation>
    </message>
    <message>
        <source>Problems	P</source>
        <translation>Aufgaben	P</translation>
    </message>
    <message>
        <source>Problems</source>
        <translation>Aufgaben</translation>
    </message>
    <message>
        <source>Brix Statistics</source>
        <translation>Brix-Statistik</translation>
    </message>
</context>
<context>
    <name>brix::Help</name>
    <message>
        <source>Peg solitaire on the 33-hole cross board: jump pegs until as few as possible are left.</source>
        <translation>Solitär auf dem Kreuzbrett mit 33 Löchern: Steine überspringen, bis möglichst wenige übrig sind.</translation>
    </message>
    <message>
        <source>About Brix</source>
        <translation>Über Brix</translation>
    </message>
    <message>
        <source>&lt;p&gt;%1.&lt;/p&gt;&lt;p&gt;Brix is free software under the GNU General Public License, version 3 or (at your option) any later version (%2). It comes with NO WARRANTY.&lt;/p&gt;</source>
        <translation>&lt;p&gt;%1.&lt;/p&gt;&lt;p&gt;Brix ist freie Software unter der GNU General Public License, Version 3 oder (nach deiner Wahl) jeder späteren Version (%2). Es wird OHNE JEDE GEWÄHRLEISTUNG bereitgestellt.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>About Qt</source>
        <translation>Über Qt</translation>
    </message>
    <message>
        <source>Help	F1</source>
        <translation>Hilfe	F1</translation>
    </message>
    <message>
        <source>&lt;p&gt;The guide is missing from this build.&lt;/p&gt;</source>
        <translation>&lt;p&gt;Die Anleitung fehlt in dieser Programmversion.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Brix Help</source>
        <translation>Brix-Hilfe</translation>
    </message>
</context>
<context>
    <name>brix::JournalNotice</name>
    <message>
        <source>Brix Journal</source>
        <translation>Brix-Spielprotokoll</translation>
    </message>
    <message>
        <source>Brix cannot keep its journal of games: a folder named &quot;%1&quot; stands where the file should be.</source>
        <extracomment>%1 is the journal&apos;s file name, journal.sqlite.</extracomment>
        <translation>Brix kann sein Spielprotokoll nicht führen: Wo die Datei sein sollte, steht ein Ordner namens „%1“.</translation>
    </message>
    <message>
        <source>Brix cannot keep its journal of games: the file cannot be opened or made there.</source>
        <translation>Brix kann sein Spielprotokoll nicht führen: Die Datei lässt sich dort weder öffnen noch anlegen.</translation>
    </message>
    <message>
        <source>Brix cannot keep its journal of games: the file is read-only.</source>
        <translation>Brix kann sein Spielprotokoll nicht führen: Die Datei ist schreibgeschützt.</translation>
    </message>
    <message>
        <source>Brix&apos;s journal of games was damaged: it is not a database Brix can read. It has been kept, renamed to &quot;%1&quot;, and a new journal has been started.</source>
        <extracomment>%1 is the damaged file&apos;s new name, such as journal-damaged-20261213-063000.sqlite.</extracomment>
        <translation>Das Spielprotokoll von Brix war beschädigt: Es ist keine Datenbank, die Brix lesen kann. Es wurde aufbewahrt und in „%1“ umbenannt, und ein neues Spielprotokoll wurde begonnen.</translation>
    </message>
    <message>
        <source>Brix&apos;s journal of games was damaged: it is not a database Brix can read.</source>
        <translation>Das Spielprotokoll von Brix war beschädigt: Es ist keine Datenbank, die Brix lesen kann.</translation>
    </message>
    <message>
        <source>Brix cannot write its journal of games: the disk is full, or the file has reached the largest size the system allows.</source>
        <translation>Brix kann sein Spielprotokoll nicht schreiben: Der Datenträger ist voll, oder die Datei hat die vom System erlaubte Höchstgröße erreicht.</translation>
    </message>
    <message>
        <source>Brix cannot write its journal of games: another program holds the file locked.</source>
        <translation>Brix kann sein Spielprotokoll nicht schreiben: Ein anderes Programm hält die Datei gesperrt.</translation>
    </message>
    <message>
        <source>Brix cannot keep its journal of games: the file was written by a newer Brix.</source>
        <translation>Brix kann sein Spielprotokoll nicht führen: Die Datei wurde von einer neueren Brix-Version geschrieben.</translation>
    </message>
    <message>
        <source>Brix cannot keep its journal of games: the file could not be read or written as expected.</source>
        <translation>Brix kann sein Spielprotokoll nicht führen: Die Datei ließ sich nicht wie erwartet lesen oder schreiben.</translation>
    </message>
    <message>
        <source>What was reported: %1</source>
        <extracomment>%1 is what the database reported, in English, for whoever looks into it.</extracomment>
        <translation>Gemeldet wurde: %1</translation>
    </message>
    <message>
        <source>The games from now on are kept in the new journal.</source>
        <translation>Die Partien ab jetzt werden im neuen Spielprotokoll festgehalten.</translation>
    </message>
    <message>
        <source>You can play on as always, and the best score is kept as before. The games of this session are written as soon as the file can take them again.</source>
        <translation>Du kannst wie gewohnt weiterspielen, und der Rekord wird wie bisher gespeichert. Die Partien dieser Sitzung werden geschrieben, sobald die Datei sie wieder aufnehmen kann.</translation>
    </message>
    <message>
        <source>You can play on as always, and the best score is kept as before. The games of this session are not kept.</source>
        <translation>Du kannst wie gewohnt weiterspielen, und der Rekord wird wie bisher gespeichert. Die Partien dieser Sitzung werden nicht aufbewahrt.</translation>
    </message>
    <message>
        <source>The file: %1</source>
        <extracomment>%1 is the journal file&apos;s full path.</extracomment>
        <translation>Die Datei: %1</translation>
    </message>
</context>
<context>
    <name>brix::PlayAssist</name>
    <message>
        <source>Undo	Ctrl+Z</source>
        <translation>Rückgängig	Ctrl+Z</translation>
    </message>
    <message>
        <source>Redo	Ctrl+Shift+Z</source>
        <translation>Wiederholen	Ctrl+Shift+Z</translation>
    </message>
    <message>
        <source>Restart	Ctrl+R</source>
        <translation>Neustart	Ctrl+R</translation>
    </message>
    <message>
        <source>Hint	H</source>
        <translation>Tipp	H</translation>
    </message>
    <message>
        <source>Coach	C</source>
        <translation>Trainer	C</translation>
    </message>
    <message>
        <source>View</source>
        <translation>Ansicht</translation>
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
        <translation>An Bildschirm anpassen</translation>
    </message>
    <message>
        <source>Show the last jump</source>
        <translation>Letzten Sprung zeigen</translation>
    </message>
    <message>
        <source>Animate jumps</source>
        <translation>Sprünge animieren</translation>
    </message>
    <message>
        <source>Mark landing holes</source>
        <translation>Landelöcher markieren</translation>
    </message>
    <message>
        <source>Large hint arrow</source>
        <translation>Großer Tipp-Pfeil</translation>
    </message>
</context>
<context>
    <name>brix::ProblemNames</name>
    <message>
        <source>Cross</source>
        <translation>Kreuz</translation>
    </message>
    <message>
        <source>Plus</source>
        <translation>Plus</translation>
    </message>
    <message>
        <source>Fireplace</source>
        <translation>Kamin</translation>
    </message>
    <message>
        <source>Arrow</source>
        <translation>Pfeil</translation>
    </message>
    <message>
        <source>Pyramid</source>
        <translation>Pyramide</translation>
    </message>
    <message>
        <source>Octagon</source>
        <translation>Achteck</translation>
    </message>
    <message>
        <source>Diamond</source>
        <translation>Raute</translation>
    </message>
    <message>
        <source>Double arrow</source>
        <translation>Doppelpfeil</translation>
    </message>
    <message>
        <source>Complement %1</source>
        <extracomment>A problem&apos;s name: one hole empty at the start (%1), and the last peg to end in it.</extracomment>
        <translation>Komplement %1</translation>
    </message>
    <message>
        <source>%1 to %2</source>
        <extracomment>A problem&apos;s name: the hole empty at the start (%1), and the hole of the last peg (%2).</extracomment>
        <translation>%1 nach %2</translation>
    </message>
</context>
<context>
    <name>brix::ProblemWords</name>
    <message>
        <source>Easy</source>
        <translation>Leicht</translation>
    </message>
    <message>
        <source>Medium</source>
        <translation>Mittel</translation>
    </message>
    <message>
        <source>Hard</source>
        <translation>Schwer</translation>
    </message>
    <message>
        <source>one peg anywhere</source>
        <translation>ein Stein irgendwo</translation>
    </message>
    <message>
        <source>one peg in %1</source>
        <translation>ein Stein in %1</translation>
    </message>
    <message>
        <source>The classic %1 shape; finish with %2.</source>
        <extracomment>%1 is the shape&apos;s name, %2 the goal (&quot;one peg in D4&quot;).</extracomment>
        <translation>Die klassische Form „%1“; Ziel: %2.</translation>
    </message>
    <message>
        <source>The standard game, as the menu starts it: every hole but %1 starts with a peg; finish with %2.</source>
        <translation>Die Standardpartie, wie das Menü sie startet: Jedes Loch außer %1 beginnt mit einem Stein; Ziel: %2.</translation>
    </message>
    <message>
        <source>Every hole but %1 starts with a peg; finish with %2.</source>
        <translation>Jedes Loch außer %1 beginnt mit einem Stein; Ziel: %2.</translation>
    </message>
    <message>
        <source>The board has no peg.</source>
        <translation>Auf dem Brett steht kein Stein.</translation>
    </message>
    <message>
        <source>The start is already the goal: there is nothing to play.</source>
        <translation>Die Anfangsstellung ist schon das Ziel: Es gibt nichts zu spielen.</translation>
    </message>
    <message>
        <source>No jump is possible, and the board is not %1.</source>
        <extracomment>%1 is the goal (&quot;one peg in D4&quot;).</extracomment>
        <translation>Kein Sprung ist möglich, und das Ziel (%1) ist nicht erreicht.</translation>
    </message>
    <message>
        <source>At least two pegs always remain: no jump changes the position class (which of the board&apos;s diagonal lines, taken three apart, hold an odd number of pegs), and no single peg has this start&apos;s class.</source>
        <translation>Es bleiben immer mindestens zwei Steine: Kein Sprung ändert die Stellungsklasse (welche der Diagonalen des Bretts, jede dritte zusammengenommen, eine ungerade Anzahl Steine tragen), und kein einzelner Stein hat die Klasse dieser Anfangsstellung.</translation>
    </message>
    <message>
        <source>One peg can never end in %1: no jump changes the position class (which of the board&apos;s diagonal lines, taken three apart, hold an odd number of pegs), and a peg in %1 is of another class than this start.</source>
        <translation>Ein einzelner Stein kann nie in %1 enden: Kein Sprung ändert die Stellungsklasse (welche der Diagonalen des Bretts, jede dritte zusammengenommen, eine ungerade Anzahl Steine tragen), und ein Stein in %1 gehört zu einer anderen Klasse als diese Anfangsstellung.</translation>
    </message>
    <message>
        <source>No peg stands an even number of steps from %1 both across and up, and no jump ever puts one there again, so no peg can land in %1.</source>
        <translation>Kein Stein steht waagerecht und senkrecht je eine gerade Anzahl Schritte von %1 entfernt, und kein Sprung bringt je wieder einen dorthin; also kann kein Stein in %1 landen.</translation>
    </message>
    <message>
        <source>The pegs stand too far from %1: weighing each peg 0.618 to the power of its steps from %1, no jump makes the total grow, and this start weighs less than one peg in %1.</source>
        <translation>Die Steine stehen zu weit von %1 entfernt: Gewichtet man jeden Stein mit 0.618 hoch seiner Schrittzahl bis %1, lässt kein Sprung die Summe wachsen, und diese Anfangsstellung wiegt weniger als ein Stein in %1.</translation>
    </message>
    <message>
        <source>The engine tried every way of playing this start: none ends with %1.</source>
        <extracomment>%1 is the goal (&quot;one peg in D4&quot;).</extracomment>
        <translation>Die Engine hat jede Spielweise dieser Anfangsstellung durchprobiert: Keine erreicht das Ziel (%1).</translation>
    </message>
    <message>
        <source>a space</source>
        <translation>ein Leerzeichen</translation>
    </message>
    <message>
        <source>a tab</source>
        <translation>ein Tabulator</translation>
    </message>
    <message>
        <source>byte 0x%1</source>
        <extracomment>A character that cannot be shown, by its value: &quot;byte 0x0d&quot;.</extracomment>
        <translation>Byte 0x%1</translation>
    </message>
    <message>
        <source>the position is empty</source>
        <translation>Die Stellung ist leer</translation>
    </message>
    <message>
        <source>the position has no peg</source>
        <translation>Die Stellung hat keinen Stein</translation>
    </message>
    <message>
        <source>a position line has %1 characters, one per hole from A1 to G3, but this one has %2</source>
        <translation>Eine Stellungszeile hat %1 Zeichen, eines pro Loch von A1 bis G3, diese hier aber %2</translation>
    </message>
    <message>
        <source>character %1 (hole %2) is %3; use &apos;o&apos; for a peg and &apos;.&apos; for an empty hole</source>
        <extracomment>%3 is the character found: &quot;&apos;x&apos;&quot;, &quot;a space&quot;, &quot;a tab&quot; or &quot;byte 0x0d&quot;.</extracomment>
        <translation>Zeichen %1 (Loch %2) ist %3; verwende &apos;o&apos; für einen Stein und &apos;.&apos; für ein leeres Loch</translation>
    </message>
    <message>
        <source>a board picture has %1 rows, row 7 first, but this one has %2</source>
        <translation>Ein Bild des Bretts hat %1 Zeilen (oben Zeile 7), dieses hier aber %2</translation>
    </message>
    <message>
        <source>row %1 of the picture is wider than the %2 columns A to G</source>
        <translation>Zeile %1 des Bilds ist breiter als die %2 Spalten A bis G</translation>
    </message>
    <message>
        <source>row %1 of the picture, column %2 is off the board and must be a space, not %3</source>
        <extracomment>%3 is the character found: &quot;&apos;x&apos;&quot;, &quot;a tab&quot; or &quot;byte 0x0d&quot;.</extracomment>
        <translation>Zeile %1 des Bilds, Spalte %2 liegt außerhalb des Bretts und muss ein Leerzeichen sein (gefunden: %3)</translation>
    </message>
    <message>
        <source>row %1 of the picture, column %2 (hole %3) is %4; use &apos;o&apos; for a peg and &apos;.&apos; for an empty hole</source>
        <extracomment>%4 is the character found: &quot;&apos;x&apos;&quot;, &quot;a space&quot;, &quot;a tab&quot; or &quot;byte 0x0d&quot;.</extracomment>
        <translation>Zeile %1 des Bilds, Spalte %2 (Loch %3) ist %4; verwende &apos;o&apos; für einen Stein und &apos;.&apos; für ein leeres Loch</translation>
    </message>
</context>
<context>
    <name>brix::ProblemsWindow</name>
    <message>
        <source>Not a board: %1</source>
        <translation>Kein gültiges Brett: %1</translation>
    </message>
    <message>
        <source>✓ With help</source>
        <translation>✓ Mit Hilfe</translation>
    </message>
    <message>
        <source>Solved with a hint or the coach&apos;s solution shown: solve it without them for the full mark</source>
        <translation>Mit einem Tipp oder der gezeigten Lösung des Trainers gelöst: Löse die Aufgabe ohne beides für die volle Markierung</translation>
    </message>
    <message>
        <source>%1 of %2 solved</source>
        <translation>%1 von %2 gelöst</translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <extracomment>A level of the problems list and how many problems it has: &quot;Easy (12)&quot;.</extracomment>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <source>Brix Problems</source>
        <translation>Brix-Aufgaben</translation>
    </message>
    <message>
        <source>Problem</source>
        <translation>Aufgabe</translation>
    </message>
    <message>
        <source>Start</source>
        <extracomment>Column: the picture of the problem&apos;s start.</extracomment>
        <translation>Start</translation>
    </message>
    <message>
        <source>Goal</source>
        <extracomment>Column: the picture of the hole the last peg must end in.</extracomment>
        <translation>Ziel</translation>
    </message>
    <message>
        <source>Solved</source>
        <extracomment>Column: the player&apos;s mark, and a level&apos;s &quot;3 of 12 solved&quot;.</extracomment>
        <translation>Gelöst</translation>
    </message>
    <message>
        <source>Moves</source>
        <extracomment>Column: the fewest moves (a peg&apos;s run of jumps counting once) of the player&apos;s solution.</extracomment>
        <translation>Züge</translation>
    </message>
    <message>
        <source>Play on the clean board</source>
        <translation>Auf dem schlichten Brett spielen</translation>
    </message>
    <message>
        <source>Play on the skin board</source>
        <translation>Auf dem Skin-Brett spielen</translation>
    </message>
    <message>
        <source>Your own problem</source>
        <translation>Eigene Aufgabe</translation>
    </message>
    <message>
        <source>The start as a picture of the board: 7 rows from the top, &apos;o&apos; for a peg, &apos;.&apos; for an empty hole, a space where the board has no hole. The goal: the hole of the last peg (A1 to G3), or &quot;anywhere&quot;.</source>
        <extracomment>&quot;anywhere&quot; is what the player types: keep it in English, as the goal box reads only that.</extracomment>
        <translation>Die Anfangsstellung als Bild des Bretts: 7 Zeilen von oben nach unten, &apos;o&apos; für einen Stein, &apos;.&apos; für ein leeres Loch, ein Leerzeichen, wo das Brett kein Loch hat. Das Ziel: das Loch des letzten Steins (A1 bis G3) oder „anywhere“.</translation>
    </message>
    <message>
        <source>Goal:</source>
        <translation>Ziel:</translation>
    </message>
    <message>
        <source>Check</source>
        <translation>Prüfen</translation>
    </message>
    <message>
        <source>Play it on the clean board</source>
        <translation>Auf dem schlichten Brett spielen</translation>
    </message>
    <message>
        <source>Play it on the skin board</source>
        <translation>Auf dem Skin-Brett spielen</translation>
    </message>
    <message>
        <source>anywhere</source>
        <extracomment>The goal column of a problem whose last peg may end in any hole.</extracomment>
        <translation>irgendwo</translation>
    </message>
    <message>
        <source>✓ Solved</source>
        <translation>✓ Gelöst</translation>
    </message>
    <message>
        <source>The goal is a hole&apos;s name, A1 to G3, or &quot;anywhere&quot;.</source>
        <extracomment>&quot;anywhere&quot; is what the player types: keep it in English, as the goal box reads only that.</extracomment>
        <translation>Das Ziel ist der Name eines Lochs, A1 bis G3, oder „anywhere“.</translation>
    </message>
    <message>
        <source>Your problem</source>
        <translation>Deine Aufgabe</translation>
    </message>
    <message>
        <source>Refused: %1</source>
        <translation>Abgelehnt: %1</translation>
    </message>
    <message>
        <source>Checking…</source>
        <translation>Wird geprüft…</translation>
    </message>
    <message numerus="yes">
        <source>Soluble: the engine found a way in %n jumps.</source>
        <translation>
            <numerusform>Lösbar: Die Engine hat einen Weg mit %n Sprung gefunden.</numerusform>
            <numerusform>Lösbar: Die Engine hat einen Weg mit %n Sprüngen gefunden.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>brix::RecentChart</name>
    <message>
        <source>Pegs left in the last finished game</source>
        <translation>Übrige Steine in der letzten beendeten Partie</translation>
    </message>
    <message>
        <source>Pegs left in the last %1 finished games</source>
        <translation>Übrige Steine in den letzten %1 beendeten Partien</translation>
    </message>
    <message>
        <source>no finished games</source>
        <translation>keine beendeten Partien</translation>
    </message>
    <message>
        <source>Pegs left over the last games: none finished yet</source>
        <translation>Übrige Steine der letzten Partien: noch keine beendet</translation>
    </message>
    <message>
        <source>Pegs left over the last %1 finished games</source>
        <translation>Übrige Steine der letzten %1 beendeten Partien</translation>
    </message>
    <message>
        <source>older  →  newer</source>
        <translation>älter  →  neuer</translation>
    </message>
</context>
<context>
    <name>brix::SkinLoader</name>
    <message>
        <source>The skin &apos;%1&apos; cannot be loaded: its file &apos;%2&apos; is missing or cannot be read.</source>
        <extracomment>A skin&apos;s name, then one of its bitmap files.</extracomment>
        <translation>Der Skin &apos;%1&apos; kann nicht geladen werden: Seine Datei &apos;%2&apos; fehlt oder lässt sich nicht lesen.</translation>
    </message>
    <message>
        <source>The skin &apos;%1&apos; cannot be loaded: its file &apos;%2&apos; is not a picture that can be read.</source>
        <translation>Der Skin &apos;%1&apos; kann nicht geladen werden: Seine Datei &apos;%2&apos; ist kein lesbares Bild.</translation>
    </message>
    <message>
        <source>The skin &apos;%1&apos; cannot be loaded: its file &apos;%2&apos; is too large (%3 x %4 pixels; a skin bitmap may have at most %5 x %5).</source>
        <translation>Der Skin &apos;%1&apos; kann nicht geladen werden: Seine Datei &apos;%2&apos; ist zu groß (%3 x %4 Pixel; eine Skin-Bitmap darf höchstens %5 x %5 haben).</translation>
    </message>
    <message>
        <source>The skin &apos;%1&apos; cannot be loaded: its file &apos;%2&apos; is cut short (%3 bytes where its header needs %4).</source>
        <translation>Der Skin &apos;%1&apos; kann nicht geladen werden: Seine Datei &apos;%2&apos; ist unvollständig (%3 Bytes, ihr Header braucht aber %4).</translation>
    </message>
    <message>
        <source>The skin &apos;%1&apos; cannot be loaded: its file &apos;%2&apos; makes the skin too large (%3 pixels in all; a skin may have at most %4).</source>
        <translation>Der Skin &apos;%1&apos; kann nicht geladen werden: Seine Datei &apos;%2&apos; macht den Skin zu groß (insgesamt %3 Pixel; ein Skin darf höchstens %4 haben).</translation>
    </message>
    <message>
        <source>The skin &apos;%1&apos; cannot be loaded: its name is not a folder inside &apos;Skins&apos;.</source>
        <translation>Der Skin &apos;%1&apos; kann nicht geladen werden: Sein Name ist kein Ordner in &apos;Skins&apos;.</translation>
    </message>
</context>
<context>
    <name>brix::StatisticsWindow</name>
    <message>
        <source>Games in the journal that could not be read: %1. The figures, the charts and the list leave them out.
The file: %2</source>
        <translation>Nicht lesbare Partien im Spielprotokoll: %1. Die Kennzahlen, die Diagramme und die Liste lassen sie aus.
Die Datei: %2</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Datum</translation>
    </message>
    <message>
        <source>Board</source>
        <translation>Brett</translation>
    </message>
    <message>
        <source>Pegs left</source>
        <translation>Übrige Steine</translation>
    </message>
    <message>
        <source>Outcome</source>
        <translation>Ergebnis</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Hilfe</translation>
    </message>
    <message>
        <source>Clean</source>
        <translation>Schlicht</translation>
    </message>
    <message>
        <source>yes</source>
        <translation>ja</translation>
    </message>
    <message>
        <source>Unfinished</source>
        <translation>Nicht beendet</translation>
    </message>
    <message>
        <source>Record</source>
        <translation>Rekord</translation>
    </message>
    <message>
        <source>Finished</source>
        <translation>Beendet</translation>
    </message>
    <message>
        <source>Brix Statistics</source>
        <translation>Brix-Statistik</translation>
    </message>
    <message>
        <source>&amp;Board:</source>
        <translation>&amp;Brett:</translation>
    </message>
    <message>
        <source>&lt;b&gt;All games&lt;/b&gt;</source>
        <translation>&lt;b&gt;Alle Partien&lt;/b&gt;</translation>
    </message>
    <message>
        <source>&lt;b&gt;Without help&lt;/b&gt;</source>
        <translation>&lt;b&gt;Ohne Hilfe&lt;/b&gt;</translation>
    </message>
    <message>
        <source>Games played</source>
        <translation>Gespielte Partien</translation>
    </message>
    <message>
        <source>Games finished</source>
        <translation>Beendete Partien</translation>
    </message>
    <message>
        <source>One peg in D4 (perfect)</source>
        <translation>Ein Stein in D4 (perfekt)</translation>
    </message>
    <message>
        <source>One peg elsewhere</source>
        <translation>Ein Stein anderswo</translation>
    </message>
    <message>
        <source>Average pegs left</source>
        <translation>Übrige Steine im Schnitt</translation>
    </message>
    <message>
        <source>Best pegs left</source>
        <translation>Wenigste übrige Steine</translation>
    </message>
    <message>
        <source>Longest run of one-peg finishes</source>
        <translation>Längste Serie mit einem Stein im Endstand</translation>
    </message>
    <message>
        <source>Past games, newest first</source>
        <translation>Bisherige Partien, neueste zuerst</translation>
    </message>
    <message>
        <source>&amp;Replay in Coach</source>
        <translation>Im &amp;Trainer nachspielen</translation>
    </message>
    <message>
        <source>&amp;Export…</source>
        <translation>&amp;Exportieren…</translation>
    </message>
    <message>
        <source>The journal cannot be read: %1
The file: %2</source>
        <translation>Das Spielprotokoll kann nicht gelesen werden: %1
Die Datei: %2</translation>
    </message>
    <message>
        <source>No games yet: every game played from now on is kept here.</source>
        <translation>Noch keine Partien: Jede ab jetzt gespielte Partie wird hier festgehalten.</translation>
    </message>
    <message>
        <source>All boards</source>
        <translation>Alle Bretter</translation>
    </message>
    <message>
        <source>&amp;Continue Game</source>
        <translation>Partie &amp;fortsetzen</translation>
    </message>
    <message>
        <source>This game cannot be read from the journal%1.

The file: %2</source>
        <translation>Diese Partie kann nicht aus dem Spielprotokoll gelesen werden%1.

Die Datei: %2</translation>
    </message>
    <message>
        <source>Export Games</source>
        <translation>Partien exportieren</translation>
    </message>
    <message>
        <source>CSV files (*.csv);;All files (*)</source>
        <translation>CSV-Dateien (*.csv);;Alle Dateien (*)</translation>
    </message>
    <message>
        <source>The games could not be written to %1.</source>
        <translation>Die Partien konnten nicht in %1 geschrieben werden.</translation>
    </message>
</context>
<context>
    <name>brix::frmMenu</name>
    <message>
        <source>Are You Sure You Want To Reset The Scores?</source>
        <translation>Möchtest du den Rekord wirklich zurücksetzen?</translation>
    </message>
    <message>
        <source>Are You Sure?</source>
        <translation>Bist du sicher?</translation>
    </message>
    <message>
        <source>If the Scores are not saved then place a text file called bestscore.ini with %~% on the first line at the folder location of this program.</source>
        <translation>Wenn der Rekord nicht gespeichert wird, lege im Ordner dieses Programms eine Textdatei namens bestscore.ini mit %~% in der ersten Zeile an.</translation>
    </message>
    <message>
        <source>The scores could not be reset: bestscore.ini in the program folder cannot be written. The best score stays as it was.</source>
        <translation>Der Rekord konnte nicht zurückgesetzt werden: bestscore.ini im Programmordner lässt sich nicht schreiben. Der Rekord bleibt, wie er war.</translation>
    </message>
    <message>
        <source>Brix Menu</source>
        <translation>Brix-Menü</translation>
    </message>
    <message>
        <source>Play Clean Style</source>
        <translation>Schlicht spielen</translation>
    </message>
    <message>
        <source>Play The Boring Clean Version</source>
        <translation>Die langweilige schlichte Version spielen</translation>
    </message>
    <message>
        <source>Select A Skin To Play</source>
        <translation>Skin zum Spielen wählen</translation>
    </message>
    <message>
        <source>Play Skin Style</source>
        <translation>Mit Skin spielen</translation>
    </message>
    <message>
        <source>Make Sure To First Select A Skin</source>
        <translation>Wähle zuerst einen Skin</translation>
    </message>
    <message>
        <source>Download Some Skins At</source>
        <translation>Skins herunterladen bei</translation>
    </message>
    <message>
        <source>Brix by the Brix team</source>
        <translation>Brix vom Brix-Team</translation>
    </message>
    <message>
        <source>Best Score</source>
        <translation>Rekord</translation>
    </message>
    <message>
        <source>Click If Scores don&apos;t Show</source>
        <translation>Klicken, falls kein Rekord erscheint</translation>
    </message>
    <message>
        <source>Clear Score</source>
        <translation>Löschen</translation>
    </message>
    <message>
        <source>Reset The Score</source>
        <translation>Rekord zurücksetzen</translation>
    </message>
    <message>
        <source>No Scores Found</source>
        <translation>Kein Rekord gefunden</translation>
    </message>
    <message>
        <source>Something Is Wrong</source>
        <translation>Etwas stimmt nicht</translation>
    </message>
    <message>
        <source>Something Is Wrong. No SkinList was found.</source>
        <translation>Etwas stimmt nicht. Keine Skin-Liste gefunden.</translation>
    </message>
    <message>
        <source>No skins in &apos;Skins&apos; folder. Unable to load. Please put skins in the &apos;Skins&apos; folder first.</source>
        <translation>Keine Skins im Ordner &apos;Skins&apos;. Laden nicht möglich. Bitte lege zuerst Skins in den Ordner &apos;Skins&apos;.</translation>
    </message>
    <message>
        <source>ERROR: No Skins In &apos;Skins&apos; Folder</source>
        <translation>FEHLER: Keine Skins im Ordner &apos;Skins&apos;</translation>
    </message>
    <message>
        <source>No Skin was selected.</source>
        <translation>Kein Skin ausgewählt.</translation>
    </message>
    <message>
        <source>The skin list cannot be brought up to date: neither RunCheck.bat nor SkinsList.txt can be written in the program folder. The skins of the last listing are offered.</source>
        <translation>Die Skin-Liste kann nicht aktualisiert werden: Weder RunCheck.bat noch SkinsList.txt lässt sich im Programmordner schreiben. Angeboten werden die Skins der letzten Auflistung.</translation>
    </message>
</context>
</TS>
