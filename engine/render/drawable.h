#pragma once

namespace engine {

class DrawContext;
struct DrawInfo;

// A component that puts things on the screen. Implemented next to Component
// (`class Foo : public Component, public IDrawable`); the draw list asks every
// enabled one on an active object, in hierarchy order.
class IDrawable {
  public:
    virtual ~IDrawable() = default;
    // Adds this frame's items through the context.
    virtual void CollectDraw(DrawContext& context) = 0;
    // The order among world drawables at the same depth (higher is drawn later
    // and is hit first).
    virtual int DrawOrder() const { return 0; }
    // What the automation protocol reports about this drawable: the picture,
    // the text. Alpha comes from IAlphaTarget.
    virtual void Describe(DrawInfo& /*info*/) const {}
};

}  // namespace engine
