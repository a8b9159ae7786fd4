#pragma once

#include "engine/core/component.h"
#include "engine/core/object.h"

namespace engine {
class GameObject;
}

// The back key on the bare menu: the first press only shows a hint, and the
// game ends on a second press while the hint is up. A child who presses it by
// chance is asked nothing and loses nothing.
class QuitHint : public engine::Component {
  public:
    static constexpr double kSecondPressWithin = 2.0;

    // Scene data: the hint, hidden until the first press.
    engine::Ref<engine::GameObject> _hint;

    // Always takes the press.
    bool OnBack();
    bool HintShown() const;

    void Update() override;

  private:
    double _shownAt = -1;
};
