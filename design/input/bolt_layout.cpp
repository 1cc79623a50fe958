/*
 * Keeps the bolt arrays of MorvoK and checks proposed layouts before they are applied. Slots run
 * from 1 to Liczba_srub. Positions in mm are held in Sr_xmm and Sr_ymm, a tenth of them in Sr_x
 * and Sr_y, and the diameter in Sr_fi. Each check builds a Layout of circles holding the present
 * bolts, with the proposed ones appended or moved to the end, and first marks where the proposed
 * ones begin. refusalOf tests those circles against the plate edges when a size is known, then for
 * overlap with every circle before them, and returns the first message. The mutators check nothing
 * themselves, so callers run the matching refusal first.
 */
#include "input/bolt_layout.h"

#include "format/number_format.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <utility>
#include <vector>

namespace morvo {

namespace {

std::vector<std::pair<Integer, Integer>> positions(BoltPattern pattern, Integer x, Integer y)
{
    // The mirrored patterns use absolute values, so the sign the user types does not matter. For
    // example, Four from (-100, 50) gives (100, 50), (-100, 50), (100, -50) and (-100, -50).
    const auto ax = static_cast<Integer>(std::abs(x)), ay = static_cast<Integer>(std::abs(y));
    switch (pattern) {
    case BoltPattern::One: return {{x, y}};
    case BoltPattern::PairAboutX: return {{x, ay}, {x, static_cast<Integer>(-ay)}};
    case BoltPattern::PairAboutY: return {{ax, y}, {static_cast<Integer>(-ax), y}};
    case BoltPattern::Four:
        return {{ax, ay},
                {static_cast<Integer>(-ax), ay},
                {ax, static_cast<Integer>(-ay)},
                {static_cast<Integer>(-ax), static_cast<Integer>(-ay)}};
    }
    // This is reached only for a value outside the listed enumerators, and gives no bolts.
    return {};
}

void copyBolt(MorvoK& k, int to, int from)
{
    k.Sr_xmm[to] = k.Sr_xmm[from];
    k.Sr_ymm[to] = k.Sr_ymm[from];
    k.Sr_x[to] = k.Sr_x[from];
    k.Sr_y[to] = k.Sr_y[from];
    k.Sr_fi[to] = k.Sr_fi[from];
}

// A bolt as a circle in mm, with its number.
struct Circle {
    double x, y, d;
    int number;
};

std::vector<Circle> presentBolts(const MorvoK& k)
{
    std::vector<Circle> bolts;
    for (int i = 1; i <= k.Liczba_srub; ++i)
        bolts.push_back({k.Sr_xmm[i], k.Sr_ymm[i], static_cast<double>(k.Sr_fi[i]), i});
    return bolts;
}

// A layout to check: the bolts from first on are the ones added or changed.
struct Layout {
    std::vector<Circle> bolts;
    std::size_t first;
};

// The first bolt from first on that lies on one before it.
std::optional<std::string> firstOverlap(const Layout& layout)
{
    const auto& bolts = layout.bolts;
    for (std::size_t j = layout.first; j < bolts.size(); ++j) {
        for (std::size_t i = 0; i < j; ++i) {
            const Circle &a = bolts[j], &b = bolts[i];
            // The comparison is strict, so touching circles pass. For example, two M24 bolts with
            // centres exactly 24 mm apart are accepted.
            if (std::hypot(a.x - b.x, a.y - b.y) < (a.d + b.d) / 2)
                return "Śruba nr " + std::to_string(a.number) + " nachodziłaby na śrubę nr " +
                       std::to_string(b.number) + ": odległość ich środków jest mniejsza od sumy promieni.";
        }
    }
    return std::nullopt;
}

// The bolt's refusal when along one axis it passes the plate's edge, whose side is named.
std::optional<std::string> beyondEdge(const Circle& bolt, double position, const char* axis, const char* side,
                                      double plateSide)
{
    // Example: with Lx 400 and an M24 bolt the limit is 200 - 12 = 188, so x may run from -188 to
    // 188.
    const double limit = plateSide / 2 - bolt.d / 2;
    const std::string name = "Śruba nr " + std::to_string(bolt.number) + " (M" + numberText(bolt.d) + ")";
    // A negative limit means the diameter alone is wider than that plate side, whatever the
    // position.
    if (limit < 0)
        return name + " nie mieści się na płycie: jej średnica jest większa od " + side + " = " +
               numberText(plateSide) + " mm.";
    if (std::fabs(position) > limit)
        return name + " musi leżeć cała na płycie: jej współrzędna " + axis + " musi wynosić od " +
               numberText(-limit) + " do " + numberText(limit) + " mm.";
    return std::nullopt;
}

std::optional<std::string> firstOffPlate(const Layout& layout, const PlateSize& plate)
{
    for (std::size_t j = layout.first; j < layout.bolts.size(); ++j) {
        const Circle& bolt = layout.bolts[j];
        if (auto refusal = beyondEdge(bolt, bolt.x, "x", "Lx", plate.length)) return refusal;
        if (auto refusal = beyondEdge(bolt, bolt.y, "y", "Ly", plate.width)) return refusal;
    }
    return std::nullopt;
}

std::optional<std::string> refusalOf(const Layout& layout, const std::optional<PlateSize>& plate)
{
    // The edge check runs first, so a bolt that is both off the plate and overlapping is reported
    // for the edge.
    if (plate)
        if (auto refusal = firstOffPlate(layout, *plate)) return refusal;
    return firstOverlap(layout);
}

// The cast truncates toward zero.
std::string wholeText(Single value) { return std::to_string(static_cast<long>(value)); }

}  // namespace

// The pattern is expanded at the origin only to count it; for example, Four gives 4.
int boltsOf(BoltPattern pattern) { return static_cast<int>(positions(pattern, 0, 0).size()); }

void addBolts(MorvoK& k, BoltPattern pattern, Integer x, Integer y, Integer diameter)
{
    for (const auto& [bx, by] : positions(pattern, x, y)) {
        // Slots are 1-based and filled in order. With 3 bolts present, the first new bolt goes to
        // slot 4.
        const int slot = ++k.Liczba_srub;
        k.Sr_xmm[slot] = bx;
        k.Sr_ymm[slot] = by;
        // Example: 350 mm is stored as 35.
        k.Sr_x[slot] = static_cast<Single>(bx) / 10;
        k.Sr_y[slot] = static_cast<Single>(by) / 10;
        k.Sr_fi[slot] = diameter;
    }
}

std::optional<std::string> refusalOfAdding(const MorvoK& k, const std::optional<PlateSize>& plate,
                                           BoltPattern pattern, Integer x, Integer y, Integer diameter)
{
    // first is set to the present count, so only the new bolts are checked. Each is checked
    // against all earlier bolts, including earlier bolts of the same pattern. They are numbered as
    // the slots they would take; with 3 present, those are 4, 5 and so on.
    Layout layout{presentBolts(k), static_cast<std::size_t>(k.Liczba_srub)};
    for (const auto& [bx, by] : positions(pattern, x, y))
        layout.bolts.push_back({static_cast<double>(bx), static_cast<double>(by), static_cast<double>(diameter),
                                static_cast<int>(layout.bolts.size()) + 1});
    return refusalOf(layout, plate);
}

std::optional<std::string> refusalOfDiameterChange(const MorvoK& k, const std::optional<PlateSize>& plate,
                                                   int number, Integer diameter)
{
    Layout layout{presentBolts(k), 0};
    auto& bolts = layout.bolts;
    if (number < 0) {
        // Every diameter changes, so first stays 0. Every bolt is then checked for the edges and
        // against each bolt before it.
        for (Circle& bolt : bolts) bolt.d = diameter;
        return refusalOf(layout, plate);
    }
    // The changed bolt last, so that it is the one checked against every other.
    std::rotate(bolts.begin() + number - 1, bolts.begin() + number, bolts.end());
    bolts.back().d = diameter;
    layout.first = bolts.size() - 1;
    return refusalOf(layout, plate);
}

std::optional<std::string> refusalOfLayout(const MorvoK& k, const PlateSize& plate)
{
    return refusalOf({presentBolts(k), 0}, plate);
}

void removeBolt(MorvoK& k, int number)
{
    // number must lie within 1..Liczba_srub; askBoltNumber ensures this. Each later bolt is copied
    // one slot down. The old values in the last slot stay beyond the reduced count.
    for (int j = number; j < k.Liczba_srub; ++j) copyBolt(k, j, j + 1);
    --k.Liczba_srub;
}

void removeAllBolts(MorvoK& k)
{
    for (int slot = 1; slot <= MorvoK::kMaxBolts; ++slot) {
        k.Sr_x[slot] = k.Sr_y[slot] = 0;
        k.Sr_fi[slot] = 0;
    }
    k.Liczba_srub = 0;
}

std::string boltLine(const MorvoK& k, int number)
{
    return std::to_string(number) + ".   M" + std::to_string(k.Sr_fi[number]) + "  x=" +
           wholeText(k.Sr_xmm[number]) + " mm  y=" + wholeText(k.Sr_ymm[number]) + " mm";
}

std::string Lista_srub(MorvoK& k)
{
    std::string list;
    for (int i = 1; i <= k.Liczba_srub; ++i) {
        // The line is also stored in Linie_srub, which is why k is not const.
        k.Linie_srub[i] = boltLine(k, i);
        list += k.Linie_srub[i] + "\r\n";
    }
    return list;
}

}  // namespace morvo
