#pragma once

#include <functional>
#include <string>

// Development aid: points the next start of the application at the staging
// servers (`isStaging`) or at the production ones, by storing the three
// hosts as the development overrides (API, web, flights, in that order).
// 0.1 s later it signs out locally and shows the alert "알림" / "HOST URL이
// 변경되었습니다. 앱을 종료 후 다시 시작해주세요." whose one action "종료" ends the
// process with status 0. Nothing else changes now. The staging hosts are
// settings (KOZ_STAGING_API_HOST, KOZ_STAGING_WEB_HOST,
// KOZ_STAGING_FLIGHT_HOST, read at each switch); the production ones are
// the built-in hosts. Main thread only.
void changeHostForDebug(bool isStaging);

// What the alert's action calls to end the process (std::exit by default).
void setDebugHostExitForTesting(std::function<void(int status)> exit);
