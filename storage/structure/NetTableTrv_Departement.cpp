#include "storage/structure/NetTableTrv_Departement.h"

#include "foundation/LectureNonAlignee.h"
#include "storage/common/InstanciateurNetXiTrv.h"

MK_COPIES_STOCKEES(TypeNetDepartement, TypeDepartement);
MK_COPIES_STOCKEES_LECTURE(TypeNetDepartementTrvAvant2000, TypeDepartement);
MK_COPIES_STOCKEES_LECTURE(TypeNetDepartementVLMAvantTarvik, TypeDepartement);
MK_COPIES_STOCKEES_LECTURE(TypeNetDepartementVLMAvant11_0_0, TypeDepartement);

MK_DEFINIR_CLASSE(TNetDepartement, TNetXiTrv, nullptr)
MK_DEFINIR_CLASSE(TNetDepartementTrvAvant2000, TNetXiTrv, nullptr)
MK_DEFINIR_CLASSE(TNetDepartementVLMAvantTarvik, TNetXiTrv, nullptr)
MK_DEFINIR_CLASSE(TNetDepartementVLMAvant11_0_0, TNetXiTrv, nullptr)

namespace NetTableTrv_Departement {

template <class TChamp, class TStocke>
Chaine Texte(const TStocke& ANet, size_t AOffset) {
  return LireNonAligne<TChamp>(reinterpret_cast<const uint8_t*>(&ANet) + AOffset).EnChaine();
}

}  // namespace NetTableTrv_Departement

void TNetDepartementTrvAvant2000::ConvertirDepuisNet(const TypeNetDepartementTrvAvant2000& ANet,
                                                     TypeDepartement& AArticle, IPtr<IResultat>& AErreur, uint8_t) {
  using NetTableTrv_Departement::Texte;
  AErreur.reset();
  CopierChampsDepuisNet(ANet, AArticle);
  AArticle.Code = Texte<TypeChaineCourte3>(ANet, offsetof(TypeNetDepartementTrvAvant2000, Code));
  AArticle.Libelle = Texte<TypeChaineCourte30>(ANet, offsetof(TypeNetDepartementTrvAvant2000, Libelle));
}

void TNetDepartementVLMAvantTarvik::ConvertirDepuisNet(const TypeNetDepartementVLMAvantTarvik& ANet,
                                                       TypeDepartement& AArticle, IPtr<IResultat>& AErreur, uint8_t) {
  using NetTableTrv_Departement::Texte;
  AErreur.reset();
  CopierChampsDepuisNet(ANet, AArticle);
  AArticle.Code =
      TXiDepartement::FormaterCode(Texte<TypeChaineCourte2>(ANet, offsetof(TypeNetDepartementVLMAvantTarvik, Numero)));
  AArticle.Libelle = Texte<TypeChaineCourte30>(ANet, offsetof(TypeNetDepartementVLMAvantTarvik, Libelle));
}

void TNetDepartementVLMAvant11_0_0::ConvertirDepuisNet(const TypeNetDepartementVLMAvant11_0_0& ANet,
                                                       TypeDepartement& AArticle, IPtr<IResultat>& AErreur, uint8_t) {
  AErreur.reset();
  CopierChampsDepuisNet(ANet, AArticle);
  AArticle.Code = TXiDepartement::FormaterCode(ANet.Numero.EnChaine());
}

TNetXi* TInstanciateurDepartement::Instancier(TNetBase* ANetBase) {
  using namespace InstanciateurNetXiTrv;
  const TNetXiClass courante =
      VersionInferieure(ANetBase, {20}) ? ClasseNetXi<TNetDepartementTrvAvant2000>() : ClasseNetXi<TNetDepartement>();
  const TNetXiClass classe =
      ChoisirClasse(ANetBase, courante,
                    {FormatAncien(PMK_VIRAMEL, {11}, ClasseNetXi<TNetDepartementVLMAvant11_0_0>()),
                     FormatAncien(PMK_VIRAMEL, {12}, ClasseNetXi<TNetDepartementVLMAvantTarvik>())});
  return Enregistrer(ANetBase, classe, TXiDepartement::StaticClass(), u"DEPARTEMENT", u".DEP",
                     VersionExistence(ANetBase, {20, 0, 0, 0}, {16, 0, 0, 0}, {}));
}
