#pragma once
// The pupils to whom a homework is given when it is not given to every pupil
// of its course, with the date each completed it (0 while not done): a
// homework without any row here is for every pupil. A pupil is on a homework
// at most once. No row is refused modification or deletion. Main thread only.
#include <cstdint>

#include "platform/DateHeure.h"
#include "platform/TableauDynamique.h"
#include "tables/common/ModeleTableTrv.h"

class TXiEleve;
class TXiTravailAFaire;

struct TypeRelationTravailAFaireEleve {
  uint32_t Ident;
  uint32_t NumeroEleve;          // TXiEleve, never 0
  uint32_t NumeroTravailAFaire;  // TXiTravailAFaire, never 0
  TDateTime DateRealisation;     // 0 while not done
};
MK_TYPEINFO_RECORD(TypeRelationTravailAFaireEleve, MK_CHAMP(TypeRelationTravailAFaireEleve, Ident, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeRelationTravailAFaireEleve, NumeroEleve, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeRelationTravailAFaireEleve, NumeroTravailAFaire, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeRelationTravailAFaireEleve, DateRealisation, &TypeInfo_TDateTime));
MK_DECLARER_ARTICLE(TypeRelationTravailAFaireEleve);

class TXiRelationTravailAFaireEleve_Base : public TXiClientServeur<TypeRelationTravailAFaireEleve> {
  MK_CLASSE(TXiRelationTravailAFaireEleve_Base);

 public:
  TXiRelationTravailAFaireEleve_Base(TXiEleve* AEleves, TXiTravailAFaire* ATravauxAFaire);

  // The pupil and the homework, 0 not allowed.
  void DeclarerReferences() override;

  TXiEleve* FEleves;
  TXiTravailAFaire* FTravauxAFaire;
  TIndexComparaison<TypeRelationTravailAFaireEleve>* FIndexTravailEleve;  // 1, unique
  TIndexComparaison<TypeRelationTravailAFaireEleve>* FIndexEleveTravail;  // 2
  TIndexComparaison<TypeRelationTravailAFaireEleve>* FIndexDateRealisation;  // 3
};

class TXiRelationTravailAFaireEleve : public TXiRelationTravailAFaireEleve_Base {
  MK_CLASSE(TXiRelationTravailAFaireEleve);

 public:
  TXiRelationTravailAFaireEleve(TXiEleve* AEleves, TXiTravailAFaire* ATravauxAFaire);

  // The row of the pair, 0 when none.
  uint32_t NumeroRelation(uint32_t ANumeroTravailAFaire, uint32_t ANumeroEleve);
  // The pupil's rows, by homework.
  void NumerosRelationsDEleve(uint32_t ANumeroEleve, TCardinalDynArray& ANumeros);
  // The homework's rows, by pupil.
  void NumerosRelationsDeTravailAFaire(uint32_t ANumeroTravailAFaire, TCardinalDynArray& ANumeros);
  // The homework's pupils, ascending.
  void NumerosElevesDeTravailAFaire(uint32_t ANumeroTravailAFaire, TCardinalDynArray& ANumeros);
  // The homework has no row here: it is given to every pupil of its course.
  bool EstPourTousLesEleves(uint32_t ANumeroTravailAFaire);
};
