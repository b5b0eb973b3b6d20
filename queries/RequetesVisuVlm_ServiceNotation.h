#pragma once
// TRequetesVisuServiceNotation: the subject label of a grading service and
// its teachers, as the grade-book pages show them. The tables and the
// teachers' display queries are the base object's (not owned). Main thread
// only.
#include <cstdint>

#include "datacore/RequetesXi.h"
#include "platform/Texte.h"
#include "queries/RequetesVisu_Individu.h"

class TXiService;
class TXiMatiere;
class TXiSousMatiere;
class TRequetesVisuProfesseur;

class TRequetesVisuServiceNotation : public TRequetesVisu {
  MK_CLASSE(TRequetesVisuServiceNotation);

 public:
  TRequetesVisuServiceNotation(TXiService* AServices, TXiMatiere* AMatieres, TXiSousMatiere* ASousMatieres,
                               TRequetesVisuProfesseur* ARequetesVisuProfesseur);

  // The Libelle of the service's subject (a subject service) or of its
  // sub-subject, trimmed; empty when the service does not exist.
  Chaine LibelleMatiereService(uint32_t ANumeroService) const;
  // The service's teachers (with the co-teachers of its sub-services when
  // ACoEnseignement), in AMode, joined by ASeparateur, unsorted.
  void ProfesseursService(uint32_t ANumeroService, bool ACoEnseignement, TypeModeNomEtPrenom AMode,
                          const Chaine& ASeparateur, Chaine& ATexte) const;
  // The subject label, ASeparateur, then the teachers (co-teachers
  // included) joined by "/"; trimmed.
  void LibelleEtProfesseursService(uint32_t ANumeroService, const Chaine& ASeparateur, TypeModeNomEtPrenom AMode,
                                   Chaine& ATexte) const;

 private:
  TXiService* FServices;
  TXiMatiere* FMatieres;
  TXiSousMatiere* FSousMatieres;
  TRequetesVisuProfesseur* FRequetesVisuProfesseur;
};
