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
        <source>Optimizations</source>
        <translation>优化</translation>
    </message>
    <message>
        <source>Optimize Movegen</source>
        <translation>优化走法生成</translation>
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
        <source>Sort Moves</source>
        <translation>走法排序</translation>
    </message>
    <message>
        <source>Best Move First</source>
        <translation>最佳走法优先</translation>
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
        <source>Unable to open help file index.htm</source>
        <translation>无法打开帮助文件 index.htm</translation>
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
        <source>Chinese checkers for two sides on the 121-hole star: each side is a human
playing with the mouse or the computer, at random or by alpha-beta search.

Keys: Ctrl+Z takes back the last move (against the computer: its move and
yours); H shows a hint, the move the computer would play for you.
On your turn the arrow keys move a cursor over the holes, Space or Enter
acts as a click on the hole under it, and Escape puts a picked-up piece
back; Tab goes through the buttons.

Help opens the page index.htm in the current working directory; the
desktop entry starts the game in %1,
where the page is installed.</source>
        <translation>两方对弈的跳棋，棋盘为 121 孔的六角星：每一方由用鼠标下棋的真人
或电脑执掌，电脑随机走棋或用 alpha-beta 搜索走棋。

按键：Ctrl+Z 悔棋（对电脑时：撤回它的一步和你的一步）；
H 给出提示，即电脑替你会走的一步。
轮到你时，方向键在孔之间移动光标，空格或回车相当于点击光标下的孔，
Esc 把拿起的棋子放回去；Tab 在按钮之间切换。

“帮助”打开当前工作目录中的页面 index_zh_CN.htm（没有时为 index.htm）；
桌面启动项在 %1 中启动游戏，
页面就安装在那里。</translation>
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
</context>
</TS>
