#pragma once
// The result of a pupil for a grading period: the mention awarded and a
// comment, one per pupil and period. Main thread only.
#include <cstdint>

#include "platform/TableauDynamique.h"
#include "tables/common/ModeleTableTrv.h"

class TXiEleve;
class TXiMention;
class TXiPeriodeNotation;

struct TypeRelationPeriodeNotationEleve {
  uint32_t Ident;
  uint32_t NumeroPeriodeNotation;
  uint32_t NumeroEleve;
  uint32_t NumeroMention;
  Chaine Commentaire;
};
MK_TYPEINFO_RECORD(TypeRelationPeriodeNotationEleve,
                   MK_CHAMP(TypeRelationPeriodeNotationEleve, Ident, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeRelationPeriodeNotationEleve, NumeroPeriodeNotation, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeRelationPeriodeNotationEleve, NumeroEleve, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeRelationPeriodeNotationEleve, NumeroMention, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeRelationPeriodeNotationEleve, Commentaire, &TypeInfo_String));
MK_DECLARER_ARTICLE(TypeRelationPeriodeNotationEleve);

class TXiRelationPeriodeNotationEleve_Base : public TXiClientServeur<TypeRelationPeriodeNotationEleve> {
  MK_CLASSE(TXiRelationPeriodeNotationEleve_Base);

 public:
  TXiRelationPeriodeNotationEleve_Base(TXiEleve* AEleves, TXiMention* AMentions,
                                       TXiPeriodeNotation* APeriodesNotation);

  // Pupil, mention and period not null.
  void DeclarerReferences() override;

  // 0 when none.
  uint32_t NumeroRelation(uint32_t ANumeroEleve, uint32_t ANumeroPeriodeNotation);
  // By period.
  void NumerosRelationsDEleve(uint32_t ANumeroEleve, TCardinalDynArray& ANumeros);
  void NumerosRelationsDeMention(uint32_t ANumeroMention, TCardinalDynArray& ANumeros);
  void NumerosRelationsDePeriodeNotation(uint32_t ANumeroPeriodeNotation, TCardinalDynArray& ANumeros);

  TXiEleve* FEleves;
  TXiMention* FMentions;
  TXiPeriodeNotation* FPeriodesNotation;
  TIndexComparaison<TypeRelationPeriodeNotationEleve>* FIndexElevePeriode;  // 1, unique
  TIndexComparaison<TypeRelationPeriodeNotationEleve>* FIndexMention;
  TIndexComparaison<TypeRelationPeriodeNotationEleve>* FIndexPeriode;
};

class TXiRelationPeriodeNotationEleve : public TXiRelationPeriodeNotationEleve_Base {
  MK_CLASSE(TXiRelationPeriodeNotationEleve);

 public:
  TXiRelationPeriodeNotationEleve(TXiEleve* AEleves, TXiMention* AMentions, TXiPeriodeNotation* APeriodesNotation);
};
