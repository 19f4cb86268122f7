<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
<context>
    <name>TAboutDlg</name>
    <message>
        <source>About</source>
        <translation>Über</translation>
    </message>
    <message>
        <source>Chinese Checkers
written by
the Hop Across team</source>
        <translation>Sternhalma
geschrieben vom
Hop-Across-Team</translation>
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
        <translation>Einstellungen</translation>
    </message>
    <message>
        <source>Player 1</source>
        <translation>Spieler 1</translation>
    </message>
    <message>
        <source>Choose Player 1</source>
        <translation>Spieler 1 wählen</translation>
    </message>
    <message>
        <source>PLAYER</source>
        <translation>MENSCH</translation>
    </message>
    <message>
        <source>COMPUTER</source>
        <translation>COMPUTER</translation>
    </message>
    <message>
        <source>Player 2</source>
        <translation>Spieler 2</translation>
    </message>
    <message>
        <source>Choose Player 2</source>
        <translation>Spieler 2 wählen</translation>
    </message>
    <message>
        <source>Heuristic</source>
        <translation>Heuristik</translation>
    </message>
    <message>
        <source>Higher the heuristic , the better the computer will play.</source>
        <translation>Je höher die Heuristik, desto besser spielt der Computer.</translation>
    </message>
    <message>
        <source>H1 : Random</source>
        <translation>H1 : Zufall</translation>
    </message>
    <message>
        <source>H2 : Vertical</source>
        <translation>H2 : Vertikal</translation>
    </message>
    <message>
        <source>H3 : H2 + Horizontal</source>
        <translation>H3 : H2 + Horizontal</translation>
    </message>
    <message>
        <source>H4 : H3 + Split</source>
        <translation>H4 : H3 + Aufteilung</translation>
    </message>
    <message>
        <source>H5 : H4 + Back Moves</source>
        <translation>H5 : H4 + Nachzügler</translation>
    </message>
    <message>
        <source>Optimizations</source>
        <translation>Optimierungen</translation>
    </message>
    <message>
        <source>Optimize Movegen</source>
        <translation>Zugliste optimieren</translation>
    </message>
    <message>
        <source>These options speed up the search process for a computer player.It is recommended to switch them on.</source>
        <translation>Diese Optionen beschleunigen die Suche eines Computerspielers. Es wird empfohlen, sie einzuschalten.</translation>
    </message>
    <message>
        <source>These options speed up the search process for a computer player. It is recommended to switch them on.</source>
        <translation>Diese Optionen beschleunigen die Suche eines Computerspielers. Es wird empfohlen, sie einzuschalten.</translation>
    </message>
    <message>
        <source>Sort Moves</source>
        <translation>Züge sortieren</translation>
    </message>
    <message>
        <source>Best Move First</source>
        <translation>Besten zuerst</translation>
    </message>
    <message>
        <source>Plies</source>
        <translation>Tiefe</translation>
    </message>
    <message>
        <source>This decides the depth of foresight. Higher depth takes more time.</source>
        <translation>Bestimmt, wie weit vorausgedacht wird. Mehr Tiefe braucht mehr Zeit.</translation>
    </message>
    <message>
        <source>No. of blinks</source>
        <translation>Blinkanzahl</translation>
    </message>
    <message>
        <source>Number of blinks computer will make to indicate its next move before moving.</source>
        <translation>Wie oft der Computer seinen nächsten Zug blinkend anzeigt, bevor er zieht.</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <translation>%1, %2</translation>
    </message>
</context>
<context>
    <name>Tcc</name>
    <message>
        <source>Chinese Checkers</source>
        <translation>Sternhalma</translation>
    </message>
    <message>
        <source>Turn : Player</source>
        <translation>Am Zug : Spieler</translation>
    </message>
    <message>
        <source>Game in Progress : No</source>
        <translation>Spiel läuft : Nein</translation>
    </message>
    <message>
        <source>Player 2</source>
        <translation>Spieler 2</translation>
    </message>
    <message>
        <source>Player 1</source>
        <translation>Spieler 1</translation>
    </message>
    <message>
        <source>Configure</source>
        <translation>Optionen</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Start</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Pause</translation>
    </message>
    <message>
        <source>Commentary</source>
        <translation>Kommentar</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Hilfe</translation>
    </message>
    <message>
        <source>About...</source>
        <translation>Über...</translation>
    </message>
    <message>
        <source>Unable to open help file index.htm</source>
        <translation>Die Hilfedatei index.htm kann nicht geöffnet werden</translation>
    </message>
</context>
<context>
    <name>Tcommentarydlg</name>
    <message>
        <source>Commentary</source>
        <translation>Kommentar</translation>
    </message>
    <message>
        <source>Player 1</source>
        <translation>Spieler 1</translation>
    </message>
    <message>
        <source>Player 2</source>
        <translation>Spieler 2</translation>
    </message>
    <message>
        <source>Heuristic :</source>
        <translation>Heuristik :</translation>
    </message>
    <message>
        <source>Movegenopt :</source>
        <translation>Zugopt. :</translation>
    </message>
    <message>
        <source>Mode :</source>
        <translation>Modus :</translation>
    </message>
    <message>
        <source>Plies :</source>
        <translation>Tiefe :</translation>
    </message>
    <message>
        <source>No. of nodes :</source>
        <translation>Knoten :</translation>
    </message>
    <message>
        <source>No. of Nodes:</source>
        <translation>Knoten :</translation>
    </message>
    <message>
        <source>Total</source>
        <translation>Gesamt</translation>
    </message>
    <message>
        <source>Average</source>
        <translation>Mittel</translation>
    </message>
    <message>
        <source>Time :</source>
        <translation>Zeit :</translation>
    </message>
    <message>
        <source>Total Time :</source>
        <translation>Gesamtzeit :</translation>
    </message>
    <message>
        <source>Average Time:</source>
        <translation>Ø Zeit :</translation>
    </message>
    <message>
        <source>Player 1 wins !</source>
        <translation>Spieler 1 siegt !</translation>
    </message>
    <message>
        <source>Player 2 wins !</source>
        <translation>Spieler 2 siegt !</translation>
    </message>
    <message>
        <source>Game in Progress</source>
        <translation>Spiel läuft</translation>
    </message>
    <message>
        <source>Player %d is human</source>
        <translation>Spieler %d: Mensch</translation>
    </message>
    <message>
        <source>Player %d is computer</source>
        <translation>Spieler %d: Computer</translation>
    </message>
    <message>
        <source>Heur : %s</source>
        <translation>Heur. : %s</translation>
    </message>
    <message>
        <source>Optimization : Yes</source>
        <translation>Optimierung : Ja</translation>
    </message>
    <message>
        <source>Optimization : No</source>
        <translation>Optimierung : Nein</translation>
    </message>
    <message>
        <source>Plies : %d</source>
        <translation>Tiefe : %d</translation>
    </message>
    <message>
        <source>Mode : Sort</source>
        <translation>Modus : Sortiert</translation>
    </message>
    <message>
        <source>Mode : Best</source>
        <translation>Modus : Bester</translation>
    </message>
    <message>
        <source>Mode : None</source>
        <translation>Modus : Keiner</translation>
    </message>
    <message>
        <source>Nodes : %lld</source>
        <translation>Knoten : %lld</translation>
    </message>
    <message>
        <source>Total Nodes : %lld</source>
        <translation>Knoten ges. : %lld</translation>
    </message>
    <message>
        <source>Average Nodes : %lld</source>
        <translation>Ø Knoten : %lld</translation>
    </message>
    <message>
        <source>Time : %d</source>
        <translation>Zeit : %d</translation>
    </message>
    <message>
        <source>Total Time : %d</source>
        <translation>Gesamtzeit : %d</translation>
    </message>
    <message>
        <source>Average Time : %d</source>
        <translation>Ø Zeit : %d</translation>
    </message>
</context>
<context>
    <name>boardaccessible</name>
    <message>
        <source>Board</source>
        <translation>Spielbrett</translation>
    </message>
    <message>
        <source>destination</source>
        <translation>Ziel</translation>
    </message>
    <message>
        <source>Player 1 piece</source>
        <translation>Stein von Spieler 1</translation>
    </message>
    <message>
        <source>Player 2 piece</source>
        <translation>Stein von Spieler 2</translation>
    </message>
    <message>
        <source>empty</source>
        <translation>leer</translation>
    </message>
    <message>
        <source>Row %1, hole %2: %3</source>
        <translation>Reihe %1, Loch %2: %3</translation>
    </message>
</context>
<context>
    <name>chinesecheckers</name>
    <message>
        <source>Qt: the windowing system plugin, e.g. xcb, wayland or offscreen.</source>
        <translation>Qt: das Fenstersystem-Plugin, z. B. xcb, wayland oder offscreen.</translation>
    </message>
    <message>
        <source>name</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>Qt (X11): the X display to use.</source>
        <translation>Qt (X11): das zu verwendende X-Display.</translation>
    </message>
    <message>
        <source>display</source>
        <translation>Display</translation>
    </message>
    <message>
        <source>Qt: the widget style, e.g. Fusion.</source>
        <translation>Qt: der Widget-Stil, z. B. Fusion.</translation>
    </message>
    <message>
        <source>style</source>
        <translation>Stil</translation>
    </message>
    <message>
        <source>Qt: a style sheet file for the windows.</source>
        <translation>Qt: eine Stylesheet-Datei für die Fenster.</translation>
    </message>
    <message>
        <source>file</source>
        <translation>Datei</translation>
    </message>
    <message>
        <source>Qt: lays the windows out from right to left.</source>
        <translation>Qt: ordnet die Fenster von rechts nach links an.</translation>
    </message>
    <message>
        <source>Qt: the main window&apos;s geometry, e.g. 600x580+0+0.</source>
        <translation>Qt: die Geometrie des Hauptfensters, z. B. 600x580+0+0.</translation>
    </message>
    <message>
        <source>geometry</source>
        <translation>Geometrie</translation>
    </message>
    <message>
        <source>Qt: the main window&apos;s title.</source>
        <translation>Qt: der Titel des Hauptfensters.</translation>
    </message>
    <message>
        <source>title</source>
        <translation>Titel</translation>
    </message>
    <message>
        <source>chinesecheckers: %1 Try &apos;chinesecheckers --help&apos;.</source>
        <translation>chinesecheckers: %1 Siehe &apos;chinesecheckers --help&apos;.</translation>
    </message>
    <message>
        <source>chinesecheckers: unexpected argument &apos;%1&apos;. Try &apos;chinesecheckers --help&apos;.</source>
        <translation>chinesecheckers: unerwartetes Argument &apos;%1&apos;. Siehe &apos;chinesecheckers --help&apos;.</translation>
    </message>
    <message>
        <source>Unexpected error</source>
        <translation>Unerwarteter Fehler</translation>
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
        <translation>Sternhalma für zwei Seiten auf dem Stern mit 121 Löchern: Jede Seite spielt ein
Mensch mit der Maus oder der Computer, zufällig oder per Alpha-Beta-Suche.

Tasten: Strg+Z nimmt den letzten Zug zurück (gegen den Computer: seinen und
Ihren); H zeigt einen Tipp, den Zug, den der Computer für Sie spielen würde.
Am Zug bewegen die Pfeiltasten einen Cursor über die Löcher, Leertaste oder
Eingabe wirken wie ein Klick auf das Loch darunter, Esc legt einen
aufgenommenen Stein zurück; Tab geht durch die Knöpfe.

Hilfe öffnet die Seite index_de.htm (sonst index.htm) im aktuellen Arbeitsverzeichnis;
der Desktop-Eintrag startet das Spiel in %1,
wo die Seite installiert ist.</translation>
    </message>
</context>
<context>
    <name>turncontroller</name>
    <message>
        <source>Player %d move over</source>
        <translation>Spieler %d hat gezogen</translation>
    </message>
    <message>
        <source>Player %d Second Move</source>
        <translation>Spieler %d: Ziel wählen</translation>
    </message>
    <message>
        <source>Player 1 Wins !!</source>
        <translation>Spieler 1 gewinnt !!</translation>
    </message>
    <message>
        <source>Player 2 wins !!</source>
        <translation>Spieler 2 gewinnt !!</translation>
    </message>
    <message>
        <source>Computer Player %d Thinking</source>
        <translation>Computer %d denkt nach</translation>
    </message>
    <message>
        <source>Computer Player %d Moved</source>
        <translation>Computer %d hat gezogen</translation>
    </message>
    <message>
        <source>Computer Player %d cannot move</source>
        <translation>Computer %d kann nicht ziehen</translation>
    </message>
    <message>
        <source>Movegen overflow</source>
        <translation>Überlauf der Zugliste</translation>
    </message>
    <message>
        <source>Player %d First Move</source>
        <translation>Spieler %d: Stein wählen</translation>
    </message>
    <message>
        <source>Game Paused</source>
        <translation>Spiel angehalten</translation>
    </message>
    <message>
        <source>Game in Progress : Yes</source>
        <translation>Spiel läuft : Ja</translation>
    </message>
</context>
</TS>
