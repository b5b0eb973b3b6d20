#pragma once
// The vocabulary every check of a verification shares: the text form of a
// set of options, the options object of one verification, and the one a
// table verifier hands its business checks (with the state of the
// test-and-correct loop). Main thread only.
#include <cstdint>

#include "datacore/Verifiable.h"
#include "foundation/ClasseFinalisable.h"
#include "link/ImplOptionsVerification.h"

// A correction that neither ends its loop nor makes its test pass would
// repeat without end: the loop of one check on one article (or one
// table-level check) gives up after this many correction passes, reports
// it, and the verification goes on.
constexpr uint32_t cNombreMaximumCorrections = 10;

// A new options object with the stop flag down.
IPtr<IOptionsVerification> CreerOptionsVerification(TypeOptionsVerification AOptions);

inline bool AvecOption(TypeOptionsVerification AOptions, TypeOptionVerification AOption) {
  return (AOptions & (1u << AOption)) != 0;
}

// A verification nobody asked for and that corrects nothing gives way to
// work waiting on the main loop.
inline bool CedeAuTravailEnAttente(TypeOptionsVerification AOptions) {
  return !AvecOption(AOptions, OV_AvecCorrection) && !AvecOption(AOptions, OV_InvocationManuelle);
}

class TChaineVerification : public TClasseNonInstanciable {
 public:
  // The member's name; "Inconnu" outside the enumeration.
  static Chaine StrOptionVerification(int32_t AOption);
  // The set between "[" and "]", runs of members written "first..last":
  // 13 reads [OV_AvecCorrection,OV_AvecMessage..OV_InvocationManuelle].
  static Chaine StrOptionsVerification(TypeOptionsVerification AOptions);
};

// What a table verifier gives its business checks; a check reaches it
// behind the IOptionsVerification it is given (OptionsArticle).
class TOptionsVerificationArticle : public TImplOptionsVerification {
  MK_CLASSE(TOptionsVerificationArticle);

 public:
  explicit TOptionsVerificationArticle(TypeOptionsVerification AOptions) : TImplOptionsVerification(AOptions) {}

  // Correction passes made so far on the current article (1 during the first).
  uint32_t NombreCorrections = 0;
  // While True the loop of one check goes on.
  bool ContinuerArticle = true;
  // A check clears it to stop the table verifier going through further articles.
  bool ContinuerTable = true;
};

// The object behind the interface, nil when it is another options object.
TOptionsVerificationArticle* OptionsArticle(IOptionsVerification* AOptions);
// During the first correction pass of the current article (False behind
// another options object): the two-step corrections try their repair then,
// and fall back on deletion on a later pass.
bool PremiereCorrectionArticle(IOptionsVerification* AOptions);
// On a later correction pass of the current article than the first (False
// behind another options object): the corrections that repair once give up.
bool CorrectionRepetee(IOptionsVerification* AOptions);
// After a correction: the article is tested again (nothing behind another
// options object).
void RetesterArticle(IOptionsVerification* AOptions);
// The correction has done all it can: its check is over for the article
// (nothing behind another options object).
void TerminerArticle(IOptionsVerification* AOptions);
