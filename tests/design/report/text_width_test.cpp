// The widths the report writers reckon with, against the face the utility draws them in, as Qt
// measures it.
#include "report/text_width.h"

#include <QFont>
#include <QFontInfo>
#include <QFontMetricsF>

#include <gtest/gtest.h>

namespace morvo {
namespace {

TEST(TextWidth, MatchesTheFaceTheReportIsDrawnIn)
{
    QFont face("Liberation Sans");
    face.setPixelSize(320);  // 3.2 mm at 100 pixels per mm
    const QFontMetricsF metrics(face);
    ASSERT_EQ(QFontInfo(face).family().toStdString(), "Liberation Sans");
    for (const char* text : {"Siła pozioma przenoszona przez wszystkie kotwy: warunek rozciągania ze ścinaniem spełniony",
                             "Naprężenia w betonie pod blachą: 23.32 MPa > Rb = 10.6 MPa", "WWW iii 0123 ŁŚŻŹĆŃ"}) {
        const double qtMm = metrics.horizontalAdvance(QString::fromUtf8(text)) / 100.0;
        EXPECT_NEAR(textWidthMm(text, 3.2), qtMm, 0.002 * qtMm) << text;
    }
}

TEST(TextWidth, WrapsAtBlanksWithinTheWidth)
{
    const std::string line = "Siła pozioma przenoszona przez wszystkie kotwy: warunek rozciągania ze ścinaniem spełniony";
    EXPECT_EQ(wrapToWidth(line, 200, 3.2), std::vector<std::string>{line});
    const auto parts = wrapToWidth(line, 100, 3.2);
    ASSERT_EQ(parts.size(), 2u);
    EXPECT_EQ(parts[0] + " " + parts[1], line);
    EXPECT_LE(textWidthMm(parts[0], 3.2), 100);
    EXPECT_GT(textWidthMm(parts[0] + " " + parts[1].substr(0, parts[1].find(' ')), 3.2), 100);  // as full as it goes
    // A word wider than the width stands on its own line.
    EXPECT_EQ(wrapToWidth("a Przeciwwybuchowe b", 10, 3.2), (std::vector<std::string>{"a", "Przeciwwybuchowe", "b"}));
}

TEST(TextWidth, ShortensWithAnEllipsisOnlyWhatDoesNotFit)
{
    const std::string name = "Hala magazynowa B, segment 12-14, wiata stalowa";
    EXPECT_EQ(shortenToWidth(name, 200, 3.5), name);
    const std::string cut = shortenToWidth(name, 40, 3.5);
    ASSERT_TRUE(cut.ends_with("…"));
    const std::string kept = cut.substr(0, cut.size() - std::string("…").size());
    EXPECT_TRUE(name.starts_with(kept));
    EXPECT_LE(textWidthMm(cut, 3.5), 40);
    EXPECT_GT(textWidthMm(name.substr(0, kept.size() + 1) + "…", 3.5), 40);  // as full as it goes
}

}  // namespace
}  // namespace morvo
