#pragma once

namespace morvo {

// The files through which a design program and the print utility speak, in the job's folder:
// the job the program writes and the result the utility leaves beside it.
inline constexpr const char* kPrintJobFileName = "W_KK.txt";
inline constexpr const char* kPrintResultFileName = "W_X.txt";

}  // namespace morvo
