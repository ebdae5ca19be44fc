/*
 * Connects an App to SDL: it opens the output, feeds input in and puts frames out. Show stores the
 * scene and subscribes Draw to the App's Draw phase; Run then alternates between PumpEvents, which
 * hands the waiting events to Handle, and App::Step, during which Draw is called back. renderer_
 * being set is the sign that construction succeeded, and Show and Run do nothing further without
 * it. The metrics and audio installed globally are owned here, so the destructor must withdraw
 * them before freeing them.
 */
#include "engine/sdl/FrontEnd.h"

#include <SDL.h>

#include <algorithm>
#include <string>

#include "engine/App.h"
#include "engine/Log.h"
#include "engine/scene/AudioBackend.h"
#include "engine/scene/FontMetrics.h"
#include "engine/scene/Scene.h"
#include "engine/sdl/FontCache.h"
#include "engine/sdl/MixerAudio.h"
#include "engine/sdl/Renderer.h"
#include "engine/sdl/SdlLibrary.h"
#include "engine/sdl/TtfFontMetrics.h"

namespace Engine::Sdl {

FrontEnd::FrontEnd(App& app, const Options& options) : app_(&app), options_(options) {
    options_.width = std::max(1, options_.width);
    options_.height = std::max(1, options_.height);
    library_ = std::make_unique<SdlLibrary>(!options_.offscreen);
    // Returning early leaves renderer_ null, so IsOpen is false and the destructor finds nothing
    // of the output to free.
    if (!library_->IsReady()) return;

    if (options_.offscreen) {
        picture_ = SDL_CreateRGBSurfaceWithFormat(0, options_.width, options_.height, 32, SDL_PIXELFORMAT_ARGB8888);
        renderer_ = picture_ ? SDL_CreateSoftwareRenderer(picture_) : nullptr;
    } else {
        window_ = SDL_CreateWindow(options_.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                   options_.width, options_.height, SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
        if (window_) {
            renderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_ACCELERATED);
            // Where no accelerated renderer can be made, the window is still drawn by software.
            if (!renderer_) renderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_SOFTWARE);
        }
    }
    if (!renderer_) {
        Log::Error(std::string("[FrontEnd] Cannot open the ") + (options_.offscreen ? "offscreen picture" : "window") +
                   ": " + SDL_GetError());
        return;
    }

    fonts_ = std::make_unique<FontCache>();
    metrics_ = std::make_unique<TtfFontMetrics>(*fonts_);
    // Only a raw pointer is handed over; metrics_ remains the owner.
    FontMetrics::Install(metrics_.get());
    if (options_.audio) {
        audio_ = std::make_unique<MixerAudio>();
        if (audio_->IsOpen()) {
            AudioBackend::Install(audio_.get());
        } else {
            audio_.reset();
        }
    }
    sceneRenderer_ = std::make_unique<Renderer>(renderer_, *fonts_);
}

// Copes with a constructor that stopped halfway, since each pointer is checked. The order runs
// from users to what they use: the scene renderer and the metrics were built on the font cache,
// and an offscreen renderer draws into picture_. library_ is a member, so it outlives this body.
FrontEnd::~FrontEnd() {
    draw_.Reset();
    // Another backend may have been installed since; only our own is withdrawn. The same holds for
    // the metrics.
    if (audio_ && AudioBackend::Current() == audio_.get()) AudioBackend::Install(nullptr);
    if (metrics_ && &FontMetrics::Current() == metrics_.get()) FontMetrics::Install(nullptr);
    sceneRenderer_.reset();
    audio_.reset();
    metrics_.reset();
    fonts_.reset();
    if (renderer_) SDL_DestroyRenderer(renderer_);
    if (window_) SDL_DestroyWindow(window_);
    if (picture_) SDL_FreeSurface(picture_);
}

Vector2 FrontEnd::GetScreenSize() const {
    // The renderer's output is measured in pixels, which on a high-DPI display differs from the
    // window size in the options.
    if (sceneRenderer_) return sceneRenderer_->GetOutputSize();
    return {static_cast<float>(options_.width), static_cast<float>(options_.height)};
}

void FrontEnd::Show(Scene& scene) {
    scene_ = &scene;
    if (!IsOpen()) return;
    scene.SetScreenSize(GetScreenSize());
    // The callback captures this, which is why the destructor drops draw_ first.
    draw_ = app_->Subscribe(App::Phase::Draw, [this] { Draw(); });
}

void FrontEnd::Draw() {
    // Hide clears the scene but keeps the subscription, so the callback can still arrive without
    // one.
    if (!scene_) return;
    sceneRenderer_->Draw(*scene_);
    SDL_RenderPresent(renderer_);
}

void FrontEnd::Run(int frames) {
    if (!IsOpen()) return;
    // Only stopped_ is cleared. quit_ stays set once the window was closed, so a later Run ends
    // before its first frame.
    stopped_ = false;
    if (options_.offscreen) {
        // Events are pumped before each step, so the App sees them in that same frame. A Stop made
        // during a step takes effect at the next pump.
        for (int i = 0; (frames <= 0 || i < frames) && PumpEvents(); ++i) app_->Step(app_->TargetFrameTime());
        return;
    }
    const double frequency = static_cast<double>(SDL_GetPerformanceFrequency());
    Uint64 previous = SDL_GetPerformanceCounter();
    float frameTime = app_->TargetFrameTime();
    for (int i = 0; (frames <= 0 || i < frames) && PumpEvents(); ++i) {
        const Uint64 start = SDL_GetPerformanceCounter();
        // The first frame has no predecessor and uses the target time. Later ones get the time
        // between the last two starts, delay included; a stall of 2 s is passed on as 0.1 s.
        if (i > 0) frameTime = std::min(kMaxFrameTime, static_cast<float>((start - previous) / frequency));
        previous = start;
        app_->Step(frameTime);
        const double spent = (SDL_GetPerformanceCounter() - start) / frequency;
        const double left = app_->TargetFrameTime() - spent;
        // The cast drops the fraction of a millisecond: with a target of 0.02 s and 0.0125 s
        // spent, 7.5 ms are left and the delay is 7. The next frame measures its real length, so
        // the error does not build up.
        if (left > 0) SDL_Delay(static_cast<Uint32>(left * 1000));
    }
}

PixelImage FrontEnd::Capture() const { return sceneRenderer_ ? sceneRenderer_->ReadPixels() : PixelImage{}; }

bool FrontEnd::PumpEvents() {
    SDL_Event event;
    while (SDL_PollEvent(&event)) Handle(event);
    // The whole queue is handled first, so input that arrived along with a quit or stop still
    // reaches Input.
    return !quit_ && !stopped_;
}

Vector2 FrontEnd::WindowToScreen(int x, int y) const {
    // Window coordinates (points, y down) to output pixels with y up.
    const Vector2 output = GetScreenSize();
    int windowWidth = static_cast<int>(output.x);
    int windowHeight = static_cast<int>(output.y);
    // Without a window both sizes stay equal to the output and the scales are 1. For a 540 x 960
    // window with 1080 x 1920 pixels, the point (100, 200) becomes (200, 1520).
    if (window_) SDL_GetWindowSize(window_, &windowWidth, &windowHeight);
    const float scaleX = output.x / static_cast<float>(std::max(1, windowWidth));
    const float scaleY = output.y / static_cast<float>(std::max(1, windowHeight));
    return {static_cast<float>(x) * scaleX, output.y - static_cast<float>(y) * scaleY};
}

void FrontEnd::Handle(const SDL_Event& event) {
    Input& input = app_->GetInput();
    switch (event.type) {
        case SDL_QUIT:
            quit_ = true;
            break;
        case SDL_WINDOWEVENT:
            // The size is asked of the renderer, as the event carries window units and the scene
            // needs pixels.
            if (event.window.event == SDL_WINDOWEVENT_SIZE_CHANGED && scene_) scene_->SetScreenSize(GetScreenSize());
            break;
        case SDL_KEYDOWN:
        case SDL_KEYUP: {
            // A held key sends repeated key-downs; only the first counts as a press.
            if (event.key.repeat) break;
            const KeyCode key = event.key.keysym.sym == SDLK_AC_BACK ? Key::Back : event.key.keysym.sym;
            if (event.type == SDL_KEYDOWN) {
                input.PressKey(key);
            } else {
                input.ReleaseKey(key);
            }
            break;
        }
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
            // Touches come as finger events; SDL's mouse copies of them are skipped.
            if (event.button.which == SDL_TOUCH_MOUSEID || event.button.button != SDL_BUTTON_LEFT) break;
            if (event.type == SDL_MOUSEBUTTONDOWN) {
                input.PointerDown(WindowToScreen(event.button.x, event.button.y));
            } else {
                input.PointerUp(WindowToScreen(event.button.x, event.button.y));
            }
            break;
        case SDL_MOUSEMOTION:
            // Motion without the left button held is hovering and is not fed to the pointer.
            if (event.motion.which == SDL_TOUCH_MOUSEID || !(event.motion.state & SDL_BUTTON_LMASK)) break;
            input.PointerMove(WindowToScreen(event.motion.x, event.motion.y));
            break;
        case SDL_FINGERDOWN:
        case SDL_FINGERMOTION:
        case SDL_FINGERUP: {
            const long long finger = static_cast<long long>(event.tfinger.fingerId);
            // The first finger down claims the pointer. Others are ignored until it is lifted,
            // even if they stay down longer.
            if (event.type == SDL_FINGERDOWN && finger_ < 0) finger_ = finger;
            if (finger != finger_) break;
            const Vector2 output = GetScreenSize();
            // SDL gives touch positions as fractions of the window with y down: y = 0.25 on an
            // output 1920 high becomes 1440.
            const Vector2 position{event.tfinger.x * output.x, (1 - event.tfinger.y) * output.y};
            if (event.type == SDL_FINGERDOWN) {
                input.PointerDown(position);
            } else if (event.type == SDL_FINGERMOTION) {
                input.PointerMove(position);
            } else {
                input.PointerUp(position);
                finger_ = -1;
            }
            break;
        }
        default:
            break;
    }
}

}  // namespace Engine::Sdl
