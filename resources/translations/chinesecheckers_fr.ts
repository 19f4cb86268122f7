<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_FR">
<context>
    <name>TAboutDlg</name>
    <message>
        <source>About</source>
        <translation>À propos</translation>
    </message>
    <message>
        <source>Chinese Checkers
written by
the Hop Across team</source>
        <translation>Dames chinoises
écrit par
l&apos;équipe Hop Across</translation>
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
        <translation>Configuration</translation>
    </message>
    <message>
        <source>Player 1</source>
        <translation>Joueur 1</translation>
    </message>
    <message>
        <source>Choose Player 1</source>
        <translation>Choisir le joueur 1</translation>
    </message>
    <message>
        <source>PLAYER</source>
        <translation>HUMAIN</translation>
    </message>
    <message>
        <source>COMPUTER</source>
        <translation>ORDINATEUR</translation>
    </message>
    <message>
        <source>Player 2</source>
        <translation>Joueur 2</translation>
    </message>
    <message>
        <source>Choose Player 2</source>
        <translation>Choisir le joueur 2</translation>
    </message>
    <message>
        <source>Heuristic</source>
        <translation>Stratégie</translation>
    </message>
    <message>
        <source>Higher the heuristic , the better the computer will play.</source>
        <translation>Plus la stratégie est élevée, mieux l&apos;ordinateur joue.</translation>
    </message>
    <message>
        <source>Optimizations</source>
        <translation>Optimisations</translation>
    </message>
    <message>
        <source>These options speed up the search process for a computer player.It is recommended to switch them on.</source>
        <translation>Ces options accélèrent la recherche d&apos;un joueur ordinateur. Il est conseillé de les activer.</translation>
    </message>
    <message>
        <source>These options speed up the search process for a computer player. It is recommended to switch them on.</source>
        <translation>Ces options accélèrent la recherche d&apos;un joueur ordinateur. Il est conseillé de les activer.</translation>
    </message>
    <message>
        <source>Plies</source>
        <translation>Coups</translation>
    </message>
    <message>
        <source>This decides the depth of foresight. Higher depth takes more time.</source>
        <translation>Détermine jusqu&apos;où l&apos;ordinateur anticipe. Plus c&apos;est loin, plus c&apos;est long.</translation>
    </message>
    <message>
        <source>No. of blinks</source>
        <translation>Clignotements</translation>
    </message>
    <message>
        <source>Number of blinks computer will make to indicate its next move before moving.</source>
        <translation>Nombre de clignotements par lesquels l&apos;ordinateur montre son prochain coup avant de le jouer.</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <translation>%1, %2</translation>
    </message>
    <message>
        <source>Rules</source>
        <translation>Règles</translation>
    </message>
    <message>
        <source>The rules of the next game: Classic, or Tournament, under which every game ends</source>
        <translation>Les règles de la prochaine partie : Classique, ou Tournoi, où chaque partie se termine</translation>
    </message>
    <message>
        <source>Players</source>
        <translation>Joueurs</translation>
    </message>
    <message>
        <source>How many play: two, three, four or six.</source>
        <translation>Combien jouent : deux, trois, quatre ou six.</translation>
    </message>
    <message>
        <source>Seats</source>
        <translation>Places</translation>
    </message>
    <message>
        <source>Choose the seat whose settings the left column shows.</source>
        <translation>Choisir la place dont la colonne de gauche montre les réglages.</translation>
    </message>
    <message>
        <source>H2 to H5 play only in games of two players.</source>
        <translation>H2 à H5 ne jouent qu&apos;à deux joueurs.</translation>
    </message>
    <message>
        <source>Player %1, computer</source>
        <translation>Joueur %1 : ordinateur</translation>
    </message>
    <message>
        <source>Player %1, human</source>
        <translation>Joueur %1 : humain</translation>
    </message>
    <message>
        <source>Player %1</source>
        <translation>Joueur %1</translation>
    </message>
</context>
<context>
    <name>Tcc</name>
    <message>
        <source>Chinese Checkers</source>
        <translation>Dames chinoises</translation>
    </message>
    <message>
        <source>Turn : Player</source>
        <translation>Tour : joueur</translation>
    </message>
    <message>
        <source>Game in Progress : No</source>
        <translation>Partie en cours : non</translation>
    </message>
    <message>
        <source>Player 2</source>
        <translation>Joueur 2</translation>
    </message>
    <message>
        <source>Player 1</source>
        <translation>Joueur 1</translation>
    </message>
    <message>
        <source>Configure</source>
        <translation>Réglages</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Jouer</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Pause</translation>
    </message>
    <message>
        <source>Commentary</source>
        <translation>Commentaire</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Aide</translation>
    </message>
    <message>
        <source>About...</source>
        <translation>À propos...</translation>
    </message>
    <message>
        <source>There is no such file in the folder %1.</source>
        <translation>Ce fichier n&apos;existe pas dans le dossier %1.</translation>
    </message>
    <message>
        <source>xdg-open, which opens web pages, could not be started: %1</source>
        <translation>xdg-open, qui ouvre les pages web, n&apos;a pas pu être lancé : %1</translation>
    </message>
    <message>
        <source>xdg-open failed: %1</source>
        <translation>xdg-open a échoué : %1</translation>
    </message>
    <message>
        <source>xdg-open failed with status %1.</source>
        <translation>xdg-open a échoué avec le code de retour %1.</translation>
    </message>
    <message>
        <source>xdg-open ended abnormally.</source>
        <translation>xdg-open s&apos;est terminé anormalement.</translation>
    </message>
    <message>
        <source>Unable to open help file %1</source>
        <translation>Impossible d&apos;ouvrir le fichier d&apos;aide %1</translation>
    </message>
    <message>
        <source>Player %1</source>
        <translation>Joueur %1</translation>
    </message>
</context>
<context>
    <name>Tcommentarydlg</name>
    <message>
        <source>Commentary</source>
        <translation>Commentaire</translation>
    </message>
    <message>
        <source>Player 1</source>
        <translation>Joueur 1</translation>
    </message>
    <message>
        <source>Player 2</source>
        <translation>Joueur 2</translation>
    </message>
    <message>
        <source>Heuristic :</source>
        <translation>Stratégie :</translation>
    </message>
    <message>
        <source>Movegenopt :</source>
        <translation>Opt. coups :</translation>
    </message>
    <message>
        <source>Mode :</source>
        <translation>Mode :</translation>
    </message>
    <message>
        <source>Plies :</source>
        <translation>Coups :</translation>
    </message>
    <message>
        <source>No. of nodes :</source>
        <translation>Nb de nœuds :</translation>
    </message>
    <message>
        <source>No. of Nodes:</source>
        <translation>Nb de nœuds :</translation>
    </message>
    <message>
        <source>Total</source>
        <translation>Total</translation>
    </message>
    <message>
        <source>Average</source>
        <translation>Moyenne</translation>
    </message>
    <message>
        <source>Time :</source>
        <translation>Temps :</translation>
    </message>
    <message>
        <source>Total Time :</source>
        <translation>Temps total :</translation>
    </message>
    <message>
        <source>Average Time:</source>
        <translation>Temps moyen :</translation>
    </message>
    <message>
        <source>Player 1 wins !</source>
        <translation>Joueur 1 gagne !</translation>
    </message>
    <message>
        <source>Player 2 wins !</source>
        <translation>Joueur 2 gagne !</translation>
    </message>
    <message>
        <source>Game in Progress</source>
        <translation>Partie en cours</translation>
    </message>
    <message>
        <source>Player %d is human</source>
        <translation>Joueur %d : humain</translation>
    </message>
    <message>
        <source>Player %d is computer</source>
        <translation>Joueur %d : ordinateur</translation>
    </message>
    <message>
        <source>Heur : %s</source>
        <translation>Heur. : %s</translation>
    </message>
    <message>
        <source>Optimization : Yes</source>
        <translation>Optimisation : oui</translation>
    </message>
    <message>
        <source>Optimization : No</source>
        <translation>Optimisation : non</translation>
    </message>
    <message>
        <source>Plies : %d</source>
        <translation>Coups : %d</translation>
    </message>
    <message>
        <source>Mode : Sort</source>
        <translation>Mode : tri</translation>
    </message>
    <message>
        <source>Mode : Best</source>
        <translation>Mode : meilleur</translation>
    </message>
    <message>
        <source>Mode : None</source>
        <translation>Mode : aucun</translation>
    </message>
    <message>
        <source>Nodes : %lld</source>
        <translation>Nœuds : %lld</translation>
    </message>
    <message>
        <source>Total Nodes : %lld</source>
        <translation>Total nœuds : %lld</translation>
    </message>
    <message>
        <source>Average Nodes : %lld</source>
        <translation>Moy. nœuds : %lld</translation>
    </message>
    <message>
        <source>Time : %d</source>
        <translation>Temps : %d</translation>
    </message>
    <message>
        <source>Total Time : %d</source>
        <translation>Temps total : %d</translation>
    </message>
    <message>
        <source>Average Time : %d</source>
        <translation>Temps moyen : %d</translation>
    </message>
    <message>
        <source>Player %1</source>
        <translation>Joueur %1</translation>
    </message>
    <message>
        <source>1st: Player %1</source>
        <translation>1er : joueur %1</translation>
    </message>
    <message>
        <source>2nd: Player %1</source>
        <translation>2e : joueur %1</translation>
    </message>
    <message>
        <source>3rd: Player %1</source>
        <translation>3e : joueur %1</translation>
    </message>
    <message>
        <source>4th: Player %1</source>
        <translation>4e : joueur %1</translation>
    </message>
    <message>
        <source>5th: Player %1</source>
        <translation>5e : joueur %1</translation>
    </message>
    <message>
        <source>6th: Player %1</source>
        <translation>6e : joueur %1</translation>
    </message>
</context>
<context>
    <name>boardaccessible</name>
    <message>
        <source>Board</source>
        <translation>Plateau</translation>
    </message>
    <message>
        <source>destination</source>
        <translation>destination</translation>
    </message>
    <message>
        <source>Player 1 piece</source>
        <translation>pion du joueur 1</translation>
    </message>
    <message>
        <source>Player 2 piece</source>
        <translation>pion du joueur 2</translation>
    </message>
    <message>
        <source>empty</source>
        <translation>vide</translation>
    </message>
    <message>
        <source>Row %1, hole %2: %3</source>
        <translation>Rangée %1, trou %2 : %3</translation>
    </message>
    <message>
        <source>Player %1 piece</source>
        <translation>pion du joueur %1</translation>
    </message>
</context>
<context>
    <name>chinesecheckers</name>
    <message>
        <source>Qt: the windowing system plugin, e.g. xcb, wayland or offscreen.</source>
        <translation>Qt : le greffon du système de fenêtres, par ex. xcb, wayland ou offscreen.</translation>
    </message>
    <message>
        <source>name</source>
        <translation>nom</translation>
    </message>
    <message>
        <source>Qt (X11): the X display to use.</source>
        <translation>Qt (X11) : l&apos;affichage X à utiliser.</translation>
    </message>
    <message>
        <source>display</source>
        <translation>affichage</translation>
    </message>
    <message>
        <source>Qt: the widget style, e.g. Fusion.</source>
        <translation>Qt : le style des widgets, par ex. Fusion.</translation>
    </message>
    <message>
        <source>style</source>
        <translation>style</translation>
    </message>
    <message>
        <source>Qt: a style sheet file for the windows.</source>
        <translation>Qt : un fichier de feuille de style pour les fenêtres.</translation>
    </message>
    <message>
        <source>file</source>
        <translation>fichier</translation>
    </message>
    <message>
        <source>Qt: lays the windows out from right to left.</source>
        <translation>Qt : dispose les fenêtres de droite à gauche.</translation>
    </message>
    <message>
        <source>Qt: the main window&apos;s geometry, e.g. 600x580+0+0.</source>
        <translation>Qt : la géométrie de la fenêtre principale, par ex. 600x580+0+0.</translation>
    </message>
    <message>
        <source>geometry</source>
        <translation>géométrie</translation>
    </message>
    <message>
        <source>Qt: the main window&apos;s title.</source>
        <translation>Qt : le titre de la fenêtre principale.</translation>
    </message>
    <message>
        <source>title</source>
        <translation>titre</translation>
    </message>
    <message>
        <source>chinesecheckers: %1 Try &apos;chinesecheckers --help&apos;.</source>
        <translation>chinesecheckers : %1 Essayez &apos;chinesecheckers --help&apos;.</translation>
    </message>
    <message>
        <source>chinesecheckers: unexpected argument &apos;%1&apos;. Try &apos;chinesecheckers --help&apos;.</source>
        <translation>chinesecheckers : argument inattendu &apos;%1&apos;. Essayez &apos;chinesecheckers --help&apos;.</translation>
    </message>
    <message>
        <source>Unexpected error</source>
        <translation>Erreur inattendue</translation>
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
        <translation>Dames chinoises pour 2, 3, 4 ou 6 joueurs sur l&apos;étoile de 121 trous : chaque
joueur est un humain à la souris ou l&apos;ordinateur, au hasard ou par recherche
alpha-bêta. Le tour passe dans le sens des aiguilles d&apos;une montre à partir de
la pointe du bas ; à plus de deux, qui remplit sa pointe d&apos;arrivée prend le
rang suivant et les autres continuent.

Touches : Ctrl+Z reprend des coups jusqu&apos;au tour d&apos;une personne (contre
l&apos;ordinateur : les siens et le vôtre) ; H montre un conseil, le coup que l&apos;ordinateur jouerait pour vous.
À votre tour, les flèches déplacent un curseur sur les trous, Espace ou Entrée
font comme un clic sur le trou dessous, et Échap repose un pion pris ;
Tab parcourt les boutons.

Aide ouvre la page index_fr.htm (sinon index.htm) du dossier de travail courant ;
l&apos;entrée de bureau lance le jeu dans %1,
où la page est installée.</translation>
    </message>
    <message>
        <source>chinesecheckers: cannot write standard output: %1</source>
        <translation>chinesecheckers : impossible d&apos;écrire sur la sortie standard : %1</translation>
    </message>
    <message>
        <source>chinesecheckers: cannot write standard output</source>
        <translation>chinesecheckers : impossible d&apos;écrire sur la sortie standard</translation>
    </message>
    <message>
        <source>chinesecheckers: cannot open a window: %1</source>
        <translation>chinesecheckers : impossible d&apos;ouvrir une fenêtre : %1</translation>
    </message>
    <message>
        <source>chinesecheckers: DISPLAY is not set; xvfb-run runs the game on a virtual display</source>
        <translation>chinesecheckers : DISPLAY n&apos;est pas défini ; xvfb-run lance le jeu sur un écran virtuel</translation>
    </message>
    <message>
        <source>chinesecheckers: the window systems here: %1</source>
        <translation>chinesecheckers : les systèmes de fenêtres disponibles ici : %1</translation>
    </message>
    <message>
        <source>Usage: chinesecheckers [options]</source>
        <translation>Utilisation : chinesecheckers [options]</translation>
    </message>
    <message>
        <source>Options:</source>
        <translation>Options :</translation>
    </message>
    <message>
        <source>Displays help on commandline options.</source>
        <translation>Affiche l&apos;aide sur les options de la ligne de commande.</translation>
    </message>
    <message>
        <source>Displays help including Qt specific options.</source>
        <translation>Affiche l&apos;aide, options propres à Qt comprises.</translation>
    </message>
    <message>
        <source>Displays version information.</source>
        <translation>Affiche les informations de version.</translation>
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
        <translation>La configuration choisit les règles de la prochaine partie : Classique, par
défaut, où un camp gagne en remplissant son camp d&apos;arrivée, ou Tournoi, les
règles des classements des joueurs informatiques, où chaque partie se
termine : un pion dans son camp d&apos;arrivée y reste, un camp d&apos;arrivée plein
avec des pions adverses parmi les siens gagne aussi (anti-blocage), et la
partie est nulle à tours égaux, par une position qui revient une troisième
fois, après 240 coups, ou quand le camp au trait ne peut pas jouer. À 3, 4
ou 6 joueurs, une partie se termine après 600, 700 ou 900 coups selon les unes
ou les autres règles, et une partie finie
ainsi classe les joueurs restants selon le chemin qu&apos;il reste à leurs pions.</translation>
    </message>
</context>
<context>
    <name>cli</name>
    <message>
        <source>usage</source>
        <translation>utilisation</translation>
    </message>
    <message>
        <source>OPTIONS</source>
        <translation>OPTIONS</translation>
    </message>
    <message>
        <source>SUBCOMMAND</source>
        <translation>COMMANDE</translation>
    </message>
    <message>
        <source>Positionals</source>
        <translation>Arguments</translation>
    </message>
    <message>
        <source>REQUIRED</source>
        <translation>OBLIGATOIRE</translation>
    </message>
    <message>
        <source>Needs</source>
        <translation>Requiert</translation>
    </message>
    <message>
        <source>Excludes</source>
        <translation>Exclut</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Options</translation>
    </message>
    <message>
        <source>Exit status: 0 done; 1 a read or write failed (also a closed pipe) or
the run could not go on; 2 bad usage or unreadable input.</source>
        <translation>Code de sortie : 0 terminé ; 1 une lecture ou une écriture a échoué (y compris
un tube fermé) ou l&apos;exécution n&apos;a pas pu continuer ; 2 mauvaise utilisation
ou entrée illisible.</translation>
    </message>
    <message>
        <source>The computer player of Chinese checkers without the window.</source>
        <translation>Le joueur ordinateur des dames chinoises, sans la fenêtre.</translation>
    </message>
    <message>
        <source>Print this help message and exit</source>
        <translation>Afficher cette aide et quitter</translation>
    </message>
    <message>
        <source>Display program version information and exit</source>
        <translation>Afficher la version du programme et quitter</translation>
    </message>
    <message>
        <source>Run &apos;chinesecheckers-cli COMMAND --help&apos; for the options of a command.</source>
        <translation>&apos;chinesecheckers-cli COMMANDE --help&apos; affiche les options d&apos;une commande.</translation>
    </message>
    <message>
        <source>Subcommands</source>
        <translation>Commandes</translation>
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
        <translation>Le coup de l&apos;ordinateur pour chaque position lue sur l&apos;entrée standard, une
par ligne : le camp qui joue (o ou r), une espace, puis le plateau sous forme
de ses 289 lettres de cases dans l&apos;ordre des indices (indice = ligne * 17 +
colonne, ligne 0 en haut) : o et r pour les pions, c pour un trou vide, 0 pour
un emplacement hors de l&apos;étoile. Chaque camp a dix pions.

Pour chaque position, affiche une ligne
  FROM TO NODES MICROS
les cases du coup de l&apos;ordinateur (-1 -1 quand le camp n&apos;a aucun coup), les
positions créées par la recherche et la durée de la recherche en
microsecondes. Quand un camp a déjà rempli son camp d&apos;arrivée, la partie est
finie et la ligne est à la place
  game over: o has won
(ou r).

Une recherche qui rencontre des positions de 100 coups ou plus n&apos;examine que
les 100 premiers de chacune et le signale une fois par ligne d&apos;entrée, sur la
sortie d&apos;erreur :
  line N: Movegen overflow at K positions ...

Le joueur s&apos;écrit --player H4:3 (comme pour match) ou, de même,
--heuristic 3 --plies 3 ; les trois options de vitesse sont actives sauf si
on les désactive.
--heuristic K : 1 « %1 », 2 « %2 »,
3 « %3 », 4 « %4 » ou 5 « %5 »
(qui s&apos;arrête aussi à 2000 ms par coup, ou comme le dit --player H6:8,ms=N).</translation>
    </message>
    <message>
        <source>the computer&apos;s move for positions read from standard input</source>
        <translation>le coup de l&apos;ordinateur pour des positions lues sur l&apos;entrée standard</translation>
    </message>
    <message>
        <source>the computer player, as in match: H4:3, H5:4,nosort</source>
        <translation>le joueur ordinateur, comme pour match : H4:3, H5:4,nosort</translation>
    </message>
    <message>
        <source>the heuristic setting, 1 to 5 (below)</source>
        <translation>la stratégie, de 1 à 5 (voir plus bas)</translation>
    </message>
    <message>
        <source>search depth in plies, at most %1; 1 or less searches one ply</source>
        <translation>profondeur de recherche en demi-coups, au plus %1 ; 1 ou moins cherche un demi-coup</translation>
    </message>
    <message>
        <source>switch off &quot;%1&quot; (search backward moves too)</source>
        <translation>désactiver « %1 » (chercher aussi les coups vers l&apos;arrière)</translation>
    </message>
    <message>
        <source>switch off &quot;%1&quot;</source>
        <translation>désactiver « %1 »</translation>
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
        <translation>Joue des parties entre deux joueurs ordinateur, par paires : chaque paire part
deux fois de la même ouverture, le premier joueur (--p1) étant le Joueur 1
(vert, depuis la pointe du bas, qui joue en premier) dans la première partie
et le second joueur (--p2) dans l&apos;autre, de sorte que l&apos;avantage du premier
coup s&apos;annule. Chaque coup après l&apos;ouverture est choisi comme le joueur
ordinateur du jeu le choisit.

JOUEUR s&apos;écrit H&lt;heuristic&gt;[:&lt;plies&gt;][,noopt][,nosort][,nobest]
  H1 .. H6  la stratégie, comme dans la boîte de configuration : H1 aléatoire,
            H2 verticale, H3 H2 + horizontale, H4 H3 + répartition,
            H5 H4 + retardataires, H6 l&apos;Expert
  :plies    profondeur de recherche, de 1 à %1 (par défaut 3 ; un joueur
            aléatoire ne cherche pas)
  ,noopt    « %2 » désactivé
  ,nosort   « %3 » désactivé
  ,nobest   « %4 » désactivé
  Les trois options sont actives sauf si on les désactive, comme dans le jeu.
  ,ms=N     H6 seulement : au plus N millisecondes par coup (par défaut 2000,
            comme dans le jeu)
  ,nodes=N  H6 seulement : au plus N positions par coup (par défaut sans limite)
  ,distance=N ,home=N ,lag=N ,walled=N
            H6 seulement : les poids de son évaluation (dans le jeu 8, 6, 8, 64)
  Exemples : H1   H4:3   H2:1   H5:4,nosort   H3:5,noopt,nosort,nobest   H6:8,ms=250</translation>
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
        <translation>Ouvertures : la paire p joue l&apos;ouverture p de la série intégrée de %1
ouvertures de %2 coups ; après la dernière, la série recommence, chaque
ouverture suivie de deux coups aléatoires tirés pour la paire à partir de la
graine, afin que des joueurs qui choisissent toujours le même coup ne répètent
pas leurs parties. --random-opening K ouvre plutôt chaque paire par K coups
aléatoires. Les ouvertures de la série sont des ouvertures aléatoires que huit
joueurs (H3 à H5 à 2 et 3 demi-coups, H4 et H5 à 4), chacun contre lui-même,
ont gagnées à peu près aussi souvent d&apos;un côté que de l&apos;autre ;
&apos;chinesecheckers-cli openings&apos; produit une telle série.

Un coup est un tour d&apos;un camp ; les coups de l&apos;ouverture comptent, ainsi qu&apos;un
tour où un camp n&apos;a aucun coup et passe. Chaque partie donne une ligne : son
ouverture, le camp gagnant ou « unfinished », ses coups et, par camp, le
joueur, les coups qu&apos;il a choisis lui-même, les positions examinées et les
millisecondes utilisées. Le bilan donne par joueur les victoires, les défaites
et les parties inachevées, la longueur moyenne de ses parties gagnées, et la
moyenne des nœuds et des millisecondes par coup qu&apos;il a choisi ; puis le score
du premier joueur (parties inachevées comptées comme nulles) et sa différence
Elo selon le modèle logistique, avec la demi-largeur de son intervalle de
confiance à 95 %, à partir des paires complètes (pentanomial : une paire
rapporte 0, 1/2, 1, 3/2 ou 2 au premier joueur) ou, sans paire complète, à
partir des parties ; puis l&apos;avantage du premier coup : le camp du Joueur 1
contre celui du Joueur 2 sur toutes les parties. inf désigne un camp qui a
tout gagné ou un intervalle qui l&apos;atteint.

--sprt elo0,elo1,alpha,beta teste après chaque paire si la différence Elo du
premier joueur est elo0 (H0) ou elo1 (H1), comme le font fastchess et
cutechess (SPRT généralisé sur les paires, Elo logistique) ; le match
s&apos;arrête quand le rapport de log-vraisemblance (LLR) sort de ses bornes
log(beta/(1-alpha)) et log((1-beta)/alpha), et --games est le maximum qu&apos;il
joue.

--records FICHIER écrit chaque partie sous forme d&apos;une ligne JSON dès qu&apos;elle est
finie : le match (players, max_moves, openings, seed), son numéro, son
ouverture et ses couleurs, chaque coup en cases [from, to] (indice ligne * 17
+ colonne, null pour un passe), le gagnant, comment elle s&apos;est terminée
(« won » ou « move limit ») et les chiffres des camps.
&apos;chinesecheckers-cli summary FICHIER...&apos; affiche le bilan de tels fichiers, de
sorte qu&apos;un match découpé avec --first-game en plusieurs exécutions donne le
même bilan qu&apos;une seule exécution.

Sur un terminal, un match qui dure plus d&apos;une seconde affiche sa progression
sur la sortie d&apos;erreur : parties jouées, temps écoulé et estimation du reste.

&apos;chinesecheckers-cli ladder JOUEUR...&apos; joue toutes les rencontres entre
plusieurs joueurs et affiche leur tableau Elo.</translation>
    </message>
    <message>
        <source>sequential probability ratio test of the first player&apos;s Elo difference: elo0 (H0) against elo1 (H1) with error rates alpha and beta, e.g. 0,10,0.05,0.05</source>
        <translation>test séquentiel du rapport de probabilités sur la différence Elo du premier joueur : elo0 (H0) contre elo1 (H1) avec les taux d&apos;erreur alpha et beta, p. ex. 0,10,0.05,0.05</translation>
    </message>
    <message>
        <source>games between two computer players, in colour-swapped pairs</source>
        <translation>parties entre deux joueurs ordinateur, par paires aux couleurs inversées</translation>
    </message>
    <message>
        <source>the first player: Player 1 in the first game of each pair</source>
        <translation>le premier joueur : Joueur 1 dans la première partie de chaque paire</translation>
    </message>
    <message>
        <source>the second player: Player 1 in the second game of each pair</source>
        <translation>le second joueur : Joueur 1 dans la seconde partie de chaque paire</translation>
    </message>
    <message>
        <source>number of games (default 2, one pair)</source>
        <translation>nombre de parties (par défaut 2, une paire)</translation>
    </message>
    <message>
        <source>play games K to K + N - 1 of the whole match (default 1), with their openings, colours and random numbers, so that runs on several machines make up one match</source>
        <translation>jouer les parties K à K + N - 1 du match entier (par défaut 1), avec leurs ouvertures, couleurs et nombres aléatoires, pour que des exécutions sur plusieurs machines forment un seul match</translation>
    </message>
    <message>
        <source>a game still running after M moves counts as unfinished (default 400)</source>
        <translation>une partie encore en cours après M coups compte comme inachevée (par défaut 400)</translation>
    </message>
    <message>
        <source>open each pair with K random moves instead of the suite&apos;s opening (0: the initial position); fewer than --max-moves</source>
        <translation>ouvrir chaque paire par K coups aléatoires au lieu de l&apos;ouverture de la série (0 : la position initiale) ; moins que --max-moves</translation>
    </message>
    <message>
        <source>seed of all random moves (default 1); the same seed plays the same games</source>
        <translation>graine de tous les coups aléatoires (par défaut 1) ; la même graine joue les mêmes parties</translation>
    </message>
    <message>
        <source>play J games at a time, on J threads (default: the number of processors); the output is the same, in the same order, apart from the times</source>
        <translation>jouer J parties à la fois, sur J threads (par défaut : le nombre de processeurs) ; la sortie est la même, dans le même ordre, aux durées près</translation>
    </message>
    <message>
        <source>print the games and the summary as JSON instead of text</source>
        <translation>afficher les parties et le bilan en JSON plutôt qu&apos;en texte</translation>
    </message>
    <message>
        <source>also write one row per game to FILE</source>
        <translation>écrire aussi une ligne par partie dans FICHIER</translation>
    </message>
    <message>
        <source>also write every game with its moves to FILE, one JSON line per game</source>
        <translation>écrire aussi chaque partie avec ses coups dans FICHIER, une ligne JSON par partie</translation>
    </message>
    <message>
        <source>the summary of games from match --records files</source>
        <translation>le bilan des parties de fichiers de match --records</translation>
    </message>
    <message>
        <source>Reads the JSON lines that &apos;match --records FILE&apos; writes, from one run or
from the shards of one match (--first-game), and prints the summary that
one run of all those games prints (--json: the &quot;summary&quot; of match --json).
Every game must belong to the same match (players, max_moves, openings,
seed) and appear once; a game recorded with its moves is replayed and must
end as its record says. A file that cannot be read or holds anything else
ends the run with status 1.</source>
        <translation>Lit les lignes JSON qu&apos;écrit &apos;match --records FICHIER&apos;, d&apos;une exécution ou des
morceaux d&apos;un match (--first-game), et affiche le bilan qu&apos;affiche une seule
exécution de toutes ces parties (--json : le « summary » de match --json).
Chaque partie doit appartenir au même match (players, max_moves, openings,
seed) et n&apos;apparaître qu&apos;une fois ; une partie enregistrée avec ses coups est
rejouée et doit finir comme le dit son enregistrement. Un fichier illisible ou
qui contient autre chose termine l&apos;exécution avec le code 1.</translation>
    </message>
    <message>
        <source>records of a match</source>
        <translation>enregistrements d&apos;un match</translation>
    </message>
    <message>
        <source>print the summary as JSON instead of text</source>
        <translation>afficher le bilan en JSON plutôt qu&apos;en texte</translation>
    </message>
    <message>
        <source>makes a suite of balanced openings</source>
        <translation>produit une série d&apos;ouvertures équilibrées</translation>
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
        <translation>Tire des ouvertures aléatoires depuis la position initiale et fait jouer
chacune par chaque juge contre lui-même ; garde une ouverture quand le Joueur 1
marque entre 1/3 et 2/3 sur l&apos;ensemble des juges (parties inachevées comme
nulles) et que sa position est nouvelle. Affiche les ouvertures gardées sous
forme des lignes de cli/openingsuite.inc, la série intégrée de match, que les
valeurs par défaut refont :
  chinesecheckers-cli openings &gt;cli/openingsuite.inc
(les ouvertures de la série ont %1 coups). La progression va sur la sortie
d&apos;erreur sur un terminal, et le nombre d&apos;ouvertures gardées et essayées à la
fin.</translation>
    </message>
    <message>
        <source>openings to keep (default 50)</source>
        <translation>ouvertures à garder (par défaut 50)</translation>
    </message>
    <message>
        <source>moves of each opening</source>
        <translation>coups de chaque ouverture</translation>
    </message>
    <message>
        <source>seed of the random openings (default 1)</source>
        <translation>graine des ouvertures aléatoires (par défaut 1)</translation>
    </message>
    <message>
        <source>length of the judges&apos; games (default 400)</source>
        <translation>longueur des parties des juges (par défaut 400)</translation>
    </message>
    <message>
        <source>most openings to try (default 1000)</source>
        <translation>nombre maximal d&apos;ouvertures à essayer (par défaut 1000)</translation>
    </message>
    <message>
        <source>the judges, separated by commas (default H3:2,H4:2,H5:2,H3:3,H4:3,H5:3,H4:4,H5:4)</source>
        <translation>les juges, séparés par des virgules (par défaut H3:2,H4:2,H5:2,H3:3,H4:3,H5:3,H4:4,H5:4)</translation>
    </message>
    <message>
        <source>every pairing of several players, and their Elo table</source>
        <translation>toutes les rencontres entre plusieurs joueurs, et leur tableau Elo</translation>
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
        <translation>Joue un match (voir &apos;chinesecheckers-cli match --help&apos;) entre chaque couple de
joueurs, celui nommé en premier comme premier joueur du match, et affiche un
tableau Markdown, le meilleur en tête : la différence Elo de chaque joueur
contre l&apos;ensemble (toutes ses parties, comptées par paires comme match les
compte), son score, ses victoires, défaites et parties inachevées, et son
score contre chacun des autres joueurs. Les 100 parties par rencontre par
défaut jouent les 50 ouvertures de la série une fois de chaque côté. La
progression va sur la sortie d&apos;erreur sur un terminal.

Exemple : chinesecheckers-cli ladder H2:3 H3:3 H4:3 H5:3</translation>
    </message>
    <message>
        <source>two or more players, H&lt;heuristic&gt;[:&lt;plies&gt;][,noopt][,nosort][,nobest]</source>
        <translation>deux joueurs ou plus, H&lt;heuristic&gt;[:&lt;plies&gt;][,noopt][,nosort][,nobest]</translation>
    </message>
    <message>
        <source>games per pairing (default 100)</source>
        <translation>parties par rencontre (par défaut 100)</translation>
    </message>
    <message>
        <source>as for match (default 400)</source>
        <translation>comme pour match (par défaut 400)</translation>
    </message>
    <message>
        <source>random openings of K moves instead of the suite</source>
        <translation>ouvertures aléatoires de K coups au lieu de la série</translation>
    </message>
    <message>
        <source>as for match (default 1)</source>
        <translation>comme pour match (par défaut 1)</translation>
    </message>
    <message>
        <source>as for match (default: the number of processors)</source>
        <translation>comme pour match (par défaut : le nombre de processeurs)</translation>
    </message>
    <message>
        <source>speed of the search on built-in positions</source>
        <translation>vitesse de la recherche sur des positions intégrées</translation>
    </message>
    <message>
        <source>Searches the built-in mid-game positions with the engine at 1 to P plies and
prints per depth the nodes, the time, nodes per second and the mean and worst
time per move, then the total of the nodes over all depths. The total is the
same on every machine and changes whenever the search&apos;s results change.
H6 searches each position afresh with its depth limit alone.</source>
        <translation>Examine les positions de milieu de partie intégrées avec le moteur de 1 à P
demi-coups et affiche par profondeur les nœuds, la durée, les nœuds par
seconde et la durée moyenne et maximale par coup, puis le total des nœuds sur
toutes les profondeurs. Le total est le même sur toutes les machines et
change dès que les résultats de la recherche changent. H6 examine chaque
position à neuf avec sa seule limite de profondeur.</translation>
    </message>
    <message>
        <source>the searching player, as in match: H4:5 (default), H5:6,nosort</source>
        <translation>le joueur qui cherche, comme pour match : H4:5 (par défaut), H5:6,nosort</translation>
    </message>
    <message>
        <source>deepest search (default 5)</source>
        <translation>recherche la plus profonde (par défaut 5)</translation>
    </message>
    <message>
        <source>heuristic setting, 1 to 5 (default 3, &quot;%1&quot;)</source>
        <translation>stratégie, de 1 à 5 (par défaut 3, « %1 »)</translation>
    </message>
    <message>
        <source>with H6: also the depth it finishes in one second, from the opening and in the mid-game positions</source>
        <translation>avec H6 : aussi la profondeur qu&apos;il atteint en une seconde, depuis l&apos;ouverture et dans les positions de milieu de partie</translation>
    </message>
    <message>
        <source>INT</source>
        <translation>ENTIER</translation>
    </message>
    <message>
        <source>UINT</source>
        <translation>ENTIER</translation>
    </message>
    <message>
        <source>TEXT</source>
        <translation>TEXTE</translation>
    </message>
    <message>
        <source>PLAYER</source>
        <translation>JOUEUR</translation>
    </message>
    <message>
        <source>FILE</source>
        <translation>FICHIER</translation>
    </message>
    <message>
        <source>%1 in [%2 - %3]</source>
        <translation>%1 dans [%2 - %3]</translation>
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
        <translation>Une ligne qui n&apos;est pas une telle position reçoit sur la sortie d&apos;erreur une
erreur qui donne son numéro de ligne ; elle est sautée, les lignes suivantes
reçoivent leur réponse et l&apos;exécution se termine avec le code 2, y compris
pour une ligne de plus de %1 octets, qui est passée en mémoire constante. De
mauvaises options donnent le code 2 avant toute lecture.

Exemple, la position initiale avec le Joueur 1 au trait :
  echo &apos;o %2&apos; | \
    chinesecheckers-cli best --player H4:3
affiche le saut de 248 à 214, trouvé parmi 810 positions (la durée varie) :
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
        <translation>--rules tournament juge les positions selon les règles des classements des
moteurs : un pion dans son camp d&apos;arrivée y reste, un camp gagne aussi quand
son camp d&apos;arrivée est plein avec des pions adverses parmi les siens
(anti-blocage), et la partie est nulle quand les deux camps finissent en
autant de coups ou quand le camp au trait ne peut pas jouer. Une position
déjà finie reçoit l&apos;une des lignes
  game over: o has won
  game over: o has won by anti-block
  game over: draw by equal turns
  game over: draw, o cannot move
(ou r).</translation>
    </message>
    <message>
        <source>the rules: classic (the default) or tournament (below)</source>
        <translation>les règles : classic (par défaut) ou tournament (voir plus bas)</translation>
    </message>
    <message>
        <source>the rules the positions are played by: classic (the default) or tournament</source>
        <translation>les règles selon lesquelles les positions sont jouées : classic (par défaut) ou tournament</translation>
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
        <translation>Fait jouer le joueur comme moteur CCP, le protocole texte des classements des
moteurs de dames chinoises : un arbitre le lance, écrit une commande par ligne
sur son entrée standard et lit ses réponses sur la sortie standard.

Les positions sont jugées selon les règles Tournoi (voir best --help), et le
demi-coup d&apos;une position compte pour leur limite de 240 demi-coups (option
MaxPlies). COMPACT121 numérote les trous de l&apos;étoile de 0 à 120 dans l&apos;ordre
de lecture depuis la pointe du haut : « . » vide, « 0 » et « 1 » les pions
des joueurs ; le joueur 0 part du haut et joue en premier.

La recherche tourne sur un thread à elle, si bien que isready et stop
reçoivent leur réponse pendant qu&apos;elle réfléchit. Arrêté, l&apos;Expert répond par
le meilleur coup de sa plus grande profondeur terminée, une stratégie
classique par son meilleur coup à un demi-coup. Les demi-coups du joueur
bornent la profondeur et ses propres limites ms= et nodes= valent, sauf si go
fixe cette limite ; un go seul cherche comme best. De wtime et btime, le
moteur dépense l&apos;horloge du camp au trait divisée par ses coups restants
(movestogo, sinon ceux avant la limite de coups, au plus 30), plus les trois
quarts de son incrément, au plus la moitié de l&apos;horloge. Un coup donne les
trous de chaque atterrissage, 4-15-28-41 (un pas : 5-16) ; (none) quand le
camp au trait n&apos;a aucun coup.

Une commande mal formée ou inconnue reçoit un info string qui la nomme et ne
change rien ; quit ou la fin de l&apos;entrée arrête le moteur.

Une conversation (&gt; vers le moteur, &lt; de sa part) :</translation>
    </message>
    <message>
        <source>a computer player as an engine of CCP, the engines&apos; protocol</source>
        <translation>un joueur ordinateur comme moteur CCP, le protocole des moteurs</translation>
    </message>
    <message>
        <source>the player, as in match (default %1)</source>
        <translation>le joueur, comme pour match (par défaut %1)</translation>
    </message>
    <message>
        <source>the rules: classic (the default) or tournament, whose own move limit is 240 moves unless --max-moves is given (see best --help)</source>
        <translation>les règles : classic (par défaut) ou tournament, dont la limite propre est de 240 coups sauf si --max-moves est donné (voir best --help)</translation>
    </message>
    <message>
        <source>as for match (default classic)</source>
        <translation>comme pour match (par défaut classic)</translation>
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
        <translation>--p1 ou --p2 &apos;ccp:COMMAND&apos; fait jouer un moteur extérieur qui parle CCP
(voir &apos;chinesecheckers-cli ccp --help&apos;) : le match lance COMMAND avec
/bin/sh -c, lui donne chaque position où il a le trait, lui demande son coup
par go avec les limites de l&apos;autre joueur (ses demi-coups, nœuds et
millisecondes) et juge le coup selon les règles du match. Un moteur qui
répond un coup que les règles n&apos;autorisent pas, un coup illisible ou aucun
coup alors qu&apos;il en a un, qui ne répond pas dans le double de ses
millisecondes plus une seconde, ou qui s&apos;arrête, perd la partie : par forfait,
enregistré avec sa réponse.

--rules tournament joue les parties selon les règles Tournoi (voir best
--help), 240 coups au plus sauf si --max-moves dit autre chose : une partie
se termine aussi par une victoire anti-blocage ou par une nulle, à tours
égaux, par répétition, par la limite de coups ou faute de coup. Les sorties
comptent les nulles comme des nulles et disent comment chaque partie s&apos;est
terminée (&quot;anti-block&quot;, &quot;equal turns&quot;, &quot;repetition&quot;, &quot;no moves&quot; dans les
enregistrements, qui nomment leurs règles) ; summary refuse d&apos;additionner
des enregistrements de règles différentes.</translation>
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
        <translation>Avec --players 3, 4 ou 6, chaque partie compte autant de joueurs, chacun partant
de sa pointe de l&apos;étoile ; --seats les nomme dans l&apos;ordre des sièges (le siège 0,
en bas, joue en premier, le tour passe dans le sens horaire). Les sièges tournent
par blocs d&apos;autant de parties que de joueurs, chaque joueur occupant chaque siège
une fois par bloc, toutes depuis l&apos;ouverture du bloc : un coup au hasard par
siège, ou --random-opening K. Un joueur qui remplit son but prend la place
suivante ; la partie se termine quand il n&apos;en reste qu&apos;un, ou à la limite de
coups (--max-moves, par défaut 600, 700 ou 900 coups ; sous les règles de
tournoi leur propre limite, et la répétition), où les joueurs sans place sont
classés selon leur distance à leur but. Chaque partie donne ses places ; le
résumé donne par joueur le nombre de chaque place, le taux de premières places
et le score moyen de place (1, 0.35, 0 à trois ; 1, 0.45, 0.20, 0 à quatre ;
1, 0.60, 0.40, 0.25, 0.10, 0 à six) avec des intervalles de confiance à 95 %.
H2 à H5 ne jouent qu&apos;à deux ; H6 explore ces parties par Best-Reply Search, ou
avec ,search=paranoid par recherche paranoïaque, et H6:1 est le joueur glouton
à un coup. --records nomme les sièges et les places de chaque partie, que
summary rejoue.</translation>
    </message>
    <message>
        <source>players in each game: 2 (the default), 3, 4 or 6; with more than two, --seats names them, or each seat gets the game&apos;s Expert (H6)</source>
        <translation>joueurs par partie : 2 (par défaut), 3, 4 ou 6 ; au-delà de deux, --seats les nomme, sinon chaque siège reçoit l&apos;Expert du jeu (H6)</translation>
    </message>
    <message>
        <source>the players of a game of --players N, one a seat, joined by commas (H6,H6:1,H1); the seats rotate so that each sits in every seat equally often</source>
        <translation>les joueurs d&apos;une partie à --players N, un par siège, séparés par des virgules (H6,H6:1,H1) ; les sièges tournent pour que chacun occupe chaque siège aussi souvent</translation>
    </message>
    <message>
        <source>players in each game: 2 (the default), 3, 4 or 6; with more than two each player plays a match against the field, in one seat, the others filled round robin from the other players</source>
        <translation>joueurs par partie : 2 (par défaut), 3, 4 ou 6 ; au-delà de deux, chaque joueur joue un match contre le champ, sur un siège, les autres occupés à tour de rôle par les autres joueurs</translation>
    </message>
</context>
<context>
    <name>players</name>
    <message>
        <source>H1 : Random</source>
        <translation>H1 : Aléatoire</translation>
    </message>
    <message>
        <source>H2 : Vertical</source>
        <translation>H2 : Verticale</translation>
    </message>
    <message>
        <source>H3 : H2 + Horizontal</source>
        <translation>H3 : H2 + Horizontale</translation>
    </message>
    <message>
        <source>H4 : H3 + Split</source>
        <translation>H4 : H3 + Répartition</translation>
    </message>
    <message>
        <source>H5 : H4 + Back Moves</source>
        <translation>H5 : H4 + Retardataires</translation>
    </message>
    <message>
        <source>H6 : Expert</source>
        <translation>H6 : Expert</translation>
    </message>
    <message>
        <source>Optimize Movegen</source>
        <translation>Coups optimisés</translation>
    </message>
    <message>
        <source>Sort Moves</source>
        <translation>Trier les coups</translation>
    </message>
    <message>
        <source>Best Move First</source>
        <translation>Meilleur en tête</translation>
    </message>
</context>
<context>
    <name>rules</name>
    <message>
        <source>Classic</source>
        <translation>Classique</translation>
    </message>
    <message>
        <source>Tournament</source>
        <translation>Tournoi</translation>
    </message>
</context>
<context>
    <name>turncontroller</name>
    <message>
        <source>Player %d move over</source>
        <translation>Joueur %d a joué</translation>
    </message>
    <message>
        <source>Player %d Second Move</source>
        <translation>Joueur %d : choisir la case</translation>
    </message>
    <message>
        <source>Player 1 Wins !!</source>
        <translation>Joueur 1 gagne !!</translation>
    </message>
    <message>
        <source>Player 2 wins !!</source>
        <translation>Joueur 2 gagne !!</translation>
    </message>
    <message>
        <source>Computer Player %d Thinking</source>
        <translation>Ordinateur %d réfléchit</translation>
    </message>
    <message>
        <source>Computer Player %d Moved</source>
        <translation>Ordinateur %d a joué</translation>
    </message>
    <message>
        <source>Computer Player %d cannot move</source>
        <translation>Ordinateur %d ne peut pas jouer</translation>
    </message>
    <message>
        <source>Movegen overflow</source>
        <translation>Débordement de la liste de coups</translation>
    </message>
    <message>
        <source>Player %d First Move</source>
        <translation>Joueur %d : choisir un pion</translation>
    </message>
    <message>
        <source>Game Paused</source>
        <translation>Partie en pause</translation>
    </message>
    <message>
        <source>Game in Progress : Yes</source>
        <translation>Partie en cours : oui</translation>
    </message>
    <message>
        <source>Player %d wins: its goal is full (anti-block)</source>
        <translation>Joueur %d gagne : son camp d&apos;arrivée est plein (anti-blocage)</translation>
    </message>
    <message>
        <source>Draw: both sides filled their goals on equal turns</source>
        <translation>Partie nulle : les deux camps ont rempli leur camp d&apos;arrivée en autant de coups</translation>
    </message>
    <message>
        <source>Draw: the same position came a third time</source>
        <translation>Partie nulle : la même position est revenue une troisième fois</translation>
    </message>
    <message>
        <source>Draw: the limit of %d moves is reached</source>
        <translation>Partie nulle : la limite de %d coups est atteinte</translation>
    </message>
    <message>
        <source>Draw: Player %d cannot move</source>
        <translation>Partie nulle : le joueur %d ne peut pas jouer</translation>
    </message>
    <message>
        <source>Player %d cannot move</source>
        <translation>Joueur %d ne peut pas jouer</translation>
    </message>
    <message>
        <source>Player %d wins !!</source>
        <translation>Joueur %d gagne !!</translation>
    </message>
</context>
</TS>
