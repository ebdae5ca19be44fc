/*
 * Loads a raw image's template fields: the Graphic ones, then its two sources.
 */
#include "engine/scene/RawImage.h"

#include "engine/scene/TemplateFields.h"

namespace Engine {

void RawImage::Read(TemplateFields& fields) {
    ReadGraphic(fields);
    fields.Read("texture", texture);
    fields.Read("renderTarget", renderTarget);
}

}  // namespace Engine
