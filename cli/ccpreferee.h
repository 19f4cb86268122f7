// An outside engine as a player of a match: the referee starts the engine's
// command, speaks CCP to it (compact121.h writes its positions and reads
// its moves) and judges every move it answers by the match's rules. An
// engine that answers a move the rules do not allow, answers no move it can
// be read as, or ends, has lost the game: its choice names the fault.
#pragma once

#include <memory>
#include <string>

#include "player.h"

// How a match names an engine in place of a player: "ccp:COMMAND".
inline constexpr char engineprefix[] = "ccp:";

// The player that plays through the engine COMMAND starts (run by /bin/sh
// -c), started at its first move and kept from game to game. Each move is
// asked with `go` and the limits a player of settings would search within
// (its plies, nodes and milliseconds); settings() gives those settings.
std::unique_ptr<player> makeengineplayer(const std::string &command, const playersettings &limits);
