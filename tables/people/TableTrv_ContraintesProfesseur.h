#pragma once
// The timetable constraints of the teachers, one row per teacher: maximum
// hours, worked half-days, guaranteed free days, days ending early or
// starting late, canteen days. A new row takes its defaults from the grid.
// The table restricts no change and has no index besides the ident.
// Main thread only.
#include <cstdint>

#include "tables/common/ModeleTableTrv.h"
#include "tables/common/Type_JoursSemaine.h"

class TParametresGrille;

struct TypeContraintesProfesseur {
  uint32_t Ident;
  Boolean TravailEnDemiJournee;
  uint32_t MaxHeuresParJour;
  uint32_t MaxHeuresMatin;
  uint32_t MaxHeuresApresMidi;
  uint32_t MaxMatinsTravailles;
  uint32_t MaxApresMidisTravailles;
  uint32_t JoursLibresGarantis;
  uint32_t DemiJoursLibresGarantis;
  uint32_t JoursEcourtesAuPlusTotGarantis;
  uint32_t NombreHeuresEcourteesAuPlusTot;
  uint32_t JoursEcourtesAuPlusTardGarantis;
  uint32_t NombreHeuresEcourteesAuPlusTard;
  TypeJoursSemaine JoursConcernesDemiPension;
};
MK_TYPEINFO_RECORD(TypeContraintesProfesseur, MK_CHAMP(TypeContraintesProfesseur, Ident, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeContraintesProfesseur, TravailEnDemiJournee, &TypeInfo_Boolean),
                   MK_CHAMP(TypeContraintesProfesseur, MaxHeuresParJour, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeContraintesProfesseur, MaxHeuresMatin, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeContraintesProfesseur, MaxHeuresApresMidi, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeContraintesProfesseur, MaxMatinsTravailles, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeContraintesProfesseur, MaxApresMidisTravailles, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeContraintesProfesseur, JoursLibresGarantis, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeContraintesProfesseur, DemiJoursLibresGarantis, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeContraintesProfesseur, JoursEcourtesAuPlusTotGarantis, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeContraintesProfesseur, NombreHeuresEcourteesAuPlusTot, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeContraintesProfesseur, JoursEcourtesAuPlusTardGarantis, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeContraintesProfesseur, NombreHeuresEcourteesAuPlusTard, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeContraintesProfesseur, JoursConcernesDemiPension, &TypeInfo_TypeJoursSemaine));
MK_DECLARER_ARTICLE(TypeContraintesProfesseur);

class TXiContraintesProfesseur_Base : public TXiClientServeur<TypeContraintesProfesseur> {
  MK_CLASSE(TXiContraintesProfesseur_Base);

 public:
  TXiContraintesProfesseur_Base();
};

class TXiContraintesProfesseur : public TXiContraintesProfesseur_Base {
  MK_CLASSE(TXiContraintesProfesseur);

 public:
  // AGrille: the base's grid, which outlives the table; the defaults of a
  // new row come from it, so it may not be nil.
  explicit TXiContraintesProfesseur(TParametresGrille* AGrille);

  // Zeroes, then 8 worked mornings and afternoons at most, days shortened
  // by the grid's places per sequence, and the grid's canteen days.
  void InitialiserArticle(TypeContraintesProfesseur& AArticle) override;
  using TXiContraintesProfesseur_Base::InitialiserArticle;

  TParametresGrille* FParametresGrille;
};
