#pragma once
// The SDL front end of one App: a window (or an offscreen picture), the
// renderer of a scene, text metrics from the real fonts, sound, and the
// input of mouse, touch and keyboard.
//
// Windowed, it opens a resizable window in portrait phone proportions
// (540 x 960 unless told otherwise); the scene's canvas follows the
// window's size in pixels. Offscreen (the screenshot mode, and tests) there
// is no window and no display is needed: the scene is drawn by SDL's
// software renderer into a picture of the given size. Either way the scene
// is drawn in the App's Draw phase of every frame.
//
// Input (windowed): the left mouse button and the first finger are the
// pointer, fed to App::GetInput() with y up from the bottom left in the
// output's pixels; key presses and releases feed the keys (SDL key codes;
// Android's back key is fed as Escape). Closing the window ends Run.
//
// While it lives it installs its font metrics (FontMetrics::Install) and,
// when an audio device opened, its sound (AudioBackend::Install); without a
// device the game is silent. It removes both when destroyed.

#include <memory>
#include <string>

#include "engine/Event.h"
#include "engine/Math.h"
#include "engine/sdl/PixelImage.h"

struct SDL_Renderer;
struct SDL_Surface;
struct SDL_Window;
union SDL_Event;

namespace Engine {
class App;
class Scene;
}  // namespace Engine

namespace Engine::Sdl {

class FontCache;
class MixerAudio;
class Renderer;
class SdlLibrary;
class TtfFontMetrics;

class FrontEnd {
public:
    static constexpr int kDefaultWidth = 540;
    static constexpr int kDefaultHeight = 960;
    // The longest frame time handed to the App, so a stall never makes the game leap.
    static constexpr float kMaxFrameTime = 0.1f;

    struct Options {
        int width = kDefaultWidth;
        int height = kDefaultHeight;
        bool offscreen = false;
        bool audio = true;
        std::string title = "Vaskor";
    };

    FrontEnd(App& app, const Options& options);
    FrontEnd(const FrontEnd&) = delete;
    FrontEnd& operator=(const FrontEnd&) = delete;
    ~FrontEnd();

    // False when SDL, the window or the renderer could not be made (logged).
    bool IsOpen() const { return renderer_ != nullptr; }
    Vector2 GetScreenSize() const;

    // Draws the scene from now on and keeps its canvas sized to the output.
    void Show(Scene& scene);
    // Runs frames until the window is closed, or `frames` frames when that is
    // above 0. Windowed, frames are paced to the App's target frame rate and
    // last their real time (at most kMaxFrameTime); offscreen they run back
    // to back at the target frame time, so a run is the same every time.
    void Run(int frames = 0);
    // Ends the current Run after the frame under way (quitting, or leaving
    // to rebuild the scene); the next Run starts afresh.
    void Stop() { stopped_ = true; }
    // Draws nothing until the next Show (the scene is about to go).
    void Hide() { scene_ = nullptr; }
    // The last frame drawn.
    PixelImage Capture() const;

private:
    // False once the window has been closed or Stop was asked for.
    bool PumpEvents();
    void Handle(const SDL_Event& event);
    // A point in window coordinates (y down) in output pixels with y up.
    Vector2 WindowToScreen(int x, int y) const;
    void Draw();

    App* app_;
    Options options_;
    std::unique_ptr<SdlLibrary> library_;
    SDL_Window* window_ = nullptr;
    SDL_Surface* picture_ = nullptr;  // offscreen
    SDL_Renderer* renderer_ = nullptr;
    std::unique_ptr<FontCache> fonts_;
    std::unique_ptr<TtfFontMetrics> metrics_;
    std::unique_ptr<MixerAudio> audio_;
    std::unique_ptr<Renderer> sceneRenderer_;
    Scene* scene_ = nullptr;
    Subscription draw_;
    long long finger_ = -1;  // the touch that is the pointer, -1 for none
    bool quit_ = false;
    bool stopped_ = false;
};

}  // namespace Engine::Sdl
