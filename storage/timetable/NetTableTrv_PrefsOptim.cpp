#include "storage/timetable/NetTableTrv_PrefsOptim.h"

#include "base/BaseXiTrv.h"
#include "datacore/NetBaseMonoFichier.h"
#include "platform/ErreursClasses.h"
#include "platform/Ressources.h"
#include "storage/common/InstanciateurNetXiTrv.h"
#include "storage/common/RessourcesStockage.h"
#include "storage/common/TraductionReferences.h"
#include "storage/common/ValeurEnumerationStockee.h"

MK_COPIES_STOCKEES(TypeNetPrefsOptim, TypePrefsOptim);

namespace {

bool NetTableTrvPrefsOptimGenreGere(TypeGenreRessource AGenre) {
  return AGenre == TypeGenreRessource::Professeur || AGenre == TypeGenreRessource::Classe;
}

}  // namespace

MK_DEFINIR_CLASSE(TNetPrefsOptim, TNetXiTrv, nullptr)

void TNetPrefsOptim::ConvertirDepuisNet(const TypeNetPrefsOptim& ANet, TypePrefsOptim& AArticle,
                                        IPtr<IResultat>& AErreur, uint8_t) {
  AErreur.reset();
  TBaseXiTrv* base = TranstyperObjet<TBaseXiTrv>(GetBaseXiTrv());
  CopierChampsDepuisNet(ANet, AArticle);
  // A kind outside the enumeration is reported and read as the first one.
  AArticle.GenreRessource = static_cast<TypeGenreRessource>(
      ValeurEnumerationStockee(this, AErreur, ANet.GenreRessource, 5, u"GenreRessource"));
  if (!NetTableTrvPrefsOptimGenreGere(AArticle.GenreRessource))
    AjouterErreurConversionLecture(AErreur, LoadResString(rsStockagePrefsOptimGenreRessourcePasGeree));
  AArticle.NumeroRessource = IdentVersNumero(base->GetTableDeGenreRessource(AArticle.GenreRessource),
                                             ANet.IdentRessource, true, 0, false, AErreur, GetXi());
  AArticle.Preference =
      static_cast<TypePrefAmenagementOptim>(ValeurEnumerationStockee(this, AErreur, ANet.Preference, 5, u"Preference"));
}

void TNetPrefsOptim::ConvertirVersNet(const TypePrefsOptim& AArticle, TypeNetPrefsOptim& ANet,
                                      IPtr<IResultat>& AErreur, uint32_t, uint8_t) {
  AErreur.reset();
  TBaseXiTrv* base = TranstyperObjet<TBaseXiTrv>(GetBaseXiTrv());
  CopierChampsVersNet(AArticle, ANet);
  ANet.GenreRessource = static_cast<uint8_t>(AArticle.GenreRessource);
  if (!NetTableTrvPrefsOptimGenreGere(AArticle.GenreRessource))
    AjouterErreurConversionEcriture(AErreur, LoadResString(rsStockagePrefsOptimGenreRessourcePasGeree));
  ANet.IdentRessource = NumeroVersIdent(base->GetTableDeGenreRessource(AArticle.GenreRessource),
                                        AArticle.NumeroRessource, true, 0, false, AErreur, GetXi());
  ANet.Preference = static_cast<uint8_t>(AArticle.Preference);
}

TNetXi* TInstanciateurPrefsOptim::Instancier(TNetBase* ANetBase) {
  using namespace InstanciateurNetXiTrv;
  return EnregistrerFichierPrincipal(TranstyperObjet<TNetBaseMonoFichier>(ANetBase), ClasseNetXi<TNetPrefsOptim>(),
                                     TXiPrefsOptim::StaticClass(), u"PREFSOPTIM",
                                     VersionExistence(ANetBase, {20, 0, 0, 0}, {}, {20, 0, 0, 0}));
}
