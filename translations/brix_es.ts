<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es">
<context>
    <name>brix</name>
    <message>
        <source>The journal of this run&apos;s games, which Statistics shows, will not be kept either.</source>
        <translation>Tampoco se conservará el registro de las partidas de esta sesión, que se muestra en Estadísticas.</translation>
    </message>
    <message>
        <source>No journal of games is kept either.</source>
        <translation>Tampoco se lleva un registro de las partidas.</translation>
    </message>
    <message>
        <source>%1 cannot be made or written</source>
        <translation>%1 no se puede crear ni escribir</translation>
    </message>
    <message>
        <source>neither XDG_DATA_HOME nor HOME names an absolute folder</source>
        <translation>ni XDG_DATA_HOME ni HOME indican una carpeta absoluta</translation>
    </message>
    <message>
        <source>Brix cannot keep its files in a folder of your own: %1.

For this run they are kept in %2, which is removed when Brix ends: a best score set now will not be kept.</source>
        <translation>Brix no puede guardar sus archivos en una carpeta propia: %1.

En esta sesión se guardan en %2, que se borra al cerrar Brix: un récord logrado ahora no se conservará.</translation>
    </message>
    <message>
        <source>Brix cannot keep its files in a folder of your own: %1, and no folder for this run could be made either.

Every game plays as ever, but no score is kept and no skin is offered.</source>
        <translation>Brix no puede guardar sus archivos en una carpeta propia: %1, y tampoco se pudo crear una carpeta para esta sesión.

Se juega como siempre, pero no se guarda ninguna puntuación ni se ofrece ningún tema.</translation>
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
        <translation>Terminada con %1</translation>
    </message>
    <message>
        <source>No jump is left: the game is over.</source>
        <translation>No quedan saltos: la partida ha terminado.</translation>
    </message>
    <message>
        <source>reached</source>
        <translation>alcanzado</translation>
    </message>
    <message>
        <source>not played: Redo plays it</source>
        <translation>no jugado: Rehacer lo juega</translation>
    </message>
    <message>
        <source>This game&apos;s board is closed. To play the problem again, open Brix Problems (P on a board). &quot;Copy game&quot; puts this game on the clipboard.</source>
        <translation>El tablero de esta partida está cerrado. Para volver a jugar el problema, abre Problemas de Brix (P en un tablero). «Copiar partida» copia esta partida al portapapeles.</translation>
    </message>
    <message>
        <source>This game&apos;s board is closed. To step through it, open Brix Statistics (S on a board), choose the game and press &quot;Replay in Coach&quot;.</source>
        <translation>El tablero de esta partida está cerrado. Para recorrerla paso a paso, abre Estadísticas de Brix (S en un tablero), elige la partida y pulsa «Repasar con el entrenador».</translation>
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
        <translation>Fichas restantes %1: %2</translation>
    </message>
    <message>
        <source>Finished games by pegs left</source>
        <translation>Partidas terminadas por fichas restantes</translation>
    </message>
    <message>
        <source>no finished games</source>
        <translation>ninguna partida terminada</translation>
    </message>
    <message>
        <source>pegs left</source>
        <translation>fichas restantes</translation>
    </message>
</context>
<context>
    <name>brix::Forms</name>
    <message>
        <source>Statistics	S</source>
        <translation>Estadísticas	S</translation>
    </message>
    <message>
        <source>Statistics</source>
        <translation>Estadísticas</translation>
    </message>
    <message>
        <source>Problems	P</source>
        <translation>Problemas	P</translation>
    </message>
    <message>
        <source>Problems</source>
        <translation>Problemas</translation>
    </message>
    <message>
        <source>Brix: The Game</source>
        <translation>Brix: el juego</translation>
    </message>
    <message>
        <source>Brix Statistics</source>
        <translation>Estadísticas de Brix</translation>
    </message>
</context>
<context>
    <name>brix::Help</name>
    <message>
        <source>Peg solitaire on the 33-hole cross board: jump pegs until as few as possible are left.</source>
        <translation>Solitario en el tablero en cruz de 33 agujeros: salta fichas hasta dejar las menos posibles.</translation>
    </message>
    <message>
        <source>About Brix</source>
        <translation>Acerca de Brix</translation>
    </message>
    <message>
        <source>&lt;p&gt;%1.&lt;/p&gt;&lt;p&gt;Brix is free software under the GNU General Public License, version 3 or (at your option) any later version (%2). It comes with NO WARRANTY.&lt;/p&gt;</source>
        <translation>&lt;p&gt;%1.&lt;/p&gt;&lt;p&gt;Brix es software libre bajo la Licencia Pública General de GNU (GNU General Public License), versión 3 o (a tu elección) cualquier versión posterior (%2). Se ofrece SIN NINGUNA GARANTÍA.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>About Qt</source>
        <translation>Acerca de Qt</translation>
    </message>
    <message>
        <source>Help	F1</source>
        <translation>Ayuda	F1</translation>
    </message>
    <message>
        <source>&lt;p&gt;The guide is missing from this build.&lt;/p&gt;</source>
        <translation>&lt;p&gt;Esta compilación no incluye la guía.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Brix Help</source>
        <translation>Ayuda de Brix</translation>
    </message>
</context>
<context>
    <name>brix::JournalNotice</name>
    <message>
        <source>Brix Journal</source>
        <translation>Registro de Brix</translation>
    </message>
</context>
<context>
    <name>brix::PlayAssist</name>
    <message>
        <source>Undo	Ctrl+Z</source>
        <translation>Deshacer	Ctrl+Z</translation>
    </message>
    <message>
        <source>Redo	Ctrl+Shift+Z</source>
        <translation>Rehacer	Ctrl+Shift+Z</translation>
    </message>
    <message>
        <source>Restart	Ctrl+R</source>
        <translation>Reiniciar	Ctrl+R</translation>
    </message>
    <message>
        <source>Hint	H</source>
        <translation>Pista	H</translation>
    </message>
    <message>
        <source>Coach	C</source>
        <translation>Entrenador	C</translation>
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
        <translation>No es un tablero: %1</translation>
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
        <translation>Fichas restantes en la última partida terminada</translation>
    </message>
    <message>
        <source>Pegs left in the last %1 finished games</source>
        <translation>Fichas restantes en las últimas %1 partidas terminadas</translation>
    </message>
    <message>
        <source>no finished games</source>
        <translation>ninguna partida terminada</translation>
    </message>
    <message>
        <source>Pegs left over the last games: none finished yet</source>
        <translation>Fichas restantes en las últimas partidas: ninguna terminada todavía</translation>
    </message>
    <message>
        <source>Pegs left over the last %1 finished games</source>
        <translation>Fichas restantes en las últimas %1 partidas terminadas</translation>
    </message>
    <message>
        <source>older  →  newer</source>
        <translation>más antiguas  →  más recientes</translation>
    </message>
</context>
<context>
    <name>brix::StatisticsWindow</name>
    <message>
        <source>Games in the journal that could not be read: %1. The figures, the charts and the list leave them out.
The file: %2</source>
        <translation>Partidas del registro que no se pudieron leer: %1. Las cifras, los gráficos y la lista las omiten.
El archivo: %2</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Fecha</translation>
    </message>
    <message>
        <source>Board</source>
        <translation>Tablero</translation>
    </message>
    <message>
        <source>Pegs left</source>
        <translation>Fichas restantes</translation>
    </message>
    <message>
        <source>Outcome</source>
        <translation>Resultado</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Ayuda</translation>
    </message>
    <message>
        <source>Clean</source>
        <translation>Sencillo</translation>
    </message>
    <message>
        <source>yes</source>
        <translation>sí</translation>
    </message>
    <message>
        <source>Unfinished</source>
        <translation>Sin terminar</translation>
    </message>
    <message>
        <source>Record</source>
        <translation>Récord</translation>
    </message>
    <message>
        <source>Finished</source>
        <translation>Terminada</translation>
    </message>
    <message>
        <source>Brix Statistics</source>
        <translation>Estadísticas de Brix</translation>
    </message>
    <message>
        <source>&amp;Board:</source>
        <translation>&amp;Tablero:</translation>
    </message>
    <message>
        <source>&lt;b&gt;All games&lt;/b&gt;</source>
        <translation>&lt;b&gt;Todas las partidas&lt;/b&gt;</translation>
    </message>
    <message>
        <source>&lt;b&gt;Without help&lt;/b&gt;</source>
        <translation>&lt;b&gt;Sin ayuda&lt;/b&gt;</translation>
    </message>
    <message>
        <source>Games played</source>
        <translation>Partidas jugadas</translation>
    </message>
    <message>
        <source>Games finished</source>
        <translation>Partidas terminadas</translation>
    </message>
    <message>
        <source>One peg in D4 (perfect)</source>
        <translation>Una ficha en D4 (perfecto)</translation>
    </message>
    <message>
        <source>One peg elsewhere</source>
        <translation>Una ficha en otro agujero</translation>
    </message>
    <message>
        <source>Average pegs left</source>
        <translation>Media de fichas restantes</translation>
    </message>
    <message>
        <source>Best pegs left</source>
        <translation>Mínimo de fichas restantes</translation>
    </message>
    <message>
        <source>Longest run of one-peg finishes</source>
        <translation>Racha más larga de finales con una ficha</translation>
    </message>
    <message>
        <source>Past games, newest first</source>
        <translation>Partidas anteriores, las más recientes primero</translation>
    </message>
    <message>
        <source>&amp;Replay in Coach</source>
        <translation>&amp;Repasar con el entrenador</translation>
    </message>
    <message>
        <source>&amp;Export…</source>
        <translation>&amp;Exportar…</translation>
    </message>
    <message>
        <source>The journal cannot be read: %1
The file: %2</source>
        <translation>No se puede leer el registro: %1
El archivo: %2</translation>
    </message>
    <message>
        <source>No games yet: every game played from now on is kept here.</source>
        <translation>Aún no hay partidas: cada partida que juegues a partir de ahora se guarda aquí.</translation>
    </message>
    <message>
        <source>All boards</source>
        <translation>Todos los tableros</translation>
    </message>
    <message>
        <source>&amp;Continue Game</source>
        <translation>&amp;Continuar partida</translation>
    </message>
    <message>
        <source>This game cannot be read from the journal%1.

The file: %2</source>
        <translation>No se puede leer esta partida del registro%1.

El archivo: %2</translation>
    </message>
    <message>
        <source>Export Games</source>
        <translation>Exportar partidas</translation>
    </message>
    <message>
        <source>CSV files (*.csv);;All files (*)</source>
        <translation>Archivos CSV (*.csv);;Todos los archivos (*)</translation>
    </message>
    <message>
        <source>The games could not be written to %1.</source>
        <translation>No se pudieron escribir las partidas en %1.</translation>
    </message>
</context>
<context>
    <name>brix::frmMenu</name>
    <message>
        <source>Are You Sure You Want To Reset The Scores?</source>
        <translation>¿Seguro que quieres borrar las puntuaciones?</translation>
    </message>
    <message>
        <source>Are You Sure?</source>
        <translation>¿Estás seguro?</translation>
    </message>
    <message>
        <source>If the Scores are not saved then place a text file called bestscore.ini with %~% on the first line at the folder location of this program.</source>
        <translation>Si las puntuaciones no se guardan, coloca en la carpeta de este programa un archivo de texto llamado bestscore.ini con %~% en la primera línea.</translation>
    </message>
    <message>
        <source>The scores could not be reset: bestscore.ini in the program folder cannot be written. The best score stays as it was.</source>
        <translation>No se pudieron borrar las puntuaciones: no se puede escribir bestscore.ini en la carpeta del programa. El récord no cambia.</translation>
    </message>
    <message>
        <source>Brix Menu</source>
        <translation>Menú de Brix</translation>
    </message>
    <message>
        <source>Play Clean Style</source>
        <translation>Partida sencilla</translation>
    </message>
    <message>
        <source>Play The Boring Clean Version</source>
        <translation>Jugar la aburrida versión sencilla</translation>
    </message>
    <message>
        <source>Select A Skin To Play</source>
        <translation>Elige un tema para jugar</translation>
    </message>
    <message>
        <source>Play Skin Style</source>
        <translation>Partida con tema</translation>
    </message>
    <message>
        <source>Make Sure To First Select A Skin</source>
        <translation>Elige primero un tema</translation>
    </message>
    <message>
        <source>Download Some Skins At</source>
        <translation>Descarga temas en</translation>
    </message>
    <message>
        <source>Brix by the Brix team</source>
        <translation>Brix, del equipo de Brix</translation>
    </message>
    <message>
        <source>Best Score</source>
        <translation>Récord</translation>
    </message>
    <message>
        <source>Click If Scores don&apos;t Show</source>
        <translation>Haz clic si no se ven las puntuaciones</translation>
    </message>
    <message>
        <source>Clear Score</source>
        <translation>Borrar</translation>
    </message>
    <message>
        <source>Reset The Score</source>
        <translation>Borrar el récord</translation>
    </message>
    <message>
        <source>No Scores Found</source>
        <translation>No hay puntuaciones</translation>
    </message>
    <message>
        <source>Something Is Wrong</source>
        <translation>Algo va mal</translation>
    </message>
    <message>
        <source>Something Is Wrong. No SkinList was found.</source>
        <translation>Algo va mal. No se encontró ninguna SkinList.</translation>
    </message>
    <message>
        <source>No skins in &apos;Skins&apos; folder. Unable to load. Please put skins in the &apos;Skins&apos; folder first.</source>
        <translation>No hay temas en la carpeta &apos;Skins&apos;. No se puede cargar. Coloca primero temas en la carpeta &apos;Skins&apos;.</translation>
    </message>
    <message>
        <source>ERROR: No Skins In &apos;Skins&apos; Folder</source>
        <translation>ERROR: no hay temas en la carpeta &apos;Skins&apos;</translation>
    </message>
    <message>
        <source>No Skin was selected.</source>
        <translation>No se ha elegido ningún tema.</translation>
    </message>
    <message>
        <source>The skin list cannot be brought up to date: neither RunCheck.bat nor SkinsList.txt can be written in the program folder. The skins of the last listing are offered.</source>
        <translation>No se puede actualizar la lista de temas: no se puede escribir ni RunCheck.bat ni SkinsList.txt en la carpeta del programa. Se ofrecen los temas de la última lista.</translation>
    </message>
</context>
</TS>
