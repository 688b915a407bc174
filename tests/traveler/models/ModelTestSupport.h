#pragma once

#include "platform/json/JSON.h"
#include "traveler/models/core/KOZResponse.h"
#include "traveler/models/common/KOZPagination.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>
#include <optional>
#include <sstream>
#include <string>

// Small helpers for the model tests: inline JSON fixtures and getter results
// written as short strings, so one table row can state what a getter reads.
namespace modeltest {

inline JSON parse(std::string_view text) {
    auto value = JSON::parse(text);
    EXPECT_TRUE(value.has_value()) << "bad fixture: " << text;
    return value.value_or(JSON());
}

inline std::string show(const std::optional<std::string>& value) { return value ? "\"" + *value + "\"" : "none"; }
inline std::string show(const std::string& value) { return "\"" + value + "\""; }
inline std::string show(std::int64_t value) { return std::to_string(value); }
inline std::string show(bool value) { return value ? "true" : "false"; }
inline std::string show(double value) {
    std::ostringstream out;
    out << value;
    return out.str();
}
inline std::string show(const std::optional<std::int64_t>& value) { return value ? std::to_string(*value) : "none"; }

// Test-name friendly: letters, digits and underscores only.
inline std::string caseName(std::string name) {
    for (char& c : name) {
        if (!std::isalnum(static_cast<unsigned char>(c))) c = '_';
    }
    return name;
}

inline std::string show(const std::shared_ptr<KOZResponseProtocol>& model) {
    return model ? model->json().rawString() : "none";
}

template <class T>
inline std::string show(const std::vector<std::shared_ptr<T>>& models) {
    std::string text = "[";
    for (const auto& model : models) {
        text += (text.size() > 1 ? "," : "") + model->json().rawString();
    }
    return text + "]";
}

template <class T>
inline std::string show(const std::optional<std::vector<std::shared_ptr<T>>>& models) {
    return models ? show(*models) : "none";
}

inline std::string show(const std::optional<std::vector<std::string>>& texts) {
    if (!texts) return "none";
    std::string text = "[";
    for (const auto& element : *texts) {
        text += (text.size() > 1 ? "," : "") + show(element);
    }
    return text + "]";
}

inline std::string show(const std::shared_ptr<KOZPagination>& pagination) {
    if (!pagination) return "none";
    return std::to_string(pagination->currentPage()) + "/" + std::to_string(pagination->totalPages()) + "/" +
           std::to_string(pagination->totalCount()) + "/" + (pagination->hasMore() ? "more" : "last");
}

struct Fixtures {
    const char* full;
    const char* missing;
    const char* wrong;
};

struct FieldCase {
    const char* name;
    const Fixtures* fixtures;
    std::function<std::string(const JSON&)> read;
    const char* full;
    const char* missing;
    const char* wrong;
};

template <class Model, class Read>
std::function<std::string(const JSON&)> reading(Read read) {
    return [read](const JSON& json) {
        auto model = makeModel<Model>(json);
        return model ? read(*model) : std::string("model not built");
    };
}

// Reads one getter from the three fixtures of its row.
inline void checkField(const FieldCase& c) {
    EXPECT_EQ(c.read(parse(c.fixtures->full)), c.full) << "full fixture";
    EXPECT_EQ(c.read(parse(c.fixtures->missing)), c.missing) << "key missing";
    EXPECT_EQ(c.read(parse(c.fixtures->wrong)), c.wrong) << "key of another kind";
}

}  // namespace modeltest
