#pragma once

#include "calc/design_values.h"
#include "calc/neutral_axis_solver.h"

#include <cmath>
#include <random>

namespace morvo::test {

// Seeded ordinary designs for the neutral-axis solver: plates of 300 to 1500 mm; 2 to 8 bolts
// in the symmetric layouts of the add commands, or 1 to 6 single bolts anywhere on the plate;
// core areas of M12 to M48; n from 6 to 10; N from 10 to 2000 kN; the load point 0.2 to 3 half
// diagonals from the centre, along an axis (uniaxial) or in any direction.
class PlateDesigns {
public:
    explicit PlateDesigns(unsigned seed) : random_(seed) {}

    NeutralAxisSolver::Input next()
    {
        NeutralAxisSolver::Input in;
        const double length = whole(300, 1500), width = whole(300, length);
        in.a = length / 20;
        in.b = width / 20;
        in.n = uniform(6, 10);
        in.N = uniform(10, 2000) * 1000 / 9.80665;
        if (uniform(0, 1) < 0.5) symmetricBolts(in);
        else singleBolts(in, static_cast<int>(whole(1, 6)));
        const double halfDiagonal = std::hypot(in.a, in.b);
        const double distance = uniform(0.2, 3) * halfDiagonal;
        const double pi = std::acos(-1.0);
        const double direction = uniform(0, 1) < 0.25 ? whole(0, 3) * pi / 2 : uniform(-pi, pi);
        in.xN = distance * std::cos(direction);
        in.yN = distance * std::sin(direction);
        return in;
    }

private:
    double uniform(double from, double to) { return std::uniform_real_distribution<double>(from, to)(random_); }
    double whole(double from, double to) { return std::round(uniform(from - 0.5, to + 0.5 - 1e-9)); }

    // A bolt position in cm, entered in whole mm within the plate.
    double position(double half) { return whole(-9.5 * half, 9.5 * half) / 10; }

    double boltArea()
    {
        const auto& size = kBoltSizes[static_cast<std::size_t>(whole(0, 7))];  // M12 to M48
        return size.coreArea;
    }

    void addBolt(NeutralAxisSolver::Input& in, double x, double y, double As)
    {
        ++in.bolts;
        in.x[in.bolts] = x;
        in.y[in.bolts] = y;
        in.As[in.bolts] = As;
    }

    // One or two groups: a pair mirrored about the x axis, one about the y axis, or four.
    void symmetricBolts(NeutralAxisSolver::Input& in)
    {
        const int groups = static_cast<int>(whole(1, 2));
        for (int g = 0; g < groups; ++g) {
            const double x = position(in.a), y = position(in.b), As = boltArea();
            switch (static_cast<int>(whole(0, 2))) {
            case 0:
                addBolt(in, x, std::fabs(y), As);
                addBolt(in, x, -std::fabs(y), As);
                break;
            case 1:
                addBolt(in, std::fabs(x), y, As);
                addBolt(in, -std::fabs(x), y, As);
                break;
            default:
                for (double sx : {1.0, -1.0})
                    for (double sy : {1.0, -1.0}) addBolt(in, sx * std::fabs(x), sy * std::fabs(y), As);
            }
        }
    }

    void singleBolts(NeutralAxisSolver::Input& in, int count)
    {
        for (int i = 0; i < count; ++i) addBolt(in, position(in.a), position(in.b), boltArea());
    }

    std::mt19937_64 random_;
};

// The load point lies inside the core of the plate: the whole plate is compressed.
inline bool insideCore(const NeutralAxisSolver::Input& in)
{
    return std::fabs(in.xN) / (in.a / 3) + std::fabs(in.yN) / (in.b / 3) <= 1;
}

}  // namespace morvo::test
