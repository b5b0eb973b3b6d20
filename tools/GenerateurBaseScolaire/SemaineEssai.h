#pragma once
// The fixture week of a generated base (README.md, "The fixture week"):
// week 11 of the school year, Monday 10 to Sunday 16 November 2025, around
// the login fixture's teacher (ESSAI.PROF), pupil (ESSAI.ELEVE) and their
// class 6A: groups and their courses on Wednesday afternoon (which the
// generated timetable leaves to them; 6A's lessons there take the places
// of as many of its generated ones), a course replaced and one cancelled, the
// holidays, lesson-book entries with contents, homework and attachments,
// progressions, and the school life of the week (absences open and closed,
// lateness, exclusion, punishment, meals, exemption, internships).
//
// Made from fixed values only (no draw), after the rest of the base and its
// external files, so that the rest of the base does not change with it
// except where the README says.
#include <cstdint>
#include <vector>

#include "foundation/Domaine.h"
#include "foundation/Type_PlaceEtDuree.h"
#include "platform/DateHeure.h"
#include "tables/common/Type_GenreRessource.h"
#include "tables/timetable/Type_StatutCours.h"

class TBaseXiVlm;

namespace GenerateurBaseScolaire {

// A simple course placed at APlace of the grid week for ADuree places over
// the weeks ADomaine, as the generated timetable makes its own; and the link
// of a resource to a course over weeks.
uint32_t CreerCours(TBaseXiVlm& ABase, TypeStatutCours AStatut, uint32_t APlace, uint32_t ADuree,
                    const TypeDomaine& ADomaine, TypeGenrePeriode APeriode, uint32_t AMatiere,
                    TDateTime AModification);
void LierRessource(TBaseXiVlm& ABase, uint32_t ACours, TypeGenreRessource AGenre, uint32_t ARessource,
                   const TypeDomaine& ADomaine);

// What the fixture takes of the generated base.
struct TClasseEssai {
  uint32_t Numero = 0;
  std::vector<uint32_t> Eleves;
  // Services and teachers (row numbers) by subject index, 0 where none.
  std::vector<uint32_t> Services;
  std::vector<uint32_t> Professeurs;
};

struct TBaseSemaineEssai {
  TBaseXiVlm* Base = nullptr;
  // The first two classes (6A, 6B).
  TClasseEssai Classes[2];
  // Subjects by index (0 French, 1 mathematics, 8 sport).
  std::vector<uint32_t> Matieres;
  uint32_t NiveauSixieme = 0;
  std::vector<uint32_t> Salles;
  uint32_t PlacesParJour = 0;
  uint32_t PlacesParHeure = 0;
  TypeDomaine DomaineAnnee;
  TDateTime DateModification = 0;
};

// Adds the fixture week; raises Exception when the base cannot hold it.
void AjouterSemaineEssai(const TBaseSemaineEssai& ABase);

}  // namespace GenerateurBaseScolaire
