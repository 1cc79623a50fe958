/*
 * Tests the renderer that turns a draw-command file into a document on a printer, a set of
 * metafiles or the clipboard, and how it reports each failure. FakeOutputs hands the renderer one
 * prepared RecordedOutput per job, wrapped in Borrowed, so the test keeps the output and can
 * inspect its name, drawings and end and abandon flags after the renderer has dropped its wrapper.
 * Each test sets the fake's next output or default printer before rendering. NoNotices makes any
 * unexpected message fail the test, while RecordedNotices collects messages where one is expected.
 */
#include "print/draw_command_file.h"

#include "device/emf/emf_outputs.h"
#include "device/recording/recording_device.h"
#include "dialogs/scripted_output_dialogs.h"
#include "support/temp_dir.h"

#include <gtest/gtest.h>

namespace morvo::print {
namespace {

namespace fs = std::filesystem;

// Shared by every RecordedOutput and by the real EMF outputs made in metafileFiles, so it is kept
// at namespace scope to outlive them all.
device::FixedPitchMeasurer measurer;

// A page output that records, and tells what became of the document.
class RecordedOutput : public device::PageOutput {
public:
    // start is handed back unchanged by startDocument; the refusal test passes -1 and expects -1
    // as the job's result.
    RecordedOutput(device::DeviceCaps caps, long start) : device_(caps, measurer), start_(start) {}
    device::DeviceCaps caps() const override { return device_.caps(); }
    long startDocument(const std::string& name) override
    {
        name_ = name;
        return start_;
    }
    device::DeviceContext& context() override { return device_; }
    // Succeeds only while the count was positive before the decrement, so with pagesLeft_ at 0 the
    // very first new page fails.
    bool nextPage() override { return pagesLeft_-- > 0; }
    // Marks that the end was reached and reports delivered_, so a test can make delivery fail at
    // the end of the document.
    bool endDocument() override
    {
        ended_ = true;
        return delivered_;
    }
    void abandon() override { abandoned_ = true; }
    std::string refusal() const override { return refusal_; }

    device::RecordingDevice device_;
    long start_;
    std::string name_;
    bool ended_ = false;
    bool abandoned_ = false;
    int pagesLeft_ = 100;
    bool delivered_ = true;
    std::string refusal_;
};

// Hands the renderer an output that the test keeps, so that it can be looked at afterwards.
class Borrowed : public device::PageOutput {
public:
    explicit Borrowed(device::PageOutput& output) : output_(output) {}
    device::DeviceCaps caps() const override { return output_.caps(); }
    long startDocument(const std::string& name) override { return output_.startDocument(name); }
    device::DeviceContext& context() override { return output_.context(); }
    bool nextPage() override { return output_.nextPage(); }
    bool endDocument() override { return output_.endDocument(); }
    void abandon() override { output_.abandon(); }
    std::string refusal() const override { return output_.refusal(); }

private:
    // A reference into FakeOutputs::kept_, which owns the target; a Borrowed must not outlive that
    // FakeOutputs.
    device::PageOutput& output_;
};

class NoNotices : public MessageBox {
public:
    // Throwing makes any notice in a test that expects none fail that test, with the notice's text
    // in the error.
    MsgAnswer show(const Message& message) override { throw std::logic_error("unexpected notice " + message.text); }
};

class RecordedNotices : public MessageBox {
public:
    MsgAnswer show(const Message& message) override
    {
        // Every message is kept and answered OK, so the renderer goes on as if the user had
        // confirmed.
        shown.push_back(message);
        return MsgAnswer::OK;
    }
    std::vector<Message> shown;
};

class FakeOutputs : public OutputProvider {
public:
    std::optional<device::PrinterChoice> defaultPrinter() override { return defaultPrinter_; }
    std::unique_ptr<device::PageOutput> printer(const device::PrinterChoice& choice,
                                                const std::filesystem::path& spoolFolder) override
    {
        printerChoice_ = choice;
        spoolFolder_ = spoolFolder;
        return take();
    }
    std::unique_ptr<device::PageOutput> metafileFiles(const std::string& first,
                                                      std::function<std::string(int k)> pageFile,
                                                      NamedBy namedBy) override
    {
        metafile_ = first;
        // With no prepared output a real EMF output is built and writes files, which the metafile
        // tests rely on after resetting next_; printer and clipboard return null instead.
        if (!next_) return device::EmfFilesOutput::create(first, pageFile, namedBy, measurer);
        return take();
    }
    std::unique_ptr<device::PageOutput> clipboard(const std::filesystem::path&) override { return take(); }

    // Moves the prepared output into kept_ and points last_ at it, so it survives the renderer.
    // next_ is left empty, so a second job in one test needs a fresh next_. With nothing prepared
    // it returns null, the case of an output that cannot be had.
    std::unique_ptr<device::PageOutput> take()
    {
        if (!next_) return nullptr;
        last_ = next_.get();
        kept_.push_back(std::move(next_));
        return std::make_unique<Borrowed>(*last_);
    }

    // The default printer has no orientation of its own, so the job's landscape orientation is the
    // one that reaches printer().
    std::optional<device::PrinterChoice> defaultPrinter_ = device::PrinterChoice{"Office", "", std::nullopt, 1, false};
    // 12 is what startDocument returns; a document drawn whole reports it as its result.
    std::unique_ptr<RecordedOutput> next_ = std::make_unique<RecordedOutput>(device::referenceScreen(), 12);
    RecordedOutput* last_ = nullptr;
    std::vector<std::unique_ptr<RecordedOutput>> kept_;
    std::optional<device::PrinterChoice> printerChoice_;
    fs::path spoolFolder_;
    std::string metafile_;
};

class DrawCommandFileTest : public ::testing::Test {
protected:
    // A fresh DrawCommandFile and dialog are made on each call, while outputs_, notices_ and log_
    // carry over; dialogShown_ is overwritten, so it tells only of the last call.
    RenderResult render(RenderRequest request, PrintDialogAnswer dialog = {})
    {
        ScriptedPrintDialog printDialog(dialog);
        const RenderResult result = DrawCommandFile(outputs_, printDialog, notices_, log_)(request);
        dialogShown_ = printDialog.shown();
        return result;
    }

    FakeOutputs outputs_;
    NoNotices notices_;
    test::TempDir dir_;
    DebugLog log_{dir_.path()};
    int dialogShown_ = 0;
};

// Every request asks for landscape under the same document name, with a one-line main source, and
// uses the default printer unless told otherwise.
RenderRequest request(OutputKind output, bool defaultPrinter = true)
{
    RenderRequest r;
    r.output = output;
    r.defaultPrinter = defaultPrinter;
    r.documentName = "Morvodes.wyd";
    r.orientation = device::Orientation::Landscape;
    r.main = LineSource({"10"});
    return r;
}

TEST_F(DrawCommandFileTest, PrinterSetUpFailures)
{
    using Outcome = PrintDialogAnswer::Outcome;
    // The first call fails before any dialog; the other two go through the scripted dialog, and
    // the empty printerChoice_ afterwards shows that no printer was asked for in any of the three.
    outputs_.defaultPrinter_ = std::nullopt;
    EXPECT_EQ(render(request(OutputKind::Printer)).result, kNoDefaultPrinter);
    EXPECT_EQ(render(request(OutputKind::Printer, false), {Outcome::Failed, {}}).result, kPrintDialogFailed);
    EXPECT_EQ(render(request(OutputKind::Printer, false), {Outcome::Cancelled, {}}).result, 0);
    EXPECT_EQ(dialogShown_, 1);
    EXPECT_FALSE(outputs_.printerChoice_);
}

TEST_F(DrawCommandFileTest, TheDefaultPrinterGetsTheJobsOrientationTheDialogsChoiceStays)
{
    render(request(OutputKind::Printer));
    EXPECT_EQ(outputs_.printerChoice_->printerName, "Office");
    EXPECT_EQ(outputs_.printerChoice_->orientation, device::Orientation::Landscape);

    // take() emptied next_ during the first render, so the second job needs a new output.
    outputs_.next_ = std::make_unique<RecordedOutput>(device::referenceScreen(), 3);
    device::PrinterChoice chosen{"Plotter", "", device::Orientation::Portrait, 2, true};
    render(request(OutputKind::Printer, false), {PrintDialogAnswer::Outcome::Chosen, chosen});
    EXPECT_EQ(outputs_.printerChoice_->printerName, "Plotter");
    EXPECT_EQ(outputs_.printerChoice_->orientation, device::Orientation::Portrait);
    EXPECT_EQ(outputs_.last_->name_, "Morvodes.wyd");
}

TEST_F(DrawCommandFileTest, APrinterThatRefusesTheDocumentGivesItsValue)
{
    outputs_.next_ = std::make_unique<RecordedOutput>(device::referenceScreen(), -1);
    RecordedNotices notices;
    ScriptedPrintDialog printDialog({});
    auto refused = request(OutputKind::Printer);
    const auto result = DrawCommandFile(outputs_, printDialog, notices, log_)(refused);
    EXPECT_EQ(result.result, -1);
    // A refused document reports next page 0 and nothing drawn on the output.
    EXPECT_EQ(result.nextPage, 0);
    EXPECT_TRUE(outputs_.last_->device_.drawings().empty());
    ASSERT_EQ(notices.shown.size(), 1u);  // told here: the design program does not tell it again
    EXPECT_EQ(notices.shown[0].text, "Drukarka nie przyjęła wydruku – nic nie zostało wydrukowane.");
}

TEST_F(DrawCommandFileTest, AMetafileThatCannotBeMadeIsToldAndFails)
{
    // With nothing prepared, metafileFiles builds a real EMF output, here aimed at a folder that
    // does not exist.
    outputs_.next_.reset();
    auto unwritable = request(OutputKind::MetafileFile);
    const std::string file = (dir_ / "no-such-folder" / "$a1.emf").string();
    unwritable.metafile = file;
    RecordedNotices notices;
    ScriptedPrintDialog printDialog({});
    EXPECT_EQ(DrawCommandFile(outputs_, printDialog, notices, log_)(unwritable).result, kMetafileNotCreated);
    ASSERT_EQ(notices.shown.size(), 1u);
    EXPECT_EQ(notices.shown[0].text,
              "Nie można zapisać pliku „" + file + "”: folder nie istnieje albo nie wolno w nim zapisywać.");
}

TEST_F(DrawCommandFileTest, AClipboardThatCannotBeHadGivesZero)
{
    // No clipboard output is prepared, so the renderer gets null; the result is 0 and, since
    // NoNotices would throw, no notice is shown.
    outputs_.next_.reset();
    EXPECT_EQ(render(request(OutputKind::Clipboard)).result, 0);
}

TEST_F(DrawCommandFileTest, ADrawnDocumentIsDeliveredWithTheNextPageNumber)
{
    auto clipboard = request(OutputKind::Clipboard);
    // Starting at page 4, one page drawn makes the next page number 5; the two text commands give
    // two drawings.
    clipboard.nr_s = 4;
    clipboard.main = LineSource({"13,10,10", "Strona 1", "3,10,20", "Tekst"});
    const auto result = render(std::move(clipboard));
    EXPECT_EQ(result.result, 12);
    EXPECT_EQ(result.nextPage, 5);
    EXPECT_TRUE(outputs_.last_->ended_);
    EXPECT_EQ(outputs_.last_->device_.drawings().size(), 2u);
}

// An output that cannot take the document whole, at its end or at a new page, never passes for
// a cancel: the job is dropped, its reason told, and it fails.
TEST_F(DrawCommandFileTest, AnOutputThatFailsIsToldAndFailsTheJob)
{
    struct Case {
        OutputKind kind;
        bool delivered;
        int pagesLeft;  // the printer's one command is a new page
    };
    // The clipboard case fails at endDocument (delivered_ false); the printer case fails at its
    // first nextPage (pagesLeft_ 0). Either way the output is abandoned, and ended_ is true only
    // where endDocument was reached.
    for (const Case c : {Case{OutputKind::Clipboard, false, 100}, Case{OutputKind::Printer, true, 0}}) {
        SCOPED_TRACE(c.delivered ? "new page" : "end");
        outputs_.next_ = std::make_unique<RecordedOutput>(device::referenceScreen(), 3);
        outputs_.next_->delivered_ = c.delivered;
        outputs_.next_->pagesLeft_ = c.pagesLeft;
        outputs_.next_->refusal_ = "Nie można zapisać pliku";
        RecordedNotices notices;
        ScriptedPrintDialog printDialog({});
        auto failing = request(c.kind);
        const auto result = DrawCommandFile(outputs_, printDialog, notices, log_)(failing);
        EXPECT_EQ(result.result, kOutputRefused);
        EXPECT_EQ(result.nextPage, 0);
        EXPECT_TRUE(outputs_.last_->abandoned_);
        EXPECT_EQ(outputs_.last_->ended_, !c.delivered);
        ASSERT_EQ(notices.shown.size(), 1u);
        EXPECT_EQ(notices.shown[0].text, "Nie można zapisać pliku");
    }
}

// A printer that did not take the whole document, spooled beside the job, says why: the renderer
// tells it and fails the job, so that the design program need not.
TEST_F(DrawCommandFileTest, ADocumentNotDeliveredWholeIsToldWithWhyAndFails)
{
    outputs_.next_->delivered_ = false;
    outputs_.next_->refusal_ = "Nie udało się zapisać całego wydruku";
    RecordedNotices notices;
    ScriptedPrintDialog printDialog({});
    auto printed = request(OutputKind::Printer);
    // The job folder, with its trailing slash, is expected to reach printer() unchanged as the
    // spool folder.
    printed.jobFolder = dir_.path().string() + "/";
    const auto result = DrawCommandFile(outputs_, printDialog, notices, log_)(printed);
    EXPECT_EQ(result.result, kOutputRefused);
    EXPECT_EQ(result.nextPage, 0);
    EXPECT_EQ(outputs_.spoolFolder_, dir_.path().string() + "/");
    ASSERT_EQ(notices.shown.size(), 1u);
    EXPECT_EQ(notices.shown[0].text, "Nie udało się zapisać całego wydruku");
}

TEST_F(DrawCommandFileTest, MetafilePagesAreNamedInFullBesideTheFirst)
{
    outputs_.next_.reset();
    fs::create_directory(dir_ / "wyniki.d");
    auto metafile = request(OutputKind::MetafileFile);
    metafile.metafile = (dir_ / "wyniki.d" / "$a1.emf").string();
    std::vector<std::string> main;
    // Eleven pages, each with a page-number text and a separator; pop_back drops the last
    // separator so no twelfth page starts. From page 1, the next page number is 12.
    for (int page = 1; page <= 11; ++page) main.insert(main.end(), {"13,10,10", "Strona 1", "10"});
    main.pop_back();
    metafile.main = LineSource(main);
    const auto result = render(std::move(metafile));
    EXPECT_EQ(result.result, 1);
    EXPECT_EQ(result.nextPage, 12);
    EXPECT_TRUE(fs::exists(dir_ / "wyniki.d" / "$a1.emf"));
    // The first page keeps the given name and pages 2 to 11 take suffixes 1 to 10: eleven files in
    // all, and nothing else in the folder.
    for (int k = 1; k <= 10; ++k) EXPECT_TRUE(fs::exists(dir_ / "wyniki.d" / ("$a1_" + std::to_string(k) + ".emf"))) << k;
    EXPECT_EQ(std::distance(fs::directory_iterator(dir_ / "wyniki.d"), fs::directory_iterator()), 11);
}

// Dots in folder names are skipped, the first dot of the file name is used rather than the last,
// and the number is not padded (10 stays 10).
TEST(MetafilePageName, PutsThePageBeforeTheFirstPointOfTheFileName)
{
    EXPECT_EQ(metafilePageName("$a1.emf", 1), "$a1_1.emf");
    EXPECT_EQ(metafilePageName("/work/$a1.emf", 2), "/work/$a1_2.emf");
    EXPECT_EQ(metafilePageName("/a.b/c.emf", 1), "/a.b/c_1.emf");
    EXPECT_EQ(metafilePageName("/a.b/c.d.emf", 1), "/a.b/c_1.d.emf");
    EXPECT_EQ(metafilePageName("/work/wynik_x", 1), "/work/wynik_1");
    EXPECT_EQ(metafilePageName("/work_1/wynik", 3), "/work_1/wynik_3");
    EXPECT_EQ(metafilePageName("$a1.emf", 10), "$a1_10.emf");
}

}  // namespace
}  // namespace morvo::print
