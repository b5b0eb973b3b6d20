#include "storage/internships/NetTableTrv_RelationSessionDeStageRessource.h"

#include "base/BaseXiTrv.h"
#include "platform/ErreursClasses.h"
#include "platform/Ressources.h"
#include "storage/common/InstanciateurNetXiTrv.h"
#include "storage/common/RessourcesStockage.h"
#include "storage/common/TraductionReferences.h"
#include "storage/common/ValeurEnumerationStockee.h"
#include "tables/structure/TableTrv_Classe.h"
#include "tables/internships/TableTrv_SessionDeStage.h"

MK_COPIES_STOCKEES(TypeNetRelationSessionDeStageRessource, TypeRelationSessionDeStageRessource);

MK_DEFINIR_CLASSE(TNetRelationSessionDeStageRessource, TNetXiTrv, nullptr)
MK_DEFINIR_CLASSE(TNetRelationSessionDeStageRessourceVLMAvantTarvik, TNetXiTrv, nullptr)

namespace NetTableTrv_RelationSessionDeStageRessource {

// Only groups and classes take part in an internship session.
bool RelationSessionDeStageRessourceGenreAdmis(TypeGenreRessource AGenre) {
  return AGenre == TypeGenreRessource::Groupe || AGenre == TypeGenreRessource::Classe;
}

constexpr uint8_t cRelationSessionDeStageRessourceNbGenres = static_cast<uint8_t>(TypeGenreRessource::Salle) + 1;

}  // namespace NetTableTrv_RelationSessionDeStageRessource

void TNetRelationSessionDeStageRessource::ConvertirDepuisNet(const TypeNetRelationSessionDeStageRessource& ANet,
                                                             TypeRelationSessionDeStageRessource& AArticle,
                                                             IPtr<IResultat>& AErreur, uint8_t) {
  using namespace NetTableTrv_RelationSessionDeStageRessource;
  AErreur.reset();
  TBaseXiTrv* base = TranstyperObjet<TBaseXiTrv>(GetBaseXiTrv());
  CopierChampsDepuisNet(ANet, AArticle);
  AArticle.NumeroSessionDeStage =
      IdentVersNumero(base->XiSessionDeStage(), ANet.IdentSessionDeStage, true, 0, false, AErreur, GetXi());
  AArticle.GenreRessource = static_cast<TypeGenreRessource>(ValeurEnumerationStockee(
      this, AErreur, ANet.GenreRessource, cRelationSessionDeStageRessourceNbGenres, u"GenreRessource"));
  if (!RelationSessionDeStageRessourceGenreAdmis(AArticle.GenreRessource)) {
    AArticle.NumeroRessource = 0;
    AjouterErreurConversionLecture(AErreur, LoadResString(rsStockageRessourceInexistante));
    return;
  }
  AArticle.NumeroRessource = IdentVersNumero(base->GetTableDeGenreRessource(AArticle.GenreRessource),
                                             ANet.IdentRessource, true, 0, false, AErreur, GetXi());
}

void TNetRelationSessionDeStageRessource::ConvertirVersNet(const TypeRelationSessionDeStageRessource& AArticle,
                                                           TypeNetRelationSessionDeStageRessource& ANet,
                                                           IPtr<IResultat>& AErreur, uint32_t, uint8_t) {
  using namespace NetTableTrv_RelationSessionDeStageRessource;
  AErreur.reset();
  TBaseXiTrv* base = TranstyperObjet<TBaseXiTrv>(GetBaseXiTrv());
  CopierChampsVersNet(AArticle, ANet);
  ANet.IdentSessionDeStage =
      NumeroVersIdent(base->XiSessionDeStage(), AArticle.NumeroSessionDeStage, true, 0, false, AErreur, GetXi());
  ANet.GenreRessource = static_cast<uint8_t>(AArticle.GenreRessource);
  if (!RelationSessionDeStageRessourceGenreAdmis(AArticle.GenreRessource)) {
    ANet.IdentRessource = 0;
    AjouterErreurConversionEcriture(AErreur, LoadResString(rsStockageRessourceInexistante));
    return;
  }
  ANet.IdentRessource = NumeroVersIdent(base->GetTableDeGenreRessource(AArticle.GenreRessource),
                                        AArticle.NumeroRessource, true, 0, false, AErreur, GetXi());
}

void TNetRelationSessionDeStageRessourceVLMAvantTarvik::ConvertirDepuisNet(
    const TypeNetRelationSessionDeStageRessourceVLMAvantTarvik& ANet, TypeRelationSessionDeStageRessource& AArticle,
    IPtr<IResultat>& AErreur, uint8_t) {
  AErreur.reset();
  TBaseXiTrv* base = TranstyperObjet<TBaseXiTrv>(GetBaseXiTrv());
  AArticle.Ident = ANet.Ident;
  AArticle.NumeroSessionDeStage =
      IdentVersNumero(base->XiSessionDeStage(), ANet.IdentSessionDeStage, true, 0, false, AErreur, GetXi());
  AArticle.GenreRessource = TypeGenreRessource::Classe;
  AArticle.NumeroRessource = IdentVersNumero(base->XiClasse(), ANet.IdentClasse, true, 0, false, AErreur, GetXi());
}

TNetXi* TInstanciateurRelationSessionDeStageRessource::Instancier(TNetBase* ANetBase) {
  using namespace InstanciateurNetXiTrv;
  const TNetXiClass classe = ChoisirClasse(
      ANetBase, ClasseNetXi<TNetRelationSessionDeStageRessource>(),
      {FormatAncien(PMK_VIRAMEL, {20}, ClasseNetXi<TNetRelationSessionDeStageRessourceVLMAvantTarvik>())});
  return Enregistrer(ANetBase, classe, TXiRelationSessionDeStageRessource::StaticClass(),
                     u"RELATIONSESSIONDESTAGERESSOURCE", u".RSC",
                     VersionExistence(ANetBase, {20, 0, 0, 0}, {20, 0, 0, 0}, {10, 0, 0, 0}));
}
