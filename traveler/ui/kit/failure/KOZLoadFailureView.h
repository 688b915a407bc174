#pragma once

#include "platform/ui/views/UIView.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>

class KOZErrorData;
class UILabel;

// What a screen shows where a load of its own failed: the failure's words,
// centred over the part of the screen the load would have filled, and the
// mark that the screen asks again when the user comes back to it or the
// network answers again.
//
// The screen makes it with the screen, make(identifier) in its constructor,
// so every method the screen offers may show or hide it before the view
// loads; attach(host, reload) puts it over `host` (a list, where it stands
// over the list's top, or the screen's root) once the view loads, following
// its size, and keeps `reload`, the screen's own load asked again (reads
// only). It lets every touch through to what lies under it, so a pull on the
// list and the screen's own buttons still work. show(error) says the failure
// in the request layer's words (text()); hide() ends it, as a load that
// succeeds does. A failure said before the view loads stands once attached.
//
// retry() is what the screen calls where the user comes back (the screen or
// its tab shown again, a pull, a retry control): while a failure shows it
// hides it, runs the kept reload and answers true; else it does nothing and
// answers false, so coming back to a loaded screen sends nothing.
//
// The heal: every attached failure view that shows is asked again, once each,
// when the request layer posts ext::NotificationName::networkAnswersAgain
// (the network reachable again, or a request answered after one lost for
// want of network or by time-out); the views hear it themselves, so a screen
// joins by attaching with its reload and nothing more. One still showing
// before it is attached waits for its screen to come back. The screen owns
// the view; the heal holds it weakly. Main thread only.
class KOZLoadFailureView : public UIView {
public:
    // The failure's own message ("요청시간이 오래되어 실패하였습니다." for a
    // time-out, "네트워크가 원활하지 않습니다." without a network, the server's
    // for a refusal), else "서버요청에 실패하였습니다.".
    static std::string text(const KOZErrorData& error);

    // A hidden failure view that belongs to nothing yet.
    static std::shared_ptr<KOZLoadFailureView> make(const std::string& identifier);
    using UIView::UIView;
    ~KOZLoadFailureView() override;

    // Over the whole of `host`, as its last subview (in front while it shows);
    // a null host leaves it where it is. `reload` replaces the one kept.
    void attach(const std::shared_ptr<UIView>& host, std::function<void()> reload);

    void show(const KOZErrorData& error);
    void hide();
    // Once a load has ended: shows `failure` while nothing shows of what the
    // screen loads (what an earlier load brought stays over a failed one),
    // else hides.
    void update(const std::optional<KOZErrorData>& failure, bool nothingShown);
    bool isShowing() const { return !isHidden(); }
    bool retry();
    // Centres the words in the part of the view a user sees while its list
    // rests at its top: inside the screen, clear of the bars its holder's
    // safe area keeps room for, of its lists' insets and of the keyboard
    // (laid out again as the keyboard comes, goes or changes).
    void layoutSubviews() override;

    // Asks again every attached failure view that shows, once each: what the
    // heal's notification runs, for a test that plays it without a network.
    static void askAgainEveryShowing();
    // Another kit view that says a failed load with a retry of its own (a
    // placeholder's button) joins the same heal: while `view` is not hidden
    // the next heal runs `askAgain` once; joining again arms it again, and a
    // null `askAgain` leaves. The view is held weakly.
    static void joinHeal(const std::shared_ptr<UIView>& view, std::function<void()> askAgain);

    std::weak_ptr<UILabel> messageLabel;

private:
    std::function<void()> reload_;
    bool attached_ = false;
};
