/*
 * Renders each report picture onto a Canvas through the drawing function chosen by its file name,
 * then checks the canvas geometry. The window must be in tenths of a millimetre with y growing
 * upward, and the device size in twips from 12 pixels per millimetre. Every figure must lie inside
 * the window and the required labels must be present. Two further tests check which anchor drawing
 * shows the rib label and how many heavy edges each plate part draws.
 */
#include "canvas/picture_renderer.h"
#include "report/artwork.h"
#include "report/report_blocks.h"

#include <gtest/gtest.h>

#include <cmath>
#include <set>
#include <string>

namespace morvo {
namespace {

// A report picture by file name, with its printed size in mm and the labels it must at least show.
struct Picture {
    std::string name;
    double widthMm, heightMm;
    std::set<std::string> labels;  // labels the picture must show
};

// Runs every drawing function whose file name matches; a name that matches none leaves the canvas
// empty.
Canvas draw(const Picture& picture)
{
    Canvas canvas;
    if (picture.name == kGeneralDrawingFile)
        drawGeneralDrawing(canvas);
    for (const AnchorKind kind : kAnchorKinds)
        if (anchorDrawingFile(kind) == picture.name) drawAnchor(canvas, kind);
    for (int image = 1; image <= kPlateCaseDrawings; ++image)
        if (plateCaseDrawingFile(image) == picture.name) drawPlateCase(canvas, image);
    if (picture.name == kNoSketchPicture) drawWholePlateCompressed(canvas);
    if (picture.name == kRingForcesFile) drawRingForces(canvas);
    return canvas;
}

std::vector<Picture> pictures()
{
    return {
        {"Morvoogo2.BMP", 52.9, 34.7, {"N", "M", "V", "x", "y", "Lx", "Ly"}},
        {"Kotwa1.bmp", 91.5, 29.0, {"d", "Ld", "Lo", "Lh", "D", "Lcałk = Lo + Lh"}},
        {"Kotwa2.bmp", 91.5, 29.0, {"d", "Ld", "Lo", "a", "t", "Lcałk"}},
        {"Kotwa3.bmp", 91.5, 29.0, {"d", "Ld", "Lo", "a", "t", "L1", "Lcałk"}},
        {"Grbla1.bmp", 32.3, 35.5, {"S", "ca", "bs"}},
        {"Grbla2.bmp", 32.3, 29.3, {"L", "σs", "σe"}},
        {"Grbla3.bmp", 33.7, 22.3, {"l", "b", "σ"}},
        {"Grbla4.bmp", 33.7, 22.3, {"l", "b", "σ"}},
        {"Grbla5.bmp", 33.7, 22.3, {"l", "b", "σ"}},
        {"Grbla6.bmp", 33.7, 22.3, {"S", "2a", "a", "b", "c"}},
        {"Grbla7.bmp", 33.7, 22.3, {"S", "2a", "a", "b", "c"}},
        {"gkrys0.bmp", 41.1, 27.9, {}},
        {"Sily.bmp", 59.5, 76.3, {"N", "M", "V", "Rz", "Rw", "R"}},
    };
}

// Every figure lies on the picture, in its user window of tenths of a millimetre.
TEST(Artwork, DrawsEachPictureWithinItsSizeWithItsLabels)
{
    for (const Picture& picture : pictures()) {
        SCOPED_TRACE(picture.name);
        const Canvas canvas = draw(picture);
        // For Morvoogo2.BMP at 52.9 × 34.7 mm the window is 529 × 347 units, and the device is
        // round(634.8) = 635 by round(416.4) = 416 pixels, each counted in twips.
        const double width = picture.widthMm * 10, height = picture.heightMm * 10;
        // The top is the full height and the height is negative, so y counts up from the bottom
        // edge.
        EXPECT_EQ(canvas.window(), (UserWindow{0, height, width, -height}));
        EXPECT_EQ(canvas.deviceWidth(), std::round(picture.widthMm * 12) * kTwipsPerPixel);
        EXPECT_EQ(canvas.deviceHeight(), std::round(picture.heightMm * 12) * kTwipsPerPixel);

        // A point passes when it lies within the window shrunk by margin on each side; a circle
        // uses its radius as the margin.
        const auto inside = [&](Point p, double margin = 0) {
            EXPECT_TRUE(p.x - margin >= 0 && p.x + margin <= width && p.y - margin >= 0 &&
                        p.y + margin <= height)
                << p.x << ", " << p.y;
        };
        std::set<std::string> labels;
        for (const Shape& shape : canvas.drawing()) {
            if (const auto* line = std::get_if<LineShape>(&shape.figure)) {
                inside(line->from);
                inside(line->to);
            } else if (const auto* box = std::get_if<BoxShape>(&shape.figure)) {
                inside(box->corner);
                inside(box->opposite);
            } else if (const auto* circle = std::get_if<CircleShape>(&shape.figure)) {
                inside(circle->centre, circle->radius);
            } else if (const auto* text = std::get_if<TextShape>(&shape.figure)) {
                // the upper left corner, with room for a line of small letters
                inside(text->at);
                // 10 units right and 18 down is 1 mm by 1.8 mm.
                inside({text->at.x + 10, text->at.y - 18});
                labels.insert(text->text);
            }
        }
        // Extra labels are allowed; only the listed ones must appear.
        for (const std::string& label : picture.labels) EXPECT_TRUE(labels.count(label)) << label;
    }
}

TEST(Artwork, OnlyTheLargePlateAnchorShowsItsRib)
{
    for (const AnchorKind kind : kAnchorKinds) {
        Canvas canvas;
        drawAnchor(canvas, kind);
        bool rib = false;
        for (const Shape& shape : canvas.drawing())
            if (const auto* text = std::get_if<TextShape>(&shape.figure)) rib |= text->text == "L1";
        EXPECT_EQ(rib, kind == AnchorKind::LargePlate);
    }
}

// The plate parts show their supported or fixed edges as heavy lines: four, three and two for
// the pressed parts, three and two for the anchored ones.
TEST(Artwork, PlatePartsShowTheirSupportedEdges)
{
    // Pairs of plate image number and expected count of heavy edges, a heavy edge being a line
    // drawn with pen width 3.
    const std::pair<int, int> edges[] = {{3, 4}, {4, 3}, {5, 2}, {6, 3}, {7, 2}};
    for (const auto& [image, expected] : edges) {
        Canvas canvas;
        drawPlateCase(canvas, image);
        int heavy = 0;
        for (const Shape& shape : canvas.drawing())
            if (const auto* line = std::get_if<LineShape>(&shape.figure)) heavy += line->pen.width == 3;
        EXPECT_EQ(heavy, expected) << "image " << image;
    }
}

}  // namespace
}  // namespace morvo
