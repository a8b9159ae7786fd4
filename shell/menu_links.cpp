/*
 * Builds outside addresses from deployment settings at each call and hands them to the system
 * through Open. Open first passes the address through OnThisPlatform, which swaps a store-app link
 * for the web store page, and only then checks whether anything is left to open.
 */
#include "shell/menu_links.h"

#include "engine/core/app_info.h"
#include "engine/core/deployment_settings.h"
#include "engine/core/log.h"

namespace MenuLinks {

using engine::DeploymentSettings;

// Nothing is inserted between host and path, so the path has to bring its own leading slash.
std::string Site(const std::string& path) {
    return "https://" + DeploymentSettings::Get("publisher_site") + path;
}

std::string PrivacyPolicyDocument() {
    return Site("/legal/Privacy_Policy_Kids.pdf");
}

std::string TermsOfServiceDocument() {
    return Site("/legal/Terms_of_Service_Kids.pdf");
}

std::string PrivacyPolicyPage() {
    return Site("/legal/Privacy_Policy_Kids");
}

std::string TermsOfServicePage() {
    return Site("/legal/Terms_of_Service_Kids");
}

std::string SupportMail() {
    return "mailto:" + DeploymentSettings::Get("support_mail");
}

std::string StorePage() {
    // The package id falls back to the app's own when the deployment names none.
    std::string id = DeploymentSettings::Get("app_package_id");
    if (id.empty()) id = engine::Application::Identifier();
    return "market://details?id=" + id;
}

std::string StoreWebPage() {
    return DeploymentSettings::Get("store_web_page");
}

std::string OnThisPlatform(const std::string& address) {
    static constexpr const char* kStoreApp = "market://";
    // Searching backwards from position 0 can match only at the start, so this is a prefix test.
    if (address.rfind(kStoreApp, 0) == 0) return StoreWebPage();
    return address;
}

std::string PromoLink() {
    return DeploymentSettings::Get("promo_link");
}

bool Open(const std::string& address) {
    const std::string target = OnThisPlatform(address);
    // The check is on the converted address, since a store link can turn empty; the original then
    // decides which warning is logged.
    if (target.empty()) {
        engine::Log::Warning(address.empty() ? "[MenuLinks] no address configured; nothing opened"
                                             : "[MenuLinks] no web page for " + address +
                                                   " is configured; nothing opened");
        return false;
    }
    engine::Application::OpenURL(target);
    // True means the address was handed over, not that a page opened.
    return true;
}

bool OpenStorePage() {
    return Open(StorePage());
}

}  // namespace MenuLinks
