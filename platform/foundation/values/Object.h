#pragma once

#include <memory>

// Root of every reference type that travels through untyped channels: the
// sender of a notification, a model carried in user information, a view in a
// registry. Code that receives an AnyObject recovers the concrete type with
// std::dynamic_pointer_cast, as the phone code uses `as?`.
class Object : public std::enable_shared_from_this<Object> {
public:
    virtual ~Object() = default;

protected:
    Object() = default;
    Object(const Object&) = default;
    Object& operator=(const Object&) = default;
};

using AnyObject = std::shared_ptr<Object>;
using WeakObject = std::weak_ptr<Object>;
