#pragma once

#include "platform/ui/views/UIView.h"
#include "traveler/ui/kit/failure/KOZLoadHeal.h"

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
// its tab shown again, a pull, a retry control): while its load stands
// failed (its words shown, or hidden under what an earlier load brought) it
// hides the words, runs the kept reload and answers true; else it does
// nothing and answers false, so coming back to a loaded screen sends nothing.
//
// The heal: the view's load is one load of the kit's heal (KOZLoadHeal, named
// by the view's identifier, watching its host): a failure said by show() or
// update() joins it, however often, and a load that ends (hide(), an update
// without a failure) leaves it. When the request layer posts
// ext::NotificationName::networkAnswersAgain the reload runs once, at once
// where the host is in the window, else when its screen comes back
// (retry()); a load failed again after a try waits longer (KOZLoadHeal). A
// failure said before the view is attached waits for its screen to come
// back. The screen owns the view; the heal holds it through the view. Main
// thread only.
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

    // Says `error`; one for an account that signed out since the load went
    // out (KOZSession::accountChanged()) says nothing and asks the
    // reload at once, for the account signed in now; so does update().
    void show(const KOZErrorData& error);
    void hide();
    // Once a load has ended: shows `failure` while nothing shows of what the
    // screen loads; a failure under what an earlier load brought shows no
    // words (the screen says it beside its content, if at all) and still
    // joins the heal; no failure hides and leaves it.
    void update(const std::optional<KOZErrorData>& failure, bool nothingShown);
    bool isShowing() const { return !isHidden(); }
    bool retry();
    // The screen asked its load again itself (a choice, a pull): no heal or
    // coming back asks it a second time while it is on its way
    // (KOZLoadHeal::asked); its end is update(), show() or hide().
    void asking();
    // Centres the words in the part of the view a user sees while its list
    // rests at its top: inside the screen, clear of the bars its holder's
    // safe area keeps room for, of its lists' insets and of the keyboard
    // (laid out again as the keyboard comes, goes or changes).
    void layoutSubviews() override;

    // The heal's notification run without a network: every failed load in
    // the window asked again (KOZLoadHeal::healEveryLoad).
    static void askAgainEveryShowing();
    // Another kit view that says a failed load with a retry of its own (a
    // placeholder's button) joins the same heal as one load watching `view`:
    // the next heal runs `askAgain` once while `view` is in the window;
    // joining again is failing again (KOZLoadHeal::failed), and a null
    // `askAgain` leaves. The view is held weakly; `askAgain` as long as it
    // lives.
    static void joinHeal(const std::shared_ptr<UIView>& view, std::function<void()> askAgain);

    std::weak_ptr<UILabel> messageLabel;

private:
    void askAgain();

    std::function<void()> reload_;
    KOZLoadHeal heal_;
};
