// COMPACT121, the engine protocol's positions, both ways: the initial
// position, the star turned half round, random positions read back, and the
// moves as the protocol writes them.
#include <algorithm>
#include <random>
#include <vector>

#include "compact121.h"
#include "testboard.h"

namespace {

using compact121 = testing::Test;

TEST_F(compact121, TheInitialPositionIsTheProtocolsStartPosition)
{
    // Player 0 (our 'o') starts at the top of the protocol's star.
    const std::string start = std::string(10, '0') + std::string(101, '.') + std::string(10, '1');
    EXPECT_EQ(ccp::compact(initialcells()), start);
    boardcells read{};
    std::string error;
    ASSERT_TRUE(ccp::readcompact(start, read, error)) << error;
    EXPECT_EQ(read, initialcells());
}

TEST_F(compact121, HolesAreTheStarTurnedHalfRound)
{
    // The protocol's top point is our bottom one, its first row our last.
    EXPECT_EQ(ccp::cellofhole(0), 284);
    EXPECT_EQ(ccp::cellofhole(120), 4);
    EXPECT_EQ(ccp::cellofhole(60), 144); // the middle stays
    EXPECT_EQ(ccp::cellofhole(-1), -1);
    EXPECT_EQ(ccp::cellofhole(121), -1);
    EXPECT_EQ(ccp::holeofcell(0), -1); // outside the star
    EXPECT_EQ(ccp::holeofcell(-1), -1);
    EXPECT_EQ(ccp::holeofcell(289), -1);
    // Rows of 1, 2, 3, 4, 13, 12, 11, 10, 9, 10, ... holes from the top.
    const int rowlengths[17] = {1, 2, 3, 4, 13, 12, 11, 10, 9, 10, 11, 12, 13, 4, 3, 2, 1};
    int hole = 0;
    for (int row = 0; row < 17; ++row) {
        for (int k = 0; k < rowlengths[row]; ++k, ++hole) {
            const int cell = ccp::cellofhole(hole);
            ASSERT_TRUE(instar(cell)) << hole;
            EXPECT_EQ(rowof(cell), 16 - row) << "hole " << hole;
            EXPECT_EQ(ccp::holeofcell(cell), hole);
            // Left to right in both readings: turned half round, our next
            // cell in the row lies to the left.
            if (k > 0) {
                EXPECT_EQ(cell, ccp::cellofhole(hole - 1) - 1) << "hole " << hole;
            }
        }
    }
    EXPECT_EQ(hole, 121);
}

TEST_F(compact121, RandomPositionsGoBothWaysWithTheirPiecesAndSides)
{
    std::mt19937 gen(121);
    std::vector<int> star;
    for (int i = 0; i < boardsize; ++i)
        if (instar(i))
            star.push_back(i);
    for (int n = 0; n < 200; ++n) {
        std::shuffle(star.begin(), star.end(), gen);
        testboard b = emptystar();
        for (int k = 0; k < 10; ++k) {
            b[star[k]] = 'o';
            b[star[10 + k]] = 'r';
        }
        const std::string text = ccp::compact(b);
        ASSERT_EQ(text.size(), 121u);
        EXPECT_EQ(std::count(text.begin(), text.end(), '0'), 10);
        EXPECT_EQ(std::count(text.begin(), text.end(), '1'), 10);
        for (int k = 0; k < 121; ++k) {
            const char letter = b[ccp::cellofhole(k)];
            EXPECT_EQ(text[k], letter == 'c' ? '.' : letter == 'o' ? '0' : '1') << "hole " << k;
        }
        boardcells read{};
        std::string error;
        ASSERT_TRUE(ccp::readcompact(text, read, error)) << error;
        EXPECT_EQ(read, b);
    }
    // Who moves: the protocol's player p is our side p, Player 1 ('o')
    // moving first as player 0 does.
    EXPECT_EQ(ccp::sideofplayer(0), 0);
    EXPECT_EQ(ccp::sideofplayer(1), 1);
    EXPECT_EQ(ccp::playerofside(sideindex('r')), 1);
}

TEST_F(compact121, BadTextsAreRefusedSayingWhy)
{
    const std::string start = ccp::compact(initialcells());
    std::string nine = start, bytes = start, two = start;
    nine[0] = '.';
    bytes[7] = '\x01';
    two[0] = '2';
    struct {
        std::string text, error;
    } const cases[] = {
        {"", "COMPACT121 has 0 characters; expected 121"},
        {start + ".", "COMPACT121 has 122 characters; expected 121"},
        {two, "COMPACT121 hole 0 holds '2'; expected ., 0 or 1"},
        {bytes, "COMPACT121 hole 7 holds byte 0x01; expected ., 0 or 1"},
        {nine, "player 0 has 9 pieces; expected 10"},
    };
    for (const auto &c : cases) {
        boardcells read = initialcells();
        std::string error;
        EXPECT_FALSE(ccp::readcompact(c.text, read, error)) << c.text;
        EXPECT_EQ(error, c.error);
        EXPECT_EQ(read, initialcells()) << "a bad text leaves the board as it was";
    }
}

TEST_F(compact121, MovesListTheHolesOfEveryLanding)
{
    // 248 jumps over 231 to 214: protocol holes 5, over 8, to 16.
    EXPECT_EQ(ccp::movetext(movepath(initialposition().data(), {248, 214}, {})), "5-16");
    EXPECT_EQ(ccp::movetext(movepath(initialposition().data(), {230, 212}, {})), "9-18");
    const testboard chain = withpieces({144, 93}, {127});
    EXPECT_EQ(ccp::movetext(movepath(chain.data(), {144, 76}, {})),
              std::to_string(ccp::holeofcell(144)) + "-" + std::to_string(ccp::holeofcell(110)) + "-" +
                  std::to_string(ccp::holeofcell(76)));
}

} // namespace
