#include "queries/Requetes_Contraintes.h"

MK_DEFINIR_CLASSE(TRequetesContraintes, TRequetesXi, nullptr)

TRequetesContraintes::TRequetesContraintes(TXiProfesseur* AProfesseurs,
                                           TXiContraintesProfesseur* AContraintesProfesseur, TXiClasse* AClasses,
                                           TXiContraintesClasse* AContraintesClasse,
                                           TXiPartieDeClasse* APartiesDeClasse, TXiGroupe* AGroupes, TXiSalle* ASalles)
    : FProfesseurs(AProfesseurs),
      FContraintesProfesseur(AContraintesProfesseur),
      FClasses(AClasses),
      FContraintesClasse(AContraintesClasse),
      FPartiesDeClasse(APartiesDeClasse),
      FGroupes(AGroupes),
      FSalles(ASalles) {}
