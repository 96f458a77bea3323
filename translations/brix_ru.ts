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
        <source>Brix: The Game</source>
        <translation>Brix: Игра</translation>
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
        <translation>Это не доска: %1</translation>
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
