<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ja_JP">
<context>
    <name>TAboutDlg</name>
    <message>
        <source>About</source>
        <translation>情報</translation>
    </message>
    <message>
        <source>Chinese Checkers
written by
the Hop Across team</source>
        <translation>ダイヤモンドゲーム
制作
Hop Across チーム</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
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
        <translation>1P</translation>
    </message>
    <message>
        <source>Choose Player 1</source>
        <translation>プレイヤー1を選択</translation>
    </message>
    <message>
        <source>PLAYER</source>
        <translation>人間</translation>
    </message>
    <message>
        <source>COMPUTER</source>
        <translation>コンピューター</translation>
    </message>
    <message>
        <source>Player 2</source>
        <translation>2P</translation>
    </message>
    <message>
        <source>Choose Player 2</source>
        <translation>プレイヤー2を選択</translation>
    </message>
    <message>
        <source>Heuristic</source>
        <translation>評価</translation>
    </message>
    <message>
        <source>Higher the heuristic , the better the computer will play.</source>
        <translation>評価が高いほど、コンピューターは強くなります。</translation>
    </message>
    <message>
        <source>H1 : Random</source>
        <translation>H1：ランダム</translation>
    </message>
    <message>
        <source>H2 : Vertical</source>
        <translation>H2：縦方向</translation>
    </message>
    <message>
        <source>H3 : H2 + Horizontal</source>
        <translation>H3：H2 + 横方向</translation>
    </message>
    <message>
        <source>H4 : H3 + Split</source>
        <translation>H4：H3 + 配置</translation>
    </message>
    <message>
        <source>H5 : H4 + Back Moves</source>
        <translation>H5：H4 + 後方の駒</translation>
    </message>
    <message>
        <source>Optimizations</source>
        <translation>最適化</translation>
    </message>
    <message>
        <source>Optimize Movegen</source>
        <translation>手の生成を最適化</translation>
    </message>
    <message>
        <source>These options speed up the search process for a computer player.It is recommended to switch them on.</source>
        <translation>これらのオプションはコンピューターの探索を速くします。オンにすることをお勧めします。</translation>
    </message>
    <message>
        <source>These options speed up the search process for a computer player. It is recommended to switch them on.</source>
        <translation>これらのオプションはコンピューターの探索を速くします。オンにすることをお勧めします。</translation>
    </message>
    <message>
        <source>Sort Moves</source>
        <translation>手を並べ替え</translation>
    </message>
    <message>
        <source>Best Move First</source>
        <translation>最善手を先に</translation>
    </message>
    <message>
        <source>Plies</source>
        <translation>手数</translation>
    </message>
    <message>
        <source>This decides the depth of foresight. Higher depth takes more time.</source>
        <translation>何手先まで読むかを決めます。深いほど時間がかかります。</translation>
    </message>
    <message>
        <source>No. of blinks</source>
        <translation>点滅回数</translation>
    </message>
    <message>
        <source>Number of blinks computer will make to indicate its next move before moving.</source>
        <translation>コンピューターが指す前に、次の手を点滅で知らせる回数。</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>キャンセル</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <translation>%1、%2</translation>
    </message>
</context>
<context>
    <name>Tcc</name>
    <message>
        <source>Chinese Checkers</source>
        <translation>ダイヤモンドゲーム</translation>
    </message>
    <message>
        <source>Turn : Player</source>
        <translation>手番：プレイヤー</translation>
    </message>
    <message>
        <source>Game in Progress : No</source>
        <translation>対局中：いいえ</translation>
    </message>
    <message>
        <source>Player 2</source>
        <translation>プレイヤー2</translation>
    </message>
    <message>
        <source>Player 1</source>
        <translation>プレイヤー1</translation>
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
        <translation>ポーズ</translation>
    </message>
    <message>
        <source>Commentary</source>
        <translation>解説</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>ヘルプ</translation>
    </message>
    <message>
        <source>About...</source>
        <translation>情報...</translation>
    </message>
    <message>
        <source>Unable to open help file index.htm</source>
        <translation>ヘルプファイル index.htm を開けません</translation>
    </message>
</context>
<context>
    <name>Tcommentarydlg</name>
    <message>
        <source>Commentary</source>
        <translation>解説</translation>
    </message>
    <message>
        <source>Player 1</source>
        <translation>プレイヤー1</translation>
    </message>
    <message>
        <source>Player 2</source>
        <translation>プレイヤー2</translation>
    </message>
    <message>
        <source>Heuristic :</source>
        <translation>評価：</translation>
    </message>
    <message>
        <source>Movegenopt :</source>
        <translation>手生成最適化：</translation>
    </message>
    <message>
        <source>Mode :</source>
        <translation>モード：</translation>
    </message>
    <message>
        <source>Plies :</source>
        <translation>手数：</translation>
    </message>
    <message>
        <source>No. of nodes :</source>
        <translation>ノード数：</translation>
    </message>
    <message>
        <source>No. of Nodes:</source>
        <translation>ノード数：</translation>
    </message>
    <message>
        <source>Total</source>
        <translation>合計</translation>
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
        <translation>合計時間：</translation>
    </message>
    <message>
        <source>Average Time:</source>
        <translation>平均時間：</translation>
    </message>
    <message>
        <source>Player 1 wins !</source>
        <translation>1Pの
勝ち！</translation>
    </message>
    <message>
        <source>Player 2 wins !</source>
        <translation>2Pの
勝ち！</translation>
    </message>
    <message>
        <source>Game in Progress</source>
        <translation>対局中</translation>
    </message>
    <message>
        <source>Player %d is human</source>
        <translation>プレイヤー%d：人間</translation>
    </message>
    <message>
        <source>Player %d is computer</source>
        <translation>プレイヤー%d：CPU</translation>
    </message>
    <message>
        <source>Heur : %s</source>
        <translation>評価：%s</translation>
    </message>
    <message>
        <source>Optimization : Yes</source>
        <translation>最適化：あり</translation>
    </message>
    <message>
        <source>Optimization : No</source>
        <translation>最適化：なし</translation>
    </message>
    <message>
        <source>Plies : %d</source>
        <translation>手数：%d</translation>
    </message>
    <message>
        <source>Mode : Sort</source>
        <translation>モード：並べ替え</translation>
    </message>
    <message>
        <source>Mode : Best</source>
        <translation>モード：最善手</translation>
    </message>
    <message>
        <source>Mode : None</source>
        <translation>モード：なし</translation>
    </message>
    <message>
        <source>Nodes : %lld</source>
        <translation>ノード：%lld</translation>
    </message>
    <message>
        <source>Total Nodes : %lld</source>
        <translation>合計ノード：%lld</translation>
    </message>
    <message>
        <source>Average Nodes : %lld</source>
        <translation>平均ノード：%lld</translation>
    </message>
    <message>
        <source>Time : %d</source>
        <translation>時間：%d</translation>
    </message>
    <message>
        <source>Total Time : %d</source>
        <translation>合計時間：%d</translation>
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
        <translation>盤</translation>
    </message>
    <message>
        <source>destination</source>
        <translation>移動先</translation>
    </message>
    <message>
        <source>Player 1 piece</source>
        <translation>プレイヤー1の駒</translation>
    </message>
    <message>
        <source>Player 2 piece</source>
        <translation>プレイヤー2の駒</translation>
    </message>
    <message>
        <source>empty</source>
        <translation>空き</translation>
    </message>
    <message>
        <source>Row %1, hole %2: %3</source>
        <translation>%1 段目、%2 番目の穴：%3</translation>
    </message>
</context>
<context>
    <name>chinesecheckers</name>
    <message>
        <source>Qt: the windowing system plugin, e.g. xcb, wayland or offscreen.</source>
        <translation>Qt: ウィンドウシステムのプラグイン（例: xcb、wayland、offscreen）。</translation>
    </message>
    <message>
        <source>name</source>
        <translation>名前</translation>
    </message>
    <message>
        <source>Qt (X11): the X display to use.</source>
        <translation>Qt (X11): 使用する X ディスプレイ。</translation>
    </message>
    <message>
        <source>display</source>
        <translation>ディスプレイ</translation>
    </message>
    <message>
        <source>Qt: the widget style, e.g. Fusion.</source>
        <translation>Qt: ウィジェットのスタイル（例: Fusion）。</translation>
    </message>
    <message>
        <source>style</source>
        <translation>スタイル</translation>
    </message>
    <message>
        <source>Qt: a style sheet file for the windows.</source>
        <translation>Qt: ウィンドウのスタイルシートファイル。</translation>
    </message>
    <message>
        <source>file</source>
        <translation>ファイル</translation>
    </message>
    <message>
        <source>Qt: lays the windows out from right to left.</source>
        <translation>Qt: ウィンドウを右から左へ配置します。</translation>
    </message>
    <message>
        <source>Qt: the main window&apos;s geometry, e.g. 600x580+0+0.</source>
        <translation>Qt: メインウィンドウのジオメトリ（例: 600x580+0+0）。</translation>
    </message>
    <message>
        <source>geometry</source>
        <translation>ジオメトリ</translation>
    </message>
    <message>
        <source>Qt: the main window&apos;s title.</source>
        <translation>Qt: メインウィンドウのタイトル。</translation>
    </message>
    <message>
        <source>title</source>
        <translation>タイトル</translation>
    </message>
    <message>
        <source>chinesecheckers: %1 Try &apos;chinesecheckers --help&apos;.</source>
        <translation>chinesecheckers: %1 &apos;chinesecheckers --help&apos; を試してください。</translation>
    </message>
    <message>
        <source>chinesecheckers: unexpected argument &apos;%1&apos;. Try &apos;chinesecheckers --help&apos;.</source>
        <translation>chinesecheckers: 予期しない引数 &apos;%1&apos;。&apos;chinesecheckers --help&apos; を試してください。</translation>
    </message>
    <message>
        <source>Unexpected error</source>
        <translation>予期しないエラー</translation>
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
        <translation>121 穴の六芒星の盤で二人が対戦するダイヤモンドゲーム。それぞれの側を
マウスで指す人間か、ランダムまたはアルファベータ探索で指すコンピューターが担当します。

キー: Ctrl+Z で最後の手を取り消します（対コンピューターでは相手の手と
あなたの手）。H でヒント（コンピューターがあなたの代わりに指す手）を表示します。
自分の手番では矢印キーでカーソルを穴から穴へ動かし、スペースか Enter でカーソルの下の穴を
クリックしたのと同じ操作をし、Esc で持ち上げた駒を戻します。Tab でボタンを順に移動します。

「ヘルプ」は現在の作業ディレクトリのページ index_ja.htm（なければ index.htm）を開きます。
デスクトップエントリは %1 でゲームを起動します。
そこにページがインストールされています。</translation>
    </message>
</context>
<context>
    <name>turncontroller</name>
    <message>
        <source>Player %d move over</source>
        <translation>プレイヤー%d 着手完了</translation>
    </message>
    <message>
        <source>Player %d Second Move</source>
        <translation>プレイヤー%d：移動先を選択</translation>
    </message>
    <message>
        <source>Player 1 Wins !!</source>
        <translation>プレイヤー1の勝ち！！</translation>
    </message>
    <message>
        <source>Player 2 wins !!</source>
        <translation>プレイヤー2の勝ち！！</translation>
    </message>
    <message>
        <source>Computer Player %d Thinking</source>
        <translation>コンピューター%d 思考中</translation>
    </message>
    <message>
        <source>Computer Player %d Moved</source>
        <translation>コンピューター%d 着手完了</translation>
    </message>
    <message>
        <source>Computer Player %d cannot move</source>
        <translation>コンピューター%d 指し手なし</translation>
    </message>
    <message>
        <source>Movegen overflow</source>
        <translation>手の生成があふれました</translation>
    </message>
    <message>
        <source>Player %d First Move</source>
        <translation>プレイヤー%d：駒を選択</translation>
    </message>
    <message>
        <source>Game Paused</source>
        <translation>一時停止中</translation>
    </message>
    <message>
        <source>Game in Progress : Yes</source>
        <translation>対局中：はい</translation>
    </message>
</context>
</TS>
