#pragma once
// Compares a picture of the screen with its stored reference PNG.
//
// Every check leaves the picture in the working folder as
// <name>.actual.png, to look at. With VASKOR_UPDATE_SCREENSHOTS=1 the check
// writes the reference instead of comparing (accept a deliberate change of
// the look that way) and skips the test.

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "engine/sdl/PixelImage.h"

namespace TestSupport {

// Mean difference per pixel channel, out of 255, that still counts as the same picture.
constexpr double kScreenshotTolerance = 1.5;

inline void ExpectMatchesReference(const Engine::Sdl::PixelImage& shot, const std::filesystem::path& folder,
                                   const std::string& name, double tolerance = kScreenshotTolerance) {
    shot.SavePng(name + ".actual.png");
    const std::string reference = (folder / (name + ".png")).string();
    if (std::getenv("VASKOR_UPDATE_SCREENSHOTS")) {
        ASSERT_TRUE(shot.SavePng(reference));
        GTEST_SKIP() << "wrote the reference picture " << reference;
    }
    const auto stored = Engine::Sdl::PixelImage::LoadPng(reference);
    ASSERT_TRUE(stored) << "no reference picture at " << reference;
    EXPECT_LE(Engine::Sdl::PixelImage::MeanChannelDifference(shot, *stored), tolerance)
        << "compare " << name << ".actual.png in the test's working folder with " << reference;
}

}  // namespace TestSupport
