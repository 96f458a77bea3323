<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ja">
<context>
    <name>brix</name>
    <message>
        <source>The journal of this run&apos;s games, which Statistics shows, will not be kept either.</source>
        <translation>今回遊んだゲームのプレイ履歴（統計に表示されるもの）も保存されません。</translation>
    </message>
    <message>
        <source>No journal of games is kept either.</source>
        <translation>プレイ履歴も保存されません。</translation>
    </message>
    <message>
        <source>%1 cannot be made or written</source>
        <translation>%1 を作成できないか、書き込めません</translation>
    </message>
    <message>
        <source>neither XDG_DATA_HOME nor HOME names an absolute folder</source>
        <translation>XDG_DATA_HOME も HOME も絶対パスのフォルダーを示していません</translation>
    </message>
    <message>
        <source>Brix cannot keep its files in a folder of your own: %1.

For this run they are kept in %2, which is removed when Brix ends: a best score set now will not be kept.</source>
        <translation>Brix はあなた専用のフォルダーにファイルを保存できません：%1。

今回はファイルを %2 に保存しますが、このフォルダーは Brix の終了時に削除されます。今回出した最高記録は保存されません。</translation>
    </message>
    <message>
        <source>Brix cannot keep its files in a folder of your own: %1, and no folder for this run could be made either.

Every game plays as ever, but no score is kept and no skin is offered.</source>
        <translation>Brix はあなた専用のフォルダーにファイルを保存できません：%1。今回用のフォルダーも作成できませんでした。

ゲームは普段どおり遊べますが、記録は保存されず、スキンも使えません。</translation>
    </message>
    <message>
        <source>Brix: peg solitaire on the 33-hole cross board.

Brix keeps its best score and skin listing beside the program when that folder can be
written; an installed Brix keeps them in $XDG_DATA_HOME/brix (~/.local/share/brix),
whose Skins folder takes the player&apos;s own skins. F1 in any window opens Brix Help.
Licence: GPL-3.0-or-later.</source>
        <extracomment>brix --help: what the program is. Keep the lines within 80 characters, as a terminal shows them.</extracomment>
        <translation>Brix：33穴の十字盤で遊ぶペグ・ソリテア。

Brix は、プログラムのフォルダーに書き込めるときは、最高記録とスキン一覧をプログラムと同じ場所に
保存します。インストールされた Brix は $XDG_DATA_HOME/brix（~/.local/share/brix）に保存し、
その中の Skins フォルダーに自作スキンを置けます。どのウィンドウでも F1 で Brix ヘルプが開きます。
ライセンス：GPL-3.0-or-later。</translation>
    </message>
    <message>
        <source>CODE</source>
        <extracomment>brix --help: the --lang option&apos;s value, as the option&apos;s text below names it.</extracomment>
        <translation>CODE</translation>
    </message>
    <message>
        <source>Speak the language %1 (de, fr, pt_BR, ...) for this run instead of the system&apos;s.</source>
        <extracomment>brix --help: what --lang does; %1 is the value&apos;s name, translated above.</extracomment>
        <translation>今回の実行では、システムの言語ではなく言語 %1（de, fr, pt_BR, ...）を使います。</translation>
    </message>
    <message>
        <source>Brix takes no arguments: %1</source>
        <translation>Brix は引数を取りません：%1</translation>
    </message>
    <message>
        <source>Brix takes a language code such as de or pt_BR, not &apos;%1&apos;.</source>
        <translation>Brix に指定できるのは de や pt_BR のような言語コードです。&apos;%1&apos; は使えません。</translation>
    </message>
    <message>
        <source>Try &apos;%1&apos;.</source>
        <extracomment>After a command line brix does not take; the command itself stays as it is.</extracomment>
        <translation>&apos;%1&apos; を参照してください。</translation>
    </message>
</context>
<context>
    <name>brix::BoardWindow</name>
    <message>
        <source>%1 · Goal: %2</source>
        <translation>%1 · 目標：%2</translation>
    </message>
    <message>
        <source>Next unsolved problem: %1.</source>
        <translation>次の未解決の問題：%1。</translation>
    </message>
    <message>
        <source>Play %1</source>
        <translation>%1 を遊ぶ</translation>
    </message>
    <message>
        <source>%1, empty</source>
        <extracomment>Spoken by a screen reader for one hole of the board: its name (A1 to G3), then what it holds.</extracomment>
        <translation>%1、空き</translation>
    </message>
    <message>
        <source>%1, peg</source>
        <extracomment>Spoken by a screen reader for one hole of the board: its name (A1 to G3), then what it holds.</extracomment>
        <translation>%1、ペグ</translation>
    </message>
    <message>
        <source>%1, picked up</source>
        <extracomment>Spoken by a screen reader for the hole whose peg the player has picked up to jump with.</extracomment>
        <translation>%1、持ち上げ中</translation>
    </message>
    <message>
        <source>%1 pegs left</source>
        <translation>残り %1本</translation>
    </message>
    <message numerus="yes">
        <source>%n peg left</source>
        <extracomment>Spoken by a screen reader for the count of pegs left on the board.</extracomment>
        <translation>
            <numerusform>残り %n本</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n pegs left</source>
        <translation>
            <numerusform>残り %n本</numerusform>
        </translation>
    </message>
    <message>
        <source>Showing every possible jump as an arrow</source>
        <extracomment>Spoken by a screen reader for the &quot;Show All Moves&quot; button or picture, which toggles the arrows.</extracomment>
        <translation>できるジャンプをすべて矢印で表示中</translation>
    </message>
    <message>
        <source>Jump arrows hidden</source>
        <translation>ジャンプの矢印は非表示</translation>
    </message>
    <message numerus="yes">
        <source>Brix Problem: %1, %n pegs to %2</source>
        <extracomment>A board&apos;s title while it holds a problem: the problem&apos;s name, its pegs at the start and its goal.</extracomment>
        <translation>
            <numerusform>Brix 問題：%1、%n本 → %2</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Solved: %1, %2 in %n jumps.</source>
        <extracomment>The box that ends a problem reached: the problem&apos;s name, its goal and the count of jumps it took.</extracomment>
        <translation>
            <numerusform>解決：%1、%n 回のジャンプで %2。</numerusform>
        </translation>
    </message>
    <message>
        <source>Solved</source>
        <extracomment>The title of the box that ends a problem reached.</extracomment>
        <translation>解決</translation>
    </message>
    <message numerus="yes">
        <source>No jump is left, with %n peg on the board: the goal, %1, was not reached. Undo (Ctrl+Z) or restart (Ctrl+R) to try again.</source>
        <extracomment>The box that ends a problem whose goal was missed: the pegs left and the goal.</extracomment>
        <translation>
            <numerusform>跳べるペグがもうありません（盤上に残り %n本）。目標「%1」は達成できませんでした。元に戻す（Ctrl+Z）か最初から（Ctrl+R）で、もう一度挑戦してください。</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>No jump is left, with %n pegs on the board: the goal, %1, was not reached. Undo (Ctrl+Z) or restart (Ctrl+R) to try again.</source>
        <translation>
            <numerusform>跳べるペグがもうありません（盤上に残り %n本）。目標「%1」は達成できませんでした。元に戻す（Ctrl+Z）か最初から（Ctrl+R）で、もう一度挑戦してください。</numerusform>
        </translation>
    </message>
    <message>
        <source>No Jump Left</source>
        <extracomment>The title of the box that ends a problem whose goal was missed.</extracomment>
        <translation>跳べるペグなし</translation>
    </message>
    <message>
        <source>Show All Moves</source>
        <extracomment>The clean board&apos;s button that shows or hides an arrow for every jump; it wraps on two lines.</extracomment>
        <translation>全手表示</translation>
    </message>
    <message>
        <source>Pegs  Left</source>
        <extracomment>The clean board&apos;s label beside the count of pegs left; it wraps on two lines in a narrow room.</extracomment>
        <translation>残り</translation>
    </message>
    <message>
        <source>Brix Play</source>
        <extracomment>The clean board&apos;s title.</extracomment>
        <translation>Brix プレイ</translation>
    </message>
    <message>
        <source>Exit</source>
        <extracomment>Spoken by a screen reader for the skin board&apos;s exit picture.</extracomment>
        <translation>終了</translation>
    </message>
    <message>
        <source>Brix: The Game</source>
        <extracomment>The skin board&apos;s title, which the window system shows in its task list (the skin has no title bar).</extracomment>
        <translation>Brix：ザ・ゲーム</translation>
    </message>
    <message>
        <source>No more moves! You beat or tied the Best Score What is your name?</source>
        <translation>手詰まりです！最高記録を更新したか、並びました。お名前は？</translation>
    </message>
    <message>
        <source>No Moves Left!</source>
        <translation>手詰まり！</translation>
    </message>
    <message>
        <source>No more moves! Sorry you did not beat the High Score. Try Again</source>
        <translation>手詰まりです！残念ながら最高記録には届きませんでした。もう一度どうぞ</translation>
    </message>
    <message>
        <source>No More Moves</source>
        <translation>手詰まり</translation>
    </message>
    <message>
        <source>Your score could not be saved to bestscore.ini in the program folder, which cannot be written. The best score stays as it was.</source>
        <translation>プログラムのフォルダーに書き込めないため、記録を bestscore.ini に保存できませんでした。最高記録は元のままです。</translation>
    </message>
</context>
<context>
    <name>brix::CoachWindow</name>
    <message>
        <source>Finished with %1</source>
        <translation>残り %1 で終了</translation>
    </message>
    <message>
        <source>No jump is left: the game is over.</source>
        <translation>跳べるペグがもうありません。ゲーム終了です。</translation>
    </message>
    <message>
        <source>reached</source>
        <translation>達成</translation>
    </message>
    <message>
        <source>not played: Redo plays it</source>
        <translation>未実行：「やり直し」で実行されます</translation>
    </message>
    <message>
        <source>This game&apos;s board is closed. To play the problem again, open Brix Problems (P on a board). &quot;Copy game&quot; puts this game on the clipboard.</source>
        <translation>このゲームの盤は閉じられています。この問題をもう一度遊ぶには、Brix 問題集を開いてください（盤上で P）。「ゲームをコピー」でこのゲームをクリップボードにコピーできます。</translation>
    </message>
    <message>
        <source>This game&apos;s board is closed. To step through it, open Brix Statistics (S on a board), choose the game and press &quot;Replay in Coach&quot;.</source>
        <translation>このゲームの盤は閉じられています。手順を追って見るには、Brix 統計を開き（盤上で S）、ゲームを選んで「コーチで再生」を押してください。</translation>
    </message>
    <message>
        <source>the goal was lost here, and every one-peg finish with it</source>
        <translation>ここで目標も1本残しもすべて不可能に</translation>
    </message>
    <message>
        <source>the goal was lost here</source>
        <translation>ここで目標が不可能に</translation>
    </message>
    <message>
        <source>still possible</source>
        <translation>まだ可能</translation>
    </message>
    <message>
        <source>no longer possible</source>
        <translation>もう不可能</translation>
    </message>
    <message>
        <source>1 peg</source>
        <translation>1本</translation>
    </message>
    <message numerus="yes">
        <source>%n pegs</source>
        <translation>
            <numerusform>%n本</numerusform>
        </translation>
    </message>
    <message>
        <source>Goal: %1 — %2</source>
        <extracomment>%1 is the problem&apos;s goal (&quot;one peg in E6&quot;), %2 whether it can still be reached.</extracomment>
        <translation>目標：%1 — %2</translation>
    </message>
    <message>
        <source>One peg in the centre: %1</source>
        <extracomment>%1 says whether it can still be reached.</extracomment>
        <translation>中央に1本：%1</translation>
    </message>
    <message>
        <source>Jumps that keep a one-peg finish: %1</source>
        <translation>1本残しを保つジャンプ：%1</translation>
    </message>
    <message>
        <source>Brix Coach</source>
        <translation>Brix コーチ</translation>
    </message>
    <message>
        <source>The game so far:</source>
        <translation>ここまでのゲーム：</translation>
    </message>
    <message>
        <source>Copy game</source>
        <translation>ゲームをコピー</translation>
    </message>
    <message>
        <source>Show a solution</source>
        <translation>解答を表示</translation>
    </message>
    <message>
        <source>One peg anywhere: %1</source>
        <translation>どこかに1本：%1</translation>
    </message>
    <message>
        <source>%1 of %2</source>
        <extracomment>How many of the jumps possible now keep a one-peg finish: &quot;3 of 4&quot;.</extracomment>
        <translation>%1 / %2</translation>
    </message>
    <message>
        <source>Best finish from here: %1</source>
        <translation>ここからの最善：%1</translation>
    </message>
    <message>
        <source>Jumps possible now: %1</source>
        <translation>今できるジャンプ：%1</translation>
    </message>
    <message>
        <source>No game is open.</source>
        <translation>開いているゲームはありません。</translation>
    </message>
    <message>
        <source>Pegs left: %1</source>
        <translation>残りペグ：%1</translation>
    </message>
    <message>
        <source>Hint: no jump is left.</source>
        <translation>ヒント：跳べるペグがもうありません。</translation>
    </message>
    <message>
        <source>Hint: no finish with one peg is left. The jump shown keeps the best finish from here, %1.</source>
        <extracomment>%1 is a number of pegs: &quot;2 pegs&quot;.</extracomment>
        <translation>ヒント：1本残しはもう不可能です。表示したジャンプは、ここからの最善（%1）を保ちます。</translation>
    </message>
    <message>
        <source>Start</source>
        <extracomment>The game list&apos;s first line: the position before the first jump.</extracomment>
        <translation>開始</translation>
    </message>
    <message>
        <source>Click to go back to just before this jump</source>
        <translation>クリックすると、このジャンプの直前に戻ります</translation>
    </message>
    <message>
        <source>the last one-peg finish was lost here</source>
        <translation>ここで1本残しが不可能に</translation>
    </message>
    <message>
        <source>the centre finish was lost here, and every one-peg finish with it</source>
        <translation>ここで中央1本残しも、すべての1本残しも不可能に</translation>
    </message>
    <message>
        <source>the centre finish was lost here</source>
        <translation>ここで中央1本残しが不可能に</translation>
    </message>
    <message>
        <source>Looking for a solution…</source>
        <translation>解答を探しています…</translation>
    </message>
    <message>
        <source>No jump is left.</source>
        <translation>跳べるペグがもうありません。</translation>
    </message>
    <message>
        <source>A solution to one peg in the centre is ready: press Redo (Ctrl+Y) to step through it.</source>
        <translation>中央に1本残す解答を用意しました。「やり直し」（Ctrl+Y）で1手ずつ進めてください。</translation>
    </message>
    <message>
        <source>A solution to one peg in %1 is ready: press Redo (Ctrl+Y) to step through it.</source>
        <extracomment>%1 is the hole of the last peg: &quot;E6&quot;.</extracomment>
        <translation>%1 に1本残す解答を用意しました。「やり直し」（Ctrl+Y）で1手ずつ進めてください。</translation>
    </message>
    <message>
        <source>A solution to one peg is ready: press Redo (Ctrl+Y) to step through it.</source>
        <translation>1本残しの解答を用意しました。「やり直し」（Ctrl+Y）で1手ずつ進めてください。</translation>
    </message>
    <message>
        <source>No finish with one peg is left; the best line, to %1, is ready: press Redo (Ctrl+Y) to step through it.</source>
        <extracomment>%1 is a number of pegs: &quot;2 pegs&quot;.</extracomment>
        <translation>1本残しはもう不可能です。残り %1 になる最善の手順を用意しました。「やり直し」（Ctrl+Y）で1手ずつ進めてください。</translation>
    </message>
</context>
<context>
    <name>brix::FinishesChart</name>
    <message>
        <source>%1 left: %2</source>
        <translation>残り %1 本：%2 ゲーム</translation>
    </message>
    <message>
        <source>Finished games by pegs left</source>
        <translation>残りペグ数別の終了ゲーム</translation>
    </message>
    <message>
        <source>no finished games</source>
        <translation>終了したゲームなし</translation>
    </message>
    <message>
        <source>pegs left</source>
        <translation>残りペグ</translation>
    </message>
</context>
<context>
    <name>brix::Forms</name>
    <message>
        <source>Statistics	S</source>
        <translation>統計	S</translation>
    </message>
    <message>
        <source>Statistics</source>
        <translation>統計</translation>
    </message>
    <message>
        <source>Problems	P</source>
        <translation>問題集	P</translation>
    </message>
    <message>
        <source>Problems</source>
        <translation>問題集</translation>
    </message>
    <message>
        <source>Brix Statistics</source>
        <translation>Brix 統計</translation>
    </message>
</context>
<context>
    <name>brix::Help</name>
    <message>
        <source>Peg solitaire on the 33-hole cross board: jump pegs until as few as possible are left.</source>
        <translation>33穴の十字盤で遊ぶペグ・ソリテア：ペグを跳ばして、残りをできるだけ少なくしよう。</translation>
    </message>
    <message>
        <source>About Brix</source>
        <translation>Brix について</translation>
    </message>
    <message>
        <source>&lt;p&gt;%1.&lt;/p&gt;&lt;p&gt;Brix is free software under the GNU General Public License, version 3 or (at your option) any later version (%2). It comes with NO WARRANTY.&lt;/p&gt;</source>
        <translation>&lt;p&gt;%1.&lt;/p&gt;&lt;p&gt;Brix はフリーソフトウェアです。GNU General Public License バージョン 3、または（任意で）それ以降のバージョン（%2）の下で配布されています。一切の保証はありません。&lt;/p&gt;</translation>
    </message>
    <message>
        <source>About Qt</source>
        <translation>Qt について</translation>
    </message>
    <message>
        <source>Help	F1</source>
        <translation>ヘルプ	F1</translation>
    </message>
    <message>
        <source>&lt;p&gt;The guide is missing from this build.&lt;/p&gt;</source>
        <translation>&lt;p&gt;このビルドにはガイドが含まれていません。&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Brix Help</source>
        <translation>Brix ヘルプ</translation>
    </message>
</context>
<context>
    <name>brix::JournalNotice</name>
    <message>
        <source>Brix Journal</source>
        <translation>Brix プレイ履歴</translation>
    </message>
    <message>
        <source>Brix cannot keep its journal of games: a folder named &quot;%1&quot; stands where the file should be.</source>
        <extracomment>%1 is the journal&apos;s file name, journal.sqlite.</extracomment>
        <translation>Brix はプレイ履歴を保存できません：ファイルがあるべき場所に「%1」という名前のフォルダーがあります。</translation>
    </message>
    <message>
        <source>Brix cannot keep its journal of games: the file cannot be opened or made there.</source>
        <translation>Brix はプレイ履歴を保存できません：その場所でファイルを開くことも作ることもできません。</translation>
    </message>
    <message>
        <source>Brix cannot keep its journal of games: the file is read-only.</source>
        <translation>Brix はプレイ履歴を保存できません：ファイルが読み取り専用です。</translation>
    </message>
    <message>
        <source>Brix&apos;s journal of games was damaged: it is not a database Brix can read. It has been kept, renamed to &quot;%1&quot;, and a new journal has been started.</source>
        <extracomment>%1 is the damaged file&apos;s new name, such as journal-damaged-20261213-063000.sqlite.</extracomment>
        <translation>Brix のプレイ履歴が壊れていました：Brix が読めるデータベースではありません。ファイルは「%1」に名前を変えて残し、新しいプレイ履歴を始めました。</translation>
    </message>
    <message>
        <source>Brix&apos;s journal of games was damaged: it is not a database Brix can read.</source>
        <translation>Brix のプレイ履歴が壊れていました：Brix が読めるデータベースではありません。</translation>
    </message>
    <message>
        <source>Brix cannot write its journal of games: the disk is full, or the file has reached the largest size the system allows.</source>
        <translation>Brix はプレイ履歴を書き込めません：ディスクがいっぱいか、ファイルがシステムで許される最大サイズに達しています。</translation>
    </message>
    <message>
        <source>Brix cannot write its journal of games: another program holds the file locked.</source>
        <translation>Brix はプレイ履歴を書き込めません：別のプログラムがファイルをロックしています。</translation>
    </message>
    <message>
        <source>Brix cannot keep its journal of games: the file was written by a newer Brix.</source>
        <translation>Brix はプレイ履歴を保存できません：ファイルが新しいバージョンの Brix で書かれています。</translation>
    </message>
    <message>
        <source>Brix cannot keep its journal of games: the file could not be read or written as expected.</source>
        <translation>Brix はプレイ履歴を保存できません：ファイルを正常に読み書きできませんでした。</translation>
    </message>
    <message>
        <source>What was reported: %1</source>
        <extracomment>%1 is what the database reported, in English, for whoever looks into it.</extracomment>
        <translation>報告された内容：%1</translation>
    </message>
    <message>
        <source>The games from now on are kept in the new journal.</source>
        <translation>これからのゲームは新しいプレイ履歴に記録されます。</translation>
    </message>
    <message>
        <source>You can play on as always, and the best score is kept as before. The games of this session are written as soon as the file can take them again.</source>
        <translation>これまでどおり遊べます。最高記録も今までどおり保存されます。今回のゲームは、ファイルに書き込めるようになりしだい書き込まれます。</translation>
    </message>
    <message>
        <source>You can play on as always, and the best score is kept as before. The games of this session are not kept.</source>
        <translation>これまでどおり遊べます。最高記録も今までどおり保存されます。今回のゲームは保存されません。</translation>
    </message>
    <message>
        <source>The file: %1</source>
        <extracomment>%1 is the journal file&apos;s full path.</extracomment>
        <translation>ファイル：%1</translation>
    </message>
</context>
<context>
    <name>brix::PlayAssist</name>
    <message>
        <source>Undo	Ctrl+Z</source>
        <translation>元に戻す	Ctrl+Z</translation>
    </message>
    <message>
        <source>Redo	Ctrl+Shift+Z</source>
        <translation>やり直し	Ctrl+Shift+Z</translation>
    </message>
    <message>
        <source>Restart	Ctrl+R</source>
        <translation>最初から	Ctrl+R</translation>
    </message>
    <message>
        <source>Hint	H</source>
        <translation>ヒント	H</translation>
    </message>
    <message>
        <source>Coach	C</source>
        <translation>コーチ	C</translation>
    </message>
    <message>
        <source>View</source>
        <translation>表示</translation>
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
        <translation>画面に合わせる</translation>
    </message>
    <message>
        <source>Show the last jump</source>
        <translation>最後のジャンプを表示</translation>
    </message>
    <message>
        <source>Animate jumps</source>
        <translation>ジャンプをアニメーション</translation>
    </message>
    <message>
        <source>Mark landing holes</source>
        <translation>着地する穴に印を付ける</translation>
    </message>
    <message>
        <source>Large hint arrow</source>
        <translation>大きなヒント矢印</translation>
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
        <translation>プラス</translation>
    </message>
    <message>
        <source>Fireplace</source>
        <translation>暖炉</translation>
    </message>
    <message>
        <source>Arrow</source>
        <translation>矢印</translation>
    </message>
    <message>
        <source>Pyramid</source>
        <translation>ピラミッド</translation>
    </message>
    <message>
        <source>Octagon</source>
        <translation>八角形</translation>
    </message>
    <message>
        <source>Diamond</source>
        <translation>ダイヤモンド</translation>
    </message>
    <message>
        <source>Double arrow</source>
        <translation>二重矢印</translation>
    </message>
    <message>
        <source>Complement %1</source>
        <extracomment>A problem&apos;s name: one hole empty at the start (%1), and the last peg to end in it.</extracomment>
        <translation>%1 抜き</translation>
    </message>
    <message>
        <source>%1 to %2</source>
        <extracomment>A problem&apos;s name: the hole empty at the start (%1), and the hole of the last peg (%2).</extracomment>
        <translation>%1 から %2</translation>
    </message>
</context>
<context>
    <name>brix::ProblemWords</name>
    <message>
        <source>Easy</source>
        <translation>初級</translation>
    </message>
    <message>
        <source>Medium</source>
        <translation>中級</translation>
    </message>
    <message>
        <source>Hard</source>
        <translation>上級</translation>
    </message>
    <message>
        <source>one peg anywhere</source>
        <translation>どこかに1本</translation>
    </message>
    <message>
        <source>one peg in %1</source>
        <translation>%1 に1本</translation>
    </message>
    <message>
        <source>The classic %1 shape; finish with %2.</source>
        <extracomment>%1 is the shape&apos;s name, %2 the goal (&quot;one peg in D4&quot;).</extracomment>
        <translation>昔ながらの「%1」の形です。%2 で終えてください。</translation>
    </message>
    <message>
        <source>The standard game, as the menu starts it: every hole but %1 starts with a peg; finish with %2.</source>
        <translation>標準のゲーム（メニューから始めるもの）です。%1 以外のすべての穴にペグがある状態から始め、%2 で終えてください。</translation>
    </message>
    <message>
        <source>Every hole but %1 starts with a peg; finish with %2.</source>
        <translation>%1 以外のすべての穴にペグがある状態から始め、%2 で終えてください。</translation>
    </message>
    <message>
        <source>The board has no peg.</source>
        <translation>盤にペグがありません。</translation>
    </message>
    <message>
        <source>The start is already the goal: there is nothing to play.</source>
        <translation>開始配置がすでに目標です。遊ぶ手がありません。</translation>
    </message>
    <message>
        <source>No jump is possible, and the board is not %1.</source>
        <extracomment>%1 is the goal (&quot;one peg in D4&quot;).</extracomment>
        <translation>ジャンプできるペグがなく、盤は「%1」になっていません。</translation>
    </message>
    <message>
        <source>At least two pegs always remain: no jump changes the position class (which of the board&apos;s diagonal lines, taken three apart, hold an odd number of pegs), and no single peg has this start&apos;s class.</source>
        <translation>必ず2本以上残ります：どのジャンプも局面のクラス（盤の斜めの線を3本ごとにまとめたとき、どの組にペグが奇数本あるか）を変えず、この開始配置と同じクラスになる1本だけの局面はありません。</translation>
    </message>
    <message>
        <source>One peg can never end in %1: no jump changes the position class (which of the board&apos;s diagonal lines, taken three apart, hold an odd number of pegs), and a peg in %1 is of another class than this start.</source>
        <translation>最後の1本が %1 に残ることはありません：どのジャンプも局面のクラス（盤の斜めの線を3本ごとにまとめたとき、どの組にペグが奇数本あるか）を変えず、%1 にある1本はこの開始配置とは別のクラスです。</translation>
    </message>
    <message>
        <source>No peg stands an even number of steps from %1 both across and up, and no jump ever puts one there again, so no peg can land in %1.</source>
        <translation>%1 から横にも縦にも偶数歩の位置にあるペグが1本もなく、ジャンプでそこにペグが来ることもないため、%1 に着地できるペグはありません。</translation>
    </message>
    <message>
        <source>The pegs stand too far from %1: weighing each peg 0.618 to the power of its steps from %1, no jump makes the total grow, and this start weighs less than one peg in %1.</source>
        <translation>ペグが %1 から遠すぎます：各ペグの重みを 0.618 の（%1 からの歩数）乗とすると、どのジャンプでも合計は増えず、この開始配置の重みは %1 にある1本のペグより小さくなります。</translation>
    </message>
    <message>
        <source>The engine tried every way of playing this start: none ends with %1.</source>
        <extracomment>%1 is the goal (&quot;one peg in D4&quot;).</extracomment>
        <translation>エンジンがこの開始配置のあらゆる遊び方を試しましたが、%1 で終わるものはありませんでした。</translation>
    </message>
    <message>
        <source>a space</source>
        <translation>空白</translation>
    </message>
    <message>
        <source>a tab</source>
        <translation>タブ</translation>
    </message>
    <message>
        <source>byte 0x%1</source>
        <extracomment>A character that cannot be shown, by its value: &quot;byte 0x0d&quot;.</extracomment>
        <translation>バイト 0x%1</translation>
    </message>
    <message>
        <source>the position is empty</source>
        <translation>局面が空です</translation>
    </message>
    <message>
        <source>the position has no peg</source>
        <translation>局面にペグがありません</translation>
    </message>
    <message>
        <source>a position line has %1 characters, one per hole from A1 to G3, but this one has %2</source>
        <translation>局面の行は A1 から G3 まで1穴につき1文字で %1 文字ですが、この行は %2 文字です</translation>
    </message>
    <message>
        <source>character %1 (hole %2) is %3; use &apos;o&apos; for a peg and &apos;.&apos; for an empty hole</source>
        <extracomment>%3 is the character found: &quot;&apos;x&apos;&quot;, &quot;a space&quot;, &quot;a tab&quot; or &quot;byte 0x0d&quot;.</extracomment>
        <translation>%1 文字目（穴 %2）が %3 です。ペグは &apos;o&apos;、空いた穴は &apos;.&apos; を使ってください</translation>
    </message>
    <message>
        <source>a board picture has %1 rows, row 7 first, but this one has %2</source>
        <translation>盤の絵は %1 行（7行目が先頭）ですが、この絵は %2 行です</translation>
    </message>
    <message>
        <source>row %1 of the picture is wider than the %2 columns A to G</source>
        <translation>絵の %1 行目が A〜G の %2 列より長くなっています</translation>
    </message>
    <message>
        <source>row %1 of the picture, column %2 is off the board and must be a space, not %3</source>
        <extracomment>%3 is the character found: &quot;&apos;x&apos;&quot;, &quot;a tab&quot; or &quot;byte 0x0d&quot;.</extracomment>
        <translation>絵の %1 行目 %2 列目は盤の外なので、%3 ではなく空白にしてください</translation>
    </message>
    <message>
        <source>row %1 of the picture, column %2 (hole %3) is %4; use &apos;o&apos; for a peg and &apos;.&apos; for an empty hole</source>
        <extracomment>%4 is the character found: &quot;&apos;x&apos;&quot;, &quot;a space&quot;, &quot;a tab&quot; or &quot;byte 0x0d&quot;.</extracomment>
        <translation>絵の %1 行目 %2 列目（穴 %3）が %4 です。ペグは &apos;o&apos;、空いた穴は &apos;.&apos; を使ってください</translation>
    </message>
</context>
<context>
    <name>brix::ProblemsWindow</name>
    <message>
        <source>Not a board: %1</source>
        <translation>盤面ではありません：%1</translation>
    </message>
    <message>
        <source>✓ With help</source>
        <translation>✓ 補助あり</translation>
    </message>
    <message>
        <source>Solved with a hint or the coach&apos;s solution shown: solve it without them for the full mark</source>
        <translation>ヒントかコーチの解答を使って解決しました。使わずに解くと完全な印が付きます</translation>
    </message>
    <message>
        <source>%1 of %2 solved</source>
        <translation>解決済み %1 / %2</translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <extracomment>A level of the problems list and how many problems it has: &quot;Easy (12)&quot;.</extracomment>
        <translation>%1（%2）</translation>
    </message>
    <message>
        <source>Brix Problems</source>
        <translation>Brix 問題集</translation>
    </message>
    <message>
        <source>Problem</source>
        <translation>問題</translation>
    </message>
    <message>
        <source>Start</source>
        <extracomment>Column: the picture of the problem&apos;s start.</extracomment>
        <translation>開始配置</translation>
    </message>
    <message>
        <source>Goal</source>
        <extracomment>Column: the picture of the hole the last peg must end in.</extracomment>
        <translation>目標</translation>
    </message>
    <message>
        <source>Solved</source>
        <extracomment>Column: the player&apos;s mark, and a level&apos;s &quot;3 of 12 solved&quot;.</extracomment>
        <translation>解決</translation>
    </message>
    <message>
        <source>Moves</source>
        <extracomment>Column: the fewest moves (a peg&apos;s run of jumps counting once) of the player&apos;s solution.</extracomment>
        <translation>手数</translation>
    </message>
    <message>
        <source>Play on the clean board</source>
        <translation>クリーン盤で遊ぶ</translation>
    </message>
    <message>
        <source>Play on the skin board</source>
        <translation>スキンの盤で遊ぶ</translation>
    </message>
    <message>
        <source>Your own problem</source>
        <translation>自作問題</translation>
    </message>
    <message>
        <source>The start as a picture of the board: 7 rows from the top, &apos;o&apos; for a peg, &apos;.&apos; for an empty hole, a space where the board has no hole. The goal: the hole of the last peg (A1 to G3), or &quot;anywhere&quot;.</source>
        <extracomment>&quot;anywhere&quot; is what the player types: keep it in English, as the goal box reads only that.</extracomment>
        <translation>開始配置を盤の絵で入力：上から7行、ペグは &apos;o&apos;、空いた穴は &apos;.&apos;、盤に穴がない所は空白。目標：最後のペグの穴（A1〜G3）、または「anywhere」。</translation>
    </message>
    <message>
        <source>Goal:</source>
        <translation>目標：</translation>
    </message>
    <message>
        <source>Check</source>
        <translation>チェック</translation>
    </message>
    <message>
        <source>Play it on the clean board</source>
        <translation>クリーン盤で遊ぶ</translation>
    </message>
    <message>
        <source>Play it on the skin board</source>
        <translation>スキンの盤で遊ぶ</translation>
    </message>
    <message>
        <source>anywhere</source>
        <extracomment>The goal column of a problem whose last peg may end in any hole.</extracomment>
        <translation>anywhere</translation>
    </message>
    <message>
        <source>✓ Solved</source>
        <translation>✓ 解決済み</translation>
    </message>
    <message>
        <source>The goal is a hole&apos;s name, A1 to G3, or &quot;anywhere&quot;.</source>
        <extracomment>&quot;anywhere&quot; is what the player types: keep it in English, as the goal box reads only that.</extracomment>
        <translation>目標は穴の名前（A1〜G3）か「anywhere」です。</translation>
    </message>
    <message>
        <source>Your problem</source>
        <translation>自作問題</translation>
    </message>
    <message>
        <source>Refused: %1</source>
        <translation>却下：%1</translation>
    </message>
    <message>
        <source>Checking…</source>
        <translation>チェック中…</translation>
    </message>
    <message numerus="yes">
        <source>Soluble: the engine found a way in %n jumps.</source>
        <translation>
            <numerusform>解けます：エンジンが %n 回のジャンプで解きました。</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>brix::RecentChart</name>
    <message>
        <source>Pegs left in the last finished game</source>
        <translation>直近の終了ゲームの残りペグ</translation>
    </message>
    <message>
        <source>Pegs left in the last %1 finished games</source>
        <translation>直近 %1 回の終了ゲームの残りペグ</translation>
    </message>
    <message>
        <source>no finished games</source>
        <translation>終了したゲームなし</translation>
    </message>
    <message>
        <source>Pegs left over the last games: none finished yet</source>
        <translation>直近のゲームの残りペグ：終了したゲームはまだありません</translation>
    </message>
    <message>
        <source>Pegs left over the last %1 finished games</source>
        <translation>直近 %1 回の終了ゲームの残りペグ</translation>
    </message>
    <message>
        <source>older  →  newer</source>
        <translation>古い  →  新しい</translation>
    </message>
</context>
<context>
    <name>brix::SkinLoader</name>
    <message>
        <source>The skin &apos;%1&apos; cannot be loaded: its file &apos;%2&apos; is missing or cannot be read.</source>
        <extracomment>A skin&apos;s name, then one of its bitmap files.</extracomment>
        <translation>スキン &apos;%1&apos; を読み込めません：ファイル &apos;%2&apos; がないか、読み込めません。</translation>
    </message>
    <message>
        <source>The skin &apos;%1&apos; cannot be loaded: its file &apos;%2&apos; is not a picture that can be read.</source>
        <translation>スキン &apos;%1&apos; を読み込めません：ファイル &apos;%2&apos; は読み込める画像ではありません。</translation>
    </message>
    <message>
        <source>The skin &apos;%1&apos; cannot be loaded: its file &apos;%2&apos; is too large (%3 x %4 pixels; a skin bitmap may have at most %5 x %5).</source>
        <translation>スキン &apos;%1&apos; を読み込めません：ファイル &apos;%2&apos; が大きすぎます（%3 x %4 ピクセル。スキンのビットマップは最大 %5 x %5 です）。</translation>
    </message>
    <message>
        <source>The skin &apos;%1&apos; cannot be loaded: its file &apos;%2&apos; is cut short (%3 bytes where its header needs %4).</source>
        <translation>スキン &apos;%1&apos; を読み込めません：ファイル &apos;%2&apos; が途中で切れています（ヘッダーに %4 バイト必要なところ、%3 バイトしかありません）。</translation>
    </message>
    <message>
        <source>The skin &apos;%1&apos; cannot be loaded: its file &apos;%2&apos; makes the skin too large (%3 pixels in all; a skin may have at most %4).</source>
        <translation>スキン &apos;%1&apos; を読み込めません：ファイル &apos;%2&apos; のためにスキンが大きくなりすぎます（合計 %3 ピクセル。スキンは最大 %4 ピクセルです）。</translation>
    </message>
    <message>
        <source>The skin &apos;%1&apos; cannot be loaded: its name is not a folder inside &apos;Skins&apos;.</source>
        <translation>スキン &apos;%1&apos; を読み込めません：その名前は &apos;Skins&apos; 内のフォルダーではありません。</translation>
    </message>
</context>
<context>
    <name>brix::StatisticsWindow</name>
    <message>
        <source>Games in the journal that could not be read: %1. The figures, the charts and the list leave them out.
The file: %2</source>
        <translation>プレイ履歴内の読み込めないゲーム：%1 件。数値・グラフ・一覧には含まれていません。
ファイル：%2</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>日時</translation>
    </message>
    <message>
        <source>Board</source>
        <translation>盤</translation>
    </message>
    <message>
        <source>Pegs left</source>
        <translation>残りペグ</translation>
    </message>
    <message>
        <source>Outcome</source>
        <translation>結果</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>補助</translation>
    </message>
    <message>
        <source>Clean</source>
        <translation>クリーン</translation>
    </message>
    <message>
        <source>yes</source>
        <translation>あり</translation>
    </message>
    <message>
        <source>Unfinished</source>
        <translation>途中</translation>
    </message>
    <message>
        <source>Record</source>
        <translation>新記録</translation>
    </message>
    <message>
        <source>Finished</source>
        <translation>終了</translation>
    </message>
    <message>
        <source>Brix Statistics</source>
        <translation>Brix 統計</translation>
    </message>
    <message>
        <source>&amp;Board:</source>
        <translation>盤(&amp;B)：</translation>
    </message>
    <message>
        <source>&lt;b&gt;All games&lt;/b&gt;</source>
        <translation>&lt;b&gt;全ゲーム&lt;/b&gt;</translation>
    </message>
    <message>
        <source>&lt;b&gt;Without help&lt;/b&gt;</source>
        <translation>&lt;b&gt;補助なし&lt;/b&gt;</translation>
    </message>
    <message>
        <source>Games played</source>
        <translation>プレイしたゲーム</translation>
    </message>
    <message>
        <source>Games finished</source>
        <translation>終了したゲーム</translation>
    </message>
    <message>
        <source>One peg in D4 (perfect)</source>
        <translation>D4 に1本（パーフェクト）</translation>
    </message>
    <message>
        <source>One peg elsewhere</source>
        <translation>D4 以外に1本</translation>
    </message>
    <message>
        <source>Average pegs left</source>
        <translation>平均残りペグ</translation>
    </message>
    <message>
        <source>Best pegs left</source>
        <translation>最少残りペグ</translation>
    </message>
    <message>
        <source>Longest run of one-peg finishes</source>
        <translation>1本残しの最長連続</translation>
    </message>
    <message>
        <source>Past games, newest first</source>
        <translation>過去のゲーム（新しい順）</translation>
    </message>
    <message>
        <source>&amp;Replay in Coach</source>
        <translation>コーチで再生(&amp;R)</translation>
    </message>
    <message>
        <source>&amp;Export…</source>
        <translation>書き出し(&amp;E)…</translation>
    </message>
    <message>
        <source>The journal cannot be read: %1
The file: %2</source>
        <translation>プレイ履歴を読み込めません：%1
ファイル：%2</translation>
    </message>
    <message>
        <source>No games yet: every game played from now on is kept here.</source>
        <translation>まだゲームがありません。これから遊ぶゲームはすべてここに記録されます。</translation>
    </message>
    <message>
        <source>All boards</source>
        <translation>すべての盤</translation>
    </message>
    <message>
        <source>&amp;Continue Game</source>
        <translation>続きから(&amp;C)</translation>
    </message>
    <message>
        <source>This game cannot be read from the journal%1.

The file: %2</source>
        <translation>このゲームをプレイ履歴から読み込めません%1。

ファイル：%2</translation>
    </message>
    <message>
        <source>Export Games</source>
        <translation>ゲームの書き出し</translation>
    </message>
    <message>
        <source>CSV files (*.csv);;All files (*)</source>
        <translation>CSV ファイル (*.csv);;すべてのファイル (*)</translation>
    </message>
    <message>
        <source>The games could not be written to %1.</source>
        <translation>ゲームを %1 に書き出せませんでした。</translation>
    </message>
</context>
<context>
    <name>brix::frmMenu</name>
    <message>
        <source>Are You Sure You Want To Reset The Scores?</source>
        <translation>最高記録をリセットしてもよろしいですか？</translation>
    </message>
    <message>
        <source>Are You Sure?</source>
        <translation>よろしいですか？</translation>
    </message>
    <message>
        <source>If the Scores are not saved then place a text file called bestscore.ini with %~% on the first line at the folder location of this program.</source>
        <translation>記録が保存されない場合は、このプログラムのフォルダーに bestscore.ini というテキストファイルを置き、その1行目に %~% と書いてください。</translation>
    </message>
    <message>
        <source>The scores could not be reset: bestscore.ini in the program folder cannot be written. The best score stays as it was.</source>
        <translation>記録をリセットできませんでした：プログラムのフォルダーにある bestscore.ini に書き込めません。最高記録は元のままです。</translation>
    </message>
    <message>
        <source>Brix Menu</source>
        <translation>Brix メニュー</translation>
    </message>
    <message>
        <source>Play Clean Style</source>
        <translation>クリーンで遊ぶ</translation>
    </message>
    <message>
        <source>Play The Boring Clean Version</source>
        <translation>シンプルで地味なクリーン版で遊ぶ</translation>
    </message>
    <message>
        <source>Select A Skin To Play</source>
        <translation>遊ぶスキンを選んでください</translation>
    </message>
    <message>
        <source>Play Skin Style</source>
        <translation>スキンで遊ぶ</translation>
    </message>
    <message>
        <source>Make Sure To First Select A Skin</source>
        <translation>先にスキンを選んでください</translation>
    </message>
    <message>
        <source>Download Some Skins At</source>
        <translation>スキンのダウンロードはこちら</translation>
    </message>
    <message>
        <source>Brix by the Brix team</source>
        <translation>Brix（Brix チーム制作）</translation>
    </message>
    <message>
        <source>Best Score</source>
        <translation>最高記録</translation>
    </message>
    <message>
        <source>Click If Scores don&apos;t Show</source>
        <translation>記録が表示されないときはクリック</translation>
    </message>
    <message>
        <source>Clear Score</source>
        <translation>記録を消去</translation>
    </message>
    <message>
        <source>Reset The Score</source>
        <translation>最高記録をリセット</translation>
    </message>
    <message>
        <source>No Scores Found</source>
        <translation>記録なし</translation>
    </message>
    <message>
        <source>Something Is Wrong</source>
        <translation>エラーが発生しました</translation>
    </message>
    <message>
        <source>Something Is Wrong. No SkinList was found.</source>
        <translation>エラーが発生しました。SkinList が見つかりません。</translation>
    </message>
    <message>
        <source>No skins in &apos;Skins&apos; folder. Unable to load. Please put skins in the &apos;Skins&apos; folder first.</source>
        <translation>&apos;Skins&apos; フォルダーにスキンがありません。読み込めません。先に &apos;Skins&apos; フォルダーにスキンを入れてください。</translation>
    </message>
    <message>
        <source>ERROR: No Skins In &apos;Skins&apos; Folder</source>
        <translation>エラー：&apos;Skins&apos; フォルダーにスキンがありません</translation>
    </message>
    <message>
        <source>No Skin was selected.</source>
        <translation>スキンが選ばれていません。</translation>
    </message>
    <message>
        <source>The skin list cannot be brought up to date: neither RunCheck.bat nor SkinsList.txt can be written in the program folder. The skins of the last listing are offered.</source>
        <translation>スキン一覧を更新できません：プログラムのフォルダーに RunCheck.bat も SkinsList.txt も書き込めません。前回の一覧のスキンを表示します。</translation>
    </message>
</context>
</TS>
