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
        <source>Optimizations</source>
        <translation>Optimisations</translation>
    </message>
    <message>
        <source>Optimize Movegen</source>
        <translation>Coups optimisés</translation>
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
        <source>Sort Moves</source>
        <translation>Trier les coups</translation>
    </message>
    <message>
        <source>Best Move First</source>
        <translation>Meilleur en tête</translation>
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
        <source>Unable to open help file index.htm</source>
        <translation>Impossible d&apos;ouvrir le fichier d&apos;aide index.htm</translation>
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
        <translation>Dames chinoises à deux camps sur l&apos;étoile de 121 trous : chaque camp est joué
par un humain à la souris ou par l&apos;ordinateur, au hasard ou par recherche alpha-bêta.

Touches : Ctrl+Z reprend le dernier coup (contre l&apos;ordinateur : le sien et
le vôtre) ; H montre un conseil, le coup que l&apos;ordinateur jouerait pour vous.
À votre tour, les flèches déplacent un curseur sur les trous, Espace ou Entrée
font comme un clic sur le trou dessous, et Échap repose un pion pris ;
Tab parcourt les boutons.

Aide ouvre la page index_fr.htm (sinon index.htm) du dossier de travail courant ;
l&apos;entrée de bureau lance le jeu dans %1,
où la page est installée.</translation>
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
</context>
</TS>
