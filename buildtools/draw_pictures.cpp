// Draws the static pictures of the reports and writes them as BMP files into a directory.
//   draw_pictures <directory>
#include "canvas/picture_renderer.h"
#include "input/load_sketches.h"
#include "qt/qt_renderer.h"
#include "radial/ring_report.h"
#include "radial/ring_report_sketches.h"
#include "report/artwork.h"
#include "report/report_blocks.h"

#include <QGuiApplication>

#include <exception>
#include <filesystem>
#include <iostream>

// Draws each picture onto one canvas and saves it as a BMP under the file name the reports look
// for, taken from the same name constants and functions the programs use.
int main(int argc, char** argv)
{
    if (argc != 2) {
        std::cerr << "usage: draw_pictures <directory>\n";
        // Exits with 2 on a usage error, and with 1 when drawing or saving throws.
        return 2;
    }
    QGuiApplication application(argc, argv);  // fonts for the labels
    const std::filesystem::path directory = argv[1];
    const morvo::QtRenderer renderer;
    try {
        // One canvas serves every picture, and each one is saved right after it is drawn, before
        // the next draw call.
        morvo::Canvas canvas;
        morvo::drawGeneralDrawing(canvas);
        morvo::SavePicture(canvas, directory / morvo::kGeneralDrawingFile, renderer);
        for (const morvo::AnchorKind kind : morvo::kAnchorKinds) {
            morvo::drawAnchor(canvas, kind);
            morvo::SavePicture(canvas, directory / morvo::anchorDrawingFile(kind), renderer);
        }
        // Plate-case drawings and load sketches are numbered from 1 up to and including their
        // counts.
        for (int image = 1; image <= morvo::kPlateCaseDrawings; ++image) {
            morvo::drawPlateCase(canvas, image);
            morvo::SavePicture(canvas, directory / morvo::plateCaseDrawingFile(image), renderer);
        }
        morvo::drawWholePlateCompressed(canvas);
        morvo::SavePicture(canvas, directory / morvo::kNoSketchPicture, renderer);
        for (int sketch = 1; sketch <= morvo::kLoadSketches; ++sketch) {
            morvo::drawLoadSketch(canvas, sketch);
            morvo::SavePicture(canvas, directory / morvo::loadSketchFile(sketch), renderer);
        }
        morvo::drawRingForces(canvas);
        morvo::SavePicture(canvas, directory / morvo::kRingForcesFile, renderer);
        morvo::drawWholeRingCompressed(canvas);
        morvo::SavePicture(canvas, directory / morvo::kWholeRingPicture, renderer);
        morvo::drawColumnSketch(canvas);
        morvo::SavePicture(canvas, directory / morvo::kColumnSketchFile, renderer);
    } catch (const std::exception& error) {
        std::cerr << "draw_pictures: " << error.what() << '\n';
        return 1;
    }
    return 0;
}
