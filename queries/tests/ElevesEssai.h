#pragma once
// A whole test base with the timetable queries (CoursRessourceEssai.h) and
// the pupil-membership queries over it (memberships, groups, class parts),
// and helpers that make pupils, memberships and partitions.
#include <cstdint>
#include <memory>

#include "platform/DateHeure.h"
#include "queries/Requetes_PartiesDeClasse.h"
#include "queries/RequetesVlm_Eleve.h"
#include "queries/RequetesVlm_Groupe.h"
#include "queries/tests/CoursRessourceEssai.h"
#include "tables/structure/Type_GenreGenerationAutomatiquePartie.h"
#include "tables/structure/Type_GenreNotation.h"

class TElevesEssai : public TCoursRessourceEssai {
 public:
  TElevesEssai();
  ~TElevesEssai();

  uint32_t Eleve(const char16_t* ANom);
  // A membership of the pupil in the resource from ADebut to AFin.
  uint32_t Inscrire(uint32_t AEleve, TypeGenreRessource AGenre, uint32_t ARessource, TDateTime ADebut,
                    TDateTime AFin);
  uint32_t ClasseNotee(const char16_t* ANom, TypeGenreNotation AGenre, uint32_t ANiveau = 0);
  uint32_t Partition(uint32_t AClasse, bool AGaev,
                     TypeGenreGenerationAutomatiquePartie AGeneration = GAPAucun);
  uint32_t PartieDe(uint32_t APartition, const char16_t* ANom,
                    TypeGenreGenerationAutomatiquePartie AGeneration = GAPAucun);

  // The first and last dates of the school year.
  TDateTime Debut() const;
  TDateTime Fin() const;

  std::unique_ptr<TRequetesPartiesDeClasse> PartiesDeClasse;
  std::unique_ptr<TRequetesEleveVlm> Eleves;
  std::unique_ptr<TRequetesGroupeVlm> Groupes;
};
