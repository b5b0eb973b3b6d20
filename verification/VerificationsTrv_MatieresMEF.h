#pragma once
// The school layer's business checks of the subjects per MEF (the
// formations of the next year's forecast) and of the meta-subject links:
// a relation is a mother or a daughter with its pair row, its six weekly
// durations lie within three days, its forecast structures and forecast
// services match what it is; a pair row names the daughter's own mother
// and two different relations; a meta-subject link to a level names a real
// level and has a service there, as does its link to a teacher; a pupil
// has one link per subject. Repairs go through the services of the
// verified base. A check is owned by the table verifier it is added to.
// Main thread only.
#include <cstdint>

#include "foundation/ClasseFinalisable.h"
#include "platform/TableauDynamique.h"
#include "verification/VerificationUnitaire.h"

class TBaseXi;

// A relation is its own mother, or a daughter that a pair row names. The
// first correction makes it a mother (its pair row goes); a later one
// deletes the relation.
class TVerificateurParenteRelationMatiereMEF : public TVerificationArticleTrv {
  MK_CLASSE(TVerificateurParenteRelationMatiereMEF);

 public:
  void Tester(uint32_t ANumeroArticle, IOptionsVerification* AOptions, IPtr<IErreur>& AErreur) override;
  void Corriger(uint32_t ANumeroArticle, IOptionsVerification* AOptions, IPtr<IErreur>& AErreur) override;
};

// Each of the six durations is at least 0 and below 3 days (tolerant
// comparisons). The first correction zeroes the unsound ones; a later one
// deletes the relation.
class TVerificateurDureesRelationMatiereMEF : public TVerificationArticleTrv {
  MK_CLASSE(TVerificateurDureesRelationMatiereMEF);

 public:
  void Tester(uint32_t ANumeroArticle, IOptionsVerification* AOptions, IPtr<IErreur>& AErreur) override;
  void Corriger(uint32_t ANumeroArticle, IOptionsVerification* AOptions, IPtr<IErreur>& AErreur) override;
};

// Only a leaf with structures has structure links, and it has some. The
// first correction detaches them or makes them; a later one deletes the
// relation.
class TVerificateurCoherenceRelationStructureMatiereMEF : public TVerificationArticleTrv {
  MK_CLASSE(TVerificateurCoherenceRelationStructureMatiereMEF);

 public:
  void Tester(uint32_t ANumeroArticle, IOptionsVerification* AOptions, IPtr<IErreur>& AErreur) override;
  void Corriger(uint32_t ANumeroArticle, IOptionsVerification* AOptions, IPtr<IErreur>& AErreur) override;

  // The links found by the test, and whether they are too many (else missing).
  TDynArray<uint32_t> FLiens;
  bool FLiensEnTrop = false;
};

// Only an active relation without daughter carries forecast services. The
// first correction deletes them; a later one deletes the relation.
class TVerificateurCoherenceRelationServicePrevisionnelMatiereMEF : public TVerificationArticleTrv {
  MK_CLASSE(TVerificateurCoherenceRelationServicePrevisionnelMatiereMEF);

 public:
  void Tester(uint32_t ANumeroArticle, IOptionsVerification* AOptions, IPtr<IErreur>& AErreur) override;
  void Corriger(uint32_t ANumeroArticle, IOptionsVerification* AOptions, IPtr<IErreur>& AErreur) override;

  TDynArray<uint32_t> FServicesPrev;
};

// A pair row's mother exists and is the daughter's mother. When the mother
// is gone, the first correction makes the row anew with the daughter's own
// mother; otherwise the row is deleted.
class TVerificateurRelationMereDeRelationRelationsMatiereMEF_Specifique : public TVerificationArticleTrv {
  MK_CLASSE(TVerificateurRelationMereDeRelationRelationsMatiereMEF_Specifique);

 public:
  void Tester(uint32_t ANumeroArticle, IOptionsVerification* AOptions, IPtr<IErreur>& AErreur) override;
  void Corriger(uint32_t ANumeroArticle, IOptionsVerification* AOptions, IPtr<IErreur>& AErreur) override;
};

// A pair row whose mother is its daughter is deleted.
class TVerificateurRelationsMereEtFilleDeRelationRelationsMatiereMEF
    : public TVerificationArticleTrvCorrectionSuppression {
  MK_CLASSE(TVerificateurRelationsMereEtFilleDeRelationRelationsMatiereMEF);

 public:
  void Tester(uint32_t ANumeroArticle, IOptionsVerification* AOptions, IPtr<IErreur>& AErreur) override;
};

// A meta-subject link to the level without label is deleted.
class TVerificateurNiveauRelationNiveauMetaMatiere : public TVerificationArticleTrvCorrectionSuppression {
  MK_CLASSE(TVerificateurNiveauRelationNiveauMetaMatiere);

 public:
  void Tester(uint32_t ANumeroArticle, IOptionsVerification* AOptions, IPtr<IErreur>& AErreur) override;
};

// A meta-subject link to a level where no service of the meta-subject is
// taught is deleted.
class TVerificateurLiaisonServiceDeRelationNiveauMetaMatiere : public TVerificationArticleTrvCorrectionSuppression {
  MK_CLASSE(TVerificateurLiaisonServiceDeRelationNiveauMetaMatiere);

 public:
  void Tester(uint32_t ANumeroArticle, IOptionsVerification* AOptions, IPtr<IErreur>& AErreur) override;
};

// The same for a link with a teacher: a service of the teacher is needed.
class TVerificateurLiaisonServiceDeRelationProfMetaMatiere : public TVerificationArticleTrvCorrectionSuppression {
  MK_CLASSE(TVerificateurLiaisonServiceDeRelationProfMetaMatiere);

 public:
  void Tester(uint32_t ANumeroArticle, IOptionsVerification* AOptions, IPtr<IErreur>& AErreur) override;
};

// One meta-subject link per pupil and subject: the first of two met goes.
class TVerificateurCoherenceDesRelations : public TVerificationArticleTrvCorrectionSuppression {
  MK_CLASSE(TVerificateurCoherenceDesRelations);

 public:
  void Tester(uint32_t ANumeroArticle, IOptionsVerification* AOptions, IPtr<IErreur>& AErreur) override;
};

class TVerificateurRelationMatiereMEF : public TClasseNonInstanciable {
 public:
  // Runs the forecast-services check alone, correcting, over every
  // subject-MEF relation of ABaseXi; its accounts go under AErreurMere
  // (made when nil and something is said). Bases written before the
  // forecast services were tied to the relations need it once.
  static void VerifierCoherenceRelationServicePrevisionnelMatiereMEFAvant15013(TBaseXi* ABaseXi,
                                                                              IPtr<IErreur>& AErreurMere);
};

// Registers the checks above under their class names, and the shape of
// the evaluations' acquisition levels (VerificationsTrv_Evaluations).
void EnregistrerVerificationsMatieresMEF();
