#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "engine/tween/tween.h"

namespace engine {

// Tweens, pauses and callbacks laid out on one timeline. Parts are owned by the
// sequence and driven by it (the manager no longer updates them); each part
// captures its start values when the timeline reaches it. A looping sequence
// replays its parts from the values they captured on the first pass, and its
// callbacks fire again every cycle (on forward passes only).
//
// Parts can be added until the sequence starts. A part must be a tween that has
// not started and is in no other sequence; endless loops of a part count as one.
// When any part's target is destroyed the whole sequence ends quietly.
class Sequence : public Tween {
  public:
    Sequence();
    ~Sequence() override;

    // After everything so far. Returns false (and logs why) when refused.
    bool Append(Tween* tween);
    // Alongside the last appended part (tween or interval), from its start.
    bool Join(Tween* tween);
    void AppendInterval(float seconds);
    // At the current end of the timeline.
    void AppendCallback(std::function<void()> fn);

    bool Targets(const Object* object) const override;

  protected:
    bool Capture() override;
    void Seek(double p) override;
    void Rewind() override;
    void CrossCycle(int64_t from, int64_t to) override;
    bool NeedsEveryCycle() const override { return true; }
    bool TargetsAlive() const override;
    void OnKilled() override;
    void ChildTimingChanged() override;

  private:
    enum class ItemKind { Tween, Interval, Callback };
    struct Item {
        ItemKind kind = ItemKind::Interval;
        bool joined = false;
        std::unique_ptr<Tween> tween;
        double seconds = 0;
        std::function<void()> callback;
        double start = 0;
    };

    bool Add(Tween* tween, bool joined);
    bool CanAdopt(const Tween* tween) const;
    bool CanAddParts() const;
    void Layout();
    void PlayTo(double p, bool fire);
    void PlayForward(double p, bool fire);
    void PlayBackward(double p);
    void PositionPart(Item& item, double p);

    std::vector<Item> _items;
    // Where the timeline stands in the current cycle; before 0 at a cycle's
    // start so that callbacks placed at 0 fire.
    double _position;
};

}  // namespace engine
