/*
 * Fits a layout of fixed reference width to the screen by scaling it; the layout's height follows
 * the screen's shape.
 */
#include "engine/scene/Canvas.h"

#include <string>

#include "engine/Log.h"
#include "engine/NumberText.h"
#include "engine/scene/SceneObject.h"

namespace Engine {

bool Canvas::Fit(Vector2 screenPixels) {
    // The negated form refuses NaN as well as zero and negative sizes.
    if (!(screenPixels.x > 0) || !(screenPixels.y > 0)) {
        Log::Warning("[Canvas] A screen of " + FormatFloat(screenPixels.x) + " x " + FormatFloat(screenPixels.y) +
                     " pixels cannot hold the canvas; it keeps its size.");
        return false;
    }
    scaleFactor_ = screenPixels.x / kReferenceWidth;
    RectTransform& rect = GetTransform();
    rect.SetAnchors({0, 0}, {0, 0});
    rect.SetPivot({0, 0});
    rect.SetAnchoredPosition({0, 0});
    // Height in unscaled units: 1000 pixels at a factor of 2 give 500.
    rect.SetSizeDelta({kReferenceWidth, screenPixels.y / scaleFactor_});
    rect.SetLocalScale({scaleFactor_, scaleFactor_});
    return true;
}

}  // namespace Engine
