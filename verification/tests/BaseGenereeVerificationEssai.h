#pragma once
// The generated school base (small size) for the tests of the business
// checks: generated once per test program into a folder of its own, and
// read back afresh for each test with the product's local services, lent
// to the program's list of bases as the program holds the base it loaded.
// A test damages rows of the copy it holds, runs one table's checks and
// reads the report. Main thread only.
#include <cstdint>
#include <memory>
#include <string>

#include "datacore/Verifiable.h"
#include "platform/Texte.h"
#include "tools/GenerateurBaseScolaire/GenerateurBaseScolaire.h"

class TBaseXiVlm;
class TDeclarationsVerification;
class TVerificateurBase;
class TVerificateurTable;

class TBaseGenereeVerification {
 public:
  // ADossier: the folder's name under the temporary folder. With
  // AAvecChecksEnAttente, the article checks the program's declarations
  // hold back as comments ("# article ...") are declared too.
  explicit TBaseGenereeVerification(const char* ADossier, bool AAvecChecksEnAttente = true);
  ~TBaseGenereeVerification();
  TBaseGenereeVerification(const TBaseGenereeVerification&) = delete;
  TBaseGenereeVerification& operator=(const TBaseGenereeVerification&) = delete;

  TBaseXiVlm& Base() const;
  // The verifier the program's declarations make over the base (made at
  // the first call, after the checks were registered).
  TVerificateurTable& Verificateur(const Chaine& ATable);
  // The business checks of the table's verifier under the options (12:
  // report; 13: report and correct): the report's text, its lines joined
  // by CR LF; empty when nothing was found.
  std::string Verifier(const Chaine& ATable, TypeOptionsVerification AOptions);

 private:
  std::unique_ptr<GenerateurBaseScolaire::TBaseScolaireRelue> FRelue;
  std::unique_ptr<GenerateurBaseScolaire::TBaseScolaireRelue::TPretListeBases> FPret;
  std::unique_ptr<TDeclarationsVerification> FDeclarations;
  std::unique_ptr<TVerificateurBase> FVerificateur;
  bool FAvecChecksEnAttente;
};

// The text of an error: its message, then every sub-result's, after CR LF.
std::string TexteErreur(const IPtr<IErreur>& AErreur);
