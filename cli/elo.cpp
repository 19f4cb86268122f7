#include "elo.h"

#include <cmath>
#include <cstdlib>
#include <limits>

namespace {

constexpr double z95 = 1.959963984540054; // two-sided 95 % of the normal distribution
constexpr double notanumber = std::numeric_limits<double>::quiet_NaN();
constexpr double inf = std::numeric_limits<double>::infinity();

// Elo of a score (0..1) under the logistic model; infinite at 0 and 1.
double elofromscore(double score)
{
    if (score <= 0)
        return -inf;
    if (score >= 1)
        return inf;
    return 400 * std::log10(score / (1 - score));
}

// The expected score of an Elo difference.
double scorefromelo(double elo)
{
    return 1 / (1 + std::pow(10.0, -elo / 400));
}

// The interval of a mean score with the given variance of one observation
// over n observations, turned into Elo.
eloestimate estimate(double score, double variance, double n)
{
    eloestimate e;
    e.score = score;
    e.difference = elofromscore(score);
    const double halfwidth = z95 * std::sqrt(variance / n);
    e.margin = score - halfwidth <= 0 || score + halfwidth >= 1
                   ? inf
                   : (elofromscore(score + halfwidth) - elofromscore(score - halfwidth)) / 2;
    return e;
}

} // namespace

double scoreof(int wins, int losses, int draws, double scale)
{
    const int n = wins + losses + draws;
    return n == 0 ? notanumber : scale * (wins + 0.5 * draws) / n;
}

long long paircount(const pentanomial &pairs)
{
    long long n = 0;
    for (long long count : pairs)
        n += count;
    return n;
}

elodifference elo(int wins, int losses, int draws)
{
    elodifference e;
    e.wins = wins;
    e.losses = losses;
    e.draws = draws;
    const int n = wins + losses + draws;
    if (n == 0) {
        e.score = e.difference = e.margin = notanumber;
        return e;
    }
    const double s = scoreof(wins, losses, draws);
    const double variance =
        (wins * (1 - s) * (1 - s) + losses * s * s + draws * (0.5 - s) * (0.5 - s)) / n;
    static_cast<eloestimate &>(e) = estimate(s, variance, n);
    return e;
}

eloestimate pentanomialelo(const pentanomial &pairs)
{
    const double n = static_cast<double>(paircount(pairs));
    double total = 0;
    for (int k = 0; k < 5; ++k)
        total += static_cast<double>(pairs[k]) * k / 4;
    if (n == 0)
        return {notanumber, notanumber, notanumber};
    const double s = total / n;
    double variance = 0;
    for (int k = 0; k < 5; ++k)
        variance += static_cast<double>(pairs[k]) * (k / 4.0 - s) * (k / 4.0 - s);
    return estimate(s, variance / n, n);
}

std::string parsesprt(const std::string &text, sprtsetup &sprt)
{
    double values[4];
    std::size_t start = 0;
    for (int k = 0; k < 4; ++k) {
        const std::size_t comma = text.find(',', start);
        if ((comma == std::string::npos) != (k == 3))
            return "expected four numbers elo0,elo1,alpha,beta";
        const std::string field = text.substr(start, comma == std::string::npos ? comma : comma - start);
        char *end = nullptr;
        values[k] = field.empty() ? notanumber : std::strtod(field.c_str(), &end);
        if (field.empty() || *end || !std::isfinite(values[k]))
            return "'" + field + "' is not a number";
        start = comma + 1;
    }
    const sprtsetup s{values[0], values[1], values[2], values[3]};
    if (s.elo0 >= s.elo1)
        return "elo0 must be smaller than elo1";
    if (!(s.alpha > 0 && s.alpha < 1 && s.beta > 0 && s.beta < 1 && s.alpha + s.beta < 1))
        return "alpha and beta must lie between 0 and 1, and their sum below 1";
    sprt = s;
    return {};
}

sprtstate sprt(const sprtsetup &setup, const pentanomial &pairs)
{
    sprtstate st;
    st.lower = std::log(setup.beta / (1 - setup.alpha));
    st.upper = std::log((1 - setup.beta) / setup.alpha);

    // An outcome never seen gets a trace of weight, so that a distribution
    // with any mean between 0 and 1 can be fitted to the observed one.
    double count[5], n = 0;
    for (int k = 0; k < 5; ++k) {
        count[k] = pairs[k] ? static_cast<double>(pairs[k]) : 1e-3;
        n += count[k];
    }
    if (paircount(pairs) == 0)
        return st;

    // The distribution nearest to the observed one (in likelihood) whose
    // mean score is s: p[k] = observed[k] / (1 + theta (a[k] - s)), with
    // theta the root of sum observed[k] (a[k] - s) / (1 + theta (a[k] - s)),
    // which falls from +inf to -inf between -1 / (1 - s) and 1 / s.
    const auto fitted = [&](double s, double (&p)[5]) {
        const auto f = [&](double theta) {
            double sum = 0;
            for (int k = 0; k < 5; ++k) {
                const double d = k / 4.0 - s;
                sum += count[k] / n * d / (1 + theta * d);
            }
            return sum;
        };
        double lo = -1 / (1 - s), hi = 1 / s;
        for (int i = 0; i < 200 && hi - lo > 1e-15; ++i) {
            const double mid = (lo + hi) / 2;
            (f(mid) > 0 ? lo : hi) = mid;
        }
        const double theta = (lo + hi) / 2;
        for (int k = 0; k < 5; ++k)
            p[k] = count[k] / n / (1 + theta * (k / 4.0 - s));
    };
    double p0[5], p1[5];
    fitted(scorefromelo(setup.elo0), p0);
    fitted(scorefromelo(setup.elo1), p1);
    for (int k = 0; k < 5; ++k)
        st.llr += count[k] * std::log(p1[k] / p0[k]);
    st.decision = st.llr >= st.upper   ? sprtdecision::h1
                  : st.llr <= st.lower ? sprtdecision::h0
                                       : sprtdecision::undecided;
    return st;
}
