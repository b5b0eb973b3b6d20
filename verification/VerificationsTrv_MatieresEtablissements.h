#pragma once
// The school layer's business checks of the subjects (TXiMatiere), of the
// establishments of the base (TXiEtablissementBase) and of the exam series
// (TXiExamenScolaire), the own reference corrector of a base
// establishment's establishment, and the small service calls that the
// checks of the administrative-import subjects and of the rooms make. Every
// repair goes through a service of the verified base's list; a refusal is
// an answer of the check, never the end of the verification. A check is
// owned by the table verifier it is added to. Main thread only.
#include <cstdint>

#include "verification/CorrecteurArticle.h"
#include "verification/VerificationUnitaire.h"

class TBaseXi;

namespace VerificateurTrv_Matiere {

// IServiceMatiereGEP Supprimer, ModifierCode, ModifierLibelle on the service
// of ABase's list; False when the call raised (or the list has no such
// service).
bool SupprimerMatiereGEP(TBaseXi& ABase, uint32_t ANumeroMatiereGEP, bool ADeleteRelationGEP);
bool ModifierCodeMatiereGEP(TBaseXi& ABase, uint32_t ANumeroMatiereGEP, const Chaine& ACode);
bool ModifierLibelleMatiereGEP(TBaseXi& ABase, uint32_t ANumeroMatiereGEP, const Chaine& ALibelle);

}  // namespace VerificateurTrv_Matiere

namespace VerificateurTrv_SaisiePrecision {

// IServiceSalle Supprimer and ModifierNom, likewise.
bool SupprimerSalle(TBaseXi& ABase, uint32_t ANumeroSalle);
bool ModifierNomSalle(TBaseXi& ABase, uint32_t ANumeroSalle, const Chaine& ANom);

}  // namespace VerificateurTrv_SaisiePrecision

// "NumeroMetaMatiere incorrect" for a subject (but the table's blank one)
// whose meta-subject number names no row (0, no meta-subject, passes); the
// correction gives it the default
// meta-subject of its label in yellow (IServiceMatiere.
// AffecterMetaMatiereParDefaut), then stops the article's checks, refused
// or not.
class TVerificateurMetaMatiereDeMatiere : public TVerificationArticleTrv {
  MK_CLASSE(TVerificateurMetaMatiereDeMatiere);

 public:
  void Tester(uint32_t ANumeroArticle, IOptionsVerification* AOptions, IPtr<IErreur>& AErreur) override;
  void Corriger(uint32_t ANumeroArticle, IOptionsVerification* AOptions, IPtr<IErreur>& AErreur) override;
};

// The corrector of NumeroEtablissement: a new establishment without name,
// national number or use (IServiceEtablissement.Creer) becomes the base
// establishment's (IServiceEtablissementBase.ModifierEtablissement).
// "Modification article effectuée", or "Modification article impossible"
// when either call is refused, in the corrector's standard form.
class TCorrecteurEtablissementDEtablissementBase : public TCorrecteurArticle {
  MK_CLASSE(TCorrecteurEtablissementDEtablissementBase);

 public:
  using TCorrecteurArticle::TCorrecteurArticle;
  void Corriger(uint32_t ANumeroArticle, IPtr<IErreur>& AErreur) override;
};

// "Aucun établissement principal" on every base establishment while none
// has the principal rank. With a single base establishment the correction
// promotes it (IServiceEtablissementBase.ModifierRang) and tests again, or
// stops on a refusal; with several it changes nothing and the article's
// loop ends: which one should lead is not the verification's to choose.
class TVerificateurPresenceEtablissementPrincipal : public TVerificationArticleTrv {
  MK_CLASSE(TVerificateurPresenceEtablissementPrincipal);

 public:
  void Tester(uint32_t ANumeroArticle, IOptionsVerification* AOptions, IPtr<IErreur>& AErreur) override;
  void Corriger(uint32_t ANumeroArticle, IOptionsVerification* AOptions, IPtr<IErreur>& AErreur) override;
};

namespace VerificateurTrv_ExamenScolaire {

// "Trop d'articles préexistants de type <origin> !" for an exam of a
// built-in origin (1 to 20) that another exam shares; the correction makes
// it a user exam (IServiceExamenScolaire.ModifierOrigineCreation), so the
// first of two examined gives way. A refusal (a protected built-in series)
// is reported and ends the article's loop. Registered under its unit's
// name and its own, the civilities' check being of the same name.
class TVerificateurDesOriginesCreationsUniques : public TVerificationArticleTrv {
  MK_CLASSE(TVerificateurDesOriginesCreationsUniques);

 public:
  void Tester(uint32_t ANumeroArticle, IOptionsVerification* AOptions, IPtr<IErreur>& AErreur) override;
  void Corriger(uint32_t ANumeroArticle, IOptionsVerification* AOptions, IPtr<IErreur>& AErreur) override;
};

}  // namespace VerificateurTrv_ExamenScolaire

// Registers the checks under their class names and the corrector
// (TRegistreVerification), and the subjects' table parts ("Matiere") of
// the key check shape (FormeCleSansEspaces.h) that the subjects' key
// check is declared with.
void EnregistrerVerificationsMatieresEtablissements();
