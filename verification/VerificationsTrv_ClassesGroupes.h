#pragma once
// The school layer's business checks of the structure tables: classes
// (historic duplicates, calendar, a name free of outer blanks), groups
// (contract, the two names free of outer blanks, class parts linked to one
// another), the components of groups (genre, GAEV status), and the two own
// correctors of the class tables (constraints of a class, level of a
// historic class). The name checks are the shape of FormeCleSansEspaces.h
// over the accesses registered here ("Classe", "GroupeNomQEL",
// "GroupeNomVIRAMEL"). A check is owned by the table verifier it is added
// to. Main thread only.
#include <cstdint>

#include "foundation/ClasseFinalisable.h"
#include "foundation/TypeEnsemble.h"
#include "verification/CorrecteurArticle.h"
#include "verification/VerificationUnitaire.h"

class TArrayOfNumero;
class TBaseXiTrv;

// "Erreur doublon sur le nom classe historique/classe" (standard form) when
// a historic class bears the class's name, ignoring case and diacritics.
// No correction.
class TVerificateurUniciteFonctionnelleDeClasse : public TVerificationArticleTrv {
  MK_CLASSE(TVerificateurUniciteFonctionnelleDeClasse);

 public:
  void Tester(uint32_t ANumeroArticle, IOptionsVerification* AOptions, IPtr<IErreur>& AErreur) override;
};

// The calendar of a class (the built-in empty class is not examined): a
// number that names no calendar, or 0 while the base has calendars, is
// replaced by the first calendar in rank order (0 when none).
class TVerificateurCalendrierDeClasse : public TVerificationArticleTrvCorrectionModification {
  MK_CLASSE(TVerificateurCalendrierDeClasse);

 public:
  void Tester(uint32_t ANumeroArticle, IOptionsVerification* AOptions, IPtr<IErreur>& AErreur) override;
  void CorrigerArticle(void* ARecord) override;
};

// The contract of a group must agree with the GEP divisions of its
// classes; the record takes the expected one (unless that is the table's
// built-in contract).
class TVerificateurValiditeContratDeGroupe : public TVerificationArticleTrvCorrectionModification {
  MK_CLASSE(TVerificateurValiditeContratDeGroupe);

 public:
  void Tester(uint32_t ANumeroArticle, IOptionsVerification* AOptions, IPtr<IErreur>& AErreur) override;
  void CorrigerArticle(void* ARecord) override;

  uint32_t FNumeroContrat = 0;
};

// A group must not hold two class parts linked to one another: the first
// of each linked pair leaves the group (and its normal courses); then the
// group is tested again. A later correction only stops.
class TVerificateurLiensPartiesDeGroupe : public TVerificationArticleTrv {
  MK_CLASSE(TVerificateurLiensPartiesDeGroupe);

 public:
  void Tester(uint32_t ANumeroArticle, IOptionsVerification* AOptions, IPtr<IErreur>& AErreur) override;
  void Corriger(uint32_t ANumeroArticle, IOptionsVerification* AOptions, IPtr<IErreur>& AErreur) override;

  TypeEnsembleCardinal FPartiesAVirer;
  // Not owned, may be nil: the groups corrected are added to it.
  TArrayOfNumero* TableauGroupeConcernes = nullptr;
};

// A component of a group is a class or a class part; any other genre
// deletes the link.
class TVerificateurGenreComposanteDeRelationGroupeComposante : public TVerificationArticleTrvCorrectionSuppression {
  MK_CLASSE(TVerificateurGenreComposanteDeRelationGroupeComposante);

 public:
  void Tester(uint32_t ANumeroArticle, IOptionsVerification* AOptions, IPtr<IErreur>& AErreur) override;
};

// A GAEV group (one that holds a GAEV part) holds GAEV components only
// (standard form). The correction only stops.
class TVerificateurNonMixitudeGAEVGroupe : public TVerificationArticleTrv {
  MK_CLASSE(TVerificateurNonMixitudeGAEVGroupe);

 public:
  void Tester(uint32_t ANumeroArticle, IOptionsVerification* AOptions, IPtr<IErreur>& AErreur) override;
  void Corriger(uint32_t ANumeroArticle, IOptionsVerification* AOptions, IPtr<IErreur>& AErreur) override;
};

class TVerificateurGroupe : public TClasseNonInstanciable {
 public:
  // Runs the linked-parts check alone, correcting, on every group of the
  // base; its accounts go under AErreurMere (made when nil and something
  // is said). When AGroupeConcernes is given, every group corrected is
  // added to it.
  static void VerifierLiensPartiesDeGroupe(TBaseXiTrv* ABaseXi, IPtr<IErreur>& AErreurMere,
                                           TArrayOfNumero* AGroupeConcernes);
};

// The constraints of a class that name no constraints row: the class is
// given a new default constraints row (IServiceClasse.AffecterContraintesInitiales
// of the verified base). "Modification article effectuée", or "Modification
// article impossible" when the service refuses (standard form).
class TCorrecteurContraintesDeClasse : public TCorrecteurArticle {
  MK_CLASSE(TCorrecteurContraintesDeClasse);

 public:
  using TCorrecteurArticle::TCorrecteurArticle;
  void Corriger(uint32_t ANumeroArticle, IPtr<IErreur>& AErreur) override;
};

// The level of a historic class that names no level. The table does not
// take 0 for it, so the class is given the level its history rows share
// (each year's row keeps the level of that year), or, when no row refers
// to it, is deleted; a class its rows keep but tell no level of stays, with
// the refusal as the account ("Modification article effectuée",
// "Suppression article effectuée", "Modification article impossible (%s)",
// standard form).
class TCorrecteurNiveauDeClasseHistorique : public TCorrecteurArticle {
  MK_CLASSE(TCorrecteurNiveauDeClasseHistorique);

 public:
  using TCorrecteurArticle::TCorrecteurArticle;
  void Corriger(uint32_t ANumeroArticle, IPtr<IErreur>& AErreur) override;
};

// Registers the checks and correctors above under their class names and
// the key accesses of classes and groups (TRegistreVerification,
// TFormeCleSansEspaces), with the shape itself.
void EnregistrerVerificationsClassesGroupes();
