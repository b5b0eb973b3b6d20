#include "storage/forecast/NetTableTrv_RelationStructureMatiereMEF.h"

#include "base/BaseXiTrv.h"
#include "datacore/NetBaseMonoFichier.h"
#include "storage/common/InstanciateurNetXiTrv.h"
#include "storage/common/TraductionReferences.h"
#include "tables/forecast/TableTrv_RelationMatiereMEF.h"
#include "tables/forecast/TableTrv_StructurePRV.h"

MK_COPIES_STOCKEES(TypeNetRelationStructureMatiereMEF, TypeRelationStructureMatiereMEF);

MK_DEFINIR_CLASSE(TNetRelationStructureMatiereMEF, TNetXiTrv, nullptr)

namespace {

TXiClientServeur_* NetTableTrv_RelationStructureMatiereMEFStructures(TNetXiTrv* ANetXi) {
  TBaseXiTrv* base = InstanciateurNetXiTrv::BaseXiTrvDeTable(ANetXi);
  return base != nullptr ? static_cast<TXiClientServeur_*>(base->XiStructurePRV()) : nullptr;
}

TXiClientServeur_* NetTableTrv_RelationStructureMatiereMEFRelationsMatiereMEF(TNetXiTrv* ANetXi) {
  TBaseXiTrv* base = InstanciateurNetXiTrv::BaseXiTrvDeTable(ANetXi);
  return base != nullptr ? static_cast<TXiClientServeur_*>(base->XiRelationMatiereMEF()) : nullptr;
}

}  // namespace

void TNetRelationStructureMatiereMEF::ConvertirDepuisNet(const TypeNetRelationStructureMatiereMEF& ANet,
                                                         TypeRelationStructureMatiereMEF& AArticle,
                                                         IPtr<IResultat>& AErreur, uint8_t) {
  AErreur.reset();
  CopierChampsDepuisNet(ANet, AArticle);
  AArticle.NumeroStructure = IdentVersNumero(NetTableTrv_RelationStructureMatiereMEFStructures(this),
                                             ANet.IdentStructure, true, 0, false, AErreur, GetXi());
  AArticle.NumeroRelationMatiereMEF = IdentVersNumero(NetTableTrv_RelationStructureMatiereMEFRelationsMatiereMEF(this),
                                                      ANet.IdentRelationMatiereMef, true, 0, false, AErreur, GetXi());
}

void TNetRelationStructureMatiereMEF::ConvertirVersNet(const TypeRelationStructureMatiereMEF& AArticle,
                                                       TypeNetRelationStructureMatiereMEF& ANet,
                                                       IPtr<IResultat>& AErreur, uint32_t, uint8_t) {
  AErreur.reset();
  CopierChampsVersNet(AArticle, ANet);
  ANet.IdentStructure = NumeroVersIdent(NetTableTrv_RelationStructureMatiereMEFStructures(this),
                                        AArticle.NumeroStructure, true, 0, false, AErreur, GetXi());
  ANet.IdentRelationMatiereMef = NumeroVersIdent(NetTableTrv_RelationStructureMatiereMEFRelationsMatiereMEF(this),
                                                 AArticle.NumeroRelationMatiereMEF, true, 0, false, AErreur, GetXi());
}

TNetXi* TInstanciateurRelationStructureMatiereMEF::Instancier(TNetBase* ANetBase) {
  using namespace InstanciateurNetXiTrv;
  return EnregistrerFichierPrincipal(dynamic_cast<TNetBaseMonoFichier*>(ANetBase),
                                     ChoisirClasse(ANetBase, ClasseNetXi<TNetRelationStructureMatiereMEF>(), {}),
                                     TXiRelationStructureMatiereMEF::StaticClass(), u"RELATIONSTRUCTUREMATIEREMEF",
                                     VersionExistence(ANetBase, {20, 0, 0, 0}, {}, {20, 0, 0, 0}));
}
