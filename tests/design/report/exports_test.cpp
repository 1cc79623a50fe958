#include "export_fixture.h"
#include "report/rtf_export.h"
#include "report/text_export.h"
#include "support/format_locale_guard.h"

#include <gtest/gtest.h>

#include <functional>

namespace morvo {
namespace {

using test::ReportFixture;

struct GoldenCase {
    const char* file;
    std::function<ReportFixture()> report;
};

ReportFixture withPlate(ReportFixture f, std::initializer_list<int> slots)
{
    test::addPlateBlock(f, slots);
    return f;
}

ReportFixture withPlateAndAnchor(ReportFixture f)
{
    test::addPlateBlock(f, {1, 2, 3, 4, 5, 6, 7, 8});
    test::addAnchorBlock(f);
    return f;
}

ReportFixture withAnchor(ReportFixture f)
{
    test::addAnchorBlock(f);
    return f;
}

const GoldenCase kReports[] = {
    {"one_case", test::oneCaseReport},
    {"four_cases", test::fourCaseReport},
    {"plate_1_2", [] { return withPlate(test::oneCaseReport(), {1, 2}); }},
    {"plate_all_anchor", [] { return withPlateAndAnchor(test::fourCaseReport()); }},
    {"anchor", [] { return withAnchor(test::oneCaseReport()); }},
};

TEST(RtfExport, GoldenReportsInBothStyles)
{
    test::FormatLocaleGuard locale(test::pointLocale());
    test::PictureDir pictures;
    for (const auto& golden : kReports) {
        const ReportFixture f = golden.report();
        for (const auto& [style, suffix] : {std::pair{RtfStyle::A, "_A.rtf"}, std::pair{RtfStyle::B, "_B.rtf"}}) {
            SCOPED_TRACE(std::string(golden.file) + suffix);
            test::compareWithGolden(rtfReport(f.report, f.k, style, test::exportTime(), pictures.path()),
                                    std::string(golden.file) + suffix);
        }
    }
}

TEST(TextExport, GoldenReports)
{
    test::FormatLocaleGuard locale(test::commaLocale());
    for (const auto& golden : kReports) {
        const ReportFixture f = golden.report();
        test::compareWithGolden(textReport(f.report, f.k), std::string(golden.file) + ".txt");
    }
}

// A block that would pass 210 starts a new page with the header, whose page line counts on from
// the first page; the shared page number and header stay as they are.
TEST(RtfExport, PageAccountingBreaksOnlyPastTheLimit)
{
    test::FormatLocaleGuard locale(test::pointLocale());
    const ReportFixture f = test::oneCaseReport();
    std::vector<std::string> lines;
    RtfPageAccount pages(f.report, f.k, test::exportTime(), lines);

    Single position = 200.0f;
    pages.Rtf_nowa_strona(position, 9.51f);
    EXPECT_TRUE(lines.empty());
    EXPECT_FLOAT_EQ(position, 209.51f);

    position = 200.0f;
    pages.Rtf_nowa_strona(position, 15.85f);
    EXPECT_FLOAT_EQ(position, 16.85f);
    const std::vector<std::string> header = {
        "\\par \\page\\pard\\plain\\f1\\fs16 Zakotwienie s\\'b3up\\'f3w", "\\par Program", "\\par ",
        "\\par Hala", "\\par 12/12/26     09:07",
        "\\par 12/12/26     09:07" + std::string(80, ' ') + "Strona 13", "\\par S-1", "\\par "};
    EXPECT_EQ(lines, header);
    EXPECT_EQ(pages.page(), 13);
    EXPECT_EQ(f.k.Strona, 12);
    EXPECT_EQ(f.report.Nagl[6], "Strona ");
}

}  // namespace
}  // namespace morvo
