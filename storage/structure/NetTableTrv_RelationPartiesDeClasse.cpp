#include "storage/structure/NetTableTrv_RelationPartiesDeClasse.h"

#include "base/BaseXiTrv.h"
#include "datacore/NetBaseMonoFichier.h"
#include "storage/common/InstanciateurNetXiTrv.h"
#include "storage/common/TraductionReferences.h"
#include "tables/structure/TableTrv_PartieDeClasse.h"

MK_COPIES_STOCKEES(TypeNetRelationPartiesDeClasse, TypeRelationPartiesDeClasse);

MK_DEFINIR_CLASSE(TNetRelationPartiesDeClasse, TNetXiTrv, nullptr)

namespace {

TXiClientServeur_* NetTableTrv_RelationPartiesDeClasseParties(TNetXiTrv* ANetXi) {
  auto* base = dynamic_cast<TBaseXiTrv*>(ANetXi->GetBaseXiTrv());
  return base != nullptr ? static_cast<TXiClientServeur_*>(base->XiPartieDeClasse()) : nullptr;
}

}  // namespace

void TNetRelationPartiesDeClasse::ConvertirDepuisNet(const TypeNetRelationPartiesDeClasse& ANet,
                                                     TypeRelationPartiesDeClasse& AArticle, IPtr<IResultat>& AErreur,
                                                     uint8_t) {
  AErreur.reset();
  CopierChampsDepuisNet(ANet, AArticle);
  AArticle.NumeroPartie1 = IdentVersNumero(NetTableTrv_RelationPartiesDeClasseParties(this), ANet.IdentPartie1, true,
                                           0, false, AErreur, GetXi());
  AArticle.NumeroPartie2 = IdentVersNumero(NetTableTrv_RelationPartiesDeClasseParties(this), ANet.IdentPartie2, true,
                                           0, false, AErreur, GetXi());
}

void TNetRelationPartiesDeClasse::ConvertirVersNet(const TypeRelationPartiesDeClasse& AArticle,
                                                   TypeNetRelationPartiesDeClasse& ANet, IPtr<IResultat>& AErreur,
                                                   uint32_t, uint8_t) {
  AErreur.reset();
  CopierChampsVersNet(AArticle, ANet);
  ANet.IdentPartie1 = NumeroVersIdent(NetTableTrv_RelationPartiesDeClasseParties(this), AArticle.NumeroPartie1, true,
                                      0, false, AErreur, GetXi());
  ANet.IdentPartie2 = NumeroVersIdent(NetTableTrv_RelationPartiesDeClasseParties(this), AArticle.NumeroPartie2, true,
                                      0, false, AErreur, GetXi());
}

TNetXi* TInstanciateurRelationPartiesDeClasse::Instancier(TNetBase* ANetBase) {
  using namespace InstanciateurNetXiTrv;
  return EnregistrerFichierPrincipal(dynamic_cast<TNetBaseMonoFichier*>(ANetBase),
                                     ClasseNetXi<TNetRelationPartiesDeClasse>(),
                                     TXiRelationPartiesDeClasse::StaticClass(), u"RELATIONPARTIESDECLASSE",
                                     VersionExistence(ANetBase, {20, 0, 0, 0}, {}, {20, 0, 0, 0}));
}
