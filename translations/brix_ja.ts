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
        <source>Brix: The Game</source>
        <translation>Brix：ザ・ゲーム</translation>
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
        <translation>盤面ではありません：%1</translation>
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
