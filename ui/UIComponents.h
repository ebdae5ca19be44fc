#pragma once
// The game's own components by the type names its templates use. Register
// runs once at start-up, before the first template loads (more calls change
// nothing):
//   "PageScrollerContent", "PageScrollerPanel", "UIWidthScaler",
//   "AnimationSound", "LoadingScreen", "CanvasParticles", "ParticleSystem".
// Their template fields are described in their headers.

namespace Vaskor {

class UIComponents {
public:
    static void Register();
};

}  // namespace Vaskor
