/*
 * ReportFixture fills MorvoK and ReportText with recognisable texts for the report tests. result()
 * and endCase() build the results array case by case. compareWithGolden checks written lines
 * against a file in the test data folder.
 */
#pragma once

#include "common/morvok.h"
#include "report/report_text.h"
#include "text/text_file.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace morvo::test {

// A report as the results window holds it after a calculation: plate, bolts, loads, texts.
struct ReportFixture {
    MorvoK k;
    ReportText report;

    explicit ReportFixture(int cases)
    {
        // Every text gets its own number and a trailing space, so expected output shows which text
        // was used and where text is joined to other text.
        for (int i = 1; i <= 66; ++i) k.Teksty[i] = "Tekst " + std::to_string(i) + " ";
        k.Strona = 12;
        k.Liczba_srub = 2;
        // One heading line plus one line per bolt, matching Liczba_srub.
        k.Linie_srub = {"Śruby:", "1.   M24  x=500 mm  y=400 mm", "2.   M24  x=-500 mm  y=400 mm"};
        k.Liczba_przyp = static_cast<Integer>(cases);
        for (int n = 0; n <= cases + 2; ++n) k.Linie_obc[n] = "Obciążenie " + std::to_string(n);
        report.Nagl = {"", "Zakotwienie słupów", "Program", "", "Hala", "12/12/26     09:07", "Strona ", "S-1"};
        report.Dane_lin = {"", "Długość", "Szerokość", "Beton", "Stal"};
        report.Tytuly = {"WYNIKI", "Oś obojętna", "", "MAKSIMA"};
        report.Opis_AB = {"A(1,2) B(3,4)", "A(5,6) B(7,8)"};
    }

    // Ile_wyn goes up before the store, so results are held from index 1. omega 0 leaves the line
    // untagged.
    void result(const std::string& line, int omega = 0)
    {
        ++k.Ile_wyn;
        k.Linie_wyn[k.Ile_wyn] = line;
        k.Omega_wyn[k.Ile_wyn] = static_cast<Integer>(omega);
    }
    // Records the last result index as the end of case n; call it after that case's result() calls
    // and before the next case's.
    void endCase(int n) { k.Koniec_wyn[n] = k.Ile_wyn; }
};

inline const std::string kGoldenDir = std::string(MORVO_TEST_DATA) + "/report/";

// The lines, as a file holds them, against the golden file's, line by line.
inline void compareWithGolden(const std::vector<std::string>& written, const std::string& name)
{
    std::vector<std::string> lines;
    for (const auto& line : written) {
        std::size_t start = 0;
        // One written entry may hold several file lines joined by CRLF, so each is split before
        // comparing.
        for (std::size_t end; (end = line.find("\r\n", start)) != std::string::npos; start = end + 2)
            lines.push_back(line.substr(start, end - start));
        lines.push_back(line.substr(start));
    }
    const auto golden = readTextLines(kGoldenDir + name).value();
    const std::size_t common = std::min(golden.size(), lines.size());
    // Only the common prefix is compared line by line, which reports differing lines with their
    // numbers even when the counts differ.
    for (std::size_t i = 0; i < common; ++i) EXPECT_EQ(lines[i], golden[i]) << name << " line " << i + 1;
    // A length mismatch is reported separately, after the line checks.
    EXPECT_EQ(lines.size(), golden.size()) << name;
}

}  // namespace morvo::test
