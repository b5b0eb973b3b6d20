#pragma once
// An IPv4 socket address as records keep it in memory: the 16 bytes of the
// system's socket address (family, port and address in network order, then
// eight bytes of padding). The users base keeps the host of a server profile
// in one.
#include <cstddef>
#include <cstdint>

#include "platform/TypeInfo.h"

struct TSockAddrIn {
  uint16_t sin_family;
  uint16_t sin_port;
  uint32_t sin_addr;
  uint8_t sin_zero[8];
};
static_assert(sizeof(TSockAddrIn) == 16 && offsetof(TSockAddrIn, sin_port) == 2 &&
              offsetof(TSockAddrIn, sin_addr) == 4 && offsetof(TSockAddrIn, sin_zero) == 8);

inline constexpr TTypeInfo TypeInfo_TSockAddrIn_Zero =
    TypeInfoTableauStatique<uint8_t[8]>(u"array[0..7] of Byte", &TypeInfo_Byte, nullptr);
MK_TYPEINFO_RECORD(TSockAddrIn, MK_CHAMP(TSockAddrIn, sin_family, &TypeInfo_Word),
                   MK_CHAMP(TSockAddrIn, sin_port, &TypeInfo_Word), MK_CHAMP(TSockAddrIn, sin_addr, &TypeInfo_Cardinal),
                   MK_CHAMP(TSockAddrIn, sin_zero, &TypeInfo_TSockAddrIn_Zero));
