<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru">
<context>
    <name>brix</name>
    <message>
        <source>The journal of this run&apos;s games, which Statistics shows, will not be kept either.</source>
        <translation>Журнал партий этого сеанса, который показывает «Статистика», тоже не сохранится.</translation>
    </message>
    <message>
        <source>No journal of games is kept either.</source>
        <translation>Журнал партий тоже не ведётся.</translation>
    </message>
    <message>
        <source>%1 cannot be made or written</source>
        <translation>не удаётся создать папку %1 или записать в неё</translation>
    </message>
    <message>
        <source>neither XDG_DATA_HOME nor HOME names an absolute folder</source>
        <translation>ни XDG_DATA_HOME, ни HOME не указывают абсолютный путь к папке</translation>
    </message>
    <message>
        <source>Brix cannot keep its files in a folder of your own: %1.

For this run they are kept in %2, which is removed when Brix ends: a best score set now will not be kept.</source>
        <translation>Brix не может хранить свои файлы в вашей собственной папке: %1.

В этом сеансе они хранятся в папке %2, которая удаляется при выходе из Brix: установленный сейчас рекорд не сохранится.</translation>
    </message>
    <message>
        <source>Brix cannot keep its files in a folder of your own: %1, and no folder for this run could be made either.

Every game plays as ever, but no score is kept and no skin is offered.</source>
        <translation>Brix не может хранить свои файлы в вашей собственной папке: %1, и папку для этого сеанса тоже не удалось создать.

Играть можно как обычно, но рекорд не сохраняется и скины недоступны.</translation>
    </message>
    <message>
        <source>Brix: peg solitaire on the 33-hole cross board.

Brix keeps its best score and skin listing beside the program when that folder can be
written; an installed Brix keeps them in $XDG_DATA_HOME/brix (~/.local/share/brix),
whose Skins folder takes the player&apos;s own skins. F1 in any window opens Brix Help.
Licence: GPL-3.0-or-later.</source>
        <extracomment>brix --help: what the program is. Keep the lines within 80 characters, as a terminal shows them.</extracomment>
        <translation>Brix: солитер на крестообразной доске из 33 лунок.

Brix хранит рекорд и список скинов рядом с программой, если в эту папку можно
записывать; установленный Brix хранит их в $XDG_DATA_HOME/brix (~/.local/share/brix),
где в папку Skins игрок кладёт свои скины. F1 в любом окне открывает «Справку Brix».
Лицензия: GPL-3.0-or-later.</translation>
    </message>
    <message>
        <source>CODE</source>
        <extracomment>brix --help: the --lang option&apos;s value, as the option&apos;s text below names it.</extracomment>
        <translation>CODE</translation>
    </message>
    <message>
        <source>Speak the language %1 (de, fr, pt_BR, ...) for this run instead of the system&apos;s.</source>
        <extracomment>brix --help: what --lang does; %1 is the value&apos;s name, translated above.</extracomment>
        <translation>Использовать в этом сеансе язык %1 (de, fr, pt_BR, ...) вместо системного.</translation>
    </message>
    <message>
        <source>Brix takes no arguments: %1</source>
        <translation>Brix не принимает аргументов: %1</translation>
    </message>
    <message>
        <source>Brix takes a language code such as de or pt_BR, not &apos;%1&apos;.</source>
        <translation>Brix принимает код языка, например de или pt_BR, а не &apos;%1&apos;.</translation>
    </message>
    <message>
        <source>Try &apos;%1&apos;.</source>
        <extracomment>After a command line brix does not take; the command itself stays as it is.</extracomment>
        <translation>Попробуйте &apos;%1&apos;.</translation>
    </message>
</context>
<context>
    <name>brix::BoardWindow</name>
    <message>
        <source>%1 · Goal: %2</source>
        <translation>%1 · Цель: %2</translation>
    </message>
    <message>
        <source>Next unsolved problem: %1.</source>
        <translation>Следующая нерешённая задача: %1.</translation>
    </message>
    <message>
        <source>Play %1</source>
        <translation>Играть: %1</translation>
    </message>
    <message>
        <source>%1, empty</source>
        <extracomment>Spoken by a screen reader for one hole of the board: its name (A1 to G3), then what it holds.</extracomment>
        <translation>%1, пусто</translation>
    </message>
    <message>
        <source>%1, peg</source>
        <extracomment>Spoken by a screen reader for one hole of the board: its name (A1 to G3), then what it holds.</extracomment>
        <translation>%1, фишка</translation>
    </message>
    <message>
        <source>%1, picked up</source>
        <extracomment>Spoken by a screen reader for the hole whose peg the player has picked up to jump with.</extracomment>
        <translation>%1, фишка взята</translation>
    </message>
    <message>
        <source>%1 pegs left</source>
        <translation>Осталось фишек: %1</translation>
    </message>
    <message numerus="yes">
        <source>%n peg left</source>
        <extracomment>Spoken by a screen reader for the count of pegs left on the board.</extracomment>
        <translation>
            <numerusform>Осталась %n фишка</numerusform>
            <numerusform>Осталось %n фишки</numerusform>
            <numerusform>Осталось %n фишек</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n pegs left</source>
        <translation>
            <numerusform>Осталась %n фишка</numerusform>
            <numerusform>Осталось %n фишки</numerusform>
            <numerusform>Осталось %n фишек</numerusform>
        </translation>
    </message>
    <message>
        <source>Showing every possible jump as an arrow</source>
        <extracomment>Spoken by a screen reader for the &quot;Show All Moves&quot; button or picture, which toggles the arrows.</extracomment>
        <translation>Все возможные прыжки показаны стрелками</translation>
    </message>
    <message>
        <source>Jump arrows hidden</source>
        <translation>Стрелки прыжков скрыты</translation>
    </message>
    <message numerus="yes">
        <source>Brix Problem: %1, %n pegs to %2</source>
        <extracomment>A board&apos;s title while it holds a problem: the problem&apos;s name, its pegs at the start and its goal.</extracomment>
        <translation>
            <numerusform>Задача Brix: %1, %n фишка, цель: %2</numerusform>
            <numerusform>Задача Brix: %1, %n фишки, цель: %2</numerusform>
            <numerusform>Задача Brix: %1, %n фишек, цель: %2</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Solved: %1, %2 in %n jumps.</source>
        <extracomment>The box that ends a problem reached: the problem&apos;s name, its goal and the count of jumps it took.</extracomment>
        <translation>
            <numerusform>Решено: %1, %2, за %n прыжок.</numerusform>
            <numerusform>Решено: %1, %2, за %n прыжка.</numerusform>
            <numerusform>Решено: %1, %2, за %n прыжков.</numerusform>
        </translation>
    </message>
    <message>
        <source>Solved</source>
        <extracomment>The title of the box that ends a problem reached.</extracomment>
        <translation>Решено</translation>
    </message>
    <message numerus="yes">
        <source>No jump is left, with %n peg on the board: the goal, %1, was not reached. Undo (Ctrl+Z) or restart (Ctrl+R) to try again.</source>
        <extracomment>The box that ends a problem whose goal was missed: the pegs left and the goal.</extracomment>
        <translation>
            <numerusform>Прыжков больше нет, на доске осталась %n фишка: цель (%1) не достигнута. Отмените прыжок (Ctrl+Z) или начните заново (Ctrl+R), чтобы попробовать ещё раз.</numerusform>
            <numerusform>Прыжков больше нет, на доске осталось %n фишки: цель (%1) не достигнута. Отмените прыжок (Ctrl+Z) или начните заново (Ctrl+R), чтобы попробовать ещё раз.</numerusform>
            <numerusform>Прыжков больше нет, на доске осталось %n фишек: цель (%1) не достигнута. Отмените прыжок (Ctrl+Z) или начните заново (Ctrl+R), чтобы попробовать ещё раз.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>No jump is left, with %n pegs on the board: the goal, %1, was not reached. Undo (Ctrl+Z) or restart (Ctrl+R) to try again.</source>
        <translation>
            <numerusform>Прыжков больше нет, на доске осталась %n фишка: цель (%1) не достигнута. Отмените прыжок (Ctrl+Z) или начните заново (Ctrl+R), чтобы попробовать ещё раз.</numerusform>
            <numerusform>Прыжков больше нет, на доске осталось %n фишки: цель (%1) не достигнута. Отмените прыжок (Ctrl+Z) или начните заново (Ctrl+R), чтобы попробовать ещё раз.</numerusform>
            <numerusform>Прыжков больше нет, на доске осталось %n фишек: цель (%1) не достигнута. Отмените прыжок (Ctrl+Z) или начните заново (Ctrl+R), чтобы попробовать ещё раз.</numerusform>
        </translation>
    </message>
    <message>
        <source>No Jump Left</source>
        <extracomment>The title of the box that ends a problem whose goal was missed.</extracomment>
        <translation>Прыжков нет</translation>
    </message>
    <message>
        <source>Show All Moves</source>
        <extracomment>The clean board&apos;s button that shows or hides an arrow for every jump; it wraps on two lines.</extracomment>
        <translation>Показать ходы</translation>
    </message>
    <message>
        <source>Pegs  Left</source>
        <extracomment>The clean board&apos;s label beside the count of pegs left; it wraps on two lines in a narrow room.</extracomment>
        <translation>Ост.</translation>
    </message>
    <message>
        <source>Brix Play</source>
        <extracomment>The clean board&apos;s title.</extracomment>
        <translation>Игра Brix</translation>
    </message>
    <message>
        <source>Exit</source>
        <extracomment>Spoken by a screen reader for the skin board&apos;s exit picture.</extracomment>
        <translation>Выход</translation>
    </message>
    <message>
        <source>Brix: The Game</source>
        <extracomment>The skin board&apos;s title, which the window system shows in its task list (the skin has no title bar).</extracomment>
        <translation>Brix: Игра</translation>
    </message>
    <message>
        <source>No more moves! You beat or tied the Best Score What is your name?</source>
        <translation>Ходов больше нет! Рекорд побит или повторён. Как вас зовут?</translation>
    </message>
    <message>
        <source>No Moves Left!</source>
        <translation>Ходов больше нет!</translation>
    </message>
    <message>
        <source>No more moves! Sorry you did not beat the High Score. Try Again</source>
        <translation>Ходов больше нет! Увы, рекорд не побит. Попробуйте ещё раз</translation>
    </message>
    <message>
        <source>No More Moves</source>
        <translation>Ходов больше нет</translation>
    </message>
    <message>
        <source>Your score could not be saved to bestscore.ini in the program folder, which cannot be written. The best score stays as it was.</source>
        <translation>Не удалось сохранить результат в bestscore.ini: в папку программы нельзя записывать. Рекорд остался прежним.</translation>
    </message>
</context>
<context>
    <name>brix::CoachWindow</name>
    <message>
        <source>Finished with %1</source>
        <translation>Итог: %1</translation>
    </message>
    <message>
        <source>No jump is left: the game is over.</source>
        <translation>Прыжков больше нет: партия окончена.</translation>
    </message>
    <message>
        <source>reached</source>
        <translation>достигнуто</translation>
    </message>
    <message>
        <source>not played: Redo plays it</source>
        <translation>не сделан: его выполнит «Повторить»</translation>
    </message>
    <message>
        <source>This game&apos;s board is closed. To play the problem again, open Brix Problems (P on a board). &quot;Copy game&quot; puts this game on the clipboard.</source>
        <translation>Доска этой партии закрыта. Чтобы сыграть задачу снова, откройте «Задачи Brix» (P на доске). «Копировать партию» помещает эту партию в буфер обмена.</translation>
    </message>
    <message>
        <source>This game&apos;s board is closed. To step through it, open Brix Statistics (S on a board), choose the game and press &quot;Replay in Coach&quot;.</source>
        <translation>Доска этой партии закрыта. Чтобы пройти её по шагам, откройте «Статистику Brix» (S на доске), выберите партию и нажмите «Воспроизвести в Тренере».</translation>
    </message>
    <message>
        <source>the goal was lost here, and every one-peg finish with it</source>
        <translation>здесь цель упущена, а с ней и любое окончание с одной фишкой</translation>
    </message>
    <message>
        <source>the goal was lost here</source>
        <translation>здесь цель упущена</translation>
    </message>
    <message>
        <source>still possible</source>
        <translation>ещё возможно</translation>
    </message>
    <message>
        <source>no longer possible</source>
        <translation>уже невозможно</translation>
    </message>
    <message>
        <source>1 peg</source>
        <translation>1 фишка</translation>
    </message>
    <message numerus="yes">
        <source>%n pegs</source>
        <translation>
            <numerusform>%n фишка</numerusform>
            <numerusform>%n фишки</numerusform>
            <numerusform>%n фишек</numerusform>
        </translation>
    </message>
    <message>
        <source>Goal: %1 — %2</source>
        <extracomment>%1 is the problem&apos;s goal (&quot;one peg in E6&quot;), %2 whether it can still be reached.</extracomment>
        <translation>Цель: %1 — %2</translation>
    </message>
    <message>
        <source>One peg in the centre: %1</source>
        <extracomment>%1 says whether it can still be reached.</extracomment>
        <translation>Одна фишка в центре: %1</translation>
    </message>
    <message>
        <source>Jumps that keep a one-peg finish: %1</source>
        <translation>Прыжки, сохраняющие окончание с одной фишкой: %1</translation>
    </message>
    <message>
        <source>Brix Coach</source>
        <translation>Тренер Brix</translation>
    </message>
    <message>
        <source>The game so far:</source>
        <translation>Партия до текущего момента:</translation>
    </message>
    <message>
        <source>Copy game</source>
        <translation>Копировать партию</translation>
    </message>
    <message>
        <source>Show a solution</source>
        <translation>Показать решение</translation>
    </message>
    <message>
        <source>One peg anywhere: %1</source>
        <translation>Одна фишка где угодно: %1</translation>
    </message>
    <message>
        <source>%1 of %2</source>
        <extracomment>How many of the jumps possible now keep a one-peg finish: &quot;3 of 4&quot;.</extracomment>
        <translation>%1 из %2</translation>
    </message>
    <message>
        <source>Best finish from here: %1</source>
        <translation>Лучшее окончание отсюда: %1</translation>
    </message>
    <message>
        <source>Jumps possible now: %1</source>
        <translation>Возможных прыжков сейчас: %1</translation>
    </message>
    <message>
        <source>No game is open.</source>
        <translation>Нет открытой партии.</translation>
    </message>
    <message>
        <source>Pegs left: %1</source>
        <translation>Осталось фишек: %1</translation>
    </message>
    <message>
        <source>Hint: no jump is left.</source>
        <translation>Подсказка: прыжков больше нет.</translation>
    </message>
    <message>
        <source>Hint: no finish with one peg is left. The jump shown keeps the best finish from here, %1.</source>
        <extracomment>%1 is a number of pegs: &quot;2 pegs&quot;.</extracomment>
        <translation>Подсказка: окончание с одной фишкой уже невозможно. Показанный прыжок сохраняет лучшее окончание отсюда: %1.</translation>
    </message>
    <message>
        <source>Start</source>
        <extracomment>The game list&apos;s first line: the position before the first jump.</extracomment>
        <translation>Начало</translation>
    </message>
    <message>
        <source>Click to go back to just before this jump</source>
        <translation>Щёлкните, чтобы вернуться к моменту перед этим прыжком</translation>
    </message>
    <message>
        <source>the last one-peg finish was lost here</source>
        <translation>здесь упущено последнее окончание с одной фишкой</translation>
    </message>
    <message>
        <source>the centre finish was lost here, and every one-peg finish with it</source>
        <translation>здесь упущено окончание в центре, а с ним и любое окончание с одной фишкой</translation>
    </message>
    <message>
        <source>the centre finish was lost here</source>
        <translation>здесь упущено окончание в центре</translation>
    </message>
    <message>
        <source>Looking for a solution…</source>
        <translation>Поиск решения…</translation>
    </message>
    <message>
        <source>No jump is left.</source>
        <translation>Прыжков больше нет.</translation>
    </message>
    <message>
        <source>A solution to one peg in the centre is ready: press Redo (Ctrl+Y) to step through it.</source>
        <translation>Решение с одной фишкой в центре готово: нажимайте «Повторить» (Ctrl+Y), чтобы пройти его шаг за шагом.</translation>
    </message>
    <message>
        <source>A solution to one peg in %1 is ready: press Redo (Ctrl+Y) to step through it.</source>
        <extracomment>%1 is the hole of the last peg: &quot;E6&quot;.</extracomment>
        <translation>Решение с одной фишкой в %1 готово: нажимайте «Повторить» (Ctrl+Y), чтобы пройти его шаг за шагом.</translation>
    </message>
    <message>
        <source>A solution to one peg is ready: press Redo (Ctrl+Y) to step through it.</source>
        <translation>Решение с одной фишкой готово: нажимайте «Повторить» (Ctrl+Y), чтобы пройти его шаг за шагом.</translation>
    </message>
    <message>
        <source>No finish with one peg is left; the best line, to %1, is ready: press Redo (Ctrl+Y) to step through it.</source>
        <extracomment>%1 is a number of pegs: &quot;2 pegs&quot;.</extracomment>
        <translation>Окончание с одной фишкой уже невозможно; лучший вариант (итог: %1) готов: нажимайте «Повторить» (Ctrl+Y), чтобы пройти его шаг за шагом.</translation>
    </message>
</context>
<context>
    <name>brix::FinishesChart</name>
    <message>
        <source>%1 left: %2</source>
        <translation>осталось %1: %2</translation>
    </message>
    <message>
        <source>Finished games by pegs left</source>
        <translation>Оконченные партии по числу оставшихся фишек</translation>
    </message>
    <message>
        <source>no finished games</source>
        <translation>нет оконченных партий</translation>
    </message>
    <message>
        <source>pegs left</source>
        <translation>осталось фишек</translation>
    </message>
</context>
<context>
    <name>brix::Forms</name>
    <message>
        <source>Statistics	S</source>
        <translation>Статистика	S</translation>
    </message>
    <message>
        <source>Statistics</source>
        <translation>Статистика</translation>
    </message>
    <message>
        <source>Problems	P</source>
        <translation>Задачи	P</translation>
    </message>
    <message>
        <source>Problems</source>
        <translation>Задачи</translation>
    </message>
    <message>
        <source>Brix Statistics</source>
        <translation>Статистика Brix</translation>
    </message>
</context>
<context>
    <name>brix::Help</name>
    <message>
        <source>Peg solitaire on the 33-hole cross board: jump pegs until as few as possible are left.</source>
        <translation>Солитер на крестообразной доске из 33 лунок: перепрыгивайте фишками через фишки, пока их не останется как можно меньше.</translation>
    </message>
    <message>
        <source>About Brix</source>
        <translation>О программе Brix</translation>
    </message>
    <message>
        <source>&lt;p&gt;%1.&lt;/p&gt;&lt;p&gt;Brix is free software under the GNU General Public License, version 3 or (at your option) any later version (%2). It comes with NO WARRANTY.&lt;/p&gt;</source>
        <translation>&lt;p&gt;%1.&lt;/p&gt;&lt;p&gt;Brix — свободная программа, распространяемая на условиях GNU General Public License версии 3 либо (по вашему выбору) любой более поздней версии (%2). Она поставляется БЕЗ КАКИХ-ЛИБО ГАРАНТИЙ.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>About Qt</source>
        <translation>О Qt</translation>
    </message>
    <message>
        <source>Help	F1</source>
        <translation>Справка	F1</translation>
    </message>
    <message>
        <source>&lt;p&gt;The guide is missing from this build.&lt;/p&gt;</source>
        <translation>&lt;p&gt;В эту сборку руководство не включено.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Brix Help</source>
        <translation>Справка Brix</translation>
    </message>
</context>
<context>
    <name>brix::JournalNotice</name>
    <message>
        <source>Brix Journal</source>
        <translation>Журнал Brix</translation>
    </message>
    <message>
        <source>Brix cannot keep its journal of games: a folder named &quot;%1&quot; stands where the file should be.</source>
        <extracomment>%1 is the journal&apos;s file name, journal.sqlite.</extracomment>
        <translation>Brix не может вести журнал партий: на месте файла находится папка с именем «%1».</translation>
    </message>
    <message>
        <source>Brix cannot keep its journal of games: the file cannot be opened or made there.</source>
        <translation>Brix не может вести журнал партий: файл там не удаётся открыть или создать.</translation>
    </message>
    <message>
        <source>Brix cannot keep its journal of games: the file is read-only.</source>
        <translation>Brix не может вести журнал партий: файл доступен только для чтения.</translation>
    </message>
    <message>
        <source>Brix&apos;s journal of games was damaged: it is not a database Brix can read. It has been kept, renamed to &quot;%1&quot;, and a new journal has been started.</source>
        <extracomment>%1 is the damaged file&apos;s new name, such as journal-damaged-20261213-063000.sqlite.</extracomment>
        <translation>Журнал партий Brix повреждён: это не база данных, которую Brix может прочитать. Он сохранён под именем «%1», и начат новый журнал.</translation>
    </message>
    <message>
        <source>Brix&apos;s journal of games was damaged: it is not a database Brix can read.</source>
        <translation>Журнал партий Brix повреждён: это не база данных, которую Brix может прочитать.</translation>
    </message>
    <message>
        <source>Brix cannot write its journal of games: the disk is full, or the file has reached the largest size the system allows.</source>
        <translation>Brix не может записывать журнал партий: диск заполнен или файл достиг наибольшего размера, допустимого в системе.</translation>
    </message>
    <message>
        <source>Brix cannot write its journal of games: another program holds the file locked.</source>
        <translation>Brix не может записывать журнал партий: файл заблокирован другой программой.</translation>
    </message>
    <message>
        <source>Brix cannot keep its journal of games: the file was written by a newer Brix.</source>
        <translation>Brix не может вести журнал партий: файл записан более новой версией Brix.</translation>
    </message>
    <message>
        <source>Brix cannot keep its journal of games: the file could not be read or written as expected.</source>
        <translation>Brix не может вести журнал партий: файл не удалось прочитать или записать как положено.</translation>
    </message>
    <message>
        <source>What was reported: %1</source>
        <extracomment>%1 is what the database reported, in English, for whoever looks into it.</extracomment>
        <translation>Сообщение об ошибке: %1</translation>
    </message>
    <message>
        <source>The games from now on are kept in the new journal.</source>
        <translation>Дальнейшие партии сохраняются в новом журнале.</translation>
    </message>
    <message>
        <source>You can play on as always, and the best score is kept as before. The games of this session are written as soon as the file can take them again.</source>
        <translation>Вы можете играть как обычно, а рекорд сохраняется как прежде. Партии этого сеанса будут записаны, как только файл снова станет доступен для записи.</translation>
    </message>
    <message>
        <source>You can play on as always, and the best score is kept as before. The games of this session are not kept.</source>
        <translation>Вы можете играть как обычно, а рекорд сохраняется как прежде. Партии этого сеанса не сохранятся.</translation>
    </message>
    <message>
        <source>The file: %1</source>
        <extracomment>%1 is the journal file&apos;s full path.</extracomment>
        <translation>Файл: %1</translation>
    </message>
</context>
<context>
    <name>brix::PlayAssist</name>
    <message>
        <source>Undo	Ctrl+Z</source>
        <translation>Отменить	Ctrl+Z</translation>
    </message>
    <message>
        <source>Redo	Ctrl+Shift+Z</source>
        <translation>Повторить	Ctrl+Shift+Z</translation>
    </message>
    <message>
        <source>Restart	Ctrl+R</source>
        <translation>Заново	Ctrl+R</translation>
    </message>
    <message>
        <source>Hint	H</source>
        <translation>Подсказка	H</translation>
    </message>
    <message>
        <source>Coach	C</source>
        <translation>Тренер	C</translation>
    </message>
    <message>
        <source>View</source>
        <translation>Вид</translation>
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
        <translation>По размеру экрана</translation>
    </message>
    <message>
        <source>Show the last jump</source>
        <translation>Показывать последний прыжок</translation>
    </message>
    <message>
        <source>Animate jumps</source>
        <translation>Анимировать прыжки</translation>
    </message>
    <message>
        <source>Mark landing holes</source>
        <translation>Отмечать лунки приземления</translation>
    </message>
    <message>
        <source>Large hint arrow</source>
        <translation>Большая стрелка подсказки</translation>
    </message>
</context>
<context>
    <name>brix::ProblemNames</name>
    <message>
        <source>Cross</source>
        <translation>Крест</translation>
    </message>
    <message>
        <source>Plus</source>
        <translation>Плюс</translation>
    </message>
    <message>
        <source>Fireplace</source>
        <translation>Камин</translation>
    </message>
    <message>
        <source>Arrow</source>
        <translation>Стрела</translation>
    </message>
    <message>
        <source>Pyramid</source>
        <translation>Пирамида</translation>
    </message>
    <message>
        <source>Octagon</source>
        <translation>Восьмиугольник</translation>
    </message>
    <message>
        <source>Diamond</source>
        <translation>Ромб</translation>
    </message>
    <message>
        <source>Double arrow</source>
        <translation>Двойная стрела</translation>
    </message>
    <message>
        <source>Complement %1</source>
        <extracomment>A problem&apos;s name: one hole empty at the start (%1), and the last peg to end in it.</extracomment>
        <translation>Дополнение %1</translation>
    </message>
    <message>
        <source>%1 to %2</source>
        <extracomment>A problem&apos;s name: the hole empty at the start (%1), and the hole of the last peg (%2).</extracomment>
        <translation>Из %1 в %2</translation>
    </message>
</context>
<context>
    <name>brix::ProblemWords</name>
    <message>
        <source>Easy</source>
        <translation>Лёгкие</translation>
    </message>
    <message>
        <source>Medium</source>
        <translation>Средние</translation>
    </message>
    <message>
        <source>Hard</source>
        <translation>Сложные</translation>
    </message>
    <message>
        <source>one peg anywhere</source>
        <translation>одна фишка где угодно</translation>
    </message>
    <message>
        <source>one peg in %1</source>
        <translation>одна фишка в %1</translation>
    </message>
    <message>
        <source>The classic %1 shape; finish with %2.</source>
        <extracomment>%1 is the shape&apos;s name, %2 the goal (&quot;one peg in D4&quot;).</extracomment>
        <translation>Классическая фигура «%1»; цель: %2.</translation>
    </message>
    <message>
        <source>The standard game, as the menu starts it: every hole but %1 starts with a peg; finish with %2.</source>
        <translation>Стандартная партия, как её начинает меню: в начале фишки стоят во всех лунках, кроме %1; цель: %2.</translation>
    </message>
    <message>
        <source>Every hole but %1 starts with a peg; finish with %2.</source>
        <translation>В начале фишки стоят во всех лунках, кроме %1; цель: %2.</translation>
    </message>
    <message>
        <source>The board has no peg.</source>
        <translation>На доске нет ни одной фишки.</translation>
    </message>
    <message>
        <source>The start is already the goal: there is nothing to play.</source>
        <translation>Начальная расстановка уже совпадает с целью: играть нечего.</translation>
    </message>
    <message>
        <source>No jump is possible, and the board is not %1.</source>
        <extracomment>%1 is the goal (&quot;one peg in D4&quot;).</extracomment>
        <translation>Ни один прыжок невозможен, а цель (%1) не достигнута.</translation>
    </message>
    <message>
        <source>At least two pegs always remain: no jump changes the position class (which of the board&apos;s diagonal lines, taken three apart, hold an odd number of pegs), and no single peg has this start&apos;s class.</source>
        <translation>Всегда останутся минимум две фишки: ни один прыжок не меняет класс позиции (то, в каких диагоналях доски, взятых через три, нечётное число фишек), а ни у одной одиночной фишки нет класса этой расстановки.</translation>
    </message>
    <message>
        <source>One peg can never end in %1: no jump changes the position class (which of the board&apos;s diagonal lines, taken three apart, hold an odd number of pegs), and a peg in %1 is of another class than this start.</source>
        <translation>Последняя фишка никогда не окажется в %1: ни один прыжок не меняет класс позиции (то, в каких диагоналях доски, взятых через три, нечётное число фишек), а у фишки в %1 другой класс, чем у этой расстановки.</translation>
    </message>
    <message>
        <source>No peg stands an even number of steps from %1 both across and up, and no jump ever puts one there again, so no peg can land in %1.</source>
        <translation>Ни одна фишка не стоит на чётном числе шагов от %1 и по горизонтали, и по вертикали, и никакой прыжок её туда не поставит, поэтому ни одна фишка не может попасть в %1.</translation>
    </message>
    <message>
        <source>The pegs stand too far from %1: weighing each peg 0.618 to the power of its steps from %1, no jump makes the total grow, and this start weighs less than one peg in %1.</source>
        <translation>Фишки стоят слишком далеко от %1: если дать каждой фишке вес 0.618 в степени числа её шагов до %1, ни один прыжок не увеличивает сумму, а эта расстановка весит меньше, чем одна фишка в %1.</translation>
    </message>
    <message>
        <source>The engine tried every way of playing this start: none ends with %1.</source>
        <extracomment>%1 is the goal (&quot;one peg in D4&quot;).</extracomment>
        <translation>Движок перебрал все способы сыграть эту расстановку: ни один не приводит к цели (%1).</translation>
    </message>
    <message>
        <source>a space</source>
        <translation>пробел</translation>
    </message>
    <message>
        <source>a tab</source>
        <translation>табуляция</translation>
    </message>
    <message>
        <source>byte 0x%1</source>
        <extracomment>A character that cannot be shown, by its value: &quot;byte 0x0d&quot;.</extracomment>
        <translation>байт 0x%1</translation>
    </message>
    <message>
        <source>the position is empty</source>
        <translation>позиция пуста</translation>
    </message>
    <message>
        <source>the position has no peg</source>
        <translation>в позиции нет ни одной фишки</translation>
    </message>
    <message>
        <source>a position line has %1 characters, one per hole from A1 to G3, but this one has %2</source>
        <translation>в строке позиции должно быть столько символов, сколько лунок от A1 до G3 (%1), а в этой их %2</translation>
    </message>
    <message>
        <source>character %1 (hole %2) is %3; use &apos;o&apos; for a peg and &apos;.&apos; for an empty hole</source>
        <extracomment>%3 is the character found: &quot;&apos;x&apos;&quot;, &quot;a space&quot;, &quot;a tab&quot; or &quot;byte 0x0d&quot;.</extracomment>
        <translation>символ %1 (лунка %2) — %3; используйте &apos;o&apos; для фишки и &apos;.&apos; для пустой лунки</translation>
    </message>
    <message>
        <source>a board picture has %1 rows, row 7 first, but this one has %2</source>
        <translation>в рисунке доски должно быть %1 строк (первая — строка 7), а в этом их %2</translation>
    </message>
    <message>
        <source>row %1 of the picture is wider than the %2 columns A to G</source>
        <translation>строка %1 рисунка шире %2 столбцов от A до G</translation>
    </message>
    <message>
        <source>row %1 of the picture, column %2 is off the board and must be a space, not %3</source>
        <extracomment>%3 is the character found: &quot;&apos;x&apos;&quot;, &quot;a tab&quot; or &quot;byte 0x0d&quot;.</extracomment>
        <translation>строка %1 рисунка, столбец %2: это место вне доски, там должен быть пробел, а не %3</translation>
    </message>
    <message>
        <source>row %1 of the picture, column %2 (hole %3) is %4; use &apos;o&apos; for a peg and &apos;.&apos; for an empty hole</source>
        <extracomment>%4 is the character found: &quot;&apos;x&apos;&quot;, &quot;a space&quot;, &quot;a tab&quot; or &quot;byte 0x0d&quot;.</extracomment>
        <translation>строка %1 рисунка, столбец %2 (лунка %3) — %4; используйте &apos;o&apos; для фишки и &apos;.&apos; для пустой лунки</translation>
    </message>
</context>
<context>
    <name>brix::ProblemsWindow</name>
    <message>
        <source>Not a board: %1</source>
        <translation>Это не доска: %1</translation>
    </message>
    <message>
        <source>✓ With help</source>
        <translation>✓ С помощью</translation>
    </message>
    <message>
        <source>Solved with a hint or the coach&apos;s solution shown: solve it without them for the full mark</source>
        <translation>Решено с подсказкой или с показанным решением Тренера: решите задачу без них, чтобы она засчиталась полностью</translation>
    </message>
    <message>
        <source>%1 of %2 solved</source>
        <translation>Решено: %1 из %2</translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <extracomment>A level of the problems list and how many problems it has: &quot;Easy (12)&quot;.</extracomment>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <source>Brix Problems</source>
        <translation>Задачи Brix</translation>
    </message>
    <message>
        <source>Problem</source>
        <translation>Задача</translation>
    </message>
    <message>
        <source>Start</source>
        <extracomment>Column: the picture of the problem&apos;s start.</extracomment>
        <translation>Начало</translation>
    </message>
    <message>
        <source>Goal</source>
        <extracomment>Column: the picture of the hole the last peg must end in.</extracomment>
        <translation>Цель</translation>
    </message>
    <message>
        <source>Solved</source>
        <extracomment>Column: the player&apos;s mark, and a level&apos;s &quot;3 of 12 solved&quot;.</extracomment>
        <translation>Решено</translation>
    </message>
    <message>
        <source>Moves</source>
        <extracomment>Column: the fewest moves (a peg&apos;s run of jumps counting once) of the player&apos;s solution.</extracomment>
        <translation>Ходы</translation>
    </message>
    <message>
        <source>Play on the clean board</source>
        <translation>Играть на простой доске</translation>
    </message>
    <message>
        <source>Play on the skin board</source>
        <translation>Играть на доске со скином</translation>
    </message>
    <message>
        <source>Your own problem</source>
        <translation>Своя задача</translation>
    </message>
    <message>
        <source>The start as a picture of the board: 7 rows from the top, &apos;o&apos; for a peg, &apos;.&apos; for an empty hole, a space where the board has no hole. The goal: the hole of the last peg (A1 to G3), or &quot;anywhere&quot;.</source>
        <extracomment>&quot;anywhere&quot; is what the player types: keep it in English, as the goal box reads only that.</extracomment>
        <translation>Начальная расстановка в виде рисунка доски: 7 строк сверху вниз, &apos;o&apos; — фишка, &apos;.&apos; — пустая лунка, пробел — место, где на доске нет лунки. Цель: лунка последней фишки (от A1 до G3) или «anywhere».</translation>
    </message>
    <message>
        <source>Goal:</source>
        <translation>Цель:</translation>
    </message>
    <message>
        <source>Check</source>
        <translation>Проверить</translation>
    </message>
    <message>
        <source>Play it on the clean board</source>
        <translation>Сыграть на простой доске</translation>
    </message>
    <message>
        <source>Play it on the skin board</source>
        <translation>Сыграть на доске со скином</translation>
    </message>
    <message>
        <source>anywhere</source>
        <extracomment>The goal column of a problem whose last peg may end in any hole.</extracomment>
        <translation>где угодно</translation>
    </message>
    <message>
        <source>✓ Solved</source>
        <translation>✓ Решено</translation>
    </message>
    <message>
        <source>The goal is a hole&apos;s name, A1 to G3, or &quot;anywhere&quot;.</source>
        <extracomment>&quot;anywhere&quot; is what the player types: keep it in English, as the goal box reads only that.</extracomment>
        <translation>Цель — это название лунки, от A1 до G3, или «anywhere».</translation>
    </message>
    <message>
        <source>Your problem</source>
        <translation>Ваша задача</translation>
    </message>
    <message>
        <source>Refused: %1</source>
        <translation>Отклонено: %1</translation>
    </message>
    <message>
        <source>Checking…</source>
        <translation>Проверка…</translation>
    </message>
    <message numerus="yes">
        <source>Soluble: the engine found a way in %n jumps.</source>
        <translation>
            <numerusform>Задача решаема: движок нашёл решение за %n прыжок.</numerusform>
            <numerusform>Задача решаема: движок нашёл решение за %n прыжка.</numerusform>
            <numerusform>Задача решаема: движок нашёл решение за %n прыжков.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>brix::RecentChart</name>
    <message>
        <source>Pegs left in the last finished game</source>
        <translation>Осталось фишек в последней оконченной партии</translation>
    </message>
    <message>
        <source>Pegs left in the last %1 finished games</source>
        <translation>Осталось фишек в последних %1 оконченных партиях</translation>
    </message>
    <message>
        <source>no finished games</source>
        <translation>нет оконченных партий</translation>
    </message>
    <message>
        <source>Pegs left over the last games: none finished yet</source>
        <translation>Осталось фишек в последних партиях: оконченных пока нет</translation>
    </message>
    <message>
        <source>Pegs left over the last %1 finished games</source>
        <translation>Осталось фишек в последних %1 оконченных партиях</translation>
    </message>
    <message>
        <source>older  →  newer</source>
        <translation>старые  →  новые</translation>
    </message>
</context>
<context>
    <name>brix::SkinLoader</name>
    <message>
        <source>The skin &apos;%1&apos; cannot be loaded: its file &apos;%2&apos; is missing or cannot be read.</source>
        <extracomment>A skin&apos;s name, then one of its bitmap files.</extracomment>
        <translation>Не удаётся загрузить скин &apos;%1&apos;: его файл &apos;%2&apos; отсутствует или не читается.</translation>
    </message>
    <message>
        <source>The skin &apos;%1&apos; cannot be loaded: its file &apos;%2&apos; is not a picture that can be read.</source>
        <translation>Не удаётся загрузить скин &apos;%1&apos;: его файл &apos;%2&apos; — не изображение, которое можно прочитать.</translation>
    </message>
    <message>
        <source>The skin &apos;%1&apos; cannot be loaded: its file &apos;%2&apos; is too large (%3 x %4 pixels; a skin bitmap may have at most %5 x %5).</source>
        <translation>Не удаётся загрузить скин &apos;%1&apos;: его файл &apos;%2&apos; слишком велик (%3 x %4 пикселей; изображение скина может быть не больше %5 x %5).</translation>
    </message>
    <message>
        <source>The skin &apos;%1&apos; cannot be loaded: its file &apos;%2&apos; is cut short (%3 bytes where its header needs %4).</source>
        <translation>Не удаётся загрузить скин &apos;%1&apos;: его файл &apos;%2&apos; обрезан (байт: %3, а заголовку нужно %4).</translation>
    </message>
    <message>
        <source>The skin &apos;%1&apos; cannot be loaded: its file &apos;%2&apos; makes the skin too large (%3 pixels in all; a skin may have at most %4).</source>
        <translation>Не удаётся загрузить скин &apos;%1&apos;: из-за файла &apos;%2&apos; скин слишком велик (всего пикселей: %3; допустимо не больше %4).</translation>
    </message>
    <message>
        <source>The skin &apos;%1&apos; cannot be loaded: its name is not a folder inside &apos;Skins&apos;.</source>
        <translation>Не удаётся загрузить скин &apos;%1&apos;: его имя не является папкой внутри &apos;Skins&apos;.</translation>
    </message>
</context>
<context>
    <name>brix::StatisticsWindow</name>
    <message>
        <source>Games in the journal that could not be read: %1. The figures, the charts and the list leave them out.
The file: %2</source>
        <translation>Партии в журнале, которые не удалось прочитать: %1. Показатели, графики и список их не учитывают.
Файл: %2</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Дата</translation>
    </message>
    <message>
        <source>Board</source>
        <translation>Доска</translation>
    </message>
    <message>
        <source>Pegs left</source>
        <translation>Осталось фишек</translation>
    </message>
    <message>
        <source>Outcome</source>
        <translation>Итог</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Помощь</translation>
    </message>
    <message>
        <source>Clean</source>
        <translation>Простая</translation>
    </message>
    <message>
        <source>yes</source>
        <translation>да</translation>
    </message>
    <message>
        <source>Unfinished</source>
        <translation>Не окончена</translation>
    </message>
    <message>
        <source>Record</source>
        <translation>Рекорд</translation>
    </message>
    <message>
        <source>Finished</source>
        <translation>Окончена</translation>
    </message>
    <message>
        <source>Brix Statistics</source>
        <translation>Статистика Brix</translation>
    </message>
    <message>
        <source>&amp;Board:</source>
        <translation>&amp;Доска:</translation>
    </message>
    <message>
        <source>&lt;b&gt;All games&lt;/b&gt;</source>
        <translation>&lt;b&gt;Все партии&lt;/b&gt;</translation>
    </message>
    <message>
        <source>&lt;b&gt;Without help&lt;/b&gt;</source>
        <translation>&lt;b&gt;Без помощи&lt;/b&gt;</translation>
    </message>
    <message>
        <source>Games played</source>
        <translation>Сыграно партий</translation>
    </message>
    <message>
        <source>Games finished</source>
        <translation>Окончено партий</translation>
    </message>
    <message>
        <source>One peg in D4 (perfect)</source>
        <translation>Одна фишка в D4 (идеально)</translation>
    </message>
    <message>
        <source>One peg elsewhere</source>
        <translation>Одна фишка в другой лунке</translation>
    </message>
    <message>
        <source>Average pegs left</source>
        <translation>Средний остаток фишек</translation>
    </message>
    <message>
        <source>Best pegs left</source>
        <translation>Наименьший остаток фишек</translation>
    </message>
    <message>
        <source>Longest run of one-peg finishes</source>
        <translation>Самая длинная серия окончаний с одной фишкой</translation>
    </message>
    <message>
        <source>Past games, newest first</source>
        <translation>Прошлые партии, сначала новые</translation>
    </message>
    <message>
        <source>&amp;Replay in Coach</source>
        <translation>&amp;Воспроизвести в Тренере</translation>
    </message>
    <message>
        <source>&amp;Export…</source>
        <translation>&amp;Экспорт…</translation>
    </message>
    <message>
        <source>The journal cannot be read: %1
The file: %2</source>
        <translation>Не удаётся прочитать журнал: %1
Файл: %2</translation>
    </message>
    <message>
        <source>No games yet: every game played from now on is kept here.</source>
        <translation>Партий пока нет: здесь будет сохраняться каждая партия, сыгранная с этого момента.</translation>
    </message>
    <message>
        <source>All boards</source>
        <translation>Все доски</translation>
    </message>
    <message>
        <source>&amp;Continue Game</source>
        <translation>&amp;Продолжить партию</translation>
    </message>
    <message>
        <source>This game cannot be read from the journal%1.

The file: %2</source>
        <translation>Не удаётся прочитать эту партию из журнала%1.

Файл: %2</translation>
    </message>
    <message>
        <source>Export Games</source>
        <translation>Экспорт партий</translation>
    </message>
    <message>
        <source>CSV files (*.csv);;All files (*)</source>
        <translation>Файлы CSV (*.csv);;Все файлы (*)</translation>
    </message>
    <message>
        <source>The games could not be written to %1.</source>
        <translation>Не удалось записать партии в %1.</translation>
    </message>
</context>
<context>
    <name>brix::frmMenu</name>
    <message>
        <source>Are You Sure You Want To Reset The Scores?</source>
        <translation>Вы уверены, что хотите сбросить рекорд?</translation>
    </message>
    <message>
        <source>Are You Sure?</source>
        <translation>Вы уверены?</translation>
    </message>
    <message>
        <source>If the Scores are not saved then place a text file called bestscore.ini with %~% on the first line at the folder location of this program.</source>
        <translation>Если рекорд не сохраняется, положите в папку этой программы текстовый файл bestscore.ini с %~% в первой строке.</translation>
    </message>
    <message>
        <source>The scores could not be reset: bestscore.ini in the program folder cannot be written. The best score stays as it was.</source>
        <translation>Не удалось сбросить рекорд: в папке программы нельзя записать bestscore.ini. Рекорд остался прежним.</translation>
    </message>
    <message>
        <source>Brix Menu</source>
        <translation>Меню Brix</translation>
    </message>
    <message>
        <source>Play Clean Style</source>
        <translation>Играть без скина</translation>
    </message>
    <message>
        <source>Play The Boring Clean Version</source>
        <translation>Играть в скучную простую версию</translation>
    </message>
    <message>
        <source>Select A Skin To Play</source>
        <translation>Выберите скин для игры</translation>
    </message>
    <message>
        <source>Play Skin Style</source>
        <translation>Играть со скином</translation>
    </message>
    <message>
        <source>Make Sure To First Select A Skin</source>
        <translation>Сначала выберите скин</translation>
    </message>
    <message>
        <source>Download Some Skins At</source>
        <translation>Скачать скины:</translation>
    </message>
    <message>
        <source>Brix by the Brix team</source>
        <translation>Brix от команды Brix</translation>
    </message>
    <message>
        <source>Best Score</source>
        <translation>Рекорд</translation>
    </message>
    <message>
        <source>Click If Scores don&apos;t Show</source>
        <translation>Нажмите, если рекорд не виден</translation>
    </message>
    <message>
        <source>Clear Score</source>
        <translation>Сбросить</translation>
    </message>
    <message>
        <source>Reset The Score</source>
        <translation>Сбросить рекорд</translation>
    </message>
    <message>
        <source>No Scores Found</source>
        <translation>Рекорд не найден</translation>
    </message>
    <message>
        <source>Something Is Wrong</source>
        <translation>Что-то не так</translation>
    </message>
    <message>
        <source>Something Is Wrong. No SkinList was found.</source>
        <translation>Что-то не так. SkinList не найден.</translation>
    </message>
    <message>
        <source>No skins in &apos;Skins&apos; folder. Unable to load. Please put skins in the &apos;Skins&apos; folder first.</source>
        <translation>В папке &apos;Skins&apos; нет скинов. Загрузка невозможна. Сначала положите скины в папку &apos;Skins&apos;.</translation>
    </message>
    <message>
        <source>ERROR: No Skins In &apos;Skins&apos; Folder</source>
        <translation>ОШИБКА: в папке &apos;Skins&apos; нет скинов</translation>
    </message>
    <message>
        <source>No Skin was selected.</source>
        <translation>Скин не выбран.</translation>
    </message>
    <message>
        <source>The skin list cannot be brought up to date: neither RunCheck.bat nor SkinsList.txt can be written in the program folder. The skins of the last listing are offered.</source>
        <translation>Не удаётся обновить список скинов: в папке программы нельзя записать ни RunCheck.bat, ни SkinsList.txt. Предлагаются скины из последнего списка.</translation>
    </message>
</context>
</TS>
