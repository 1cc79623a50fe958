#pragma once

#include "canvas/canvas.h"
#include "common/report_files.h"

#include <array>
#include <string>

namespace morvo {

// The static pictures of the report, drawn on a canvas. Each drawing sets the canvas to its
// picture's size at kArtworkPixelsPerMm pixels per millimetre of the report page, in the
// proportions the report places it; its user unit is a tenth of such a millimetre, y upwards.

inline constexpr double kArtworkPixelsPerMm = 12;

// General drawing of the column foot: a section through the footing with the column, the base
// plate on its grout and the hooked anchor bolts, and a plan of the plate with its axes and
// sizes. The report places it 52.9 x 34.7 mm.
void drawGeneralDrawing(Canvas& canvas);

// The anchor drawings of the results window's image list, by Typ_kotwy, with the dimensions
// that the anchor selection lists. The report places them 91.5 x 29.0 mm.
enum class AnchorKind { Hooked = 1, Plate = 2, LargePlate = 3 };
inline constexpr std::array kAnchorKinds = {AnchorKind::Hooked, AnchorKind::Plate,
                                            AnchorKind::LargePlate};
void drawAnchor(Canvas& canvas, AnchorKind kind);
// The file shipped beside the programs: "Kotwa1.bmp" to "Kotwa3.bmp".
std::string anchorDrawingFile(AnchorKind kind);

// The plate-case drawings of the plate-thickness dialog, images 1 to 7 of the results window's
// image list: 1 cantilever over an anchor, 2 pressed cantilever, 3 to 5 pressed parts supported
// on four, three and two edges, 6 and 7 anchored parts fixed on three and two edges. The
// report places image 1 at 32.3 x 35.5 mm, image 2 at 32.3 x 29.3 mm and the others at
// 33.7 x 22.3 mm.
inline constexpr int kPlateCaseDrawings = 7;
void drawPlateCase(Canvas& canvas, int image);
// The file shipped beside the programs: "Grbla1.bmp" to "Grbla7.bmp".
std::string plateCaseDrawingFile(int image);

// The picture the exports place for a case without a plan sketch of its own (kNoSketchPicture):
// the plate wholly in compression, hatched all over, with its centre lines. The report places
// it as a case sketch, 41.1 x 27.9 mm.
void drawWholePlateCompressed(Canvas& canvas);

// The force scheme of the ring report: a tube column on its ring plate over the footing with
// the loads N, M and V, and the plan of the ring with its radii Rz, Rw and R and the bolts on
// their circle. The report places it 59.5 x 76.3 mm.
inline constexpr const char* kRingForcesFile = "Sily.bmp";
inline constexpr double kRingForcesWidthMm = 59.5, kRingForcesHeightMm = 76.3;
void drawRingForces(Canvas& canvas);

}  // namespace morvo
