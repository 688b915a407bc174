#include "traveler/models/core/KOZResponse.h"

bool KOZResponse::init(const JSON& value) {
    json_ = JSON::object();
    if (value.isEmpty()) {
        return false;
    }
    json_ = value;
    return true;
}

std::optional<std::vector<std::string>> makeOptionalTextList(const JSON& value) {
    auto elements = value.optArray();
    if (!elements) {
        return std::nullopt;
    }
    std::vector<std::string> result;
    result.reserve(elements->size());
    for (const JSON& element : *elements) {
        result.push_back(element.stringValue());
    }
    return result;
}
