#pragma once
// TRequetesVisuService: the labels of a grading service: its subject (or
// sub-subject) and, in full, the kind of subject, the class and the group.
// The tables are the base object's (not owned). Main thread only.
#include <cstdint>

#include "datacore/RequetesXi.h"
#include "platform/Texte.h"

class TXiService;
class TXiMatiere;
class TXiSousMatiere;
class TXiClasse;
class TXiGroupe;

class TRequetesVisuService : public TRequetesVisu {
  MK_CLASSE(TRequetesVisuService);

 public:
  TRequetesVisuService(TXiService* AServices, TXiMatiere* AMatieres, TXiSousMatiere* ASousMatieres,
                       TXiClasse* AClasses, TXiGroupe* AGroupes);

  // The Libelle of the service's subject (a subject service) or sub-subject;
  // empty when the service does not exist.
  Chaine LibelleService(uint32_t ANumeroService) const;
  // "<label> (Matière)" or "<label> (Sous-Matière)", then " > " and the
  // class's name when the service has a class, then " > " and the group's
  // name when it has a group; empty when the service does not exist.
  Chaine LibelleCompletService(uint32_t ANumeroService) const;

 private:
  TXiService* FServices;
  TXiMatiere* FMatieres;
  TXiSousMatiere* FSousMatieres;
  TXiClasse* FClasses;
  TXiGroupe* FGroupes;
};
