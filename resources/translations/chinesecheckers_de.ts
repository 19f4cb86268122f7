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
        <source>Optimizations</source>
        <translation>Optimierungen</translation>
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
    <message>
        <source>Rules</source>
        <translation>Regeln</translation>
    </message>
    <message>
        <source>The rules of the next game: Classic, or Tournament, under which every game ends</source>
        <translation>Die Regeln der nächsten Partie: Klassisch, oder Turnier, unter denen jede Partie endet</translation>
    </message>
    <message>
        <source>Players</source>
        <translation>Spieler</translation>
    </message>
    <message>
        <source>How many play: two, three, four or six.</source>
        <translation>Wie viele spielen: zwei, drei, vier oder sechs.</translation>
    </message>
    <message>
        <source>Seats</source>
        <translation>Plätze</translation>
    </message>
    <message>
        <source>Choose the seat whose settings the left column shows.</source>
        <translation>Den Platz wählen, dessen Einstellungen die linke Spalte zeigt.</translation>
    </message>
    <message>
        <source>H2 to H5 play only in games of two players.</source>
        <translation>H2 bis H5 spielen nur Partien zu zweit.</translation>
    </message>
    <message>
        <source>Player %1, computer</source>
        <translation>Spieler %1: Computer</translation>
    </message>
    <message>
        <source>Player %1, human</source>
        <translation>Spieler %1: Mensch</translation>
    </message>
    <message>
        <source>Player %1</source>
        <translation>Spieler %1</translation>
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
        <source>There is no such file in the folder %1.</source>
        <translation>Im Ordner %1 gibt es keine solche Datei.</translation>
    </message>
    <message>
        <source>xdg-open, which opens web pages, could not be started: %1</source>
        <translation>xdg-open, das Webseiten öffnet, konnte nicht gestartet werden: %1</translation>
    </message>
    <message>
        <source>xdg-open failed: %1</source>
        <translation>xdg-open ist fehlgeschlagen: %1</translation>
    </message>
    <message>
        <source>xdg-open failed with status %1.</source>
        <translation>xdg-open ist mit dem Status %1 fehlgeschlagen.</translation>
    </message>
    <message>
        <source>xdg-open ended abnormally.</source>
        <translation>xdg-open wurde unerwartet beendet.</translation>
    </message>
    <message>
        <source>Unable to open help file %1</source>
        <translation>Die Hilfedatei %1 kann nicht geöffnet werden</translation>
    </message>
    <message>
        <source>Player %1</source>
        <translation>Spieler %1</translation>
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
    <message>
        <source>Player %1</source>
        <translation>Spieler %1</translation>
    </message>
    <message>
        <source>1st: Player %1</source>
        <translation>1. Platz: Spieler %1</translation>
    </message>
    <message>
        <source>2nd: Player %1</source>
        <translation>2. Platz: Spieler %1</translation>
    </message>
    <message>
        <source>3rd: Player %1</source>
        <translation>3. Platz: Spieler %1</translation>
    </message>
    <message>
        <source>4th: Player %1</source>
        <translation>4. Platz: Spieler %1</translation>
    </message>
    <message>
        <source>5th: Player %1</source>
        <translation>5. Platz: Spieler %1</translation>
    </message>
    <message>
        <source>6th: Player %1</source>
        <translation>6. Platz: Spieler %1</translation>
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
    <message>
        <source>Player %1 piece</source>
        <translation>Stein von Spieler %1</translation>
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
        <translation>Sternhalma für 2, 3, 4 oder 6 Spieler auf dem Stern mit 121 Löchern: Jeden
Spieler spielt ein Mensch mit der Maus oder der Computer, zufällig oder per
Alpha-Beta-Suche. Der Zug geht im Uhrzeigersinn um den Stern, von der
unteren Spitze an; bei mehr als zwei Spielern erhält, wer seine Zielspitze
füllt, den nächsten Rang, und die anderen spielen weiter.

Tasten: Strg+Z nimmt Züge zurück, bis wieder ein Mensch am Zug ist (gegen den
Computer: seine Züge und Ihren); H zeigt einen Tipp, den Zug, den der Computer für Sie spielen würde.
Am Zug bewegen die Pfeiltasten einen Cursor über die Löcher, Leertaste oder
Eingabe wirken wie ein Klick auf das Loch darunter, Esc legt einen
aufgenommenen Stein zurück; Tab geht durch die Knöpfe.

Hilfe öffnet die Seite index_de.htm (sonst index.htm) im aktuellen Arbeitsverzeichnis;
der Desktop-Eintrag startet das Spiel in %1,
wo die Seite installiert ist.</translation>
    </message>
    <message>
        <source>chinesecheckers: cannot write standard output: %1</source>
        <translation>chinesecheckers: Standardausgabe kann nicht geschrieben werden: %1</translation>
    </message>
    <message>
        <source>chinesecheckers: cannot write standard output</source>
        <translation>chinesecheckers: Standardausgabe kann nicht geschrieben werden</translation>
    </message>
    <message>
        <source>chinesecheckers: cannot open a window: %1</source>
        <translation>chinesecheckers: Fenster kann nicht geöffnet werden: %1</translation>
    </message>
    <message>
        <source>chinesecheckers: DISPLAY is not set; xvfb-run runs the game on a virtual display</source>
        <translation>chinesecheckers: DISPLAY ist nicht gesetzt; xvfb-run startet das Spiel auf einem virtuellen Display</translation>
    </message>
    <message>
        <source>chinesecheckers: the window systems here: %1</source>
        <translation>chinesecheckers: die Fenstersysteme hier: %1</translation>
    </message>
    <message>
        <source>Usage: chinesecheckers [options]</source>
        <translation>Aufruf: chinesecheckers [Optionen]</translation>
    </message>
    <message>
        <source>Options:</source>
        <translation>Optionen:</translation>
    </message>
    <message>
        <source>Displays help on commandline options.</source>
        <translation>Zeigt die Hilfe zu den Befehlszeilenoptionen an.</translation>
    </message>
    <message>
        <source>Displays help including Qt specific options.</source>
        <translation>Zeigt die Hilfe einschließlich der Optionen von Qt an.</translation>
    </message>
    <message>
        <source>Displays version information.</source>
        <translation>Zeigt die Versionsinformation an.</translation>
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
        <translation>Die Konfiguration wählt die Regeln der nächsten Partie: Klassisch, die
Vorgabe, bei der eine Seite gewinnt, indem sie ihr Zielfeld füllt, oder
Turnier, die Regeln der Ranglisten der Computerspieler, unter denen jede
Partie endet: ein Stein in seinem Zielfeld bleibt dort, ein volles Zielfeld
mit Steinen der anderen Seite unter den eigenen gewinnt auch (Anti-Block),
und eine Partie endet remis bei gleich vielen Zügen, durch eine Stellung,
die zum dritten Mal kommt, nach 240 Zügen, oder wenn die Seite am Zug nicht
ziehen kann. Bei 3, 4 oder 6 Spielern endet eine Partie nach beiden Regeln nach
600, 700 oder 900 Zügen, und eine so beendete Partie vergibt die übrigen Ränge danach, wie weit
die Steine der Spieler noch zu gehen haben.</translation>
    </message>
</context>
<context>
    <name>cli</name>
    <message>
        <source>usage</source>
        <translation>Aufruf</translation>
    </message>
    <message>
        <source>OPTIONS</source>
        <translation>OPTIONEN</translation>
    </message>
    <message>
        <source>SUBCOMMAND</source>
        <translation>BEFEHL</translation>
    </message>
    <message>
        <source>Positionals</source>
        <translation>Argumente</translation>
    </message>
    <message>
        <source>REQUIRED</source>
        <translation>ERFORDERLICH</translation>
    </message>
    <message>
        <source>Needs</source>
        <translation>Braucht</translation>
    </message>
    <message>
        <source>Excludes</source>
        <translation>Nicht mit</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Optionen</translation>
    </message>
    <message>
        <source>Exit status: 0 done; 1 a read or write failed (also a closed pipe) or
the run could not go on; 2 bad usage or unreadable input.</source>
        <translation>Rückgabewert: 0 erledigt; 1 ein Lesen oder Schreiben schlug fehl (auch eine
geschlossene Pipe) oder der Lauf konnte nicht weitergehen; 2 falscher Aufruf
oder unlesbare Eingabe.</translation>
    </message>
    <message>
        <source>The computer player of Chinese checkers without the window.</source>
        <translation>Der Computerspieler von Sternhalma ohne das Fenster.</translation>
    </message>
    <message>
        <source>Print this help message and exit</source>
        <translation>Diese Hilfe ausgeben und beenden</translation>
    </message>
    <message>
        <source>Display program version information and exit</source>
        <translation>Versionsinformation ausgeben und beenden</translation>
    </message>
    <message>
        <source>Run &apos;chinesecheckers-cli COMMAND --help&apos; for the options of a command.</source>
        <translation>&apos;chinesecheckers-cli BEFEHL --help&apos; zeigt die Optionen eines Befehls.</translation>
    </message>
    <message>
        <source>Subcommands</source>
        <translation>Befehle</translation>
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
        <translation>Der Zug des Computers für jede von der Standardeingabe gelesene Stellung, eine
je Zeile: die Seite am Zug (o oder r), ein Leerzeichen und das Brett als seine
289 Feldbuchstaben in Indexreihenfolge (Index = Reihe * 17 + Spalte, Reihe 0
oben): o und r für die Steine, c für ein leeres Loch, 0 für eine Stelle
außerhalb des Sterns. Jede Seite hat zehn Steine.

Für jede Stellung wird eine Zeile ausgegeben
  FROM TO NODES MICROS
die Felder des Computerzugs (-1 -1, wenn die Seite keinen Zug hat), die von
der Suche erzeugten Stellungen und die Zeit der Suche in Mikrosekunden. Hat
eine Seite ihr Zielfeld schon gefüllt, ist die Partie vorbei, und die Zeile
lautet stattdessen
  game over: o has won
(oder r).

Trifft die Suche auf Stellungen mit 100 oder mehr Zügen, durchsucht sie von
jeder die ersten 100 und meldet das einmal je Eingabezeile auf der
Standardfehlerausgabe:
  line N: Movegen overflow at K positions ...

Der Spieler wird als --player H4:3 (wie bei match) angegeben oder, gleichwertig,
als --heuristic 3 --plies 3; die drei Geschwindigkeitsoptionen sind an, solange
sie nicht abgeschaltet werden.
--heuristic K: 1 „%1“, 2 „%2“,
3 „%3“, 4 „%4“ oder 5 „%5“
(die außerdem nach 2000 ms je Zug anhält, oder wie --player H6:8,ms=N sagt).</translation>
    </message>
    <message>
        <source>the computer&apos;s move for positions read from standard input</source>
        <translation>der Zug des Computers für Stellungen von der Standardeingabe</translation>
    </message>
    <message>
        <source>the computer player, as in match: H4:3, H5:4,nosort</source>
        <translation>der Computerspieler, wie bei match: H4:3, H5:4,nosort</translation>
    </message>
    <message>
        <source>the heuristic setting, 1 to 5 (below)</source>
        <translation>die Heuristik, 1 bis 5 (siehe unten)</translation>
    </message>
    <message>
        <source>search depth in plies, at most %1; 1 or less searches one ply</source>
        <translation>Suchtiefe in Halbzügen, höchstens %1; 1 oder weniger sucht einen Halbzug</translation>
    </message>
    <message>
        <source>switch off &quot;%1&quot; (search backward moves too)</source>
        <translation>„%1“ abschalten (auch Rückwärtszüge durchsuchen)</translation>
    </message>
    <message>
        <source>switch off &quot;%1&quot;</source>
        <translation>„%1“ abschalten</translation>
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
        <translation>Spielt Partien zwischen zwei Computerspielern, in Paaren: Jedes Paar beginnt
zweimal mit derselben Eröffnung, wobei der erste Spieler (--p1) in der ersten
Partie Spieler 1 ist (Grün, von der unteren Spitze, zieht zuerst) und der
zweite Spieler (--p2) in der anderen, sodass sich der Vorteil des ersten Zuges
aufhebt. Jeder Zug nach der Eröffnung wird so gewählt, wie der Computerspieler
des Spiels ihn wählt.

SPIELER ist H&lt;heuristic&gt;[:&lt;plies&gt;][,noopt][,nosort][,nobest]
  H1 .. H6  die Heuristik, wie im Konfigurationsdialog: H1 zufällig,
            H2 vertikal, H3 H2 + horizontal, H4 H3 + Aufteilung,
            H5 H4 + Nachzügler, H6 der Experte
  :plies    Suchtiefe, 1 bis %1 (Vorgabe 3; ein Zufallsspieler sucht nicht)
  ,noopt    „%2“ aus
  ,nosort   „%3“ aus
  ,nobest   „%4“ aus
  Die drei Optionen sind an, solange sie nicht abgeschaltet sind, wie im Spiel.
  ,ms=N     nur H6: höchstens N ms je Zug (Vorgabe 2000, wie im Spiel)
  ,nodes=N  nur H6: höchstens N Stellungen je Zug (Vorgabe: keine Grenze)
  ,distance=N ,home=N ,lag=N ,walled=N
            nur H6: die Gewichte seiner Bewertung (im Spiel 8, 6, 8, 64)
  Beispiele: H1   H4:3   H2:1   H5:4,nosort   H3:5,noopt,nosort,nobest   H6:8,ms=250</translation>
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
        <translation>Eröffnungen: Paar p spielt Eröffnung p der eingebauten Sammlung von %1
Eröffnungen zu je %2 Zügen; nach der letzten kommt die Sammlung erneut, jede
Eröffnung gefolgt von zwei Zufallszügen, die für das Paar aus dem Startwert
gezogen werden, damit Spieler, die stets denselben Zug wählen, ihre Partien
nicht wiederholen. --random-opening K eröffnet jedes Paar stattdessen mit K
Zufallszügen. Die Eröffnungen der Sammlung sind zufällige, die acht Spieler
(H3 bis H5 mit 2 und 3 Halbzügen, H4 und H5 mit 4), jeder gegen sich selbst,
von beiden Seiten etwa gleich oft gewannen; &apos;chinesecheckers-cli openings&apos;
erzeugt eine solche Sammlung.

Ein Zug ist ein Zug einer Seite; die Züge der Eröffnung zählen mit, ebenso ein
Zug, in dem eine Seite keinen Zug hat und aussetzt. Jede Partie ergibt eine
Zeile: ihre Eröffnung, die gewinnende Seite oder „unfinished“, ihre Züge und
je Seite den Spieler, die selbst gewählten Züge, die durchsuchten Stellungen
und die verbrauchten Millisekunden. Die Zusammenfassung gibt je Spieler die
Siege, Niederlagen und unbeendeten Partien, die mittlere Länge seiner
gewonnenen Partien und die mittleren Knoten und Millisekunden je selbst
gewähltem Zug; dann die Punktzahl des ersten Spielers (unbeendete Partien als
Remis gezählt) und seine Elo-Differenz im logistischen Modell mit der halben
Breite ihres 95-%-Konfidenzintervalls, aus den vollständigen Paaren
(pentanomial: ein Paar bringt dem ersten Spieler 0, 1/2, 1, 3/2 oder 2) oder,
ohne eines, aus den Partien; dann den Vorteil des ersten Zuges: die Seite von
Spieler 1 gegen die von Spieler 2 über alle Partien. inf steht für eine Seite,
die alles gewann, oder ein Intervall, das dorthin reicht.

--sprt elo0,elo1,alpha,beta prüft nach jedem Paar, ob die Elo-Differenz des
ersten Spielers elo0 (H0) oder elo1 (H1) ist, wie fastchess und cutechess es
tun (verallgemeinerter SPRT auf den Paaren, logistische Elo); die Partiefolge
endet, wenn das Log-Likelihood-Verhältnis (LLR) seine Grenzen
log(beta/(1-alpha)) und log((1-beta)/alpha) verlässt, und --games ist das
Höchste, was sie spielt.

--records DATEI schreibt jede Partie als eine JSON-Zeile, sobald sie vorbei ist:
die Partiefolge (players, max_moves, openings, seed), ihre Nummer, Eröffnung
und Farben, jeden Zug als Felder [from, to] (Index Reihe * 17 + Spalte, null
für Aussetzen), den Sieger, wie sie endete („won“ oder „move limit“) und die
Zahlen der Seiten. &apos;chinesecheckers-cli summary DATEI...&apos; gibt die
Zusammenfassung solcher Dateien aus, sodass eine mit --first-game auf mehrere
Läufe verteilte Partiefolge dieselbe Zusammenfassung ergibt wie ein Lauf.

Auf einem Terminal zeigt eine Partiefolge, die länger als eine Sekunde dauert,
ihren Fortschritt auf der Standardfehlerausgabe: gespielte Partien, vergangene
Zeit und eine Schätzung der restlichen.

&apos;chinesecheckers-cli ladder SPIELER...&apos; spielt jede Paarung mehrerer Spieler
und gibt ihre Elo-Tabelle aus.</translation>
    </message>
    <message>
        <source>sequential probability ratio test of the first player&apos;s Elo difference: elo0 (H0) against elo1 (H1) with error rates alpha and beta, e.g. 0,10,0.05,0.05</source>
        <translation>sequenzieller Wahrscheinlichkeitsquotiententest der Elo-Differenz des ersten Spielers: elo0 (H0) gegen elo1 (H1) mit den Fehlerraten alpha und beta, z. B. 0,10,0.05,0.05</translation>
    </message>
    <message>
        <source>games between two computer players, in colour-swapped pairs</source>
        <translation>Partien zwischen zwei Computerspielern, in Paaren mit getauschten Farben</translation>
    </message>
    <message>
        <source>the first player: Player 1 in the first game of each pair</source>
        <translation>der erste Spieler: Spieler 1 in der ersten Partie jedes Paares</translation>
    </message>
    <message>
        <source>the second player: Player 1 in the second game of each pair</source>
        <translation>der zweite Spieler: Spieler 1 in der zweiten Partie jedes Paares</translation>
    </message>
    <message>
        <source>number of games (default 2, one pair)</source>
        <translation>Anzahl der Partien (Vorgabe 2, ein Paar)</translation>
    </message>
    <message>
        <source>play games K to K + N - 1 of the whole match (default 1), with their openings, colours and random numbers, so that runs on several machines make up one match</source>
        <translation>die Partien K bis K + N - 1 der ganzen Partiefolge spielen (Vorgabe 1), mit ihren Eröffnungen, Farben und Zufallszahlen, sodass Läufe auf mehreren Rechnern eine Partiefolge ergeben</translation>
    </message>
    <message>
        <source>a game still running after M moves counts as unfinished (default 400)</source>
        <translation>eine Partie, die nach M Zügen noch läuft, zählt als unbeendet (Vorgabe 400)</translation>
    </message>
    <message>
        <source>open each pair with K random moves instead of the suite&apos;s opening (0: the initial position); fewer than --max-moves</source>
        <translation>jedes Paar mit K Zufallszügen statt der Eröffnung der Sammlung beginnen (0: die Anfangsstellung); weniger als --max-moves</translation>
    </message>
    <message>
        <source>seed of all random moves (default 1); the same seed plays the same games</source>
        <translation>Startwert aller Zufallszüge (Vorgabe 1); derselbe Startwert spielt dieselben Partien</translation>
    </message>
    <message>
        <source>play J games at a time, on J threads (default: the number of processors); the output is the same, in the same order, apart from the times</source>
        <translation>J Partien gleichzeitig spielen, auf J Threads (Vorgabe: die Anzahl der Prozessoren); die Ausgabe ist bis auf die Zeiten dieselbe, in derselben Reihenfolge</translation>
    </message>
    <message>
        <source>print the games and the summary as JSON instead of text</source>
        <translation>die Partien und die Zusammenfassung als JSON statt als Text ausgeben</translation>
    </message>
    <message>
        <source>also write one row per game to FILE</source>
        <translation>zusätzlich eine Zeile je Partie in DATEI schreiben</translation>
    </message>
    <message>
        <source>also write every game with its moves to FILE, one JSON line per game</source>
        <translation>zusätzlich jede Partie mit ihren Zügen in DATEI schreiben, eine JSON-Zeile je Partie</translation>
    </message>
    <message>
        <source>the summary of games from match --records files</source>
        <translation>die Zusammenfassung von Partien aus Dateien von match --records</translation>
    </message>
    <message>
        <source>Reads the JSON lines that &apos;match --records FILE&apos; writes, from one run or
from the shards of one match (--first-game), and prints the summary that
one run of all those games prints (--json: the &quot;summary&quot; of match --json).
Every game must belong to the same match (players, max_moves, openings,
seed) and appear once; a game recorded with its moves is replayed and must
end as its record says. A file that cannot be read or holds anything else
ends the run with status 1.</source>
        <translation>Liest die JSON-Zeilen, die &apos;match --records DATEI&apos; schreibt, aus einem Lauf oder
aus den Teilen einer Partiefolge (--first-game), und gibt die Zusammenfassung
aus, die ein Lauf all dieser Partien ausgibt (--json: die „summary“ von match
--json). Jede Partie muss zur selben Partiefolge gehören (players, max_moves,
openings, seed) und einmal vorkommen; eine mit ihren Zügen aufgezeichnete
Partie wird nachgespielt und muss enden, wie ihr Eintrag sagt. Eine Datei, die
sich nicht lesen lässt oder etwas anderes enthält, beendet den Lauf mit
Status 1.</translation>
    </message>
    <message>
        <source>records of a match</source>
        <translation>Einträge einer Partiefolge</translation>
    </message>
    <message>
        <source>print the summary as JSON instead of text</source>
        <translation>die Zusammenfassung als JSON statt als Text ausgeben</translation>
    </message>
    <message>
        <source>makes a suite of balanced openings</source>
        <translation>erzeugt eine Sammlung ausgeglichener Eröffnungen</translation>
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
        <translation>Zieht zufällige Eröffnungen aus der Anfangsstellung und lässt jeden Richter jede
gegen sich selbst spielen; behält eine Eröffnung, wenn Spieler 1 über die
Richter zwischen 1/3 und 2/3 punktet (unbeendete Partien als Remis) und ihre
Stellung neu ist. Gibt die behaltenen Eröffnungen als die Zeilen von
cli/openingsuite.inc aus, der eingebauten Sammlung von match, die die
Vorgaben neu erzeugen:
  chinesecheckers-cli openings &gt;cli/openingsuite.inc
(die Eröffnungen der Sammlung haben %1 Züge). Der Fortschritt geht auf einem
Terminal auf die Standardfehlerausgabe, am Ende die Zahl der behaltenen und
versuchten Eröffnungen.</translation>
    </message>
    <message>
        <source>openings to keep (default 50)</source>
        <translation>zu behaltende Eröffnungen (Vorgabe 50)</translation>
    </message>
    <message>
        <source>moves of each opening</source>
        <translation>Züge jeder Eröffnung</translation>
    </message>
    <message>
        <source>seed of the random openings (default 1)</source>
        <translation>Startwert der zufälligen Eröffnungen (Vorgabe 1)</translation>
    </message>
    <message>
        <source>length of the judges&apos; games (default 400)</source>
        <translation>Länge der Partien der Richter (Vorgabe 400)</translation>
    </message>
    <message>
        <source>most openings to try (default 1000)</source>
        <translation>höchstens zu versuchende Eröffnungen (Vorgabe 1000)</translation>
    </message>
    <message>
        <source>the judges, separated by commas (default H3:2,H4:2,H5:2,H3:3,H4:3,H5:3,H4:4,H5:4)</source>
        <translation>die Richter, durch Kommas getrennt (Vorgabe H3:2,H4:2,H5:2,H3:3,H4:3,H5:3,H4:4,H5:4)</translation>
    </message>
    <message>
        <source>every pairing of several players, and their Elo table</source>
        <translation>jede Paarung mehrerer Spieler und ihre Elo-Tabelle</translation>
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
        <translation>Spielt eine Partiefolge (siehe &apos;chinesecheckers-cli match --help&apos;) zwischen je
zwei der Spieler, der zuerst genannte als erster Spieler der Partiefolge, und
gibt eine Markdown-Tabelle aus, der Beste zuerst: die Elo-Differenz jedes
Spielers gegen das Feld (alle seine Partien, in Paaren gewertet, wie match sie
wertet), seine Punktzahl, Siege, Niederlagen und unbeendeten Partien und seine
Punktzahl gegen jeden anderen Spieler. Die Vorgabe von 100 Partien je Paarung
spielt die 50 Eröffnungen der Sammlung einmal von jeder Seite. Der Fortschritt
geht auf einem Terminal auf die Standardfehlerausgabe.

Beispiel: chinesecheckers-cli ladder H2:3 H3:3 H4:3 H5:3</translation>
    </message>
    <message>
        <source>two or more players, H&lt;heuristic&gt;[:&lt;plies&gt;][,noopt][,nosort][,nobest]</source>
        <translation>zwei oder mehr Spieler, H&lt;heuristic&gt;[:&lt;plies&gt;][,noopt][,nosort][,nobest]</translation>
    </message>
    <message>
        <source>games per pairing (default 100)</source>
        <translation>Partien je Paarung (Vorgabe 100)</translation>
    </message>
    <message>
        <source>as for match (default 400)</source>
        <translation>wie bei match (Vorgabe 400)</translation>
    </message>
    <message>
        <source>random openings of K moves instead of the suite</source>
        <translation>zufällige Eröffnungen aus K Zügen statt der Sammlung</translation>
    </message>
    <message>
        <source>as for match (default 1)</source>
        <translation>wie bei match (Vorgabe 1)</translation>
    </message>
    <message>
        <source>as for match (default: the number of processors)</source>
        <translation>wie bei match (Vorgabe: die Anzahl der Prozessoren)</translation>
    </message>
    <message>
        <source>speed of the search on built-in positions</source>
        <translation>Geschwindigkeit der Suche auf eingebauten Stellungen</translation>
    </message>
    <message>
        <source>Searches the built-in mid-game positions with the engine at 1 to P plies and
prints per depth the nodes, the time, nodes per second and the mean and worst
time per move, then the total of the nodes over all depths. The total is the
same on every machine and changes whenever the search&apos;s results change.
H6 searches each position afresh with its depth limit alone.</source>
        <translation>Durchsucht die eingebauten Mittelspielstellungen mit der Engine mit 1 bis P
Halbzügen und gibt je Tiefe die Knoten, die Zeit, Knoten pro Sekunde und die
mittlere und längste Zeit je Zug aus, dann die Summe der Knoten über alle
Tiefen. Die Summe ist auf jedem Rechner dieselbe und ändert sich, sobald sich
die Ergebnisse der Suche ändern. H6 durchsucht jede Stellung neu, nur mit
ihrer Tiefengrenze.</translation>
    </message>
    <message>
        <source>the searching player, as in match: H4:5 (default), H5:6,nosort</source>
        <translation>der suchende Spieler, wie bei match: H4:5 (Vorgabe), H5:6,nosort</translation>
    </message>
    <message>
        <source>deepest search (default 5)</source>
        <translation>größte Suchtiefe (Vorgabe 5)</translation>
    </message>
    <message>
        <source>heuristic setting, 1 to 5 (default 3, &quot;%1&quot;)</source>
        <translation>Heuristik, 1 bis 5 (Vorgabe 3, „%1“)</translation>
    </message>
    <message>
        <source>with H6: also the depth it finishes in one second, from the opening and in the mid-game positions</source>
        <translation>mit H6: auch die Tiefe, die sie in einer Sekunde schafft, aus der Eröffnung und in den Mittelspielstellungen</translation>
    </message>
    <message>
        <source>INT</source>
        <translation>ZAHL</translation>
    </message>
    <message>
        <source>UINT</source>
        <translation>ZAHL</translation>
    </message>
    <message>
        <source>TEXT</source>
        <translation>TEXT</translation>
    </message>
    <message>
        <source>PLAYER</source>
        <translation>SPIELER</translation>
    </message>
    <message>
        <source>FILE</source>
        <translation>DATEI</translation>
    </message>
    <message>
        <source>%1 in [%2 - %3]</source>
        <translation>%1 aus [%2 - %3]</translation>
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
        <translation>Eine Zeile, die keine solche Stellung ist, erhält eine Fehlermeldung mit ihrer
Zeilennummer auf der Standardfehlerausgabe; sie wird übersprungen, die Zeilen
danach werden beantwortet, und der Lauf endet mit Status 2, auch bei einer
Zeile, die länger als %1 Bytes ist: Sie wird mit gleichbleibendem Speicher
überlesen. Falsche Optionen ergeben Status 2, bevor irgendetwas gelesen wird.

Beispiel, die Anfangsstellung mit Spieler 1 am Zug:
  echo &apos;o %2&apos; | \
    chinesecheckers-cli best --player H4:3
gibt den Sprung von 248 nach 214 aus, gefunden unter 810 Stellungen (die Zeit
schwankt):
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
        <translation>--rules tournament beurteilt die Stellungen nach den Regeln der Ranglisten:
ein Stein in seinem Zielfeld bleibt dort, eine Seite gewinnt auch, wenn ihr
Zielfeld voll ist und Steine des Gegners unter ihren eigenen stehen
(Anti-Block), und Partien enden remis, wenn beide Seiten in gleich vielen
Zügen fertig werden oder die Seite am Zug nicht ziehen kann. Eine schon
beendete Stellung erhält eine der Zeilen
  game over: o has won
  game over: o has won by anti-block
  game over: draw by equal turns
  game over: draw, o cannot move
(oder r).</translation>
    </message>
    <message>
        <source>the rules: classic (the default) or tournament (below)</source>
        <translation>die Regeln: classic (Vorgabe) oder tournament (siehe unten)</translation>
    </message>
    <message>
        <source>the rules the positions are played by: classic (the default) or tournament</source>
        <translation>die Regeln, nach denen die Stellungen gespielt werden: classic (Vorgabe) oder tournament</translation>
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
        <translation>Lässt den Spieler als Engine von CCP laufen, dem Textprotokoll der Ranglisten
für Sternhalma-Engines: ein Schiedsrichter startet ihn, schreibt einen Befehl
je Zeile in seine Standardeingabe und liest seine Antworten auf der
Standardausgabe.

Stellungen werden nach den Turnierregeln beurteilt (siehe best --help), und
der Halbzug einer Stellung zählt zu ihrer Zuggrenze von 240 Halbzügen (Option
MaxPlies). COMPACT121 nummeriert die Löcher des Sterns von 0 bis 120 in
Lesereihenfolge ab der oberen Spitze: „.“ leer, „0“ und „1“ die Steine der
Spieler; Spieler 0 beginnt oben und zieht zuerst.

Die Suche läuft in einem eigenen Thread, daher werden isready und stop
beantwortet, während sie rechnet. Angehalten antwortet der Experte mit dem
besten Zug seiner tiefsten beendeten Tiefe, eine klassische Heuristik mit
ihrem besten Zug einen Halbzug tief. Die Halbzüge des Spielers begrenzen die
Tiefe, und seine eigenen Grenzen ms= und nodes= gelten, sofern go diese
Grenze nicht setzt; ein bloßes go sucht wie best. Von wtime und btime nutzt
die Engine die Uhr der Seite am Zug geteilt durch ihre verbleibenden Züge
(movestogo, sonst die bis zur Zuggrenze, höchstens 30), dazu drei Viertel
ihres Inkrements, höchstens die halbe Uhr. Ein Zug nennt die Löcher jeder
Landung, 4-15-28-41 (ein Schritt 5-16); (none), wenn die Seite am Zug keinen
Zug hat.

Ein fehlerhafter oder unbekannter Befehl erhält ein info string, das ihn
nennt, und ändert nichts; quit oder das Ende der Eingabe beendet die Engine.

Ein Gespräch (&gt; an die Engine, &lt; von ihr):</translation>
    </message>
    <message>
        <source>a computer player as an engine of CCP, the engines&apos; protocol</source>
        <translation>ein Computerspieler als Engine von CCP, dem Protokoll der Engines</translation>
    </message>
    <message>
        <source>the player, as in match (default %1)</source>
        <translation>der Spieler, wie bei match (Vorgabe %1)</translation>
    </message>
    <message>
        <source>the rules: classic (the default) or tournament, whose own move limit is 240 moves unless --max-moves is given (see best --help)</source>
        <translation>die Regeln: classic (Vorgabe) oder tournament, mit eigener Zuggrenze von 240 Zügen, wenn --max-moves nicht angegeben ist (siehe best --help)</translation>
    </message>
    <message>
        <source>as for match (default classic)</source>
        <translation>wie bei match (Vorgabe classic)</translation>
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
        <translation>--p1 oder --p2 &apos;ccp:COMMAND&apos; spielt eine fremde Engine, die CCP spricht (siehe
&apos;chinesecheckers-cli ccp --help&apos;): der Wettkampf startet COMMAND mit
/bin/sh -c, übergibt ihr jede Stellung, in der sie am Zug ist, verlangt ihren
Zug mit go und den Grenzen des anderen Spielers (seine Halbzüge, Knoten und
Millisekunden) und beurteilt den Zug nach den Regeln des Wettkampfs. Eine
Engine, die einen Zug antwortet, den die Regeln nicht erlauben, einen Zug,
der sich nicht lesen lässt, oder keinen Zug, obwohl sie einen hat, die nicht
binnen ihrer doppelten Millisekunden und einer Sekunde mehr antwortet, oder die
endet, verliert die Partie: kampflos, mit ihrer Antwort aufgezeichnet.

--rules tournament spielt die Partien nach den Turnierregeln (siehe best
--help), höchstens 240 Züge, wenn --max-moves nichts anderes sagt: eine
Partie endet auch mit einem Anti-Block-Sieg oder remis, durch gleich viele
Züge, durch Wiederholung, durch die Zuggrenze oder ohne Zug. Die Ausgaben
zählen Remis als Remis und sagen, wie jede Partie endete (&quot;anti-block&quot;,
&quot;equal turns&quot;, &quot;repetition&quot;, &quot;no moves&quot; in den Aufzeichnungen, die ihre
Regeln nennen); summary weigert sich, Aufzeichnungen verschiedener Regeln
zusammenzuzählen.</translation>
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
        <translation>Mit --players 3, 4 oder 6 hat jede Partie so viele Spieler, jeder von seiner
Spitze des Sterns aus; --seats nennt sie in der Reihenfolge der Plätze (Platz 0
unten zieht zuerst, der Zug geht im Uhrzeigersinn reihum). Die Plätze wechseln
in Blöcken von so vielen Partien wie Spielern, jeder Spieler sitzt in jedem Block
einmal auf jedem Platz, alle von der Eröffnung des Blocks aus: ein Zufallszug je
Platz, oder --random-opening K. Ein Spieler, der sein Ziel füllt, erhält den
nächsten Rang; die Partie endet, wenn einer übrig ist, oder an der Zuggrenze
(--max-moves, Vorgabe 600, 700 oder 900 Züge; unter den Turnierregeln deren
eigene Grenze, und Wiederholung), wo die Spieler ohne Rang nach ihrer Entfernung
zum Ziel gereiht werden. Jede Partie gibt ihre Ränge; die Zusammenfassung gibt
je Spieler die Zahl jedes Rangs, den Anteil erster Ränge und den mittleren
Rangwert (1, 0.35, 0 bei drei; 1, 0.45, 0.20, 0 bei vier; 1, 0.60, 0.40, 0.25,
0.10, 0 bei sechs) mit 95-%-Konfidenzintervallen. H2 bis H5 spielen nur zu
zweit; H6 durchsucht solche Partien mit Best-Reply Search, oder mit
,search=paranoid mit paranoider Suche, und H6:1 ist der gierige Ein-Zug-Spieler.
--records nennt die Plätze und Ränge jeder Partie, die summary nachspielt.</translation>
    </message>
    <message>
        <source>players in each game: 2 (the default), 3, 4 or 6; with more than two, --seats names them, or each seat gets the game&apos;s Expert (H6)</source>
        <translation>Spieler je Partie: 2 (Vorgabe), 3, 4 oder 6; bei mehr als zwei nennt --seats sie, sonst erhält jeder Platz den Experten des Spiels (H6)</translation>
    </message>
    <message>
        <source>the players of a game of --players N, one a seat, joined by commas (H6,H6:1,H1); the seats rotate so that each sits in every seat equally often</source>
        <translation>die Spieler einer Partie mit --players N, einer je Platz, durch Kommas getrennt (H6,H6:1,H1); die Plätze wechseln, sodass jeder gleich oft auf jedem Platz sitzt</translation>
    </message>
    <message>
        <source>players in each game: 2 (the default), 3, 4 or 6; with more than two each player plays a match against the field, in one seat, the others filled round robin from the other players</source>
        <translation>Spieler je Partie: 2 (Vorgabe), 3, 4 oder 6; bei mehr als zwei spielt jeder Spieler ein Match gegen das Feld, auf einem Platz, die übrigen reihum mit den anderen Spielern besetzt</translation>
    </message>
</context>
<context>
    <name>players</name>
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
        <source>H6 : Expert</source>
        <translation>H6 : Experte</translation>
    </message>
    <message>
        <source>Optimize Movegen</source>
        <translation>Zugliste optimieren</translation>
    </message>
    <message>
        <source>Sort Moves</source>
        <translation>Züge sortieren</translation>
    </message>
    <message>
        <source>Best Move First</source>
        <translation>Besten zuerst</translation>
    </message>
</context>
<context>
    <name>rules</name>
    <message>
        <source>Classic</source>
        <translation>Klassisch</translation>
    </message>
    <message>
        <source>Tournament</source>
        <translation>Turnier</translation>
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
    <message>
        <source>Player %d wins: its goal is full (anti-block)</source>
        <translation>Spieler %d gewinnt: sein Zielfeld ist voll (Anti-Block)</translation>
    </message>
    <message>
        <source>Draw: both sides filled their goals on equal turns</source>
        <translation>Remis: beide Seiten haben ihr Zielfeld in gleich vielen Zügen gefüllt</translation>
    </message>
    <message>
        <source>Draw: the same position came a third time</source>
        <translation>Remis: dieselbe Stellung kam zum dritten Mal</translation>
    </message>
    <message>
        <source>Draw: the limit of %d moves is reached</source>
        <translation>Remis: die Grenze von %d Zügen ist erreicht</translation>
    </message>
    <message>
        <source>Draw: Player %d cannot move</source>
        <translation>Remis: Spieler %d kann nicht ziehen</translation>
    </message>
    <message>
        <source>Player %d cannot move</source>
        <translation>Spieler %d kann nicht ziehen</translation>
    </message>
    <message>
        <source>Player %d wins !!</source>
        <translation>Spieler %d gewinnt !!</translation>
    </message>
</context>
</TS>
