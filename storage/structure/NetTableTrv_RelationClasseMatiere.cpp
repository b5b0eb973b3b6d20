#include "storage/structure/NetTableTrv_RelationClasseMatiere.h"

#include "base/BaseXiTrv.h"
#include "datacore/NetBaseMonoFichier.h"
#include "storage/common/InstanciateurNetXiTrv.h"
#include "storage/common/TraductionReferences.h"
#include "tables/structure/TableTrv_Classe.h"
#include "tables/structure/TableTrv_Matiere.h"

MK_COPIES_STOCKEES(TypeNetRelationClasseMatiere, TypeRelationClasseMatiere);

MK_DEFINIR_CLASSE(TNetRelationClasseMatiere, TNetXiTrv, nullptr)

namespace NetTableTrv_RelationClasseMatiere {

TXiClientServeur_* RelationClasseMatiereTableClasse(TNetXiTrv* ANetXi) {
  TBaseXiTrv* base = InstanciateurNetXiTrv::BaseXiTrvDeTable(ANetXi);
  return base != nullptr ? static_cast<TXiClientServeur_*>(base->XiClasse()) : nullptr;
}

TXiClientServeur_* RelationClasseMatiereTableMatiere(TNetXiTrv* ANetXi) {
  TBaseXiTrv* base = InstanciateurNetXiTrv::BaseXiTrvDeTable(ANetXi);
  return base != nullptr ? static_cast<TXiClientServeur_*>(base->XiMatiere()) : nullptr;
}

// Every stored format of the table reads through here.
template <typename TStocke>
void RelationClasseMatiereLire(TNetXiTrv* ANetXi, const TStocke& ANet, TypeRelationClasseMatiere& AArticle,
                               IPtr<IResultat>& AErreur) {
  AArticle.Ident = ANet.Ident;
  AArticle.NumeroClasse = IdentVersNumero(RelationClasseMatiereTableClasse(ANetXi), ANet.IdentClasse, true, 0, false,
                                          AErreur, ANetXi->GetXi());
  AArticle.NumeroMatiere = IdentVersNumero(RelationClasseMatiereTableMatiere(ANetXi), ANet.IdentMatiere, true, 0, false,
                                           AErreur, ANetXi->GetXi());
  AArticle.Poids = ANet.Poids;
}

}  // namespace NetTableTrv_RelationClasseMatiere

void TNetRelationClasseMatiere::ConvertirDepuisNet(const TypeNetRelationClasseMatiere& ANet,
                                                   TypeRelationClasseMatiere& AArticle, IPtr<IResultat>& AErreur,
                                                   uint8_t) {
  AErreur.reset();
  NetTableTrv_RelationClasseMatiere::RelationClasseMatiereLire(this, ANet, AArticle, AErreur);
}

void TNetRelationClasseMatiere::ConvertirVersNet(const TypeRelationClasseMatiere& AArticle,
                                                 TypeNetRelationClasseMatiere& ANet, IPtr<IResultat>& AErreur, uint32_t,
                                                 uint8_t) {
  using namespace NetTableTrv_RelationClasseMatiere;
  AErreur.reset();
  CopierChampsVersNet(AArticle, ANet);
  ANet.IdentClasse =
      NumeroVersIdent(RelationClasseMatiereTableClasse(this), AArticle.NumeroClasse, true, 0, false, AErreur, GetXi());
  ANet.IdentMatiere = NumeroVersIdent(RelationClasseMatiereTableMatiere(this), AArticle.NumeroMatiere, true, 0, false,
                                      AErreur, GetXi());
}

TNetXi* TInstanciateurRelationClasseMatiere::Instancier(TNetBase* ANetBase) {
  using namespace InstanciateurNetXiTrv;
  const TNetXiClass classe = ChoisirClasse(ANetBase, ClasseNetXi<TNetRelationClasseMatiere>(), {});
  TypeNumerosVersion existence = VersionExistence(ANetBase, {20, 0, 0, 0}, {}, {20, 0, 0, 0});
  return EnregistrerFichierPrincipal(dynamic_cast<TNetBaseMonoFichier*>(ANetBase), classe,
                                     TXiRelationClasseMatiere::StaticClass(), u"RELATIONCLASSEMATIERE", existence);
}
