#pragma once
// The dates of the last changes of the resources' timetables, one date and
// time per school week, one row per resource and kind of modification.
// Plain registration, mask 10. Every call reads the clock once: the weeks
// it stamps, over every kind and every resource it touches, carry that one
// instant. The array operations count no success. Main thread only.
#include "platform/DateHeure.h"
#include "services/framework/ServiceLocal.h"
#include "services/interfaces/ServiceTrv_ModificationRessource.h"

class TServiceModificationRessource final : public TServiceLocal, public IServiceModificationRessource {
  MK_CLASSE(TServiceModificationRessource);

 public:
  TServiceModificationRessource(TListeProxiesServicesInvocables* AListe, TBaseXi* ABase, TNetBase* ANetBase);

  void EnregistrerProxies() override;

  void CreerSurModele(TypeModificationRessource& AModificationRessource, uint32_t& ANumeroCree) override;
  // Every date zero but those of the weeks of ADomaineTraitement, which
  // take the current instant (the table checks the resource).
  void Creer(TypeGenreRessourceEx AGenreRessourceEx, uint32_t ANumeroRessource,
             TypeGenreModificationRessource AGenreModification, const TypeDomaine& ADomaineTraitement,
             uint32_t& ANumeroCree) override;
  // The weeks of ADomaineTraitement take the current instant.
  void ModifierDatesModification(uint32_t ANumeroModificationRessource, const TypeDomaine& ADomaineTraitement) override;
  IPtr<IResultat> ModifierDatesModificationTableau(TOpenArray<uint32_t> ATableauModificationsRessource,
                                                   const TypeDomaine& ADomaineTraitement,
                                                   TypeOptionOperationTableau AOption) override;
  // For each kind of the set, in order: its row stamped on ADomaine, or
  // created so when the resource has none of that kind.
  void MarquerModifieeALaDateRessourceDuGenre(TypeGenreRessourceEx AGenreRessourceEx, uint32_t ANumeroRessource,
                                              TypeGenresModificationRessource AGenresModification,
                                              const TypeDomaine& ADomaine) override;
  // Each resource linked to the course in weeks of ADomaine, stamped so on
  // the weeks of ADomaine in which it is linked.
  void MarquerModifieeALaDateRessourcesDeCours(uint32_t ANumeroCours,
                                               TypeGenresModificationRessource AGenresModification,
                                               const TypeDomaine& ADomaine) override;
  void Supprimer(uint32_t ANumeroModificationRessource) override;
  MK_OPERATIONS_GENEREES(TServiceModificationRessource);

 protected:
  bool ChercherInterface(const TGUID& AIID, void** AObj) override;

 private:
  TXiModificationRessource& Xi() const;
  uint32_t CreerALInstant(TypeGenreRessourceEx AGenreRessourceEx, uint32_t ANumeroRessource,
                          TypeGenreModificationRessource AGenreModification, const TypeDomaine& ADomaine,
                          TDateTime AInstant);
  void ModifierALInstant(uint32_t ANumeroModificationRessource, const TypeDomaine& ADomaine, TDateTime AInstant);
  void MarquerALInstant(TypeGenreRessourceEx AGenreRessourceEx, uint32_t ANumeroRessource,
                        TypeGenresModificationRessource AGenresModification, const TypeDomaine& ADomaine,
                        TDateTime AInstant);
};
