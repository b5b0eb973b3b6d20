#include <unordered_set>

#include "base/BaseXiTrv.h"
#include "queries/Requetes_Substituts.h"
#include "services/timetable/ImplServiceTrv_Salle.h"
#include "services/timetable/ImplServiceTrv_SalleInternes.h"
#include "tables/settings/ParametresTrv_Grille.h"
#include "tables/timetable/TableTrv_Cours.h"
#include "tables/timetable/TableTrv_RelationCoursRessource.h"
#include "tables/timetable/TableTrv_RelationSalles.h"
#include "tables/timetable/TableTrv_Salle.h"

TNiveauxOccupation::TNiveauxOccupation(int32_t ANombrePlaces)
    : FNiveaux(ANombrePlaces > 0 ? static_cast<size_t>(ANombrePlaces) : 0, std::vector<TypeDomaine>{DomaineComplet}) {}

bool TNiveauxOccupation::Ajouter(uint32_t APlace, const TypeDomaine& ASemaines) {
  if (APlace >= FNiveaux.size()) return false;
  std::vector<TypeDomaine>& niveaux = FNiveaux[APlace];
  const TypeDomaine semaines = ASemaines * DomaineComplet;
  if (SeRencontrent(niveaux.back(), semaines)) niveaux.push_back(DomaineVide);
  // From the top down, so that a week that has just risen is not moved
  // again.
  for (size_t i = niveaux.size() - 1; i-- > 0;) {
    const TypeDomaine montantes = niveaux[i] * semaines;
    niveaux[i] = niveaux[i] - montantes;
    niveaux[i + 1] = niveaux[i + 1] + montantes;
  }
  return true;
}

bool TNiveauxOccupation::Retirer(uint32_t APlace, const TypeDomaine& ASemaines) {
  if (APlace >= FNiveaux.size()) return false;
  std::vector<TypeDomaine>& niveaux = FNiveaux[APlace];
  const TypeDomaine semaines = ASemaines * DomaineComplet;
  // From level 1 up: a week that has just gone down is not moved again.
  for (size_t i = 1; i < niveaux.size(); ++i) {
    const TypeDomaine descendantes = niveaux[i] * semaines;
    niveaux[i] = niveaux[i] - descendantes;
    niveaux[i - 1] = niveaux[i - 1] + descendantes;
  }
  return true;
}

bool TNiveauxOccupation::DansGrille(uint32_t APremiere, uint32_t ADuree) const {
  const uint64_t fin = uint64_t(APremiere) + ADuree;
  return APremiere < FNiveaux.size() && fin <= FNiveaux.size();
}

bool TNiveauxOccupation::AjouterCours(uint32_t APremiere, uint32_t ADuree, const TypeDomaine& ASemaines) {
  if (!DansGrille(APremiere, ADuree)) return false;
  for (uint32_t k = 0; k < ADuree; ++k) Ajouter(APremiere + k, ASemaines);
  return true;
}

bool TNiveauxOccupation::RetirerCours(uint32_t APremiere, uint32_t ADuree, const TypeDomaine& ASemaines) {
  if (!DansGrille(APremiere, ADuree)) return false;
  for (uint32_t k = 0; k < ADuree; ++k) Retirer(APremiere + k, ASemaines);
  return true;
}

TypeDomaine TNiveauxOccupation::Niveau(uint32_t APlace, uint32_t ANiveau) const {
  if (APlace >= FNiveaux.size() || ANiveau >= FNiveaux[APlace].size()) return DomaineVide;
  return FNiveaux[APlace][ANiveau];
}

int32_t TNiveauxOccupation::Maximum() const {
  int32_t maximum = 0;
  for (const std::vector<TypeDomaine>& niveaux : FNiveaux)
    for (size_t i = niveaux.size(); i-- > 1;)
      if (SeRencontrent(niveaux[i], DomaineComplet)) {
        if (static_cast<int32_t>(i) > maximum) maximum = static_cast<int32_t>(i);
        break;
      }
  return maximum;
}

std::vector<uint32_t> HierarchieSalles::GroupesDessus(TXiRelationSalles& ARelations, uint32_t ASalle) {
  std::vector<uint32_t> groupes;
  std::unordered_set<uint32_t> atteintes{ASalle};
  for (uint32_t groupe = ARelations.NumeroGroupeDeSalle(ASalle); groupe != 0 && atteintes.insert(groupe).second;
       groupe = ARelations.NumeroGroupeDeSalle(groupe))
    groupes.push_back(groupe);
  return groupes;
}

std::vector<uint32_t> HierarchieSalles::SallesDessous(TXiRelationSalles& ARelations, uint32_t ASalle) {
  std::vector<uint32_t> salles;
  std::unordered_set<uint32_t> atteintes{ASalle};
  std::vector<uint32_t> aVoir{ASalle};
  while (!aVoir.empty()) {
    const uint32_t groupe = aVoir.back();
    aVoir.pop_back();
    const TypeListeCardinal membres = ARelations.NumerosSallesDeGroupe(groupe, cToutesRelations);
    for (int32_t i = 0; i < membres.Count(); ++i) {
      const uint32_t membre = membres.Element(i);
      if (!atteintes.insert(membre).second) continue;
      salles.push_back(membre);
      aVoir.push_back(membre);
    }
  }
  return salles;
}

namespace {

// Above this many occurrences a room is refused.
constexpr int32_t cOccurencesMax = 100;

}  // namespace

int32_t TServiceSalle::OccupationMaximale(uint32_t ANumeroSalle) {
  TBaseXiTrv& base = BaseTrv();
  TXiCours& cours = *base.XiCours();
  TXiRelationCoursRessource& liens = *base.XiRelationCoursRessource();
  std::vector<uint32_t> salles = HierarchieSalles::SallesDessous(*base.XiRelationSalles(), ANumeroSalle);
  salles.insert(salles.begin(), ANumeroSalle);
  TNiveauxOccupation niveaux(base.ParametresGrille()->GetPlacesParSemaine());
  const uint32_t sansPlace = static_cast<uint32_t>(niveaux.NombrePlaces());

  // A link's weeks of its course, added at the course's places from APlace.
  const auto ajouterLien = [&](uint32_t ALien, bool APlaceReelle, bool AAvecPere) {
    TypeRelationCoursRessource lien;
    liens.LireArticle(ALien, lien);
    TypeCours unCours;
    cours.LireArticle(lien.NumeroCours, unCours);
    if (!AAvecPere && unCours.Parente == CoursPere) return;
    const uint32_t place = APlaceReelle ? cours.PlaceReelle(unCours) : unCours.Place;
    if (place >= sansPlace) return;
    niveaux.AjouterCours(place, unCours.Duree, lien.DomaineRelation * unCours.DomaineCours);
  };

  // The planned timetable: the normal courses, parents aside.
  for (const uint32_t salle : salles) {
    const TypeListeCardinal normaux = liens.NumerosRelationsDeRessourceFiltrees(
        TypeGenreRessource::Salle, salle, TypeEnsembleStatutsCours{EnseignementNormal}, DomaineComplet, false);
    for (int32_t i = 0; i < normaux.Count(); ++i) ajouterLien(normaux.Element(i), true, false);
  }
  const int32_t prevue = niveaux.Maximum();

  // The timetable as changed, on the same levels: a normal course leaves
  // the weeks in which something changes it, the replacements and the
  // permanences come in.
  for (const uint32_t salle : salles) {
    const TypeEnsembleCardinal normaux = liens.NumerosCoursDeRessourceFiltres(
        TypeGenreRessource::Salle, salle, TypeEnsembleStatutsCours{EnseignementNormal}, DomaineComplet,
        TypeEnsembleParentesCours{CoursPere}, false);
    for (const uint32_t numero : normaux.VersTableau()) {
      TypeCours unCours;
      cours.LireArticle(numero, unCours);
      TypeDomaine modifiees;
      base.RequetesSubstituts()->SemainesModifiees(numero, DomaineComplet, cCausesModifToutes, modifiees);
      niveaux.RetirerCours(cours.PlaceReelle(unCours), unCours.Duree, modifiees);
    }
    const TypeListeCardinal remplacements = liens.NumerosRelationsDeRessourceFiltrees(
        TypeGenreRessource::Salle, salle, TypeEnsembleStatutsCours{EnseignementRemplacement, EnseignementPermanence},
        DomaineComplet, false);
    for (int32_t i = 0; i < remplacements.Count(); ++i) ajouterLien(remplacements.Element(i), false, true);
  }
  const int32_t modifiee = niveaux.Maximum();
  return prevue > modifiee ? prevue : modifiee;
}

int32_t TServiceSalle::ControleNombreDOccurences(uint32_t ANumeroSalle, int32_t ANombre) {
  // A negative count falls to the members' rule below (8): no room has
  // fewer than none.
  if (ANombre == 0) return 11;
  if (ANombre > cOccurencesMax) return 10;
  TypeSalle salle;
  if (!Xi().TryLireArticle(ANumeroSalle, salle)) return 6;
  const int32_t actuel = salle.NombreDOccurences;
  if (ANombre == actuel) return 0;
  TXiRelationSalles& relations = *BaseTrv().XiRelationSalles();
  const int32_t membres = relations.NombreOccurrencesDeGroupe(ANumeroSalle, HierarchieSalles::cToutesRelations);
  if (ANombre < membres) return 8;
  if (ANombre == 1 && membres > 0) return 9;
  const uint32_t groupe = relations.NumeroGroupeDeSalle(ANumeroSalle);
  if (actuel == 1) return groupe != 0 ? 5 : 1;
  if (ANombre < actuel) {
    const int32_t occupation = OccupationMaximale(ANumeroSalle);
    if (ANombre < occupation) return ANombre == 1 ? 12 : 7;
    return ANombre == 1 ? 4 : 3;
  }
  if (groupe == 0) return 2;
  TypeSalle parent;
  Xi().LireArticle(groupe, parent);
  // The parent must still hold its members once this one has grown.
  if (parent.NombreDOccurences <
      ANombre + relations.NombreOccurrencesDeGroupe(groupe, HierarchieSalles::cToutesRelations) - actuel)
    return 13;
  return 2;
}
