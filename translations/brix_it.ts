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
        <source>Brix: The Game</source>
        <translation>Brix: il gioco</translation>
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
        <translation>Non è un tavoliere: %1</translation>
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
