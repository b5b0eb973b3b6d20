#include "queries/RequetesVisu_PrecisionDroit.h"

MK_DEFINIR_CLASSE(TRequetesVisuPrecisionDroit, TRequetesVisu, nullptr)

TRequetesVisuPrecisionDroit::TRequetesVisuPrecisionDroit(TXiPrecisionDroit* APrecisionsDroit,
                                                         TXiCopieUtilisateur* ACopiesUtilisateur,
                                                         TXiCopieGroupeUtilisateur* ACopiesGroupeUtilisateur,
                                                         TXiProfesseur* AProfesseurs,
                                                         TXiAutorisationProfesseur* AAutorisationsProfesseur,
                                                         TRequetesVisuProfesseur* ARequetesVisuProfesseur)
    : FPrecisionsDroit(APrecisionsDroit),
      FCopiesUtilisateur(ACopiesUtilisateur),
      FCopiesGroupeUtilisateur(ACopiesGroupeUtilisateur),
      FProfesseurs(AProfesseurs),
      FAutorisationsProfesseur(AAutorisationsProfesseur),
      FRequetesVisuProfesseur(ARequetesVisuProfesseur) {}
