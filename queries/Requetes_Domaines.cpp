#include "queries/Requetes_Domaines.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "tables/common/ModeleTableTrv.h"
#include "tables/settings/ParametresTrv_Annee.h"
#include "tables/settings/ParametresTrv_Grille.h"
#include "tables/timetable/TableTrv_JourFerie.h"
#include "tables/timetable/TableTrv_PeriodeCalendrier.h"
#include "tables/timetable/TableTrv_RelationAlternancePeriodeCalendrierCalendrier.h"

MK_DEFINIR_CLASSE(TRequetesDomaines, TRequetesXi, nullptr)

namespace {

constexpr int32_t cDerniereSemaine = 52;

// Whole days from AOrigine to ADate, kept within what a day count can hold
// so that a stray date cannot overflow the loops below.
int64_t JoursDepuis(TDateTime AOrigine, TDateTime ADate) {
  const double jours = std::trunc(ADate) - std::trunc(AOrigine);
  return static_cast<int64_t>(std::clamp(jours, -1.0e9, 1.0e9));
}

// The open days left in each week since the grid origin, one bit per day
// rank; removing a day range touches only the weeks that exist.
class TJoursOuvertsParSemaine {
 public:
  explicit TJoursOuvertsParSemaine(int64_t ANombreSemaines) : FJours(ANombreSemaines, 0) {}

  void Ouvrir(int64_t ASemaine, uint8_t AJours) { FJours[ASemaine] = AJours; }
  void Retirer(int64_t APremierJour, int64_t ADernierJour) {
    const int64_t premier = std::max<int64_t>(APremierJour, 0);
    const int64_t dernier = std::min<int64_t>(ADernierJour, static_cast<int64_t>(FJours.size()) * 7 - 1);
    for (int64_t jour = premier; jour <= dernier; ++jour) FJours[jour / 7] &= static_cast<uint8_t>(~(1u << (jour % 7)));
  }
  bool EstFermee(int64_t ASemaine) const { return FJours[ASemaine] == 0; }

 private:
  std::vector<uint8_t> FJours;
};

}  // namespace

TRequetesDomaines::TRequetesDomaines(
    TXiCalendrier* ACalendriers, TXiPeriodeCalendrier* APeriodesCalendrier,
    TXiRelationAlternancePeriodeCalendrierCalendrier* ARelationsAlternancePeriodeCalendrier, TXiJourFerie* AJoursFeries,
    TParametresAnnee* AParametresAnnee, TParametresGrille* AParametresGrille,
    TParametresConfiguration* AParametresConfiguration)
    : FCalendriers(ACalendriers),
      FPeriodesCalendrier(APeriodesCalendrier),
      FRelationsAlternancePeriodeCalendrier(ARelationsAlternancePeriodeCalendrier),
      FJoursFeries(AJoursFeries),
      FParametresAnnee(AParametresAnnee),
      FParametresGrille(AParametresGrille),
      FParametresConfiguration(AParametresConfiguration) {}

TypeDomaine TRequetesDomaines::SemainesFermees() {
  if (!FSemainesFermeesCalculees.load(std::memory_order_acquire)) {
    const std::lock_guard<std::mutex> garde(FVerrouSemainesFermees);
    if (!FSemainesFermeesCalculees.load(std::memory_order_relaxed)) {
      CalculerSemainesFermees();
      FSemainesFermeesCalculees.store(true, std::memory_order_release);
    }
  }
  return FSemainesFermees;
}

bool TRequetesDomaines::InvaliderSemainesFermees() {
  const std::lock_guard<std::mutex> garde(FVerrouSemainesFermees);
  return FSemainesFermeesCalculees.exchange(false);
}

void TRequetesDomaines::CalculerSemainesFermees() {
  const TDateTime origine = FParametresAnnee->GetPremiereDateGrille();
  const int64_t finGrille = JoursDepuis(origine, FParametresAnnee->GetDerniereDateGrille());
  const int64_t derniereSemaineGrille = finGrille < 0 ? -1 : finGrille / 7;

  uint8_t joursOuverts = 0;
  const TypeDrapeauxJours& drapeaux = FParametresGrille->GetJoursOuvres();
  for (int32_t rang = 0; rang < 7; ++rang)
    if (drapeaux[rang]) joursOuverts |= static_cast<uint8_t>(1u << rang);

  // Weeks past the grid's last week keep no open day; only weeks 0 to 51
  // matter to the result.
  TJoursOuvertsParSemaine semaines(cDerniereSemaine);
  for (int64_t semaine = 0; semaine < cDerniereSemaine && semaine <= derniereSemaineGrille; ++semaine)
    semaines.Ouvrir(semaine, joursOuverts);
  semaines.Retirer(0, JoursDepuis(origine, FParametresAnnee->GetPremiereDate()) - 1);
  semaines.Retirer(JoursDepuis(origine, FParametresAnnee->GetDerniereDate()) + 1, finGrille);

  TDynArray<uint32_t> feries;
  FJoursFeries->GetNumerosArticles(feries);
  for (uint32_t numero : feries) {
    const TypeJourFerie& ferie = RecordDe(*FJoursFeries, numero);
    semaines.Retirer(JoursDepuis(origine, ferie.DateDebut), JoursDepuis(origine, ferie.DateFin));
  }

  FSemainesFermees = DomaineVide;
  for (int32_t semaine = 0; semaine < cDerniereSemaine; ++semaine)
    if (semaines.EstFermee(semaine)) FSemainesFermees.Inclure(static_cast<uint8_t>(semaine + 1));
}

int32_t TRequetesDomaines::NombreSemainesOuvrees(const TypeDomaine& ADomaine) {
  return (ADomaine - SemainesFermees()).NombreSemaines();
}

TypeDomaine TRequetesDomaines::EtendreAuxPeriodes(const TypeDomaine& ADomaine, uint32_t ACalendrier) {
  TypeDomaine resultat;
  if (ADomaine == DomaineVide) return resultat;

  const uint32_t anneeComplete = FPeriodesCalendrier->NumeroPeriodeAnneeComplete();
  const bool anneeCompleteExiste = FPeriodesCalendrier->ArticleExiste(anneeComplete);
  TDynArray<uint32_t> periodes;
  if (ACalendrier != 0)
    periodes = FRelationsAlternancePeriodeCalendrier->NumerosPeriodesDeCalendrier(ACalendrier, 2);
  else
    FPeriodesCalendrier->GetNumerosArticles(periodes);

  if (periodes.Length() == 1) {
    if (anneeCompleteExiste) resultat = DomaineComplet;
  } else {
    for (uint32_t numero : periodes) {
      if (numero == anneeComplete) continue;
      const TypePeriodeCalendrier* periode = RecordSiExiste(*FPeriodesCalendrier, numero);
      if (periode != nullptr && SeRencontrent(periode->DomainePeriode, ADomaine))
        resultat = resultat + periode->DomainePeriode;
    }
  }

  if (FParametresAnnee->GetDomaineAnnee() - resultat == DomaineVide) resultat = DomaineComplet;
  return resultat;
}

void TRequetesDomaines::DecalerSemainesAB(int32_t AP, int32_t AF, int32_t AN, const TypeDomaine& AA,
                                          const TypeDomaine& AB, TypeDomaine& ANouvellesA, TypeDomaine& ANouvellesB) {
  // 64-bit arithmetic: the bounds come from callers and must not overflow.
  const int64_t decalage = int64_t(AP) - 1;
  const int64_t derniere = int64_t(AF) - decalage;
  ANouvellesA = DomaineVide;
  ANouvellesB = DomaineVide;

  for (int64_t i = 1; i <= AN && i <= 55; ++i) {
    const int64_t j = i - decalage;
    if (j < 1 || j > cDerniereSemaine || j > derniere) continue;
    if (AA.Contient(static_cast<uint32_t>(i))) ANouvellesA.Inclure(static_cast<uint8_t>(j));
    if (AB.Contient(static_cast<uint32_t>(i))) ANouvellesB.Inclure(static_cast<uint8_t>(j));
  }

  const TypeDomaine& anneeA = FParametresAnnee->GetDomaineFrequence(TypeFrequencePlace::QZ1);
  const TypeDomaine& anneeB = FParametresAnnee->GetDomaineFrequence(TypeFrequencePlace::QZ2);
  const bool avecA = !(anneeA == DomaineVide);
  const bool avecB = !(anneeB == DomaineVide);

  // Fills the new weeks APremiere..ADerniere with kinds alternating from
  // the kind of week AReference (AEstA: an A-kind week).
  const auto remplir = [&](int64_t APremiere, int64_t ADerniere, int64_t AReference, bool AEstA, bool AVersA,
                           bool AVersB) {
    for (int64_t semaine = std::max<int64_t>(APremiere, 1); semaine <= ADerniere; ++semaine) {
      const bool estA = ((semaine - AReference) % 2 == 0) == AEstA;
      if (estA && AVersA) ANouvellesA.Inclure(static_cast<uint8_t>(semaine));
      if (!estA && AVersB) ANouvellesB.Inclure(static_cast<uint8_t>(semaine));
    }
  };

  if (decalage < 0) {
    const bool referenceB = avecA && avecB && anneeA.PremiereSemaine() < anneeB.PremiereSemaine();
    remplir(1, std::min<int64_t>(-decalage, cDerniereSemaine), -decalage, !referenceB,
            avecA && AA.Contient(anneeA.PremiereSemaine()), avecB && AB.Contient(anneeB.PremiereSemaine()));
  }
  if (AN < AF) {
    const int64_t premiere = std::max<int64_t>(AN - decalage, 0) + 1;
    const bool premiereA = (!avecA && !avecB) || (avecA && anneeA.DerniereSemaine() < anneeB.DerniereSemaine());
    remplir(premiere, std::min<int64_t>(derniere, cDerniereSemaine), premiere, premiereA,
            avecA && AA.Contient(anneeA.DerniereSemaine()), avecB && AB.Contient(anneeB.DerniereSemaine()));
  }
}
