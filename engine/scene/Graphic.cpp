/*
 * Reads the template fields drawing widgets share, for their own Read methods to call.
 */
#include "engine/scene/Graphic.h"

#include "engine/scene/TemplateFields.h"

namespace Engine {

void Graphic::ReadGraphic(TemplateFields& fields) {
    fields.Read("color", color);
    fields.Read("raycastTarget", raycastTarget);
}

}  // namespace Engine
