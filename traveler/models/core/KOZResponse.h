#pragma once

#include "platform/foundation/values/Object.h"
#include "traveler/models/core/KOZResponseProtocol.h"

#include <concepts>
#include <memory>
#include <optional>
#include <string>
#include <vector>

// Base of every JSON model: keeps the value it was built from and nothing
// else; every field is a getter of a protocol that reads `json` when asked.
// Models are shared (std::shared_ptr) and made with `makeModel<T>(json)`,
// which runs `init` of the class T itself, so a class that unwraps an inner
// member (a theme inside {"theme": ...}) does so wherever it is built.
// Building fails (nullptr) on an empty value: null, {} or []; the test looks
// at the top level only, so {"a": null} and plain texts, numbers or flags
// build a model. Main thread only; nothing is cached or synchronised.
class KOZResponse : public Object, public virtual KOZResponseProtocol {
public:
    // A model that holds an empty object until `init` succeeds; only
    // makeModel and the classes' own convenience makers call it.
    KOZResponse() = default;

    const JSON& json() const override { return json_; }
    void setJson(JSON value) override { json_ = std::move(value); }
    JSON& mutableJson() override { return json_; }

    // Takes `value` as the model's JSON; false (and `json` left an empty
    // object) when the value is empty. Subclasses that pick an inner member
    // override this and end in KOZResponse::init.
    virtual bool init(const JSON& value);

private:
    JSON json_ = JSON::object();
};

// The failable `init(json:)` of class T as a factory: nullptr when T's own
// init refuses the value.
template <std::derived_from<KOZResponse> T>
std::shared_ptr<T> makeModel(const JSON& value) {
    auto model = std::make_shared<T>();
    if (!model->init(value)) {
        return nullptr;
    }
    return model;
}

// The optional form: no value builds no model.
template <std::derived_from<KOZResponse> T>
std::shared_ptr<T> makeModel(const std::optional<JSON>& value) {
    return value ? makeModel<T>(*value) : nullptr;
}

// One model of class Model per array element, in order, handed out as
// Handed; elements that do not build are left out; a value that is no array
// gives an empty list.
template <std::derived_from<KOZResponse> Model, class Handed = Model>
std::vector<std::shared_ptr<Handed>> makeModelList(const JSON& value) {
    std::vector<std::shared_ptr<Handed>> models;
    for (const JSON& element : value.arrayValue()) {
        if (auto model = makeModel<Model>(element)) {
            models.push_back(std::move(model));
        }
    }
    return models;
}

// As makeModelList, but none when the value is no array.
template <std::derived_from<KOZResponse> Model, class Handed = Model>
std::optional<std::vector<std::shared_ptr<Handed>>> makeOptionalModelList(const JSON& value) {
    if (!value.isArray()) {
        return std::nullopt;
    }
    return makeModelList<Model, Handed>(value);
}

// The text of every element of a list (numbers as their digits); none when the
// value is no array.
std::optional<std::vector<std::string>> makeOptionalTextList(const JSON& value);
