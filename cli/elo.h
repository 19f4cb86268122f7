// The statistics of a match, in one place: the Elo difference a score
// gives under the logistic model with its 95 % confidence interval, from
// single games (trinomial: win, draw, loss) or from colour-swapped game
// pairs (pentanomial: a pair scores 0, 1/2, 1, 3/2 or 2), and the
// sequential probability ratio test that stops a match once it decides.
#pragma once

#include <array>
#include <string>

// What wins, losses and draws score, (w + d/2) / n, on a scale of 1 (the
// score an Elo difference comes from) or 100 (a percentage: scaled before
// the division, which is how the tool has always rounded it); NaN without
// a game.
double scoreof(int wins, int losses, int draws, double scale = 1);

// An Elo difference with the half-width of its 95 % confidence interval.
// The difference is infinite when one side scored everything; the half-width
// is infinite when the interval reaches a score of 0 or 1, and every figure
// is NaN without any game.
struct eloestimate {
    double score = 0;
    double difference = 0;
    double margin = 0;
};

// Games counted one by one, unfinished ones as draws.
struct elodifference : eloestimate {
    int wins = 0, losses = 0, draws = 0;
};
elodifference elo(int wins, int losses, int draws);

// Game pairs by what the first player scored in the pair, in half points:
// pairs[0] lost both games, pairs[4] won both, pairs[2] a win and a loss or
// two draws.
using pentanomial = std::array<long long, 5>;
// The number of pairs.
long long paircount(const pentanomial &pairs);
// The Elo difference from the pairs' own spread (as fastchess computes it):
// a pair is one observation, so the correlation of the two games of an
// opening does not make the interval narrower than it is.
eloestimate pentanomialelo(const pentanomial &pairs);

// A sequential probability ratio test between the hypotheses that the Elo
// difference is elo0 (H0) and elo1 (H1), with error rates alpha (accepting
// H1 when H0 holds) and beta (the reverse).
struct sprtsetup {
    double elo0 = 0, elo1 = 5, alpha = 0.05, beta = 0.05;
};

// Reads "elo0,elo1,alpha,beta"; returns what is wrong, or "".
std::string parsesprt(const std::string &text, sprtsetup &sprt);

enum class sprtdecision { undecided, h0, h1 };

struct sprtstate {
    double llr = 0;
    double lower = 0, upper = 0; // log(beta / (1 - alpha)), log((1 - beta) / alpha)
    sprtdecision decision = sprtdecision::undecided;
};

// The log-likelihood ratio of the pairs under the generalized SPRT of the
// logistic model: for each hypothesis, the distribution over the five pair
// scores closest to the observed one whose mean is the hypothesis's score
// (the maximum likelihood estimate), and the log of their likelihood ratio
// over the observed pairs. The test decides H1 at or above the upper bound
// and H0 at or below the lower.
sprtstate sprt(const sprtsetup &setup, const pentanomial &pairs);
