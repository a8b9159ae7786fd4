#pragma once

#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/core/routine.h"

namespace engine {
class ScrollRect;
}

namespace Nivra::Timer {

// The time picker: a scrolling list of 5 to 35 minutes. It follows the finger
// one to one and carries on after a flick; once it comes to rest after a
// touch it settles on the nearest entry, as a phone's picker does. Left
// between two entries otherwise, it creeps to the next longer one.
class ScrollTimerSetting : public engine::Component {
  public:
    static constexpr int kShortest = 5;
    static constexpr int kLongest = 35;
    // Seconds after start-up before the loaded length is shown, so that the
    // list has laid itself out.
    static constexpr float kShowDelay = 0.05f;
    static constexpr float kSnapTolerance = 0.003f;
    static constexpr float kCreepSpeed = 0.06f;
    // How quickly a list at rest after a touch closes on its entry (per second).
    static constexpr float kSettleRate = 14;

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
    // The entry under the marker: the one `p` (1 − position) has reached.
    int EntryAt(float p) const;
    // The entry closest to the marker where the list is now.
    int NearestEntry() const;
    // Closes on the entry chosen when a touch ended; false once it is there.
    bool Settle();

    bool _touched = false;
    int _settleOn = -1;

    int _time = 20;
    int _selectedTime = 20;
};

}  // namespace Nivra::Timer
