#pragma once

#include "report/text_width.h"

#include <algorithm>
#include <sstream>
#include <string>
#include <vector>

namespace morvo::test {

// The texts of a page-description document that run under one of its pictures: a text whose
// height band meets a picture's and whose end, in the face the utility draws it in, passes the
// picture's left edge. Texts going on where the last one ended (X blank or relative) lengthen it.
inline std::vector<std::string> textsUnderPictures(const std::vector<std::string>& document)
{
    const auto fields = [](const std::string& line) {
        std::vector<std::string> out;
        std::stringstream in(line);
        for (std::string field; std::getline(in, field, ',');) {
            field.erase(std::remove(field.begin(), field.end(), ' '), field.end());
            out.push_back(field);
        }
        return out;
    };
    struct Box {
        double left, top, bottom;
    };
    struct Placed {
        std::string text;
        double left, right, baseline, height;
    };
    std::vector<Box> pictures;
    std::vector<Placed> texts;
    for (std::size_t i = 0; i + 1 < document.size(); ++i) {
        const auto f = fields(document[i]);
        if (f.size() >= 5 && f[0] == "5") {
            pictures.push_back({std::stod(f[1]), std::stod(f[2]), std::stod(f[2]) + std::stod(f[4])});
            ++i;
        } else if (f.size() >= 6 && (f[0] == "3" || f[0] == "13")) {
            const std::string& text = document[++i];
            const double height = f[5].empty() ? 3.2 : std::stod(f[5]);
            const double width = textWidthMm(text, height);
            if ((f[1].empty() || f[1][0] == '@') && !texts.empty()) {
                texts.back().right += width;
                texts.back().text += text;
            } else if (!f[1].empty() && !f[2].empty()) {
                const double x = std::stod(f[1]);
                texts.push_back({text, x, x + width, std::stod(f[2]), height});
            }
        }
    }
    std::vector<std::string> under;
    for (const Placed& t : texts)
        for (const Box& p : pictures)
            if (t.baseline > p.top && t.baseline - t.height < p.bottom && t.left < p.left && t.right > p.left)
                under.push_back(t.text);
    return under;
}

}  // namespace morvo::test
