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
        <source>Optimizations</source>
        <translation>Optimizaciones</translation>
    </message>
    <message>
        <source>Optimize Movegen</source>
        <translation>Optimizar jugadas</translation>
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
        <source>Sort Moves</source>
        <translation>Ordenación</translation>
    </message>
    <message>
        <source>Best Move First</source>
        <translation>Mejor primero</translation>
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
        <source>Unable to open help file index.htm</source>
        <translation>No se puede abrir el archivo de ayuda index.htm</translation>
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
        <translation>Damas chinas para dos bandos en la estrella de 121 agujeros: cada bando lo juega
una persona con el ratón o el ordenador, al azar o con búsqueda alfa-beta.

Teclas: Ctrl+Z deshace la última jugada (contra el ordenador: la suya y
la tuya); H muestra una pista, la jugada que el ordenador haría por ti.
En tu turno, las flechas mueven un cursor por los agujeros, Espacio o Intro
hacen lo mismo que un clic en el agujero de debajo, y Esc devuelve una ficha
tomada; Tab recorre los botones.

Ayuda abre la página index_es.htm (si no, index.htm) del directorio de trabajo actual;
la entrada de escritorio inicia el juego en %1,
donde está instalada la página.</translation>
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
</context>
</TS>
