#pragma once
// The services of the pupils of the administrative import.
// - TServiceEleveGEPDirect changes the rows as they are (create, replace
//   keeping the ident, delete with what points to the row); its main
//   interface is registered with the mask 10, so that a client's changes
//   run on the main server. Its cascade's services come from its own list.
// - TServiceEleveGEP edits a pupil together with its stored contact details
//   (the records held apart, which the main server does not share): one
//   contact record belongs to one pupil at most, and a pupil placed in a
//   division takes the division's base establishment. It writes the rows
//   through the direct service and the contact records through their
//   service, both found on the list of the school base object (the active
//   one when the base keeps a registry of its own beside it), and the
//   guardian links through its own list. Registered local-only: never
//   announced, a remote call refused.
// Main thread only.
#include "services/framework/ServiceLocal.h"
#include "services/interfaces/ServiceTrv_EleveGEP.h"
#include "services/interfaces/ServiceTrv_EleveGEP_Direct.h"

class TXiEleveGEP;

class TServiceEleveGEPDirect final : public TServiceLocal, public IServiceEleveGEPDirect {
  MK_CLASSE(TServiceEleveGEPDirect);

 public:
  TServiceEleveGEPDirect(TListeProxiesServicesInvocables* AListe, TBaseXi* ABase, TNetBase* ANetBase);

  void EnregistrerProxies() override;

  void CreerSurModele(TypeEleveGEP& AEleveGEP, uint32_t& ANumeroCree) override;
  // The record replaces the row, which keeps its Ident; a number without
  // row raises EExceptionArticleInexistant and writes nothing.
  void ModifierSurModele(uint32_t ANumeroEleveGEP, const TypeEleveGEP& AEleveGEP) override;
  // In one transaction: the school pupils matched with this one lose the
  // match, its group and subject relations are deleted, then the row. A
  // step with no row to hand over is not called.
  void Supprimer(uint32_t ANumeroEleveGEP) override;
  MK_OPERATIONS_GENEREES(TServiceEleveGEPDirect);

 protected:
  bool ChercherInterface(const TGUID& AIID, void** AObj) override;

 private:
  TXiEleveGEP& Xi() const;
};

class TServiceEleveGEP final : public TServiceLocal, public IServiceEleveGEP {
  MK_CLASSE(TServiceEleveGEP);

 public:
  TServiceEleveGEP(TListeProxiesServicesInvocables* AListe, TBaseXi* ABase, TNetBase* ANetBase);

  void EnregistrerProxies() override;

  // In one transaction: the pupil (in a division: with the division's base
  // establishment), then its contact record, whose number the pupil's row
  // and AEleveGEP receive.
  void CreerSurModele(TypeEleveGEP& AEleveGEP, const TypeCoordonnees& ACoordonnees, uint32_t& ANumeroCree) override;
  // The record's references checked; a contact record that another pupil
  // uses is refused ("Modification impossible : adresse déjà
  // référencée"). In one transaction: the row replaced, then the contact
  // record the pupil no longer names deleted.
  void ModifierSurModele(uint32_t ANumeroEleveGEP, const TypeEleveGEP& AEleveGEP) override;
  // In one transaction: the contact details, then the record with the
  // pupil's contact record.
  void ModifierAvecCoordonneesSurModele(uint32_t ANumeroEleveGEP, const TypeEleveGEP& AEleveGEP,
                                        const TypeCoordonnees& ACoordonnees) override;
  // The pupil's contact record replaced, or one created for a pupil that
  // has none (in one transaction).
  void ModifierCoordonnees(uint32_t ANumeroEleveGEP, const TypeCoordonnees& ACoordonnees) override;
  void ModifierIdPrv(uint32_t ANumeroEleveGEP, uint32_t AIdPrv) override;
  // The division must exist (0: none); the pupil takes its base
  // establishment.
  void ModifierDivisionGEP(uint32_t ANumeroEleveGEP, uint32_t ANumeroDivision) override;
  // The MEF code must exist (0: none).
  void ModifierMEFGEPAnneeEnCours(uint32_t ANumeroEleveGEP, uint32_t ANumeroMEFGEP) override;
  void ModifierMEFGEPAnneePrecedente(uint32_t ANumeroEleveGEP, uint32_t ANumeroMEFGEP) override;
  void ModifierNomClasse(uint32_t ANumeroEleveGEP, const Chaine& ANomClasse) override;
  // Written straight into the table (a mark of this program's own work).
  void MarquerATraiter(uint32_t ANumeroEleveGEP) override;
  void MarquerTousANePasTraiter() override;
  // Both MEF codes of every pupil cleared, each pupil one step of the
  // partial result (its two changes together or neither).
  IPtr<IResultat> ReinitialiserMEFGEPDeTous(TypeOptionOperationTableau AOption) override;
  // In one transaction: the guardian links, the pupil with its cascade,
  // then its contact record; a failure anywhere leaves all of them.
  void Supprimer(uint32_t ANumeroEleveGEP) override;
  // Through the direct service: neither the guardian links nor the contact
  // records go.
  IPtr<IResultat> SupprimerTableau(TOpenArray<uint32_t> ATableauElevesGEP, TypeOptionOperationTableau AOption) override;
  IPtr<IResultat> SupprimerTous(TypeOptionOperationTableau AOption) override;

 protected:
  bool ChercherInterface(const TGUID& AIID, void** AObj) override;

 private:
  TXiEleveGEP& Xi() const;
  // The row read, changed by AChangement, written through the direct
  // service.
  void ModifierParDirect(uint32_t ANumeroEleveGEP, const std::function<void(TypeEleveGEP&)>& AChangement);
};
