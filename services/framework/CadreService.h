#pragma once
// The definitions a service with one interface and the plain registration
// has alike, written once: its class information, its constructor over
// (list, school base object, persistent base), the registration of the
// interface's automatic proxy under its GUID with the client-types mask,
// and the lookup of the interface. The class declares the three members
// itself. In an implementation's source only.
//   MK_DEFINIR_CADRE_SERVICE(TServiceGrade, IServiceGrade, DescriptionServiceGrade, cMasqueClientsTrvEtVlm)
#include "services/framework/ServiceLocal.h"

#define MK_DEFINIR_CADRE_SERVICE(AClasse, AInterface, ADescription, AMasque)                                          \
  MK_DEFINIR_CLASSE(AClasse, TServiceLocal, nullptr)                                                                  \
  AClasse::AClasse(TListeProxiesServicesInvocables* AListe, TBaseXi* ABase, TNetBase* ANetBase)                       \
      : TServiceLocal(AListe, ABase, ANetBase) {}                                                                     \
  void AClasse::EnregistrerProxies() { EnregistrerAuto(ADescription, AMasque); }                                      \
  bool AClasse::ChercherInterface(const TGUID& AIID, void** AObj) {                                                   \
    return ChercherInterfaces<AClasse, AInterface>(this, AIID, AObj) || TServiceLocal::ChercherInterface(AIID, AObj); \
  }
