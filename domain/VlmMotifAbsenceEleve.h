#pragma once
// The reasons of pupils' absences of the current base (or of a given base):
// finding a reason by its label, its colour, whether it stands for an
// exemption. Main thread only.
#include <cstdint>

struct TypeMotifAbsenceEleve;

class TMotifAbsenceEleve {
 public:
  TMotifAbsenceEleve() = delete;

  // The reason whose label equals the record's, both trimmed, case
  // compared; 0 when none (or no base of that number).
  static uint32_t GetArticleNumero(uint32_t A_IBase, const TypeMotifAbsenceEleve& AArticle);
  static uint32_t GetArticleNumero(const TypeMotifAbsenceEleve& AArticle);
  // White (16777215) for a reason that does not exist.
  static int32_t GetCouleur(uint32_t ANumero);
};

namespace VlmMotifAbsenceEleve {

inline constexpr int32_t cCouleurBlanche = 16777215;

// False for 0 or a missing reason; the reasons' cursor is put back.
bool MotifEstDispense(uint32_t ANumero);

}  // namespace VlmMotifAbsenceEleve
