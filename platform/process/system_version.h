#pragma once

#include <cstdint>

namespace morvo {

// The system's version as the programs were written to test it: the highest bit clear means
// the NT family. This system answers as the NT family; tests may answer otherwise.
class SystemVersion {
public:
    virtual ~SystemVersion() = default;
    virtual std::uint32_t GetVersion() const { return 0x0000000A; }
    bool ntFamily() const { return (GetVersion() & 0x80000000u) == 0; }
};

}  // namespace morvo
