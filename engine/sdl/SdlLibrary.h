#pragma once
// Starts SDL, SDL_image and SDL_ttf for as long as it lives, and shuts them
// down in reverse order. With video off (the offscreen screenshot mode, the
// tests) no display is needed at all. Audio is opened separately by
// MixerAudio. One lives at a time (SDL_image's shutdown is not counted).

namespace Engine::Sdl {

class SdlLibrary {
public:
    explicit SdlLibrary(bool video);
    SdlLibrary(const SdlLibrary&) = delete;
    SdlLibrary& operator=(const SdlLibrary&) = delete;
    ~SdlLibrary();

    // False when SDL could not start (the reason is logged).
    bool IsReady() const { return ready_; }

private:
    bool ready_ = false;
    bool video_ = false;
    bool ttf_ = false;
};

}  // namespace Engine::Sdl
