#pragma once
// The shipped portrait confessionary with its House skin in a scene, under a
// hand-built game (root canvas, clock, tutorial flags, no skin service), its
// listener writing every event to `events`. Persons are TestPersons with a
// portrait of their own. Everything is destroyed (and a frame run) before
// the game goes.

#include <cmath>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "core/Game.h"
#include "core/GameTime.h"
#include "core/Tutorials.h"
#include "engine/Json.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Template.h"
#include "rules/IPerson.h"
#include "support/SceneFixture.h"
#include "ui/AnimatedCoin.h"
#include "ui/Confessionary.h"
#include "ui/ConfessionarySkin.h"
#include "ui/PersonSilhouette.h"
#include "ui/PersonView.h"
#include "ui/UIComponents.h"

namespace TestSupport {

class TestPerson : public IPerson {
public:
    explicit TestPerson(std::string portrait) : portrait_(std::move(portrait)) {}
    Sprite GetPortrait() const override { return portrait_; }
    Engine::Json ToJSON() const override { return Engine::Json(); }
    void FromJSON(const Engine::Json& /*root*/) override {}

private:
    std::string portrait_;
};

class ConfessionaryScene : public SceneFixture {
protected:
    using Event = Vaskor::IConfessionary::Event;

    // Lengths of the silhouette's states in the shipped template.
    static constexpr float kEnterSeconds = 1.2f;
    static constexpr float kLeaveSeconds = 1.4f;
    static constexpr float kSendOffSeconds = 1.2f;

    ConfessionaryScene() {
        Vaskor::UIComponents::Register();
        Engine::Template::ClearCache();
        Vaskor::AnimatedCoin::activeCoins = 0;
        game = std::make_unique<Vaskor::Game>();
        game->rt = &canvas;
        game->tutorials = std::make_unique<Vaskor::Tutorials>();
        game->time = std::make_unique<Vaskor::GameTime>();
        game->time->Initialize(game.get());

        Engine::SceneObject* root = Engine::Template::Instantiate("UI/Confessionary/Portrait/Confessionary", &canvas);
        confessionary = root ? root->GetComponent<Vaskor::Confessionary>() : nullptr;
        if (!confessionary) return;
        Engine::SceneObject* skinObject =
            Engine::Template::Instantiate("UI/Confessionary/Portrait/HouseSkin", confessionary->skinParent.Get());
        confessionary->SetSkin(skinObject ? skinObject->GetComponent<Vaskor::ConfessionarySkin>() : nullptr);
        Listen();
    }

    ~ConfessionaryScene() override {
        for (std::size_t i = canvas.GetChildCount(); i > 0; --i) canvas.GetChild(i - 1)->Destroy();
        Frame();
        Vaskor::AnimatedCoin::activeCoins = 0;
        game.reset();
        Engine::Template::ClearCache();
    }

    void SetUp() override { ASSERT_NE(view(), nullptr) << "the shipped confessionary or its skin did not load"; }

    void Listen() {
        confessionary->RegisterCallback([this](Event event) { events.push_back(event); });
    }

    // Runs frames until the seconds have passed.
    void Run(float seconds) {
        const int frames = static_cast<int>(std::ceil(seconds / app.TargetFrameTime() - 0.001f));
        for (int i = 0; i < frames; ++i) Frame();
    }

    static std::shared_ptr<TestPerson> Person(const std::string& portrait = "Portraits/Sprites/Baker_Female1") {
        return std::make_shared<TestPerson>(portrait);
    }

    // The first person is in, its PersonEntered seen and cleared.
    void FirstPersonIn() {
        confessionary->BringIn(Person());
        Run(kEnterSeconds + 0.1f);
        ASSERT_EQ(events, std::vector<Event>{Event::PersonEntered});
        events.clear();
    }

    Vaskor::PersonView* view() const {
        Vaskor::ConfessionarySkin* skin = confessionary ? confessionary->skin() : nullptr;
        return skin ? skin->personViewport.Get() : nullptr;
    }

    // The live silhouettes of the viewport (not destroyed), shown or not.
    std::vector<Vaskor::PersonSilhouette*> Silhouettes() const {
        std::vector<Vaskor::PersonSilhouette*> found;
        const Engine::SceneObject& stage = view()->GetObject();
        for (std::size_t i = 0; i < stage.GetChildCount(); ++i) {
            Engine::SceneObject* child = stage.GetChild(i);
            if (child->IsDestroyed()) continue;
            if (auto* silhouette = child->GetComponent<Vaskor::PersonSilhouette>()) found.push_back(silhouette);
        }
        return found;
    }

    std::size_t ShownSilhouettes() const {
        std::size_t shown = 0;
        for (const Vaskor::PersonSilhouette* silhouette : Silhouettes()) {
            if (silhouette->GetObject().IsActiveSelf()) ++shown;
        }
        return shown;
    }

    std::unique_ptr<Vaskor::Game> game;
    Vaskor::Confessionary* confessionary = nullptr;
    std::vector<Event> events;
};

}  // namespace TestSupport
