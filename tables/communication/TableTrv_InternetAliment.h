#pragma once
// The foods of the canteen menus: a name unique in the table and a dish kind.
// Main thread only.
#include <cstdint>

#include "tables/common/ModeleTableTrv.h"
#include "tables/communication/Type_GenrePlat.h"

struct TypeInternetAliment {
  uint32_t Ident;
  Chaine Nom;
  TypeGenrePlat Plat;
};
MK_TYPEINFO_RECORD(TypeInternetAliment, MK_CHAMP(TypeInternetAliment, Ident, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeInternetAliment, Nom, &TypeInfo_String),
                   MK_CHAMP(TypeInternetAliment, Plat, &TypeInfo_TypeGenrePlat));
MK_DECLARER_ARTICLE(TypeInternetAliment);

class TXiInternetAliment_Base : public TXiClientServeur<TypeInternetAliment> {
  MK_CLASSE(TXiInternetAliment_Base);

 public:
  TXiInternetAliment_Base();

  TIndexComparaison<TypeInternetAliment>* FIndexNom;  // unique
};

class TXiInternetAliment : public TXiInternetAliment_Base {
  MK_CLASSE(TXiInternetAliment);

 public:
  TXiInternetAliment();

  // The dish kind shown at a position of the menu: 1 Entree, 2
  // PlatPrincipal, 3 Accompagnement, 4 Boisson, 5 Fromage, 6 Dessert; any
  // other position Entree. Cheese comes before dessert on the menu.
  static TypeGenrePlat GenrePlatDOrdre(int32_t ARang);
};
