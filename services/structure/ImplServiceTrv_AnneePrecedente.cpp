#include "services/structure/ImplServiceTrv_AnneePrecedente.h"

#include "base/BaseXiTrv.h"
#include "services/framework/Archetypes.h"

MK_DEFINIR_CLASSE(TServiceAnneePrecedente, TServiceLocal, nullptr)

TServiceAnneePrecedente::TServiceAnneePrecedente(TListeProxiesServicesInvocables* AListe, TBaseXi* ABase,
                                                 TNetBase* ANetBase)
    : TServiceLocal(AListe, ABase, ANetBase) {}

void TServiceAnneePrecedente::EnregistrerProxies() {
  EnregistrerAuto(DescriptionServiceAnneePrecedente, cMasqueClientsTrvEtVlm);
}

TXiAnneePrecedente& TServiceAnneePrecedente::Xi() const { return *BaseTrv().XiAnneePrecedente(); }

void TServiceAnneePrecedente::CreerSurModele(TypeAnneePrecedente& AAnneePrecedente, uint32_t& ANumeroCree) {
  ANumeroCree = Creation<TypeAnneePrecedente>(Xi(), AAnneePrecedente);
}

void TServiceAnneePrecedente::Supprimer(uint32_t ANumeroAnneePrecedente) {
  Suppression(Xi(), ANumeroAnneePrecedente, Controle::Supprimable);
}

bool TServiceAnneePrecedente::ChercherInterface(const TGUID& AIID, void** AObj) {
  return ChercherInterfaces<TServiceAnneePrecedente, IServiceAnneePrecedente>(this, AIID, AObj) ||
         TServiceLocal::ChercherInterface(AIID, AObj);
}
