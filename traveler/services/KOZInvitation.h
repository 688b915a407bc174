#pragma once

#include <functional>
#include <string>

// Claims the friend-invitation reward for `inviteFriendCode`. Success: the
// stored code is emptied, the server's welcome text (or a built-in one) is
// shown as a toast, and the coupon list and login record are refreshed.
// Failure: a toast with the failure's message unless `isPending`; the stored
// code is given up only when the failure says it can never succeed (401,
// 406, a bad address, an answer without envelope, an unknown failure) and
// kept for a later try otherwise. Main thread only.
void putInviteFriendInfo(const std::string& inviteFriendCode, bool isPending);

// Services sit below the UI kits, so the toast they show is drawn by what
// start-up installs here (traveler/app's wiring installs the application's
// bottom toast). With nothing installed a service's toast is not shown.
using KOZServiceToastPresenter = std::function<void(std::string text)>;
void setServiceToastPresenter(KOZServiceToastPresenter presenter);
void showServiceToast(std::string text);
