<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt_BR">
<context>
    <name>brix</name>
    <message>
        <source>The journal of this run&apos;s games, which Statistics shows, will not be kept either.</source>
        <translation>O diário das partidas desta sessão, que as Estatísticas mostram, também não será guardado.</translation>
    </message>
    <message>
        <source>No journal of games is kept either.</source>
        <translation>O diário de partidas também não será mantido.</translation>
    </message>
    <message>
        <source>%1 cannot be made or written</source>
        <translation>não é possível criar a pasta %1 nem gravar nela</translation>
    </message>
    <message>
        <source>neither XDG_DATA_HOME nor HOME names an absolute folder</source>
        <translation>nem XDG_DATA_HOME nem HOME indicam uma pasta com caminho absoluto</translation>
    </message>
    <message>
        <source>Brix cannot keep its files in a folder of your own: %1.

For this run they are kept in %2, which is removed when Brix ends: a best score set now will not be kept.</source>
        <translation>O Brix não consegue guardar seus arquivos na sua própria pasta: %1.

Nesta sessão, eles ficam em %2, pasta que será apagada quando o Brix for fechado: um recorde feito agora não será guardado.</translation>
    </message>
    <message>
        <source>Brix cannot keep its files in a folder of your own: %1, and no folder for this run could be made either.

Every game plays as ever, but no score is kept and no skin is offered.</source>
        <translation>O Brix não consegue guardar seus arquivos na sua própria pasta: %1, e também não foi possível criar uma pasta para esta sessão.

Dá para jogar normalmente, mas nenhum recorde é guardado e nenhuma skin é oferecida.</translation>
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
        <translation>Terminou com %1</translation>
    </message>
    <message>
        <source>No jump is left: the game is over.</source>
        <translation>Não há mais saltos: a partida acabou.</translation>
    </message>
    <message>
        <source>reached</source>
        <translation>alcançado</translation>
    </message>
    <message>
        <source>not played: Redo plays it</source>
        <translation>não jogado: Refazer vai jogá-lo</translation>
    </message>
    <message>
        <source>This game&apos;s board is closed. To play the problem again, open Brix Problems (P on a board). &quot;Copy game&quot; puts this game on the clipboard.</source>
        <translation>O tabuleiro desta partida está fechado. Para jogar o problema de novo, abra Problemas do Brix (P num tabuleiro). &quot;Copiar partida&quot; põe esta partida na área de transferência.</translation>
    </message>
    <message>
        <source>This game&apos;s board is closed. To step through it, open Brix Statistics (S on a board), choose the game and press &quot;Replay in Coach&quot;.</source>
        <translation>O tabuleiro desta partida está fechado. Para revê-la passo a passo, abra Estatísticas do Brix (S num tabuleiro), escolha a partida e clique em &quot;Rever no Treinador&quot;.</translation>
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
        <translation>%1 restante(s): %2</translation>
    </message>
    <message>
        <source>Finished games by pegs left</source>
        <translation>Partidas terminadas por pinos restantes</translation>
    </message>
    <message>
        <source>no finished games</source>
        <translation>nenhuma partida terminada</translation>
    </message>
    <message>
        <source>pegs left</source>
        <translation>pinos restantes</translation>
    </message>
</context>
<context>
    <name>brix::Forms</name>
    <message>
        <source>Statistics	S</source>
        <translation>Estatísticas	S</translation>
    </message>
    <message>
        <source>Statistics</source>
        <translation>Estatísticas</translation>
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
        <translation>Brix: O Jogo</translation>
    </message>
    <message>
        <source>Brix Statistics</source>
        <translation>Estatísticas do Brix</translation>
    </message>
</context>
<context>
    <name>brix::Help</name>
    <message>
        <source>Peg solitaire on the 33-hole cross board: jump pegs until as few as possible are left.</source>
        <translation>Resta Um no tabuleiro em cruz de 33 casas: salte os pinos até restar o menor número possível.</translation>
    </message>
    <message>
        <source>About Brix</source>
        <translation>Sobre o Brix</translation>
    </message>
    <message>
        <source>&lt;p&gt;%1.&lt;/p&gt;&lt;p&gt;Brix is free software under the GNU General Public License, version 3 or (at your option) any later version (%2). It comes with NO WARRANTY.&lt;/p&gt;</source>
        <translation>&lt;p&gt;%1.&lt;/p&gt;&lt;p&gt;O Brix é software livre sob a GNU General Public License, versão 3 ou (a seu critério) qualquer versão posterior (%2). Ele vem SEM NENHUMA GARANTIA.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>About Qt</source>
        <translation>Sobre o Qt</translation>
    </message>
    <message>
        <source>Help	F1</source>
        <translation>Ajuda	F1</translation>
    </message>
    <message>
        <source>&lt;p&gt;The guide is missing from this build.&lt;/p&gt;</source>
        <translation>&lt;p&gt;O guia não está incluído nesta compilação.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Brix Help</source>
        <translation>Ajuda do Brix</translation>
    </message>
</context>
<context>
    <name>brix::JournalNotice</name>
    <message>
        <source>Brix Journal</source>
        <translation>Diário do Brix</translation>
    </message>
</context>
<context>
    <name>brix::PlayAssist</name>
    <message>
        <source>Undo	Ctrl+Z</source>
        <translation>Desfazer	Ctrl+Z</translation>
    </message>
    <message>
        <source>Redo	Ctrl+Shift+Z</source>
        <translation>Refazer	Ctrl+Shift+Z</translation>
    </message>
    <message>
        <source>Restart	Ctrl+R</source>
        <translation>Reiniciar	Ctrl+R</translation>
    </message>
    <message>
        <source>Hint	H</source>
        <translation>Dica	H</translation>
    </message>
    <message>
        <source>Coach	C</source>
        <translation>Treinador	C</translation>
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
        <translation>Não é um tabuleiro: %1</translation>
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
        <translation>Pinos restantes na última partida terminada</translation>
    </message>
    <message>
        <source>Pegs left in the last %1 finished games</source>
        <translation>Pinos restantes nas últimas %1 partidas terminadas</translation>
    </message>
    <message>
        <source>no finished games</source>
        <translation>nenhuma partida terminada</translation>
    </message>
    <message>
        <source>Pegs left over the last games: none finished yet</source>
        <translation>Pinos restantes nas últimas partidas: nenhuma terminada ainda</translation>
    </message>
    <message>
        <source>Pegs left over the last %1 finished games</source>
        <translation>Pinos restantes nas últimas %1 partidas terminadas</translation>
    </message>
    <message>
        <source>older  →  newer</source>
        <translation>antigas  →  recentes</translation>
    </message>
</context>
<context>
    <name>brix::StatisticsWindow</name>
    <message>
        <source>Games in the journal that could not be read: %1. The figures, the charts and the list leave them out.
The file: %2</source>
        <translation>Partidas do diário que não puderam ser lidas: %1. Os números, os gráficos e a lista as deixam de fora.
O arquivo: %2</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Data</translation>
    </message>
    <message>
        <source>Board</source>
        <translation>Tabuleiro</translation>
    </message>
    <message>
        <source>Pegs left</source>
        <translation>Pinos restantes</translation>
    </message>
    <message>
        <source>Outcome</source>
        <translation>Resultado</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Ajuda</translation>
    </message>
    <message>
        <source>Clean</source>
        <translation>Simples</translation>
    </message>
    <message>
        <source>yes</source>
        <translation>sim</translation>
    </message>
    <message>
        <source>Unfinished</source>
        <translation>Inacabada</translation>
    </message>
    <message>
        <source>Record</source>
        <translation>Recorde</translation>
    </message>
    <message>
        <source>Finished</source>
        <translation>Terminada</translation>
    </message>
    <message>
        <source>Brix Statistics</source>
        <translation>Estatísticas do Brix</translation>
    </message>
    <message>
        <source>&amp;Board:</source>
        <translation>&amp;Tabuleiro:</translation>
    </message>
    <message>
        <source>&lt;b&gt;All games&lt;/b&gt;</source>
        <translation>&lt;b&gt;Todas as partidas&lt;/b&gt;</translation>
    </message>
    <message>
        <source>&lt;b&gt;Without help&lt;/b&gt;</source>
        <translation>&lt;b&gt;Sem ajuda&lt;/b&gt;</translation>
    </message>
    <message>
        <source>Games played</source>
        <translation>Partidas jogadas</translation>
    </message>
    <message>
        <source>Games finished</source>
        <translation>Partidas terminadas</translation>
    </message>
    <message>
        <source>One peg in D4 (perfect)</source>
        <translation>Um pino em D4 (perfeito)</translation>
    </message>
    <message>
        <source>One peg elsewhere</source>
        <translation>Um pino em outra casa</translation>
    </message>
    <message>
        <source>Average pegs left</source>
        <translation>Média de pinos restantes</translation>
    </message>
    <message>
        <source>Best pegs left</source>
        <translation>Menos pinos restantes</translation>
    </message>
    <message>
        <source>Longest run of one-peg finishes</source>
        <translation>Maior sequência de finais com um pino</translation>
    </message>
    <message>
        <source>Past games, newest first</source>
        <translation>Partidas anteriores, as mais recentes primeiro</translation>
    </message>
    <message>
        <source>&amp;Replay in Coach</source>
        <translation>&amp;Rever no Treinador</translation>
    </message>
    <message>
        <source>&amp;Export…</source>
        <translation>&amp;Exportar…</translation>
    </message>
    <message>
        <source>The journal cannot be read: %1
The file: %2</source>
        <translation>Não é possível ler o diário: %1
O arquivo: %2</translation>
    </message>
    <message>
        <source>No games yet: every game played from now on is kept here.</source>
        <translation>Nenhuma partida ainda: toda partida jogada a partir de agora fica guardada aqui.</translation>
    </message>
    <message>
        <source>All boards</source>
        <translation>Todos os tabuleiros</translation>
    </message>
    <message>
        <source>&amp;Continue Game</source>
        <translation>&amp;Continuar partida</translation>
    </message>
    <message>
        <source>This game cannot be read from the journal%1.

The file: %2</source>
        <translation>Não é possível ler esta partida do diário%1.

O arquivo: %2</translation>
    </message>
    <message>
        <source>Export Games</source>
        <translation>Exportar partidas</translation>
    </message>
    <message>
        <source>CSV files (*.csv);;All files (*)</source>
        <translation>Arquivos CSV (*.csv);;Todos os arquivos (*)</translation>
    </message>
    <message>
        <source>The games could not be written to %1.</source>
        <translation>Não foi possível gravar as partidas em %1.</translation>
    </message>
</context>
<context>
    <name>brix::frmMenu</name>
    <message>
        <source>Are You Sure You Want To Reset The Scores?</source>
        <translation>Tem certeza de que quer zerar o recorde?</translation>
    </message>
    <message>
        <source>Are You Sure?</source>
        <translation>Tem certeza?</translation>
    </message>
    <message>
        <source>If the Scores are not saved then place a text file called bestscore.ini with %~% on the first line at the folder location of this program.</source>
        <translation>Se o recorde não for salvo, coloque na pasta deste programa um arquivo de texto chamado bestscore.ini com %~% na primeira linha.</translation>
    </message>
    <message>
        <source>The scores could not be reset: bestscore.ini in the program folder cannot be written. The best score stays as it was.</source>
        <translation>Não foi possível zerar o recorde: não dá para gravar o bestscore.ini na pasta do programa. O recorde continua como estava.</translation>
    </message>
    <message>
        <source>Brix Menu</source>
        <translation>Menu do Brix</translation>
    </message>
    <message>
        <source>Play Clean Style</source>
        <translation>Jogar sem skin</translation>
    </message>
    <message>
        <source>Play The Boring Clean Version</source>
        <translation>Jogar a versão simples e sem graça</translation>
    </message>
    <message>
        <source>Select A Skin To Play</source>
        <translation>Escolha uma skin para jogar</translation>
    </message>
    <message>
        <source>Play Skin Style</source>
        <translation>Jogar com skin</translation>
    </message>
    <message>
        <source>Make Sure To First Select A Skin</source>
        <translation>Escolha uma skin primeiro</translation>
    </message>
    <message>
        <source>Download Some Skins At</source>
        <translation>Baixe mais skins em</translation>
    </message>
    <message>
        <source>Brix by the Brix team</source>
        <translation>Brix, da equipe Brix</translation>
    </message>
    <message>
        <source>Best Score</source>
        <translation>Recorde</translation>
    </message>
    <message>
        <source>Click If Scores don&apos;t Show</source>
        <translation>Clique se o recorde não aparecer</translation>
    </message>
    <message>
        <source>Clear Score</source>
        <translation>Zerar</translation>
    </message>
    <message>
        <source>Reset The Score</source>
        <translation>Zerar o recorde</translation>
    </message>
    <message>
        <source>No Scores Found</source>
        <translation>Nenhum recorde encontrado</translation>
    </message>
    <message>
        <source>Something Is Wrong</source>
        <translation>Algo deu errado</translation>
    </message>
    <message>
        <source>Something Is Wrong. No SkinList was found.</source>
        <translation>Algo deu errado. A SkinList não foi encontrada.</translation>
    </message>
    <message>
        <source>No skins in &apos;Skins&apos; folder. Unable to load. Please put skins in the &apos;Skins&apos; folder first.</source>
        <translation>Não há skins na pasta &apos;Skins&apos;. Não é possível carregar. Coloque skins na pasta &apos;Skins&apos; primeiro.</translation>
    </message>
    <message>
        <source>ERROR: No Skins In &apos;Skins&apos; Folder</source>
        <translation>ERRO: nenhuma skin na pasta &apos;Skins&apos;</translation>
    </message>
    <message>
        <source>No Skin was selected.</source>
        <translation>Nenhuma skin foi escolhida.</translation>
    </message>
    <message>
        <source>The skin list cannot be brought up to date: neither RunCheck.bat nor SkinsList.txt can be written in the program folder. The skins of the last listing are offered.</source>
        <translation>Não é possível atualizar a lista de skins: nem RunCheck.bat nem SkinsList.txt podem ser gravados na pasta do programa. São oferecidas as skins da última listagem.</translation>
    </message>
</context>
</TS>
