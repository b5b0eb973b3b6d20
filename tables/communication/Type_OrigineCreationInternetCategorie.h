#pragma once
// The origin of a news category: made by the school (0) or one of the four
// predefined categories that the default rows insert, each with its picture.
#include <cstdint>

#include "platform/TypeInfo.h"

enum TypeOrigineCreationInternetCategorie : uint8_t {
  OCIC_Utilisateur,
  OCIC_Pre_Sorties,
  OCIC_Pre_EvenementsSportifs,
  OCIC_Pre_EvenementsArtistiques,
  OCIC_Pre_Divers,
};
MK_TYPEINFO_ENUMERATION(TypeOrigineCreationInternetCategorie, u"OCIC_Utilisateur", u"OCIC_Pre_Sorties",
                        u"OCIC_Pre_EvenementsSportifs", u"OCIC_Pre_EvenementsArtistiques", u"OCIC_Pre_Divers");
static_assert(sizeof(TypeOrigineCreationInternetCategorie) == 1);
