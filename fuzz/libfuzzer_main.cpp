// libFuzzer's entry point for the target named by MORVO_FUZZ_TARGET.
#include "fuzz/targets.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    return morvo::fuzz::MORVO_FUZZ_TARGET(data, size);
}
