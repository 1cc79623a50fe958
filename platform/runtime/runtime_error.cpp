/*
 * Builds RuntimeError messages from the error code: a fixed English description, followed by ": "
 * and the detail when one is given.
 */
#include "runtime/runtime_error.h"

namespace morvo {

namespace {

std::string describe(ErrorCode code)
{
    switch (code) {
    case ErrorCode::InvalidCall: return "Invalid procedure call";
    case ErrorCode::Overflow: return "Overflow";
    case ErrorCode::SubscriptOutOfRange: return "Subscript out of range";
    case ErrorCode::DivisionByZero: return "Division by zero";
    case ErrorCode::TypeMismatch: return "Type mismatch";
    }
    // Reached only for a value outside the named codes, which an enum with an int base can hold.
    return "Run-time error";
}

}  // namespace

RuntimeError::RuntimeError(ErrorCode code) : std::runtime_error(describe(code)), code_(code) {}

RuntimeError::RuntimeError(ErrorCode code, const std::string& detail)
    : std::runtime_error(describe(code) + ": " + detail), code_(code)
{
}

}  // namespace morvo
