#include "storage/administrative-import/NetTableTrv_RelationGroupeEleveGEP.h"

#include "base/BaseXiTrv.h"
#include "datacore/NetBaseMonoFichier.h"
#include "storage/common/InstanciateurNetXiTrv.h"
#include "storage/common/TraductionReferences.h"
#include "tables/administrative-import/TableTrv_EleveGEP.h"
#include "tables/administrative-import/TableTrv_GroupeGEP.h"

MK_COPIES_STOCKEES(TypeNetRelationGroupeEleveGEP, TypeRelationGroupeEleveGEP);

MK_DEFINIR_CLASSE(TNetRelationGroupeEleveGEP, TNetXiTrv, nullptr)

namespace {

TXiClientServeur_* NetTableTrv_RelationGroupeEleveGEPEleves(TNetXiTrv* ANetXi) {
  auto* base = dynamic_cast<TBaseXiTrv*>(ANetXi->GetBaseXiTrv());
  return base != nullptr ? static_cast<TXiClientServeur_*>(base->XiEleveGEP()) : nullptr;
}

TXiClientServeur_* NetTableTrv_RelationGroupeEleveGEPGroupes(TNetXiTrv* ANetXi) {
  auto* base = dynamic_cast<TBaseXiTrv*>(ANetXi->GetBaseXiTrv());
  return base != nullptr ? static_cast<TXiClientServeur_*>(base->XiGroupeGEP()) : nullptr;
}

}  // namespace

void TNetRelationGroupeEleveGEP::ConvertirDepuisNet(const TypeNetRelationGroupeEleveGEP& ANet,
                                                    TypeRelationGroupeEleveGEP& AArticle, IPtr<IResultat>& AErreur,
                                                    uint8_t) {
  AErreur.reset();
  CopierChampsDepuisNet(ANet, AArticle);
  AArticle.NumeroEleveGEP = IdentVersNumero(NetTableTrv_RelationGroupeEleveGEPEleves(this), ANet.IdentEleveGEP, true,
                                            0, false, AErreur, GetXi());
  AArticle.NumeroGroupeGEP = IdentVersNumero(NetTableTrv_RelationGroupeEleveGEPGroupes(this), ANet.IdentGroupeGEP,
                                             true, 0, false, AErreur, GetXi());
}

void TNetRelationGroupeEleveGEP::ConvertirVersNet(const TypeRelationGroupeEleveGEP& AArticle,
                                                  TypeNetRelationGroupeEleveGEP& ANet, IPtr<IResultat>& AErreur,
                                                  uint32_t, uint8_t) {
  AErreur.reset();
  CopierChampsVersNet(AArticle, ANet);
  ANet.IdentEleveGEP = NumeroVersIdent(NetTableTrv_RelationGroupeEleveGEPEleves(this), AArticle.NumeroEleveGEP, true,
                                       0, false, AErreur, GetXi());
  ANet.IdentGroupeGEP = NumeroVersIdent(NetTableTrv_RelationGroupeEleveGEPGroupes(this), AArticle.NumeroGroupeGEP,
                                        true, 0, false, AErreur, GetXi());
}

TNetXi* TInstanciateurRelationGroupeEleveGEP::Instancier(TNetBase* ANetBase) {
  using namespace InstanciateurNetXiTrv;
  return EnregistrerFichierPrincipal(dynamic_cast<TNetBaseMonoFichier*>(ANetBase),
                                     ClasseNetXi<TNetRelationGroupeEleveGEP>(),
                                     TXiRelationGroupeEleveGEP::StaticClass(), u"RELATIONGROUPEELEVEGEP",
                                     VersionExistence(ANetBase, {20, 0, 0, 0}, {}, {20, 0, 0, 0}));
}
