#pragma once
// The school-life file fixture with the absence queries and the display
// queries built on them (dates of absences, texts of file elements).
#include <memory>

#include "queries/tests/VieScolaireEssai.h"

class TRequetesAbsenceEleve;
class TRequetesVisuAbsenceEleve;
class TRequetesVisuElementDossier;

struct TAbsencesVieScolaireEssai : TDossierVieScolaireEssai {
  TAbsencesVieScolaireEssai();
  ~TAbsencesVieScolaireEssai();

  std::unique_ptr<TRequetesAbsenceEleve> AbsenceEleve;
  std::unique_ptr<TRequetesVisuAbsenceEleve> VisuAbsenceEleve;
  std::unique_ptr<TRequetesVisuElementDossier> VisuElementDossier;
};
