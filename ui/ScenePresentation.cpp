/*
 * Turns requests from the rules into sounds, coins and popups in the scene. Most popup calls look
 * their text up by key, spawn the screen under the root canvas and pass it to WhileAlive, which
 * gives the caller a test to poll instead of the screen itself. The sound table, strings, decks
 * and canvas are each checked for null before use, and the gauge row is looked up afresh on every
 * call.
 */
#include "ui/ScenePresentation.h"

#include "core/Game.h"
#include "core/GameDecks.h"
#include "core/StringManager.h"
#include "engine/scene/Component.h"
#include "engine/scene/SceneObject.h"
#include "ui/AnimatedCoin.h"
#include "ui/CategoryCapView.h"
#include "ui/ConfessionChallengeView.h"
#include "ui/ImprovementPopup.h"
#include "ui/InfoPopup.h"
#include "ui/Letter.h"
#include "ui/SinCategoryView.h"
#include "ui/Sounds.h"
#include "ui/TopPanel.h"
#include "ui/WorkEndingPopup.h"

namespace Vaskor {
namespace {

// Open while the screen's object exists; a screen never opened is closed.
Presentation::IsOpen WhileAlive(Engine::Component* screen) {
    // The test captures a handle rather than the pointer, so it can still be asked after the
    // object is destroyed; it then answers false.
    if (!screen) return [] { return false; };
    Engine::SceneHandle object = screen->GetObject().GetHandle();
    return [object] { return object.Get() != nullptr; };
}

SinCategoryView* GaugeRow() {
    TopPanel* top = TopPanel::Current();
    return top ? top->sinCategories.Get() : nullptr;
}

}  // namespace

std::string ScenePresentation::Text(const std::string& stringKey) const {
    // Without a strings table the key itself becomes the text, so a popup still opens.
    return game_.strings ? game_.strings->GetString(stringKey) : stringKey;
}

void ScenePresentation::PlayTransactionSound(bool spent) {
    if (game_.sounds) game_.sounds->PlayTransaction(spent);
}

void ScenePresentation::ShowCoins(int amount, bool paying) { AnimatedCoin::ShowTransaction(amount, paying); }

Presentation::IsOpen ScenePresentation::ShowInfoPopup(const std::string& stringKey) {
    // The key is resolved here because ShowInfoText takes finished text and does no lookup.
    return ShowInfoText(Text(stringKey));
}

Presentation::IsOpen ScenePresentation::ShowInfoText(const std::string& text) {
    return WhileAlive(game_.rt ? InfoPopup::Spawn(*game_.rt, text) : nullptr);
}

Presentation::IsOpen ScenePresentation::ShowLetter(const std::string& headerKey, const std::string& bodyKey,
                                                   const std::string& signatureKey) {
    if (!game_.rt) return Closed();
    return WhileAlive(Letter::Spawn(*game_.rt, Text(headerKey), Text(bodyKey), Text(signatureKey)));
}

Presentation::IsOpen ScenePresentation::ShowDayEndingPopup(const std::string& stringKey) {
    DayEndingPopup* popup = game_.rt ? DayEndingPopup::Spawn(*game_.rt, Text(stringKey)) : nullptr;
    // A popup that was not spawned gives a default-constructed IsOpen here, unlike the other
    // popups, whose WhileAlive(nullptr) gives a test answering false.
    return popup ? WhileAlive(popup) : IsOpen();
}

Presentation::IsOpen ScenePresentation::ShowBurnOnStake(const std::string& stringKey) {
    return WhileAlive(game_.rt ? BurnOnStakePopup::Spawn(*game_.rt, Text(stringKey)) : nullptr);
}

Presentation::IsOpen ScenePresentation::ShowImprovement(const std::string& deckName) {
    const DeckPtr deck = game_.decks ? game_.decks->FindDeck(deckName) : nullptr;
    // Both are needed: the deck is dereferenced for the popup's content and the canvas is its
    // parent.
    if (!deck || !game_.rt) return Closed();
    return WhileAlive(ImprovementPopup::Spawn(*game_.rt, *deck));
}

Presentation::IsOpen ScenePresentation::ShowChallengeBanner(const std::string& id) {
    return WhileAlive(ConfessionChallengeView::Spawn(game_, id));
}

void ScenePresentation::ShowCapLines(CategoryCapChallenge& challenge, bool animate) {
    CategoryCapView::Spawn(challenge, animate);
}

void ScenePresentation::SetGaugeLetterMode(bool letters) {
    if (SinCategoryView* row = GaugeRow()) row->SetLetterView(letters);
}

bool ScenePresentation::GaugeLetterMode() const {
    const SinCategoryView* row = GaugeRow();
    // Without a gauge row the mode reads as false, and SetGaugeLetterMode keeps no record of the
    // request for a row that appears later.
    return row && row->letterView();
}

}  // namespace Vaskor
