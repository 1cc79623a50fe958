#include "support/temp_dir.h"
#include "text/text_file.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace morvo {
namespace {

std::vector<std::string> shipped(const std::string& name)
{
    const auto bytes = test::readBytes(std::string(MORVO_PROGRAM_DIR) + "/" + name);
    EXPECT_EQ(bytes.find('\n'), bytes.find("\r\n") + 1) << name << " has lines not ended by CR LF";
    return readTextLines(std::string(MORVO_PROGRAM_DIR) + "/" + name).value();
}

TEST(ShippedRingTexts, EachLanguageHasTenRingTextsBesideThePrograms)
{
    for (const char* name : {"Morvoplok.txt", "Morvop2ok.txt", "Morvogbok.txt", "Morvofrok.txt", "Morvogeok.txt"}) {
        SCOPED_TRACE(name);
        const auto lines = shipped(name);
        ASSERT_EQ(lines.size(), 10u);
        for (const auto& text : lines) {
            EXPECT_FALSE(text.empty());
            EXPECT_EQ(text.find('?'), std::string::npos) << text;
        }
    }
    const auto bytes = test::readBytes(std::string(MORVO_PROGRAM_DIR) + "/Morvoplok.txt");
    EXPECT_NE(bytes.find('\x9C'), std::string::npos);  // "ś" in code page 1250
    EXPECT_EQ(shipped("Morvop2ok.txt")[9], "Brak srub rozciaganych");
}

}  // namespace
}  // namespace morvo
