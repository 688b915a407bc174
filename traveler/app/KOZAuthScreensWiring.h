#pragma once

#include <memory>

class NotificationToken;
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
