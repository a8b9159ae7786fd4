#pragma once

#include "engine/core/component.h"
#include "engine/core/object.h"

namespace engine {
class GameObject;
}

// The consent panel over the menu, shown until the privacy terms of the
// current version have been accepted. Its two reading buttons open the
// documents for a parent to read before agreeing, behind the parent gate like
// every other way out of the game.
class LockPrivacy : public engine::Component {
  public:
    static constexpr const char* kAgreeKey = "IsPrivacyAgree";
    static constexpr const char* kLocalVersionKey = "PrivacyAgreeLocalVer";
    static constexpr const char* kServerVersionKey = "PrivacyAgreeServVer";

    // Scene data: the panel that covers the menu.
    engine::Ref<engine::GameObject> Block;

    void ClickYes();
    void ClickRead();
    void ClickReadTerms();
    void GoodPolicy();
    void GoodTerms();

    // Consent is missing, or was given to an older version than the current one.
    static bool NeedsConsent();

    void Awake() override;
};
