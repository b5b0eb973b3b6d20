#pragma once
// TRequetesVisuEtablissementBase: the name of a base establishment. Main
// thread only.
#include <cstdint>

#include "datacore/RequetesXi.h"
#include "platform/Texte.h"

class TXiEtablissementBase;
class TXiEtablissement;
class TRequetesEtablissement;
class TRequetesEtablissementBase;
class TRequetesVisuEtablissement;

class TRequetesVisuEtablissementBase : public TRequetesVisu {
  MK_CLASSE(TRequetesVisuEtablissementBase);

 public:
  TRequetesVisuEtablissementBase(TXiEtablissementBase* AEtablissementsBase, TXiEtablissement* AEtablissements,
                                 TRequetesEtablissement* ARequetesEtablissement,
                                 TRequetesEtablissementBase* ARequetesEtablissementBase,
                                 TRequetesVisuEtablissement* ARequetesVisuEtablissement);

  // The name of its establishment; empty unless both exist.
  Chaine NomEtablissementDeBase(uint32_t AEtablissementBase);

 private:
  TXiEtablissementBase* FEtablissementsBase;
  TXiEtablissement* FEtablissements;
  TRequetesEtablissement* FRequetesEtablissement;
  TRequetesEtablissementBase* FRequetesEtablissementBase;
  TRequetesVisuEtablissement* FRequetesVisuEtablissement;
};
