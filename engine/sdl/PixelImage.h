#pragma once
// A picture in memory: 8-bit RGBA pixels, row by row from the top left.
// Screenshots are read into one, written as PNG, and compared with a stored
// reference picture.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace Engine::Sdl {

struct PixelImage {
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> rgba;  // width * height * 4 bytes

    // Reads a PNG file; nothing (and a warning) when it cannot be read.
    static std::optional<PixelImage> LoadPng(const std::string& file);
    // False (and a warning) when the file cannot be written.
    bool SavePng(const std::string& file) const;

    // The mean over every pixel and colour channel (red, green, blue, alpha)
    // of the absolute difference, from 0 to 255; pictures of different sizes
    // give 255.
    static double MeanChannelDifference(const PixelImage& a, const PixelImage& b);
};

}  // namespace Engine::Sdl
