#pragma once
// The fixture of the business checks' tests: a small generated school base,
// written once per test program, read back afresh for each test with the
// product's local services (the corrections call them), lent to the list of
// open bases; the program's declared verifier of one table run over it.
#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>

#include "datacore/Verifiable.h"
#include "platform/Texte.h"
#include "verification/tests/BaseScolaireVerifieeEssai.h"

class TBaseXiVlm;
class TXiClientServeur_;

namespace BaseScolaireVerificationEssai {

// The options of the menu's manual verification (12) and correction (13).
using BaseScolaireVerifieeEssai::cCorrection;
using BaseScolaireVerifieeEssai::cDetection;

// Registers what the program's declarations name (as the program's start
// does) for the life of the object.
class TEnregistrement {
 public:
  TEnregistrement();
  ~TEnregistrement();
  TEnregistrement(const TEnregistrement&) = delete;
  TEnregistrement& operator=(const TEnregistrement&) = delete;
};

class TBaseEssai {
 public:
  TBaseEssai();
  ~TBaseEssai();
  TBaseEssai(const TBaseEssai&) = delete;
  TBaseEssai& operator=(const TBaseEssai&) = delete;

  TBaseXiVlm* Base() const;

  // The business checks of the program's declared verifier ANomVerificateur
  // (TVerificateurDisponibilite) over its table, under AOptions: the text of
  // the table's report (lines joined by CR LF), empty when nothing was found.
  std::string VerifierTable(const Chaine& ANomVerificateur, TypeOptionsVerification AOptions);

 private:
  struct TEtat;
  std::unique_ptr<TEtat> FEtat;
};

// The tests' fixture: what the declarations name registered for the
// suite, a fresh base for each test (and each SetUp called again).
class TEssaiBaseScolaire : public ::testing::Test {
 protected:
  static void SetUpTestSuite();
  static void TearDownTestSuite();
  // The base before leaves the list of bases first.
  void SetUp() override;
  void TearDown() override;

  TBaseXiVlm* Base() const { return FBase->Base(); }
  // The table's report under 13, under 12.
  std::string Corriger(const char16_t* AVerificateur) { return FBase->VerifierTable(AVerificateur, cCorrection); }
  std::string Detecter(const char16_t* AVerificateur) { return FBase->VerifierTable(AVerificateur, cDetection); }

 private:
  static TEnregistrement* FEnregistrement;
  std::unique_ptr<TBaseEssai> FBase;
};

// A row written below the table's checks (no reference checked, indexes
// kept), with a new ident: how the tests make the faults the checks find.
uint32_t CreerSansControle(TXiClientServeur_* ATable, void* ARecord);
void ModifierSansControle(TXiClientServeur_* ATable, uint32_t ANumero, void* ARecord);

// The article of rank ARang (0 first) of the table in number order; 0 when
// there are fewer.
uint32_t ArticleDeRang(TXiClientServeur_* ATable, int32_t ARang = 0);

// The text with every "{n}" replaced by the n-th number (0 first).
std::string Remplacer(std::string ATexte, std::initializer_list<uint32_t> ANumeros);

}  // namespace BaseScolaireVerificationEssai
