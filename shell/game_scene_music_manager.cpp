/*
 * Requests the chosen playlist by name, but only once audio is configured.
 */
#include "shell/game_scene_music_manager.h"

#include "engine/audio/audio_manager.h"

void GameSceneMusicManager::Start() {
    auto& audio = engine::AudioManager::Instance();
    if (audio.IsConfigured()) audio.StartPlaylist(ToString(PlayList));
}
