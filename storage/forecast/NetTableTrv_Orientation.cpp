#include "storage/forecast/NetTableTrv_Orientation.h"

#include "base/BaseXiTrv.h"
#include "foundation/LectureNonAlignee.h"
#include "storage/common/InstanciateurNetXiTrv.h"
#include "storage/forecast/ServiceTrv_RelationOrientationNiveau.h"
#include "storage/common/TypeNetCommande.h"
#include "storage/common/ValeurEnumerationStockee.h"

MK_COPIES_STOCKEES(TypeNetOrientation, TypeOrientation);
MK_COPIES_STOCKEES_LECTURE(TypeNetOrientationTrvAvant2000, TypeOrientation);
MK_COPIES_STOCKEES_LECTURE(TypeNetOrientationVLMAvant11_0_0, TypeOrientation);

MK_DEFINIR_CLASSE(TNetOrientation, TNetXiTrv, nullptr)
MK_DEFINIR_CLASSE(TNetOrientationTrvAvant2000, TNetXiTrv, nullptr)
MK_DEFINIR_CLASSE(TNetOrientationVLMAvant11_0_0, TNetXiTrv, nullptr)
MK_DEFINIR_CLASSE(TGestionnaireArticlesInitiauxOrientation, TGestionnaireArticlesInitiauxTarvik, nullptr)

namespace {

bool NetTableTrv_OrientationSuppression(uint8_t AGenre) { return NetCommandeDeGenre(AGenre) == TypeNetCommande::S; }

TypeCycle NetTableTrv_OrientationCycle(TNetXi* ANetXi, IPtr<IResultat>& AErreur, TypeCycle ACycle) {
  return static_cast<TypeCycle>(
      ValeurEnumerationStockee(ANetXi, AErreur, static_cast<uint8_t>(ACycle), CycleLong + 1, u"Cycle"));
}

}  // namespace

void TNetOrientation::ConvertirDepuisNet(const TypeNetOrientation& ANet, TypeOrientation& AArticle,
                                         IPtr<IResultat>& AErreur, uint8_t AGenre) {
  AErreur.reset();
  if (NetTableTrv_OrientationSuppression(AGenre)) return;
  CopierChampsDepuisNet(ANet, AArticle);
  AArticle.Cycle = NetTableTrv_OrientationCycle(this, AErreur, ANet.Cycle);
}

void TNetOrientation::ConvertirVersNet(const TypeOrientation& AArticle, TypeNetOrientation& ANet,
                                       IPtr<IResultat>& AErreur, uint32_t, uint8_t AGenre) {
  AErreur.reset();
  if (NetTableTrv_OrientationSuppression(AGenre)) return;
  CopierChampsVersNet(AArticle, ANet);
}

void TNetOrientationTrvAvant2000::ConvertirDepuisNet(const TypeNetOrientationTrvAvant2000& ANet,
                                                     TypeOrientation& AArticle, IPtr<IResultat>& AErreur, uint8_t) {
  AErreur.reset();
  CopierChampsDepuisNet(ANet, AArticle);
  AArticle.Libelle = LireNonAligne<TypeChaineCourte12>(reinterpret_cast<const uint8_t*>(&ANet) +
                                                       offsetof(TypeNetOrientationTrvAvant2000, Libelle))
                         .EnChaine();
  AArticle.Cycle = NetTableTrv_OrientationCycle(this, AErreur, ANet.Cycle);
}

void TNetOrientationVLMAvant11_0_0::ConvertirDepuisNet(const TypeNetOrientationVLMAvant11_0_0& ANet,
                                                       TypeOrientation& AArticle, IPtr<IResultat>& AErreur,
                                                       uint8_t AGenre) {
  AErreur.reset();
  if (NetTableTrv_OrientationSuppression(AGenre)) return;
  CopierChampsDepuisNet(ANet, AArticle);
  AArticle.Cycle = NetTableTrv_OrientationCycle(this, AErreur, ANet.Cycle);
}

void TGestionnaireArticlesInitiauxOrientation::InitialiserArticlesParDefaut(uint32_t ANbArticles) {
  TGestionnaireArticlesInitiauxTarvik::InitialiserArticlesParDefaut(ANbArticles);
  if (ANbArticles == 0) ServiceTrv_RelationOrientationNiveau::ChargerOrientationsParDefaut(GetBaseXiTrv());
}

TNetXi* TInstanciateurOrientation::Instancier(TNetBase* ANetBase) {
  using namespace InstanciateurNetXiTrv;
  TNetXiClass classe = ChoisirClasse(ANetBase, ClasseNetXi<TNetOrientation>(),
                                     {FormatAncien(PMK_VIRAMEL, {11}, ClasseNetXi<TNetOrientationVLMAvant11_0_0>())});
  if (classe == ClasseNetXi<TNetOrientation>() && VersionInferieure(ANetBase, {20}))
    classe = ClasseNetXi<TNetOrientationTrvAvant2000>();
  TNetXi* netXi = Enregistrer(ANetBase, classe, TXiOrientation::StaticClass(), u"ORIENTATION", u".ORI",
                              VersionExistence(ANetBase, {20, 0, 0, 0}, {16, 0, 0, 0}, {}));
  if (ANetBase != nullptr && ANetBase->GetBaseXi() != nullptr)
    DeclarerGestionnaire(ANetBase, TXiOrientation::StaticClass(),
                         new TGestionnaireArticlesInitiauxOrientation(ANetBase->GetBaseXi()));
  return netXi;
}
