#pragma once

#include <gtest/gtest.h>

#include "engine/core/game_object.h"
#include "engine/core/runtime.h"
#include "engine/render/screen.h"

namespace engine::test {

// A bare runtime, with the screen size put back afterwards (it is global).
class RenderFixture : public ::testing::Test {
  protected:
    void TearDown() override { Screen::SetSize(1920, 1080); }

    GameObject* Make(const char* name, Vec3 pos = {}, GameObject* parent = nullptr) {
        GameObject* o = GameObject::Create(name, parent);
        o->GetTransform().SetLocalPosition(pos);
        return o;
    }

    Runtime runtime;
};

}  // namespace engine::test
