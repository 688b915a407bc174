#pragma once

#include "traveler/app/console/ScreenFeedback.h"

#include <functional>
#include <iosfwd>
#include <string>
#include <vector>

struct Tappable;

// The command line of the headless application: one command per line,
// acting on the running application as a user (or the phone) would.
//   open <deep link>      hand a URL to the application, as another app would
//   dispatch <deep link>  hand a URL to the older dispatcher of links
//                         (KOZNavigator::navigate), straight to tabs and screens
//   tap <what>            tap the one button, row, item, tab, bar button,
//                         alert button, field or push banner whose text or
//                         accessibility identifier is that (exact match first,
//                         else the one containing it), or the row or item
//                         printed with that index ("2.0", "row 2.0",
//                         "item 0.3", "item 4.0/0.1")
//   type <name> <text>    type into the field or text view of that
//                         placeholder, text or identifier: it takes focus,
//                         then each character goes through its delegate and
//                         editing events, one at a time
//   scroll [down|up]      drag the screen's list by about a screen's height
//   swipe <row> [<button>]  swipe the table row of that printed index or
//                         text: list the buttons it reveals, or press the
//                         one of that title (padding aside)
//   edit <row> delete|insert  the row's editing control confirms that style
//                         (the data source commits it)
//   background            the application leaves the front; foreground: it
//                         comes back; the delegate and the platform's
//                         notifications in the phone's order
//   push [--tapped] <json>  a remote notification: received in front, or
//                         (--tapped) opened from the background
//   pick <file>           the open image picker (on top) hands the image of
//                         that PNG or JPEG file, decoded as a picked photo
//                         is (an unreadable one arrives as no image);
//                         pick --cancel: the user cancels it
//   back                  dismiss what is presented, else pop the visible stack
//   screen                print the top-most screen, then the toasts and the
//                         push banner on it
//   realtime <event> <json>  the fixture server (tools/fixture-api) sends that
//                         event with that payload on the channel of the chat
//                         on screen (currentShowingRoomID)
//   wait <seconds>        let the run loop work (network answers, timers)
//   help, quit
// Toasts, alerts and the push banner are printed when they appear, whatever
// command brought them (ScreenFeedback). An unknown command, a tap that
// matches nothing or several (the candidates are named), a link that opens
// nothing: one line, and the console goes on. Output goes to `out`. Main
// thread only.
class AppConsole {
public:
    explicit AppConsole(std::ostream& out) : out_(out) {}

    // Runs one line; false once the line asks to quit.
    bool execute(const std::string& line);
    // Runs the main loop for `seconds`, printing what appears meanwhile.
    void runFor(double seconds);
    // Prints what has appeared since the last report.
    void report() { feedback_.report(out_); }
    // Called between the run loop's turns while a command waits; prints
    // what appears.
    std::function<bool()> reportingCondition();

    // How long each command lets the run loop settle afterwards.
    double settleSeconds = 0.05;

private:
    void screen();
    void open(const std::string& argument);
    void dispatch(const std::string& argument);
    void tap(const std::string& argument);
    void type(const std::string& argument);
    void scroll(const std::string& argument);
    void swipe(const std::string& argument);
    void edit(const std::string& argument);
    // The one table row of that printed index or text, else a line naming
    // what went wrong and none.
    const Tappable* tableRow(const std::vector<Tappable>& candidates, const std::string& command,
                             const std::string& name);
    void background();
    void foreground();
    // From the background (or inactive) to active, the phone's steps in
    // order; `whileInactive` runs between them.
    void comeToFront(const std::function<void()>& whileInactive);
    void push(const std::string& argument);
    void pick(const std::string& argument);
    void back();
    void realtime(const std::string& argument);
    void settle();

    std::ostream& out_;
    ScreenFeedback feedback_;
};
