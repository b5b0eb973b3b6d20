#pragma once
// TRequetesVisuPrecisionDroit: holds the permission details, the
// copies of users and of user groups, the teachers and their permissions and
// the teachers' display queries for the domain layer; no operation of its
// own. Main thread only.
#include "datacore/RequetesXi.h"

class TXiPrecisionDroit;
class TXiCopieUtilisateur;
class TXiCopieGroupeUtilisateur;
class TXiProfesseur;
class TXiAutorisationProfesseur;
class TRequetesVisuProfesseur;

class TRequetesVisuPrecisionDroit : public TRequetesVisu {
  MK_CLASSE(TRequetesVisuPrecisionDroit);

 public:
  TRequetesVisuPrecisionDroit(TXiPrecisionDroit* APrecisionsDroit, TXiCopieUtilisateur* ACopiesUtilisateur,
                              TXiCopieGroupeUtilisateur* ACopiesGroupeUtilisateur, TXiProfesseur* AProfesseurs,
                              TXiAutorisationProfesseur* AAutorisationsProfesseur,
                              TRequetesVisuProfesseur* ARequetesVisuProfesseur);

  TXiPrecisionDroit* PrecisionsDroit() const { return FPrecisionsDroit; }
  TXiCopieUtilisateur* CopiesUtilisateur() const { return FCopiesUtilisateur; }
  TXiCopieGroupeUtilisateur* CopiesGroupeUtilisateur() const { return FCopiesGroupeUtilisateur; }
  TXiProfesseur* Professeurs() const { return FProfesseurs; }
  TXiAutorisationProfesseur* AutorisationsProfesseur() const { return FAutorisationsProfesseur; }
  TRequetesVisuProfesseur* RequetesVisuProfesseur() const { return FRequetesVisuProfesseur; }

 private:
  TXiPrecisionDroit* FPrecisionsDroit;
  TXiCopieUtilisateur* FCopiesUtilisateur;
  TXiCopieGroupeUtilisateur* FCopiesGroupeUtilisateur;
  TXiProfesseur* FProfesseurs;
  TXiAutorisationProfesseur* FAutorisationsProfesseur;
  TRequetesVisuProfesseur* FRequetesVisuProfesseur;
};
