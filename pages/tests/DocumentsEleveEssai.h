#pragma once
// What the tests of a pupil's documents of a grading period (report card,
// mark statement) share over the generated base's report-card fixture
// (tools/GenerateurBaseScolaire/README.md): the predefined periods' idents,
// the pages' parameters, a guardian's request naming his child, and the
// fixture's pupils. Main thread only.
#include <cstdint>
#include <utility>
#include <vector>

#include "pages/tests/PagesEssai.h"
#include "platform/Texte.h"
#include "tables/marks/TableTrv_PeriodeNotation.h"

namespace DocumentsEleveEssai {

// The ident of a predefined period (trimesters 1 to 3).
uint32_t IdentTrimestre(TypeGenrePeriodeNotation AGenre);

// The page's parameters: the pupil (ident), the period with the choice G.
Chaine Parametres(uint32_t AEleve, uint32_t APeriode, uint32_t AChoix);

// A guardian's request names the child as member in its signature.
PagesEssai::TReponse PageParent(PagesEssai::TSessionEssai& ASession, const Chaine& AFonction, uint32_t AOnglet,
                                uint32_t AMembre, const Chaine& AContenu);

// Idents of the fixture's pupils.
struct TEleves {
  uint32_t Eleve = 0;  // ESSAI.ELEVE, 6A's pupil of rank 0
  uint32_t Frere = 0;  // his brother, rank 1, the same guardian
  uint32_t Autre = 0;  // 3A's first pupil, the third guardian's child
};
TEleves ElevesEssai();

// The row of the fixture's report-card layout ("Bulletin essai"); 0 when
// the base has none.
uint32_t NumeroBulletinEssai();

// While it lives, the school publishes every class's report card and mark
// statement of the predefined period (the fixture keeps trimesters 2 and 3
// back, whatever their dates); the links are put back as they were.
class TPublicationEssai {
 public:
  explicit TPublicationEssai(TypeGenrePeriodeNotation AGenre);
  ~TPublicationEssai();
  TPublicationEssai(const TPublicationEssai&) = delete;
  TPublicationEssai& operator=(const TPublicationEssai&) = delete;

 private:
  // Each link changed, with its flags before (report card, mark statement).
  std::vector<std::pair<uint32_t, std::pair<bool, bool>>> FAvant;
};

}  // namespace DocumentsEleveEssai
