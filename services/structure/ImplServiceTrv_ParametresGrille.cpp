#include "services/structure/ImplServiceTrv_ParametresGrille.h"

#include <cmath>

#include "base/BaseXiTrv.h"
#include "domain/OutilsAbsences.h"
#include "domain/VlmCours.h"
#include "link/ResultatsServices.h"
#include "platform/Conversions.h"
#include "platform/Exceptions.h"
#include "services/interfaces/ServiceTrv_ParametresAnnee.h"
#include "tables/settings/ParametresTrv_Annee.h"
#include "tables/settings/ParametresTrv_Grille.h"

// A namespace of their own: the sources of a layer are compiled in batches,
// where another unit's helpers of the same name would clash.
namespace ImplParametresGrille {

constexpr uint32_t cNombreRangs = 7;

// The remainder of A by B between 0 and B - 1 (B > 0), A of either sign.
int32_t Modulo(int32_t A, int32_t B) { return ((A % B) + B) % B; }

}  // namespace ImplParametresGrille

MK_DEFINIR_SERVICE_PARAMETRES(TServiceParametresGrille, IServiceParametresGrille, DescriptionServiceParametresGrille,
                              cMasqueClientsTrvEtVlm, TParametresGrille, ParametresGrille)

void TServiceParametresGrille::ModifierJourOuvre(uint32_t AIndiceJour, bool AEstOuvre) {
  // Seven flags: another rank would be written outside them.
  if (AIndiceJour >= ImplParametresGrille::cNombreRangs)
    throw EArgumentInvalide(u"Rang de jour invalide : " + UIntToStr(AIndiceJour) + u" (0 à 6 attendu)");
  const auto d = static_cast<int32_t>(AIndiceJour);
  DansTransaction([&] {
    TParametresGrille& grille = Bloc();
    TypeDrapeauxJours jours = grille.GetJoursOuvres();
    const bool change = static_cast<bool>(jours[d]) != AEstOuvre;
    // Closing: the day's position among the open days, counted before it
    // goes.
    int32_t rang = AEstOuvre ? 0 : grille.GetNombreJoursOuvres(d);
    jours[d] = AEstOuvre;
    grille.SetJoursOuvres(jours);
    if (!change) return;
    // The free half-days are kept by open-day position: the positions from
    // the changed day on move by one so that each flag stays with its day.
    const TypeDemiJoursLibres anciens = grille.GetJoursLibres();
    TypeDemiJoursLibres nouveaux{};
    if (AEstOuvre) rang = grille.GetNombreJoursOuvres(d);
    for (size_t ligne = 0; ligne < 2; ++ligne) {
      for (int32_t i = 0; i < rang; ++i) nouveaux[ligne][i] = anciens[ligne][i];
      if (AEstOuvre) {
        // The opened day is not free; the others move one position up.
        nouveaux[ligne][rang] = false;
        for (int32_t i = rang; i + 1 < 7; ++i) nouveaux[ligne][i + 1] = anciens[ligne][i];
      } else {
        for (int32_t i = rang + 1; i < 7; ++i) nouveaux[ligne][i - 1] = anciens[ligne][i];
        nouveaux[ligne][6] = false;
      }
    }
    // Through this service, so that a half-day that becomes free on an open
    // day loses its courses.
    for (size_t ligne = 0; ligne < 2; ++ligne)
      for (uint32_t jour = 0; jour < ImplParametresGrille::cNombreRangs; ++jour)
        ModifierJoursLibres(static_cast<TypeDemiJournee>(ligne), jour, nouveaux[ligne][jour]);
  });
}

void TServiceParametresGrille::ModifierPlacesParSequence(uint32_t AValeur) { Bloc().SetPlacesParSequence(AValeur); }

void TServiceParametresGrille::ModifierSequencesParJour(uint32_t AValeur) { Bloc().SetSequencesParJour(AValeur); }

void TServiceParametresGrille::ModifierDureeSequence(double AValeur) {
  Bloc().SetDureeSequence(TypeDuree::DepuisReel(AValeur));
}

void TServiceParametresGrille::ModifierPremierJourSemaine(uint32_t AValeur, bool AAvecMiseAjourBase) {
  // Week days are 1 to 7: with another first day, the moves to the start of
  // a week would never end.
  if (AValeur < 1 || AValeur > 7)
    throw EArgumentInvalide(u"Premier jour de la semaine invalide : " + UIntToStr(AValeur) + u" (1 à 7 attendu)");
  DansTransaction([&] {
    TParametresGrille& grille = Bloc();
    const int32_t decalage = static_cast<int32_t>(grille.GetPremierJourSemaine()) - static_cast<int32_t>(AValeur);
    grille.SetPremierJourSemaine(AValeur);
    // Each open flag stays with its week day.
    const TypeDrapeauxJours anciens = grille.GetJoursOuvres();
    TypeDrapeauxJours jours{};
    for (int32_t i = 0; i < 7; ++i) jours[ImplParametresGrille::Modulo(i + decalage, 7)] = anciens[i];
    grille.SetJoursOuvres(jours);
    // The free half-days turn among the open-day positions; no course is
    // deleted here.
    const int32_t ouverts = grille.GetNombreJoursOuvres();
    const TypeDemiJoursLibres libres = grille.GetJoursLibres();
    TypeDemiJoursLibres nouveaux{};
    for (size_t ligne = 0; ligne < 2; ++ligne)
      for (int32_t i = 0; i < ouverts && i < 7; ++i)
        nouveaux[ligne][ImplParametresGrille::Modulo(i + decalage, ouverts)] = libres[ligne][i];
    for (size_t ligne = 0; ligne < 2; ++ligne)
      for (uint32_t jour = 0; jour < ImplParametresGrille::cNombreRangs; ++jour)
        grille.SetJourLibre(static_cast<TypeDemiJournee>(ligne), jour, nouveaux[ligne][jour]);
    if (AAvecMiseAjourBase) RecalerAnnee();
  });
}

void TServiceParametresGrille::RecalerAnnee() {
  const TParametresGrille& grille = Bloc();
  const TParametresAnnee& annee = *BaseTrv().ParametresAnnee();
  const TDateTime origine = grille.PremierJourDeSemaine(annee.GetPremiereDate());
  if (std::trunc(origine) == std::trunc(annee.GetPremiereDateGrille())) return;
  const TDateTime finDerniereSemaine = grille.DernierJourDeSemaine(annee.GetDerniereDate());
  // The year moves its dated data to the new origin; its answer is always
  // empty.
  ServiceListeBase<IServiceParametresAnnee>()->AffecterPremiereDate(
      annee.GetPremiereDate(), !(origine + 364 > finDerniereSemaine), false, false, true);
}

void TServiceParametresGrille::ModifierJoursConcernesDemiPension(uint32_t AJour, bool AValeur) {
  Bloc().SetJourConcerneDemiPension(AJour, AValeur);
}

void TServiceParametresGrille::ModifierDemiPensionServiceRemplissage(uint32_t AService,
                                                                     const TypeRemplissage& AValeur) {
  Bloc().SetDemiPensionServiceRemplissage(AService, AValeur);
}

void TServiceParametresGrille::ModifierDemiPensionServiceActif(uint32_t AService, bool AValeur) {
  Bloc().SetDemiPensionServiceActif(AService, AValeur);
}

void TServiceParametresGrille::MettreDemiPensionServicesInactifFrom(uint32_t AService) {
  Bloc().MettreDemiPensionServicesInactifFrom(AService);
}

void TServiceParametresGrille::ModifierDemiPensionServiceEffectif(uint32_t AService, uint32_t AValeur) {
  Bloc().SetDemiPensionServiceEffectif(AService, AValeur);
}

void TServiceParametresGrille::ModifierDemiPensionServiceDebutFin(uint32_t AService, uint32_t ADebut, uint32_t AFin) {
  Bloc().SetDemiPensionServiceDebutFin(AService, ADebut, AFin);
}

void TServiceParametresGrille::ModifierDemiPensionDebutFin(uint32_t ADebut, uint32_t AFin) {
  Bloc().SetDemiPensionDebutFin(ADebut, AFin);
}

void TServiceParametresGrille::ModifierDemiPensionActivations(bool AActivation, bool AActivationRepartition) {
  Bloc().SetDemiPensionActivations(AActivation, AActivationRepartition);
}

void TServiceParametresGrille::ModifierJourneeContinue(bool AValeur) { Bloc().SetJourneeContinue(AValeur); }

void TServiceParametresGrille::ModifierInterClasseActive(TypeInterClasseDemiJournee AInterClasse, bool AValeur) {
  Bloc().SetInterClasseActive(AInterClasse, AValeur);
}

void TServiceParametresGrille::ModifierInterClassePlace(TypeInterClasseDemiJournee AInterClasse, uint8_t AValeur) {
  Bloc().SetInterClassePlace(AInterClasse, AValeur);
}

void TServiceParametresGrille::ModifierAvecHeuresPleinesApresMidi(bool AValeur) {
  Bloc().SetAvecHeuresPleinesApresMidi(AValeur);
}

void TServiceParametresGrille::ModifierGrilleImposeeparQEL(bool AValeur) { Bloc().SetGrilleImposeeParQEL(AValeur); }

void TServiceParametresGrille::ModifierPlaceDemiJourneeAbsence(uint32_t AValeur) {
  Bloc().SetPlaceDemiJourneeAbsence(AValeur);
}

void TServiceParametresGrille::ModifierJoursLibres(TypeDemiJournee ADemiJour, uint32_t AJour, bool AVAleur) {
  // One transaction: the flag and the deletions go together; a deletion
  // that fails is skipped by the course deletion itself, anything else
  // undoes the flag too.
  DansTransaction([&] {
    Bloc().SetJourLibre(ADemiJour, AJour, AVAleur);
    SupprimerCoursSiLibre(ADemiJour, AJour);
  });
}

void TServiceParametresGrille::SupprimerCoursSiLibre(TypeDemiJournee ADemiJour, uint32_t AJour) {
  const TParametresGrille& grille = Bloc();
  if (AJour >= static_cast<uint32_t>(grille.GetNombreJoursOuvres())) return;
  if (!grille.GetJoursOuvres()[grille.GetIndiceJourOuvre(static_cast<int32_t>(AJour))]) return;
  const auto demiJournee = static_cast<size_t>(ADemiJour);
  if (!grille.GetJoursLibres()[demiJournee][AJour]) return;
  // The courses are those of the current base, cut by its own grid; a
  // half-day without places has none (its range would otherwise catch the
  // courses that run across the split).
  const TParametresGrille& grilleCourante = *OutilsAbsences::BaseCourante().ParametresGrille();
  const uint32_t places = OutilsAbsences::PlacesParJour(OutilsAbsences::BaseCourante());
  const uint32_t coupure = grilleCourante.GetPlaceDemiJourneeAbsence();
  const uint64_t debut = ADemiJour == TypeDemiJournee::Matin ? 0 : coupure;
  const uint64_t fin = ADemiJour == TypeDemiJournee::Matin ? coupure : places;
  if (debut >= fin) return;
  VlmCours::SupprimerCoursDeDemiJournee(AJour, static_cast<uint32_t>(demiJournee));
}
