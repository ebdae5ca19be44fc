/*
 * Fills a page with two deck banners and a message, then plays a timed reveal when the page is
 * entered. Populate sets the static content and keeps the new deck; OnPageEntered refreshes the
 * skins and starts PlayAnimations on the page's own routine host. That routine waits on the old
 * banner's dissolve before it calls PlayShow from the base page.
 */
#include "ui/ParishGrowthScreen.h"

#include <utility>

#include "core/Game.h"
#include "core/GameDecks.h"
#include "engine/Log.h"
#include "engine/scene/CloneMap.h"
#include "engine/scene/TemplateFields.h"
#include "ui/SeasonEndScreen.h"
#include "ui/SkinManager.h"

namespace Vaskor {
namespace {

// The deck's banner in the image; no banner hides the image.
void ShowBanner(const Engine::WeakRef<Engine::Image>& image, const GameDeckDefinition* deck) {
    Engine::Image* banner = image.Get();
    if (!banner) return;
    // A missing deck and a deck with an empty header are treated alike.
    const bool shown = deck && !deck->header.empty();
    if (shown) banner->sprite = deck->header;
    banner->GetObject().SetActive(shown);
}

}  // namespace

void ParishGrowthScreen::Populate(SeasonEndScreen& sequence, std::shared_ptr<GameDeckDefinition> previous,
                                  std::shared_ptr<GameDeckDefinition> next, bool willDoAnim) {
    parent = &sequence;
    // The argument is moved from here, so everything below has to read unlockedDeck, not next. The
    // previous deck is only read for its banner and not kept.
    unlockedDeck = std::move(next);
    if (unlockedDeck && unlockedDeck->header.empty()) {
        Engine::Log::Warning("[ParishGrowthScreen] The deck " + unlockedDeck->name +
                             " grows the parish but has no banner to show.");
    }
    ShowBanner(oldParish, previous.get());
    ShowBanner(newParish, unlockedDeck.get());
    if (Engine::Text* text = upgradeText.Get()) text->text = unlockedDeck ? unlockedDeck->unlockMessage : "";
    if (willDoAnim) SetAlpha(0);
}

void ParishGrowthScreen::OnPageEntered() {
    if (Game* game = GetGame(); game && game->skins) game->skins->ForceRefresh();
    routines_.Start(PlayAnimations());
}

Engine::Routine ParishGrowthScreen::PlayAnimations() {
    co_await Engine::WaitSeconds(kDelayBeforeDissolve);
    Engine::DissolveEffect* effect = oldParishEffect.Get();
    // An inactive effect is neither played nor waited for; the two delays then follow each other
    // directly, 0.25 s + 0.5 s = 0.75 s before PlayShow.
    if (effect && effect->GetObject().IsActiveInHierarchy()) {
        effect->Play();
        // The reference is resolved anew at each check, so an effect destroyed midway ends the
        // wait just as a factor of 0 does.
        auto dissolving = [this] {
            const Engine::DissolveEffect* current = oldParishEffect.Get();
            return current && current->GetFactor() > 0;
        };
        co_await Engine::WaitWhile(dissolving);
    }
    co_await Engine::WaitSeconds(kDelayBeforeShow);
    PlayShow();
}

void ParishGrowthScreen::Read(Engine::TemplateFields& fields) {
    SeasonSubPage::Read(fields);
    fields.ReadRef("oldParish", oldParish);
    fields.ReadRef("newParish", newParish);
    fields.ReadRef("upgradeText", upgradeText);
    fields.ReadRef("oldParishEffect", oldParishEffect);
}

// The base page remaps its own references first; the four here match those that Read adds.
void ParishGrowthScreen::RemapReferences(const Engine::CloneMap& map) {
    SeasonSubPage::RemapReferences(map);
    map.Remap(oldParish);
    map.Remap(newParish);
    map.Remap(upgradeText);
    map.Remap(oldParishEffect);
}

}  // namespace Vaskor
