// The game's limits, one home for the dialog and the command-line tool.
#pragma once

// Deepest search any entry point takes. With all speed options on, eight
// plies take 0.9 s per move on average over the benchmark's mid-game
// positions (1.7 s at worst); nine take 4 s (8 s at worst), and the time
// grows several times over with every further ply. The help page
// (resources/index.htm, "plies") states the same number.
constexpr int maxplies = 8;
