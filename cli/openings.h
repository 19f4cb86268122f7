// The built-in opening suite: short random openings from the initial
// position, kept only where one player on both sides is balanced, so that a
// match's pairs start from positions that favour neither colour more than
// the first move does. The suite is frozen data (openingsuite.inc), made by
// `chinesecheckers-cli openings`; remaking it changes every match's games.
#pragma once

#include <cstdint>
#include <functional>
#include <span>
#include <string>
#include <vector>

#include "settings.h"
#include "sides.h"

constexpr int suiteplies = 6;

struct suiteopening {
    piecemove moves[suiteplies];
};

std::span<const suiteopening> openingsuite();

// How the judges played a candidate opening, each against itself.
struct judgedopening {
    std::vector<piecemove> moves;
    int firstwins = 0, secondwins = 0, unfinished = 0;
};

// Makes a suite: candidates are random openings of plies moves drawn from
// seed (the k-th from its own generator); each judge plays every candidate
// against itself up to maxmoves, and a candidate is kept when Player 1's
// score over the judges (unfinished games as draws) lies between 1/3 and
// 2/3 and its position differs from every kept one. Stops at count kept, or
// after maxcandidates. Calls progress(tried, kept) after every candidate.
std::vector<judgedopening> makeopenings(int count, int plies, std::uint32_t seed,
                                        const std::vector<playersettings> &judges, int maxmoves,
                                        int maxcandidates,
                                        const std::function<void(int, int)> &progress = {});
