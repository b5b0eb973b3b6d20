#pragma once
// How the subjects, hence the teachers, of a pupil's parent meetings are
// chosen in a meeting session.
#include <cstdint>

#include "platform/TypeInfo.h"

enum TypeGenreChoixMatiereRencontre : uint8_t {
  GCMR_LaPlusEnseignee,
  GCMR_Toutes,
  GCMR_PreferentielleProf,
  GCMR_NMatieresNRencontres
};
MK_TYPEINFO_ENUMERATION(TypeGenreChoixMatiereRencontre, u"GCMR_LaPlusEnseignee", u"GCMR_Toutes",
                        u"GCMR_PreferentielleProf", u"GCMR_NMatieresNRencontres");
