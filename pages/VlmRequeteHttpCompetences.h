#pragma once
// The competence pages of the spaces: the grid in which a teacher validates
// the common base's competences of a class or group, the per-pupil
// statement of a pillar, the evaluations and their results, and the small
// lists (pillars, levels, competences, modern-language services) with which
// the browser fills its selectors. Each answers one page request of the
// common frame and keeps no state between calls; three of them only prepare
// the competence builder's record (VlmUtilitaireHttpCompetences.h) and let
// it write the answer. Main thread only.
#include <cstdint>

#include "web/RequeteHttpConsultation.h"

enum TypeHttpRessource : uint8_t;

// "ListeCompetences": the competences of one pillar at one level ("MATH"
// at "P2" brings "CSCT" after it); the items only on the grid's tab.
class TRequeteHttpListeCompetences : public TRequeteHttpConsultation {
  MK_CLASSE(TRequeteHttpListeCompetences);

 public:
  using TRequeteHttpConsultation::TRequeteHttpConsultation;
  void Traiter(TypeParametresHttpConsultation& AParametres) override;
};

// "PageCompetences_ListeLVE": the modern-language services of a pupil of
// the final year of lower secondary, or why there are none.
class TRequeteHttpListeLVE : public TRequeteHttpConsultation {
  MK_CLASSE(TRequeteHttpListeLVE);

 public:
  using TRequeteHttpConsultation::TRequeteHttpConsultation;
  void Traiter(TypeParametresHttpConsultation& AParametres) override;
};

// "ListePaliers": the levels at which a class or group works on a pillar,
// each once; none of a class or group the user does not work on, nor of a
// pupil's class that is not one of the resource's pupils'.
class TRequeteHttpListePaliers : public TRequeteHttpConsultation {
  MK_CLASSE(TRequeteHttpListePaliers);

 public:
  using TRequeteHttpConsultation::TRequeteHttpConsultation;
  void Traiter(TypeParametresHttpConsultation& AParametres) override;

 private:
  // The class is the resource itself or, over the school year, the class of
  // one of the pupils of the class or group.
  bool EstClasseDUnEleveDe(uint32_t AClasse, uint32_t ARessource, TypeHttpRessource AGenre) const;
};

// "PageCompetences": a pupil's (or a selection's) statement of a pillar.
class TRequeteHttpCompetence : public TRequeteHttpConsultation {
  MK_CLASSE(TRequeteHttpCompetence);

 public:
  using TRequeteHttpConsultation::TRequeteHttpConsultation;
  void Traiter(TypeParametresHttpConsultation& AParametres) override;
};

// "PageCompetencesB2IParEleve": the same statement for the pillar "INFCOM".
class TRequeteHttpB2IParEleve : public TRequeteHttpConsultation {
  MK_CLASSE(TRequeteHttpB2IParEleve);

 public:
  using TRequeteHttpConsultation::TRequeteHttpConsultation;
  void Traiter(TypeParametresHttpConsultation& AParametres) override;
};

// "PageCompetencesEnGrille": every pupil of a class or group against the
// items of a pillar, an element or one item, with the evaluations met.
class TRequeteHttpCompetenceEnGrille : public TRequeteHttpConsultation {
  MK_CLASSE(TRequeteHttpCompetenceEnGrille);

 public:
  using TRequeteHttpConsultation::TRequeteHttpConsultation;
  void Traiter(TypeParametresHttpConsultation& AParametres) override;
};

// "PageCompetencesParEvaluation": the pupils' results on one evaluation,
// current or of a former year, open to its owner only.
class TRequeteHttpCompetenceParEvaluation : public TRequeteHttpConsultation {
  MK_CLASSE(TRequeteHttpCompetenceParEvaluation);

 public:
  using TRequeteHttpConsultation::TRequeteHttpConsultation;
  void Traiter(TypeParametresHttpConsultation& AParametres) override;
};

// "PageEvaluations": the evaluations of a service or resource at a level,
// with the pillars, pupils and levels the editor offers.
class TRequeteHttpEvaluations : public TRequeteHttpConsultation {
  MK_CLASSE(TRequeteHttpEvaluations);

 public:
  using TRequeteHttpConsultation::TRequeteHttpConsultation;
  void Traiter(TypeParametresHttpConsultation& AParametres) override;
};
