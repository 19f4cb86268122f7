/*
 * Plays the computer player on a 289-cell array, 17 cells to a row, using global state. findmoves
 * and findjumps mark in a map every cell reachable from a start cell on the global cells board:
 * single steps onto 'c' cells and chains of jumps. movegen copies the position into cells and
 * allocates one successor board per destination of each piece of the side, counting each in nodes.
 * alphabeta runs a negamax search with pruning to curplies, ordering moves with evaluate, and
 * bestmove drives it from the root. Every movegen and alphabeta call overwrites cells, so
 * findmoves and gameover see the board copied last.
 */
#include "reference.h"

#include <cmath>
#include <cstdlib>

namespace reference {

// The board read by findmoves, findjumps and gameover; movegen and alphabeta overwrite it with the
// position they handle.
char cells[boardsize];
// Raised once per successor created in movegen and never reset here; callers zero it before a
// search.
std::int64_t nodes;
int curplies = 3;
bool curoptmovegen = true;
bool cursortmoves = true;
bool curbestmovefirst = true;
// Points per row in evaluate's advance terms.
int vweight = 3;
std::vector<std::int64_t> overflowboxes;

namespace {

// gameover checks these cells for ten 'o' pieces; evaluate weights them with topweight.
const int topcamp[10] = {4, 21, 22, 38, 39, 40, 55, 56, 57, 58};
// gameover checks these cells for ten 'r' pieces; evaluate weights them with bottomweight.
const int bottomcamp[10] = {230, 231, 232, 233, 248, 249, 250, 266, 267, 284};

// A neighbour in directions 1, 2 and 6 can only fall below the array, one
// in directions 3, 4 and 5 only above it.
bool onarray(int index, int direction)
{
    if (direction == 1 || direction == 2 || direction == 6)
        return index >= 0;
    return index <= boardsize - 1;
}

int rowof(int index)
{
    return index / 17;
}

} // namespace

void copyboard(const char *source, char *destination)
{
    for (int i = 0; i < boardsize; ++i)
        destination[i] = source[i];
}

// Directions 1 to 6 map to offsets -18, -17, +1, +18, +17 and -1; any other direction gives -1.
// For example, from 40, direction 2 gives 23 and direction 4 gives 58.
int nextcell(int index, int direction)
{
    switch (direction) {
    case 1: return index - 18;
    case 2: return index - 17;
    case 3: return index + 1;
    case 4: return index + 18;
    case 5: return index + 17;
    case 6: return index - 1;
    default: return -1;
    }
}

// The map is cleared first, so a 1 marks only destinations found in this call. Steps reach empty
// neighbours, then findjumps adds the jump chains.
void findmoves(int start, char *map)
{
    for (int i = 0; i < boardsize; ++i)
        map[i] = 0;
    for (int direction = 1; direction <= 6; ++direction) {
        const int n = nextcell(start, direction);
        if (!onarray(n, direction))
            continue;
        if (cells[n] == 'c' && map[n] == 0)
            map[n] = 1;
    }
    findjumps(start, map);
}

// Recursive: it jumps over a neighbour that is neither empty nor '0' onto an empty cell in the
// same direction, marks the landing and continues from there. Marking before recursing stops a
// chain from revisiting a cell, so the recursion ends. The start cell holds the piece, not 'c', so
// it is never marked.
void findjumps(int from, char *map)
{
    for (int direction = 1; direction <= 6; ++direction) {
        const int h = nextcell(from, direction);
        if (!onarray(h, direction))
            continue;
        if (cells[h] == 'c' || cells[h] == '0')
            continue;
        const int l = nextcell(h, direction);
        if (!onarray(l, direction))
            continue;
        if (cells[l] != 'c' || map[l] != 0)
            continue;
        map[l] = 1;
        findjumps(l, map);
    }
}

// Reads cells, not a passed board, so it is only meaningful after the position has been copied
// there.
bool gameover()
{
    int count = 0;
    for (int i : topcamp)
        if (cells[i] == 'o')
            ++count;
    if (count == 10)
        return true;
    count = 0;
    for (int i : bottomcamp)
        if (cells[i] == 'r')
            ++count;
    return count == 10;
}

// Records the node count at the overflow and ignores the text; the value 1 is not used by movegen.
int msgbox(const char *)
{
    overflowboxes.push_back(nodes);
    return 1;
}

// Only the first ten pieces of side in index order are collected; any further ones are ignored.
successorlist *movegen(const char *board, char side)
{
    int pieces[10];
    int npieces = 0;
    for (int i = 0; i < boardsize; ++i)
        if (board[i] == side && npieces < 10)
            pieces[npieces++] = i;

    // findmoves reads cells, not board, so the position is copied there first.
    copyboard(board, cells);
    successorlist *list = new successorlist;
    list->count = 0;

    for (int p = 0; p < npieces; ++p) {
        const int piece = pieces[p];
        char map[boardsize];
        findmoves(piece, map);
        for (int i = 0; i < boardsize; ++i) {
            if (map[i] != 1)
                continue;
            // With curoptmovegen set, red skips destinations in a lower row than its piece, and
            // orange skips higher rows. For example, red from 170 (row 10) to 153 (row 9) is
            // dropped, while moves within the same row are kept.
            if (curoptmovegen) {
                if (side == 'r' && rowof(i) < rowof(piece))
                    continue;
                if (side == 'o' && rowof(i) > rowof(piece))
                    continue;
            }
            // Moves between these two cells of the side's own goal camp are never generated,
            // whatever the options.
            if (side == 'r' && ((piece == 231 && i == 232) || (piece == 232 && i == 231)))
                continue;
            if (side == 'o' && ((piece == 56 && i == 57) || (piece == 57 && i == 56)))
                continue;
            // Each successor is a separate allocation that only release() frees.
            char *successor = new char[boardsize];
            copyboard(board, successor);
            successor[piece] = 'c';
            successor[i] = side;
            list->boards[list->count] = successor;
            ++nodes;
            ++list->count;
            // At maxsuccessors the list is returned at once, so moves not yet generated are
            // dropped, and msgbox logs the overflow.
            if (list->count == maxsuccessors) {
                msgbox("Movegen overflow");
                return list;
            }
        }
    }
    return list;
}

// Frees every board and then the list, so no pointer into it may be used afterwards.
void release(successorlist *list)
{
    for (int k = 0; k < list->count; ++k)
        delete[] list->boards[k];
    delete list;
}

char opponent(char side)
{
    return side == 'r' ? 'o' : 'r';
}

// The score is built from red's view and negated for orange at the end. Each higher number adds
// terms to the lower ones, and numbers outside 1 to 4 score 0.
int evaluate(const char *board, char side, int number)
{
    if (number < 1 || number > 4)
        return 0;
    int s = 0;
    // Counts again the first 'r' in index order, the red piece in the lowest row, and the last
    // 'o'. For example, if that red piece is at 40 (row 2), 6 is added with vweight 3.
    if (number == 4) {
        for (int i = 0; i < boardsize; ++i)
            if (board[i] == 'r') {
                s += rowof(i) * vweight;
                break;
            }
        for (int i = boardsize - 1; i >= 0; --i)
            if (board[i] == 'o') {
                s -= (16 - rowof(i)) * vweight;
                break;
            }
    }
    if (number >= 3) {
        // Points for each camp cell, in the order of topcamp and bottomcamp.
        static const int topweight[10] = {10, 10, 10, 10, 5, 10, 10, 5, 5, 10};
        static const int bottomweight[10] = {10, 5, 5, 10, 10, 5, 10, 10, 10, 10};
        for (int k = 0; k < 10; ++k) {
            if (board[topcamp[k]] == 'o')
                s -= topweight[k];
            if (board[bottomcamp[k]] == 'r')
                s += bottomweight[k];
        }
    }
    if (number >= 2) {
        for (int i = 0; i < boardsize; ++i) {
            // With i = row * 17 + column, x equals column - row / 2 - 4; the cast truncates its
            // magnitude. For example, at 40 (row 2), x = 40 - 35 - 4 = 1. Red pieces lose d and
            // orange pieces gain it.
            const double x = i - 17.5 * rowof(i) - 4;
            const int d = static_cast<int>(std::fabs(x));
            if (board[i] == 'r')
                s -= d;
            else if (board[i] == 'o')
                s += d;
        }
    }
    // The base term, present for every number: for example, a red piece in row 13 adds 39 and an
    // orange piece in row 3 subtracts 39.
    for (int i = 0; i < boardsize; ++i) {
        if (board[i] == 'r')
            s += rowof(i) * vweight;
        else if (board[i] == 'o')
            s -= (16 - rowof(i)) * vweight;
    }
    return side == 'r' ? s : -s;
}

namespace {

// order starts as the identity and holds indices into the list. With cursortmoves, an exchange
// sort puts successors in descending order of their evaluate score for the mover. With only
// curbestmovefirst set, just the highest score is moved to the front. With both off, the
// generation order stays. These evaluate calls do not add to nodes.
void ordermoves(const successorlist *list, char side, int number, int *order)
{
    for (int i = 0; i < list->count; ++i)
        order[i] = i;
    int score[maxsuccessors];
    if (cursortmoves) {
        for (int i = 0; i < list->count; ++i)
            score[i] = evaluate(list->boards[i], side, number);
        for (int p = 0; p < list->count - 1; ++p)
            for (int q = p + 1; q < list->count; ++q)
                if (score[order[p]] < score[order[q]]) {
                    const int t = order[p];
                    order[p] = order[q];
                    order[q] = t;
                }
    } else if (curbestmovefirst) {
        for (int i = 0; i < list->count; ++i)
            score[i] = evaluate(list->boards[i], side, number);
        for (int q = 1; q < list->count; ++q)
            if (score[order[0]] < score[order[q]]) {
                const int t = order[0];
                order[0] = order[q];
                order[q] = t;
            }
    }
}

} // namespace

// Negamax whose arguments come beta first, then alpha. A position is a leaf when a game is over,
// depth has reached curplies, or the side has no move. leafdepth is overwritten at every leaf, so
// after a call it holds the depth of the last leaf visited.
int alphabeta(const char *position, int depth, char side, int beta, int alpha, int number,
              int &leafdepth)
{
    // gameover reads cells, so the position is copied there before the check.
    copyboard(position, cells);
    successorlist *list = nullptr;
    bool leaf = false;
    if (gameover())
        leaf = true;
    else if (depth >= curplies)
        leaf = true;
    else {
        list = movegen(position, side);
        // An empty list is freed here; any other list is freed after the loop.
        if (list->count == 0) {
            release(list);
            leaf = true;
        }
    }
    if (leaf) {
        leafdepth = depth;
        return evaluate(position, side, number);
    }

    int order[maxsuccessors];
    ordermoves(list, side, number, order);
    for (int k = 0; k < list->count; ++k) {
        // The child gets -alpha as its beta and -beta as its alpha, the negamax flip of the
        // window.
        const int v = -alphabeta(list->boards[order[k]], depth + 1, opponent(side), -alpha, -beta,
                                 number, leafdepth);
        if (v > alpha)
            alpha = v;
        // Once alpha reaches beta, the remaining successors cannot change the result and are
        // skipped.
        if (alpha >= beta)
            break;
    }
    release(list);
    return alpha;
}

void bestmove(const char *position, int depth, char side, int number, char *result)
{
    int best = -infinity;
    successorlist *list = movegen(position, side);
    int order[maxsuccessors];
    ordermoves(list, side, number, order);
    if (list->count == 0) {
        copyboard(position, result);
        release(list);
        return;
    }
    // Starting at curplies makes a tie prefer a shallower leaf. For example, with two moves both
    // worth 12, the first reporting leaf depth 3 and the second 2, the second move is chosen.
    int chosenleafdepth = curplies;
    int leafdepth = curplies;
    for (int k = 0; k < list->count; ++k) {
        const char *successor = list->boards[order[k]];
        // The child's window runs from -infinity up to -best, so the search can cut off children
        // that could not beat the best move found so far.
        const int v = -alphabeta(successor, depth + 1, opponent(side), -best, -infinity, number,
                                 leafdepth);
        if (v > best || (v == best && leafdepth < chosenleafdepth)) {
            best = v;
            chosenleafdepth = leafdepth;
            copyboard(successor, result);
        }
    }
    release(list);
}

} // namespace reference
