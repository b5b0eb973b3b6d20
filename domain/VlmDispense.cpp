#include "domain/VlmDispense.h"

#include <algorithm>
#include <cmath>

#include "base/BaseXiTrv.h"
#include "base/BaseXiVlm.h"
#include "domain/OutilsCurseur.h"
#include "domain/VlmCours.h"
#include "domain/VlmJoursOuvres.h"
#include "domain/OutilsAbsences.h"
#include "queries/Requetes_Places.h"
#include "tables/settings/ParametresTrv_Grille.h"
#include "tables/people/TableTrv_Eleve.h"
#include "tables/timetable/TableTrv_Cours.h"
#include "tables/school-life/TableTrv_Dispense.h"

namespace {

TypeListeCardinal VersListeDispenses(const TCardinalDynArray& ATableau) {
  TypeListeCardinal liste;
  for (uint32_t numero : ATableau) liste.Ajouter(numero);
  return liste;
}

}  // namespace

TypeListeCardinal TDispense::ListeDispensesDEleve(uint32_t ANumeroEleve) {
  return VersListeDispenses(OutilsAbsences::BaseCourante().XiDispense()->NumerosDispensesDEleve(ANumeroEleve));
}

int32_t TDispense::NombreDispensesDEleve(uint32_t ANumeroEleve) { return ListeDispensesDEleve(ANumeroEleve).Count(); }

TypeListeCardinal TDispense::ListeDispenseDEleve(uint32_t ANumeroEleve, TDateTime ADateDebut, TDateTime ADateFin) {
  TXiDispense* dispenses = OutilsAbsences::BaseCourante().XiDispense();
  TypeListeCardinal liste;
  for (uint32_t numero : dispenses->NumerosDispensesDEleve(ANumeroEleve)) {
    TypeDispense dispense;
    if (dispenses->TryLireArticle(numero, dispense) && dispense.DateDebut <= ADateFin && dispense.DateFin >= ADateDebut)
      liste.Ajouter(numero);
  }
  return liste;
}

TypeListeCardinal TDispense::ListeDispenseCoursDEleve(uint32_t ANumeroEleve, uint32_t APlaceAnnuelleDebut,
                                                      uint32_t APlaceAnnuelleFin) {
  TBaseXiTrv& base = OutilsAbsences::BaseCourante();
  TRequetesPlaces* places = base.RequetesPlaces();
  const TypeListeCardinal dispenses = ListeDispenseDEleve(ANumeroEleve, places->DateDePlace(APlaceAnnuelleDebut),
                                                          places->DateDePlace(APlaceAnnuelleFin));
  TypeListeCardinal liste;
  if (dispenses.Count() == 0) return liste;
  const TypeListeCardinal cours =
      TCours::GetListeArticleDELeveSurLaPeriode(ANumeroEleve, APlaceAnnuelleDebut, APlaceAnnuelleFin, false);
  for (int32_t i = 0; i < dispenses.Count(); ++i) {
    TypeDispense dispense;
    base.XiDispense()->TryLireArticle(dispenses.Element(i), dispense);
    for (int32_t k = 0; k < cours.Count(); ++k)
      if (base.XiCours()->NumeroMatiereDeCours(cours.Element(k)) == dispense.NumeroMatiere) {
        liste.Ajouter(dispenses.Element(i));
        break;
      }
  }
  return liste;
}

int32_t TDispense::NombreDispenseCoursDEleveSurLaPeriode(uint32_t ANumeroEleve, TDateTime ADateDebut,
                                                         TDateTime ADateFin) {
  TRequetesPlaces* places = OutilsAbsences::BaseCourante().RequetesPlaces();
  return ListeDispenseCoursDEleve(ANumeroEleve, places->PlaceDeDateHeure(ADateDebut), places->PlaceDeDateHeure(ADateFin))
      .Count();
}

int32_t TDispense::GetNbHeuresPerduesDeDispense(uint32_t ANumero) {
  TBaseXiTrv& base = OutilsAbsences::BaseCourante();
  TypeDispense dispense;
  if (!base.XiDispense()->TryLireArticle(ANumero, dispense)) return 0;
  TRequetesPlaces* places = base.RequetesPlaces();
  auto jourOuvre = [&](TDateTime ADate) {
    const TDateTime jour = std::trunc(ADate);
    return places->EstPlaceOuvree(places->PlaceDeDate(jour))
               ? jour
               : VlmJoursOuvres::JourOuvreLePlusProche(true, false, 0, 0, jour);
  };
  const TDateTime d1 = jourOuvre(dispense.DateDebut);
  const TDateTime d2 = jourOuvre(dispense.DateFin);
  const uint32_t placesParJour = std::max<uint32_t>(1, base.ParametresGrille()->GetPlacesParJour());
  const MappingCardinalDomaine mapping = TCours::GetListeArticleDomaineDELeveSurLaPeriode(
      dispense.NumeroEleve, places->PlaceDeDate(d1), places->PlaceDeDate(d2) + placesParJour - 1, false);
  int32_t perdues = 0;
  for (uint32_t numero : mapping.Clefs(false, false)) {
    TypeCours cours{};
    if (base.XiCours()->TryLireArticle(numero, cours) && cours.NumeroMatiere == dispense.NumeroMatiere)
      perdues += mapping.Valeur(numero).NombreSemaines() * int32_t(cours.Duree);
  }
  return perdues;
}

namespace VlmDispense {

bool PourChaqueDispenseDeLEleveCourant(const TypeFonctionParcours& ARoutine) {
  TBaseXiTrv& base = OutilsAbsences::BaseCourante();
  TXiDispense* dispenses = base.XiDispense();
  TGardeCurseur garde(dispenses);
  const TCardinalDynArray numeros =
      dispenses->NumerosDispensesDEleve(OutilsCurseur::NumeroCourant(base.XiEleve()));
  bool resultat = false;
  for (uint32_t numero : numeros) {
    if (!dispenses->GestionCourant()->Acceder(numero)) continue;
    resultat = ARoutine();
    if (resultat) break;
  }
  return resultat;
}

bool EleveCourantDispenseDuCoursCourant(uint32_t ASemaine) {
  TBaseXiTrv& base = OutilsAbsences::BaseCourante();
  TypeCours cours{};
  if (!OutilsCurseur::LireCourant(base.XiCours(), cours)) return false;
  TRequetesPlaces* places = base.RequetesPlaces();
  const TDateTime date = places->DateDePlace(places->PlaceDeSemaine(cours.Place, int32_t(ASemaine)));
  TXiDispense* dispenses = base.XiDispense();
  for (uint32_t numero : dispenses->NumerosDispensesDEleve(OutilsCurseur::NumeroCourant(base.XiEleve()))) {
    TypeDispense dispense;
    if (dispenses->TryLireArticle(numero, dispense) && dispense.NumeroMatiere == cours.NumeroMatiere &&
        date >= std::trunc(dispense.DateDebut) && date <= dispense.DateFin)
      return true;
  }
  return false;
}

}  // namespace VlmDispense
