#include "datacore/GestionnaireArticlesInitiaux.h"

MK_DEFINIR_CLASSE(TGestionnaireArticlesInitiaux, TObjetInterfacable, nullptr)

void TGestionnaireArticlesInitiaux::PreparerArticlesInitiaux(bool) {}
void TGestionnaireArticlesInitiaux::CreerArticlesInitiaux(bool) {}
void TGestionnaireArticlesInitiaux::CompleterArticlesInitiaux(uint32_t) {}

bool TGestionnaireArticlesInitiaux::ChercherInterface(const TGUID& AIID, void** AObj) {
  return ChercherInterfaces<TGestionnaireArticlesInitiaux, IGestionnaireArticlesInitiaux>(this, AIID, AObj) ||
         TObjetInterfacable::ChercherInterface(AIID, AObj);
}
