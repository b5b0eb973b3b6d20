#pragma once
// TRequetesPrecisionDroit: the query object of the right precisions. It
// keeps the tables that the precisions refer to and answers nothing itself.
#include "datacore/RequetesXi.h"

class TXiPrecisionDroit;
class TXiCopieUtilisateur;
class TXiCopieGroupeUtilisateur;
class TXiProfesseur;
class TXiAutorisationProfesseur;
class TXiCours;
class TXiSalle;

class TRequetesPrecisionDroit : public TRequetesXi {
  MK_CLASSE(TRequetesPrecisionDroit);

 public:
  // References only: the base object owns them.
  TRequetesPrecisionDroit(TXiPrecisionDroit* APrecisionsDroit, TXiCopieUtilisateur* ACopiesUtilisateur,
                          TXiCopieGroupeUtilisateur* ACopiesGroupeUtilisateur, TXiProfesseur* AProfesseurs,
                          TXiAutorisationProfesseur* AAutorisationsProfesseur, TXiCours* ACours, TXiSalle* ASalles);

 protected:
  TXiPrecisionDroit* FPrecisionsDroit;
  TXiCopieUtilisateur* FCopiesUtilisateur;
  TXiCopieGroupeUtilisateur* FCopiesGroupeUtilisateur;
  TXiProfesseur* FProfesseurs;
  TXiAutorisationProfesseur* FAutorisationsProfesseur;
  TXiCours* FCours;
  TXiSalle* FSalles;
};
