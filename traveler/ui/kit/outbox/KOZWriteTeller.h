#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "traveler/auth/KOZWriteSettlement.h"

class KOZErrorData;
class UIViewController;

// How a screen tells the outcome of its own write whose answer was lost
// (KOZErrorData::isUnconfirmed) once the outbox settles it. The screen is
// held weakly: gone, or not shown (isShown) when the write settles, it says
// nothing and the application tells the outcome (KOZSettledWritesTeller).
// A screen that asked something since (`still` false) says nothing either.
// Shown, the outcome is the screen's: it is marked told
// (KOZWriteSettlement::markTold), the "checking" alert still over the
// screen ("요청 결과를 확인하고 있습니다.") is closed first, wherever it
// stands (closeAlertSaying), then the screen
// goes on as on a direct answer (done) or says, once, in the screen's own
// way (say): a refusal in the server's words (else `failed`; nothing when
// the request layer's shared alert said it), a write the server does not
// hold `failed`, a write whose outcome could not be learnt `notKnown`. A
// screen that reads the account back takes the telling as the write
// settles (shown and still waiting then) and tells once the account is
// read; one that does not leaves it to the application. Main thread only.
class KOZWriteTeller {
public:
    KOZWriteTeller() = delete;

    // Words for an outcome that could not be learnt: nothing in them says
    // the application ended.
    static constexpr std::string_view kNotKnown = "요청 결과를 확인하지 못했습니다. 내용을 확인해 주세요.";

    struct Telling {
        // What the direct answer's success does (the form closes, the
        // finished screen is reached).
        std::function<void(UIViewController&)> done;
        // How the screen says words; unset, an alert with one "확인".
        std::function<void(UIViewController&, const std::string&)> say;
        // Said for a write the server refused without words of its own, or
        // does not hold.
        std::string failed = "서버요청에 실패하였습니다.";
        std::string notKnown = std::string(kNotKnown);
        // Runs at every settling while the screen lives, shown or not, so it
        // stops waiting (its button answers again).
        std::function<void(UIViewController&)> ended;
        // A change of the account: once settled the account is read back
        // first (KOZWriteSettlement::readAccountBack), so what the screen
        // shows then is what the server holds.
        bool readsAccountBack = false;
        // Whether the screen still waits for this write (it asked nothing
        // since); unset, it does.
        std::function<bool(UIViewController&)> still;
        // How the settling is awaited, for a screen that needs more of it
        // than its outcome (the record a write's answer carried); unset,
        // KOZWriteSettlement::await, or readAccountBack.
        std::function<void(const KOZErrorData&, KOZWriteSettlement::Handler)> waits;
    };

    static void tell(const KOZErrorData& unconfirmed, const std::shared_ptr<UIViewController>& screen,
                     Telling telling);

    // Whether what `screen` says is seen: its view is in a window and
    // nothing but alerts is presented over it.
    static bool isShown(UIViewController& screen);
};
