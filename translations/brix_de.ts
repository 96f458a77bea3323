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
        <source>Brix: The Game</source>
        <translation>Brix: Das Spiel</translation>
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
        <translation>Kein gültiges Brett: %1</translation>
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
        <translation>Rekord löschen</translation>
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
