#pragma once
// TRequetesContraintes: holds the constraints of teachers and of
// classes with the resources they concern for the domain layer; no operation
// of its own. Main thread only.
#include "datacore/RequetesXi.h"

class TXiProfesseur;
class TXiContraintesProfesseur;
class TXiClasse;
class TXiContraintesClasse;
class TXiPartieDeClasse;
class TXiGroupe;
class TXiSalle;

class TRequetesContraintes : public TRequetesXi {
  MK_CLASSE(TRequetesContraintes);

 public:
  TRequetesContraintes(TXiProfesseur* AProfesseurs, TXiContraintesProfesseur* AContraintesProfesseur,
                       TXiClasse* AClasses, TXiContraintesClasse* AContraintesClasse,
                       TXiPartieDeClasse* APartiesDeClasse, TXiGroupe* AGroupes, TXiSalle* ASalles);

  TXiProfesseur* Professeurs() const { return FProfesseurs; }
  TXiContraintesProfesseur* ContraintesProfesseur() const { return FContraintesProfesseur; }
  TXiClasse* Classes() const { return FClasses; }
  TXiContraintesClasse* ContraintesClasse() const { return FContraintesClasse; }
  TXiPartieDeClasse* PartiesDeClasse() const { return FPartiesDeClasse; }
  TXiGroupe* Groupes() const { return FGroupes; }
  TXiSalle* Salles() const { return FSalles; }

 private:
  TXiProfesseur* FProfesseurs;
  TXiContraintesProfesseur* FContraintesProfesseur;
  TXiClasse* FClasses;
  TXiContraintesClasse* FContraintesClasse;
  TXiPartieDeClasse* FPartiesDeClasse;
  TXiGroupe* FGroupes;
  TXiSalle* FSalles;
};
