#pragma once
// TRequetesVisuEleveHistorique: the names of former pupils in their own
// forms (surname and first name only). Main thread only.
#include <cstdint>

#include "datacore/RequetesXi.h"
#include "queries/RequetesVisu_Individu.h"

class TXiEleveHistorique;
struct TypeEleveHistorique;

class TRequetesVisuEleveHistorique : public TRequetesVisu {
  MK_CLASSE(TRequetesVisuEleveHistorique);

 public:
  explicit TRequetesVisuEleveHistorique(TXiEleveHistorique* AElevesHistorique);

  // Not trimmed; empty for the forms that former pupils do not have.
  Chaine NomSelonMode(const TypeEleveHistorique& AEleve, TypeModeNomEtPrenom AMode);

  TXiEleveHistorique* ElevesHistorique() const { return FElevesHistorique; }

 private:
  TXiEleveHistorique* FElevesHistorique;
};
