#pragma once

#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/core/routine.h"

namespace engine {
class ScrollRect;
}

namespace Nivra::Timer {

// The time picker: a scrolling list of 5 to 35 minutes that creeps to the
// nearest entry (towards the longer time) once it is let go between two.
class ScrollTimerSetting : public engine::Component {
  public:
    static constexpr int kShortest = 5;
    static constexpr int kLongest = 35;
    // Seconds after start-up before the loaded length is shown, so that the
    // list has laid itself out.
    static constexpr float kShowDelay = 0.05f;
    static constexpr float kSnapTolerance = 0.003f;
    static constexpr float kCreepSpeed = 0.06f;

    // Scene data.
    engine::Ref<engine::ScrollRect> _scrollRect;
    float _contentElementHeight = 0.03307f;
    bool _canMove = true;

    int SelectedTime() const { return _selectedTime; }
    void SetTime(int time) { _time = time; }
    void SetTime();

    void Start() override;
    void LateUpdate() override;

  private:
    // The shell's DoAfterSeconds lies above this layer; the same wait, here.
    engine::Routine ShowLoadedTime();

    int _time = 20;
    int _selectedTime = 20;
};

}  // namespace Nivra::Timer
