// The scene the frame benchmarks run: about 2,000 objects under the canvas,
// in 20 panels (each a CanvasGroup with a vertical layout of 10 rows; each
// row a horizontal layout of 9 cells, alternately an Image and a Text).
// Benchmarks of tweens, animators and rendering build the same scene and use
// the objects it picks out for them.
#pragma once

#include <string>
#include <vector>

#include "engine/scene/CanvasGroup.h"
#include "engine/scene/Image.h"
#include "engine/scene/LayoutGroup.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Text.h"

namespace Bench {

struct BenchScene {
    int objectCount = 0;
    // 50 cells spread over the panels: targets for running tweens.
    std::vector<Engine::SceneObject*> tweenTargets;
    // The 20 panels: hosts for animators.
    std::vector<Engine::SceneObject*> animatorHosts;
};

inline BenchScene BuildBenchScene(Engine::Scene& scene) {
    constexpr int kPanels = 20;
    constexpr int kRows = 10;
    constexpr int kCells = 9;
    BenchScene built;
    Engine::SceneObject& canvas = scene.GetCanvas();
    for (int p = 0; p < kPanels; ++p) {
        Engine::SceneObject& panel = canvas.CreateChild("Panel" + std::to_string(p));
        panel.GetTransform().SetAnchoredPosition({static_cast<float>(p % 4) * 10, static_cast<float>(p / 4) * 10});
        panel.GetTransform().SetSizeDelta({700, 1200});
        panel.AddComponent<Engine::CanvasGroup>().alpha = 0.9f;
        panel.AddComponent<Engine::Image>().sprite = "UI/Panel";
        auto& column = panel.AddComponent<Engine::VerticalLayoutGroup>();
        column.spacing = 4;
        column.padding = {8, 8, 8, 8};
        built.animatorHosts.push_back(&panel);
        ++built.objectCount;
        for (int r = 0; r < kRows; ++r) {
            Engine::SceneObject& row = panel.CreateChild("Row" + std::to_string(r));
            row.GetTransform().SetSizeDelta({680, 100});
            row.AddComponent<Engine::HorizontalLayoutGroup>().spacing = 6;
            ++built.objectCount;
            for (int c = 0; c < kCells; ++c) {
                Engine::SceneObject& cell = row.CreateChild("Cell" + std::to_string(c));
                cell.GetTransform().SetSizeDelta({70, 90});
                if (c % 2 == 0) {
                    cell.AddComponent<Engine::Image>().sprite = "UI/Cell";
                } else {
                    auto& text = cell.AddComponent<Engine::Text>();
                    text.text = "Cell <color=#FF0000>" + std::to_string(c) + "</color>";
                }
                ++built.objectCount;
                if ((r * kCells + c) % 36 == 0 && built.tweenTargets.size() < 50) {
                    built.tweenTargets.push_back(&cell);
                }
            }
        }
    }
    return built;
}

}  // namespace Bench
