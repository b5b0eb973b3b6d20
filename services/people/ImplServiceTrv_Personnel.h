#pragma once
// The establishment's staff of a school base. A new member gets his own and
// workspace credentials (no CAS identity) and is attached to every class of
// the base, all in one transaction; his whole row can be replaced while his
// contact row and credentials stay his alone; his logins and password
// change through the credentials service, his contact fields through the
// contact service (a member without contact row gets one on his first
// change); he can be made or unmade the president of a class council; and
// his deletion hands every row that names him to its own service, in one
// transaction, before his row and the rows that were his alone go. Logins
// and passwords reach the service only as the hexadecimal text of their
// scrambled bytes: they are never put in a journal, a trace or a message,
// and the copies the service decodes are wiped once handed on. Plain
// registration, mask 10. Main thread only.
#include "services/framework/ServiceLocal.h"
#include "services/interfaces/ServiceTrv_Personnel.h"

class TXiPersonnel;
struct TypeLoginCrypte;

class TServicePersonnel final : public TServiceLocal, public IServicePersonnel {
  MK_CLASSE(TServicePersonnel);

 public:
  TServicePersonnel(TListeProxiesServicesInvocables* AListe, TBaseXi* ABase, TNetBase* ANetBase);

  void EnregistrerProxies() override;
  bool ChercherInterface(const TGUID& AIID, void** AObj) override;

  // ---- Creation, whole-row replacement, identity and rights
  IPtr<IResultat> Creer(const Chaine& ANom, const Chaine& APrenom, uint32_t& ANumeroCree) override;
  IPtr<IResultat> CreerPresident(const Chaine& ANom, const Chaine& APrenom, uint32_t& ANumeroCree) override;
  IPtr<IResultat> CreerEntierement(TypeOrigineCreationPersonnel AOrigineCreation, const Chaine& ANom,
                                   const Chaine& APrenom, uint32_t ANumeroCivilite, uint32_t ANumeroFonction,
                                   uint32_t ANumeroAuthentifiant, uint32_t ANumeroAuthentifiantCAS,
                                   uint32_t ANumeroCoordonnees, uint32_t ANumeroAutorisation, bool AAutoriseSanction,
                                   bool APresidentConseil, bool ADestinataireInfosGenerales,
                                   bool ADestinataireInfosParent, uint32_t& ANumeroCree) override;
  IPtr<IResultat> ModifierSurModele(uint32_t ANumeroPersonnel, TypePersonnel& APersonnel) override;
  MK_OPERATIONS_GENEREES(TServicePersonnel);
  void ModifierFonction(uint32_t ANumeroPersonnel, uint32_t ANumeroFonction) override;
  void ModifierLienUtilisateur(uint32_t ANumeroPersonnel, uint32_t ANumeroUtilisateur) override;

  // ---- Credentials
  void ModifierAuthentifiant(uint32_t ANumeroPersonnel, TypeAuthentifiant& AAuthentifiant,
                             bool AActualiserDate) override;
  void ModifierLoginInternet(uint32_t ANumeroPersonnel, const Chaine& ALogin) override;
  void ModifierMotDePasseInternet(uint32_t ANumeroPersonnel, const Chaine& AMotDePasseInternet,
                                  bool AMasquerLeMot) override;
  void ModifierAuthentifiantCAS(uint32_t ANumeroPersonnel, TypeAuthentifiant& AAuthentifiantCAS,
                                bool AActualiserDate) override;
  void ModifierLoginENT(uint32_t ANumeroPersonnel, const Chaine& ALoginENT) override;
  void ModifierLoginCAS(uint32_t ANumeroPersonnel, const Chaine& ALoginCAS) override;
  void AffecterAuthentifiantInitialDeGenre(uint32_t ANumeroPersonnel,
                                           TypeGenreAuthentifiant AGenreAuthentifiant) override;
  IPtr<IResultat> ModifierLoginENTTableau(TOpenArray<uint32_t> ATableauPersonnel,
                                          TypeOptionOperationTableau AOption) override;
  IPtr<IResultat> ModifierLoginSelonModeTableau(TOpenArray<uint32_t> ATableauPersonnel, TypeModeCalculLogin AMode,
                                                TypeOptionOperationTableau AOption) override;
  IPtr<IResultat> AffecterMotDePasseAleatoireTableau(TOpenArray<uint32_t> ATableauPersonnel,
                                                     TypeOptionOperationTableau AOption) override;

  // ---- Contact details
  void ModifierCoordonnees(uint32_t ANumeroPersonnel, TypeCoordonnees& ACoordonnees) override;
  void ModifierReferenceCoordonnees(uint32_t ANumeroPersonnel, uint32_t ANumeroCoordonnees,
                                    bool AAvecSuppression) override;
  void ModifierAvecSMS(uint32_t ANumeroPersonnel, bool AAvecSMS) override;
  void ModifierAccepteEmail(uint32_t ANumeroPersonnel, bool AAccepteEmail) override;
  void ModifierAccepteCourrier(uint32_t ANumeroPersonnel, bool AAccepteCourrier) override;
  void ModifierPays(uint32_t ANumeroPersonnel, uint32_t ANumeroPays) override;
  void ModifierEmail(uint32_t ANumeroPersonnel, const Chaine& AEmail, bool ACorrDefautEmailAutorise) override;
  void ModifierTelephonePortable(uint32_t ANumeroPersonnel, const Chaine& ATelephonePortable) override;
  void ModifierIndicatif(uint32_t ANumeroPersonnel, const Chaine& AAIndicatif) override;

  // ---- Class-council presidents
  void RemplacerPresidentDuConseilDeClassePar(uint32_t ANumeroConseil, uint32_t ANumeroPresident) override;
  void EnleverPresidentDuConseilDeClasse(uint32_t ANumeroConseil, uint32_t ANumeroPresident) override;

  // ---- Deletion
  void Supprimer(uint32_t ANumeroPersonnel) override;

 private:
  TXiPersonnel& Xi() const;

  // ---- Creation and credentials
  // The new credential of the genre for the member (his own or workspace
  // login, generated from his names, with the genre's initial password),
  // its number put in his field of that genre; for CAS his field is only
  // cleared, and the grade-book genre, which no staff member holds, leaves
  // him as he is. The row itself is not written; the caller's transaction.
  void AffecterAuthentifiantInitial(TypePersonnel& APersonnel, TypeGenreAuthentifiant AGenre);
  // His own, workspace and CAS fields, in this order, that designate no
  // live credential given their initial credential.
  void CompleterAuthentifiants(TypePersonnel& APersonnel);
  // The three creators' common part: the credentials, the row, every class
  // of the base attached to him, in one transaction.
  void CreerPersonnel(TypePersonnel& APersonnel, uint32_t& ANumeroCree);
  // The member's workspace login set (his CAS identity goes), in one
  // transaction; "Modification impossible" for an absent member or one
  // without workspace credential.
  void ModifierLoginENTDecode(uint32_t ANumeroPersonnel, const TypeLoginCrypte& ALogin);
};
