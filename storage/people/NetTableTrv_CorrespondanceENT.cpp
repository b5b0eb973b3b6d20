#include "storage/people/NetTableTrv_CorrespondanceENT.h"

#include <string>

#include "storage/common/InstanciateurNetXiTrv.h"
#include "storage/common/ValeurEnumerationStockee.h"

MK_COPIES_STOCKEES(TypeNetCorrespondanceENT, TypeCorrespondanceENT);
MK_COPIES_STOCKEES_LECTURE(TypeNetCorrespondanceENTVLMAvantTarvik, TypeCorrespondanceENT);
MK_COPIES_STOCKEES_LECTURE(TypeNetCorrespondanceENTVLMAvant11_0_0, TypeCorrespondanceENT);

MK_DEFINIR_CLASSE(TNetCorrespondanceENT, TNetXiTrv, nullptr)
MK_DEFINIR_CLASSE(TNetCorrespondanceENTVLMAvantTarvik, TNetXiTrv, nullptr)
MK_DEFINIR_CLASSE(TNetCorrespondanceENTVLMAvant11_0_0, TNetXiTrv, nullptr)

namespace {

TypeGenreRessourceCorrespondanceENT NetTableTrv_CorrespondanceENTGenre(TNetXi* ANetXi, IPtr<IResultat>& AErreur,
                                                                       uint8_t AGenre) {
  return static_cast<TypeGenreRessourceCorrespondanceENT>(
      ValeurEnumerationStockee(ANetXi, AErreur, AGenre, GRCE_Responsable + 1, u"GenreRessource"));
}

}  // namespace

void TNetCorrespondanceENT::ConvertirDepuisNet(const TypeNetCorrespondanceENT& ANet, TypeCorrespondanceENT& AArticle,
                                               IPtr<IResultat>& AErreur, uint8_t) {
  AErreur.reset();
  CopierChampsDepuisNet(ANet, AArticle);
  AArticle.GenreRessource = NetTableTrv_CorrespondanceENTGenre(this, AErreur, ANet.GenreRessource);
}

void TNetCorrespondanceENTVLMAvantTarvik::ConvertirDepuisNet(const TypeNetCorrespondanceENTVLMAvantTarvik& ANet,
                                                             TypeCorrespondanceENT& AArticle, IPtr<IResultat>& AErreur,
                                                             uint8_t) {
  AErreur.reset();
  const TypeChaineCourte255 identENT = ANet.IdentENT;
  CopierChampsDepuisNet(ANet, AArticle);
  AArticle.GenreRessource = NetTableTrv_CorrespondanceENTGenre(this, AErreur, ANet.GenreRessource);
  AArticle.IdentENT = identENT.EnChaine();
}

void TNetCorrespondanceENTVLMAvant11_0_0::ConvertirDepuisNet(const TypeNetCorrespondanceENTVLMAvant11_0_0& ANet,
                                                             TypeCorrespondanceENT& AArticle, IPtr<IResultat>& AErreur,
                                                             uint8_t) {
  AErreur.reset();
  CopierChampsDepuisNet(ANet, AArticle);
  AArticle.GenreRessource = NetTableTrv_CorrespondanceENTGenre(this, AErreur, ANet.GenreRessource);
  // The old scrambled login, its bytes as stored: a length byte beyond the
  // field stops the reading like any short string.
  ANet.IdentVIRAMEL.EnChaine();
  AArticle.IdentVIRAMEL.DepuisAncienFormatChaine(
      std::string(ANet.IdentVIRAMEL.FCaracteres, ANet.IdentVIRAMEL.FCaracteres + ANet.IdentVIRAMEL.FLongueur));
}

TNetXi* TInstanciateurCorrespondanceENT::Instancier(TNetBase* ANetBase) {
  using namespace InstanciateurNetXiTrv;
  const TNetXiClass classe =
      ChoisirClasse(ANetBase, ClasseNetXi<TNetCorrespondanceENT>(),
                    {FormatAncien(PMK_VIRAMEL, {11}, ClasseNetXi<TNetCorrespondanceENTVLMAvant11_0_0>()),
                     FormatAncien(PMK_VIRAMEL, {20}, ClasseNetXi<TNetCorrespondanceENTVLMAvantTarvik>())});
  return Enregistrer(ANetBase, classe, TXiCorrespondanceENT::StaticClass(), u"CORRESPONDANCEENT", u".ENT",
                     VersionExistence(ANetBase, {20, 0, 0, 0}, {20, 0, 0, 0}, {}));
}
