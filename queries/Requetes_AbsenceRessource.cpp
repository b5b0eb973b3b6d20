#include "queries/Requetes_AbsenceRessource.h"

#include <algorithm>
#include <tuple>
#include <vector>

#include "foundation/MethodesDomaine.h"
#include "queries/Requetes_Places.h"
#include "queries/Requetes_Ressource.h"
#include "tables/settings/ParametresTrv_Annee.h"
#include "tables/settings/ParametresTrv_Grille.h"
#include "tables/school-life/TableTrv_AbsenceRessource.h"
#include "tables/school-life/TableTrv_MotifAbsenceRessource.h"
#include "tables/school-life/TableTrv_RelationAbsenceRessourceProf.h"

MK_DEFINIR_CLASSE(TRequetesAbsenceRessource, TRequetesXi, nullptr)

namespace {

bool Requetes_AbsenceRessourceEstGenreEleves(TypeGenreRessource AGenre) {
  return AGenre == TypeGenreRessource::Groupe || AGenre == TypeGenreRessource::Classe ||
         AGenre == TypeGenreRessource::PartieDivision;
}

}  // namespace

TRequetesAbsenceRessource::TRequetesAbsenceRessource(
    TXiAbsenceRessource* AAbsences, TXiMotifAbsenceRessource* AMotifs, TXiJourFerie* AJoursFeries,
    TXiRelationAbsenceRessourceProf* ARelationsAbsenceProf, TParametresGrille* AParametresGrille,
    TParametresAnnee* AParametresAnnee, TRequetesPlaces* ARequetesPlaces, TRequetesRessource* ARequetesRessource)
    : FAbsences(AAbsences),
      FMotifs(AMotifs),
      FJoursFeries(AJoursFeries),
      FRelationsAbsenceProf(ARelationsAbsenceProf),
      FParametresGrille(AParametresGrille),
      FParametresAnnee(AParametresAnnee),
      FRequetesPlaces(ARequetesPlaces),
      FRequetesRessource(ARequetesRessource) {}

uint32_t TRequetesAbsenceRessource::PlacesParJour() const {
  const uint32_t places = FParametresGrille->GetPlacesParJour();
  return places == 0 ? 1 : places;
}

const TypeDomaine& TRequetesAbsenceRessource::SemainesDeLAnnee() const { return FParametresAnnee->GetDomaineAnnee(); }

bool TRequetesAbsenceRessource::EstDateDEnseignement(uint32_t APlace) const {
  return FRequetesPlaces->EstJourOuvre(true, FRequetesPlaces->DateDePlace(APlace));
}

// ------------------------------------------------------------ absences of a resource

bool TRequetesAbsenceRessource::EstAbsentSurPlaces(TypeGenreRessource AGenre, uint32_t ARessource, uint32_t APremiere,
                                                   uint32_t ADerniere, bool AParLiees) {
  TypeListeGenreRessourceEtNumero ressources;
  if (AParLiees && AGenre == TypeGenreRessource::PartieDivision)
    FRequetesRessource->RessourcesLiees(AGenre, ARessource, true, true, false, false, ressources);
  else
    ressources.Ajouter(TypeGenreRessourceEtNumero{AGenre, ARessource});
  for (int32_t i = 0; i < ressources.Count(); ++i) {
    const TypeGenreRessourceEtNumero ressource = ressources.Element(i);
    const TypeListeCardinal absences = FAbsences->NumerosAbsencesDeRessource(ressource.Numero, ressource.Genre);
    for (int32_t j = 0; j < absences.Count(); ++j) {
      const TypeAbsenceRessource* absence = RecordSiExiste(*FAbsences, absences.Element(j));
      if (absence != nullptr && absence->PlaceDebut <= APremiere && ADerniere <= absence->PlaceFin) return true;
    }
  }
  return false;
}

void TRequetesAbsenceRessource::AbsencesDeRessource(TypeGenreRessource AGenre, uint32_t ARessource, int32_t AOrdre,
                                                    uint8_t AOptions, TypeListeCardinal& AAbsences) {
  AAbsences.Vider();
  const bool avecContenants = (AOptions & cAbsencesAvecContenants) != 0 && AGenre != TypeGenreRessource::PartieDivision;
  TypeListeGenreRessourceEtNumero ressources;
  FRequetesRessource->RessourcesLiees(AGenre, ARessource, (AOptions & cAbsencesAvecComposants) != 0, avecContenants,
                                      false, false, ressources);
  std::vector<uint32_t> numeros;
  for (int32_t i = 0; i < ressources.Count(); ++i) {
    const TypeGenreRessourceEtNumero ressource = ressources.Element(i);
    const TypeListeCardinal absences = FAbsences->NumerosAbsencesDeRessourceParDebut(ressource.Numero, ressource.Genre);
    for (int32_t j = 0; j < absences.Count(); ++j)
      if (FAbsences->ArticleExiste(absences.Element(j))) numeros.push_back(absences.Element(j));
  }
  std::sort(numeros.begin(), numeros.end());
  numeros.erase(std::unique(numeros.begin(), numeros.end()), numeros.end());
  // The two sort orders of the absence table, the article number last so
  // that equal keys keep a fixed order.
  const auto cle = [&](uint32_t ANumero) {
    const TypeAbsenceRessource& absence = RecordDe(*FAbsences, ANumero);
    const uint32_t second = AOrdre == 1 ? absence.PlaceDebut : absence.NumeroMotif;
    const uint32_t troisieme = AOrdre == 1 ? absence.NumeroMotif : absence.PlaceDebut;
    return std::make_tuple(uint8_t(absence.GenreRessource), absence.NumeroRessource, second, troisieme, ANumero);
  };
  std::sort(numeros.begin(), numeros.end(), [&](uint32_t A, uint32_t B) { return cle(A) < cle(B); });
  for (uint32_t numero : numeros) AAbsences.Ajouter(numero);
}

bool TRequetesAbsenceRessource::AbsencesRessourceContigues(uint32_t ASuivante,
                                                           const TypeAbsenceRessource& APrecedente) {
  const TypeAbsenceRessource* suivante = RecordSiExiste(*FAbsences, ASuivante);
  if (suivante == nullptr) return false;
  const bool memeRessource = suivante->NumeroMotif == APrecedente.NumeroMotif &&
                             suivante->GenreRessource == APrecedente.GenreRessource &&
                             suivante->NumeroRessource == APrecedente.NumeroRessource;
  if (!memeRessource) return false;
  if (uint64_t(APrecedente.PlaceFin) + 1 == suivante->PlaceDebut) return true;
  const uint32_t ppj = PlacesParJour();
  if ((uint64_t(APrecedente.PlaceFin) + 1) % ppj != 0) return false;
  if (suivante->PlaceDebut % ppj != 0) return false;
  // The next open day after the day on which the previous absence ends; at
  // most a week is walked, so a grid without open days cannot hang.
  uint64_t jour = APrecedente.PlaceFin / ppj + 1;
  const auto& ouverts = FParametresGrille->GetJoursOuvres();
  for (int32_t pas = 0; pas < 7 && !ouverts[size_t(jour % 7)]; ++pas) ++jour;
  return suivante->PlaceDebut / ppj <= jour;
}

TypeStatutMotif TRequetesAbsenceRessource::StatutMotifAbsence(uint32_t AAbsence) {
  const TypeAbsenceRessource* absence = RecordSiExiste(*FAbsences, AAbsence);
  if (absence == nullptr) return TypeStatutMotif::SMAucun;
  return FMotifs->StatutMotifPourGenre(absence->NumeroMotif, absence->GenreRessource);
}

void TRequetesAbsenceRessource::DomaineAbsence(uint32_t AAbsence, TypeDomaine& ADomaine) {
  ADomaine = DomaineVide;
  const TypeAbsenceRessource* absence = RecordSiExiste(*FAbsences, AAbsence);
  if (absence == nullptr) return;
  ADomaine = TMethodesDomaine::CreerDepuisDates(FRequetesPlaces->DateDePlace(absence->PlaceDebut),
                                                FRequetesPlaces->DateDePlace(absence->PlaceFin),
                                                FParametresAnnee->GetPremiereDateGrille());
}

// ------------------------------------------------------------ first and last teaching places of a week

uint32_t TRequetesAbsenceRessource::PremierePlaceOuvree(uint32_t APlaceDansSemaine, int32_t ASemaine) {
  const uint32_t ppj = PlacesParJour();
  uint32_t place = FRequetesPlaces->PlaceDeSemaine(APlaceDansSemaine, ASemaine);
  if (EstDateDEnseignement(place)) return place;
  place -= place % ppj;
  const double jours = FParametresAnnee->GetDerniereDate() - FParametresAnnee->GetPremiereDateGrille() + 1;
  const uint64_t limite = jours > 0 ? uint64_t(jours) * ppj : 0;
  while (place <= limite && !EstDateDEnseignement(place)) place += ppj;
  return place;
}

uint32_t TRequetesAbsenceRessource::DernierePlaceOuvree(uint32_t APlaceDansSemaine, int32_t ASemaine) {
  const uint32_t ppj = PlacesParJour();
  uint32_t place = FRequetesPlaces->PlaceDeSemaine(APlaceDansSemaine, ASemaine);
  if (EstDateDEnseignement(place)) return place;
  place = place - place % ppj + ppj - 1;
  while (place >= ppj && !EstDateDEnseignement(place)) place -= ppj;
  return place;
}

// ------------------------------------------------------------ chaperones

bool TRequetesAbsenceRessource::AccompagneAbsence(uint32_t AAbsenceProfesseur, uint32_t AAbsenceClasse,
                                                  bool AAvecLien) {
  const TypeAbsenceRessource* professeur = RecordSiExiste(*FAbsences, AAbsenceProfesseur);
  const TypeAbsenceRessource* classe = RecordSiExiste(*FAbsences, AAbsenceClasse);
  if (professeur == nullptr || classe == nullptr) return false;
  if (!Requetes_AbsenceRessourceEstGenreEleves(classe->GenreRessource)) return false;
  if (AAvecLien) {
    TypeListeCardinal accompagnateurs;
    FRelationsAbsenceProf->NumerosProfesseursAccompagnateurs(AAbsenceClasse, accompagnateurs);
    if (!accompagnateurs.Contient(professeur->NumeroRessource)) return false;
  }
  return professeur->GenreRessource == TypeGenreRessource::Professeur && professeur->PlaceDebut <= classe->PlaceDebut &&
         classe->PlaceFin <= professeur->PlaceFin && professeur->NumeroMotif == classe->NumeroMotif &&
         FMotifs->StatutMotifPourGenre(professeur->NumeroMotif, TypeGenreRessource::Professeur) ==
             TypeStatutMotif::Accompagnateur;
}

bool TRequetesAbsenceRessource::AccompagneSeulementAbsence(uint32_t AAbsenceProfesseur, uint32_t AAbsenceClasse,
                                                           bool AAvecLien) {
  for (uint32_t autre : *FAbsences)
    if (autre != AAbsenceClasse && AccompagneAbsence(AAbsenceProfesseur, autre, AAvecLien)) return false;
  return AccompagneAbsence(AAbsenceProfesseur, AAbsenceClasse, AAvecLien);
}

void TRequetesAbsenceRessource::AccompagnateursDAbsence(uint32_t AAbsenceClasse, const TypeEnsembleCardinal& AExclus,
                                                        TypeListeCardinal& AAccompagnateurs) {
  AAccompagnateurs.Vider();
  if (!FAbsences->ArticleExiste(AAbsenceClasse)) return;
  const TypeListeCardinal absences = FAbsences->NumerosAbsencesDeGenre(TypeGenreRessource::Professeur);
  for (int32_t i = 0; i < absences.Count(); ++i) {
    const TypeAbsenceRessource* absence = RecordSiExiste(*FAbsences, absences.Element(i));
    if (absence == nullptr || AExclus.Contient(absence->NumeroRessource)) continue;
    if (AccompagneSeulementAbsence(absences.Element(i), AAbsenceClasse, true))
      AAccompagnateurs.Ajouter(absences.Element(i));
  }
}

bool TRequetesAbsenceRessource::ProfesseurAccompagneAbsence(uint32_t AProfesseur, uint32_t AAbsenceClasse,
                                                            bool AAvecLien) {
  const TypeAbsenceRessource* classe = RecordSiExiste(*FAbsences, AAbsenceClasse);
  if (classe == nullptr || !Requetes_AbsenceRessourceEstGenreEleves(classe->GenreRessource)) return false;
  uint32_t absenceProfesseur = 0;
  if (!FAbsences->TrouverAbsenceSurPlace(TypeGenreRessource::Professeur, AProfesseur, absenceProfesseur,
                                         classe->PlaceDebut))
    return false;
  return AccompagneAbsence(absenceProfesseur, AAbsenceClasse, AAvecLien);
}

void TRequetesAbsenceRessource::LiensAccompagnateurObsoletes(uint32_t APremiere, uint32_t ADerniere,
                                                             uint32_t AProfesseur, TypeListeCardinal& ALiens) {
  ALiens.Vider();
  const TypeListeCardinal relations = FRelationsAbsenceProf->NumerosRelationsDeProfesseurAbsences(AProfesseur);
  for (int32_t i = 0; i < relations.Count(); ++i) {
    const TypeRelationAbsenceRessourceProf* relation = RecordSiExiste(*FRelationsAbsenceProf, relations.Element(i));
    if (relation == nullptr) continue;
    const TypeAbsenceRessource* absence = RecordSiExiste(*FAbsences, relation->NumeroAbsenceRessource);
    if (absence == nullptr || !Requetes_AbsenceRessourceEstGenreEleves(absence->GenreRessource)) continue;
    if (absence->PlaceFin < APremiere || absence->PlaceDebut > ADerniere) continue;
    if (!ProfesseurAccompagneAbsence(AProfesseur, relation->NumeroAbsenceRessource, true))
      ALiens.Ajouter(relations.Element(i));
  }
}

void TRequetesAbsenceRessource::NumerosRelationsAccompagnementDeProf(uint32_t APlaceDebut, uint32_t APlaceFin,
                                                                     TypeListeCardinal& AListe, uint32_t ANumeroProf) {
  AListe.Vider();
  const TypeListeCardinal relations = FRelationsAbsenceProf->NumerosRelationsDeProfesseurAbsences(ANumeroProf);
  for (int32_t i = 0; i < relations.Count(); ++i) {
    const TypeRelationAbsenceRessourceProf* relation = RecordSiExiste(*FRelationsAbsenceProf, relations.Element(i));
    if (relation == nullptr) continue;
    const TypeAbsenceRessource* absence = RecordSiExiste(*FAbsences, relation->NumeroAbsenceRessource);
    if (absence == nullptr || !Requetes_AbsenceRessourceEstGenreEleves(absence->GenreRessource)) continue;
    if (absence->PlaceFin < APlaceDebut || absence->PlaceDebut > APlaceFin) continue;
    AListe.Ajouter(relations.Element(i));
  }
}
