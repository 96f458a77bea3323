<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr">
<context>
    <name>brix</name>
    <message>
        <source>The journal of this run&apos;s games, which Statistics shows, will not be kept either.</source>
        <translation>Le journal des parties de cette session, affiché dans Statistiques, ne sera pas conservé non plus.</translation>
    </message>
    <message>
        <source>No journal of games is kept either.</source>
        <translation>Aucun journal des parties n&apos;est conservé non plus.</translation>
    </message>
    <message>
        <source>%1 cannot be made or written</source>
        <translation>%1 ne peut être ni créé ni écrit</translation>
    </message>
    <message>
        <source>neither XDG_DATA_HOME nor HOME names an absolute folder</source>
        <translation>ni XDG_DATA_HOME ni HOME n&apos;indique un dossier absolu</translation>
    </message>
    <message>
        <source>Brix cannot keep its files in a folder of your own: %1.

For this run they are kept in %2, which is removed when Brix ends: a best score set now will not be kept.</source>
        <translation>Brix ne peut pas conserver ses fichiers dans un dossier à vous&#xa0;: %1.

Pour cette session, ils sont conservés dans %2, qui sera supprimé à la fermeture de Brix&#xa0;: un record établi maintenant ne sera pas conservé.</translation>
    </message>
    <message>
        <source>Brix cannot keep its files in a folder of your own: %1, and no folder for this run could be made either.

Every game plays as ever, but no score is kept and no skin is offered.</source>
        <translation>Brix ne peut pas conserver ses fichiers dans un dossier à vous&#xa0;: %1, et aucun dossier n&apos;a pu être créé pour cette session non plus.

Les parties se jouent comme d&apos;habitude, mais aucun score n&apos;est conservé et aucun thème n&apos;est proposé.</translation>
    </message>
    <message>
        <source>Brix: peg solitaire on the 33-hole cross board.

Brix keeps its best score and skin listing beside the program when that folder can be
written; an installed Brix keeps them in $XDG_DATA_HOME/brix (~/.local/share/brix),
whose Skins folder takes the player&apos;s own skins. F1 in any window opens Brix Help.
Licence: GPL-3.0-or-later.</source>
        <extracomment>brix --help: what the program is. Keep the lines within 80 characters, as a terminal shows them.</extracomment>
        <translation>Brix&#xa0;: le solitaire sur le plateau en croix à 33 trous.

Brix garde son record et sa liste de thèmes à côté du programme s&apos;il peut y
écrire&#xa0;; installé, il les garde dans $XDG_DATA_HOME/brix (~/.local/share/brix),
dont le dossier Skins reçoit vos propres thèmes.
F1 ouvre l&apos;Aide de Brix dans toute fenêtre. Licence&#xa0;: GPL-3.0-or-later.</translation>
    </message>
    <message>
        <source>CODE</source>
        <extracomment>brix --help: the --lang option&apos;s value, as the option&apos;s text below names it.</extracomment>
        <translation>CODE</translation>
    </message>
    <message>
        <source>Speak the language %1 (de, fr, pt_BR, ...) for this run instead of the system&apos;s.</source>
        <extracomment>brix --help: what --lang does; %1 is the value&apos;s name, translated above.</extracomment>
        <translation>Utiliser la langue %1 (de, fr, pt_BR, ...) pour cette session au lieu de celle du système.</translation>
    </message>
    <message>
        <source>Brix takes no arguments: %1</source>
        <translation>Brix ne prend pas d&apos;arguments&#xa0;: %1</translation>
    </message>
    <message>
        <source>Brix takes a language code such as de or pt_BR, not &apos;%1&apos;.</source>
        <translation>Brix attend un code de langue comme de ou pt_BR, pas «&#xa0;%1&#xa0;».</translation>
    </message>
    <message>
        <source>Try &apos;%1&apos;.</source>
        <extracomment>After a command line brix does not take; the command itself stays as it is.</extracomment>
        <translation>Essayez «&#xa0;%1&#xa0;».</translation>
    </message>
</context>
<context>
    <name>brix::BoardWindow</name>
    <message>
        <source>%1 · Goal: %2</source>
        <translation>%1 · Objectif&#xa0;: %2</translation>
    </message>
    <message>
        <source>Next unsolved problem: %1.</source>
        <translation>Prochain problème non résolu&#xa0;: %1.</translation>
    </message>
    <message>
        <source>Play %1</source>
        <translation>Jouer %1</translation>
    </message>
    <message>
        <source>%1, empty</source>
        <extracomment>Spoken by a screen reader for one hole of the board: its name (A1 to G3), then what it holds.</extracomment>
        <translation>%1, vide</translation>
    </message>
    <message>
        <source>%1, peg</source>
        <extracomment>Spoken by a screen reader for one hole of the board: its name (A1 to G3), then what it holds.</extracomment>
        <translation>%1, pion</translation>
    </message>
    <message>
        <source>%1, picked up</source>
        <extracomment>Spoken by a screen reader for the hole whose peg the player has picked up to jump with.</extracomment>
        <translation>%1, pion pris</translation>
    </message>
    <message>
        <source>%1 pegs left</source>
        <translation>%1 pions restants</translation>
    </message>
    <message numerus="yes">
        <source>%n peg left</source>
        <extracomment>Spoken by a screen reader for the count of pegs left on the board.</extracomment>
        <translation>
            <numerusform>%n pion restant</numerusform>
            <numerusform>%n pions restants</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n pegs left</source>
        <translation>
            <numerusform>%n pion restant</numerusform>
            <numerusform>%n pions restants</numerusform>
        </translation>
    </message>
    <message>
        <source>Showing every possible jump as an arrow</source>
        <extracomment>Spoken by a screen reader for the &quot;Show All Moves&quot; button or picture, which toggles the arrows.</extracomment>
        <translation>Chaque saut possible est affiché par une flèche</translation>
    </message>
    <message>
        <source>Jump arrows hidden</source>
        <translation>Flèches des sauts masquées</translation>
    </message>
    <message numerus="yes">
        <source>Brix Problem: %1, %n pegs to %2</source>
        <extracomment>A board&apos;s title while it holds a problem: the problem&apos;s name, its pegs at the start and its goal.</extracomment>
        <translation>
            <numerusform>Problème de Brix&#xa0;: %1, de %n pion à %2</numerusform>
            <numerusform>Problème de Brix&#xa0;: %1, de %n pions à %2</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Solved: %1, %2 in %n jumps.</source>
        <extracomment>The box that ends a problem reached: the problem&apos;s name, its goal and the count of jumps it took.</extracomment>
        <translation>
            <numerusform>Résolu&#xa0;: %1, %2 en %n saut.</numerusform>
            <numerusform>Résolu&#xa0;: %1, %2 en %n sauts.</numerusform>
        </translation>
    </message>
    <message>
        <source>Solved</source>
        <extracomment>The title of the box that ends a problem reached.</extracomment>
        <translation>Résolu</translation>
    </message>
    <message numerus="yes">
        <source>No jump is left, with %n peg on the board: the goal, %1, was not reached. Undo (Ctrl+Z) or restart (Ctrl+R) to try again.</source>
        <extracomment>The box that ends a problem whose goal was missed: the pegs left and the goal.</extracomment>
        <translation>
            <numerusform>Plus aucun saut possible, avec %n pion sur le plateau&#xa0;: l&apos;objectif, %1, n&apos;est pas atteint. Annulez (Ctrl+Z) ou recommencez (Ctrl+R) pour réessayer.</numerusform>
            <numerusform>Plus aucun saut possible, avec %n pions sur le plateau&#xa0;: l&apos;objectif, %1, n&apos;est pas atteint. Annulez (Ctrl+Z) ou recommencez (Ctrl+R) pour réessayer.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>No jump is left, with %n pegs on the board: the goal, %1, was not reached. Undo (Ctrl+Z) or restart (Ctrl+R) to try again.</source>
        <translation>
            <numerusform>Plus aucun saut possible, avec %n pion sur le plateau&#xa0;: l&apos;objectif, %1, n&apos;est pas atteint. Annulez (Ctrl+Z) ou recommencez (Ctrl+R) pour réessayer.</numerusform>
            <numerusform>Plus aucun saut possible, avec %n pions sur le plateau&#xa0;: l&apos;objectif, %1, n&apos;est pas atteint. Annulez (Ctrl+Z) ou recommencez (Ctrl+R) pour réessayer.</numerusform>
        </translation>
    </message>
    <message>
        <source>No Jump Left</source>
        <extracomment>The title of the box that ends a problem whose goal was missed.</extracomment>
        <translation>Plus de saut</translation>
    </message>
    <message>
        <source>Show All Moves</source>
        <extracomment>The clean board&apos;s button that shows or hides an arrow for every jump; it wraps on two lines.</extracomment>
        <translation>Voir les coups</translation>
    </message>
    <message>
        <source>Pegs  Left</source>
        <extracomment>The clean board&apos;s label beside the count of pegs left; it wraps on two lines in a narrow room.</extracomment>
        <translation>Pions</translation>
    </message>
    <message>
        <source>Brix Play</source>
        <extracomment>The clean board&apos;s title.</extracomment>
        <translation>Partie de Brix</translation>
    </message>
    <message>
        <source>Exit</source>
        <extracomment>Spoken by a screen reader for the skin board&apos;s exit picture.</extracomment>
        <translation>Quitter</translation>
    </message>
    <message>
        <source>Brix: The Game</source>
        <extracomment>The skin board&apos;s title, which the window system shows in its task list (the skin has no title bar).</extracomment>
        <translation>Brix&#xa0;: le jeu</translation>
    </message>
    <message>
        <source>No more moves! You beat or tied the Best Score What is your name?</source>
        <translation>Plus de coups&#xa0;! Vous avez battu ou égalé le record. Quel est votre nom&#xa0;?</translation>
    </message>
    <message>
        <source>No Moves Left!</source>
        <translation>Plus aucun coup&#xa0;!</translation>
    </message>
    <message>
        <source>No more moves! Sorry you did not beat the High Score. Try Again</source>
        <translation>Plus de coups&#xa0;! Dommage, vous n&apos;avez pas battu le record. Réessayez&#xa0;!</translation>
    </message>
    <message>
        <source>No More Moves</source>
        <translation>Plus de coups</translation>
    </message>
    <message>
        <source>Your score could not be saved to bestscore.ini in the program folder, which cannot be written. The best score stays as it was.</source>
        <translation>Votre score n&apos;a pas pu être enregistré dans bestscore.ini&#xa0;: le dossier du programme n&apos;est pas accessible en écriture. Le record reste inchangé.</translation>
    </message>
</context>
<context>
    <name>brix::CoachWindow</name>
    <message>
        <source>Finished with %1</source>
        <translation>Terminée avec %1</translation>
    </message>
    <message>
        <source>No jump is left: the game is over.</source>
        <translation>Plus aucun saut possible&#xa0;: la partie est terminée.</translation>
    </message>
    <message>
        <source>reached</source>
        <translation>atteint</translation>
    </message>
    <message>
        <source>not played: Redo plays it</source>
        <translation>non joué&#xa0;: Rétablir le joue</translation>
    </message>
    <message>
        <source>This game&apos;s board is closed. To play the problem again, open Brix Problems (P on a board). &quot;Copy game&quot; puts this game on the clipboard.</source>
        <translation>Le plateau de cette partie est fermé. Pour rejouer le problème, ouvrez Problèmes de Brix (P sur un plateau). «&#xa0;Copier la partie&#xa0;» copie cette partie dans le presse-papiers.</translation>
    </message>
    <message>
        <source>This game&apos;s board is closed. To step through it, open Brix Statistics (S on a board), choose the game and press &quot;Replay in Coach&quot;.</source>
        <translation>Le plateau de cette partie est fermé. Pour la parcourir pas à pas, ouvrez Statistiques de Brix (S sur un plateau), choisissez la partie et cliquez sur «&#xa0;Revoir dans le coach&#xa0;».</translation>
    </message>
    <message>
        <source>the goal was lost here, and every one-peg finish with it</source>
        <translation>l&apos;objectif a été perdu ici, et avec lui toute fin à un pion</translation>
    </message>
    <message>
        <source>the goal was lost here</source>
        <translation>l&apos;objectif a été perdu ici</translation>
    </message>
    <message>
        <source>still possible</source>
        <translation>encore possible</translation>
    </message>
    <message>
        <source>no longer possible</source>
        <translation>plus possible</translation>
    </message>
    <message>
        <source>1 peg</source>
        <translation>1 pion</translation>
    </message>
    <message numerus="yes">
        <source>%n pegs</source>
        <translation>
            <numerusform>%n pion</numerusform>
            <numerusform>%n pions</numerusform>
        </translation>
    </message>
    <message>
        <source>Goal: %1 — %2</source>
        <extracomment>%1 is the problem&apos;s goal (&quot;one peg in E6&quot;), %2 whether it can still be reached.</extracomment>
        <translation>Objectif&#xa0;: %1 — %2</translation>
    </message>
    <message>
        <source>One peg in the centre: %1</source>
        <extracomment>%1 says whether it can still be reached.</extracomment>
        <translation>Un pion au centre&#xa0;: %1</translation>
    </message>
    <message>
        <source>Jumps that keep a one-peg finish: %1</source>
        <translation>Sauts qui gardent une fin à un pion&#xa0;: %1</translation>
    </message>
    <message>
        <source>Brix Coach</source>
        <translation>Coach de Brix</translation>
    </message>
    <message>
        <source>The game so far:</source>
        <translation>La partie jusqu&apos;ici&#xa0;:</translation>
    </message>
    <message>
        <source>Copy game</source>
        <translation>Copier la partie</translation>
    </message>
    <message>
        <source>Show a solution</source>
        <translation>Montrer une solution</translation>
    </message>
    <message>
        <source>One peg anywhere: %1</source>
        <translation>Un pion n&apos;importe où&#xa0;: %1</translation>
    </message>
    <message>
        <source>%1 of %2</source>
        <extracomment>How many of the jumps possible now keep a one-peg finish: &quot;3 of 4&quot;.</extracomment>
        <translation>%1 sur %2</translation>
    </message>
    <message>
        <source>Best finish from here: %1</source>
        <translation>Meilleure fin possible&#xa0;: %1</translation>
    </message>
    <message>
        <source>Jumps possible now: %1</source>
        <translation>Sauts possibles&#xa0;: %1</translation>
    </message>
    <message>
        <source>No game is open.</source>
        <translation>Aucune partie n&apos;est ouverte.</translation>
    </message>
    <message>
        <source>Pegs left: %1</source>
        <translation>Pions restants&#xa0;: %1</translation>
    </message>
    <message>
        <source>Hint: no jump is left.</source>
        <translation>Indice&#xa0;: plus aucun saut possible.</translation>
    </message>
    <message>
        <source>Hint: no finish with one peg is left. The jump shown keeps the best finish from here, %1.</source>
        <extracomment>%1 is a number of pegs: &quot;2 pegs&quot;.</extracomment>
        <translation>Indice&#xa0;: plus aucune fin à un pion n&apos;est possible. Le saut montré garde la meilleure fin possible, %1.</translation>
    </message>
    <message>
        <source>Start</source>
        <extracomment>The game list&apos;s first line: the position before the first jump.</extracomment>
        <translation>Départ</translation>
    </message>
    <message>
        <source>Click to go back to just before this jump</source>
        <translation>Cliquez pour revenir juste avant ce saut</translation>
    </message>
    <message>
        <source>the last one-peg finish was lost here</source>
        <translation>la dernière fin à un pion a été perdue ici</translation>
    </message>
    <message>
        <source>the centre finish was lost here, and every one-peg finish with it</source>
        <translation>la fin au centre a été perdue ici, et avec elle toute fin à un pion</translation>
    </message>
    <message>
        <source>the centre finish was lost here</source>
        <translation>la fin au centre a été perdue ici</translation>
    </message>
    <message>
        <source>Looking for a solution…</source>
        <translation>Recherche d&apos;une solution…</translation>
    </message>
    <message>
        <source>No jump is left.</source>
        <translation>Plus aucun saut possible.</translation>
    </message>
    <message>
        <source>A solution to one peg in the centre is ready: press Redo (Ctrl+Y) to step through it.</source>
        <translation>Une solution jusqu&apos;à un pion au centre est prête&#xa0;: appuyez sur Rétablir (Ctrl+Y) pour la jouer pas à pas.</translation>
    </message>
    <message>
        <source>A solution to one peg in %1 is ready: press Redo (Ctrl+Y) to step through it.</source>
        <extracomment>%1 is the hole of the last peg: &quot;E6&quot;.</extracomment>
        <translation>Une solution jusqu&apos;à un pion en %1 est prête&#xa0;: appuyez sur Rétablir (Ctrl+Y) pour la jouer pas à pas.</translation>
    </message>
    <message>
        <source>A solution to one peg is ready: press Redo (Ctrl+Y) to step through it.</source>
        <translation>Une solution jusqu&apos;à un seul pion est prête&#xa0;: appuyez sur Rétablir (Ctrl+Y) pour la jouer pas à pas.</translation>
    </message>
    <message>
        <source>No finish with one peg is left; the best line, to %1, is ready: press Redo (Ctrl+Y) to step through it.</source>
        <extracomment>%1 is a number of pegs: &quot;2 pegs&quot;.</extracomment>
        <translation>Plus aucune fin à un pion n&apos;est possible&#xa0;; la meilleure suite, jusqu&apos;à %1, est prête&#xa0;: appuyez sur Rétablir (Ctrl+Y) pour la jouer pas à pas.</translation>
    </message>
</context>
<context>
    <name>brix::FinishesChart</name>
    <message>
        <source>%1 left: %2</source>
        <translation>Pions restants %1&#xa0;: %2</translation>
    </message>
    <message>
        <source>Finished games by pegs left</source>
        <translation>Parties terminées par pions restants</translation>
    </message>
    <message>
        <source>no finished games</source>
        <translation>aucune partie terminée</translation>
    </message>
    <message>
        <source>pegs left</source>
        <translation>pions restants</translation>
    </message>
</context>
<context>
    <name>brix::Forms</name>
    <message>
        <source>Statistics	S</source>
        <translation>Statistiques	S</translation>
    </message>
    <message>
        <source>Statistics</source>
        <translation>Statistiques</translation>
    </message>
    <message>
        <source>Problems	P</source>
        <translation>Problèmes	P</translation>
    </message>
    <message>
        <source>Problems</source>
        <translation>Problèmes</translation>
    </message>
    <message>
        <source>Brix Statistics</source>
        <translation>Statistiques de Brix</translation>
    </message>
</context>
<context>
    <name>brix::Help</name>
    <message>
        <source>Peg solitaire on the 33-hole cross board: jump pegs until as few as possible are left.</source>
        <translation>Le solitaire sur le plateau en croix à 33 trous&#xa0;: faites sauter les pions pour en laisser le moins possible.</translation>
    </message>
    <message>
        <source>About Brix</source>
        <translation>À propos de Brix</translation>
    </message>
    <message>
        <source>&lt;p&gt;%1.&lt;/p&gt;&lt;p&gt;Brix is free software under the GNU General Public License, version 3 or (at your option) any later version (%2). It comes with NO WARRANTY.&lt;/p&gt;</source>
        <translation>&lt;p&gt;%1.&lt;/p&gt;&lt;p&gt;Brix est un logiciel libre distribué selon les termes de la licence publique générale GNU (GNU General Public License), version 3 ou (à votre choix) toute version ultérieure (%2). Il est fourni SANS AUCUNE GARANTIE.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>About Qt</source>
        <translation>À propos de Qt</translation>
    </message>
    <message>
        <source>Help	F1</source>
        <translation>Aide	F1</translation>
    </message>
    <message>
        <source>&lt;p&gt;The guide is missing from this build.&lt;/p&gt;</source>
        <translation>&lt;p&gt;Le guide est absent de cette compilation.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Brix Help</source>
        <translation>Aide de Brix</translation>
    </message>
</context>
<context>
    <name>brix::JournalNotice</name>
    <message>
        <source>Brix Journal</source>
        <translation>Journal de Brix</translation>
    </message>
    <message>
        <source>Brix cannot keep its journal of games: a folder named &quot;%1&quot; stands where the file should be.</source>
        <extracomment>%1 is the journal&apos;s file name, journal.sqlite.</extracomment>
        <translation>Brix ne peut pas conserver son journal des parties&#xa0;: un dossier nommé «&#xa0;%1&#xa0;» se trouve à la place du fichier.</translation>
    </message>
    <message>
        <source>Brix cannot keep its journal of games: the file cannot be opened or made there.</source>
        <translation>Brix ne peut pas conserver son journal des parties&#xa0;: le fichier ne peut être ni ouvert ni créé à cet endroit.</translation>
    </message>
    <message>
        <source>Brix cannot keep its journal of games: the file is read-only.</source>
        <translation>Brix ne peut pas conserver son journal des parties&#xa0;: le fichier est en lecture seule.</translation>
    </message>
    <message>
        <source>Brix&apos;s journal of games was damaged: it is not a database Brix can read. It has been kept, renamed to &quot;%1&quot;, and a new journal has been started.</source>
        <extracomment>%1 is the damaged file&apos;s new name, such as journal-damaged-20261213-063000.sqlite.</extracomment>
        <translation>Le journal des parties de Brix était endommagé&#xa0;: ce n&apos;est pas une base de données que Brix peut lire. Il a été conservé sous le nom «&#xa0;%1&#xa0;», et un nouveau journal a été commencé.</translation>
    </message>
    <message>
        <source>Brix&apos;s journal of games was damaged: it is not a database Brix can read.</source>
        <translation>Le journal des parties de Brix était endommagé&#xa0;: ce n&apos;est pas une base de données que Brix peut lire.</translation>
    </message>
    <message>
        <source>Brix cannot write its journal of games: the disk is full, or the file has reached the largest size the system allows.</source>
        <translation>Brix ne peut pas écrire son journal des parties&#xa0;: le disque est plein, ou le fichier a atteint la taille maximale permise par le système.</translation>
    </message>
    <message>
        <source>Brix cannot write its journal of games: another program holds the file locked.</source>
        <translation>Brix ne peut pas écrire son journal des parties&#xa0;: un autre programme verrouille le fichier.</translation>
    </message>
    <message>
        <source>Brix cannot keep its journal of games: the file was written by a newer Brix.</source>
        <translation>Brix ne peut pas conserver son journal des parties&#xa0;: le fichier a été écrit par une version plus récente de Brix.</translation>
    </message>
    <message>
        <source>Brix cannot keep its journal of games: the file could not be read or written as expected.</source>
        <translation>Brix ne peut pas conserver son journal des parties&#xa0;: le fichier n&apos;a pas pu être lu ou écrit comme prévu.</translation>
    </message>
    <message>
        <source>What was reported: %1</source>
        <extracomment>%1 is what the database reported, in English, for whoever looks into it.</extracomment>
        <translation>Erreur signalée&#xa0;: %1</translation>
    </message>
    <message>
        <source>The games from now on are kept in the new journal.</source>
        <translation>Les parties seront désormais conservées dans le nouveau journal.</translation>
    </message>
    <message>
        <source>You can play on as always, and the best score is kept as before. The games of this session are written as soon as the file can take them again.</source>
        <translation>Vous pouvez continuer à jouer comme d&apos;habitude, et le record est conservé comme avant. Les parties de cette session seront écrites dès que le fichier pourra de nouveau les recevoir.</translation>
    </message>
    <message>
        <source>You can play on as always, and the best score is kept as before. The games of this session are not kept.</source>
        <translation>Vous pouvez continuer à jouer comme d&apos;habitude, et le record est conservé comme avant. Les parties de cette session ne sont pas conservées.</translation>
    </message>
    <message>
        <source>The file: %1</source>
        <extracomment>%1 is the journal file&apos;s full path.</extracomment>
        <translation>Le fichier&#xa0;: %1</translation>
    </message>
</context>
<context>
    <name>brix::PlayAssist</name>
    <message>
        <source>Undo	Ctrl+Z</source>
        <translation>Annuler	Ctrl+Z</translation>
    </message>
    <message>
        <source>Redo	Ctrl+Shift+Z</source>
        <translation>Rétablir	Ctrl+Shift+Z</translation>
    </message>
    <message>
        <source>Restart	Ctrl+R</source>
        <translation>Recommencer	Ctrl+R</translation>
    </message>
    <message>
        <source>Hint	H</source>
        <translation>Indice	H</translation>
    </message>
    <message>
        <source>Coach	C</source>
        <translation>Coach	C</translation>
    </message>
    <message>
        <source>View</source>
        <translation>Affichage</translation>
    </message>
    <message>
        <source>100 %	Ctrl+0</source>
        <translation>100&#xa0;%	Ctrl+0</translation>
    </message>
    <message>
        <source>150 %</source>
        <translation>150&#xa0;%</translation>
    </message>
    <message>
        <source>200 %</source>
        <translation>200&#xa0;%</translation>
    </message>
    <message>
        <source>300 %</source>
        <translation>300&#xa0;%</translation>
    </message>
    <message>
        <source>Fit to screen</source>
        <translation>Ajuster à l&apos;écran</translation>
    </message>
    <message>
        <source>Show the last jump</source>
        <translation>Montrer le dernier saut</translation>
    </message>
    <message>
        <source>Animate jumps</source>
        <translation>Animer les sauts</translation>
    </message>
    <message>
        <source>Mark landing holes</source>
        <translation>Marquer les trous d&apos;arrivée</translation>
    </message>
    <message>
        <source>Large hint arrow</source>
        <translation>Grande flèche d&apos;indice</translation>
    </message>
</context>
<context>
    <name>brix::ProblemNames</name>
    <message>
        <source>Cross</source>
        <translation>Croix</translation>
    </message>
    <message>
        <source>Plus</source>
        <translation>Plus</translation>
    </message>
    <message>
        <source>Fireplace</source>
        <translation>Cheminée</translation>
    </message>
    <message>
        <source>Arrow</source>
        <translation>Flèche</translation>
    </message>
    <message>
        <source>Pyramid</source>
        <translation>Pyramide</translation>
    </message>
    <message>
        <source>Octagon</source>
        <translation>Octogone</translation>
    </message>
    <message>
        <source>Diamond</source>
        <translation>Losange</translation>
    </message>
    <message>
        <source>Double arrow</source>
        <translation>Double flèche</translation>
    </message>
    <message>
        <source>Complement %1</source>
        <extracomment>A problem&apos;s name: one hole empty at the start (%1), and the last peg to end in it.</extracomment>
        <translation>Complément %1</translation>
    </message>
    <message>
        <source>%1 to %2</source>
        <extracomment>A problem&apos;s name: the hole empty at the start (%1), and the hole of the last peg (%2).</extracomment>
        <translation>De %1 à %2</translation>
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
        <translation>Moyen</translation>
    </message>
    <message>
        <source>Hard</source>
        <translation>Difficile</translation>
    </message>
    <message>
        <source>one peg anywhere</source>
        <translation>un pion n&apos;importe où</translation>
    </message>
    <message>
        <source>one peg in %1</source>
        <translation>un pion en %1</translation>
    </message>
    <message>
        <source>The classic %1 shape; finish with %2.</source>
        <extracomment>%1 is the shape&apos;s name, %2 the goal (&quot;one peg in D4&quot;).</extracomment>
        <translation>La forme classique «&#xa0;%1&#xa0;»&#xa0;; terminez avec %2.</translation>
    </message>
    <message>
        <source>The standard game, as the menu starts it: every hole but %1 starts with a peg; finish with %2.</source>
        <translation>La partie standard, telle que le menu la lance&#xa0;: chaque trou sauf %1 contient un pion au départ&#xa0;; terminez avec %2.</translation>
    </message>
    <message>
        <source>Every hole but %1 starts with a peg; finish with %2.</source>
        <translation>Chaque trou sauf %1 contient un pion au départ&#xa0;; terminez avec %2.</translation>
    </message>
    <message>
        <source>The board has no peg.</source>
        <translation>Le plateau n&apos;a aucun pion.</translation>
    </message>
    <message>
        <source>The start is already the goal: there is nothing to play.</source>
        <translation>Le départ est déjà l&apos;objectif&#xa0;: il n&apos;y a rien à jouer.</translation>
    </message>
    <message>
        <source>No jump is possible, and the board is not %1.</source>
        <extracomment>%1 is the goal (&quot;one peg in D4&quot;).</extracomment>
        <translation>Aucun saut n&apos;est possible, et le plateau ne montre pas %1.</translation>
    </message>
    <message>
        <source>At least two pegs always remain: no jump changes the position class (which of the board&apos;s diagonal lines, taken three apart, hold an odd number of pegs), and no single peg has this start&apos;s class.</source>
        <translation>Il reste toujours au moins deux pions&#xa0;: aucun saut ne change la classe de la position (lesquelles des diagonales du plateau, prises de trois en trois, contiennent un nombre impair de pions), et aucun pion seul n&apos;a la classe de ce départ.</translation>
    </message>
    <message>
        <source>One peg can never end in %1: no jump changes the position class (which of the board&apos;s diagonal lines, taken three apart, hold an odd number of pegs), and a peg in %1 is of another class than this start.</source>
        <translation>Un pion ne peut jamais finir en %1&#xa0;: aucun saut ne change la classe de la position (lesquelles des diagonales du plateau, prises de trois en trois, contiennent un nombre impair de pions), et un pion en %1 est d&apos;une autre classe que ce départ.</translation>
    </message>
    <message>
        <source>No peg stands an even number of steps from %1 both across and up, and no jump ever puts one there again, so no peg can land in %1.</source>
        <translation>Aucun pion ne se trouve à un nombre pair de pas de %1 à la fois horizontalement et verticalement, et aucun saut n&apos;en remet jamais un à un tel endroit&#xa0;: aucun pion ne peut donc arriver en %1.</translation>
    </message>
    <message>
        <source>The pegs stand too far from %1: weighing each peg 0.618 to the power of its steps from %1, no jump makes the total grow, and this start weighs less than one peg in %1.</source>
        <translation>Les pions sont trop loin de %1&#xa0;: si chaque pion pèse 0.618 à la puissance de son nombre de pas jusqu&apos;à %1, aucun saut ne fait croître le total, et ce départ pèse moins qu&apos;un pion en %1.</translation>
    </message>
    <message>
        <source>The engine tried every way of playing this start: none ends with %1.</source>
        <extracomment>%1 is the goal (&quot;one peg in D4&quot;).</extracomment>
        <translation>Le moteur a essayé toutes les façons de jouer ce départ&#xa0;: aucune ne finit avec %1.</translation>
    </message>
    <message>
        <source>a space</source>
        <translation>une espace</translation>
    </message>
    <message>
        <source>a tab</source>
        <translation>une tabulation</translation>
    </message>
    <message>
        <source>byte 0x%1</source>
        <extracomment>A character that cannot be shown, by its value: &quot;byte 0x0d&quot;.</extracomment>
        <translation>l&apos;octet 0x%1</translation>
    </message>
    <message>
        <source>the position is empty</source>
        <translation>la position est vide</translation>
    </message>
    <message>
        <source>the position has no peg</source>
        <translation>la position n&apos;a aucun pion</translation>
    </message>
    <message>
        <source>a position line has %1 characters, one per hole from A1 to G3, but this one has %2</source>
        <translation>une ligne de position a %1 caractères, un par trou de A1 à G3, mais celle-ci en a %2</translation>
    </message>
    <message>
        <source>character %1 (hole %2) is %3; use &apos;o&apos; for a peg and &apos;.&apos; for an empty hole</source>
        <extracomment>%3 is the character found: &quot;&apos;x&apos;&quot;, &quot;a space&quot;, &quot;a tab&quot; or &quot;byte 0x0d&quot;.</extracomment>
        <translation>le caractère %1 (trou %2) est %3&#xa0;; utilisez &apos;o&apos; pour un pion et &apos;.&apos; pour un trou vide</translation>
    </message>
    <message>
        <source>a board picture has %1 rows, row 7 first, but this one has %2</source>
        <translation>une image du plateau a %1 lignes, la ligne 7 en premier, mais celle-ci en a %2</translation>
    </message>
    <message>
        <source>row %1 of the picture is wider than the %2 columns A to G</source>
        <translation>la ligne %1 de l&apos;image est plus large que les %2 colonnes de A à G</translation>
    </message>
    <message>
        <source>row %1 of the picture, column %2 is off the board and must be a space, not %3</source>
        <extracomment>%3 is the character found: &quot;&apos;x&apos;&quot;, &quot;a tab&quot; or &quot;byte 0x0d&quot;.</extracomment>
        <translation>ligne %1 de l&apos;image&#xa0;: la colonne %2 est hors du plateau et doit être une espace, pas %3</translation>
    </message>
    <message>
        <source>row %1 of the picture, column %2 (hole %3) is %4; use &apos;o&apos; for a peg and &apos;.&apos; for an empty hole</source>
        <extracomment>%4 is the character found: &quot;&apos;x&apos;&quot;, &quot;a space&quot;, &quot;a tab&quot; or &quot;byte 0x0d&quot;.</extracomment>
        <translation>ligne %1 de l&apos;image&#xa0;: la colonne %2 (trou %3) est %4&#xa0;; utilisez &apos;o&apos; pour un pion et &apos;.&apos; pour un trou vide</translation>
    </message>
</context>
<context>
    <name>brix::ProblemsWindow</name>
    <message>
        <source>Not a board: %1</source>
        <translation>Ce n&apos;est pas un plateau&#xa0;: %1</translation>
    </message>
    <message>
        <source>✓ With help</source>
        <translation>✓ Avec aide</translation>
    </message>
    <message>
        <source>Solved with a hint or the coach&apos;s solution shown: solve it without them for the full mark</source>
        <translation>Résolu avec un indice ou la solution du coach&#xa0;: résolvez-le sans eux pour obtenir la marque complète</translation>
    </message>
    <message>
        <source>%1 of %2 solved</source>
        <translation>%1 sur %2 résolus</translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <extracomment>A level of the problems list and how many problems it has: &quot;Easy (12)&quot;.</extracomment>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <source>Brix Problems</source>
        <translation>Problèmes de Brix</translation>
    </message>
    <message>
        <source>Problem</source>
        <translation>Problème</translation>
    </message>
    <message>
        <source>Start</source>
        <extracomment>Column: the picture of the problem&apos;s start.</extracomment>
        <translation>Départ</translation>
    </message>
    <message>
        <source>Goal</source>
        <extracomment>Column: the picture of the hole the last peg must end in.</extracomment>
        <translation>Objectif</translation>
    </message>
    <message>
        <source>Solved</source>
        <extracomment>Column: the player&apos;s mark, and a level&apos;s &quot;3 of 12 solved&quot;.</extracomment>
        <translation>Résolu</translation>
    </message>
    <message>
        <source>Moves</source>
        <extracomment>Column: the fewest moves (a peg&apos;s run of jumps counting once) of the player&apos;s solution.</extracomment>
        <translation>Coups</translation>
    </message>
    <message>
        <source>Play on the clean board</source>
        <translation>Jouer sur le plateau simple</translation>
    </message>
    <message>
        <source>Play on the skin board</source>
        <translation>Jouer sur le plateau à thème</translation>
    </message>
    <message>
        <source>Your own problem</source>
        <translation>Votre problème</translation>
    </message>
    <message>
        <source>The start as a picture of the board: 7 rows from the top, &apos;o&apos; for a peg, &apos;.&apos; for an empty hole, a space where the board has no hole. The goal: the hole of the last peg (A1 to G3), or &quot;anywhere&quot;.</source>
        <extracomment>&quot;anywhere&quot; is what the player types: keep it in English, as the goal box reads only that.</extracomment>
        <translation>Le départ sous forme d&apos;image du plateau&#xa0;: 7 lignes en partant du haut, &apos;o&apos; pour un pion, &apos;.&apos; pour un trou vide, une espace là où le plateau n&apos;a pas de trou. L&apos;objectif&#xa0;: le trou du dernier pion (A1 à G3), ou «&#xa0;anywhere&#xa0;».</translation>
    </message>
    <message>
        <source>Goal:</source>
        <translation>Objectif&#xa0;:</translation>
    </message>
    <message>
        <source>Check</source>
        <translation>Vérifier</translation>
    </message>
    <message>
        <source>Play it on the clean board</source>
        <translation>Le jouer sur le plateau simple</translation>
    </message>
    <message>
        <source>Play it on the skin board</source>
        <translation>Le jouer sur le plateau à thème</translation>
    </message>
    <message>
        <source>anywhere</source>
        <extracomment>The goal column of a problem whose last peg may end in any hole.</extracomment>
        <translation>n&apos;importe où</translation>
    </message>
    <message>
        <source>✓ Solved</source>
        <translation>✓ Résolu</translation>
    </message>
    <message>
        <source>The goal is a hole&apos;s name, A1 to G3, or &quot;anywhere&quot;.</source>
        <extracomment>&quot;anywhere&quot; is what the player types: keep it in English, as the goal box reads only that.</extracomment>
        <translation>L&apos;objectif est le nom d&apos;un trou, de A1 à G3, ou «&#xa0;anywhere&#xa0;».</translation>
    </message>
    <message>
        <source>Your problem</source>
        <translation>Votre problème</translation>
    </message>
    <message>
        <source>Refused: %1</source>
        <translation>Refusé&#xa0;: %1</translation>
    </message>
    <message>
        <source>Checking…</source>
        <translation>Vérification…</translation>
    </message>
    <message numerus="yes">
        <source>Soluble: the engine found a way in %n jumps.</source>
        <translation>
            <numerusform>Soluble&#xa0;: le moteur a trouvé une solution en %n saut.</numerusform>
            <numerusform>Soluble&#xa0;: le moteur a trouvé une solution en %n sauts.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>brix::RecentChart</name>
    <message>
        <source>Pegs left in the last finished game</source>
        <translation>Pions restants lors de la dernière partie terminée</translation>
    </message>
    <message>
        <source>Pegs left in the last %1 finished games</source>
        <translation>Pions restants lors des %1 dernières parties terminées</translation>
    </message>
    <message>
        <source>no finished games</source>
        <translation>aucune partie terminée</translation>
    </message>
    <message>
        <source>Pegs left over the last games: none finished yet</source>
        <translation>Pions restants lors des dernières parties&#xa0;: aucune terminée pour l&apos;instant</translation>
    </message>
    <message>
        <source>Pegs left over the last %1 finished games</source>
        <translation>Pions restants lors des %1 dernières parties terminées</translation>
    </message>
    <message>
        <source>older  →  newer</source>
        <translation>anciennes  →  récentes</translation>
    </message>
</context>
<context>
    <name>brix::SkinLoader</name>
    <message>
        <source>The skin &apos;%1&apos; cannot be loaded: its file &apos;%2&apos; is missing or cannot be read.</source>
        <extracomment>A skin&apos;s name, then one of its bitmap files.</extracomment>
        <translation>Le thème «&#xa0;%1&#xa0;» ne peut pas être chargé&#xa0;: son fichier «&#xa0;%2&#xa0;» est absent ou illisible.</translation>
    </message>
    <message>
        <source>The skin &apos;%1&apos; cannot be loaded: its file &apos;%2&apos; is not a picture that can be read.</source>
        <translation>Le thème «&#xa0;%1&#xa0;» ne peut pas être chargé&#xa0;: son fichier «&#xa0;%2&#xa0;» n&apos;est pas une image lisible.</translation>
    </message>
    <message>
        <source>The skin &apos;%1&apos; cannot be loaded: its file &apos;%2&apos; is too large (%3 x %4 pixels; a skin bitmap may have at most %5 x %5).</source>
        <translation>Le thème «&#xa0;%1&#xa0;» ne peut pas être chargé&#xa0;: son fichier «&#xa0;%2&#xa0;» est trop grand (%3 x %4 pixels&#xa0;; une image de thème peut mesurer au plus %5 x %5).</translation>
    </message>
    <message>
        <source>The skin &apos;%1&apos; cannot be loaded: its file &apos;%2&apos; is cut short (%3 bytes where its header needs %4).</source>
        <translation>Le thème «&#xa0;%1&#xa0;» ne peut pas être chargé&#xa0;: son fichier «&#xa0;%2&#xa0;» est tronqué (%3 octets alors que son en-tête en demande %4).</translation>
    </message>
    <message>
        <source>The skin &apos;%1&apos; cannot be loaded: its file &apos;%2&apos; makes the skin too large (%3 pixels in all; a skin may have at most %4).</source>
        <translation>Le thème «&#xa0;%1&#xa0;» ne peut pas être chargé&#xa0;: son fichier «&#xa0;%2&#xa0;» rend le thème trop grand (%3 pixels en tout&#xa0;; un thème peut en avoir au plus %4).</translation>
    </message>
    <message>
        <source>The skin &apos;%1&apos; cannot be loaded: its name is not a folder inside &apos;Skins&apos;.</source>
        <translation>Le thème «&#xa0;%1&#xa0;» ne peut pas être chargé&#xa0;: son nom n&apos;est pas un dossier dans &apos;Skins&apos;.</translation>
    </message>
</context>
<context>
    <name>brix::StatisticsWindow</name>
    <message>
        <source>Games in the journal that could not be read: %1. The figures, the charts and the list leave them out.
The file: %2</source>
        <translation>Parties du journal illisibles&#xa0;: %1. Les chiffres, les graphiques et la liste n&apos;en tiennent pas compte.
Le fichier&#xa0;: %2</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Date</translation>
    </message>
    <message>
        <source>Board</source>
        <translation>Plateau</translation>
    </message>
    <message>
        <source>Pegs left</source>
        <translation>Pions restants</translation>
    </message>
    <message>
        <source>Outcome</source>
        <translation>Résultat</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Aide</translation>
    </message>
    <message>
        <source>Clean</source>
        <translation>Simple</translation>
    </message>
    <message>
        <source>yes</source>
        <translation>oui</translation>
    </message>
    <message>
        <source>Unfinished</source>
        <translation>Inachevée</translation>
    </message>
    <message>
        <source>Record</source>
        <translation>Record</translation>
    </message>
    <message>
        <source>Finished</source>
        <translation>Terminée</translation>
    </message>
    <message>
        <source>Brix Statistics</source>
        <translation>Statistiques de Brix</translation>
    </message>
    <message>
        <source>&amp;Board:</source>
        <translation>&amp;Plateau&#xa0;:</translation>
    </message>
    <message>
        <source>&lt;b&gt;All games&lt;/b&gt;</source>
        <translation>&lt;b&gt;Toutes les parties&lt;/b&gt;</translation>
    </message>
    <message>
        <source>&lt;b&gt;Without help&lt;/b&gt;</source>
        <translation>&lt;b&gt;Sans aide&lt;/b&gt;</translation>
    </message>
    <message>
        <source>Games played</source>
        <translation>Parties jouées</translation>
    </message>
    <message>
        <source>Games finished</source>
        <translation>Parties terminées</translation>
    </message>
    <message>
        <source>One peg in D4 (perfect)</source>
        <translation>Un pion en D4 (parfait)</translation>
    </message>
    <message>
        <source>One peg elsewhere</source>
        <translation>Un pion ailleurs</translation>
    </message>
    <message>
        <source>Average pegs left</source>
        <translation>Pions restants en moyenne</translation>
    </message>
    <message>
        <source>Best pegs left</source>
        <translation>Minimum de pions restants</translation>
    </message>
    <message>
        <source>Longest run of one-peg finishes</source>
        <translation>Plus longue série de fins à un pion</translation>
    </message>
    <message>
        <source>Past games, newest first</source>
        <translation>Parties passées, les plus récentes d&apos;abord</translation>
    </message>
    <message>
        <source>&amp;Replay in Coach</source>
        <translation>&amp;Revoir dans le coach</translation>
    </message>
    <message>
        <source>&amp;Export…</source>
        <translation>&amp;Exporter…</translation>
    </message>
    <message>
        <source>The journal cannot be read: %1
The file: %2</source>
        <translation>Impossible de lire le journal&#xa0;: %1
Le fichier&#xa0;: %2</translation>
    </message>
    <message>
        <source>No games yet: every game played from now on is kept here.</source>
        <translation>Aucune partie pour l&apos;instant&#xa0;: chaque partie jouée désormais sera conservée ici.</translation>
    </message>
    <message>
        <source>All boards</source>
        <translation>Tous les plateaux</translation>
    </message>
    <message>
        <source>&amp;Continue Game</source>
        <translation>&amp;Continuer la partie</translation>
    </message>
    <message>
        <source>This game cannot be read from the journal%1.

The file: %2</source>
        <translation>Impossible de lire cette partie dans le journal%1.

Le fichier&#xa0;: %2</translation>
    </message>
    <message>
        <source>Export Games</source>
        <translation>Exporter les parties</translation>
    </message>
    <message>
        <source>CSV files (*.csv);;All files (*)</source>
        <translation>Fichiers CSV (*.csv);;Tous les fichiers (*)</translation>
    </message>
    <message>
        <source>The games could not be written to %1.</source>
        <translation>Impossible d&apos;écrire les parties dans %1.</translation>
    </message>
</context>
<context>
    <name>brix::frmMenu</name>
    <message>
        <source>Are You Sure You Want To Reset The Scores?</source>
        <translation>Voulez-vous vraiment effacer les scores&#xa0;?</translation>
    </message>
    <message>
        <source>Are You Sure?</source>
        <translation>Êtes-vous sûr&#xa0;?</translation>
    </message>
    <message>
        <source>If the Scores are not saved then place a text file called bestscore.ini with %~% on the first line at the folder location of this program.</source>
        <translation>Si les scores ne sont pas enregistrés, placez dans le dossier de ce programme un fichier texte nommé bestscore.ini contenant %~% sur la première ligne.</translation>
    </message>
    <message>
        <source>The scores could not be reset: bestscore.ini in the program folder cannot be written. The best score stays as it was.</source>
        <translation>Impossible d&apos;effacer les scores&#xa0;: bestscore.ini ne peut pas être écrit dans le dossier du programme. Le record reste inchangé.</translation>
    </message>
    <message>
        <source>Brix Menu</source>
        <translation>Menu de Brix</translation>
    </message>
    <message>
        <source>Play Clean Style</source>
        <translation>Partie simple</translation>
    </message>
    <message>
        <source>Play The Boring Clean Version</source>
        <translation>Jouer la version simple et ennuyeuse</translation>
    </message>
    <message>
        <source>Select A Skin To Play</source>
        <translation>Choisissez un thème pour jouer</translation>
    </message>
    <message>
        <source>Play Skin Style</source>
        <translation>Partie à thème</translation>
    </message>
    <message>
        <source>Make Sure To First Select A Skin</source>
        <translation>Choisissez d&apos;abord un thème</translation>
    </message>
    <message>
        <source>Download Some Skins At</source>
        <translation>Téléchargez des thèmes sur</translation>
    </message>
    <message>
        <source>Brix by the Brix team</source>
        <translation>Brix par l&apos;équipe Brix</translation>
    </message>
    <message>
        <source>Best Score</source>
        <translation>Record</translation>
    </message>
    <message>
        <source>Click If Scores don&apos;t Show</source>
        <translation>Cliquez si les scores ne s&apos;affichent pas</translation>
    </message>
    <message>
        <source>Clear Score</source>
        <translation>Effacer</translation>
    </message>
    <message>
        <source>Reset The Score</source>
        <translation>Effacer le record</translation>
    </message>
    <message>
        <source>No Scores Found</source>
        <translation>Aucun score trouvé</translation>
    </message>
    <message>
        <source>Something Is Wrong</source>
        <translation>Quelque chose ne va pas</translation>
    </message>
    <message>
        <source>Something Is Wrong. No SkinList was found.</source>
        <translation>Quelque chose ne va pas. Aucune SkinList n&apos;a été trouvée.</translation>
    </message>
    <message>
        <source>No skins in &apos;Skins&apos; folder. Unable to load. Please put skins in the &apos;Skins&apos; folder first.</source>
        <translation>Aucun thème dans le dossier &apos;Skins&apos;. Chargement impossible. Placez d&apos;abord des thèmes dans le dossier &apos;Skins&apos;.</translation>
    </message>
    <message>
        <source>ERROR: No Skins In &apos;Skins&apos; Folder</source>
        <translation>ERREUR&#xa0;: aucun thème dans le dossier &apos;Skins&apos;</translation>
    </message>
    <message>
        <source>No Skin was selected.</source>
        <translation>Aucun thème n&apos;a été choisi.</translation>
    </message>
    <message>
        <source>The skin list cannot be brought up to date: neither RunCheck.bat nor SkinsList.txt can be written in the program folder. The skins of the last listing are offered.</source>
        <translation>Impossible de mettre à jour la liste des thèmes&#xa0;: ni RunCheck.bat ni SkinsList.txt ne peuvent être écrits dans le dossier du programme. Les thèmes de la dernière liste sont proposés.</translation>
    </message>
</context>
</TS>
