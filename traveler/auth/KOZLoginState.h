#pragma once

#include <memory>

class KOZApiClientProtocol;
class KOZUserProtocol;
class KOZGuideProtocol;

// The process-wide sign-in state: the device's API client record and the
// signed-in user's and guide's profiles, read directly by screens, services
// and the router. Made on first use and kept until the process ends. Main
// thread only.

// The device's API client record. Setting a record with a token hands the
// token to the request headers and stores it (KOZKeys::token, kept in the
// keychain); setting nullptr or a record without a token changes neither.
const std::shared_ptr<KOZApiClientProtocol>& apiClient();
void setApiClient(std::shared_ptr<KOZApiClientProtocol> client);

// The signed-in user's profile (nullptr when nobody is signed in) and guide
// profile. Plain storage, changed only through the setters.
const std::shared_ptr<KOZUserProtocol>& loginUser();
void setLoginUser(std::shared_ptr<KOZUserProtocol> user);
const std::shared_ptr<KOZGuideProtocol>& guideUser();
void setGuideUser(std::shared_ptr<KOZGuideProtocol> guide);

// A client token is stored (the empty text counts) and loginUser is set.
bool isLogin();
// The signed-in user's account is linked to the application's Facebook app /
// Naver client (provider name and app id compared without regard to case).
bool isConnectFacebook();
bool isConnectNaver();
// The marketing-push consent: the user's when signed in, else the API
// client's; false when any record on the way is missing.
bool getMKTAgreeStatus();
