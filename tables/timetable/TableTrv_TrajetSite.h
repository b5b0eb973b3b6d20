#pragma once
// The travelling time between two sites of the school: one row per ordered
// pair of sites, so (A, B) and (B, A) may both exist. Main thread only.
#include <cstdint>

#include "foundation/Duree.h"
#include "foundation/TypeListe.h"
#include "tables/common/ModeleTableTrv.h"

class TXiSite;

struct TypeTrajetSite {
  uint32_t Ident;
  uint32_t NumeroSiteA;
  uint32_t NumeroSiteB;
  // In days.
  TypeDuree DureeTrajet;
};
MK_TYPEINFO_RECORD(TypeTrajetSite, MK_CHAMP(TypeTrajetSite, Ident, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeTrajetSite, NumeroSiteA, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeTrajetSite, NumeroSiteB, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeTrajetSite, DureeTrajet, &TypeInfo_TypeDuree));
MK_DECLARER_ARTICLE(TypeTrajetSite);

class TXiTrajetSite_Base : public TXiClientServeur<TypeTrajetSite> {
  MK_CLASSE(TXiTrajetSite_Base);

 public:
  explicit TXiTrajetSite_Base(TXiSite* ASites);

  void DeclarerReferences() override;

  TXiSite* FSites;
  TIndexComparaison<TypeTrajetSite>* FIndexSiteASiteB;  // unique
  TIndexComparaison<TypeTrajetSite>* FIndexSiteBSiteA;  // non-unique
};

class TXiTrajetSite : public TXiTrajetSite_Base {
  MK_CLASSE(TXiTrajetSite);

 public:
  explicit TXiTrajetSite(TXiSite* ASites);

  // Ordered by second site.
  TypeListeCardinal NumerosTrajetsDeSiteA(uint32_t ASite);
  // Ordered by first site.
  TypeListeCardinal NumerosTrajetsDeSiteB(uint32_t ASite);
};
