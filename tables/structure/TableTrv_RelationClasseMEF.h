#pragma once
// The MEF codes of a class: one row per class and MEF. Once a base is read
// no row may name the empty class. Main thread only.
#include <cstdint>

#include "foundation/TypeListe.h"
#include "tables/common/ModeleTableTrv.h"

class TXiClasse;
class TXiMEF;

struct TypeRelationClasseMEF {
  uint32_t Ident;
  uint32_t NumeroClasse;
  uint32_t NumeroMEF;
};
MK_TYPEINFO_RECORD(TypeRelationClasseMEF, MK_CHAMP(TypeRelationClasseMEF, Ident, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeRelationClasseMEF, NumeroClasse, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeRelationClasseMEF, NumeroMEF, &TypeInfo_Cardinal));
MK_DECLARER_ARTICLE(TypeRelationClasseMEF);

class TXiRelationClasseMEF_Base : public TXiClientServeur<TypeRelationClasseMEF> {
  MK_CLASSE(TXiRelationClasseMEF_Base);

 public:
  TXiRelationClasseMEF_Base(TXiClasse* AClasses, TXiMEF* AMEF);

  void DeclarerReferences() override;
  // The empty class, as the classes table holds it when the values are
  // declared (after a base is read).
  void DeclarerValeursInterdites() override;

  TXiClasse* FClasses;
  TXiMEF* FMEF;
  TIndexComparaison<TypeRelationClasseMEF>* FIndexClasseMEF;  // unique
  TIndexComparaison<TypeRelationClasseMEF>* FIndexMEFClasse;  // non-unique
};

class TXiRelationClasseMEF : public TXiRelationClasseMEF_Base {
  MK_CLASSE(TXiRelationClasseMEF);

 public:
  TXiRelationClasseMEF(TXiClasse* AClasses, TXiMEF* AMEF);

  // Ordered by MEF.
  TypeListeCardinal NumerosRelationsDeClasse(uint32_t AClasse);
  // Ordered by class.
  TypeListeCardinal NumerosRelationsDeMEF(uint32_t AMEF);
};
