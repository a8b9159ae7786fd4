#include "shell/setting_services.h"

#include <cstdio>

#include "engine/audio/audio_manager.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/render/image.h"

namespace {
// The same text form as a 3D vector's, with two components.
std::string ToText(engine::Vec2 v) {
    char buf[64];
    std::snprintf(buf, sizeof buf, "(%.2f, %.2f)", v.x, v.y);
    return buf;
}
}  // namespace

void SettingServices::GetCurrentPosition() {
    _forSettings = GetTransform().Position();
    engine::Log::Info("Current position: " + _forSettings.ToString());
}

void SettingServices::GetCurrentLocalPosition() {
    _localPosition = GetTransform().LocalPosition();
    engine::Log::Info("Current local position: " + _localPosition.ToString());
}

void SettingServices::SetObjectPosition() {
    GetTransform().SetPosition(_forSettings);
}

void SettingServices::GetSizeImage() {
    auto* image = GetGameObject()->GetComponent<engine::Image>();
    if (!image) {
        engine::Log::Error("[SettingServices.GetSizeImage] The object has no image");
        return;
    }
    engine::Log::Info("Width is: " + ToText(image->Size));
}

void SettingServices::PlaySelectedSound() {
    // Straight to the mixer: the audio facade's rules are what is being bypassed.
    engine::AudioManager::Instance().PlaySound(ToString(SoundNameForPlay), 1.0f);
}
