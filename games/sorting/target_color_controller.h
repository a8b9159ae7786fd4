#pragma once

#include <vector>

#include "engine/core/component.h"
#include "engine/core/event.h"
#include "engine/core/math.h"
#include "engine/core/object.h"
#include "engine/input/trigger_handler.h"

namespace engine {
class SpriteRenderer;
}

// The two kinds of storage; a value's name is the engine tag of the food that
// belongs there.
enum class Tags { fridge = 0, cupboard = 1 };

const char* ToString(Tags tag);

// One storage target of the Sorting game (the fridge or the cupboard). Its
// pictures light up in the right-kind or wrong-kind colour while a food hovers
// over its trigger area, and swap between the open and the closed look when
// the game says a food was picked up or dropped.
class TargetColorController : public engine::Component, public engine::ITriggerHandler {
  public:
    Tags Tag = Tags::fridge;
    // All are tinted by the hover colouring; entry 1 is drawn only while a food
    // is held, entry 2 only while none is.
    std::vector<engine::Ref<engine::SpriteRenderer>> _targetSprites;
    engine::Color _correctColor{0.74f, 1.0f, 0.7f, 1};
    engine::Color _incorrectColor{1.0f, 0.64f, 0.6f, 1};

    // Raised by the game: true when a food was picked up, false when dropped.
    engine::Event<bool> OnPick;

    void Pick(bool value);
    void ShowCorrect();
    void ShowIncorrect();

    void OnEnable() override;
    void OnDisable() override;
    void OnTriggerEnter2D(engine::Collider2D& other) override;
    void OnTriggerExit2D(engine::Collider2D& other) override;

  private:
    void TintAll(engine::Color color);
    void Draw(size_t entry, bool drawn);
};
