/*
 * Builds the requests that link and unlink a social account, and instantiates the verbs of the
 * account endpoints. Both requests take their sub-path from one helper, so they address the same
 * resource, and pass the caller's completion handler on to the verb. The instantiations stand here
 * because the header only forward-declares KOZAuth.
 */
#include "traveler/request/endpoints/KOZRequestAccount.h"

#include "traveler/models/account/KOZAuth.h"
#include "traveler/request/core/KOZEndpoint.h"
#include "traveler/request/core/Param.h"

namespace KOZRequest {

namespace {

// "/sync-sns/<provider>": the provider's raw value is one of our own fixed
// texts, never outside input, so it needs no checking.
std::string syncSNSPath(SNSProvider provider) {
    std::string subPath = "/sync-sns/";
    subPath += provider.rawValue();
    return subPath;
}

}  // namespace

void users::connectSNS(SNSProvider provider, std::string token, KOZRequestCompletion<DataType> completionHandler) {
    KOZRequestParameters parameters;
    // The token travels as a parameter, never in the path. Its key makes KOZWriteKeys::holdsSecret
    // true for this write.
    parameters[std::string(Param::access_token)] = std::move(token);
    post(syncSNSPath(provider), parameters, std::nullopt, std::move(completionHandler));
}

void users::disconnectSNS(SNSProvider provider, KOZRequestCompletion<DataType> completionHandler) {
    delete_(syncSNSPath(provider), std::nullopt, std::move(completionHandler));
}

}  // namespace KOZRequest

// The standard verbs of these endpoints, made here where their models are complete.
template struct GetVerb<KOZRequest::auth, KOZAuth, KOZAuthProtocol>;
template struct PutVerb<KOZRequest::auth, KOZAuth, KOZAuthProtocol>;
template struct PostVerb<KOZRequest::auth, KOZAuth, KOZAuthProtocol>;
template struct DeleteVerb<KOZRequest::auth, KOZAuth, KOZAuthProtocol>;
// Only POST and DELETE, matching the bases verifications lists in the header. A verb added to an
// endpoint there needs its own line here, unless its definition is visible to its callers.
template struct PostVerb<KOZRequest::verifications, KOZAuth, KOZAuthProtocol>;
template struct DeleteVerb<KOZRequest::verifications, KOZAuth, KOZAuthProtocol>;
template struct GetVerb<KOZRequest::session, KOZAuth, KOZAuthProtocol>;
template struct PutVerb<KOZRequest::session, KOZAuth, KOZAuthProtocol>;
template struct PostVerb<KOZRequest::session, KOZAuth, KOZAuthProtocol>;
template struct DeleteVerb<KOZRequest::session, KOZAuth, KOZAuthProtocol>;
template struct GetVerb<KOZRequest::users, KOZAuth, KOZAuthProtocol>;
template struct PutVerb<KOZRequest::users, KOZAuth, KOZAuthProtocol>;
template struct PostVerb<KOZRequest::users, KOZAuth, KOZAuthProtocol>;
template struct DeleteVerb<KOZRequest::users, KOZAuth, KOZAuthProtocol>;
template struct PutVerb<KOZRequest::Launch, KOZAuth, KOZAuthProtocol>;
