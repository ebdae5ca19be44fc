#include "core/migrations/Version_1_2_161_Handler.h"

namespace Vaskor {

// The story character registry is loaded from "characters" and the content
// decks from "decks"; each character, in the registry's order, is told of
// every deck in use, and the registry's state replaces "characters". This
// build holds no story characters yet, so there is no one to tell.
bool Version_1_2_161_Handler::Migrate(Engine::Json&) { return true; }

}  // namespace Vaskor
