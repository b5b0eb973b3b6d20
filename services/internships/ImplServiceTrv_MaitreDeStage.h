#pragma once
// The internship masters of the companies, who sign in to the company space:
// their identity, what they receive, their contact details (a row of the
// contact table, created on the first contact change) and their three
// credentials (own, ENT, CAS), rows of the credentials table created and
// changed through IServiceAuthentifiant. Logins and passwords reach the
// service only as the hexadecimal text of their scrambled bytes and are
// neither journaled nor put in any message. Plain registration, mask 10. A
// deletion hands the dependent rows to their services in a fixed order, in
// one transaction. Main thread only.
#include <functional>

#include "services/framework/ServiceLocal.h"
#include "services/interfaces/ServiceTrv_MaitreDeStage.h"

class IServiceCoordonnees;
class TXiMaitreDeStage;
struct TypeLoginCrypte;
struct TypeMotDePasseCrypte;

class TServiceMaitreDeStage final : public TServiceLocal, public IServiceMaitreDeStage {
  MK_CLASSE(TServiceMaitreDeStage);

 public:
  TServiceMaitreDeStage(TListeProxiesServicesInvocables* AListe, TBaseXi* ABase, TNetBase* ANetBase);

  void EnregistrerProxies() override;

  // ---- Creation, in one transaction: the table's defaults with the given
  // fields, an own and an ENT credential generated for him (no CAS one),
  // then the row.
  // The contact details created first from ACoordonnees.
  void CreerAvecInfosCompletAuthDefaut(const Chaine& ANom, const Chaine& APrenoms, uint32_t ANumeroCivilite,
                                       uint32_t ANumeroFonctionEntreprise, uint32_t ANumeroEntreprise,
                                       bool ADestinataireBulletin, bool ADestinataireLettre,
                                       TypeCoordonnees& ACoordonnees, uint32_t& ANumeroCree) override;
  void Creer(uint32_t ANumeroEntreprise, const Chaine& ANom, const Chaine& APrenoms, uint32_t& ANumeroCree) override;

  // ---- Whole-row changes, in one transaction: his own credential replaced
  // by AAuthentifiant (or created from it), then as below.
  void ModifierSurModeleAvecCoordonneesEtAuthentifiant(uint32_t ANumeroMaitreDeStage, TypeMaitreDeStage& AMaitreDeStage,
                                                       TypeCoordonnees& ACoordonnees, TypeAuthentifiant& AAuthentifiant,
                                                       bool AActualiserDateAuthentifiant) override;
  // His contact details replaced by ACoordonnees (or created from them), then
  // the row replaced by the model, which keeps the stored Ident (and his CAS
  // credential when the model names no live one).
  void ModifierSurModeleAvecCoordonnees(uint32_t ANumeroMaitreDeStage, TypeMaitreDeStage& AMaitreDeStage,
                                        TypeCoordonnees& ACoordonnees) override;

  MK_OPERATIONS_GENEREES(TServiceMaitreDeStage);

  // ---- Contact fields: his contact row changed through its service, or,
  // when he has none, a new one holding only that value created and linked;
  // one transaction.
  // The e-mail with the default rule of the e-mail permission, on a new row
  // too.
  void ModifierEmail(uint32_t ANumeroMaitreDeStage, const Chaine& AEmail) override;
  void ModifierTelFixe(uint32_t ANumeroMaitreDeStage, const Chaine& ATelFixe) override;
  // The mobile's number, its stored prefix kept.
  void ModifierTelPort(uint32_t ANumeroMaitreDeStage, const Chaine& ATelPort) override;
  // The mobile's prefix, its stored number kept.
  void ModifierIndicatif(uint32_t ANumeroMaitreDeStage, const Chaine& AIndicatif) override;
  // The contact row's other telephone.
  void ModifierNumeroFax(uint32_t ANumeroMaitreDeStage, const Chaine& ANumeroFax) override;
  void ModifierSMSAutorise(uint32_t ANumeroMaitreDeStage, bool ASMSAutorise) override;
  void ModifierDestMail(uint32_t ANumeroMaitreDeStage, bool AEmailAutorise) override;

  // ---- Credentials. A malformed hexadecimal text raises EConvertError
  // before anything changes.
  // A new credential of the kind (none for CAS: his CAS number becomes 0),
  // his row written; the one his field held is left to its caller (the
  // credentials service calls this while it deletes it). EArgumentInvalide
  // for the grade book's kind, which masters do not hold.
  void AffecterAuthentifiantInitialDeGenre(uint32_t ANumeroMaitreDeStage,
                                           TypeGenreAuthentifiant AGenreAuthentifiant) override;
  // "Modification impossible" when he has no live own credential.
  void ModifierLogin(uint32_t ANumeroMaitreDeStage, const Chaine& ALogin) override;
  IPtr<IResultat> ModifierLoginSelonModeTableau(TOpenArray<uint32_t> ATableauMaitresDeStage, TypeModeCalculLogin AMode,
                                                TypeOptionOperationTableau AOption) override;
  // His CAS credential's login set, or a CAS credential created with it.
  void ModifierLoginCAS(uint32_t ANumeroMaitreDeStage, const Chaine& ALoginCAS) override;
  // His ENT credential's login set, his CAS credential deleted first.
  // "Modification impossible" when he or his ENT credential does not exist.
  void ModifierLoginENT(uint32_t ANumeroMaitreDeStage, const Chaine& ALoginENT) override;
  IPtr<IResultat> ModifierLoginENTTableau(TOpenArray<uint32_t> ATableauMaitresDeStage,
                                          TypeOptionOperationTableau AOption) override;
  // His own credential's password and mask flag. "Modification impossible"
  // when he has no live own credential.
  void ModifierMotDePasse(uint32_t ANumeroMaitreDeStage, const Chaine& AMotDePasse, bool AMasquerMotDePasse) override;
  // A random password of 12 characters for each, drawn for him, not masked.
  IPtr<IResultat> ModifierMotDePasseAleatoireTableau(TOpenArray<uint32_t> ATableauMaitresDeStage,
                                                     TypeOptionOperationTableau AOption) override;

  // ---- Deletion, in one transaction: his web statistics, internship links,
  // letters and SMS, news audiences, the row, then his contact details and
  // his three credentials.
  void Supprimer(uint32_t ANumeroMaitreDeStage) override;

 protected:
  bool ChercherInterface(const TGUID& AIID, void** AObj) override;

 private:
  TXiMaitreDeStage& Xi() const;
  TypeMaitreDeStage Lire(uint32_t ANumeroMaitreDeStage) const;

  // The record given a new credential of the kind; the row is not written.
  void AffecterAuthentifiantInitial(TypeMaitreDeStage& AMaitreDeStage, TypeGenreAuthentifiant AGenre);
  // Each credential field (own, ENT, CAS) designating no live credential
  // given a new one.
  void CompleterAuthentifiants(TypeMaitreDeStage& AMaitreDeStage);
  // The row replaced by the model against the stored one; one transaction.
  void AppliquerModele(uint32_t ANumeroMaitreDeStage, TypeMaitreDeStage& AMaitreDeStage);
  // The contact rule: AModifier on his live contact row, else a new row of
  // the table's defaults completed by ARemplir, created and linked.
  void ModifierCoordonnee(uint32_t ANumeroMaitreDeStage,
                          const std::function<void(IServiceCoordonnees&, uint32_t)>& AModifier,
                          const std::function<void(TypeCoordonnees&)>& ARemplir);
  // His live own credential; "Modification impossible" when none.
  uint32_t AuthentifiantPropre(uint32_t ANumeroMaitreDeStage);

  void ModifierLoginCrypte(uint32_t ANumeroMaitreDeStage, const TypeLoginCrypte& ALogin);
  void ModifierLoginCASCrypte(uint32_t ANumeroMaitreDeStage, const TypeLoginCrypte& ALogin);
  void ModifierLoginENTCrypte(uint32_t ANumeroMaitreDeStage, const TypeLoginCrypte& ALogin);
  void ModifierMotDePasseCrypte(uint32_t ANumeroMaitreDeStage, const TypeMotDePasseCrypte& AMotDePasse,
                                bool AMasquerMotDePasse);
};
