#include "storage/administrative-import/NetTableTrv_RelationMatiereEleveGEP.h"

#include "base/BaseXiTrv.h"
#include "datacore/NetBaseMonoFichier.h"
#include "storage/common/InstanciateurNetXiTrv.h"
#include "storage/common/TraductionReferences.h"
#include "tables/administrative-import/TableTrv_EleveGEP.h"
#include "tables/administrative-import/TableTrv_MatiereGEP.h"

MK_COPIES_STOCKEES(TypeNetRelationMatiereEleveGEP, TypeRelationMatiereEleveGEP);

MK_DEFINIR_CLASSE(TNetRelationMatiereEleveGEP, TNetXiTrv, nullptr)

namespace {

TXiClientServeur_* NetTableTrv_RelationMatiereEleveGEPEleves(TNetXiTrv* ANetXi) {
  TBaseXiTrv* base = InstanciateurNetXiTrv::BaseXiTrvDeTable(ANetXi);
  return base != nullptr ? static_cast<TXiClientServeur_*>(base->XiEleveGEP()) : nullptr;
}

TXiClientServeur_* NetTableTrv_RelationMatiereEleveGEPMatieres(TNetXiTrv* ANetXi) {
  TBaseXiTrv* base = InstanciateurNetXiTrv::BaseXiTrvDeTable(ANetXi);
  return base != nullptr ? static_cast<TXiClientServeur_*>(base->XiMatiereGEP()) : nullptr;
}

}  // namespace

void TNetRelationMatiereEleveGEP::ConvertirDepuisNet(const TypeNetRelationMatiereEleveGEP& ANet,
                                                     TypeRelationMatiereEleveGEP& AArticle, IPtr<IResultat>& AErreur,
                                                     uint8_t) {
  AErreur.reset();
  CopierChampsDepuisNet(ANet, AArticle);
  AArticle.NumeroEleveGEP = IdentVersNumero(NetTableTrv_RelationMatiereEleveGEPEleves(this), ANet.IdentEleveGEP, true,
                                            0, false, AErreur, GetXi());
  AArticle.NumeroMatiereGEP = IdentVersNumero(NetTableTrv_RelationMatiereEleveGEPMatieres(this), ANet.IdentMatiereGEP,
                                              true, 0, false, AErreur, GetXi());
}

void TNetRelationMatiereEleveGEP::ConvertirVersNet(const TypeRelationMatiereEleveGEP& AArticle,
                                                   TypeNetRelationMatiereEleveGEP& ANet, IPtr<IResultat>& AErreur,
                                                   uint32_t, uint8_t) {
  AErreur.reset();
  CopierChampsVersNet(AArticle, ANet);
  ANet.IdentEleveGEP = NumeroVersIdent(NetTableTrv_RelationMatiereEleveGEPEleves(this), AArticle.NumeroEleveGEP, true,
                                       0, false, AErreur, GetXi());
  ANet.IdentMatiereGEP = NumeroVersIdent(NetTableTrv_RelationMatiereEleveGEPMatieres(this), AArticle.NumeroMatiereGEP,
                                         true, 0, false, AErreur, GetXi());
}

TNetXi* TInstanciateurRelationMatiereEleveGEP::Instancier(TNetBase* ANetBase) {
  using namespace InstanciateurNetXiTrv;
  return EnregistrerFichierPrincipal(dynamic_cast<TNetBaseMonoFichier*>(ANetBase),
                                     ClasseNetXi<TNetRelationMatiereEleveGEP>(),
                                     TXiRelationMatiereEleveGEP::StaticClass(), u"RELATIONMATIEREELEVEGEP",
                                     VersionExistence(ANetBase, {20, 0, 0, 0}, {}, {20, 0, 0, 0}));
}
