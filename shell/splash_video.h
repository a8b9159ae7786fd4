#pragma once

#include <vector>

#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/core/routine.h"

namespace engine {
class GameObject;
class Image;
class VideoPlayer;
}  // namespace engine

// The start-up video of the first menu visit in a run; the menu's pieces come
// in a little after it ends. Later visits show the pieces at once.
class SplashVideo : public engine::Component {
  public:
    static constexpr int kPieces = 9;
    static constexpr float kPiecesAfterEndSeconds = 2.0f;
    static constexpr float kVideoGoneAfterPiecesSeconds = 3.0f;

    // Scene data.
    engine::Ref<engine::VideoPlayer> _videoPlayer;
    engine::Ref<engine::GameObject> _video;
    engine::Ref<engine::GameObject> _image;
    engine::Ref<engine::Image> _imageOld;
    // Inactive in the scene data; the first nine come in.
    std::vector<engine::Ref<engine::GameObject>> _newObject;
    // The menu's own cast, which comes in with the pieces: while the clip
    // plays its own cast is on the glade, and nobody stands there twice.
    engine::Ref<engine::GameObject> _cast;

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

  private:
    void ShowPieces();
    void HideVideo();
    engine::Routine EndRoutine();
    bool _endHandlerAdded = false;
    bool _playedHere = false;
};
