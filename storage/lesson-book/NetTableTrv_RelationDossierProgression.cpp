#include "storage/lesson-book/NetTableTrv_RelationDossierProgression.h"

#include "base/BaseXiTrv.h"
#include "datacore/NetBaseMonoFichier.h"
#include "storage/common/InstanciateurNetXiTrv.h"
#include "storage/common/TraductionReferences.h"
#include "tables/lesson-book/TableTrv_DossierProgression.h"

MK_COPIES_STOCKEES(TypeNetRelationDossierProgression, TypeRelationDossierProgression);

MK_DEFINIR_CLASSE(TNetRelationDossierProgression, TNetXiTrv, nullptr)

namespace NetTableTrv_RelationDossierProgression {

TXiClientServeur_* RelationDossierProgressionTableDossierProgression(TNetXiTrv* ANetXi) {
  TBaseXiTrv* base = InstanciateurNetXiTrv::BaseXiTrvDeTable(ANetXi);
  return base != nullptr ? static_cast<TXiClientServeur_*>(base->XiDossierProgression()) : nullptr;
}

// Every stored format of the table reads through here.
template <typename TStocke>
void RelationDossierProgressionLire(TNetXiTrv* ANetXi, const TStocke& ANet, TypeRelationDossierProgression& AArticle,
                                    IPtr<IResultat>& AErreur) {
  AArticle.Ident = ANet.Ident;
  AArticle.NumeroPere = IdentVersNumero(RelationDossierProgressionTableDossierProgression(ANetXi), ANet.IdentPere, true,
                                        0, false, AErreur, ANetXi->GetXi());
  AArticle.NumeroFils = IdentVersNumero(RelationDossierProgressionTableDossierProgression(ANetXi), ANet.IdentFils, true,
                                        0, false, AErreur, ANetXi->GetXi());
  AArticle.Ordre = ANet.Ordre;
}

}  // namespace NetTableTrv_RelationDossierProgression

void TNetRelationDossierProgression::ConvertirDepuisNet(const TypeNetRelationDossierProgression& ANet,
                                                        TypeRelationDossierProgression& AArticle,
                                                        IPtr<IResultat>& AErreur, uint8_t) {
  AErreur.reset();
  NetTableTrv_RelationDossierProgression::RelationDossierProgressionLire(this, ANet, AArticle, AErreur);
}

void TNetRelationDossierProgression::ConvertirVersNet(const TypeRelationDossierProgression& AArticle,
                                                      TypeNetRelationDossierProgression& ANet, IPtr<IResultat>& AErreur,
                                                      uint32_t, uint8_t) {
  using namespace NetTableTrv_RelationDossierProgression;
  AErreur.reset();
  CopierChampsVersNet(AArticle, ANet);
  ANet.IdentPere = NumeroVersIdent(RelationDossierProgressionTableDossierProgression(this), AArticle.NumeroPere, true,
                                   0, false, AErreur, GetXi());
  ANet.IdentFils = NumeroVersIdent(RelationDossierProgressionTableDossierProgression(this), AArticle.NumeroFils, true,
                                   0, false, AErreur, GetXi());
}

TNetXi* TInstanciateurRelationDossierProgression::Instancier(TNetBase* ANetBase) {
  using namespace InstanciateurNetXiTrv;
  const TNetXiClass classe = ChoisirClasse(ANetBase, ClasseNetXi<TNetRelationDossierProgression>(), {});
  TypeNumerosVersion existence = VersionExistence(ANetBase, {20, 0, 0, 0}, {20, 0, 0, 0}, {20, 0, 0, 0});
  // The other product kinds store the table from 20 too.
  const TypeProduitMorvaneKelsa produit = Produit(ANetBase);
  if (produit != PMK_TARVIK && produit != PMK_QEL && produit != PMK_VIRAMEL) existence = {20, 0, 0, 0};
  return EnregistrerFichierPrincipal(dynamic_cast<TNetBaseMonoFichier*>(ANetBase), classe,
                                     TXiRelationDossierProgression::StaticClass(), u"RELATIONDOSSIERPROGRESSION",
                                     existence);
}
