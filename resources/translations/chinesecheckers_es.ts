<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es_ES">
<context>
    <name>TAboutDlg</name>
    <message>
        <source>About</source>
        <translation>Acerca de</translation>
    </message>
    <message>
        <source>Chinese Checkers
written by
the Hop Across team</source>
        <translation>Damas chinas
escrito por
el equipo Hop Across</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
</context>
<context>
    <name>TConfigDlg</name>
    <message>
        <source>Configuration</source>
        <translation>Configuración</translation>
    </message>
    <message>
        <source>Player 1</source>
        <translation>Jugador 1</translation>
    </message>
    <message>
        <source>Choose Player 1</source>
        <translation>Elegir el jugador 1</translation>
    </message>
    <message>
        <source>PLAYER</source>
        <translation>HUMANO</translation>
    </message>
    <message>
        <source>COMPUTER</source>
        <translation>ORDENADOR</translation>
    </message>
    <message>
        <source>Player 2</source>
        <translation>Jugador 2</translation>
    </message>
    <message>
        <source>Choose Player 2</source>
        <translation>Elegir el jugador 2</translation>
    </message>
    <message>
        <source>Heuristic</source>
        <translation>Heurística</translation>
    </message>
    <message>
        <source>Higher the heuristic , the better the computer will play.</source>
        <translation>Cuanto más alta la heurística, mejor juega el ordenador.</translation>
    </message>
    <message>
        <source>Optimizations</source>
        <translation>Optimizaciones</translation>
    </message>
    <message>
        <source>These options speed up the search process for a computer player.It is recommended to switch them on.</source>
        <translation>Estas opciones aceleran la búsqueda de un jugador ordenador. Se recomienda activarlas.</translation>
    </message>
    <message>
        <source>These options speed up the search process for a computer player. It is recommended to switch them on.</source>
        <translation>Estas opciones aceleran la búsqueda de un jugador ordenador. Se recomienda activarlas.</translation>
    </message>
    <message>
        <source>Plies</source>
        <translation>Turnos</translation>
    </message>
    <message>
        <source>This decides the depth of foresight. Higher depth takes more time.</source>
        <translation>Decide cuántas jugadas se prevén. Más profundidad lleva más tiempo.</translation>
    </message>
    <message>
        <source>No. of blinks</source>
        <translation>Parpadeos</translation>
    </message>
    <message>
        <source>Number of blinks computer will make to indicate its next move before moving.</source>
        <translation>Número de parpadeos con que el ordenador señala su próxima jugada antes de hacerla.</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <translation>%1, %2</translation>
    </message>
    <message>
        <source>Rules</source>
        <translation>Reglas</translation>
    </message>
    <message>
        <source>The rules of the next game: Classic, or Tournament, under which every game ends</source>
        <translation>Las reglas de la próxima partida: Clásico, o Torneo, con las que toda partida termina</translation>
    </message>
    <message>
        <source>Players</source>
        <translation>Jugadores</translation>
    </message>
    <message>
        <source>How many play: two, three, four or six.</source>
        <translation>Cuántos juegan: dos, tres, cuatro o seis.</translation>
    </message>
    <message>
        <source>Seats</source>
        <translation>Puestos</translation>
    </message>
    <message>
        <source>Choose the seat whose settings the left column shows.</source>
        <translation>Elegir el puesto cuyos ajustes muestra la columna izquierda.</translation>
    </message>
    <message>
        <source>H2 to H5 play only in games of two players.</source>
        <translation>H2 a H5 solo juegan partidas de dos.</translation>
    </message>
    <message>
        <source>Player %1, computer</source>
        <translation>Jugador %1: ordenador</translation>
    </message>
    <message>
        <source>Player %1, human</source>
        <translation>Jugador %1: humano</translation>
    </message>
    <message>
        <source>Player %1</source>
        <translation>Jugador %1</translation>
    </message>
</context>
<context>
    <name>Tcc</name>
    <message>
        <source>Chinese Checkers</source>
        <translation>Damas chinas</translation>
    </message>
    <message>
        <source>Turn : Player</source>
        <translation>Turno : jugador</translation>
    </message>
    <message>
        <source>Game in Progress : No</source>
        <translation>Partida en curso : no</translation>
    </message>
    <message>
        <source>Player 2</source>
        <translation>Jugador 2</translation>
    </message>
    <message>
        <source>Player 1</source>
        <translation>Jugador 1</translation>
    </message>
    <message>
        <source>Configure</source>
        <translation>Opciones</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Iniciar</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Pausa</translation>
    </message>
    <message>
        <source>Commentary</source>
        <translation>Comentario</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Ayuda</translation>
    </message>
    <message>
        <source>About...</source>
        <translation>Acerca de...</translation>
    </message>
    <message>
        <source>There is no such file in the folder %1.</source>
        <translation>Ese archivo no existe en la carpeta %1.</translation>
    </message>
    <message>
        <source>xdg-open, which opens web pages, could not be started: %1</source>
        <translation>No se pudo iniciar xdg-open, que abre las páginas web: %1</translation>
    </message>
    <message>
        <source>xdg-open failed: %1</source>
        <translation>xdg-open ha fallado: %1</translation>
    </message>
    <message>
        <source>xdg-open failed with status %1.</source>
        <translation>xdg-open ha fallado con el estado %1.</translation>
    </message>
    <message>
        <source>xdg-open ended abnormally.</source>
        <translation>xdg-open terminó de forma anormal.</translation>
    </message>
    <message>
        <source>Unable to open help file %1</source>
        <translation>No se puede abrir el archivo de ayuda %1</translation>
    </message>
    <message>
        <source>Player %1</source>
        <translation>Jugador %1</translation>
    </message>
</context>
<context>
    <name>Tcommentarydlg</name>
    <message>
        <source>Commentary</source>
        <translation>Comentario</translation>
    </message>
    <message>
        <source>Player 1</source>
        <translation>Jugador 1</translation>
    </message>
    <message>
        <source>Player 2</source>
        <translation>Jugador 2</translation>
    </message>
    <message>
        <source>Heuristic :</source>
        <translation>Heurística :</translation>
    </message>
    <message>
        <source>Movegenopt :</source>
        <translation>Opt. jugadas :</translation>
    </message>
    <message>
        <source>Mode :</source>
        <translation>Modo :</translation>
    </message>
    <message>
        <source>Plies :</source>
        <translation>Turnos :</translation>
    </message>
    <message>
        <source>No. of nodes :</source>
        <translation>N.º de nodos :</translation>
    </message>
    <message>
        <source>No. of Nodes:</source>
        <translation>N.º de nodos :</translation>
    </message>
    <message>
        <source>Total</source>
        <translation>Total</translation>
    </message>
    <message>
        <source>Average</source>
        <translation>Media</translation>
    </message>
    <message>
        <source>Time :</source>
        <translation>Tiempo :</translation>
    </message>
    <message>
        <source>Total Time :</source>
        <translation>Tiempo total :</translation>
    </message>
    <message>
        <source>Average Time:</source>
        <translation>Tiempo medio :</translation>
    </message>
    <message>
        <source>Player 1 wins !</source>
        <translation>¡Gana el 1!</translation>
    </message>
    <message>
        <source>Player 2 wins !</source>
        <translation>¡Gana el 2!</translation>
    </message>
    <message>
        <source>Game in Progress</source>
        <translation>Partida en curso</translation>
    </message>
    <message>
        <source>Player %d is human</source>
        <translation>Jugador %d: humano</translation>
    </message>
    <message>
        <source>Player %d is computer</source>
        <translation>Jugador %d: ordenador</translation>
    </message>
    <message>
        <source>Heur : %s</source>
        <translation>Heur. : %s</translation>
    </message>
    <message>
        <source>Optimization : Yes</source>
        <translation>Optimización : sí</translation>
    </message>
    <message>
        <source>Optimization : No</source>
        <translation>Optimización : no</translation>
    </message>
    <message>
        <source>Plies : %d</source>
        <translation>Turnos : %d</translation>
    </message>
    <message>
        <source>Mode : Sort</source>
        <translation>Modo : ordenar</translation>
    </message>
    <message>
        <source>Mode : Best</source>
        <translation>Modo : mejor</translation>
    </message>
    <message>
        <source>Mode : None</source>
        <translation>Modo : ninguno</translation>
    </message>
    <message>
        <source>Nodes : %lld</source>
        <translation>Nodos : %lld</translation>
    </message>
    <message>
        <source>Total Nodes : %lld</source>
        <translation>Total nodos : %lld</translation>
    </message>
    <message>
        <source>Average Nodes : %lld</source>
        <translation>Media nodos : %lld</translation>
    </message>
    <message>
        <source>Time : %d</source>
        <translation>Tiempo : %d</translation>
    </message>
    <message>
        <source>Total Time : %d</source>
        <translation>Tiempo total : %d</translation>
    </message>
    <message>
        <source>Average Time : %d</source>
        <translation>Tiempo medio : %d</translation>
    </message>
    <message>
        <source>Player %1</source>
        <translation>Jugador %1</translation>
    </message>
    <message>
        <source>1st: Player %1</source>
        <translation>1.º: jugador %1</translation>
    </message>
    <message>
        <source>2nd: Player %1</source>
        <translation>2.º: jugador %1</translation>
    </message>
    <message>
        <source>3rd: Player %1</source>
        <translation>3.º: jugador %1</translation>
    </message>
    <message>
        <source>4th: Player %1</source>
        <translation>4.º: jugador %1</translation>
    </message>
    <message>
        <source>5th: Player %1</source>
        <translation>5.º: jugador %1</translation>
    </message>
    <message>
        <source>6th: Player %1</source>
        <translation>6.º: jugador %1</translation>
    </message>
</context>
<context>
    <name>boardaccessible</name>
    <message>
        <source>Board</source>
        <translation>Tablero</translation>
    </message>
    <message>
        <source>destination</source>
        <translation>destino</translation>
    </message>
    <message>
        <source>Player 1 piece</source>
        <translation>ficha del jugador 1</translation>
    </message>
    <message>
        <source>Player 2 piece</source>
        <translation>ficha del jugador 2</translation>
    </message>
    <message>
        <source>empty</source>
        <translation>vacío</translation>
    </message>
    <message>
        <source>Row %1, hole %2: %3</source>
        <translation>Fila %1, agujero %2: %3</translation>
    </message>
    <message>
        <source>Player %1 piece</source>
        <translation>ficha del jugador %1</translation>
    </message>
</context>
<context>
    <name>chinesecheckers</name>
    <message>
        <source>Qt: the windowing system plugin, e.g. xcb, wayland or offscreen.</source>
        <translation>Qt: el complemento del sistema de ventanas, p. ej. xcb, wayland u offscreen.</translation>
    </message>
    <message>
        <source>name</source>
        <translation>nombre</translation>
    </message>
    <message>
        <source>Qt (X11): the X display to use.</source>
        <translation>Qt (X11): la pantalla X que usar.</translation>
    </message>
    <message>
        <source>display</source>
        <translation>pantalla</translation>
    </message>
    <message>
        <source>Qt: the widget style, e.g. Fusion.</source>
        <translation>Qt: el estilo de los controles, p. ej. Fusion.</translation>
    </message>
    <message>
        <source>style</source>
        <translation>estilo</translation>
    </message>
    <message>
        <source>Qt: a style sheet file for the windows.</source>
        <translation>Qt: un archivo de hoja de estilo para las ventanas.</translation>
    </message>
    <message>
        <source>file</source>
        <translation>archivo</translation>
    </message>
    <message>
        <source>Qt: lays the windows out from right to left.</source>
        <translation>Qt: dispone las ventanas de derecha a izquierda.</translation>
    </message>
    <message>
        <source>Qt: the main window&apos;s geometry, e.g. 600x580+0+0.</source>
        <translation>Qt: la geometría de la ventana principal, p. ej. 600x580+0+0.</translation>
    </message>
    <message>
        <source>geometry</source>
        <translation>geometría</translation>
    </message>
    <message>
        <source>Qt: the main window&apos;s title.</source>
        <translation>Qt: el título de la ventana principal.</translation>
    </message>
    <message>
        <source>title</source>
        <translation>título</translation>
    </message>
    <message>
        <source>chinesecheckers: %1 Try &apos;chinesecheckers --help&apos;.</source>
        <translation>chinesecheckers: %1 Pruebe &apos;chinesecheckers --help&apos;.</translation>
    </message>
    <message>
        <source>chinesecheckers: unexpected argument &apos;%1&apos;. Try &apos;chinesecheckers --help&apos;.</source>
        <translation>chinesecheckers: argumento inesperado &apos;%1&apos;. Pruebe &apos;chinesecheckers --help&apos;.</translation>
    </message>
    <message>
        <source>Unexpected error</source>
        <translation>Error inesperado</translation>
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
        <translation>Damas chinas para 2, 3, 4 o 6 jugadores en la estrella de 121 agujeros: cada
jugador es una persona con el ratón o el ordenador, al azar o con búsqueda
alfa-beta. El turno gira por la estrella en el sentido de las agujas del reloj
desde la punta inferior; con más de dos, quien llena su punta de destino
ocupa la siguiente posición y los demás siguen jugando.

Teclas: Ctrl+Z deshace jugadas hasta que vuelve a tocarle a una persona
(contra el ordenador: las suyas y la tuya); H muestra una pista, la jugada que el ordenador haría por ti.
En tu turno, las flechas mueven un cursor por los agujeros, Espacio o Intro
hacen lo mismo que un clic en el agujero de debajo, y Esc devuelve una ficha
tomada; Tab recorre los botones.

Ayuda abre la página index_es.htm (si no, index.htm) del directorio de trabajo actual;
la entrada de escritorio inicia el juego en %1,
donde está instalada la página.</translation>
    </message>
    <message>
        <source>chinesecheckers: cannot write standard output: %1</source>
        <translation>chinesecheckers: no se puede escribir en la salida estándar: %1</translation>
    </message>
    <message>
        <source>chinesecheckers: cannot write standard output</source>
        <translation>chinesecheckers: no se puede escribir en la salida estándar</translation>
    </message>
    <message>
        <source>chinesecheckers: cannot open a window: %1</source>
        <translation>chinesecheckers: no se puede abrir una ventana: %1</translation>
    </message>
    <message>
        <source>chinesecheckers: DISPLAY is not set; xvfb-run runs the game on a virtual display</source>
        <translation>chinesecheckers: DISPLAY no está definida; xvfb-run ejecuta el juego en una pantalla virtual</translation>
    </message>
    <message>
        <source>chinesecheckers: the window systems here: %1</source>
        <translation>chinesecheckers: los sistemas de ventanas de aquí: %1</translation>
    </message>
    <message>
        <source>Usage: chinesecheckers [options]</source>
        <translation>Uso: chinesecheckers [opciones]</translation>
    </message>
    <message>
        <source>Options:</source>
        <translation>Opciones:</translation>
    </message>
    <message>
        <source>Displays help on commandline options.</source>
        <translation>Muestra la ayuda sobre las opciones de la línea de órdenes.</translation>
    </message>
    <message>
        <source>Displays help including Qt specific options.</source>
        <translation>Muestra la ayuda, incluidas las opciones propias de Qt.</translation>
    </message>
    <message>
        <source>Displays version information.</source>
        <translation>Muestra la información de versión.</translation>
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
        <translation>La configuración elige las reglas de la próxima partida: Clásico, por
defecto, en el que un bando gana llenando su campo de destino, o Torneo, las
reglas de las listas de clasificación de los jugadores por ordenador, con las
que toda partida termina: una ficha en su campo de destino se queda en él, un
campo de destino lleno con fichas del otro bando entre las suyas también gana
(antibloqueo), y la partida es tablas en turnos iguales, por una posición que
se repite por tercera vez, tras 240 movimientos, o cuando el bando al turno
no puede mover. Con 3, 4 o 6 jugadores la partida termina, con cualquiera de las
reglas, tras 600, 700 o 900 movimientos, y una partida que termina así reparte las posiciones restantes según
lo que les falta por recorrer a las fichas de cada jugador.</translation>
    </message>
</context>
<context>
    <name>cli</name>
    <message>
        <source>usage</source>
        <translation>uso</translation>
    </message>
    <message>
        <source>OPTIONS</source>
        <translation>OPCIONES</translation>
    </message>
    <message>
        <source>SUBCOMMAND</source>
        <translation>ORDEN</translation>
    </message>
    <message>
        <source>Positionals</source>
        <translation>Argumentos</translation>
    </message>
    <message>
        <source>REQUIRED</source>
        <translation>OBLIGATORIA</translation>
    </message>
    <message>
        <source>Needs</source>
        <translation>Requiere</translation>
    </message>
    <message>
        <source>Excludes</source>
        <translation>Excluye</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Opciones</translation>
    </message>
    <message>
        <source>Exit status: 0 done; 1 a read or write failed (also a closed pipe) or
the run could not go on; 2 bad usage or unreadable input.</source>
        <translation>Estado de salida: 0 hecho; 1 falló una lectura o escritura (también una
tubería cerrada) o la ejecución no pudo seguir; 2 uso incorrecto o entrada
ilegible.</translation>
    </message>
    <message>
        <source>The computer player of Chinese checkers without the window.</source>
        <translation>El jugador ordenador de las damas chinas sin la ventana.</translation>
    </message>
    <message>
        <source>Print this help message and exit</source>
        <translation>Mostrar esta ayuda y salir</translation>
    </message>
    <message>
        <source>Display program version information and exit</source>
        <translation>Mostrar la versión del programa y salir</translation>
    </message>
    <message>
        <source>Run &apos;chinesecheckers-cli COMMAND --help&apos; for the options of a command.</source>
        <translation>&apos;chinesecheckers-cli ORDEN --help&apos; muestra las opciones de una orden.</translation>
    </message>
    <message>
        <source>Subcommands</source>
        <translation>Órdenes</translation>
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
        <translation>La jugada del ordenador para cada posición leída de la entrada estándar,
una por línea: el bando que mueve (o o r), un espacio y el tablero como sus
289 letras de casilla en orden de índice (índice = fila * 17 + columna, fila 0
arriba): o y r para las fichas, c para un agujero vacío, 0 para un lugar
fuera de la estrella. Cada bando tiene diez fichas.

Para cada posición imprime una línea
  FROM TO NODES MICROS
las casillas de la jugada del ordenador (-1 -1 cuando el bando no tiene
jugada), las posiciones que creó la búsqueda y el tiempo de la búsqueda en
microsegundos. Cuando un bando ya ha llenado su campo de destino, la partida
ha terminado y la línea dice en su lugar
  game over: o has won
(o r).

Una búsqueda que encuentra posiciones con 100 jugadas o más busca en cada una
con sus 100 primeras y lo dice una vez por línea de entrada, en la salida de
error:
  line N: Movegen overflow at K positions ...

El jugador se indica como --player H4:3 (como en match) o, igual, como
--heuristic 3 --plies 3; las tres opciones de velocidad están activas salvo
que se desactiven.
--heuristic K: 1 «%1», 2 «%2»,
3 «%3», 4 «%4» o 5 «%5»
(que además se detiene a los 2000 ms por jugada, o como diga
--player H6:8,ms=N).</translation>
    </message>
    <message>
        <source>the computer&apos;s move for positions read from standard input</source>
        <translation>la jugada del ordenador para posiciones leídas de la entrada estándar</translation>
    </message>
    <message>
        <source>the computer player, as in match: H4:3, H5:4,nosort</source>
        <translation>el jugador ordenador, como en match: H4:3, H5:4,nosort</translation>
    </message>
    <message>
        <source>the heuristic setting, 1 to 5 (below)</source>
        <translation>la heurística, de 1 a 5 (abajo)</translation>
    </message>
    <message>
        <source>search depth in plies, at most %1; 1 or less searches one ply</source>
        <translation>profundidad de búsqueda en turnos, como mucho %1; 1 o menos busca un turno</translation>
    </message>
    <message>
        <source>switch off &quot;%1&quot; (search backward moves too)</source>
        <translation>desactivar «%1» (buscar también jugadas hacia atrás)</translation>
    </message>
    <message>
        <source>switch off &quot;%1&quot;</source>
        <translation>desactivar «%1»</translation>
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
        <translation>Juega partidas entre dos jugadores ordenador, en parejas: cada pareja empieza
dos veces desde la misma apertura, con el primer jugador (--p1) como jugador 1
(verde, desde la punta de abajo, mueve primero) en la primera partida y el
segundo jugador (--p2) en la otra, de modo que la ventaja de la primera jugada
se anula. Cada jugada tras la apertura se elige como la elige el jugador
ordenador del juego.

JUGADOR es H&lt;heuristic&gt;[:&lt;plies&gt;][,noopt][,nosort][,nobest]
  H1 .. H6  la heurística, como en el diálogo de configuración: H1 aleatoria,
            H2 vertical, H3 H2 + horizontal, H4 H3 + reparto,
            H5 H4 + rezagadas, H6 el Experto
  :plies    profundidad de búsqueda, de 1 a %1 (por omisión 3; un jugador
            aleatorio no busca)
  ,noopt    «%2» desactivada
  ,nosort   «%3» desactivada
  ,nobest   «%4» desactivada
  Las tres opciones están activas salvo que se desactiven, como en el juego.
  ,ms=N     solo H6: como mucho N milisegundos por jugada (por omisión 2000,
            como en el juego)
  ,nodes=N  solo H6: como mucho N posiciones por jugada (por omisión sin límite)
  ,distance=N ,home=N ,lag=N ,walled=N
            solo H6: los pesos de su evaluación (en el juego 8, 6, 8, 64)
  Ejemplos: H1   H4:3   H2:1   H5:4,nosort   H3:5,noopt,nosort,nobest   H6:8,ms=250</translation>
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
        <translation>Aperturas: la pareja p juega la apertura p de la colección integrada de %1
aperturas de %2 jugadas; tras la última, la colección de nuevo, cada apertura
seguida de dos jugadas aleatorias sacadas para la pareja de la semilla, para
que los jugadores que siempre eligen la misma jugada no repitan sus partidas.
--random-opening K abre en su lugar cada pareja con K jugadas aleatorias. Las
aperturas de la colección son aperturas aleatorias que ocho jugadores (H3 a
H5 a 2 y 3 turnos, H4 y H5 a 4), cada uno contra sí mismo, ganaron más o menos
igual de a menudo desde cualquier lado; &apos;chinesecheckers-cli openings&apos; crea
una colección así.

Una jugada es un turno de un bando; las jugadas de la apertura cuentan, y
también un turno en el que un bando no tiene jugada y pasa. Cada partida da
una línea: su apertura, el bando ganador o «unfinished», sus jugadas y, por
bando, el jugador, las jugadas que eligió él mismo, las posiciones buscadas y
los milisegundos empleados. El resumen da por jugador las victorias, derrotas
y partidas sin terminar, la duración media de las partidas que ganó, y la
media de nodos y milisegundos por jugada que eligió; luego la puntuación del
primer jugador (partidas sin terminar contadas como tablas) y su diferencia
Elo según el modelo logístico con la semiamplitud de su intervalo de
confianza del 95 %, a partir de las parejas completas (pentanomial: una pareja
da 0, 1/2, 1, 3/2 o 2 al primer jugador) o, sin ninguna, de las partidas;
luego la ventaja de la primera jugada: el bando del jugador 1 contra el del
jugador 2 en todas las partidas. inf indica un bando que lo ganó todo o un
intervalo que llega hasta ahí.

--sprt elo0,elo1,alpha,beta comprueba tras cada pareja si la diferencia Elo
del primer jugador es elo0 (H0) o elo1 (H1), como hacen fastchess y cutechess
(SPRT generalizado sobre las parejas, Elo logístico); el enfrentamiento se
detiene cuando la razón de log-verosimilitud (LLR) sale de sus límites
log(beta/(1-alpha)) y log((1-beta)/alpha), y --games es lo máximo que juega.

--records ARCHIVO escribe cada partida como una línea JSON en cuanto termina: el
enfrentamiento (players, max_moves, openings, seed), su número, apertura y
colores, cada jugada como casillas [from, to] (índice fila * 17 + columna, null
para un paso), el ganador, cómo terminó («won» o «move limit») y las cifras de
los bandos. &apos;chinesecheckers-cli summary ARCHIVO...&apos; imprime el resumen de esos
archivos, así que un enfrentamiento repartido con --first-game en varias
ejecuciones da el mismo resumen que una sola ejecución.

En un terminal, un enfrentamiento que tarda más de un segundo muestra su
progreso en la salida de error: partidas hechas, tiempo transcurrido y una
estimación del resto.

&apos;chinesecheckers-cli ladder JUGADOR...&apos; juega todos los emparejamientos de
varios jugadores e imprime su tabla Elo.</translation>
    </message>
    <message>
        <source>sequential probability ratio test of the first player&apos;s Elo difference: elo0 (H0) against elo1 (H1) with error rates alpha and beta, e.g. 0,10,0.05,0.05</source>
        <translation>prueba secuencial de razón de probabilidades de la diferencia Elo del primer jugador: elo0 (H0) contra elo1 (H1) con tasas de error alpha y beta, p. ej. 0,10,0.05,0.05</translation>
    </message>
    <message>
        <source>games between two computer players, in colour-swapped pairs</source>
        <translation>partidas entre dos jugadores ordenador, en parejas con colores intercambiados</translation>
    </message>
    <message>
        <source>the first player: Player 1 in the first game of each pair</source>
        <translation>el primer jugador: jugador 1 en la primera partida de cada pareja</translation>
    </message>
    <message>
        <source>the second player: Player 1 in the second game of each pair</source>
        <translation>el segundo jugador: jugador 1 en la segunda partida de cada pareja</translation>
    </message>
    <message>
        <source>number of games (default 2, one pair)</source>
        <translation>número de partidas (por omisión 2, una pareja)</translation>
    </message>
    <message>
        <source>play games K to K + N - 1 of the whole match (default 1), with their openings, colours and random numbers, so that runs on several machines make up one match</source>
        <translation>jugar las partidas K a K + N - 1 del enfrentamiento completo (por omisión 1), con sus aperturas, colores y números aleatorios, para que ejecuciones en varias máquinas formen un solo enfrentamiento</translation>
    </message>
    <message>
        <source>a game still running after M moves counts as unfinished (default 400)</source>
        <translation>una partida que sigue tras M jugadas cuenta como sin terminar (por omisión 400)</translation>
    </message>
    <message>
        <source>open each pair with K random moves instead of the suite&apos;s opening (0: the initial position); fewer than --max-moves</source>
        <translation>abrir cada pareja con K jugadas aleatorias en lugar de la apertura de la colección (0: la posición inicial); menos que --max-moves</translation>
    </message>
    <message>
        <source>seed of all random moves (default 1); the same seed plays the same games</source>
        <translation>semilla de todas las jugadas aleatorias (por omisión 1); la misma semilla juega las mismas partidas</translation>
    </message>
    <message>
        <source>play J games at a time, on J threads (default: the number of processors); the output is the same, in the same order, apart from the times</source>
        <translation>jugar J partidas a la vez, en J hilos (por omisión: el número de procesadores); la salida es la misma, en el mismo orden, salvo los tiempos</translation>
    </message>
    <message>
        <source>print the games and the summary as JSON instead of text</source>
        <translation>imprimir las partidas y el resumen como JSON en lugar de texto</translation>
    </message>
    <message>
        <source>also write one row per game to FILE</source>
        <translation>escribir también una fila por partida en ARCHIVO</translation>
    </message>
    <message>
        <source>also write every game with its moves to FILE, one JSON line per game</source>
        <translation>escribir también cada partida con sus jugadas en ARCHIVO, una línea JSON por partida</translation>
    </message>
    <message>
        <source>the summary of games from match --records files</source>
        <translation>el resumen de las partidas de archivos de match --records</translation>
    </message>
    <message>
        <source>Reads the JSON lines that &apos;match --records FILE&apos; writes, from one run or
from the shards of one match (--first-game), and prints the summary that
one run of all those games prints (--json: the &quot;summary&quot; of match --json).
Every game must belong to the same match (players, max_moves, openings,
seed) and appear once; a game recorded with its moves is replayed and must
end as its record says. A file that cannot be read or holds anything else
ends the run with status 1.</source>
        <translation>Lee las líneas JSON que escribe &apos;match --records ARCHIVO&apos;, de una ejecución o de
los trozos de un enfrentamiento (--first-game), e imprime el resumen que
imprime una sola ejecución de todas esas partidas (--json: el «summary» de
match --json). Cada partida debe pertenecer al mismo enfrentamiento (players,
max_moves, openings, seed) y aparecer una vez; una partida registrada con sus
jugadas se vuelve a jugar y debe terminar como dice su registro. Un archivo
que no se puede leer o que contiene otra cosa termina la ejecución con
estado 1.</translation>
    </message>
    <message>
        <source>records of a match</source>
        <translation>registros de un enfrentamiento</translation>
    </message>
    <message>
        <source>print the summary as JSON instead of text</source>
        <translation>imprimir el resumen como JSON en lugar de texto</translation>
    </message>
    <message>
        <source>makes a suite of balanced openings</source>
        <translation>crea una colección de aperturas equilibradas</translation>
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
        <translation>Saca aperturas aleatorias de la posición inicial y hace que cada juez juegue
cada una contra sí mismo; conserva una apertura cuando el jugador 1 puntúa
entre 1/3 y 2/3 en el conjunto de jueces (partidas sin terminar como tablas) y
su posición es nueva. Imprime las aperturas conservadas como las líneas de
cli/openingsuite.inc, la colección integrada de match, que los valores por
omisión vuelven a crear:
  chinesecheckers-cli openings &gt;cli/openingsuite.inc
(las aperturas de la colección tienen %1 jugadas). En un terminal, el progreso
va a la salida de error, y al final el número de aperturas conservadas y
probadas.</translation>
    </message>
    <message>
        <source>openings to keep (default 50)</source>
        <translation>aperturas que conservar (por omisión 50)</translation>
    </message>
    <message>
        <source>moves of each opening</source>
        <translation>jugadas de cada apertura</translation>
    </message>
    <message>
        <source>seed of the random openings (default 1)</source>
        <translation>semilla de las aperturas aleatorias (por omisión 1)</translation>
    </message>
    <message>
        <source>length of the judges&apos; games (default 400)</source>
        <translation>duración de las partidas de los jueces (por omisión 400)</translation>
    </message>
    <message>
        <source>most openings to try (default 1000)</source>
        <translation>máximo de aperturas que probar (por omisión 1000)</translation>
    </message>
    <message>
        <source>the judges, separated by commas (default H3:2,H4:2,H5:2,H3:3,H4:3,H5:3,H4:4,H5:4)</source>
        <translation>los jueces, separados por comas (por omisión H3:2,H4:2,H5:2,H3:3,H4:3,H5:3,H4:4,H5:4)</translation>
    </message>
    <message>
        <source>every pairing of several players, and their Elo table</source>
        <translation>todos los emparejamientos de varios jugadores, y su tabla Elo</translation>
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
        <translation>Juega un enfrentamiento (véase &apos;chinesecheckers-cli match --help&apos;) entre cada
dos de los jugadores, el nombrado primero como primer jugador del
enfrentamiento, e imprime una tabla Markdown, el mejor primero: la diferencia
Elo de cada jugador contra el conjunto (todas sus partidas, puntuadas por
parejas como las puntúa match), su puntuación, victorias, derrotas y partidas
sin terminar, y su puntuación contra cada uno de los demás jugadores. Las 100
partidas por emparejamiento por omisión juegan las 50 aperturas de la
colección una vez desde cada lado. En un terminal, el progreso va a la salida
de error.

Ejemplo: chinesecheckers-cli ladder H2:3 H3:3 H4:3 H5:3</translation>
    </message>
    <message>
        <source>two or more players, H&lt;heuristic&gt;[:&lt;plies&gt;][,noopt][,nosort][,nobest]</source>
        <translation>dos o más jugadores, H&lt;heuristic&gt;[:&lt;plies&gt;][,noopt][,nosort][,nobest]</translation>
    </message>
    <message>
        <source>games per pairing (default 100)</source>
        <translation>partidas por emparejamiento (por omisión 100)</translation>
    </message>
    <message>
        <source>as for match (default 400)</source>
        <translation>como en match (por omisión 400)</translation>
    </message>
    <message>
        <source>random openings of K moves instead of the suite</source>
        <translation>aperturas aleatorias de K jugadas en lugar de la colección</translation>
    </message>
    <message>
        <source>as for match (default 1)</source>
        <translation>como en match (por omisión 1)</translation>
    </message>
    <message>
        <source>as for match (default: the number of processors)</source>
        <translation>como en match (por omisión: el número de procesadores)</translation>
    </message>
    <message>
        <source>speed of the search on built-in positions</source>
        <translation>velocidad de la búsqueda en posiciones integradas</translation>
    </message>
    <message>
        <source>Searches the built-in mid-game positions with the engine at 1 to P plies and
prints per depth the nodes, the time, nodes per second and the mean and worst
time per move, then the total of the nodes over all depths. The total is the
same on every machine and changes whenever the search&apos;s results change.
H6 searches each position afresh with its depth limit alone.</source>
        <translation>Busca en las posiciones de medio juego integradas con el motor de 1 a P
turnos e imprime por profundidad los nodos, el tiempo, los nodos por segundo y
el tiempo medio y peor por jugada, y luego el total de nodos de todas las
profundidades. El total es el mismo en cualquier máquina y cambia siempre que
cambian los resultados de la búsqueda. H6 busca cada posición de nuevo solo
con su límite de profundidad.</translation>
    </message>
    <message>
        <source>the searching player, as in match: H4:5 (default), H5:6,nosort</source>
        <translation>el jugador que busca, como en match: H4:5 (por omisión), H5:6,nosort</translation>
    </message>
    <message>
        <source>deepest search (default 5)</source>
        <translation>búsqueda más profunda (por omisión 5)</translation>
    </message>
    <message>
        <source>heuristic setting, 1 to 5 (default 3, &quot;%1&quot;)</source>
        <translation>heurística, de 1 a 5 (por omisión 3, «%1»)</translation>
    </message>
    <message>
        <source>with H6: also the depth it finishes in one second, from the opening and in the mid-game positions</source>
        <translation>con H6: también la profundidad que termina en un segundo, desde la apertura y en las posiciones de medio juego</translation>
    </message>
    <message>
        <source>INT</source>
        <translation>ENTERO</translation>
    </message>
    <message>
        <source>UINT</source>
        <translation>ENTERO</translation>
    </message>
    <message>
        <source>TEXT</source>
        <translation>TEXTO</translation>
    </message>
    <message>
        <source>PLAYER</source>
        <translation>JUGADOR</translation>
    </message>
    <message>
        <source>FILE</source>
        <translation>ARCHIVO</translation>
    </message>
    <message>
        <source>%1 in [%2 - %3]</source>
        <translation>%1 en [%2 - %3]</translation>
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
        <translation>Una línea que no es una posición así recibe en la salida de error un error que
indica su número de línea; se omite, las líneas siguientes se responden y la
ejecución termina con estado 2, también por una línea de más de %1 bytes, que
se salta con memoria constante. Las opciones incorrectas dan estado 2 antes de
leer nada.

Ejemplo, la posición inicial con el jugador 1 al turno:
  echo &apos;o %2&apos; | \
    chinesecheckers-cli best --player H4:3
imprime el salto de 248 a 214, hallado entre 810 posiciones (el tiempo varía):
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
        <translation>--rules tournament juzga las posiciones según las reglas de las listas de
clasificación: una ficha en su campo de destino se queda en él, un bando
también gana cuando su campo de destino está lleno con fichas del rival
entre las suyas (antibloqueo), y la partida es tablas cuando ambos bandos
completan en el mismo número de turnos o el bando que mueve no puede mover.
Una posición ya terminada recibe una de
  game over: o has won
  game over: o has won by anti-block
  game over: draw by equal turns
  game over: draw, o cannot move
(o r).</translation>
    </message>
    <message>
        <source>the rules: classic (the default) or tournament (below)</source>
        <translation>las reglas: classic (por omisión) o tournament (ver abajo)</translation>
    </message>
    <message>
        <source>the rules the positions are played by: classic (the default) or tournament</source>
        <translation>las reglas con que se juegan las posiciones: classic (por omisión) o tournament</translation>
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
        <translation>Ejecuta el jugador como motor de CCP, el protocolo de texto de las listas de
clasificación de motores de damas chinas: un árbitro lo arranca, escribe una
orden por línea en su entrada estándar y lee sus respuestas en la salida
estándar.

Las posiciones se juzgan con las reglas de Torneo (véase best --help), y el
turno de una posición cuenta para su límite de 240 turnos (opción MaxPlies).
COMPACT121 numera los agujeros de la estrella de 0 a 120 en orden de lectura
desde la punta superior: «.» vacío, «0» y «1» las fichas de los jugadores; el
jugador 0 empieza arriba y mueve primero.

La búsqueda corre en un hilo propio, así que isready y stop se responden
mientras piensa. Detenido, el Experto responde con la mejor jugada de su
profundidad terminada más honda, una heurística clásica con su mejor jugada a
un turno. Los turnos del jugador limitan la profundidad y sus propios límites
ms= y nodes= valen salvo que go fije ese límite; un go a secas busca como
best. De wtime y btime el motor gasta el reloj del bando que mueve dividido
entre sus jugadas restantes (movestogo, si no las que quedan hasta el límite
de turnos, como mucho 30), más tres cuartos de su incremento, como mucho la
mitad del reloj. Una jugada da los agujeros de cada aterrizaje, 4-15-28-41
(un paso, 5-16); (none) cuando el bando que mueve no tiene jugada.

Una orden mal formada o desconocida recibe un info string que la nombra y no
cambia nada; quit o el fin de la entrada terminan el motor.

Una conversación (&gt; al motor, &lt; de él):</translation>
    </message>
    <message>
        <source>a computer player as an engine of CCP, the engines&apos; protocol</source>
        <translation>un jugador ordenador como motor de CCP, el protocolo de los motores</translation>
    </message>
    <message>
        <source>the player, as in match (default %1)</source>
        <translation>el jugador, como en match (por omisión %1)</translation>
    </message>
    <message>
        <source>the rules: classic (the default) or tournament, whose own move limit is 240 moves unless --max-moves is given (see best --help)</source>
        <translation>las reglas: classic (por defecto) o tournament, cuyo límite propio es de 240 movimientos salvo que se dé --max-moves (véase best --help)</translation>
    </message>
    <message>
        <source>as for match (default classic)</source>
        <translation>como en match (por defecto classic)</translation>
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
        <translation>--p1 o --p2 &apos;ccp:COMMAND&apos; juega con un motor externo que habla CCP (véase
&apos;chinesecheckers-cli ccp --help&apos;): el match arranca COMMAND con /bin/sh -c,
le da cada posición en la que le toca mover, le pide su movimiento con go y
los límites del otro jugador (sus capas, nodos y milisegundos) y juzga el
movimiento según las reglas del match. Un motor que responde un movimiento
que las reglas no permiten, un movimiento que no se puede leer o ninguno
cuando tiene alguno, que no responde en el doble de sus milisegundos y un
segundo más, o que termina, pierde la partida: por abandono,
registrado con su respuesta.

--rules tournament juega las partidas con las reglas de Torneo (véase best
--help), 240 movimientos como máximo salvo que --max-moves diga otra cosa:
una partida también termina en una victoria por antibloqueo o en tablas,
por turnos iguales, por repetición, por el límite de movimientos o sin
movimiento. Las salidas cuentan las tablas como tablas y dicen cómo terminó
cada partida (&quot;anti-block&quot;, &quot;equal turns&quot;, &quot;repetition&quot;, &quot;no moves&quot; en los
registros, que nombran sus reglas); summary se niega a sumar registros de
reglas distintas.</translation>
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
        <translation>Con --players 3, 4 o 6 cada partida tiene ese número de jugadores, cada uno
desde su punta de la estrella; --seats los nombra en el orden de los asientos
(el asiento 0, abajo, mueve primero y el turno gira en el sentido del reloj).
Los asientos rotan en bloques de tantas partidas como jugadores, y cada jugador
ocupa cada asiento una vez por bloque, todas desde la apertura del bloque: un
movimiento al azar por asiento, o --random-opening K. Un jugador que llena su
meta obtiene el siguiente puesto; la partida termina cuando queda uno, o en el
límite de movimientos (--max-moves, por defecto 600, 700 o 900; con las reglas
de torneo su propio límite, y la repetición), donde los jugadores sin puesto se
ordenan por su distancia a la meta. Cada partida da sus puestos; el resumen da
por jugador el número de cada puesto, la tasa de primeros puestos y la
puntuación media de puesto (1, 0.35, 0 con tres; 1, 0.45, 0.20, 0 con cuatro;
1, 0.60, 0.40, 0.25, 0.10, 0 con seis) con intervalos de confianza del 95 %. H2
a H5 solo juegan a dos; H6 busca en esas partidas con Best-Reply Search, o con
,search=paranoid con búsqueda paranoica, y H6:1 es el jugador voraz de un
movimiento. --records nombra los asientos y puestos de cada partida, que
summary vuelve a jugar.</translation>
    </message>
    <message>
        <source>players in each game: 2 (the default), 3, 4 or 6; with more than two, --seats names them, or each seat gets the game&apos;s Expert (H6)</source>
        <translation>jugadores por partida: 2 (por defecto), 3, 4 o 6; con más de dos, --seats los nombra, o cada asiento recibe el Experto del juego (H6)</translation>
    </message>
    <message>
        <source>the players of a game of --players N, one a seat, joined by commas (H6,H6:1,H1); the seats rotate so that each sits in every seat equally often</source>
        <translation>los jugadores de una partida de --players N, uno por asiento, separados por comas (H6,H6:1,H1); los asientos rotan para que cada uno ocupe cada asiento igual número de veces</translation>
    </message>
    <message>
        <source>players in each game: 2 (the default), 3, 4 or 6; with more than two each player plays a match against the field, in one seat, the others filled round robin from the other players</source>
        <translation>jugadores por partida: 2 (por defecto), 3, 4 o 6; con más de dos, cada jugador juega un match contra el campo, en un asiento, y los demás se ocupan por turnos con los otros jugadores</translation>
    </message>
</context>
<context>
    <name>players</name>
    <message>
        <source>H1 : Random</source>
        <translation>H1 : Aleatoria</translation>
    </message>
    <message>
        <source>H2 : Vertical</source>
        <translation>H2 : Vertical</translation>
    </message>
    <message>
        <source>H3 : H2 + Horizontal</source>
        <translation>H3 : H2 + Horizontal</translation>
    </message>
    <message>
        <source>H4 : H3 + Split</source>
        <translation>H4 : H3 + Reparto</translation>
    </message>
    <message>
        <source>H5 : H4 + Back Moves</source>
        <translation>H5 : H4 + Rezagadas</translation>
    </message>
    <message>
        <source>H6 : Expert</source>
        <translation>H6 : Experto</translation>
    </message>
    <message>
        <source>Optimize Movegen</source>
        <translation>Optimizar jugadas</translation>
    </message>
    <message>
        <source>Sort Moves</source>
        <translation>Ordenación</translation>
    </message>
    <message>
        <source>Best Move First</source>
        <translation>Mejor primero</translation>
    </message>
</context>
<context>
    <name>rules</name>
    <message>
        <source>Classic</source>
        <translation>Clásico</translation>
    </message>
    <message>
        <source>Tournament</source>
        <translation>Torneo</translation>
    </message>
</context>
<context>
    <name>turncontroller</name>
    <message>
        <source>Player %d move over</source>
        <translation>Jugador %d ha movido</translation>
    </message>
    <message>
        <source>Player %d Second Move</source>
        <translation>Jugador %d: elige el destino</translation>
    </message>
    <message>
        <source>Player 1 Wins !!</source>
        <translation>¡¡Gana el jugador 1!!</translation>
    </message>
    <message>
        <source>Player 2 wins !!</source>
        <translation>¡¡Gana el jugador 2!!</translation>
    </message>
    <message>
        <source>Computer Player %d Thinking</source>
        <translation>Ordenador %d pensando</translation>
    </message>
    <message>
        <source>Computer Player %d Moved</source>
        <translation>Ordenador %d ha movido</translation>
    </message>
    <message>
        <source>Computer Player %d cannot move</source>
        <translation>Ordenador %d no puede mover</translation>
    </message>
    <message>
        <source>Movegen overflow</source>
        <translation>Desbordamiento de la lista de jugadas</translation>
    </message>
    <message>
        <source>Player %d First Move</source>
        <translation>Jugador %d: elige una ficha</translation>
    </message>
    <message>
        <source>Game Paused</source>
        <translation>Partida en pausa</translation>
    </message>
    <message>
        <source>Game in Progress : Yes</source>
        <translation>Partida en curso : sí</translation>
    </message>
    <message>
        <source>Player %d wins: its goal is full (anti-block)</source>
        <translation>Gana el jugador %d: su campo de destino está lleno (antibloqueo)</translation>
    </message>
    <message>
        <source>Draw: both sides filled their goals on equal turns</source>
        <translation>Tablas: ambos bandos llenaron su campo de destino en los mismos turnos</translation>
    </message>
    <message>
        <source>Draw: the same position came a third time</source>
        <translation>Tablas: la misma posición se repitió por tercera vez</translation>
    </message>
    <message>
        <source>Draw: the limit of %d moves is reached</source>
        <translation>Tablas: se alcanzó el límite de %d movimientos</translation>
    </message>
    <message>
        <source>Draw: Player %d cannot move</source>
        <translation>Tablas: el jugador %d no puede mover</translation>
    </message>
    <message>
        <source>Player %d cannot move</source>
        <translation>El jugador %d no puede mover</translation>
    </message>
    <message>
        <source>Player %d wins !!</source>
        <translation>¡¡Gana el jugador %d!!</translation>
    </message>
</context>
</TS>
