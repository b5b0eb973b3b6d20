#pragma once
// The guardians of the pupils. A guardian row keeps its identity and family
// data; its contact row and its own, workspace and CAS credentials are rows
// of the contact and credentials services, which alone change them: the
// guardian holds their numbers, gets a contact row on the first contact
// change that needs one, and default own and workspace credentials
// whenever it lacks them. Two guardians never share names, civility and
// first address line. Logins and passwords reach the service as the
// hexadecimal text of their scrambled fields and are never put in a
// journal, a trace or a message. Deletion hands every row that names the
// guardian to its service, then deletes the guardian, then its contact row
// and credentials, in one transaction. Plain registration, mask 10. Main
// thread only.
#include <functional>

#include "foundation/TypeEnsemble.h"
#include "services/framework/ServiceLocal.h"
#include "services/interfaces/ServiceTrv_Responsable.h"

class IServiceCoordonnees;
class TXiResponsable;
struct TypeLoginCrypte;
struct TypeMotDePasseCrypte;

class TServiceResponsable final : public TServiceLocal, public IServiceResponsable {
  MK_CLASSE(TServiceResponsable);

 public:
  TServiceResponsable(TListeProxiesServicesInvocables* AListe, TBaseXi* ABase, TNetBase* ANetBase);

  void EnregistrerProxies() override;

  // ---- Creation, whole-row changes, identity and record fields
  void Creer(const Chaine& ANom, const Chaine& APrenoms, const Chaine& AAdresse1, uint32_t ANumeroCivilite, uint32_t& ANumeroCree) override;
  void CreerAvecInfosComplet(const Chaine& ANom, const Chaine& APrenoms, uint32_t ANumeroSituation, uint32_t ANumeroCivilite, uint32_t ANumeroProfession, uint32_t AIdPrv, bool AEstDelegue, bool ADestinataireInfosGenerales, uint32_t ANbEnfantsACharge, uint32_t ANbEnfantsSecondDegre, uint32_t ANbEnfantsEtablissement, TypeCoordonnees& ACoordonnees, TypeAuthentifiant& AAuthentifiant, TypeAuthentifiant& AAuthentifiantENT, uint32_t& ANumeroCree) override;
  void CreerAvecInfosCompletAuthDefaut(const Chaine& ANom, const Chaine& APrenoms, uint32_t ANumeroSituation, uint32_t ANumeroCivilite, uint32_t ANumeroProfession, uint32_t AIdPrv, bool AEstDelegue, bool ADestinataireInfosGenerales, uint32_t ANbEnfantsACharge, uint32_t ANbEnfantsSecondDegre, uint32_t ANbEnfantsEtablissement, TypeCoordonnees& ACoordonnees, uint32_t& ANumeroCree) override;
  void ModifierSurModele(uint32_t ANumeroResponsable, TypeResponsable& AResponsable) override;
  void ModifierSurModeleAvecCoordonnees(uint32_t ANumeroResponsable, TypeResponsable& AResponsable, TypeCoordonnees& ACoordonnees) override;
  MK_OPERATIONS_GENEREES(TServiceResponsable);
  void ModifierCivilite(uint32_t ANumeroResponsable, uint32_t ANumeroCivilite) override;
  void ModifierSituation(uint32_t ANumeroResponsable, uint32_t ANumeroSituation) override;
  void ModifierProfession(uint32_t ANumeroResponsable, uint32_t ANumeroProfession) override;

  // ---- Contact details (the contact row created on first need)
  void ModifierAdresse1(uint32_t ANumeroResponsable, const Chaine& AAdresse1) override;
  void ModifierAdresse2(uint32_t ANumeroResponsable, const Chaine& AAdresse2) override;
  void ModifierAdresse3(uint32_t ANumeroResponsable, const Chaine& AAdresse3) override;
  void ModifierAdresse4(uint32_t ANumeroResponsable, const Chaine& AAdresse4) override;
  void ModifierCodePostal(uint32_t ANumeroResponsable, const Chaine& ACodePostal) override;
  void ModifierVille(uint32_t ANumeroResponsable, uint32_t ANumeroVille) override;
  void ModifierPays(uint32_t ANumeroResponsable, uint32_t ANumeroPays) override;
  void ModifierEmail(uint32_t ANumeroResponsable, const Chaine& AEmail, bool ACorrDefautEmailAutorise) override;
  void ModifierTelephoneFixe(uint32_t ANumeroResponsable, const Chaine& ATelephoneFixe) override;
  void ModifierTelephonePortable(uint32_t ANumeroResponsable, const Chaine& ATelephonePortable) override;
  void ModifierIndicatif(uint32_t ANumeroResponsable, const Chaine& AAIndicatif) override;
  void ModifierTelephoneBureau(uint32_t ANumeroResponsable, const Chaine& ATelephoneBureau) override;
  void ModifierAdressePrivee(uint32_t ANumeroResponsable, bool AAdressePrivee) override;
  void ModifierAutorisationEmail(uint32_t ANumeroResponsable, bool AAutorisationEmail) override;
  void ModifierAutorisationSMS(uint32_t ANumeroResponsable, bool AAutorisationSMS) override;
  void ModifierAutorisationCourrierPapier(uint32_t ANumeroResponsable, bool AAutorisationCourrierPapier) override;
  IPtr<IResultat> ModifierAutorisationCourrierPapierTableau(TOpenArray<uint32_t> ATableauResponsables, bool AAutorisationCourrierPapier, TypeOptionOperationTableau AOption) override;
  void ModifierCoordonnees(uint32_t ANumeroResponsable, uint32_t ANumeroCoordonnees, bool AAvecSuppression) override;

  // ---- Credentials
  IPtr<IResultat> ModifierLogin(uint32_t ANumeroResponsable, const Chaine& ALogin) override;
  IPtr<IResultat> ModifierLoginSelonModeTableau(TOpenArray<uint32_t> ATableauResponsables, TypeModeCalculLogin AMode, TypeOptionOperationTableau AOption) override;
  IPtr<IResultat> ModifierMotDePasse(uint32_t ANumeroResponsable, const Chaine& AMotDePasse, bool AMasquerMotDePasse) override;
  IPtr<IResultat> ModifierMotDePasseAleatoireTableau(TOpenArray<uint32_t> ATableauResponsables, TypeOptionOperationTableau AOption) override;
  IPtr<IResultat> ModifierLoginENT(uint32_t ANumeroResponsable, const Chaine& ALoginENT) override;
  IPtr<IResultat> ModifierLoginENTTableau(TOpenArray<uint32_t> ATableauResponsables, TypeOptionOperationTableau AOption) override;
  IPtr<IResultat> ModifierLoginCAS(uint32_t ANumeroResponsable, const Chaine& ALoginCAS) override;
  void AffecterAuthentifiantInitialDeGenre(uint32_t ANumeroResponsable, TypeGenreAuthentifiant AGenreAuthentifiant) override;
  void AffecterAuthentifiantParDefaut(uint32_t ANumeroResponsable) override;
  void AffecterAuthentifiantENTParDefaut(uint32_t ANumeroResponsable) override;
  void AffecterAuthentifiantCASParDefaut(uint32_t ANumeroResponsable) override;
  void ModifierAuthentifiant(uint32_t ANumeroResponsable, TypeAuthentifiant& AAuthentifiant, bool AActualiserDate) override;
  void ModifierAuthentifiantENT(uint32_t ANumeroResponsable, TypeAuthentifiant& AAuthentifiantENT, bool AActualiserDate) override;
  void ModifierAuthentifiantCAS(uint32_t ANumeroResponsable, TypeAuthentifiant& AAuthentifiantCAS, bool AActualiserDate) override;

  // ---- Delegates, general information, private id and SMS recipients
  IPtr<IResultat> ModifierEstDelegueTableau(TOpenArray<uint32_t> ATableauResponsables, bool AEstDelegue, TypeOptionOperationTableau AOption) override;
  IPtr<IResultat> ModifierDestinataireInfosGeneralesTableau(TOpenArray<uint32_t> ATableauResponsables, bool ADestinataireInfosGenerales, TypeOptionOperationTableau AOption) override;
  void EnleverContraintesDelegue(uint32_t ANumeroResponsable, bool ALaisserDansAnciensConseils) override;
  void ChangerStatutDelegue(uint32_t ANumeroResponsable, bool AEstDelegue, bool AGestionParEleve, bool ALaisserDansAnciensConseils) override;
  IPtr<IResultat> ChangerStatutDelegueTableau(TOpenArray<uint32_t> ATableauResponsables, bool AEstDelegue, bool AGestionParEleve, bool ALaisserDansAnciensConseils, TypeOptionOperationTableau AOption) override;
  void ReserverIdPrvSiNonAttribue(uint32_t ANumeroResponsable, uint32_t& AIdPrvTrouve) override;
  void ReinitialiserDestinatairesSMS() override;
  void ReinitialiserDestinatairesSMSPourResponsablesDEleves(TOpenArray<uint32_t> ATableauEleves) override;
  void ReinitialiserDestinatairesSMSPourResponsables(TOpenArray<uint32_t> ATableauResponsables) override;

  // ---- Deletion
  IPtr<IResultat> SupprimerNonDeleguesSansEleve(TypeOptionOperationTableau AOption) override;
  void Supprimer(uint32_t ANumeroResponsable) override;

 protected:
  bool ChercherInterface(const TGUID& AIID, void** AObj) override;

 private:
  TXiResponsable& Xi() const;
  TypeResponsable Lire(uint32_t ANumeroResponsable) const;

  // ---- Identity
  // "Modification impossible" when another guardian than ANumeroResponsable
  // (0: any) has the record's names, civility and that first address line.
  void VerifierIdentite(const TypeResponsable& AResponsable, const Chaine& AAdresse1,
                        uint32_t ANumeroResponsable) const;
  // The first address line of the contact row (empty when there is none).
  Chaine Adresse1De(uint32_t ANumeroCoordonnees) const;
  // The full creations: the record, its contact row and, when given, its
  // two credentials created, checked, completed and written.
  void CreerComplet(const Chaine& ANom, const Chaine& APrenoms, uint32_t ANumeroSituation, uint32_t ANumeroCivilite,
                    uint32_t ANumeroProfession, uint32_t AIdPrv, bool AEstDelegue, bool ADestinataireInfosGenerales,
                    uint32_t ANbEnfantsACharge, uint32_t ANbEnfantsSecondDegre, uint32_t ANbEnfantsEtablissement,
                    TypeCoordonnees& ACoordonnees, TypeAuthentifiant* AAuthentifiant,
                    TypeAuthentifiant* AAuthentifiantENT, uint32_t& ANumeroCree);

  // ---- Contact details
  // In one transaction: AExistant (contact service, row) on the guardian's
  // live contact row; otherwise a contact row of the defaults completed by
  // ANouveau created and stored in the guardian.
  void ModifierContact(uint32_t ANumeroResponsable,
                       const std::function<void(IServiceCoordonnees&, uint32_t)>& AExistant,
                       const std::function<void(TypeCoordonnees&)>& ANouveau);

  // ---- Credentials
  // A default credential of the genre (own or workspace) for the guardian
  // named in the record; ANumeroResponsable (0 on creation) may keep a
  // login it already holds.
  TypeAuthentifiant AuthentifiantParDefaut(const TypeResponsable& AResponsable, TypeGenreAuthentifiant AGenre,
                                           uint32_t ANumeroResponsable);
  // The own and workspace credentials the record does not designate
  // created with their defaults; a CAS number that designates no row
  // cleared. The record itself is not written.
  void Completer(TypeResponsable& AResponsable, uint32_t ANumeroResponsable);
  void ModifierLoginPropre(uint32_t ANumeroResponsable, const TypeLoginCrypte& ALogin);
  void ModifierMotDePassePropre(uint32_t ANumeroResponsable, const TypeMotDePasseCrypte& AMotDePasse,
                                bool AMasquerMotDePasse);
  void ModifierLoginENTInterne(uint32_t ANumeroResponsable, const TypeLoginCrypte& ALogin);
  // The guardian's live CAS credential deleted (the credentials service
  // clears the guardian's CAS number first).
  void SupprimerCAS(uint32_t ANumeroResponsable);

  // ---- SMS recipients
  // The SMS consent recomputed from the pupils' relations and the mobile
  // numbers, for every guardian (nil) or for those of *ARestriction only.
  void ReinitialiserDestinatairesSMSDe(const TypeEnsembleCardinal* ARestriction);
};
