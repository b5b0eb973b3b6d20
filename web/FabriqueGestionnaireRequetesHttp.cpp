#include "web/FabriqueGestionnaireRequetesHttp.h"

#include "base/BaseXiVlm.h"
#include "shell/OptionsProduits.h"
#include "web/GestionnaireRequetesHttp.h"

MK_DEFINIR_CLASSE(TFabriqueGestionnaireRequetesHttp, TObjetInterfacable, nullptr)

TFabriqueGestionnaireRequetesHttp::TFabriqueGestionnaireRequetesHttp(
    TGestionnaireFichiersPubliesRurovEra* AFichiersPublies)
    : TObjetInterfacable(true), FFichiersPublies(AFichiersPublies) {}

TObject* TFabriqueGestionnaireRequetesHttp::CreerGestionnaireRequetesHttp(TBaseXi* ABaseXi) {
  auto* base = dynamic_cast<TBaseXiVlm*>(ABaseXi);
  if (base == nullptr) return nullptr;
  return new TGestionnaireRequetesHttp(base, FFichiersPublies,
                                       GOptionsApplicationServeurHttp.ActiverRecuperationInfosConnexion);
}

bool TFabriqueGestionnaireRequetesHttp::ChercherInterface(const TGUID& AIID, void** AObj) {
  return ChercherInterfaces<TFabriqueGestionnaireRequetesHttp, IFabriqueGestionnaireRequetesHttp>(this, AIID, AObj) ||
         TObjetInterfacable::ChercherInterface(AIID, AObj);
}
