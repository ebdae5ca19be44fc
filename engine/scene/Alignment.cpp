/*
 * Fills an Alignment from the name a template holds under the given key. Names pair with values
 * explicitly, so the order of this list is free.
 */
#include "engine/scene/Alignment.h"

#include "engine/scene/TemplateFields.h"

namespace Engine {

void ReadAlignment(const TemplateFields& fields, std::string_view key, Alignment& alignment) {
    // An enumerator without a row here has no name to be read by.
    fields.ReadEnum(key, alignment,
                    {{"UpperLeft", Alignment::UpperLeft},
                     {"UpperCenter", Alignment::UpperCenter},
                     {"UpperRight", Alignment::UpperRight},
                     {"MiddleLeft", Alignment::MiddleLeft},
                     {"MiddleCenter", Alignment::MiddleCenter},
                     {"MiddleRight", Alignment::MiddleRight},
                     {"LowerLeft", Alignment::LowerLeft},
                     {"LowerCenter", Alignment::LowerCenter},
                     {"LowerRight", Alignment::LowerRight}});
}

}  // namespace Engine
