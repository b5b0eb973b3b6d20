#include "queries/Requetes_CalculDisponibilite.h"

#include <algorithm>

#include "queries/Requetes_Cours.h"
#include "queries/Requetes_CoursDeRessource.h"
#include "queries/Requetes_Ressource.h"
#include "queries/Requetes_Substituts.h"
#include "tables/common/ModeleTableTrv.h"
#include "tables/settings/ParametresTrv_Annee.h"
#include "tables/settings/ParametresTrv_Grille.h"
#include "tables/structure/TableTrv_PartieDeClasse.h"
#include "tables/timetable/TableTrv_Cours.h"
#include "tables/timetable/TableTrv_Disponibilite.h"
#include "tables/timetable/TableTrv_RelationCoursRessource.h"
#include "tables/timetable/TableTrv_RelationSalles.h"
#include "tables/timetable/TableTrv_Salle.h"

MK_DEFINIR_CLASSE(TRequetesCalculDisponibilite, TRequetesXi, nullptr)

namespace {

// The flag of an availability genre; 0 for a genre the grid does not show.
uint32_t Requetes_CalculDisponibilite_Drapeau(TypeGenreDisponibilite AGenre) {
  switch (AGenre) {
    case GD_Voeu:
      return cDrapeauVoeu;
    case GD_IndisponibiliteSouple:
      return cDrapeauIndisponibiliteSouple;
    case GD_IndisponibiliteDure:
      return cDrapeauIndisponibiliteDure;
    case GD_Priorite1:
      return cDrapeauPriorite1;
    case GD_Priorite2:
      return cDrapeauPriorite2;
  }
  return 0;
}

void Requetes_CalculDisponibilite_Marquer(std::vector<uint32_t>& ACellules, uint32_t ADebut, uint32_t AFin,
                                          uint32_t ADrapeaux) {
  if (ACellules.empty() || AFin < ADebut) return;
  const uint64_t fin = std::min<uint64_t>(AFin, ACellules.size() - 1);
  for (uint64_t cellule = ADebut; cellule <= fin; ++cellule) ACellules[cellule] |= ADrapeaux;
}

void Requetes_CalculDisponibilite_Fusionner(bool ACompter, const std::vector<uint32_t>& ASource,
                                            std::vector<uint32_t>& ACible) {
  const size_t nombre = std::min(ASource.size(), ACible.size());
  for (size_t i = 0; i < nombre; ++i) {
    const uint32_t v = ASource[i] & cMasqueValeurCellule;
    const uint32_t f = ASource[i] & cMasqueDrapeauxCellule;
    uint32_t w = ACible[i] & cMasqueValeurCellule;
    const uint32_t g = ACible[i] & cMasqueDrapeauxCellule;
    if (v != 0) {
      if (ACompter)
        // A count never spills into the flags.
        w = static_cast<uint32_t>(std::min<uint64_t>(uint64_t(w) + v, cMasqueValeurCellule));
      else if (w == 0)
        w = v;
      else if (w != v)
        w = cCelluleCoursMultiples;
    }
    ACible[i] = w | f | g;
  }
}

}  // namespace

TRequetesCalculDisponibilite::TRequetesCalculDisponibilite(
    TXiDisponibilite* ADisponibilites, TXiCours* ACours, TXiRelationCoursRessource* ARelationsCoursRessource,
    TXiSalle* ASalles, TXiRelationSalles* ARelationsSalles, TXiPartieDeClasse* APartiesDeClasse,
    TParametresAnnee* AParametresAnnee, TParametresGrille* AParametresGrille, TRequetesSubstituts* ARequetesSubstituts,
    TRequetesRessource* ARequetesRessource, TRequetesCoursDeRessource* ARequetesCoursDeRessource)
    : FDisponibilites(ADisponibilites),
      FCours(ACours),
      FRelationsCoursRessource(ARelationsCoursRessource),
      FSalles(ASalles),
      FRelationsSalles(ARelationsSalles),
      FPartiesDeClasse(APartiesDeClasse),
      FParametresAnnee(AParametresAnnee),
      FParametresGrille(AParametresGrille),
      FRequetesSubstituts(ARequetesSubstituts),
      FRequetesRessource(ARequetesRessource),
      FRequetesCoursDeRessource(ARequetesCoursDeRessource) {}

uint32_t TRequetesCalculDisponibilite::PlacesOuvertesParSemaine() const {
  return static_cast<uint32_t>(std::max(FParametresGrille->GetPlacesParSemaine(), 0));
}

TypeDomaine TRequetesCalculDisponibilite::SemainesA() const {
  return FParametresAnnee->GetDomaineFrequence(TypeFrequencePlace::QZ1);
}

TypeDomaine TRequetesCalculDisponibilite::SemainesB() const {
  return FParametresAnnee->GetDomaineFrequence(TypeFrequencePlace::QZ2);
}

void TRequetesCalculDisponibilite::AllouerGrilles(TypeSimpleQELRessource& AGrilles) {
  const uint32_t places = PlacesOuvertesParSemaine();
  AGrilles.SemainesA.assign(places, 0);
  AGrilles.SemainesB.assign(places, 0);
}

void TRequetesCalculDisponibilite::ViderGrilles(TypeSimpleQELRessource& AGrilles) {
  std::fill(AGrilles.SemainesA.begin(), AGrilles.SemainesA.end(), 0);
  std::fill(AGrilles.SemainesB.begin(), AGrilles.SemainesB.end(), 0);
}

void TRequetesCalculDisponibilite::GrilleOccupation(TypeGenreRessource AGenre, uint32_t ANumero, bool AEtendu,
                                                    const TypeDomaine& ADomaine, bool ASansModifies,
                                                    TypeSimpleQELRessource& AGrilles) {
  AllouerGrilles(AGrilles);
  TypeListeGenreRessourceEtNumero ressources;
  FRequetesRessource->RessourcesLiees(
      AGenre, ANumero, AEtendu || AGenre == TypeGenreRessource::Classe || AGenre == TypeGenreRessource::Salle,
      AGenre != TypeGenreRessource::Salle, AEtendu, false, ressources);
  const bool demandeMultiple = AGenre == TypeGenreRessource::Salle && FSalles->EstSalleMultiple(ANumero);
  TypeSimpleQELRessource travail;
  for (int32_t i = 0; i < ressources.Count(); ++i) {
    const TypeGenreRessourceEtNumero ressource = ressources.Element(i);
    // Rooms of several occurrences count their courses.
    const bool compter =
        AGenre == TypeGenreRessource::Salle && (demandeMultiple || FSalles->EstSalleMultiple(ressource.Numero));
    GrilleDeRessource(ressource.Numero, ressource.Genre, compter, ADomaine, ASansModifies, travail);
    FusionnerGrilles(compter, travail, AGrilles);
  }
}

void TRequetesCalculDisponibilite::GrilleDeRessource(uint32_t ARessource, TypeGenreRessource AGenre, bool ACompter,
                                                     const TypeDomaine& ADomaine, bool ASansModifies,
                                                     TypeSimpleQELRessource& AGrilles) {
  AllouerGrilles(AGrilles);
  PlacerCoursDeRessource(AGenre, ARessource, AGrilles, ADomaine, ACompter, ASansModifies);
  switch (AGenre) {
    case TypeGenreRessource::Groupe:
      return;
    case TypeGenreRessource::PartieDivision: {
      // A class part carries the availabilities of its class; a part that
      // does not exist carries none.
      const TypePartieDeClasse* partie = RecordSiExiste(*FPartiesDeClasse, ARessource);
      if (partie != nullptr) PlacerDisponibilites(GA_Classe, partie->NumeroClasse, ADomaine, AGrilles);
      return;
    }
    case TypeGenreRessource::Salle: {
      // Group numbers 0 and 1 stand for no group.
      if (FRelationsSalles->NumeroGroupeDeSalle(ARessource) > 1) {
        PlacerDisponibilites(GA_Salle, FRelationsSalles->NumeroGroupeSommetDeSalle(ARessource), ADomaine, AGrilles);
        return;
      }
      PlacerDisponibilites(GA_Salle, ARessource, ADomaine, AGrilles);
      return;
    }
    case TypeGenreRessource::Classe:
      PlacerDisponibilites(GA_Classe, ARessource, ADomaine, AGrilles);
      return;
    case TypeGenreRessource::Professeur:
      PlacerDisponibilites(GA_Professeur, ARessource, ADomaine, AGrilles);
      return;
  }
}

void TRequetesCalculDisponibilite::PlacerCoursDeRessource(TypeGenreRessource AGenre, uint32_t ARessource,
                                                          TypeSimpleQELRessource& AGrilles, const TypeDomaine& ADomaine,
                                                          bool ACompter, bool ASansModifies) {
  TypeEnsembleStatutsCours statuts;
  if (ASansModifies)
    statuts = TypeEnsembleStatutsCours{EnseignementNormal, EnseignementRemplacement, EnseignementAnnule,
                                       EnseignementPermanence};
  else
    statuts = TypeEnsembleStatutsCours{EnseignementNormal};
  const TypeEnsembleCardinal cours = FRelationsCoursRessource->NumerosCoursDeRessourceFiltres(
      AGenre, ARessource, statuts, ADomaine, TypeEnsembleParentesCours{}, false);
  for (int32_t i = 0; i < cours.Count(); ++i)
    PlacerCours(cours.Element(i), AGrilles, ADomaine, ACompter, ASansModifies);
}

void TRequetesCalculDisponibilite::PlacerCours(uint32_t ACours, TypeSimpleQELRessource& AGrilles,
                                               const TypeDomaine& ADomaine, bool ACompter, bool ASansModifies) {
  const TypeCours* trouve = RecordSiExiste(*FCours, ACours);
  if (trouve == nullptr || trouve->Parente == CoursPere) return;
  const TypeCours cours = *trouve;
  // A child whose parent is missing has no place.
  if (cours.Parente == CoursFils && NumeroCoursRacine(FCours, ACours) == 0) return;
  if (ASansModifies && FRequetesSubstituts->CoursModifieDansDomaine(ACours, ADomaine, cCausesModifToutes)) return;
  const uint32_t place = FCours->PlaceReelle(cours);
  const uint32_t places = PlacesOuvertesParSemaine();
  if (place >= places || cours.Duree == 0) return;
  const uint32_t fin = static_cast<uint32_t>(std::min<uint64_t>(uint64_t(place) + cours.Duree, places));
  auto marquer = [&](std::vector<uint32_t>& ACellules) {
    for (uint32_t cellule = place; cellule < fin && cellule < ACellules.size(); ++cellule) {
      uint32_t& valeur = ACellules[cellule];
      if (ACompter) {
        if ((valeur & cMasqueValeurCellule) != cMasqueValeurCellule) IncrementerCompteur(valeur);
      } else {
        RemplacerValeurCellule(valeur, ACours & cMasqueValeurCellule);
      }
    }
  };
  if (cours.Periode != SemaineB) marquer(AGrilles.SemainesA);
  if (cours.Periode != SemaineA) marquer(AGrilles.SemainesB);
}

void TRequetesCalculDisponibilite::PlacerDisponibilites(TypeGenreArticleDispo AGenreArticle, uint32_t ANumero,
                                                        const TypeDomaine& ADomaine, TypeSimpleQELRessource& AGrilles) {
  const TypeListeCardinal dispos =
      FDisponibilites->NumerosDisponibilitesDArticleDansDomaine(ANumero, AGenreArticle, ADomaine);
  const TypeDomaine semainesA = SemainesA() * ADomaine;
  const TypeDomaine semainesB = SemainesB() * ADomaine;
  for (int32_t i = 0; i < dispos.Count(); ++i) {
    const TypeDisponibilite* dispo = RecordSiExiste(*FDisponibilites, dispos.Element(i));
    if (dispo == nullptr) continue;
    const uint32_t drapeau = Requetes_CalculDisponibilite_Drapeau(dispo->GenreDisponibilite);
    if (drapeau == 0) continue;
    const bool priorite = dispo->GenreDisponibilite == GD_Priorite1 || dispo->GenreDisponibilite == GD_Priorite2;
    // Each half gets the covering bit only when the row covers all its weeks.
    auto marquerMoitie = [&](const TypeDomaine& ASemaines, std::vector<uint32_t>& ACellules) {
      if (!SeRencontrent(ASemaines, dispo->DomaineDisponibilite)) return;
      uint32_t drapeaux = drapeau;
      if (ASemaines - dispo->DomaineDisponibilite == DomaineVide)
        drapeaux |= priorite ? cDrapeauPrioriteCouvrante : cDrapeauDisponibiliteCouvrante;
      Requetes_CalculDisponibilite_Marquer(ACellules, dispo->PlaceDebut, dispo->PlaceFin, drapeaux);
    };
    marquerMoitie(semainesA, AGrilles.SemainesA);
    marquerMoitie(semainesB, AGrilles.SemainesB);
  }
}

void TRequetesCalculDisponibilite::FusionnerGrilles(bool ACompter, const TypeSimpleQELRessource& ASource,
                                                    TypeSimpleQELRessource& ACible) {
  Requetes_CalculDisponibilite_Fusionner(ACompter, ASource.SemainesA, ACible.SemainesA);
  Requetes_CalculDisponibilite_Fusionner(ACompter, ASource.SemainesB, ACible.SemainesB);
}
