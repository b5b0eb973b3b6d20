#include "storage/forecast/NetTableTrv_RelationProfesseurPrevisionnel.h"

#include "base/BaseXiTrv.h"
#include "datacore/NetBaseMonoFichier.h"
#include "storage/common/InstanciateurNetXiTrv.h"
#include "storage/common/TraductionReferences.h"
#include "tables/forecast/TableTrv_ProfesseurPrevisionnel.h"

MK_COPIES_STOCKEES(TypeNetRelationProfesseurPrevisionnel, TypeRelationProfesseurPrevisionnel);

MK_DEFINIR_CLASSE(TNetRelationProfesseurPrevisionnel, TNetXiTrv, nullptr)

namespace {

TXiClientServeur_* NetTableTrv_RelationProfesseurPrevisionnelProfesseurs(TNetXiTrv* ANetXi) {
  TBaseXiTrv* base = InstanciateurNetXiTrv::BaseXiTrvDeTable(ANetXi);
  return base != nullptr ? static_cast<TXiClientServeur_*>(base->XiProfesseurPrevisionnel()) : nullptr;
}

}  // namespace

void TNetRelationProfesseurPrevisionnel::ConvertirDepuisNet(const TypeNetRelationProfesseurPrevisionnel& ANet,
                                                            TypeRelationProfesseurPrevisionnel& AArticle,
                                                            IPtr<IResultat>& AErreur, uint8_t) {
  AErreur.reset();
  CopierChampsDepuisNet(ANet, AArticle);
  AArticle.NumeroPere = IdentVersNumero(NetTableTrv_RelationProfesseurPrevisionnelProfesseurs(this), ANet.IdentPere,
                                        true, 0, false, AErreur, GetXi());
  AArticle.NumeroFils = IdentVersNumero(NetTableTrv_RelationProfesseurPrevisionnelProfesseurs(this), ANet.IdentFils,
                                        true, 0, false, AErreur, GetXi());
}

void TNetRelationProfesseurPrevisionnel::ConvertirVersNet(const TypeRelationProfesseurPrevisionnel& AArticle,
                                                          TypeNetRelationProfesseurPrevisionnel& ANet,
                                                          IPtr<IResultat>& AErreur, uint32_t, uint8_t) {
  AErreur.reset();
  CopierChampsVersNet(AArticle, ANet);
  ANet.IdentPere = NumeroVersIdent(NetTableTrv_RelationProfesseurPrevisionnelProfesseurs(this), AArticle.NumeroPere,
                                   true, 0, false, AErreur, GetXi());
  ANet.IdentFils = NumeroVersIdent(NetTableTrv_RelationProfesseurPrevisionnelProfesseurs(this), AArticle.NumeroFils,
                                   true, 0, false, AErreur, GetXi());
}

TNetXi* TInstanciateurRelationProfesseurPrevisionnel::Instancier(TNetBase* ANetBase) {
  using namespace InstanciateurNetXiTrv;
  return EnregistrerFichierPrincipal(dynamic_cast<TNetBaseMonoFichier*>(ANetBase),
                                     ChoisirClasse(ANetBase, ClasseNetXi<TNetRelationProfesseurPrevisionnel>(), {}),
                                     TXiRelationProfesseurPrevisionnel::StaticClass(),
                                     u"RELATIONPROFESSEURPREVISIONNEL",
                                     VersionExistence(ANetBase, {20, 0, 0, 0}, {}, {20, 0, 0, 0}));
}
