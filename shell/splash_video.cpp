#include "shell/splash_video.h"

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/render/image.h"
#include "engine/render/video_player.h"
#include "shell/game_scene_controller.h"

void SplashVideo::Awake() {
    GameSceneController* registry = GameSceneController::Instance();
    if (!registry) {
        // Without the registry nobody knows whether the video played; a menu
        // without its buttons would be a dead end, so show them.
        engine::Log::Error("[SplashVideo] no scene registry; the menu shows its pieces without the video");
        HideVideo();
        ShowPieces();
        return;
    }
    if (registry->ChekStart) {
        HideVideo();
        ShowPieces();
        return;
    }
    if (engine::VideoPlayer* player = _videoPlayer.Get()) player->Play();
    registry->ChekStart = true;
    _playedHere = true;
}

void SplashVideo::Start() {
    engine::VideoPlayer* player = _videoPlayer.Get();
    if (!_playedHere) return;
    if (!player || !player->IsPlaying()) {
        // A clip that is missing or could not be read ended before anyone
        // listened; the menu must still come in.
        StartRoutine(EndRoutine());
        return;
    }
    if (_endHandlerAdded) return;
    _endHandlerAdded = true;
    player->OnEndReached.Add(this, [this] { StartRoutine(EndRoutine()); });
}

void SplashVideo::OnDestroy() {
    if (engine::VideoPlayer* player = _videoPlayer.Get()) player->OnEndReached.RemoveAll(this);
}

engine::Routine SplashVideo::EndRoutine() {
    if (_image) _image->SetActive(true);
    co_await engine::WaitForSeconds(kPiecesAfterEndSeconds);
    ShowPieces();
    co_await engine::WaitForSeconds(kVideoGoneAfterPiecesSeconds);
    if (_video) _video->SetActive(false);
}

void SplashVideo::HideVideo() {
    // Later visits: the clip's still would otherwise cover the glade.
    if (_video) _video->SetActive(false);
}

void SplashVideo::ShowPieces() {
    if (engine::Image* old = _imageOld.Get()) old->Color.a = 1;
    if (_newObject.size() < static_cast<size_t>(kPieces))
        engine::Log::Error("[SplashVideo] the menu has " + std::to_string(_newObject.size()) +
                           " pieces, not " + std::to_string(kPieces));
    for (size_t i = 0; i < _newObject.size() && i < static_cast<size_t>(kPieces); ++i)
        if (_newObject[i]) _newObject[i]->SetActive(true);
    if (_cast) _cast->SetActive(true);
}
