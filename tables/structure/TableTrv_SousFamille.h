#pragma once
// The sub-families of the users' families of elements: a name unique within
// its family. Main thread only.
#include <cstdint>

#include "platform/TableauDynamique.h"
#include "tables/common/ModeleTableTrv.h"

class TXiFamille;

struct TypeSousFamille {
  uint32_t Ident;
  Chaine Nom;
  uint32_t NumeroFamille;
};
MK_TYPEINFO_RECORD(TypeSousFamille, MK_CHAMP(TypeSousFamille, Ident, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeSousFamille, Nom, &TypeInfo_String),
                   MK_CHAMP(TypeSousFamille, NumeroFamille, &TypeInfo_Cardinal));
MK_DECLARER_ARTICLE(TypeSousFamille);

class TXiSousFamille_Base : public TXiClientServeur<TypeSousFamille> {
  MK_CLASSE(TXiSousFamille_Base);

 public:
  explicit TXiSousFamille_Base(TXiFamille* AFamilles);

  // The family, not null.
  void DeclarerReferences() override;

  // The family's sub-families in name order; empty when none.
  void NumerosSousFamillesDeFamille(uint32_t ANumeroFamille, TCardinalDynArray& ANumeros);
  // 0 when the sub-family does not exist.
  uint32_t NumeroFamilleDeSousFamille(uint32_t ANumeroSousFamille) const;

  TXiFamille* FFamilles;
  TIndexComparaison<TypeSousFamille>* FIndexFamilleNom;  // unique
};

class TXiSousFamille : public TXiSousFamille_Base {
  MK_CLASSE(TXiSousFamille);

 public:
  explicit TXiSousFamille(TXiFamille* AFamilles);
};
