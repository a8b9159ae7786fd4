/*
 * Shared fixture and helpers for the tween tests: a fresh runtime for each test, short ways to
 * make objects and step time, a component whose alpha can be faded, and a vector comparison. Tests
 * create objects and tweens first and then call Frames, which ticks the runtime that advances
 * them.
 */
#pragma once

#include <gtest/gtest.h>

#include <string>

#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/runtime.h"
#include "engine/tween/alpha_target.h"
#include "engine/tween/tweens.h"

namespace engine::tween_test {

// A bare runtime: objects made with no scene loaded are live at once.
class TweenTest : public ::testing::Test {
  protected:
    GameObject* MakeObject(const std::string& name = "obj", Vec3 position = {},
                           GameObject* parent = nullptr) {
        GameObject* o = GameObject::Create(name, parent);
        // The position is local, so with a parent it is an offset in the parent's space, not a
        // world position.
        o->GetTransform().SetLocalPosition(position);
        return o;
    }
    void Frames(int count, float dt) {
        for (int i = 0; i < count; ++i) runtime.Tick(dt);
    }
    int ActiveTweens() { return Tweens::Manager().ActiveCount(); }
    float X(GameObject* o) { return o->GetTransform().LocalPosition().x; }

    Runtime runtime;
};

// Stands in for a sprite renderer.
class FakeSprite : public Component, public IAlphaTarget {
  public:
    float Alpha() const override { return alpha; }
    void SetAlpha(float a) override {
        alpha = a;
        // Counting writes lets a test tell that a fade ran even where the alpha value alone would
        // not show it.
        ++writes;
    }
    float alpha = 1;
    int writes = 0;
};

// Each axis is a separate non-fatal check, so one failure reports every axis that is off, along
// with both whole vectors.
inline void ExpectNear(Vec3 actual, Vec3 expected, float tolerance = 1e-4f) {
    EXPECT_NEAR(actual.x, expected.x, tolerance) << actual.ToString() << " vs " << expected.ToString();
    EXPECT_NEAR(actual.y, expected.y, tolerance) << actual.ToString() << " vs " << expected.ToString();
    EXPECT_NEAR(actual.z, expected.z, tolerance) << actual.ToString() << " vs " << expected.ToString();
}

}  // namespace engine::tween_test
