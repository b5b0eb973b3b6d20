#pragma once
// Between courses and their resources: whether a teacher is linked to a
// course, and the substitution of resources week by week that the course
// service applies (TSubstitutionRessources). Main thread only: these
// routines move the shared cursors of the current base and put them back.
#include <cstdint>
#include <map>
#include <memory>

#include "foundation/Domaine.h"
#include "foundation/TypeEnsemble.h"
#include "foundation/VecteurSemaineCardinal.h"
#include "tables/common/Type_GenreRessource.h"

class TBaseXiTrv;

namespace VlmRelationCoursRessource {

// Emptied, then the teacher of every teacher link of the current course.
void ProfesseursDuCoursCourant(TypeEnsembleCardinal& AEnsemble);
// False for teacher 0 (nobody's).
bool EstProfesseurDuCoursCourant(uint32_t ANumeroProfesseur);
// False for course 0 or a course that does not exist; the courses' cursor
// is put back.
bool EstProfesseurDuCours(uint32_t ANumeroProfesseur, uint32_t ANumeroCours);

}  // namespace VlmRelationCoursRessource

// For each course-resource link that is substituted, the resource that
// replaces the link's own one, week by week (0: not replaced that week).
// The dictionary owns its vectors. Built, filled and freed by its user,
// handed to the course service meanwhile.
class TSubstitutionRessources {
 public:
  TSubstitutionRessources(TBaseXiTrv* ABase, const TypeDomaine& ADomaineFiltre);

  // The vector of the link, created empty (all 0) at the first call.
  TVecteurSemaineCardinal& Vecteur(uint32_t ANumeroLien);
  // The vector of the link; nil when it has none.
  const TVecteurSemaineCardinal* VecteurDe(uint32_t ANumeroLien) const;

  // Adds to ATab every link whose vector holds AValeur in one week of
  // ADomaine (weeks 1 to 52).
  void AjouterNumerosSubstituesPar(uint32_t AValeur, const TypeDomaine& ADomaine, TypeEnsembleCardinal& ATab) const;
  // The weeks in which the resource takes part in the course, its own
  // links and the substitutions counted, within the filter and the course's
  // potential weeks.
  TypeDomaine DomainePresence(TypeGenreRessource AGenre, uint32_t ANumeroRessource, uint32_t ANumeroCours) const;

  TypeDomaine FDomaineFiltre;
  TBaseXiTrv* FBase;

 private:
  std::map<uint32_t, std::unique_ptr<TVecteurSemaineCardinal>> FVecteurs;
};
