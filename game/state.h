// The players' settings, as the configuration dialog sets them: plain
// globals read by the turn controller, the commentary and the hint.
#pragma once

// Index 0 Player 1, 1 Player 2.
extern int playertype[2];       // 0 human, 1 computer
extern int heuristic[2];        // 0 "H1 : Random" .. 5 "H6 : Expert"
extern int plies[2];
extern bool optmovegen[2];
extern bool sortmoves[2];
extern bool bestmovefirst[2];
extern int blinks;              // shared by both players

// Puts every setting above back to its value at program start.
void resetsettings();
