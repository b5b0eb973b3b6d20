#pragma once
// The school layer's business checks of the tables that hang on courses:
// the courses that clash with a council session, the cancellations of
// courses, the links of a course with its resources (and their duplicates,
// once per table), the labels put on one week of a course, the
// substitutions of normal courses, the constraint violations the timetable
// found and their links with the courses involved. Each is registered by
// its class name for the declarations (VerificateursBase.decl), where the
// verifiers' sections list them after their reference correctors.
//
// Faults are answered as French texts; corrections delete the article
// (TVerificationArticleTrvCorrectionSuppression), repair a copy of it
// (TVerificationArticleTrvCorrectionModification) or, for the violations,
// end the verification of their table for the run and hand the whole table
// to the registered ICorrecteurViolation (the program registers
// TCorrecteurViolationsDeLaBase). A check is owned by the table verifier it
// is added to. Main thread only.
#include <cstdint>
#include <vector>

#include "foundation/Interface.h"
#include "foundation/ObjetInterfacable.h"
#include "foundation/TypeEnsemble.h"
#include "verification/VerificationUnitaire.h"

class TBaseXi;
class TBaseXiTrv;

// The repair of the violations, looked up in the program-wide registry of
// interfaces (TSingletonDictionnaireExtensions) under its GUID.
class ICorrecteurViolation : public virtual IInterface {
 public:
  static constexpr TGUID IID = "{062EA4A3-946B-4BB1-AEBE-4A90C9C1EFAF}"_guid;
  virtual void CorrigerViolations() = 0;

 protected:
  ~ICorrecteurViolation() = default;
};

namespace I_CorrecteurViolations {

// The registered repair of the violations; nil when none is.
void CorrecteurViolations(IPtr<ICorrecteurViolation>& ACorrecteur);

}  // namespace I_CorrecteurViolations

// The program's repair of the violations, over the current base: every
// violation that fails one of the three violation checks below is deleted
// with its course links, through the base's violations service. Violations
// are what the timetable found when it last placed the courses: a wrong one
// would only be reported on every verification. One the service refuses to
// delete stays, to be reported by the next verification.
class TCorrecteurViolationsDeLaBase : public TObjetInterfacable, public ICorrecteurViolation {
  MK_CLASSE(TCorrecteurViolationsDeLaBase);

 public:
  TCorrecteurViolationsDeLaBase();
  void CorrigerViolations() override;
  // The violations of ABaseXi that fail a check, ascending.
  static std::vector<uint32_t> ViolationsEnFaute(TBaseXiTrv* ABaseXi);

 protected:
  bool ChercherInterface(const TGUID& AIID, void** AObj) override;
};

// Courses that clash with a council session (TXiCoursGenantSession): the
// course must be a teaching course (normal, substitute, cancelled or study
// period) that is not a father: "Statut Cours incorrect pour le
// CoursGenantSession %d (cours=%d)".
class TVerificateurParenteCoursDeCoursGenantSession : public TVerificationArticleTrvCorrectionSuppression {
  MK_CLASSE(TVerificateurParenteCoursDeCoursGenantSession);

 public:
  void Tester(uint32_t ANumeroArticle, IOptionsVerification* AOptions, IPtr<IErreur>& AErreur) override;
};

// Cancellations (TXiAnnulationCours), in this order: a temporary
// cancellation left in the base; a course that cannot be cancelled over the
// cancellation's weeks ("Cours non annulable :" and the reasons); weeks
// empty or not those the cancellation really takes ("DomaineAnnulation");
// an absence that no longer concerns the course.
class TVerificateurGenreTemporaireDAnnulation : public TVerificationArticleTrvCorrectionSuppression {
  MK_CLASSE(TVerificateurGenreTemporaireDAnnulation);

 public:
  void Tester(uint32_t ANumeroArticle, IOptionsVerification* AOptions, IPtr<IErreur>& AErreur) override;
};

class TVerificateurCoursAnnulableDAnnulation : public TVerificationArticleTrvCorrectionSuppression {
  MK_CLASSE(TVerificateurCoursAnnulableDAnnulation);

 public:
  void Tester(uint32_t ANumeroArticle, IOptionsVerification* AOptions, IPtr<IErreur>& AErreur) override;
};

class TVerificateurDomaineDAnnulation : public TVerificationArticleTrvCorrectionSuppression {
  MK_CLASSE(TVerificateurDomaineDAnnulation);

 public:
  void Tester(uint32_t ANumeroArticle, IOptionsVerification* AOptions, IPtr<IErreur>& AErreur) override;
};

// Only cancellations for an absence: the absent resource (or, for a class,
// one of its parts; for a part, its class) must still take part in the
// course over the cancelled weeks. The absence is read as a reference the
// first phase made sure of (EExceptionArticleInexistant otherwise).
class TVerificateurCauseAnnulationTjsValable : public TVerificationArticleTrvCorrectionSuppression {
  MK_CLASSE(TVerificateurCauseAnnulationTjsValable);

 public:
  void Tester(uint32_t ANumeroArticle, IOptionsVerification* AOptions, IPtr<IErreur>& AErreur) override;
};

namespace VerificateurTrv_AnnulationCours {

// The one-off correction of the cancellations whose absence no longer
// concerns their course, under AErreurMere (TVerificateurTable::CorrigerUnitaire).
void VerifierSiAnnulationsInvalides(TBaseXi* ABaseXi, IPtr<IErreur>& AErreurMere);

}  // namespace VerificateurTrv_AnnulationCours

// Course-resource links (TXiRelationCoursRessource) of teaching courses:
// two groups of the course sharing a pupil; a group without all its
// components in the course; a class part beside its own class. Their
// corrections delete the link.
class TVerificateurPresenceGroupeAyantUnEleveEnCommunAvecGroupeDeRelation
    : public TVerificationArticleTrvCorrectionSuppression {
  MK_CLASSE(TVerificateurPresenceGroupeAyantUnEleveEnCommunAvecGroupeDeRelation);

 public:
  void Tester(uint32_t ANumeroArticle, IOptionsVerification* AOptions, IPtr<IErreur>& AErreur) override;
};

class TVerificateurComposantesGroupeDeRelation : public TVerificationArticleTrvCorrectionSuppression {
  MK_CLASSE(TVerificateurComposantesGroupeDeRelation);

 public:
  void Tester(uint32_t ANumeroArticle, IOptionsVerification* AOptions, IPtr<IErreur>& AErreur) override;
};

class TVerificateurClasseDePartieDeRelation : public TVerificationArticleTrvCorrectionSuppression {
  MK_CLASSE(TVerificateurClasseDePartieDeRelation);

 public:
  void Tester(uint32_t ANumeroArticle, IOptionsVerification* AOptions, IPtr<IErreur>& AErreur) override;
};

// A link of a child course carries no weighting and the default alternance;
// the repair gives it both.
class TVerificateurCoursFilsDeRelation : public TVerificationArticleTrvCorrectionModification {
  MK_CLASSE(TVerificateurCoursFilsDeRelation);

 public:
  void Tester(uint32_t ANumeroArticle, IOptionsVerification* AOptions, IPtr<IErreur>& AErreur) override;
  void CorrigerArticle(void* ARecord) override;
};

// A link of a normal course covers whole calendar periods of the course's
// calendar; the repair widens it to them (the widening taken again until it
// no longer grows, periods overlapping one another).
class TVerificateurPeriodeDomaineDeRelation : public TVerificationArticleTrvCorrectionModification {
  MK_CLASSE(TVerificateurPeriodeDomaineDeRelation);

 public:
  void Tester(uint32_t ANumeroArticle, IOptionsVerification* AOptions, IPtr<IErreur>& AErreur) override;
  void CorrigerArticle(void* ARecord) override;
};

// A link of a father or child course covers the course's potential weeks.
// Reported only: the link is left as it is.
class TVerificateurDomainePartielDeRelationCoursRessource : public TVerificationArticleTrv {
  MK_CLASSE(TVerificateurDomainePartielDeRelationCoursRessource);

 public:
  void Tester(uint32_t ANumeroArticle, IOptionsVerification* AOptions, IPtr<IErreur>& AErreur) override;
};

// Once per table: two links of one course to one resource, in the key's
// order; a teacher or a room that may be in a course more than once
// (NombreDOccurences above 1) is no fault. The first correction moves a
// duplicate room link of a child course to its father when the father has
// not that room; every other duplicate is deleted.
class TVerificateurDoublonDeRelation : public TVerificationTable {
  MK_CLASSE(TVerificateurDoublonDeRelation);

 public:
  void Tester(IOptionsVerification* AOptions, IPtr<IErreur>& AErreur) override;
  void Corriger(IOptionsVerification* AOptions, IPtr<IErreur>& AErreur) override;

  // The duplicates the last test found, for its correction.
  TypeEnsembleCardinal FListeArticlesErrones;
};

namespace VerificateurTrv_RelationCoursRessource {

// The one-off correction of the duplicate links, under AErreurMere.
void VerifierDoublonsRelationsCoursRessource(TBaseXi* ABaseXi, IPtr<IErreur>& AErreurMere);

}  // namespace VerificateurTrv_RelationCoursRessource

// A label on one week of a course (TXiRelationCoursEtiquette): on a
// substitute course, outside its weeks and not on an exceptional course;
// on a normal course, on a week in which it is not cancelled. Week numbers
// above 55 are in no week set.
class TVerificateurSemaineDeRelationCoursEtiquette : public TVerificationArticleTrvCorrectionSuppression {
  MK_CLASSE(TVerificateurSemaineDeRelationCoursEtiquette);

 public:
  void Tester(uint32_t ANumeroArticle, IOptionsVerification* AOptions, IPtr<IErreur>& AErreur) override;
};

// Substitutions (TXiRelationCoursSubstitut): the normal course must be
// cancellable over the substituted weeks, the substitute be of a
// substitution status (read as a reference the first phase made sure of).
class TVerificateurAnnulationCoursNormalDeRelationCoursSubstitut : public TVerificationArticleTrvCorrectionSuppression {
  MK_CLASSE(TVerificateurAnnulationCoursNormalDeRelationCoursSubstitut);

 public:
  void Tester(uint32_t ANumeroArticle, IOptionsVerification* AOptions, IPtr<IErreur>& AErreur) override;
};

class TVerificateurStatutCoursSubstitutDeRelationCoursSubstitut : public TVerificationArticleTrvCorrectionSuppression {
  MK_CLASSE(TVerificateurStatutCoursSubstitutDeRelationCoursSubstitut);

 public:
  void Tester(uint32_t ANumeroArticle, IOptionsVerification* AOptions, IPtr<IErreur>& AErreur) override;
};

// The checks of the violations (TXiViolation). Their correction stops the
// article and the rest of the violation table for the run, then calls the
// registered ICorrecteurViolation, if any; no message.
class TVerificationArticleViolation : public TVerificationArticleTrv {
  MK_CLASSE(TVerificationArticleViolation);

 public:
  void Corriger(uint32_t ANumeroArticle, IOptionsVerification* AOptions, IPtr<IErreur>& AErreur) override;
};

// The subject constraint a subject diagnostic of a class or class part
// names must exist; any other violation names none.
class TVerificateurIdentiteDeViolation : public TVerificationArticleViolation {
  MK_CLASSE(TVerificateurIdentiteDeViolation);

 public:
  void Tester(uint32_t ANumeroArticle, IOptionsVerification* AOptions, IPtr<IErreur>& AErreur) override;
};

class TVerificateurExisteRelationsDeViolation : public TVerificationArticleViolation {
  MK_CLASSE(TVerificateurExisteRelationsDeViolation);

 public:
  void Tester(uint32_t ANumeroArticle, IOptionsVerification* AOptions, IPtr<IErreur>& AErreur) override;
};

class TVerificateurDomaineVioleDeViolation : public TVerificationArticleViolation {
  MK_CLASSE(TVerificateurDomaineVioleDeViolation);

 public:
  void Tester(uint32_t ANumeroArticle, IOptionsVerification* AOptions, IPtr<IErreur>& AErreur) override;
};

// Violation-course links (TXiRelationViolationCours): the father kept for
// the course, and for the slave accomplice, must be its father (itself
// when it has none).
class TVerificateurParenteCoursDeRelationViolationCours : public TVerificationArticleTrvCorrectionSuppression {
  MK_CLASSE(TVerificateurParenteCoursDeRelationViolationCours);

 public:
  void Tester(uint32_t ANumeroArticle, IOptionsVerification* AOptions, IPtr<IErreur>& AErreur) override;
};

class TVerificateurParenteCompliceEsclaveDeRelationViolationCours
    : public TVerificationArticleTrvCorrectionSuppression {
  MK_CLASSE(TVerificateurParenteCompliceEsclaveDeRelationViolationCours);

 public:
  void Tester(uint32_t ANumeroArticle, IOptionsVerification* AOptions, IPtr<IErreur>& AErreur) override;
};

// Registers the checks above under their class names (TRegistreVerification).
void EnregistrerVerificationsAnnulationsLiens();
// Registers a TCorrecteurViolationsDeLaBase as the program's repair of the
// violations (TSingletonDictionnaireExtensions), and withdraws it.
void EnregistrerCorrecteurViolations();
void RetirerCorrecteurViolations();
