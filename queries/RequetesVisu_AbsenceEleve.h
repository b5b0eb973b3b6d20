#pragma once
// TRequetesVisuAbsenceEleve: the first and last dates of a pupil's absence
// as "dd/mm/yyyy" texts (with the program's date separator); an open
// absence ends at the current teaching place. Empty texts for an absence
// that does not exist.
//
// The table, blocks and query are the base object's (not owned).
#include <cstdint>

#include "datacore/RequetesXi.h"
#include "platform/Texte.h"

class TXiAbsenceEleve;
class TParametresAnnee;
class TParametresGrille;
class TRequetesAbsenceEleve;

class TRequetesVisuAbsenceEleve : public TRequetesVisu {
  MK_CLASSE(TRequetesVisuAbsenceEleve);

 public:
  TRequetesVisuAbsenceEleve(TXiAbsenceEleve* AAbsencesEleve, TParametresAnnee* AParametresAnnee,
                            TParametresGrille* AParametresGrille, TRequetesAbsenceEleve* ARequetesAbsenceEleve);

  Chaine DateDebutAbsence(uint32_t AAbsence);
  Chaine DateFinAbsence(uint32_t AAbsence);

 private:
  Chaine TexteDateDePlace(uint32_t APlace) const;

  TXiAbsenceEleve* FAbsencesEleve;
  TParametresAnnee* FParametresAnnee;
  TParametresGrille* FParametresGrille;
  TRequetesAbsenceEleve* FRequetesAbsenceEleve;
};
