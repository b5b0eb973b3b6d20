#pragma once
// The duration of each AHE entry that a teacher carries: one row per teacher
// and entry. The placeholder teacher is refused once the base is read.
// Main thread only.
#include <cstdint>

#include "foundation/Duree.h"
#include "platform/TableauDynamique.h"
#include "tables/common/ModeleTableTrv.h"

class TXiAHE;
class TXiProfesseur;

struct TypeRelationProfAHE {
  uint32_t Ident;
  uint32_t NumeroAHE;         // TXiAHE, never 0
  uint32_t NumeroProfesseur;  // TXiProfesseur, never 0
  TypeDuree DureeAHE;
};
MK_TYPEINFO_RECORD(TypeRelationProfAHE, MK_CHAMP(TypeRelationProfAHE, Ident, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeRelationProfAHE, NumeroAHE, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeRelationProfAHE, NumeroProfesseur, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeRelationProfAHE, DureeAHE, &TypeInfo_TypeDuree));
MK_DECLARER_ARTICLE(TypeRelationProfAHE);

class TXiRelationProfAHE_Base : public TXiClientServeur<TypeRelationProfAHE> {
  MK_CLASSE(TXiRelationProfAHE_Base);

 public:
  TXiRelationProfAHE_Base(TXiAHE* AAHE, TXiProfesseur* AProfesseurs);

  void DeclarerReferences() override;
  // The placeholder teacher on NumeroProfesseur.
  void DeclarerValeursInterdites() override;

  // The relations of an entry, by article number.
  void NumerosRelationsDAHE(uint32_t ANumeroAHE, TCardinalDynArray& ANumeros);
  // The relations of a teacher, by entry.
  void NumerosRelationsDeProfesseur(uint32_t ANumeroProfesseur, TCardinalDynArray& ANumeros);

  TXiAHE* FAHE;
  TXiProfesseur* FProfesseurs;
  TIndexComparaison<TypeRelationProfAHE>* FIndexProfesseurAHE;  // 1, unique
  TIndexComparaison<TypeRelationProfAHE>* FIndexAHE;            // 2
};

class TXiRelationProfAHE : public TXiRelationProfAHE_Base {
  MK_CLASSE(TXiRelationProfAHE);

 public:
  TXiRelationProfAHE(TXiAHE* AAHE, TXiProfesseur* AProfesseurs);
};
