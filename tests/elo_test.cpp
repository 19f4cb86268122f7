#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <limits>
#include <string>

#include "elo.h"

// An estimate against the figures worked out by hand; infinite ones exactly.
static void expectelo(const eloestimate &e, double score, double difference, double margin)
{
    EXPECT_DOUBLE_EQ(e.score, score);
    if (std::isinf(difference))
        EXPECT_EQ(e.difference, difference);
    else
        EXPECT_NEAR(e.difference, difference, 0.001);
    if (std::isinf(margin))
        EXPECT_EQ(e.margin, margin);
    else
        EXPECT_NEAR(e.margin, margin, 0.001);
}

TEST(Elo, DifferenceAndMarginUnderTheLogisticModel)
{
    constexpr double inf = std::numeric_limits<double>::infinity();
    struct {
        int wins, losses, draws;
        double score, difference, margin;
    } cases[] = {
        {5, 5, 0, 0.5, 0, 251.777}, // ten games leave a wide interval
        {3, 1, 0, 0.75, 190.849, inf}, // 75 % is 191 Elo; four games cannot bound it
        {1, 3, 0, 0.25, -190.849, inf},
        {30, 10, 10, 0.7, 147.191, 95.139},
        {10, 30, 10, 0.3, -147.191, 95.139},
        {0, 0, 8, 0.5, 0, 0}, // all unfinished: draws, no spread
        {4, 0, 0, 1, inf, inf},
        {0, 4, 0, 0, -inf, inf},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(std::to_string(c.wins) + "-" + std::to_string(c.losses) + "-" +
                     std::to_string(c.draws));
        expectelo(elo(c.wins, c.losses, c.draws), c.score, c.difference, c.margin);
    }
    EXPECT_TRUE(std::isnan(elo(0, 0, 0).difference));
}

TEST(Elo, PentanomialFromThePairsSpread)
{
    constexpr double inf = std::numeric_limits<double>::infinity();
    // Score: pairs weighted by 0, 1/4, 1/2, 3/4, 1. Variance of one pair
    // about it; the 95 % interval of the mean, s +/- 1.96 sqrt(var / pairs),
    // turned into Elo and halved. [5,10,20,10,5]: var 0.075, interval
    // 0.5 +/- 0.0759, 400 log10(0.5759 / 0.4241) = 53.158.
    struct {
        pentanomial pairs;
        double score, difference, margin;
    } cases[] = {
        {{5, 10, 20, 10, 5}, 0.5, 0, 53.158},
        {{2, 3, 10, 15, 10}, 0.675, 126.968, 67.207},
        {{10, 15, 10, 3, 2}, 0.325, -126.968, 67.207},
        // Every pair a win and a loss: the openings decided the games, the
        // players are equal, and the pairs show it without any spread.
        {{0, 0, 20, 0, 0}, 0.5, 0, 0},
        {{1, 0, 0, 0, 3}, 0.75, 190.849, inf},
        {{0, 0, 0, 0, 4}, 1, inf, inf},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(::testing::PrintToString(c.pairs));
        expectelo(pentanomialelo(c.pairs), c.score, c.difference, c.margin);
    }
    EXPECT_TRUE(std::isnan(pentanomialelo({}).difference));
    // The same 40 games counted one by one: 20 wins, 20 losses, an interval
    // of +/- 111 Elo where the pairs show none.
    EXPECT_NEAR(elo(20, 20, 0).margin, 111.329, 0.001);
}

TEST(Sprt, DecidesAsWorkedOutByHand)
{
    // For each hypothesis the test fits the distribution over the five pair
    // scores that is likeliest for the observed pairs and has the mean s of
    // the hypothesis: elo0 0 and elo1 100 give s0 0.5 and s1
    // 1 / (1 + 10^-0.25) = 0.640065. Two cases are worked out by hand.
    // Weight moved between observed outcomes: from LD and WD (scores 1/4,
    // 3/4), WD gets (s - 1/4) / (1/2), for s1 0.780130 and LD 0.219870.
    // Weight moved onto an outcome never seen, at the far end: to lower the
    // mean, onto LL, each observed outcome of score a weighing observed *
    // s / a; to raise it, onto WW, observed * (1 - s) / (1 - a).
    // So WW alone: both fits lower the mean, a ratio s1 / s0 for every pair,
    // ln 1.280130 = 0.246962; LL alone, or LD and WD with a mean below s0:
    // both raise it, (1 - s1) / (1 - s0), ln 0.719870 = -0.328685 per pair;
    // WW and LL: WW weighs s, the same terms per WW and per LL. 1 LD and 9
    // WD (mean 0.7): s0 lowers it (LD 0.1 * 0.5 / 0.25 = 0.2, WD 0.6), s1
    // moves weight between them: ln(0.219870 / 0.2) + 9 ln(0.780130 / 0.6)
    // = 2.457490.
    // Bounds for alpha = beta = 0.05: ln(0.05 / 0.95) = -2.944439 and
    // 2.944439; for alpha 0.05, beta 0.1: ln(0.1 / 0.95) = -2.251292 and
    // ln(0.9 / 0.05) = 2.890372. Outcomes never seen weigh 0.001 each,
    // which moves these figures by less than 0.01.
    using d = sprtdecision;
    struct {
        pentanomial pairs;
        double beta;
        double llr;
        sprtdecision decision;
    } cases[] = {
        {{0, 0, 0, 0, 12}, 0.05, 2.963540, d::h1},
        {{0, 0, 0, 0, 11}, 0.05, 2.716578, d::undecided},
        {{9, 0, 0, 0, 0}, 0.05, -2.958162, d::h0},
        {{8, 0, 0, 0, 0}, 0.05, -2.629477, d::undecided},
        {{10, 0, 0, 0, 20}, 0.05, 1.652386, d::undecided},
        {{0, 1, 0, 9, 0}, 0.05, 2.457497, d::undecided},
        {{0, 2, 0, 18, 0}, 0.05, 4.914995, d::h1},
        {{0, 5, 0, 1, 0}, 0.05, -1.972108, d::undecided},
        {{0, 10, 0, 2, 0}, 0.05, -3.944216, d::h0},
        {{0, 7, 0, 1, 0}, 0.05, -2.629477, d::undecided},
        {{0, 7, 0, 1, 0}, 0.1, -2.629477, d::h0}, // a larger beta, a nearer lower bound
        {{0, 0, 0, 7, 0}, 0.05, 1.728731, d::undecided},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(::testing::PrintToString(c.pairs) + " beta " + std::to_string(c.beta));
        const sprtstate s = sprt({0, 100, 0.05, c.beta}, c.pairs);
        EXPECT_NEAR(s.llr, c.llr, 0.01);
        EXPECT_NEAR(s.upper, c.beta == 0.05 ? 2.944439 : 2.890372, 1e-6);
        EXPECT_NEAR(s.lower, c.beta == 0.05 ? -2.944439 : -2.251292, 1e-6);
        EXPECT_EQ(s.decision, c.decision);
    }
    // Nothing played: no evidence either way.
    EXPECT_EQ(sprt({0, 100, 0.05, 0.05}, {}).llr, 0);
    // Equal players in many pairs: H0 (no gain), the LLR falling with the pairs.
    const sprtstate even = sprt({0, 10, 0.05, 0.05}, {300, 600, 1200, 600, 300});
    EXPECT_EQ(even.decision, d::h0);
}

TEST(Sprt, ReadsItsFourNumbers)
{
    sprtsetup s;
    EXPECT_EQ(parsesprt("-5,5.5,0.05,0.1", s), "");
    EXPECT_EQ(s.elo0, -5);
    EXPECT_EQ(s.elo1, 5.5);
    EXPECT_EQ(s.alpha, 0.05);
    EXPECT_EQ(s.beta, 0.1);
    for (const char *bad : {"", "0,5,0.05", "0,5,0.05,0.05,1", "0,x,0.05,0.05", "5,0,0.05,0.05",
                            "0,5,0,0.05", "0,5,0.05,1", "0,5,0.6,0.5", "0,5,,0.05", "0,inf,0.05,0.05"}) {
        SCOPED_TRACE(bad);
        sprtsetup t;
        EXPECT_NE(parsesprt(bad, t), "");
    }
}

TEST(Elo, ScoreOfGames)
{
    EXPECT_DOUBLE_EQ(scoreof(3, 1, 0), 0.75);
    EXPECT_DOUBLE_EQ(scoreof(1, 1, 2), 0.5);
    EXPECT_DOUBLE_EQ(scoreof(0, 4, 0), 0);
    EXPECT_TRUE(std::isnan(scoreof(0, 0, 0)));
    // A percentage is scaled before the division: 11.5 points of 40 are
    // exactly 28.75 %, printed 28.8, where 100 times the score 0.2875, a
    // little less in binary, prints 28.7.
    char text[16];
    std::snprintf(text, sizeof text, "%.1f", scoreof(11, 28, 1, 100));
    EXPECT_STREQ(text, "28.8");
}
