#pragma once
// The head offices of the host companies. Plain registration, mask 10.
// The name, legal numbers and insurance are fields of the head office; the
// address, town, country, telephones and e-mail live in its contact record,
// changed through the contact records' service and created, holding the
// one value, by the first contact change (in one transaction with the head
// office that then points to it). Every change but the whole-row one
// checks that the head office may be modified. A deletion first detaches
// the companies from the head office, one by one through their service,
// and leaves its contact record. Main thread only.
#include <functional>

#include "services/framework/ServiceLocal.h"
#include "services/interfaces/ServiceTrv_SiegeSocial.h"

class IServiceCoordonnees;
class TXiSiegeSocial;

class TServiceSiegeSocial final : public TServiceLocal, public IServiceSiegeSocial {
  MK_CLASSE(TServiceSiegeSocial);

 public:
  TServiceSiegeSocial(TListeProxiesServicesInvocables* AListe, TBaseXi* ABase, TNetBase* ANetBase);

  void EnregistrerProxies() override;

  // The caller's record created as given.
  void CreerSurModele(TypeSiegeSocial& ASiegeSocial, uint32_t& ANumeroCree) override;
  // A copy of the record replaces the row with the stored Ident (a missing
  // head office: EExceptionArticleInexistant).
  void ModifierSurModele(uint32_t ANumeroSiegeSocial, const TypeSiegeSocial& ASiegeSocial) override;
  // The table's defaults with the name.
  void Creer(const Chaine& ANom, uint32_t& ANumeroCree) override;
  MK_OPERATIONS_GENEREES(TServiceSiegeSocial);

  // ---- Contact fields
  void ModifierAdresse1(uint32_t ANumeroSiegeSocial, const Chaine& AAdresse1) override;
  void ModifierAdresse2(uint32_t ANumeroSiegeSocial, const Chaine& AAdresse2) override;
  void ModifierAdresse3(uint32_t ANumeroSiegeSocial, const Chaine& AAdresse3) override;
  void ModifierAdresse4(uint32_t ANumeroSiegeSocial, const Chaine& AAdresse4) override;
  void ModifierCodePostal(uint32_t ANumeroSiegeSocial, const Chaine& ACodePostal) override;
  void ModifierVille(uint32_t ANumeroSiegeSocial, uint32_t ANumeroVille) override;
  void ModifierPays(uint32_t ANumeroSiegeSocial, uint32_t ANumeroPays) override;
  void ModifierTelFixe(uint32_t ANumeroSiegeSocial, const Chaine& ATelFixe) override;
  void ModifierTelMobile(uint32_t ANumeroSiegeSocial, const TypeTelephonePortable& ATelMobile) override;
  // Held as the contact record's other telephone.
  void ModifierFax(uint32_t ANumeroSiegeSocial, const Chaine& AFax) override;
  void ModifierEMail(uint32_t ANumeroSiegeSocial, const Chaine& AEMail) override;

  // In one transaction: the live contact record replaced by ACoordonnee
  // through the contact service (the head office unchanged), or a copy of
  // ACoordonnee created through it and linked to the head office.
  void ModifierCoordonnees(uint32_t ANumeroSiegeSocial, const TypeCoordonnees& ACoordonnee) override;
  // The head office checked as deletable.
  void Supprimer(uint32_t ANumeroSiegeSocial) override;

 protected:
  bool ChercherInterface(const TGUID& AIID, void** AObj) override;

 private:
  TXiSiegeSocial& Xi() const;
  // One contact field: the head office checked as modifiable and read,
  // then in one transaction its live contact record changed through the
  // contact service (AExistant), or a record of the contact table's
  // defaults given the value (ANouveau), created and linked to it.
  void ModifierChampCoordonnees(uint32_t ANumeroSiegeSocial,
                                const std::function<void(IServiceCoordonnees&, uint32_t)>& AExistant,
                                const std::function<void(TypeCoordonnees&)>& ANouveau);
};
