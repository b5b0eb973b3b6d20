#include "services/structure/ImplServiceTrv_ParametresAnnee.h"

#include <algorithm>
#include <exception>
#include <functional>
#include <vector>

#include "base/BaseXiTrv.h"
#include "foundation/Calendrier.h"
#include "foundation/ExceptionResultat.h"
#include "foundation/ResultatOperationTableau.h"
#include "foundation/TypeEnsemble.h"
#include "foundation/XiClientServeurBase.h"
#include "link/ResultatsServices.h"
#include "platform/Conversions.h"
#include "platform/Exceptions.h"
#include "platform/Format.h"
#include "platform/Ressources.h"
#include "queries/Requetes_Eleve.h"
#include "services/interfaces/ServiceTrv_AbsenceEleve.h"
#include "services/interfaces/ServiceTrv_CahierDeTexte.h"
#include "services/interfaces/ServiceTrv_Dispense.h"
#include "services/interfaces/ServiceTrv_JourFerie.h"
#include "services/interfaces/ServiceTrv_PeriodeNotation.h"
#include "services/interfaces/ServiceTrv_Punition.h"
#include "services/interfaces/ServiceTrv_RelationPeriodeNotationClasse.h"
#include "services/interfaces/ServiceTrv_Retard.h"
#include "services/interfaces/ServiceVlm_Cours.h"
#include "services/interfaces/ServiceVlm_RelationRessourceEleve.h"
#include "tables/settings/ParametresTrv_Annee.h"
#include "tables/settings/ParametresTrv_Grille.h"
#include "tables/people/TableTrv_Eleve.h"
#include "tables/school-life/TableTrv_AbsenceEleve.h"
#include "tables/lesson-book/TableTrv_CahierDeTexte.h"
#include "tables/school-life/TableTrv_Dispense.h"
#include "tables/school-life/TableTrv_NaturePunition.h"
#include "tables/marks/TableTrv_PeriodeNotation.h"
#include "tables/school-life/TableTrv_Punition.h"
#include "tables/marks/TableTrv_RelationPeriodeNotationClasse.h"
#include "tables/school-life/TableTrv_Retard.h"
#include "tables/marks/Type_PeriodeDeNotation.h"

// A namespace of their own: the sources of a layer are compiled in batches,
// where another unit's helpers of the same name would clash.
namespace ImplParametresAnnee {

const TResourceString rsPremierJourSemaineInvalide{
    "services.PremierJourSemaineInvalide",
    u"Premier jour de la semaine de la grille invalide (%d) : il doit être compris entre 1 et 7"};
const TResourceString rsLignesNonDeplacees{
    "services.AnneeLignesNonDeplacees",
    u"Déplacement de l'année impossible : %d %s ne peuvent pas être déplacé(e)s sur la nouvelle année"};

// Every date a membership can hold, for "the latest membership".
constexpr TDateTime cPremiereDateToutes = 0;
constexpr TDateTime cDerniereDateToutes = 2958465;  // 31 December 9999

int AnneeCivile(TDateTime ADate) {
  int annee = 0, mois = 0, jour = 0;
  DecodeDate(ADate, annee, mois, jour);
  return annee;
}

TDateTime Jour(TDateTime ADate) { return static_cast<TDateTime>(Trunc(ADate)); }

// The groups of the pupil over the period.
TypeEnsembleCardinal Groupes(TRequetesEleve& ARequetes, uint32_t AEleve, TDateTime ADebut, TDateTime AFin) {
  TypeEnsembleCardinal groupes;
  ARequetes.GroupesDEleve(AEleve, 0, ADebut, AFin, groupes);
  return groupes;
}

// The first place of the year and its last place, from the week origin, in
// places of the grid.
struct TPlaces {
  int64_t Premiere = 0;
  int64_t Derniere = 0;
};

TPlaces PlacesAnnee(const TParametresAnnee& AAnnee, int64_t APlacesParJour) {
  const TDateTime origine = AAnnee.GetPremiereDateGrille();
  return {Trunc(AAnnee.GetPremiereDate() - origine) * APlacesParJour,
          Trunc(AAnnee.GetDerniereDate() - origine + 1) * APlacesParJour - 1};
}

// One modification of an absence or a lateness, run again while it fails.
struct TReprise {
  uint32_t Numero;
  std::function<void()> Modification;
};

// The modifications that raised on the first pass, retried from the last
// down, wrapping, each leaving the set once it succeeds. A whole pass
// without any success raises EResultat: a partial modification result over
// ATable holding every row left (with its last error) and a message naming
// how many rows (ALignes) could not be moved.
void Reprendre(std::vector<TReprise>& AReprises, TXiClientServeur_& ATable, const char16_t* ALignes) {
  std::vector<std::exception_ptr> erreurs(AReprises.size());
  while (!AReprises.empty()) {
    bool progres = false;
    // From the last element down to the first; the next pass wraps to the
    // last again.
    for (size_t i = AReprises.size(); i-- > 0;) {
      try {
        AReprises[i].Modification();
      } catch (const Exception&) {
        erreurs[i] = std::current_exception();
        continue;
      }
      AReprises.erase(AReprises.begin() + static_cast<std::ptrdiff_t>(i));
      erreurs.erase(erreurs.begin() + static_cast<std::ptrdiff_t>(i));
      progres = true;
    }
    if (progres) continue;
    // A whole pass moved none of them: they never will.
    IPtr<IResultat> resultat;
    ResultatBase::CreerResultatModificationTableauPartielle(true, resultat);
    const IPtr<IEditionResultatOperationTableau> edition = InterfaceComme<IEditionResultatOperationTableau>(resultat);
    edition->SetTable(IPtr<IXiClientServeurBase>(static_cast<IXiClientServeurBase*>(&ATable)));
    for (size_t i = 0; i < AReprises.size(); ++i) {
      try {
        std::rethrow_exception(erreurs[i]);
      } catch (Exception& e) {
        edition->AjouterException(e, AReprises[i].Numero, true);
      }
    }
    EResultat erreur(resultat);
    erreur.SetMessage(
        Format(LoadResString(rsLignesNonDeplacees), {static_cast<int64_t>(AReprises.size()), Chaine(ALignes)}));
    throw erreur;
  }
}

}  // namespace ImplParametresAnnee

MK_DEFINIR_SERVICE_PARAMETRES(TServiceParametresAnnee, IServiceParametresAnnee, DescriptionServiceParametresAnnee,
                              cMasqueClientsTrvEtVlm, TParametresAnnee, ParametresAnnee)

// ---- forwarding and the marking window

void TServiceParametresAnnee::ModifierPremiereEtDerniereDate(TDateTime AValeurPremiere, TDateTime AValeurDerniere,
                                                             bool AForcer) {
  const TDateTime derniere = Bloc().GetDerniereDate();
  Bloc().SetPremiereEtDerniereDate(AValeurPremiere, AValeurDerniere, AForcer);
  if (AValeurDerniere != derniere) AjusterNotationSurDerniereDate();
}

void TServiceParametresAnnee::ModifierNombreSemaines(uint32_t AValeur) { Bloc().SetNombreSemaines(AValeur); }

void TServiceParametresAnnee::ModifierDomainesFrequences(TypeFrequencePlace AFreqPlace, const TypeDomaine& AValeur,
                                                         bool /*AvecActualisationDomainesCours*/) {
  Bloc().SetDomaineFrequence(AFreqPlace, AValeur);
}

void TServiceParametresAnnee::ModifierCouleursFrequences(uint32_t ANumerateur, uint32_t ANumeroFreq, int32_t AValeur) {
  Bloc().SetCouleurFrequence(ANumerateur, ANumeroFreq, AValeur);
}

void TServiceParametresAnnee::ModifierFrequencesActives(uint32_t ANumerateur, bool AValeur) {
  Bloc().SetFrequenceActive(ANumerateur, AValeur);
}

void TServiceParametresAnnee::ModifierDateNotationDebut(TDateTime ADateNotationDebut) {
  const TDateTime fin = Bloc().GetDateNotationFin();
  if (ADateNotationDebut > fin) {
    Bloc().SetDateNotationDebut(fin);
    ModifierDateNotationFin(ADateNotationDebut);
  } else {
    Bloc().SetDateNotationDebut(ADateNotationDebut);
  }
}

void TServiceParametresAnnee::ModifierDateNotationFin(TDateTime ADateNotationFin) {
  const TDateTime debut = Bloc().GetDateNotationDebut();
  if (ADateNotationFin >= debut) {
    Bloc().SetDateNotationFin(ADateNotationFin);
  } else {
    Bloc().SetDateNotationFin(debut);
    ModifierDateNotationDebut(ADateNotationFin);
  }
}

void TServiceParametresAnnee::ModifierAnneeScolaire(const Chaine& AAnneeScolaire) {
  Bloc().SetAnneeScolaire(AAnneeScolaire);
}

// ---- official marking ends

void TServiceParametresAnnee::ModifierDateFinPeriodeNotationOfficielle(
    TypePeriodeNotationOfficielle APeriodeNotationOfficielle, TDateTime ADate) {
  const TDateTime ancienne = Bloc().GetDateFinPeriodeNotationOfficielle(APeriodeNotationOfficielle);
  Bloc().SetDateFinPeriodeNotationOfficielle(APeriodeNotationOfficielle, ADate);
  ReporterDateClotureVS(ancienne, ADate);
}

void TServiceParametresAnnee::ReporterDateClotureVS(TDateTime AAncienne, TDateTime ANouvelle) {
  // Whichever official end moved, the closures of the trimesters' and
  // semesters' predefined marking periods that fell on its old end (to the
  // day) follow it: periods sharing an end (the third trimester and the
  // second semester) keep sharing it. The continuous period has no
  // predefined marking period.
  TBaseXiTrv& base = BaseTrv();
  TXiRelationPeriodeNotationClasse& relations = *base.XiRelationPeriodeNotationClasse();
  std::vector<uint32_t> concernees;
  for (auto genre = static_cast<uint8_t>(TypePeriodeNotationOfficielle::PremierTrimestre);
       genre <= static_cast<uint8_t>(TypePeriodeNotationOfficielle::SecondSemestre); ++genre) {
    const uint32_t periode =
        base.XiPeriodeNotation()->NumeroPeriodePredefinie(static_cast<TypeGenrePeriodeNotation>(genre));
    if (periode == 0) continue;
    const TypeListeCardinal numeros = relations.NumerosRelationsDePeriode(periode);
    for (int32_t i = 0; i < numeros.Count(); ++i) {
      TypeRelationPeriodeNotationClasse relation;
      relations.LireArticle(numeros.Element(i), relation);
      if (ImplParametresAnnee::Jour(relation.DateClotureVS) == AAncienne) concernees.push_back(numeros.Element(i));
    }
  }
  if (concernees.empty()) return;
  const IPtr<IServiceRelationPeriodeNotationClasse> service = Service<IServiceRelationPeriodeNotationClasse>();
  for (const uint32_t numero : concernees) service->ModifierDateClotureVS(numero, ANouvelle);
}

void TServiceParametresAnnee::AjusterNotationSurDerniereDate() {
  const TDateTime premiere = Bloc().GetPremiereDate();
  const TDateTime derniere = Bloc().GetDerniereDate();
  // The quarter (not the third) of the span places the trimesters' ends.
  const int64_t jours = Trunc(derniere - premiere);
  const auto quart = static_cast<TDateTime>(jours / 4);
  const auto moitie = static_cast<TDateTime>(jours / 2);
  ModifierDateNotationFin(derniere);
  using P = TypePeriodeNotationOfficielle;
  const auto siApres = [&](P APeriode, TDateTime AValeur) {
    if (Bloc().GetDateFinPeriodeNotationOfficielle(APeriode) > derniere)
      ModifierDateFinPeriodeNotationOfficielle(APeriode, AValeur);
  };
  siApres(P::PremierTrimestre, premiere + quart);
  siApres(P::SecondTrimestre, premiere + 2 * quart);
  ModifierDateFinPeriodeNotationOfficielle(P::TroisiemeTrimestre, derniere);
  siApres(P::PremierSemestre, premiere + moitie);
  ModifierDateFinPeriodeNotationOfficielle(P::SecondSemestre, derniere);
  ModifierDateFinPeriodeNotationOfficielle(P::PeriodeContinue, derniere);

  TXiPeriodeNotation& periodes = *BaseTrv().XiPeriodeNotation();
  const TDynArray<uint32_t> numeros = NumerosArticles(periodes);
  if (numeros.Length() == 0) return;
  const IPtr<IServicePeriodeNotation> service = Service<IServicePeriodeNotation>();
  for (const uint32_t numero : numeros) {
    TypePeriodeNotation periode;
    periodes.LireArticle(numero, periode);
    if (periode.DateDebut >= derniere) {
      service->ModifierDateDebut(numero, derniere);
      service->ModifierDateFin(numero, derniere);
    } else if (periode.DateFin > derniere) {
      service->ModifierDateFin(numero, derniere);
    }
  }
}

void TServiceParametresAnnee::ReinitialiserDatesNotation() {
  const TDateTime premiere = Bloc().GetPremiereDate();
  const TDateTime derniere = Bloc().GetDerniereDate();
  const int64_t jours = Trunc(derniere - premiere);
  const auto quart = static_cast<TDateTime>(jours / 4);
  const auto moitie = static_cast<TDateTime>(jours / 2);
  ModifierDateNotationDebut(premiere);
  ModifierDateNotationFin(derniere);
  using P = TypePeriodeNotationOfficielle;
  ModifierDateFinPeriodeNotationOfficielle(P::PremierTrimestre, premiere + quart);
  ModifierDateFinPeriodeNotationOfficielle(P::SecondTrimestre, premiere + 2 * quart);
  ModifierDateFinPeriodeNotationOfficielle(P::TroisiemeTrimestre, derniere);
  ModifierDateFinPeriodeNotationOfficielle(P::PremierSemestre, premiere + moitie);
  ModifierDateFinPeriodeNotationOfficielle(P::SecondSemestre, derniere);
  ModifierDateFinPeriodeNotationOfficielle(P::PeriodeContinue, derniere);
}

// ---- the year's values

TServiceParametresAnnee::TAnnee TServiceParametresAnnee::Annee() const {
  const TParametresAnnee& bloc = Bloc();
  return {bloc.GetPremiereDate(), bloc.GetDerniereDate(), bloc.GetPremiereDateGrille(), bloc.GetDerniereDateGrille()};
}

int TServiceParametresAnnee::PremierJourSemaine() const {
  const uint32_t jour = BaseTrv().ParametresGrille()->GetPremierJourSemaine();
  if (jour < 1 || jour > 7)
    throw EArgumentInvalide(
        Format(LoadResString(ImplParametresAnnee::rsPremierJourSemaineInvalide), {static_cast<int64_t>(jour)}));
  return static_cast<int>(jour);
}

void TServiceParametresAnnee::ActualiserAnneeScolaire(const TAnnee& AAvant, bool AForcer) {
  const TDateTime premiere = Bloc().GetPremiereDate();
  if (AForcer || ImplParametresAnnee::AnneeCivile(premiere) != ImplParametresAnnee::AnneeCivile(AAvant.Premiere))
    ModifierAnneeScolaire(TMethodesCalendrier::StrAnneeScolaire(premiere));
}

// ---- moving the first date

IPtr<IResultat> TServiceParametresAnnee::AffecterPremiereDate(TDateTime APremiereDate, bool AffecterDerniereDate,
                                                              bool AForcerAnneeScolaire,
                                                              bool APourConstructionBaseExemple, bool AForcer) {
  // Checked before anything changes: the move back to the week's first day
  // needs a week day.
  const int premierJour = PremierJourSemaine();
  DansTransaction([&] {
    const TAnnee avant = Annee();
    TDateTime origine = APremiereDate;
    while (DayOfWeek(origine) != premierJour) origine -= 1;
    // The last date stays, unless asked, or it would fall before the new
    // start, or the year would reach 53 weeks from the new origin.
    TDateTime derniere = avant.Derniere;
    if (AffecterDerniereDate || avant.Derniere < APremiereDate || !(origine + 364 > avant.FinGrille))
      derniere = origine + 363;
    // Through the base's list, as a caller of the service would: the
    // marking dates follow a new last date there.
    ServiceListeBase<IServiceParametresAnnee>()->ModifierPremiereEtDerniereDate(APremiereDate, derniere, AForcer);
    const TAnnee apres = Annee();
    const bool premiereChangee = apres.Premiere != avant.Premiere;
    const bool dateChangee = premiereChangee || apres.Derniere != avant.Derniere;
    if (!APourConstructionBaseExemple) {
      DecalerSurPremierLundi(avant.Origine);
      if (dateChangee) AjusterAffectationsEleves(avant, apres);
    }
    if (dateChangee) {
      Service<IServiceJourFerie>()->VerifierPourAnnee();
      AjusterDispenses();
    }
    if (premiereChangee) ReinitialiserDatesNotation();
    ActualiserAnneeScolaire(avant, AForcerAnneeScolaire);
  });
  return nullptr;
}

// ---- moving the last date

IPtr<IResultat> TServiceParametresAnnee::AffecterDerniereDate(TDateTime ADerniereDate) {
  const int premierJour = PremierJourSemaine();
  DansTransaction([&] {
    const TAnnee avant = Annee();
    // The week's last day: the day before its first one.
    const int dernierJour = premierJour == 1 ? 7 : premierJour - 1;
    TDateTime finGrille = ADerniereDate;
    while (DayOfWeek(finGrille) != dernierJour) finGrille += 1;
    TDateTime premiere = avant.Premiere;
    if (ADerniereDate < avant.Premiere || avant.Premiere < finGrille - 363) premiere = finGrille - 363;
    ModifierPremiereEtDerniereDate(premiere, ADerniereDate, false);
    const TAnnee apres = Annee();
    const bool premiereChangee = apres.Premiere != avant.Premiere;
    if (premiereChangee)
      DecalerSurPremierLundi(avant.Origine);
    else if (apres.Derniere != avant.Derniere)
      CouperSurDerniereDate(avant.FinGrille);
    AjusterAffectationsEleves(avant, apres);
    Service<IServiceJourFerie>()->VerifierPourAnnee();
    AjusterDispenses();
    if (premiereChangee) ReinitialiserDatesNotation();
    ActualiserAnneeScolaire(avant, false);
  });
  return nullptr;
}

// ---- the rows moved to the new origin

void TServiceParametresAnnee::DecalerSurPremierLundi(TDateTime AAncienneOrigine) {
  TBaseXiTrv& base = BaseTrv();
  const TParametresAnnee& annee = Bloc();
  const auto parJour = static_cast<int64_t>(base.ParametresGrille()->GetPlacesParJour());
  const TDateTime origine = annee.GetPremiereDateGrille();
  const ImplParametresAnnee::TPlaces places = ImplParametresAnnee::PlacesAnnee(annee, parJour);
  // A row keeps its real time when its places drop by the origin's shift.
  const int64_t decalage = Trunc((origine - AAncienneOrigine) * static_cast<double>(parJour));
  const auto dansAnnee = [&](int64_t APlace) { return APlace >= places.Premiere && APlace <= places.Derniere; };

  // Absences: cut to the year, an open end kept open.
  TXiAbsenceEleve& absences = *base.XiAbsenceEleve();
  const TDynArray<uint32_t> numerosAbsences = NumerosArticles(absences);
  if (numerosAbsences.Length() > 0) {
    const IPtr<IServiceAbsenceEleve> service = Service<IServiceAbsenceEleve>();
    std::vector<ImplParametresAnnee::TReprise> reprises;
    for (const uint32_t numero : numerosAbsences) {
      TypeAbsenceEleve absence;
      absences.LireArticle(numero, absence);
      const int64_t debut = std::max<int64_t>(absence.PlaceDebut - decalage, places.Premiere);
      const bool ouverte = absence.PlaceFin == TXiAbsenceEleve::cPlaceFinAbsenceOuverte;
      const int64_t fin = ouverte ? absence.PlaceFin : std::min<int64_t>(absence.PlaceFin - decalage, places.Derniere);
      if (debut > fin) {
        service->Supprimer(numero);
        continue;
      }
      absence.PlaceDebut = static_cast<uint32_t>(debut);
      absence.PlaceFin = static_cast<uint32_t>(fin);
      auto modification = [service, numero, absence]() mutable { service->Modifier(numero, absence); };
      try {
        modification();
      } catch (const Exception&) {
        reprises.push_back({numero, modification});
      }
    }
    ImplParametresAnnee::Reprendre(reprises, absences, u"absence(s)");
  }

  // Lateness.
  TXiRetard& retards = *base.XiRetard();
  const TDynArray<uint32_t> numerosRetards = NumerosArticles(retards);
  if (numerosRetards.Length() > 0) {
    const IPtr<IServiceRetard> service = Service<IServiceRetard>();
    std::vector<ImplParametresAnnee::TReprise> reprises;
    for (const uint32_t numero : numerosRetards) {
      TypeRetard retard;
      retards.LireArticle(numero, retard);
      const int64_t place = retard.Place - decalage;
      if (!dansAnnee(place)) {
        service->Supprimer(numero);
        continue;
      }
      auto modification = [service, numero, place] { service->ModifierPlace(numero, static_cast<uint32_t>(place)); };
      try {
        modification();
      } catch (const Exception&) {
        reprises.push_back({numero, modification});
      }
    }
    ImplParametresAnnee::Reprendre(reprises, retards, u"retard(s)");
  }

  // Punishments: asked outside the year, deleted; a course exclusion
  // follows its place.
  TXiPunition& punitions = *base.XiPunition();
  const TDynArray<uint32_t> numerosPunitions = NumerosArticles(punitions);
  if (numerosPunitions.Length() > 0) {
    const IPtr<IServicePunition> service = Service<IServicePunition>();
    TXiNaturePunition& natures = *base.XiNaturePunition();
    for (const uint32_t numero : numerosPunitions) {
      TypePunition punition;
      punitions.LireArticle(numero, punition);
      if (punition.DateDemande < annee.GetPremiereDate() || punition.DateDemande > annee.GetDerniereDate()) {
        service->Supprimer(numero);
        continue;
      }
      if (natures.GenrePunitionDeNature(punition.NumeroNaturePunition) != GP_ExclusionCours) continue;
      const int64_t place = punition.PlaceExclusion - decalage;
      if (dansAnnee(place))
        service->ModifierPlaceExclusion(numero, static_cast<uint32_t>(place));
      else
        service->Supprimer(numero);
    }
  }

  // Courses and lesson-book entries move by whole weeks.
  const auto semaines = static_cast<int32_t>((Trunc(AAncienneOrigine) - Trunc(origine)) / 7);
  if (semaines == 0) return;
  const TypeDomaine domaine = annee.GetDomaineAnnee();
  Service<IServiceCoursVlm>()->DecalerTousCoursPourAnneeScolaire(semaines, domaine);
  const TDynArray<uint32_t> entrees = NumerosArticles(*base.XiCahierDeTexte());
  if (entrees.Length() == 0) return;
  const IPtr<IServiceCahierDeTexte> cahier = Service<IServiceCahierDeTexte>();
  std::vector<uint32_t> echecs;
  for (const uint32_t entree : entrees) {
    try {
      cahier->ModifierDomaineSurModificationPremierLundi(entree, semaines, domaine);
    } catch (const Exception&) {
      echecs.push_back(entree);
    }
  }
  // Once more, and a second failure stops the move.
  for (const uint32_t entree : echecs) cahier->ModifierDomaineSurModificationPremierLundi(entree, semaines, domaine);
}

// ---- the rows cut at a new last date

void TServiceParametresAnnee::CouperSurDerniereDate(TDateTime AAncienneFinGrille) {
  TBaseXiTrv& base = BaseTrv();
  const TParametresAnnee& annee = Bloc();
  const auto parJour = static_cast<int64_t>(base.ParametresGrille()->GetPlacesParJour());
  const int64_t derniere = ImplParametresAnnee::PlacesAnnee(annee, parJour).Derniere;

  TXiAbsenceEleve& absences = *base.XiAbsenceEleve();
  const TDynArray<uint32_t> numerosAbsences = NumerosArticles(absences);
  if (numerosAbsences.Length() > 0) {
    const IPtr<IServiceAbsenceEleve> service = Service<IServiceAbsenceEleve>();
    std::vector<ImplParametresAnnee::TReprise> reprises;
    for (const uint32_t numero : numerosAbsences) {
      TypeAbsenceEleve absence;
      absences.LireArticle(numero, absence);
      if (absence.PlaceFin == TXiAbsenceEleve::cPlaceFinAbsenceOuverte) continue;
      const int64_t fin = std::min<int64_t>(absence.PlaceFin, derniere);
      if (fin < absence.PlaceDebut) {
        service->Supprimer(numero);
        continue;
      }
      absence.PlaceFin = static_cast<uint32_t>(fin);
      auto modification = [service, numero, absence]() mutable { service->Modifier(numero, absence); };
      try {
        modification();
      } catch (const Exception&) {
        reprises.push_back({numero, modification});
      }
    }
    ImplParametresAnnee::Reprendre(reprises, absences, u"absence(s)");
  }

  TXiRetard& retards = *base.XiRetard();
  std::vector<uint32_t> retardsApres;
  for (const uint32_t numero : NumerosArticles(retards)) {
    TypeRetard retard;
    retards.LireArticle(numero, retard);
    if (retard.Place > derniere) retardsApres.push_back(numero);
  }
  if (!retardsApres.empty()) {
    const IPtr<IServiceRetard> service = Service<IServiceRetard>();
    for (const uint32_t numero : retardsApres) service->Supprimer(numero);
  }

  TXiPunition& punitions = *base.XiPunition();
  TXiNaturePunition& natures = *base.XiNaturePunition();
  std::vector<uint32_t> punitionsApres;
  for (const uint32_t numero : NumerosArticles(punitions)) {
    TypePunition punition;
    punitions.LireArticle(numero, punition);
    if (punition.DateDemande > annee.GetDerniereDate() ||
        (natures.GenrePunitionDeNature(punition.NumeroNaturePunition) == GP_ExclusionCours &&
         punition.PlaceExclusion > derniere))
      punitionsApres.push_back(numero);
  }
  if (!punitionsApres.empty()) {
    const IPtr<IServicePunition> service = Service<IServicePunition>();
    for (const uint32_t numero : punitionsApres) service->Supprimer(numero);
  }

  if (annee.GetDerniereDateGrille() == AAncienneFinGrille) return;
  const TypeDomaine domaine = annee.GetDomaineAnnee();
  Service<IServiceCoursVlm>()->DecalerTousCoursPourAnneeScolaire(0, domaine);
  const TDynArray<uint32_t> entrees = NumerosArticles(*base.XiCahierDeTexte());
  Service<IServiceCahierDeTexte>()->VerifierTableauSurModificationDerniereDate(TOpenArray<uint32_t>(entrees), domaine,
                                                                               OOT_ContinuerSiErreur);
}

// ---- memberships

void TServiceParametresAnnee::AjusterAffectationsEleves(const TAnnee& AAvant, const TAnnee& AApres) {
  const TDateTime f0 = AAvant.Premiere, l0 = AAvant.Derniere;
  const TDateTime f1 = AApres.Premiere, l1 = AApres.Derniere;
  if (f1 == f0) return;
  TBaseXiTrv& base = BaseTrv();
  const TDynArray<uint32_t> eleves = NumerosArticles(*base.XiEleve());
  if (eleves.Length() == 0) return;
  TRequetesEleve& requetes = *base.RequetesEleve();
  const IPtr<IServiceRelationRessourceEleve> service = Service<IServiceRelationRessourceEleve>();

  // The pupil leaves every group, then every class, over the period.
  const auto retirer = [&](uint32_t AEleve, TDateTime ADebut, TDateTime AFin) {
    const TypeEnsembleCardinal groupes = ImplParametresAnnee::Groupes(requetes, AEleve, ADebut, AFin);
    for (int32_t i = 0; i < groupes.Count(); ++i)
      service->SupprimerEleveDuGroupe(AEleve, groupes.Element(i), ADebut, AFin);
    service->AffecterEleveALaClasse(AEleve, 0, ADebut, AFin);
  };
  // The pupil joins the class and the groups over the period.
  const auto affecter = [&](uint32_t AEleve, uint32_t AClasse, const TypeEnsembleCardinal& AGroupes, TDateTime ADebut,
                            TDateTime AFin) {
    service->AffecterEleveALaClasse(AEleve, AClasse, ADebut, AFin);
    for (int32_t i = 0; i < AGroupes.Count(); ++i)
      service->AjouterEleveAuGroupe(AEleve, AGroupes.Element(i), ADebut, AFin);
  };

  for (const uint32_t eleve : eleves) {
    uint32_t classeDebut = requetes.ClasseDEleveALaDate(eleve, f0);
    if (classeDebut == 0 && l1 < f0)
      classeDebut = requetes.DerniereClasseDEleve(eleve, ImplParametresAnnee::cPremiereDateToutes,
                                                  ImplParametresAnnee::cDerniereDateToutes);
    uint32_t classeFin = requetes.ClasseDEleveALaDate(eleve, l0);
    if (classeFin == 0 && f1 > l0)
      classeFin = requetes.DerniereClasseDEleve(eleve, ImplParametresAnnee::cPremiereDateToutes,
                                                ImplParametresAnnee::cDerniereDateToutes);
    TypeEnsembleCardinal groupesFin;
    if (classeFin != 0 && l1 > l0) groupesFin = ImplParametresAnnee::Groupes(requetes, eleve, l0, l0);

    if (f0 < f1) {
      // The year starts later: the pupil leaves the days that left it.
      retirer(eleve, f0, f1 - 1);
      if (l1 < l0)
        retirer(eleve, l1 + 1, l0);
      else if (classeFin != 0)
        affecter(eleve, classeFin, groupesFin, std::max(l0 + 1, f1), l1);
    } else {
      // The year starts earlier: the pupil keeps his first class and groups
      // over the days it gained.
      TypeEnsembleCardinal groupesDebut;
      if (classeDebut != 0) groupesDebut = ImplParametresAnnee::Groupes(requetes, eleve, f0, f0);
      if (l1 >= l0) {
        if (classeFin != 0) affecter(eleve, classeFin, groupesFin, l0 + 1, l1);
      } else {
        retirer(eleve, l1 + 1, l0);
      }
      if (classeDebut != 0) affecter(eleve, classeDebut, groupesDebut, f1, std::min(f0 - 1, l1));
    }
  }
}

// ---- exemptions

void TServiceParametresAnnee::AjusterDispenses() {
  TXiDispense& dispenses = *BaseTrv().XiDispense();
  TDynArray<uint32_t> numeros;
  dispenses.FIndexEleveMatiereDates->GetNumeros(numeros);
  if (numeros.Length() == 0) return;
  const TDateTime premiere = Bloc().GetPremiereDate();
  const TDateTime derniere = Bloc().GetDerniereDate();
  const IPtr<IServiceDispense> service = Service<IServiceDispense>();
  for (const uint32_t numero : numeros) {
    TypeDispense dispense;
    dispenses.LireArticle(numero, dispense);
    if (dispense.DateFin < premiere || dispense.DateDebut > derniere) {
      service->Supprimer(numero);
    } else if (dispense.DateDebut < premiere) {
      dispense.DateDebut = premiere;
      service->Modifier(numero, dispense);
    } else if (dispense.DateFin > derniere) {
      dispense.DateFin = derniere;
      service->Modifier(numero, dispense);
    }
  }
}
