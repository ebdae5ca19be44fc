#pragma once
// The modal popups that end the working day with an event: the day-ending
// popup and the burning at the stake. Opening one moves the clock to the
// end of work and pauses it (unless the day has already ended), recording
// EndWork as the last event so that a save taken now resumes into the end
// of the day. Before it shows, the person at the confessional is sent away
// (and half a second passes); then "Show" plays.

#include <string>

#include "engine/Routine.h"
#include "ui/ModalPopup.h"

namespace Vaskor {

class Game;

class WorkEndingPopup : public ModalPopup {
public:
    static constexpr float kAfterPersonLeft = 0.5f;

    // Sets the text and ends the working day.
    void Initialize(const std::string& text);

protected:
    void Awake() override;
    void Start() override;
    // Whether the maximize sound plays as the opening routine shows the popup.
    virtual bool SoundsOnShow() const = 0;

    Game* game = nullptr;

private:
    static Engine::Routine Open(Engine::WeakRef<WorkEndingPopup> popup);
};

// Ends the working day with an event. When it has closed, the end-of-day
// routine starts unless the season is over.
class DayEndingPopup : public WorkEndingPopup {
public:
    static DayEndingPopup* Spawn(Engine::SceneObject& parent, const std::string& eventText);

    std::unique_ptr<Engine::Component> Clone() const override { return std::make_unique<DayEndingPopup>(*this); }

protected:
    bool SoundsOnShow() const override { return true; }
    void OnContinue() override;
    void OnHidden() override;
    bool OnPopupEvent(const std::string& name, const std::string& argument) override;
};

// A burning at the stake; what follows is up to the event that opened it.
// Its template's "PlaySound" events name "unwrap", "wrap" or "burn".
class BurnOnStakePopup : public WorkEndingPopup {
public:
    static BurnOnStakePopup* Spawn(Engine::SceneObject& parent, const std::string& text);

    std::unique_ptr<Engine::Component> Clone() const override { return std::make_unique<BurnOnStakePopup>(*this); }

    void PlaySound(const std::string& id);

protected:
    bool SoundsOnShow() const override { return false; }
    void OnContinue() override;
    bool OnPopupEvent(const std::string& name, const std::string& argument) override;
};

}  // namespace Vaskor
