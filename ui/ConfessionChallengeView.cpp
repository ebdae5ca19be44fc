/*
 * Shows a short-lived banner about how a confession challenge stands after an answer. Spawn finds
 * the challenge by id, puts the template under the root canvas and has Fill write the texts that
 * BannerFor works out from the challenge. After that the animation is in charge: Awake starts the
 * base state and its end event destroys the object, so the pointer from Spawn must not be kept
 * beyond that.
 */
#include "ui/ConfessionChallengeView.h"

#include <algorithm>

#include "core/Game.h"
#include "engine/Log.h"
#include "engine/NumberText.h"
#include "engine/scene/CloneMap.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/TemplateFields.h"
#include "rules/ChallengeManager.h"
#include "rules/ConfessionChallenge.h"
#include "story/ChallengeNodes.h"
#include "ui/ScreenSpawn.h"
#include "ui/UIResources.h"

namespace Vaskor {

// Clone copies through this constructor, so a member added to the class has to be listed here too,
// or clones start with its default.
ConfessionChallengeView::ConfessionChallengeView(const ConfessionChallengeView& other)
    : Component(other), animator(other.animator), title(other.title), subtitle(other.subtitle) {}

ConfessionChallengeView::Banner ConfessionChallengeView::BannerFor(const ConfessionChallenge& challenge) {
    Banner banner;
    // Without a node the title stays empty, and Fill writes it that way over the template's text.
    if (challenge.node) banner.title = challenge.lastDecision ? challenge.node->forgiveMessage : challenge.node->punishMessage;
    if (challenge.isFinished) {
        banner.subtitle = challenge.succeeded ? "- Promise Fulfilled -" : "- Promise Failed -";
        banner.subtitleColor = challenge.succeeded ? Engine::Color{0, 1, 0, 1} : Engine::Color{1, 0, 0, 1};
        return banner;
    }
    // Punishing counts as progress when the target is not forgiveness, since false equals false.
    // With 3 confessions left the line reads "- 3 more towards fulfilment -"; a count of 0 would
    // still read 1.
    const bool towardsTarget = challenge.lastDecision == challenge.HasForgiveTarget();
    if (towardsTarget) {
        banner.subtitle = "- " + Engine::FormatInt(std::max(1, challenge.ConfessionsUntilSuccess())) +
                          " more towards fulfilment -";
    } else {
        banner.subtitle =
            "- " + Engine::FormatInt(std::max(1, challenge.ConfessionsUntilFailure())) + " more towards failure -";
    }
    return banner;
}

ConfessionChallengeView* ConfessionChallengeView::Spawn(Game& game, const std::string& id) {
    const std::shared_ptr<ConfessionChallenge> challenge =
        game.challenges ? game.challenges->FindConfessionChallenge(id) : nullptr;
    if (!challenge) {
        Engine::Log::Warning("[ConfessionChallengeView] Cannot find challenge of id: " + id);
        return nullptr;
    }
    if (!game.uiTemplates || !game.rt) {
        Engine::Log::Warning("[ConfessionChallengeView] No root canvas or templates to show the banner in.");
        return nullptr;
    }
    auto* view = ScreenSpawn::Spawn<ConfessionChallengeView>(game.uiTemplates->ConfessionChallengeViewTemplate, game.rt);
    if (view) view->Fill(*challenge);
    return view;
}

void ConfessionChallengeView::Fill(const ConfessionChallenge& challenge) {
    const Banner banner = BannerFor(challenge);
    if (Engine::Text* text = title.Get()) text->text = banner.title;
    if (Engine::Text* text = subtitle.Get()) {
        text->text = banner.subtitle;
        if (banner.subtitleColor) text->color = *banner.subtitleColor;
    }
}

void ConfessionChallengeView::Awake() {
    if (Engine::Animator* clips = animator.Get()) {
        clips->SetEnabled(true);
        clips->Play(kBaseState);
    }
}

// The end of another state is reported as handled but leaves the banner up; other events return
// false.
bool ConfessionChallengeView::OnAnimationEvent(const std::string& name, const std::string& argument) {
    if (name != Engine::Animator::kEndEvent) return false;
    if (argument == kBaseState) GetObject().Destroy();
    return true;
}

void ConfessionChallengeView::Read(Engine::TemplateFields& fields) {
    fields.ReadRef("animator", animator);
    fields.ReadRef("title", title);
    fields.ReadRef("subtitle", subtitle);
}

void ConfessionChallengeView::RemapReferences(const Engine::CloneMap& map) {
    map.Remap(animator);
    map.Remap(title);
    map.Remap(subtitle);
}

}  // namespace Vaskor
