#pragma once
// TRequetesVisuEtablissement: the display texts of establishments: their
// town and their full name. A missing establishment gives empty texts. Main
// thread only.
#include <cstdint>

#include "datacore/RequetesXi.h"
#include "platform/Texte.h"

class TXiEtablissement;
class TRequetesEtablissement;

class TRequetesVisuEtablissement : public TRequetesVisu {
  MK_CLASSE(TRequetesVisuEtablissement);

 public:
  TRequetesVisuEtablissement(TXiEtablissement* AEtablissements, TRequetesEtablissement* ARequetesEtablissement);

  // The trimmed name of the town of its address.
  Chaine VilleEtablissement(uint32_t AEtablissement);
  // [RNE " - "] [sigle " "] name [" - " town], the RNE with AAvecRNE, the
  // town with AAvecVille, each only when not empty.
  void NomCompletEtablissement(uint32_t AEtablissement, bool AAvecRNE, bool AAvecVille, Chaine& ANom);

 private:
  TXiEtablissement* FEtablissements;
  TRequetesEtablissement* FRequetesEtablissement;
};
