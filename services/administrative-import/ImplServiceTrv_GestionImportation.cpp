#include "services/administrative-import/ImplServiceTrv_GestionImportation.h"

#include "datacore/BaseXi.h"

MK_DEFINIR_CLASSE(TServiceGestionImportation, TServiceLocal, nullptr)

TServiceGestionImportation::TServiceGestionImportation(TListeProxiesServicesInvocables* AListe, TBaseXi* ABase,
                                                       TNetBase* ANetBase)
    : TServiceLocal(AListe, ABase, ANetBase) {}

void TServiceGestionImportation::EnregistrerProxies() {
  EnregistrerAuto(DescriptionServiceGestionImportation, cMasqueClientsTrvEtVlm);
}

void TServiceGestionImportation::VerouillerLeVerificateur() {}

void TServiceGestionImportation::DeverouillerLeVerificateur() {}

void TServiceGestionImportation::SupprimerLesArticlesOrphelins() { Base()->PurgerArticlesNonReferences(); }

bool TServiceGestionImportation::ChercherInterface(const TGUID& AIID, void** AObj) {
  return ChercherInterfaces<TServiceGestionImportation, IServiceGestionImportation>(this, AIID, AObj) ||
         TServiceLocal::ChercherInterface(AIID, AObj);
}
