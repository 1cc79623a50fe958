// Time of the neutral-axis solver per load case over 10,000 seeded ordinary designs whose load
// lies outside the core, and over loads that have no equilibrium. Each case is timed in three
// passes and its fastest pass kept. Run: build/benchmarks/solver_benchmark
#include "calc/neutral_axis_solver.h"
#include "support/plate_designs.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <vector>

namespace morvo {
namespace {

using Clock = std::chrono::steady_clock;

std::vector<NeutralAxisSolver::Input> ordinaryCases(int count)
{
    test::PlateDesigns designs(20261212);
    std::vector<NeutralAxisSolver::Input> cases;
    while (static_cast<int>(cases.size()) < count) {
        const auto in = designs.next();
        if (!test::insideCore(in)) cases.push_back(in);
    }
    return cases;
}

// The same designs without bolts, the load point moved beyond the plate.
std::vector<NeutralAxisSolver::Input> casesWithoutEquilibrium(int count)
{
    auto cases = ordinaryCases(count);
    for (auto& in : cases) {
        in.bolts = 0;
        const double reach = std::max(std::fabs(in.xN) / in.a, std::fabs(in.yN) / in.b);
        if (reach < 1.05) {
            in.xN *= 1.05 / reach;
            in.yN *= 1.05 / reach;
        }
    }
    return cases;
}

struct Timing {
    std::vector<double> microseconds;
    int solved = 0;
};

Timing timeCases(const std::vector<NeutralAxisSolver::Input>& cases)
{
    Timing timing;
    timing.microseconds.assign(cases.size(), 1e300);
    for (int pass = 0; pass < 3; ++pass) {
        timing.solved = 0;
        for (std::size_t i = 0; i < cases.size(); ++i) {
            const auto start = Clock::now();
            NeutralAxisSolver solver(cases[i]);
            const bool solved = solver.solve();
            const double us = std::chrono::duration<double, std::micro>(Clock::now() - start).count();
            timing.microseconds[i] = std::min(timing.microseconds[i], us);
            timing.solved += solved;
        }
    }
    std::sort(timing.microseconds.begin(), timing.microseconds.end());
    return timing;
}

void report(const char* name, const Timing& timing)
{
    const auto& t = timing.microseconds;
    const auto at = [&](double q) { return t[static_cast<std::size_t>(q * static_cast<double>(t.size() - 1))]; };
    std::printf("%-28s %6zu cases, %6d solved: median %7.2f us, 99th percentile %7.2f us, worst %7.2f us\n",
                name, t.size(), timing.solved, at(0.5), at(0.99), t.back());
}

}  // namespace
}  // namespace morvo

int main()
{
    using namespace morvo;
    report("outside the core", timeCases(ordinaryCases(10000)));
    report("without an equilibrium", timeCases(casesWithoutEquilibrium(1000)));
}
