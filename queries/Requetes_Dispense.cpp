#include "queries/Requetes_Dispense.h"

#include <algorithm>
#include <cmath>

#include "queries/OutilsVieScolaire.h"
#include "queries/Requetes_CoursDEleve.h"
#include "queries/Requetes_Places.h"
#include "queries/Requetes_Substituts.h"
#include "tables/common/ModeleTableTrv.h"
#include "tables/settings/ParametresTrv_Annee.h"
#include "tables/timetable/TableTrv_Cours.h"
#include "tables/school-life/TableTrv_Dispense.h"

MK_DEFINIR_CLASSE(TRequetesDispense, TRequetesXi, nullptr)

namespace {

constexpr int32_t cDispenseDerniereSemaine = 55;

TypeDomaine DispenseDomaineDeSemaine(int32_t ASemaine) {
  TypeDomaine domaine;
  if (ASemaine >= 1 && ASemaine <= cDispenseDerniereSemaine) domaine.Inclure(uint8_t(ASemaine));
  return domaine;
}

}  // namespace

TRequetesDispense::TRequetesDispense(TXiDispense* ADispenses, TXiCours* ACours, TParametresAnnee* AParametresAnnee,
                                     TParametresGrille* AParametresGrille, TRequetesCoursDEleve* ARequetesCoursDEleve,
                                     TRequetesPlaces* ARequetesPlaces, TRequetesSubstituts* ARequetesSubstituts)
    : FDispenses(ADispenses),
      FCours(ACours),
      FParametresAnnee(AParametresAnnee),
      FParametresGrille(AParametresGrille),
      FRequetesCoursDEleve(ARequetesCoursDEleve),
      FRequetesPlaces(ARequetesPlaces),
      FRequetesSubstituts(ARequetesSubstituts) {}

uint32_t TRequetesDispense::PlacesParJour() const { return vie_scolaire::PlacesParJour(*FParametresGrille); }

bool TRequetesDispense::EstCoursPlace(uint32_t ACours) const {
  const TypeEtatCours etat = FCours->GetEtatCours(ACours);
  return etat == TypeEtatCours::Impose || etat == TypeEtatCours::Pose;
}

bool TRequetesDispense::EstDispenseDuCoursALaDate(uint32_t AEleve, uint32_t ACours, TDateTime ADate) {
  bool dansAnnee = false;
  const int32_t semaine = FParametresAnnee->GetNumeroSemaine(ADate, dansAnnee);
  const uint32_t matiere = FRequetesCoursDEleve->MatiereDeCoursPourEleve(ACours, AEleve, DispenseDomaineDeSemaine(semaine),
                                                                         vie_scolaire::cFiltreTousGroupes);
  if (matiere == 0 || !EstCoursPlace(ACours)) return false;
  const double jour = std::trunc(ADate);
  if (jour < std::trunc(FParametresAnnee->GetPremiereDateGrille()) || jour > std::trunc(FParametresAnnee->GetDerniereDate()))
    return false;
  for (uint32_t numero : FDispenses->NumerosDispensesDEleve(AEleve)) {
    const TypeDispense& dispense = RecordDe(*FDispenses, numero);
    if (dispense.NumeroMatiere == matiere && dispense.DateDebut <= jour && jour <= dispense.DateFin) return true;
  }
  return false;
}

void TRequetesDispense::PlacesDispenseesDEleve(uint32_t AEleve, TypeDecompteDispense& ADecompte, TDateTime ADebut,
                                               TDateTime AFin) {
  ADecompte = TypeDecompteDispense{ADebut, AFin, 0, 0};
  for (uint32_t numero : FDispenses->NumerosDispensesDEleve(AEleve)) {
    TypeDecompteDispense decompte;
    PlacesDispensees(numero, decompte, ADebut, AFin);
    ADecompte.NbPlaces += decompte.NbPlaces;
    ADecompte.NbPlacesMatin += decompte.NbPlacesMatin;
  }
}

void TRequetesDispense::PlacesDispensees(uint32_t ADispense, TypeDecompteDispense& ADecompte, TDateTime ADebut,
                                         TDateTime AFin) {
  ADecompte = TypeDecompteDispense{ADebut, AFin, 0, 0};
  const TypeDispense* lue = RecordSiExiste(*FDispenses, ADispense);
  if (lue == nullptr) return;
  const TypeDispense dispense = *lue;
  const uint32_t ppj = PlacesParJour();
  const uint32_t pps = 7 * ppj;
  const uint32_t coupure = FParametresGrille->GetPlaceDemiJourneeAbsence();
  // A value with a time part stands for the slot that holds it; a whole
  // date for its first place.
  const auto placeDe = [&](TDateTime AValeur) {
    return AValeur != std::trunc(AValeur) ? FRequetesPlaces->PlaceDeDateHeure(AValeur)
                                          : FRequetesPlaces->PlaceDeDate(AValeur);
  };
  ADecompte.DateFin = std::min(FRequetesPlaces->DateHeureDePlace(placeDe(AFin) + ppj, false),
                               FRequetesPlaces->DateHeureDePlace(FRequetesPlaces->PlaceDeDate(dispense.DateFin) + ppj, false));
  ADecompte.DateDebut = std::max(ADebut, dispense.DateDebut);
  if (ADecompte.DateFin < ADecompte.DateDebut) return;

  const uint32_t p1 = placeDe(ADecompte.DateDebut);
  const uint32_t p2 = placeDe(ADecompte.DateFin);
  int32_t semaineP1 = 0, semaineP2 = 0;
  bool trouve = false;
  const uint32_t limiteBasse = FRequetesPlaces->DecomposerPlace(p1, semaineP1, trouve);
  const uint32_t limiteHaute = FRequetesPlaces->DecomposerPlace(p2, semaineP2, trouve);
  const int32_t premiereSemaine = int32_t(p1 / pps + 1);
  const int32_t derniereSemaine = int32_t(p2 / pps + 1);

  TypeEnsembleCardinal cours;
  FRequetesCoursDEleve->CoursDEleve(dispense.NumeroEleve, vie_scolaire::cStatutsCoursSuivis, ADecompte.DateDebut,
                                    ADecompte.DateFin, TypeEnsembleParentesCours(), vie_scolaire::cFiltreTousGroupes,
                                    cours);
  for (uint32_t numeroCours : cours.VersTableau()) {
    const TypeCours* lu = RecordSiExiste(*FCours, numeroCours);
    if (lu == nullptr || !EstCoursPlace(numeroCours)) continue;
    if (lu->Parente == CoursFils && !FCours->ArticleExiste(lu->NumeroCoursPere)) continue;
    const TypeCours unCours = *lu;
    if (FRequetesCoursDEleve->MatiereDeCoursPourEleve(numeroCours, dispense.NumeroEleve,
                                                      FParametresAnnee->GetDomaineAnnee(),
                                                      vie_scolaire::cFiltreTousGroupes) != dispense.NumeroMatiere)
      continue;
    const uint32_t place = FCours->PlaceReelle(unCours);
    for (int32_t semaine = std::max(premiereSemaine, 1); semaine <= std::min(derniereSemaine, cDispenseDerniereSemaine);
         ++semaine) {
      if (!unCours.DomaineCours.Contient(uint32_t(semaine))) continue;
      if (!FRequetesPlaces->EstPlaceOuvree(FRequetesPlaces->PlaceDeSemaine(place, semaine))) continue;
      if (FRequetesSubstituts->CoursModifieDansDomaine(numeroCours, DispenseDomaineDeSemaine(semaine),
                                                       cCausesModifToutes))
        continue;
      const uint32_t basse = semaine == premiereSemaine ? limiteBasse : 0;
      const uint32_t haute = semaine == derniereSemaine ? limiteHaute : pps;
      for (uint32_t t = place; t < place + unCours.Duree; ++t) {
        if (t < basse || t >= haute) continue;
        ++ADecompte.NbPlaces;
        if (t % ppj < coupure) ++ADecompte.NbPlacesMatin;
      }
    }
  }
}

uint32_t TRequetesDispense::DispenseDuCoursDansSemaine(uint32_t AEleve, uint32_t ACours, int32_t ASemaine) {
  // Weeks before the first week of the grid hold nothing.
  if (ASemaine < 1 || ASemaine > cDispenseDerniereSemaine) return 0;
  const uint32_t matiere = FRequetesCoursDEleve->MatiereDeCoursPourEleve(
      ACours, AEleve, DispenseDomaineDeSemaine(ASemaine), vie_scolaire::cFiltreTousGroupes);
  if (matiere == 0 || !EstCoursPlace(ACours)) return 0;
  const TypeCours* cours = RecordSiExiste(*FCours, ACours);
  if (cours == nullptr || (cours->Parente == CoursFils && !FCours->ArticleExiste(cours->NumeroCoursPere))) return 0;
  const TDateTime date = FRequetesPlaces->DateDePlace(FRequetesPlaces->PlaceDeSemaine(FCours->PlaceReelle(*cours), ASemaine));
  for (uint32_t numero : FDispenses->NumerosDispensesDEleve(AEleve)) {
    const TypeDispense& dispense = RecordDe(*FDispenses, numero);
    if (dispense.NumeroMatiere == matiere && dispense.DateDebut <= date && date <= dispense.DateFin) return numero;
  }
  return 0;
}

bool TRequetesDispense::EstDispenseDuCoursDansSemaine(uint32_t AEleve, uint32_t ACours, int32_t ASemaine) {
  return DispenseDuCoursDansSemaine(AEleve, ACours, ASemaine) != 0;
}
