/*
 * Fills an image's settings from a template, the shared graphic fields first, then the sprite and
 * its partial fill.
 */
#include "engine/scene/Image.h"

#include "engine/scene/TemplateFields.h"

namespace Engine {

void Image::Read(TemplateFields& fields) {
    ReadGraphic(fields);
    fields.Read("sprite", sprite);
    // These names are the spelling templates use, so changing one breaks the templates that
    // contain it.
    fields.ReadEnum("fillMethod", fillMethod,
                    {{"None", FillMethod::None},
                     {"Horizontal", FillMethod::Horizontal},
                     {"Vertical", FillMethod::Vertical},
                     {"Radial360", FillMethod::Radial360}});
    fields.Read("fillAmount", fillAmount);
    fields.Read("fillOrigin", fillOrigin);
    fields.Read("fillClockwise", fillClockwise);
}

}  // namespace Engine
