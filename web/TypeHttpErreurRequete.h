#pragma once
// The errors with which a web request is refused. The numbers travel to the
// browser client (attribute G of the error answer), whose own copy of the
// enumeration gives each its title and detail: they never change. 0 is no
// error; 3, 19 and 20 are produced by no server path; 21 and 22 are recorded
// for the journal and the blacklist without replacing the answer.
#include <cstdint>

#include "platform/TypeInfo.h"

enum TypeHttpErreurRequete : uint8_t {
  HttpErreurRequete_Aucune,
  HttpErreurRequete_Publication,
  HttpErreurRequete_ModeExclusif,
  HttpErreurRequete_FichierAltere,
  HttpErreurRequete_AccesRefuse,
  HttpErreurRequete_ToutesLesSessionsOccupees,
  HttpErreurRequete_AccesProxy,
  HttpErreurRequete_BlackList,
  HttpErreurRequete_Identification,
  HttpErreurRequete_Authentification,
  HttpErreurRequete_PageExpiree_1,
  HttpErreurRequete_PageExpiree_2,
  HttpErreurRequete_PageExpiree_3,
  HttpErreurRequete_PageExpiree_4,
  HttpErreurRequete_PageExpiree_5,
  HttpErreurRequete_PageExpiree_6,
  HttpErreurRequete_PageExpiree_7,
  HttpErreurRequete_PageExpiree_8,
  HttpErreurRequete_PageExpiree_9,
  HttpErreurRequete_PageExpiree_10,
  HttpErreurRequete_CryptageVIRAMELcas,
  HttpErreurRequete_PieceJointeRefuse,
  HttpErreurRequete_ChiffrementRessourceIncorrect,
  HttpErreurRequete_EspacePublication,
};
MK_TYPEINFO_ENUMERATION(TypeHttpErreurRequete, u"HttpErreurRequete_Aucune", u"HttpErreurRequete_Publication",
                        u"HttpErreurRequete_ModeExclusif", u"HttpErreurRequete_FichierAltere",
                        u"HttpErreurRequete_AccesRefuse", u"HttpErreurRequete_ToutesLesSessionsOccupees",
                        u"HttpErreurRequete_AccesProxy", u"HttpErreurRequete_BlackList",
                        u"HttpErreurRequete_Identification", u"HttpErreurRequete_Authentification",
                        u"HttpErreurRequete_PageExpiree_1", u"HttpErreurRequete_PageExpiree_2",
                        u"HttpErreurRequete_PageExpiree_3", u"HttpErreurRequete_PageExpiree_4",
                        u"HttpErreurRequete_PageExpiree_5", u"HttpErreurRequete_PageExpiree_6",
                        u"HttpErreurRequete_PageExpiree_7", u"HttpErreurRequete_PageExpiree_8",
                        u"HttpErreurRequete_PageExpiree_9", u"HttpErreurRequete_PageExpiree_10",
                        u"HttpErreurRequete_CryptageVIRAMELcas", u"HttpErreurRequete_PieceJointeRefuse",
                        u"HttpErreurRequete_ChiffrementRessourceIncorrect", u"HttpErreurRequete_EspacePublication");
static_assert(HttpErreurRequete_EspacePublication == 23);

// Codes that mark the request for the journal and the blacklist but leave
// its answer as it is.
constexpr bool ErreurRequeteSansReponseDErreur(TypeHttpErreurRequete AErreur) {
  return AErreur == HttpErreurRequete_PieceJointeRefuse || AErreur == HttpErreurRequete_ChiffrementRessourceIncorrect;
}
