#include "services/timetable/ImplServiceTrv_Publication.h"

#include "base/BaseXiTrv.h"
#include "foundation/UtilitaireDate.h"
#include "services/framework/Archetypes.h"
#include "services/framework/CadreService.h"
#include "tables/communication/TableTrv_Publication.h"

MK_DEFINIR_CADRE_SERVICE(TServicePublication, IServicePublication, DescriptionServicePublication,
                         cMasqueClientsTrvEtVlm)

void TServicePublication::AppliquerDates(TypeDatesParSemaine& ADates, TDateTime ADate, const TypeDomaine& ADomaine) {
  const TDateTime date = TUtilitaireDate::DateTimeExecution(ADate);
  // The domain may name weeks up to 55; the row keeps 52 dates.
  for (uint32_t semaine = 1; semaine <= cNbSemainesDatesParSemaine; ++semaine)
    if (ADomaine.Contient(semaine)) ADates[semaine - 1] = date;
}

TXiPublication& TServicePublication::Xi() const { return *BaseTrv().XiPublication(); }

void TServicePublication::CreerSurModele(TypePublication& APublication, uint32_t& ANumeroCree) {
  for (TDateTime& date : APublication.DatesPublication) date = TUtilitaireDate::DateTimeExecution(date);
  ANumeroCree = Creation(Xi(), APublication);
}

void TServicePublication::Creer(TypeGenreRessourceEx AGenreRessourceEx, uint32_t ANumeroRessource,
                                TypeGenrePublication AGenrePublication, TDateTime ADate, const TypeDomaine& ADomaine,
                                uint32_t ANumeroCalendrier, uint32_t& ANumeroCree) {
  ANumeroCree = CreationInitialisee(Xi(), [&](TypePublication& APublication) {
    APublication.GenreRessourceEx = AGenreRessourceEx;
    APublication.NumeroRessource = ANumeroRessource;
    APublication.GenrePublication = AGenrePublication;
    APublication.NumeroCalendrier = ANumeroCalendrier;
    APublication.DatesPublication.fill(0);
    AppliquerDates(APublication.DatesPublication, ADate, ADomaine);
  });
}

void TServicePublication::ModifierDates(uint32_t ANumeroPublication, TDateTime ADate, const TypeDomaine& ADomaine) {
  ModificationSansControle(Xi(), ANumeroPublication, [&](TypePublication& APublication) {
    AppliquerDates(APublication.DatesPublication, ADate, ADomaine);
  });
}

void TServicePublication::Supprimer(uint32_t ANumeroPublication) {
  Suppression(Xi(), ANumeroPublication, Controle::Existence);
}

// The array forms and one-field setters, generated from the declaration.
#include "services/interfaces/ServiceTrv_Publication_Operations.inc"
