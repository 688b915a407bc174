#pragma once

#include <string>

// Where a full-screen page of review photos takes its pages from: the
// reviews a search query found (with the number of hits the search
// reported), the reviews of one offer, of one guide or of one country, or
// plain photos without reviews. A value.
struct PhotoLayerType {
    enum class Kind { reviewFromSearch, reviewFromOffer, reviewFromGuide, reviewFromCountry, photo };

    Kind kind = Kind::reviewFromCountry;
    // Only for reviewFromSearch.
    std::string query;
    int totalCount = 0;

    static PhotoLayerType reviewFromSearch(std::string query, int totalCount) {
        PhotoLayerType type;
        type.kind = Kind::reviewFromSearch;
        type.query = std::move(query);
        type.totalCount = totalCount;
        return type;
    }
    static PhotoLayerType of(Kind kind) {
        PhotoLayerType type;
        type.kind = kind;
        return type;
    }
    bool isReview() const { return kind != Kind::photo; }

    friend bool operator==(const PhotoLayerType&, const PhotoLayerType&) = default;
};
