#pragma once

#include "support/temp_dir.h"
#include "text/text_file.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace morvo::test {

// The lines of a text file shipped beside the programs; each must end with CR LF.
inline std::vector<std::string> shippedLines(const std::string& name)
{
    const std::string path = std::string(MORVO_PROGRAM_DIR) + "/" + name;
    const auto bytes = readBytes(path);
    std::size_t lineEnds = 0, crLfs = 0;
    for (std::size_t at = 0; at < bytes.size(); ++at)
        if (bytes[at] == '\n') {
            ++lineEnds;
            if (at > 0 && bytes[at - 1] == '\r') ++crLfs;
        }
    EXPECT_EQ(crLfs, lineEnds) << name << " has lines not ended by CR LF";
    return readTextLines(path).value();
}

}  // namespace morvo::test
