#pragma once
// The generated small school base of the business checks' tests: written
// once per test program (a file of the temporary folder, removed at exit)
// and read anew for each base a test asks for, with the product's local
// services, lent to the program's list of open bases as the program holds
// the base it loaded. VerifierTable runs over it the program's declared
// verifier of one table, as the base verifier runs it: the references,
// then the business checks. Main thread only.
#include <memory>
#include <string>

#include "datacore/Verifiable.h"
#include "platform/Texte.h"

class TBaseXiVlm;

namespace BaseScolaireVerifieeEssai {

class TBaseScolaireVerifiee {
 public:
  TBaseScolaireVerifiee();
  ~TBaseScolaireVerifiee();
  TBaseScolaireVerifiee(const TBaseScolaireVerifiee&) = delete;
  TBaseScolaireVerifiee& operator=(const TBaseScolaireVerifiee&) = delete;

  TBaseXiVlm& Base() const;

 private:
  struct TEtat;
  std::unique_ptr<TEtat> FEtat;
};

// The verifier that the program's declarations give the table of class
// ATable (its section alone), run over ABase with AOptions (12: report, 13:
// report and correct): the error tree's messages, each node after its
// parent and its elder siblings' subtrees, joined by CR LF; empty when
// nothing is found.
std::string VerifierTable(TBaseXiVlm& ABase, const Chaine& ATable, TypeOptionsVerification AOptions);

// ATexte with every "{n}" replaced by the number.
std::string AvecNumero(std::string ATexte, uint32_t ANumero);

}  // namespace BaseScolaireVerifieeEssai
