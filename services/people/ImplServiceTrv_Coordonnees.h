#pragma once
// The contact records (addresses, telephones, e-mail and what may be sent
// there) of establishments, staff, pupils, guardians and teachers: one
// owner per record, which points to it by its NumeroCoordonnees. Plain
// registration, mask 10. The field setters check that the record may be
// changed and leave the references (town, department, country) to the
// table's own check. A deletion first detaches the record's owner, one of
// each kind, through the owner's service (the establishment directly in its
// table). Main thread only.
#include "services/framework/ServiceLocal.h"
#include "services/interfaces/ServiceTrv_Coordonnees.h"

class TXiCoordonnees;

class TServiceCoordonnees final : public TServiceLocal, public IServiceCoordonnees {
  MK_CLASSE(TServiceCoordonnees);

 public:
  TServiceCoordonnees(TListeProxiesServicesInvocables* AListe, TBaseXi* ABase, TNetBase* ANetBase);

  void EnregistrerProxies() override;

  // The record created as given (the table refuses references to no row).
  void CreerSurModele(TypeCoordonnees& ACoordonnees, uint32_t& ANumeroCree) override;
  // The record replaces the stored one, which keeps its Ident; a number
  // without row raises EExceptionArticleInexistant and writes nothing.
  void ModifierSurModele(uint32_t ANumeroCoordonnees, const TypeCoordonnees& ACoordonnees) override;

  void ModifierAdresse1(uint32_t ANumeroCoordonnees, const Chaine& AAdresse1) override;
  void ModifierAdresse2(uint32_t ANumeroCoordonnees, const Chaine& AAdresse2) override;
  void ModifierAdresse3(uint32_t ANumeroCoordonnees, const Chaine& AAdresse3) override;
  void ModifierAdresse4(uint32_t ANumeroCoordonnees, const Chaine& AAdresse4) override;
  void ModifierCodePostal(uint32_t ANumeroCoordonnees, const Chaine& ACodePostal) override;
  void ModifierNumeroVille(uint32_t ANumeroCoordonnees, uint32_t ANumeroVille) override;
  IPtr<IResultat> ModifierNumeroVilleTableau(TOpenArray<uint32_t> ATableauCoordonnees, uint32_t ANumeroVille,
                                             TypeOptionOperationTableau AOption) override;
  void ModifierNumeroDepartement(uint32_t ANumeroCoordonnees, uint32_t ANumeroDepartement) override;
  IPtr<IResultat> ModifierNumeroDepartementTableau(TOpenArray<uint32_t> ATableauCoordonnees,
                                                   uint32_t ANumeroDepartement,
                                                   TypeOptionOperationTableau AOption) override;
  void ModifierNumeroPays(uint32_t ANumeroCoordonnees, uint32_t ANumeroPays) override;
  IPtr<IResultat> ModifierNumeroPaysTableau(TOpenArray<uint32_t> ATableauCoordonnees, uint32_t ANumeroPays,
                                            TypeOptionOperationTableau AOption) override;
  void ModifierAdressePrivee(uint32_t ANumeroCoordonnees, bool AAdressePrivee) override;
  void ModifierTelephoneFixe(uint32_t ANumeroCoordonnees, const Chaine& ATelephoneFixe) override;
  // Both the dialling code and the number.
  void ModifierTelephonePortable(uint32_t ANumeroCoordonnees, const TypeTelephonePortable& ATelephonePortable) override;
  void ModifierSMSAutorise(uint32_t ANumeroCoordonnees, bool ASMSAutorise) override;
  void ModifierAutreTelephone(uint32_t ANumeroCoordonnees, const Chaine& AAutreTelephone) override;
  // With ACorrDefautEmailAutorise the permission follows the change of
  // address (CorrigerEmailAutoriseParDefaut).
  void ModifierEmail(uint32_t ANumeroCoordonnees, const Chaine& AEmail, bool ACorrDefautEmailAutorise) override;
  void ModifierEmailAutorise(uint32_t ANumeroCoordonnees, bool AEmailAutorise) override;
  void ModifierCourrierPapierAutorise(uint32_t ANumeroCoordonnees, bool ACourrierPapierAutorise) override;
  void ModifierSiteInternet(uint32_t ANumeroCoordonnees, const Chaine& ASiteInternet) override;

  // Every record in ascending number order, as an array operation: the
  // mobile dialling code equal to AAncienIndicatif but for letter case
  // becomes ANouvelIndicatif; the other records stay as they are and count
  // as done.
  IPtr<IResultat> MettreAJourIndicatifsTelephonique(const Chaine& AAncienIndicatif, const Chaine& ANouvelIndicatif,
                                                    TypeOptionOperationTableau AOption) override;
  // An owner moving from record AOld to record ANew (which it will point to
  // afterwards): nothing when they are the same; ANew already owned raises
  // "Modification impossible" (a record has one owner); then AOld, when it
  // exists and AAvecSuppression is set, is deleted.
  void FaireSurChangement(uint32_t AOldNumeroCoordonnees, uint32_t ANewNumeroCoordonnees,
                          bool AAvecSuppression) override;
  // In one transaction: the first owner of each kind detached (establishment,
  // staff member, pupil, guardian, teacher), then the record deleted; an
  // owner left (two of one kind) makes the table refuse, and everything is
  // rolled back.
  void Supprimer(uint32_t ANumeroCoordonnees) override;
  IPtr<IResultat> SupprimerTableau(TOpenArray<uint32_t> ATableauCoordonnees,
                                   TypeOptionOperationTableau AOption) override;

  // The permission after the address AAncien became ANouveau: an address
  // where there was none allows, none where there was one forbids, one
  // address for another keeps it.
  static void CorrigerEmailAutoriseParDefaut(const Chaine& AAncien, const Chaine& ANouveau, Boolean& AEmailAutorise);

 protected:
  bool ChercherInterface(const TGUID& AIID, void** AObj) override;

 private:
  TXiCoordonnees& Xi() const;
  // One record of MettreAJourIndicatifsTelephonique.
  void RemplacerIndicatif(uint32_t ANumeroCoordonnees, const Chaine& AAncienIndicatif,
                          const Chaine& ANouvelIndicatif);
  // The owners of the record detached, one of each kind, in order.
  void DetacherProprietaires(uint32_t ANumeroCoordonnees);
};
