#pragma once
// What the administration console's SOAP ports share: the namespace of the
// console's remotable types, the kinds of space as the console names them
// (same values as TypeGenreEspace), one kind of space as the console shows
// it, and the array of texts.
#include <cstdint>
#include <vector>

#include "platform/Boolean.h"
#include "platform/Texte.h"
#include "platform/TypeInfo.h"

// The one namespace every remotable type of the console is registered in.
inline constexpr char16_t cEspaceNomsTypesAdminServeurHttp[] = u"urn:JvSvcAdminServeurHttp-Types";

enum TypeGenreEspaceSvcW : uint8_t {
  GE_Espace_Commun,
  GE_Espace_Professeur,
  GE_Espace_Parent,
  GE_Espace_Eleve,
  GE_Espace_Entreprise,
  GE_Espace_Academie,
  GE_Mobile_Eleve,
  GE_Mobile_Parent,
  GE_Mobile_Professeur,
  GE_Mobile_Commun,
  GE_Administration_Inutilise,
  GE_Administration_Serveur,
  GE_Administration_ServeurHttp,
  GE_Espace_Etablissement,
};
MK_TYPEINFO_ENUMERATION(TypeGenreEspaceSvcW, u"GE_Espace_Commun", u"GE_Espace_Professeur", u"GE_Espace_Parent",
                        u"GE_Espace_Eleve", u"GE_Espace_Entreprise", u"GE_Espace_Academie", u"GE_Mobile_Eleve",
                        u"GE_Mobile_Parent", u"GE_Mobile_Professeur", u"GE_Mobile_Commun",
                        u"GE_Administration_Inutilise", u"GE_Administration_Serveur",
                        u"GE_Administration_ServeurHttp", u"GE_Espace_Etablissement");
static_assert(GE_Espace_Etablissement == 13);

// One kind of space as the console shows it (filled by the publication
// port, registered once with the state port).
struct TEspaceSvcW {
  TypeGenreEspaceSvcW Genre = GE_Espace_Commun;
  // The space's page ("professeur.html"...).
  Chaine Url;
  Boolean Autorise;
  Boolean Publie;
  // Distinct users connected to the space (its mobile version included).
  uint32_t NbUtilisateursConnectes = 0;
};
MK_TYPEINFO_RECORD(TEspaceSvcW, MK_CHAMP(TEspaceSvcW, Genre, &TypeInfo_TypeGenreEspaceSvcW),
                   MK_CHAMP(TEspaceSvcW, Url, &TypeInfo_String), MK_CHAMP(TEspaceSvcW, Autorise, &TypeInfo_Boolean),
                   MK_CHAMP(TEspaceSvcW, Publie, &TypeInfo_Boolean),
                   MK_CHAMP(TEspaceSvcW, NbUtilisateursConnectes, &TypeInfo_Cardinal));

using TArrayOfStringSvcW = std::vector<Chaine>;
MK_TYPEINFO_TABLEAU_DYNAMIQUE(TArrayOfStringSvcW, &TypeInfo_String);
