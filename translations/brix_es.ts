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
    <message>
        <source>Brix: peg solitaire on the 33-hole cross board.

Brix keeps its best score and skin listing beside the program when that folder can be
written; an installed Brix keeps them in $XDG_DATA_HOME/brix (~/.local/share/brix),
whose Skins folder takes the player&apos;s own skins. F1 in any window opens Brix Help.
Licence: GPL-3.0-or-later.</source>
        <extracomment>brix --help: what the program is. Keep the lines within 80 characters, as a terminal shows them.</extracomment>
        <translation>Brix: el solitario en el tablero en cruz de 33 agujeros.

Brix guarda su récord y su lista de temas junto al programa cuando puede escribir
en esa carpeta; un Brix instalado los guarda en $XDG_DATA_HOME/brix (~/.local/share/brix),
cuya carpeta Skins admite los temas propios del jugador. F1 en cualquier ventana abre la Ayuda de Brix.
Licencia: GPL-3.0-or-later.</translation>
    </message>
    <message>
        <source>CODE</source>
        <extracomment>brix --help: the --lang option&apos;s value, as the option&apos;s text below names it.</extracomment>
        <translation>CODE</translation>
    </message>
    <message>
        <source>Speak the language %1 (de, fr, pt_BR, ...) for this run instead of the system&apos;s.</source>
        <extracomment>brix --help: what --lang does; %1 is the value&apos;s name, translated above.</extracomment>
        <translation>Usa el idioma %1 (de, fr, pt_BR, ...) en esta sesión en lugar del idioma del sistema.</translation>
    </message>
    <message>
        <source>Brix takes no arguments: %1</source>
        <translation>Brix no admite argumentos: %1</translation>
    </message>
    <message>
        <source>Brix takes a language code such as de or pt_BR, not &apos;%1&apos;.</source>
        <translation>Brix espera un código de idioma como de o pt_BR, no &apos;%1&apos;.</translation>
    </message>
    <message>
        <source>Try &apos;%1&apos;.</source>
        <extracomment>After a command line brix does not take; the command itself stays as it is.</extracomment>
        <translation>Prueba &apos;%1&apos;.</translation>
    </message>
</context>
<context>
    <name>brix::BoardWindow</name>
    <message>
        <source>%1 · Goal: %2</source>
        <translation>%1 · Objetivo: %2</translation>
    </message>
    <message>
        <source>Next unsolved problem: %1.</source>
        <translation>Siguiente problema sin resolver: %1.</translation>
    </message>
    <message>
        <source>Play %1</source>
        <translation>Jugar %1</translation>
    </message>
    <message>
        <source>%1, empty</source>
        <extracomment>Spoken by a screen reader for one hole of the board: its name (A1 to G3), then what it holds.</extracomment>
        <translation>%1, vacío</translation>
    </message>
    <message>
        <source>%1, peg</source>
        <extracomment>Spoken by a screen reader for one hole of the board: its name (A1 to G3), then what it holds.</extracomment>
        <translation>%1, ficha</translation>
    </message>
    <message>
        <source>%1, picked up</source>
        <extracomment>Spoken by a screen reader for the hole whose peg the player has picked up to jump with.</extracomment>
        <translation>%1, levantada</translation>
    </message>
    <message>
        <source>%1 pegs left</source>
        <translation>%1 fichas restantes</translation>
    </message>
    <message numerus="yes">
        <source>%n peg left</source>
        <extracomment>Spoken by a screen reader for the count of pegs left on the board.</extracomment>
        <translation>
            <numerusform>%n ficha restante</numerusform>
            <numerusform>%n fichas restantes</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n pegs left</source>
        <translation>
            <numerusform>%n ficha restante</numerusform>
            <numerusform>%n fichas restantes</numerusform>
        </translation>
    </message>
    <message>
        <source>Showing every possible jump as an arrow</source>
        <extracomment>Spoken by a screen reader for the &quot;Show All Moves&quot; button or picture, which toggles the arrows.</extracomment>
        <translation>Se muestran todos los saltos posibles como flechas</translation>
    </message>
    <message>
        <source>Jump arrows hidden</source>
        <translation>Flechas de salto ocultas</translation>
    </message>
    <message numerus="yes">
        <source>Brix Problem: %1, %n pegs to %2</source>
        <extracomment>A board&apos;s title while it holds a problem: the problem&apos;s name, its pegs at the start and its goal.</extracomment>
        <translation>
            <numerusform>Problema de Brix: %1, de %n ficha a %2</numerusform>
            <numerusform>Problema de Brix: %1, de %n fichas a %2</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Solved: %1, %2 in %n jumps.</source>
        <extracomment>The box that ends a problem reached: the problem&apos;s name, its goal and the count of jumps it took.</extracomment>
        <translation>
            <numerusform>Resuelto: %1, %2 en %n salto.</numerusform>
            <numerusform>Resuelto: %1, %2 en %n saltos.</numerusform>
        </translation>
    </message>
    <message>
        <source>Solved</source>
        <extracomment>The title of the box that ends a problem reached.</extracomment>
        <translation>Resuelto</translation>
    </message>
    <message numerus="yes">
        <source>No jump is left, with %n peg on the board: the goal, %1, was not reached. Undo (Ctrl+Z) or restart (Ctrl+R) to try again.</source>
        <extracomment>The box that ends a problem whose goal was missed: the pegs left and the goal.</extracomment>
        <translation>
            <numerusform>No quedan saltos y hay %n ficha en el tablero: no se alcanzó el objetivo, %1. Deshaz (Ctrl+Z) o reinicia (Ctrl+R) para volver a intentarlo.</numerusform>
            <numerusform>No quedan saltos y hay %n fichas en el tablero: no se alcanzó el objetivo, %1. Deshaz (Ctrl+Z) o reinicia (Ctrl+R) para volver a intentarlo.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>No jump is left, with %n pegs on the board: the goal, %1, was not reached. Undo (Ctrl+Z) or restart (Ctrl+R) to try again.</source>
        <translation>
            <numerusform>No quedan saltos y hay %n ficha en el tablero: no se alcanzó el objetivo, %1. Deshaz (Ctrl+Z) o reinicia (Ctrl+R) para volver a intentarlo.</numerusform>
            <numerusform>No quedan saltos y hay %n fichas en el tablero: no se alcanzó el objetivo, %1. Deshaz (Ctrl+Z) o reinicia (Ctrl+R) para volver a intentarlo.</numerusform>
        </translation>
    </message>
    <message>
        <source>No Jump Left</source>
        <extracomment>The title of the box that ends a problem whose goal was missed.</extracomment>
        <translation>No quedan saltos</translation>
    </message>
    <message>
        <source>Show All Moves</source>
        <extracomment>The clean board&apos;s button that shows or hides an arrow for every jump; it wraps on two lines.</extracomment>
        <translation>Ver jugadas</translation>
    </message>
    <message>
        <source>Pegs  Left</source>
        <extracomment>The clean board&apos;s label beside the count of pegs left; it wraps on two lines in a narrow room.</extracomment>
        <translation>Resto</translation>
    </message>
    <message>
        <source>Brix Play</source>
        <extracomment>The clean board&apos;s title.</extracomment>
        <translation>Partida de Brix</translation>
    </message>
    <message>
        <source>Exit</source>
        <extracomment>Spoken by a screen reader for the skin board&apos;s exit picture.</extracomment>
        <translation>Salir</translation>
    </message>
    <message>
        <source>Brix: The Game</source>
        <extracomment>The skin board&apos;s title, which the window system shows in its task list (the skin has no title bar).</extracomment>
        <translation>Brix: el juego</translation>
    </message>
    <message>
        <source>No more moves! You beat or tied the Best Score What is your name?</source>
        <translation>¡No hay más jugadas! Has superado o igualado el récord. ¿Cómo te llamas?</translation>
    </message>
    <message>
        <source>No Moves Left!</source>
        <translation>¡No quedan jugadas!</translation>
    </message>
    <message>
        <source>No more moves! Sorry you did not beat the High Score. Try Again</source>
        <translation>¡No hay más jugadas! Lo siento, no has superado el récord. Inténtalo de nuevo.</translation>
    </message>
    <message>
        <source>No More Moves</source>
        <translation>No hay más jugadas</translation>
    </message>
    <message>
        <source>Your score could not be saved to bestscore.ini in the program folder, which cannot be written. The best score stays as it was.</source>
        <translation>No se pudo guardar tu puntuación en bestscore.ini, en la carpeta del programa, porque no se puede escribir en ella. El récord sigue como estaba.</translation>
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
        <source>the goal was lost here, and every one-peg finish with it</source>
        <translation>aquí se perdió el objetivo, y con él todo final con una ficha</translation>
    </message>
    <message>
        <source>the goal was lost here</source>
        <translation>aquí se perdió el objetivo</translation>
    </message>
    <message>
        <source>still possible</source>
        <translation>aún posible</translation>
    </message>
    <message>
        <source>no longer possible</source>
        <translation>ya no es posible</translation>
    </message>
    <message>
        <source>1 peg</source>
        <translation>1 ficha</translation>
    </message>
    <message numerus="yes">
        <source>%n pegs</source>
        <translation>
            <numerusform>%n ficha</numerusform>
            <numerusform>%n fichas</numerusform>
        </translation>
    </message>
    <message>
        <source>Goal: %1 — %2</source>
        <extracomment>%1 is the problem&apos;s goal (&quot;one peg in E6&quot;), %2 whether it can still be reached.</extracomment>
        <translation>Objetivo: %1 — %2</translation>
    </message>
    <message>
        <source>One peg in the centre: %1</source>
        <extracomment>%1 says whether it can still be reached.</extracomment>
        <translation>Una ficha en el centro: %1</translation>
    </message>
    <message>
        <source>Jumps that keep a one-peg finish: %1</source>
        <translation>Saltos que mantienen un final con una ficha: %1</translation>
    </message>
    <message>
        <source>Brix Coach</source>
        <translation>Entrenador de Brix</translation>
    </message>
    <message>
        <source>The game so far:</source>
        <translation>La partida hasta ahora:</translation>
    </message>
    <message>
        <source>Copy game</source>
        <translation>Copiar partida</translation>
    </message>
    <message>
        <source>Show a solution</source>
        <translation>Mostrar una solución</translation>
    </message>
    <message>
        <source>One peg anywhere: %1</source>
        <translation>Una ficha en cualquier agujero: %1</translation>
    </message>
    <message>
        <source>%1 of %2</source>
        <extracomment>How many of the jumps possible now keep a one-peg finish: &quot;3 of 4&quot;.</extracomment>
        <translation>%1 de %2</translation>
    </message>
    <message>
        <source>Best finish from here: %1</source>
        <translation>Mejor final posible: %1</translation>
    </message>
    <message>
        <source>Jumps possible now: %1</source>
        <translation>Saltos posibles: %1</translation>
    </message>
    <message>
        <source>No game is open.</source>
        <translation>No hay ninguna partida abierta.</translation>
    </message>
    <message>
        <source>Pegs left: %1</source>
        <translation>Fichas restantes: %1</translation>
    </message>
    <message>
        <source>Hint: no jump is left.</source>
        <translation>Pista: no quedan saltos.</translation>
    </message>
    <message>
        <source>Hint: no finish with one peg is left. The jump shown keeps the best finish from here, %1.</source>
        <extracomment>%1 is a number of pegs: &quot;2 pegs&quot;.</extracomment>
        <translation>Pista: ya no queda ningún final con una ficha. El salto indicado mantiene el mejor final posible, %1.</translation>
    </message>
    <message>
        <source>Start</source>
        <extracomment>The game list&apos;s first line: the position before the first jump.</extracomment>
        <translation>Inicio</translation>
    </message>
    <message>
        <source>Click to go back to just before this jump</source>
        <translation>Haz clic para volver a justo antes de este salto</translation>
    </message>
    <message>
        <source>the last one-peg finish was lost here</source>
        <translation>aquí se perdió el último final con una ficha</translation>
    </message>
    <message>
        <source>the centre finish was lost here, and every one-peg finish with it</source>
        <translation>aquí se perdió el final en el centro, y con él todo final con una ficha</translation>
    </message>
    <message>
        <source>the centre finish was lost here</source>
        <translation>aquí se perdió el final en el centro</translation>
    </message>
    <message>
        <source>Looking for a solution…</source>
        <translation>Buscando una solución…</translation>
    </message>
    <message>
        <source>No jump is left.</source>
        <translation>No quedan saltos.</translation>
    </message>
    <message>
        <source>A solution to one peg in the centre is ready: press Redo (Ctrl+Y) to step through it.</source>
        <translation>Ya está lista una solución hasta una ficha en el centro: pulsa Rehacer (Ctrl+Y) para recorrerla paso a paso.</translation>
    </message>
    <message>
        <source>A solution to one peg in %1 is ready: press Redo (Ctrl+Y) to step through it.</source>
        <extracomment>%1 is the hole of the last peg: &quot;E6&quot;.</extracomment>
        <translation>Ya está lista una solución hasta una ficha en %1: pulsa Rehacer (Ctrl+Y) para recorrerla paso a paso.</translation>
    </message>
    <message>
        <source>A solution to one peg is ready: press Redo (Ctrl+Y) to step through it.</source>
        <translation>Ya está lista una solución hasta una ficha: pulsa Rehacer (Ctrl+Y) para recorrerla paso a paso.</translation>
    </message>
    <message>
        <source>No finish with one peg is left; the best line, to %1, is ready: press Redo (Ctrl+Y) to step through it.</source>
        <extracomment>%1 is a number of pegs: &quot;2 pegs&quot;.</extracomment>
        <translation>Ya no queda ningún final con una ficha; la mejor línea, hasta %1, está lista: pulsa Rehacer (Ctrl+Y) para recorrerla paso a paso.</translation>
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
    <message>
        <source>Brix cannot keep its journal of games: a folder named &quot;%1&quot; stands where the file should be.</source>
        <extracomment>%1 is the journal&apos;s file name, journal.sqlite.</extracomment>
        <translation>Brix no puede llevar su registro de partidas: hay una carpeta llamada «%1» donde debería estar el archivo.</translation>
    </message>
    <message>
        <source>Brix cannot keep its journal of games: the file cannot be opened or made there.</source>
        <translation>Brix no puede llevar su registro de partidas: el archivo no se puede abrir ni crear ahí.</translation>
    </message>
    <message>
        <source>Brix cannot keep its journal of games: the file is read-only.</source>
        <translation>Brix no puede llevar su registro de partidas: el archivo es de solo lectura.</translation>
    </message>
    <message>
        <source>Brix&apos;s journal of games was damaged: it is not a database Brix can read. It has been kept, renamed to &quot;%1&quot;, and a new journal has been started.</source>
        <extracomment>%1 is the damaged file&apos;s new name, such as journal-damaged-20261213-063000.sqlite.</extracomment>
        <translation>El registro de partidas de Brix estaba dañado: no es una base de datos que Brix pueda leer. Se ha conservado con el nombre «%1» y se ha empezado un registro nuevo.</translation>
    </message>
    <message>
        <source>Brix&apos;s journal of games was damaged: it is not a database Brix can read.</source>
        <translation>El registro de partidas de Brix estaba dañado: no es una base de datos que Brix pueda leer.</translation>
    </message>
    <message>
        <source>Brix cannot write its journal of games: the disk is full, or the file has reached the largest size the system allows.</source>
        <translation>Brix no puede escribir su registro de partidas: el disco está lleno o el archivo ha alcanzado el tamaño máximo que permite el sistema.</translation>
    </message>
    <message>
        <source>Brix cannot write its journal of games: another program holds the file locked.</source>
        <translation>Brix no puede escribir su registro de partidas: otro programa tiene el archivo bloqueado.</translation>
    </message>
    <message>
        <source>Brix cannot keep its journal of games: the file was written by a newer Brix.</source>
        <translation>Brix no puede llevar su registro de partidas: el archivo lo escribió una versión más reciente de Brix.</translation>
    </message>
    <message>
        <source>Brix cannot keep its journal of games: the file could not be read or written as expected.</source>
        <translation>Brix no puede llevar su registro de partidas: el archivo no se pudo leer ni escribir como se esperaba.</translation>
    </message>
    <message>
        <source>What was reported: %1</source>
        <extracomment>%1 is what the database reported, in English, for whoever looks into it.</extracomment>
        <translation>Detalle del error: %1</translation>
    </message>
    <message>
        <source>The games from now on are kept in the new journal.</source>
        <translation>A partir de ahora, las partidas se guardan en el registro nuevo.</translation>
    </message>
    <message>
        <source>You can play on as always, and the best score is kept as before. The games of this session are written as soon as the file can take them again.</source>
        <translation>Puedes seguir jugando como siempre, y el récord se guarda como antes. Las partidas de esta sesión se escribirán en cuanto el archivo vuelva a admitirlas.</translation>
    </message>
    <message>
        <source>You can play on as always, and the best score is kept as before. The games of this session are not kept.</source>
        <translation>Puedes seguir jugando como siempre, y el récord se guarda como antes. Las partidas de esta sesión no se guardan.</translation>
    </message>
    <message>
        <source>The file: %1</source>
        <extracomment>%1 is the journal file&apos;s full path.</extracomment>
        <translation>El archivo: %1</translation>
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
        <translation>Ver</translation>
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
        <translation>Ajustar a la pantalla</translation>
    </message>
    <message>
        <source>Show the last jump</source>
        <translation>Mostrar el último salto</translation>
    </message>
    <message>
        <source>Animate jumps</source>
        <translation>Animar saltos</translation>
    </message>
    <message>
        <source>Mark landing holes</source>
        <translation>Marcar agujeros de llegada</translation>
    </message>
    <message>
        <source>Large hint arrow</source>
        <translation>Flecha de pista grande</translation>
    </message>
</context>
<context>
    <name>brix::ProblemNames</name>
    <message>
        <source>Cross</source>
        <translation>Cruz</translation>
    </message>
    <message>
        <source>Plus</source>
        <translation>Signo más</translation>
    </message>
    <message>
        <source>Fireplace</source>
        <translation>Chimenea</translation>
    </message>
    <message>
        <source>Arrow</source>
        <translation>Flecha</translation>
    </message>
    <message>
        <source>Pyramid</source>
        <translation>Pirámide</translation>
    </message>
    <message>
        <source>Octagon</source>
        <translation>Octógono</translation>
    </message>
    <message>
        <source>Diamond</source>
        <translation>Diamante</translation>
    </message>
    <message>
        <source>Double arrow</source>
        <translation>Flecha doble</translation>
    </message>
    <message>
        <source>Complement %1</source>
        <extracomment>A problem&apos;s name: one hole empty at the start (%1), and the last peg to end in it.</extracomment>
        <translation>Complemento %1</translation>
    </message>
    <message>
        <source>%1 to %2</source>
        <extracomment>A problem&apos;s name: the hole empty at the start (%1), and the hole of the last peg (%2).</extracomment>
        <translation>%1 a %2</translation>
    </message>
</context>
<context>
    <name>brix::ProblemWords</name>
    <message>
        <source>Easy</source>
        <translation>Fácil</translation>
    </message>
    <message>
        <source>Medium</source>
        <translation>Medio</translation>
    </message>
    <message>
        <source>Hard</source>
        <translation>Difícil</translation>
    </message>
    <message>
        <source>one peg anywhere</source>
        <translation>una ficha en cualquier agujero</translation>
    </message>
    <message>
        <source>one peg in %1</source>
        <translation>una ficha en %1</translation>
    </message>
    <message>
        <source>The classic %1 shape; finish with %2.</source>
        <extracomment>%1 is the shape&apos;s name, %2 the goal (&quot;one peg in D4&quot;).</extracomment>
        <translation>La figura clásica «%1»; termina con %2.</translation>
    </message>
    <message>
        <source>The standard game, as the menu starts it: every hole but %1 starts with a peg; finish with %2.</source>
        <translation>La partida estándar, la que empieza el menú: todos los agujeros salvo %1 empiezan con una ficha; termina con %2.</translation>
    </message>
    <message>
        <source>Every hole but %1 starts with a peg; finish with %2.</source>
        <translation>Todos los agujeros salvo %1 empiezan con una ficha; termina con %2.</translation>
    </message>
    <message>
        <source>The board has no peg.</source>
        <translation>El tablero no tiene ninguna ficha.</translation>
    </message>
    <message>
        <source>The start is already the goal: there is nothing to play.</source>
        <translation>La posición inicial ya es el objetivo: no hay nada que jugar.</translation>
    </message>
    <message>
        <source>No jump is possible, and the board is not %1.</source>
        <extracomment>%1 is the goal (&quot;one peg in D4&quot;).</extracomment>
        <translation>No hay ningún salto posible y el tablero no está en el objetivo (%1).</translation>
    </message>
    <message>
        <source>At least two pegs always remain: no jump changes the position class (which of the board&apos;s diagonal lines, taken three apart, hold an odd number of pegs), and no single peg has this start&apos;s class.</source>
        <translation>Siempre quedan al menos dos fichas: ningún salto cambia la clase de la posición (cuáles de las diagonales del tablero, tomadas de tres en tres, tienen un número impar de fichas), y ninguna ficha sola tiene la clase de esta posición inicial.</translation>
    </message>
    <message>
        <source>One peg can never end in %1: no jump changes the position class (which of the board&apos;s diagonal lines, taken three apart, hold an odd number of pegs), and a peg in %1 is of another class than this start.</source>
        <translation>Una ficha nunca puede terminar en %1: ningún salto cambia la clase de la posición (cuáles de las diagonales del tablero, tomadas de tres en tres, tienen un número impar de fichas), y una ficha en %1 es de otra clase que esta posición inicial.</translation>
    </message>
    <message>
        <source>No peg stands an even number of steps from %1 both across and up, and no jump ever puts one there again, so no peg can land in %1.</source>
        <translation>Ninguna ficha está a un número par de pasos de %1 tanto en horizontal como en vertical, y ningún salto vuelve a poner una allí, así que ninguna ficha puede llegar a %1.</translation>
    </message>
    <message>
        <source>The pegs stand too far from %1: weighing each peg 0.618 to the power of its steps from %1, no jump makes the total grow, and this start weighs less than one peg in %1.</source>
        <translation>Las fichas están demasiado lejos de %1: si cada ficha pesa 0.618 elevado a sus pasos hasta %1, ningún salto hace crecer el total, y esta posición inicial pesa menos que una ficha en %1.</translation>
    </message>
    <message>
        <source>The engine tried every way of playing this start: none ends with %1.</source>
        <extracomment>%1 is the goal (&quot;one peg in D4&quot;).</extracomment>
        <translation>El motor probó todas las formas de jugar esta posición inicial: ninguna termina con %1.</translation>
    </message>
    <message>
        <source>a space</source>
        <translation>un espacio</translation>
    </message>
    <message>
        <source>a tab</source>
        <translation>un tabulador</translation>
    </message>
    <message>
        <source>byte 0x%1</source>
        <extracomment>A character that cannot be shown, by its value: &quot;byte 0x0d&quot;.</extracomment>
        <translation>el byte 0x%1</translation>
    </message>
    <message>
        <source>the position is empty</source>
        <translation>la posición está vacía</translation>
    </message>
    <message>
        <source>the position has no peg</source>
        <translation>la posición no tiene ninguna ficha</translation>
    </message>
    <message>
        <source>a position line has %1 characters, one per hole from A1 to G3, but this one has %2</source>
        <translation>una línea de posición tiene %1 caracteres, uno por agujero de A1 a G3, pero esta tiene %2</translation>
    </message>
    <message>
        <source>character %1 (hole %2) is %3; use &apos;o&apos; for a peg and &apos;.&apos; for an empty hole</source>
        <extracomment>%3 is the character found: &quot;&apos;x&apos;&quot;, &quot;a space&quot;, &quot;a tab&quot; or &quot;byte 0x0d&quot;.</extracomment>
        <translation>el carácter %1 (agujero %2) es %3; usa &apos;o&apos; para una ficha y &apos;.&apos; para un agujero vacío</translation>
    </message>
    <message>
        <source>a board picture has %1 rows, row 7 first, but this one has %2</source>
        <translation>un dibujo del tablero tiene %1 filas, empezando por la fila 7, pero este tiene %2</translation>
    </message>
    <message>
        <source>row %1 of the picture is wider than the %2 columns A to G</source>
        <translation>la fila %1 del dibujo es más ancha que las %2 columnas de la A a la G</translation>
    </message>
    <message>
        <source>row %1 of the picture, column %2 is off the board and must be a space, not %3</source>
        <extracomment>%3 is the character found: &quot;&apos;x&apos;&quot;, &quot;a tab&quot; or &quot;byte 0x0d&quot;.</extracomment>
        <translation>fila %1 del dibujo, columna %2: está fuera del tablero y debe ser un espacio, no %3</translation>
    </message>
    <message>
        <source>row %1 of the picture, column %2 (hole %3) is %4; use &apos;o&apos; for a peg and &apos;.&apos; for an empty hole</source>
        <extracomment>%4 is the character found: &quot;&apos;x&apos;&quot;, &quot;a space&quot;, &quot;a tab&quot; or &quot;byte 0x0d&quot;.</extracomment>
        <translation>fila %1 del dibujo, columna %2 (agujero %3): es %4; usa &apos;o&apos; para una ficha y &apos;.&apos; para un agujero vacío</translation>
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
        <translation>✓ Con ayuda</translation>
    </message>
    <message>
        <source>Solved with a hint or the coach&apos;s solution shown: solve it without them for the full mark</source>
        <translation>Resuelto con una pista o con la solución del entrenador a la vista: resuélvelo sin ellas para la marca completa</translation>
    </message>
    <message>
        <source>%1 of %2 solved</source>
        <translation>%1 de %2 resueltos</translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <extracomment>A level of the problems list and how many problems it has: &quot;Easy (12)&quot;.</extracomment>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <source>Brix Problems</source>
        <translation>Problemas de Brix</translation>
    </message>
    <message>
        <source>Problem</source>
        <translation>Problema</translation>
    </message>
    <message>
        <source>Start</source>
        <extracomment>Column: the picture of the problem&apos;s start.</extracomment>
        <translation>Inicio</translation>
    </message>
    <message>
        <source>Goal</source>
        <extracomment>Column: the picture of the hole the last peg must end in.</extracomment>
        <translation>Objetivo</translation>
    </message>
    <message>
        <source>Solved</source>
        <extracomment>Column: the player&apos;s mark, and a level&apos;s &quot;3 of 12 solved&quot;.</extracomment>
        <translation>Resuelto</translation>
    </message>
    <message>
        <source>Moves</source>
        <extracomment>Column: the fewest moves (a peg&apos;s run of jumps counting once) of the player&apos;s solution.</extracomment>
        <translation>Jugadas</translation>
    </message>
    <message>
        <source>Play on the clean board</source>
        <translation>Jugar en el tablero sencillo</translation>
    </message>
    <message>
        <source>Play on the skin board</source>
        <translation>Jugar en el tablero con tema</translation>
    </message>
    <message>
        <source>Your own problem</source>
        <translation>Tu propio problema</translation>
    </message>
    <message>
        <source>The start as a picture of the board: 7 rows from the top, &apos;o&apos; for a peg, &apos;.&apos; for an empty hole, a space where the board has no hole. The goal: the hole of the last peg (A1 to G3), or &quot;anywhere&quot;.</source>
        <extracomment>&quot;anywhere&quot; is what the player types: keep it in English, as the goal box reads only that.</extracomment>
        <translation>La posición inicial como un dibujo del tablero: 7 filas desde arriba, &apos;o&apos; para una ficha, &apos;.&apos; para un agujero vacío y un espacio donde el tablero no tiene agujero. El objetivo: el agujero de la última ficha (de A1 a G3), o «anywhere».</translation>
    </message>
    <message>
        <source>Goal:</source>
        <translation>Objetivo:</translation>
    </message>
    <message>
        <source>Check</source>
        <translation>Comprobar</translation>
    </message>
    <message>
        <source>Play it on the clean board</source>
        <translation>Jugarlo en el tablero sencillo</translation>
    </message>
    <message>
        <source>Play it on the skin board</source>
        <translation>Jugarlo en el tablero con tema</translation>
    </message>
    <message>
        <source>anywhere</source>
        <extracomment>The goal column of a problem whose last peg may end in any hole.</extracomment>
        <translation>cualquiera</translation>
    </message>
    <message>
        <source>✓ Solved</source>
        <translation>✓ Resuelto</translation>
    </message>
    <message>
        <source>The goal is a hole&apos;s name, A1 to G3, or &quot;anywhere&quot;.</source>
        <extracomment>&quot;anywhere&quot; is what the player types: keep it in English, as the goal box reads only that.</extracomment>
        <translation>El objetivo es el nombre de un agujero, de A1 a G3, o «anywhere».</translation>
    </message>
    <message>
        <source>Your problem</source>
        <translation>Tu problema</translation>
    </message>
    <message>
        <source>Refused: %1</source>
        <translation>Rechazado: %1</translation>
    </message>
    <message>
        <source>Checking…</source>
        <translation>Comprobando…</translation>
    </message>
    <message numerus="yes">
        <source>Soluble: the engine found a way in %n jumps.</source>
        <translation>
            <numerusform>Resoluble: el motor encontró una solución en %n salto.</numerusform>
            <numerusform>Resoluble: el motor encontró una solución en %n saltos.</numerusform>
        </translation>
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
    <name>brix::SkinLoader</name>
    <message>
        <source>The skin &apos;%1&apos; cannot be loaded: its file &apos;%2&apos; is missing or cannot be read.</source>
        <extracomment>A skin&apos;s name, then one of its bitmap files.</extracomment>
        <translation>No se puede cargar el tema &apos;%1&apos;: su archivo &apos;%2&apos; falta o no se puede leer.</translation>
    </message>
    <message>
        <source>The skin &apos;%1&apos; cannot be loaded: its file &apos;%2&apos; is not a picture that can be read.</source>
        <translation>No se puede cargar el tema &apos;%1&apos;: su archivo &apos;%2&apos; no es una imagen legible.</translation>
    </message>
    <message>
        <source>The skin &apos;%1&apos; cannot be loaded: its file &apos;%2&apos; is too large (%3 x %4 pixels; a skin bitmap may have at most %5 x %5).</source>
        <translation>No se puede cargar el tema &apos;%1&apos;: su archivo &apos;%2&apos; es demasiado grande (%3 x %4 píxeles; una imagen de tema puede medir como máximo %5 x %5).</translation>
    </message>
    <message>
        <source>The skin &apos;%1&apos; cannot be loaded: its file &apos;%2&apos; is cut short (%3 bytes where its header needs %4).</source>
        <translation>No se puede cargar el tema &apos;%1&apos;: su archivo &apos;%2&apos; está incompleto (%3 bytes, cuando su cabecera necesita %4).</translation>
    </message>
    <message>
        <source>The skin &apos;%1&apos; cannot be loaded: its file &apos;%2&apos; makes the skin too large (%3 pixels in all; a skin may have at most %4).</source>
        <translation>No se puede cargar el tema &apos;%1&apos;: su archivo &apos;%2&apos; hace el tema demasiado grande (%3 píxeles en total; un tema puede tener como máximo %4).</translation>
    </message>
    <message>
        <source>The skin &apos;%1&apos; cannot be loaded: its name is not a folder inside &apos;Skins&apos;.</source>
        <translation>No se puede cargar el tema &apos;%1&apos;: su nombre no es una carpeta dentro de &apos;Skins&apos;.</translation>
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
