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
        <source>Optimizations</source>
        <translation>最適化</translation>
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
    <message>
        <source>Rules</source>
        <translation>ルール</translation>
    </message>
    <message>
        <source>The rules of the next game: Classic, or Tournament, under which every game ends</source>
        <translation>次の対局のルール：クラシック、またはすべての対局が終わるトーナメント</translation>
    </message>
    <message>
        <source>Players</source>
        <translation>人数</translation>
    </message>
    <message>
        <source>How many play: two, three, four or six.</source>
        <translation>対局の人数：2人、3人、4人、6人。</translation>
    </message>
    <message>
        <source>Seats</source>
        <translation>席</translation>
    </message>
    <message>
        <source>Choose the seat whose settings the left column shows.</source>
        <translation>左の列に設定を表示する席を選びます。</translation>
    </message>
    <message>
        <source>H2 to H5 play only in games of two players.</source>
        <translation>H2～H5 は2人対局専用です。</translation>
    </message>
    <message>
        <source>Player %1, computer</source>
        <translation>%1P：CPU</translation>
    </message>
    <message>
        <source>Player %1, human</source>
        <translation>%1P：人間</translation>
    </message>
    <message>
        <source>Player %1</source>
        <translation>%1P</translation>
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
        <source>There is no such file in the folder %1.</source>
        <translation>フォルダー %1 にそのファイルはありません。</translation>
    </message>
    <message>
        <source>xdg-open, which opens web pages, could not be started: %1</source>
        <translation>Web ページを開く xdg-open を起動できませんでした: %1</translation>
    </message>
    <message>
        <source>xdg-open failed: %1</source>
        <translation>xdg-open が失敗しました: %1</translation>
    </message>
    <message>
        <source>xdg-open failed with status %1.</source>
        <translation>xdg-open が終了ステータス %1 で失敗しました。</translation>
    </message>
    <message>
        <source>xdg-open ended abnormally.</source>
        <translation>xdg-open が異常終了しました。</translation>
    </message>
    <message>
        <source>Unable to open help file %1</source>
        <translation>ヘルプファイル %1 を開けません</translation>
    </message>
    <message>
        <source>Player %1</source>
        <translation>プレイヤー%1</translation>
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
    <message>
        <source>Player %1</source>
        <translation>プレイヤー%1</translation>
    </message>
    <message>
        <source>1st: Player %1</source>
        <translation>1位：プレイヤー%1</translation>
    </message>
    <message>
        <source>2nd: Player %1</source>
        <translation>2位：プレイヤー%1</translation>
    </message>
    <message>
        <source>3rd: Player %1</source>
        <translation>3位：プレイヤー%1</translation>
    </message>
    <message>
        <source>4th: Player %1</source>
        <translation>4位：プレイヤー%1</translation>
    </message>
    <message>
        <source>5th: Player %1</source>
        <translation>5位：プレイヤー%1</translation>
    </message>
    <message>
        <source>6th: Player %1</source>
        <translation>6位：プレイヤー%1</translation>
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
    <message>
        <source>Player %1 piece</source>
        <translation>プレイヤー%1の駒</translation>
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
        <translation>121 穴の六芒星の盤で 2、3、4、6 人が遊ぶダイヤモンドゲーム。各プレイヤーを
マウスで指す人間か、ランダムまたはアルファベータ探索で指すコンピューターが担当します。
手番は下の角から盤を時計回りに進みます。3 人以上では、ゴールの角を埋めた
プレイヤーが次の順位となり、残りのプレイヤーで対局を続けます。

キー: Ctrl+Z で再び人間の手番になるまで手を取り消します（対コンピューターでは
相手の手とあなたの手）。H でヒント（コンピューターがあなたの代わりに指す手）を表示します。
自分の手番では矢印キーでカーソルを穴から穴へ動かし、スペースか Enter でカーソルの下の穴を
クリックしたのと同じ操作をし、Esc で持ち上げた駒を戻します。Tab でボタンを順に移動します。

「ヘルプ」は現在の作業ディレクトリのページ index_ja.htm（なければ index.htm）を開きます。
デスクトップエントリは %1 でゲームを起動します。
そこにページがインストールされています。</translation>
    </message>
    <message>
        <source>chinesecheckers: cannot write standard output: %1</source>
        <translation>chinesecheckers: 標準出力に書き込めません: %1</translation>
    </message>
    <message>
        <source>chinesecheckers: cannot write standard output</source>
        <translation>chinesecheckers: 標準出力に書き込めません</translation>
    </message>
    <message>
        <source>chinesecheckers: cannot open a window: %1</source>
        <translation>chinesecheckers: ウィンドウを開けません: %1</translation>
    </message>
    <message>
        <source>chinesecheckers: DISPLAY is not set; xvfb-run runs the game on a virtual display</source>
        <translation>chinesecheckers: DISPLAY が設定されていません。xvfb-run を使うと仮想ディスプレイ上でゲームを実行できます</translation>
    </message>
    <message>
        <source>chinesecheckers: the window systems here: %1</source>
        <translation>chinesecheckers: ここで使えるウィンドウシステム: %1</translation>
    </message>
    <message>
        <source>Usage: chinesecheckers [options]</source>
        <translation>使い方: chinesecheckers [オプション]</translation>
    </message>
    <message>
        <source>Options:</source>
        <translation>オプション:</translation>
    </message>
    <message>
        <source>Displays help on commandline options.</source>
        <translation>コマンドラインオプションのヘルプを表示します。</translation>
    </message>
    <message>
        <source>Displays help including Qt specific options.</source>
        <translation>Qt 固有のオプションを含むヘルプを表示します。</translation>
    </message>
    <message>
        <source>Displays version information.</source>
        <translation>バージョン情報を表示します。</translation>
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
        <translation>次の対局のルールは設定で選びます。クラシック (既定) はゴールの陣地を
埋めた側の勝ちです。トーナメントはコンピュータープレイヤーのレーティング
リストのルールで、どの対局も必ず終わります。ゴールの陣地の駒はそこから出ら
れず、相手の駒を含めて埋まったゴールの陣地も勝ちとなり (アンチブロック)、
同じ手数での完成、3回目の同一局面、240 手、手番の側が動けないときは引き分け
です。3、4、6 人ではどちらのルールでも 600、700、900 手で対局が終わり、そうして終わった対局では、
残りのプレイヤーの順位を駒がゴールまであとどれだけ進むかで決めます。</translation>
    </message>
</context>
<context>
    <name>cli</name>
    <message>
        <source>usage</source>
        <translation>使い方</translation>
    </message>
    <message>
        <source>OPTIONS</source>
        <translation>オプション</translation>
    </message>
    <message>
        <source>SUBCOMMAND</source>
        <translation>コマンド</translation>
    </message>
    <message>
        <source>Positionals</source>
        <translation>引数</translation>
    </message>
    <message>
        <source>REQUIRED</source>
        <translation>必須</translation>
    </message>
    <message>
        <source>Needs</source>
        <translation>必要</translation>
    </message>
    <message>
        <source>Excludes</source>
        <translation>併用不可</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>オプション</translation>
    </message>
    <message>
        <source>Exit status: 0 done; 1 a read or write failed (also a closed pipe) or
the run could not go on; 2 bad usage or unreadable input.</source>
        <translation>終了ステータス: 0 完了、1 読み書きの失敗 (閉じたパイプを含む) または実行を
続けられなかった、2 誤った使い方または読めない入力。</translation>
    </message>
    <message>
        <source>The computer player of Chinese checkers without the window.</source>
        <translation>ウィンドウなしで使うダイヤモンドゲームのコンピューター プレイヤー。</translation>
    </message>
    <message>
        <source>Print this help message and exit</source>
        <translation>このヘルプを表示して終了する</translation>
    </message>
    <message>
        <source>Display program version information and exit</source>
        <translation>バージョン情報を表示して終了する</translation>
    </message>
    <message>
        <source>Run &apos;chinesecheckers-cli COMMAND --help&apos; for the options of a command.</source>
        <translation>コマンドのオプションは &apos;chinesecheckers-cli コマンド --help&apos; で表示します。</translation>
    </message>
    <message>
        <source>Subcommands</source>
        <translation>コマンド</translation>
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
        <translation>標準入力から 1 行に 1 つずつ読んだ局面ごとのコンピューターの手。局面は、
手番の側 (o または r)、空白 1 つ、そして盤を 289 個のマスの文字でインデックス
順に並べたもの (インデックス = 行 * 17 + 列、行 0 が一番上) です。o と r は駒、
c は空いた穴、0 は星形の外の位置を表します。各側の駒は 10 個です。

局面ごとに次の 1 行を出力します
  FROM TO NODES MICROS
コンピューターの手のマス (手がないときは -1 -1)、探索が作った局面の数、
探索の時間 (マイクロ秒)。一方の側がすでにゴールの陣地を埋めていれば
ゲームは終わっており、代わりに次の行になります
  game over: o has won
(または r)。

手が 100 以上ある局面に出会った探索は、それぞれ最初の 100 手だけを探索し、
入力行ごとに一度、標準エラー出力にそう伝えます:
  line N: Movegen overflow at K positions ...

プレイヤーは --player H4:3 (match と同じ) または同じ意味の
--heuristic 3 --plies 3 で指定します。3 つの高速化オプションは、切らない限り
有効です。
--heuristic K: 1「%1」、2「%2」、
3「%3」、4「%4」または 5「%5」
(5 は 1 手 2000 ms で止まります。--player H6:8,ms=N で変えられます)。</translation>
    </message>
    <message>
        <source>the computer&apos;s move for positions read from standard input</source>
        <translation>標準入力から読んだ局面に対するコンピューターの手</translation>
    </message>
    <message>
        <source>the computer player, as in match: H4:3, H5:4,nosort</source>
        <translation>コンピューター プレイヤー (match と同じ書き方): H4:3、H5:4,nosort</translation>
    </message>
    <message>
        <source>the heuristic setting, 1 to 5 (below)</source>
        <translation>評価の設定、1 から 5 (下記参照)</translation>
    </message>
    <message>
        <source>search depth in plies, at most %1; 1 or less searches one ply</source>
        <translation>探索の深さ (手数)、最大 %1。1 以下は 1 手を探索</translation>
    </message>
    <message>
        <source>switch off &quot;%1&quot; (search backward moves too)</source>
        <translation>「%1」を切る (後ろ向きの手も探索する)</translation>
    </message>
    <message>
        <source>switch off &quot;%1&quot;</source>
        <translation>「%1」を切る</translation>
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
        <translation>2 人のコンピューター プレイヤーの対局をペアで行います。各ペアは同じ
オープニングから 2 回始め、最初のプレイヤー (--p1) が 1 局目でプレイヤー1
(緑、下の頂点から、先手)、2 番目のプレイヤー (--p2) がもう 1 局でプレイヤー1
になるので、先手の有利は打ち消されます。オープニング後の手は、ゲームの
コンピューター プレイヤーと同じように選ばれます。

プレイヤーは H&lt;heuristic&gt;[:&lt;plies&gt;][,noopt][,nosort][,nobest]
  H1 .. H6  評価 (設定ダイアログと同じ): H1 ランダム、H2 縦方向、
            H3 H2 + 横方向、H4 H3 + 配置、H5 H4 + 後方の駒、
            H6 エキスパート
  :plies    探索の深さ、1 から %1 (既定 3。ランダムなプレイヤーは探索しない)
  ,noopt    「%2」を切る
  ,nosort   「%3」を切る
  ,nobest   「%4」を切る
  3 つのオプションは、ゲームと同じく、切らない限り有効です。
  ,ms=N     H6 のみ: 1 手最大 N ミリ秒 (既定 2000、ゲームと同じ)
  ,nodes=N  H6 のみ: 1 手最大 N 局面 (既定は制限なし)
  ,distance=N ,home=N ,lag=N ,walled=N
            H6 のみ: 評価の重み (ゲームでは 8, 6, 8, 64)
  例: H1   H4:3   H2:1   H5:4,nosort   H3:5,noopt,nosort,nobest   H6:8,ms=250</translation>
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
        <translation>オープニング: ペア p は、組み込みの %1 個のオープニング (各 %2 手) の
p 番目を指します。最後まで使うと再び最初からで、各オープニングの後に、シード
からそのペアのために引いたランダムな 2 手が続きます。こうして、いつも同じ手を
選ぶプレイヤーが対局を繰り返さないようにします。--random-opening K を使うと、
各ペアは代わりに K 手のランダムな手で始まります。組み込みのオープニングは、
8 人のプレイヤー (2 と 3 手の H3 から H5、4 手の H4 と H5) がそれぞれ自分
自身と対局して、どちらの側からもほぼ同じだけ勝ったランダムなものです。
&apos;chinesecheckers-cli openings&apos; でこのようなオープニング集を作れます。

1 手は一方の側の 1 回の手番です。オープニングの手も数え、手がなくてパスした
手番も数えます。各対局は 1 行を出力します: オープニング、勝った側または
&quot;unfinished&quot;、手数、そして側ごとにプレイヤー、自分で選んだ手数、探索した
局面の数、かかったミリ秒。集計は、プレイヤーごとに勝ち、負け、未決着の対局、
勝った対局の平均の長さ、自分で選んだ 1 手あたりの平均ノード数と平均ミリ秒を
示します。続いて最初のプレイヤーのスコア (未決着は引き分けとして数える) と、
ロジスティック モデルによる Elo 差とその 95 % 信頼区間の半幅を、完全な
ペアから (5 項: ペアは最初のプレイヤーに 0、1/2、1、3/2、2 のいずれかを
与える)、ペアがなければ対局から求めて示します。最後に先手の有利、つまり
全対局でのプレイヤー1 の側とプレイヤー2 の側の比較を示します。inf は、
すべて勝った側、またはそこまで届く区間を表します。

--sprt elo0,elo1,alpha,beta は、fastchess や cutechess と同じように (ペアに
対する一般化 SPRT、ロジスティック Elo)、ペアごとに最初のプレイヤーの Elo 差が
elo0 (H0) か elo1 (H1) かを検定します。対局は、対数尤度比 (LLR) が境界
log(beta/(1-alpha)) と log((1-beta)/alpha) の外に出たときに止まり、
--games はその最大数です。

--records ファイル は、各対局が終わるとすぐに 1 行の JSON として書き出します:
対戦 (players、max_moves、openings、seed)、対局の番号、オープニングと色、
各手をマス [from, to] として (インデックス 行 * 17 + 列、パスは null)、勝者、
終わり方 (&quot;won&quot; または &quot;move limit&quot;)、各側の数値。
&apos;chinesecheckers-cli summary ファイル...&apos; はこのようなファイルの集計を出力する
ので、--first-game で複数の実行に分けた対戦は、1 回の実行と同じ集計になります。

端末では、1 秒より長くかかる対戦は標準エラー出力に進行状況を示します:
終わった対局数、経過時間、残りの見積もり。

&apos;chinesecheckers-cli ladder プレイヤー...&apos; は複数のプレイヤーのすべての組み合わせ
を対戦させ、その Elo 表を出力します。</translation>
    </message>
    <message>
        <source>sequential probability ratio test of the first player&apos;s Elo difference: elo0 (H0) against elo1 (H1) with error rates alpha and beta, e.g. 0,10,0.05,0.05</source>
        <translation>最初のプレイヤーの Elo 差の逐次確率比検定: elo0 (H0) 対 elo1 (H1)、誤り率 alpha と beta、例 0,10,0.05,0.05</translation>
    </message>
    <message>
        <source>games between two computer players, in colour-swapped pairs</source>
        <translation>2 人のコンピューター プレイヤーの対局 (色を入れ替えたペアで)</translation>
    </message>
    <message>
        <source>the first player: Player 1 in the first game of each pair</source>
        <translation>最初のプレイヤー: 各ペアの 1 局目でプレイヤー1</translation>
    </message>
    <message>
        <source>the second player: Player 1 in the second game of each pair</source>
        <translation>2 番目のプレイヤー: 各ペアの 2 局目でプレイヤー1</translation>
    </message>
    <message>
        <source>number of games (default 2, one pair)</source>
        <translation>対局数 (既定 2、1 ペア)</translation>
    </message>
    <message>
        <source>play games K to K + N - 1 of the whole match (default 1), with their openings, colours and random numbers, so that runs on several machines make up one match</source>
        <translation>対戦全体の K 局目から K + N - 1 局目までを、そのオープニング、色、乱数のまま指す (既定 1)。複数のマシンでの実行を 1 つの対戦にまとめられる</translation>
    </message>
    <message>
        <source>a game still running after M moves counts as unfinished (default 400)</source>
        <translation>M 手を過ぎてもまだ続く対局は未決着として数える (既定 400)</translation>
    </message>
    <message>
        <source>open each pair with K random moves instead of the suite&apos;s opening (0: the initial position); fewer than --max-moves</source>
        <translation>各ペアを組み込みのオープニングの代わりに K 手のランダムな手で始める (0: 初期局面)。--max-moves より少なく</translation>
    </message>
    <message>
        <source>seed of all random moves (default 1); the same seed plays the same games</source>
        <translation>すべてのランダムな手のシード (既定 1)。同じシードは同じ対局になる</translation>
    </message>
    <message>
        <source>play J games at a time, on J threads (default: the number of processors); the output is the same, in the same order, apart from the times</source>
        <translation>J 局を同時に J 個のスレッドで指す (既定: プロセッサー数)。出力は時間を除いて同じで、順序も同じ</translation>
    </message>
    <message>
        <source>print the games and the summary as JSON instead of text</source>
        <translation>対局と集計をテキストではなく JSON で出力する</translation>
    </message>
    <message>
        <source>also write one row per game to FILE</source>
        <translation>さらに対局ごとに 1 行をファイルに書く</translation>
    </message>
    <message>
        <source>also write every game with its moves to FILE, one JSON line per game</source>
        <translation>さらに各対局を手とともにファイルに書く (対局ごとに JSON 1 行)</translation>
    </message>
    <message>
        <source>the summary of games from match --records files</source>
        <translation>match --records のファイルから対局を集計する</translation>
    </message>
    <message>
        <source>Reads the JSON lines that &apos;match --records FILE&apos; writes, from one run or
from the shards of one match (--first-game), and prints the summary that
one run of all those games prints (--json: the &quot;summary&quot; of match --json).
Every game must belong to the same match (players, max_moves, openings,
seed) and appear once; a game recorded with its moves is replayed and must
end as its record says. A file that cannot be read or holds anything else
ends the run with status 1.</source>
        <translation>&apos;match --records ファイル&apos; が書いた JSON 行を、1 回の実行または 1 つの対戦の
分割 (--first-game) から読み、それらすべての対局を 1 回で実行したときと同じ
集計を出力します (--json: match --json の &quot;summary&quot;)。すべての対局は同じ対戦
(players、max_moves、openings、seed) に属し、一度だけ現れなければなりません。
手とともに記録された対局は再生され、記録どおりに終わらなければなりません。
読めないファイルや他のものを含むファイルは、実行をステータス 1 で終えます。</translation>
    </message>
    <message>
        <source>records of a match</source>
        <translation>対戦の記録</translation>
    </message>
    <message>
        <source>print the summary as JSON instead of text</source>
        <translation>集計をテキストではなく JSON で出力する</translation>
    </message>
    <message>
        <source>makes a suite of balanced openings</source>
        <translation>釣り合いのとれたオープニング集を作る</translation>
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
        <translation>初期局面からランダムなオープニングを引き、各審判にそれぞれを自分自身と
対局させます。審判全体でプレイヤー1 のスコアが 1/3 から 2/3 の間 (未決着は
引き分け) で、局面が新しいオープニングを残します。残したオープニングを
match の組み込みのオープニング集 cli/openingsuite.inc の行として出力します。
既定値でこれを作り直せます:
  chinesecheckers-cli openings &gt;cli/openingsuite.inc
(組み込みのオープニングは %1 手)。端末では進行状況を標準エラー出力に示し、
最後に残したオープニングと試したオープニングの数を示します。</translation>
    </message>
    <message>
        <source>openings to keep (default 50)</source>
        <translation>残すオープニングの数 (既定 50)</translation>
    </message>
    <message>
        <source>moves of each opening</source>
        <translation>各オープニングの手数</translation>
    </message>
    <message>
        <source>seed of the random openings (default 1)</source>
        <translation>ランダムなオープニングのシード (既定 1)</translation>
    </message>
    <message>
        <source>length of the judges&apos; games (default 400)</source>
        <translation>審判の対局の長さ (既定 400)</translation>
    </message>
    <message>
        <source>most openings to try (default 1000)</source>
        <translation>試すオープニングの最大数 (既定 1000)</translation>
    </message>
    <message>
        <source>the judges, separated by commas (default H3:2,H4:2,H5:2,H3:3,H4:3,H5:3,H4:4,H5:4)</source>
        <translation>審判 (コンマ区切り、既定 H3:2,H4:2,H5:2,H3:3,H4:3,H5:3,H4:4,H5:4)</translation>
    </message>
    <message>
        <source>every pairing of several players, and their Elo table</source>
        <translation>複数のプレイヤーのすべての組み合わせと、その Elo 表</translation>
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
        <translation>プレイヤーのすべての 2 人の間で対戦 (&apos;chinesecheckers-cli match --help&apos; を
参照) を行い、先に名前を挙げた方を対戦の最初のプレイヤーとして、強い順の
Markdown 表を出力します: 各プレイヤーの全体に対する Elo 差 (全対局を、match
と同じくペアで採点)、スコア、勝ち、負け、未決着の対局、他の各プレイヤーに
対するスコア。既定の組み合わせごとの 100 局で、オープニング集の 50 個の
オープニングをそれぞれの側から一度ずつ指します。端末では進行状況を標準
エラー出力に示します。

例: chinesecheckers-cli ladder H2:3 H3:3 H4:3 H5:3</translation>
    </message>
    <message>
        <source>two or more players, H&lt;heuristic&gt;[:&lt;plies&gt;][,noopt][,nosort][,nobest]</source>
        <translation>2 人以上のプレイヤー、H&lt;heuristic&gt;[:&lt;plies&gt;][,noopt][,nosort][,nobest]</translation>
    </message>
    <message>
        <source>games per pairing (default 100)</source>
        <translation>組み合わせごとの対局数 (既定 100)</translation>
    </message>
    <message>
        <source>as for match (default 400)</source>
        <translation>match と同じ (既定 400)</translation>
    </message>
    <message>
        <source>random openings of K moves instead of the suite</source>
        <translation>オープニング集の代わりに K 手のランダムなオープニング</translation>
    </message>
    <message>
        <source>as for match (default 1)</source>
        <translation>match と同じ (既定 1)</translation>
    </message>
    <message>
        <source>as for match (default: the number of processors)</source>
        <translation>match と同じ (既定: プロセッサー数)</translation>
    </message>
    <message>
        <source>speed of the search on built-in positions</source>
        <translation>組み込みの局面での探索の速さ</translation>
    </message>
    <message>
        <source>Searches the built-in mid-game positions with the engine at 1 to P plies and
prints per depth the nodes, the time, nodes per second and the mean and worst
time per move, then the total of the nodes over all depths. The total is the
same on every machine and changes whenever the search&apos;s results change.
H6 searches each position afresh with its depth limit alone.</source>
        <translation>組み込みの中盤の局面を、エンジンで 1 から P 手まで探索し、深さごとに
ノード数、時間、1 秒あたりのノード数、1 手あたりの平均と最長の時間を出力し、
最後に全深さのノード数の合計を出力します。合計はどのマシンでも同じで、
探索の結果が変わるたびに変わります。H6 は各局面を深さの制限だけで一から
探索します。</translation>
    </message>
    <message>
        <source>the searching player, as in match: H4:5 (default), H5:6,nosort</source>
        <translation>探索するプレイヤー (match と同じ書き方): H4:5 (既定)、H5:6,nosort</translation>
    </message>
    <message>
        <source>deepest search (default 5)</source>
        <translation>最も深い探索 (既定 5)</translation>
    </message>
    <message>
        <source>heuristic setting, 1 to 5 (default 3, &quot;%1&quot;)</source>
        <translation>評価の設定、1 から 5 (既定 3、「%1」)</translation>
    </message>
    <message>
        <source>with H6: also the depth it finishes in one second, from the opening and in the mid-game positions</source>
        <translation>H6 で: 1 秒で終える深さも示す (オープニングから、および中盤の局面で)</translation>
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
        <translation>文字列</translation>
    </message>
    <message>
        <source>PLAYER</source>
        <translation>プレイヤー</translation>
    </message>
    <message>
        <source>FILE</source>
        <translation>ファイル</translation>
    </message>
    <message>
        <source>%1 in [%2 - %3]</source>
        <translation>%1（%2～%3）</translation>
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
        <translation>このような局面でない行は、行番号を示すエラーを標準エラー出力に出します。
その行は飛ばされ、後の行には答え、実行はステータス 2 で終わります。%1 バイト
より長い行も同じで、一定のメモリーで読み飛ばします。誤ったオプションは、何かを
読む前にステータス 2 になります。

例: プレイヤー1 の手番の初期局面
  echo &apos;o %2&apos; | \
    chinesecheckers-cli best --player H4:3
は 810 局面の中から見つけた 248 から 214 へのジャンプを出力します (時間は
変わります):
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
        <translation>--rules tournament は、レーティングリストのルールで局面を判定します。ゴール
の陣地に入った駒はそこから出られず、ゴールの陣地が相手の駒を含めて埋まった
側も勝ちとなり (アンチブロック)、両者が同じ手数で完成したときと手番の側が
動けないときは引き分けです。すでに終わった局面には次のいずれかを出力します
  game over: o has won
  game over: o has won by anti-block
  game over: draw by equal turns
  game over: draw, o cannot move
(または r)。</translation>
    </message>
    <message>
        <source>the rules: classic (the default) or tournament (below)</source>
        <translation>ルール: classic (既定) または tournament (下記)</translation>
    </message>
    <message>
        <source>the rules the positions are played by: classic (the default) or tournament</source>
        <translation>局面に適用するルール: classic (既定) または tournament</translation>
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
        <translation>プレイヤーを CCP のエンジンとして動かします。CCP はダイヤモンドゲームの
エンジンのレーティングリストで使われるテキストのプロトコルです。審判が
エンジンを起動し、標準入力に 1 行に 1 つずつコマンドを書き、標準出力から
答えを読みます。

局面はトーナメントのルールで判定され (best --help を参照)、局面の手数は
240 手の手数制限に数えられます (オプション MaxPlies)。COMPACT121 は星形の
穴に上の頂点から読む順に 0 から 120 の番号を付けます。「.」は空き、「0」と
「1」は各プレイヤーの駒です。プレイヤー 0 は上から始め、先に指します。

探索は専用のスレッドで動くので、考えている間も isready と stop に答えます。
止められると、エキスパートは終えた最も深い探索の最善手を、古典的な評価は
1 手の深さの最善手を答えます。プレイヤーの手数が深さの上限となり、go が
その制限を決めない限り、プレイヤー自身の ms= と nodes= の制限も有効です。
何も付けない go は best と同じように探索します。wtime と btime からは、
手番の側の持ち時間を残りの手数 (movestogo、なければ手数制限までの手数、
最大 30) で割り、増加分の 4 分の 3 を足した時間を使い、持ち時間の半分を
超えません。手は着地したすべての穴を並べます: 4-15-28-41 (1 歩なら
5-16)。手番の側に手がないときは (none) です。

不正な、または知らないコマンドには、それを示す info string を 1 行返し、
何も変えません。quit か入力の終わりでエンジンは終了します。

やりとりの例 (&gt; はエンジンへ、&lt; はエンジンから):</translation>
    </message>
    <message>
        <source>a computer player as an engine of CCP, the engines&apos; protocol</source>
        <translation>コンピューター プレイヤーを CCP (エンジンのプロトコル) のエンジンとして動かす</translation>
    </message>
    <message>
        <source>the player, as in match (default %1)</source>
        <translation>プレイヤー (match と同じ書き方、既定 %1)</translation>
    </message>
    <message>
        <source>the rules: classic (the default) or tournament, whose own move limit is 240 moves unless --max-moves is given (see best --help)</source>
        <translation>ルール：classic (既定) または tournament。tournament の手数の上限は --max-moves を指定しない限り 240 手 (best --help を参照)</translation>
    </message>
    <message>
        <source>as for match (default classic)</source>
        <translation>match と同じ (既定は classic)</translation>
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
        <translation>--p1 または --p2 に &apos;ccp:COMMAND&apos; を指定すると、CCP を話す外部エンジンと対局
します (&apos;chinesecheckers-cli ccp --help&apos; を参照)。match は COMMAND を
/bin/sh -c で起動し、エンジンの手番の局面をすべて渡し、相手のプレイヤーの上限
(深さ、ノード数、ミリ秒) を付けた go で指し手を求め、その手を match のルール
で判定します。ルールが許さない手、読めない手、指せる手があるのに手なしと
答えたエンジン、ミリ秒の上限の 2 倍に 1 秒を足した時間内に答えないエンジン、
または終了したエンジンはその対局に負けます。反則負けとして
その答えとともに記録されます。

--rules tournament は対局をトーナメントのルール (best --help を参照) で行い
ます。--max-moves を指定しない限り上限は 240 手です。対局はアンチブロック
勝ち、または引き分け (同じ手数での完成、繰り返し、手数の上限、指し手なし)
でも終わります。出力は引き分けを引き分けとして数え、各対局の終わり方を示し
ます (記録では &quot;anti-block&quot;、&quot;equal turns&quot;、&quot;repetition&quot;、&quot;no moves&quot;。記録は
ルールも記します)。summary はルールの異なる記録を合計しません。</translation>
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
        <translation>--players 3、4、6 では各対局がその人数で行われ、各プレイヤーは星の自分の
先端から出発します。--seats は席順にプレイヤーを指定します（下の席 0 が
先手で、手番は時計回りに回ります）。席はプレイヤー数と同じ対局数の
ブロックごとに回り、各プレイヤーはブロックごとに各席に一度ずつ座り、
すべてブロックのオープニング（席ごとに 1 手のランダムな手、または
--random-opening K）から始まります。ゴールを埋めたプレイヤーは次の順位を
得ます。対局は 1 人が残ったとき、または手数制限（--max-moves、既定 600、
700、900 手。トーナメントルールではその制限と反復）で終わり、順位のない
プレイヤーはゴールまでの距離で順位付けされます。各対局はその順位を示し、
集計はプレイヤーごとに各順位の回数、1 位率、平均順位得点（3 人: 1、0.35、
0。4 人: 1、0.45、0.20、0。6 人: 1、0.60、0.40、0.25、0.10、0）を 95 %
信頼区間付きで示します。H2～H5 は 2 人対局のみです。H6 はこうした対局を
Best-Reply Search で、,search=paranoid ではパラノイド探索で探索し、H6:1 は
1 手先だけを見る貪欲なプレイヤーです。--records は各対局の席と順位を
記録し、summary がそれを再生します。</translation>
    </message>
    <message>
        <source>players in each game: 2 (the default), 3, 4 or 6; with more than two, --seats names them, or each seat gets the game&apos;s Expert (H6)</source>
        <translation>1 対局のプレイヤー数: 2（既定）、3、4、6。3 人以上では --seats で指定し、指定しなければ各席にゲームのエキスパート（H6）が座ります</translation>
    </message>
    <message>
        <source>the players of a game of --players N, one a seat, joined by commas (H6,H6:1,H1); the seats rotate so that each sits in every seat equally often</source>
        <translation>--players N の対局のプレイヤー。席ごとに 1 人をカンマ区切りで指定します（H6,H6:1,H1）。各プレイヤーが各席に同じ回数座るよう席が回ります</translation>
    </message>
    <message>
        <source>players in each game: 2 (the default), 3, 4 or 6; with more than two each player plays a match against the field, in one seat, the others filled round robin from the other players</source>
        <translation>1 対局のプレイヤー数: 2（既定）、3、4、6。3 人以上では各プレイヤーが 1 つの席で場の相手と対戦し、残りの席には他のプレイヤーが順番に座ります</translation>
    </message>
</context>
<context>
    <name>players</name>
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
        <source>H6 : Expert</source>
        <translation>H6：エキスパート</translation>
    </message>
    <message>
        <source>Optimize Movegen</source>
        <translation>手の生成を最適化</translation>
    </message>
    <message>
        <source>Sort Moves</source>
        <translation>手を並べ替え</translation>
    </message>
    <message>
        <source>Best Move First</source>
        <translation>最善手を先に</translation>
    </message>
</context>
<context>
    <name>rules</name>
    <message>
        <source>Classic</source>
        <translation>クラシック</translation>
    </message>
    <message>
        <source>Tournament</source>
        <translation>トーナメント</translation>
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
    <message>
        <source>Player %d wins: its goal is full (anti-block)</source>
        <translation>プレイヤー%dの勝ち：ゴールの陣地が埋まりました (アンチブロック)</translation>
    </message>
    <message>
        <source>Draw: both sides filled their goals on equal turns</source>
        <translation>引き分け：両者が同じ手数でゴールの陣地を埋めました</translation>
    </message>
    <message>
        <source>Draw: the same position came a third time</source>
        <translation>引き分け：同じ局面が3回目になりました</translation>
    </message>
    <message>
        <source>Draw: the limit of %d moves is reached</source>
        <translation>引き分け：上限の %d 手に達しました</translation>
    </message>
    <message>
        <source>Draw: Player %d cannot move</source>
        <translation>引き分け：プレイヤー%dは動けません</translation>
    </message>
    <message>
        <source>Player %d cannot move</source>
        <translation>プレイヤー%dは動けません</translation>
    </message>
    <message>
        <source>Player %d wins !!</source>
        <translation>プレイヤー%dの勝ち！！</translation>
    </message>
</context>
</TS>
