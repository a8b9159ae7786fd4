#include "games/sorting/target_color_controller.h"

#include "engine/core/game_object.h"
#include "engine/input/collider2d.h"
#include "engine/render/sprite_renderer.h"

const char* ToString(Tags tag) {
    return tag == Tags::fridge ? "fridge" : "cupboard";
}

void TargetColorController::Pick(bool value) {
    Draw(1, value);
    Draw(2, !value);
}

void TargetColorController::ShowCorrect() {
    TintAll(_correctColor);
}

void TargetColorController::ShowIncorrect() {
    TintAll(_incorrectColor);
}

void TargetColorController::OnEnable() {
    OnPick.Add(this, [this](bool value) { Pick(value); });
}

void TargetColorController::OnDisable() {
    OnPick.Remove(this);
}

namespace {

// Only the foods colour a target: a character that jumps in beside the fridge
// has a collider too, and must neither turn it red nor wash out the colour of
// a food still hovering over it.
bool IsFood(const engine::Collider2D& other) {
    const engine::GameObject* o = other.GetGameObject();
    return o->CompareTag(ToString(Tags::fridge)) || o->CompareTag(ToString(Tags::cupboard));
}

}  // namespace

void TargetColorController::OnTriggerEnter2D(engine::Collider2D& other) {
    if (!IsFood(other)) return;
    if (other.GetGameObject()->CompareTag(ToString(Tag)))
        ShowCorrect();
    else
        ShowIncorrect();
}

void TargetColorController::OnTriggerExit2D(engine::Collider2D& other) {
    if (IsFood(other)) TintAll(engine::Color{});
}

void TargetColorController::TintAll(engine::Color color) {
    for (auto& sprite : _targetSprites)
        if (sprite) sprite->Tint = color;
}

void TargetColorController::Draw(size_t entry, bool drawn) {
    if (entry < _targetSprites.size() && _targetSprites[entry]) _targetSprites[entry]->SetEnabled(drawn);
}
