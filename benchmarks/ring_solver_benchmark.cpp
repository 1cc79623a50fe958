// Times the ring solver over 10,000 seeded cracked cases (bolt counts 1..50, eccentricities from
// just above the kern radius to far beyond the ring) and prints the median and the worst time
// per case, with the most residuals one case needed. Each case is timed in five rounds; its time
// is the fastest round, so that a pre-empted round does not count as the solver's.
#include "calc/design_values.h"
#include "radial/ring_solver.h"

#include <algorithm>
#include <array>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <random>
#include <vector>

namespace {

struct Case {
    double Rz, Rw, R, As, n_Eb, N, eOverKern;
    int bolts;
};

std::vector<Case> seededCases(int count)
{
    std::mt19937 random(424242);
    std::uniform_real_distribution<double> unit(0, 1);
    std::vector<Case> cases;
    for (int c = 0; c < count; ++c) {
        Case k{};
        k.Rz = 20 + 280 * unit(random);
        k.Rw = k.Rz * 0.95 * unit(random);
        k.R = k.Rw + (k.Rz - k.Rw) * unit(random);
        k.bolts = 1 + c % 50;
        k.As = morvo::kBoltSizes[random() % morvo::kBoltSizes.size()].coreArea;
        k.n_Eb = 5 + 10 * unit(random);
        k.N = 1e3 + 1e6 * unit(random);
        k.eOverKern = 1 + 1e-9 + std::pow(10.0, -8 + 12 * unit(random));
        cases.push_back(k);
    }
    return cases;
}

}  // namespace

int main()
{
    using Clock = std::chrono::steady_clock;
    const auto cases = seededCases(10000);
    std::vector<double> microseconds(cases.size(), 1e300);
    int unsolved = 0, mostEvaluations = 0;
    for (int round = 0; round < 5; ++round)
        for (std::size_t i = 0; i < cases.size(); ++i) {
            const Case& c = cases[i];
            const auto start = Clock::now();
            const morvo::RingSection ring(c.Rz, c.Rw, c.R, c.bolts, c.As, c.n_Eb);
            const auto solution = morvo::findRingNeutralAxis(ring, c.N, ring.R_rdzenia() * c.eOverKern);
            const auto stop = Clock::now();
            microseconds[i] = std::min(microseconds[i], std::chrono::duration<double, std::micro>(stop - start).count());
            if (round > 0) continue;
            if (solution) mostEvaluations = std::max(mostEvaluations, solution->evaluations);
            else ++unsolved;
        }
    std::sort(microseconds.begin(), microseconds.end());
    std::printf("cases %zu, unsolved %d\n", cases.size(), unsolved);
    std::printf("median %.2f us, worst %.2f us per case, at most %d residuals\n",
                microseconds[microseconds.size() / 2], microseconds.back(), mostEvaluations);
    return unsolved == 0 ? 0 : 1;
}
