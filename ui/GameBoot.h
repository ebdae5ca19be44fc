#pragma once
// Starts a game root in a scene the way the game itself does: the crash
// reporter (silent unless an endpoint is configured), the loading
// screen over the canvas, the sound player, the real screens and
// presentation, the end-of-day routines with their screens, the usage
// tracker (none unless an analytics endpoint is configured), the shipped
// content tables, then the root's start-up.
//
// The root must outlive the scene (declare it first): the screens keep
// pointers to it until their objects are freed.

namespace Engine {
class Scene;
}

namespace Vaskor {

class Game;

void BootGame(Game& game, Engine::Scene& scene);

}  // namespace Vaskor
