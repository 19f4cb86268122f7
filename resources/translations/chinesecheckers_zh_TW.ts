<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_TW">
<context>
    <name>TAboutDlg</name>
    <message>
        <source>About</source>
        <translation>關於</translation>
    </message>
    <message>
        <source>Chinese Checkers
written by
the Hop Across team</source>
        <translation>跳棋
由 Hop Across 團隊
編寫</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>確定</translation>
    </message>
</context>
<context>
    <name>TConfigDlg</name>
    <message>
        <source>Configuration</source>
        <translation>設定</translation>
    </message>
    <message>
        <source>Player 1</source>
        <translation>玩家 1</translation>
    </message>
    <message>
        <source>Choose Player 1</source>
        <translation>選擇玩家 1</translation>
    </message>
    <message>
        <source>PLAYER</source>
        <translation>玩家</translation>
    </message>
    <message>
        <source>COMPUTER</source>
        <translation>電腦</translation>
    </message>
    <message>
        <source>Player 2</source>
        <translation>玩家 2</translation>
    </message>
    <message>
        <source>Choose Player 2</source>
        <translation>選擇玩家 2</translation>
    </message>
    <message>
        <source>Heuristic</source>
        <translation>啟發式</translation>
    </message>
    <message>
        <source>Higher the heuristic , the better the computer will play.</source>
        <translation>啟發式越高，電腦下得越好。</translation>
    </message>
    <message>
        <source>Optimizations</source>
        <translation>最佳化</translation>
    </message>
    <message>
        <source>These options speed up the search process for a computer player.It is recommended to switch them on.</source>
        <translation>這些選項能加快電腦玩家的搜尋。建議開啟。</translation>
    </message>
    <message>
        <source>These options speed up the search process for a computer player. It is recommended to switch them on.</source>
        <translation>這些選項能加快電腦玩家的搜尋。建議開啟。</translation>
    </message>
    <message>
        <source>Plies</source>
        <translation>層數</translation>
    </message>
    <message>
        <source>This decides the depth of foresight. Higher depth takes more time.</source>
        <translation>決定向前看多少步。越深，耗時越長。</translation>
    </message>
    <message>
        <source>No. of blinks</source>
        <translation>閃爍次數</translation>
    </message>
    <message>
        <source>Number of blinks computer will make to indicate its next move before moving.</source>
        <translation>電腦走棋前閃爍幾次，提示它的下一步。</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>確定</translation>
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
        <translation>規則</translation>
    </message>
    <message>
        <source>The rules of the next game: Classic, or Tournament, under which every game ends</source>
        <translation>下一局的規則：經典，或每局都會結束的錦標賽</translation>
    </message>
    <message>
        <source>Players</source>
        <translation>玩家數</translation>
    </message>
    <message>
        <source>How many play: two, three, four or six.</source>
        <translation>幾人對局：二、三、四或六人。</translation>
    </message>
    <message>
        <source>Seats</source>
        <translation>座位</translation>
    </message>
    <message>
        <source>Choose the seat whose settings the left column shows.</source>
        <translation>選擇左欄顯示其設定的座位。</translation>
    </message>
    <message>
        <source>H2 to H5 play only in games of two players.</source>
        <translation>H2 至 H5 只用於兩人對局。</translation>
    </message>
    <message>
        <source>Player %1, computer</source>
        <translation>玩家 %1：電腦</translation>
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
        <translation>輪到：玩家</translation>
    </message>
    <message>
        <source>Game in Progress : No</source>
        <translation>對局進行中：否</translation>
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
        <translation>設定</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>開始</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>暫停</translation>
    </message>
    <message>
        <source>Commentary</source>
        <translation>解說</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>說明</translation>
    </message>
    <message>
        <source>About...</source>
        <translation>關於...</translation>
    </message>
    <message>
        <source>There is no such file in the folder %1.</source>
        <translation>資料夾 %1 中沒有這個檔案。</translation>
    </message>
    <message>
        <source>xdg-open, which opens web pages, could not be started: %1</source>
        <translation>無法啟動用來開啟網頁的 xdg-open：%1</translation>
    </message>
    <message>
        <source>xdg-open failed: %1</source>
        <translation>xdg-open 失敗：%1</translation>
    </message>
    <message>
        <source>xdg-open failed with status %1.</source>
        <translation>xdg-open 失敗，結束狀態為 %1。</translation>
    </message>
    <message>
        <source>xdg-open ended abnormally.</source>
        <translation>xdg-open 異常結束。</translation>
    </message>
    <message>
        <source>Unable to open help file %1</source>
        <translation>無法開啟說明檔 %1</translation>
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
        <translation>解說</translation>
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
        <translation>啟發式：</translation>
    </message>
    <message>
        <source>Movegenopt :</source>
        <translation>走法最佳化：</translation>
    </message>
    <message>
        <source>Mode :</source>
        <translation>模式：</translation>
    </message>
    <message>
        <source>Plies :</source>
        <translation>層數：</translation>
    </message>
    <message>
        <source>No. of nodes :</source>
        <translation>節點數：</translation>
    </message>
    <message>
        <source>No. of Nodes:</source>
        <translation>節點數：</translation>
    </message>
    <message>
        <source>Total</source>
        <translation>總計</translation>
    </message>
    <message>
        <source>Average</source>
        <translation>平均</translation>
    </message>
    <message>
        <source>Time :</source>
        <translation>時間：</translation>
    </message>
    <message>
        <source>Total Time :</source>
        <translation>總時間：</translation>
    </message>
    <message>
        <source>Average Time:</source>
        <translation>平均時間：</translation>
    </message>
    <message>
        <source>Player 1 wins !</source>
        <translation>玩家 1 獲勝！</translation>
    </message>
    <message>
        <source>Player 2 wins !</source>
        <translation>玩家 2 獲勝！</translation>
    </message>
    <message>
        <source>Game in Progress</source>
        <translation>對局進行中</translation>
    </message>
    <message>
        <source>Player %d is human</source>
        <translation>玩家 %d 是真人</translation>
    </message>
    <message>
        <source>Player %d is computer</source>
        <translation>玩家 %d 是電腦</translation>
    </message>
    <message>
        <source>Heur : %s</source>
        <translation>啟發式：%s</translation>
    </message>
    <message>
        <source>Optimization : Yes</source>
        <translation>最佳化：是</translation>
    </message>
    <message>
        <source>Optimization : No</source>
        <translation>最佳化：否</translation>
    </message>
    <message>
        <source>Plies : %d</source>
        <translation>層數：%d</translation>
    </message>
    <message>
        <source>Mode : Sort</source>
        <translation>模式：排序</translation>
    </message>
    <message>
        <source>Mode : Best</source>
        <translation>模式：最佳優先</translation>
    </message>
    <message>
        <source>Mode : None</source>
        <translation>模式：無</translation>
    </message>
    <message>
        <source>Nodes : %lld</source>
        <translation>節點：%lld</translation>
    </message>
    <message>
        <source>Total Nodes : %lld</source>
        <translation>總節點：%lld</translation>
    </message>
    <message>
        <source>Average Nodes : %lld</source>
        <translation>平均節點：%lld</translation>
    </message>
    <message>
        <source>Time : %d</source>
        <translation>時間：%d</translation>
    </message>
    <message>
        <source>Total Time : %d</source>
        <translation>總時間：%d</translation>
    </message>
    <message>
        <source>Average Time : %d</source>
        <translation>平均時間：%d</translation>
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
        <translation>棋盤</translation>
    </message>
    <message>
        <source>destination</source>
        <translation>目標位置</translation>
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
        <translation>Qt：視窗系統外掛，例如 xcb、wayland 或 offscreen。</translation>
    </message>
    <message>
        <source>name</source>
        <translation>名稱</translation>
    </message>
    <message>
        <source>Qt (X11): the X display to use.</source>
        <translation>Qt (X11)：要使用的 X 顯示器。</translation>
    </message>
    <message>
        <source>display</source>
        <translation>顯示器</translation>
    </message>
    <message>
        <source>Qt: the widget style, e.g. Fusion.</source>
        <translation>Qt：元件風格，例如 Fusion。</translation>
    </message>
    <message>
        <source>style</source>
        <translation>風格</translation>
    </message>
    <message>
        <source>Qt: a style sheet file for the windows.</source>
        <translation>Qt：視窗的樣式表檔案。</translation>
    </message>
    <message>
        <source>file</source>
        <translation>檔案</translation>
    </message>
    <message>
        <source>Qt: lays the windows out from right to left.</source>
        <translation>Qt：從右到左排列視窗。</translation>
    </message>
    <message>
        <source>Qt: the main window&apos;s geometry, e.g. 600x580+0+0.</source>
        <translation>Qt：主視窗的幾何尺寸，例如 600x580+0+0。</translation>
    </message>
    <message>
        <source>geometry</source>
        <translation>幾何</translation>
    </message>
    <message>
        <source>Qt: the main window&apos;s title.</source>
        <translation>Qt：主視窗的標題。</translation>
    </message>
    <message>
        <source>title</source>
        <translation>標題</translation>
    </message>
    <message>
        <source>chinesecheckers: %1 Try &apos;chinesecheckers --help&apos;.</source>
        <translation>chinesecheckers：%1 請試試 &apos;chinesecheckers --help&apos;。</translation>
    </message>
    <message>
        <source>chinesecheckers: unexpected argument &apos;%1&apos;. Try &apos;chinesecheckers --help&apos;.</source>
        <translation>chinesecheckers：非預期的參數 &apos;%1&apos;。請試試 &apos;chinesecheckers --help&apos;。</translation>
    </message>
    <message>
        <source>Unexpected error</source>
        <translation>非預期的錯誤</translation>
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
        <translation>2、3、4 或 6 人玩的跳棋，棋盤為 121 孔的六角星：每位玩家由用滑鼠下棋的
真人或電腦執掌，電腦隨機走棋或用 alpha-beta 搜尋走棋。輪次從下方的角開始，
繞棋盤順時針進行；多於兩人時，占滿目標角的玩家獲得下一個名次，其餘玩家繼續。

按鍵：Ctrl+Z 悔棋，撤回棋步直到再次輪到人下棋（對電腦時：撤回它的棋步和你的一步）；
H 給出提示，即電腦替你會走的一步。
輪到你時，方向鍵在孔之間移動游標，空白鍵或 Enter 相當於點選游標下的孔，
Esc 把拿起的棋子放回去；Tab 在按鈕之間切換。

「說明」開啟目前工作目錄中的頁面 index_zh_TW.htm（沒有時為 index.htm）；
桌面啟動項在 %1 中啟動遊戲，
頁面就安裝在那裡。</translation>
    </message>
    <message>
        <source>chinesecheckers: cannot write standard output: %1</source>
        <translation>chinesecheckers：無法寫入標準輸出：%1</translation>
    </message>
    <message>
        <source>chinesecheckers: cannot write standard output</source>
        <translation>chinesecheckers：無法寫入標準輸出</translation>
    </message>
    <message>
        <source>chinesecheckers: cannot open a window: %1</source>
        <translation>chinesecheckers：無法開啟視窗：%1</translation>
    </message>
    <message>
        <source>chinesecheckers: DISPLAY is not set; xvfb-run runs the game on a virtual display</source>
        <translation>chinesecheckers：未設定 DISPLAY；xvfb-run 可在虛擬顯示器上執行遊戲</translation>
    </message>
    <message>
        <source>chinesecheckers: the window systems here: %1</source>
        <translation>chinesecheckers：此處可用的視窗系統：%1</translation>
    </message>
    <message>
        <source>Usage: chinesecheckers [options]</source>
        <translation>用法：chinesecheckers [選項]</translation>
    </message>
    <message>
        <source>Options:</source>
        <translation>選項：</translation>
    </message>
    <message>
        <source>Displays help on commandline options.</source>
        <translation>顯示命令列選項的說明。</translation>
    </message>
    <message>
        <source>Displays help including Qt specific options.</source>
        <translation>顯示包括 Qt 專用選項在內的說明。</translation>
    </message>
    <message>
        <source>Displays version information.</source>
        <translation>顯示版本資訊。</translation>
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
        <translation>設定可選擇下一局的規則：經典（預設），占滿目標營地的一方獲勝；或錦標賽，
即電腦玩家評級榜的規則，每局都會結束：進入目標營地的棋子只能留在營地內，
目標營地被占滿且其中有對方棋子時也獲勝（反阻擋），雙方在相同回合數內完成、
同一局面第三次出現、走滿 240 步，或輪到走棋的一方無棋可走時，為和棋。
3、4 或 6 人時，無論依哪種規則，走滿 600、700 或 900 步對局結束；這樣結束的一局，按其餘玩家的
棋子離目標還有多遠排定名次。</translation>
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
        <translation>選項</translation>
    </message>
    <message>
        <source>SUBCOMMAND</source>
        <translation>命令</translation>
    </message>
    <message>
        <source>Positionals</source>
        <translation>位置引數</translation>
    </message>
    <message>
        <source>REQUIRED</source>
        <translation>必要</translation>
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
        <translation>選項</translation>
    </message>
    <message>
        <source>Exit status: 0 done; 1 a read or write failed (also a closed pipe) or
the run could not go on; 2 bad usage or unreadable input.</source>
        <translation>結束狀態：0 完成；1 讀寫失敗（包括管線已關閉）或執行無法繼續；
2 用法錯誤或輸入無法讀取。</translation>
    </message>
    <message>
        <source>The computer player of Chinese checkers without the window.</source>
        <translation>沒有視窗的跳棋電腦玩家。</translation>
    </message>
    <message>
        <source>Print this help message and exit</source>
        <translation>顯示此說明訊息並結束</translation>
    </message>
    <message>
        <source>Display program version information and exit</source>
        <translation>顯示程式版本資訊並結束</translation>
    </message>
    <message>
        <source>Run &apos;chinesecheckers-cli COMMAND --help&apos; for the options of a command.</source>
        <translation>執行 &apos;chinesecheckers-cli 命令 --help&apos; 檢視某個命令的選項。</translation>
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
        <translation>對從標準輸入讀取的每個局面（每行一個）給出電腦的走法：輪到走棋的一方（o 或
r）、一個空格，以及依索引順序排列的棋盤 289 個格子字母（索引 = 列 * 17 + 行，
第 0 列在最上方）：o 和 r 表示棋子，c 表示空孔，0 表示星形之外的位置。
每方有十枚棋子。

對每個局面輸出一行
  FROM TO NODES MICROS
即電腦走法的起訖格子（該方無棋可走時為 -1 -1）、搜尋產生的局面數和搜尋用時
（微秒）。若某方已填滿其目標營地，則對局已結束，該行改為
  game over: o has won
（或 r）。

搜尋遇到有 100 種或更多走法的局面時，每個局面只搜尋前 100 種，並對每個輸入行
在標準錯誤輸出上提示一次：
  line N: Movegen overflow at K positions ...

玩家寫作 --player H4:3（與 match 相同），或等價地寫作
--heuristic 3 --plies 3；三個加速選項除非關閉，否則都是開啟的。
--heuristic K：1「%1」、2「%2」、
3「%3」、4「%4」或 5「%5」
（5 還會在每步 2000 毫秒時停止，或依 --player H6:8,ms=N 的設定）。</translation>
    </message>
    <message>
        <source>the computer&apos;s move for positions read from standard input</source>
        <translation>對從標準輸入讀取的局面給出電腦的走法</translation>
    </message>
    <message>
        <source>the computer player, as in match: H4:3, H5:4,nosort</source>
        <translation>電腦玩家，寫法同 match：H4:3、H5:4,nosort</translation>
    </message>
    <message>
        <source>the heuristic setting, 1 to 5 (below)</source>
        <translation>啟發式設定，1 到 5（見下文）</translation>
    </message>
    <message>
        <source>search depth in plies, at most %1; 1 or less searches one ply</source>
        <translation>搜尋深度（層數），最多 %1；1 或更小則搜尋一層</translation>
    </message>
    <message>
        <source>switch off &quot;%1&quot; (search backward moves too)</source>
        <translation>關閉「%1」（也搜尋後退的走法）</translation>
    </message>
    <message>
        <source>switch off &quot;%1&quot;</source>
        <translation>關閉「%1」</translation>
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
        <translation>讓兩個電腦玩家成對對局：每對從同一開局開始兩次，第一個玩家（--p1）在第一局中
是玩家 1（綠色，從下方的角出發，先走），第二個玩家（--p2）在另一局中是玩家 1，
從而抵消先手優勢。開局之後的每一步都依遊戲中電腦玩家的方式選擇。

玩家的寫法為 H&lt;heuristic&gt;[:&lt;plies&gt;][,noopt][,nosort][,nobest]
  H1 .. H6  啟發式，與設定對話框中相同：H1 隨機，H2 縱向，
            H3 H2 + 橫向，H4 H3 + 佈局，H5 H4 + 殿後，H6 專家
  :plies    搜尋深度，1 到 %1（預設 3；隨機玩家不搜尋）
  ,noopt    關閉「%2」
  ,nosort   關閉「%3」
  ,nobest   關閉「%4」
  這三個選項除非關閉，否則都是開啟的，與遊戲中相同。
  ,ms=N     僅限 H6：每步最多 N 毫秒（預設 2000，與遊戲中相同）
  ,nodes=N  僅限 H6：每步最多 N 個局面（預設不限）
  ,distance=N ,home=N ,lag=N ,walled=N
            僅限 H6：其評估的權重（遊戲中為 8、6、8、64）
  範例：H1   H4:3   H2:1   H5:4,nosort   H3:5,noopt,nosort,nobest   H6:8,ms=250</translation>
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
        <translation>開局：第 p 對使用內建的 %1 個開局（每個 %2 步）中的第 p 個；用完最後一個後
再從頭使用，每個開局之後再接兩步由種子為該對抽取的隨機走法，以免總選同一走法
的玩家重複其對局。--random-opening K 則讓每對以 K 步隨機走法開局。內建開局
是這樣的隨機開局：八個玩家（2 層和 3 層的 H3 到 H5，4 層的 H4 和 H5）各自與
自己對局時，從任一方獲勝的次數大致相同；&apos;chinesecheckers-cli openings&apos; 可以
產生這樣的開局集。

一步是一方的一個回合；開局的步數也計入，一方無棋可走而停走的回合也計入。每局
輸出一行：其開局、獲勝方或「unfinished」、步數，以及每方的玩家、自己選擇的
步數、搜尋的局面數和所用毫秒數。總結給出每個玩家的勝、負和未完成的對局數、
其獲勝對局的平均長度，以及其自己選擇的每步平均節點數和毫秒數；然後是第一個
玩家的得分（未完成的對局計為和棋），以及依邏輯斯諦模型計算的 Elo 差及其 95 %
信賴區間的半寬，由完整的對計算（五項分布：一對為第一個玩家得 0、1/2、1、3/2
或 2 分），沒有完整的對時由各局計算；最後是先手優勢：全部對局中玩家 1 一方
對玩家 2 一方的結果。inf 表示全勝的一方或延伸到無窮的區間。

--sprt elo0,elo1,alpha,beta 在每對之後檢定第一個玩家的 Elo 差是 elo0（H0）
還是 elo1（H1），做法與 fastchess 和 cutechess 相同（對各對的廣義 SPRT，
邏輯斯諦 Elo）；當對數概似比（LLR）越出其界限 log(beta/(1-alpha)) 和
log((1-beta)/alpha) 時比賽停止，--games 是它最多下的局數。

--records 檔案 在每局結束後立即把該局寫成一行 JSON：比賽（players、
max_moves、openings、seed）、局號、開局和顏色、每一步的格子 [from, to]
（索引 列 * 17 + 行，停走為 null）、勝者、結束方式（「won」或
「move limit」）以及雙方的數據。&apos;chinesecheckers-cli summary 檔案...&apos; 輸出這些
檔案的總結，因此用 --first-game 分到多次執行的比賽，總結與一次執行相同。

在終端機上，超過一秒的比賽會在標準錯誤輸出上顯示進度：已完成的局數、已用時間和
剩餘時間的估計。

&apos;chinesecheckers-cli ladder 玩家...&apos; 讓多個玩家兩兩對局，並輸出他們的 Elo 表。</translation>
    </message>
    <message>
        <source>sequential probability ratio test of the first player&apos;s Elo difference: elo0 (H0) against elo1 (H1) with error rates alpha and beta, e.g. 0,10,0.05,0.05</source>
        <translation>第一個玩家 Elo 差的序貫機率比檢定：elo0（H0）對 elo1（H1），錯誤率為 alpha 和 beta，例如 0,10,0.05,0.05</translation>
    </message>
    <message>
        <source>games between two computer players, in colour-swapped pairs</source>
        <translation>兩個電腦玩家之間的對局，成對交換顏色</translation>
    </message>
    <message>
        <source>the first player: Player 1 in the first game of each pair</source>
        <translation>第一個玩家：每對第一局中的玩家 1</translation>
    </message>
    <message>
        <source>the second player: Player 1 in the second game of each pair</source>
        <translation>第二個玩家：每對第二局中的玩家 1</translation>
    </message>
    <message>
        <source>number of games (default 2, one pair)</source>
        <translation>對局數（預設 2，即一對）</translation>
    </message>
    <message>
        <source>play games K to K + N - 1 of the whole match (default 1), with their openings, colours and random numbers, so that runs on several machines make up one match</source>
        <translation>下整場比賽的第 K 到第 K + N - 1 局（預設 1），使用它們原本的開局、顏色和亂數，使多台機器上的執行合成一場比賽</translation>
    </message>
    <message>
        <source>a game still running after M moves counts as unfinished (default 400)</source>
        <translation>超過 M 步仍未結束的對局計為未完成（預設 400）</translation>
    </message>
    <message>
        <source>open each pair with K random moves instead of the suite&apos;s opening (0: the initial position); fewer than --max-moves</source>
        <translation>每對以 K 步隨機走法開局，而不用內建開局（0：初始局面）；須少於 --max-moves</translation>
    </message>
    <message>
        <source>seed of all random moves (default 1); the same seed plays the same games</source>
        <translation>所有隨機走法的種子（預設 1）；相同的種子下出相同的對局</translation>
    </message>
    <message>
        <source>play J games at a time, on J threads (default: the number of processors); the output is the same, in the same order, apart from the times</source>
        <translation>同時下 J 局，使用 J 個執行緒（預設：處理器數）；除用時外輸出相同，順序也相同</translation>
    </message>
    <message>
        <source>print the games and the summary as JSON instead of text</source>
        <translation>以 JSON 而非文字輸出對局和總結</translation>
    </message>
    <message>
        <source>also write one row per game to FILE</source>
        <translation>另外把每局一行寫入檔案</translation>
    </message>
    <message>
        <source>also write every game with its moves to FILE, one JSON line per game</source>
        <translation>另外把每局連同其走法寫入檔案，每局一行 JSON</translation>
    </message>
    <message>
        <source>the summary of games from match --records files</source>
        <translation>總結 match --records 檔案中的對局</translation>
    </message>
    <message>
        <source>Reads the JSON lines that &apos;match --records FILE&apos; writes, from one run or
from the shards of one match (--first-game), and prints the summary that
one run of all those games prints (--json: the &quot;summary&quot; of match --json).
Every game must belong to the same match (players, max_moves, openings,
seed) and appear once; a game recorded with its moves is replayed and must
end as its record says. A file that cannot be read or holds anything else
ends the run with status 1.</source>
        <translation>讀取 &apos;match --records 檔案&apos; 寫出的 JSON 行，來自一次執行或一場比賽的各個分片
（--first-game），並輸出與一次執行所有這些對局相同的總結（--json：即
match --json 的「summary」）。每局都必須屬於同一場比賽（players、max_moves、
openings、seed）且只出現一次；記錄了走法的對局會被重播，且必須依其記錄結束。
無法讀取或含有其他內容的檔案會使執行以狀態 1 結束。</translation>
    </message>
    <message>
        <source>records of a match</source>
        <translation>一場比賽的記錄</translation>
    </message>
    <message>
        <source>print the summary as JSON instead of text</source>
        <translation>以 JSON 而非文字輸出總結</translation>
    </message>
    <message>
        <source>makes a suite of balanced openings</source>
        <translation>產生一組均衡的開局</translation>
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
        <translation>從初始局面抽取隨機開局，讓每個裁判用每個開局與自己對局；當玩家 1 在各裁判中
的得分介於 1/3 和 2/3 之間（未完成的對局計為和棋）且其局面是新的時，保留該
開局。保留的開局以 cli/openingsuite.inc 的行輸出，即 match 的內建開局集，
用預設值即可重新產生：
  chinesecheckers-cli openings &gt;cli/openingsuite.inc
（內建開局有 %1 步）。在終端機上進度顯示在標準錯誤輸出上，最後給出保留和嘗試的
開局數。</translation>
    </message>
    <message>
        <source>openings to keep (default 50)</source>
        <translation>保留的開局數（預設 50）</translation>
    </message>
    <message>
        <source>moves of each opening</source>
        <translation>每個開局的步數</translation>
    </message>
    <message>
        <source>seed of the random openings (default 1)</source>
        <translation>隨機開局的種子（預設 1）</translation>
    </message>
    <message>
        <source>length of the judges&apos; games (default 400)</source>
        <translation>裁判對局的長度（預設 400）</translation>
    </message>
    <message>
        <source>most openings to try (default 1000)</source>
        <translation>最多嘗試的開局數（預設 1000）</translation>
    </message>
    <message>
        <source>the judges, separated by commas (default H3:2,H4:2,H5:2,H3:3,H4:3,H5:3,H4:4,H5:4)</source>
        <translation>裁判，以逗號分隔（預設 H3:2,H4:2,H5:2,H3:3,H4:3,H5:3,H4:4,H5:4）</translation>
    </message>
    <message>
        <source>every pairing of several players, and their Elo table</source>
        <translation>多個玩家兩兩對局，及其 Elo 表</translation>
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
        <translation>在每兩個玩家之間進行一場比賽（見 &apos;chinesecheckers-cli match --help&apos;），先列出
的玩家作為比賽的第一個玩家，並輸出一張由強到弱的 Markdown 表：每個玩家相對於
全體的 Elo 差（其全部對局，依 match 的方式成對計分）、得分、勝、負和未完成的
對局數，以及對其他每個玩家的得分。預設每組 100 局，會把開局集的 50 個開局
從每一方各下一次。在終端機上進度顯示在標準錯誤輸出上。

範例：chinesecheckers-cli ladder H2:3 H3:3 H4:3 H5:3</translation>
    </message>
    <message>
        <source>two or more players, H&lt;heuristic&gt;[:&lt;plies&gt;][,noopt][,nosort][,nobest]</source>
        <translation>兩個或更多玩家，H&lt;heuristic&gt;[:&lt;plies&gt;][,noopt][,nosort][,nobest]</translation>
    </message>
    <message>
        <source>games per pairing (default 100)</source>
        <translation>每組的對局數（預設 100）</translation>
    </message>
    <message>
        <source>as for match (default 400)</source>
        <translation>同 match（預設 400）</translation>
    </message>
    <message>
        <source>random openings of K moves instead of the suite</source>
        <translation>用 K 步的隨機開局取代開局集</translation>
    </message>
    <message>
        <source>as for match (default 1)</source>
        <translation>同 match（預設 1）</translation>
    </message>
    <message>
        <source>as for match (default: the number of processors)</source>
        <translation>同 match（預設：處理器數）</translation>
    </message>
    <message>
        <source>speed of the search on built-in positions</source>
        <translation>在內建局面上的搜尋速度</translation>
    </message>
    <message>
        <source>Searches the built-in mid-game positions with the engine at 1 to P plies and
prints per depth the nodes, the time, nodes per second and the mean and worst
time per move, then the total of the nodes over all depths. The total is the
same on every machine and changes whenever the search&apos;s results change.
H6 searches each position afresh with its depth limit alone.</source>
        <translation>用引擎以 1 到 P 層搜尋內建的中局局面，依深度輸出節點數、用時、每秒節點數，
以及每步的平均和最長用時，最後輸出所有深度的節點總數。總數在每台機器上都
相同，並且只要搜尋結果改變就會改變。H6 對每個局面都只依其深度限制重新搜尋。</translation>
    </message>
    <message>
        <source>the searching player, as in match: H4:5 (default), H5:6,nosort</source>
        <translation>搜尋的玩家，寫法同 match：H4:5（預設）、H5:6,nosort</translation>
    </message>
    <message>
        <source>deepest search (default 5)</source>
        <translation>最深的搜尋（預設 5）</translation>
    </message>
    <message>
        <source>heuristic setting, 1 to 5 (default 3, &quot;%1&quot;)</source>
        <translation>啟發式設定，1 到 5（預設 3，「%1」）</translation>
    </message>
    <message>
        <source>with H6: also the depth it finishes in one second, from the opening and in the mid-game positions</source>
        <translation>用於 H6：還給出它一秒內完成的深度，從開局起以及在中局局面中</translation>
    </message>
    <message>
        <source>INT</source>
        <translation>整數</translation>
    </message>
    <message>
        <source>UINT</source>
        <translation>整數</translation>
    </message>
    <message>
        <source>TEXT</source>
        <translation>文字</translation>
    </message>
    <message>
        <source>PLAYER</source>
        <translation>玩家</translation>
    </message>
    <message>
        <source>FILE</source>
        <translation>檔案</translation>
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
        <translation>不是這種局面的行會在標準錯誤輸出上得到一則註明其行號的錯誤；該行被略過，
其後的行照常回答，執行以狀態 2 結束。超過 %1 位元組的行也是如此，它以固定的
記憶體被略過。錯誤的選項在讀取任何內容之前就給出狀態 2。

範例，玩家 1 走棋的初始局面：
  echo &apos;o %2&apos; | \
    chinesecheckers-cli best --player H4:3
輸出從 248 跳到 214 的走法，它是在 810 個局面中找到的（用時會有不同）：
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
        <translation>--rules tournament 依評級榜的規則判定局面：進入目標營地的棋子只能留在營地內；
目標營地被占滿且其中有對方棋子時，該方也獲勝（反阻擋）；雙方在相同回合數內
完成，或輪到走棋的一方無棋可走時，為和棋。已結束的局面輸出以下之一
  game over: o has won
  game over: o has won by anti-block
  game over: draw by equal turns
  game over: draw, o cannot move
（或 r）。</translation>
    </message>
    <message>
        <source>the rules: classic (the default) or tournament (below)</source>
        <translation>規則：classic（預設）或 tournament（見下文）</translation>
    </message>
    <message>
        <source>the rules the positions are played by: classic (the default) or tournament</source>
        <translation>局面所依據的規則：classic（預設）或 tournament</translation>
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
        <translation>以 CCP 引擎的方式執行該玩家。CCP 是跳棋引擎評級榜使用的文字協定：裁判啟動
引擎，每行一條命令寫入其標準輸入，並從標準輸出讀取其回答。

局面依錦標賽規則判定（見 best --help），局面的步數計入 240 步的步數上限
（選項 MaxPlies）。COMPACT121 從上方頂點起依閱讀順序給星形的孔編號 0 到
120：「.」為空，「0」和「1」為雙方的棋子；玩家 0 從上方出發並先走。

搜尋在單獨的執行緒中執行，因此思考期間也會回答 isready 和 stop。被停止時，
專家以已完成的最深一層的最佳走法回答，經典啟發式以一層深的最佳走法回答。
玩家的層數限制搜尋深度，其自身的 ms= 和 nodes= 限制也有效，除非 go 設定了
該限制；不帶參數的 go 依 best 的方式搜尋。對於 wtime 和 btime，引擎使用
輪到走棋一方的剩餘時間除以其剩餘步數（movestogo，否則為到步數上限為止的
步數，最多 30），再加上其加秒的四分之三，但不超過剩餘時間的一半。走法列出
每次落點的孔：4-15-28-41（一步移動為 5-16）；輪到走棋的一方無棋可走時為
(none)。

格式錯誤或未知的命令會得到一行指明它的 info string，且不改變任何狀態；
quit 或輸入結束會結束引擎。

一段對話（&gt; 送往引擎，&lt; 來自引擎）：</translation>
    </message>
    <message>
        <source>a computer player as an engine of CCP, the engines&apos; protocol</source>
        <translation>以 CCP（引擎協定）引擎的方式執行電腦玩家</translation>
    </message>
    <message>
        <source>the player, as in match (default %1)</source>
        <translation>玩家，寫法同 match（預設 %1）</translation>
    </message>
    <message>
        <source>the rules: classic (the default) or tournament, whose own move limit is 240 moves unless --max-moves is given (see best --help)</source>
        <translation>規則：classic（預設）或 tournament；未指定 --max-moves 時，tournament 自身的步數上限為 240 步（見 best --help）</translation>
    </message>
    <message>
        <source>as for match (default classic)</source>
        <translation>同 match（預設 classic）</translation>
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
        <translation>--p1 或 --p2 為 &apos;ccp:COMMAND&apos; 時，與一個使用 CCP 協定的外部引擎對弈（見
&apos;chinesecheckers-cli ccp --help&apos;）：match 用 /bin/sh -c 啟動 COMMAND，把輪到它
走棋的每個局面交給它，用 go 並附上對方玩家的限制（層數、節點數和毫秒數）索取
它的著法，再依 match 的規則判定。引擎若回答規則不允許的著法、無法讀取的著法，
或明明有棋可走卻回答無著法，或未在其毫秒數的兩倍再加一秒內回答，或中途結束，即判負：記為棄權，並記錄其回答。

--rules tournament 依錦標賽規則進行對局（見 best --help），除非 --max-moves
另有指定，最多 240 步：對局也可能以反阻擋獲勝結束，或以和棋結束（相同回合數、
重複局面、步數上限或無棋可走）。輸出把和棋計為和棋，並說明每局的結束方式
（記錄中為 &quot;anti-block&quot;、&quot;equal turns&quot;、&quot;repetition&quot;、&quot;no moves&quot;，記錄註明其
規則）；summary 拒絕合計不同規則的記錄。</translation>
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
        <translation>使用 --players 3、4 或 6 時，每局有相應數量的玩家，各自從星形的一個角
出發；--seats 依座位順序指定玩家（底部的座位 0 先走，輪次依順時針
進行）。座位依與玩家數相同局數的區塊輪換，每位玩家在每個區塊中在
每個座位各坐一次，所有對局都從該區塊的開局開始：每個座位一步隨機走法，
或 --random-opening K。填滿目標的玩家獲得下一個名次；只剩一名玩家時，
或達到步數上限時（--max-moves，預設 600、700 或 900 步；比賽規則下為其
自身的上限及重複局面），對局結束，此時未獲名次的玩家依與目標的距離
排名。每局列出其名次；彙總依玩家列出各名次的次數、第一名比率和平均
名次得分（三人：1、0.35、0；四人：1、0.45、0.20、0；六人：1、0.60、
0.40、0.25、0.10、0），並附 95 % 信賴區間。H2 至 H5 僅用於兩人對局；
H6 以 Best-Reply Search 搜尋此類對局，加 ,search=paranoid 則以偏執搜尋，
H6:1 是只看一步的貪婪玩家。--records 記錄每局的座位和名次，summary
會重播這些記錄。</translation>
    </message>
    <message>
        <source>players in each game: 2 (the default), 3, 4 or 6; with more than two, --seats names them, or each seat gets the game&apos;s Expert (H6)</source>
        <translation>每局玩家數：2（預設）、3、4 或 6；超過兩人時由 --seats 指定，否則每個座位由遊戲的專家（H6）擔任</translation>
    </message>
    <message>
        <source>the players of a game of --players N, one a seat, joined by commas (H6,H6:1,H1); the seats rotate so that each sits in every seat equally often</source>
        <translation>--players N 對局的玩家，每個座位一位，以逗號分隔（H6,H6:1,H1）；座位輪換，使每位玩家坐每個座位的次數相同</translation>
    </message>
    <message>
        <source>players in each game: 2 (the default), 3, 4 or 6; with more than two each player plays a match against the field, in one seat, the others filled round robin from the other players</source>
        <translation>每局玩家數：2（預設）、3、4 或 6；超過兩人時，每位玩家在一個座位上與其餘玩家對戰，其他座位由其他玩家輪流擔任</translation>
    </message>
</context>
<context>
    <name>players</name>
    <message>
        <source>H1 : Random</source>
        <translation>H1：隨機</translation>
    </message>
    <message>
        <source>H2 : Vertical</source>
        <translation>H2：縱向</translation>
    </message>
    <message>
        <source>H3 : H2 + Horizontal</source>
        <translation>H3：H2 + 橫向</translation>
    </message>
    <message>
        <source>H4 : H3 + Split</source>
        <translation>H4：H3 + 佈局</translation>
    </message>
    <message>
        <source>H5 : H4 + Back Moves</source>
        <translation>H5：H4 + 殿後</translation>
    </message>
    <message>
        <source>H6 : Expert</source>
        <translation>H6：專家</translation>
    </message>
    <message>
        <source>Optimize Movegen</source>
        <translation>最佳化走法產生</translation>
    </message>
    <message>
        <source>Sort Moves</source>
        <translation>走法排序</translation>
    </message>
    <message>
        <source>Best Move First</source>
        <translation>最佳走法優先</translation>
    </message>
</context>
<context>
    <name>rules</name>
    <message>
        <source>Classic</source>
        <translation>經典</translation>
    </message>
    <message>
        <source>Tournament</source>
        <translation>錦標賽</translation>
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
        <translation>玩家 %d：選落點</translation>
    </message>
    <message>
        <source>Player 1 Wins !!</source>
        <translation>玩家 1 獲勝！！</translation>
    </message>
    <message>
        <source>Player 2 wins !!</source>
        <translation>玩家 2 獲勝！！</translation>
    </message>
    <message>
        <source>Computer Player %d Thinking</source>
        <translation>電腦玩家 %d 思考中</translation>
    </message>
    <message>
        <source>Computer Player %d Moved</source>
        <translation>電腦玩家 %d 已走棋</translation>
    </message>
    <message>
        <source>Computer Player %d cannot move</source>
        <translation>電腦玩家 %d 無棋可走</translation>
    </message>
    <message>
        <source>Movegen overflow</source>
        <translation>走法產生溢位</translation>
    </message>
    <message>
        <source>Player %d First Move</source>
        <translation>玩家 %d：選棋子</translation>
    </message>
    <message>
        <source>Game Paused</source>
        <translation>對局已暫停</translation>
    </message>
    <message>
        <source>Game in Progress : Yes</source>
        <translation>對局進行中：是</translation>
    </message>
    <message>
        <source>Player %d wins: its goal is full (anti-block)</source>
        <translation>玩家 %d 獲勝：其目標營地已占滿（反阻擋）</translation>
    </message>
    <message>
        <source>Draw: both sides filled their goals on equal turns</source>
        <translation>和棋：雙方在相同回合數內占滿了目標營地</translation>
    </message>
    <message>
        <source>Draw: the same position came a third time</source>
        <translation>和棋：同一局面第三次出現</translation>
    </message>
    <message>
        <source>Draw: the limit of %d moves is reached</source>
        <translation>和棋：已達到 %d 步的上限</translation>
    </message>
    <message>
        <source>Draw: Player %d cannot move</source>
        <translation>和棋：玩家 %d 無棋可走</translation>
    </message>
    <message>
        <source>Player %d cannot move</source>
        <translation>玩家 %d 無法走棋</translation>
    </message>
    <message>
        <source>Player %d wins !!</source>
        <translation>玩家 %d 獲勝！！</translation>
    </message>
</context>
</TS>
