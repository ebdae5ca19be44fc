#include "ui/UIComponents.h"

#include "engine/scene/ComponentRegistry.h"
#include "foundation/AnimationSound.h"
#include "foundation/PageScroller.h"
#include "foundation/UIWidthScaler.h"
#include "ui/CanvasParticles.h"
#include "ui/LoadingScreen.h"
#include "ui/ParticleSystem.h"

namespace Vaskor {

void UIComponents::Register() {
    using Engine::ComponentRegistry;
    ComponentRegistry::Register<Imbrel::PageScrollerContent>("PageScrollerContent");
    ComponentRegistry::Register<Imbrel::PageScrollerPanel>("PageScrollerPanel");
    ComponentRegistry::Register<Imbrel::UIWidthScaler>("UIWidthScaler");
    ComponentRegistry::Register<Imbrel::AnimationSound>("AnimationSound");
    ComponentRegistry::Register<LoadingScreen>("LoadingScreen");
    ComponentRegistry::Register<CanvasParticles>("CanvasParticles");
    ComponentRegistry::Register<ParticleSystem>("ParticleSystem");
}

}  // namespace Vaskor
