#pragma once

#include "KOZNetworkManager/KOZNetworkModel.h"
#include "platform/json/JSON.h"

// What every model protocol and every `Use<Field>` mix-in stands on: access to
// the JSON value the model was built from. Model protocols derive from it
// virtually, so a class adopting many of them still has one `json`.
// Getters of the protocols read through `json()` on every call; writing it
// with `setJson` (or through `mutableJson`) is seen by the next read and tells
// nobody. Main thread only.
class KOZResponseProtocol : public virtual KOZModelProtocol {
public:
    virtual const JSON& json() const = 0;
    virtual void setJson(JSON value) = 0;
    // In-place edits (writing one member) without copying the value out.
    virtual JSON& mutableJson() = 0;

protected:
    KOZResponseProtocol() = default;
};
