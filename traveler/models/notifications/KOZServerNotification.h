#pragma once

#include "traveler/models/core/KOZResponse.h"
#include "traveler/models/common/KOZUseSharedProtocol.h"

#include <cstdint>
#include <string>

// One notification of the traveller's notification centre: title, body,
// times, read state and where it leads (a deep link for the router, else a
// percent-encoded web address for the in-app web view). The server may send
// the id and the times as numbers or texts; they are handed out as texts
// (numbers as their decimal digits), ready for a request, where the id must
// still pass the path check of the request layer.
//
// Every text reads "" when missing or null, flags false and integers 0:
// callers test for the empty text, never for absence. `read()` is the one
// write, of "unread" in this model's own JSON; it sends nothing and tells
// nobody. An empty value builds none. Main thread only.
class KOZServerNotificationProtocol : public virtual UseTitle {
public:
    // "id", text (empty).
    virtual std::string ID() const;
    // "created_at", text (empty): decimal seconds since 1970-01-01 UTC.
    virtual std::string createdAt() const;
    // "deep_link", text (empty).
    virtual std::string deepLink() const;
    // "message", text (empty).
    virtual std::string message() const;
    // "fresh", flag (false): the row shows its "new" mark.
    virtual bool fresh() const;
    // "role", text (empty), the server's own label.
    virtual std::string role() const;
    // "unread", flag (false).
    virtual bool unread() const;
    // "updated_at", text (empty), in the form of `createdAt`.
    virtual std::string updatedAt() const;
    // "user_id", integer (0).
    virtual std::int64_t userId() const;
    // "web_link", text (empty), percent-encoded.
    virtual std::string webLink() const;

    // Marks this notification read here and now (the caller sends the read
    // mark separately): "unread" becomes false, nothing else changes.
    virtual void read();
};

class KOZServerNotification final : public KOZResponse,
                                    public virtual KOZServerNotificationProtocol,
                                    public virtual UseTitle {};
