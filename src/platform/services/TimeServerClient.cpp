/*
 * Gives each outcome of a time server request a fixed text; the views point to literals, so they
 * stay valid for the whole run.
 */
#include "platform/services/TimeServerClient.h"

namespace vs {

std::string_view ToString(TimeServerOutcome outcome) {
    switch (outcome) {
        case TimeServerOutcome::Answered: return "answered";
        case TimeServerOutcome::HostNotFound: return "host not found";
        case TimeServerOutcome::ConnectFailed: return "connection failed";
        case TimeServerOutcome::ConnectTimedOut: return "Fail to connect";
        case TimeServerOutcome::NoAnswer: return "no answer in time";
        case TimeServerOutcome::TooLong: return "answer too long";
        case TimeServerOutcome::ReadFailed: return "connection broke while reading";
    }
    // Reached only by a value that is none of the enumerators.
    return "unknown";
}

}  // namespace vs
