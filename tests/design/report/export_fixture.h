#pragma once

#include "canvas/bitmap.h"
#include "report_fixture.h"
#include "support/temp_dir.h"

#include <ctime>
#include <string>

namespace morvo::test {

// Reports for the exports: one case, four cases with a wholly compressed one, the plate and
// the anchor blocks.

inline std::tm exportTime()
{
    std::tm time{};
    time.tm_year = 126;
    time.tm_mon = 11;
    time.tm_mday = 12;
    time.tm_hour = 9;
    time.tm_min = 7;
    return time;
}

inline void omegaCase(ReportFixture& f, int n, const std::string& stress, const std::string& omegaTail)
{
    f.result("1  " + stress + " MPa      -23.8 kN");
    f.result("Naprężenia w betonie 3.0 MPa  < Rb = 10.6 MPa");
    f.result("Współczynnik ", 1);
    std::size_t slot = 1;
    while (!f.k.Omega_txt[slot].empty()) ++slot;
    f.k.Omega_txt[slot] = omegaTail;
    f.result("pominięta", 2);
    f.endCase(n);
}

// One partly compressed case with an omega line, under the standard of 1984.
inline ReportFixture oneCaseReport()
{
    ReportFixture f(1);
    omegaCase(f, 1, "-67.3", " = 0.55 < 1");
    return f;
}

// Four cases under the standard of 1999, the second wholly compressed, with the maxima.
inline ReportFixture fourCaseReport()
{
    ReportFixture f(4);
    f.k.Norma = 1;
    f.report.Nagl[4] = "Hala {A} \\ B";
    f.report.Opis_AB = {"A(1,2) B(3,4)", "", "A(9,10) B(11,12)", "A(13,14) B(15,16)"};
    omegaCase(f, 1, "-67.3", " = 0.55 < 1");
    f.result("Cała płyta dociskana");
    f.endCase(2);
    omegaCase(f, 3, "-120.5", " = 1.13 > 1");
    omegaCase(f, 4, "-80.0", " = 0.71 < 1");
    f.k.Calk_sc[2] = true;
    f.k.Max_sigb = 12.0f;
    f.k.Max_sigs = -1120.5f;
    f.k.Max_S = -42.5f;
    return f;
}

// The plate block of the given slots, each line named by its slot and its place.
inline void addPlateBlock(ReportFixture& f, std::initializer_list<int> slots)
{
    static constexpr int kLines[] = {0, 4, 4, 5, 4, 5, 5, 5, 6};
    f.k.Linie_blachy[0] = "";
    f.k.Linie_blachy[1] = "Przyjęto grubość blachy t = 30 mm";
    f.k.Linie_blachy[2] = "";
    int line = 2;
    for (int slot : slots) {
        f.k.Blacha_t[slot] = static_cast<Integer>(20 + slot);
        for (int i = 1; i <= kLines[slot]; ++i) f.k.Linie_blachy[++line] = "Płyta " + std::to_string(slot) + "." + std::to_string(i);
    }
    f.k.Ile_blachy = static_cast<Integer>(line);
}

inline void addAnchorBlock(ReportFixture& f)
{
    f.k.Ile_dobor = 8;
    f.k.Typ_kotwy = 1;
    for (int i = 1; i <= 8; ++i) f.k.Linie_dobor[i] = "Kotwa " + std::to_string(i);
    f.k.Linie_dobor[1] = "Dobór kotwy fajkowej";
}

// A program directory holding every picture the exports name, each a small bitmap of a colour of
// its own, so that a picture in the wrong place shows.
class PictureDir {
public:
    PictureDir(int width = 1, int height = 1)
    {
        const char* names[] = {"Morvoogo2.BMP", "morvorob.bmp", "morvosz1.bmp", "morvosz2.bmp", "morvosz3.bmp",
                               "morvosz4.bmp", "morvosz5.bmp", "morvosz6.bmp", "gkrys0.bmp", "Szkic1.bmp",
                               "Szkic2.bmp", "Szkic31.bmp", "Szkic32.bmp", "Szkic33.bmp", "Szkic51.bmp",
                               "Szkic52.bmp", "Szkick.bmp"};
        std::uint8_t shade = 0;
        for (const char* name : names) {
            shade = static_cast<std::uint8_t>(shade + 13);
            RgbImage picture(width, height, {shade, static_cast<std::uint8_t>(255 - shade), 40});
            writeBmp(dir_ / name, picture);
        }
    }
    const std::filesystem::path& path() const { return dir_.path(); }

private:
    TempDir dir_;
};

}  // namespace morvo::test
