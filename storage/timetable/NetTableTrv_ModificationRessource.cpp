#include "storage/timetable/NetTableTrv_ModificationRessource.h"

#include "base/BaseXiTrv.h"
#include "datacore/NetBaseMonoFichier.h"
#include "platform/ErreursClasses.h"
#include "platform/Ressources.h"
#include "storage/common/InstanciateurNetXiTrv.h"
#include "storage/common/RessourcesStockage.h"
#include "storage/common/TraductionReferences.h"
#include "storage/common/ValeurEnumerationStockee.h"

MK_COPIES_STOCKEES(TypeNetModificationRessource, TypeModificationRessource);

namespace {

// Both formats once the kind is known: the resource, the kind of change and
// the dates.
void NetTableTrvModificationRessourceLire(TNetXiTrv* ANetXi, TypeGenreRessourceEx AGenreEx, uint32_t AIdent,
                                          uint32_t AIdentRessource, uint8_t AGenreModification,
                                          const TDateTime* ADates, TypeModificationRessource& AArticle,
                                          IPtr<IResultat>& AErreur) {
  TBaseXiTrv* base = TranstyperObjet<TBaseXiTrv>(ANetXi->GetBaseXiTrv());
  AArticle.Ident = AIdent;
  AArticle.GenreRessourceEx = AGenreEx;
  if (static_cast<uint8_t>(AGenreEx) > static_cast<uint8_t>(PersonnelEx)) {
    AArticle.NumeroRessource = 0;
    ANetXi->AjouterErreurConversionLecture(AErreur, LoadResString(rsStockageRessourceInexistante));
  } else {
    AArticle.NumeroRessource = IdentVersNumero(base->GetTableDeGenreRessourceEx(AGenreEx), AIdentRessource, true,
                                               0, false, AErreur, ANetXi->GetXi());
  }
  AArticle.GenreModification = static_cast<TypeGenreModificationRessource>(
      ValeurEnumerationStockee(ANetXi, AErreur, AGenreModification, 2, u"GenreModification"));
  for (int32_t i = 0; i < cNbSemainesDatesParSemaine; ++i) AArticle.DatesModification[i] = ADates[i];
}

}  // namespace

namespace NetTableTrv_ModificationRessource {

TypeGenreRessourceEx GenreRessourceExDeGenreAncien(uint8_t AGenre) {
  return AGenre <= static_cast<uint8_t>(TypeGenreRessourceExQELAvantTarvik::greResponsable)
             ? static_cast<TypeGenreRessourceEx>(AGenre)
             : InvalideEx;
}

}  // namespace NetTableTrv_ModificationRessource

MK_DEFINIR_CLASSE(TNetModificationRessource, TNetXiTrv, nullptr)

void TNetModificationRessource::ConvertirDepuisNet(const TypeNetModificationRessource& ANet,
                                                   TypeModificationRessource& AArticle, IPtr<IResultat>& AErreur,
                                                   uint8_t) {
  AErreur.reset();
  TDateTime dates[cNbSemainesDatesParSemaine];
  for (int32_t i = 0; i < cNbSemainesDatesParSemaine; ++i) dates[i] = ANet.DatesModification[i];
  // A kind beyond InvalideEx is carried as InvalideEx (and reported below).
  const uint8_t genre = ANet.GenreRessourceEx;
  const TypeGenreRessourceEx genreEx =
      genre <= static_cast<uint8_t>(InvalideEx) ? static_cast<TypeGenreRessourceEx>(genre) : InvalideEx;
  NetTableTrvModificationRessourceLire(this, genreEx, ANet.Ident, ANet.IdentRessource, ANet.GenreModification,
                                       dates, AArticle, AErreur);
}

void TNetModificationRessource::ConvertirVersNet(const TypeModificationRessource& AArticle,
                                                 TypeNetModificationRessource& ANet, IPtr<IResultat>& AErreur,
                                                 uint32_t, uint8_t) {
  AErreur.reset();
  TBaseXiTrv* base = TranstyperObjet<TBaseXiTrv>(GetBaseXiTrv());
  CopierChampsVersNet(AArticle, ANet);
  ANet.GenreRessourceEx = static_cast<uint8_t>(AArticle.GenreRessourceEx);
  if (static_cast<uint8_t>(AArticle.GenreRessourceEx) > static_cast<uint8_t>(PersonnelEx)) {
    ANet.IdentRessource = 0;
    AjouterErreurConversionEcriture(AErreur, LoadResString(rsStockageRessourceInexistante));
  } else {
    ANet.IdentRessource = NumeroVersIdent(base->GetTableDeGenreRessourceEx(AArticle.GenreRessourceEx),
                                          AArticle.NumeroRessource, true, 0, false, AErreur, GetXi());
  }
  ANet.GenreModification = static_cast<uint8_t>(AArticle.GenreModification);
  for (int32_t i = 0; i < cNbSemainesDatesParSemaine; ++i) ANet.DatesModification[i] = AArticle.DatesModification[i];
}

MK_DEFINIR_CLASSE(TNetModificationRessourceQELAvantTarvik, TNetXiTrv, nullptr)

void TNetModificationRessourceQELAvantTarvik::ConvertirDepuisNet(
    const TypeNetModificationRessourceQELAvantTarvik& ANet, TypeModificationRessource& AArticle,
    IPtr<IResultat>& AErreur, uint8_t) {
  AErreur.reset();
  TDateTime dates[cNbSemainesDatesParSemaine];
  for (int32_t i = 0; i < cNbSemainesDatesParSemaine; ++i) dates[i] = ANet.DatesModification[i];
  NetTableTrvModificationRessourceLire(
      this, NetTableTrv_ModificationRessource::GenreRessourceExDeGenreAncien(ANet.GenreRessource), ANet.Ident,
      ANet.IdentRessource, ANet.GenreModification, dates, AArticle, AErreur);
}

TNetXi* TInstanciateurModificationRessource::Instancier(TNetBase* ANetBase) {
  using namespace InstanciateurNetXiTrv;
  const TNetXiClass classe = Produit(ANetBase) == PMK_QEL && VersionInferieure(ANetBase, {20})
                                 ? ClasseNetXi<TNetModificationRessourceQELAvantTarvik>()
                                 : ClasseNetXi<TNetModificationRessource>();
  return EnregistrerFichierPrincipal(TranstyperObjet<TNetBaseMonoFichier>(ANetBase), classe,
                                     TXiModificationRessource::StaticClass(), u"MODIFICATIONRESSOURCE",
                                     VersionExistence(ANetBase, {20, 0, 0, 0}, {}, {20, 0, 0, 0}));
}
