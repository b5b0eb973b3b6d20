#pragma once
// The school layer's business checks of next year's forecast structures
// (per level and subject, with their discipline rows and their links to
// subject-MEF relations), of the class structures of forecast services, of
// forecast alignments and subject alignments, and of the rows that tie
// forecast services and forecast classes to the MEF. Repairs go through the
// services of the verified base's list. A check is owned by the table
// verifier it is added to. Main thread only.
#include <cstdint>
#include <map>

#include "foundation/ClasseFinalisable.h"
#include "foundation/TypeEnsemble.h"
#include "foundation/TypeListe.h"
#include "tables/forecast/Type_GenreStructure.h"
#include "verification/CorrecteurArticle.h"
#include "verification/VerificationUnitaire.h"

class TBaseXiTrv;

// ---- forecast structures

// The sub-subject of a structure that names no subject: the marker that
// stands for the structure's own subject (4294967280) given to
// IServiceStructurePRV.ModifierSousMatiere of the verified base, which
// writes that subject, the pair of a structure made from a relation without
// a mother. The table takes no other value for it. "Modification article
// effectuée", or "Modification article impossible (%s)" with the refusal.
class TCorrecteurSousMatiereDeStructurePRV : public TCorrecteurArticle {
  MK_CLASSE(TCorrecteurSousMatiereDeStructurePRV);

 public:
  using TCorrecteurArticle::TCorrecteurArticle;
  void Corriger(uint32_t ANumeroArticle, IPtr<IErreur>& AErreur) override;
};

// One of the MEF of the subject's subject-MEF relations is of the
// structure's level; otherwise the structure is deleted.
class TVerificateurCoherenceNiveauDeStructurePRV : public TVerificationArticleTrvCorrectionSuppression {
  MK_CLASSE(TVerificateurCoherenceNiveauDeStructurePRV);

 public:
  void Tester(uint32_t ANumeroArticle, IOptionsVerification* AOptions, IPtr<IErreur>& AErreur) override;

 protected:
  // Through the service: the rows that hang on it go with it.
  void SupprimerArticle(uint32_t ANumeroArticle) override;
};

// The discipline rows of each kind are as many as the structure's classes
// (groups). The first correction creates the missing rows with the first
// discipline of the structure's relations, or deletes the surplus; a later
// one deletes the structure.
class TVerificateurCoherenceRelationsDisciplineDeStructurePRV : public TVerificationArticleTrv {
  MK_CLASSE(TVerificateurCoherenceRelationsDisciplineDeStructurePRV);

 public:
  void Tester(uint32_t ANumeroArticle, IOptionsVerification* AOptions, IPtr<IErreur>& AErreur) override;
  void Corriger(uint32_t ANumeroArticle, IOptionsVerification* AOptions, IPtr<IErreur>& AErreur) override;

  // The rows of each kind found by the last test, by position.
  std::map<TypeGenreStructure, TypeListeCardinal> FListeRelationsParGenre;
};

// A structure is linked to at least one subject-MEF relation. The first
// correction links it to those its level, subject and modality call for; a
// later one deletes it.
class TVerificateurRelationsStructureMatiereMEFDeStrcuturePrevisionnelle : public TVerificationArticleTrv {
  MK_CLASSE(TVerificateurRelationsStructureMatiereMEFDeStrcuturePrevisionnelle);

 public:
  void Tester(uint32_t ANumeroArticle, IOptionsVerification* AOptions, IPtr<IErreur>& AErreur) override;
  void Corriger(uint32_t ANumeroArticle, IOptionsVerification* AOptions, IPtr<IErreur>& AErreur) override;
};

// The structure's duration is the establishment duration of its kind of
// every linked relation. The first correction detaches the links that
// differ (the structure goes with its last link); a later one deletes it.
class TVerificateurCoherenceDureeDeStructurePRV : public TVerificationArticleTrv {
  MK_CLASSE(TVerificateurCoherenceDureeDeStructurePRV);

 public:
  void Tester(uint32_t ANumeroArticle, IOptionsVerification* AOptions, IPtr<IErreur>& AErreur) override;
  void Corriger(uint32_t ANumeroArticle, IOptionsVerification* AOptions, IPtr<IErreur>& AErreur) override;

  TypeListeCardinal FRelationsStructuresMatiereMef;
};

// ---- class structures

// A class structure serves at least one forecast service; otherwise it is
// deleted.
class TVerificateurServiceStructureClassePrev : public TVerificationArticleTrvCorrectionSuppression {
  MK_CLASSE(TVerificateurServiceStructureClassePrev);

 public:
  void Tester(uint32_t ANumeroArticle, IOptionsVerification* AOptions, IPtr<IErreur>& AErreur) override;
};

// A split structure has two structures: the first correction sets it, a
// later one deletes the structure.
class TVerificateurNbStructuresDedStructureClassePrev : public TVerificationArticleTrv {
  MK_CLASSE(TVerificateurNbStructuresDedStructureClassePrev);

 public:
  void Tester(uint32_t ANumeroArticle, IOptionsVerification* AOptions, IPtr<IErreur>& AErreur) override;
  void Corriger(uint32_t ANumeroArticle, IOptionsVerification* AOptions, IPtr<IErreur>& AErreur) override;
};

// The services a structure groups agree on duration, subject, modality,
// weighting and level. The first correction undoes the grouping; a later
// one deletes the structure.
class TVerificateurRegroupementStructureClassePrev : public TVerificationArticleTrv {
  MK_CLASSE(TVerificateurRegroupementStructureClassePrev);

 public:
  void Tester(uint32_t ANumeroArticle, IOptionsVerification* AOptions, IPtr<IErreur>& AErreur) override;
  void Corriger(uint32_t ANumeroArticle, IOptionsVerification* AOptions, IPtr<IErreur>& AErreur) override;
};

// ---- forecast alignments

// An alignment of one service has that service's subject.
class TVerificateurCoherenceMatiereDAlignementPrevisionnel : public TVerificationArticleTrvCorrectionModification {
  MK_CLASSE(TVerificateurCoherenceMatiereDAlignementPrevisionnel);

 public:
  void Tester(uint32_t ANumeroArticle, IOptionsVerification* AOptions, IPtr<IErreur>& AErreur) override;
  void CorrigerArticle(void* ARecord) override;

  // The subject of the alignment's first service, by the last test.
  uint32_t FNumeroMatiere = 0;
};

// An alignment of one service has no colour.
class TVerificateurCoherenceCouleurDAlignementPrevisionnel : public TVerificationArticleTrvCorrectionModification {
  MK_CLASSE(TVerificateurCoherenceCouleurDAlignementPrevisionnel);

 public:
  void Tester(uint32_t ANumeroArticle, IOptionsVerification* AOptions, IPtr<IErreur>& AErreur) override;
  void CorrigerArticle(void* ARecord) override;
};

// An alignment has its forecast course; otherwise it is deleted, with its
// subject alignments.
class TVerificateurUtilisationParCoursPrevisionnelDAlignementPrevisionnel
    : public TVerificationArticleTrvCorrectionSuppression {
  MK_CLASSE(TVerificateurUtilisationParCoursPrevisionnelDAlignementPrevisionnel);

 public:
  void Tester(uint32_t ANumeroArticle, IOptionsVerification* AOptions, IPtr<IErreur>& AErreur) override;

 protected:
  // Through the service: the rows that hang on it go with it.
  void SupprimerArticle(uint32_t ANumeroArticle) override;
};

// An alignment has at least one forecast service; otherwise it is deleted,
// with its course and its subject alignments.
class TVerificateurUtilisationParServicePrevisionnelDAlignementPrevisionnel
    : public TVerificationArticleTrvCorrectionSuppression {
  MK_CLASSE(TVerificateurUtilisationParServicePrevisionnelDAlignementPrevisionnel);

 public:
  void Tester(uint32_t ANumeroArticle, IOptionsVerification* AOptions, IPtr<IErreur>& AErreur) override;

 protected:
  // Through the service: the rows that hang on it go with it.
  void SupprimerArticle(uint32_t ANumeroArticle) override;
};

// ---- subject alignments

// A subject alignment has at least one forecast service; otherwise it is
// deleted, with its forecast teacher entries.
class TVerificateurUtilisationServicePrevDAlignementMatierePrevisionnel
    : public TVerificationArticleTrvCorrectionSuppression {
  MK_CLASSE(TVerificateurUtilisationServicePrevDAlignementMatierePrevisionnel);

 public:
  void Tester(uint32_t ANumeroArticle, IOptionsVerification* AOptions, IPtr<IErreur>& AErreur) override;

 protected:
  // Through the service: the rows that hang on it go with it.
  void SupprimerArticle(uint32_t ANumeroArticle) override;
};

// A subject alignment has a forecast teacher entry. The first correction
// makes one for its alignment's course, without wished teacher; a later
// one deletes the subject alignment.
class TVerificateurExistanceProfesseurPrevDAlignementMatierePrevisionnel : public TVerificationArticleTrv {
  MK_CLASSE(TVerificateurExistanceProfesseurPrevDAlignementMatierePrevisionnel);

 public:
  void Tester(uint32_t ANumeroArticle, IOptionsVerification* AOptions, IPtr<IErreur>& AErreur) override;
  void Corriger(uint32_t ANumeroArticle, IOptionsVerification* AOptions, IPtr<IErreur>& AErreur) override;
};

// ---- rows of forecast services to subject-MEF relations

// The row's service is a root service; otherwise the row is deleted.
class TVerificateurExistanceServicePrevDeRelationServicePrevisionnelMatiereMEF
    : public TVerificationArticleTrvCorrectionSuppression {
  MK_CLASSE(TVerificateurExistanceServicePrevDeRelationServicePrevisionnelMatiereMEF);

 public:
  void Tester(uint32_t ANumeroArticle, IOptionsVerification* AOptions, IPtr<IErreur>& AErreur) override;
};

// The row's subject-MEF relation is active; otherwise the row is deleted.
class TVerificateurRelationDeRelationServicePrevisionnelMatiereMEF
    : public TVerificationArticleTrvCorrectionSuppression {
  MK_CLASSE(TVerificateurRelationDeRelationServicePrevisionnelMatiereMEF);

 public:
  void Tester(uint32_t ANumeroArticle, IOptionsVerification* AOptions, IPtr<IErreur>& AErreur) override;
};

// The MEF of the row's relation is one of its service's forecast class;
// otherwise the row is deleted.
class TVerificateurRelationServicePrevisionnelMatiereMEFNonConforme
    : public TVerificationArticleTrvCorrectionSuppression {
  MK_CLASSE(TVerificateurRelationServicePrevisionnelMatiereMEFNonConforme);

 public:
  void Tester(uint32_t ANumeroArticle, IOptionsVerification* AOptions, IPtr<IErreur>& AErreur) override;
};

// ---- links of structures

// A structure link's subject-MEF relation is active; otherwise the link is
// deleted.
class TVerificateurActivationRelationMatiereMEFDeRelationStructureMatiereMEF
    : public TVerificationArticleTrvCorrectionSuppression {
  MK_CLASSE(TVerificateurActivationRelationMatiereMEFDeRelationStructureMatiereMEF);

 public:
  void Tester(uint32_t ANumeroArticle, IOptionsVerification* AOptions, IPtr<IErreur>& AErreur) override;
};

// A class structure's existing service is an active father with duration;
// otherwise the link is deleted.
class TVerificateurServicePrevDeRelationStructureServiceClassePrev
    : public TVerificationArticleTrvCorrectionSuppression {
  MK_CLASSE(TVerificateurServicePrevDeRelationStructureServiceClassePrev);

 public:
  void Tester(uint32_t ANumeroArticle, IOptionsVerification* AOptions, IPtr<IErreur>& AErreur) override;
};

// ---- forecast classes per MEF

// Every active leaf subject-MEF relation of the MEF is carried by a service
// of the forecast class. The first correction creates the missing
// services; a later one reports that it cannot and stops, keeping the row.
class TVerificateurServicesPrevSelonMef : public TVerificationArticleTrv {
  MK_CLASSE(TVerificateurServicesPrevSelonMef);

 public:
  void Tester(uint32_t ANumeroArticle, IOptionsVerification* AOptions, IPtr<IErreur>& AErreur) override;
  void Corriger(uint32_t ANumeroArticle, IOptionsVerification* AOptions, IPtr<IErreur>& AErreur) override;

  TypeEnsembleCardinal FRelationsMatiereMef;
};

class TVerificateurStructurePRV : public TClasseNonInstanciable {
 public:
  // Runs the duration check alone, correcting, on every forecast structure
  // of ABaseXi; its accounts go under AErreurMere (made when nil and
  // something is said).
  static void VerifierCoherenceDureeDesStructuresPRV(TBaseXiTrv* ABaseXi, IPtr<IErreur>& AErreurMere);
};

class TVerificateurStructureClassePrev : public TClasseNonInstanciable {
 public:
  // Runs the split-structure count check alone, correcting, on every class
  // structure of ABaseXi, as above.
  static void VerifierNbStructuresDedStructureClassePrev(TBaseXiTrv* ABaseXi, IPtr<IErreur>& AErreurMere);
};

// Registers the checks and the corrector above under their class names.
void EnregistrerVerificationsStructuresPrevisionnel();
