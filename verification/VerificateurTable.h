#pragma once
// The verifier of one table: the reference correctors of its fields, its
// article checks and its table-level checks, made from its declaration
// (DeclarationsVerification.h) when the verifier is created. It runs the
// reference verification (articles whose references point nowhere, listed
// and, with correction, repaired) and the business verification (every
// check over every article, then the table-level checks) for the base
// verifier, and offers a one-off correction of one table with chosen
// checks. Owns its checks and correctors. Main thread only.
#include <cstdint>
#include <map>
#include <memory>
#include <vector>

#include "datacore/Verifiable.h"
#include "foundation/ObjetInterfacable.h"
#include "platform/TableauDynamique.h"

class ICorrecteurArticle;
class TBaseXi;
class TInfoChamp;
class TVerificationArticle;
class TVerificationTable;
class TVerificationUnitaire;
class TXiClientServeur_;
struct TDeclarationVerificateur;

// Table class name -> the numbers of its articles found in error, ascending.
using TArticlesEnErreur = std::map<Chaine, TDynArray<uint32_t>>;

class TVerificateurTable {
 public:
  // ANom: the verifier's class name as declared (TVerificateurEleve);
  // ADeclaration (may be nil) declares its correctors and checks when
  // AInitialiser. Reset values are read from ABaseXi then.
  TVerificateurTable(TBaseXi* ABaseXi, bool AInitialiser, TXiClientServeur_* AXiObj, const Chaine& ANom,
                     const TDeclarationVerificateur* ADeclaration);
  TVerificateurTable(const TVerificateurTable&) = delete;
  TVerificateurTable& operator=(const TVerificateurTable&) = delete;
  virtual ~TVerificateurTable();

  // Frees the correctors and checks, then declares those of the declaration.
  virtual void Initialiser();
  // The declaration's correctors then checks, in the order written.
  void AjouterVerificateurs(const TDeclarationVerificateur& ADeclaration);

  // The class name of the table object.
  Chaine GetClassXi() const;
  const Chaine& GetNom() const { return FNom; }
  TXiClientServeur_* GetXiObj() const { return FXiObj; }

  // The verifier owns the check from then on.
  void AjouterVerificationArticle(TVerificationArticle* AVerificationArticle);
  void AjouterVerificationTable(TVerificationTable* AVerificationTable);
  // One or the other by its class; any other check is freed.
  void AjouterVerificationUnitaire(TVerificationUnitaire* AVerificationUnitaire);
  // Enters the corrector under its field when its Init succeeds (dropped
  // otherwise); a second one for a field raises EListError.
  void DeclarerCorrecteurReference(const IPtr<ICorrecteurArticle>& ACorrecteur);

  // Both answer the table's report as one TErreurRapportTable
  // (RapportVerificationTable.h), which knows the article of each line.
  void VerifierReferencements(IOptionsVerification* AOptions, TArticlesEnErreur* AArticlesEnErreur,
                              IPtr<IErreur>& AErreur);
  void VerifierSpecifiques(IOptionsVerification* AOptions, const TDynArray<uint32_t>* AArticlesEnErreur,
                           IPtr<IErreur>& AErreur);
  // The last VerifierSpecifiques stopped to give way to work waiting in
  // the main loop: articles of the table may be left unchecked.
  bool ACede() const { return FACede; }

  // Runs AVerifications alone (no corrector) over the table with the
  // options 13, or the table's declared correctors and checks when none
  // are given; the answer goes under AErreurMere ("RÉSUMÉ CORRECTIONS"
  // made when nil). The verifier owns the checks from the call on.
  static void CorrigerUnitaire(TBaseXi* ABaseXi, TXiClientServeur_* AXiObj, const Chaine& ANom,
                               const TDeclarationVerificateur* ADeclaration, IPtr<IErreur>& AErreurMere,
                               const std::vector<TVerificationUnitaire*>& AVerifications);

  // The costliest article check whose cost is above AValeurMax.
  void ChercherCoutMaximum(TVerificationArticle*& AVerificateur, uint32_t& AValeurMax, int32_t& ARang) const;

  int32_t NombreVerificationsArticles() const { return static_cast<int32_t>(FVerificateursArticles.size()); }
  int32_t NombreVerificationsTable() const { return static_cast<int32_t>(FVerificateursTable.size()); }
  int32_t NombreCorrecteurs() const { return static_cast<int32_t>(FCorrecteursArticles.size()); }
  // The corrector of that field, nil when none.
  ICorrecteurArticle* Correcteur(const TInfoChamp* AChamp) const;

 private:
  TBaseXi* FBaseXi;          // not owned
  TXiClientServeur_* FXiObj; // not owned
  Chaine FNom;
  const TDeclarationVerificateur* FDeclaration;  // not owned
  std::map<const TInfoChamp*, IPtr<ICorrecteurArticle>> FCorrecteursArticles;
  std::vector<std::unique_ptr<TVerificationArticle>> FVerificateursArticles;
  std::vector<std::unique_ptr<TVerificationTable>> FVerificateursTable;
  bool FACede = false;
};
