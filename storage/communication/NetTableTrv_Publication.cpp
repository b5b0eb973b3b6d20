#include "storage/communication/NetTableTrv_Publication.h"

#include "base/BaseXiTrv.h"
#include "datacore/NetBaseMonoFichier.h"
#include "platform/ErreursClasses.h"
#include "platform/Ressources.h"
#include "storage/common/InstanciateurNetXiTrv.h"
#include "storage/timetable/NetTableTrv_ModificationRessource.h"
#include "storage/common/RessourcesStockage.h"
#include "storage/common/TraductionReferences.h"
#include "storage/common/ValeurEnumerationStockee.h"
#include "tables/structure/TableTrv_Calendrier.h"

MK_COPIES_STOCKEES(TypeNetPublication, TypePublication);

namespace {

constexpr uint8_t kNetTableTrvPublicationNombreGenres = static_cast<uint8_t>(gpQelActualiseHTML) + 1;

// Both formats once the kind of resource is known.
void NetTableTrvPublicationLire(TNetXiTrv* ANetXi, TypeGenreRessourceEx AGenreEx, uint32_t AIdent,
                                uint32_t AIdentRessource, uint8_t AGenrePublication, const TDateTime* ADates,
                                uint32_t AIdentCalendrier, TypePublication& AArticle, IPtr<IResultat>& AErreur) {
  TBaseXiTrv* base = TranstyperObjet<TBaseXiTrv>(ANetXi->GetBaseXiTrv());
  AArticle.Ident = AIdent;
  AArticle.GenreRessourceEx = AGenreEx;
  AArticle.GenrePublication = static_cast<TypeGenrePublication>(ValeurEnumerationStockee(
      ANetXi, AErreur, AGenrePublication, kNetTableTrvPublicationNombreGenres, u"GenrePublication"));
  for (int32_t i = 0; i < cNbSemainesDatesParSemaine; ++i) AArticle.DatesPublication[i] = ADates[i];
  AArticle.NumeroCalendrier =
      IdentVersNumero(base->XiCalendrier(), AIdentCalendrier, false, 0, false, AErreur, ANetXi->GetXi());
  if (static_cast<uint8_t>(AGenreEx) > static_cast<uint8_t>(PersonnelEx)) {
    AArticle.NumeroRessource = 0;
    ANetXi->AjouterErreurConversionLecture(AErreur, LoadResString(rsStockageRessourceInexistante));
  } else {
    AArticle.NumeroRessource = IdentVersNumero(base->GetTableDeGenreRessourceEx(AGenreEx), AIdentRessource, true,
                                               0, false, AErreur, ANetXi->GetXi());
  }
}

}  // namespace

MK_DEFINIR_CLASSE(TNetPublication, TNetXiTrv, nullptr)

void TNetPublication::ConvertirDepuisNet(const TypeNetPublication& ANet, TypePublication& AArticle,
                                         IPtr<IResultat>& AErreur, uint8_t) {
  AErreur.reset();
  TDateTime dates[cNbSemainesDatesParSemaine];
  for (int32_t i = 0; i < cNbSemainesDatesParSemaine; ++i) dates[i] = ANet.DatesPublication[i];
  // A kind beyond InvalideEx is carried as InvalideEx (and reported).
  const uint8_t genre = ANet.GenreRessourceEx;
  const TypeGenreRessourceEx genreEx =
      genre <= static_cast<uint8_t>(InvalideEx) ? static_cast<TypeGenreRessourceEx>(genre) : InvalideEx;
  NetTableTrvPublicationLire(this, genreEx, ANet.Ident, ANet.IdentRessource, ANet.GenrePublication, dates,
                             ANet.IdentCalendrier, AArticle, AErreur);
}

void TNetPublication::ConvertirVersNet(const TypePublication& AArticle, TypeNetPublication& ANet,
                                       IPtr<IResultat>& AErreur, uint32_t, uint8_t) {
  AErreur.reset();
  TBaseXiTrv* base = TranstyperObjet<TBaseXiTrv>(GetBaseXiTrv());
  CopierChampsVersNet(AArticle, ANet);
  ANet.GenreRessourceEx = static_cast<uint8_t>(AArticle.GenreRessourceEx);
  ANet.GenrePublication = static_cast<uint8_t>(AArticle.GenrePublication);
  for (int32_t i = 0; i < cNbSemainesDatesParSemaine; ++i) ANet.DatesPublication[i] = AArticle.DatesPublication[i];
  if (static_cast<uint8_t>(AArticle.GenreRessourceEx) > static_cast<uint8_t>(PersonnelEx)) {
    ANet.IdentRessource = 0;
    AjouterErreurConversionEcriture(AErreur, LoadResString(rsStockageRessourceInexistante));
  } else {
    ANet.IdentRessource = NumeroVersIdent(base->GetTableDeGenreRessourceEx(AArticle.GenreRessourceEx),
                                          AArticle.NumeroRessource, true, 0, false, AErreur, GetXi());
  }
  ANet.IdentCalendrier =
      NumeroVersIdent(base->XiCalendrier(), AArticle.NumeroCalendrier, false, 0, false, AErreur, GetXi());
}

MK_DEFINIR_CLASSE(TNetPublicationQELAvantTarvik, TNetXiTrv, nullptr)

void TNetPublicationQELAvantTarvik::ConvertirDepuisNet(const TypeNetPublicationQELAvantTarvik& ANet,
                                                       TypePublication& AArticle, IPtr<IResultat>& AErreur,
                                                       uint8_t) {
  AErreur.reset();
  TDateTime dates[cNbSemainesDatesParSemaine];
  for (int32_t i = 0; i < cNbSemainesDatesParSemaine; ++i) dates[i] = ANet.DatesPublication[i];
  NetTableTrvPublicationLire(
      this, NetTableTrv_ModificationRessource::GenreRessourceExDeGenreAncien(ANet.GenreRessource & 0x7F), ANet.Ident,
      ANet.IdentRessource, ANet.GenrePublication, dates, ANet.IdentCalendrier, AArticle, AErreur);
}

TNetXi* TInstanciateurPublication::Instancier(TNetBase* ANetBase) {
  using namespace InstanciateurNetXiTrv;
  const TNetXiClass classe = Produit(ANetBase) == PMK_QEL && VersionInferieure(ANetBase, {20})
                                 ? ClasseNetXi<TNetPublicationQELAvantTarvik>()
                                 : ClasseNetXi<TNetPublication>();
  return EnregistrerFichierPrincipal(TranstyperObjet<TNetBaseMonoFichier>(ANetBase), classe,
                                     TXiPublication::StaticClass(), u"PUBLICATION",
                                     VersionExistence(ANetBase, {20, 0, 0, 0}, {}, {20, 0, 0, 0}));
}
