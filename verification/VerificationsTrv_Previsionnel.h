#pragma once
// The school layer's business checks of next year's forecast: the forecast
// services (their sons, groupings, alignments, courses, father, subject-MEF
// rows, durations and class structures), the forecast courses (service or
// alignment, duplicates, whole places, total, level, compositions) and the
// forecast teacher entries (fathers, durations, duplicates). Repairs go
// through the services of the verified base's list and never raise: a
// refused repair shows at the re-test, and most checks then delete the row
// through its service ("Suppression du ... numéro %d", or "Suppression
// impossible pour le ... numéro %d"). Main thread only.
#include <cstdint>

#include "foundation/Duree.h"
#include "foundation/TypeEnsemble.h"
#include "foundation/TypeListe.h"
#include "verification/VerificationUnitaire.h"

class TBaseXi;

// A check whose first correction repairs (Reparer answers its account and
// whether the article is tested again) and whose later one deletes the row
// through the service of its table.
class TVerificationPrevisionnelEnDeuxTemps_ : public TVerificationArticleTrv {
  MK_CLASSE(TVerificationPrevisionnelEnDeuxTemps_);

 public:
  void Corriger(uint32_t ANumeroArticle, IOptionsVerification* AOptions, IPtr<IErreur>& AErreur) override;

 protected:
  enum TypeTablePrevisionnel : uint8_t { tpServices, tpCours, tpProfesseurs };
  virtual TypeTablePrevisionnel TablePrevisionnel() const = 0;
  // False: the article is not tested again.
  virtual bool Reparer(uint32_t ANumeroArticle, IPtr<IErreur>& AErreur) = 0;
};

class TVerificationServicePrevisionnelEnDeuxTemps_ : public TVerificationPrevisionnelEnDeuxTemps_ {
  MK_CLASSE(TVerificationServicePrevisionnelEnDeuxTemps_);

 protected:
  TypeTablePrevisionnel TablePrevisionnel() const override { return tpServices; }
};

class TVerificationCoursPrevisionnelEnDeuxTemps_ : public TVerificationPrevisionnelEnDeuxTemps_ {
  MK_CLASSE(TVerificationCoursPrevisionnelEnDeuxTemps_);

 protected:
  TypeTablePrevisionnel TablePrevisionnel() const override { return tpCours; }
};

class TVerificationProfesseurPrevisionnelEnDeuxTemps_ : public TVerificationPrevisionnelEnDeuxTemps_ {
  MK_CLASSE(TVerificationProfesseurPrevisionnelEnDeuxTemps_);

 protected:
  TypeTablePrevisionnel TablePrevisionnel() const override { return tpProfesseurs; }
};

#define MK_VERIFICATION_PREV_MODIFICATION(NOM, ...)                                                        \
  class NOM : public TVerificationArticleTrvCorrectionModification {                                       \
    MK_CLASSE(NOM);                                                                                        \
                                                                                                           \
   public:                                                                                                 \
    void Tester(uint32_t ANumeroArticle, IOptionsVerification* AOptions, IPtr<IErreur>& AErreur) override; \
    void CorrigerArticle(void* ARecord) override;                                                          \
    __VA_ARGS__                                                                                            \
  };

#define MK_VERIFICATION_PREV_SUPPRESSION(NOM, ...)                                                         \
  class NOM : public TVerificationArticleTrvCorrectionSuppression {                                        \
    MK_CLASSE(NOM);                                                                                        \
                                                                                                           \
   public:                                                                                                 \
    void Tester(uint32_t ANumeroArticle, IOptionsVerification* AOptions, IPtr<IErreur>& AErreur) override; \
    __VA_ARGS__                                                                                            \
  };

// A deletion whose row the table refuses to let go while rows hang on it:
// its service deletes them with it.
#define MK_VERIFICATION_PREV_SUPPRESSION_PAR_SERVICE(NOM)                                                  \
  class NOM : public TVerificationArticleTrvCorrectionSuppression {                                        \
    MK_CLASSE(NOM);                                                                                        \
                                                                                                           \
   public:                                                                                                 \
    void Tester(uint32_t ANumeroArticle, IOptionsVerification* AOptions, IPtr<IErreur>& AErreur) override; \
                                                                                                           \
   protected:                                                                                              \
    void SupprimerArticle(uint32_t ANumeroArticle) override;                                               \
  };

#define MK_VERIFICATION_PREV_DEUX_TEMPS(NOM, BASE, ...)                                                    \
  class NOM : public BASE {                                                                                \
    MK_CLASSE(NOM);                                                                                        \
                                                                                                           \
   public:                                                                                                 \
    void Tester(uint32_t ANumeroArticle, IOptionsVerification* AOptions, IPtr<IErreur>& AErreur) override; \
                                                                                                           \
   protected:                                                                                              \
    bool Reparer(uint32_t ANumeroArticle, IPtr<IErreur>& AErreur) override;                                \
    __VA_ARGS__                                                                                            \
  };

// ---- Forecast services

// The direct sons in the father/son table against NombreDeFils; the
// correction writes the count.
MK_VERIFICATION_PREV_MODIFICATION(TVerificateurCoherenceNombreDeFilsDuServicePrevisionnel, private
                                  : uint32_t FNombreRelation = 0;)
// Every direct son of a grouping is a father; a son that is not is replaced
// by a father copy of it, son of the grouping.
MK_VERIFICATION_PREV_DEUX_TEMPS(TVerificateurRegroupementServicePrevisionnel,
                                TVerificationServicePrevisionnelEnDeuxTemps_)
// An active service with duration has an alignment; one is made.
MK_VERIFICATION_PREV_DEUX_TEMPS(TVerificateurCoherenceAlignementDuServicePrevisionnel,
                                TVerificationServicePrevisionnelEnDeuxTemps_)
// A father has neither alignment nor course: both go, and an active father
// with duration without sons gets them.
MK_VERIFICATION_PREV_DEUX_TEMPS(TVerificateurCoherencetDuServicePrevisionnelPere,
                                TVerificationServicePrevisionnelEnDeuxTemps_)
// A service with duration has a course; one is made.
MK_VERIFICATION_PREV_DEUX_TEMPS(TVerificateurCoursPrevisionnelDuServicePrevisionnel,
                                TVerificationServicePrevisionnelEnDeuxTemps_)
// NumeroServicePere names a service: a father gets itself, a son the father
// the father/son table gives it; a son without one is reported and kept.
MK_VERIFICATION_PREV_DEUX_TEMPS(TVerificateurNumeroServicePereServicePrevisionnel,
                                TVerificationServicePrevisionnelEnDeuxTemps_)
// A root service has a subject-MEF row, or goes (a root is its own father,
// so only its service deletes it).
MK_VERIFICATION_PREV_SUPPRESSION_PAR_SERVICE(TVerificateurRelationServicePrevisionnelMatiereMEFServicePrevisionnel)
// No negative duration: they become zero, unless none is positive.
MK_VERIFICATION_PREV_DEUX_TEMPS(TVerificateurDureePositiveServicePrevisionnel,
                                TVerificationServicePrevisionnelEnDeuxTemps_)
// A son with duration has one kind of duration: the class one, else the
// reduced one, else the split one stays.
MK_VERIFICATION_PREV_DEUX_TEMPS(TVerificateurCoherenceDureeServicePrevisionnelFils,
                                TVerificationServicePrevisionnelEnDeuxTemps_)
// An active father with duration has at most one class structure per kind
// of duration: the highest-numbered stays.
MK_VERIFICATION_PREV_DEUX_TEMPS(TVerificateurStructurePrevServicePrevisionnel,
                                TVerificationServicePrevisionnelEnDeuxTemps_, private
                                : TypeEnsembleCardinal FStructuresASupprimer;)

// ---- Forecast courses

// Not both a service and an alignment: the one that matches the service's
// alignment stays.
MK_VERIFICATION_PREV_MODIFICATION(TVerificateurAlignementEtServicePrevisionnels1DeCoursPrevisionnel)
// A service or an alignment.
MK_VERIFICATION_PREV_SUPPRESSION(TVerificateurAlignementEtServicePrevisionnels2DeCoursPrevisionnel)
// An alignment some service belongs to: an unused one goes, then the course.
class TVerificateurAlignementPrevisionnel2DeCoursPrevisionnel : public TVerificationArticleTrvCorrectionSuppression {
  MK_CLASSE(TVerificateurAlignementPrevisionnel2DeCoursPrevisionnel);

 public:
  void Tester(uint32_t ANumeroArticle, IOptionsVerification* AOptions, IPtr<IErreur>& AErreur) override;
  void Corriger(uint32_t ANumeroArticle, IOptionsVerification* AOptions, IPtr<IErreur>& AErreur) override;
};
// Not the course of a father.
MK_VERIFICATION_PREV_SUPPRESSION(TVerificateurServicePrevisionnel2DeCoursPrevisionnel)
// An alignment's course: the own courses of its services go.
MK_VERIFICATION_PREV_DEUX_TEMPS(TVerificateurDoublonServicePrevisionnelDeCoursPrevisionnel,
                                TVerificationCoursPrevisionnelEnDeuxTemps_, private
                                : TypeListeCardinal FListeCoursDoublon;)
// Lessons of whole places: each duration goes to the nearest whole number
// of places (a tie to the even one), a lesson under half a place goes.
MK_VERIFICATION_PREV_MODIFICATION(TVerificateurDureesCoursPrevisionnel)
// A total duration.
MK_VERIFICATION_PREV_SUPPRESSION(TVerificateurDureeTotalCoursPrevisionnel)
// The level of the service's forecast class, or the one the alignment's
// services share.
MK_VERIFICATION_PREV_MODIFICATION(TVerificateurCoherenceNiveauDeCoursPrevisionnel, private
                                  : uint32_t FNumeroNiveau = 0;)
// One course per service.
MK_VERIFICATION_PREV_SUPPRESSION(TVerificateurCoursPrevisionnelPourServicePrevisionnel)
// From 1 to 16 compositions, none without lessons: rebuilt, or made from
// the service's durations.
MK_VERIFICATION_PREV_DEUX_TEMPS(TVerificateurCompositionCoursPrevisionnel, TVerificationCoursPrevisionnelEnDeuxTemps_)

// ---- Forecast teacher entries

// A father entry has descendants.
MK_VERIFICATION_PREV_SUPPRESSION_PAR_SERVICE(TVerificateurRegroupementDeProfesseurPrevisionnel)
// An entry of an alignment lasts as its course.
MK_VERIFICATION_PREV_DEUX_TEMPS(TVerificateurDureeDeProfesseurPrevisionnel,
                                TVerificationProfesseurPrevisionnelEnDeuxTemps_, private
                                : TypeDuree FDureeCoursPrev;)
// A father entry has sons.
MK_VERIFICATION_PREV_SUPPRESSION_PAR_SERVICE(TVerificateurRelationDeProfesseurPrevisionnelPere)
// A father entry lasts as all its descendants together.
MK_VERIFICATION_PREV_DEUX_TEMPS(TVerificateurDureePereDeProfesseurPrevisionnel,
                                TVerificationProfesseurPrevisionnelEnDeuxTemps_, private
                                : TypeDuree FDureeTotalFils;)
// One entry per wished teacher in an alignment: the one tested goes.
MK_VERIFICATION_PREV_SUPPRESSION_PAR_SERVICE(TVerificateurDoublonDeProfesseurPrevisionnel)

#undef MK_VERIFICATION_PREV_MODIFICATION
#undef MK_VERIFICATION_PREV_SUPPRESSION
#undef MK_VERIFICATION_PREV_SUPPRESSION_PAR_SERVICE
#undef MK_VERIFICATION_PREV_DEUX_TEMPS

namespace VerificateurTrv_ServicePrevisionnel {

// The father check alone, with correction, over the base's forecast
// services, under AErreurMere (TVerificateurTable::CorrigerUnitaire).
void VerifierServicePrevisionnelDe15000A15011(TBaseXi* ABaseXi, IPtr<IErreur>& AErreurMere);
// The alignment check alone, likewise.
void CorrigerAlignementInexistantPourFils(TBaseXi* ABaseXi, IPtr<IErreur>& AErreurMere);

}  // namespace VerificateurTrv_ServicePrevisionnel

// Registers these checks under their class names (TRegistreVerification).
void EnregistrerVerificationsPrevisionnel();
