#pragma once
// The establishments a school deals with (its own, those pupils come from or
// go to, those hosting them): their fields, their contact details, their
// deletion with what refers to them. Guarded registration, mask 10: a proxy
// already registered under the interface (the main server's, on a published
// base) stays and serves the calls; the integrity question is always
// answered here, local-only. The contact-detail setters go through the
// contact-details service of the school base object's list, creating the
// record (the table's defaults and the one value) for an establishment
// that has none. Main thread only.
#include <functional>

#include "services/framework/ServiceLocal.h"
#include "services/interfaces/ServiceTrv_Etablissement.h"
#include "services/interfaces/ServiceTrv_IntegriteEtablissement.h"

class TXiEtablissement;
struct TypeCoordonnees;

class TServiceEtablissement final : public TServiceLocal,
                                    public IServiceEtablissement,
                                    public IServiceIntegriteEtablissement {
  MK_CLASSE(TServiceEtablissement);

 public:
  TServiceEtablissement(TListeProxiesServicesInvocables* AListe, TBaseXi* ABase, TNetBase* ANetBase);

  void EnregistrerProxies() override;

  // The row created from the record, its contact details dropped
  // (NumeroCoordonnees := 0): an establishment never shares another's.
  void CreerSurModele(TypeEtablissement& AEtablissement, uint32_t& ANumeroCree) override;
  // The table's defaults with the name, national number and usage.
  void Creer(const Chaine& ANom, const Chaine& ANumeroRNE, TypeUtilisationsEtablissement AUtilisation,
             uint32_t& ANumeroCree) override;
  // The row replaced by the record, keeping its Ident and its contact
  // details; a number without row raises EExceptionArticleInexistant.
  void ModifierSurModele(uint32_t ANumeroEtablissement, const TypeEtablissement& AEtablissement) override;

  MK_OPERATIONS_GENEREES(TServiceEtablissement);

  // The whole details in the establishment's layout; the fields it has no
  // place for keep the table's defaults, also when existing details are
  // replaced.
  void ModifierCoordonnees(uint32_t ANumeroEtablissement, const TypeCoordonneesEtablissement& ACoordonnees) override;
  void ModifierAdresse1(uint32_t ANumeroEtablissement, const Chaine& AAdresse1) override;
  void ModifierAdresse2(uint32_t ANumeroEtablissement, const Chaine& AAdresse2) override;
  void ModifierAdresse3(uint32_t ANumeroEtablissement, const Chaine& AAdresse3) override;
  void ModifierAdresse4(uint32_t ANumeroEtablissement, const Chaine& AAdresse4) override;
  void ModifierCodePostal(uint32_t ANumeroEtablissement, const Chaine& ACodePostal) override;
  void ModifierVille(uint32_t ANumeroEtablissement, uint32_t ANumeroVille) override;
  void ModifierDepartement(uint32_t ANumeroEtablissement, uint32_t ANumeroDepartement) override;
  void ModifierPays(uint32_t ANumeroEtablissement, uint32_t ANumeroPays) override;
  // The fixed telephone of the details.
  void ModifierTelSecretariat(uint32_t ANumeroEtablissement, const Chaine& ATelephoneSecretariat) override;
  // The mobile number of the details, with an empty dialling code.
  void ModifierTelScolarite(uint32_t ANumeroEtablissement, const Chaine& ATelephoneScolarite) override;
  // The other telephone of the details.
  void ModifierFax(uint32_t ANumeroEtablissement, const Chaine& AFax) override;
  // Existing details: the e-mail permission always follows the address
  // (flag True, whatever ACorrDefautEmailAutorise says). None: empty
  // details are created first, then the address set with the caller's flag.
  void ModifierEmail(uint32_t ANumeroEtablissement, const Chaine& AEmail, bool ACorrDefautEmailAutorise) override;
  void ModifierSiteInternet(uint32_t ANumeroEtablissement, const Chaine& ASiteInternet) override;

  // In one transaction, in this order: its contact details deleted; its
  // orientation, speciality, option and first-language relations deleted;
  // the pupils' orientation wishes and last establishment that name it
  // cleared; its history rows deleted (those still alive when their turn
  // comes); then the row. Any failure rolls everything back.
  void Supprimer(uint32_t ANumeroEtablissement) override;

  // AReferenceParEleves: pupils or history rows refer to it. True when the
  // table allows deleting it and no base establishment, teacher,
  // orientation, option or first-language relation, or orientation wish
  // refers to it.
  bool EstSupprimable(uint32_t ANumeroEtablissement, bool& AReferenceParEleves) override;

 protected:
  bool ChercherInterface(const TGUID& AIID, void** AObj) override;

 private:
  TXiEtablissement& Xi() const;
  // The contact-detail setters' one form: the establishment checked and
  // read, then in one transaction either AExistantes on its details
  // (through the contact-details service of the base object's list), or new
  // details of the table's defaults completed by ARemplir (if any), created
  // through that service, handed to AApresCreation (if any), linked and the
  // establishment written.
  void ModifierDetail(uint32_t ANumeroEtablissement, const std::function<void(uint32_t)>& AExistantes,
                      const std::function<void(TypeCoordonnees&)>& ARemplir,
                      const std::function<void(uint32_t)>& AApresCreation = nullptr);
};
