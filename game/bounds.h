// The game's limits, one home for the dialog and the command-line tool.
#pragma once

// Deepest search any entry point takes. With all speed options on, eight
// plies take 0.9 s per move on average over the benchmark's mid-game
// positions (1.7 s at worst); nine take 4 s (8 s at worst), and the time
// grows several times over with every further ply. The help page
// (resources/index.htm, "plies") states the same number.
constexpr int maxplies = 8;

// Most blinks the dialog stores. Each blink is 0.4 s of waiting before the
// game goes on; more than ten only keep the human waiting. The help page
// (resources/index.htm, "blinks") states the same number.
constexpr int maxblinks = 10;

// Time cap of the Expert's move in the game, and its time in the tool where
// none is given: the dialog's plies give the depth, and no depth keeps a
// player waiting longer than this.
constexpr int gamemillis = 2000;
