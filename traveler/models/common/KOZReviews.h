#pragma once

#include "traveler/models/core/KOZResponse.h"
#include "traveler/models/common/KOZUseSharedProtocol.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

// How many reviews gave one score (one bar of the score chart).
class KOZReviewScoreSummaryProtocol : public virtual KOZResponseProtocol {
public:
    // "score", integer (0).
    virtual std::int64_t score() const;
    // "count", integer (0).
    virtual std::int64_t count() const;
};

class KOZReviewScoreSummary final : public KOZResponse, public virtual KOZReviewScoreSummaryProtocol {};

// A review an outside partner collected, shown on its own tab. Its
// `createdAt` is text, unlike a review's number.
class KOZIstanbulReviewProtocol : public virtual UseTitle {
public:
    // "created_at", text or none.
    virtual std::optional<std::string> createdAt() const;
    // "score", real (0).
    virtual double score() const;
    // "message", text or none.
    virtual std::optional<std::string> message() const;
    // "username", text or none.
    virtual std::optional<std::string> username() const;
};

class KOZIstanbulReview final : public KOZResponse,
                                public virtual KOZIstanbulReviewProtocol,
                                public virtual UseTitle {};

// The review page of an offer, a guide or a country: score distribution,
// reviews, photo reviews, partner reviews and paging. The two lists below
// are none (not empty) when their key is absent or no array.
class KOZReviewsProtocol : public virtual UseGuide,
                           public virtual UsePaging,
                           public virtual UsePhotoReviews,
                           public virtual UseReviews {
public:
    // "review_score_summaries", list of KOZReviewScoreSummary, or none.
    virtual std::optional<std::vector<std::shared_ptr<KOZReviewScoreSummaryProtocol>>> reviewScoreSummaries() const;
    // "istanbul_reviews", list of KOZIstanbulReview, or none.
    virtual std::optional<std::vector<std::shared_ptr<KOZIstanbulReviewProtocol>>> istanbulReviews() const;
};

class KOZReviews final : public KOZResponse,
                         public virtual KOZReviewsProtocol,
                         public virtual UsePhotoReviews,
                         public virtual UseReviews,
                         public virtual UseGuide,
                         public virtual UsePaging {};
