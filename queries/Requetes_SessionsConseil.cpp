#include "queries/Requetes_SessionsConseil.h"

#include <algorithm>
#include <cmath>

#include "foundation/MethodesDomaine.h"
#include "queries/OutilsSubstituts.h"
#include "queries/Requetes_CoursDeRessource.h"
#include "queries/Requetes_Places.h"
#include "tables/settings/ParametresTrv_Annee.h"
#include "tables/settings/ParametresTrv_Grille.h"
#include "tables/meetings/TableTrv_ConseilDeClasse.h"
#include "tables/timetable/TableTrv_Cours.h"
#include "tables/meetings/TableTrv_CoursGenantSession.h"
#include "tables/timetable/TableTrv_RelationCoursRessource.h"
#include "tables/meetings/TableTrv_SessionConseil.h"

MK_DEFINIR_CLASSE(TRequetesSessionsConseil, TRequetesXi, nullptr)

TRequetesSessionsConseil::TRequetesSessionsConseil(TXiSessionConseil* ASessions, TXiConseilDeClasse* AConseils,
                                                   TXiCours* ACours, TXiCoursGenantSession* ACoursGenantSession,
                                                   TXiRelationCoursRessource* ARelationsCoursRessource,
                                                   TParametresGrille* AParametresGrille,
                                                   TParametresAnnee* AParametresAnnee, TRequetesPlaces* ARequetesPlaces,
                                                   TRequetesCoursDeRessource* ARequetesCoursDeRessource)
    : FSessions(ASessions),
      FConseils(AConseils),
      FCours(ACours),
      FCoursGenantSession(ACoursGenantSession),
      FRelationsCoursRessource(ARelationsCoursRessource),
      FParametresGrille(AParametresGrille),
      FParametresAnnee(AParametresAnnee),
      FRequetesPlaces(ARequetesPlaces),
      FRequetesCoursDeRessource(ARequetesCoursDeRessource) {}

uint32_t TRequetesSessionsConseil::PlacesParSequenceGrille() const {
  // A grid without places per sequence would divide by zero; one place per
  // sequence keeps every conversion an identity instead.
  const uint32_t places = FParametresGrille->GetPlacesParSequence();
  return places == 0 ? 1 : places;
}

bool TRequetesSessionsConseil::EstMultipleDeSequence(int32_t AN) const {
  return AN != 0 && AN % int32_t(PlacesParSequenceGrille()) == 0;
}

int32_t TRequetesSessionsConseil::ConvertirNombrePlaces(int32_t A, int32_t C, int32_t D) const {
  const int32_t s = int32_t(PlacesParSequenceGrille());
  if (C % s == 0) return (C / s) * (A - D * s);
  return (A / s - D) * C;
}

TypeDomaine TRequetesSessionsConseil::SemainesDeSession(uint32_t ASession) {
  const TypeSessionConseil* session = RecordSiExiste(*FSessions, ASession);
  if (session == nullptr) return DomaineVide;
  return TMethodesDomaine::CreerDepuisDates(session->DateDebut, session->DateFin,
                                            FParametresAnnee->GetPremiereDateGrille());
}

bool TRequetesSessionsConseil::ConvertirPlaceVersSession(uint32_t ASession, uint32_t& APlace, uint32_t& ADuree) {
  const TypeSessionConseil* session = RecordSiExiste(*FSessions, ASession);
  if (session == nullptr) {
    ADuree = 0;
    return false;
  }
  const uint64_t r = session->PlaceRelativeAQeL;
  uint64_t p = APlace;
  uint64_t q = ADuree;
  if (p < r) {
    if (p + q <= r) {
      ADuree = 0;
      return false;
    }
    q -= r - p;
    p = 0;
  } else {
    p -= r;
  }
  const uint64_t ps = session->PlacesParSequence;
  const uint64_t pg = PlacesParSequenceGrille();
  p = p * ps / pg;
  q = (q * ps + pg - 1) / pg;
  if (p < session->DureeParJour) {
    const uint64_t reste = session->DureeParJour - p;
    APlace = uint32_t(p);
    ADuree = uint32_t(q < reste ? q : reste);
    return true;
  }
  APlace = uint32_t(p);
  ADuree = 0;
  return false;
}

void TRequetesSessionsConseil::PlacesDeCoursDansSession(uint32_t ASession, const TypePlaceEtDuree& APlacement,
                                                        TypePlacementsSession& APlacements) {
  APlacements.clear();
  const TypeSessionConseil* session = RecordSiExiste(*FSessions, ASession);
  if (session == nullptr) return;
  const uint32_t placesParJour = FParametresGrille->GetPlacesParJour();
  if (placesParJour == 0) return;
  uint32_t place = APlacement.Place % placesParJour;
  uint32_t duree = APlacement.Duree;
  if (!ConvertirPlaceVersSession(ASession, place, duree)) return;

  const TDateTime debut = std::floor(session->DateDebut);
  const int32_t rangCours = FRequetesPlaces->RangJourDePlaceOuvree(APlacement.Place);
  const int32_t rangDebut = FRequetesPlaces->RangJourDeDate(debut);
  TDateTime jour = debut + ((rangCours - rangDebut) % 7 + 7) % 7;
  // Days past the year's grid have no school week: the walk stops there,
  // whatever the session's last date.
  const TDateTime fin = std::min(session->DateFin, FParametresAnnee->GetDerniereDateGrille());
  for (; jour <= fin; jour += 7) {
    bool dansAnnee = false;
    const int32_t semaine = FParametresAnnee->GetNumeroSemaine(jour, dansAnnee);
    if (!dansAnnee || semaine < 1 || !APlacement.Domaine.Contient(uint32_t(semaine))) continue;
    const int32_t ouverts = FParametresGrille->NombreJoursOuvresEntre(debut, jour);
    if (ouverts < 1) continue;
    TypeDomaine semaineDuJour;
    semaineDuJour.Inclure(uint8_t(semaine));
    APlacements.push_back(TypePlaceEtDuree::Create(uint32_t(ouverts - 1) * session->DureeParJour + place, duree,
                                                   APlacement.Periode, semaineDuJour));
  }
}

bool TRequetesSessionsConseil::CoursGeneParConseil(uint32_t ACours, uint32_t ASession,
                                                   TypePlacementsSession& APlacements) {
  APlacements.clear();
  if (!FCours->ArticleExiste(ACours)) return false;
  TypePlaceEtDuree placement;
  PlaceEtDureeSansErreur(*FCours, ACours, placement);
  PlacesDeCoursDansSession(ASession, placement, APlacements);
  if (APlacements.empty()) return false;
  const TypeListeCardinal conseils = FConseils->NumerosConseilsDeSession(ASession);
  const TypeListeCardinal aucuneExclue;
  for (const TypePlaceEtDuree& placementSession : APlacements) {
    for (int32_t i = 0; i < conseils.Count(); ++i) {
      const TypeConseilDeClasse* conseil = RecordSiExiste(*FConseils, conseils.Element(i));
      if (conseil == nullptr) continue;
      const TypeListeCardinal liens = FRelationsCoursRessource->NumerosRelationsDeCours(conseil->NumeroCours);
      for (int32_t j = 0; j < liens.Count(); ++j) {
        const TypeRelationCoursRessource* lien = RecordSiExiste(*FRelationsCoursRessource, liens.Element(j));
        if (lien == nullptr) continue;
        uint32_t relation = 0;
        if (FRequetesCoursDeRessource->RessourceOuLieeDansCours(relation, lien->GenreRessource, lien->NumeroRessource,
                                                                ACours, placementSession.Domaine, false, true, true,
                                                                aucuneExclue))
          return true;
      }
    }
  }
  return false;
}

TypeDomaine TRequetesSessionsConseil::SemainesAnnuleesParSessions(uint32_t ACours) {
  TypeDomaine semaines;
  const TypeListeCardinal genants = FCoursGenantSession->NumerosCoursGenantsDeCours(ACours);
  TypePlacementsSession placements;
  for (int32_t i = 0; i < genants.Count(); ++i) {
    const TypeCoursGenantSession* genant = RecordSiExiste(*FCoursGenantSession, genants.Element(i));
    if (genant == nullptr || genant->Priorite != pcgAnnule) continue;
    if (!CoursGeneParConseil(ACours, genant->NumeroSession, placements)) continue;
    for (const TypePlaceEtDuree& placement : placements) semaines = semaines + placement.Domaine;
  }
  return semaines;
}

bool TRequetesSessionsConseil::DateDeConseil(uint32_t AConseil, const TypeSessionConseil& ASession, TDateTime& ADate,
                                             bool& AImpose) {
  const TypeConseilDeClasse* conseil = RecordSiExiste(*FConseils, AConseil);
  if (conseil == nullptr) return false;
  const TypeCours* cours = RecordSiExiste(*FCours, conseil->NumeroCours);
  if (cours == nullptr) return false;
  const TypeEtatCours etat = FCours->GetEtatCours(conseil->NumeroCours);
  if (etat != TypeEtatCours::Impose && etat != TypeEtatCours::Pose) return false;
  // A session without places per day, or a grid without open days, gives
  // no date rather than a failure.
  if (ASession.DureeParJour == 0 || FParametresGrille->GetNombreJoursOuvres() <= 0) return false;
  ADate = FParametresGrille->AjouterJoursOuvres(int32_t(cours->Place / ASession.DureeParJour), ASession.DateDebut);
  AImpose = etat == TypeEtatCours::Impose;
  return true;
}

void TRequetesSessionsConseil::ConseilsHorsDates(TypeListesConseilsHorsDates& AListes, uint32_t ASession,
                                                 bool AParEtat) {
  AListes.Conseils.Vider();
  AListes.ConseilsImposes.Vider();
  const TypeSessionConseil* session = RecordSiExiste(*FSessions, ASession);
  if (session == nullptr) return;
  const TypeListeCardinal conseils = FConseils->NumerosConseilsDeSession(ASession);
  for (int32_t i = 0; i < conseils.Count(); ++i) {
    TDateTime date = 0;
    bool impose = false;
    if (!DateDeConseil(conseils.Element(i), *session, date, impose)) continue;
    if (date >= AListes.DateDebut && date <= AListes.DateFin) continue;
    if (!AParEtat && impose)
      AListes.ConseilsImposes.Ajouter(conseils.Element(i));
    else
      AListes.Conseils.Ajouter(conseils.Element(i));
  }
}
