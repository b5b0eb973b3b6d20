#include "queries/Requetes_CoursDEleve.h"

#include "queries/OutilsSubstituts.h"
#include "queries/RequetesVlm_Eleve.h"
#include "queries/Requetes_CoursDeRessource.h"
#include "queries/Requetes_Places.h"
#include "queries/Requetes_Substituts.h"
#include "tables/settings/ParametresTrv_Annee.h"
#include "tables/settings/ParametresTrv_Grille.h"
#include "tables/timetable/TableTrv_Cours.h"

MK_DEFINIR_CLASSE(TRequetesCoursDEleve, TRequetesXi, nullptr)

namespace {

// The pupil-set kinds, in the order the pupil's courses are gathered.
constexpr TypeGenreRessource cRequetes_CoursDEleveGenres[] = {TypeGenreRessource::Groupe, TypeGenreRessource::Classe,
                                                              TypeGenreRessource::PartieDivision};

// The last week a week set can hold.
constexpr int32_t cRequetes_CoursDEleveDerniereSemaine = 55;

TypeDomaine Requetes_CoursDEleveSemaine(int32_t ASemaine) {
  TypeDomaine domaine;
  if (ASemaine >= 1 && ASemaine <= 52) domaine.Inclure(uint8_t(ASemaine));
  return domaine;
}

}  // namespace

TRequetesCoursDEleve::TRequetesCoursDEleve(TXiCours* ACours, TXiRelationCoursRessource* ARelationsCoursRessource,
                                           TXiRelationRessourceEleve* ARelationsRessourceEleve,
                                           TParametresAnnee* AParametresAnnee, TParametresGrille* AParametresGrille,
                                           TRequetesCours* ARequetesCours,
                                           TRequetesCoursDeRessource* ARequetesCoursDeRessource,
                                           TRequetesEleveVlm* ARequetesEleve, TRequetesPlaces* ARequetesPlaces,
                                           TRequetesSubstituts* ARequetesSubstituts)
    : FCours(ACours),
      FRelationsCoursRessource(ARelationsCoursRessource),
      FRelationsRessourceEleve(ARelationsRessourceEleve),
      FParametresAnnee(AParametresAnnee),
      FParametresGrille(AParametresGrille),
      FRequetesCours(ARequetesCours),
      FRequetesCoursDeRessource(ARequetesCoursDeRessource),
      FRequetesEleve(ARequetesEleve),
      FRequetesPlaces(ARequetesPlaces),
      FRequetesSubstituts(ARequetesSubstituts) {}

bool TRequetesCoursDEleve::EstCoursPlace(uint32_t ACours) const { return EstCoursPlaceSansErreur(*FCours, ACours); }

TypeDomaine TRequetesCoursDEleve::SemainesDEleveDansRessource(uint32_t AEleve, TypeGenreRessource AGenre,
                                                              uint32_t ARessource, const TypeDomaine& ADomaine,
                                                              int32_t AFiltre) {
  TDateTime debut = 0, fin = 0;
  FParametresAnnee->GetDatesDeDomaine(ADomaine, debut, fin);
  TypeDomaine semaines;
  FRequetesEleve->DomaineDAppartenance(AEleve, AGenre, ARessource, debut, fin, true, AFiltre, semaines);
  return semaines * ADomaine;
}

// ------------------------------------------------------------ courses of a pupil

void TRequetesCoursDEleve::CoursDEleve(uint32_t AEleve, TypeEnsembleStatutsCours AStatuts, TDateTime ADebut,
                                       TDateTime AFin, TypeEnsembleParentesCours AParentesExclues, int32_t AFiltre,
                                       TypeEnsembleCardinal& ACours) {
  ACours.Vider();
  TypeEnsembleCardinal ressources;
  for (TypeGenreRessource genre : cRequetes_CoursDEleveGenres) {
    FRequetesEleve->RessourcesDEleve(genre, AEleve, ADebut, AFin, AFiltre, ressources);
    for (int32_t i = 0; i < ressources.Count(); ++i) {
      const uint32_t ressource = ressources.Element(i);
      TypeDomaine semaines;
      FRequetesEleve->DomaineDAppartenance(AEleve, genre, ressource, ADebut, AFin, true, AFiltre, semaines);
      ACours.Union(FRelationsCoursRessource->NumerosCoursDeRessourceFiltres(genre, ressource, AStatuts, semaines,
                                                                            AParentesExclues, false));
    }
  }
}

void TRequetesCoursDEleve::CoursDEleveDansDomaine(uint32_t AEleve, const TypeDomaine& ADomaine,
                                                  TypeEnsembleStatutsCours AStatuts,
                                                  TypeEnsembleParentesCours AParentesExclues, int32_t AFiltre,
                                                  TypeEnsembleCardinal& ACours) {
  TDateTime debut = 0, fin = 0;
  FParametresAnnee->GetDatesDeDomaine(ADomaine, debut, fin);
  CoursDEleve(AEleve, AStatuts, debut, fin, AParentesExclues, AFiltre, ACours);
}

bool TRequetesCoursDEleve::EleveDansCoursALaDate(uint32_t AEleve, uint32_t ACours, TDateTime ADate) {
  bool dansAnnee = false;
  const TypeDomaine semaine = Requetes_CoursDEleveSemaine(FParametresAnnee->GetNumeroSemaine(ADate, dansAnnee));
  TypeEnsembleCardinal ressources;
  for (TypeGenreRessource genre : cRequetes_CoursDEleveGenres) {
    FRequetesEleve->RessourcesDEleve(genre, AEleve, ADate, ADate, 0, ressources);
    if (ressources.Intersecte(FRelationsCoursRessource->NumerosRessourcesDeCoursDansDomaine(ACours, genre, semaine)))
      return true;
  }
  return false;
}

// ------------------------------------------------------------ courses within a span

void TRequetesCoursDEleve::CoursPlacesDansPeriode(const TypeListeCardinal& ACoursSource, TDateTime ADebut,
                                                  TDateTime AFin, bool ASansFiltre, TypeListeCardinal& ACours) {
  ACours.Vider();
  int32_t semaineDebut = 0, semaineFin = 0;
  bool trouve = false;
  const int64_t placeDebut =
      FRequetesPlaces->DecomposerPlace(FRequetesPlaces->PlaceDeDateHeure(ADebut), semaineDebut, trouve);
  const int64_t placeFin =
      FRequetesPlaces->DecomposerPlace(FRequetesPlaces->PlaceDeDateHeure(AFin), semaineFin, trouve);
  for (int32_t i = 0; i < ACoursSource.Count(); ++i) {
    const uint32_t numero = ACoursSource.Element(i);
    const TypeCours* cours = RecordSiExiste(*FCours, numero);
    if (cours == nullptr || !EstCoursPlace(numero)) continue;
    const int64_t place = PlaceReelleSansErreur(*FCours, *cours);
    const int64_t derniere = place + int64_t(cours->Duree) - 1;
    // Only the weeks a week set can hold are walked: a span over all dates
    // must not walk millions of weeks.
    const int32_t semaineMin = semaineDebut < 1 ? 1 : semaineDebut;
    const int32_t semaineMax =
        semaineFin > cRequetes_CoursDEleveDerniereSemaine ? cRequetes_CoursDEleveDerniereSemaine : semaineFin;
    for (int32_t semaine = semaineMin; semaine <= semaineMax; ++semaine) {
      bool dansPeriode = true;
      if (semaineDebut == semaineFin)
        dansPeriode = derniere >= placeDebut && place < placeFin;
      else if (semaine == semaineDebut)
        dansPeriode = place >= placeDebut;
      else if (semaine == semaineFin)
        dansPeriode = place <= placeFin;
      if (!dansPeriode || !cours->DomaineCours.Contient(uint32_t(semaine))) continue;
      if (!ASansFiltre && FRequetesSubstituts->CoursModifieDansDomaine(numero, Requetes_CoursDEleveSemaine(semaine),
                                                                       cCausesModifToutes))
        continue;
      ACours.Ajouter(numero);
      break;
    }
  }
}

void TRequetesCoursDEleve::CoursDEleveDansPeriode(uint32_t AEleve, bool ASansFiltre, TDateTime ADebut, TDateTime AFin,
                                                  TypeEnsembleStatutsCours AStatuts,
                                                  TypeEnsembleParentesCours AParentesExclues, int32_t AFiltre,
                                                  TypeListeCardinal& ACours) {
  TypeEnsembleCardinal cours;
  CoursDEleve(AEleve, AStatuts, ADebut, AFin, AParentesExclues, AFiltre, cours);
  TypeListeCardinal source;
  for (int32_t i = 0; i < cours.Count(); ++i) source.Ajouter(cours.Element(i));
  CoursPlacesDansPeriode(source, ADebut, AFin, ASansFiltre, ACours);
}

bool TRequetesCoursDEleve::CoursALieuEntrePlaces(uint32_t ACours, uint32_t APlaceDebut, uint32_t APlaceFin,
                                                 bool ASansFiltre) {
  const TypeCours* cours = RecordSiExiste(*FCours, ACours);
  if (cours == nullptr || !EstCoursPlace(ACours)) return false;
  bool dansAnnee = false;
  const int32_t premiere = FParametresAnnee->GetNumeroSemaine(FRequetesPlaces->DateDePlace(APlaceDebut), dansAnnee);
  const int32_t derniere = FParametresAnnee->GetNumeroSemaine(FRequetesPlaces->DateDePlace(APlaceFin), dansAnnee);
  const uint32_t ppj = FParametresGrille->GetPlacesParJour() == 0 ? 1 : FParametresGrille->GetPlacesParJour();
  // Beyond every open place of a week: the bound when a week has none.
  const int64_t placesParSemaine = int64_t(ppj) * 7;
  const int64_t place = PlaceReelleSansErreur(*FCours, *cours);
  const int64_t fin = place + int64_t(cours->Duree) - 1;
  for (int32_t semaine = premiere; semaine <= derniere; ++semaine) {
    if (semaine < 1 || !cours->DomaineCours.Contient(uint32_t(semaine))) continue;
    int64_t borneBasse = 0;
    int64_t borneHaute = placesParSemaine;
    if (semaine == premiere) {
      // The first open place from APlaceDebut on, within a week's walk.
      borneBasse = placesParSemaine;
      for (int64_t p = APlaceDebut; p < int64_t(APlaceDebut) + placesParSemaine; ++p) {
        int32_t s = 0;
        bool trouve = false;
        const uint32_t ouverte = FRequetesPlaces->DecomposerPlace(uint32_t(p), s, trouve);
        if (trouve) {
          borneBasse = ouverte;
          break;
        }
      }
    }
    if (semaine == derniere) {
      borneHaute = -1;
      for (int64_t p = APlaceFin; p >= 0 && p > int64_t(APlaceFin) - placesParSemaine; --p) {
        int32_t s = 0;
        bool trouve = false;
        const uint32_t ouverte = FRequetesPlaces->DecomposerPlace(uint32_t(p), s, trouve);
        if (trouve) {
          borneHaute = ouverte;
          break;
        }
      }
    }
    if (place > borneHaute || fin < borneBasse) continue;
    if (!ASansFiltre &&
        FRequetesSubstituts->CoursModifieDansDomaine(ACours, Requetes_CoursDEleveSemaine(semaine), cCausesModifToutes))
      continue;
    return true;
  }
  return false;
}

void TRequetesCoursDEleve::CoursDEleveEntrePlaces(uint32_t AEleve, uint32_t APlaceDebut, uint32_t APlaceFin,
                                                  bool ASansFiltre, TypeEnsembleStatutsCours AStatuts,
                                                  TypeEnsembleParentesCours AParentesExclues, int32_t AFiltre,
                                                  TypeEnsembleCardinal& ACours) {
  TypeEnsembleCardinal cours;
  CoursDEleve(AEleve, AStatuts, FRequetesPlaces->DateDePlace(APlaceDebut), FRequetesPlaces->DateDePlace(APlaceFin),
              AParentesExclues, AFiltre, cours);
  ACours.Vider();
  for (int32_t i = 0; i < cours.Count(); ++i)
    if (CoursALieuEntrePlaces(cours.Element(i), APlaceDebut, APlaceFin, ASansFiltre)) ACours.Ajouter(cours.Element(i));
}

// ------------------------------------------------------------ the pupil's resources in a course

bool TRequetesCoursDEleve::RessourcesDEleveDansCours(uint32_t ACours, uint32_t AEleve, const TypeDomaine& ADomaine,
                                                     TypeEnsemblesParGenreRessource& ARessources, int32_t AFiltre) {
  ViderEnsemblesParGenre(ARessources);
  TDateTime debut = 0, fin = 0;
  FParametresAnnee->GetDatesDeDomaine(ADomaine, debut, fin);
  const TypeListeCardinal aucuneExclue;
  bool trouve = false;
  TypeEnsembleCardinal ressources;
  for (TypeGenreRessource genre : cRequetes_CoursDEleveGenres) {
    FRequetesEleve->RessourcesDEleve(genre, AEleve, debut, fin, AFiltre, ressources);
    for (int32_t i = 0; i < ressources.Count(); ++i) {
      if (!FRequetesCoursDeRessource->RessourceDansCours(genre, ressources.Element(i), ACours, ADomaine, false,
                                                         aucuneExclue))
        continue;
      ARessources[genre].Ajouter(ressources.Element(i));
      trouve = true;
    }
  }
  return trouve;
}

bool TRequetesCoursDEleve::RessourceDEleveDansCours(uint32_t ACours, uint32_t AEleve, const TypeDomaine& ADomaine,
                                                    TypeDomaine& ASemaines, TypeGenreRessourceEtNumero& ARessource,
                                                    int32_t AFiltre, bool AUnique) {
  ASemaines = DomaineVide;
  ARessource = TypeGenreRessourceEtNumero{};
  TypeEnsemblesParGenreRessource ressources;
  if (!RessourcesDEleveDansCours(ACours, AEleve, ADomaine, ressources, AFiltre)) return false;
  if (AUnique)
    for (TypeGenreRessource genre : cRequetes_CoursDEleveGenres)
      if (ressources[genre].Count() > 1) return false;
  TypeGenreRessource genre = TypeGenreRessource::Groupe;
  if (ressources[TypeGenreRessource::Classe].Count() > 0)
    genre = TypeGenreRessource::Classe;
  else if (ressources[TypeGenreRessource::PartieDivision].Count() > 0)
    genre = TypeGenreRessource::PartieDivision;
  ARessource = TypeGenreRessourceEtNumero{genre, ressources[genre].Element(0)};
  ASemaines = SemainesDEleveDansRessource(AEleve, genre, ARessource.Numero, ADomaine, AFiltre);
  return true;
}

uint32_t TRequetesCoursDEleve::MatiereDeCoursPourEleve(uint32_t ACours, uint32_t AEleve, const TypeDomaine& ADomaine,
                                                       int32_t AFiltre) {
  TypeDomaine semaines;
  TypeGenreRessourceEtNumero ressource;
  if (!RessourceDEleveDansCours(ACours, AEleve, ADomaine, semaines, ressource, AFiltre, false)) return 0;
  return FRequetesCoursDeRessource->MatiereDeCoursPourRessource(ACours, ressource.Genre, ressource.Numero, semaines);
}

void TRequetesCoursDEleve::RessourcesDeCoursVuesDEleve(TypeGenreRessource AGenreVoulu, bool AAvecComposants,
                                                       uint32_t ACours, uint32_t AEleve, const TypeDomaine& ADomaine,
                                                       bool ACumuler, int32_t AFiltre,
                                                       TypeEnsemblesParGenreRessource& ARessources) {
  if (!ACumuler) ViderEnsemblesParGenre(ARessources);
  TypeEnsemblesParGenreRessource ressources;
  if (!RessourcesDEleveDansCours(ACours, AEleve, ADomaine, ressources, AFiltre)) return;
  for (TypeGenreRessource genre : cRequetes_CoursDEleveGenres) {
    const TypeEnsembleCardinal& duGenre = ressources[genre];
    for (int32_t i = 0; i < duGenre.Count(); ++i) {
      const TypeDomaine semaines = SemainesDEleveDansRessource(AEleve, genre, duGenre.Element(i), ADomaine, AFiltre);
      FRequetesCoursDeRessource->RessourcesDeCoursVuesDeRessource(AGenreVoulu, AAvecComposants, ACours, genre,
                                                                  duGenre.Element(i), false, false, false, false,
                                                                  semaines, true, ARessources);
    }
  }
}
