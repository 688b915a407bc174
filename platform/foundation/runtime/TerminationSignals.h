#pragma once

#include <functional>
#include <streambuf>

#include <signal.h>
#include <sys/types.h>

// SIGINT, SIGTERM and SIGHUP as the phone's system ending the application:
// a request to end, handed to the main run loop, so the application's own
// termination runs on the main thread and what it holds is kept before the
// process goes.
//
// hold() blocks the three signals in the calling thread, first thing in
// main(), so every thread made after inherits the mask and none is ever
// interrupted by them; one thread of its own then takes each with
// sigwaitinfo (no handler runs at all, so nothing unsafe runs in one). The
// first is a request: its number is noted, the wake descriptor becomes
// readable, and the work given to onRequest() is queued on the main run loop,
// where it runs at the loop's next turn, whatever the main thread is waiting
// for. A second one ends the process at once, by that signal. A signal of the
// process named by setParent() (the program that started the run, passing on
// the end it was asked for, or the kernel's note of its end) asks for the end
// alone and never forces it: its copy and the one the user sent the whole
// group are one request.
namespace TerminationSignals {

void hold();
// The three signals, for a program that holds and takes them its own way.
sigset_t endSignals();
// Ends the process by `signal` as though it had never been held: its
// default action, taken in the calling thread.
[[noreturn]] void endBy(int signal);
// The process whose signals only ask for the end, never force it.
void setParent(pid_t parent);
// What the main run loop runs for the request (once, on the main thread). Set
// before a request came or after: a request waiting is handed to it at the
// loop's next turn.
void onRequest(std::function<void()> work);
// The signal that asked for the end; 0 while none has.
int requested();
// Readable from the first request on: a wait for input adds it to its poll.
int wakeDescriptor();
// Ends the process by the signal that asked (its status is that of a process
// the signal killed), standard output and error flushed first. Without a
// request, returns.
void endBySignal();

// Standard input as a stream buffer that ends (as at the end of the input)
// once a request comes, however long a read of the terminal or a pipe would
// wait: a console waiting for its next command ends as it does at the end of
// its input.
class Input : public std::streambuf {
public:
    explicit Input(int fd) : fd_(fd) {}

protected:
    int_type underflow() override;

private:
    int fd_;
    char buffer_[4096];
};

}  // namespace TerminationSignals
