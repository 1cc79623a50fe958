/*
 * Tests Rysuj_P3, which draws the plate preview into Picture3. It reads the typed plate sizes into
 * k, sets the canvas user window in millimetres, and draws the plate box, the axes, a scale bar
 * and each bolt with its number. PlatePreview puts sizes straight into the text fields, adds bolts
 * to k's 1-based bolt arrays, and collects drawn shapes by type so tests can check positions in
 * user units.
 */
#include "morvo3_fixture.h"

#include "canvas/picture_renderer.h"

#include <algorithm>
#include <cmath>

namespace morvo {
namespace {

using test::Morvo3Test;

class PlatePreview : public Morvo3Test {
protected:
    // The texts are set directly, so nothing is taken until Rysuj_P3 reads them.
    Morvo3& startWithPlate(const char* length, const char* width)
    {
        writeLanguage("Morvopl.txt");
        Morvo3& f = start();
        f.Text3.Text = length;
        f.Text4.Text = width;
        return f;
    }

    // Bolts are numbered from 1, so the count is raised before use. Sr_x and Sr_y hold
    // centimetres: -450 mm becomes -45.
    void addBolt(Single xMm, Single yMm, Integer diameter)
    {
        const int i = ++k.Liczba_srub;
        k.Sr_x[i] = xMm / 10;
        k.Sr_y[i] = yMm / 10;
        k.Sr_fi[i] = diameter;
    }

    // Keeps the shapes of one figure type in drawing order.
    template <typename T>
    std::vector<T> figures() const
    {
        std::vector<T> found;
        for (const Shape& shape : form->Picture3.canvas().drawing())
            if (const auto* figure = std::get_if<T>(&shape.figure)) found.push_back(*figure);
        return found;
    }

    // The static vector keeps the matches alive, so the pointer returned stays valid until the
    // next call of text.
    const TextShape* text(const std::string& content) const
    {
        static std::vector<TextShape> texts;
        texts = figures<TextShape>();
        const auto it = std::find_if(texts.begin(), texts.end(),
                                     [&](const TextShape& t) { return t.text == content; });
        return it == texts.end() ? nullptr : &*it;
    }

    // Half the user window width is the drawing's extent from the centre, in millimetres.
    double halfWidth() const { return form->Picture3.canvas().window().width / 2; }
};

TEST_F(PlatePreview, DrawsThePlateToFillItsShareOfThePicture)
{
    Morvo3& f = startWithPlate("1200", "600");
    f.Rysuj_P3();
    const UserWindow window = f.Picture3.canvas().window();
    // The plate's length limits first: it spans 1/1.3 of the picture's width.
    EXPECT_NEAR(window.width, 1200 * 1.3, 1e-9);
    // The window height is negative, so user y grows upward, and the window keeps the picture's
    // aspect ratio.
    EXPECT_NEAR(window.width / window.height, -f.Picture3.Width / f.Picture3.Height, 1e-6);
    // 1200 * 1.3 = 1560 wide, so the window starts at -780.
    EXPECT_NEAR(window.left, -780, 1e-9);

    const auto boxes = figures<BoxShape>();
    ASSERT_EQ(boxes.size(), 1u);
    // The plate box is centred on the origin with corners at plus and minus half its size: 600 by
    // 300.
    EXPECT_EQ(boxes[0].corner, (Point{600, 300}));
    EXPECT_EQ(boxes[0].opposite, (Point{-600, -300}));
    EXPECT_EQ(boxes[0].pen, (Pen{{0, 0, 0}, 2, LineStyle::Solid}));

    const auto lines = figures<LineShape>();
    // The four dash-dot axes all start at the origin.
    const auto axes = std::count_if(lines.begin(), lines.end(), [](const LineShape& line) {
        return line.pen == Pen{{0, 128, 128}, 1, LineStyle::DashDot} && line.from == Point{0, 0};
    });
    EXPECT_EQ(axes, 4);
    ASSERT_NE(text("100 mm"), nullptr);
    // The scale label starts 0.94 of the half width left of centre: -733.2.
    EXPECT_NEAR(text("100 mm")->at.x, -0.94 * 780, 1e-9);
    // The label's line of 8 points (1.2 x 160 twips) ends above the bar's dots.
    const double halfH = -window.height / 2, userPerTwip = halfH * 2 / f.Picture3.Height;
    // The bar's dots reach 0.02 of the half width, 15.6, above the bar.
    const double barY = -0.92 * halfH, dotTop = barY + 0.02 * 780;
    EXPECT_GT(text("100 mm")->at.y - 192 * userPerTwip, dotTop);
    EXPECT_EQ(k.Lx_mm, 1200);
    EXPECT_EQ(k.Ly_mm, 600);
}

// A 3000 mm plate gets a 1000 mm scale step and a 100 by 60 mm plate a 50 mm step.
TEST_F(PlatePreview, TheScaleBarStepFollowsThePictureSpan)
{
    Morvo3& f = startWithPlate("3000", "800");
    f.Rysuj_P3();
    EXPECT_NE(text("1000 mm"), nullptr);
    f.Text3.Text = "100";
    f.Text4.Text = "60";
    f.Rysuj_P3();
    EXPECT_NE(text("50 mm"), nullptr);
}

// A bolt at -800 leaves the half width at 780. One at +800 widens it to 1600 * 1.3 / 2 = 1040,
// twice the bolt's x times 1.3 over two.
TEST_F(PlatePreview, OnlyBoltsOnThePositiveSideWidenTheExtent)
{
    Morvo3& f = startWithPlate("1200", "600");
    addBolt(-800, 0, 24);
    f.Rysuj_P3();
    EXPECT_NEAR(halfWidth(), 780, 1e-9);
    addBolt(800, 0, 24);
    f.Rysuj_P3();
    EXPECT_NEAR(halfWidth(), 1600 * 1.3 / 2, 1e-9);
}

TEST_F(PlatePreview, DrawsEachBoltWithItsNumberInRed)
{
    Morvo3& f = startWithPlate("1200", "800");
    // Ten bolts of 30 mm at x from -450 to 450 in steps of 100, all at y 300.
    for (int i = 0; i < 10; ++i) addBolt(-450 + 100 * i, 300, 30);
    f.Rysuj_P3();
    const auto circles = figures<CircleShape>();
    // circles[11] is the tenth bolt, at 450; its radius 15 is half the diameter, and its number
    // starts at 450 + 15 = 465.
    ASSERT_EQ(circles.size(), 2u + 10u);  // two scale bar dots, then the bolts
    EXPECT_EQ(circles[11].centre, (Point{450, 300}));
    EXPECT_EQ(circles[11].radius, 15);
    EXPECT_FALSE(circles[11].fill.has_value());
    const TextShape* ten = text(" 10");
    ASSERT_NE(ten, nullptr);
    EXPECT_EQ(ten->at, (Point{465, 300}));
    EXPECT_EQ(ten->color, (Rgb{255, 0, 0}));
    EXPECT_TRUE(ten->font.bold);
}

// A number that would pass the drawing's right edge stands left of its bolt; none passes the
// top or the bottom.
TEST_F(PlatePreview, BoltNumbersStayInsideTheDrawing)
{
    // Each plate gets four bolts at (plus or minus x, plus or minus y).
    struct Plate {
        const char *length, *width;
        Single x, y;
        Integer diameter;
    };
    for (const Plate& plate : {Plate{"1000", "600", 450, 250, 30}, Plate{"100", "100", 40, 40, 30},
                               Plate{"200", "100", 90, 45, 80}}) {
        SCOPED_TRACE(std::string(plate.length) + " x " + plate.width);
        Morvo3& f = startWithPlate(plate.length, plate.width);
        // k persists across the loop's plates, so the count is reset and the numbers 1 to 4 belong
        // to this plate.
        k.Liczba_srub = 0;
        for (Single sx : {-1.0f, 1.0f})
            for (Single sy : {-1.0f, 1.0f}) addBolt(sx * plate.x, sy * plate.y, plate.diameter);
        f.Rysuj_P3();
        const Canvas& c = f.Picture3.canvas();
        const double halfW = c.window().width / 2, halfH = -c.window().height / 2;
        for (int i = 1; i <= 4; ++i) {
            const TextShape* number = text(" " + std::to_string(i));
            ASSERT_NE(number, nullptr);
            // A number is beside its bolt when it starts at x + radius or ends at x - radius.
            const double width = c.TextWidth(number->text), x = 10.0 * k.Sr_x[i], radius = plate.diameter / 2.0;
            EXPECT_GE(number->at.x, -halfW) << i;
            EXPECT_LE(number->at.x + width, halfW) << i;
            EXPECT_LE(number->at.y, halfH) << i;
            EXPECT_GE(number->at.y - c.TextHeight(), -halfH) << i;
            EXPECT_TRUE(std::fabs(number->at.x - (x + radius)) < 1e-9 || std::fabs(number->at.x + width - (x - radius)) < 1e-9)
                << "number " << i << " is not beside its bolt";
        }
    }
}

TEST_F(PlatePreview, TakesThePlateSizeAsTyped)
{
    // A comma or a point is taken as the decimal mark. Lx_cm keeps 123.45, while the millimetre
    // values drop the fraction: 1234.5 becomes 1234 and 800.9 becomes 800.
    Morvo3& f = startWithPlate("1234,5", "800.9");
    f.Rysuj_P3();
    EXPECT_FLOAT_EQ(k.Lx_cm, 123.45f);
    EXPECT_EQ(k.Lx_mm, 1234);
    EXPECT_EQ(k.Ly_mm, 800);
}

// A width that is not a number is reported with the exclamation icon and nothing is drawn; the
// plate keeps its default 1200 mm.
TEST_F(PlatePreview, ASizeThatIsNotANumberIsToldAndKeepsThePlate)
{
    Morvo3& f = startWithPlate("1500", "szer");
    messages.expect("Podany ciąg znaków nie tworzy liczby");
    f.Rysuj_P3();
    EXPECT_TRUE(messages.allShown());
    EXPECT_EQ(messages.shown().back().icon, MsgIcon::Exclamation);
    EXPECT_TRUE(f.Picture3.canvas().drawing().empty());
    EXPECT_EQ(k.Lx_mm, 1200);
    EXPECT_FLOAT_EQ(k.Lx_cm, 120);
}

// Both sizes accept 50 to 5000 mm: 40000 and then a width of 0 are each reported, and the plate
// stays 1200.
TEST_F(PlatePreview, ASizeOutOfItsRangeIsToldAndKeepsThePlate)
{
    Morvo3& f = startWithPlate("40000", "800");
    messages.expect("Pole „Długość płyty (Lx) mm” przyjmuje wartości od 50 do 5000");
    f.Rysuj_P3();
    f.Text3.Text = "1200";
    f.Text4.Text = "0";
    messages.expect("Pole „Szerokość płyty (Ly) mm” przyjmuje wartości od 50 do 5000");
    f.Rysuj_P3();
    EXPECT_TRUE(messages.allShown());
    EXPECT_TRUE(f.Picture3.canvas().drawing().empty());
    EXPECT_EQ(k.Lx_mm, 1200);
}

// The report stretches the saved preview into its plate-sketch box: a square plate stays square.
TEST_F(PlatePreview, ASquarePlateIsSquareInTheReportBox)
{
    Morvo3& f = startWithPlate("1000", "1000");
    f.Rysuj_P3();
    const UserWindow window = f.Picture3.canvas().window();
    // The saved preview bitmap has the picture's size in whole pixels.
    const double bitmapWidth = std::lround(f.Picture3.Width / kTwipsPerPixel);
    const double bitmapHeight = std::lround(f.Picture3.Height / kTwipsPerPixel);
    const double plateWidthPixels = 1000 / window.width * bitmapWidth;
    const double plateHeightPixels = 1000 / -window.height * bitmapHeight;
    // The report box is 70.1 by 46.6 mm; the plate's pixel spans are scaled into it in each
    // direction.
    const double paperWidthMm = plateWidthPixels * 70.1 / bitmapWidth;
    const double paperHeightMm = plateHeightPixels * 46.6 / bitmapHeight;
    EXPECT_NEAR(paperHeightMm * bitmapWidth / 70.1, plateWidthPixels, 1.0);
    // The plate comes out equally wide and high on paper, within one pixel's share of the box
    // width.
    EXPECT_NEAR(paperWidthMm, paperHeightMm, 70.1 / bitmapWidth);
}

}  // namespace
}  // namespace morvo
