/*
 * Creates a sprite object for the game world, with picture, size and position set.
 */
#include "kit/world_pieces.h"

#include "engine/core/game_object.h"
#include "engine/render/sprite_renderer.h"

namespace kit {

engine::GameObject* MakeSprite(engine::GameObject* parent, const std::string& name,
                               const std::string& picture, engine::Vec2 size, engine::Vec3 at) {
    engine::GameObject* o = engine::GameObject::Create(name, parent);
    // Sets the world position, so a parent's own offset does not shift the picture.
    o->GetTransform().SetPosition(at);
    auto* sprite = o->AddComponent<engine::SpriteRenderer>();
    sprite->Sprite = picture;
    sprite->Size = size;
    return o;
}

}  // namespace kit
