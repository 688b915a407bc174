#pragma once

#include "platform/ui/images/ImageLoader.h"

#include <memory>
#include <string>
#include <vector>

// A transport for ImageLoader that records every URL asked for and answers
// only when the test says so. Answers go through the loader's own completion,
// on the calling (main) thread, exactly as a finished transfer would.
class FakeImageFetch {
public:
    struct Request {
        std::string url;
        std::size_t maximumBytes = 0;
        ImageLoader::FetchCompletion completion;
        bool cancelled = false;
        bool answered = false;
    };

    ImageLoader::Fetch fetch() {
        auto state = state_;
        return [state](const URL& url, std::size_t maximumBytes, ImageLoader::FetchCompletion completion) {
            state->push_back(std::make_shared<Request>(Request{url.absoluteString(), maximumBytes, std::move(completion)}));
            std::weak_ptr<Request> request = state->back();
            return ImageLoader::Cancel([request] {
                if (auto r = request.lock()) r->cancelled = true;
            });
        };
    }

    std::vector<std::string> urls() const {
        std::vector<std::string> out;
        for (const auto& r : *state_) out.push_back(r->url);
        return out;
    }
    std::size_t count() const { return state_->size(); }
    const Request& request(std::size_t index) const { return *state_->at(index); }

    void succeed(std::size_t index, const Data& body) { answer(index, body); }
    void fail(std::size_t index, const HTTPError& error) { answer(index, std::unexpected(error)); }

private:
    void answer(std::size_t index, ImageLoader::FetchResult result) {
        auto& r = *state_->at(index);
        r.answered = true;
        r.completion(std::move(result));
    }
    std::shared_ptr<std::vector<std::shared_ptr<Request>>> state_ =
        std::make_shared<std::vector<std::shared_ptr<Request>>>();
};
