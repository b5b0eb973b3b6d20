#include "queries/Requetes_EmploiDuTempsJV.h"

#include "queries/Requetes_CoursDeRessource.h"
#include "queries/Requetes_Places.h"
#include "queries/Requetes_Substituts.h"
#include "tables/common/ModeleTableTrv.h"
#include "tables/settings/ParametresTrv_Annee.h"
#include "tables/timetable/TableTrv_Cours.h"
#include "tables/timetable/TableTrv_RelationCoursRessource.h"

MK_DEFINIR_CLASSE(TRequetesEmploiDuTempsJV, TRequetesXi, nullptr)

namespace {

// Every cause of change of a course.
constexpr TypeCausesModificationCours cEmploiDuTempsJVToutesCauses = 255;

TypeDomaine EmploiDuTempsJVSemaine(int32_t ASemaine) {
  TypeDomaine domaine;
  if (ASemaine > 0 && ASemaine <= 55) domaine.Inclure(static_cast<uint8_t>(ASemaine));
  return domaine;
}

// The same pupils and teachers: rooms are left aside.
bool EmploiDuTempsJVMemesRessources(const TypeEnsemblesParGenreRessource& A, const TypeEnsemblesParGenreRessource& B) {
  const TypeGenreRessource genres[] = {TypeGenreRessource::Professeur, TypeGenreRessource::Groupe,
                                       TypeGenreRessource::Classe, TypeGenreRessource::PartieDivision};
  for (const TypeGenreRessource genre : genres)
    if (!A[genre].EstEgal(B[genre])) return false;
  return true;
}

}  // namespace

TRequetesEmploiDuTempsJV::TRequetesEmploiDuTempsJV(TXiCours* ACours, TXiRelationCoursRessource* ARelationsCoursRessource,
                                                   TXiGroupe* AGroupes, TParametresAnnee* AParametresAnnee,
                                                   TRequetesCoursDeRessource* ARequetesCoursDeRessource,
                                                   TRequetesPlaces* ARequetesPlaces,
                                                   TRequetesSubstituts* ARequetesSubstituts)
    : FCours(ACours),
      FRelationsCoursRessource(ARelationsCoursRessource),
      FGroupes(AGroupes),
      FParametresAnnee(AParametresAnnee),
      FRequetesCoursDeRessource(ARequetesCoursDeRessource),
      FRequetesPlaces(ARequetesPlaces),
      FRequetesSubstituts(ARequetesSubstituts) {}

TDateTime TRequetesEmploiDuTempsJV::SeancePrecedente(uint32_t AProfesseur, int32_t ASemaine, uint32_t ACours,
                                                     bool AMemeJour, bool ASansFiltre, uint32_t& ACoursTrouve,
                                                     int32_t& ASemaineTrouvee) {
  return ChercherSeance(false, AProfesseur, ASemaine, ACours, AMemeJour, ASansFiltre, ACoursTrouve, ASemaineTrouvee);
}

TDateTime TRequetesEmploiDuTempsJV::SeanceSuivante(uint32_t AProfesseur, int32_t ASemaine, uint32_t ACours,
                                                   bool AMemeJour, bool ASansFiltre, uint32_t& ACoursTrouve,
                                                   int32_t& ASemaineTrouvee) {
  return ChercherSeance(true, AProfesseur, ASemaine, ACours, AMemeJour, ASansFiltre, ACoursTrouve, ASemaineTrouvee);
}

TDateTime TRequetesEmploiDuTempsJV::DateSeanceSuivante(uint32_t AProfesseur, int32_t ASemaine, uint32_t ACours,
                                                       bool AMemeJour, bool ASansFiltre) {
  uint32_t cours = 0;
  int32_t semaine = 0;
  return SeanceSuivante(AProfesseur, ASemaine, ACours, AMemeJour, ASansFiltre, cours, semaine);
}

TDateTime TRequetesEmploiDuTempsJV::DateCoursDeProfesseur(uint32_t AProfesseur, int32_t ASemaine, uint32_t ACours) {
  if (ASemaine < 1 || ASemaine > 55) return 0;
  const TypeCours* cours = RecordSiExiste(*FCours, ACours);
  if (cours == nullptr || (cours->Parente == CoursFils && !FCours->ArticleExiste(cours->NumeroCoursPere))) return 0;
  if (cours->Etat != TypeEtatCours::Impose && cours->Etat != TypeEtatCours::Pose) return 0;
  if (!cours->DomaineCours.Contient(static_cast<uint32_t>(ASemaine))) return 0;
  const TypeDomaine semaine = EmploiDuTempsJVSemaine(ASemaine);
  if (FRelationsCoursRessource->DomaineDeRessourceDansCours(TypeGenreRessource::Professeur, AProfesseur, ACours,
                                                            semaine)
          .NombreSemaines() == 0)
    return 0;
  const uint32_t place = FRequetesPlaces->PlaceDeSemaine(FCours->PlaceReelle(*cours), ASemaine);
  if (!FRequetesPlaces->EstPlaceOuvree(place)) return 0;
  return FRequetesPlaces->DateDePlace(place);
}

TDateTime TRequetesEmploiDuTempsJV::ChercherSeance(bool ASuivante, uint32_t AProfesseur, int32_t ASemaine,
                                                   uint32_t ACours, bool AMemeJour, bool ASansFiltre,
                                                   uint32_t& ACoursTrouve, int32_t& ASemaineTrouvee) {
  ACoursTrouve = 0;
  ASemaineTrouvee = 0;
  const TypeDomaine& semainesValides = FParametresAnnee->GetDomaineAnnee();
  const int32_t premiereSemaine = static_cast<int32_t>(semainesValides.PremiereSemaine());
  const int32_t derniereSemaine = static_cast<int32_t>(semainesValides.DerniereSemaine());
  // Weeks are numbered from 1; a number that no week set can hold finds
  // nothing.
  if (premiereSemaine == 0 || ASemaine < 1 || ASemaine > 55) return 0;
  if (ASuivante ? ASemaine > derniereSemaine : ASemaine < premiereSemaine) return 0;

  // The lesson we start from; a child course whose father is missing has no
  // place.
  const TypeCours* depart = RecordSiExiste(*FCours, ACours);
  if (depart == nullptr || (depart->Parente == CoursFils && !FCours->ArticleExiste(depart->NumeroCoursPere))) return 0;
  const TypeDomaine semaineDepart = EmploiDuTempsJVSemaine(ASemaine);
  const uint32_t placeDepart = FRequetesPlaces->PlaceDeSemaine(FCours->PlaceReelle(*depart), ASemaine);
  const TDateTime dateDepart = FRequetesPlaces->DateDePlace(placeDepart);
  TypeEnsemblesParGenreRessource ressourcesDepart;
  FRelationsCoursRessource->RessourcesDeCoursDansDomaineParGenre(ACours, semaineDepart, ressourcesDepart);
  const uint32_t matiere = FRequetesCoursDeRessource->MatiereDeCoursPourRessource(
      ACours, TypeGenreRessource::Professeur, AProfesseur, semaineDepart);

  TypeDomaine etendue;
  if (ASuivante)
    etendue.InclurePlage(static_cast<uint8_t>(ASemaine), static_cast<uint8_t>(derniereSemaine));
  else
    etendue.InclurePlage(static_cast<uint8_t>(premiereSemaine), static_cast<uint8_t>(ASemaine));
  const TypeEnsembleStatutsCours statuts{EnseignementNormal, EnseignementRemplacement, EnseignementPermanence};
  const TypeEnsembleParentesCours sansPeres{CoursPere};
  const TypeEnsembleCardinal candidats = FRelationsCoursRessource->NumerosCoursDeRessourceFiltres(
      TypeGenreRessource::Professeur, AProfesseur, statuts, etendue, sansPeres, false);

  bool trouve = false;
  uint32_t meilleurePlace = 0;
  TypeEnsemblesParGenreRessource ressources;
  for (int32_t c = 0; c < candidats.Count(); ++c) {
    const uint32_t candidat = candidats.Element(c);
    const TypeCours* cours = RecordSiExiste(*FCours, candidat);
    if (cours == nullptr || (cours->Parente == CoursFils && !FCours->ArticleExiste(cours->NumeroCoursPere))) continue;
    const uint32_t placeDansSemaine = FCours->PlaceReelle(*cours);
    const TypeDomaine semainesCandidat = cours->DomaineCours * etendue;
    bool placeRetenue = false;
    uint32_t placeGardee = 0;
    for (int32_t n = 0; n < 55; ++n) {
      const int32_t semaine = ASuivante ? 1 + n : 55 - n;
      if (!semainesCandidat.Contient(static_cast<uint32_t>(semaine))) continue;
      const TypeDomaine semaineCandidat = EmploiDuTempsJVSemaine(semaine);
      if (!ASansFiltre &&
          FRequetesSubstituts->CoursModifieDansDomaine(candidat, semaineCandidat, cEmploiDuTempsJVToutesCauses))
        continue;
      if (FRequetesCoursDeRessource->MatiereDeCoursPourRessource(candidat, TypeGenreRessource::Professeur,
                                                                 AProfesseur, semaineCandidat) != matiere)
        continue;
      const uint32_t place = FRequetesPlaces->PlaceDeSemaine(placeDansSemaine, semaine);
      if (!FRequetesPlaces->EstPlaceOuvree(place)) continue;
      if (!AMemeJour) {
        const TDateTime date = FRequetesPlaces->DateDePlace(place);
        if (ASuivante ? !(date > dateDepart) : !(date < dateDepart)) continue;
      }
      if (ASuivante) {
        if (place <= placeDepart || (placeRetenue && place >= placeGardee) || (trouve && place >= meilleurePlace))
          continue;
      } else {
        if (place >= placeDepart || (placeRetenue && place <= placeGardee) || (trouve && place <= meilleurePlace))
          continue;
      }
      placeRetenue = true;
      placeGardee = place;
      FRelationsCoursRessource->RessourcesDeCoursDansDomaineParGenre(candidat, semaineCandidat, ressources);
      if (EmploiDuTempsJVMemesRessources(ressources, ressourcesDepart)) {
        trouve = true;
        meilleurePlace = place;
        ACoursTrouve = candidat;
        ASemaineTrouvee = semaine;
        break;
      }
    }
  }
  return trouve ? FRequetesPlaces->DateDePlace(meilleurePlace) : 0;
}
