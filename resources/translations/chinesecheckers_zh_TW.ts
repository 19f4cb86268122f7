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
        <source>Optimizations</source>
        <translation>最佳化</translation>
    </message>
    <message>
        <source>Optimize Movegen</source>
        <translation>最佳化走法產生</translation>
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
        <source>Sort Moves</source>
        <translation>走法排序</translation>
    </message>
    <message>
        <source>Best Move First</source>
        <translation>最佳走法優先</translation>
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
        <source>Unable to open help file index.htm</source>
        <translation>無法開啟說明檔 index.htm</translation>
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
        <translation>兩方對弈的跳棋，棋盤為 121 孔的六角星：每一方由用滑鼠下棋的真人
或電腦執掌，電腦隨機走棋或用 alpha-beta 搜尋走棋。

按鍵：Ctrl+Z 悔棋（對電腦時：撤回它的一步和你的一步）；
H 給出提示，即電腦替你會走的一步。
輪到你時，方向鍵在孔之間移動游標，空白鍵或 Enter 相當於點選游標下的孔，
Esc 把拿起的棋子放回去；Tab 在按鈕之間切換。

「說明」開啟目前工作目錄中的頁面 index_zh_TW.htm（沒有時為 index.htm）；
桌面啟動項在 %1 中啟動遊戲，
頁面就安裝在那裡。</translation>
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
</context>
</TS>
