/*
 * Reads typed values from the remote-config service and keeps a downloaded splash image in the
 * user defaults. Setup registers the defaults before it starts the fetch, so a getter has
 * something to read before an answer comes, or without one. The getters hold no copy: they look
 * their key up in the service on each call, which is how newly activated values reach them.
 */
#include "traveler/app/KOZRemoteConfig.h"

#include "platform/sdk/LaunchServices.h"
#include "traveler/extensions/ui/Util.h"
#include "traveler/config/settings/KOZKeys.h"
#include "traveler/config/settings/KOZUserDefault.h"

std::string_view rawValue(ValueKey key) {
    switch (key) {
    case ValueKey::offer_list_category_icon_enable: return "offer_list_category_icon_enable";
    case ValueKey::ios_splash_image_staging: return "ios_splash_image_staging";
    case ValueKey::ios_splash_image_product: return "ios_splash_image_product";
    }
    return "";
}

std::shared_ptr<KOZRemoteConfig> KOZRemoteConfig::make() {
    struct Made : KOZRemoteConfig {};
    // The constructor is protected, so make_shared needs the derived Made. Setup waits until the
    // shared_ptr exists, since weak_from_this() in fetchCloudValues() would be empty before that.
    auto config = std::make_shared<Made>();
    config->loadDefaultValues();
    config->fetchCloudValues();
    return config;
}

KOZRemoteConfig& KOZRemoteConfig::sharedInstance() {
    // Kept for the life of the process.
    static const std::shared_ptr<KOZRemoteConfig> shared = make();
    return *shared;
}

void KOZRemoteConfig::loadDefaultValues() {
    FIRRemoteConfig::remoteConfig().setDefaults({
        {std::string(rawValue(ValueKey::offer_list_category_icon_enable)), Variant(true)},
        {std::string(rawValue(ValueKey::ios_splash_image_staging)), Variant(std::string())},
        {std::string(rawValue(ValueKey::ios_splash_image_product)), Variant(std::string())},
    });
}

void KOZRemoteConfig::activateDebugMode() { FIRRemoteConfig::remoteConfig().setDeveloperModeEnabled(true); }

void KOZRemoteConfig::fetchCloudValues() {
    activateDebugMode();
    std::weak_ptr<KOZRemoteConfig> weak = weak_from_this();
    FIRRemoteConfig::remoteConfig().fetch(0, [weak](const std::optional<std::string>& error) {
        auto self = weak.lock();
        if (!self || error) return;
        // Comes before the callback and initSetup(): both may read values, and fetched ones count
        // only once activated.
        FIRRemoteConfig::remoteConfig().activateFetched();
        self->fetchComplete = true;
        if (self->loadingDoneCallback) self->loadingDoneCallback();
        self->initSetup();
    });
}

bool KOZRemoteConfig::boolValue(ValueKey key) const {
    const Variant value = FIRRemoteConfig::remoteConfig().value(std::string(rawValue(key)));
    if (auto flag = value.optBool()) return *flag;
    // Reached only when optBool() gives nothing; the match is exact, so "1" is true and "TRUE" is
    // false.
    if (const std::string* text = value.text()) return *text == "true" || *text == "1";
    return false;
}

std::string KOZRemoteConfig::string(ValueKey key) const {
    const Variant value = FIRRemoteConfig::remoteConfig().value(std::string(rawValue(key)));
    const std::string* text = value.text();
    return text ? *text : std::string();
}

double KOZRemoteConfig::doubleValue(ValueKey key) const {
    const Variant value = FIRRemoteConfig::remoteConfig().value(std::string(rawValue(key)));
    return value.optDouble().value_or(0);
}

void KOZRemoteConfig::initSetup() { initSplashImage(); }

void KOZRemoteConfig::initSplashImage() {
    const std::string url = string(ValueKey::ios_splash_image_staging);
    if (url.empty()) {
        // URL and bytes go together: a URL left behind would make the same address, configured
        // again later, look cached with its bytes gone.
        KOZUserDefault::setValue(KOZKeys::currentSplashImageURL, Variant(std::string()));
        KOZUserDefault::removeValue(KOZKeys::splashImageData);
        return;
    }
    if (Util::equalsIgnoreCase(KOZUserDefault::string(KOZKeys::currentSplashImageURL), url)) return;
    Util::downloadImage(url, [url](std::shared_ptr<UIImage>, std::optional<Data> bytes) {
        // No bytes at all: the previous cache stays as it was.
        if (!bytes) return;
        // The URL vouches for the bytes, so it is written last: a stop between the two writes
        // leaves the old URL, and the next refresh downloads again.
        KOZUserDefault::setValue(KOZKeys::splashImageData, Variant(*bytes));
        KOZUserDefault::setValue(KOZKeys::currentSplashImageURL, Variant(url));
    });
}
