#pragma once

#include <memory>

class NotificationToken;
class UINavigationController;
class UIViewController;

// Hands the account service the screens and routes it opens (sign-in and
// wake-up routes, login prompt, e-mail login, sign-up, verification, the
// top-most screen finders), and after every successful logout logs the
// Facebook and Naver logins out and shows "로그아웃 되었습니다.". Called once
// at start-up; calling it again replaces the same hooks. Main thread only.
void wireAuthScreens();

// The observation of a successful logout that wireAuthScreens() holds: one,
// however often it runs; empty until it runs. Ending it (removing it from
// the default centre) stops the logout's follow-up.
NotificationToken& logoutObservation();

// The login prompt, which the account service and the tutorial open: one
// maker for both slots.
std::shared_ptr<UIViewController> makeLoginPrompt();

// Takes `navigation` back to the screen below the first of a log-in's own
// screens it holds (the prompt, the e-mail login, the password reset, a
// sign-up), without animation: what a sign-up leaves once it has signed in.
// A stack holding none, or starting with one, stays as it stands, so the
// page that asked for the log-in is where the traveller returns.
void popLoginScreens(UINavigationController& navigation);
