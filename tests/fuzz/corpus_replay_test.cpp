// Every committed input of the fuzz targets, the ones that once broke the print utility among
// them, goes again through its target's entry point. A target aborts when an invariant breaks.
#include "fuzz/targets.h"
#include "support/temp_dir.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

namespace morvo::fuzz {
namespace {

namespace fs = std::filesystem;

using Target = int (*)(const std::uint8_t*, std::size_t);

// The number of inputs replayed.
std::size_t replay(const std::string& name, Target target)
{
    std::size_t count = 0;
    for (const auto& entry : fs::directory_iterator(fs::path(MORVO_FUZZ_CORPUS) / name)) {
        const std::string bytes = test::readBytes(entry.path());
        SCOPED_TRACE(entry.path().string());
        // A broken check of the target aborts the run.
        target(reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size());
        ++count;
    }
    return count;
}

TEST(FuzzCorpus, CommandFiles) { EXPECT_GT(replay("commands", commands), 0u); }
TEST(FuzzCorpus, Bitmaps) { EXPECT_GT(replay("bitmap", bitmap), 0u); }
TEST(FuzzCorpus, JobFiles) { EXPECT_GT(replay("job", job), 0u); }
TEST(FuzzCorpus, SettingsAndLanguageFiles) { EXPECT_GT(replay("settings", settings), 0u); }
TEST(FuzzCorpus, Metafiles) { EXPECT_GT(replay("metafile", metafile), 0u); }

}  // namespace
}  // namespace morvo::fuzz
