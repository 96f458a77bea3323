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
    <message>
        <source>Brix: peg solitaire on the 33-hole cross board.

Brix keeps its best score and skin listing beside the program when that folder can be
written; an installed Brix keeps them in $XDG_DATA_HOME/brix (~/.local/share/brix),
whose Skins folder takes the player&apos;s own skins. F1 in any window opens Brix Help.
Licence: GPL-3.0-or-later.</source>
        <extracomment>brix --help: what the program is. Keep the lines within 80 characters, as a terminal shows them.</extracomment>
        <translation>Brix: Resta Um no tabuleiro em cruz de 33 casas.

O Brix guarda o recorde e a lista de skins ao lado do programa quando pode gravar
nessa pasta; um Brix instalado os guarda em $XDG_DATA_HOME/brix (~/.local/share/brix),
cuja pasta Skins recebe as skins do próprio jogador. F1 em qualquer janela abre a Ajuda do Brix.
Licença: GPL-3.0-or-later.</translation>
    </message>
    <message>
        <source>CODE</source>
        <extracomment>brix --help: the --lang option&apos;s value, as the option&apos;s text below names it.</extracomment>
        <translation>CODE</translation>
    </message>
    <message>
        <source>Speak the language %1 (de, fr, pt_BR, ...) for this run instead of the system&apos;s.</source>
        <extracomment>brix --help: what --lang does; %1 is the value&apos;s name, translated above.</extracomment>
        <translation>Usa o idioma %1 (de, fr, pt_BR, ...) nesta sessão em vez do idioma do sistema.</translation>
    </message>
    <message>
        <source>Brix takes no arguments: %1</source>
        <translation>O Brix não aceita argumentos: %1</translation>
    </message>
    <message>
        <source>Brix takes a language code such as de or pt_BR, not &apos;%1&apos;.</source>
        <translation>O Brix espera um código de idioma como de ou pt_BR, não &apos;%1&apos;.</translation>
    </message>
    <message>
        <source>Try &apos;%1&apos;.</source>
        <extracomment>After a command line brix does not take; the command itself stays as it is.</extracomment>
        <translation>Tente &apos;%1&apos;.</translation>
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
        <translation>Próximo problema não resolvido: %1.</translation>
    </message>
    <message>
        <source>Play %1</source>
        <translation>Jogar %1</translation>
    </message>
    <message>
        <source>%1, empty</source>
        <extracomment>Spoken by a screen reader for one hole of the board: its name (A1 to G3), then what it holds.</extracomment>
        <translation>%1, vazia</translation>
    </message>
    <message>
        <source>%1, peg</source>
        <extracomment>Spoken by a screen reader for one hole of the board: its name (A1 to G3), then what it holds.</extracomment>
        <translation>%1, pino</translation>
    </message>
    <message>
        <source>%1, picked up</source>
        <extracomment>Spoken by a screen reader for the hole whose peg the player has picked up to jump with.</extracomment>
        <translation>%1, selecionado</translation>
    </message>
    <message>
        <source>%1 pegs left</source>
        <translation>%1 pinos restantes</translation>
    </message>
    <message numerus="yes">
        <source>%n peg left</source>
        <extracomment>Spoken by a screen reader for the count of pegs left on the board.</extracomment>
        <translation>
            <numerusform>%n pino restante</numerusform>
            <numerusform>%n pinos restantes</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n pegs left</source>
        <translation>
            <numerusform>%n pino restante</numerusform>
            <numerusform>%n pinos restantes</numerusform>
        </translation>
    </message>
    <message>
        <source>Showing every possible jump as an arrow</source>
        <extracomment>Spoken by a screen reader for the &quot;Show All Moves&quot; button or picture, which toggles the arrows.</extracomment>
        <translation>Mostrando cada salto possível como uma seta</translation>
    </message>
    <message>
        <source>Jump arrows hidden</source>
        <translation>Setas de salto ocultas</translation>
    </message>
    <message numerus="yes">
        <source>Brix Problem: %1, %n pegs to %2</source>
        <extracomment>A board&apos;s title while it holds a problem: the problem&apos;s name, its pegs at the start and its goal.</extracomment>
        <translation>
            <numerusform>Problema do Brix: %1, de %n pino a %2</numerusform>
            <numerusform>Problema do Brix: %1, de %n pinos a %2</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Solved: %1, %2 in %n jumps.</source>
        <extracomment>The box that ends a problem reached: the problem&apos;s name, its goal and the count of jumps it took.</extracomment>
        <translation>
            <numerusform>Resolvido: %1, %2 em %n salto.</numerusform>
            <numerusform>Resolvido: %1, %2 em %n saltos.</numerusform>
        </translation>
    </message>
    <message>
        <source>Solved</source>
        <extracomment>The title of the box that ends a problem reached.</extracomment>
        <translation>Resolvido</translation>
    </message>
    <message numerus="yes">
        <source>No jump is left, with %n peg on the board: the goal, %1, was not reached. Undo (Ctrl+Z) or restart (Ctrl+R) to try again.</source>
        <extracomment>The box that ends a problem whose goal was missed: the pegs left and the goal.</extracomment>
        <translation>
            <numerusform>Não há mais saltos, com %n pino no tabuleiro: o objetivo, %1, não foi alcançado. Desfaça (Ctrl+Z) ou reinicie (Ctrl+R) para tentar de novo.</numerusform>
            <numerusform>Não há mais saltos, com %n pinos no tabuleiro: o objetivo, %1, não foi alcançado. Desfaça (Ctrl+Z) ou reinicie (Ctrl+R) para tentar de novo.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>No jump is left, with %n pegs on the board: the goal, %1, was not reached. Undo (Ctrl+Z) or restart (Ctrl+R) to try again.</source>
        <translation>
            <numerusform>Não há mais saltos, com %n pino no tabuleiro: o objetivo, %1, não foi alcançado. Desfaça (Ctrl+Z) ou reinicie (Ctrl+R) para tentar de novo.</numerusform>
            <numerusform>Não há mais saltos, com %n pinos no tabuleiro: o objetivo, %1, não foi alcançado. Desfaça (Ctrl+Z) ou reinicie (Ctrl+R) para tentar de novo.</numerusform>
        </translation>
    </message>
    <message>
        <source>No Jump Left</source>
        <extracomment>The title of the box that ends a problem whose goal was missed.</extracomment>
        <translation>Não há mais saltos</translation>
    </message>
    <message>
        <source>Show All Moves</source>
        <extracomment>The clean board&apos;s button that shows or hides an arrow for every jump; it wraps on two lines.</extracomment>
        <translation>Mostrar jogadas</translation>
    </message>
    <message>
        <source>Pegs  Left</source>
        <extracomment>The clean board&apos;s label beside the count of pegs left; it wraps on two lines in a narrow room.</extracomment>
        <translation>Resto</translation>
    </message>
    <message>
        <source>Brix Play</source>
        <extracomment>The clean board&apos;s title.</extracomment>
        <translation>Partida do Brix</translation>
    </message>
    <message>
        <source>Exit</source>
        <extracomment>Spoken by a screen reader for the skin board&apos;s exit picture.</extracomment>
        <translation>Sair</translation>
    </message>
    <message>
        <source>Brix: The Game</source>
        <extracomment>The skin board&apos;s title, which the window system shows in its task list (the skin has no title bar).</extracomment>
        <translation>Brix: O Jogo</translation>
    </message>
    <message>
        <source>No more moves! You beat or tied the Best Score What is your name?</source>
        <translation>Não há mais jogadas! Você bateu ou empatou o recorde. Qual é o seu nome?</translation>
    </message>
    <message>
        <source>No Moves Left!</source>
        <translation>Acabaram as jogadas!</translation>
    </message>
    <message>
        <source>No more moves! Sorry you did not beat the High Score. Try Again</source>
        <translation>Não há mais jogadas! Que pena, você não bateu o recorde. Tente de novo.</translation>
    </message>
    <message>
        <source>No More Moves</source>
        <translation>Não há mais jogadas</translation>
    </message>
    <message>
        <source>Your score could not be saved to bestscore.ini in the program folder, which cannot be written. The best score stays as it was.</source>
        <translation>Não foi possível salvar sua pontuação no bestscore.ini da pasta do programa, que não pode ser gravada. O recorde continua como estava.</translation>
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
        <source>the goal was lost here, and every one-peg finish with it</source>
        <translation>aqui se perdeu o objetivo, e com ele todo final com um pino</translation>
    </message>
    <message>
        <source>the goal was lost here</source>
        <translation>aqui se perdeu o objetivo</translation>
    </message>
    <message>
        <source>still possible</source>
        <translation>ainda possível</translation>
    </message>
    <message>
        <source>no longer possible</source>
        <translation>não é mais possível</translation>
    </message>
    <message>
        <source>1 peg</source>
        <translation>1 pino</translation>
    </message>
    <message numerus="yes">
        <source>%n pegs</source>
        <translation>
            <numerusform>%n pino</numerusform>
            <numerusform>%n pinos</numerusform>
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
        <translation>Um pino no centro: %1</translation>
    </message>
    <message>
        <source>Jumps that keep a one-peg finish: %1</source>
        <translation>Saltos que mantêm um final com um pino: %1</translation>
    </message>
    <message>
        <source>Brix Coach</source>
        <translation>Treinador do Brix</translation>
    </message>
    <message>
        <source>The game so far:</source>
        <translation>A partida até agora:</translation>
    </message>
    <message>
        <source>Copy game</source>
        <translation>Copiar partida</translation>
    </message>
    <message>
        <source>Show a solution</source>
        <translation>Mostrar uma solução</translation>
    </message>
    <message>
        <source>One peg anywhere: %1</source>
        <translation>Um pino em qualquer casa: %1</translation>
    </message>
    <message>
        <source>%1 of %2</source>
        <extracomment>How many of the jumps possible now keep a one-peg finish: &quot;3 of 4&quot;.</extracomment>
        <translation>%1 de %2</translation>
    </message>
    <message>
        <source>Best finish from here: %1</source>
        <translation>Melhor final daqui: %1</translation>
    </message>
    <message>
        <source>Jumps possible now: %1</source>
        <translation>Saltos possíveis agora: %1</translation>
    </message>
    <message>
        <source>No game is open.</source>
        <translation>Nenhuma partida está aberta.</translation>
    </message>
    <message>
        <source>Pegs left: %1</source>
        <translation>Pinos restantes: %1</translation>
    </message>
    <message>
        <source>Hint: no jump is left.</source>
        <translation>Dica: não há mais saltos.</translation>
    </message>
    <message>
        <source>Hint: no finish with one peg is left. The jump shown keeps the best finish from here, %1.</source>
        <extracomment>%1 is a number of pegs: &quot;2 pegs&quot;.</extracomment>
        <translation>Dica: não há mais final com um pino. O salto mostrado mantém o melhor final daqui, %1.</translation>
    </message>
    <message>
        <source>Start</source>
        <extracomment>The game list&apos;s first line: the position before the first jump.</extracomment>
        <translation>Início</translation>
    </message>
    <message>
        <source>Click to go back to just before this jump</source>
        <translation>Clique para voltar para logo antes deste salto</translation>
    </message>
    <message>
        <source>the last one-peg finish was lost here</source>
        <translation>aqui se perdeu o último final com um pino</translation>
    </message>
    <message>
        <source>the centre finish was lost here, and every one-peg finish with it</source>
        <translation>aqui se perdeu o final no centro, e com ele todo final com um pino</translation>
    </message>
    <message>
        <source>the centre finish was lost here</source>
        <translation>aqui se perdeu o final no centro</translation>
    </message>
    <message>
        <source>Looking for a solution…</source>
        <translation>Procurando uma solução…</translation>
    </message>
    <message>
        <source>No jump is left.</source>
        <translation>Não há mais saltos.</translation>
    </message>
    <message>
        <source>A solution to one peg in the centre is ready: press Redo (Ctrl+Y) to step through it.</source>
        <translation>Uma solução até um pino no centro está pronta: aperte Refazer (Ctrl+Y) para avançar por ela passo a passo.</translation>
    </message>
    <message>
        <source>A solution to one peg in %1 is ready: press Redo (Ctrl+Y) to step through it.</source>
        <extracomment>%1 is the hole of the last peg: &quot;E6&quot;.</extracomment>
        <translation>Uma solução até um pino em %1 está pronta: aperte Refazer (Ctrl+Y) para avançar por ela passo a passo.</translation>
    </message>
    <message>
        <source>A solution to one peg is ready: press Redo (Ctrl+Y) to step through it.</source>
        <translation>Uma solução até um pino está pronta: aperte Refazer (Ctrl+Y) para avançar por ela passo a passo.</translation>
    </message>
    <message>
        <source>No finish with one peg is left; the best line, to %1, is ready: press Redo (Ctrl+Y) to step through it.</source>
        <extracomment>%1 is a number of pegs: &quot;2 pegs&quot;.</extracomment>
        <translation>Não há mais final com um pino; a melhor sequência, até %1, está pronta: aperte Refazer (Ctrl+Y) para avançar por ela passo a passo.</translation>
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
    <message>
        <source>Brix cannot keep its journal of games: a folder named &quot;%1&quot; stands where the file should be.</source>
        <extracomment>%1 is the journal&apos;s file name, journal.sqlite.</extracomment>
        <translation>O Brix não consegue manter seu diário de partidas: há uma pasta chamada &quot;%1&quot; onde deveria estar o arquivo.</translation>
    </message>
    <message>
        <source>Brix cannot keep its journal of games: the file cannot be opened or made there.</source>
        <translation>O Brix não consegue manter seu diário de partidas: o arquivo não pode ser aberto nem criado ali.</translation>
    </message>
    <message>
        <source>Brix cannot keep its journal of games: the file is read-only.</source>
        <translation>O Brix não consegue manter seu diário de partidas: o arquivo é somente leitura.</translation>
    </message>
    <message>
        <source>Brix&apos;s journal of games was damaged: it is not a database Brix can read. It has been kept, renamed to &quot;%1&quot;, and a new journal has been started.</source>
        <extracomment>%1 is the damaged file&apos;s new name, such as journal-damaged-20261213-063000.sqlite.</extracomment>
        <translation>O diário de partidas do Brix estava danificado: não é um banco de dados que o Brix consiga ler. Ele foi mantido, renomeado para &quot;%1&quot;, e um novo diário foi iniciado.</translation>
    </message>
    <message>
        <source>Brix&apos;s journal of games was damaged: it is not a database Brix can read.</source>
        <translation>O diário de partidas do Brix estava danificado: não é um banco de dados que o Brix consiga ler.</translation>
    </message>
    <message>
        <source>Brix cannot write its journal of games: the disk is full, or the file has reached the largest size the system allows.</source>
        <translation>O Brix não consegue gravar seu diário de partidas: o disco está cheio ou o arquivo chegou ao tamanho máximo que o sistema permite.</translation>
    </message>
    <message>
        <source>Brix cannot write its journal of games: another program holds the file locked.</source>
        <translation>O Brix não consegue gravar seu diário de partidas: outro programa está com o arquivo bloqueado.</translation>
    </message>
    <message>
        <source>Brix cannot keep its journal of games: the file was written by a newer Brix.</source>
        <translation>O Brix não consegue manter seu diário de partidas: o arquivo foi gravado por uma versão mais nova do Brix.</translation>
    </message>
    <message>
        <source>Brix cannot keep its journal of games: the file could not be read or written as expected.</source>
        <translation>O Brix não consegue manter seu diário de partidas: não foi possível ler ou gravar o arquivo como esperado.</translation>
    </message>
    <message>
        <source>What was reported: %1</source>
        <extracomment>%1 is what the database reported, in English, for whoever looks into it.</extracomment>
        <translation>Detalhe do erro: %1</translation>
    </message>
    <message>
        <source>The games from now on are kept in the new journal.</source>
        <translation>De agora em diante, as partidas ficam guardadas no novo diário.</translation>
    </message>
    <message>
        <source>You can play on as always, and the best score is kept as before. The games of this session are written as soon as the file can take them again.</source>
        <translation>Você pode continuar jogando como sempre, e o recorde é guardado como antes. As partidas desta sessão serão gravadas assim que o arquivo puder recebê-las de novo.</translation>
    </message>
    <message>
        <source>You can play on as always, and the best score is kept as before. The games of this session are not kept.</source>
        <translation>Você pode continuar jogando como sempre, e o recorde é guardado como antes. As partidas desta sessão não serão guardadas.</translation>
    </message>
    <message>
        <source>The file: %1</source>
        <extracomment>%1 is the journal file&apos;s full path.</extracomment>
        <translation>O arquivo: %1</translation>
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
        <translation>Exibir</translation>
    </message>
    <message>
        <source>100 %	Ctrl+0</source>
        <translation>100%	Ctrl+0</translation>
    </message>
    <message>
        <source>150 %</source>
        <translation>150%</translation>
    </message>
    <message>
        <source>200 %</source>
        <translation>200%</translation>
    </message>
    <message>
        <source>300 %</source>
        <translation>300%</translation>
    </message>
    <message>
        <source>Fit to screen</source>
        <translation>Ajustar à tela</translation>
    </message>
    <message>
        <source>Show the last jump</source>
        <translation>Mostrar o último salto</translation>
    </message>
    <message>
        <source>Animate jumps</source>
        <translation>Animar os saltos</translation>
    </message>
    <message>
        <source>Mark landing holes</source>
        <translation>Marcar casas de chegada</translation>
    </message>
    <message>
        <source>Large hint arrow</source>
        <translation>Seta de dica grande</translation>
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
        <translation>Sinal de mais</translation>
    </message>
    <message>
        <source>Fireplace</source>
        <translation>Lareira</translation>
    </message>
    <message>
        <source>Arrow</source>
        <translation>Seta</translation>
    </message>
    <message>
        <source>Pyramid</source>
        <translation>Pirâmide</translation>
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
        <translation>Seta dupla</translation>
    </message>
    <message>
        <source>Complement %1</source>
        <extracomment>A problem&apos;s name: one hole empty at the start (%1), and the last peg to end in it.</extracomment>
        <translation>Complemento %1</translation>
    </message>
    <message>
        <source>%1 to %2</source>
        <extracomment>A problem&apos;s name: the hole empty at the start (%1), and the hole of the last peg (%2).</extracomment>
        <translation>%1 para %2</translation>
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
        <translation>Médio</translation>
    </message>
    <message>
        <source>Hard</source>
        <translation>Difícil</translation>
    </message>
    <message>
        <source>one peg anywhere</source>
        <translation>um pino em qualquer casa</translation>
    </message>
    <message>
        <source>one peg in %1</source>
        <translation>um pino em %1</translation>
    </message>
    <message>
        <source>The classic %1 shape; finish with %2.</source>
        <extracomment>%1 is the shape&apos;s name, %2 the goal (&quot;one peg in D4&quot;).</extracomment>
        <translation>A forma clássica &quot;%1&quot;; termine com %2.</translation>
    </message>
    <message>
        <source>The standard game, as the menu starts it: every hole but %1 starts with a peg; finish with %2.</source>
        <translation>A partida padrão, como o menu a inicia: todas as casas menos %1 começam com um pino; termine com %2.</translation>
    </message>
    <message>
        <source>Every hole but %1 starts with a peg; finish with %2.</source>
        <translation>Todas as casas menos %1 começam com um pino; termine com %2.</translation>
    </message>
    <message>
        <source>The board has no peg.</source>
        <translation>O tabuleiro não tem nenhum pino.</translation>
    </message>
    <message>
        <source>The start is already the goal: there is nothing to play.</source>
        <translation>O início já é o objetivo: não há nada para jogar.</translation>
    </message>
    <message>
        <source>No jump is possible, and the board is not %1.</source>
        <extracomment>%1 is the goal (&quot;one peg in D4&quot;).</extracomment>
        <translation>Nenhum salto é possível, e o tabuleiro não está no objetivo (%1).</translation>
    </message>
    <message>
        <source>At least two pegs always remain: no jump changes the position class (which of the board&apos;s diagonal lines, taken three apart, hold an odd number of pegs), and no single peg has this start&apos;s class.</source>
        <translation>Sempre restam pelo menos dois pinos: nenhum salto muda a classe da posição (quais das linhas diagonais do tabuleiro, tomadas de três em três, têm um número ímpar de pinos), e nenhum pino sozinho tem a classe deste início.</translation>
    </message>
    <message>
        <source>One peg can never end in %1: no jump changes the position class (which of the board&apos;s diagonal lines, taken three apart, hold an odd number of pegs), and a peg in %1 is of another class than this start.</source>
        <translation>Um pino nunca pode terminar em %1: nenhum salto muda a classe da posição (quais das linhas diagonais do tabuleiro, tomadas de três em três, têm um número ímpar de pinos), e um pino em %1 é de outra classe que este início.</translation>
    </message>
    <message>
        <source>No peg stands an even number of steps from %1 both across and up, and no jump ever puts one there again, so no peg can land in %1.</source>
        <translation>Nenhum pino está a um número par de passos de %1 tanto na horizontal quanto na vertical, e nenhum salto volta a pôr um pino ali, então nenhum pino pode chegar a %1.</translation>
    </message>
    <message>
        <source>The pegs stand too far from %1: weighing each peg 0.618 to the power of its steps from %1, no jump makes the total grow, and this start weighs less than one peg in %1.</source>
        <translation>Os pinos estão longe demais de %1: se cada pino pesa 0.618 elevado aos seus passos até %1, nenhum salto faz o total crescer, e este início pesa menos que um pino em %1.</translation>
    </message>
    <message>
        <source>The engine tried every way of playing this start: none ends with %1.</source>
        <extracomment>%1 is the goal (&quot;one peg in D4&quot;).</extracomment>
        <translation>O motor tentou todas as maneiras de jogar este início: nenhuma termina com %1.</translation>
    </message>
    <message>
        <source>a space</source>
        <translation>um espaço</translation>
    </message>
    <message>
        <source>a tab</source>
        <translation>uma tabulação</translation>
    </message>
    <message>
        <source>byte 0x%1</source>
        <extracomment>A character that cannot be shown, by its value: &quot;byte 0x0d&quot;.</extracomment>
        <translation>o byte 0x%1</translation>
    </message>
    <message>
        <source>the position is empty</source>
        <translation>a posição está vazia</translation>
    </message>
    <message>
        <source>the position has no peg</source>
        <translation>a posição não tem nenhum pino</translation>
    </message>
    <message>
        <source>a position line has %1 characters, one per hole from A1 to G3, but this one has %2</source>
        <translation>uma linha de posição tem %1 caracteres, um por casa de A1 a G3, mas esta tem %2</translation>
    </message>
    <message>
        <source>character %1 (hole %2) is %3; use &apos;o&apos; for a peg and &apos;.&apos; for an empty hole</source>
        <extracomment>%3 is the character found: &quot;&apos;x&apos;&quot;, &quot;a space&quot;, &quot;a tab&quot; or &quot;byte 0x0d&quot;.</extracomment>
        <translation>o caractere %1 (casa %2) é %3; use &apos;o&apos; para um pino e &apos;.&apos; para uma casa vazia</translation>
    </message>
    <message>
        <source>a board picture has %1 rows, row 7 first, but this one has %2</source>
        <translation>um desenho do tabuleiro tem %1 linhas, a linha 7 primeiro, mas este tem %2</translation>
    </message>
    <message>
        <source>row %1 of the picture is wider than the %2 columns A to G</source>
        <translation>a linha %1 do desenho é mais larga que as %2 colunas de A a G</translation>
    </message>
    <message>
        <source>row %1 of the picture, column %2 is off the board and must be a space, not %3</source>
        <extracomment>%3 is the character found: &quot;&apos;x&apos;&quot;, &quot;a tab&quot; or &quot;byte 0x0d&quot;.</extracomment>
        <translation>linha %1 do desenho, coluna %2: fica fora do tabuleiro e deve ser um espaço, não %3</translation>
    </message>
    <message>
        <source>row %1 of the picture, column %2 (hole %3) is %4; use &apos;o&apos; for a peg and &apos;.&apos; for an empty hole</source>
        <extracomment>%4 is the character found: &quot;&apos;x&apos;&quot;, &quot;a space&quot;, &quot;a tab&quot; or &quot;byte 0x0d&quot;.</extracomment>
        <translation>linha %1 do desenho, coluna %2 (casa %3): é %4; use &apos;o&apos; para um pino e &apos;.&apos; para uma casa vazia</translation>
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
        <translation>✓ Com ajuda</translation>
    </message>
    <message>
        <source>Solved with a hint or the coach&apos;s solution shown: solve it without them for the full mark</source>
        <translation>Resolvido com uma dica ou com a solução do Treinador à vista: resolva sem elas para ganhar a marca completa</translation>
    </message>
    <message>
        <source>%1 of %2 solved</source>
        <translation>%1 de %2 resolvidos</translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <extracomment>A level of the problems list and how many problems it has: &quot;Easy (12)&quot;.</extracomment>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <source>Brix Problems</source>
        <translation>Problemas do Brix</translation>
    </message>
    <message>
        <source>Problem</source>
        <translation>Problema</translation>
    </message>
    <message>
        <source>Start</source>
        <extracomment>Column: the picture of the problem&apos;s start.</extracomment>
        <translation>Início</translation>
    </message>
    <message>
        <source>Goal</source>
        <extracomment>Column: the picture of the hole the last peg must end in.</extracomment>
        <translation>Objetivo</translation>
    </message>
    <message>
        <source>Solved</source>
        <extracomment>Column: the player&apos;s mark, and a level&apos;s &quot;3 of 12 solved&quot;.</extracomment>
        <translation>Resolvido</translation>
    </message>
    <message>
        <source>Moves</source>
        <extracomment>Column: the fewest moves (a peg&apos;s run of jumps counting once) of the player&apos;s solution.</extracomment>
        <translation>Jogadas</translation>
    </message>
    <message>
        <source>Play on the clean board</source>
        <translation>Jogar no tabuleiro simples</translation>
    </message>
    <message>
        <source>Play on the skin board</source>
        <translation>Jogar no tabuleiro com skin</translation>
    </message>
    <message>
        <source>Your own problem</source>
        <translation>Seu próprio problema</translation>
    </message>
    <message>
        <source>The start as a picture of the board: 7 rows from the top, &apos;o&apos; for a peg, &apos;.&apos; for an empty hole, a space where the board has no hole. The goal: the hole of the last peg (A1 to G3), or &quot;anywhere&quot;.</source>
        <extracomment>&quot;anywhere&quot; is what the player types: keep it in English, as the goal box reads only that.</extracomment>
        <translation>O início como um desenho do tabuleiro: 7 linhas de cima para baixo, &apos;o&apos; para um pino, &apos;.&apos; para uma casa vazia e um espaço onde o tabuleiro não tem casa. O objetivo: a casa do último pino (A1 a G3), ou &quot;anywhere&quot;.</translation>
    </message>
    <message>
        <source>Goal:</source>
        <translation>Objetivo:</translation>
    </message>
    <message>
        <source>Check</source>
        <translation>Verificar</translation>
    </message>
    <message>
        <source>Play it on the clean board</source>
        <translation>Jogá-lo no tabuleiro simples</translation>
    </message>
    <message>
        <source>Play it on the skin board</source>
        <translation>Jogá-lo no tabuleiro com skin</translation>
    </message>
    <message>
        <source>anywhere</source>
        <extracomment>The goal column of a problem whose last peg may end in any hole.</extracomment>
        <translation>qualquer casa</translation>
    </message>
    <message>
        <source>✓ Solved</source>
        <translation>✓ Resolvido</translation>
    </message>
    <message>
        <source>The goal is a hole&apos;s name, A1 to G3, or &quot;anywhere&quot;.</source>
        <extracomment>&quot;anywhere&quot; is what the player types: keep it in English, as the goal box reads only that.</extracomment>
        <translation>O objetivo é o nome de uma casa, de A1 a G3, ou &quot;anywhere&quot;.</translation>
    </message>
    <message>
        <source>Your problem</source>
        <translation>Seu problema</translation>
    </message>
    <message>
        <source>Refused: %1</source>
        <translation>Recusado: %1</translation>
    </message>
    <message>
        <source>Checking…</source>
        <translation>Verificando…</translation>
    </message>
    <message numerus="yes">
        <source>Soluble: the engine found a way in %n jumps.</source>
        <translation>
            <numerusform>Tem solução: o motor encontrou um caminho em %n salto.</numerusform>
            <numerusform>Tem solução: o motor encontrou um caminho em %n saltos.</numerusform>
        </translation>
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
    <name>brix::SkinLoader</name>
    <message>
        <source>The skin &apos;%1&apos; cannot be loaded: its file &apos;%2&apos; is missing or cannot be read.</source>
        <extracomment>A skin&apos;s name, then one of its bitmap files.</extracomment>
        <translation>Não é possível carregar a skin &apos;%1&apos;: o arquivo &apos;%2&apos; não existe ou não pode ser lido.</translation>
    </message>
    <message>
        <source>The skin &apos;%1&apos; cannot be loaded: its file &apos;%2&apos; is not a picture that can be read.</source>
        <translation>Não é possível carregar a skin &apos;%1&apos;: o arquivo &apos;%2&apos; não é uma imagem que possa ser lida.</translation>
    </message>
    <message>
        <source>The skin &apos;%1&apos; cannot be loaded: its file &apos;%2&apos; is too large (%3 x %4 pixels; a skin bitmap may have at most %5 x %5).</source>
        <translation>Não é possível carregar a skin &apos;%1&apos;: o arquivo &apos;%2&apos; é grande demais (%3 x %4 pixels; um bitmap de skin pode ter no máximo %5 x %5).</translation>
    </message>
    <message>
        <source>The skin &apos;%1&apos; cannot be loaded: its file &apos;%2&apos; is cut short (%3 bytes where its header needs %4).</source>
        <translation>Não é possível carregar a skin &apos;%1&apos;: o arquivo &apos;%2&apos; está incompleto (%3 bytes, mas o cabeçalho precisa de %4).</translation>
    </message>
    <message>
        <source>The skin &apos;%1&apos; cannot be loaded: its file &apos;%2&apos; makes the skin too large (%3 pixels in all; a skin may have at most %4).</source>
        <translation>Não é possível carregar a skin &apos;%1&apos;: o arquivo &apos;%2&apos; deixa a skin grande demais (%3 pixels no total; uma skin pode ter no máximo %4).</translation>
    </message>
    <message>
        <source>The skin &apos;%1&apos; cannot be loaded: its name is not a folder inside &apos;Skins&apos;.</source>
        <translation>Não é possível carregar a skin &apos;%1&apos;: o nome dela não é uma pasta dentro de &apos;Skins&apos;.</translation>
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
