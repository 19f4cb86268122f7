<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN">
<context>
    <name>TAboutDlg</name>
    <message>
        <source>About</source>
        <translation>关于</translation>
    </message>
    <message>
        <source>Chinese Checkers
written by
the Hop Across team</source>
        <translation>跳棋
由 Hop Across 团队
编写</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>确定</translation>
    </message>
</context>
<context>
    <name>TConfigDlg</name>
    <message>
        <source>Configuration</source>
        <translation>设置</translation>
    </message>
    <message>
        <source>Player 1</source>
        <translation>玩家 1</translation>
    </message>
    <message>
        <source>Choose Player 1</source>
        <translation>选择玩家 1</translation>
    </message>
    <message>
        <source>PLAYER</source>
        <translation>玩家</translation>
    </message>
    <message>
        <source>COMPUTER</source>
        <translation>电脑</translation>
    </message>
    <message>
        <source>Player 2</source>
        <translation>玩家 2</translation>
    </message>
    <message>
        <source>Choose Player 2</source>
        <translation>选择玩家 2</translation>
    </message>
    <message>
        <source>Heuristic</source>
        <translation>启发式</translation>
    </message>
    <message>
        <source>Higher the heuristic , the better the computer will play.</source>
        <translation>启发式越高，电脑下得越好。</translation>
    </message>
    <message>
        <source>Optimizations</source>
        <translation>优化</translation>
    </message>
    <message>
        <source>These options speed up the search process for a computer player.It is recommended to switch them on.</source>
        <translation>这些选项能加快电脑玩家的搜索。建议打开。</translation>
    </message>
    <message>
        <source>These options speed up the search process for a computer player. It is recommended to switch them on.</source>
        <translation>这些选项能加快电脑玩家的搜索。建议打开。</translation>
    </message>
    <message>
        <source>Plies</source>
        <translation>层数</translation>
    </message>
    <message>
        <source>This decides the depth of foresight. Higher depth takes more time.</source>
        <translation>决定向前看多少步。越深，耗时越长。</translation>
    </message>
    <message>
        <source>No. of blinks</source>
        <translation>闪烁次数</translation>
    </message>
    <message>
        <source>Number of blinks computer will make to indicate its next move before moving.</source>
        <translation>电脑走棋前闪烁几次，提示它的下一步。</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>确定</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <translation>%1，%2</translation>
    </message>
    <message>
        <source>Rules</source>
        <translation>规则</translation>
    </message>
    <message>
        <source>The rules of the next game: Classic, or Tournament, under which every game ends</source>
        <translation>下一局的规则：经典，或每局都会结束的锦标赛</translation>
    </message>
    <message>
        <source>Players</source>
        <translation>玩家数</translation>
    </message>
    <message>
        <source>How many play: two, three, four or six.</source>
        <translation>几人对局：二、三、四或六人。</translation>
    </message>
    <message>
        <source>Seats</source>
        <translation>座位</translation>
    </message>
    <message>
        <source>Choose the seat whose settings the left column shows.</source>
        <translation>选择左栏显示其设置的座位。</translation>
    </message>
    <message>
        <source>H2 to H5 play only in games of two players.</source>
        <translation>H2 至 H5 只用于两人对局。</translation>
    </message>
    <message>
        <source>Player %1, computer</source>
        <translation>玩家 %1：电脑</translation>
    </message>
    <message>
        <source>Player %1, human</source>
        <translation>玩家 %1：真人</translation>
    </message>
    <message>
        <source>Player %1</source>
        <translation>玩家 %1</translation>
    </message>
</context>
<context>
    <name>Tcc</name>
    <message>
        <source>Chinese Checkers</source>
        <translation>跳棋</translation>
    </message>
    <message>
        <source>Turn : Player</source>
        <translation>轮到：玩家</translation>
    </message>
    <message>
        <source>Game in Progress : No</source>
        <translation>对局进行中：否</translation>
    </message>
    <message>
        <source>Player 2</source>
        <translation>玩家 2</translation>
    </message>
    <message>
        <source>Player 1</source>
        <translation>玩家 1</translation>
    </message>
    <message>
        <source>Configure</source>
        <translation>设置</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>开始</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>暂停</translation>
    </message>
    <message>
        <source>Commentary</source>
        <translation>解说</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>帮助</translation>
    </message>
    <message>
        <source>About...</source>
        <translation>关于...</translation>
    </message>
    <message>
        <source>There is no such file in the folder %1.</source>
        <translation>文件夹 %1 中没有这个文件。</translation>
    </message>
    <message>
        <source>xdg-open, which opens web pages, could not be started: %1</source>
        <translation>无法启动用于打开网页的 xdg-open：%1</translation>
    </message>
    <message>
        <source>xdg-open failed: %1</source>
        <translation>xdg-open 失败：%1</translation>
    </message>
    <message>
        <source>xdg-open failed with status %1.</source>
        <translation>xdg-open 失败，退出状态为 %1。</translation>
    </message>
    <message>
        <source>xdg-open ended abnormally.</source>
        <translation>xdg-open 异常退出。</translation>
    </message>
    <message>
        <source>Unable to open help file %1</source>
        <translation>无法打开帮助文件 %1</translation>
    </message>
    <message>
        <source>Player %1</source>
        <translation>玩家 %1</translation>
    </message>
</context>
<context>
    <name>Tcommentarydlg</name>
    <message>
        <source>Commentary</source>
        <translation>解说</translation>
    </message>
    <message>
        <source>Player 1</source>
        <translation>玩家 1</translation>
    </message>
    <message>
        <source>Player 2</source>
        <translation>玩家 2</translation>
    </message>
    <message>
        <source>Heuristic :</source>
        <translation>启发式：</translation>
    </message>
    <message>
        <source>Movegenopt :</source>
        <translation>走法优化：</translation>
    </message>
    <message>
        <source>Mode :</source>
        <translation>模式：</translation>
    </message>
    <message>
        <source>Plies :</source>
        <translation>层数：</translation>
    </message>
    <message>
        <source>No. of nodes :</source>
        <translation>节点数：</translation>
    </message>
    <message>
        <source>No. of Nodes:</source>
        <translation>节点数：</translation>
    </message>
    <message>
        <source>Total</source>
        <translation>总计</translation>
    </message>
    <message>
        <source>Average</source>
        <translation>平均</translation>
    </message>
    <message>
        <source>Time :</source>
        <translation>时间：</translation>
    </message>
    <message>
        <source>Total Time :</source>
        <translation>总时间：</translation>
    </message>
    <message>
        <source>Average Time:</source>
        <translation>平均时间：</translation>
    </message>
    <message>
        <source>Player 1 wins !</source>
        <translation>玩家 1 获胜！</translation>
    </message>
    <message>
        <source>Player 2 wins !</source>
        <translation>玩家 2 获胜！</translation>
    </message>
    <message>
        <source>Game in Progress</source>
        <translation>对局进行中</translation>
    </message>
    <message>
        <source>Player %d is human</source>
        <translation>玩家 %d 是真人</translation>
    </message>
    <message>
        <source>Player %d is computer</source>
        <translation>玩家 %d 是电脑</translation>
    </message>
    <message>
        <source>Heur : %s</source>
        <translation>启发式：%s</translation>
    </message>
    <message>
        <source>Optimization : Yes</source>
        <translation>优化：是</translation>
    </message>
    <message>
        <source>Optimization : No</source>
        <translation>优化：否</translation>
    </message>
    <message>
        <source>Plies : %d</source>
        <translation>层数：%d</translation>
    </message>
    <message>
        <source>Mode : Sort</source>
        <translation>模式：排序</translation>
    </message>
    <message>
        <source>Mode : Best</source>
        <translation>模式：最佳优先</translation>
    </message>
    <message>
        <source>Mode : None</source>
        <translation>模式：无</translation>
    </message>
    <message>
        <source>Nodes : %lld</source>
        <translation>节点：%lld</translation>
    </message>
    <message>
        <source>Total Nodes : %lld</source>
        <translation>总节点：%lld</translation>
    </message>
    <message>
        <source>Average Nodes : %lld</source>
        <translation>平均节点：%lld</translation>
    </message>
    <message>
        <source>Time : %d</source>
        <translation>时间：%d</translation>
    </message>
    <message>
        <source>Total Time : %d</source>
        <translation>总时间：%d</translation>
    </message>
    <message>
        <source>Average Time : %d</source>
        <translation>平均时间：%d</translation>
    </message>
    <message>
        <source>Player %1</source>
        <translation>玩家 %1</translation>
    </message>
    <message>
        <source>1st: Player %1</source>
        <translation>第1名：玩家 %1</translation>
    </message>
    <message>
        <source>2nd: Player %1</source>
        <translation>第2名：玩家 %1</translation>
    </message>
    <message>
        <source>3rd: Player %1</source>
        <translation>第3名：玩家 %1</translation>
    </message>
    <message>
        <source>4th: Player %1</source>
        <translation>第4名：玩家 %1</translation>
    </message>
    <message>
        <source>5th: Player %1</source>
        <translation>第5名：玩家 %1</translation>
    </message>
    <message>
        <source>6th: Player %1</source>
        <translation>第6名：玩家 %1</translation>
    </message>
</context>
<context>
    <name>boardaccessible</name>
    <message>
        <source>Board</source>
        <translation>棋盘</translation>
    </message>
    <message>
        <source>destination</source>
        <translation>目标位置</translation>
    </message>
    <message>
        <source>Player 1 piece</source>
        <translation>玩家 1 的棋子</translation>
    </message>
    <message>
        <source>Player 2 piece</source>
        <translation>玩家 2 的棋子</translation>
    </message>
    <message>
        <source>empty</source>
        <translation>空</translation>
    </message>
    <message>
        <source>Row %1, hole %2: %3</source>
        <translation>第 %1 行，第 %2 孔：%3</translation>
    </message>
    <message>
        <source>Player %1 piece</source>
        <translation>玩家 %1 的棋子</translation>
    </message>
</context>
<context>
    <name>chinesecheckers</name>
    <message>
        <source>Qt: the windowing system plugin, e.g. xcb, wayland or offscreen.</source>
        <translation>Qt：窗口系统插件，例如 xcb、wayland 或 offscreen。</translation>
    </message>
    <message>
        <source>name</source>
        <translation>名称</translation>
    </message>
    <message>
        <source>Qt (X11): the X display to use.</source>
        <translation>Qt (X11)：要使用的 X 显示。</translation>
    </message>
    <message>
        <source>display</source>
        <translation>显示</translation>
    </message>
    <message>
        <source>Qt: the widget style, e.g. Fusion.</source>
        <translation>Qt：控件风格，例如 Fusion。</translation>
    </message>
    <message>
        <source>style</source>
        <translation>风格</translation>
    </message>
    <message>
        <source>Qt: a style sheet file for the windows.</source>
        <translation>Qt：窗口的样式表文件。</translation>
    </message>
    <message>
        <source>file</source>
        <translation>文件</translation>
    </message>
    <message>
        <source>Qt: lays the windows out from right to left.</source>
        <translation>Qt：从右到左排列窗口。</translation>
    </message>
    <message>
        <source>Qt: the main window&apos;s geometry, e.g. 600x580+0+0.</source>
        <translation>Qt：主窗口的几何尺寸，例如 600x580+0+0。</translation>
    </message>
    <message>
        <source>geometry</source>
        <translation>几何</translation>
    </message>
    <message>
        <source>Qt: the main window&apos;s title.</source>
        <translation>Qt：主窗口的标题。</translation>
    </message>
    <message>
        <source>title</source>
        <translation>标题</translation>
    </message>
    <message>
        <source>chinesecheckers: %1 Try &apos;chinesecheckers --help&apos;.</source>
        <translation>chinesecheckers：%1 请试试 &apos;chinesecheckers --help&apos;。</translation>
    </message>
    <message>
        <source>chinesecheckers: unexpected argument &apos;%1&apos;. Try &apos;chinesecheckers --help&apos;.</source>
        <translation>chinesecheckers：意外的参数 &apos;%1&apos;。请试试 &apos;chinesecheckers --help&apos;。</translation>
    </message>
    <message>
        <source>Unexpected error</source>
        <translation>意外错误</translation>
    </message>
    <message>
        <source>Chinese checkers for 2, 3, 4 or 6 players on the 121-hole star: each player
is a human playing with the mouse or the computer, at random or by
alpha-beta search. The turn goes clockwise round the star from the bottom
point; with more than two, a player who fills its goal point takes the
next place and the others play on.

Keys: Ctrl+Z takes back moves until a person is to move again (against the
computer: its moves and yours); H shows a hint, the move the computer would
play for you.
On your turn the arrow keys move a cursor over the holes, Space or Enter
acts as a click on the hole under it, and Escape puts a picked-up piece
back; Tab goes through the buttons.

Help opens the page index.htm in the current working directory; the
desktop entry starts the game in %1,
where the page is installed.</source>
        <translation>2、3、4 或 6 人玩的跳棋，棋盘为 121 孔的六角星：每位玩家由用鼠标下棋的
真人或电脑执掌，电脑随机走棋或用 alpha-beta 搜索走棋。轮次从下方的角开始，
绕棋盘顺时针进行；多于两人时，占满目标角的玩家获得下一个名次，其余玩家继续。

按键：Ctrl+Z 悔棋，撤回棋步直到再次轮到人下棋（对电脑时：撤回它的棋步和你的一步）；
H 给出提示，即电脑替你会走的一步。
轮到你时，方向键在孔之间移动光标，空格或回车相当于点击光标下的孔，
Esc 把拿起的棋子放回去；Tab 在按钮之间切换。

“帮助”打开当前工作目录中的页面 index_zh_CN.htm（没有时为 index.htm）；
桌面启动项在 %1 中启动游戏，
页面就安装在那里。</translation>
    </message>
    <message>
        <source>chinesecheckers: cannot write standard output: %1</source>
        <translation>chinesecheckers：无法写入标准输出：%1</translation>
    </message>
    <message>
        <source>chinesecheckers: cannot write standard output</source>
        <translation>chinesecheckers：无法写入标准输出</translation>
    </message>
    <message>
        <source>chinesecheckers: cannot open a window: %1</source>
        <translation>chinesecheckers：无法打开窗口：%1</translation>
    </message>
    <message>
        <source>chinesecheckers: DISPLAY is not set; xvfb-run runs the game on a virtual display</source>
        <translation>chinesecheckers：未设置 DISPLAY；xvfb-run 可在虚拟显示器上运行游戏</translation>
    </message>
    <message>
        <source>chinesecheckers: the window systems here: %1</source>
        <translation>chinesecheckers：此处可用的窗口系统：%1</translation>
    </message>
    <message>
        <source>Usage: chinesecheckers [options]</source>
        <translation>用法：chinesecheckers [选项]</translation>
    </message>
    <message>
        <source>Options:</source>
        <translation>选项：</translation>
    </message>
    <message>
        <source>Displays help on commandline options.</source>
        <translation>显示命令行选项的帮助。</translation>
    </message>
    <message>
        <source>Displays help including Qt specific options.</source>
        <translation>显示包括 Qt 专用选项在内的帮助。</translation>
    </message>
    <message>
        <source>Displays version information.</source>
        <translation>显示版本信息。</translation>
    </message>
    <message>
        <source>Configuration chooses the rules of the next game: Classic, the default,
which a side wins by filling its goal point, or Tournament, the rules of
the rating lists of computer players, under which every game ends: a
piece in its goal point stays there, a full goal point with pieces of the
other side among its own also wins (anti-block), and a game is drawn on
equal turns, by a position that comes a third time, after 240 moves, or
when the side to move cannot move. With 3, 4 or 6 players a game ends
after 600, 700 or 900 moves under either rules, and a game that ends so
places the players left by how far their pieces still have to go.</source>
        <translation>设置可选择下一局的规则：经典（默认），占满目标营地的一方获胜；或锦标赛，
即电脑玩家评级榜的规则，每局都会结束：进入目标营地的棋子只能留在营地内，
目标营地被占满且其中有对方棋子时也获胜（反阻挡），双方在相同回合数内完成、
同一局面第三次出现、走满 240 步，或轮到走棋的一方无棋可走时，为和棋。
3、4 或 6 人时，无论按哪种规则，走满 600、700 或 900 步对局结束；这样结束的一局，按其余玩家的
棋子离目标还有多远排定名次。</translation>
    </message>
</context>
<context>
    <name>cli</name>
    <message>
        <source>usage</source>
        <translation>用法</translation>
    </message>
    <message>
        <source>OPTIONS</source>
        <translation>选项</translation>
    </message>
    <message>
        <source>SUBCOMMAND</source>
        <translation>命令</translation>
    </message>
    <message>
        <source>Positionals</source>
        <translation>位置参数</translation>
    </message>
    <message>
        <source>REQUIRED</source>
        <translation>必需</translation>
    </message>
    <message>
        <source>Needs</source>
        <translation>需要</translation>
    </message>
    <message>
        <source>Excludes</source>
        <translation>不可同用</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>选项</translation>
    </message>
    <message>
        <source>Exit status: 0 done; 1 a read or write failed (also a closed pipe) or
the run could not go on; 2 bad usage or unreadable input.</source>
        <translation>退出状态：0 完成；1 读写失败（包括管道已关闭）或运行无法继续；
2 用法错误或输入无法读取。</translation>
    </message>
    <message>
        <source>The computer player of Chinese checkers without the window.</source>
        <translation>无窗口的跳棋电脑玩家。</translation>
    </message>
    <message>
        <source>Print this help message and exit</source>
        <translation>显示此帮助信息并退出</translation>
    </message>
    <message>
        <source>Display program version information and exit</source>
        <translation>显示程序版本信息并退出</translation>
    </message>
    <message>
        <source>Run &apos;chinesecheckers-cli COMMAND --help&apos; for the options of a command.</source>
        <translation>运行 &apos;chinesecheckers-cli 命令 --help&apos; 查看某个命令的选项。</translation>
    </message>
    <message>
        <source>Subcommands</source>
        <translation>命令</translation>
    </message>
    <message>
        <source>The computer&apos;s move for each position read from standard input, one a
line: the side to move (o or r), one space, and the board as its 289 cell
letters in index order (index = row * 17 + column, row 0 at the top): o
and r for the pieces, c for an empty hole, 0 for a position outside the
star. Each side has ten pieces.

For each position prints one line
  FROM TO NODES MICROS
the cells of the computer&apos;s move (-1 -1 when the side has no move), the
positions the search created and the search&apos;s time in microseconds. When a
side has already filled its goal camp, the game is over and the line reads
  game over: o has won
(or r) instead.

A search that meets positions with 100 or more moves searches each with
its first 100 and says so once for the input line, on standard error:
  line N: Movegen overflow at K positions ...

The player is given as --player H4:3 (as in match) or, the same, as
--heuristic 3 --plies 3; the three speed options are on unless turned off.
--heuristic K: 1 &quot;%1&quot;, 2 &quot;%2&quot;,
3 &quot;%3&quot;, 4 &quot;%4&quot; or 5 &quot;%5&quot;
(which also stops at 2000 ms per move, or as --player H6:8,ms=N says).</source>
        <translation>对从标准输入读取的每个局面（每行一个）给出电脑的走法：行棋的一方（o 或 r）、
一个空格，以及按索引顺序排列的棋盘 289 个格子字母（索引 = 行 * 17 + 列，
第 0 行在最上方）：o 和 r 表示棋子，c 表示空孔，0 表示星形之外的位置。
每方有十枚棋子。

对每个局面输出一行
  FROM TO NODES MICROS
即电脑走法的起止格子（该方无棋可走时为 -1 -1）、搜索生成的局面数和搜索用时
（微秒）。若某方已填满其目标营地，则对局已结束，该行改为
  game over: o has won
（或 r）。

搜索遇到有 100 种或更多走法的局面时，每个局面只搜索前 100 种，并对每个输入行
在标准错误输出上提示一次：
  line N: Movegen overflow at K positions ...

玩家写作 --player H4:3（与 match 相同），或等价地写作
--heuristic 3 --plies 3；三个加速选项除非关闭，否则都是开启的。
--heuristic K：1 “%1”、2 “%2”、
3 “%3”、4 “%4” 或 5 “%5”
（5 还会在每步 2000 毫秒时停止，或按 --player H6:8,ms=N 的设定）。</translation>
    </message>
    <message>
        <source>the computer&apos;s move for positions read from standard input</source>
        <translation>对从标准输入读取的局面给出电脑的走法</translation>
    </message>
    <message>
        <source>the computer player, as in match: H4:3, H5:4,nosort</source>
        <translation>电脑玩家，写法同 match：H4:3、H5:4,nosort</translation>
    </message>
    <message>
        <source>the heuristic setting, 1 to 5 (below)</source>
        <translation>启发式设置，1 到 5（见下文）</translation>
    </message>
    <message>
        <source>search depth in plies, at most %1; 1 or less searches one ply</source>
        <translation>搜索深度（层数），最多 %1；1 或更小则搜索一层</translation>
    </message>
    <message>
        <source>switch off &quot;%1&quot; (search backward moves too)</source>
        <translation>关闭“%1”（也搜索后退的走法）</translation>
    </message>
    <message>
        <source>switch off &quot;%1&quot;</source>
        <translation>关闭“%1”</translation>
    </message>
    <message>
        <source>Plays games between two computer players, in pairs: each pair starts twice
from the same opening, the first player (--p1) being Player 1 (green, from
the bottom point, moving first) in the first game and the second player
(--p2) in the other, so that the first move&apos;s advantage cancels out. Every
move after the opening is chosen as the game&apos;s computer player chooses it.

PLAYER is H&lt;heuristic&gt;[:&lt;plies&gt;][,noopt][,nosort][,nobest]
  H1 .. H6  the heuristic, as in the configuration dialog: H1 random,
            H2 vertical, H3 H2 + horizontal, H4 H3 + split, H5 H4 + back moves,
            H6 the Expert
  :plies    search depth, 1 to %1 (default 3; a random player does not search)
  ,noopt    &quot;%2&quot; off
  ,nosort   &quot;%3&quot; off
  ,nobest   &quot;%4&quot; off
  The three options are on unless turned off, as in the game.
  ,ms=N     H6 only: at most N milliseconds per move (default 2000, as in the game)
  ,nodes=N  H6 only: at most N positions per move (default no limit)
  ,distance=N ,home=N ,lag=N ,walled=N
            H6 only: the weights of its evaluation (in the game 8, 6, 8, 64)
  Examples: H1   H4:3   H2:1   H5:4,nosort   H3:5,noopt,nosort,nobest   H6:8,ms=250</source>
        <translation>让两个电脑玩家成对对局：每对从同一开局开始两次，第一个玩家（--p1）在第一局中
是玩家 1（绿色，从下方的角出发，先走），第二个玩家（--p2）在另一局中是玩家 1，
从而抵消先手优势。开局之后的每一步都按游戏中电脑玩家的方式选择。

玩家的写法为 H&lt;heuristic&gt;[:&lt;plies&gt;][,noopt][,nosort][,nobest]
  H1 .. H6  启发式，与配置对话框中相同：H1 随机，H2 纵向，
            H3 H2 + 横向，H4 H3 + 布局，H5 H4 + 殿后，H6 专家
  :plies    搜索深度，1 到 %1（默认 3；随机玩家不搜索）
  ,noopt    关闭“%2”
  ,nosort   关闭“%3”
  ,nobest   关闭“%4”
  这三个选项除非关闭，否则都是开启的，与游戏中相同。
  ,ms=N     仅限 H6：每步最多 N 毫秒（默认 2000，与游戏中相同）
  ,nodes=N  仅限 H6：每步最多 N 个局面（默认不限）
  ,distance=N ,home=N ,lag=N ,walled=N
            仅限 H6：其评估的权重（游戏中为 8、6、8、64）
  示例：H1   H4:3   H2:1   H5:4,nosort   H3:5,noopt,nosort,nobest   H6:8,ms=250</translation>
    </message>
    <message>
        <source>Openings: pair p plays opening p of the built-in suite of %1 openings
of %2 moves; after the last, the suite again, each opening followed
by two random moves drawn for the pair from the seed, so that players who
always choose the same move do not repeat their games. --random-opening K
opens each pair with K random moves instead. The suite&apos;s openings are
random ones that eight players (H3 to H5 at 2 and 3 plies, H4 and H5 at 4),
each against itself, won about as often from either side;
&apos;chinesecheckers-cli openings&apos; makes such a suite.

A move is one turn of one side; the opening&apos;s moves count, and so does a
turn on which a side has no move and passes. Each game gives one line: its
opening, the winning side or &quot;unfinished&quot;, its moves, and per side the
player, the moves it chose itself, the positions searched and the
milliseconds taken. The summary gives per player the wins, losses and
unfinished games, the mean length of the games it won, and the mean nodes
and milliseconds per move it chose; then the first player&apos;s score
(unfinished games counted as draws) and its Elo difference under the
logistic model with the half-width of its 95 % confidence interval, from
the complete pairs (pentanomial: a pair scores 0, 1/2, 1, 3/2 or 2 for the
first player) or, without one, from the games; then the first-move
advantage: Player 1&apos;s side against Player 2&apos;s over all games. inf stands
for a side that won everything or an interval that reaches it.

--sprt elo0,elo1,alpha,beta tests after every pair whether the first
player&apos;s Elo difference is elo0 (H0) or elo1 (H1), as fastchess and
cutechess do (generalized SPRT on the pairs, logistic Elo); the match stops
when the log-likelihood ratio (LLR) leaves its bounds log(beta/(1-alpha))
and log((1-beta)/alpha), and --games is the most it plays.

--records FILE writes every game as one JSON line as soon as it is over:
the match (players, max_moves, openings, seed), its number, opening and
colours, every move as [from, to] cells (index row * 17 + column, null for a
pass), the winner, how it ended (&quot;won&quot; or &quot;move limit&quot;) and the sides&apos;
figures. &apos;chinesecheckers-cli summary FILE...&apos; prints the summary of such
files, so a match split with --first-game over several runs adds up to the
same summary as one run.

On a terminal, a match that takes longer than a second shows its progress on
standard error: games done, elapsed time and an estimate of the rest.

&apos;chinesecheckers-cli ladder PLAYER...&apos; plays every pairing of several players
and prints their Elo table.</source>
        <translation>开局：第 p 对使用内置的 %1 个开局（每个 %2 步）中的第 p 个；用完最后一个后
再从头使用，每个开局之后再接两步由种子为该对抽取的随机走法，以免总选同一走法
的玩家重复其对局。--random-opening K 则让每对以 K 步随机走法开局。内置开局
是这样的随机开局：八个玩家（2 层和 3 层的 H3 到 H5，4 层的 H4 和 H5）各自与
自己对局时，从任一方获胜的次数大致相同；&apos;chinesecheckers-cli openings&apos; 可以
生成这样的开局集。

一步是一方的一个回合；开局的步数也计入，一方无棋可走而停走的回合也计入。每局
输出一行：其开局、获胜方或“unfinished”、步数，以及每方的玩家、自己选择的
步数、搜索的局面数和所用毫秒数。汇总给出每个玩家的胜、负和未完成的对局数、
其获胜对局的平均长度，以及其自己选择的每步平均节点数和毫秒数；然后是第一个
玩家的得分（未完成的对局计为和棋），以及按逻辑斯谛模型计算的 Elo 差及其 95 %
置信区间的半宽，由完整的对计算（五项分布：一对为第一个玩家得 0、1/2、1、3/2
或 2 分），没有完整的对时由各局计算；最后是先手优势：全部对局中玩家 1 一方
对玩家 2 一方的结果。inf 表示全胜的一方或延伸到无穷的区间。

--sprt elo0,elo1,alpha,beta 在每对之后检验第一个玩家的 Elo 差是 elo0（H0）
还是 elo1（H1），做法与 fastchess 和 cutechess 相同（对各对的广义 SPRT，
逻辑斯谛 Elo）；当对数似然比（LLR）越出其界限 log(beta/(1-alpha)) 和
log((1-beta)/alpha) 时比赛停止，--games 是它最多下的局数。

--records 文件 在每局结束后立即把该局写成一行 JSON：比赛（players、
max_moves、openings、seed）、局号、开局和颜色、每一步的格子 [from, to]
（索引 行 * 17 + 列，停走为 null）、胜者、结束方式（“won” 或
“move limit”）以及双方的数据。&apos;chinesecheckers-cli summary 文件...&apos; 输出这些
文件的汇总，因此用 --first-game 分到多次运行的比赛，汇总与一次运行相同。

在终端上，超过一秒的比赛会在标准错误输出上显示进度：已完成的局数、已用时间和
剩余时间的估计。

&apos;chinesecheckers-cli ladder 玩家...&apos; 让多个玩家两两对局，并输出他们的 Elo 表。</translation>
    </message>
    <message>
        <source>sequential probability ratio test of the first player&apos;s Elo difference: elo0 (H0) against elo1 (H1) with error rates alpha and beta, e.g. 0,10,0.05,0.05</source>
        <translation>第一个玩家 Elo 差的序贯概率比检验：elo0（H0）对 elo1（H1），错误率为 alpha 和 beta，例如 0,10,0.05,0.05</translation>
    </message>
    <message>
        <source>games between two computer players, in colour-swapped pairs</source>
        <translation>两个电脑玩家之间的对局，成对交换颜色</translation>
    </message>
    <message>
        <source>the first player: Player 1 in the first game of each pair</source>
        <translation>第一个玩家：每对第一局中的玩家 1</translation>
    </message>
    <message>
        <source>the second player: Player 1 in the second game of each pair</source>
        <translation>第二个玩家：每对第二局中的玩家 1</translation>
    </message>
    <message>
        <source>number of games (default 2, one pair)</source>
        <translation>对局数（默认 2，即一对）</translation>
    </message>
    <message>
        <source>play games K to K + N - 1 of the whole match (default 1), with their openings, colours and random numbers, so that runs on several machines make up one match</source>
        <translation>下整场比赛的第 K 到第 K + N - 1 局（默认 1），使用它们原本的开局、颜色和随机数，使多台机器上的运行合成一场比赛</translation>
    </message>
    <message>
        <source>a game still running after M moves counts as unfinished (default 400)</source>
        <translation>超过 M 步仍未结束的对局计为未完成（默认 400）</translation>
    </message>
    <message>
        <source>open each pair with K random moves instead of the suite&apos;s opening (0: the initial position); fewer than --max-moves</source>
        <translation>每对以 K 步随机走法开局，而不用内置开局（0：初始局面）；须少于 --max-moves</translation>
    </message>
    <message>
        <source>seed of all random moves (default 1); the same seed plays the same games</source>
        <translation>所有随机走法的种子（默认 1）；相同的种子下出相同的对局</translation>
    </message>
    <message>
        <source>play J games at a time, on J threads (default: the number of processors); the output is the same, in the same order, apart from the times</source>
        <translation>同时下 J 局，使用 J 个线程（默认：处理器数）；除用时外输出相同，顺序也相同</translation>
    </message>
    <message>
        <source>print the games and the summary as JSON instead of text</source>
        <translation>以 JSON 而非文本输出对局和汇总</translation>
    </message>
    <message>
        <source>also write one row per game to FILE</source>
        <translation>另外把每局一行写入文件</translation>
    </message>
    <message>
        <source>also write every game with its moves to FILE, one JSON line per game</source>
        <translation>另外把每局连同其走法写入文件，每局一行 JSON</translation>
    </message>
    <message>
        <source>the summary of games from match --records files</source>
        <translation>汇总 match --records 文件中的对局</translation>
    </message>
    <message>
        <source>Reads the JSON lines that &apos;match --records FILE&apos; writes, from one run or
from the shards of one match (--first-game), and prints the summary that
one run of all those games prints (--json: the &quot;summary&quot; of match --json).
Every game must belong to the same match (players, max_moves, openings,
seed) and appear once; a game recorded with its moves is replayed and must
end as its record says. A file that cannot be read or holds anything else
ends the run with status 1.</source>
        <translation>读取 &apos;match --records 文件&apos; 写出的 JSON 行，来自一次运行或一场比赛的各个分片
（--first-game），并输出与一次运行所有这些对局相同的汇总（--json：即
match --json 的 “summary”）。每局都必须属于同一场比赛（players、max_moves、
openings、seed）且只出现一次；记录了走法的对局会被重放，且必须按其记录结束。
无法读取或含有其他内容的文件会使运行以状态 1 结束。</translation>
    </message>
    <message>
        <source>records of a match</source>
        <translation>一场比赛的记录</translation>
    </message>
    <message>
        <source>print the summary as JSON instead of text</source>
        <translation>以 JSON 而非文本输出汇总</translation>
    </message>
    <message>
        <source>makes a suite of balanced openings</source>
        <translation>生成一组均衡的开局</translation>
    </message>
    <message>
        <source>Draws random openings from the initial position and lets each judge play every
one against itself; keeps an opening when Player 1 scores between 1/3 and 2/3
over the judges (unfinished games as draws) and its position is new. Prints
the kept openings as the lines of cli/openingsuite.inc, the built-in suite of
match, which the defaults remake:
  chinesecheckers-cli openings &gt;cli/openingsuite.inc
(the suite&apos;s openings have %1 moves). Progress goes to standard error on
a terminal, and the count of openings kept and tried at the end.</source>
        <translation>从初始局面抽取随机开局，让每个裁判用每个开局与自己对局；当玩家 1 在各裁判中
的得分介于 1/3 和 2/3 之间（未完成的对局计为和棋）且其局面是新的时，保留该
开局。保留的开局以 cli/openingsuite.inc 的行输出，即 match 的内置开局集，
用默认值即可重新生成：
  chinesecheckers-cli openings &gt;cli/openingsuite.inc
（内置开局有 %1 步）。在终端上进度显示在标准错误输出上，最后给出保留和尝试的
开局数。</translation>
    </message>
    <message>
        <source>openings to keep (default 50)</source>
        <translation>保留的开局数（默认 50）</translation>
    </message>
    <message>
        <source>moves of each opening</source>
        <translation>每个开局的步数</translation>
    </message>
    <message>
        <source>seed of the random openings (default 1)</source>
        <translation>随机开局的种子（默认 1）</translation>
    </message>
    <message>
        <source>length of the judges&apos; games (default 400)</source>
        <translation>裁判对局的长度（默认 400）</translation>
    </message>
    <message>
        <source>most openings to try (default 1000)</source>
        <translation>最多尝试的开局数（默认 1000）</translation>
    </message>
    <message>
        <source>the judges, separated by commas (default H3:2,H4:2,H5:2,H3:3,H4:3,H5:3,H4:4,H5:4)</source>
        <translation>裁判，用逗号分隔（默认 H3:2,H4:2,H5:2,H3:3,H4:3,H5:3,H4:4,H5:4）</translation>
    </message>
    <message>
        <source>every pairing of several players, and their Elo table</source>
        <translation>多个玩家两两对局，及其 Elo 表</translation>
    </message>
    <message>
        <source>Plays a match (see &apos;chinesecheckers-cli match --help&apos;) between every two of the
players, the one named first as the match&apos;s first player, and prints a
Markdown table, best first: each player&apos;s Elo difference against the field
(all its games, scored by pairs as match scores them), its score, wins,
losses and unfinished games, and its score against each other player.
The default of 100 games per pairing plays the opening suite&apos;s 50 openings
once from each side. Progress goes to standard error on a terminal.

Example: chinesecheckers-cli ladder H2:3 H3:3 H4:3 H5:3</source>
        <translation>在每两个玩家之间进行一场比赛（见 &apos;chinesecheckers-cli match --help&apos;），先列出
的玩家作为比赛的第一个玩家，并输出一张由强到弱的 Markdown 表：每个玩家相对于
全体的 Elo 差（其全部对局，按 match 的方式成对计分）、得分、胜、负和未完成的
对局数，以及对其他每个玩家的得分。默认每组 100 局，会把开局集的 50 个开局
从每一方各下一次。在终端上进度显示在标准错误输出上。

示例：chinesecheckers-cli ladder H2:3 H3:3 H4:3 H5:3</translation>
    </message>
    <message>
        <source>two or more players, H&lt;heuristic&gt;[:&lt;plies&gt;][,noopt][,nosort][,nobest]</source>
        <translation>两个或更多玩家，H&lt;heuristic&gt;[:&lt;plies&gt;][,noopt][,nosort][,nobest]</translation>
    </message>
    <message>
        <source>games per pairing (default 100)</source>
        <translation>每组的对局数（默认 100）</translation>
    </message>
    <message>
        <source>as for match (default 400)</source>
        <translation>同 match（默认 400）</translation>
    </message>
    <message>
        <source>random openings of K moves instead of the suite</source>
        <translation>用 K 步的随机开局代替开局集</translation>
    </message>
    <message>
        <source>as for match (default 1)</source>
        <translation>同 match（默认 1）</translation>
    </message>
    <message>
        <source>as for match (default: the number of processors)</source>
        <translation>同 match（默认：处理器数）</translation>
    </message>
    <message>
        <source>speed of the search on built-in positions</source>
        <translation>在内置局面上的搜索速度</translation>
    </message>
    <message>
        <source>Searches the built-in mid-game positions with the engine at 1 to P plies and
prints per depth the nodes, the time, nodes per second and the mean and worst
time per move, then the total of the nodes over all depths. The total is the
same on every machine and changes whenever the search&apos;s results change.
H6 searches each position afresh with its depth limit alone.</source>
        <translation>用引擎以 1 到 P 层搜索内置的中局局面，按深度输出节点数、用时、每秒节点数，
以及每步的平均和最长用时，最后输出所有深度的节点总数。总数在每台机器上都
相同，并且只要搜索结果改变就会改变。H6 对每个局面都只按其深度限制重新搜索。</translation>
    </message>
    <message>
        <source>the searching player, as in match: H4:5 (default), H5:6,nosort</source>
        <translation>搜索的玩家，写法同 match：H4:5（默认）、H5:6,nosort</translation>
    </message>
    <message>
        <source>deepest search (default 5)</source>
        <translation>最深的搜索（默认 5）</translation>
    </message>
    <message>
        <source>heuristic setting, 1 to 5 (default 3, &quot;%1&quot;)</source>
        <translation>启发式设置，1 到 5（默认 3，“%1”）</translation>
    </message>
    <message>
        <source>with H6: also the depth it finishes in one second, from the opening and in the mid-game positions</source>
        <translation>用于 H6：还给出它一秒内完成的深度，从开局起以及在中局局面中</translation>
    </message>
    <message>
        <source>INT</source>
        <translation>整数</translation>
    </message>
    <message>
        <source>UINT</source>
        <translation>整数</translation>
    </message>
    <message>
        <source>TEXT</source>
        <translation>文本</translation>
    </message>
    <message>
        <source>PLAYER</source>
        <translation>玩家</translation>
    </message>
    <message>
        <source>FILE</source>
        <translation>文件</translation>
    </message>
    <message>
        <source>%1 in [%2 - %3]</source>
        <translation>%1（%2 至 %3）</translation>
    </message>
    <message>
        <source>A line that is not such a position gets an error on standard error that
names its line number; it is skipped, the lines after it are answered, and
the run ends with status 2, also for a line longer than %1 bytes, which is
passed over in constant memory. Bad options give status 2 before anything
is read.

Example, the initial position with Player 1 to move:
  echo &apos;o %2&apos; | \
    chinesecheckers-cli best --player H4:3
prints the jump from 248 to 214, found among 810 positions (the time varies):
  248 214 810 615</source>
        <translation>不是这种局面的行会在标准错误输出上得到一条注明其行号的错误；该行被跳过，
其后的行照常回答，运行以状态 2 结束。超过 %1 字节的行也是如此，它以固定的
内存被跳过。错误的选项在读取任何内容之前就给出状态 2。

示例，玩家 1 行棋的初始局面：
  echo &apos;o %2&apos; | \
    chinesecheckers-cli best --player H4:3
输出从 248 跳到 214 的走法，它是在 810 个局面中找到的（用时会有不同）：
  248 214 810 615</translation>
    </message>
    <message>
        <source>--rules tournament judges the positions by the rating lists&apos; rules: a piece
in its goal camp stays there, a side also wins when its goal camp is full
with the opponent&apos;s pieces among its own (anti-block), and games end
drawn when both sides complete on equal turns or the side to move cannot
move. A position already over gets one of
  game over: o has won
  game over: o has won by anti-block
  game over: draw by equal turns
  game over: draw, o cannot move
(or r).</source>
        <translation>--rules tournament 按评级榜的规则判定局面：进入目标营地的棋子只能留在营地内；
目标营地被占满且其中有对方棋子时，该方也获胜（反阻挡）；双方在相同回合数内
完成，或行棋方无棋可走时，为和棋。已结束的局面输出以下之一
  game over: o has won
  game over: o has won by anti-block
  game over: draw by equal turns
  game over: draw, o cannot move
（或 r）。</translation>
    </message>
    <message>
        <source>the rules: classic (the default) or tournament (below)</source>
        <translation>规则：classic（默认）或 tournament（见下文）</translation>
    </message>
    <message>
        <source>the rules the positions are played by: classic (the default) or tournament</source>
        <translation>局面所依据的规则：classic（默认）或 tournament</translation>
    </message>
    <message>
        <source>Runs the player as an engine of CCP, the text protocol of the Chinese
checkers engines&apos; rating lists: a referee starts it, writes one command a
line to its standard input and reads its answers on standard output.

Positions are judged by the Tournament rules (see best --help), and the
ply of a position counts toward their move limit of 240 plies (option
MaxPlies). COMPACT121 numbers the holes of the star 0 to 120 in reading
order from the top point: &apos;.&apos; empty, &apos;0&apos; and &apos;1&apos; the players&apos; pieces;
player 0 starts at the top and moves first.

The search runs on a thread of its own, so isready and stop are answered
while it thinks. Stopped, the Expert answers with the best move of its
deepest finished depth, a classic heuristic with its best move one ply
deep. The player&apos;s plies cap the depth and its own ms= and nodes= limits
hold unless go sets that limit; a bare go searches as best does. Of wtime
and btime the engine spends the clock of the side to move divided by its
moves left (movestogo, else those before the move limit, at most 30),
plus three quarters of its increment, at most half the clock. A move
lists the holes of every landing, 4-15-28-41 (a step 5-16); (none) when
the side to move has no move.

A malformed or unknown command gets one info string naming it and
changes nothing; quit or the end of input ends the engine.

A conversation (&gt; to the engine, &lt; from it):</source>
        <translation>以 CCP 引擎的方式运行该玩家。CCP 是跳棋引擎评级榜使用的文本协议：裁判启动
引擎，每行一条命令写入其标准输入，并从标准输出读取其回答。

局面按锦标赛规则判定（见 best --help），局面的步数计入 240 步的步数上限
（选项 MaxPlies）。COMPACT121 从上方顶点起按阅读顺序给星形的孔编号 0 到
120：“.” 为空，“0” 和 “1” 为双方的棋子；玩家 0 从上方出发并先走。

搜索在单独的线程中运行，因此思考期间也会回答 isready 和 stop。被停止时，
专家以已完成的最深一层的最佳走法回答，经典启发式以一层深的最佳走法回答。
玩家的层数限制搜索深度，其自身的 ms= 和 nodes= 限制也有效，除非 go 设定了
该限制；不带参数的 go 按 best 的方式搜索。对于 wtime 和 btime，引擎使用
行棋方的剩余时间除以其剩余步数（movestogo，否则为到步数上限为止的步数，
最多 30），再加上其加秒的四分之三，但不超过剩余时间的一半。走法列出每次
落点的孔：4-15-28-41（一步移动为 5-16）；行棋方无棋可走时为 (none)。

格式错误或未知的命令会得到一行指明它的 info string，且不改变任何状态；
quit 或输入结束会结束引擎。

一段对话（&gt; 发往引擎，&lt; 来自引擎）：</translation>
    </message>
    <message>
        <source>a computer player as an engine of CCP, the engines&apos; protocol</source>
        <translation>以 CCP（引擎协议）引擎的方式运行电脑玩家</translation>
    </message>
    <message>
        <source>the player, as in match (default %1)</source>
        <translation>玩家，写法同 match（默认 %1）</translation>
    </message>
    <message>
        <source>the rules: classic (the default) or tournament, whose own move limit is 240 moves unless --max-moves is given (see best --help)</source>
        <translation>规则：classic（默认）或 tournament；未指定 --max-moves 时，tournament 自身的步数上限为 240 步（见 best --help）</translation>
    </message>
    <message>
        <source>as for match (default classic)</source>
        <translation>同 match（默认 classic）</translation>
    </message>
    <message>
        <source>--p1 or --p2 &apos;ccp:COMMAND&apos; plays an outside engine that speaks CCP (see
&apos;chinesecheckers-cli ccp --help&apos;): the match starts COMMAND with /bin/sh -c,
hands it every position it is to move in, asks for its move with go and the
limits of the other player (its plies, nodes and milliseconds), and judges
the move by the match&apos;s rules. An engine that answers a move the rules do
not allow, a move that cannot be read or no move while it has one, that
gives no answer within twice its milliseconds and one second more, or that
ends, loses the game: a forfeit, recorded with its answer.

--rules tournament plays the games under the Tournament rules (see best
--help), 240 moves at most unless --max-moves says otherwise: a game also
ends in an anti-block win or in a draw, by equal turns, by repetition, by
the move limit or without a move. The outputs count the draws as draws and
say how each game ended (&quot;anti-block&quot;, &quot;equal turns&quot;, &quot;repetition&quot;,
&quot;no moves&quot; in the records, which name their rules); summary refuses to
add up records of different rules.</source>
        <translation>--p1 或 --p2 为 &apos;ccp:COMMAND&apos; 时，与一个使用 CCP 协议的外部引擎对弈（见
&apos;chinesecheckers-cli ccp --help&apos;）：match 用 /bin/sh -c 启动 COMMAND，把轮到它
走棋的每个局面交给它，用 go 并附上对方玩家的限制（层数、节点数和毫秒数）索要
它的着法，再按 match 的规则判定。引擎若回答规则不允许的着法、无法读取的着法，
或明明有棋可走却回答无着法，或未在其毫秒数的两倍再加一秒内回答，或中途结束，即判负：记为弃权，并记录其回答。

--rules tournament 按锦标赛规则进行对局（见 best --help），除非 --max-moves
另有指定，最多 240 步：对局也可能以反阻挡获胜结束，或以和棋结束（相同回合数、
重复局面、步数上限或无棋可走）。输出把和棋计为和棋，并说明每局的结束方式
（记录中为 &quot;anti-block&quot;、&quot;equal turns&quot;、&quot;repetition&quot;、&quot;no moves&quot;，记录注明其
规则）；summary 拒绝合计不同规则的记录。</translation>
    </message>
    <message>
        <source>With --players 3, 4 or 6 each game has that many players, each starting from
its point of the star; --seats names them in seat order (seat 0 at the bottom
moves first, the turn goes round clockwise). The seats rotate in blocks of as
many games as players, each player sitting in every seat once a block, all
from the block&apos;s opening: one random move a seat, or --random-opening K. A
player that fills its goal takes the next place; the game ends when one is
left, or at the move limit (--max-moves, default 600, 700 or 900 moves; under
tournament rules their own limit, and repetition), where the players without a
place rank by their distance to their goals. Each game gives its places; the
summary gives per player the count of each place, the first-place rate and
the mean place score (1, 0.35, 0 for three; 1, 0.45, 0.20, 0 for four; 1, 0.60,
0.40, 0.25, 0.10, 0 for six) with 95 % confidence intervals. H2 to H5 play two
players only; H6 searches such games by Best-Reply Search, or with
,search=paranoid by paranoid search, and H6:1 is the greedy one-move player.
--records names the seats and places of every game, which summary replays.</source>
        <translation>使用 --players 3、4 或 6 时，每局有相应数量的玩家，各自从星形的一个角
出发；--seats 按座位顺序指定玩家（底部的座位 0 先走，轮次按顺时针
进行）。座位按与玩家数相同局数的区块轮换，每个玩家在每个区块中在
每个座位各坐一次，所有对局都从该区块的开局开始：每个座位一步随机走法，
或 --random-opening K。填满目标的玩家获得下一个名次；只剩一名玩家时，
或达到步数上限时（--max-moves，默认 600、700 或 900 步；比赛规则下为其
自身的上限及重复局面），对局结束，此时未获名次的玩家按与目标的距离
排名。每局给出其名次；汇总按玩家给出各名次的次数、第一名比率和平均
名次得分（三人：1、0.35、0；四人：1、0.45、0.20、0；六人：1、0.60、
0.40、0.25、0.10、0），并附 95 % 置信区间。H2 至 H5 仅用于两人对局；
H6 用 Best-Reply Search 搜索此类对局，加 ,search=paranoid 则用偏执搜索，
H6:1 是只看一步的贪心玩家。--records 记录每局的座位和名次，summary
会重放这些记录。</translation>
    </message>
    <message>
        <source>players in each game: 2 (the default), 3, 4 or 6; with more than two, --seats names them, or each seat gets the game&apos;s Expert (H6)</source>
        <translation>每局玩家数：2（默认）、3、4 或 6；超过两人时由 --seats 指定，否则每个座位由游戏的专家（H6）担任</translation>
    </message>
    <message>
        <source>the players of a game of --players N, one a seat, joined by commas (H6,H6:1,H1); the seats rotate so that each sits in every seat equally often</source>
        <translation>--players N 对局的玩家，每个座位一个，用逗号分隔（H6,H6:1,H1）；座位轮换，使每个玩家坐每个座位的次数相同</translation>
    </message>
    <message>
        <source>players in each game: 2 (the default), 3, 4 or 6; with more than two each player plays a match against the field, in one seat, the others filled round robin from the other players</source>
        <translation>每局玩家数：2（默认）、3、4 或 6；超过两人时，每个玩家在一个座位上与其余玩家对战，其他座位由其他玩家轮流担任</translation>
    </message>
</context>
<context>
    <name>players</name>
    <message>
        <source>H1 : Random</source>
        <translation>H1：随机</translation>
    </message>
    <message>
        <source>H2 : Vertical</source>
        <translation>H2：纵向</translation>
    </message>
    <message>
        <source>H3 : H2 + Horizontal</source>
        <translation>H3：H2 + 横向</translation>
    </message>
    <message>
        <source>H4 : H3 + Split</source>
        <translation>H4：H3 + 布局</translation>
    </message>
    <message>
        <source>H5 : H4 + Back Moves</source>
        <translation>H5：H4 + 殿后</translation>
    </message>
    <message>
        <source>H6 : Expert</source>
        <translation>H6：专家</translation>
    </message>
    <message>
        <source>Optimize Movegen</source>
        <translation>优化走法生成</translation>
    </message>
    <message>
        <source>Sort Moves</source>
        <translation>走法排序</translation>
    </message>
    <message>
        <source>Best Move First</source>
        <translation>最佳走法优先</translation>
    </message>
</context>
<context>
    <name>rules</name>
    <message>
        <source>Classic</source>
        <translation>经典</translation>
    </message>
    <message>
        <source>Tournament</source>
        <translation>锦标赛</translation>
    </message>
</context>
<context>
    <name>turncontroller</name>
    <message>
        <source>Player %d move over</source>
        <translation>玩家 %d 已走棋</translation>
    </message>
    <message>
        <source>Player %d Second Move</source>
        <translation>玩家 %d：选落点</translation>
    </message>
    <message>
        <source>Player 1 Wins !!</source>
        <translation>玩家 1 获胜！！</translation>
    </message>
    <message>
        <source>Player 2 wins !!</source>
        <translation>玩家 2 获胜！！</translation>
    </message>
    <message>
        <source>Computer Player %d Thinking</source>
        <translation>电脑玩家 %d 思考中</translation>
    </message>
    <message>
        <source>Computer Player %d Moved</source>
        <translation>电脑玩家 %d 已走棋</translation>
    </message>
    <message>
        <source>Computer Player %d cannot move</source>
        <translation>电脑玩家 %d 无棋可走</translation>
    </message>
    <message>
        <source>Movegen overflow</source>
        <translation>走法生成溢出</translation>
    </message>
    <message>
        <source>Player %d First Move</source>
        <translation>玩家 %d：选棋子</translation>
    </message>
    <message>
        <source>Game Paused</source>
        <translation>对局已暂停</translation>
    </message>
    <message>
        <source>Game in Progress : Yes</source>
        <translation>对局进行中：是</translation>
    </message>
    <message>
        <source>Player %d wins: its goal is full (anti-block)</source>
        <translation>玩家 %d 获胜：其目标营地已占满（反阻挡）</translation>
    </message>
    <message>
        <source>Draw: both sides filled their goals on equal turns</source>
        <translation>和棋：双方在相同回合数内占满了目标营地</translation>
    </message>
    <message>
        <source>Draw: the same position came a third time</source>
        <translation>和棋：同一局面第三次出现</translation>
    </message>
    <message>
        <source>Draw: the limit of %d moves is reached</source>
        <translation>和棋：已达到 %d 步的上限</translation>
    </message>
    <message>
        <source>Draw: Player %d cannot move</source>
        <translation>和棋：玩家 %d 无棋可走</translation>
    </message>
    <message>
        <source>Player %d cannot move</source>
        <translation>玩家 %d 无法走棋</translation>
    </message>
    <message>
        <source>Player %d wins !!</source>
        <translation>玩家 %d 获胜！！</translation>
    </message>
</context>
</TS>
