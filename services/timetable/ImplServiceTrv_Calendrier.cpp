#include "services/timetable/ImplServiceTrv_Calendrier.h"

#include <algorithm>
#include <vector>

#include "base/BaseXiTrv.h"
#include "datacore/ResultatsBase.h"
#include "foundation/ExceptionResultat.h"
#include "link/ResultatsServices.h"
#include "services/framework/Archetypes.h"
#include "services/framework/CadreService.h"
#include "services/interfaces/ServiceTrv_Alternance.h"
#include "services/interfaces/ServiceTrv_Classe.h"
#include "services/interfaces/ServiceTrv_Cours.h"
#include "services/interfaces/ServiceTrv_PeriodeCalendrier.h"
#include "services/interfaces/ServiceTrv_Publication.h"
#include "services/interfaces/ServiceTrv_RelationAlternancePeriodeCalendrierCalendrier.h"
#include "tables/structure/TableTrv_Calendrier.h"
#include "tables/structure/TableTrv_Classe.h"
#include "tables/communication/TableTrv_Publication.h"
#include "tables/timetable/TableTrv_Alternance.h"
#include "tables/timetable/TableTrv_Cours.h"
#include "tables/timetable/TableTrv_RelationAlternancePeriodeCalendrierCalendrier.h"

MK_DEFINIR_CADRE_SERVICE(TServiceCalendrier, IServiceCalendrier, DescriptionServiceCalendrier, cMasqueClientsTrvEtVlm)

namespace {

// The calendar's periods, the full-year period left out, ascending and
// each once (a period linked through several alternations is one period).
std::vector<uint32_t> PeriodesSansAnneeComplete(TBaseXiTrv& ABase, uint32_t ACalendrier) {
  const TDynArray<uint32_t> liees =
      ABase.XiRelationAlternancePeriodeCalendrierCalendrier()->NumerosPeriodesDeCalendrier(ACalendrier, 1);
  std::vector<uint32_t> periodes(liees.begin(), liees.end());
  std::sort(periodes.begin(), periodes.end());
  periodes.erase(std::unique(periodes.begin(), periodes.end()), periodes.end());
  return periodes;
}

// Deletes the calendar's own periods (linked to no other calendar, the
// full-year period included when it is one), then its links.
void SupprimerPeriodesEtLiens(const TServiceLocal& AService, TBaseXiTrv& ABase, uint32_t ACalendrier) {
  TXiRelationAlternancePeriodeCalendrierCalendrier& relations =
      *ABase.XiRelationAlternancePeriodeCalendrierCalendrier();
  AService.Service<IServicePeriodeCalendrier>()->SupprimerTableau(
      relations.NumerosPeriodesPropresDeCalendrier(ACalendrier), OOT_AnnulerSiErreur);
  AService.Service<IServiceRelationAlternancePeriodeCalendrierCalendrier>()->SupprimerTableau(
      relations.NumerosRelationsPeriodesDeCalendrier(ACalendrier), OOT_AnnulerSiErreur);
}

}  // namespace

TXiCalendrier& TServiceCalendrier::Xi() const { return *BaseTrv().XiCalendrier(); }

void TServiceCalendrier::Creer(const Chaine& ALibelle, TypeModeleCalendrier AModele, uint32_t ARang,
                               uint32_t& ANumeroCree) {
  ANumeroCree = CreationInitialisee(Xi(), [&](TypeCalendrier& ACalendrier) {
    ACalendrier.Libelle = ALibelle;
    ACalendrier.ModeleCalendrier = AModele;
    ACalendrier.Rang = ARang;
  });
}

void TServiceCalendrier::ReinitialiserDeModele(TypeModeleCalendrier AModeleCalendrier, TDateTime APremiereDate,
                                               TDateTime ADerniereDate, const TDomaineDynArray& ADomainesFrequences) {
  // A custom calendar has no standard periods to rebuild.
  if (static_cast<uint8_t>(AModeleCalendrier) > static_cast<uint8_t>(TypeModeleCalendrier::Hebdomadaire))
    throw EResultat(IPtr<IResultat>(new TResultatBaseModificationElementImpossible()));
  const uint32_t calendrier = Xi().NumeroCalendrierUniqueDeModele(AModeleCalendrier);
  if (calendrier == 0) throw EResultat(IPtr<IResultat>(static_cast<IResultat*>(new TResultatBaseArticleInexistant())));
  TypeCalendrier lu;
  Xi().LireArticle(calendrier, lu);
  DansTransaction([&] {
    TBaseXiTrv& base = BaseTrv();
    // Its periods shared with other calendars are left to them: a copy
    // takes their links, and the period stays this calendar's alone.
    for (const uint32_t periode : PeriodesSansAnneeComplete(base, calendrier))
      Service<IServicePeriodeCalendrier>()->DetacherDesAutresCalendriers(periode, calendrier);
    SupprimerPeriodesEtLiens(*this, base, calendrier);
    Service<IServicePeriodeCalendrier>()->CreerPourCalendrier(AModeleCalendrier, calendrier, APremiereDate,
                                                              ADerniereDate, ADomainesFrequences);
    Service<IServiceRelationAlternancePeriodeCalendrierCalendrier>()->CreerAnnuellesCalendrier(calendrier);
    Service<IServiceAlternance>()->SupprimerpourCalendrierhebdoInutilisees();
  });
}

void TServiceCalendrier::MettreAJourHebdomadaireSurChangementFrequences() {
  DansTransaction([&] {
    const uint32_t hebdomadaire = Xi().NumeroCalendrierUniqueDeModele(TypeModeleCalendrier::Hebdomadaire);
    if (hebdomadaire == 0) return;
    for (const uint32_t periode : PeriodesSansAnneeComplete(BaseTrv(), hebdomadaire))
      Service<IServicePeriodeCalendrier>()->MettreAJourHebdoSelonFrequence(periode);
  });
}

void TServiceCalendrier::Supprimer(uint32_t ANumeroCalendrier) {
  const uint32_t c = ANumeroCalendrier;
  Verifier(&Xi(), c, Controle::Existence);
  const uint32_t remplacant = Xi().NumeroPremierCalendrierAutreQue(c);
  DansTransaction([&] {
    TBaseXiTrv& base = BaseTrv();
    Service<IServiceClasse>()->ModifierCalendrierTableau(base.XiClasse()->GetClassesDeCalendrier(c).VersTableau(),
                                                         remplacant, OOT_AnnulerSiErreur);
    SupprimerPeriodesEtLiens(*this, base, c);
    // The courses that keep their calendar are the course API's to report;
    // the deletion goes on without them.
    Service<IServiceCours>()->ModifierCalendrier(base.XiCours()->NumerosCoursDeCalendrier(c), remplacant);
    Service<IServicePublication>()->SupprimerTableau(
        base.XiPublication()->NumerosPublicationsDeCalendrier(c).VersTableau(), OOT_AnnulerSiErreur);
    TypeCalendrier calendrier;
    Xi().LireArticle(c, calendrier);
    // The alternations' table keeps the numbers of the model's built-in
    // alternations; they go with their calendar.
    TXiAlternance& alternances = *base.XiAlternance();
    if (calendrier.ModeleCalendrier == TypeModeleCalendrier::Trimestriel) {
      for (const TypeOrigineCreationAlternance origine : {OCA_PreSiTrim_T1, OCA_PreSiTrim_T2, OCA_PreSiTrim_T3,
                                                          OCA_PreSiTrim_T12, OCA_PreSiTrim_T13, OCA_PreSiTrim_T23})
        alternances.SetNumeroAlternancePredefinie(origine, 0);
    } else if (calendrier.ModeleCalendrier == TypeModeleCalendrier::Semestriel) {
      for (const TypeOrigineCreationAlternance origine : {OCA_PreSiSem_S1, OCA_PreSiSem_S2})
        alternances.SetNumeroAlternancePredefinie(origine, 0);
    }
    Suppression(Xi(), c, Controle::Aucun);
  });
}

// The array forms and one-field setters, generated from the declaration.
#include "services/interfaces/ServiceTrv_Calendrier_Operations.inc"
