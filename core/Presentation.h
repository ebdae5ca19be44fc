#pragma once
// What the rules ask of the screens and the sound player.
//
// The rules and the day loop never touch a scene object themselves: they ask
// the game's Presentation to play a sound, fly coins, open a popup or a
// letter, and so on. The running game installs the real screens; headless
// runs and tests keep this default, which shows nothing, plays nothing, and
// reports every popup as already closed, so routines that wait on one go on.

#include <functional>
#include <string>

namespace Vaskor {

class CategoryCapChallenge;

class Presentation {
public:
    // Tells a waiting routine whether a popup or letter is still on screen.
    using IsOpen = std::function<bool()>;

    virtual ~Presentation() = default;

    // The purse's booking sound; `spent` for a payment or a zero booking.
    virtual void PlayTransactionSound(bool /*spent*/) {}
    // The flying-coin animation for a booking of `amount` coins.
    virtual void ShowCoins(int /*amount*/, bool /*paying*/) {}
    // An information popup showing the text of a string key.
    virtual IsOpen ShowInfoPopup(const std::string& /*stringKey*/) { return Closed(); }
    // An information popup showing the text itself.
    virtual IsOpen ShowInfoText(const std::string& /*text*/) { return Closed(); }
    // The popup that ends the working day with the text of a string key; it
    // ends work itself and, once closed, starts the end of the day. Empty:
    // nothing was shown and the caller ends the day.
    virtual IsOpen ShowDayEndingPopup(const std::string& /*stringKey*/) { return {}; }
    // A burning at the stake, told by the text of a string key.
    virtual IsOpen ShowBurnOnStake(const std::string& stringKey) { return ShowInfoPopup(stringKey); }
    // The popup of a parish improvement just unlocked (the deck's name).
    virtual IsOpen ShowImprovement(const std::string& /*deckName*/) { return Closed(); }
    // A letter with the texts of three string keys.
    virtual IsOpen ShowLetter(const std::string& /*headerKey*/, const std::string& /*bodyKey*/,
                              const std::string& /*signatureKey*/) {
        return Closed();
    }
    // The banner telling how the answer just given stands in the active
    // confession challenge of that id.
    virtual IsOpen ShowChallengeBanner(const std::string& /*id*/) { return Closed(); }
    // The cap lines of a category cap challenge on its gauge, with their
    // entrance when `animate`.
    virtual void ShowCapLines(CategoryCapChallenge& /*challenge*/, bool /*animate*/) {}
    // Switches the gauge row between letters and icons.
    virtual void SetGaugeLetterMode(bool /*letters*/) {}
    virtual bool GaugeLetterMode() const { return false; }

protected:
    static IsOpen Closed() {
        return [] { return false; };
    }
};

}  // namespace Vaskor
