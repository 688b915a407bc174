#include "traveler/ui/base/KOZPaging.h"

KOZPaging::Ask KOZPaging::first() {
    before_ = Standing{shown_, total_, asked_, ended_};
    onItsWay_ = Ask{++serial_, 1};
    shown_ = 0;
    total_ = 0;
    asked_ = true;
    ended_ = false;
    quiet_ = false;
    return *onItsWay_;
}

void KOZPaging::adoptFirstPage(const Answer& answer) { answered(first(), answer); }

void KOZPaging::follow(std::int64_t shownPage, std::int64_t totalPages) {
    asked_ = true;
    shown_ = shownPage > 0 ? shownPage : 0;
    total_ = totalPages;
}

bool KOZPaging::canAskNext() const {
    if (!asked_ || onItsWay_ || ended_ || quiet_) return false;
    // The page after the last one shown, while the server said there is one.
    return shown_ < total_;
}

std::optional<KOZPaging::Ask> KOZPaging::next() {
    if (!canAskNext()) return std::nullopt;
    onItsWay_ = Ask{++serial_, shown_ + 1};
    return *onItsWay_;
}

std::optional<KOZPaging::Ask> KOZPaging::nextOrFirst() {
    if (onItsWay_) return std::nullopt;
    if (total_ == 0) return first();
    return next();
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
        // Whatever page the server says a first answer is, it is shown.
        shown_ = answer.page > 1 ? answer.page : 1;
        total_ = answer.totalPages;
        ended_ = answer.entries == 0;
        return Outcome::show;
    }
    if (answer.page != ask.page) {
        ended_ = true;
        return Outcome::ended;
    }
    // An empty page is taken in (it adds nothing) and is the last one.
    shown_ = ask.page;
    total_ = answer.totalPages;
    ended_ = answer.entries == 0;
    return Outcome::show;
}

KOZPaging::Outcome KOZPaging::answeredNothing(const Ask& ask) {
    if (!isCurrent(ask)) return Outcome::dropped;
    onItsWay_.reset();
    if (ask.isFirst()) {
        // The rows stay as they were, and so does their paging.
        standBack();
        return Outcome::show;
    }
    ended_ = true;
    return Outcome::ended;
}

KOZPaging::Outcome KOZPaging::failed(const Ask& ask) {
    if (!isCurrent(ask)) return Outcome::dropped;
    onItsWay_.reset();
    // A failed first page leaves paging where the rows shown stand: their
    // next page is another page than the one that failed.
    if (ask.isFirst()) standBack();
    else quiet_ = true;
    return Outcome::failed;
}

void KOZPaging::standBack() {
    shown_ = before_.shown;
    total_ = before_.total;
    asked_ = before_.asked;
    ended_ = before_.ended;
}
