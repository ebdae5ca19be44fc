/*
 * Reads the name of the camera's render target from a template.
 */
#include "engine/scene/Camera.h"

#include "engine/scene/TemplateFields.h"

namespace Engine {

void Camera::Read(TemplateFields& fields) { fields.Read("targetTexture", targetTexture); }

}  // namespace Engine
