#pragma once
// Verifies a base file as the program's menu does (option 12: report the
// faults; 13: report and correct them), over the base's own local services
// (the product's registry: the letterhead correction calls one), and writes
// the report and, after 13, the corrected base to the path given. The input
// file is only written over when asked.
#include <cstdint>
#include <memory>
#include <string>

#include "base/BaseXiVlm.h"
#include "datacore/tests/PersonnalisationEssai.h"
#include "platform/Texte.h"
#include "storage/bases/NetBaseClientServeurVLM.h"
#include "verification/DeclarationsVerification.h"

namespace VerificationBase {

struct TOptionsVerificationBase {
  Chaine Base;
  // 12 or 13; anything else is refused before the base is opened.
  int32_t Option = 0;
  // Empty: the report is the answer's only.
  Chaine Rapport;
  // The corrected base, after 13; required then, unless EcraserBase.
  Chaine Sortie;
  // After 13, the input itself is written (Sortie empty or the input).
  bool EcraserBase = false;
};

struct TResultatVerificationBase {
  // The error tree, one line per node, indented by two blanks a level;
  // empty when nothing was found.
  std::string Rapport;
  // Where the corrected base was written (empty after 12).
  Chaine BaseEcrite;
};

// The product's base read from its file (read-only unless AEcriture), at
// rank ANumero (0, the program's published base, unless a test compares
// two) of the program's list of bases (where its services find it), with
// the product's local services; taken back from the list and closed when
// it goes. Exception when the file cannot be read.
class TBaseFichier {
 public:
  TBaseFichier(const Chaine& AFichier, bool AEcriture, int32_t ANumero = 0);
  ~TBaseFichier();
  TBaseFichier(const TBaseFichier&) = delete;
  TBaseFichier& operator=(const TBaseFichier&) = delete;

  TBaseXiVlm* BaseXi() const { return FBaseXi.get(); }
  TNetBase* Base() const { return FBase.get(); }
  // Writes the base to its file; Exception on failure.
  void Enregistrer();

 private:
  IPtr<TPersonnalisationViraMelEssai> FPersonnalisation;
  std::unique_ptr<TBaseXiVlm> FBaseXi;
  std::unique_ptr<TNetBaseClientServeurVLM> FBase;
  int32_t FNumero;
  bool FDansLaListe = false;
};

// One run of the verifier the declarations make over the open base (option
// 12 or 13): the error tree as the report (above).
std::string VerifierBase(TBaseFichier& ABase, int32_t AOption, const TDeclarationsVerification& ADeclarations);

// What the report puts before each line of a table's report (its heading
// aside): "Table <table> ArticleNumero <n> Ident <i> : ", or "Table <table>
// : " for a line about the whole table (number 0).
std::string ContexteDeLigne(const Chaine& ATable, uint32_t ANumero, uint32_t AIdent);
// A line of the report without its indentation and that context.
std::string SansContexte(const std::string& ALigne);

// Raises Exception with a French text on bad options, an unreadable or
// corrupt base, a failed write; nothing is written then (a report or base
// half written is removed).
TResultatVerificationBase Verifier(const TOptionsVerificationBase& AOptions);

}  // namespace VerificationBase
