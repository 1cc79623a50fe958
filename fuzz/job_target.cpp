// A job file, run as the print utility runs it: the job and the files it names are read, the
// document is rendered into memory, and the result file must always be written. The scratch
// directory holds a small document "m.wyd" with a page header "h.wyd" and a bitmap "b.bmp".
#include "fuzz/fuzz_support.h"
#include "fuzz/targets.h"
#include "print/print_job.h"
#include "print/result_file.h"
#include "text/text_file.h"

#include "dialogs/scripted_output_dialogs.h"

namespace morvo::fuzz {

namespace {

namespace fs = std::filesystem;

std::string smallBitmap()
{
    // 2 x 1 pixels, 8 bits with a table of two colours; the second pixel's index passes it.
    std::string b = "BM";
    const auto u32 = [&b](std::uint32_t v) {
        for (int i = 0; i < 4; ++i) b += static_cast<char>((v >> (8 * i)) & 0xFF);
    };
    const auto u16 = [&b](std::uint32_t v) { b += static_cast<char>(v & 0xFF), b += static_cast<char>(v >> 8); };
    u32(14 + 40 + 8 + 4), u32(0), u32(14 + 40 + 8);
    u32(40), u32(2), u32(1), u16(1), u16(8), u32(0), u32(4), u32(0), u32(0), u32(2), u32(0);
    u32(0x000000), u32(0xFFFFFF);
    b += std::string("\x01\x07\0\0", 4);
    return b;
}

// The scratch directory, made the current directory, with the job's document in it.
const fs::path& jobDirectory()
{
    static const fs::path directory = [] {
        const fs::path d = scratchDirectory() / "job";
        fs::create_directories(d);
        fs::current_path(d);
        writeFile(d / "m.wyd", "12,1\r\nArial CE\r\n3,10,10,1,3,4\r\nStrona 1\r\n5,20,20,10,10\r\nb.bmp\r\n"
                               "15,300\r\n1,10,400,1\r\n10\r\n13,10,500\r\nStrona 9\r\n");
        writeFile(d / "h.wyd", "13,150,5\r\nStrona 1\r\n1,0,12,1\r\n");
        writeFile(d / "b.bmp", smallBitmap());
        return d;
    }();
    return directory;
}

}  // namespace

int job(const std::uint8_t* data, std::size_t size)
{
    const fs::path& directory = jobDirectory();
    const fs::path jobFile = directory / kPrintJobFileName;
    const fs::path resultFile = directory / kPrintResultFileName;
    writeFile(jobFile, std::string(reinterpret_cast<const char*>(data), size));
    fs::remove(resultFile);

    ScriptedSaveFileDialog saveDialog(std::nullopt);
    MemoryOutputs outputs(device::referenceScreen(), Pages::Metafiles);
    ScriptedPrintDialog printDialog({});
    SilentMessageBox notices;
    print::runPrintJob(jobFile.string(), saveDialog, [&](print::RenderRequest& request, print::DebugLog& log) {
        return print::DrawCommandFile(outputs, printDialog, notices, log)(request);
    });

    const auto result = readTextLines(resultFile);
    require(result && result->size() == 1 && result->front().size() == 24, "one result line of two fields");
    require(result->front().find('*') == std::string::npos, "result fields fit their columns");
    return 0;
}

}  // namespace morvo::fuzz
