#pragma once
// The documents of the establishment that agenda events point to: one row
// per link, the same link possibly twice (the table has no key against it).
// The service checks nothing of its own on creation (the table checks the
// two references) and opens no transaction. Plain registration, mask 10.
// Main thread only.
#include <cstdint>

#include "services/framework/ServiceLocal.h"
#include "services/interfaces/ServiceTrv_InternetRelationEvenementDocJointEtablissement.h"

class TServiceInternetRelationEvenementDocJointEtablissement final
    : public TServiceLocal,
      public IServiceInternetRelationEvenementDocJointEtablissement {
  MK_CLASSE(TServiceInternetRelationEvenementDocJointEtablissement);

 public:
  TServiceInternetRelationEvenementDocJointEtablissement(TListeProxiesServicesInvocables* AListe, TBaseXi* ABase,
                                                         TNetBase* ANetBase);

  void EnregistrerProxies() override;

  // The record created as given.
  void CreerSurModele(
      TypeInternetRelationEvenementDocJointEtablissement& AInternetRelationEvenementDocJointEtablissement,
      uint32_t& ANumeroCree) override;
  // The link of the document to the event.
  void Creer(uint32_t ANumeroDocJointEtablissement, uint32_t ANumeroInternetEvenement, uint32_t& ANumeroCree) override;
  // A copy of the caller's record, given the stored relation's Ident,
  // replaces the row; the caller's record stays as it was.
  void Modifier(
      uint32_t ANumeroInternetRelationEvenementDocJointEtablissement,
      TypeInternetRelationEvenementDocJointEtablissement& AInternetRelationEvenementDocJointEtablissement) override;
  // Refused when the table does not allow the row's deletion.
  void Supprimer(uint32_t ANumeroInternetRelationEvenementDocJointEtablissement) override;
  IPtr<IResultat> SupprimerTableau(TOpenArray<uint32_t> ATableauInternetRelationEvenementDocJointEtablissement,
                                   TypeOptionOperationTableau AOption) override;

 protected:
  bool ChercherInterface(const TGUID& AIID, void** AObj) override;

 private:
  TXiInternetRelationEvenementDocJointEtablissement& Xi() const;
};
