#include "base/ParametresGlobauxBase.h"

#include <deque>

#include "datacore/RessourcesDatacore.h"
#include "foundation/LectureNonAlignee.h"
#include "platform/Assertions.h"
#include "platform/Exceptions.h"
#include "platform/Format.h"

void TypeParametresGlobauxBase::SetChoixParNotationDepuisOctets(int32_t APremierGenre, const uint8_t* AOctets,
                                                                int32_t ANombreOctets) {
  MK_ASSERT(APremierGenre >= 0 && ANombreOctets >= 0 && ANombreOctets % 4 == 0 &&
                APremierGenre + ANombreOctets / 4 <= cNombreGenresNotation,
            u"choix de période hors des genres de notation");
  for (int32_t i = 0; i < ANombreOctets / 4; ++i)
    ChoixParNotation[static_cast<size_t>(APremierGenre + i)] = LireNonAligne<uint32_t>(AOctets + 4 * i);
}

void TypeParametresGlobauxBase::SetChoixPeriodeDepuisMot(uint16_t AMot) {
  ChoixPeriode = AMot == 0 ? 2 : static_cast<uint8_t>(AMot & 0xFF);
}

namespace ParametresGlobauxBase {

TypeParametresGlobauxBase& DeBase(int32_t ANumeroBase) {
  // Growing at its end keeps the entries where they are: a caller may hold
  // one while another base's entry is made.
  static std::deque<TypeParametresGlobauxBase> entrees;
  if (ANumeroBase < 0) throw ERangeError(Format(LoadResString(rsNumeroBaseInvalide), {ANumeroBase}));
  if (entrees.size() <= static_cast<size_t>(ANumeroBase)) entrees.resize(static_cast<size_t>(ANumeroBase) + 1);
  return entrees[static_cast<size_t>(ANumeroBase)];
}

}  // namespace ParametresGlobauxBase
