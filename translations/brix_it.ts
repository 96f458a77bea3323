<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it">
<context>
    <name>brix</name>
    <message>
        <source>The journal of this run&apos;s games, which Statistics shows, will not be kept either.</source>
        <translation>Non sarà conservato nemmeno il registro delle partite di questa sessione, mostrato in Statistiche.</translation>
    </message>
    <message>
        <source>No journal of games is kept either.</source>
        <translation>Non viene tenuto nemmeno il registro delle partite.</translation>
    </message>
    <message>
        <source>%1 cannot be made or written</source>
        <translation>%1 non può essere creata né scritta</translation>
    </message>
    <message>
        <source>neither XDG_DATA_HOME nor HOME names an absolute folder</source>
        <translation>né XDG_DATA_HOME né HOME indicano una cartella assoluta</translation>
    </message>
    <message>
        <source>Brix cannot keep its files in a folder of your own: %1.

For this run they are kept in %2, which is removed when Brix ends: a best score set now will not be kept.</source>
        <translation>Brix non può tenere i suoi file in una tua cartella personale: %1.

Per questa sessione sono tenuti in %2, che viene eliminata alla chiusura di Brix: un record stabilito ora non sarà conservato.</translation>
    </message>
    <message>
        <source>Brix cannot keep its files in a folder of your own: %1, and no folder for this run could be made either.

Every game plays as ever, but no score is kept and no skin is offered.</source>
        <translation>Brix non può tenere i suoi file in una tua cartella personale: %1, e non è stato possibile creare nemmeno una cartella per questa sessione.

Si gioca come sempre, ma nessun punteggio viene conservato e nessun tema è disponibile.</translation>
    </message>
    <message>
        <source>Brix: peg solitaire on the 33-hole cross board.

Brix keeps its best score and skin listing beside the program when that folder can be
written; an installed Brix keeps them in $XDG_DATA_HOME/brix (~/.local/share/brix),
whose Skins folder takes the player&apos;s own skins. F1 in any window opens Brix Help.
Licence: GPL-3.0-or-later.</source>
        <extracomment>brix --help: what the program is. Keep the lines within 80 characters, as a terminal shows them.</extracomment>
        <translation>Brix: il solitario sul tavoliere a croce da 33 fori.

Brix tiene il record e l&apos;elenco dei temi accanto al programma se può scrivere
in quella cartella; un Brix installato li tiene in $XDG_DATA_HOME/brix
(~/.local/share/brix), la cui cartella Skins accoglie i tuoi temi. F1 apre
la Guida di Brix da qualsiasi finestra. Licenza: GPL-3.0-or-later.</translation>
    </message>
    <message>
        <source>CODE</source>
        <extracomment>brix --help: the --lang option&apos;s value, as the option&apos;s text below names it.</extracomment>
        <translation>CODE</translation>
    </message>
    <message>
        <source>Speak the language %1 (de, fr, pt_BR, ...) for this run instead of the system&apos;s.</source>
        <extracomment>brix --help: what --lang does; %1 is the value&apos;s name, translated above.</extracomment>
        <translation>Usa la lingua %1 (de, fr, pt_BR, ...) per questa sessione invece di quella del sistema.</translation>
    </message>
    <message>
        <source>Brix takes no arguments: %1</source>
        <translation>Brix non accetta argomenti: %1</translation>
    </message>
    <message>
        <source>Brix takes a language code such as de or pt_BR, not &apos;%1&apos;.</source>
        <translation>Brix accetta un codice di lingua come de o pt_BR, non «%1».</translation>
    </message>
    <message>
        <source>Try &apos;%1&apos;.</source>
        <extracomment>After a command line brix does not take; the command itself stays as it is.</extracomment>
        <translation>Prova «%1».</translation>
    </message>
</context>
<context>
    <name>brix::BoardWindow</name>
    <message>
        <source>%1 · Goal: %2</source>
        <translation>%1 · Obiettivo: %2</translation>
    </message>
    <message>
        <source>Next unsolved problem: %1.</source>
        <translation>Prossimo problema non risolto: %1.</translation>
    </message>
    <message>
        <source>Play %1</source>
        <translation>Gioca %1</translation>
    </message>
    <message>
        <source>%1, empty</source>
        <extracomment>Spoken by a screen reader for one hole of the board: its name (A1 to G3), then what it holds.</extracomment>
        <translation>%1, vuoto</translation>
    </message>
    <message>
        <source>%1, peg</source>
        <extracomment>Spoken by a screen reader for one hole of the board: its name (A1 to G3), then what it holds.</extracomment>
        <translation>%1, pedina</translation>
    </message>
    <message>
        <source>%1, picked up</source>
        <extracomment>Spoken by a screen reader for the hole whose peg the player has picked up to jump with.</extracomment>
        <translation>%1, pedina presa</translation>
    </message>
    <message>
        <source>%1 pegs left</source>
        <translation>%1 pedine rimaste</translation>
    </message>
    <message numerus="yes">
        <source>%n peg left</source>
        <extracomment>Spoken by a screen reader for the count of pegs left on the board.</extracomment>
        <translation>
            <numerusform>%n pedina rimasta</numerusform>
            <numerusform>%n pedine rimaste</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n pegs left</source>
        <translation>
            <numerusform>%n pedina rimasta</numerusform>
            <numerusform>%n pedine rimaste</numerusform>
        </translation>
    </message>
    <message>
        <source>Showing every possible jump as an arrow</source>
        <extracomment>Spoken by a screen reader for the &quot;Show All Moves&quot; button or picture, which toggles the arrows.</extracomment>
        <translation>Ogni salto possibile è mostrato con una freccia</translation>
    </message>
    <message>
        <source>Jump arrows hidden</source>
        <translation>Frecce dei salti nascoste</translation>
    </message>
    <message numerus="yes">
        <source>Brix Problem: %1, %n pegs to %2</source>
        <extracomment>A board&apos;s title while it holds a problem: the problem&apos;s name, its pegs at the start and its goal.</extracomment>
        <translation>
            <numerusform>Problema di Brix: %1, da %n pedina a %2</numerusform>
            <numerusform>Problema di Brix: %1, da %n pedine a %2</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Solved: %1, %2 in %n jumps.</source>
        <extracomment>The box that ends a problem reached: the problem&apos;s name, its goal and the count of jumps it took.</extracomment>
        <translation>
            <numerusform>Risolto: %1, %2 in %n salto.</numerusform>
            <numerusform>Risolto: %1, %2 in %n salti.</numerusform>
        </translation>
    </message>
    <message>
        <source>Solved</source>
        <extracomment>The title of the box that ends a problem reached.</extracomment>
        <translation>Risolto</translation>
    </message>
    <message numerus="yes">
        <source>No jump is left, with %n peg on the board: the goal, %1, was not reached. Undo (Ctrl+Z) or restart (Ctrl+R) to try again.</source>
        <extracomment>The box that ends a problem whose goal was missed: the pegs left and the goal.</extracomment>
        <translation>
            <numerusform>Non restano salti, con %n pedina sul tavoliere: l&apos;obiettivo, %1, non è stato raggiunto. Annulla (Ctrl+Z) o ricomincia (Ctrl+R) per riprovare.</numerusform>
            <numerusform>Non restano salti, con %n pedine sul tavoliere: l&apos;obiettivo, %1, non è stato raggiunto. Annulla (Ctrl+Z) o ricomincia (Ctrl+R) per riprovare.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>No jump is left, with %n pegs on the board: the goal, %1, was not reached. Undo (Ctrl+Z) or restart (Ctrl+R) to try again.</source>
        <translation>
            <numerusform>Non restano salti, con %n pedina sul tavoliere: l&apos;obiettivo, %1, non è stato raggiunto. Annulla (Ctrl+Z) o ricomincia (Ctrl+R) per riprovare.</numerusform>
            <numerusform>Non restano salti, con %n pedine sul tavoliere: l&apos;obiettivo, %1, non è stato raggiunto. Annulla (Ctrl+Z) o ricomincia (Ctrl+R) per riprovare.</numerusform>
        </translation>
    </message>
    <message>
        <source>No Jump Left</source>
        <extracomment>The title of the box that ends a problem whose goal was missed.</extracomment>
        <translation>Nessun salto</translation>
    </message>
    <message>
        <source>Show All Moves</source>
        <extracomment>The clean board&apos;s button that shows or hides an arrow for every jump; it wraps on two lines.</extracomment>
        <translation>Mostra mosse</translation>
    </message>
    <message>
        <source>Pegs  Left</source>
        <extracomment>The clean board&apos;s label beside the count of pegs left; it wraps on two lines in a narrow room.</extracomment>
        <translation>Pezzi</translation>
    </message>
    <message>
        <source>Brix Play</source>
        <extracomment>The clean board&apos;s title.</extracomment>
        <translation>Partita a Brix</translation>
    </message>
    <message>
        <source>Exit</source>
        <extracomment>Spoken by a screen reader for the skin board&apos;s exit picture.</extracomment>
        <translation>Esci</translation>
    </message>
    <message>
        <source>Brix: The Game</source>
        <extracomment>The skin board&apos;s title, which the window system shows in its task list (the skin has no title bar).</extracomment>
        <translation>Brix: il gioco</translation>
    </message>
    <message>
        <source>No more moves! You beat or tied the Best Score What is your name?</source>
        <translation>Nessuna mossa! Hai battuto o eguagliato il record. Come ti chiami?</translation>
    </message>
    <message>
        <source>No Moves Left!</source>
        <translation>Mosse finite!</translation>
    </message>
    <message>
        <source>No more moves! Sorry you did not beat the High Score. Try Again</source>
        <translation>Nessuna mossa! Peccato, non hai battuto il record. Riprova!</translation>
    </message>
    <message>
        <source>No More Moves</source>
        <translation>Nessuna mossa</translation>
    </message>
    <message>
        <source>Your score could not be saved to bestscore.ini in the program folder, which cannot be written. The best score stays as it was.</source>
        <translation>Impossibile salvare il tuo punteggio in bestscore.ini: la cartella del programma non è scrivibile. Il record resta invariato.</translation>
    </message>
</context>
<context>
    <name>brix::CoachWindow</name>
    <message>
        <source>Finished with %1</source>
        <translation>Finita con %1</translation>
    </message>
    <message>
        <source>No jump is left: the game is over.</source>
        <translation>Non restano salti: la partita è finita.</translation>
    </message>
    <message>
        <source>reached</source>
        <translation>raggiunto</translation>
    </message>
    <message>
        <source>not played: Redo plays it</source>
        <translation>non giocato: Ripeti lo gioca</translation>
    </message>
    <message>
        <source>This game&apos;s board is closed. To play the problem again, open Brix Problems (P on a board). &quot;Copy game&quot; puts this game on the clipboard.</source>
        <translation>Il tavoliere di questa partita è chiuso. Per rigiocare il problema, apri Problemi di Brix (P su un tavoliere). «Copia partita» copia questa partita negli appunti.</translation>
    </message>
    <message>
        <source>This game&apos;s board is closed. To step through it, open Brix Statistics (S on a board), choose the game and press &quot;Replay in Coach&quot;.</source>
        <translation>Il tavoliere di questa partita è chiuso. Per ripercorrerla passo passo, apri Statistiche di Brix (S su un tavoliere), scegli la partita e premi «Rivedi nel coach».</translation>
    </message>
    <message>
        <source>the goal was lost here, and every one-peg finish with it</source>
        <translation>qui l&apos;obiettivo è stato perso, e con esso ogni finale con una pedina</translation>
    </message>
    <message>
        <source>the goal was lost here</source>
        <translation>qui l&apos;obiettivo è stato perso</translation>
    </message>
    <message>
        <source>still possible</source>
        <translation>ancora possibile</translation>
    </message>
    <message>
        <source>no longer possible</source>
        <translation>non più possibile</translation>
    </message>
    <message>
        <source>1 peg</source>
        <translation>1 pedina</translation>
    </message>
    <message numerus="yes">
        <source>%n pegs</source>
        <translation>
            <numerusform>%n pedina</numerusform>
            <numerusform>%n pedine</numerusform>
        </translation>
    </message>
    <message>
        <source>Goal: %1 — %2</source>
        <extracomment>%1 is the problem&apos;s goal (&quot;one peg in E6&quot;), %2 whether it can still be reached.</extracomment>
        <translation>Obiettivo: %1 — %2</translation>
    </message>
    <message>
        <source>One peg in the centre: %1</source>
        <extracomment>%1 says whether it can still be reached.</extracomment>
        <translation>Una pedina al centro: %1</translation>
    </message>
    <message>
        <source>Jumps that keep a one-peg finish: %1</source>
        <translation>Salti che mantengono un finale con una pedina: %1</translation>
    </message>
    <message>
        <source>Brix Coach</source>
        <translation>Coach di Brix</translation>
    </message>
    <message>
        <source>The game so far:</source>
        <translation>La partita fin qui:</translation>
    </message>
    <message>
        <source>Copy game</source>
        <translation>Copia partita</translation>
    </message>
    <message>
        <source>Show a solution</source>
        <translation>Mostra una soluzione</translation>
    </message>
    <message>
        <source>One peg anywhere: %1</source>
        <translation>Una pedina ovunque: %1</translation>
    </message>
    <message>
        <source>%1 of %2</source>
        <extracomment>How many of the jumps possible now keep a one-peg finish: &quot;3 of 4&quot;.</extracomment>
        <translation>%1 su %2</translation>
    </message>
    <message>
        <source>Best finish from here: %1</source>
        <translation>Miglior finale possibile: %1</translation>
    </message>
    <message>
        <source>Jumps possible now: %1</source>
        <translation>Salti possibili: %1</translation>
    </message>
    <message>
        <source>No game is open.</source>
        <translation>Nessuna partita aperta.</translation>
    </message>
    <message>
        <source>Pegs left: %1</source>
        <translation>Pedine rimaste: %1</translation>
    </message>
    <message>
        <source>Hint: no jump is left.</source>
        <translation>Suggerimento: non restano salti.</translation>
    </message>
    <message>
        <source>Hint: no finish with one peg is left. The jump shown keeps the best finish from here, %1.</source>
        <extracomment>%1 is a number of pegs: &quot;2 pegs&quot;.</extracomment>
        <translation>Suggerimento: non resta nessun finale con una pedina. Il salto mostrato mantiene il miglior finale possibile, %1.</translation>
    </message>
    <message>
        <source>Start</source>
        <extracomment>The game list&apos;s first line: the position before the first jump.</extracomment>
        <translation>Inizio</translation>
    </message>
    <message>
        <source>Click to go back to just before this jump</source>
        <translation>Fai clic per tornare a subito prima di questo salto</translation>
    </message>
    <message>
        <source>the last one-peg finish was lost here</source>
        <translation>qui è stato perso l&apos;ultimo finale con una pedina</translation>
    </message>
    <message>
        <source>the centre finish was lost here, and every one-peg finish with it</source>
        <translation>qui è stato perso il finale al centro, e con esso ogni finale con una pedina</translation>
    </message>
    <message>
        <source>the centre finish was lost here</source>
        <translation>qui è stato perso il finale al centro</translation>
    </message>
    <message>
        <source>Looking for a solution…</source>
        <translation>Ricerca di una soluzione…</translation>
    </message>
    <message>
        <source>No jump is left.</source>
        <translation>Non restano salti.</translation>
    </message>
    <message>
        <source>A solution to one peg in the centre is ready: press Redo (Ctrl+Y) to step through it.</source>
        <translation>Una soluzione fino a una pedina al centro è pronta: premi Ripeti (Ctrl+Y) per seguirla passo passo.</translation>
    </message>
    <message>
        <source>A solution to one peg in %1 is ready: press Redo (Ctrl+Y) to step through it.</source>
        <extracomment>%1 is the hole of the last peg: &quot;E6&quot;.</extracomment>
        <translation>Una soluzione fino a una pedina in %1 è pronta: premi Ripeti (Ctrl+Y) per seguirla passo passo.</translation>
    </message>
    <message>
        <source>A solution to one peg is ready: press Redo (Ctrl+Y) to step through it.</source>
        <translation>Una soluzione fino a una sola pedina è pronta: premi Ripeti (Ctrl+Y) per seguirla passo passo.</translation>
    </message>
    <message>
        <source>No finish with one peg is left; the best line, to %1, is ready: press Redo (Ctrl+Y) to step through it.</source>
        <extracomment>%1 is a number of pegs: &quot;2 pegs&quot;.</extracomment>
        <translation>Non resta nessun finale con una pedina; la linea migliore, fino a %1, è pronta: premi Ripeti (Ctrl+Y) per seguirla passo passo.</translation>
    </message>
</context>
<context>
    <name>brix::FinishesChart</name>
    <message>
        <source>%1 left: %2</source>
        <translation>Pedine rimaste %1: %2</translation>
    </message>
    <message>
        <source>Finished games by pegs left</source>
        <translation>Partite finite per pedine rimaste</translation>
    </message>
    <message>
        <source>no finished games</source>
        <translation>nessuna partita finita</translation>
    </message>
    <message>
        <source>pegs left</source>
        <translation>pedine rimaste</translation>
    </message>
</context>
<context>
    <name>brix::Forms</name>
    <message>
        <source>Statistics	S</source>
        <translation>Statistiche	S</translation>
    </message>
    <message>
        <source>Statistics</source>
        <translation>Statistiche</translation>
    </message>
    <message>
        <source>Problems	P</source>
        <translation>Problemi	P</translation>
    </message>
    <message>
        <source>Problems</source>
        <translation>Problemi</translation>
    </message>
    <message>
        <source>Brix Statistics</source>
        <translation>Statistiche di Brix</translation>
    </message>
</context>
<context>
    <name>brix::Help</name>
    <message>
        <source>Peg solitaire on the 33-hole cross board: jump pegs until as few as possible are left.</source>
        <translation>Il solitario sul tavoliere a croce da 33 fori: fai saltare le pedine finché ne restano il meno possibile.</translation>
    </message>
    <message>
        <source>About Brix</source>
        <translation>Informazioni su Brix</translation>
    </message>
    <message>
        <source>&lt;p&gt;%1.&lt;/p&gt;&lt;p&gt;Brix is free software under the GNU General Public License, version 3 or (at your option) any later version (%2). It comes with NO WARRANTY.&lt;/p&gt;</source>
        <translation>&lt;p&gt;%1.&lt;/p&gt;&lt;p&gt;Brix è software libero distribuito secondo i termini della GNU General Public License, versione 3 o (a tua scelta) qualsiasi versione successiva (%2). È fornito SENZA ALCUNA GARANZIA.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>About Qt</source>
        <translation>Informazioni su Qt</translation>
    </message>
    <message>
        <source>Help	F1</source>
        <translation>Guida	F1</translation>
    </message>
    <message>
        <source>&lt;p&gt;The guide is missing from this build.&lt;/p&gt;</source>
        <translation>&lt;p&gt;La guida manca in questa compilazione.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Brix Help</source>
        <translation>Guida di Brix</translation>
    </message>
</context>
<context>
    <name>brix::JournalNotice</name>
    <message>
        <source>Brix Journal</source>
        <translation>Registro di Brix</translation>
    </message>
    <message>
        <source>Brix cannot keep its journal of games: a folder named &quot;%1&quot; stands where the file should be.</source>
        <extracomment>%1 is the journal&apos;s file name, journal.sqlite.</extracomment>
        <translation>Brix non può tenere il registro delle partite: al posto del file c&apos;è una cartella chiamata «%1».</translation>
    </message>
    <message>
        <source>Brix cannot keep its journal of games: the file cannot be opened or made there.</source>
        <translation>Brix non può tenere il registro delle partite: il file non può essere aperto né creato lì.</translation>
    </message>
    <message>
        <source>Brix cannot keep its journal of games: the file is read-only.</source>
        <translation>Brix non può tenere il registro delle partite: il file è di sola lettura.</translation>
    </message>
    <message>
        <source>Brix&apos;s journal of games was damaged: it is not a database Brix can read. It has been kept, renamed to &quot;%1&quot;, and a new journal has been started.</source>
        <extracomment>%1 is the damaged file&apos;s new name, such as journal-damaged-20261213-063000.sqlite.</extracomment>
        <translation>Il registro delle partite di Brix era danneggiato: non è un database che Brix può leggere. È stato conservato con il nome «%1» ed è stato avviato un nuovo registro.</translation>
    </message>
    <message>
        <source>Brix&apos;s journal of games was damaged: it is not a database Brix can read.</source>
        <translation>Il registro delle partite di Brix era danneggiato: non è un database che Brix può leggere.</translation>
    </message>
    <message>
        <source>Brix cannot write its journal of games: the disk is full, or the file has reached the largest size the system allows.</source>
        <translation>Brix non può scrivere il registro delle partite: il disco è pieno, oppure il file ha raggiunto la dimensione massima consentita dal sistema.</translation>
    </message>
    <message>
        <source>Brix cannot write its journal of games: another program holds the file locked.</source>
        <translation>Brix non può scrivere il registro delle partite: un altro programma tiene il file bloccato.</translation>
    </message>
    <message>
        <source>Brix cannot keep its journal of games: the file was written by a newer Brix.</source>
        <translation>Brix non può tenere il registro delle partite: il file è stato scritto da una versione più recente di Brix.</translation>
    </message>
    <message>
        <source>Brix cannot keep its journal of games: the file could not be read or written as expected.</source>
        <translation>Brix non può tenere il registro delle partite: non è stato possibile leggere o scrivere il file come previsto.</translation>
    </message>
    <message>
        <source>What was reported: %1</source>
        <extracomment>%1 is what the database reported, in English, for whoever looks into it.</extracomment>
        <translation>Errore segnalato: %1</translation>
    </message>
    <message>
        <source>The games from now on are kept in the new journal.</source>
        <translation>D&apos;ora in poi le partite vengono tenute nel nuovo registro.</translation>
    </message>
    <message>
        <source>You can play on as always, and the best score is kept as before. The games of this session are written as soon as the file can take them again.</source>
        <translation>Puoi continuare a giocare come sempre, e il record viene conservato come prima. Le partite di questa sessione verranno scritte appena il file potrà di nuovo accoglierle.</translation>
    </message>
    <message>
        <source>You can play on as always, and the best score is kept as before. The games of this session are not kept.</source>
        <translation>Puoi continuare a giocare come sempre, e il record viene conservato come prima. Le partite di questa sessione non vengono tenute.</translation>
    </message>
    <message>
        <source>The file: %1</source>
        <extracomment>%1 is the journal file&apos;s full path.</extracomment>
        <translation>Il file: %1</translation>
    </message>
</context>
<context>
    <name>brix::PlayAssist</name>
    <message>
        <source>Undo	Ctrl+Z</source>
        <translation>Annulla	Ctrl+Z</translation>
    </message>
    <message>
        <source>Redo	Ctrl+Shift+Z</source>
        <translation>Ripeti	Ctrl+Shift+Z</translation>
    </message>
    <message>
        <source>Restart	Ctrl+R</source>
        <translation>Ricomincia	Ctrl+R</translation>
    </message>
    <message>
        <source>Hint	H</source>
        <translation>Suggerimento	H</translation>
    </message>
    <message>
        <source>Coach	C</source>
        <translation>Coach	C</translation>
    </message>
    <message>
        <source>View</source>
        <translation>Visualizza</translation>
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
        <translation>Adatta allo schermo</translation>
    </message>
    <message>
        <source>Show the last jump</source>
        <translation>Mostra l&apos;ultimo salto</translation>
    </message>
    <message>
        <source>Animate jumps</source>
        <translation>Anima i salti</translation>
    </message>
    <message>
        <source>Mark landing holes</source>
        <translation>Segna i fori di arrivo</translation>
    </message>
    <message>
        <source>Large hint arrow</source>
        <translation>Freccia grande del suggerimento</translation>
    </message>
</context>
<context>
    <name>brix::ProblemNames</name>
    <message>
        <source>Cross</source>
        <translation>Croce</translation>
    </message>
    <message>
        <source>Plus</source>
        <translation>Più</translation>
    </message>
    <message>
        <source>Fireplace</source>
        <translation>Camino</translation>
    </message>
    <message>
        <source>Arrow</source>
        <translation>Freccia</translation>
    </message>
    <message>
        <source>Pyramid</source>
        <translation>Piramide</translation>
    </message>
    <message>
        <source>Octagon</source>
        <translation>Ottagono</translation>
    </message>
    <message>
        <source>Diamond</source>
        <translation>Rombo</translation>
    </message>
    <message>
        <source>Double arrow</source>
        <translation>Doppia freccia</translation>
    </message>
    <message>
        <source>Complement %1</source>
        <extracomment>A problem&apos;s name: one hole empty at the start (%1), and the last peg to end in it.</extracomment>
        <translation>Complemento %1</translation>
    </message>
    <message>
        <source>%1 to %2</source>
        <extracomment>A problem&apos;s name: the hole empty at the start (%1), and the hole of the last peg (%2).</extracomment>
        <translation>Da %1 a %2</translation>
    </message>
</context>
<context>
    <name>brix::ProblemWords</name>
    <message>
        <source>Easy</source>
        <translation>Facile</translation>
    </message>
    <message>
        <source>Medium</source>
        <translation>Medio</translation>
    </message>
    <message>
        <source>Hard</source>
        <translation>Difficile</translation>
    </message>
    <message>
        <source>one peg anywhere</source>
        <translation>una pedina ovunque</translation>
    </message>
    <message>
        <source>one peg in %1</source>
        <translation>una pedina in %1</translation>
    </message>
    <message>
        <source>The classic %1 shape; finish with %2.</source>
        <extracomment>%1 is the shape&apos;s name, %2 the goal (&quot;one peg in D4&quot;).</extracomment>
        <translation>La classica figura «%1»; finisci con %2.</translation>
    </message>
    <message>
        <source>The standard game, as the menu starts it: every hole but %1 starts with a peg; finish with %2.</source>
        <translation>La partita standard, come la avvia il menu: ogni foro tranne %1 parte con una pedina; finisci con %2.</translation>
    </message>
    <message>
        <source>Every hole but %1 starts with a peg; finish with %2.</source>
        <translation>Ogni foro tranne %1 parte con una pedina; finisci con %2.</translation>
    </message>
    <message>
        <source>The board has no peg.</source>
        <translation>Il tavoliere non ha pedine.</translation>
    </message>
    <message>
        <source>The start is already the goal: there is nothing to play.</source>
        <translation>La posizione iniziale è già l&apos;obiettivo: non c&apos;è niente da giocare.</translation>
    </message>
    <message>
        <source>No jump is possible, and the board is not %1.</source>
        <extracomment>%1 is the goal (&quot;one peg in D4&quot;).</extracomment>
        <translation>Nessun salto è possibile, e il tavoliere non mostra %1.</translation>
    </message>
    <message>
        <source>At least two pegs always remain: no jump changes the position class (which of the board&apos;s diagonal lines, taken three apart, hold an odd number of pegs), and no single peg has this start&apos;s class.</source>
        <translation>Restano sempre almeno due pedine: nessun salto cambia la classe della posizione (quali diagonali del tavoliere, prese di tre in tre, contengono un numero dispari di pedine), e nessuna pedina da sola ha la classe di questa posizione iniziale.</translation>
    </message>
    <message>
        <source>One peg can never end in %1: no jump changes the position class (which of the board&apos;s diagonal lines, taken three apart, hold an odd number of pegs), and a peg in %1 is of another class than this start.</source>
        <translation>Una pedina non può mai finire in %1: nessun salto cambia la classe della posizione (quali diagonali del tavoliere, prese di tre in tre, contengono un numero dispari di pedine), e una pedina in %1 è di un&apos;altra classe rispetto a questa posizione iniziale.</translation>
    </message>
    <message>
        <source>No peg stands an even number of steps from %1 both across and up, and no jump ever puts one there again, so no peg can land in %1.</source>
        <translation>Nessuna pedina si trova a un numero pari di passi da %1 sia in orizzontale sia in verticale, e nessun salto ve ne rimette mai una, quindi nessuna pedina può arrivare in %1.</translation>
    </message>
    <message>
        <source>The pegs stand too far from %1: weighing each peg 0.618 to the power of its steps from %1, no jump makes the total grow, and this start weighs less than one peg in %1.</source>
        <translation>Le pedine sono troppo lontane da %1: se ogni pedina pesa 0.618 elevato al numero dei suoi passi da %1, nessun salto fa crescere il totale, e questa posizione iniziale pesa meno di una pedina in %1.</translation>
    </message>
    <message>
        <source>The engine tried every way of playing this start: none ends with %1.</source>
        <extracomment>%1 is the goal (&quot;one peg in D4&quot;).</extracomment>
        <translation>Il motore ha provato ogni modo di giocare questa posizione iniziale: nessuno finisce con %1.</translation>
    </message>
    <message>
        <source>a space</source>
        <translation>uno spazio</translation>
    </message>
    <message>
        <source>a tab</source>
        <translation>una tabulazione</translation>
    </message>
    <message>
        <source>byte 0x%1</source>
        <extracomment>A character that cannot be shown, by its value: &quot;byte 0x0d&quot;.</extracomment>
        <translation>il byte 0x%1</translation>
    </message>
    <message>
        <source>the position is empty</source>
        <translation>la posizione è vuota</translation>
    </message>
    <message>
        <source>the position has no peg</source>
        <translation>la posizione non ha pedine</translation>
    </message>
    <message>
        <source>a position line has %1 characters, one per hole from A1 to G3, but this one has %2</source>
        <translation>una riga di posizione ha %1 caratteri, uno per foro da A1 a G3, ma questa ne ha %2</translation>
    </message>
    <message>
        <source>character %1 (hole %2) is %3; use &apos;o&apos; for a peg and &apos;.&apos; for an empty hole</source>
        <extracomment>%3 is the character found: &quot;&apos;x&apos;&quot;, &quot;a space&quot;, &quot;a tab&quot; or &quot;byte 0x0d&quot;.</extracomment>
        <translation>il carattere %1 (foro %2) è %3; usa &apos;o&apos; per una pedina e &apos;.&apos; per un foro vuoto</translation>
    </message>
    <message>
        <source>a board picture has %1 rows, row 7 first, but this one has %2</source>
        <translation>un disegno del tavoliere ha %1 righe, prima la riga 7, ma questo ne ha %2</translation>
    </message>
    <message>
        <source>row %1 of the picture is wider than the %2 columns A to G</source>
        <translation>la riga %1 del disegno è più larga delle %2 colonne da A a G</translation>
    </message>
    <message>
        <source>row %1 of the picture, column %2 is off the board and must be a space, not %3</source>
        <extracomment>%3 is the character found: &quot;&apos;x&apos;&quot;, &quot;a tab&quot; or &quot;byte 0x0d&quot;.</extracomment>
        <translation>riga %1 del disegno: la colonna %2 è fuori dal tavoliere e deve essere uno spazio, non %3</translation>
    </message>
    <message>
        <source>row %1 of the picture, column %2 (hole %3) is %4; use &apos;o&apos; for a peg and &apos;.&apos; for an empty hole</source>
        <extracomment>%4 is the character found: &quot;&apos;x&apos;&quot;, &quot;a space&quot;, &quot;a tab&quot; or &quot;byte 0x0d&quot;.</extracomment>
        <translation>riga %1 del disegno: la colonna %2 (foro %3) è %4; usa &apos;o&apos; per una pedina e &apos;.&apos; per un foro vuoto</translation>
    </message>
</context>
<context>
    <name>brix::ProblemsWindow</name>
    <message>
        <source>Not a board: %1</source>
        <translation>Non è un tavoliere: %1</translation>
    </message>
    <message>
        <source>✓ With help</source>
        <translation>✓ Con aiuto</translation>
    </message>
    <message>
        <source>Solved with a hint or the coach&apos;s solution shown: solve it without them for the full mark</source>
        <translation>Risolto con un suggerimento o con la soluzione del coach: risolvilo senza per avere il segno pieno</translation>
    </message>
    <message>
        <source>%1 of %2 solved</source>
        <translation>%1 su %2 risolti</translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <extracomment>A level of the problems list and how many problems it has: &quot;Easy (12)&quot;.</extracomment>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <source>Brix Problems</source>
        <translation>Problemi di Brix</translation>
    </message>
    <message>
        <source>Problem</source>
        <translation>Problema</translation>
    </message>
    <message>
        <source>Start</source>
        <extracomment>Column: the picture of the problem&apos;s start.</extracomment>
        <translation>Inizio</translation>
    </message>
    <message>
        <source>Goal</source>
        <extracomment>Column: the picture of the hole the last peg must end in.</extracomment>
        <translation>Obiettivo</translation>
    </message>
    <message>
        <source>Solved</source>
        <extracomment>Column: the player&apos;s mark, and a level&apos;s &quot;3 of 12 solved&quot;.</extracomment>
        <translation>Risolto</translation>
    </message>
    <message>
        <source>Moves</source>
        <extracomment>Column: the fewest moves (a peg&apos;s run of jumps counting once) of the player&apos;s solution.</extracomment>
        <translation>Mosse</translation>
    </message>
    <message>
        <source>Play on the clean board</source>
        <translation>Gioca sul tavoliere semplice</translation>
    </message>
    <message>
        <source>Play on the skin board</source>
        <translation>Gioca sul tavoliere con tema</translation>
    </message>
    <message>
        <source>Your own problem</source>
        <translation>Il tuo problema</translation>
    </message>
    <message>
        <source>The start as a picture of the board: 7 rows from the top, &apos;o&apos; for a peg, &apos;.&apos; for an empty hole, a space where the board has no hole. The goal: the hole of the last peg (A1 to G3), or &quot;anywhere&quot;.</source>
        <extracomment>&quot;anywhere&quot; is what the player types: keep it in English, as the goal box reads only that.</extracomment>
        <translation>La posizione iniziale come disegno del tavoliere: 7 righe dall&apos;alto, &apos;o&apos; per una pedina, &apos;.&apos; per un foro vuoto, uno spazio dove il tavoliere non ha fori. L&apos;obiettivo: il foro dell&apos;ultima pedina (da A1 a G3), oppure «anywhere».</translation>
    </message>
    <message>
        <source>Goal:</source>
        <translation>Obiettivo:</translation>
    </message>
    <message>
        <source>Check</source>
        <translation>Verifica</translation>
    </message>
    <message>
        <source>Play it on the clean board</source>
        <translation>Giocalo sul tavoliere semplice</translation>
    </message>
    <message>
        <source>Play it on the skin board</source>
        <translation>Giocalo sul tavoliere con tema</translation>
    </message>
    <message>
        <source>anywhere</source>
        <extracomment>The goal column of a problem whose last peg may end in any hole.</extracomment>
        <translation>ovunque</translation>
    </message>
    <message>
        <source>✓ Solved</source>
        <translation>✓ Risolto</translation>
    </message>
    <message>
        <source>The goal is a hole&apos;s name, A1 to G3, or &quot;anywhere&quot;.</source>
        <extracomment>&quot;anywhere&quot; is what the player types: keep it in English, as the goal box reads only that.</extracomment>
        <translation>L&apos;obiettivo è il nome di un foro, da A1 a G3, oppure «anywhere».</translation>
    </message>
    <message>
        <source>Your problem</source>
        <translation>Il tuo problema</translation>
    </message>
    <message>
        <source>Refused: %1</source>
        <translation>Rifiutato: %1</translation>
    </message>
    <message>
        <source>Checking…</source>
        <translation>Verifica in corso…</translation>
    </message>
    <message numerus="yes">
        <source>Soluble: the engine found a way in %n jumps.</source>
        <translation>
            <numerusform>Risolvibile: il motore ha trovato una soluzione in %n salto.</numerusform>
            <numerusform>Risolvibile: il motore ha trovato una soluzione in %n salti.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>brix::RecentChart</name>
    <message>
        <source>Pegs left in the last finished game</source>
        <translation>Pedine rimaste nell&apos;ultima partita finita</translation>
    </message>
    <message>
        <source>Pegs left in the last %1 finished games</source>
        <translation>Pedine rimaste nelle ultime %1 partite finite</translation>
    </message>
    <message>
        <source>no finished games</source>
        <translation>nessuna partita finita</translation>
    </message>
    <message>
        <source>Pegs left over the last games: none finished yet</source>
        <translation>Pedine rimaste nelle ultime partite: ancora nessuna finita</translation>
    </message>
    <message>
        <source>Pegs left over the last %1 finished games</source>
        <translation>Pedine rimaste nelle ultime %1 partite finite</translation>
    </message>
    <message>
        <source>older  →  newer</source>
        <translation>meno recenti  →  più recenti</translation>
    </message>
</context>
<context>
    <name>brix::SkinLoader</name>
    <message>
        <source>The skin &apos;%1&apos; cannot be loaded: its file &apos;%2&apos; is missing or cannot be read.</source>
        <extracomment>A skin&apos;s name, then one of its bitmap files.</extracomment>
        <translation>Impossibile caricare il tema «%1»: il suo file «%2» manca o non può essere letto.</translation>
    </message>
    <message>
        <source>The skin &apos;%1&apos; cannot be loaded: its file &apos;%2&apos; is not a picture that can be read.</source>
        <translation>Impossibile caricare il tema «%1»: il suo file «%2» non è un&apos;immagine leggibile.</translation>
    </message>
    <message>
        <source>The skin &apos;%1&apos; cannot be loaded: its file &apos;%2&apos; is too large (%3 x %4 pixels; a skin bitmap may have at most %5 x %5).</source>
        <translation>Impossibile caricare il tema «%1»: il suo file «%2» è troppo grande (%3 x %4 pixel; una bitmap di tema può misurare al massimo %5 x %5).</translation>
    </message>
    <message>
        <source>The skin &apos;%1&apos; cannot be loaded: its file &apos;%2&apos; is cut short (%3 bytes where its header needs %4).</source>
        <translation>Impossibile caricare il tema «%1»: il suo file «%2» è troncato (%3 byte, mentre la sua intestazione ne richiede %4).</translation>
    </message>
    <message>
        <source>The skin &apos;%1&apos; cannot be loaded: its file &apos;%2&apos; makes the skin too large (%3 pixels in all; a skin may have at most %4).</source>
        <translation>Impossibile caricare il tema «%1»: il suo file «%2» rende il tema troppo grande (%3 pixel in tutto; un tema può averne al massimo %4).</translation>
    </message>
    <message>
        <source>The skin &apos;%1&apos; cannot be loaded: its name is not a folder inside &apos;Skins&apos;.</source>
        <translation>Impossibile caricare il tema «%1»: il suo nome non è una cartella dentro &apos;Skins&apos;.</translation>
    </message>
</context>
<context>
    <name>brix::StatisticsWindow</name>
    <message>
        <source>Games in the journal that could not be read: %1. The figures, the charts and the list leave them out.
The file: %2</source>
        <translation>Partite del registro che non è stato possibile leggere: %1. Le cifre, i grafici e l&apos;elenco non le includono.
Il file: %2</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Data</translation>
    </message>
    <message>
        <source>Board</source>
        <translation>Tavoliere</translation>
    </message>
    <message>
        <source>Pegs left</source>
        <translation>Pedine rimaste</translation>
    </message>
    <message>
        <source>Outcome</source>
        <translation>Esito</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Aiuto</translation>
    </message>
    <message>
        <source>Clean</source>
        <translation>Semplice</translation>
    </message>
    <message>
        <source>yes</source>
        <translation>sì</translation>
    </message>
    <message>
        <source>Unfinished</source>
        <translation>Incompiuta</translation>
    </message>
    <message>
        <source>Record</source>
        <translation>Record</translation>
    </message>
    <message>
        <source>Finished</source>
        <translation>Finita</translation>
    </message>
    <message>
        <source>Brix Statistics</source>
        <translation>Statistiche di Brix</translation>
    </message>
    <message>
        <source>&amp;Board:</source>
        <translation>&amp;Tavoliere:</translation>
    </message>
    <message>
        <source>&lt;b&gt;All games&lt;/b&gt;</source>
        <translation>&lt;b&gt;Tutte le partite&lt;/b&gt;</translation>
    </message>
    <message>
        <source>&lt;b&gt;Without help&lt;/b&gt;</source>
        <translation>&lt;b&gt;Senza aiuto&lt;/b&gt;</translation>
    </message>
    <message>
        <source>Games played</source>
        <translation>Partite giocate</translation>
    </message>
    <message>
        <source>Games finished</source>
        <translation>Partite finite</translation>
    </message>
    <message>
        <source>One peg in D4 (perfect)</source>
        <translation>Una pedina in D4 (perfetto)</translation>
    </message>
    <message>
        <source>One peg elsewhere</source>
        <translation>Una pedina altrove</translation>
    </message>
    <message>
        <source>Average pegs left</source>
        <translation>Media pedine rimaste</translation>
    </message>
    <message>
        <source>Best pegs left</source>
        <translation>Minimo di pedine rimaste</translation>
    </message>
    <message>
        <source>Longest run of one-peg finishes</source>
        <translation>Serie più lunga di finali con una pedina</translation>
    </message>
    <message>
        <source>Past games, newest first</source>
        <translation>Partite passate, dalla più recente</translation>
    </message>
    <message>
        <source>&amp;Replay in Coach</source>
        <translation>&amp;Rivedi nel coach</translation>
    </message>
    <message>
        <source>&amp;Export…</source>
        <translation>&amp;Esporta…</translation>
    </message>
    <message>
        <source>The journal cannot be read: %1
The file: %2</source>
        <translation>Impossibile leggere il registro: %1
Il file: %2</translation>
    </message>
    <message>
        <source>No games yet: every game played from now on is kept here.</source>
        <translation>Ancora nessuna partita: ogni partita giocata d&apos;ora in poi viene conservata qui.</translation>
    </message>
    <message>
        <source>All boards</source>
        <translation>Tutti i tavolieri</translation>
    </message>
    <message>
        <source>&amp;Continue Game</source>
        <translation>&amp;Continua partita</translation>
    </message>
    <message>
        <source>This game cannot be read from the journal%1.

The file: %2</source>
        <translation>Impossibile leggere questa partita dal registro%1.

Il file: %2</translation>
    </message>
    <message>
        <source>Export Games</source>
        <translation>Esporta partite</translation>
    </message>
    <message>
        <source>CSV files (*.csv);;All files (*)</source>
        <translation>File CSV (*.csv);;Tutti i file (*)</translation>
    </message>
    <message>
        <source>The games could not be written to %1.</source>
        <translation>Impossibile scrivere le partite in %1.</translation>
    </message>
</context>
<context>
    <name>brix::frmMenu</name>
    <message>
        <source>Are You Sure You Want To Reset The Scores?</source>
        <translation>Vuoi davvero azzerare i punteggi?</translation>
    </message>
    <message>
        <source>Are You Sure?</source>
        <translation>Sei sicuro?</translation>
    </message>
    <message>
        <source>If the Scores are not saved then place a text file called bestscore.ini with %~% on the first line at the folder location of this program.</source>
        <translation>Se i punteggi non vengono salvati, metti nella cartella di questo programma un file di testo chiamato bestscore.ini con %~% nella prima riga.</translation>
    </message>
    <message>
        <source>The scores could not be reset: bestscore.ini in the program folder cannot be written. The best score stays as it was.</source>
        <translation>Impossibile azzerare i punteggi: non è possibile scrivere bestscore.ini nella cartella del programma. Il record resta invariato.</translation>
    </message>
    <message>
        <source>Brix Menu</source>
        <translation>Menu di Brix</translation>
    </message>
    <message>
        <source>Play Clean Style</source>
        <translation>Partita semplice</translation>
    </message>
    <message>
        <source>Play The Boring Clean Version</source>
        <translation>Gioca la noiosa versione semplice</translation>
    </message>
    <message>
        <source>Select A Skin To Play</source>
        <translation>Scegli un tema per giocare</translation>
    </message>
    <message>
        <source>Play Skin Style</source>
        <translation>Partita con tema</translation>
    </message>
    <message>
        <source>Make Sure To First Select A Skin</source>
        <translation>Scegli prima un tema</translation>
    </message>
    <message>
        <source>Download Some Skins At</source>
        <translation>Scarica altri temi da</translation>
    </message>
    <message>
        <source>Brix by the Brix team</source>
        <translation>Brix, creato dal team di Brix</translation>
    </message>
    <message>
        <source>Best Score</source>
        <translation>Record</translation>
    </message>
    <message>
        <source>Click If Scores don&apos;t Show</source>
        <translation>Fai clic se i punteggi non compaiono</translation>
    </message>
    <message>
        <source>Clear Score</source>
        <translation>Azzera</translation>
    </message>
    <message>
        <source>Reset The Score</source>
        <translation>Azzera il record</translation>
    </message>
    <message>
        <source>No Scores Found</source>
        <translation>Nessun punteggio trovato</translation>
    </message>
    <message>
        <source>Something Is Wrong</source>
        <translation>Qualcosa non va</translation>
    </message>
    <message>
        <source>Something Is Wrong. No SkinList was found.</source>
        <translation>Qualcosa non va. Nessuna SkinList trovata.</translation>
    </message>
    <message>
        <source>No skins in &apos;Skins&apos; folder. Unable to load. Please put skins in the &apos;Skins&apos; folder first.</source>
        <translation>Nessun tema nella cartella &apos;Skins&apos;. Impossibile caricare. Metti prima dei temi nella cartella &apos;Skins&apos;.</translation>
    </message>
    <message>
        <source>ERROR: No Skins In &apos;Skins&apos; Folder</source>
        <translation>ERRORE: nessun tema nella cartella &apos;Skins&apos;</translation>
    </message>
    <message>
        <source>No Skin was selected.</source>
        <translation>Nessun tema selezionato.</translation>
    </message>
    <message>
        <source>The skin list cannot be brought up to date: neither RunCheck.bat nor SkinsList.txt can be written in the program folder. The skins of the last listing are offered.</source>
        <translation>Impossibile aggiornare l&apos;elenco dei temi: né RunCheck.bat né SkinsList.txt possono essere scritti nella cartella del programma. Vengono offerti i temi dell&apos;ultimo elenco.</translation>
    </message>
</context>
</TS>
