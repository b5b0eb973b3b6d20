#pragma once
// The checks of a verification: TVerificationArticle looks at one article,
// TVerificationTable at a whole table once per verification; both answer a
// fault (nil: none) and, asked to, correct it. TVerificationArticles runs
// the test-and-correct loop of one check on one article. The school
// layer's bases add three ready-made corrections (delete; repair a copy of
// the record, falling back to deletion). A check is owned by the table
// verifier it is added to. Main thread only.
#include <cstdint>

#include "datacore/Verifiable.h"
#include "platform/Classe.h"

class TBaseXi;
class TBaseXiTrv;
struct TResourceString;
class TOptionsVerificationArticle;
class TXiClientServeur_;

// The error node of a business check's fault or account, with its text.
IPtr<IErreur> ErreurVerification(const Chaine& AMessage);
// Likewise with the text of ATexte given the number (its "%d").
void ErreurVerificationNumerotee(const TResourceString& ATexte, uint32_t ANumero, IPtr<IErreur>& AErreur);

class TVerificationUnitaire : public TObject {
  MK_CLASSE(TVerificationUnitaire);

 public:
  TVerificationUnitaire() = default;
  TVerificationUnitaire(const TVerificationUnitaire&) = delete;
  TVerificationUnitaire& operator=(const TVerificationUnitaire&) = delete;

  // "%s (Table %s ArticleNumero %d)" with AInfos, the table's class name
  // and the number; "%s (Table %s)" for number 0.
  virtual void GenerationErreurStandard(const Chaine& AInfos, uint32_t ANumeroArticle, IPtr<IErreur>& AErreur);
  // Called by the table verifier when the check is added.
  virtual void Init(TBaseXi* ABaseXi, TXiClientServeur_* AXiObj);

  // Appends CR LF when AStrErreur is not empty, then the error's message and
  // those of all its sub-results (depth first, each after CR LF); releases it.
  static void ChainerErreurEtDetruireErreurFille(Chaine& AStrErreur, IPtr<IErreur>& AErreurFille);
  // Deletes the article (SupprimerArticle): "Suppression article effectuée",
  // or "Suppression article impossible (%s)" with the refusal's message.
  void SuppressionArticle(uint32_t ANumeroArticle, IPtr<IErreur>& AErreur);
  // Submits ARecord as the article's value: "Modification article
  // effectuée", or "Modification article impossible (%s)".
  void ModificationArticle(uint32_t ANumeroArticle, void* ARecord, IPtr<IErreur>& AErreur);

  TBaseXi* FBaseXi = nullptr;            // not owned
  TXiClientServeur_* FXiObj = nullptr;   // not owned
  // Milliseconds spent in this check, measured when the cost option is on.
  uint32_t FTickCount = 0;

 protected:
  // The table's own deletion, which refuses an article others refer to. A
  // check whose faulty article is always referred to (a forecast row and
  // the rows that hang on it) deletes through the table's service instead,
  // which takes those rows along.
  virtual void SupprimerArticle(uint32_t ANumeroArticle);
};

class TVerificationArticle : public TVerificationUnitaire {
  MK_CLASSE(TVerificationArticle);

 public:
  // As the base class, but with number 0 it does nothing at all.
  void GenerationErreurStandard(const Chaine& AInfos, uint32_t ANumeroArticle, IPtr<IErreur>& AErreur) override;
  // The check proper; nil: the article passes. Nil here.
  virtual void Tester(uint32_t ANumeroArticle, IOptionsVerification* AOptions, IPtr<IErreur>& AErreur);
  // Corrects the fault just found; the answer tells what was done. Here:
  // nil, and the loop ends.
  virtual void Corriger(uint32_t ANumeroArticle, IOptionsVerification* AOptions, IPtr<IErreur>& AErreur);
  // The table verifier calls DebutPasse before it walks the table's
  // articles, and again after each article it corrected (a correction goes
  // through the services, whose answer may bring other changes of the
  // base); FinPasse once the walk is over, even when a check raised.
  // Between DebutPasse and the next call, a check may answer from what it
  // read of other tables; outside a walk (a test of one article) it reads
  // the base each time. Nothing here.
  virtual void DebutPasse();
  virtual void FinPasse();
};

class TVerificationTable : public TVerificationUnitaire {
  MK_CLASSE(TVerificationTable);

 public:
  virtual void Tester(IOptionsVerification* AOptions, IPtr<IErreur>& AErreur);
  virtual void Corriger(IOptionsVerification* AOptions, IPtr<IErreur>& AErreur);
};

class TVerificationArticles {
 public:
  // Runs AVerificateur on the article until it passes, the loop is ended
  // or the article is gone; faults and accounts go to AStrErreur. Nothing
  // without options.
  static void VerifierLArticleNumero(TVerificationArticle* AVerificateur, uint32_t ANumeroArticle,
                                     Chaine& AStrErreur, TOptionsVerificationArticle* AOptions);
};

// The school layer's article checks.
class TVerificationArticleTrv : public TVerificationArticle {
  MK_CLASSE(TVerificationArticleTrv);

 public:
  // The base as the school base (EInvalidCast when it is not one).
  TBaseXiTrv* GetBaseXiTrv() const;
};

// Deletes the faulty article, then raises the stop flag.
class TVerificationArticleTrvCorrectionSuppression : public TVerificationArticleTrv {
  MK_CLASSE(TVerificationArticleTrvCorrectionSuppression);

 public:
  void Corriger(uint32_t ANumeroArticle, IOptionsVerification* AOptions, IPtr<IErreur>& AErreur) override;
};

// On the first pass, repairs a copy of the record and submits it (the
// article is then tested again); on a later pass or a refusal, deletes it.
class TVerificationArticleTrvCorrectionModificationAvecNumero : public TVerificationArticleTrv {
  MK_CLASSE(TVerificationArticleTrvCorrectionModificationAvecNumero);

 public:
  void Corriger(uint32_t ANumeroArticle, IOptionsVerification* AOptions, IPtr<IErreur>& AErreur) override;
  // Repairs ARecord in place; False refuses.
  virtual bool CorrigerArticleNumero(void* ARecord, uint32_t ANumeroArticle) = 0;
};

class TVerificationArticleTrvCorrectionModification : public TVerificationArticleTrvCorrectionModificationAvecNumero {
  MK_CLASSE(TVerificationArticleTrvCorrectionModification);

 public:
  bool CorrigerArticleNumero(void* ARecord, uint32_t ANumeroArticle) override;
  virtual void CorrigerArticle(void* ARecord) = 0;
};
