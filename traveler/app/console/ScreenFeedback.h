#pragma once

#include "traveler/app/console/ScreenTouches.h"

#include <iosfwd>
#include <memory>
#include <optional>
#include <string>
#include <vector>

class Toast;
class UIAlertController;
class UIView;
class UIViewController;

// What the application shows over its screens and that a user notices
// whatever they did last: toasts, alerts (the phone's location permission
// prompt among them), every other screen presented over the one beneath,
// and the in-app push banner, and what it handed to the phone to open
// outside it (a call, a mail, a web page, the settings) or handed to
// another application to share. report() prints each once, when it first
// appears:
//   toast "로그인이 필요합니다."
//   alert "title" "message" [취소 | 확인]      ("" for a missing title or message)
//   presented KOZAlertViewController "마케팅 정보 수신 동의" "이메일, …" [동의 안 함 | 동의]
//                                            (the screen a presentation shows: its class, its
//                                            title, the texts it shows outside its lists,
//                                            then its titled buttons; none without)
//   push banner "새 메시지가 도착했습니다." koz://rooms/12
//   opened outside: tel://00-000-0000       (a token in it masked, as the log masks it)
//   shared to kakao: "title" https://…      (KakaoTalk's card: its title and link, masked so)
//   shared to facebook: "#코주나" https://…  (Facebook's dialog: its hashtag and link)
// overlays() prints what of these is on screen now (for `screen`) and marks
// it as seen; tappables() offers the push banner and the permission
// prompt's buttons to `tap`. The console calls
// report() between the run loop's turns, so a toast that comes and goes
// while a command runs is still printed. A presented screen is announced
// once the application is at rest (`settled`): it fades in and fills its
// texts after it is presented. Every alert that stands is printed, lowest
// first, the one another covered at once too; one over a screen not yet
// announced waits for it, so the lines come in the order the screens stand.
// What is presented when the feedback is made is no news. Keeps only weak references. Main thread only.
class ScreenFeedback {
public:
    ScreenFeedback();

    void report(std::ostream& out, bool settled = false);
    std::string overlays();
    std::vector<Tappable> tappables() const;
    // How many lines report() has printed so far: whether anything appeared.
    std::size_t reportedCount() const { return reported_; }
    // How many analytics events the application has posted in all: a tap
    // that posts one has done something, though nothing shows.
    static std::size_t eventsPosted();
    // The toasts shown and not yet gone, the one on screen first: the queue
    // is serial, so a toast of the same text as the one showing waits its
    // turn, and a tap that queued it did something though nothing shows yet.
    static std::vector<std::shared_ptr<Toast>> queuedToasts();

    // The alert, sheet or location prompt that is up (it closes only by a
    // button): its kind and buttons as its line names them ("alert",
    // "[취소 | 확인]"), and the controller (none for the phone's prompt).
    struct ShownAlert {
        std::string kind;
        std::string buttons;
        std::shared_ptr<UIAlertController> controller;
    };
    static std::optional<ShownAlert> shownAlert();

private:
    std::vector<std::weak_ptr<UIView>> seenToasts_;
    std::vector<std::weak_ptr<UIAlertController>> seenAlerts_;
    // The presentations announced that still stand: one dismissed and
    // presented again is news again.
    std::vector<std::weak_ptr<UIViewController>> seenPresented_;
    std::optional<std::string> seenBanner_;
    bool seenLocationPrompt_ = false;
    // How many of the addresses the application asked the phone to open
    // have been printed.
    std::size_t seenOpened_ = 0;
    // How many KakaoTalk sends and Facebook dialogs have been printed.
    std::size_t seenKakao_ = 0;
    std::size_t seenFacebook_ = 0;
    std::size_t reported_ = 0;
};
