#pragma once
// The calling side's invoker of the tests of a call between two copies of a
// base in one process: each call's bytes handed to the serving side's list
// with the serving side's serialisation context, as the link does, the
// reply's bytes handed back, and the bytes of each call kept.
#include <cstdint>
#include <vector>

#include "datacore/ListeProxiesServicesInvocables.h"
#include "foundation/ContexteSerialisation.h"
#include "foundation/ObjetInterfacable.h"

class TInvocateurBouclageEssai : public TObjetInterfacable, public IInvocateurService {
 public:
  TInvocateurBouclageEssai(TListeProxiesServicesInvocables* ACible, IContexteSerialisation* AContexteCible,
                           IContexteSerialisation* AContexte)
      : TObjetInterfacable(true), Cible(ACible), ContexteCible(AContexteCible), Contexte(AContexte) {}
  void InvoquerService(const TGUID& AService, int32_t APosition, const TypeOctetsService& AParametres, int32_t,
                       TypeOctetsService& AResultat) override {
    Requetes.push_back(AParametres);
    Cible->InvoquerViaProxy(AService, APosition, ContexteCible.get(), AParametres, {}, AResultat);
  }
  int32_t GetTypesClient() override { return 8; }
  int32_t GetAutorisationsSpeciales() override { return 0; }
  void SetAutorisationsSpeciales(int32_t) override {}
  void GetContexteSerialisation(IPtr<IContexteSerialisation>& AContexte) override { AContexte = Contexte; }
  void GetGestionDonneesAnnexes(IPtr<IGestionDonneesAnnexes>& AGestion) override { AGestion.reset(); }
  void SetGestionDonneesAnnexes(IGestionDonneesAnnexes*) override {}

  TListeProxiesServicesInvocables* Cible;
  IPtr<IContexteSerialisation> ContexteCible;
  IPtr<IContexteSerialisation> Contexte;
  // The parameters' bytes of each call, in order.
  std::vector<TypeOctetsService> Requetes;

 protected:
  bool ChercherInterface(const TGUID& AIID, void** AObj) override {
    return ChercherInterfaces<TInvocateurBouclageEssai, IInvocateurService>(this, AIID, AObj) ||
           TObjetInterfacable::ChercherInterface(AIID, AObj);
  }
};
