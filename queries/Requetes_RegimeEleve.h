#pragma once
// TRequetesRegimeEleve: which meal regimes are in use, and whether a pupil
// takes a given meal on a date (his regime's meals, on the days of his
// weekly regime). No operation raises. Main thread only.
#include <cstdint>

#include "datacore/RequetesXi.h"
#include "foundation/TypeListe.h"
#include "platform/DateHeure.h"

class TXiClasse;
class TXiEleve;
class TXiRegimeEleve;
class TParametresGrille;
class TRequetesEleveVlm;
enum TypeGenreRepasEleve : uint8_t;

class TRequetesRegimeEleve : public TRequetesXi {
  MK_CLASSE(TRequetesRegimeEleve);

 public:
  // References only: the base object owns them.
  TRequetesRegimeEleve(TXiClasse* AClasses, TXiEleve* AEleves, TXiRegimeEleve* ARegimesEleve,
                       TParametresGrille* AParametresGrille, TRequetesEleveVlm* ARequetesEleve);

  // The regimes at least one pupil has, ascending; with AAvecAucun, also 0
  // when at least one pupil has no regime.
  void RegimesUtilises(bool AAvecAucun, TypeListeCardinal& ARegimes);
  // The pupil's regime includes the meal and his weekly regime has it on
  // the date's day of the grid week.
  bool EleveMangeAuRepas(uint32_t ANumeroEleve, TypeGenreRepasEleve ARepas, TDateTime ADate);

 private:
  TXiClasse* FClasses;
  TRequetesEleveVlm* FRequetesEleve;
  TParametresGrille* FParametresGrille;
  TXiRegimeEleve* FRegimesEleve;
  TXiEleve* FEleves;
};
