#pragma once
// A small 2D particle emitter for the weather layer.
//
// Once playing, particles are born at emissionRate per second on a
// horizontal line through the object's pivot, radius to either side, and
// move in a straight line: vertically at startSpeed (negative falls, y
// points up), give or take speedVariation of it, and sideways at drift plus
// up to sway either way. Each lives startLifetime seconds. A particle is a
// child object "Particle" with an Image (the sprite, or a plain rectangle,
// in the colour) of startSize, give or take sizeVariation of it, turned
// along its motion; at most maxParticles live at once, and the objects of
// dead ones are reused. Values out of range in a template are warned about
// and replaced by the nearest sound value.

#include <memory>
#include <string>
#include <vector>

#include "engine/Math.h"
#include "engine/scene/Component.h"
#include "engine/scene/NotCloned.h"
#include "engine/scene/WeakRef.h"

namespace Engine {
class TemplateFields;
}

namespace Vaskor {

class ParticleSystem : public Engine::Component {
public:
    ParticleSystem() : Component(kUpdateCall) {}

    std::string sprite;  // resource path; empty draws a plain rectangle
    Engine::Color color;
    Engine::Vector2 startSize{4, 4};
    float sizeVariation = 0;   // 0 to 1
    float startSpeed = -100;   // units per second, vertical
    float speedVariation = 0;  // 0 to 1
    float drift = 0;           // units per second, sideways, the same for all
    float sway = 0;            // units per second, sideways, random per particle
    float startLifetime = 5;   // seconds
    float emissionRate = 10;   // particles per second
    float radius = 0;          // half the width of the line particles are born on
    int maxParticles = 200;

    // Starts emitting, from the next frame's update.
    void Play() { playing_ = true; }
    bool IsPlaying() const { return playing_; }
    // The particles alive now.
    int GetParticleCount() const;

    std::unique_ptr<Engine::Component> Clone() const override { return std::make_unique<ParticleSystem>(*this); }
    void Read(Engine::TemplateFields& fields);

protected:
    void Update() override;

private:
    struct Particle {
        Engine::SceneHandle object;
        Engine::Vector2 position;
        Engine::Vector2 velocity;
        float age = 0;
        bool alive = false;
    };

    // A new particle that has already lived `age` seconds; false at the cap.
    bool Emit(float age);
    void Place(Particle& particle) const;

    Engine::NotCloned<std::vector<Particle>> particles_;
    float due_ = 0;  // particles owed by the emission rate, not born yet
    bool playing_ = false;
};

}  // namespace Vaskor
