/*
 * Checks which one object a screen point hits when several lie under it. HitAtCentre builds a
 * scene from a list of descriptions, asks HitTestScreen about the middle of the screen and returns
 * the winner's name, so a rule of the order is a row in a table. UI comes before the world. World
 * objects then go by nearer z, higher sorting order and later place in the hierarchy. Masks and a
 * missing camera have a scene of their own.
 */
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/core/runtime.h"
#include "engine/input/box_collider2d.h"
#include "engine/input/pointer_hit.h"
#include "engine/render/camera.h"
#include "engine/render/canvas.h"
#include "engine/render/mask.h"
#include "engine/render/screen.h"
#include "engine/render/sprite_renderer.h"

using namespace engine;

namespace {

// One object under the pointer at the screen centre.
struct ObjectSetup {
    const char* name;
    bool ui = false;
    // The smaller value is the nearer one: -2 is hit before 0.
    float z = 0;
    int drawOrder = 0;    // a sprite's sorting order (world)
    int canvasOrder = 0;  // the sorting order of its canvas (UI)
    bool trigger = false;
    bool colliderOff = false;
    bool inactive = false;
};

struct HitCase {
    const char* what;
    // The objects are created in this order, and that decides ties, so reordering a row can change
    // its result.
    std::vector<ObjectSetup> objects;  // in hierarchy order
    const char* expected;              // "" for nothing
};

std::string HitAtCentre(const std::vector<ObjectSetup>& objects) {
    // A runtime for each call, so that no object from an earlier row is left under the pointer.
    Runtime rt;
    Screen::SetSize(1920, 1080);
    GameObject::Create("Cam")->AddComponent<Camera>();
    std::map<int, GameObject*> canvases;
    for (const ObjectSetup& s : objects) {
        GameObject* parent = nullptr;
        if (s.ui) {
            // Objects with the same canvasOrder share one canvas and so become siblings. The map
            // gives a null pointer on first use, and the reference lets the new canvas be stored
            // in its place.
            auto& c = canvases[s.canvasOrder];
            if (!c) {
                c = GameObject::Create("Canvas" + std::to_string(s.canvasOrder));
                c->AddComponent<Canvas>()->SortingOrder = s.canvasOrder;
            }
            parent = c;
        }
        GameObject* o = GameObject::Create(s.name, parent);
        o->GetTransform().SetLocalPosition({0, 0, s.z});
        auto* box = o->AddComponent<BoxCollider2D>();
        // UI sizes are in canvas units and world sizes in world units. Both boxes cover the centre
        // of the screen.
        box->Size = s.ui ? Vec2{200, 200} : Vec2{1, 1};
        box->IsTrigger = s.trigger;
        box->SetEnabled(!s.colliderOff);
        if (!s.ui) o->AddComponent<SpriteRenderer>()->SortingOrder = s.drawOrder;
        o->SetActive(!s.inactive);
    }
    std::optional<PointerHit> hit = HitTestScreen({960, 540});
    // The name is returned as a string of its own, made before rt and its objects go away at the
    // end of the function.
    return hit ? hit->Object->Name() : "";
}

}  // namespace

TEST(HitOrderTest, TopmostObjectUnderThePointer) {
    // Rows set the rules against each other, so that the intended one must decide: World at z -9
    // still loses to the UI, High wins although Low comes later, and Zone is the nearest but is a
    // trigger.
    const std::vector<HitCase> cases = {
        {"UI before the world", {{.name = "World", .z = -9}, {.name = "Ui", .ui = true}}, "Ui"},
        {"nearest z first", {{.name = "A", .z = 0}, {.name = "B", .z = -2}, {.name = "C", .z = 1}}, "B"},
        {"same z: higher sorting order",
         {{.name = "High", .drawOrder = 5}, {.name = "Low", .drawOrder = 1}},
         "High"},
        {"same z and order: later in the hierarchy", {{.name = "First"}, {.name = "Second"}}, "Second"},
        {"nearer z beats sorting order",
         {{.name = "Far", .z = 1, .drawOrder = 99}, {.name = "Near"}},
         "Near"},
        {"canvas with the higher sorting order",
         {{.name = "Top", .ui = true, .canvasOrder = 3}, {.name = "Bottom", .ui = true, .canvasOrder = 0}},
         "Top"},
        {"same canvas: later in the hierarchy",
         {{.name = "Back", .ui = true}, {.name = "Front", .ui = true}},
         "Front"},
        {"triggers are not hit", {{.name = "Solid"}, {.name = "Zone", .z = -5, .trigger = true}}, "Solid"},
        {"disabled colliders are not hit",
         {{.name = "On"}, {.name = "Off", .z = -1, .colliderOff = true}},
         "On"},
        {"inactive objects are not hit",
         {{.name = "Here"}, {.name = "Away", .z = -1, .inactive = true}},
         "Here"},
        {"nothing to hit", {{.name = "Zone", .trigger = true}}, ""},
    };
    for (const HitCase& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(HitAtCentre(c.objects), c.expected);
    }
}

TEST(HitOrderTest, MaskedAwayPartsAreNotHitAndWorldNeedsACamera) {
    Runtime rt;
    Screen::SetSize(1920, 1080);
    GameObject* ui = GameObject::Create("UI");
    ui->AddComponent<Canvas>();
    GameObject* view = GameObject::Create("View", ui);
    view->AddComponent<Mask>()->Size = {100, 100};
    GameObject* item = GameObject::Create("Item", view);
    item->GetTransform().SetLocalPosition({100, 0, 0});
    // The item spans canvas x from 0 to 200, and the mask lets through -50 to 50. A point at 150
    // is on the item but masked away, while one at 40 is inside both.
    item->AddComponent<BoxCollider2D>()->Size = {200, 50};
    EXPECT_FALSE(HitTestScreen({960 + 150, 540}).has_value());  // outside the mask
    std::optional<PointerHit> hit = HitTestScreen({960 + 40, 540});
    ASSERT_TRUE(hit.has_value());
    EXPECT_EQ(hit->Object, item);
    EXPECT_NEAR(hit->World.x, 40, 1e-3);

    GameObject* world = GameObject::Create("World");
    // Large enough to reach the corner pixel (0, 0), where the UI has nothing that could answer
    // first.
    world->AddComponent<BoxCollider2D>()->Size = {100, 100};
    EXPECT_FALSE(HitTestScreen({0, 0}).has_value());  // no camera: the world cannot be pointed at
    GameObject::Create("Cam")->AddComponent<Camera>();
    // The same pixel missed just before; the camera is the only thing added in between.
    ASSERT_TRUE(HitTestScreen({0, 0}).has_value());
    EXPECT_EQ(HitTestScreen({0, 0})->Object, world);
}
