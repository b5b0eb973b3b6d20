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

  MK_OPERATIONS_GENEREES(TServiceCoordonnees);
  // With ACorrDefautEmailAutorise the permission follows the change of
  // address (CorrigerEmailAutoriseParDefaut).
  void ModifierEmail(uint32_t ANumeroCoordonnees, const Chaine& AEmail, bool ACorrDefautEmailAutorise) override;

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
