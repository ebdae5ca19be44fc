#pragma once
// The banner shown after an answer in a confession challenge: its title is
// the node's message for the answer given (forgive or punish), its subtitle
// how the challenge stands. A decided challenge says so, by its real
// outcome: "- Promise Fulfilled -" in green or "- Promise Failed -" in red.
// Otherwise the subtitle counts, never below 1, the answers still needed
// for fulfilment (after an answer towards the target) or the answers
// against the target that would fail it (after one against it).
//
// It is not modal and has no button: it plays "BaseAnim" and destroys
// itself when that state ends. Spawning it does not change the challenge
// manager; the interrupt that shows it drops a decided challenge.

#include <memory>
#include <optional>
#include <string>

#include "engine/Math.h"
#include "engine/scene/Animator.h"
#include "engine/scene/Component.h"
#include "engine/scene/Text.h"
#include "engine/scene/WeakRef.h"

namespace Engine {
class CloneMap;
class TemplateFields;
}  // namespace Engine

namespace Vaskor {

class ConfessionChallenge;
class Game;

class ConfessionChallengeView : public Engine::Component, public Engine::IAnimationEventHandler {
public:
    static constexpr const char* kBaseState = "BaseAnim";

    // What the banner says of a challenge.
    struct Banner {
        std::string title;
        std::string subtitle;
        // The subtitle's colour when the challenge is decided; none keeps
        // the template's.
        std::optional<Engine::Color> subtitleColor;
    };

    ConfessionChallengeView() : Component(kNoFrameCalls) {}
    ConfessionChallengeView(const ConfessionChallengeView& other);

    // Template-set.
    Engine::WeakRef<Engine::Animator> animator;
    Engine::WeakRef<Engine::Text> title;
    Engine::WeakRef<Engine::Text> subtitle;

    static Banner BannerFor(const ConfessionChallenge& challenge);
    // The banner of the active challenge with that id, under the root
    // canvas; nullptr with a warning when there is no such challenge (or no
    // root canvas or template).
    static ConfessionChallengeView* Spawn(Game& game, const std::string& id);
    void Fill(const ConfessionChallenge& challenge);

    bool OnAnimationEvent(const std::string& name, const std::string& argument) override;

    std::unique_ptr<Engine::Component> Clone() const override {
        return std::make_unique<ConfessionChallengeView>(*this);
    }
    // Reads the references "animator", "title" and "subtitle".
    void Read(Engine::TemplateFields& fields);

protected:
    void Awake() override;
    void RemapReferences(const Engine::CloneMap& map) override;
};

}  // namespace Vaskor
