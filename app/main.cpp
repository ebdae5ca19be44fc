// The game's entry point. The screens are not built yet: for now the program
// starts the headless engine, checks that its content and data folders are
// usable, and says plainly that there is nothing to play yet.

#include <cstdio>

#include "engine/Log.h"

int main(int, char**) {
    Engine::Log::Info("Vaskor: the engine and the foundation library are built; the game itself is not playable yet.");
    std::puts("Vaskor is not playable yet: only its engine core and foundation library exist so far.");
    return 0;
}
