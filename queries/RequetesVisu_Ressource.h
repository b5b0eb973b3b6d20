#pragma once
// TRequetesVisuRessource: the names of the timetable resources (classes,
// groups, rooms). A missing resource gives the empty text. Main thread only.
#include <cstdint>

#include "datacore/RequetesXi.h"
#include "platform/Texte.h"

class TXiClasse;
class TXiGroupe;
class TXiNiveau;
class TXiPartieDeClasse;
class TXiPartition;
class TXiSalle;
class TRequetesEleveVlm;
class TRequetesRessource;
class TRequetesVisuProfesseur;

class TRequetesVisuRessource : public TRequetesXi {
  MK_CLASSE(TRequetesVisuRessource);

 public:
  TRequetesVisuRessource(TXiClasse* AClasses, TXiGroupe* AGroupes, TXiNiveau* ANiveaux,
                         TXiPartieDeClasse* APartiesDeClasse, TXiPartition* APartitions, TXiSalle* ASalles,
                         TRequetesEleveVlm* ARequetesEleve, TRequetesRessource* ARequetesRessource,
                         TRequetesVisuProfesseur* ARequetesVisuProfesseur);

  Chaine NomClasse(uint32_t AClasse);
  // The group's timetable name.
  Chaine NomGroupe(uint32_t AGroupe);
  Chaine NomSalle(uint32_t ASalle);

 private:
  TXiClasse* FClasses;
  TXiGroupe* FGroupes;
  TXiNiveau* FNiveaux;
  TXiPartieDeClasse* FPartiesDeClasse;
  TXiPartition* FPartitions;
  TXiSalle* FSalles;
  TRequetesEleveVlm* FRequetesEleve;
  TRequetesRessource* FRequetesRessource;
  TRequetesVisuProfesseur* FRequetesVisuProfesseur;
};
