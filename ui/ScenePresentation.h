#pragma once
// What the rules ask of the screens, in the running game: the purse's
// sounds and flying coins, the popups and letters opened under the root
// canvas with their texts from the strings table, the confession
// challenge's banner, the category cap lines on their gauge, and the gauge
// row's letter mode. A popup that cannot be opened counts as closed at once.

#include <string>

#include "core/Presentation.h"

namespace Vaskor {

class Game;

class ScenePresentation : public Presentation {
public:
    explicit ScenePresentation(Game& game) : game_(game) {}

    void PlayTransactionSound(bool spent) override;
    void ShowCoins(int amount, bool paying) override;
    IsOpen ShowInfoPopup(const std::string& stringKey) override;
    IsOpen ShowInfoText(const std::string& text) override;
    IsOpen ShowLetter(const std::string& headerKey, const std::string& bodyKey,
                      const std::string& signatureKey) override;
    IsOpen ShowDayEndingPopup(const std::string& stringKey) override;
    IsOpen ShowBurnOnStake(const std::string& stringKey) override;
    IsOpen ShowImprovement(const std::string& deckName) override;
    IsOpen ShowChallengeBanner(const std::string& id) override;
    void ShowCapLines(CategoryCapChallenge& challenge, bool animate) override;
    void SetGaugeLetterMode(bool letters) override;
    bool GaugeLetterMode() const override;

private:
    std::string Text(const std::string& stringKey) const;

    Game& game_;
};

}  // namespace Vaskor
