#include "storage/forecast/NetTableTrv_RelationServicePrevisionnelMatiereMEF.h"

#include "base/BaseXiTrv.h"
#include "datacore/NetBaseMonoFichier.h"
#include "storage/common/InstanciateurNetXiTrv.h"
#include "storage/common/TraductionReferences.h"
#include "tables/forecast/TableTrv_RelationMatiereMEF.h"
#include "tables/forecast/TableTrv_ServicePrevisionnel.h"

MK_DEFINIR_CLASSE(TNetRelationServicePrevisionnelMatiereMEF, TNetXiTrv, nullptr)

namespace {

TXiClientServeur_* NetTableTrv_RelationServicePrevisionnelMatiereMEFServices(TNetXiTrv* ANetXi) {
  TBaseXiTrv* base = InstanciateurNetXiTrv::BaseXiTrvDeTable(ANetXi);
  return base != nullptr ? static_cast<TXiClientServeur_*>(base->XiServicePrevisionnel()) : nullptr;
}

TXiClientServeur_* NetTableTrv_RelationServicePrevisionnelMatiereMEFRelationsMatiereMEF(TNetXiTrv* ANetXi) {
  TBaseXiTrv* base = InstanciateurNetXiTrv::BaseXiTrvDeTable(ANetXi);
  return base != nullptr ? static_cast<TXiClientServeur_*>(base->XiRelationMatiereMEF()) : nullptr;
}

}  // namespace

void TNetRelationServicePrevisionnelMatiereMEF::ConvertirDepuisNet(
    const TypeNetRelationServicePrevisionnelMatiereMEF& ANet, TypeRelationServicePrevisionnelMatiereMEF& AArticle,
    IPtr<IResultat>& AErreur, uint8_t) {
  AErreur.reset();
  AArticle.Ident = ANet.Ident;
  AArticle.NumeroServicePrev = IdentVersNumero(NetTableTrv_RelationServicePrevisionnelMatiereMEFServices(this),
                                               ANet.IdentServicePrev, true, 0, false, AErreur, GetXi());
  AArticle.NumeroRelationMatiereMEF =
      IdentVersNumero(NetTableTrv_RelationServicePrevisionnelMatiereMEFRelationsMatiereMEF(this),
                      ANet.IdentRelationMatiereMEF, true, 0, false, AErreur, GetXi());
}

void TNetRelationServicePrevisionnelMatiereMEF::ConvertirVersNet(
    const TypeRelationServicePrevisionnelMatiereMEF& AArticle, TypeNetRelationServicePrevisionnelMatiereMEF& ANet,
    IPtr<IResultat>& AErreur, uint32_t, uint8_t) {
  AErreur.reset();
  ANet.Ident = AArticle.Ident;
  ANet.IdentServicePrev = NumeroVersIdent(NetTableTrv_RelationServicePrevisionnelMatiereMEFServices(this),
                                          AArticle.NumeroServicePrev, true, 0, false, AErreur, GetXi());
  ANet.IdentRelationMatiereMEF =
      NumeroVersIdent(NetTableTrv_RelationServicePrevisionnelMatiereMEFRelationsMatiereMEF(this),
                      AArticle.NumeroRelationMatiereMEF, true, 0, false, AErreur, GetXi());
}

TNetXi* TInstanciateurRelationServicePrevisionnelMatiereMEF::Instancier(TNetBase* ANetBase) {
  using namespace InstanciateurNetXiTrv;
  return EnregistrerFichierPrincipal(
      dynamic_cast<TNetBaseMonoFichier*>(ANetBase),
      ChoisirClasse(ANetBase, ClasseNetXi<TNetRelationServicePrevisionnelMatiereMEF>(), {}),
      TXiRelationServicePrevisionnelMatiereMEF::StaticClass(), u"RELATIONSERVICEPREVISIONNELMATIEREMEF",
      VersionExistence(ANetBase, {20, 0, 0, 0}, {}, {20, 0, 0, 0}));
}
