#pragma once
// The timetable constraints of a class: half-day work, the most hours per
// day, morning and afternoon, the most mornings and afternoons worked, the
// shortened days guaranteed at the earliest and at the latest, and the
// canteen days. A new row takes its places per sequence and its canteen days
// from the grid parameter block as it stands when the row is made: rows made
// earlier keep what the grid said then. The table does not own the grid (the
// school base object does). Main thread only.
#include <cstdint>

#include "tables/common/ModeleTableTrv.h"
#include "tables/common/Type_JoursSemaine.h"

class TParametresGrille;

struct TypeContraintesClasse {
  uint32_t Ident;
  Boolean TravailEnDemiJournee;
  uint32_t MaxHeuresParJour;
  uint32_t MaxHeuresMatin;
  uint32_t MaxHeuresApresMidi;
  uint32_t MaxMatinsTravailles;
  uint32_t MaxApresMidisTravailles;
  uint32_t JoursEcourtesAuPlusTotGarantis;
  uint32_t NombreHeuresEcourteesAuPlusTot;
  uint32_t JoursEcourtesAuPlusTardGarantis;
  uint32_t NombreHeuresEcourteesAuPlusTard;
  TypeJoursSemaine JoursConcernesDemiPension;
};
MK_TYPEINFO_RECORD(TypeContraintesClasse, MK_CHAMP(TypeContraintesClasse, Ident, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeContraintesClasse, TravailEnDemiJournee, &TypeInfo_Boolean),
                   MK_CHAMP(TypeContraintesClasse, MaxHeuresParJour, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeContraintesClasse, MaxHeuresMatin, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeContraintesClasse, MaxHeuresApresMidi, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeContraintesClasse, MaxMatinsTravailles, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeContraintesClasse, MaxApresMidisTravailles, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeContraintesClasse, JoursEcourtesAuPlusTotGarantis, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeContraintesClasse, NombreHeuresEcourteesAuPlusTot, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeContraintesClasse, JoursEcourtesAuPlusTardGarantis, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeContraintesClasse, NombreHeuresEcourteesAuPlusTard, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeContraintesClasse, JoursConcernesDemiPension, &TypeInfo_TypeJoursSemaine));
MK_DECLARER_ARTICLE(TypeContraintesClasse);

class TXiContraintesClasse_Base : public TXiClientServeur<TypeContraintesClasse> {
  MK_CLASSE(TXiContraintesClasse_Base);

 public:
  TXiContraintesClasse_Base();
};

class TXiContraintesClasse : public TXiContraintesClasse_Base {
  MK_CLASSE(TXiContraintesClasse);

 public:
  // AParametresGrille: the base's grid, read each time a row is made.
  explicit TXiContraintesClasse(TParametresGrille* AParametresGrille);

  // Zeroes, then: 8 mornings and 8 afternoons worked at most, the grid's
  // places per sequence for both shortened days, the grid's canteen days.
  void InitialiserArticle(TypeContraintesClasse& AArticle) override;
  using TXiContraintesClasse_Base::InitialiserArticle;

  TParametresGrille* ParametresGrille() const { return FParametresGrille; }

 private:
  TParametresGrille* FParametresGrille;  // not owned
};
