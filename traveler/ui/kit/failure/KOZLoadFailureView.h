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
// mark that the screen asks again when the user comes back to it.
//
// The screen makes it with install(host, identifier): a hidden, clear view
// over the whole of `host` (a list, where it stands over the list's top, or
// the screen's root), following its size, that lets every touch through to
// what lies under it, so a pull on the list and the screen's own buttons
// still work. show(error) says the failure in the request layer's words
// (text()); hide() ends it, as a load that succeeds does. retry(reload) is
// what the screen calls where the user comes back (the screen or its tab
// shown again, a pull, a retry control): while a failure shows it hides it,
// runs `reload` and answers true; else it does nothing and answers false, so
// coming back to a loaded screen sends nothing. The screen owns it through
// its host; main thread only.
class KOZLoadFailureView : public UIView {
public:
    // The failure's own message ("요청시간이 오래되어 실패하였습니다." for a
    // time-out, "네트워크가 원활하지 않습니다." without a network, the server's
    // for a refusal), else "서버요청에 실패하였습니다.".
    static std::string text(const KOZErrorData& error);

    // A failure view over `host`, added as its last subview, hidden. A null
    // host gives a view that belongs to nothing.
    static std::shared_ptr<KOZLoadFailureView> install(const std::shared_ptr<UIView>& host,
                                                       const std::string& identifier);
    using UIView::UIView;
    ~KOZLoadFailureView() override;

    void show(const KOZErrorData& error);
    void hide();
    // Once a load has ended: shows `failure` while nothing shows of what the
    // screen loads (what an earlier load brought stays over a failed one),
    // else hides.
    void update(const std::optional<KOZErrorData>& failure, bool nothingShown);
    bool isShowing() const { return !isHidden(); }
    bool retry(const std::function<void()>& reload);
    // Centres the words in the part of the view a user sees while its list
    // rests at its top: inside the screen, clear of the bars its holder's
    // safe area keeps room for, of its lists' insets and of the keyboard
    // (laid out again as the keyboard comes, goes or changes).
    void layoutSubviews() override;

    std::weak_ptr<UILabel> messageLabel;
};
