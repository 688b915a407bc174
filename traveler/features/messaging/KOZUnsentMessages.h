#pragma once

#include "platform/foundation/values/Variant.h"

#include <map>
#include <set>
#include <utility>
#include <optional>
#include <string>
#include <vector>

// The traveller's chat messages the server has not confirmed, kept in the
// data folder per room so that nothing typed is lost: a message on its way,
// one whose send failed (the phone could not send it, or the server refused
// it), and one whose answer was lost after it left the phone, not known yet
// until the request layer settles its write. Each is written here once it
// fails, is not known yet, or is still on its way as its chat leaves or the
// application goes to the background, and stays until its server copy takes
// its place or the traveller deletes it, across the room being closed and a
// relaunch.
//
// Each member's messages are kept apart: a call reads and writes those of
// the member it names, else of the member signed in now, so a member signed
// in after another on the same phone sees none of the other's, which wait
// for that member (a log-out, forced or not, forgets none of them), and a
// send answered after its member was signed out stays that member's.
//
// The kept value is the traveller's words: nothing here is ever logged.
//
// Each message is known by its own id (`clientMessageID`, the
// "client_message_id" it is sent with), never by its send time: the room's
// history, a page of it or the live channel holding a message of that id
// is the server's copy of it, which takes its place.
//
// The application calls observeSettlements() once at start
// (KOZMessageDetailViewController::registerStoryboard does), so a write
// settled while no chat shows its room still updates what is kept: "done"
// forgets the message (the room read from the server holds it; a message
// kept without the write's key, its answer dropped after a switch of
// member, is found by the id the server's copy in "data" names), any other
// outcome (the server refused it, or does not hold it) marks it failed,
// keeping its id (a retry of a message the server holds after all is
// answered with that copy).
//
// Stateless; every call reads and writes the key-value store anew. Main
// thread only.
class KOZUnsentMessages {
public:
    struct Message {
        // The device clock when it was first sent: its place in time among
        // the room's messages, nothing more.
        double createdAt = 0;
        std::string content;
        // The device's id of the message ("client_message_id"), the same for
        // every send and retry of it: how it is known.
        std::string clientMessageID;
        // The Idempotency-Key of its write while its outcome is not known.
        std::optional<std::string> writeKey;
        // Its send failed: the row shows the failure mark, retry and delete.
        bool failed = false;
        friend bool operator==(const Message&, const Message&) = default;
    };
    // A room's kept messages by their id.
    using Room = std::map<std::string, Message>;

    KOZUnsentMessages() = delete;

    // Whose messages a call reads and writes when given no member: the
    // owner of the session under way (KOZSession::owner(): "member:<id>",
    // or "device" while nobody is signed in).
    static std::string signedInMember();

    // The room's kept messages; none for an unknown room or a kept value
    // that cannot be read.
    static Room load(const std::string& roomID);
    static Room load(const std::string& roomID, const std::string& member);
    // Keeps or replaces one message of the room (by its id).
    static void keep(const std::string& roomID, const Message& message);
    static void keep(const std::string& roomID, const Message& message, const std::string& member);
    // Forgets one message of the room; the room goes when it holds no more.
    static void forget(const std::string& roomID, const std::string& clientMessageID);
    static void forget(const std::string& roomID, const std::string& clientMessageID, const std::string& member);

    struct Found {
        std::string member;
        std::string roomID;
        Message message;
    };
    // The kept message whose write holds `key`, whoever's it is.
    static std::optional<Found> findWrite(const std::string& key);
    // The kept message of the device's id `clientMessageID` in `roomID`,
    // whoever's it is.
    static std::optional<Found> findMessage(const std::string& roomID, const std::string& clientMessageID);
    // The device's id of the message a settled write's "data" holds (the
    // server's copy, or its envelope's "message"); none without one.
    static std::optional<std::string> settledMessageID(const Variant::Map& userInfo);

    // The sends of this process on their way, by room and message id: a
    // kept message on its way in no run (the application ended, or the chat
    // that sent it closed before its answer) is no longer being sent.
    static void setSending(const std::string& roomID, const std::string& clientMessageID, bool sending);
    static bool isSending(const std::string& roomID, const std::string& clientMessageID);
    // A send's answer for no chat of its room, or for a member no longer
    // signed in: what `member` keeps follows it (`stored` forgets it; a
    // write key keeps it not known yet under that key; otherwise it is kept
    // failed).
    static void answered(const std::string& roomID, const Message& message, bool stored,
                         const std::optional<std::string>& writeKey, const std::string& member);

    // Hears ext::NotificationName::writeSettled for the rest of the process;
    // a second call changes nothing.
    static void observeSettlements();
    // What a settled write's "outcome" does to a kept message: "done" gives
    // none (it is sent); any other outcome a failed one without its key.
    static std::optional<Message> settled(const Message& message, const std::string& outcome);
};
