#pragma once
// A generated school base (small), read once per test program with the
// product's local services, for the business checks' tests: its pupils of
// class parts are the part memberships of the base (the product's own
// pupils queries know none), so that the checks that look at them have
// something to see. The helpers run one table's business checks, or its
// reference correctors, under an option and answer the report's text
// (CR LF). Main thread only.
#include <cstdint>
#include <memory>
#include <string>

#include "base/BaseXiVlm.h"
#include "platform/Texte.h"

class TDeclarationsVerification;
class TVerificateurBase;

namespace BaseScolaireGenereeEssai {

// The generated base, made at the first call (with the program's
// declarations registered) and kept until the program ends.
TBaseXiVlm* Base();

// A verifier over the program's declarations; the table's business checks
// (or its reference correctors) under AOptions (12: report, 13: correct).
// While it lasts, the base stands at rank 0 of the list of open bases,
// where its services find it.
class TVerification {
 public:
  TVerification();
  ~TVerification();
  std::string Metier(const Chaine& ATable, uint32_t AOptions);
  std::string References(const Chaine& ATable, uint32_t AOptions);

 private:
  std::unique_ptr<TDeclarationsVerification> FDeclarations;
  std::unique_ptr<TVerificateurBase> FVerificateur;
  bool FDansLaListe = false;
};

// A number in decimal, for the expected texts.
std::string N(uint32_t ANumero);

}  // namespace BaseScolaireGenereeEssai
