#pragma once
// The ten width slots of a list column: six screen sizes (640x480 to
// 1600x1200), two spare slots, export and print.
#include <cstdint>

#include "platform/TypeInfo.h"

enum TypeGenreTailleColonne : uint8_t {
  TailleCol640X480,
  TailleCol800X600,
  TailleCol1024X768,
  TailleCol1152X864,
  TailleCol1280X1024,
  TailleCol1600X1200,
  TailleColAutre1,
  TailleColAutre2,
  TailleColExp,
  TailleColImp
};
MK_TYPEINFO_ENUMERATION(TypeGenreTailleColonne, u"TailleCol640X480", u"TailleCol800X600", u"TailleCol1024X768",
                        u"TailleCol1152X864", u"TailleCol1280X1024", u"TailleCol1600X1200", u"TailleColAutre1",
                        u"TailleColAutre2", u"TailleColExp", u"TailleColImp");
static_assert(sizeof(TypeGenreTailleColonne) == 1);
inline constexpr int32_t cNbGenresTailleColonne = 10;
