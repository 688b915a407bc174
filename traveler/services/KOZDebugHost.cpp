/*
 * Stores three host overrides for the next start, then, after a short delay, signs out locally and
 * shows an alert whose action ends the process. The exit goes through a replaceable function, so
 * the whole path can run without ending the process that tests it.
 */
#include "traveler/services/KOZDebugHost.h"

#include "platform/foundation/runtime/RunLoop.h"
#include "platform/ui/controllers/UIAlertController.h"
#include "traveler/auth/KOZAuthManager.h"
#include "traveler/config/settings/KOZGlobals.h"
#include "traveler/config/settings/KOZKeys.h"
#include "traveler/config/settings/KOZUserDefault.h"
#include "traveler/extensions/ui/KOZAlert.h"

#include <cstdlib>

namespace {

std::function<void(int)>& debugHostExit() {
    static std::function<void(int)> exit = [](int status) { std::exit(status); };
    return exit;
}

std::string debugHostSetting(const char* name, std::string_view fallback) {
    const char* value = std::getenv(name);
    // A variable that is set but empty counts as unset, so an override is not stored as an empty
    // host.
    return value && *value ? std::string(value) : std::string(fallback);
}

}  // namespace

void setDebugHostExitForTesting(std::function<void(int status)> exit) {
    // An empty function restores std::exit; the slot thus always holds something callable, as
    // calling an empty std::function would throw.
    debugHostExit() = exit ? std::move(exit) : [](int status) { std::exit(status); };
}

void changeHostForDebug(bool isStaging) {
    const std::string api = isStaging ? debugHostSetting("KOZ_STAGING_API_HOST", "staging-api.kozuna.com")
                                      : std::string(builtInAPIUrlHost());
    const std::string web = isStaging ? debugHostSetting("KOZ_STAGING_WEB_HOST", "staging-www.kozuna.com")
                                      : std::string(builtInWEBUrlHost());
    const std::string flight = isStaging ? debugHostSetting("KOZ_STAGING_FLIGHT_HOST", "staging-flight.kozuna.com")
                                         : std::string(builtInFlightUrlHost());
    KOZUserDefault::setValue(KOZKeys::debugHost, Variant(api));
    KOZUserDefault::setValue(KOZKeys::debugWebHost, Variant(web));
    KOZUserDefault::setValue(KOZKeys::debugFlightHost, Variant(flight));
    DispatchQueue::main().asyncAfter(0.1, [] {
        // Signs out before changesKept() is read, so the message chosen below covers the sign-out
        // as well as the hosts.
        KOZAuthManager::updateLocalAuth(nullptr);
        // The hosts and the sign-out take effect at the next start, so they
        // are said done only once they are on disk.
        const bool kept = KOZUserDefault::changesKept();
        showAlert(std::string("알림"),
                  std::string(kept ? "HOST URL이 변경되었습니다. 앱을 종료 후 다시 시작해주세요."
                                   : "변경 사항을 기기에 저장하지 못했습니다. 저장 공간을 확보한 후 다시 시도해주세요."),
                  {std::make_shared<UIAlertAction>(std::string("종료"), UIAlertActionStyle::default_, [](UIAlertAction&) {
                      // The run ends here: what the disk refused is tried a last time.
                      KOZUserDefault::keepHeldChanges(true);
                      // The slot is read when the action runs, so a replacement set while the
                      // alert is already showing still applies.
                      debugHostExit()(0);
                  })});
    });
}
