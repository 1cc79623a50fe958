#pragma once

#include <string>
#include <vector>

namespace morvo::print::test {

// Page-description lines as the report writer of the design program writes them (UTF-8).

inline const char* const kReportTitle = "Zakotwienie słupów";

// The page frame and header lines, the page label and the header's 55 mm height.
inline std::vector<std::string> reportPageHeader()
{
    return {"14,178.,0.,0", "14,178.,0.1,1", "14,0.,0.,0", "14,177.,0.,1", "14,177.,30.,1", "14,0.,30.,1",
            "14,0.,0.,1", "14,0.,15.,0", "14,177.,15.,1", "14,143.,15.,0", "14,143.,30.,1",
            "3,3.,4.5,1,,3.5,1.,0.,0,0,0,400,5", kReportTitle,
            "3,3.,9.,1,,3.5,1.,0.,0,0,0,400,5", "Program obliczeniowy",
            "3,3.,19.0,1,,3.5,1.,0.,0,0,0,400,5", "Hala stalowa",
            "3,3.,23.5,1,,3.5,1.,0.,0,0,0,400,5", "12/12/26     09:07",
            "3,3.,28.0,1,,3.5,1.,0.,0,0,0,400,5", "S-1",
            "13,147.,23.5,1,,3.5,1.,0.,0,0,0,400,5", "Strona    1",
            "3, 3., 55.", " ", "9,5."};
}

// Y in millimetres with one decimal, as the report writer writes it.
inline std::string reportY(int tenths) { return std::to_string(tenths / 10) + "." + std::to_string(tenths % 10); }

// The header, the two pictures of the first page, and body lines from 85 mm down every
// 4.5 mm; every tenth line carries an omega group.
inline std::vector<std::string> reportLikeDocument(const std::string& picture, int bodyLines = 150)
{
    std::vector<std::string> lines = reportPageHeader();
    lines.insert(lines.end(), {"5, 10., 35., 52.9, 34.7", picture, "5, 75., 35., 70.1, 46.6", picture});
    for (int i = 0; i < bodyLines; ++i) {
        const std::string y = reportY(850 + 45 * i);
        if (i % 10 == 9) {
            lines.insert(lines.end(), {"3,7.0," + y + ",1,,3.2,1.,0.,0,0,0,400,5", "Naprężenia w kotwie nr " + std::to_string(i),
                                       "3,,,1,,3.2,1.,0.,0,0,0,400,2", "w", "3,,@1,1,,3.2,1.,0.,0,0,0,400,5", "u",
                                       "3,,@-1,1,,3.2,1.,0.,0,0,0,400,5", " = 1.13"});
        } else {
            lines.insert(lines.end(), {"3,7.0," + y + ",1,,3.2,1.,0.,0,0,0,400,5",
                                       "Wiersz " + std::to_string(i + 1) + "  Nośność kotwy: 125.4 kN"});
        }
    }
    return lines;
}

}  // namespace morvo::print::test
