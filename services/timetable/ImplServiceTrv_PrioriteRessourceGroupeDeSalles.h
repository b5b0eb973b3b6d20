#pragma once
// The priorities of teachers and classes on the rooms of a group of rooms,
// rank 1 first, and their rebuilding from the courses that use the group.
// Plain registration, mask 10. No check beyond the table's on creation and
// change, no cascade on deletion; SupprimerTableau counts no success.
// Main thread only.
#include "services/framework/ServiceLocal.h"
#include "services/interfaces/ServiceTrv_PrioriteRessourceGroupeDeSalles.h"

class TServicePrioriteRessourceGroupeDeSalles final : public TServiceLocal,
                                                      public IServicePrioriteRessourceGroupeDeSalles {
  MK_CLASSE(TServicePrioriteRessourceGroupeDeSalles);

 public:
  TServicePrioriteRessourceGroupeDeSalles(TListeProxiesServicesInvocables* AListe, TBaseXi* ABase, TNetBase* ANetBase);

  void EnregistrerProxies() override;

  void Creer(uint32_t ANumeroGroupeDeSalles, uint32_t ANumeroRessource, TypeGenreRessource AGenreRessource,
             uint32_t APrioriteRessource, uint32_t& ANumeroCree) override;
  MK_OPERATIONS_GENEREES(TServicePrioriteRessourceGroupeDeSalles);
  void Supprimer(uint32_t ANumeroPrioriteRessourceGroupeDeSalles) override;
  IPtr<IResultat> SupprimerTableau(TOpenArray<uint32_t> ATableauPrioriteRessourceGroupeDeSalles,
                                   TypeOptionOperationTableau AOption) override;
  // The teachers and classes (a class part standing for its class) that
  // take part, in some week, in a course of the group that is not a
  // parent course. When the stored priorities of the group name exactly
  // them, nothing is written. Otherwise every priority of the group is
  // deleted and rebuilt, teachers then classes: those that keep using the
  // group in their former order, newcomers after them in ascending number
  // order; priorities of any other kind are dropped. All of it in one
  // transaction: a failure leaves the former priorities in place.
  void MiseAJourDeGroupeDeSalles(uint32_t ANumeroGroupeDeSalles) override;

 protected:
  bool ChercherInterface(const TGUID& AIID, void** AObj) override;

 private:
  TXiPrioriteRessourceGroupeDeSalles& Xi() const;
};
