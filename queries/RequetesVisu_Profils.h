#pragma once
// TRequetesVisuProfils: holds the teachers' permission profiles
// for the domain layer; no operation of its own. Main thread only.
#include "datacore/RequetesXi.h"

class TXiAutorisationProfesseur;

class TRequetesVisuProfils : public TRequetesVisu {
  MK_CLASSE(TRequetesVisuProfils);

 public:
  explicit TRequetesVisuProfils(TXiAutorisationProfesseur* AAutorisationsProfesseur);

  TXiAutorisationProfesseur* AutorisationsProfesseur() const { return FAutorisationsProfesseur; }

 private:
  TXiAutorisationProfesseur* FAutorisationsProfesseur;
};
