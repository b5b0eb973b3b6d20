#pragma once
// The school layer's business checks of the marks side: every assessment
// has its links to the services it counts in; the service of a link agrees
// with its assessment; the periods of a link are active periods of its
// service; the pupil of a mark has a class on the assessment's date; a
// general coefficient names a class and holds a value. With the own
// corrector of a link's principal period. A check is owned by the table
// verifier it is added to. Main thread only.
#include <cstdint>
#include <memory>

#include "foundation/TypeListe.h"
#include "verification/CorrecteurArticle.h"
#include "verification/VerificationUnitaire.h"

class TClassesDElevesLues;

// "%d RelationsDevoirService manquantes": the links of an assessment to its
// service (to each part of a group service) that are missing; the
// correction creates them with the first period of the kind of marking of
// the service's class.
class TVerificateurRelationsDevoirServiceDeDevoir : public TVerificationArticleTrv {
  MK_CLASSE(TVerificateurRelationsDevoirServiceDeDevoir);

 public:
  void Tester(uint32_t ANumeroArticle, IOptionsVerification* AOptions, IPtr<IErreur>& AErreur) override;
  void Corriger(uint32_t ANumeroArticle, IOptionsVerification* AOptions, IPtr<IErreur>& AErreur) override;

  // From the test to the correction of the same assessment.
  TypeListeCardinal FListeServicesSansRelationsDevoirService;
};

// "NumeroService incohérent": the service of a link (its parent for a part
// of a group service) is its assessment's. An assessment whose marked
// pupils all belong to the link's class or group is moved to that service
// by the correction; otherwise the link is deleted.
class TVerificateurServiceRelationDevoirService : public TVerificationArticleTrvCorrectionSuppression {
  MK_CLASSE(TVerificateurServiceRelationDevoirService);

 public:
  void Tester(uint32_t ANumeroArticle, IOptionsVerification* AOptions, IPtr<IErreur>& AErreur) override;
  void Corriger(uint32_t ANumeroArticle, IOptionsVerification* AOptions, IPtr<IErreur>& AErreur) override;

  // Set by the test: the assessment and the service it may be moved to (0:
  // the link is deleted).
  uint32_t FNumeroDevoir = 0;
  uint32_t FServiceAttendu = 0;
};

// The principal and secondary periods of a link have an active period link
// of the service; the correction activates or creates them, once (period 0,
// no period, is left alone). A refusal of the service is the account
// ("Modification article impossible (%s)", standard form) and the run goes
// on.
class TVerificateurPeriodeNotationDeRelation : public TVerificationArticleTrv {
  MK_CLASSE(TVerificateurPeriodeNotationDeRelation);

 public:
  void Tester(uint32_t ANumeroArticle, IOptionsVerification* AOptions, IPtr<IErreur>& AErreur) override;
  void Corriger(uint32_t ANumeroArticle, IOptionsVerification* AOptions, IPtr<IErreur>& AErreur) override;
};

// A pupil with a mark has a class on the assessment's date; the correction
// deletes a mark that holds a special code and keeps a numeric one. Over
// the walk of the marks, each pupil's class memberships are read once (the
// marks come assessment after assessment, the same pupils over and over),
// and read again after a correction.
class TVerificateurCoherenceDateDeNoteDEleve : public TVerificationArticleTrv {
  MK_CLASSE(TVerificateurCoherenceDateDeNoteDEleve);

 public:
  TVerificateurCoherenceDateDeNoteDEleve();
  ~TVerificateurCoherenceDateDeNoteDEleve() override;

  void Tester(uint32_t ANumeroArticle, IOptionsVerification* AOptions, IPtr<IErreur>& AErreur) override;
  void Corriger(uint32_t ANumeroArticle, IOptionsVerification* AOptions, IPtr<IErreur>& AErreur) override;
  void DebutPasse() override;
  void FinPasse() override;

 private:
  // The memberships read during the walk; nil outside one.
  std::unique_ptr<TClassesDElevesLues> FClassesLues;
};

// "NumeroClasse incorrect": a coefficient outside any simulation names an
// existing class; the coefficient is deleted.
class TVerificateurClasseDeCoefficientGeneral : public TVerificationArticleTrvCorrectionSuppression {
  MK_CLASSE(TVerificateurClasseDeCoefficientGeneral);

 public:
  void Tester(uint32_t ANumeroArticle, IOptionsVerification* AOptions, IPtr<IErreur>& AErreur) override;
};

// "Coefficient général avec valeur incorrecte": the coefficient is not an
// empty mark code; the coefficient is deleted.
class TVerificateurValeurDeCoefficientGeneral : public TVerificationArticleTrvCorrectionSuppression {
  MK_CLASSE(TVerificateurValeurDeCoefficientGeneral);

 public:
  void Tester(uint32_t ANumeroArticle, IOptionsVerification* AOptions, IPtr<IErreur>& AErreur) override;
};

// A principal period that names nothing: the link's secondary period, or
// else the first period of its service not closed for marks, through the
// links' service; "Modification article effectuée", or "Modification
// article impossible" (standard form).
class TCorrecteurPeriodePrimaireDeRelationDevoirService : public TCorrecteurArticle {
  MK_CLASSE(TCorrecteurPeriodePrimaireDeRelationDevoirService);

 public:
  using TCorrecteurArticle::TCorrecteurArticle;
  void Corriger(uint32_t ANumeroArticle, IPtr<IErreur>& AErreur) override;
};

// Registers the checks and the corrector above under their class names.
void EnregistrerVerificationsDevoirsNotes();
