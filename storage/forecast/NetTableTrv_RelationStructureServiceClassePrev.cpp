#include "storage/forecast/NetTableTrv_RelationStructureServiceClassePrev.h"

#include "base/BaseXiTrv.h"
#include "datacore/NetBaseMonoFichier.h"
#include "storage/common/InstanciateurNetXiTrv.h"
#include "storage/common/TraductionReferences.h"
#include "tables/forecast/TableTrv_ServicePrevisionnel.h"
#include "tables/forecast/TableTrv_StructureClassePrev.h"

MK_COPIES_STOCKEES(TypeNetRelationStructureServiceClassePrev, TypeRelationStructureServiceClassePrev);

MK_DEFINIR_CLASSE(TNetRelationStructureServiceClassePrev, TNetXiTrv, nullptr)

namespace {

TXiClientServeur_* NetTableTrv_RelationStructureServiceClassePrevStructures(TNetXiTrv* ANetXi) {
  TBaseXiTrv* base = InstanciateurNetXiTrv::BaseXiTrvDeTable(ANetXi);
  return base != nullptr ? static_cast<TXiClientServeur_*>(base->XiStructureClassePrev()) : nullptr;
}

TXiClientServeur_* NetTableTrv_RelationStructureServiceClassePrevServices(TNetXiTrv* ANetXi) {
  TBaseXiTrv* base = InstanciateurNetXiTrv::BaseXiTrvDeTable(ANetXi);
  return base != nullptr ? static_cast<TXiClientServeur_*>(base->XiServicePrevisionnel()) : nullptr;
}

}  // namespace

void TNetRelationStructureServiceClassePrev::ConvertirDepuisNet(const TypeNetRelationStructureServiceClassePrev& ANet,
                                                                TypeRelationStructureServiceClassePrev& AArticle,
                                                                IPtr<IResultat>& AErreur, uint8_t) {
  AErreur.reset();
  CopierChampsDepuisNet(ANet, AArticle);
  AArticle.NumeroStructure = IdentVersNumero(NetTableTrv_RelationStructureServiceClassePrevStructures(this),
                                             ANet.IdentStructure, true, 0, false, AErreur, GetXi());
  AArticle.NumeroService = IdentVersNumero(NetTableTrv_RelationStructureServiceClassePrevServices(this),
                                           ANet.IdentService, true, 0, false, AErreur, GetXi());
}

void TNetRelationStructureServiceClassePrev::ConvertirVersNet(const TypeRelationStructureServiceClassePrev& AArticle,
                                                              TypeNetRelationStructureServiceClassePrev& ANet,
                                                              IPtr<IResultat>& AErreur, uint32_t, uint8_t) {
  AErreur.reset();
  CopierChampsVersNet(AArticle, ANet);
  ANet.IdentStructure = NumeroVersIdent(NetTableTrv_RelationStructureServiceClassePrevStructures(this),
                                        AArticle.NumeroStructure, true, 0, false, AErreur, GetXi());
  ANet.IdentService = NumeroVersIdent(NetTableTrv_RelationStructureServiceClassePrevServices(this),
                                      AArticle.NumeroService, true, 0, false, AErreur, GetXi());
}

TNetXi* TInstanciateurRelationStructureServiceClassePrev::Instancier(TNetBase* ANetBase) {
  using namespace InstanciateurNetXiTrv;
  return EnregistrerFichierPrincipal(dynamic_cast<TNetBaseMonoFichier*>(ANetBase),
                                     ChoisirClasse(ANetBase, ClasseNetXi<TNetRelationStructureServiceClassePrev>(), {}),
                                     TXiRelationStructureServiceClassePrev::StaticClass(),
                                     u"RELATIONSTRUCTURESERVICECLASSEPREV",
                                     VersionExistence(ANetBase, {20, 0, 0, 0}, {}, {20, 0, 0, 0}));
}
