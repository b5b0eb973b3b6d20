#pragma once
// The school layer's business checks of the internships and of school life.
// An internship must concern a pupil who belongs, during the school year,
// to a class or group its session is open to (else the session is opened
// to the pupil's last class of the year, or, without class, the internship
// goes), and each of its date ranges must fall where the pupil belongs to
// one of the session's resources (the others are removed); a follow-up of
// an internship names a live letter template or none. Every absence,
// boarding absence, validated meal absence and lateness has its follow-up
// row, made when missing; every punishment has a scheduled session, made
// when missing. The corrections go through the services of the verified
// base's list. Main thread only.
#include <cstdint>
#include <map>

#include "foundation/TypeEnsemble.h"
#include "verification/VerificationUnitaire.h"

class IServiceRelationSessionDeStageRessource;
class IServiceStage;
class TBaseXi;
enum TypeGenreAbsenceRetard : uint8_t;

namespace VerificateurTrv_Stage {

// The internship service, and the service opening sessions to resources,
// of a base's list; nil when the base has none.
IPtr<IServiceStage> ServiceStage(TBaseXi* ABaseXi);
IPtr<IServiceRelationSessionDeStageRessource> ServiceRelationSessionDeStageRessource(TBaseXi* ABaseXi);

}  // namespace VerificateurTrv_Stage

// "L'élève %s n'est présent dans aucune des ressources de la session %s du
// stage." when the pupil belongs over the school year to none of the groups,
// then classes, the session is open to. The correction opens the session to
// the pupil's class that ends last in the year ("La classe %s a été ajoutée
// à la session %s du stage.", or "...n'a pas été ajoutée..." when refused);
// without class, the internship is deleted ("Suppression du stage car
// l'élève %s n'a pas de classe.", or "La suppresion du stage n'a pu être
// effectuée.") and the checks of the article stop. A refused opening also
// stops them: the fault stays reported, never retried in a loop.
class TVerificateurElevePresentRessourceSession : public TVerificationArticleTrv {
  MK_CLASSE(TVerificateurElevePresentRessourceSession);

 public:
  void Tester(uint32_t ANumeroArticle, IOptionsVerification* AOptions, IPtr<IErreur>& AErreur) override;
  void Corriger(uint32_t ANumeroArticle, IOptionsVerification* AOptions, IPtr<IErreur>& AErreur) override;

 private:
  Chaine FChaineEleve;
  Chaine FChaineSession;
  uint32_t FNumeroClasseAAjouter = 0;
  uint32_t FNumeroSessionAModifier = 0;
};

// "Il n'y a pas de ressource liée à l'élève %s dans les dates du stage" when
// a date range of the internship, not wholly before the school year, falls
// where the pupil belongs to no resource of the session; the correction
// keeps the other ranges ("Suppression des dates du stage incohérentes").
class TVerificateurCoherenceStageClasseEtGroupe : public TVerificationArticleTrv {
  MK_CLASSE(TVerificateurCoherenceStageClasseEtGroupe);

 public:
  void Tester(uint32_t ANumeroArticle, IOptionsVerification* AOptions, IPtr<IErreur>& AErreur) override;
  void Corriger(uint32_t ANumeroArticle, IOptionsVerification* AOptions, IPtr<IErreur>& AErreur) override;

 private:
  // The incoherent date ranges of each internship found at fault and not
  // corrected yet.
  std::map<uint32_t, TypeEnsembleCardinal> FDatesStageParStage;
};

// "NumeroLettreType incorrect" when the follow-up names a template (neither
// 0 nor 4294967295) that no longer exists; the correction clears it.
class TVerificateurLettreTypeDeSuiviStage : public TVerificationArticleTrvCorrectionModification {
  MK_CLASSE(TVerificateurLettreTypeDeSuiviStage);

 public:
  void Tester(uint32_t ANumeroArticle, IOptionsVerification* AOptions, IPtr<IErreur>& AErreur) override;
  void CorrigerArticle(void* ARecord) override;
};

// The follow-up row (the element's row without sending medium) of an
// absence, a lateness, a validated meal absence or a boarding absence:
// "Suivi ... manquant" when missing; the correction makes it with the
// follow-up table's defaults through the service, and the element is
// tested again; a refused creation stops the element's checks.
class TVerificateurSuivisAbsenceRetard_ : public TVerificationArticleTrv {
  MK_CLASSE(TVerificateurSuivisAbsenceRetard_);

 public:
  void Tester(uint32_t ANumeroArticle, IOptionsVerification* AOptions, IPtr<IErreur>& AErreur) override;
  void Corriger(uint32_t ANumeroArticle, IOptionsVerification* AOptions, IPtr<IErreur>& AErreur) override;

 protected:
  virtual TypeGenreAbsenceRetard Genre() const = 0;
  virtual Chaine Message() const = 0;
  // Whether the element must have a follow-up row.
  virtual bool Concerne(uint32_t) { return true; }
};

class TVerificateurSuivisDAbsenceEleve : public TVerificateurSuivisAbsenceRetard_ {
  MK_CLASSE(TVerificateurSuivisDAbsenceEleve);

 protected:
  TypeGenreAbsenceRetard Genre() const override;
  Chaine Message() const override;
};

class TVerificateurSuivisDeRetard : public TVerificateurSuivisAbsenceRetard_ {
  MK_CLASSE(TVerificateurSuivisDeRetard);

 protected:
  TypeGenreAbsenceRetard Genre() const override;
  Chaine Message() const override;
};

// Only a meal absence validated for lunch or dinner has a follow-up row.
class TVerificateurSuivisDAbsenceRepas : public TVerificateurSuivisAbsenceRetard_ {
  MK_CLASSE(TVerificateurSuivisDAbsenceRepas);

 protected:
  TypeGenreAbsenceRetard Genre() const override;
  Chaine Message() const override;
  bool Concerne(uint32_t ANumeroArticle) override;
};

class TVerificateurSuivisDAbsenceInternat : public TVerificateurSuivisAbsenceRetard_ {
  MK_CLASSE(TVerificateurSuivisDAbsenceInternat);

 protected:
  TypeGenreAbsenceRetard Genre() const override;
  Chaine Message() const override;
};

// "Vérification Punition : programmationPunition manquante numéro <n>" when
// the punishment has no scheduled session; the correction stops and makes
// one with the table's defaults through the service (a refusal leaves the
// fault for the next verification).
class TVerificateurProgrammationPunitionDePunition : public TVerificationArticleTrv {
  MK_CLASSE(TVerificateurProgrammationPunitionDePunition);

 public:
  void Tester(uint32_t ANumeroArticle, IOptionsVerification* AOptions, IPtr<IErreur>& AErreur) override;
  void Corriger(uint32_t ANumeroArticle, IOptionsVerification* AOptions, IPtr<IErreur>& AErreur) override;
};

// Registers these checks under their class names (TRegistreVerification).
void EnregistrerVerificationsStagesVieScolaire();
