#pragma once
// TRequetesAnnulationsCours: the weeks in which a cancellation of a course
// really takes effect (its own weeks, those of the course and of the year,
// and for a resource absence the weeks of the absence).
//
// The tables and queries are the base object's (not owned); nothing is kept
// between calls and nothing raises. Main thread only.
#include <cstdint>

#include "datacore/RequetesXi.h"
#include "foundation/Domaine.h"

class TXiAnnulationCours;
class TXiCours;
class TXiRelationCoursSubstitut;
class TXiRelationCoursRessource;
class TXiAbsenceRessource;
class TRequetesCoursDeRessource;
class TRequetesPlaces;
class TRequetesAbsenceRessource;

class TRequetesAnnulationsCours : public TRequetesXi {
  MK_CLASSE(TRequetesAnnulationsCours);

 public:
  TRequetesAnnulationsCours(TXiAnnulationCours* AAnnulations, TXiCours* ACours,
                            TXiRelationCoursSubstitut* ARelationsCoursSubstitut,
                            TXiRelationCoursRessource* ARelationsCoursRessource, TXiAbsenceRessource* AAbsences,
                            TRequetesCoursDeRessource* ARequetesCoursDeRessource, TRequetesPlaces* ARequetesPlaces,
                            TRequetesAbsenceRessource* ARequetesAbsenceRessource);

  // The empty set when the cancellation or its course does not exist.
  void DomaineAnnulationEffectif(uint32_t AAnnulation, TypeDomaine& ADomaine);

 private:
  TXiAnnulationCours* FAnnulations;
  TXiCours* FCours;
  TXiRelationCoursSubstitut* FRelationsCoursSubstitut;
  TXiRelationCoursRessource* FRelationsCoursRessource;
  TXiAbsenceRessource* FAbsences;
  TRequetesCoursDeRessource* FRequetesCoursDeRessource;
  TRequetesPlaces* FRequetesPlaces;
  TRequetesAbsenceRessource* FRequetesAbsenceRessource;
};
