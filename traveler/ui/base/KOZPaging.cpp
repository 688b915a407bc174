#include "traveler/ui/base/KOZPaging.h"

KOZPaging::Ask KOZPaging::first() {
    onItsWay_ = Ask{++serial_, 1};
    shown_ = 0;
    total_ = 0;
    asked_ = true;
    ended_ = false;
    quiet_ = false;
    return *onItsWay_;
}

void KOZPaging::adoptFirstPage(const Answer& answer) {
    answered(first(), answer);
    if (answer.page > 1) shown_ = answer.page;
}

bool KOZPaging::canAskNext() const {
    if (!asked_ || onItsWay_ || ended_ || quiet_) return false;
    // A first page that failed is due again; otherwise the page after the
    // last one shown, while the server said there is one.
    return shown_ == 0 || shown_ < total_;
}

std::optional<KOZPaging::Ask> KOZPaging::next() {
    if (!canAskNext()) return std::nullopt;
    onItsWay_ = Ask{++serial_, shown_ + 1};
    return *onItsWay_;
}

bool KOZPaging::resume() {
    if (!quiet_) return false;
    quiet_ = false;
    return canAskNext();
}

KOZPaging::Outcome KOZPaging::answered(const Ask& ask, const Answer& answer) {
    if (!isCurrent(ask)) return Outcome::dropped;
    onItsWay_.reset();
    if (ask.isFirst()) {
        shown_ = 1;
        total_ = answer.totalPages;
        ended_ = answer.entries == 0;
        return Outcome::show;
    }
    if (answer.page != ask.page || answer.entries == 0) {
        ended_ = true;
        return Outcome::ended;
    }
    shown_ = ask.page;
    total_ = answer.totalPages;
    return Outcome::show;
}

KOZPaging::Outcome KOZPaging::answeredNothing(const Ask& ask) {
    if (!isCurrent(ask)) return Outcome::dropped;
    onItsWay_.reset();
    ended_ = true;
    return Outcome::ended;
}

KOZPaging::Outcome KOZPaging::failed(const Ask& ask) {
    if (!isCurrent(ask)) return Outcome::dropped;
    onItsWay_.reset();
    quiet_ = true;
    return Outcome::failed;
}
