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
        <source>Brix: The Game</source>
        <translation>Brix&#xa0;: le jeu</translation>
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
        <translation>Ce n&apos;est pas un plateau&#xa0;: %1</translation>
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
