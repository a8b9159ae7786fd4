/*
 * Pins down how ScrollRect turns a normalized position into the content's local y, and how pointer
 * calls change that position. The fixture builds a view with a content child, and the tests then
 * call the component's pointer handlers directly.
 */
#include "engine/input/scroll_rect.h"

#include <gtest/gtest.h>

#include "engine/core/game_object.h"
#include "engine/core/runtime.h"

using engine::GameObject;
using engine::PointerEvent;

namespace {

struct ScrollRectTest : ::testing::Test {
    ScrollRectTest() {
        GameObject* view = GameObject::Create("View");
        content = GameObject::Create("Content", view);
        scroll = view->AddComponent<engine::ScrollRect>();
        scroll->Content = content;
        scroll->ContentTop = 50;
        scroll->Travel = 1000;
    }
    static PointerEvent At(float y) { return {{0, 0}, {0, y, 0}, 0}; }
    // Members are initialised before the constructor body runs, so the runtime already exists when
    // the body creates the first object.
    engine::Runtime rt;
    GameObject* content = nullptr;
    engine::ScrollRect* scroll = nullptr;
};

}  // namespace

TEST_F(ScrollRectTest, ThePositionMapsTheContentBetweenItsTopAndItsTravel) {
    scroll->SetVerticalNormalizedPosition(1);
    EXPECT_FLOAT_EQ(content->GetTransform().LocalPosition().y, 50);
    scroll->SetVerticalNormalizedPosition(0);
    // y = ContentTop + (1 - position) * Travel, so 0 gives 50 + 1000.
    EXPECT_FLOAT_EQ(content->GetTransform().LocalPosition().y, 1050);
    scroll->SetVerticalNormalizedPosition(0.25f);
    EXPECT_FLOAT_EQ(scroll->VerticalNormalizedPosition(), 0.25f);
}

TEST_F(ScrollRectTest, ADragMovesTheContentWithThePointerAndStopsAtTheEnds) {
    scroll->SetVerticalNormalizedPosition(0.5f);
    scroll->OnPointerDown(At(0));
    scroll->OnDrag(At(100));  // up: the content follows, towards the end of the list
    // From 0.5 the content starts at y 550; 100 up makes 650, and 1 - (650 - 50) / 1000 = 0.4.
    EXPECT_NEAR(scroll->VerticalNormalizedPosition(), 0.4f, 1e-5);
    scroll->OnDrag(At(-2000));
    EXPECT_FLOAT_EQ(scroll->VerticalNormalizedPosition(), 1) << "no further than the top";
    scroll->OnDrag(At(3000));
    EXPECT_FLOAT_EQ(scroll->VerticalNormalizedPosition(), 0) << "nor past the bottom";
    scroll->OnPointerUp(At(3000));
    EXPECT_FALSE(scroll->Dragging());
    scroll->OnDrag(At(0));
    EXPECT_FLOAT_EQ(scroll->VerticalNormalizedPosition(), 0) << "a drag without a press moves nothing";
}
