#pragma once
// A game root holding the meters' managers (clock, day loop, family, sins,
// bonuses, purse) built from the shipped tables, with a living priest and a
// presentation that records what the rules asked it to show. Popups and
// letters stay open for `popupFrames` checks (0: closed at once).

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "core/Game.h"
#include "core/GameLoop.h"
#include "core/GameTime.h"
#include "core/Presentation.h"
#include "rules/BonusManager.h"
#include "rules/DeadlySins.h"
#include "rules/Family.h"
#include "rules/Purse.h"
#include "support/LogCapture.h"

namespace TestSupport {

class RecordingPresentation : public Vaskor::Presentation {
public:
    struct Coins {
        int amount;
        bool paying;
    };

    void PlayTransactionSound(bool spent) override { sounds.push_back(spent); }
    void ShowCoins(int amount, bool paying) override { coins.push_back({amount, paying}); }
    IsOpen ShowInfoPopup(const std::string& key) override {
        shown.push_back({key});
        return OpenFor(popupFrames);
    }
    IsOpen ShowInfoText(const std::string& text) override {
        texts.push_back(text);
        return OpenFor(popupFrames);
    }
    IsOpen ShowLetter(const std::string& header, const std::string& body, const std::string& signature) override {
        shown.push_back({header, body, signature});
        return OpenFor(popupFrames);
    }
    void SetGaugeLetterMode(bool letters) override { letterMode = letters; }
    bool GaugeLetterMode() const override { return letterMode; }

    int popupFrames = 0;
    std::vector<bool> sounds;
    std::vector<Coins> coins;
    // The string keys of every popup (one key) and letter (three keys) shown.
    std::vector<std::vector<std::string>> shown;
    // The texts of every popup shown with its text.
    std::vector<std::string> texts;
    bool letterMode = false;

private:
    static IsOpen OpenFor(int checks) {
        auto remaining = std::make_shared<int>(checks);
        return [remaining] { return (*remaining)-- > 0; };
    }
};

// The shipped tables, read once.
inline const Vaskor::GameData& ShippedData() {
    static const Vaskor::GameData data = [] {
        LogCapture quiet;  // tables other helpers have not shipped yet only warn
        return Vaskor::GameData::LoadFromContent();
    }();
    return data;
}

struct MetersGame {
    explicit MetersGame(const Vaskor::GameData& data = ShippedData()) {
        game.data = data;
        auto recording = std::make_unique<RecordingPresentation>();
        presentation = recording.get();
        game.SetPresentation(std::move(recording));
        game.time = std::make_unique<Vaskor::GameTime>();
        GameHistory::Entry priest;
        priest.name = "Peter";
        game.time->currentTry = priest;
        game.loop = std::make_unique<Vaskor::GameLoop>();
        game.loop->Initialize(&game);
        game.family = std::make_unique<Vaskor::Family>();
        game.family->Initialize(&game);
        game.sins = std::make_unique<Vaskor::DeadlySins>();
        game.sins->Initialize(&game);
        game.bonuses = std::make_unique<Vaskor::BonusManager>(&game);
        game.purse = std::make_unique<Vaskor::Purse>();
        game.purse->Initialize(&game);
        game.purse->Reset(true);
    }

    Vaskor::Game game;
    RecordingPresentation* presentation = nullptr;
};

}  // namespace TestSupport
