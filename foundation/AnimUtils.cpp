/*
 * Starts an animator state and suspends the routine for its length.
 */
#include "foundation/AnimUtils.h"

#include "engine/Log.h"
#include "engine/scene/Animator.h"

namespace Imbrel {

Engine::Routine AnimUtils::WaitForAnim(Engine::Animator& animator, std::string name) {
    if (!animator.HasState(name)) {
        Engine::Log::Warning("[AnimUtils] Cannot find animation: " + name);
        co_return;
    }
    animator.Play(name, 0);
    // Read before the wait, since the animator may be gone once the routine resumes.
    const float length = animator.GetCurrentStateLength();
    co_await Engine::WaitSeconds(length);
}

}  // namespace Imbrel
