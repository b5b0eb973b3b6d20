#pragma once
// TRequetesAbsenceRepas: whether a meal absence may still be entered for a
// date (the kitchen locks the meal count of a day, and a meal is past once
// its time of day has gone), and which of a pupil's meal absences fall in a
// range or may still change. No operation raises. Main thread only.
#include <cstdint>

#include "datacore/RequetesXi.h"
#include "foundation/TypeListe.h"
#include "platform/DateHeure.h"

class TXiAbsenceRepas;
class TXiControleDemiPension;
class TXiRegimeEleve;
class TParametresGrille;
class TParametresAnnee;
class TRequetesEleveVlm;
class TRequetesPlaces;
class TRequetesRegimeEleve;
enum TypeGenreRepasEleve : uint8_t;

class TRequetesAbsenceRepas : public TRequetesXi {
  MK_CLASSE(TRequetesAbsenceRepas);

 public:
  // References only: the base object owns them.
  TRequetesAbsenceRepas(TXiAbsenceRepas* AAbsencesRepas, TXiControleDemiPension* AControlesDemiPension,
                        TXiRegimeEleve* ARegimesEleve, TParametresGrille* AParametresGrille,
                        TParametresAnnee* AParametresAnnee, TRequetesEleveVlm* ARequetesEleve,
                        TRequetesPlaces* ARequetesPlaces, TRequetesRegimeEleve* ARequetesRegimeEleve);

  // Whether an absence from the meal of ADate may still be entered, now.
  bool SaisieAbsenceRepasPossible(TypeGenreRepasEleve ARepas, TDateTime ADate);
  // The same at the time AMaintenant (the current date and time).
  bool SaisieAbsenceRepasPossibleA(TypeGenreRepasEleve ARepas, TDateTime ADate, TDateTime AMaintenant);
  // The pupil's meal absences whose day's first place lies between the two
  // places (both included), in the order of the pupil's absences.
  void AbsencesRepasDEleveEntrePlaces(uint32_t ANumeroEleve, uint32_t APremierePlace, uint32_t ADernierePlace,
                                      TypeListeCardinal& AAbsences);
  // The pupil's absences announced for that meal from ADate on; none when
  // that meal is locked on ADate.
  void AbsencesRepasModifiables(uint32_t ANumeroEleve, TypeGenreRepasEleve ARepas, TDateTime ADate,
                                TypeListeCardinal& AAbsences);

 private:
  TXiAbsenceRepas* FAbsencesRepas;
  TRequetesRegimeEleve* FRequetesRegimeEleve;
  TRequetesPlaces* FRequetesPlaces;
  TRequetesEleveVlm* FRequetesEleve;
  TParametresAnnee* FParametresAnnee;
  TParametresGrille* FParametresGrille;
  TXiRegimeEleve* FRegimesEleve;
  TXiControleDemiPension* FControlesDemiPension;
};
