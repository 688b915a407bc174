#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>

// The remote keys, each named by its raw value.
enum class ValueKey { offer_list_category_icon_enable, ios_splash_image_staging, ios_splash_image_product };
std::string_view rawValue(ValueKey key);

// The application's remote configuration over the remote-config service.
// Made once, on first use during start-up (after product analytics is
// configured): it registers the three keys' defaults and fetches the
// server's values with no cache (expiration 0). A successful fetch
// activates them, sets fetchComplete, runs loadingDoneCallback and
// refreshes the cached splash image: an empty URL clears the cache, the
// same URL (ignoring case) keeps it, another URL is downloaded and stored
// (bytes first, then the URL); a download that brings no bytes keeps the
// previous cache. A failed fetch changes nothing. Main thread only.
class KOZRemoteConfig : public std::enable_shared_from_this<KOZRemoteConfig> {
public:
    static KOZRemoteConfig& sharedInstance();

    std::function<void()> loadingDoneCallback;
    bool fetchComplete = false;

    virtual ~KOZRemoteConfig() = default;
    virtual void loadDefaultValues();
    virtual void fetchCloudValues();
    virtual void activateDebugMode();
    virtual bool boolValue(ValueKey key) const;
    virtual std::string string(ValueKey key) const;
    virtual double doubleValue(ValueKey key) const;

    // A fresh instance, for tests; the shared one is made by sharedInstance().
    static std::shared_ptr<KOZRemoteConfig> make();

protected:
    KOZRemoteConfig() = default;

private:
    void initSetup();
    void initSplashImage();
};
