#include "web/ConteneurHttp.h"

MK_DEFINIR_CLASSE(TConteneurHttp, TObjetInterfacable, nullptr)

TConteneurHttp::TConteneurHttp(TBaseXiVlm* ABaseXiVlm, TXmlDonnee* AXmlDonnee)
    : TObjetInterfacable(true), FBaseXiVlm(ABaseXiVlm), FXmlDonnee(AXmlDonnee) {}

bool TConteneurHttp::ChercherInterface(const TGUID& AIID, void** AObj) {
  return ChercherInterfaces<TConteneurHttp, IConteneurHttp>(this, AIID, AObj) ||
         TObjetInterfacable::ChercherInterface(AIID, AObj);
}
