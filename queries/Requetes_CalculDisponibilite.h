#pragma once
// TRequetesCalculDisponibilite: the weekly occupation grid of a resource,
// combining its courses and its availability rows, separately for the A
// weeks and the B weeks of the fortnight. The availability services use it
// to check or move availabilities and courses.
//
// A cell holds, in bits 0 to 23, a course number or a count of courses (all
// 24 bits set: several different courses) and, in bits 24 to 30, flags:
// 24 a priority availability covering every week of that half, 25
// GD_Priorite2, 26 GD_Priorite1, 27 a non-priority availability covering
// every week of that half, 28 GD_Voeu, 29 GD_IndisponibiliteSouple, 30
// GD_IndisponibiliteDure.
//
// The grids belong to the caller. The tables, blocks and queries are the
// base object's (not owned). Main thread only.
#include <cstdint>
#include <vector>

#include "datacore/RequetesXi.h"
#include "foundation/Domaine.h"
#include "tables/common/Type_GenreRessource.h"
#include "tables/timetable/Type_GenreArticleDispo.h"

class TXiDisponibilite;
class TXiCours;
class TXiRelationCoursRessource;
class TXiSalle;
class TXiRelationSalles;
class TXiPartieDeClasse;
class TParametresAnnee;
class TParametresGrille;
class TRequetesSubstituts;
class TRequetesRessource;
class TRequetesCoursDeRessource;

// Several different courses on one cell.
inline constexpr uint32_t cCelluleCoursMultiples = 0x00FFFFFFu;
inline constexpr uint32_t cDrapeauPrioriteCouvrante = 1u << 24;
inline constexpr uint32_t cDrapeauPriorite2 = 1u << 25;
inline constexpr uint32_t cDrapeauPriorite1 = 1u << 26;
inline constexpr uint32_t cDrapeauDisponibiliteCouvrante = 1u << 27;
inline constexpr uint32_t cDrapeauVoeu = 1u << 28;
inline constexpr uint32_t cDrapeauIndisponibiliteSouple = 1u << 29;
inline constexpr uint32_t cDrapeauIndisponibiliteDure = 1u << 30;

// The occupation grid of a resource: one cell per open place of the week,
// for the A weeks and for the B weeks.
struct TypeSimpleQELRessource {
  std::vector<uint32_t> SemainesA;
  std::vector<uint32_t> SemainesB;
};

class TRequetesCalculDisponibilite : public TRequetesXi {
  MK_CLASSE(TRequetesCalculDisponibilite);

 public:
  TRequetesCalculDisponibilite(TXiDisponibilite* ADisponibilites, TXiCours* ACours,
                               TXiRelationCoursRessource* ARelationsCoursRessource, TXiSalle* ASalles,
                               TXiRelationSalles* ARelationsSalles, TXiPartieDeClasse* APartiesDeClasse,
                               TParametresAnnee* AParametresAnnee, TParametresGrille* AParametresGrille,
                               TRequetesSubstituts* ARequetesSubstituts, TRequetesRessource* ARequetesRessource,
                               TRequetesCoursDeRessource* ARequetesCoursDeRessource);

  // Both arrays sized to the open places per week of the grid, every cell 0.
  void AllouerGrilles(TypeSimpleQELRessource& AGrilles);
  // Every cell 0.
  static void ViderGrilles(TypeSimpleQELRessource& AGrilles);
  // The grid of the resource and of its tied resources (containers unless a
  // room; components for a class, a room or with AEtendu; containing groups
  // with AEtendu) over ADomaine. With ASansModifies, courses of any status
  // but class councils are placed, except those modified in the domain.
  void GrilleOccupation(TypeGenreRessource AGenre, uint32_t ANumero, bool AEtendu, const TypeDomaine& ADomaine,
                        bool ASansModifies, TypeSimpleQELRessource& AGrilles);

  // ---- Steps of GrilleOccupation
  // Marks the course's cells in its halves: the count with ACompter, else
  // the course number (flags kept). Parent courses, missing courses, courses
  // beyond the week and, with ASansModifies, modified ones are skipped.
  void PlacerCours(uint32_t ACours, TypeSimpleQELRessource& AGrilles, const TypeDomaine& ADomaine, bool ACompter,
                   bool ASansModifies);
  // PlacerCours for each course of the resource's own links within ADomaine.
  void PlacerCoursDeRessource(TypeGenreRessource AGenre, uint32_t ARessource, TypeSimpleQELRessource& AGrilles,
                              const TypeDomaine& ADomaine, bool ACompter, bool ASansModifies);
  // Ors the flags of the article's availability rows that meet ADomaine into
  // the cells of their places.
  void PlacerDisponibilites(TypeGenreArticleDispo AGenreArticle, uint32_t ANumero, const TypeDomaine& ADomaine,
                            TypeSimpleQELRessource& AGrilles);
  // The courses of one resource and the availabilities that apply to it (a
  // class part: its class's; a room of a room group: its top group's).
  void GrilleDeRessource(uint32_t ARessource, TypeGenreRessource AGenre, bool ACompter, const TypeDomaine& ADomaine,
                         bool ASansModifies, TypeSimpleQELRessource& AGrilles);
  // Merges ASource into ACible: counts added with ACompter, else course
  // numbers combined (different ones give cCelluleCoursMultiples); flags or-ed.
  static void FusionnerGrilles(bool ACompter, const TypeSimpleQELRessource& ASource, TypeSimpleQELRessource& ACible);

 private:
  uint32_t PlacesOuvertesParSemaine() const;
  TypeDomaine SemainesA() const;
  TypeDomaine SemainesB() const;

  TXiDisponibilite* FDisponibilites;
  TXiCours* FCours;
  TXiRelationCoursRessource* FRelationsCoursRessource;
  TXiSalle* FSalles;
  TXiRelationSalles* FRelationsSalles;
  TXiPartieDeClasse* FPartiesDeClasse;
  TParametresAnnee* FParametresAnnee;
  TParametresGrille* FParametresGrille;
  TRequetesSubstituts* FRequetesSubstituts;
  TRequetesRessource* FRequetesRessource;
  TRequetesCoursDeRessource* FRequetesCoursDeRessource;
};
