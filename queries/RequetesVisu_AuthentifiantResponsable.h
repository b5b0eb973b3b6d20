#pragma once
// TRequetesVisuAuthentifiantResponsable: the credential display texts, with
// the guardians' credential queries at hand for the domain layer. Main
// thread only.
#include "queries/RequetesVisu_Authentifiant.h"

class TRequetesAuthentifiantResponsable;

class TRequetesVisuAuthentifiantResponsable : public TRequetesVisuAuthentifiant {
  MK_CLASSE(TRequetesVisuAuthentifiantResponsable);

 public:
  explicit TRequetesVisuAuthentifiantResponsable(TRequetesAuthentifiantResponsable* ARequetesAuthentifiantResponsable);

  TRequetesAuthentifiantResponsable* RequetesAuthentifiantResponsable() const {
    return FRequetesAuthentifiantResponsable;
  }

 private:
  TRequetesAuthentifiantResponsable* FRequetesAuthentifiantResponsable;
};
