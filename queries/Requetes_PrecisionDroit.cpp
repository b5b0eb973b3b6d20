#include "queries/Requetes_PrecisionDroit.h"

MK_DEFINIR_CLASSE(TRequetesPrecisionDroit, TRequetesXi, nullptr)

TRequetesPrecisionDroit::TRequetesPrecisionDroit(TXiPrecisionDroit* APrecisionsDroit,
                                                 TXiCopieUtilisateur* ACopiesUtilisateur,
                                                 TXiCopieGroupeUtilisateur* ACopiesGroupeUtilisateur,
                                                 TXiProfesseur* AProfesseurs,
                                                 TXiAutorisationProfesseur* AAutorisationsProfesseur, TXiCours* ACours,
                                                 TXiSalle* ASalles)
    : FPrecisionsDroit(APrecisionsDroit),
      FCopiesUtilisateur(ACopiesUtilisateur),
      FCopiesGroupeUtilisateur(ACopiesGroupeUtilisateur),
      FProfesseurs(AProfesseurs),
      FAutorisationsProfesseur(AAutorisationsProfesseur),
      FCours(ACours),
      FSalles(ASalles) {}
