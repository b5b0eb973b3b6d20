#include "tables/timetable/Type_IdentiteViolation.h"

#include "tables/common/OutilsComparaison.h"

MK_DEFINIR_CLASSE(TComparerIdentiteViolation, TComparerDecl, nullptr)

namespace {

// The number's bytes from the least significant: the engine compares the
// identity as a block of bytes, so numbers do not sort by value.
int32_t ComparerOctetsCardinal(uint32_t A, uint32_t B) {
  for (int decalage = 0; decalage < 32; decalage += 8) {
    const int32_t resultat =
        ComparerOctet(static_cast<uint8_t>(A >> decalage), static_cast<uint8_t>(B >> decalage));
    if (resultat != 0) return resultat;
  }
  return 0;
}

int32_t ComparerIdentitesViolationsChamps(const void* A, const void* B) {
  return TComparerIdentiteViolation::ComparerIdentitesViolations(*static_cast<const TypeIdentiteViolation*>(A),
                                                                 *static_cast<const TypeIdentiteViolation*>(B));
}

}  // namespace

int32_t TComparerIdentiteViolation::ComparerIdentitesViolations(const TypeIdentiteViolation& A,
                                                                const TypeIdentiteViolation& B) {
  int32_t resultat =
      ComparerOctet(static_cast<uint8_t>(A.FGenreRessource), static_cast<uint8_t>(B.FGenreRessource));
  if (resultat == 0) resultat = ComparerOctetsCardinal(A.FNumeroRessource, B.FNumeroRessource);
  if (resultat == 0) resultat = ComparerOctet(A.FPremierJour, B.FPremierJour);
  if (resultat == 0) resultat = ComparerOctet(A.FDernierJour, B.FDernierJour);
  if (resultat == 0) resultat = ComparerOctet(A.FPlage, B.FPlage);
  if (resultat == 0) resultat = ComparerOctet(A.FDiagnostic, B.FDiagnostic);
  if (resultat == 0) resultat = ComparerOctetsCardinal(A.FNumeroContrainteMatiere, B.FNumeroContrainteMatiere);
  return resultat;
}

TComparateur_ TComparerIdentiteViolation::GetComparateur() const { return &ComparerIdentitesViolationsChamps; }
