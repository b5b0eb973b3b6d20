#include "queries/Requetes_AbsenceEleve.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "queries/OutilsVieScolaire.h"
#include "queries/Requetes_CoursDEleve.h"
#include "queries/Requetes_Dispense.h"
#include "queries/Requetes_Places.h"
#include "queries/Requetes_Stage.h"
#include "tables/common/ModeleTableTrv.h"
#include "tables/settings/ParametresTrv_AbsenceEleve.h"
#include "tables/school-life/TableTrv_AbsenceEleve.h"
#include "tables/timetable/TableTrv_Cours.h"
#include "tables/school-life/TableTrv_MotifAbsenceEleve.h"

MK_DEFINIR_CLASSE(TRequetesAbsenceEleve, TRequetesXi, nullptr)

namespace {

constexpr uint32_t cAbsenceSansBorne = 0xFFFFFFFFu;

}  // namespace

TRequetesAbsenceEleve::TRequetesAbsenceEleve(TXiAbsenceEleve* AAbsencesEleve,
                                             TXiMotifAbsenceEleve* AMotifsAbsenceEleve, TXiCours* ACours,
                                             TParametresAbsenceEleve* AParametresAbsenceEleve,
                                             TParametresGrille* AParametresGrille,
                                             TRequetesCoursDEleve* ARequetesCoursDEleve,
                                             TRequetesPlaces* ARequetesPlaces, TRequetesDispense* ARequetesDispense,
                                             TRequetesStage* ARequetesStage)
    : FAbsencesEleve(AAbsencesEleve),
      FMotifsAbsenceEleve(AMotifsAbsenceEleve),
      FCours(ACours),
      FParametresAbsenceEleve(AParametresAbsenceEleve),
      FParametresGrille(AParametresGrille),
      FRequetesCoursDEleve(ARequetesCoursDEleve),
      FRequetesPlaces(ARequetesPlaces),
      FRequetesDispense(ARequetesDispense),
      FRequetesStage(ARequetesStage) {}

// ------------------------------------------------------------ grid helpers

uint32_t TRequetesAbsenceEleve::PlacesParJour() const { return vie_scolaire::PlacesParJour(*FParametresGrille); }

uint32_t TRequetesAbsenceEleve::PlaceCoupure() const { return FParametresGrille->GetPlaceDemiJourneeAbsence(); }

bool TRequetesAbsenceEleve::EstJourDeCours(TDateTime ADate) const { return FRequetesPlaces->EstJourOuvre(true, ADate); }

bool TRequetesAbsenceEleve::EstPlaceDeCours(uint32_t APlace) const { return FRequetesPlaces->EstPlaceOuvree(APlace); }

// ------------------------------------------------------------ end of an absence

uint32_t TRequetesAbsenceEleve::PlaceFinAbsence(uint32_t AAbsence) {
  const TypeAbsenceEleve* absence = RecordSiExiste(*FAbsencesEleve, AAbsence);
  return absence != nullptr ? PlaceFinEnregistrement(*absence) : 0;
}

uint32_t TRequetesAbsenceEleve::PlaceFinEnregistrement(const TypeAbsenceEleve& AAbsence) {
  if (AAbsence.PlaceFin != TXiAbsenceEleve::cPlaceFinAbsenceOuverte) return AAbsence.PlaceFin;
  // An open absence runs to now: the current place when teaching takes
  // place then, else the last teaching place before it.
  const TDateTime maintenant = Now();
  // Before the grid's origin there is no place at all.
  if (std::trunc(maintenant) < FRequetesPlaces->DateDePlace(0)) return 0;
  const uint32_t ppj = PlacesParJour();
  uint32_t place = FRequetesPlaces->PlaceDeDateHeure(maintenant);
  while (place > 0) {
    if (!EstJourDeCours(FRequetesPlaces->DateDePlace(place))) {
      // A whole day without teaching: straight to the last place of the day
      // before.
      const uint32_t debutJour = place - place % ppj;
      if (debutJour == 0) return 0;
      place = debutJour - 1;
      continue;
    }
    if (EstPlaceDeCours(place)) return place;
    --place;
  }
  return 0;
}

// ------------------------------------------------------------ half-days counted

void TRequetesAbsenceEleve::PresenceCoursDemiJournees(uint32_t AEleve, TDateTime ADate, bool& AMatin,
                                                      bool& AApresMidi) {
  if (!FParametresAbsenceEleve->GetPriseEnCompteCoursCalculDansDJ()) {
    AMatin = true;
    AApresMidi = true;
    return;
  }
  AMatin = false;
  AApresMidi = false;
  const uint32_t ppj = PlacesParJour();
  const uint32_t coupure = PlaceCoupure();
  const uint32_t premiere = FRequetesPlaces->PlaceDeDate(ADate);
  TypeEnsembleCardinal cours;
  FRequetesCoursDEleve->CoursDEleveEntrePlaces(AEleve, premiere, premiere + ppj - 1, false,
                                               vie_scolaire::cStatutsCoursSuivis, TypeEnsembleParentesCours(),
                                               vie_scolaire::cFiltreTousGroupes, cours);
  for (uint32_t numero : cours.VersTableau()) {
    const TypeCours* lu = RecordSiExiste(*FCours, numero);
    if (lu == nullptr || (lu->Parente == CoursFils && !FCours->ArticleExiste(lu->NumeroCoursPere))) continue;
    const uint32_t place = FCours->PlaceReelle(*lu);
    const uint32_t duree = lu->Duree;
    if (FRequetesDispense->EstDispenseDuCoursALaDate(AEleve, numero, ADate)) continue;
    if (place % ppj >= coupure) {
      AApresMidi = true;
    } else {
      AMatin = true;
      if ((place + std::max<uint32_t>(duree, 1) - 1) % ppj >= coupure) AApresMidi = true;
    }
    if (AMatin && AApresMidi) return;
  }
}

void TRequetesAbsenceEleve::DemiJourneesComptees(uint32_t AEleve, TDateTime ADate,
                                                 const TypeDemiJoursLibres& AJoursLibres, bool& AMatin,
                                                 bool& AApresMidi) {
  AMatin = false;
  AApresMidi = false;
  const int32_t position = FParametresGrille->GetNombreJoursOuvres(FRequetesPlaces->RangJourDeDate(ADate));
  if (position < 0 || position > 6) return;
  const bool matinLibre = AJoursLibres[size_t(TypeDemiJournee::Matin)][size_t(position)];
  const bool apresMidiLibre = AJoursLibres[size_t(TypeDemiJournee::ApresMidi)][size_t(position)];
  if (matinLibre && apresMidiLibre) return;
  // Days on internship count only when the settings say so.
  if (!FParametresAbsenceEleve->GetPriseEnCompteAbsSaisieDElevesEnStageDansCalculDJ() &&
      FRequetesStage->EstEnStageALaDate(AEleve, ADate))
    return;
  bool matinSuivi = false, apresMidiSuivi = false;
  PresenceCoursDemiJournees(AEleve, ADate, matinSuivi, apresMidiSuivi);
  AMatin = !matinLibre && matinSuivi;
  AApresMidi = !apresMidiLibre && apresMidiSuivi;
}

// ------------------------------------------------------------ whole half-days

int32_t TRequetesAbsenceEleve::NombreDemiJournees(uint32_t AAbsence, uint32_t ABorneInf, uint32_t ABorneSup,
                                                  const TypeDemiJoursLibres& AJoursLibres) {
  const TypeAbsenceEleve* lue = RecordSiExiste(*FAbsencesEleve, AAbsence);
  if (lue == nullptr) return 0;
  const TypeAbsenceEleve absence = *lue;
  const uint32_t fin = PlaceFinEnregistrement(absence);
  if (std::min(ABorneSup, fin) < std::max(absence.PlaceDebut, ABorneInf)) return 0;
  const uint32_t ppj = PlacesParJour();
  const uint32_t coupure = PlaceCoupure();
  uint32_t premiere = std::max(absence.PlaceDebut, ABorneInf);
  // End, exclusive (wraps to 0 past the last place, as stored ends may).
  uint32_t apres = std::min(ABorneSup, fin + 1);
  TDateTime dateDebut = FRequetesPlaces->DateDePlace(premiere);
  TDateTime dateFin = apres == 0 ? dateDebut : FRequetesPlaces->DateDePlace(apres - 1);

  if (!EstJourDeCours(dateFin)) {
    while (dateFin > dateDebut && !EstJourDeCours(dateFin)) dateFin -= 1;
    if (!EstJourDeCours(dateFin)) return 0;
    apres = FRequetesPlaces->PlaceDeDate(dateFin) + ppj;
  }
  if (!EstJourDeCours(dateDebut)) {
    while (dateDebut < dateFin && !EstJourDeCours(dateDebut)) dateDebut += 1;
    premiere = FRequetesPlaces->PlaceDeDate(dateDebut);
  }

  int32_t nombre = 0;
  for (TDateTime date = dateDebut; date <= dateFin; date += 1) {
    if (!EstJourDeCours(date)) continue;
    const uint32_t debutJour = FRequetesPlaces->PlaceDeDate(date);
    const uint32_t f = date == dateDebut ? premiere : debutJour;
    const uint32_t e = date == dateFin ? apres : debutJour + ppj;
    const bool matinCouvert = f < debutJour + coupure;
    const bool apresMidiCouvert = debutJour + coupure < e;
    if (!matinCouvert && !apresMidiCouvert) continue;
    bool matin = false, apresMidi = false;
    DemiJourneesComptees(absence.NumeroEleve, date, AJoursLibres, matin, apresMidi);
    if (matinCouvert && matin) ++nombre;
    if (apresMidiCouvert && apresMidi) ++nombre;
  }
  return nombre;
}

int32_t TRequetesAbsenceEleve::NombreDemiJourneesEntre(uint32_t AAbsence, uint32_t ABorneInf, uint32_t ABorneSup) {
  return NombreDemiJournees(AAbsence, ABorneInf, ABorneSup, FParametresGrille->GetJoursLibres());
}

int32_t TRequetesAbsenceEleve::NombreDemiJourneesSelonJoursLibres(uint32_t AAbsence,
                                                                  const TypeDemiJoursLibres& AJoursLibres) {
  return NombreDemiJournees(AAbsence, 0, cAbsenceSansBorne, AJoursLibres);
}

int32_t TRequetesAbsenceEleve::NombreDemiJourneesAbsence(uint32_t AAbsence) {
  return NombreDemiJournees(AAbsence, 0, cAbsenceSansBorne, FParametresGrille->GetJoursLibres());
}

// ------------------------------------------------------------ hundredths

int32_t TRequetesAbsenceEleve::CentiemesDemiJournees(uint32_t AAbsence, uint32_t ABorneInf, uint32_t ABorneSup,
                                                     const TypeDemiJoursLibres& AJoursLibres) {
  const TypeAbsenceEleve* lue = RecordSiExiste(*FAbsencesEleve, AAbsence);
  if (lue == nullptr) return 0;
  const TypeAbsenceEleve absence = *lue;
  const uint32_t fin = PlaceFinEnregistrement(absence);
  if (std::min(ABorneSup, fin) < std::max(absence.PlaceDebut, ABorneInf)) return 0;
  const uint32_t ppj = PlacesParJour();
  const uint32_t coupure = PlaceCoupure();
  uint32_t premiere = std::max(absence.PlaceDebut, ABorneInf);
  uint32_t derniere = std::min(ABorneSup, fin);
  TDateTime dateDebut = FRequetesPlaces->DateDePlace(premiere);
  TDateTime dateFin = FRequetesPlaces->DateDePlace(derniere);

  if (!EstJourDeCours(dateFin)) {
    while (dateFin > dateDebut && !EstJourDeCours(dateFin)) dateFin -= 1;
    if (!EstJourDeCours(dateFin)) return 0;
    derniere = FRequetesPlaces->PlaceDeDate(dateFin) + ppj - 1;
  }
  if (!EstJourDeCours(dateDebut)) {
    while (dateDebut < dateFin && !EstJourDeCours(dateDebut)) dateDebut += 1;
    premiere = FRequetesPlaces->PlaceDeDate(dateDebut);
  }

  int64_t matin = 0, apresMidi = 0;
  // Adds the places of each half of ADate that counts for the pupil.
  const auto ajouter = [&](TDateTime ADate, int64_t AMatin, int64_t AApresMidi) {
    if ((AMatin <= 0 && AApresMidi <= 0) || !EstJourDeCours(ADate)) return;
    bool matinCompte = false, apresMidiCompte = false;
    DemiJourneesComptees(absence.NumeroEleve, ADate, AJoursLibres, matinCompte, apresMidiCompte);
    if (matinCompte) matin += AMatin;
    if (apresMidiCompte) apresMidi += AApresMidi;
  };
  const int64_t placesMatin = coupure;
  const int64_t placesApresMidi = int64_t(ppj) - int64_t(coupure);

  if (dateDebut == dateFin) {
    const int64_t f = premiere, l = derniere;
    const int64_t s = int64_t(FRequetesPlaces->PlaceDeDate(dateDebut)) + coupure;
    const int64_t partMatin = f < s ? (l < s ? l - f + 1 : s - f) : 0;
    const int64_t partApresMidi = l >= s ? (s >= f ? l - s + 1 : l - f + 1) : 0;
    ajouter(dateDebut, partMatin, partApresMidi);
  } else {
    TDateTime premierJourEntier = dateDebut;
    TDateTime dernierJourEntier = dateFin;
    const int64_t debutPremierJour = FRequetesPlaces->PlaceDeDate(dateDebut);
    if (int64_t(premiere) != debutPremierJour) {
      const int64_t s = debutPremierJour + coupure;
      const int64_t f = premiere;
      if (f < s)
        ajouter(dateDebut, s - f, placesApresMidi);
      else
        ajouter(dateDebut, 0, debutPremierJour + ppj - 1 - f + 1);
      premierJourEntier = dateDebut + 1;
    }
    const int64_t debutDernierJour = FRequetesPlaces->PlaceDeDate(dateFin);
    if (int64_t(derniere) != debutDernierJour + ppj - 1) {
      const int64_t s = debutDernierJour + coupure;
      const int64_t l = derniere;
      if (l >= s)
        ajouter(dateFin, placesMatin, l - s + 1);
      else
        ajouter(dateFin, l - debutDernierJour + 1, 0);
      dernierJourEntier = dateFin - 1;
    }
    for (TDateTime date = premierJourEntier; date <= dernierJourEntier; date += 1)
      ajouter(date, placesMatin, placesApresMidi);
  }

  // Exempted lessons are not missed.
  TypeDecompteDispense decompte;
  FRequetesDispense->PlacesDispenseesDEleve(absence.NumeroEleve, decompte,
                                            FRequetesPlaces->DateHeureDePlace(premiere, false),
                                            FRequetesPlaces->DateHeureDePlace(derniere + 1, false));
  const int64_t dispensesMatin = decompte.NbPlacesMatin;
  const int64_t dispensesApresMidi = int64_t(decompte.NbPlaces) - decompte.NbPlacesMatin;
  if (matin >= dispensesMatin) matin -= dispensesMatin;
  if (apresMidi >= dispensesApresMidi) apresMidi -= dispensesApresMidi;

  // Each half counts by its own number of places; a grid whose split place
  // leaves a half empty counts nothing for that half.
  double centiemes = 0;
  if (placesMatin > 0) centiemes += double(matin) * 100 / double(placesMatin);
  if (placesApresMidi > 0) centiemes += double(apresMidi) * 100 / double(placesApresMidi);
  return static_cast<int32_t>(std::nearbyint(centiemes));
}

int32_t TRequetesAbsenceEleve::CentiemesDemiJourneesEntre(uint32_t AAbsence, uint32_t ABorneInf, uint32_t ABorneSup) {
  return CentiemesDemiJournees(AAbsence, ABorneInf, ABorneSup, FParametresGrille->GetJoursLibres());
}

int32_t TRequetesAbsenceEleve::CentiemesDemiJourneesSelonJoursLibres(uint32_t AAbsence,
                                                                     const TypeDemiJoursLibres& AJoursLibres) {
  return CentiemesDemiJournees(AAbsence, 0, cAbsenceSansBorne, AJoursLibres);
}

int32_t TRequetesAbsenceEleve::CentiemesDemiJourneesAbsence(uint32_t AAbsence) {
  return CentiemesDemiJournees(AAbsence, 0, cAbsenceSansBorne, FParametresGrille->GetJoursLibres());
}

// ------------------------------------------------------------ report value

int32_t TRequetesAbsenceEleve::DemiJourneesBulletinSelonJoursLibres(uint32_t AAbsence,
                                                                    const TypeDemiJoursLibres& AJoursLibres) {
  const TypeAbsenceEleve* absence = RecordSiExiste(*FAbsencesEleve, AAbsence);
  if (absence == nullptr) return 0;
  if (absence->NumeroMotif != 0) {
    // A reason that does not exist is a broken base: its error reaches the
    // caller.
    TypeMotifAbsenceEleve motif;
    FMotifsAbsenceEleve->LireArticle(absence->NumeroMotif, motif);
    if (motif.Dispense) return 0;
  }
  if (FParametresAbsenceEleve->GetDemiJourneeBruteBulletin())
    return NombreDemiJourneesSelonJoursLibres(AAbsence, AJoursLibres) * 100;
  return CentiemesDemiJourneesSelonJoursLibres(AAbsence, AJoursLibres);
}

int32_t TRequetesAbsenceEleve::DemiJourneesBulletin(uint32_t AAbsence) {
  return DemiJourneesBulletinSelonJoursLibres(AAbsence, FParametresGrille->GetJoursLibres());
}

// ------------------------------------------------------------ joining

bool TRequetesAbsenceEleve::AbsencesContigues(const TypeAbsenceEleve& ASuivante, const TypeAbsenceEleve& APrecedente) {
  if (ASuivante.NumeroEleve != APrecedente.NumeroEleve || ASuivante.NumeroMotif != APrecedente.NumeroMotif)
    return false;
  if (APrecedente.PlaceFin + 1 == ASuivante.PlaceDebut) return true;
  const uint32_t ppj = PlacesParJour();
  if (APrecedente.PlaceFin % ppj != ppj - 1 || ASuivante.PlaceDebut % ppj != 0) return false;
  const auto& joursOuverts = FParametresGrille->GetJoursOuvres();
  uint64_t jour = uint64_t(APrecedente.PlaceFin / ppj) + 1;
  // Closed week days are skipped; a grid without open day stops after a
  // week.
  for (int32_t essais = 0; essais < 7 && !joursOuverts[size_t(jour % 7)]; ++essais) ++jour;
  // Free half-days right after the previous absence join too.
  const uint32_t pas = std::max<uint32_t>(ppj / 2, 1);
  uint64_t place = APrecedente.PlaceFin;
  while (place + 1 <= 0xFFFFFFFFull && FRequetesPlaces->EstDemiJourneeLibre(uint32_t(place + 1))) {
    place += pas;
    jour = place / ppj + 1;
  }
  return uint64_t(ASuivante.PlaceDebut / ppj) <= jour;
}

// ------------------------------------------------------------ lists

TCardinalDynArray TRequetesAbsenceEleve::AbsencesDEleveALaDate(uint32_t AEleve, TDateTime ADate) {
  const uint64_t p = FRequetesPlaces->PlaceDeDateHeure(ADate);
  const uint64_t finJour = p + PlacesParJour() - 1;
  std::vector<uint32_t> resultat;
  for (uint32_t numero : FAbsencesEleve->NumerosAbsencesDEleve(AEleve).VersTableau()) {
    const TypeAbsenceEleve absence = RecordDe(*FAbsencesEleve, numero);
    const uint64_t debut = absence.PlaceDebut;
    if ((p <= debut && debut <= finJour) || (debut <= p && p <= PlaceFinEnregistrement(absence)))
      resultat.push_back(numero);
  }
  return vie_scolaire::VersTableauCardinal(resultat);
}

TCardinalDynArray TRequetesAbsenceEleve::AbsencesDEleveEntrePlaces(uint32_t AEleve, uint32_t APremiere,
                                                                   uint32_t ADerniere) {
  std::vector<uint32_t> resultat;
  for (uint32_t numero : FAbsencesEleve->NumerosAbsencesDEleve(AEleve).VersTableau()) {
    const TypeAbsenceEleve absence = RecordDe(*FAbsencesEleve, numero);
    if (std::max(absence.PlaceDebut, APremiere) <= std::min(ADerniere, PlaceFinEnregistrement(absence)))
      resultat.push_back(numero);
  }
  return vie_scolaire::VersTableauCardinal(resultat);
}

TCardinalDynArray TRequetesAbsenceEleve::AbsencesDEleveEntreDates(uint32_t AEleve, TDateTime ADebut, TDateTime AFin) {
  return AbsencesDEleveEntrePlaces(AEleve, FRequetesPlaces->PlaceDeDate(ADebut), FRequetesPlaces->PlaceDeDate(AFin));
}

TCardinalDynArray TRequetesAbsenceEleve::AbsencesEntreDates(TDateTime ADebut, TDateTime AFin) {
  const uint32_t s = FRequetesPlaces->PlaceDeDateHeure(ADebut);
  const uint32_t t = FRequetesPlaces->PlaceDeDateHeure(AFin);
  std::vector<uint32_t> resultat;
  for (uint32_t numero : *FAbsencesEleve) {
    const TypeAbsenceEleve absence = RecordDe(*FAbsencesEleve, numero);
    if ((s <= absence.PlaceDebut && absence.PlaceDebut <= t) ||
        (absence.PlaceDebut <= s && s <= PlaceFinEnregistrement(absence)))
      resultat.push_back(numero);
  }
  return vie_scolaire::VersTableauCardinal(resultat);
}
