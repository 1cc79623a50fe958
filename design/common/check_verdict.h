#pragma once

namespace morvo {

// The verdict of a computation in both results windows: the checks hold when no bolt stress
// exceeds fd, no concrete stress exceeds 2 Rb and the bolts carry every horizontal force given
// to them. Only then does the status read "OK" and the anchor selection is offered.
inline bool checksHold(bool Sruby_ok, bool Wynik_jest) { return Sruby_ok && Wynik_jest; }

// The status panel's text for the verdict.
inline const char* checkStatus(bool checksHold) { return checksHold ? "OK" : " Przekroczone naprezenia !! "; }

}  // namespace morvo
