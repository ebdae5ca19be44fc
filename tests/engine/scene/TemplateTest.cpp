/*
 * Checks that scene templates written as JSON turn into live object trees. The fixture points the
 * content root at the templates folder beside this source, registers a Counter component and
 * empties the template cache, so the tests start from the same state. A test then loads, parses or
 * instantiates a template and inspects the resulting objects, often together with the captured
 * warnings. The cases cover references between objects, independence of instances, problems that
 * are reported while the rest still loads, and templates included in other templates.
 */
#include "engine/scene/Template.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "engine/Resources.h"
#include "engine/scene/Button.h"
#include "engine/scene/CanvasGroup.h"
#include "engine/scene/CloneMap.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/Image.h"
#include "engine/scene/LayoutGroup.h"
#include "engine/scene/ScrollRect.h"
#include "engine/scene/Text.h"
#include "engine/scene/Toggle.h"
#include "engine/scene/ToggleGroup.h"
#include "support/LogCapture.h"
#include "support/SceneFixture.h"

namespace {

using Engine::SceneObject;
using Engine::Template;

// A game component, registered by name, with a field and a reference.
class Counter : public Engine::Component {
public:
    int start = 0;
    // Refers to a Text elsewhere in the tree. After a copy it still names the source's Text until
    // RemapReferences redirects it.
    Engine::WeakRef<Engine::Text> label;
    // The copy constructor carries over both fields, label included, so cloning by itself is not
    // enough and relies on the remapping step below.
    std::unique_ptr<Component> Clone() const override { return std::make_unique<Counter>(*this); }
    // The strings are the keys used in the JSON. The label is given there as an object path, for
    // example "Top/Inner/Caption", and ReadRef turns it into a reference to the component on that
    // object.
    void Read(Engine::TemplateFields& fields) {
        fields.Read("start", start);
        fields.ReadRef("label", label);
    }

protected:
    // Each reference field needs a line here. Without it, the Counter of an instance would keep
    // pointing at the prototype's Text instead of the one in its own tree.
    void RemapReferences(const Engine::CloneMap& map) override { map.Remap(label); }
};

class TemplateTest : public TestSupport::SceneFixture {
protected:
    // The folder is derived from __FILE__, so the source tree must be present where the tests run.
    // Clearing the cache makes the tests read their templates under this root. The fixture is
    // built anew for each test, so Counter is registered repeatedly under one name.
    TemplateTest() {
        Engine::Resources::SetContentRoot(std::filesystem::path(__FILE__).parent_path() / "templates");
        Engine::ComponentRegistry::Register<Counter>("Counter");
        Template::ClearCache();
    }
    // The content root and the cache are static and outlive the fixture, so both are reset for the
    // tests that run later in the same process.
    ~TemplateTest() override {
        Template::ClearCache();
        Engine::Resources::SetContentRoot({});
    }
};

TEST_F(TemplateTest, BuildsTheTreeWithItsComponentsAndReferences) {
    TestSupport::LogCapture logs;
    // The name is a path below the content root without its extension; ".json" is added when the
    // file is looked up.
    SceneObject* popup = Template::Instantiate("Popups/Sample", &canvas);
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(logs.Warnings(), 0u);
    EXPECT_EQ(popup->GetName(), "Sample");
    EXPECT_EQ(popup->GetParent(), &canvas);
    EXPECT_EQ(popup->GetTransform().GetSize(), (Engine::Vector2{748, 1326}));
    EXPECT_FLOAT_EQ(popup->GetComponent<Engine::CanvasGroup>()->alpha, 0.5f);

    const auto* image = popup->GetComponent<Engine::Image>();
    ASSERT_NE(image, nullptr);
    EXPECT_EQ(image->sprite, "UI/Paper");
    // A channel of 128 out of 255 is about 0.502, so the expectation repeats the division instead
    // of using 0.5.
    EXPECT_EQ(image->color, (Engine::Color{1, 128.0f / 255, 0, 1}));
    EXPECT_EQ(image->fillMethod, Engine::Image::FillMethod::Radial360);
    EXPECT_FLOAT_EQ(image->fillAmount, 0.25f);

    const auto* title = popup->Find("Title")->GetComponent<Engine::Text>();
    EXPECT_EQ(title->alignment, Engine::Alignment::MiddleCenter);
    EXPECT_FALSE(title->wrap);
    EXPECT_FLOAT_EQ(popup->Find("Title")->GetTransform().GetSize().y, 60);

    SceneObject* options = popup->Find("Options");
    const auto* layout = options->GetComponent<Engine::VerticalLayoutGroup>();
    EXPECT_FLOAT_EQ(layout->spacing, 8);
    EXPECT_FLOAT_EQ(layout->padding.left, 4);
    EXPECT_FLOAT_EQ(layout->padding.top, 2);
    auto* first = popup->Find("Options/First")->GetComponent<Engine::Toggle>();
    EXPECT_TRUE(first->IsOn());
    EXPECT_EQ(first->GetGroup(), options->GetComponent<Engine::ToggleGroup>());
    EXPECT_EQ(first->graphic.Get(), popup->Find("Options/First/Check")->GetComponent<Engine::Image>());
    EXPECT_EQ(popup->Find("Options/First/Check")->GetComponent<Engine::Image>()->color, (Engine::Color{0, 1, 0, 0.5f}));
    EXPECT_FALSE(popup->Find("Options/Second")->IsActiveSelf());
    // No frame has run since the template was instantiated, so the group must already know which
    // member is on.
    EXPECT_EQ(options->GetComponent<Engine::ToggleGroup>()->GetActiveToggle(), first);

    const auto* scroll = popup->Find("Scroll")->GetComponent<Engine::ScrollRect>();
    EXPECT_EQ(scroll->content.Get(), &popup->Find("Scroll/Content")->GetTransform());
    EXPECT_FALSE(scroll->horizontal);

    SceneObject* ok = popup->Find("Ok");
    EXPECT_NE(ok->GetComponent<Engine::Button>(), nullptr);
    const auto* counter = ok->GetComponent<Counter>();
    ASSERT_NE(counter, nullptr);
    EXPECT_EQ(counter->start, 3);
    // The Counter sits on "Ok" while its label sits on "Title", so the reference has to cross from
    // one branch of the popup to another.
    EXPECT_EQ(counter->label.Get(), title);
}

TEST_F(TemplateTest, EachInstanceIsItsOwnAndTheParsedTemplateIsCached) {
    const auto loaded = Template::Load("Popups/Sample");
    ASSERT_NE(loaded, nullptr);
    // Equal pointers show that the second load returned the cached template and did not parse the
    // file again.
    EXPECT_EQ(Template::Load("Popups/Sample"), loaded);
    EXPECT_EQ(loaded->GetFile(), "Popups/Sample.json");
    // The prototype is the tree that instances are cloned from, and it stays inactive in the
    // hierarchy even though its copies are used.
    EXPECT_FALSE(loaded->GetPrototype().IsActiveInHierarchy());

    SceneObject* a = loaded->Instantiate(&canvas);
    SceneObject* b = loaded->Instantiate(nullptr);
    ASSERT_NE(a, nullptr);
    ASSERT_NE(b, nullptr);
    EXPECT_EQ(b->GetParent(), nullptr);
    // The path is measured from b, so "Title" means the label was redirected into b's own tree.
    // The next line checks the same for a.
    EXPECT_EQ(b->Find("Ok")->GetComponent<Counter>()->label->GetObject().GetPath(b), "Title");
    EXPECT_EQ(a->Find("Ok")->GetComponent<Counter>()->label->GetObject().GetPath(a), "Title");
    // Changing one instance must not show in the other. The untouched text also shows that the
    // colour tags are stored as written.
    a->Find("Title")->GetComponent<Engine::Text>()->text = "Changed";
    EXPECT_EQ(b->Find("Title")->GetComponent<Engine::Text>()->text, "<color=#FF0000>Hello</color>");
}

TEST_F(TemplateTest, ProblemsAreReportedWithFileAndPathAndTheRestLoads) {
    TestSupport::LogCapture logs;
    SceneObject* broken = Template::Instantiate("Popups/Broken", &canvas);
    ASSERT_NE(broken, nullptr);
    // A message names the file, then the object by a path that starts with the root's name, then
    // the problem. An unknown type costs just that component, and the root still gets its Image.
    EXPECT_TRUE(logs.Contains("[Template] Popups/Broken.json: Broken: unknown component type \"Wobble\""));
    EXPECT_TRUE(logs.Contains("[Template] Popups/Broken.json: Broken: Image.fillAmount: expected a number"));
    EXPECT_TRUE(logs.Contains("[Template] Popups/Broken.json: Broken/Body: unknown key \"colour\""));
    // The reference path inside the message is relative to the root and leaves out its name:
    // "Body/Missing" here, while the object reporting it is "Broken/Body".
    EXPECT_TRUE(
        logs.Contains("[Template] Popups/Broken.json: Broken/Body: ScrollRect.content: no object at \"Body/Missing\""));
    EXPECT_TRUE(logs.Contains(
        "[Template] Popups/Broken.json: Broken/Body: Toggle.group: the object at \"Body\" lacks the component"));
    // The five messages above account for the whole count, so a further warning about this
    // template would fail the test.
    EXPECT_EQ(logs.Warnings(), 5u);

    const auto* image = broken->GetComponent<Engine::Image>();
    ASSERT_NE(image, nullptr);
    EXPECT_EQ(image->sprite, "UI/Broken");
    // The rejected value leaves fillAmount at 1, while the sprite of the same Image is still read.
    EXPECT_FLOAT_EQ(image->fillAmount, 1);
    EXPECT_EQ(broken->Find("Body")->GetComponent<Engine::ScrollRect>()->content.Get(), nullptr);
    EXPECT_EQ(broken->Find("Footer")->GetComponent<Engine::Text>()->text, "Still here");
}

TEST_F(TemplateTest, MissingOrMalformedTemplatesGiveNothing) {
    TestSupport::LogCapture logs;
    EXPECT_EQ(Template::Instantiate("Popups/Nowhere", &canvas), nullptr);
    EXPECT_TRUE(logs.Contains("[Template] The template \"Popups/Nowhere\" cannot be loaded."));
    EXPECT_EQ(Template::Load("Popups/Malformed"), nullptr);
    EXPECT_TRUE(logs.Contains("[Template] Popups/Malformed.json: not valid JSON"));
    // A name that climbs out of the content root with ".." gives null, like a template that is not
    // there.
    EXPECT_EQ(Template::Load("../Outside"), nullptr);
    // The failed Instantiate was handed the canvas as parent and must not leave a partly built
    // child on it.
    EXPECT_EQ(canvas.GetChildCount(), 0u);
}

// No fixture is used, so the names must be known without any setup here. The list is written by
// hand, and a new component is covered once its name is added.
TEST(ComponentRegistryTest, KnowsEveryEngineComponentByName) {
    for (const char* type : {"Image", "RawImage", "Text", "CanvasGroup", "Button", "Toggle", "ToggleGroup", "ScrollRect",
                             "HorizontalLayoutGroup", "VerticalLayoutGroup", "GridLayoutGroup", "AudioSource", "Animator",
                             "Camera", "DissolveEffect"}) {
        EXPECT_NE(Engine::ComponentRegistry::Find(type), nullptr) << type;
    }
    EXPECT_EQ(Engine::ComponentRegistry::Find("Wobble"), nullptr);
}

TEST_F(TemplateTest, AnUnnamedRootTakesTheFileName) {
    // The second argument stands in for the file. Its folder and extension are dropped, which
    // makes "UI/Tiny.json" the name "Tiny".
    const auto loaded = Template::Parse(R"({"children": [{"name": "A"}]})", "UI/Tiny.json");
    ASSERT_NE(loaded, nullptr);
    EXPECT_EQ(loaded->GetPrototype().GetName(), "Tiny");
    EXPECT_NE(loaded->GetPrototype().Find("A"), nullptr);
}

}  // namespace

TEST_F(TemplateTest, AnIncludedTemplateKeepsItsInsidesAndTakesTheIncludersPlacement) {
    TestSupport::LogCapture logs;
    SceneObject* popup = Template::Instantiate("Popups/WithBadges", &canvas);
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(logs.Warnings(), 0u);
    SceneObject* left = popup->Find("Left");
    SceneObject* right = popup->Find("Right");
    ASSERT_TRUE(left && right);
    // The includer's name, activity and position win; the rest is the included root's.
    EXPECT_TRUE(left->IsActiveSelf());
    EXPECT_FALSE(right->IsActiveSelf());
    EXPECT_EQ(left->GetTransform().GetAnchoredPosition(), Engine::Vector2(-50, 0));
    EXPECT_EQ(right->GetTransform().GetAnchoredPosition(), Engine::Vector2(5, 5));
    EXPECT_EQ(left->GetTransform().GetSizeDelta(), Engine::Vector2(40, 40));
    // References inside each include point into that include; the includer reaches in by path.
    const Counter* leftCounter = left->GetComponent<Counter>();
    const Counter* rightCounter = right->GetComponent<Counter>();
    ASSERT_TRUE(leftCounter && rightCounter);
    EXPECT_EQ(leftCounter->start, 3);
    EXPECT_EQ(leftCounter->label.Get(), left->Find("Caption")->GetComponent<Engine::Text>());
    EXPECT_EQ(rightCounter->label.Get(), right->Find("Caption")->GetComponent<Engine::Text>());
    EXPECT_EQ(popup->GetComponent<Counter>()->label.Get(), leftCounter->label.Get());
}

TEST_F(TemplateTest, IncludesThatCannotBeReadOrNeverEndAreReported) {
    TestSupport::LogCapture logs;
    const auto missing = Template::Parse(R"({"name": "P", "children": [{"name": "C", "template": "Parts/None"}]})", "P.json");
    ASSERT_NE(missing, nullptr);
    // The object holding the failed include is still created under its own name; just the included
    // content is absent.
    EXPECT_NE(missing->GetPrototype().Find("C"), nullptr);
    EXPECT_TRUE(logs.Contains("\"Parts/None\" cannot be loaded"));

    // The chain of includes is cut off at a depth limit, so loading ends with a report and still
    // gives a template.
    const auto loop = Template::Load("Parts/Loop");
    ASSERT_NE(loop, nullptr);
    EXPECT_TRUE(logs.Contains("include each other too deeply"));
}

TEST_F(TemplateTest, AnIncludeInsideAnIncludeKeepsItsReferencesInPlace) {
    TestSupport::LogCapture logs;
    // The path names objects that exist only once the nested includes are expanded, so references
    // must be resolved after the whole tree is built.
    const auto loaded = Template::Parse(R"({"name": "P", "components": [{"type": "Counter", "label": "Top/Inner/Caption"}],
                                          "children": [{"name": "Top", "template": "Parts/Frame"}]})",
                                        "P.json");
    ASSERT_NE(loaded, nullptr);
    EXPECT_EQ(logs.Warnings(), 0u);
    const SceneObject& root = loaded->GetPrototype();
    const Engine::Text* caption = root.Find("Top/Inner/Caption")->GetComponent<Engine::Text>();
    ASSERT_NE(caption, nullptr);
    EXPECT_EQ(root.GetComponent<Counter>()->label.Get(), caption);
    // Counters at three levels, the root, Top and Inner, must all reach the same Caption, although
    // each belongs to a different template.
    EXPECT_EQ(root.Find("Top")->GetComponent<Counter>()->label.Get(), caption);
    EXPECT_EQ(root.Find("Top/Inner")->GetComponent<Counter>()->label.Get(), caption);
}
