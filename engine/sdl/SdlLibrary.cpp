/*
 * Starts the SDL libraries in the constructor and stops in the destructor what was started.
 */
#include "engine/sdl/SdlLibrary.h"

#include <SDL.h>
#include <SDL_image.h>
#include <SDL_ttf.h>

#include <string>

#include "engine/Log.h"

namespace Engine::Sdl {

SdlLibrary::SdlLibrary(bool video) : video_(video) {
    const Uint32 flags = SDL_INIT_EVENTS | SDL_INIT_TIMER | (video ? SDL_INIT_VIDEO : 0);
    if (SDL_InitSubSystem(flags) != 0) {
        Log::Error(std::string("[SdlLibrary] SDL could not start: ") + SDL_GetError());
        return;
    }
    IMG_Init(IMG_INIT_PNG);
    // Without SDL_ttf the object still counts as ready; ttf_ stays false so that TTF_Quit is
    // skipped.
    if (TTF_Init() != 0) {
        Log::Error(std::string("[SdlLibrary] SDL_ttf could not start: ") + TTF_GetError());
    } else {
        ttf_ = true;
    }
    ready_ = true;
}

SdlLibrary::~SdlLibrary() {
    // After a failed start there is nothing to undo.
    if (!ready_) return;
    if (ttf_) TTF_Quit();
    IMG_Quit();
    SDL_QuitSubSystem(SDL_INIT_EVENTS | SDL_INIT_TIMER | (video_ ? SDL_INIT_VIDEO : 0));
}

}  // namespace Engine::Sdl
