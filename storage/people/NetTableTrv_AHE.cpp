#include "storage/people/NetTableTrv_AHE.h"

#include "datacore/NetBaseMonoFichier.h"
#include "foundation/LectureNonAlignee.h"
#include "storage/common/InstanciateurNetXiTrv.h"
#include "storage/common/ValeurEnumerationStockee.h"

MK_COPIES_STOCKEES(TypeNetAHE, TypeAHE);
MK_COPIES_STOCKEES_LECTURE(TypeNetAHETRVAvant20_0_0, TypeAHE);

MK_DEFINIR_CLASSE(TNetAHE, TNetXiTrv, nullptr)
MK_DEFINIR_CLASSE(TNetAHETRVAvant20_0_0, TNetXiTrv, nullptr)

namespace NetTableTrv_AHE {

template <class TChamp>
Chaine Texte(const TypeNetAHETRVAvant20_0_0& ANet, size_t AOffset) {
  return LireNonAligne<TChamp>(reinterpret_cast<const uint8_t*>(&ANet) + AOffset).EnChaine();
}

TypeGenreAHE Genre(TNetXi* ANetXi, IPtr<IResultat>& AErreur, TypeGenreAHE AGenre) {
  return static_cast<TypeGenreAHE>(
      ValeurEnumerationStockee(ANetXi, AErreur, static_cast<uint8_t>(AGenre), 2, u"Genre"));
}

}  // namespace NetTableTrv_AHE

void TNetAHE::ConvertirDepuisNet(const TypeNetAHE& ANet, TypeAHE& AArticle, IPtr<IResultat>& AErreur, uint8_t) {
  AErreur.reset();
  CopierChampsDepuisNet(ANet, AArticle);
  AArticle.Genre = NetTableTrv_AHE::Genre(this, AErreur, ANet.Genre);
}

void TNetAHETRVAvant20_0_0::ConvertirDepuisNet(const TypeNetAHETRVAvant20_0_0& ANet, TypeAHE& AArticle,
                                               IPtr<IResultat>& AErreur, uint8_t) {
  using namespace NetTableTrv_AHE;
  AErreur.reset();
  CopierChampsDepuisNet(ANet, AArticle);
  AArticle.Code = Texte<TypeChaineCourte4>(ANet, offsetof(TypeNetAHETRVAvant20_0_0, Code));
  AArticle.Libelle = Texte<TypeChaineCourte10>(ANet, offsetof(TypeNetAHETRVAvant20_0_0, Libelle));
  AArticle.LibelleLong = Texte<TypeChaineCourte40>(ANet, offsetof(TypeNetAHETRVAvant20_0_0, LibelleLong));
  AArticle.Genre = NetTableTrv_AHE::Genre(this, AErreur, ANet.Genre);
}

TNetXi* TInstanciateurAHE::Instancier(TNetBase* ANetBase) {
  using namespace InstanciateurNetXiTrv;
  const TNetXiClass classe =
      VersionInferieure(ANetBase, {20}) ? ClasseNetXi<TNetAHETRVAvant20_0_0>() : ClasseNetXi<TNetAHE>();
  return EnregistrerFichierPrincipal(dynamic_cast<TNetBaseMonoFichier*>(ANetBase), classe, TXiAHE::StaticClass(),
                                     u"AHE", VersionExistence(ANetBase, {20, 0, 0, 0}, {}, {12, 0, 0, 0}));
}
