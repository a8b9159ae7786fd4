/*
 * Builds draw lists from small scenes and checks what ends up in them, in which order and where on
 * the screen. A build yields passes, each a range of one shared item array: camera passes by
 * depth, then canvas passes by sorting order. World items are sorted back to front, canvas items
 * keep hierarchy order, and masks, culling and switched-off objects decide what is left out. The
 * fixture's camera gives 108 pixels per unit at 1920x1080, the factor behind many expected
 * numbers.
 */
#include "engine/render/draw_list.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/render/camera.h"
#include "engine/render/canvas.h"
#include "engine/render/draw_context.h"
#include "engine/render/image.h"
#include "engine/render/mask.h"
#include "engine/render/sprite_renderer.h"
#include "engine/render/text.h"
#include "render_fixture.h"

using namespace engine;
using engine::test::RenderFixture;

namespace {

// Someone else's drawable (a skeleton, say) adding two parts of its own.
class TwoDots : public Component, public IDrawable {
  public:
    void CollectDraw(DrawContext& context) override {
        for (float dx : {-1.0f, 1.0f}) {
            DrawItem item;
            item.Picture = _picture;
            item.Size = {0.5f, 0.5f};
            DrawPlacement at = DrawPlacement::Of(GetTransform());
            // The offset is added after the transform was read, so it stays one unit along x even
            // if the object is turned or scaled.
            at.Position = at.Position + Vec3{dx, 0, 0};
            context.Add(item, at);
        }
    }

  private:
    std::string _picture = "pictures/dot.svg";
};

class DrawListTest : public RenderFixture {
  protected:
    void SetUp() override {
        camera = Make("Cam", {0, 0, -10})->AddComponent<Camera>();
        camera->OrthographicSize = 5;  // 108 px per unit on 1920x1080
    }
    SpriteRenderer* Sprite(const char* name, Vec3 pos, int order = 0, GameObject* parent = nullptr) {
        auto* s = Make(name, pos, parent)->AddComponent<SpriteRenderer>();
        s->Sprite = std::string("pictures/") + name + ".svg";
        s->SortingOrder = order;
        return s;
    }
    // Rebuilds the list and returns one pass as names, or as the text itself for text items.
    // DrawItem references taken before a call may be stale after it, so tests fetch them after
    // their last call. at() throws if the pass does not exist.
    std::vector<std::string> Pictures(size_t pass) {
        list.Build(runtime);
        std::vector<std::string> out;
        const DrawPass& p = list.Passes().at(pass);
        for (size_t i = p.FirstItem; i < p.FirstItem + p.ItemCount; ++i)
            out.emplace_back(list.Items()[i].Kind == DrawKind::Text ? list.Items()[i].Text
                                                                    : list.Items()[i].Picture);
        return out;
    }

    Camera* camera = nullptr;
    DrawList list;
};

}  // namespace

// With the camera at z -10, "far" is 13 units away, the middle group 10 and "near" 5. Within the
// group the orders -1, 0, 0, 2 decide, and the two zeros fall back to hierarchy order, so
// "midHigh" follows "midSecond" though it was made first.
TEST_F(DrawListTest, WorldItemsGoFarthestFirstThenBySortingOrderThenHierarchy) {
    Sprite("near", {0, 0, -5});
    Sprite("far", {0, 0, 3});
    Sprite("midFirst", {0, 0, 0});
    Sprite("midHigh", {0, 0, 0}, 2);
    Sprite("midSecond", {0, 0, 0});
    GameObject* group = Make("Group", {0, 0, 0});
    Sprite("childLow", {}, -1, group);
    EXPECT_EQ(Pictures(0), (std::vector<std::string>{"pictures/far.svg", "pictures/childLow.svg",
                                                     "pictures/midFirst.svg", "pictures/midSecond.svg",
                                                     "pictures/midHigh.svg", "pictures/near.svg"}));
}

TEST_F(DrawListTest, OnlyEnabledDrawablesOnActiveObjectsDraw) {
    Sprite("shown", {});
    Sprite("off", {})->SetEnabled(false);
    GameObject* hidden = Make("Hidden");
    Sprite("underHidden", {}, 0, hidden);
    hidden->SetActive(false);
    Sprite("noPicture", {})->Sprite.clear();
    GameObject* gone = Sprite("gone", {})->GetGameObject();
    // No Tick follows before the list is built, so an object marked for destruction must already
    // be left out.
    GameObject::Destroy(gone);
    EXPECT_EQ(Pictures(0), (std::vector<std::string>{"pictures/shown.svg"}));
    runtime.Tick(1 / 60.f);
    hidden->SetActive(true);
    EXPECT_EQ(Pictures(0), (std::vector<std::string>{"pictures/shown.svg", "pictures/underHidden.svg"}));
}

TEST_F(DrawListTest, ItemsCarryTheirScreenPlacement) {
    SpriteRenderer* s = Sprite("ball", {2, 1, 0});
    s->Size = {1, 0.5f};
    s->Tint = {1, 0.5f, 0.25f, 0.75f};
    GameObject* o = s->GetGameObject();
    // The negative scale is split: its size 2 goes into the item's width and its sign into FlipX,
    // so Size stays positive.
    o->GetTransform().SetLocalScale({-2, 1, 1});
    o->GetTransform().SetLocalEulerZ(30);
    list.Build(runtime);
    ASSERT_EQ(list.Items().size(), 1u);
    const DrawItem& item = list.Items()[0];
    EXPECT_EQ(item.Kind, DrawKind::Sprite);
    EXPECT_NEAR(item.Position.x, 960 + 2 * 108, 1e-3);
    EXPECT_NEAR(item.Position.y, 540 - 108, 1e-3);
    EXPECT_NEAR(item.Size.x, 2 * 108, 1e-3);
    EXPECT_NEAR(item.Size.y, 0.5f * 108, 1e-3);
    EXPECT_TRUE(item.FlipX);
    EXPECT_FALSE(item.FlipY);
    EXPECT_NEAR(item.Rotation, 30, 1e-3);
    EXPECT_EQ(item.Tint, s->Tint);
    EXPECT_EQ(item.Source, s);
    EXPECT_FALSE(item.Clipped);
}

TEST_F(DrawListTest, CamerasDrawByDepthEachWithTheLayersItSees) {
    auto* back = Make("BackCam", {0, 0, -10})->AddComponent<Camera>();
    back->Depth = -5;
    back->CullingMask = 1u << 3;
    back->Background = {0.2f, 0.4f, 0.6f, 1};
    // Masks work by bit: 1 << 3 matches Layer 3, and 1 << 0 matches the layer the ball has by
    // default.
    camera->CullingMask = 1u << 0;
    Sprite("sky", {}, 0)->Layer = 3;
    Sprite("ball", {});
    list.Build(runtime);
    ASSERT_EQ(list.Passes().size(), 2u);
    EXPECT_EQ(list.Passes()[0].ViewCamera, back);
    EXPECT_TRUE(list.Passes()[0].Clear);
    EXPECT_EQ(list.Passes()[0].Background, back->Background);
    // Only the first pass clears; if the second did too, it would wipe out the sky drawn before
    // it.
    EXPECT_FALSE(list.Passes()[1].Clear);
    EXPECT_EQ(Pictures(0), (std::vector<std::string>{"pictures/sky.svg"}));
    EXPECT_EQ(Pictures(1), (std::vector<std::string>{"pictures/ball.svg"}));
}

TEST_F(DrawListTest, PicturesOutsideTheViewAreLeftOut) {
    // The view ends at 5 * 1920 / 1080 = 8.89. "edge" at 9.3 is kept only if its half width
    // exceeds 0.41, and "outside" at 10 is dropped only if its half width is below 1.11, so the
    // test leans on the renderer's default size.
    Sprite("inside", {8, 0, 0});   // the view is 17.8 units wide
    Sprite("edge", {9.3f, 0, 0});  // its half width still reaches in
    Sprite("outside", {10, 0, 0});
    EXPECT_EQ(Pictures(0), (std::vector<std::string>{"pictures/inside.svg", "pictures/edge.svg"}));
}

// "Hud" is made first but has the higher order, so it is drawn last. Inside the menu the walk goes
// depth first: "menuIcon" and the label under the row come before "menuFront".
TEST_F(DrawListTest, CanvasesFollowTheWorldBySortingOrderWithItemsInHierarchyOrder) {
    Sprite("world", {});
    GameObject* hud = Make("Hud");
    hud->AddComponent<Canvas>()->SortingOrder = 5;
    GameObject* menu = Make("Menu");
    menu->AddComponent<Canvas>()->SortingOrder = 1;
    auto image = [&](const char* name, GameObject* parent) {
        auto* i = Make(name, {}, parent)->AddComponent<Image>();
        i->Sprite = name;
        return i;
    };
    image("hudBack", hud);
    image("menuBack", menu);
    GameObject* row = Make("Row", {}, menu);
    image("menuIcon", row);
    auto* label = Make("Label", {}, row)->AddComponent<Text>();
    label->Value = "Привет";
    image("menuFront", menu);
    list.Build(runtime);
    ASSERT_EQ(list.Passes().size(), 3u);
    EXPECT_EQ(list.Passes()[1].Kind, DrawPassKind::Canvas);
    EXPECT_EQ(list.Passes()[1].UiCanvas, menu->GetComponent<Canvas>());
    EXPECT_EQ(Pictures(0), (std::vector<std::string>{"pictures/world.svg"}));
    EXPECT_EQ(Pictures(1), (std::vector<std::string>{"menuBack", "menuIcon", "Привет", "menuFront"}));
    EXPECT_EQ(Pictures(2), (std::vector<std::string>{"hudBack"}));
}

TEST_F(DrawListTest, NestedCanvasDrawsByItsOwnOrderInTheOuterCanvasUnits) {
    Screen::SetSize(1280, 720);
    GameObject* ui = Make("UI");
    ui->AddComponent<Canvas>();
    GameObject* popup = Make("Popup", {300, 0, 0}, ui);
    popup->AddComponent<Canvas>()->SortingOrder = 10;
    auto* inPopup = Make("InPopup", {0, 150, 0}, popup)->AddComponent<Image>();
    inPopup->Sprite = "inPopup";
    // Made later than the popup yet drawn before it, because the nested canvas gets a pass of its
    // own.
    auto* after = Make("After", {}, ui)->AddComponent<Image>();
    after->Sprite = "after";
    list.Build(runtime);
    // Three passes although the world holds no drawables: the camera keeps its pass even when it
    // is empty.
    ASSERT_EQ(list.Passes().size(), 3u);
    EXPECT_EQ(Pictures(1), (std::vector<std::string>{"after"}));
    EXPECT_EQ(Pictures(2), (std::vector<std::string>{"inPopup"}));
    const DrawItem& item = list.Items()[list.Passes()[2].FirstItem];
    // The scale is that of the outer canvas, 720 / 1080: 640 + 200 = 840 and 360 - 100 = 260. The
    // popup's own canvas must not scale it again.
    EXPECT_NEAR(item.Position.x, 640 + 300 * 2.0f / 3, 1e-3);
    EXPECT_NEAR(item.Position.y, 360 - 150 * 2.0f / 3, 1e-3);
    EXPECT_NEAR(item.Size.x, 100 * 2.0f / 3, 1e-3);
}

TEST_F(DrawListTest, MasksClipTheirChildrenToTheCommonRectangle) {
    GameObject* ui = Make("UI");
    ui->AddComponent<Canvas>();
    GameObject* outer = Make("Outer", {100, 0, 0}, ui);
    outer->AddComponent<Mask>()->Size = {400, 200};
    auto* outerPicture = outer->AddComponent<Image>();
    outerPicture->Sprite = "frame";
    GameObject* inner = Make("Inner", {200, 0, 0}, outer);
    inner->AddComponent<Mask>()->Size = {200, 400};
    auto* leaf = Make("Leaf", {}, inner)->AddComponent<Image>();
    leaf->Sprite = "leaf";
    GameObject* far = Make("Far", {0, 500, 0}, inner);
    // 500 units up puts this mask at screen y 35..45, outside the outer mask's 440..640. The
    // common rectangle is empty, so "lost" is dropped and not passed on with an empty clip.
    far->AddComponent<Mask>()->Size = {10, 10};
    auto* lost = Make("Lost", {}, far)->AddComponent<Image>();
    lost->Sprite = "lost";
    EXPECT_EQ(Pictures(1), (std::vector<std::string>{"frame", "leaf"}));
    const DrawItem& frame = list.Items()[list.Passes()[1].FirstItem];
    EXPECT_FALSE(frame.Clipped);  // a mask does not clip its own object
    const DrawItem& l = list.Items()[list.Passes()[1].FirstItem + 1];
    ASSERT_TRUE(l.Clipped);
    // Outer spans x 860..1260, y 440..640; inner spans x 1160..1360, y 340..740.
    EXPECT_NEAR(l.Clip.X, 1160, 1e-3);
    EXPECT_NEAR(l.Clip.Y, 440, 1e-3);
    EXPECT_NEAR(l.Clip.W, 100, 1e-3);
    EXPECT_NEAR(l.Clip.H, 200, 1e-3);
}

TEST_F(DrawListTest, WorldMasksClipInScreenPixelsOfEachCamera) {
    GameObject* window = Make("Window", {1, 0, 0});
    window->AddComponent<Mask>()->Size = {2, 1};
    Sprite("inside", {}, 0, window);
    list.Build(runtime);
    ASSERT_EQ(list.Items().size(), 1u);
    const DrawItem& item = list.Items()[0];
    ASSERT_TRUE(item.Clipped);
    // The window spans x 0..2 and y -0.5..0.5 in the world, so its clip starts at the screen's
    // centre line and 54 pixels above the middle.
    EXPECT_NEAR(item.Clip.X, 960, 1e-3);
    EXPECT_NEAR(item.Clip.Y, 540 - 54, 1e-3);
    EXPECT_NEAR(item.Clip.W, 216, 1e-3);
    EXPECT_NEAR(item.Clip.H, 108, 1e-3);
}

TEST_F(DrawListTest, OtherDrawablesAddItemsThroughTheContext) {
    Make("Dots", {0, 0, 1})->AddComponent<TwoDots>();
    // Nearer than the dots at z 1, so it is drawn after both, and the dots keep the order in which
    // they were added.
    Sprite("front", {0, 0, 0});
    list.Build(runtime);
    ASSERT_EQ(list.Items().size(), 3u);
    EXPECT_EQ(list.Items()[0].Picture, "pictures/dot.svg");
    EXPECT_NEAR(list.Items()[0].Position.x, 960 - 108, 1e-3);
    EXPECT_NEAR(list.Items()[1].Position.x, 960 + 108, 1e-3);
    EXPECT_NEAR(list.Items()[1].Size.x, 54, 1e-3);
    EXPECT_EQ(list.Items()[2].Picture, "pictures/front.svg");
}

TEST_F(DrawListTest, ImageFillAndTextSettingsReachTheItems) {
    GameObject* ui = Make("UI");
    ui->AddComponent<Canvas>();
    auto* timer = Make("Timer", {}, ui)->AddComponent<Image>();
    timer->Sprite = "ring";
    timer->Fill = FillMethod::Radial360;
    // Above the range: the item carries it clamped to 1.
    timer->FillAmount = 1.7f;
    auto* empty = Make("Empty", {}, ui)->AddComponent<Image>();
    empty->Sprite = "empty";
    empty->Fill = FillMethod::Radial360;
    empty->FillAmount = 0;
    auto* label = Make("Label", {}, ui)->AddComponent<Text>();
    label->Value = "5";
    label->FontSize = 48;
    label->Alignment = TextAlignment::TopLeft;
    label->GetTransform().SetLocalScale({0.5f, 0.5f, 1});
    list.Build(runtime);
    // Three drawables but two items: a fill of 0 shows nothing and adds nothing.
    ASSERT_EQ(list.Passes().at(1).ItemCount, 2u);
    const DrawItem& ring = list.Items()[list.Passes()[1].FirstItem];
    EXPECT_EQ(ring.Fill, FillMethod::Radial360);
    EXPECT_EQ(ring.FillAmount, 1.0f);
    const DrawItem& text = list.Items()[list.Passes()[1].FirstItem + 1];
    EXPECT_EQ(text.Kind, DrawKind::Text);
    // 48 * 0.5 from the label's scale, at one pixel per unit on a screen 1080 high.
    EXPECT_EQ(text.FontSize, 24);
    EXPECT_EQ(text.Alignment, TextAlignment::TopLeft);
    EXPECT_EQ(text.Font, label->Font);
}

TEST_F(DrawListTest, RebuildingASteadySceneReusesTheBuffers) {
    for (int i = 0; i < 50; ++i) Sprite("s", {static_cast<float>(i % 7), 0, static_cast<float>(i % 3)});
    list.Build(runtime);
    // Kept only to compare addresses; it must not be read after the second Build, which may move
    // the items.
    const DrawItem* first = list.Items().data();
    size_t count = list.Items().size();
    list.Build(runtime);
    EXPECT_EQ(list.Items().data(), first);
    EXPECT_EQ(list.Items().size(), count);
}
