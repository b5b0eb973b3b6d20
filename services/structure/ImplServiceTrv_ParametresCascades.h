#pragma once
// The settings services whose changes rework rows of other tables besides
// their block: pupils' absences (templates for an unknown reason named by
// their rows; forbidding open absences rewrites every teacher profile and
// closes the open absences), contact (the telephone prefix, optionally
// carried over to every stored mobile number) and marking (the general
// average, copied to every report-card model; mask 8). Each change that
// touches more than the block runs in one transaction of the base: a
// failure part-way leaves the block and the rows as they were, and goes on
// to the caller. The frame is the settings services'
// (ImplServiceTrv_Parametres.h). Main thread only.
#include "services/interfaces/ServiceTrv_ParametresAbsence.h"
#include "services/interfaces/ServiceTrv_ParametresContact.h"
#include "services/interfaces/ServiceTrv_ParametresNotation.h"
#include "services/structure/ImplServiceTrv_Parametres.h"

class TParametresAbsenceEleve;
class TParametresContact;
class TParametresNotation;
struct TypeModelesMotifInconnu;

// The template numbers travel as row numbers (translated for a remote
// caller); the block keeps the rows' idents.
class TServiceParametresAbsenceEleve final : public TServiceLocal, public IServiceParametresAbsence {
  MK_DECLARER_SERVICE_PARAMETRES(TServiceParametresAbsenceEleve, TParametresAbsenceEleve)
  void ModifierDemiJourneeBruteBulletin(bool ADemiJourneeBruteBulletin) override;
  void ModifierReglementAbsenceAuto(bool AReglementAbsenceAuto) override;
  // The member becomes the ident of the letter-type (or SMS-type) row, 0 for
  // 0; the three others are kept. A number without row raises the table's
  // missing-article error and changes nothing.
  void ModifierLettreTypeAbsenceDeMotifInconnu(uint32_t ANumeroLettreType) override;
  void ModifierLettreTypeRetardDeMotifInconnu(uint32_t ANumeroLettreType) override;
  void ModifierSMSTypeAbsenceDeMotifInconnu(uint32_t ANumeroSMSType) override;
  void ModifierSMSTypeRetardDeMotifInconnu(uint32_t ANumeroSMSType) override;
  void ModifierPriseEnCompteCoursCalculDansDJ(bool APriseEnCompteCoursCalculDansDJ) override;
  // In one transaction: the block's flag; every teacher profile, in
  // ascending number order, with the open-absence permission set to the
  // value in both the teaching and the internet modes, through
  // IServiceAutorisationProfesseur.ModifierSurModele; then, when open
  // absences are now forbidden, every absence whose end is open closed at
  // place 0 through IServiceAbsenceEleve.Fermer, in ascending number order
  // (both services on the base object's list).
  void ModifierSaisieAbsOuverteAutorisee(bool ASaisieAbsOuverteAutorisee) override;
  void ModifierDureeRetardDefaut(uint32_t ADureeRetardDefaut) override;
  void ModifierAutorisationProfASupprimerAbsenceVS(bool AAutoriser) override;
  void ModifierSaisieAbsDElevesEnStageAutorise(bool AValeur) override;
  void ModifierPriseEnCompteAbsSaisieDElevesEnStageDansCalculDJ(bool AValeur) override;

 private:
  // The unknown-reason templates with AMembre := the ident of ANumero in
  // ATable (0 for 0), passed back whole.
  void ChangerModeleMotifInconnu(TXiClientServeur_& ATable, uint32_t ANumero,
                                 uint32_t TypeModelesMotifInconnu::*AMembre);
};

class TServiceParametresContact final : public TServiceLocal, public IServiceParametresContact {
  MK_DECLARER_SERVICE_PARAMETRES(TServiceParametresContact, TParametresContact)
  // In one transaction: with AMiseAjourDonnees, every mobile dialling code
  // equal to the block's current prefix becomes the new one
  // (IServiceCoordonnees on the service's own list, OOT_AnnulerSiErreur);
  // then the block's prefix.
  void ModifierIndicatifTelephonique(const Chaine& AIndicatifTelephonique, bool AMiseAjourDonnees) override;
};

// Registered with the mask 8 (client kind 8 only).
class TServiceParametresNotation final : public TServiceLocal, public IServiceParametresNotation {
  MK_DECLARER_SERVICE_PARAMETRES(TServiceParametresNotation, TParametresNotation)
  void ModifierGenreHyperNoteParDefaut(TypeGenreHyperNote AGenre) override;
  void ModifierEcartHyperNoteHaut(uint32_t AEcart) override;
  void ModifierEcartHyperNoteBas(uint32_t AEcart) override;
  void ModifierResultatAfficherRegroupement(bool AAfficher) override;
  void ModifierNotationParDefaut(TypeGenreNotation ANotationParDefaut) override;
  void ModifierBaremeServiceNotation(uint32_t ABaremeServiceNotation) override;
  void ModifierAfficherMoyenneAnnuelleDesServices(bool AAfficher) override;
  void ModifierAfficherMoyenneGeneraleSuiviPluriannuel(bool AAfficher) override;
  void ModifierAfficherAbbreviationNiveauDAcquisition(bool AAfficher) override;
  // One of the seven lengths replaced, the seven passed together; a kind
  // outside the seven raises ERangeError and changes nothing.
  void ModifierTailleMaxAppreciation(TypeGenreAppreciation AGenreAppreciation, uint32_t ATailleMax) override;
  // In one transaction: the block's flag, then every report-card model, in
  // ascending number order, rewritten through its table with the block's
  // value.
  void ModifierAfficherMoyenneGenerale(bool AAfficher) override;
};
