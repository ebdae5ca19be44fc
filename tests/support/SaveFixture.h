#pragma once
// Real roots started headless one after another in one temporary data
// folder, with the shipped content and the default (empty) screens: the
// first start finds no save and begins a first run, a later one loads what
// the previous root saved. StartRoot runs start-up to its end; a test that
// wants to watch the load passes a save loader (Game::saveLoader).

#include <memory>

#include "core/Game.h"
#include "core/GameData.h"
#include "engine/App.h"
#include "engine/DataFolder.h"
#include "engine/Random.h"
#include "support/TempFolder.h"

namespace TestSupport {

class SaveFixture {
public:
    explicit SaveFixture(std::uint64_t seed = 3) : random_(seed) {
        Engine::DataFolder::SetPath(folder.Path());
        Engine::Random::SetShared(&random_);
    }
    ~SaveFixture() {
        root.reset();
        Engine::Random::SetShared(nullptr);
        Engine::DataFolder::SetPath({});
    }
    SaveFixture(const SaveFixture&) = delete;
    SaveFixture& operator=(const SaveFixture&) = delete;

    // The shipped tables, read once per test program.
    static const Vaskor::GameData& ShippedData() {
        static const Vaskor::GameData data = Vaskor::GameData::LoadFromContent();
        return data;
    }

    // Destroys the previous root, then starts a new one and runs frames
    // until its start-up is over; false when it did not end in time.
    bool StartRoot(Vaskor::Game::SaveLoader loader = {}) {
        root.reset();
        root = std::make_unique<Vaskor::Game>();
        root->data = ShippedData();
        root->saveLoader = std::move(loader);
        root->StartUp();
        return app.RunUntil([this] { return !root->IsLoading(); }, 600);
    }

    Vaskor::Game& game() { return *root; }

    TempFolder folder;
    Engine::App app;
    std::unique_ptr<Vaskor::Game> root;

private:
    Engine::Random random_;
};

}  // namespace TestSupport
