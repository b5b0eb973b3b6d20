#pragma once
// The companies that host pupils' internships. Plain registration, mask 10.
// A company's address and telephones (its fax among them) live in a contact
// record, changed through the contact records' service and created, holding
// the one value, by the first contact change; the person in charge's own
// numbers are fields of the company. The identity and insurance setters
// check the row first, the others rely on the typed read (a missing company
// raises either way); a reference to a domain, title, function or head
// office must designate a live row or be 0. A deletion hands the company's
// offers, internships, masters and trade links to their services, clears
// its person in charge from the letters and SMS sent, deletes the row, then
// its contact record, in one transaction; its head office stays. Main
// thread only.
#include "services/framework/ServiceLocal.h"
#include "services/interfaces/ServiceTrv_Entreprise.h"

class TXiEntreprise;

class TServiceEntreprise final : public TServiceLocal, public IServiceEntreprise {
  MK_CLASSE(TServiceEntreprise);

 public:
  TServiceEntreprise(TListeProxiesServicesInvocables* AListe, TBaseXi* ABase, TNetBase* ANetBase);

  void EnregistrerProxies() override;

  void CreerSurModele(TypeEntreprise& AEntreprise, uint32_t& ANumeroCree) override;
  // The table's defaults with the name.
  void Creer(const Chaine& ARaisonSociale, uint32_t& ANumeroCree) override;
  // The record replaces the row; it receives the stored Ident first.
  void Modifier(uint32_t ANumeroEntreprise, TypeEntreprise& AEntreprise) override;

  // ---- Contact fields: in one transaction, the company's live contact
  // record changed through its service, or a new record of the contact
  // table's defaults holding the value created and linked to the company.
  void ModifierAdresse1(uint32_t ANumeroEntreprise, const Chaine& AAdresse1) override;
  void ModifierAdresse2(uint32_t ANumeroEntreprise, const Chaine& AAdresse2) override;
  void ModifierAdresse3(uint32_t ANumeroEntreprise, const Chaine& AAdresse3) override;
  void ModifierAdresse4(uint32_t ANumeroEntreprise, const Chaine& AAdresse4) override;
  void ModifierCodePostal(uint32_t ANumeroEntreprise, const Chaine& ACodePostal) override;
  void ModifierVille(uint32_t ANumeroEntreprise, uint32_t ANumeroVille) override;
  void ModifierPays(uint32_t ANumeroEntreprise, uint32_t ANumeroPays) override;
  void ModifierTelFixe(uint32_t ANumeroEntreprise, const Chaine& ATelFixe) override;
  // Both parts of the mobile number.
  void ModifierTelMobile(uint32_t ANumeroEntreprise, const TypeTelephonePortable& ATelMobile) override;
  // The contact record's other telephone.
  void ModifierFax(uint32_t ANumeroEntreprise, const Chaine& AFax) override;
  // An existing record's permission follows the address as by default.
  void ModifierEMail(uint32_t ANumeroEntreprise, const Chaine& AEMail) override;

  // ---- References: a live row or 0.
  void ModifierDomaineProfessionnel(uint32_t ANumeroEntreprise, uint32_t ANumeroDomaineProfessionnel) override;
  void ModifierCiviliteResponsable(uint32_t ANumeroEntreprise, uint32_t ANumeroCivilite) override;
  void ModifierFonctionResponsable(uint32_t ANumeroEntreprise, uint32_t ANumeroFonction) override;
  void ModifierSiegeSocial(uint32_t ANumeroEntreprise, uint32_t ASiegeSocial) override;

  MK_OPERATIONS_GENEREES(TServiceEntreprise);

  // The number of the person in charge's mobile; its prefix stays.
  void ModifierTelephoneMobileResponsable(uint32_t ANumeroEntreprise,
                                          const Chaine& ATelephoneMobileResponsable) override;
  void InverserHebergement(uint32_t ANumeroEntreprise) override;
  // In one transaction, every trade link of the company deleted, then one
  // link created per non-zero element, in order (a trade listed twice is
  // asked twice).
  void ModifierMetiers(uint32_t ANumeroEntreprise, TOpenArray<uint32_t> ATableauMetier) override;
  // Handed to the head offices' service when the company has a live head
  // office; nothing otherwise.
  void ModifierCoordonneesSiegeSocial(uint32_t ANumeroEntreprise, const TypeCoordonnees& ACoordonnees) override;
  void ModifierSiegeSocialSurModele(uint32_t ANumeroEntreprise, const TypeSiegeSocial& ASiegeSocial) override;

  void Supprimer(uint32_t ANumeroEntreprise) override;

 protected:
  bool ChercherInterface(const TGUID& AIID, void** AObj) override;

 private:
  TXiEntreprise& Xi() const;
};
