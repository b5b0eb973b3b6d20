#include "storage/timetable/NetTableTrv_PrioriteRessourceGroupeDeSalles.h"

#include "base/BaseXiTrv.h"
#include "datacore/NetBaseMonoFichier.h"
#include "platform/ErreursClasses.h"
#include "platform/Ressources.h"
#include "storage/common/InstanciateurNetXiTrv.h"
#include "storage/common/RessourcesStockage.h"
#include "storage/common/TraductionReferences.h"
#include "tables/timetable/TableTrv_Salle.h"

MK_COPIES_STOCKEES(TypeNetPrioriteRessourceGroupeDeSalles, TypePrioriteRessourceGroupeDeSalles);

namespace {

// The resource kinds that have a table: Professeur to Salle.
constexpr uint8_t cNetTableTrvPrioriteDernierGenre = static_cast<uint8_t>(TypeGenreRessource::Salle);

}  // namespace

MK_DEFINIR_CLASSE(TNetPrioriteRessourceGroupeDeSalles, TNetXiTrv, nullptr)

void TNetPrioriteRessourceGroupeDeSalles::ConvertirDepuisNet(const TypeNetPrioriteRessourceGroupeDeSalles& ANet,
                                                             TypePrioriteRessourceGroupeDeSalles& AArticle,
                                                             IPtr<IResultat>& AErreur, uint8_t) {
  AErreur.reset();
  TBaseXiTrv* base = TranstyperObjet<TBaseXiTrv>(GetBaseXiTrv());
  CopierChampsDepuisNet(ANet, AArticle);
  AArticle.NumeroGroupeDeSalles =
      IdentVersNumero(base->XiSalle(), ANet.IdentGroupeDeSalles, true, 0, false, AErreur, GetXi());
  const uint8_t genre = ANet.GenreRessource;
  if (genre > cNetTableTrvPrioriteDernierGenre) {
    // No table holds such a resource: the row keeps the first kind.
    AArticle.GenreRessource = TypeGenreRessource::Professeur;
    AArticle.NumeroRessource = 0;
    AjouterErreurConversionLecture(AErreur, LoadResString(rsStockageRessourceInexistante));
  } else {
    AArticle.GenreRessource = static_cast<TypeGenreRessource>(genre);
    AArticle.NumeroRessource = IdentVersNumero(base->GetTableDeGenreRessource(AArticle.GenreRessource),
                                               ANet.IdentRessource, true, 0, false, AErreur, GetXi());
  }
}

void TNetPrioriteRessourceGroupeDeSalles::ConvertirVersNet(const TypePrioriteRessourceGroupeDeSalles& AArticle,
                                                           TypeNetPrioriteRessourceGroupeDeSalles& ANet,
                                                           IPtr<IResultat>& AErreur, uint32_t, uint8_t) {
  AErreur.reset();
  TBaseXiTrv* base = TranstyperObjet<TBaseXiTrv>(GetBaseXiTrv());
  CopierChampsVersNet(AArticle, ANet);
  ANet.IdentGroupeDeSalles =
      NumeroVersIdent(base->XiSalle(), AArticle.NumeroGroupeDeSalles, true, 0, false, AErreur, GetXi());
  const uint8_t genre = static_cast<uint8_t>(AArticle.GenreRessource);
  ANet.GenreRessource = genre;
  if (genre > cNetTableTrvPrioriteDernierGenre) {
    ANet.IdentRessource = 0;
    AjouterErreurConversionEcriture(AErreur, LoadResString(rsStockageRessourceInexistante));
  } else {
    ANet.IdentRessource = NumeroVersIdent(base->GetTableDeGenreRessource(AArticle.GenreRessource),
                                          AArticle.NumeroRessource, true, 0, false, AErreur, GetXi());
  }
}

TNetXi* TInstanciateurPrioriteRessourceGroupeDeSalles::Instancier(TNetBase* ANetBase) {
  using namespace InstanciateurNetXiTrv;
  return EnregistrerFichierPrincipal(
      TranstyperObjet<TNetBaseMonoFichier>(ANetBase), ClasseNetXi<TNetPrioriteRessourceGroupeDeSalles>(),
      TXiPrioriteRessourceGroupeDeSalles::StaticClass(), u"PRIORITERESSOURCEGROUPEDESALLES",
      VersionExistence(ANetBase, {20, 0, 0, 0}, {}, {20, 0, 0, 0}));
}
