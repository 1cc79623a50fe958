/*
 * Draws single load cases with Szkic_przypadku and checks the recorded shapes, each kind of line
 * picked out by the pen that drew it. The hatch must fill the compressed zone without crossing the
 * plate's edges or the neutral axis. The outline is drawn over the hatch, then the red axis and
 * points with their labels, then the dash-dot centre lines, in a window scaled equally both ways.
 * The fixture keeps one MorvoK for case 2, and drawCase fills its zone type, orientation and
 * points A and B before each drawing. The last tests solve real cases with LoadCaseAnalysis first,
 * so the sketch is checked against the solver's own axis, and check the text of A and B written
 * into the report.
 */
#include "calc/load_case_analysis.h"
#include "dialogs/scripted_dialogs.h"
#include "report/case_sketch.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

namespace morvo {
namespace {

constexpr double kEps = 1e-6;
// Each kind of line is found by its pen alone, so a change of colour, width or style in the sketch
// makes these lookups come back empty.
const Pen kHatchPen{{192, 192, 192}, 3, LineStyle::Solid};
const Pen kOutlinePen{{0, 0, 0}, 2, LineStyle::Solid};
const Pen kAxisPen{{255, 0, 0}, 1, LineStyle::Solid};
const Pen kCentrePen{{0, 128, 128}, 1, LineStyle::DashDot};

// The compressed corner of each orientation on a 1200 x 800 mm plate.
Point corner(int orientation)
{
    // Orientations 1 and 2 put the corner on the right and odd orientations at the top: 1 gives
    // (600, 400), 2 gives (600, -400), 3 gives (-600, 400) and 4 gives (-600, -400).
    return {orientation <= 2 ? 600.0 : -600.0, orientation % 2 == 1 ? 400.0 : -400.0};
}

// Points A and B, in mm, on the edges each zone type puts them on.
std::pair<Point, Point> pointsOf(int zone, Point c)
{
    // The corner's coordinates are scaled so the points move with the orientation; with the corner
    // (600, 400), zone 1 gives A (300, 400) on y = cy and B (600, 100) on x = cx, zones 2 and 3
    // reach from edge to opposite edge, and zone 4 gives A (-600, -200) and B (150, -400), cutting
    // off only the far corner.
    switch (zone) {
    case 1: return {{c.x * 0.5, c.y}, {c.x, c.y * 0.25}};
    case 2: return {{-600, c.y * 0.2}, {600, -c.y * 0.5}};
    case 3: return {{c.x * 0.3, -400}, {-c.x * 0.2, 400}};
    default: return {{-c.x, -c.y * 0.5}, {c.x * 0.25, -c.y}};
    }
}

class CaseSketch : public ::testing::Test {
protected:
    CaseSketch()
    {
        // The sketch's pixel size, against which the scaling test compares the user window's width
        // and height.
        picture.setSize(kCaseSketchWidth, kCaseSketchHeight);
        // The label ends with "A(", the same text the point test's expected string continues from.
        k.Teksty[45] = "Położenie osi obojętnej [mm]: A(";
        // With case 2, slot 1 of Opis_AB is the one the last test expects filled, while slots 0
        // and 2 must stay empty.
        k.Nr_przyp = 2;
        setPlate(1200, 800);
    }

    void setPlate(double lengthMm, double widthMm)
    {
        // MorvoK holds lengths in centimetres and the tests speak in millimetres, so 1200 mm is
        // stored as 120 cm.
        k.Lx_cm = static_cast<Single>(lengthMm / 10);
        k.Ly_cm = static_cast<Single>(widthMm / 10);
    }

    void setPoints(double xA, double yA, double xB, double yB)
    {
        // The points go into the current case's slot, the one Szkic_przypadku reads.
        const int n = k.Nr_przyp;
        k.XA[n] = static_cast<Single>(xA / 10);
        k.YA[n] = static_cast<Single>(yA / 10);
        k.XB[n] = static_cast<Single>(xB / 10);
        k.YB[n] = static_cast<Single>(yB / 10);
    }

    Point drawCase(int zone, int orientation)
    {
        const Point c = corner(orientation);
        const auto [a, b] = pointsOf(zone, c);
        k.Typ_strefy[k.Nr_przyp] = static_cast<Integer>(zone);
        k.Typ_orient[k.Nr_przyp] = static_cast<Integer>(orientation);
        setPoints(a.x, a.y, b.x, b.y);
        // Clearing drops the previous drawing's shapes, so linesWith sees only this case's lines.
        picture.Cls();
        Szkic_przypadku(picture, k, report);
        return c;
    }

    std::vector<LineShape> linesWith(const Pen& pen) const
    {
        std::vector<LineShape> found;
        // Shapes are scanned in drawing order, and the returned lines keep it; the last-hatch-line
        // and outline tests depend on that order.
        for (const Shape& shape : picture.drawing())
            if (const auto* line = std::get_if<LineShape>(&shape.figure); line && line->pen == pen)
                found.push_back(*line);
        return found;
    }

    MorvoK k;
    ReportText report;
    Canvas picture;
};

// Positive on the corner's side of the line from A to B.
double sideOfAxis(Point a, Point b, Point p, Point corner)
{
    // cross is twice the signed area of A, B and q, so its sign tells on which side of line AB q
    // lies; multiplying by the corner's sign makes the corner's side positive for either direction
    // of AB.
    const auto cross = [&](Point q) { return (b.x - a.x) * (q.y - a.y) - (b.y - a.y) * (q.x - a.x); };
    return cross(p) * (cross(corner) > 0 ? 1 : -1);
}

TEST_F(CaseSketch, HatchLinesStayInsideThePlateAndTheCompressedZone)
{
    // All sixteen pairs of zone type and orientation.
    for (int zone = 1; zone <= 4; ++zone)
        for (int orientation = 1; orientation <= 4; ++orientation) {
            SCOPED_TRACE(testing::Message() << "zone " << zone << ", orientation " << orientation);
            const Point c = drawCase(zone, orientation);
            const auto [a, b] = pointsOf(zone, c);
            const auto hatch = linesWith(kHatchPen);
            // Zone 4 hatches most of the plate and needs at least 40 lines; the other zones need
            // at least 20.
            EXPECT_GE(hatch.size(), zone == 4 ? 40u : 20u);
            for (const LineShape& line : hatch)
                for (const Point& end : {line.from, line.to}) {
                    // Ends may touch the edges and the axis within kEps but not cross them.
                    EXPECT_LE(std::fabs(end.x), 600 + kEps);
                    EXPECT_LE(std::fabs(end.y), 400 + kEps);
                    EXPECT_GE(sideOfAxis(a, b, end, c), -kEps) << end.x << ", " << end.y;
                }
        }
}

TEST_F(CaseSketch, TheLastHatchLineLiesWhereTheZoneEnds)
{
    for (int zone = 1; zone <= 4; ++zone)
        for (int orientation = 1; orientation <= 4; ++orientation) {
            SCOPED_TRACE(testing::Message() << "zone " << zone << ", orientation " << orientation);
            const Point c = drawCase(zone, orientation);
            const auto hatch = linesWith(kHatchPen);
            ASSERT_FALSE(hatch.empty());
            const LineShape& last = hatch.back();
            switch (zone) {
            case 1:  // shrinks to the corner
                EXPECT_EQ(last.from, c);
                EXPECT_EQ(last.to, c);
                break;
            case 2:  // the edge y = cy
                EXPECT_EQ(last.from, (Point{-600, c.y}));
                EXPECT_EQ(last.to, (Point{600, c.y}));
                break;
            case 3:  // the edge x = cx
                EXPECT_EQ(last.from, (Point{c.x, -400}));
                EXPECT_EQ(last.to, (Point{c.x, 400}));
                break;
            default:  // the diagonal; the fan over the half plate before it ends in the corner
                EXPECT_EQ(last.from, (Point{-c.x, c.y}));
                EXPECT_EQ(last.to, (Point{c.x, -c.y}));
                // The fan's collapsed line at the corner must come before the diagonal that closes
                // the list.
                EXPECT_TRUE(std::any_of(hatch.begin(), hatch.end() - 1, [&](const LineShape& line) {
                    return line.from == c && line.to == c;
                }));
            }
        }
}

TEST_F(CaseSketch, ScalesTheTighterDirectionWithFivePercentSpare)
{
    struct Plate {
        double length, width;
        bool lengthLimits;
    };
    // One plate where the length sets the scale and one where the width does.
    for (const Plate plate : {Plate{1200, 400, true}, Plate{600, 800, false}}) {
        SCOPED_TRACE(testing::Message() << plate.length << " x " << plate.width);
        setPlate(plate.length, plate.width);
        drawCase(1, 1);
        const UserWindow w = picture.window();
        // one millimetre of the plate is as long across as down, the origin in the middle
        EXPECT_NEAR(w.width / kCaseSketchWidth, -w.height / kCaseSketchHeight, kEps);
        // Left and top at minus half the width and height put (0, 0) in the middle, and with the
        // negative height the top is at plus half the plate's drawn height.
        EXPECT_NEAR(w.left, -w.width / 2, kEps);
        EXPECT_NEAR(w.top, -w.height / 2, kEps);
        if (plate.lengthLimits) {
            // The limiting direction gets exactly 5 percent spare, 1.05 x 1200 = 1260 mm across,
            // and the other direction, at the same scale, then has more.
            EXPECT_NEAR(w.width, 1.05 * plate.length, kEps);
            EXPECT_GT(-w.height, 1.05 * plate.width);
        } else {
            EXPECT_NEAR(-w.height, 1.05 * plate.width, kEps);
            EXPECT_GT(w.width, 1.05 * plate.length);
        }
    }
}

TEST_F(CaseSketch, DrawsOutlineAxisPointsLabelsAndCentreLines)
{
    drawCase(1, 1);  // A (300, 400), B (600, 100)
    const Drawing& drawing = picture.drawing();

    const auto outline = linesWith(kOutlinePen);
    // The outline runs round the plate from (-600, -400) anticlockwise, each line starting where
    // the one before ended.
    ASSERT_EQ(outline.size(), 4u);
    const std::vector<Point> corners = {{-600, -400}, {600, -400}, {600, 400}, {-600, 400}};
    for (std::size_t i = 0; i < 4; ++i) {
        EXPECT_EQ(outline[i].from, corners[i]);
        EXPECT_EQ(outline[i].to, corners[(i + 1) % 4]);
    }
    // the outline is drawn over the hatch
    const auto firstOutline = std::find_if(drawing.begin(), drawing.end(), [](const Shape& s) {
        const auto* line = std::get_if<LineShape>(&s.figure);
        return line && line->pen == kOutlinePen;
    });
    // The first outline line comes right after as many shapes as there are hatch lines, which
    // holds when the whole hatch is drawn first.
    EXPECT_EQ(firstOutline - drawing.begin(), static_cast<std::ptrdiff_t>(linesWith(kHatchPen).size()));

    const auto axis = linesWith(kAxisPen);
    ASSERT_EQ(axis.size(), 1u);
    EXPECT_EQ(axis[0].from, (Point{300, 400}));
    EXPECT_EQ(axis[0].to, (Point{600, 100}));

    std::vector<CircleShape> circles;
    std::vector<TextShape> texts;
    for (const Shape& shape : drawing) {
        if (const auto* circle = std::get_if<CircleShape>(&shape.figure)) circles.push_back(*circle);
        if (const auto* text = std::get_if<TextShape>(&shape.figure)) texts.push_back(*text);
    }
    // One circle and one label for each of A and B, in that order.
    ASSERT_EQ(circles.size(), 2u);
    ASSERT_EQ(texts.size(), 2u);
    const Rgb red{255, 0, 0};
    const std::vector<std::pair<Point, std::string>> points = {{{300, 400}, "A"}, {{600, 100}, "B"}};
    for (std::size_t i = 0; i < 2; ++i) {
        EXPECT_EQ(circles[i].centre, points[i].first);
        EXPECT_EQ(circles[i].radius, 20);
        EXPECT_EQ(circles[i].fill, red);
        EXPECT_EQ(circles[i].pen.color, red);
        EXPECT_EQ(texts[i].text, points[i].second);
        // Each label stands at three quarters of its point's coordinates, towards the centre: A
        // (300, 400) is labelled at (225, 300).
        EXPECT_EQ(texts[i].at, (Point{0.75 * points[i].first.x, 0.75 * points[i].first.y}));
        EXPECT_EQ(texts[i].color, red);
    }

    // The centre lines run 5 percent past the plate's half sizes, 1.05 x 600 = 630 and 1.05 x 400
    // = 420, from right to left and from top to bottom.
    const auto centre = linesWith(kCentrePen);
    ASSERT_EQ(centre.size(), 2u);
    EXPECT_EQ(centre[0].from, (Point{630, 0}));
    EXPECT_EQ(centre[0].to, (Point{-630, 0}));
    EXPECT_EQ(centre[1].from, (Point{0, 420}));
    EXPECT_EQ(centre[1].to, (Point{0, -420}));

    // After the sketch the canvas is left with solid lines, the hatch grey as fore colour and a
    // white fill.
    EXPECT_EQ(picture.DrawStyle, LineStyle::Solid);
    EXPECT_EQ(picture.ForeColor, (Rgb{192, 192, 192}));
    EXPECT_EQ(picture.FillColor, (Rgb{255, 255, 255}));
}

// Solved cases on a 1200 x 1000 mm plate, n = 7: their axis ends lie on the edges that their
// zone type names, and the sketch hatches their own compressed corner.
TEST_F(CaseSketch, SolvedCasesPutTheirAxisEndsOnTheEdgesOfTheirZoneAndHatchTheirCompressedCorner)
{
    struct Case {
        const char* name;
        double N, M1, M2;
        bool oneBolt;     // one M24 at (500, −450) mm, else four M24 at (±500, ±400) mm
        int type, orientation;
    };
    const Case cases[] = {
        {"the axis below the eccentricity direction, beta 11.3 degrees", 200, 150, 30, false, 3, 1},
        {"corner triangle", 100, 60, 50, false, 1, 1},
        {"across the length", 200, 30, 150, false, 2, 1},
        {"all but the opposite corner", 1000, 150, 130, false, 4, 1},
        {"negative moments", 200, -30, -150, false, 2, 4},
        // The moments point at (600, 500), but the one bolt turns the axis below 0 degrees.
        {"off symmetry, the axis outside 0 to 90 degrees", 100, 200, 17.5, true, 1, 2},
    };
    // A 1200 x 1000 mm plate, so the corners below use y = ±500.
    setPlate(1200, 1000);
    k.n_Eb = 7;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        k.Liczba_srub = c.oneBolt ? 1 : 4;
        const double xs[] = {50, -50, 50, -50}, ys[] = {40, 40, -40, -40};
        for (int i = 1; i <= k.Liczba_srub; ++i) {
            k.Sr_x[i] = static_cast<Single>(c.oneBolt ? 50 : xs[i - 1]);
            k.Sr_y[i] = static_cast<Single>(c.oneBolt ? -45 : ys[i - 1]);
            k.Sr_As[i] = 3.53;
        }
        const int n = k.Nr_przyp;
        k.Obc_N[n] = static_cast<Single>(c.N);
        // The same axial force in kilogram-force: 200 kN gives 200000 / 9.80665, about 20394.
        k.Obc_NkG[n] = static_cast<Single>(c.N * 1000 / 9.80665);
        k.Obc_M1[n] = c.M1;
        k.Obc_M2[n] = c.M2;
        // The starting orientation follows the moments' signs: 1 when both are positive, plus 1
        // for M2 < 0 and plus 2 for M1 < 0, so negative M1 and M2 give 4; the solver may still
        // change it, as the off-symmetry case expects 2.
        k.Typ_orient[n] = static_cast<Integer>(1 + (c.M2 < 0) + 2 * (c.M1 < 0));
        // Cleared before solving; the assertion after it checks the plate came out only partly
        // compressed, so that there is an axis to check.
        k.Calk_sc[n] = false;
        ScriptedMessageBox notices;
        LoadCaseAnalysis analysis(k, notices);
        analysis.Oblicz_przypadek();
        ASSERT_FALSE(analysis.Brak_rozwiazania());
        ASSERT_FALSE(k.Calk_sc[n]);
        EXPECT_EQ(k.Typ_strefy[n], c.type);
        EXPECT_EQ(k.Typ_orient[n], c.orientation);

        // The compressed corner as in corner(), but with this plate's half width of 500 mm.
        const Point corner{c.orientation <= 2 ? 600.0 : -600.0, c.orientation % 2 == 1 ? 500.0 : -500.0};
        // The solver leaves A and B in centimetres, so multiplying by 10 gives millimetres.
        const Point a{10.0 * k.XA[n], 10.0 * k.YA[n]}, b{10.0 * k.XB[n], 10.0 * k.YB[n]};
        // A thousandth of a millimetre allows for the single-precision values on an edge.
        constexpr double kOnEdge = 1e-3;
        // Type 1 puts A on the corner's horizontal edge and B on its vertical one, type 2 puts
        // them on both vertical edges, type 3 on both horizontal edges, and type 4 puts A on the
        // far vertical edge and B on the far horizontal one.
        switch (c.type) {
        case 1:
            EXPECT_NEAR(a.y, corner.y, kOnEdge);
            EXPECT_NEAR(b.x, corner.x, kOnEdge);
            break;
        case 2:
            EXPECT_NEAR(a.x, -corner.x, kOnEdge);
            EXPECT_NEAR(b.x, corner.x, kOnEdge);
            break;
        case 3:
            EXPECT_NEAR(a.y, corner.y, kOnEdge);
            EXPECT_NEAR(b.y, -corner.y, kOnEdge);
            break;
        default:
            EXPECT_NEAR(a.x, -corner.x, kOnEdge);
            EXPECT_NEAR(b.y, -corner.y, kOnEdge);
        }
        for (const Point& end : {a, b}) {
            EXPECT_LE(std::fabs(end.x), 600 + kOnEdge);
            EXPECT_LE(std::fabs(end.y), 500 + kOnEdge);
        }

        // The sketch is drawn from the solver's own points, and its hatch must stay on the
        // corner's side of that axis.
        picture.Cls();
        Szkic_przypadku(picture, k, report);
        const auto hatch = linesWith(kHatchPen);
        ASSERT_GE(hatch.size(), 20u);
        for (const LineShape& line : hatch)
            for (const Point& end : {line.from, line.to}) EXPECT_GE(sideOfAxis(a, b, end, corner), -kEps);
    }
}

TEST_F(CaseSketch, WritesThePointsWithTheirFloorValues)
{
    struct Row {
        Single xA, yA, xB, yB;  // cm, as the solver leaves them
        const char* expected;
    };
    const Row rows[] = {
        {-1.24f, 3.0f, 60.0f, -40.0f, "A(-13,30), B(600,-400)"},
        // 10 x 1.3 cm is 13 mm in single precision, not 12.99...
        {1.3f, 0.05f, -0.01f, 12.99f, "A(13,0), B(-1,129)"},
    };
    for (const Row& row : rows) {
        const int n = k.Nr_przyp;
        k.XA[n] = row.xA;
        k.YA[n] = row.yA;
        k.XB[n] = row.xB;
        k.YB[n] = row.yB;
        k.Typ_strefy[n] = 1;
        k.Typ_orient[n] = 1;
        // The points are written into slot n - 1 as whole millimetres rounded down: -1.24 cm is
        // -12.4 mm, written -13; -0.01 cm is -0.1 mm, written -1; 12.99 cm is 129.9 mm, written
        // 129.
        Szkic_przypadku(picture, k, report);
        EXPECT_EQ(report.Opis_AB[n - 1],
                  std::string("Położenie osi obojętnej [mm]: ") + row.expected);
    }
    // Only case 2's slot is written, and the slots either side stay empty.
    EXPECT_EQ(report.Opis_AB[0], "");
    EXPECT_EQ(report.Opis_AB[2], "");
}

}  // namespace
}  // namespace morvo
