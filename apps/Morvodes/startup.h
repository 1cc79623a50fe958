#pragma once

#include <filesystem>
#include <functional>

namespace morvo {

// Runs the main design program until it ends: its program directory the given one, or the
// executable's when none is given. whenShown, when given, runs once the input form is shown.
int runMorvodes(int& argc, char** argv, const std::filesystem::path& programDir = {},
                const std::function<void()>& whenShown = {});

}  // namespace morvo
