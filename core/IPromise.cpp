/*
 * Writes the fields shared by every kind of promise to JSON and builds the right kind again from
 * them. ParseJSON drives the loading: it reads the type number, has Spawn make an empty object of
 * that kind, lets that object's virtual FromJSON fill it in, and refuses the result if no
 * situation came out.
 */
#include "core/IPromise.h"

#include <stdexcept>
#include <string>

#include "core/PromiseKinds.h"

namespace Vaskor {

Engine::Json IPromise::ToJSON() const {
    Engine::Json node = Engine::Json::MakeObject();
    node.Set("type", static_cast<int>(type));
    if (situation) node.Set("situation", situation->ToJSON());
    node.Set("promisedWeight", promisedWeight);
    return node;
}

void IPromise::FromJSON(const Engine::Json& node) {
    if (node["situation"].IsObject()) {
        // Each read makes a new SituationID, so a freshly loaded promise shares its reference with
        // no other holder, even one whose saved content is equal.
        situation = std::make_shared<SituationID>(SituationID::FromJSON(node["situation"]));
    }
    if (node.Has("promisedWeight")) promisedWeight = node["promisedWeight"].AsInt();
}

PromisePtr IPromise::Spawn(Type type) {
    switch (type) {
        case Type::Day: return std::make_shared<DayPromise>();
        case Type::DayEnd: return std::make_shared<DayEndPromise>();
        case Type::Season: return std::make_shared<SeasonPromise>();
        case Type::Gold: return std::make_shared<GoldPromise>();
        case Type::NoPotion: return std::make_shared<NoPotionPromise>();
        case Type::DeadlySinValue: return std::make_shared<DeadlySinValuePromise>();
        case Type::None: break;
    }
    return nullptr;
}

PromisePtr IPromise::ParseJSON(const Engine::Json& node) {
    const int type = node["type"].AsInt();
    // A number outside the enum, say 9, matches no case in Spawn and comes back null, which leads
    // to the throw below.
    PromisePtr promise = Spawn(static_cast<Type>(type));
    if (!promise) throw std::runtime_error("Unknown promise type " + std::to_string(type) + ".");
    promise->FromJSON(node);
    if (!promise->situation) {
        throw std::runtime_error("The " + std::string(TypeName(promise->type)) + " holds no situation.");
    }
    return promise;
}

const char* IPromise::TypeName(Type type) {
    switch (type) {
        case Type::Day: return "DayPromise";
        case Type::DayEnd: return "DayEndPromise";
        case Type::Season: return "SeasonPromise";
        case Type::Gold: return "GoldPromise";
        case Type::NoPotion: return "NoPotionPromise";
        case Type::DeadlySinValue: return "DeadlySinValuePromise";
        case Type::None: break;
    }
    return "None";
}

}  // namespace Vaskor
