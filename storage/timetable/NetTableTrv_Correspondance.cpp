#include "storage/timetable/NetTableTrv_Correspondance.h"

#include "storage/common/InstanciateurNetXiTrv.h"
#include "storage/common/ValeurEnumerationStockee.h"

MK_COPIES_STOCKEES(TypeNetCorrespondance, TypeCorrespondance);
MK_COPIES_STOCKEES_LECTURE(TypeNetCorrespondanceVLMAvantTarvik, TypeCorrespondance);
MK_COPIES_STOCKEES_LECTURE(TypeNetCorrespondanceVLMAvant11_0_0, TypeCorrespondance);

MK_DEFINIR_CLASSE(TNetCorrespondance, TNetXiTrv, nullptr)
MK_DEFINIR_CLASSE(TNetCorrespondanceVLMAvantTarvik, TNetXiTrv, nullptr)
MK_DEFINIR_CLASSE(TNetCorrespondanceVLMAvant11_0_0, TNetXiTrv, nullptr)

namespace {

TypeCorrespondanceRessourceQeL NetTableTrv_CorrespondanceGenre(TNetXi* ANetXi, IPtr<IResultat>& AErreur,
                                                               uint8_t AGenre) {
  return static_cast<TypeCorrespondanceRessourceQeL>(
      ValeurEnumerationStockee(ANetXi, AErreur, AGenre, GroupeQeL + 1, u"Genre"));
}

}  // namespace

void TNetCorrespondance::ConvertirDepuisNet(const TypeNetCorrespondance& ANet, TypeCorrespondance& AArticle,
                                            IPtr<IResultat>& AErreur, uint8_t) {
  AErreur.reset();
  CopierChampsDepuisNet(ANet, AArticle);
  AArticle.Genre = NetTableTrv_CorrespondanceGenre(this, AErreur, ANet.Genre);
}

void TNetCorrespondanceVLMAvantTarvik::ConvertirDepuisNet(const TypeNetCorrespondanceVLMAvantTarvik& ANet,
                                                          TypeCorrespondance& AArticle, IPtr<IResultat>& AErreur,
                                                          uint8_t) {
  AErreur.reset();
  const TypeChaineCourte25 libelle1 = ANet.Libelle1QeL;
  const TypeChaineCourte25 libelle2 = ANet.Libelle2QeL;
  CopierChampsDepuisNet(ANet, AArticle);
  AArticle.Libelle1QeL = libelle1.EnChaine();
  AArticle.Libelle2QeL = libelle2.EnChaine();
  AArticle.Genre = NetTableTrv_CorrespondanceGenre(this, AErreur, ANet.Genre);
}

void TNetCorrespondanceVLMAvant11_0_0::ConvertirDepuisNet(const TypeNetCorrespondanceVLMAvant11_0_0& ANet,
                                                          TypeCorrespondance& AArticle, IPtr<IResultat>& AErreur,
                                                          uint8_t) {
  AErreur.reset();
  CopierChampsDepuisNet(ANet, AArticle);
  AArticle.Genre = NetTableTrv_CorrespondanceGenre(this, AErreur, ANet.Genre);
}

TNetXi* TInstanciateurCorrespondance::Instancier(TNetBase* ANetBase) {
  using namespace InstanciateurNetXiTrv;
  const TNetXiClass classe =
      ChoisirClasse(ANetBase, ClasseNetXi<TNetCorrespondance>(),
                    {FormatAncien(PMK_VIRAMEL, {11}, ClasseNetXi<TNetCorrespondanceVLMAvant11_0_0>()),
                     FormatAncien(PMK_VIRAMEL, {20}, ClasseNetXi<TNetCorrespondanceVLMAvantTarvik>())});
  return Enregistrer(ANetBase, classe, TXiCorrespondance::StaticClass(), u"CORRESPONDANCE", u".COR",
                     VersionExistence(ANetBase, {20, 0, 0, 0}, {20, 0, 0, 0}, {}));
}
