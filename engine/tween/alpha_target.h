#pragma once

namespace engine {

// Anything a fade can drive: sprite renderers, UI images, skeletons.
class IAlphaTarget {
  public:
    virtual ~IAlphaTarget() = default;
    virtual float Alpha() const = 0;
    virtual void SetAlpha(float alpha) = 0;
};

}  // namespace engine
