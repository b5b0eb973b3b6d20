#pragma once
// A whole test base with the timetable queries over it (places, domains,
// alternations, resources, courses, courses of a resource), and helpers that
// make plain resources, courses and resource links.
#include <cstdint>
#include <initializer_list>
#include <memory>

#include "base/tests/BaseXiTrvEssai.h"
#include "foundation/Domaine.h"
#include "queries/Requetes_Alternance.h"
#include "queries/Requetes_Cours.h"
#include "queries/Requetes_CoursDeRessource.h"
#include "queries/Requetes_Domaines.h"
#include "queries/Requetes_Places.h"
#include "queries/Requetes_Ressource.h"
#include "queries/tests/CalendrierRequetesEssai.h"
#include "tables/common/Type_GenreRessource.h"
#include "tables/timetable/TableTrv_Cours.h"

class TCoursRessourceEssai {
 public:
  TCoursRessourceEssai();
  ~TCoursRessourceEssai();

  uint32_t Professeur(const char16_t* ANom);
  uint32_t Classe(const char16_t* ANom, uint32_t ACalendrier = 0);
  uint32_t Partie(uint32_t AClasse, const char16_t* ANom);
  uint32_t Groupe(const char16_t* ANom);
  void Composer(uint32_t AGroupe, TypeGenreRessource AGenre, uint32_t AComposante);
  uint32_t Salle(const char16_t* ANom, int32_t AOccurrences = 1);
  // AGroupe stands for a group of rooms of which ASalle is a member.
  void LierSalle(uint32_t AGroupe, uint32_t ASalle);
  void LierParties(uint32_t APartie1, uint32_t APartie2);
  // A weekly normal course placed (Pose) at open place APlace of the week.
  uint32_t Cours(uint32_t APlace, uint32_t ADuree, const TypeDomaine& ADomaine = DomaineComplet,
                 TypeGenrePeriode APeriode = SemaineAB, TypeEtatCours AEtat = TypeEtatCours::Pose,
                 TypeStatutCours AStatut = EnseignementNormal);
  // A child of APere at APlace from its parent's place.
  uint32_t CoursFilsDe(uint32_t APere, uint32_t APlace, uint32_t ADuree, const TypeDomaine& ADomaine = DomaineComplet);
  uint32_t Lier(uint32_t ACours, TypeGenreRessource AGenre, uint32_t ARessource,
                const TypeDomaine& ADomaine = DomaineComplet, uint32_t AMatiere = 0, uint32_t AAlternance = 0);
  // A calendar made of one period per domain.
  uint32_t CalendrierDePeriodes(std::initializer_list<TypeDomaine> APeriodes);
  TypeCours LireCours(uint32_t ACours) const;
  void ModifierCours(uint32_t ACours, const TypeCours& ARecord);

  std::unique_ptr<TBaseXiTrvEssai> Base;
  std::unique_ptr<TRequetesPlaces> Places;
  std::unique_ptr<TRequetesDomaines> Domaines;
  std::unique_ptr<TRequetesAlternance> Alternance;
  std::unique_ptr<TRequetesRessource> Ressource;
  std::unique_ptr<TRequetesCours> RequetesCours;
  std::unique_ptr<TRequetesCoursDeRessource> CoursDeRessource;
};
