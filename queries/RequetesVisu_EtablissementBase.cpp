#include "queries/RequetesVisu_EtablissementBase.h"

#include "queries/Requetes_EtablissementBase.h"
#include "tables/structure/TableTrv_Etablissement.h"

MK_DEFINIR_CLASSE(TRequetesVisuEtablissementBase, TRequetesVisu, nullptr)

TRequetesVisuEtablissementBase::TRequetesVisuEtablissementBase(TXiEtablissementBase* AEtablissementsBase,
                                                               TXiEtablissement* AEtablissements,
                                                               TRequetesEtablissement* ARequetesEtablissement,
                                                               TRequetesEtablissementBase* ARequetesEtablissementBase,
                                                               TRequetesVisuEtablissement* ARequetesVisuEtablissement)
    : FEtablissementsBase(AEtablissementsBase),
      FEtablissements(AEtablissements),
      FRequetesEtablissement(ARequetesEtablissement),
      FRequetesEtablissementBase(ARequetesEtablissementBase),
      FRequetesVisuEtablissement(ARequetesVisuEtablissement) {}

Chaine TRequetesVisuEtablissementBase::NomEtablissementDeBase(uint32_t AEtablissementBase) {
  const uint32_t numero = FRequetesEtablissementBase->EtablissementDeBase(AEtablissementBase);
  return numero != 0 ? RecordDe(*FEtablissements, numero).Nom : Chaine();
}
