#pragma once

#include <memory>
#include <string>

namespace engine {

class Runtime;
class AudioDevice;

// What the game needs from the machine it runs on: a window (or none), input,
// sound, and a way to take a picture of the frame. The headless backend
// simulates all of it; the SDL backend is the real window.
class Backend {
  public:
    virtual ~Backend() = default;

    // Called once the runtime exists and before the first scene loads.
    virtual bool Start(Runtime& runtime, std::string& error) = 0;
    // Reads window and input events into the runtime (pointer events go to the
    // pointer router). Returns false when the user closed the window.
    virtual bool PumpEvents() = 0;
    // Draws the loaded scenes and shows the frame.
    virtual void Present() = 0;
    // Writes the current frame as PNG; false with a reason when it cannot.
    virtual bool Screenshot(const std::string& path, std::string& error) = 0;
    virtual AudioDevice& Audio() = 0;
    // Real-time backends pace frames themselves (vsync); headless ones don't.
    virtual bool IsRealTime() const = 0;
    // True while nobody can see the game (its window minimised or hidden):
    // then no frame is worth drawing and nothing worth running.
    virtual bool Suspended() const { return false; }
    // Sleeps until an event comes or `seconds` have passed.
    virtual void WaitForEvents(double /*seconds*/) {}
    virtual void Stop() {}
};

}  // namespace engine
