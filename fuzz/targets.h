#pragma once

#include <cstddef>
#include <cstdint>

// Entry points of the fuzz targets: one input each, as libFuzzer hands it. The same functions
// replay the committed corpus in the ordinary test run. A broken invariant aborts.
namespace morvo::fuzz {

// Two option bytes, then a command file (see commands_target.cpp).
int commands(const std::uint8_t* data, std::size_t size);
// A bitmap file, drawn into a metafile and onto a painter.
int bitmap(const std::uint8_t* data, std::size_t size);
// A job file, run as the print utility runs it.
int job(const std::uint8_t* data, std::size_t size);
// A settings file of either design program, and the language file.
int settings(const std::uint8_t* data, std::size_t size);
// An enhanced metafile, read and drawn as the preview draws it.
int metafile(const std::uint8_t* data, std::size_t size);

}  // namespace morvo::fuzz
