#include "storage/meetings/NetTableTrv_RelationClasseSessionRencontre.h"

#include "base/BaseXiTrv.h"
#include "datacore/NetBaseMonoFichier.h"
#include "storage/common/InstanciateurNetXiTrv.h"
#include "storage/common/TraductionReferences.h"
#include "tables/structure/TableTrv_Classe.h"
#include "tables/meetings/TableTrv_SessionRencontre.h"

MK_COPIES_STOCKEES(TypeNetRelationClasseSessionRencontre, TypeRelationClasseSessionRencontre);

MK_DEFINIR_CLASSE(TNetRelationClasseSessionRencontre, TNetXiTrv, nullptr)

namespace NetTableTrv_RelationClasseSessionRencontre {

TXiClientServeur_* RelationClasseSessionRencontreTableClasse(TNetXiTrv* ANetXi) {
  TBaseXiTrv* base = InstanciateurNetXiTrv::BaseXiTrvDeTable(ANetXi);
  return base != nullptr ? static_cast<TXiClientServeur_*>(base->XiClasse()) : nullptr;
}

TXiClientServeur_* RelationClasseSessionRencontreTableSessionRencontre(TNetXiTrv* ANetXi) {
  TBaseXiTrv* base = InstanciateurNetXiTrv::BaseXiTrvDeTable(ANetXi);
  return base != nullptr ? static_cast<TXiClientServeur_*>(base->XiSessionRencontre()) : nullptr;
}

// Every stored format of the table reads through here.
template <typename TStocke>
void RelationClasseSessionRencontreLire(TNetXiTrv* ANetXi, const TStocke& ANet,
                                        TypeRelationClasseSessionRencontre& AArticle, IPtr<IResultat>& AErreur) {
  AArticle.Ident = ANet.Ident;
  AArticle.NumeroClasse = IdentVersNumero(RelationClasseSessionRencontreTableClasse(ANetXi), ANet.IdentClasse, true, 0,
                                          false, AErreur, ANetXi->GetXi());
  AArticle.NumeroSession = IdentVersNumero(RelationClasseSessionRencontreTableSessionRencontre(ANetXi),
                                           ANet.IdentSession, true, 0, false, AErreur, ANetXi->GetXi());
}

}  // namespace NetTableTrv_RelationClasseSessionRencontre

void TNetRelationClasseSessionRencontre::ConvertirDepuisNet(const TypeNetRelationClasseSessionRencontre& ANet,
                                                            TypeRelationClasseSessionRencontre& AArticle,
                                                            IPtr<IResultat>& AErreur, uint8_t) {
  AErreur.reset();
  NetTableTrv_RelationClasseSessionRencontre::RelationClasseSessionRencontreLire(this, ANet, AArticle, AErreur);
}

void TNetRelationClasseSessionRencontre::ConvertirVersNet(const TypeRelationClasseSessionRencontre& AArticle,
                                                          TypeNetRelationClasseSessionRencontre& ANet,
                                                          IPtr<IResultat>& AErreur, uint32_t, uint8_t) {
  using namespace NetTableTrv_RelationClasseSessionRencontre;
  AErreur.reset();
  CopierChampsVersNet(AArticle, ANet);
  ANet.IdentClasse = NumeroVersIdent(RelationClasseSessionRencontreTableClasse(this), AArticle.NumeroClasse, true, 0,
                                     false, AErreur, GetXi());
  ANet.IdentSession = NumeroVersIdent(RelationClasseSessionRencontreTableSessionRencontre(this), AArticle.NumeroSession,
                                      true, 0, false, AErreur, GetXi());
}

TNetXi* TInstanciateurRelationClasseSessionRencontre::Instancier(TNetBase* ANetBase) {
  using namespace InstanciateurNetXiTrv;
  const TNetXiClass classe = ChoisirClasse(ANetBase, ClasseNetXi<TNetRelationClasseSessionRencontre>(), {});
  TypeNumerosVersion existence = VersionExistence(ANetBase, {20, 0, 0, 0}, {}, {20, 0, 0, 0});
  return EnregistrerFichierPrincipal(dynamic_cast<TNetBaseMonoFichier*>(ANetBase), classe,
                                     TXiRelationClasseSessionRencontre::StaticClass(),
                                     u"RELATIONCLASSESESSIONRENCONTRE", existence);
}
