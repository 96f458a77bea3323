<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN">
<context>
    <name>brix</name>
    <message>
        <source>The journal of this run&apos;s games, which Statistics shows, will not be kept either.</source>
        <translation>本次运行的对局历史（统计中显示的内容）也不会保存。</translation>
    </message>
    <message>
        <source>No journal of games is kept either.</source>
        <translation>也不会保存对局历史。</translation>
    </message>
    <message>
        <source>%1 cannot be made or written</source>
        <translation>无法创建或写入 %1</translation>
    </message>
    <message>
        <source>neither XDG_DATA_HOME nor HOME names an absolute folder</source>
        <translation>XDG_DATA_HOME 和 HOME 都没有指向一个绝对路径的文件夹</translation>
    </message>
    <message>
        <source>Brix cannot keep its files in a folder of your own: %1.

For this run they are kept in %2, which is removed when Brix ends: a best score set now will not be kept.</source>
        <translation>Brix 无法把文件保存在你自己的文件夹中：%1。

本次运行的文件暂存在 %2，Brix 退出时该文件夹会被删除：现在创下的最佳成绩不会保存。</translation>
    </message>
    <message>
        <source>Brix cannot keep its files in a folder of your own: %1, and no folder for this run could be made either.

Every game plays as ever, but no score is kept and no skin is offered.</source>
        <translation>Brix 无法把文件保存在你自己的文件夹中：%1，也无法为本次运行创建文件夹。

游戏照常可玩，但不会保存成绩，也没有皮肤可选。</translation>
    </message>
    <message>
        <source>Brix: peg solitaire on the 33-hole cross board.

Brix keeps its best score and skin listing beside the program when that folder can be
written; an installed Brix keeps them in $XDG_DATA_HOME/brix (~/.local/share/brix),
whose Skins folder takes the player&apos;s own skins. F1 in any window opens Brix Help.
Licence: GPL-3.0-or-later.</source>
        <extracomment>brix --help: what the program is. Keep the lines within 80 characters, as a terminal shows them.</extracomment>
        <translation>Brix：在 33 孔十字棋盘上玩的孔明棋。

当程序所在的文件夹可写入时，Brix 把最佳成绩和皮肤列表保存在程序旁边；
已安装的 Brix 则保存在 $XDG_DATA_HOME/brix（~/.local/share/brix）中，
玩家自制的皮肤放在其中的 Skins 文件夹里。在任何窗口中按 F1 都会打开 Brix 帮助。
许可证：GPL-3.0-or-later。</translation>
    </message>
    <message>
        <source>CODE</source>
        <extracomment>brix --help: the --lang option&apos;s value, as the option&apos;s text below names it.</extracomment>
        <translation>CODE</translation>
    </message>
    <message>
        <source>Speak the language %1 (de, fr, pt_BR, ...) for this run instead of the system&apos;s.</source>
        <extracomment>brix --help: what --lang does; %1 is the value&apos;s name, translated above.</extracomment>
        <translation>本次运行使用语言 %1（de, fr, pt_BR, ...），而不是系统的语言。</translation>
    </message>
    <message>
        <source>Brix takes no arguments: %1</source>
        <translation>Brix 不接受参数：%1</translation>
    </message>
    <message>
        <source>Brix takes a language code such as de or pt_BR, not &apos;%1&apos;.</source>
        <translation>Brix 需要 de 或 pt_BR 这样的语言代码，而不是 &apos;%1&apos;。</translation>
    </message>
    <message>
        <source>Try &apos;%1&apos;.</source>
        <extracomment>After a command line brix does not take; the command itself stays as it is.</extracomment>
        <translation>请参阅 &apos;%1&apos;。</translation>
    </message>
</context>
<context>
    <name>brix::BoardWindow</name>
    <message>
        <source>%1 · Goal: %2</source>
        <translation>%1 · 目标：%2</translation>
    </message>
    <message>
        <source>Next unsolved problem: %1.</source>
        <translation>下一道未解出的谜题：%1。</translation>
    </message>
    <message>
        <source>Play %1</source>
        <translation>玩 %1</translation>
    </message>
    <message>
        <source>%1, empty</source>
        <extracomment>Spoken by a screen reader for one hole of the board: its name (A1 to G3), then what it holds.</extracomment>
        <translation>%1，空孔</translation>
    </message>
    <message>
        <source>%1, peg</source>
        <extracomment>Spoken by a screen reader for one hole of the board: its name (A1 to G3), then what it holds.</extracomment>
        <translation>%1，棋子</translation>
    </message>
    <message>
        <source>%1, picked up</source>
        <extracomment>Spoken by a screen reader for the hole whose peg the player has picked up to jump with.</extracomment>
        <translation>%1，已拿起</translation>
    </message>
    <message>
        <source>%1 pegs left</source>
        <translation>剩余 %1 枚棋子</translation>
    </message>
    <message numerus="yes">
        <source>%n peg left</source>
        <extracomment>Spoken by a screen reader for the count of pegs left on the board.</extracomment>
        <translation>
            <numerusform>剩余 %n 枚棋子</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n pegs left</source>
        <translation>
            <numerusform>剩余 %n 枚棋子</numerusform>
        </translation>
    </message>
    <message>
        <source>Showing every possible jump as an arrow</source>
        <extracomment>Spoken by a screen reader for the &quot;Show All Moves&quot; button or picture, which toggles the arrows.</extracomment>
        <translation>以箭头显示所有可走的跳法</translation>
    </message>
    <message>
        <source>Jump arrows hidden</source>
        <translation>已隐藏跳法箭头</translation>
    </message>
    <message numerus="yes">
        <source>Brix Problem: %1, %n pegs to %2</source>
        <extracomment>A board&apos;s title while it holds a problem: the problem&apos;s name, its pegs at the start and its goal.</extracomment>
        <translation>
            <numerusform>Brix 谜题：%1，%n 枚棋子 → %2</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Solved: %1, %2 in %n jumps.</source>
        <extracomment>The box that ends a problem reached: the problem&apos;s name, its goal and the count of jumps it took.</extracomment>
        <translation>
            <numerusform>已解出：%1，用 %n 跳达成 %2。</numerusform>
        </translation>
    </message>
    <message>
        <source>Solved</source>
        <extracomment>The title of the box that ends a problem reached.</extracomment>
        <translation>已解出</translation>
    </message>
    <message numerus="yes">
        <source>No jump is left, with %n peg on the board: the goal, %1, was not reached. Undo (Ctrl+Z) or restart (Ctrl+R) to try again.</source>
        <extracomment>The box that ends a problem whose goal was missed: the pegs left and the goal.</extracomment>
        <translation>
            <numerusform>已无子可跳，棋盘上还剩 %n 枚棋子：未达成目标（%1）。按撤销（Ctrl+Z）或重新开始（Ctrl+R）再试一次。</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>No jump is left, with %n pegs on the board: the goal, %1, was not reached. Undo (Ctrl+Z) or restart (Ctrl+R) to try again.</source>
        <translation>
            <numerusform>已无子可跳，棋盘上还剩 %n 枚棋子：未达成目标（%1）。按撤销（Ctrl+Z）或重新开始（Ctrl+R）再试一次。</numerusform>
        </translation>
    </message>
    <message>
        <source>No Jump Left</source>
        <extracomment>The title of the box that ends a problem whose goal was missed.</extracomment>
        <translation>无子可跳</translation>
    </message>
    <message>
        <source>Show All Moves</source>
        <extracomment>The clean board&apos;s button that shows or hides an arrow for every jump; it wraps on two lines.</extracomment>
        <translation>显示全部走法</translation>
    </message>
    <message>
        <source>Pegs  Left</source>
        <extracomment>The clean board&apos;s label beside the count of pegs left; it wraps on two lines in a narrow room.</extracomment>
        <translation>剩余</translation>
    </message>
    <message>
        <source>Brix Play</source>
        <extracomment>The clean board&apos;s title.</extracomment>
        <translation>Brix 对局</translation>
    </message>
    <message>
        <source>Exit</source>
        <extracomment>Spoken by a screen reader for the skin board&apos;s exit picture.</extracomment>
        <translation>退出</translation>
    </message>
    <message>
        <source>Brix: The Game</source>
        <extracomment>The skin board&apos;s title, which the window system shows in its task list (the skin has no title bar).</extracomment>
        <translation>Brix：游戏</translation>
    </message>
    <message>
        <source>No more moves! You beat or tied the Best Score What is your name?</source>
        <translation>无棋可走！你打破或追平了最佳成绩。你叫什么名字？</translation>
    </message>
    <message>
        <source>No Moves Left!</source>
        <translation>无棋可走！</translation>
    </message>
    <message>
        <source>No more moves! Sorry you did not beat the High Score. Try Again</source>
        <translation>无棋可走！很遗憾，你没有打破最佳成绩。再试一次吧</translation>
    </message>
    <message>
        <source>No More Moves</source>
        <translation>无棋可走</translation>
    </message>
    <message>
        <source>Your score could not be saved to bestscore.ini in the program folder, which cannot be written. The best score stays as it was.</source>
        <translation>无法把成绩保存到程序文件夹中的 bestscore.ini：该文件夹无法写入。最佳成绩保持不变。</translation>
    </message>
</context>
<context>
    <name>brix::CoachWindow</name>
    <message>
        <source>Finished with %1</source>
        <translation>结束时剩 %1</translation>
    </message>
    <message>
        <source>No jump is left: the game is over.</source>
        <translation>已无子可跳：对局结束。</translation>
    </message>
    <message>
        <source>reached</source>
        <translation>已达成</translation>
    </message>
    <message>
        <source>not played: Redo plays it</source>
        <translation>未走：重做时会走这一步</translation>
    </message>
    <message>
        <source>This game&apos;s board is closed. To play the problem again, open Brix Problems (P on a board). &quot;Copy game&quot; puts this game on the clipboard.</source>
        <translation>本局的棋盘已关闭。要再玩这道谜题，请打开 Brix 谜题（在棋盘上按 P）。“复制对局”会把本局复制到剪贴板。</translation>
    </message>
    <message>
        <source>This game&apos;s board is closed. To step through it, open Brix Statistics (S on a board), choose the game and press &quot;Replay in Coach&quot;.</source>
        <translation>本局的棋盘已关闭。要逐步回看，请打开 Brix 统计（在棋盘上按 S），选中这一局，然后按“在教练中重放”。</translation>
    </message>
    <message>
        <source>the goal was lost here, and every one-peg finish with it</source>
        <translation>在这一步失去了目标，也失去了所有剩一子的可能</translation>
    </message>
    <message>
        <source>the goal was lost here</source>
        <translation>在这一步失去了达成目标的可能</translation>
    </message>
    <message>
        <source>still possible</source>
        <translation>仍有可能</translation>
    </message>
    <message>
        <source>no longer possible</source>
        <translation>已不可能</translation>
    </message>
    <message>
        <source>1 peg</source>
        <translation>1 枚棋子</translation>
    </message>
    <message numerus="yes">
        <source>%n pegs</source>
        <translation>
            <numerusform>%n 枚棋子</numerusform>
        </translation>
    </message>
    <message>
        <source>Goal: %1 — %2</source>
        <extracomment>%1 is the problem&apos;s goal (&quot;one peg in E6&quot;), %2 whether it can still be reached.</extracomment>
        <translation>目标：%1 — %2</translation>
    </message>
    <message>
        <source>One peg in the centre: %1</source>
        <extracomment>%1 says whether it can still be reached.</extracomment>
        <translation>中央剩一子：%1</translation>
    </message>
    <message>
        <source>Jumps that keep a one-peg finish: %1</source>
        <translation>保住剩一子的跳法：%1</translation>
    </message>
    <message>
        <source>Brix Coach</source>
        <translation>Brix 教练</translation>
    </message>
    <message>
        <source>The game so far:</source>
        <translation>到目前为止的对局：</translation>
    </message>
    <message>
        <source>Copy game</source>
        <translation>复制对局</translation>
    </message>
    <message>
        <source>Show a solution</source>
        <translation>显示解法</translation>
    </message>
    <message>
        <source>One peg anywhere: %1</source>
        <translation>任意位置剩一子：%1</translation>
    </message>
    <message>
        <source>%1 of %2</source>
        <extracomment>How many of the jumps possible now keep a one-peg finish: &quot;3 of 4&quot;.</extracomment>
        <translation>%1 / %2</translation>
    </message>
    <message>
        <source>Best finish from here: %1</source>
        <translation>从此处起的最佳结局：%1</translation>
    </message>
    <message>
        <source>Jumps possible now: %1</source>
        <translation>当前可跳：%1</translation>
    </message>
    <message>
        <source>No game is open.</source>
        <translation>没有打开的对局。</translation>
    </message>
    <message>
        <source>Pegs left: %1</source>
        <translation>剩余棋子：%1</translation>
    </message>
    <message>
        <source>Hint: no jump is left.</source>
        <translation>提示：已无子可跳。</translation>
    </message>
    <message>
        <source>Hint: no finish with one peg is left. The jump shown keeps the best finish from here, %1.</source>
        <extracomment>%1 is a number of pegs: &quot;2 pegs&quot;.</extracomment>
        <translation>提示：已不可能剩一子。所示的跳法能保住从此处起的最佳结局（%1）。</translation>
    </message>
    <message>
        <source>Start</source>
        <extracomment>The game list&apos;s first line: the position before the first jump.</extracomment>
        <translation>开局</translation>
    </message>
    <message>
        <source>Click to go back to just before this jump</source>
        <translation>单击可回到这一跳之前</translation>
    </message>
    <message>
        <source>the last one-peg finish was lost here</source>
        <translation>在这一步失去了剩一子的最后可能</translation>
    </message>
    <message>
        <source>the centre finish was lost here, and every one-peg finish with it</source>
        <translation>在这一步失去了中央剩一子的可能，也失去了所有剩一子的可能</translation>
    </message>
    <message>
        <source>the centre finish was lost here</source>
        <translation>在这一步失去了中央剩一子的可能</translation>
    </message>
    <message>
        <source>Looking for a solution…</source>
        <translation>正在寻找解法…</translation>
    </message>
    <message>
        <source>No jump is left.</source>
        <translation>已无子可跳。</translation>
    </message>
    <message>
        <source>A solution to one peg in the centre is ready: press Redo (Ctrl+Y) to step through it.</source>
        <translation>中央剩一子的解法已准备好：按“重做”（Ctrl+Y）逐步走完。</translation>
    </message>
    <message>
        <source>A solution to one peg in %1 is ready: press Redo (Ctrl+Y) to step through it.</source>
        <extracomment>%1 is the hole of the last peg: &quot;E6&quot;.</extracomment>
        <translation>%1 剩一子的解法已准备好：按“重做”（Ctrl+Y）逐步走完。</translation>
    </message>
    <message>
        <source>A solution to one peg is ready: press Redo (Ctrl+Y) to step through it.</source>
        <translation>剩一子的解法已准备好：按“重做”（Ctrl+Y）逐步走完。</translation>
    </message>
    <message>
        <source>No finish with one peg is left; the best line, to %1, is ready: press Redo (Ctrl+Y) to step through it.</source>
        <extracomment>%1 is a number of pegs: &quot;2 pegs&quot;.</extracomment>
        <translation>已不可能剩一子；剩 %1 的最佳走法已准备好：按“重做”（Ctrl+Y）逐步走完。</translation>
    </message>
</context>
<context>
    <name>brix::FinishesChart</name>
    <message>
        <source>%1 left: %2</source>
        <translation>剩 %1 子：%2 局</translation>
    </message>
    <message>
        <source>Finished games by pegs left</source>
        <translation>按剩余棋子数统计的已结束对局</translation>
    </message>
    <message>
        <source>no finished games</source>
        <translation>没有已结束的对局</translation>
    </message>
    <message>
        <source>pegs left</source>
        <translation>剩余棋子</translation>
    </message>
</context>
<context>
    <name>brix::Forms</name>
    <message>
        <source>Statistics	S</source>
        <translation>统计	S</translation>
    </message>
    <message>
        <source>Statistics</source>
        <translation>统计</translation>
    </message>
    <message>
        <source>Problems	P</source>
        <translation>谜题	P</translation>
    </message>
    <message>
        <source>Problems</source>
        <translation>谜题</translation>
    </message>
    <message>
        <source>Brix Statistics</source>
        <translation>Brix 统计</translation>
    </message>
</context>
<context>
    <name>brix::Help</name>
    <message>
        <source>Peg solitaire on the 33-hole cross board: jump pegs until as few as possible are left.</source>
        <translation>在 33 孔十字棋盘上玩的孔明棋：跳吃棋子，让剩下的棋子越少越好。</translation>
    </message>
    <message>
        <source>About Brix</source>
        <translation>关于 Brix</translation>
    </message>
    <message>
        <source>&lt;p&gt;%1.&lt;/p&gt;&lt;p&gt;Brix is free software under the GNU General Public License, version 3 or (at your option) any later version (%2). It comes with NO WARRANTY.&lt;/p&gt;</source>
        <translation>&lt;p&gt;%1.&lt;/p&gt;&lt;p&gt;Brix 是自由软件，依据 GNU 通用公共许可证（GNU General Public License）第 3 版或（由你选择）任何更新的版本（%2）发布。本软件不提供任何担保。&lt;/p&gt;</translation>
    </message>
    <message>
        <source>About Qt</source>
        <translation>关于 Qt</translation>
    </message>
    <message>
        <source>Help	F1</source>
        <translation>帮助	F1</translation>
    </message>
    <message>
        <source>&lt;p&gt;The guide is missing from this build.&lt;/p&gt;</source>
        <translation>&lt;p&gt;此版本中缺少使用指南。&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Brix Help</source>
        <translation>Brix 帮助</translation>
    </message>
</context>
<context>
    <name>brix::JournalNotice</name>
    <message>
        <source>Brix Journal</source>
        <translation>Brix 对局历史</translation>
    </message>
    <message>
        <source>Brix cannot keep its journal of games: a folder named &quot;%1&quot; stands where the file should be.</source>
        <extracomment>%1 is the journal&apos;s file name, journal.sqlite.</extracomment>
        <translation>Brix 无法保存对局历史：文件应在的位置上有一个名为“%1”的文件夹。</translation>
    </message>
    <message>
        <source>Brix cannot keep its journal of games: the file cannot be opened or made there.</source>
        <translation>Brix 无法保存对局历史：无法在该位置打开或创建文件。</translation>
    </message>
    <message>
        <source>Brix cannot keep its journal of games: the file is read-only.</source>
        <translation>Brix 无法保存对局历史：文件是只读的。</translation>
    </message>
    <message>
        <source>Brix&apos;s journal of games was damaged: it is not a database Brix can read. It has been kept, renamed to &quot;%1&quot;, and a new journal has been started.</source>
        <extracomment>%1 is the damaged file&apos;s new name, such as journal-damaged-20261213-063000.sqlite.</extracomment>
        <translation>Brix 的对局历史已损坏：它不是 Brix 能读取的数据库。原文件已保留并改名为“%1”，并已新建一份对局历史。</translation>
    </message>
    <message>
        <source>Brix&apos;s journal of games was damaged: it is not a database Brix can read.</source>
        <translation>Brix 的对局历史已损坏：它不是 Brix 能读取的数据库。</translation>
    </message>
    <message>
        <source>Brix cannot write its journal of games: the disk is full, or the file has reached the largest size the system allows.</source>
        <translation>Brix 无法写入对局历史：磁盘已满，或文件已达到系统允许的最大大小。</translation>
    </message>
    <message>
        <source>Brix cannot write its journal of games: another program holds the file locked.</source>
        <translation>Brix 无法写入对局历史：另一个程序锁定了该文件。</translation>
    </message>
    <message>
        <source>Brix cannot keep its journal of games: the file was written by a newer Brix.</source>
        <translation>Brix 无法保存对局历史：该文件由更新版本的 Brix 写入。</translation>
    </message>
    <message>
        <source>Brix cannot keep its journal of games: the file could not be read or written as expected.</source>
        <translation>Brix 无法保存对局历史：无法按预期读取或写入该文件。</translation>
    </message>
    <message>
        <source>What was reported: %1</source>
        <extracomment>%1 is what the database reported, in English, for whoever looks into it.</extracomment>
        <translation>报告的内容：%1</translation>
    </message>
    <message>
        <source>The games from now on are kept in the new journal.</source>
        <translation>今后的对局将保存在新的对局历史中。</translation>
    </message>
    <message>
        <source>You can play on as always, and the best score is kept as before. The games of this session are written as soon as the file can take them again.</source>
        <translation>你可以照常继续玩，最佳成绩也照旧保存。本次的对局会在文件恢复可写后立即写入。</translation>
    </message>
    <message>
        <source>You can play on as always, and the best score is kept as before. The games of this session are not kept.</source>
        <translation>你可以照常继续玩，最佳成绩也照旧保存。本次的对局不会保存。</translation>
    </message>
    <message>
        <source>The file: %1</source>
        <extracomment>%1 is the journal file&apos;s full path.</extracomment>
        <translation>文件：%1</translation>
    </message>
</context>
<context>
    <name>brix::PlayAssist</name>
    <message>
        <source>Undo	Ctrl+Z</source>
        <translation>撤销	Ctrl+Z</translation>
    </message>
    <message>
        <source>Redo	Ctrl+Shift+Z</source>
        <translation>重做	Ctrl+Shift+Z</translation>
    </message>
    <message>
        <source>Restart	Ctrl+R</source>
        <translation>重新开始	Ctrl+R</translation>
    </message>
    <message>
        <source>Hint	H</source>
        <translation>提示	H</translation>
    </message>
    <message>
        <source>Coach	C</source>
        <translation>教练	C</translation>
    </message>
    <message>
        <source>View</source>
        <translation>视图</translation>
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
        <translation>适应屏幕</translation>
    </message>
    <message>
        <source>Show the last jump</source>
        <translation>显示上一跳</translation>
    </message>
    <message>
        <source>Animate jumps</source>
        <translation>跳子动画</translation>
    </message>
    <message>
        <source>Mark landing holes</source>
        <translation>标记落点孔</translation>
    </message>
    <message>
        <source>Large hint arrow</source>
        <translation>大号提示箭头</translation>
    </message>
</context>
<context>
    <name>brix::ProblemNames</name>
    <message>
        <source>Cross</source>
        <translation>十字</translation>
    </message>
    <message>
        <source>Plus</source>
        <translation>加号</translation>
    </message>
    <message>
        <source>Fireplace</source>
        <translation>壁炉</translation>
    </message>
    <message>
        <source>Arrow</source>
        <translation>箭头</translation>
    </message>
    <message>
        <source>Pyramid</source>
        <translation>金字塔</translation>
    </message>
    <message>
        <source>Octagon</source>
        <translation>八边形</translation>
    </message>
    <message>
        <source>Diamond</source>
        <translation>菱形</translation>
    </message>
    <message>
        <source>Double arrow</source>
        <translation>双箭头</translation>
    </message>
    <message>
        <source>Complement %1</source>
        <extracomment>A problem&apos;s name: one hole empty at the start (%1), and the last peg to end in it.</extracomment>
        <translation>%1 空位</translation>
    </message>
    <message>
        <source>%1 to %2</source>
        <extracomment>A problem&apos;s name: the hole empty at the start (%1), and the hole of the last peg (%2).</extracomment>
        <translation>%1 到 %2</translation>
    </message>
</context>
<context>
    <name>brix::ProblemWords</name>
    <message>
        <source>Easy</source>
        <translation>简单</translation>
    </message>
    <message>
        <source>Medium</source>
        <translation>中等</translation>
    </message>
    <message>
        <source>Hard</source>
        <translation>困难</translation>
    </message>
    <message>
        <source>one peg anywhere</source>
        <translation>任意位置剩一子</translation>
    </message>
    <message>
        <source>one peg in %1</source>
        <translation>%1 剩一子</translation>
    </message>
    <message>
        <source>The classic %1 shape; finish with %2.</source>
        <extracomment>%1 is the shape&apos;s name, %2 the goal (&quot;one peg in D4&quot;).</extracomment>
        <translation>经典的“%1”形；以 %2 结束。</translation>
    </message>
    <message>
        <source>The standard game, as the menu starts it: every hole but %1 starts with a peg; finish with %2.</source>
        <translation>标准对局，即菜单开始的那种：除 %1 外每个孔都有棋子；以 %2 结束。</translation>
    </message>
    <message>
        <source>Every hole but %1 starts with a peg; finish with %2.</source>
        <translation>除 %1 外每个孔都有棋子；以 %2 结束。</translation>
    </message>
    <message>
        <source>The board has no peg.</source>
        <translation>棋盘上没有棋子。</translation>
    </message>
    <message>
        <source>The start is already the goal: there is nothing to play.</source>
        <translation>开局已经是目标：没有什么可走的。</translation>
    </message>
    <message>
        <source>No jump is possible, and the board is not %1.</source>
        <extracomment>%1 is the goal (&quot;one peg in D4&quot;).</extracomment>
        <translation>无子可跳，而棋盘并非 %1。</translation>
    </message>
    <message>
        <source>At least two pegs always remain: no jump changes the position class (which of the board&apos;s diagonal lines, taken three apart, hold an odd number of pegs), and no single peg has this start&apos;s class.</source>
        <translation>至少总会剩两枚棋子：任何跳子都不会改变局面的类别（把棋盘的斜线每隔三条归为一组，哪些组中的棋子数为奇数），而没有任何只剩一枚棋子的局面与此开局同属一类。</translation>
    </message>
    <message>
        <source>One peg can never end in %1: no jump changes the position class (which of the board&apos;s diagonal lines, taken three apart, hold an odd number of pegs), and a peg in %1 is of another class than this start.</source>
        <translation>最后一枚棋子永远不可能停在 %1：任何跳子都不会改变局面的类别（把棋盘的斜线每隔三条归为一组，哪些组中的棋子数为奇数），而 %1 上的一枚棋子与此开局属于不同类别。</translation>
    </message>
    <message>
        <source>No peg stands an even number of steps from %1 both across and up, and no jump ever puts one there again, so no peg can land in %1.</source>
        <translation>没有任何棋子在横向和纵向上都与 %1 相距偶数步，跳子也永远不会再把棋子放到这样的位置，所以没有棋子能落入 %1。</translation>
    </message>
    <message>
        <source>The pegs stand too far from %1: weighing each peg 0.618 to the power of its steps from %1, no jump makes the total grow, and this start weighs less than one peg in %1.</source>
        <translation>棋子离 %1 太远：把每枚棋子的权重记为 0.618 的（它到 %1 的步数）次方，任何跳子都不会使总和增加，而此开局的总权重小于 %1 上的一枚棋子。</translation>
    </message>
    <message>
        <source>The engine tried every way of playing this start: none ends with %1.</source>
        <extracomment>%1 is the goal (&quot;one peg in D4&quot;).</extracomment>
        <translation>引擎尝试了此开局的所有走法：没有一种以 %1 结束。</translation>
    </message>
    <message>
        <source>a space</source>
        <translation>空格</translation>
    </message>
    <message>
        <source>a tab</source>
        <translation>制表符</translation>
    </message>
    <message>
        <source>byte 0x%1</source>
        <extracomment>A character that cannot be shown, by its value: &quot;byte 0x0d&quot;.</extracomment>
        <translation>字节 0x%1</translation>
    </message>
    <message>
        <source>the position is empty</source>
        <translation>局面为空</translation>
    </message>
    <message>
        <source>the position has no peg</source>
        <translation>局面中没有棋子</translation>
    </message>
    <message>
        <source>a position line has %1 characters, one per hole from A1 to G3, but this one has %2</source>
        <translation>局面行应有 %1 个字符，从 A1 到 G3 每孔一个，但这一行有 %2 个</translation>
    </message>
    <message>
        <source>character %1 (hole %2) is %3; use &apos;o&apos; for a peg and &apos;.&apos; for an empty hole</source>
        <extracomment>%3 is the character found: &quot;&apos;x&apos;&quot;, &quot;a space&quot;, &quot;a tab&quot; or &quot;byte 0x0d&quot;.</extracomment>
        <translation>第 %1 个字符（孔 %2）是 %3；棋子请用 &apos;o&apos;，空孔请用 &apos;.&apos;</translation>
    </message>
    <message>
        <source>a board picture has %1 rows, row 7 first, but this one has %2</source>
        <translation>棋盘图形应有 %1 行，第 7 行在最前，但这个图形有 %2 行</translation>
    </message>
    <message>
        <source>row %1 of the picture is wider than the %2 columns A to G</source>
        <translation>图形的第 %1 行超出了 A 到 G 共 %2 列</translation>
    </message>
    <message>
        <source>row %1 of the picture, column %2 is off the board and must be a space, not %3</source>
        <extracomment>%3 is the character found: &quot;&apos;x&apos;&quot;, &quot;a tab&quot; or &quot;byte 0x0d&quot;.</extracomment>
        <translation>图形第 %1 行第 %2 列在棋盘之外，必须是空格，而不是 %3</translation>
    </message>
    <message>
        <source>row %1 of the picture, column %2 (hole %3) is %4; use &apos;o&apos; for a peg and &apos;.&apos; for an empty hole</source>
        <extracomment>%4 is the character found: &quot;&apos;x&apos;&quot;, &quot;a space&quot;, &quot;a tab&quot; or &quot;byte 0x0d&quot;.</extracomment>
        <translation>图形第 %1 行第 %2 列（孔 %3）是 %4；棋子请用 &apos;o&apos;，空孔请用 &apos;.&apos;</translation>
    </message>
</context>
<context>
    <name>brix::ProblemsWindow</name>
    <message>
        <source>Not a board: %1</source>
        <translation>不是有效的棋盘：%1</translation>
    </message>
    <message>
        <source>✓ With help</source>
        <translation>✓ 借助辅助</translation>
    </message>
    <message>
        <source>Solved with a hint or the coach&apos;s solution shown: solve it without them for the full mark</source>
        <translation>借助提示或教练显示的解法解出：不借助它们解出才能获得完整标记</translation>
    </message>
    <message>
        <source>%1 of %2 solved</source>
        <translation>已解出 %1 / %2</translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <extracomment>A level of the problems list and how many problems it has: &quot;Easy (12)&quot;.</extracomment>
        <translation>%1（%2）</translation>
    </message>
    <message>
        <source>Brix Problems</source>
        <translation>Brix 谜题</translation>
    </message>
    <message>
        <source>Problem</source>
        <translation>谜题</translation>
    </message>
    <message>
        <source>Start</source>
        <extracomment>Column: the picture of the problem&apos;s start.</extracomment>
        <translation>开局</translation>
    </message>
    <message>
        <source>Goal</source>
        <extracomment>Column: the picture of the hole the last peg must end in.</extracomment>
        <translation>目标</translation>
    </message>
    <message>
        <source>Solved</source>
        <extracomment>Column: the player&apos;s mark, and a level&apos;s &quot;3 of 12 solved&quot;.</extracomment>
        <translation>已解出</translation>
    </message>
    <message>
        <source>Moves</source>
        <extracomment>Column: the fewest moves (a peg&apos;s run of jumps counting once) of the player&apos;s solution.</extracomment>
        <translation>步数</translation>
    </message>
    <message>
        <source>Play on the clean board</source>
        <translation>在简洁棋盘上玩</translation>
    </message>
    <message>
        <source>Play on the skin board</source>
        <translation>在皮肤棋盘上玩</translation>
    </message>
    <message>
        <source>Your own problem</source>
        <translation>自制谜题</translation>
    </message>
    <message>
        <source>The start as a picture of the board: 7 rows from the top, &apos;o&apos; for a peg, &apos;.&apos; for an empty hole, a space where the board has no hole. The goal: the hole of the last peg (A1 to G3), or &quot;anywhere&quot;.</source>
        <extracomment>&quot;anywhere&quot; is what the player types: keep it in English, as the goal box reads only that.</extracomment>
        <translation>用棋盘图形表示开局：从上到下 7 行，&apos;o&apos; 表示棋子，&apos;.&apos; 表示空孔，棋盘上没有孔的位置用空格。目标：最后一枚棋子所在的孔（A1 到 G3），或“anywhere”。</translation>
    </message>
    <message>
        <source>Goal:</source>
        <translation>目标：</translation>
    </message>
    <message>
        <source>Check</source>
        <translation>检查</translation>
    </message>
    <message>
        <source>Play it on the clean board</source>
        <translation>在简洁棋盘上玩</translation>
    </message>
    <message>
        <source>Play it on the skin board</source>
        <translation>在皮肤棋盘上玩</translation>
    </message>
    <message>
        <source>anywhere</source>
        <extracomment>The goal column of a problem whose last peg may end in any hole.</extracomment>
        <translation>anywhere</translation>
    </message>
    <message>
        <source>✓ Solved</source>
        <translation>✓ 已解出</translation>
    </message>
    <message>
        <source>The goal is a hole&apos;s name, A1 to G3, or &quot;anywhere&quot;.</source>
        <extracomment>&quot;anywhere&quot; is what the player types: keep it in English, as the goal box reads only that.</extracomment>
        <translation>目标应为孔的名称（A1 到 G3）或“anywhere”。</translation>
    </message>
    <message>
        <source>Your problem</source>
        <translation>自制谜题</translation>
    </message>
    <message>
        <source>Refused: %1</source>
        <translation>拒绝：%1</translation>
    </message>
    <message>
        <source>Checking…</source>
        <translation>正在检查…</translation>
    </message>
    <message numerus="yes">
        <source>Soluble: the engine found a way in %n jumps.</source>
        <translation>
            <numerusform>有解：引擎找到了一种 %n 跳的解法。</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>brix::RecentChart</name>
    <message>
        <source>Pegs left in the last finished game</source>
        <translation>最近结束的一局的剩余棋子</translation>
    </message>
    <message>
        <source>Pegs left in the last %1 finished games</source>
        <translation>最近结束的 %1 局的剩余棋子</translation>
    </message>
    <message>
        <source>no finished games</source>
        <translation>没有已结束的对局</translation>
    </message>
    <message>
        <source>Pegs left over the last games: none finished yet</source>
        <translation>最近对局的剩余棋子：尚无已结束的对局</translation>
    </message>
    <message>
        <source>Pegs left over the last %1 finished games</source>
        <translation>最近结束的 %1 局的剩余棋子</translation>
    </message>
    <message>
        <source>older  →  newer</source>
        <translation>较早  →  较新</translation>
    </message>
</context>
<context>
    <name>brix::SkinLoader</name>
    <message>
        <source>The skin &apos;%1&apos; cannot be loaded: its file &apos;%2&apos; is missing or cannot be read.</source>
        <extracomment>A skin&apos;s name, then one of its bitmap files.</extracomment>
        <translation>无法加载皮肤 &apos;%1&apos;：其文件 &apos;%2&apos; 不存在或无法读取。</translation>
    </message>
    <message>
        <source>The skin &apos;%1&apos; cannot be loaded: its file &apos;%2&apos; is not a picture that can be read.</source>
        <translation>无法加载皮肤 &apos;%1&apos;：其文件 &apos;%2&apos; 不是可读取的图片。</translation>
    </message>
    <message>
        <source>The skin &apos;%1&apos; cannot be loaded: its file &apos;%2&apos; is too large (%3 x %4 pixels; a skin bitmap may have at most %5 x %5).</source>
        <translation>无法加载皮肤 &apos;%1&apos;：其文件 &apos;%2&apos; 太大（%3 x %4 像素；皮肤位图最大为 %5 x %5）。</translation>
    </message>
    <message>
        <source>The skin &apos;%1&apos; cannot be loaded: its file &apos;%2&apos; is cut short (%3 bytes where its header needs %4).</source>
        <translation>无法加载皮肤 &apos;%1&apos;：其文件 &apos;%2&apos; 不完整（只有 %3 字节，而文件头需要 %4 字节）。</translation>
    </message>
    <message>
        <source>The skin &apos;%1&apos; cannot be loaded: its file &apos;%2&apos; makes the skin too large (%3 pixels in all; a skin may have at most %4).</source>
        <translation>无法加载皮肤 &apos;%1&apos;：其文件 &apos;%2&apos; 使皮肤过大（共 %3 像素；皮肤最多 %4 像素）。</translation>
    </message>
    <message>
        <source>The skin &apos;%1&apos; cannot be loaded: its name is not a folder inside &apos;Skins&apos;.</source>
        <translation>无法加载皮肤 &apos;%1&apos;：该名称不是 &apos;Skins&apos; 中的文件夹。</translation>
    </message>
</context>
<context>
    <name>brix::StatisticsWindow</name>
    <message>
        <source>Games in the journal that could not be read: %1. The figures, the charts and the list leave them out.
The file: %2</source>
        <translation>对局历史中无法读取的对局：%1 局。数据、图表和列表均未计入这些对局。
文件：%2</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>日期</translation>
    </message>
    <message>
        <source>Board</source>
        <translation>棋盘</translation>
    </message>
    <message>
        <source>Pegs left</source>
        <translation>剩余棋子</translation>
    </message>
    <message>
        <source>Outcome</source>
        <translation>结果</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>辅助</translation>
    </message>
    <message>
        <source>Clean</source>
        <translation>简洁</translation>
    </message>
    <message>
        <source>yes</source>
        <translation>是</translation>
    </message>
    <message>
        <source>Unfinished</source>
        <translation>未结束</translation>
    </message>
    <message>
        <source>Record</source>
        <translation>新纪录</translation>
    </message>
    <message>
        <source>Finished</source>
        <translation>已结束</translation>
    </message>
    <message>
        <source>Brix Statistics</source>
        <translation>Brix 统计</translation>
    </message>
    <message>
        <source>&amp;Board:</source>
        <translation>棋盘(&amp;B)：</translation>
    </message>
    <message>
        <source>&lt;b&gt;All games&lt;/b&gt;</source>
        <translation>&lt;b&gt;全部对局&lt;/b&gt;</translation>
    </message>
    <message>
        <source>&lt;b&gt;Without help&lt;/b&gt;</source>
        <translation>&lt;b&gt;无辅助&lt;/b&gt;</translation>
    </message>
    <message>
        <source>Games played</source>
        <translation>已玩对局</translation>
    </message>
    <message>
        <source>Games finished</source>
        <translation>已结束对局</translation>
    </message>
    <message>
        <source>One peg in D4 (perfect)</source>
        <translation>D4 剩一子（完美）</translation>
    </message>
    <message>
        <source>One peg elsewhere</source>
        <translation>其他位置剩一子</translation>
    </message>
    <message>
        <source>Average pegs left</source>
        <translation>平均剩余棋子</translation>
    </message>
    <message>
        <source>Best pegs left</source>
        <translation>最少剩余棋子</translation>
    </message>
    <message>
        <source>Longest run of one-peg finishes</source>
        <translation>剩一子的最长连续局数</translation>
    </message>
    <message>
        <source>Past games, newest first</source>
        <translation>以往对局，最新的在前</translation>
    </message>
    <message>
        <source>&amp;Replay in Coach</source>
        <translation>在教练中重放(&amp;R)</translation>
    </message>
    <message>
        <source>&amp;Export…</source>
        <translation>导出(&amp;E)…</translation>
    </message>
    <message>
        <source>The journal cannot be read: %1
The file: %2</source>
        <translation>无法读取对局历史：%1
文件：%2</translation>
    </message>
    <message>
        <source>No games yet: every game played from now on is kept here.</source>
        <translation>还没有对局：从现在起玩的每一局都会保存在这里。</translation>
    </message>
    <message>
        <source>All boards</source>
        <translation>全部棋盘</translation>
    </message>
    <message>
        <source>&amp;Continue Game</source>
        <translation>继续对局(&amp;C)</translation>
    </message>
    <message>
        <source>This game cannot be read from the journal%1.

The file: %2</source>
        <translation>无法从对局历史中读取这一局%1。

文件：%2</translation>
    </message>
    <message>
        <source>Export Games</source>
        <translation>导出对局</translation>
    </message>
    <message>
        <source>CSV files (*.csv);;All files (*)</source>
        <translation>CSV 文件 (*.csv);;所有文件 (*)</translation>
    </message>
    <message>
        <source>The games could not be written to %1.</source>
        <translation>无法将对局写入 %1。</translation>
    </message>
</context>
<context>
    <name>brix::frmMenu</name>
    <message>
        <source>Are You Sure You Want To Reset The Scores?</source>
        <translation>确定要重置成绩吗？</translation>
    </message>
    <message>
        <source>Are You Sure?</source>
        <translation>确定吗？</translation>
    </message>
    <message>
        <source>If the Scores are not saved then place a text file called bestscore.ini with %~% on the first line at the folder location of this program.</source>
        <translation>如果成绩没有保存，请在本程序所在的文件夹中放一个名为 bestscore.ini 的文本文件，并在第一行写上 %~%。</translation>
    </message>
    <message>
        <source>The scores could not be reset: bestscore.ini in the program folder cannot be written. The best score stays as it was.</source>
        <translation>无法重置成绩：程序文件夹中的 bestscore.ini 无法写入。最佳成绩保持不变。</translation>
    </message>
    <message>
        <source>Brix Menu</source>
        <translation>Brix 菜单</translation>
    </message>
    <message>
        <source>Play Clean Style</source>
        <translation>玩简洁版</translation>
    </message>
    <message>
        <source>Play The Boring Clean Version</source>
        <translation>玩朴素无趣的简洁版</translation>
    </message>
    <message>
        <source>Select A Skin To Play</source>
        <translation>选择要玩的皮肤</translation>
    </message>
    <message>
        <source>Play Skin Style</source>
        <translation>玩皮肤版</translation>
    </message>
    <message>
        <source>Make Sure To First Select A Skin</source>
        <translation>请先选择一个皮肤</translation>
    </message>
    <message>
        <source>Download Some Skins At</source>
        <translation>下载更多皮肤：</translation>
    </message>
    <message>
        <source>Brix by the Brix team</source>
        <translation>Brix，由 Brix 团队制作</translation>
    </message>
    <message>
        <source>Best Score</source>
        <translation>最佳成绩</translation>
    </message>
    <message>
        <source>Click If Scores don&apos;t Show</source>
        <translation>成绩不显示时请点击</translation>
    </message>
    <message>
        <source>Clear Score</source>
        <translation>清除成绩</translation>
    </message>
    <message>
        <source>Reset The Score</source>
        <translation>重置成绩</translation>
    </message>
    <message>
        <source>No Scores Found</source>
        <translation>没有成绩</translation>
    </message>
    <message>
        <source>Something Is Wrong</source>
        <translation>出错了</translation>
    </message>
    <message>
        <source>Something Is Wrong. No SkinList was found.</source>
        <translation>出错了。找不到 SkinList。</translation>
    </message>
    <message>
        <source>No skins in &apos;Skins&apos; folder. Unable to load. Please put skins in the &apos;Skins&apos; folder first.</source>
        <translation>&apos;Skins&apos; 文件夹中没有皮肤，无法加载。请先把皮肤放进 &apos;Skins&apos; 文件夹。</translation>
    </message>
    <message>
        <source>ERROR: No Skins In &apos;Skins&apos; Folder</source>
        <translation>错误：&apos;Skins&apos; 文件夹中没有皮肤</translation>
    </message>
    <message>
        <source>No Skin was selected.</source>
        <translation>没有选择皮肤。</translation>
    </message>
    <message>
        <source>The skin list cannot be brought up to date: neither RunCheck.bat nor SkinsList.txt can be written in the program folder. The skins of the last listing are offered.</source>
        <translation>无法更新皮肤列表：程序文件夹中的 RunCheck.bat 和 SkinsList.txt 都无法写入。将提供上次列出的皮肤。</translation>
    </message>
</context>
</TS>
