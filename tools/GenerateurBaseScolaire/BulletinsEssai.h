#pragma once
// The report-card fixture of a generated base (README.md, "The report-card
// fixture"): around the login fixture's pupil ESSAI.ELEVE (first pupil of
// 6A), his brother (second pupil of 6A, the same guardian ESSAI.PARENT) and
// their teacher ESSAI.PROF, plus the first pupil of 3A for the brevet and
// the orientation wishes. Marks whose averages, points, ranks and bands are
// computed by hand (the table in BulletinsEssai.cpp), a report-card model
// showing every column but the ECTS credits, its publication dates around the pages' clock
// (Wednesday 12 November 2025, 14:30), appreciations of every kind,
// mentions, orientation wishes, a brevet series and school-life files.
//
// Made from fixed values only (no draw), after the fixture week, so that
// the rest of the base stays as it was; present whatever the size and seed.
#include <array>
#include <cstdint>
#include <vector>

#include "platform/DateHeure.h"
#include "tools/GenerateurBaseScolaire/SemaineEssai.h"

class TBaseXiVlm;

namespace GenerateurBaseScolaire {

// What the fixture takes of the generated base.
struct TBaseBulletinsEssai {
  TBaseXiVlm* Base = nullptr;
  // 6A, 6B and 3A (the first class of the 3ème level).
  TClasseEssai Classes[3];
  // Subjects by index in the generator's list (0 French, 1 mathematics, 2
  // history-geography, 9 visual arts).
  std::vector<uint32_t> Matieres;
  uint32_t NiveauTroisieme = 0;
  // ESSAI.PROF's row.
  uint32_t Professeur = 0;
  // The three trimesters.
  std::array<uint32_t, 3> Trimestres{};
  TDateTime DateModification = 0;
};

// Adds the fixture; raises Exception when the base cannot hold it.
void AjouterBulletinsEssai(const TBaseBulletinsEssai& ABase);

}  // namespace GenerateurBaseScolaire
