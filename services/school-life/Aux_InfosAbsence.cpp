#include "services/school-life/Aux_InfosAbsence.h"

#include <algorithm>
#include <utility>
#include <vector>

#include "base/BaseXiTrv.h"
#include "datacore/XiClientServeurType.h"
#include "foundation/AssociationCardinalObjet.h"
#include "queries/Requetes_Places.h"
#include "queries/Requetes_Ressource.h"
#include "queries/Requetes_Substituts.h"
#include "tables/settings/ParametresTrv_Grille.h"
#include "tables/school-life/TableTrv_AbsenceRessource.h"
#include "tables/timetable/TableTrv_Cours.h"
#include "tables/timetable/TableTrv_JourFerie.h"
#include "tables/timetable/TableTrv_RelationCoursRessource.h"

// A namespace of their own: the sources of a layer are compiled in batches,
// where another unit's helpers of the same name would clash.
namespace AuxInfosAbsence {

// The statuses a covered course may have: a council slot is no lesson that
// an absence could hinder.
constexpr TypeEnsembleStatutsCours cStatutsCouverts{EnseignementNormal, EnseignementRemplacement, EnseignementAnnule,
                                                    EnseignementPermanence};

TypeDomaine DomaineDeSemaine(uint32_t ASemaine) {
  TypeDomaine domaine;
  if (ASemaine <= 55) domaine.Inclure(uint8_t(ASemaine));
  return domaine;
}

// The course table's cursor pushed now and popped when this goes, so that
// the caller finds it where it left it even when a visitor raises.
class TCurseurCoursGarde {
 public:
  explicit TCurseurCoursGarde(TGestionCourant_* AGestion) : FGestion(AGestion) { FGestion->Sauver(); }
  ~TCurseurCoursGarde() { FGestion->Restaurer(); }
  TCurseurCoursGarde(const TCurseurCoursGarde&) = delete;
  TCurseurCoursGarde& operator=(const TCurseurCoursGarde&) = delete;

 private:
  TGestionCourant_* FGestion;
};

// What the look-up of the course under a place collects through the walk.
struct TRechercheCours {
  TXiCours* Cours;
  uint32_t Trouve = 0;
};

bool RetenirCoursNonPere(void* AParametre, const TInfosCoursSurAbsence&, uint32_t) {
  auto& recherche = *static_cast<TRechercheCours*>(AParametre);
  TGestionCourant<TypeCours>& curseur = *recherche.Cours->GestionCourant();
  if (curseur.Contenu.Parente == CoursPere) return false;
  recherche.Trouve = curseur.NumeroArticleCourant();
  return true;
}

}  // namespace AuxInfosAbsence

using namespace AuxInfosAbsence;

// ---------------------------------------------------------------- TInfosCoursSurAbsence

MK_DEFINIR_CLASSE(TInfosCoursSurAbsence, TObject, nullptr)

TInfosCoursSurAbsence::TInfosCoursSurAbsence(uint32_t APlace, TypeIntervalleDomaineHebdomadaire ASemaine,
                                             uint32_t ADuree)
    : FPlace(APlace), FDuree(ADuree), FSemaine(ASemaine) {}

TInfosCoursSurAbsence::~TInfosCoursSurAbsence() { FRessources.Liberer(); }

void TInfosCoursSurAbsence::AjouterRessource(TypeGenreRessource AGenre, uint32_t ANumero) {
  FRessources.Ajouter(CreerGenreRessourceEtNumero(AGenre, ANumero));
}

// ---------------------------------------------------------------- TInfosAbsences

MK_DEFINIR_CLASSE(TInfosAbsences, TObject, nullptr)

TInfosAbsences::TInfosAbsences(TBaseXiTrv* ABaseXiTrv, uint32_t ANumeroAbsence,
                               TypeOptionsParcoursAbsenceRessource AOptions)
    : FBaseXiTrv(ABaseXiTrv), FNumeroAbsence(ANumeroAbsence), FOptionsCoursSurAbsence(AOptions) {}

TInfosAbsences::~TInfosAbsences() { delete FInfosCoursNumeroSurAbsence; }

void TInfosAbsences::ConstruireCarte() {
  TypeAbsenceRessource absence;
  FBaseXiTrv->XiAbsenceRessource()->LireArticle(FNumeroAbsence, absence);
  TypeListeGenreRessourceEtNumero ressources;
  const bool composantes = FOptionsCoursSurAbsence.Contient(opaAvecComposantes) &&
                           absence.GenreRessource != TypeGenreRessource::PartieDivision;
  FBaseXiTrv->RequetesRessource()->RessourcesLiees(absence.GenreRessource, absence.NumeroRessource, composantes,
                                                   FOptionsCoursSurAbsence.Contient(opaAvecClasseMere), false, false,
                                                   ressources);
  FInfosCoursNumeroSurAbsence = new TMultiAssociationCardinalObjet(true, false);
  try {
    for (int32_t i = 0; i < ressources.Count(); ++i)
      AjouterCoursDeRessource(ressources.Element(i), absence.PlaceDebut, absence.PlaceFin);
  } catch (...) {
    // A map left half built would pass for the whole one at the next walk.
    delete FInfosCoursNumeroSurAbsence;
    FInfosCoursNumeroSurAbsence = nullptr;
    throw;
  }
}

void TInfosAbsences::AjouterCoursDeRessource(const TypeGenreRessourceEtNumero& ARessource, uint32_t APlaceDebut,
                                             uint32_t APlaceFin) {
  TBaseXiTrv& base = *FBaseXiTrv;
  TRequetesPlaces& places = *base.RequetesPlaces();
  TXiCours& tableCours = *base.XiCours();
  const uint32_t placesParJour = base.ParametresGrille()->GetPlacesParJour();
  if (placesParJour == 0 || APlaceFin < APlaceDebut) return;
  const uint32_t placesParSemaine = 7 * placesParJour;
  const uint32_t derniereSemaine = APlaceFin / placesParSemaine + 1;
  for (uint32_t semaine = APlaceDebut / placesParSemaine + 1; semaine <= derniereSemaine; ++semaine) {
    const uint32_t de = std::max(APlaceDebut, (semaine - 1) * placesParSemaine);
    const uint32_t a = std::min(APlaceFin, semaine * placesParSemaine - 1);
    const TypeEnsembleCardinal cours = base.XiRelationCoursRessource()->NumerosCoursDeRessourceFiltres(
        ARessource.Genre, ARessource.Numero, cStatutsCouverts, DomaineDeSemaine(semaine), {}, false);
    // A week without any course of the resource ends its scan: the weeks
    // after it are not looked at.
    if (cours.Count() == 0) return;
    int32_t semaineDe = 0;
    int32_t semaineA = 0;
    bool deValide = false;
    bool aValide = false;
    const uint32_t placeDe = places.DecomposerPlace(de, semaineDe, deValide);
    const uint32_t placeA = places.DecomposerPlace(a, semaineA, aValide);
    for (int32_t i = 0; i < cours.Count(); ++i) {
      const uint32_t numero = cours.Element(i);
      const TypeCours* record = RecordSiExiste(tableCours, numero);
      if (record == nullptr || record->Duree == 0 || !record->DomaineCours.Contient(semaine)) continue;
      const uint32_t debutCours = tableCours.PlaceReelle(*record);
      const uint32_t finCours = debutCours + record->Duree - 1;
      const uint32_t debutAbsolu = places.PlaceDeSemaine(debutCours, int32_t(semaine));
      const uint32_t finAbsolue = places.PlaceDeSemaine(finCours, int32_t(semaine));
      if (debutAbsolu > a || finAbsolue < de) continue;
      if (base.XiJourFerie()->EstJourFerie(places.DateDePlace(debutAbsolu))) continue;
      const uint32_t debut = deValide ? std::max(debutCours, placeDe) : debutCours;
      const uint32_t fin = aValide ? std::min(finCours, placeA) : finCours;
      if (fin < debut) continue;
      const uint32_t duree = fin - debut + 1;
      const auto semaineCourte = TypeIntervalleDomaineHebdomadaire(semaine);
      TObject* valeur = nullptr;
      TInfosCoursSurAbsence* tranche = nullptr;
      for (bool encore = FInfosCoursNumeroSurAbsence->PremiereValeurDe(numero, valeur); encore;
           encore = FInfosCoursNumeroSurAbsence->ValeurSuivanteDe(numero, valeur)) {
        auto* existante = static_cast<TInfosCoursSurAbsence*>(valeur);
        if (existante->FPlace == debut && existante->FDuree == duree && existante->FSemaine == semaineCourte) {
          tranche = existante;
          break;
        }
      }
      if (tranche == nullptr) {
        tranche = new TInfosCoursSurAbsence(debut, semaineCourte, duree);
        FInfosCoursNumeroSurAbsence->AssocierPaire(numero, tranche, true);
      }
      tranche->AjouterRessource(ARessource.Genre, ARessource.Numero);
    }
  }
}

bool TInfosAbsences::ParcourirCours(void* AParametre, TypeEnsembleStatutsCours AStatutsDuCours, uint32_t APLaceMax,
                                    uint32_t APlaceMin, TVisiteurCoursSurAbsence AFaireCeQuIlFaut) {
  if (FInfosCoursNumeroSurAbsence == nullptr) ConstruireCarte();
  // The pairs are taken first: a visitor may walk this object again, and the
  // association's walk shares one cursor.
  std::vector<std::pair<uint32_t, const TInfosCoursSurAbsence*>> tranches;
  uint32_t numero = 0;
  TObject* valeur = nullptr;
  for (bool encore = FInfosCoursNumeroSurAbsence->PremierePaire(numero, valeur); encore;
       encore = FInfosCoursNumeroSurAbsence->PaireSuivante(numero, valeur))
    tranches.emplace_back(numero, static_cast<const TInfosCoursSurAbsence*>(valeur));

  TRequetesPlaces& places = *FBaseXiTrv->RequetesPlaces();
  TGestionCourant<TypeCours>& curseur = *FBaseXiTrv->XiCours()->GestionCourant();
  TCurseurCoursGarde garde(&curseur);
  for (const auto& [cours, tranche] : tranches) {
    if (!curseur.Acceder(cours)) continue;
    if (!AStatutsDuCours.Contient(curseur.Contenu.StatutCours)) continue;
    if (APlaceMin != 0 && places.PlaceDeSemaine(tranche->FPlace + tranche->FDuree - 1, tranche->FSemaine) < APlaceMin)
      continue;
    if (APLaceMax != 0 && places.PlaceDeSemaine(tranche->FPlace, tranche->FSemaine) > APLaceMax) continue;
    const TInfosCoursSurAbsence copie(*tranche);
    if (AFaireCeQuIlFaut(AParametre, copie, FNumeroAbsence)) return true;
  }
  return false;
}

uint32_t TInfosAbsences::GetCoursSousAbsencePourPlaceEtSemaine(uint32_t APlace, uint32_t ASemaine,
                                                               TypeEnsembleStatutsCours AStatutsDuCours) {
  const uint32_t place = FBaseXiTrv->RequetesPlaces()->PlaceDeSemaine(APlace, int32_t(ASemaine));
  TRechercheCours recherche{FBaseXiTrv->XiCours()};
  ParcourirCours(&recherche, AStatutsDuCours, place, place, &RetenirCoursNonPere);
  return recherche.Trouve;
}

int32_t TInfosAbsences::GetRemplacantCoursPourPlaceEtSemaine(TBaseXiTrv* ABaseXiTrv, uint32_t ANumeroCours,
                                                             uint32_t ASemaine, uint32_t APlace) {
  TRequetesSubstituts& substituts = *ABaseXiTrv->RequetesSubstituts();
  const TypeDomaine semaine = DomaineDeSemaine(ASemaine);
  if (substituts.EstRemplaceParPermanence(ANumeroCours, semaine, false, int32_t(APlace))) return -1;
  if (substituts.EstRemplacementDeProfesseur(ANumeroCours, semaine, false, int32_t(APlace))) return -4;
  // Otherwise the answer would name the replacing teacher (hex 7FFFFFFF for
  // several); no replacing teacher is recorded for a course here.
  return 0;
}

int32_t TInfosAbsences::GetRemplacantAbsencePourPlaceEtSemaine(uint32_t APlace, uint32_t ASemaine) {
  const uint32_t cours = GetCoursSousAbsencePourPlaceEtSemaine(APlace, ASemaine, {EnseignementNormal});
  if (cours == 0) return 0;
  return GetRemplacantCoursPourPlaceEtSemaine(FBaseXiTrv, cours, ASemaine, APlace);
}

int32_t TInfosAbsences::GetRemplacantAbsencePourPlaceEtSemaine(TBaseXiTrv* ABaseXiTrv, uint32_t ANumeroAbsence,
                                                               uint32_t ASemaine, uint32_t APlace) {
  TInfosAbsences infos(ABaseXiTrv, ANumeroAbsence, {opaAvecComposantes});
  return infos.GetRemplacantAbsencePourPlaceEtSemaine(APlace, ASemaine);
}

void TInfosAbsences::RemplirRemplacantsAbsencePourPlaceEtSemaine(TypeEnsembleCardinal&, uint32_t APlace,
                                                                 uint32_t ASemaine) {
  GetCoursSousAbsencePourPlaceEtSemaine(APlace, ASemaine, {EnseignementNormal});
}

bool TInfosAbsences::PremiereDemiJournee(uint32_t& APlaceDebut, uint32_t& APlaceFin, TypeDemiJournee& ADemiJournee) {
  TypeAbsenceRessource absence;
  FBaseXiTrv->XiAbsenceRessource()->LireArticle(FNumeroAbsence, absence);
  FPlaceCouranteSurParcourirDemiJournee = absence.PlaceDebut;
  return DemiJourneeSuivante(APlaceDebut, APlaceFin, ADemiJournee);
}

bool TInfosAbsences::DemiJourneeSuivante(uint32_t& APlaceDebut, uint32_t& APlaceFin, TypeDemiJournee& ADemiJournee) {
  TypeAbsenceRessource absence;
  FBaseXiTrv->XiAbsenceRessource()->LireArticle(FNumeroAbsence, absence);
  const uint32_t debut = FPlaceCouranteSurParcourirDemiJournee;
  if (debut > absence.PlaceFin) return false;
  const TParametresGrille& grille = *FBaseXiTrv->ParametresGrille();
  const uint32_t placesParJour = std::max<uint32_t>(grille.GetPlacesParJour(), 1);
  const uint32_t premiereDuJour = debut - debut % placesParJour;
  uint32_t fin;
  if (debut % placesParJour < grille.GetDemiPensionDebut()) {
    // The morning ends on the place before the canteen period's end place,
    // on the same day (at the start itself when that lies before it).
    const uint32_t finCantine = std::min(grille.GetDemiPensionFin(), placesParJour);
    fin = std::max(debut, premiereDuJour + finCantine - std::min(finCantine, 1u));
    ADemiJournee = TypeDemiJournee::Matin;
  } else {
    fin = premiereDuJour + placesParJour - 1;
    ADemiJournee = TypeDemiJournee::ApresMidi;
  }
  fin = std::min(fin, absence.PlaceFin);
  APlaceDebut = debut;
  APlaceFin = fin;

  // The next open place after the end: the next week place, into the next
  // week after the last one.
  TRequetesPlaces& places = *FBaseXiTrv->RequetesPlaces();
  const int32_t placesOuvertes = grille.GetPlacesParSemaine();
  int32_t semaine = 0;
  bool valide = false;
  const uint32_t placeDansSemaine = places.DecomposerPlace(fin, semaine, valide);
  if (placesOuvertes <= 0) {
    FPlaceCouranteSurParcourirDemiJournee = fin + 1;
  } else if (valide) {
    FPlaceCouranteSurParcourirDemiJournee = placeDansSemaine + 1 < uint32_t(placesOuvertes)
                                                ? places.PlaceDeSemaine(placeDansSemaine + 1, semaine)
                                                : places.PlaceDeSemaine(0, semaine + 1);
  } else {
    // An end on a closed day (an absence that starts on one): the first
    // place of the next open day.
    uint32_t suivante = fin - fin % placesParJour + placesParJour;
    for (int jour = 0; jour < 7 && !valide; ++jour) {
      places.DecomposerPlace(suivante, semaine, valide);
      if (!valide) suivante += placesParJour;
    }
    FPlaceCouranteSurParcourirDemiJournee = suivante;
  }
  return true;
}
