/*
 * Builds each address at the click and hands it to the protect gate, whose callback opens it.
 */
#include "shell/promo_controller.h"

#include <string>

#include "framework/game_services.h"
#include "shell/menu_links.h"

namespace {
void OpenAfterGate(std::string address) {
    // The address is copied into the callback, which therefore does not depend on this call's
    // local variable.
    GameServices::InvokeAfterProtect([address] { MenuLinks::Open(address); });
}
}  // namespace

void PromoController::ToU() {
    OpenAfterGate(MenuLinks::TermsOfServicePage());
}

void PromoController::PP() {
    OpenAfterGate(MenuLinks::PrivacyPolicyPage());
}

void PromoController::ContactUs() {
    OpenAfterGate(MenuLinks::SupportMail());
}
