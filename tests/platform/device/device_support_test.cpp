/*
 * Checks the device support pieces under the drawing code: UTF-8 to UTF-16 conversion and text
 * placement, font face substitution, the folder-backed clipboard store, and the two metafile
 * outputs. EmfFilesOutput is driven as a caller drives it. It is created with the first file and a
 * namer for page k, drawn on through context(), and given nextPage between pages and endDocument
 * or abandon at the end. refusal() then gives the message. Each test works in its own TempDir and
 * checks the files left there, so most rules here concern what stays on disk when a write fails or
 * is abandoned.
 */
#include "device/clipboard/clipboard_store.h"
#include "device/emf/emf_outputs.h"
#include "device/emf/emf_reader.h"
#include "device/font_faces.h"
#include "device/recording/recording_device.h"
#include "device/text_run.h"
#include "support/file_size_limit.h"
#include "support/temp_dir.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <sys/stat.h>

namespace morvo::device {
namespace {

namespace fs = std::filesystem;

TEST(TextRun, ConvertsBetweenUtf8AndUtf16)
{
    // Every letter here lies in the Basic Multilingual Plane. The 22 characters (6 + 1 + 5 + 1 + 4
    // + 1 + 4) therefore give 22 UTF-16 units, while the UTF-8 form is longer because each
    // accented letter takes two bytes.
    const std::string polish = "Zażółć gęślą jaźń ŻÓŁĆ";
    EXPECT_EQ(toUtf16("ż"), u"\u017C");
    EXPECT_EQ(toUtf8(toUtf16(polish)), polish);
    EXPECT_EQ(toUtf16(polish).size(), 22u);
}

TEST(TextRun, PositionAfterTextFollowsTheDirection)
{
    // The text is 30 wide. Left-aligned at escapement 0, the position moves 30 right. At 900 the
    // run goes up the page, so y falls from 100 to 70. At 1800 the run points left, so the
    // right-aligned move back by 30 lands at x = 40. Centred text starts half the width, 15,
    // before 100.
    EXPECT_EQ(positionAfterText({10, 10}, TextAlign::Left, 30, 0), (Point{40, 10}));
    EXPECT_EQ(positionAfterText({10, 100}, TextAlign::Left, 30, 900), (Point{10, 70}));
    EXPECT_EQ(positionAfterText({10, 10}, TextAlign::Right, 30, 1800), (Point{40, 10}));
    EXPECT_EQ(textStart({100, 10}, TextAlign::Centre, 30, 0), (Point{85, 10}));
}

TEST(FontFaces, ResolveToInstalledFaces)
{
    // CE-suffixed and common faces map to installed families, while a face with no mapping, such
    // as Verdana, is kept as named. Symbol text is remapped letter by letter (w to ω, a to α, b to
    // β, s to σ, W to Ω), leaving digits and spaces.
    EXPECT_EQ(resolvedFamily("Courier New CE"), "Liberation Mono");
    EXPECT_EQ(resolvedFamily("Times New Roman CE"), "Liberation Serif");
    EXPECT_EQ(resolvedFamily("Arial"), "Liberation Sans");
    EXPECT_EQ(resolvedFamily("System CE"), "DejaVu Sans");
    EXPECT_EQ(resolvedFamily("Verdana"), "Verdana");
    EXPECT_TRUE(isSymbolFace("Symbol"));
    EXPECT_FALSE(isSymbolFace("Arial CE"));
    EXPECT_EQ(symbolToGreek(u"wabs W1"), u"ωαβσ Ω1");
}

TEST(ClipboardStore, KeepsTheLastMetafileUntilCleared)
{
    test::TempDir dir;
    const ClipboardStore store(dir.path());
    EXPECT_FALSE(store.enhancedMetafile());
    // A second put replaces the first. The value with an embedded NUL, built with an explicit
    // length of 7, comes back byte for byte, so storing does not stop at a zero byte.
    store.putEnhancedMetafile("first");
    store.putEnhancedMetafile(std::string("se\0cond", 7));
    EXPECT_EQ(store.enhancedMetafile(), std::string("se\0cond", 7));
    // After clear the getter reports an empty optional again, as before anything was stored.
    store.clear();
    EXPECT_FALSE(store.enhancedMetafile());
}

TEST(EmfFilesOutput, WritesOneFilePerPage)
{
    test::TempDir dir;
    FixedPitchMeasurer measurer;
    // The namer gets the page index, 1 for the second page, so later pages go to $a1_1.emf and
    // onward while the first page takes the path given directly.
    auto output = EmfFilesOutput::create(dir / "$a1.emf", [&](int k) { return dir / ("$a1_" + std::to_string(k) + ".emf"); },
                                         NamedBy::Program, measurer);
    ASSERT_TRUE(output);
    // A successful start gives a positive job number.
    EXPECT_GT(output->startDocument("doc"), 0);
    output->context().moveTo({1, 1});
    output->context().textOut("one");
    // The second page begins a fresh metafile with no move of its own, so it holds only its text
    // and end record.
    ASSERT_TRUE(output->nextPage());
    output->context().textOut("two");
    EXPECT_TRUE(output->endDocument());
    const auto first = readEmf(test::readBytes(dir / "$a1.emf"));
    const auto second = readEmf(test::readBytes(dir / "$a1_1.emf"));
    ASSERT_TRUE(first && second);
    EXPECT_EQ(first->records.size(), 3u);   // move, text, end
    EXPECT_EQ(second->records.size(), 2u);  // text, end
}

TEST(EmfFilesOutput, FilesThatCannotBeWrittenAreFailures)
{
    test::TempDir dir;
    FixedPitchMeasurer measurer;
    const auto noFolder = [&](int) { return dir / "missing" / "page.emf"; };
    // With the first file's folder missing, create already returns nothing, so there is no output
    // to draw on.
    EXPECT_FALSE(EmfFilesOutput::create(dir / "missing" / "$a1.emf", noFolder, NamedBy::User, measurer));

    // Here the first file can be made, so create succeeds and the failure shows only when the
    // second page's file is needed. nextPage reports false, drawing afterwards is still accepted,
    // and endDocument reports false. The refusal names the page file and gives the system's reason
    // in parentheses.
    auto lostPage = EmfFilesOutput::create(dir / "$a1.emf", noFolder, NamedBy::User, measurer);
    ASSERT_TRUE(lostPage);
    EXPECT_FALSE(lostPage->nextPage());
    lostPage->context().textOut("drawn where nothing keeps it");
    EXPECT_FALSE(lostPage->endDocument());
    EXPECT_EQ(lostPage->refusal(), "Nie można zapisać pliku „" + (dir / "missing" / "page.emf").string() +
                                       "”: folder nie istnieje (No such file or directory).");
}

// The second page does not fit, as on a disk that fills: the first, written whole, does not take
// its place either, and the set saved before stays as it was.
TEST(EmfFilesOutput, ASetThatCannotBeWrittenWholeLeavesTheSetBeforeIt)
{
    test::TempDir dir;
    // Three files from an earlier set stand at the names this output uses, each holding its own
    // text so that any change shows up in filesIn.
    for (const std::string name : {"a.emf", "a_1.emf", "a_2.emf"}) test::writeBytes(dir / name, "before " + name);
    const auto before = test::filesIn(dir.path());
    FixedPitchMeasurer measurer;
    auto output = EmfFilesOutput::create(dir / "a.emf", [&](int k) { return dir / ("a_" + std::to_string(k) + ".emf"); },
                                         NamedBy::User, measurer);
    ASSERT_TRUE(output);
    output->context().textOut("one");
    ASSERT_TRUE(output->nextPage());
    // Two hundred lines make the second page's metafile larger than the 4096-byte limit set below,
    // while the first page holds only one short text.
    for (int line = 0; line < 200; ++line) output->context().textOut("a page longer than the disk has room for");
    {
        // The limit lasts only for the scope around endDocument, so the reads in the checks after
        // it are not limited.
        const test::FileSizeLimit full(4096);
        EXPECT_FALSE(output->endDocument());
    }
    EXPECT_EQ(output->refusal(), "Nie można zapisać pliku „" + (dir / "a_1.emf").string() +
                                     "”: błąd systemu (File too large).");
    // abandon is still called after the refusal. a.emf, whose page was written whole, and a_2.emf,
    // which this two-page document never reaches, must both keep their earlier contents.
    output->abandon();
    EXPECT_EQ(test::filesIn(dir.path()), before);
}

// A name the user chose that is a link stands for the file it points to, which keeps its
// permissions; a link at a name of the programs' own is replaced, never written through.
TEST(EmfFilesOutput, AChosenLinkIsWrittenThroughALinkAtAWorkNameIsReplaced)
{
    // Both kinds of name run against the same layout: a.emf is a relative link to
    // elsewhere/report.emf, whose mode is set to 0640.
    for (const NamedBy namedBy : {NamedBy::User, NamedBy::Program}) {
        SCOPED_TRACE(namedBy == NamedBy::User ? "chosen" : "work");
        test::TempDir dir;
        fs::create_directory(dir / "elsewhere");
        test::writeBytes(dir / "elsewhere" / "report.emf", "before");
        ASSERT_EQ(::chmod((dir / "elsewhere" / "report.emf").c_str(), 0640), 0);
        fs::create_symlink("elsewhere/report.emf", dir / "a.emf");
        FixedPitchMeasurer measurer;
        auto output = EmfFilesOutput::create(dir / "a.emf", [&](int) { return dir / "a_1.emf"; }, namedBy, measurer);
        ASSERT_TRUE(output);
        output->context().textOut("one");
        ASSERT_TRUE(output->endDocument());

        const bool chosen = namedBy == NamedBy::User;
        // For a user's name the link stays and its target gets the new metafile. For a program's
        // name the link becomes a plain file and the target keeps "before". Either way a.emf reads
        // as a whole metafile, and the target keeps owner read-write and group read. elsewhere
        // also holds only report.emf, so nothing temporary is left beside the target.
        EXPECT_EQ(fs::is_symlink(dir / "a.emf"), chosen);
        const std::string target = test::readBytes(dir / "elsewhere" / "report.emf");
        EXPECT_EQ(target == "before", !chosen);
        EXPECT_TRUE(readEmf(test::readBytes(dir / "a.emf")));
        EXPECT_EQ(fs::status(dir / "elsewhere" / "report.emf").permissions(),
                  fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
        EXPECT_EQ(std::distance(fs::directory_iterator(dir / "elsewhere"), {}), 1);
    }
}

TEST(EmfFilesOutput, AbandonLeavesNoFiles)
{
    test::TempDir dir;
    FixedPitchMeasurer measurer;
    auto output = EmfFilesOutput::create(dir / "a.emf", [&](int k) { return dir / ("a_" + std::to_string(k) + ".emf"); },
                                         NamedBy::User, measurer);
    ASSERT_TRUE(output);
    // The second page was started but never ended. abandon must remove both the first page's file
    // and anything made for the second, leaving the folder empty.
    ASSERT_TRUE(output->nextPage());
    output->abandon();
    EXPECT_TRUE(fs::is_empty(dir.path()));
}

TEST(ClipboardOutput, HandsTheWholeDocumentToTheStore)
{
    test::TempDir dir;
    FixedPitchMeasurer measurer;
    // The result is read back through a separate store on the same folder, so it must reach the
    // folder itself.
    ClipboardOutput output(ClipboardStore(dir.path()), measurer);
    output.context().textOut("preview");
    // nextPage succeeds but does not split the output: the store ends with a single metafile,
    // which must read back whole.
    EXPECT_TRUE(output.nextPage());
    EXPECT_TRUE(output.endDocument());
    const auto document = readEmf(ClipboardStore(dir.path()).enhancedMetafile().value());
    ASSERT_TRUE(document);

    // A store on a missing folder fails only at endDocument. The refusal names the file that would
    // have been written, enhanced-metafile.emf in that folder.
    ClipboardOutput unwritable(ClipboardStore(dir / "missing"), measurer);
    EXPECT_FALSE(unwritable.endDocument());
    EXPECT_EQ(unwritable.refusal(), "Nie można zapisać pliku „" + (dir / "missing" / "enhanced-metafile.emf").string() +
                                        "”: folder nie istnieje (No such file or directory).");
}

TEST(ClipboardOutput, AnAbandonedDocumentLeavesTheClipboardAsItWas)
{
    test::TempDir dir;
    FixedPitchMeasurer measurer;
    ClipboardStore(dir.path()).putEnhancedMetafile("before");
    {
        ClipboardOutput output(ClipboardStore(dir.path()), measurer);
        output.context().textOut("preview");
        output.abandon();
    }
    // The earlier metafile is unchanged and the folder still holds one entry, so abandoning leaves
    // no partial file next to it.
    EXPECT_EQ(ClipboardStore(dir.path()).enhancedMetafile(), "before");
    EXPECT_EQ(std::distance(fs::directory_iterator(dir.path()), {}), 1);
}

}  // namespace
}  // namespace morvo::device
