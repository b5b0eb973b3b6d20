#pragma once
// The school layer's business checks of the class parts and of the links
// between them: the parts of the built-in empty class, the class of a part
// against its partition's, the kind of automatic generation, the
// obligatory links that parts sharing pupils must have, the links a GAEV
// part must and must not have (GAEV partitions split a class into groups of
// variable size), the class of both ends of a link and the reciprocal of a
// link; with the own corrector of a part's generation value. A check is
// owned by the table verifier it is added to. Main thread only.
#include <cstdint>

#include "foundation/ClasseFinalisable.h"
#include "foundation/TypeEnsemble.h"
#include "verification/CorrecteurArticle.h"
#include "verification/VerificationUnitaire.h"

class TArrayOfNumero;
class TBaseXiTrv;

// "NumeroClasse incorrect pour la PartieDeClasse numéro <n>" for a named
// part of the built-in empty class; the part is deleted.
class TVerificateurClasseParDefautDePartieDeClasse : public TVerificationArticleTrvCorrectionSuppression {
  MK_CLASSE(TVerificateurClasseParDefautDePartieDeClasse);

 public:
  void Tester(uint32_t ANumeroArticle, IOptionsVerification* AOptions, IPtr<IErreur>& AErreur) override;
};

// The class of a part is that of its partition; the record takes it.
class TVerificateurClasseDePartitionDePartieDeClasse : public TVerificationArticleTrvCorrectionModification {
  MK_CLASSE(TVerificateurClasseDePartitionDePartieDeClasse);

 public:
  void Tester(uint32_t ANumeroArticle, IOptionsVerification* AOptions, IPtr<IErreur>& AErreur) override;
  void CorrigerArticle(void* ARecord) override;
};

// The generation value fits the kind of generation (a subject, 1 or 2, or
// 0); otherwise the part is no longer generated.
class TVerificateurGenerationAutomatiqueDePartieDeClasse : public TVerificationArticleTrvCorrectionModification {
  MK_CLASSE(TVerificateurGenerationAutomatiqueDePartieDeClasse);

 public:
  void Tester(uint32_t ANumeroArticle, IOptionsVerification* AOptions, IPtr<IErreur>& AErreur) override;
  void CorrigerArticle(void* ARecord) override;
};

// When pupils are managed one by one, two parts of a class that share a
// pupil are linked by an obligatory link (a GAEV part is not compared with
// its own partition). The first correction links them; a later one deletes
// the part.
class TVerificateurLiensSiEleveCommunDePartieDeClasse : public TVerificationArticleTrv {
  MK_CLASSE(TVerificateurLiensSiEleveCommunDePartieDeClasse);

 public:
  void Tester(uint32_t ANumeroArticle, IOptionsVerification* AOptions, IPtr<IErreur>& AErreur) override;
  void Corriger(uint32_t ANumeroArticle, IOptionsVerification* AOptions, IPtr<IErreur>& AErreur) override;

  TypeEnsembleCardinal FPartiesMalLiees;
  // Not owned, may be nil: the parts found at fault are added to it.
  TArrayOfNumero* TableauPartiesConcernees = nullptr;
};

// A GAEV part is linked, obligatorily, to every part of its class outside
// its partition and to none of its partition. The first correction makes
// and removes links; a later one deletes the part.
class TVerificateurLiensPartiesDeClasseGAEV : public TVerificationArticleTrv {
  MK_CLASSE(TVerificateurLiensPartiesDeClasseGAEV);

 public:
  void Tester(uint32_t ANumeroArticle, IOptionsVerification* AOptions, IPtr<IErreur>& AErreur) override;
  void Corriger(uint32_t ANumeroArticle, IOptionsVerification* AOptions, IPtr<IErreur>& AErreur) override;

  TypeEnsembleCardinal FPartiesManqueLien;
  TypeEnsembleCardinal FPartiesLienPasObliogatoire;
  TypeEnsembleCardinal FPartiesAvecLiensEnTrop;
};

// Both parts of a link belong to one class; otherwise the link is deleted.
class TVerificateurClasseDesPartiesDeRelationPartiesDeClasse : public TVerificationArticleTrvCorrectionSuppression {
  MK_CLASSE(TVerificateurClasseDesPartiesDeRelationPartiesDeClasse);

 public:
  void Tester(uint32_t ANumeroArticle, IOptionsVerification* AOptions, IPtr<IErreur>& AErreur) override;
};

// A link (p, q) has its reciprocal (q, p) with the same two flags: the
// first correction makes it or aligns its flags; a later one deletes the
// link.
class TVerificateurReciproqueDeRelationPartiesDeClasse : public TVerificationArticleTrv {
  MK_CLASSE(TVerificateurReciproqueDeRelationPartiesDeClasse);

 public:
  void Tester(uint32_t ANumeroArticle, IOptionsVerification* AOptions, IPtr<IErreur>& AErreur) override;
  void Corriger(uint32_t ANumeroArticle, IOptionsVerification* AOptions, IPtr<IErreur>& AErreur) override;

  uint32_t FNumeroReciproque = 0;
  bool FObligatoireDiffere = false;
  bool FCreationManuelleDiffere = false;
};

// A generation value that names nothing: the part is no longer generated
// (kind GAPAucun, value 0), written straight into the table; "Modification
// article effectuée", or "Modification article impossible" (standard form).
class TCorrecteurValeurGenerationDePartieDeClasse : public TCorrecteurArticle {
  MK_CLASSE(TCorrecteurValeurGenerationDePartieDeClasse);

 public:
  using TCorrecteurArticle::TCorrecteurArticle;
  void Corriger(uint32_t ANumeroArticle, IPtr<IErreur>& AErreur) override;
};

class TVerificateurPartieDeClasse : public TClasseNonInstanciable {
 public:
  // Runs the shared-pupils check alone, correcting, on every class part of
  // the base; its accounts go under AErreurMere (made when nil and
  // something is said). When APartiesConcernees is given, every part found
  // at fault is added to it.
  static void VerifierLiensSiEleveCommunEntreParties(TBaseXiTrv* ABaseXi, IPtr<IErreur>& AErreurMere,
                                                     TArrayOfNumero* APartiesConcernees);
};

// Registers the checks and the corrector above under their class names.
void EnregistrerVerificationsPartiesDeClasse();
