#pragma once
// TRequetesNiveau: the levels of courses and of a teacher's courses. Main
// thread only.
#include <cstdint>

#include "datacore/RequetesXi.h"
#include "foundation/Domaine.h"
#include "foundation/TypeEnsemble.h"
#include "tables/timetable/TableTrv_RelationCoursRessource.h"

class TXiClasse;
class TXiGroupe;
class TXiNiveau;
class TRequetesGroupeVlm;

class TRequetesNiveau : public TRequetesXi {
  MK_CLASSE(TRequetesNiveau);

 public:
  // References only: the base object owns them.
  TRequetesNiveau(TXiClasse* AClasses, TXiGroupe* AGroupes, TXiNiveau* ANiveaux,
                  TXiRelationCoursRessource* ARelationsCoursRessource, TRequetesGroupeVlm* ARequetesGroupe);

  // The levels of the course's classes and of its groups' classes.
  void NiveauxDeCours(uint32_t ANumeroCours, TypeEnsembleCardinal& ANiveaux);
  // Over the teacher's course links of those statuses, in the weeks of
  // ADomaine unless ATousDomaines.
  void NiveauxDeRessource(uint32_t ANumeroProfesseur, TypeEnsembleStatutsCours AStatuts, const TypeDomaine& ADomaine,
                          bool ATousDomaines, TypeEnsembleCardinal& ANiveaux);
  void CoursDeRessourceDeNiveau(uint32_t ANumeroProfesseur, uint32_t ANumeroNiveau,
                                TypeEnsembleStatutsCours AStatuts, const TypeDomaine& ADomaine, bool ATousDomaines,
                                TypeEnsembleCardinal& ACours);

 private:
  TXiClasse* FClasses;
  TXiGroupe* FGroupes;
  TXiNiveau* FNiveaux;
  TXiRelationCoursRessource* FRelationsCoursRessource;
  TRequetesGroupeVlm* FRequetesGroupe;
};
