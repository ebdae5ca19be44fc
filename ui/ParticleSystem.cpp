/*
 * Spawns particles as child objects and moves them each frame while playing. Update ages and moves
 * the live ones first, then adds the frame's share to due_ and calls Emit for each whole particle
 * owed, so newborns are not moved twice in one frame. A dead particle keeps its slot in particles_
 * and its hidden object, and Emit takes such a slot before it adds a new one. Positions live in
 * the slot; Place copies them to the object's transform.
 */
#include "ui/ParticleSystem.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <numbers>
#include <string_view>

#include "engine/App.h"
#include "engine/NumberText.h"
#include "engine/Random.h"
#include "engine/scene/Image.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/TemplateFields.h"

namespace Vaskor {

namespace {

// Reads a number and keeps it within lo..hi, warning about one outside.
template <typename Number>
void ReadWithin(const Engine::TemplateFields& fields, std::string_view key, Number& value, Number lo, Number hi) {
    fields.Read(key, value);
    // A maxParticles of -5, read with the range 0 and up, becomes 0 after a warning.
    const Number within = std::clamp(value, lo, hi);
    if (within == value) return;
    fields.Warn(key, "out of range; " + Engine::FormatGeneral(static_cast<double>(within), 7) + " is used");
    value = within;
}

// A random factor of 1, give or take the share.
float Spread(Engine::Random& random, float share) { return 1 + share * static_cast<float>(2 * random.Unit() - 1); }

}  // namespace

// Counts by the flag, since particles_ also holds dead slots and its size would be too high.
int ParticleSystem::GetParticleCount() const {
    return static_cast<int>(std::count_if(particles_.begin(), particles_.end(), [](const Particle& p) { return p.alive; }));
}

void ParticleSystem::Update() {
    if (!playing_) return;
    const float deltaTime = Engine::App::DeltaTime();
    for (Particle& particle : particles_) {
        if (!particle.alive) continue;
        particle.age += deltaTime;
        Engine::SceneObject* object = particle.object.Get();
        // A particle whose object was destroyed elsewhere dies here too, which frees its slot;
        // Emit then makes a new object for it.
        if (!object || particle.age >= startLifetime) {
            particle.alive = false;
            if (object) object->SetActive(false);
            continue;
        }
        particle.position = particle.position + particle.velocity * deltaTime;
        Place(particle);
    }
    // At rate 10, a frame of 0.25 seconds adds 2.5: two are born and 0.5 carries over. The cap
    // keeps the debt from growing without end while no slot is free.
    due_ = std::min(due_ + emissionRate * deltaTime, static_cast<float>(maxParticles));
    Engine::Random& random = Engine::Random::Shared();
    for (; due_ >= 1; due_ -= 1) {
        // Born at a random moment of this frame, so the particles of a frame do not line up.
        if (!Emit(static_cast<float>(random.Unit()) * deltaTime)) break;
    }
}

bool ParticleSystem::Emit(float age) {
    auto slot = std::find_if(particles_.begin(), particles_.end(), [](const Particle& p) { return !p.alive; });
    if (slot == particles_.end()) {
        if (static_cast<int>(particles_.size()) >= maxParticles) return false;
        // This may move the whole vector, so Emit must not be called from inside Update's loop
        // over particles_.
        slot = particles_.insert(particles_.end(), Particle{});
    }
    Engine::SceneObject* object = slot->object.Get();
    // The sprite and colour are applied only when an object is made, so later changes to those
    // fields do not reach reused objects.
    if (!object) {
        object = &GetObject().CreateChild("Particle");
        const Engine::Vector2 pivot = GetTransform().GetPivot();
        object->GetTransform().SetAnchors(pivot, pivot);
        auto& image = object->AddComponent<Engine::Image>();
        image.sprite = sprite;
        image.color = color;
        image.raycastTarget = false;
        slot->object = object;
    }
    Engine::Random& random = Engine::Random::Shared();
    slot->velocity = {drift + sway * static_cast<float>(2 * random.Unit() - 1), startSpeed * Spread(random, speedVariation)};
    // The start is moved on by the age already lived: at speed -100 and age 0.01, the particle
    // begins 1 unit below the line.
    slot->position = Engine::Vector2{radius * static_cast<float>(2 * random.Unit() - 1), 0} + slot->velocity * age;
    slot->age = age;
    slot->alive = true;
    Engine::RectTransform& rect = object->GetTransform();
    rect.SetSizeDelta(startSize * Spread(random, sizeVariation));
    const float angle = std::atan2(slot->velocity.y, slot->velocity.x) * 180 / std::numbers::pi_v<float>;
    // Straight down is atan2 = -90 degrees, which gives a rotation of 0. It is set once, as the
    // velocity stays the same for the particle's life.
    rect.SetRotation(angle + 90);  // an upright sprite points along the motion
    object->SetActive(true);
    Place(*slot);
    return true;
}

void ParticleSystem::Place(Particle& particle) const {
    if (Engine::SceneObject* object = particle.object.Get()) object->GetTransform().SetAnchoredPosition(particle.position);
}

void ParticleSystem::Read(Engine::TemplateFields& fields) {
    constexpr float kNoLimit = std::numeric_limits<float>::max();
    fields.Read("sprite", sprite);
    fields.Read("color", color);
    fields.Read("startSize", startSize);
    ReadWithin(fields, "sizeVariation", sizeVariation, 0.0f, 1.0f);
    // Speed and drift are read without limits because their sign gives the direction.
    fields.Read("startSpeed", startSpeed);
    ReadWithin(fields, "speedVariation", speedVariation, 0.0f, 1.0f);
    fields.Read("drift", drift);
    ReadWithin(fields, "sway", sway, 0.0f, kNoLimit);
    ReadWithin(fields, "startLifetime", startLifetime, 0.0f, kNoLimit);
    ReadWithin(fields, "emissionRate", emissionRate, 0.0f, kNoLimit);
    ReadWithin(fields, "radius", radius, 0.0f, kNoLimit);
    ReadWithin(fields, "maxParticles", maxParticles, 0, std::numeric_limits<int>::max());
}

}  // namespace Vaskor
