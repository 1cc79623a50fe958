/*
 * Provides the results window that both programs share. It places its controls at fixed pixel
 * sizes and holds the report preview (Picture2) inside the visible area (Picture1), moved by a
 * vertical scroll bar. Requests for a page number, a project name and the preview are passed to
 * PrintRuns, and their answers are shown on the status bar. renderPreview lays the preview out
 * again only when PrintRuns drew a picture; otherwise a message takes its place.
 */
#include "report/results_window.h"

#include "report/artwork.h"

#include <algorithm>
#include <cmath>

namespace morvo {

namespace {

constexpr Single kFirstPreviewHeight = 2400;
constexpr Single kScrollMargin = 25;
constexpr const char* kMissingPreview = "Podgląd raportu nie mógł zostać przygotowany.";
constexpr Single kMissingPreviewMargin = 240;

}  // namespace

ResultsWindow::ResultsWindow(std::string name, const ResultsServices& services, std::filesystem::path programDir,
                             const WorkFiles& work, const std::string& title, const CommandFiles& files,
                             const std::string& previewPicture)
    : Form(std::move(name)),
      s_(services),
      programDir_(std::move(programDir)),
      work_(work.empty() ? WorkFiles(programDir_) : work),
      runs_(services, programDir_, work_, title, files, previewPicture)
{
    Caption = "WY N I K I";
    Geometry.Width = pixels(0, 0, 840, 0).width;
    Geometry.Height = pixels(0, 0, 0, 640).height;
    add(Picture1, "Picture1", pixels(0, 0, 820, 616));
    add(Picture2, "Picture2", pixels(0, 0, 820, 160), &Picture1);
    add(VScroll, "VScroll", pixels(820, 0, 20, 616));
    add(StatusBar1, "StatusBar1", pixels(0, 616, 840, 24));
    // Panels 1 to 4 are addressed by kPageNumberPanel, kCheckPanel, kProjectPanel and
    // kFootingPanel.
    StatusBar1.Panels = {{"", pixels(0, 0, 40, 0).width}, {"", pixels(0, 0, 100, 0).width},
                         {"", pixels(0, 0, 200, 0).width}, {"", 0}, {"", pixels(0, 0, 220, 0).width}};
    // One drawing is added per anchor kind, in the order of kAnchorKinds.
    for (AnchorKind kind : kAnchorKinds) imlKotwy.add(programDir_ / anchorDrawingFile(kind));
    VScroll.Change = [this] { VScroll_Change(); };
}

// The preview picture fills the window's width; the scroll bar moves it up and down over the
// height of the picture shown. Before the first picture, Picture2 takes its starting height.
void ResultsWindow::layOutPreview(bool afterRender)
{
    Picture1.Left = Picture1.Top = 0;
    Picture1.Width = Geometry.Width - VScroll.Width;
    Picture1.Height = Geometry.Height - StatusBar1.Height;
    Picture2.Left = Picture2.Top = 0;
    Picture2.Width = Picture1.Width;
    if (!afterRender) Picture2.Height = kFirstPreviewHeight;
    VScroll.Left = Picture1.Width;
    VScroll.Top = 0;
    VScroll.Height = Picture1.Height - kScrollMargin;
    // Max is how far the picture can move up. A 2400-high Picture2 in a 1500-high Picture1 gives
    // 2400 - 1500 + 25 = 925; a shorter picture gives 0 rather than a negative range.
    VScroll.Max = std::max<Long>(0, static_cast<Long>(std::lround(Picture2.Height - Picture1.Height + kScrollMargin)));
    VScroll.LargeChange = std::max<Long>(1, static_cast<Long>(Picture1.Height));
    VScroll.SmallChange = std::max<Long>(1, static_cast<Long>(Picture1.Height / 10));
    // Value is clamped so that a smaller new range does not leave the picture scrolled past its
    // end. Top is then set from the clamped value.
    VScroll.Value = std::min(VScroll.Value, VScroll.Max);
    // Scrolling is only possible when the picture is taller than the visible area.
    VScroll.Enabled = Picture1.Height < Picture2.Height;
    Picture2.Top = -static_cast<Single>(VScroll.Value);
}

void ResultsWindow::VScroll_Change() { Picture2.Top = -static_cast<Single>(VScroll.Value); }

void ResultsWindow::setStatusPanel(int panel, const std::string& text) { StatusBar1.Panels[panel].Text = text; }

void ResultsWindow::askPageNumber(Integer& Strona)
{
    if (const auto page = runs_.askPageNumber(Strona)) {
        Strona = *page;
        setStatusPanel(kPageNumberPanel, " Strona " + std::to_string(Strona));
    }
}

void ResultsWindow::askProjectName(std::string& Naz_proj)
{
    if (const auto name = runs_.askProjectName(Naz_proj)) {
        Naz_proj = *name;
        setStatusPanel(kProjectPanel, Naz_proj);
    }
}

void ResultsWindow::setRtfEntry(Menu& entry, Integer Tryb_RTF)
{
    switch (Tryb_RTF) {
    // Mode 0 disables the entry. Values other than 0 to 2 leave the entry as it was.
    case 0: entry.Caption = "Zapisz jako RTF"; entry.Enabled = false; break;
    case 1: entry.Caption = "Zapisz jako RTF (MSWord)"; entry.Enabled = true; break;
    case 2: entry.Caption = "Zapisz jako RTF (StarOffice)"; entry.Enabled = true; break;
    default: break;
    }
}

void ResultsWindow::renderPreview(Integer firstPage)
{
    if (runs_.renderPreview(Picture2, Podglad_z_pliku, firstPage)) layOutPreview(true);
    else showMissingPreview();
}

void ResultsWindow::showMissingPreview()
{
    // The old picture is cleared first, so the message is printed on an empty area at the margin
    // from its top-left corner.
    Picture2.Picture.clear();
    Canvas& area = Picture2.canvas();
    area.Cls();
    area.CurrentX = area.CurrentY = kMissingPreviewMargin;
    area.Print(kMissingPreview);
}

void ResultsWindow::mnuPowrot_Click()
{
    // The window is hidden before it unloads.
    Hide();
    Unload();
}

void ResultsWindow::mnuPomoc_Click() { s_.help.show(programDir_ / helpFile_, kResultsHelpContext); }

}  // namespace morvo
