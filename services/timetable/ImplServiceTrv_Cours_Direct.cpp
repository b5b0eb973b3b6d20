#include "services/timetable/ImplServiceTrv_Cours_Direct.h"

MK_DEFINIR_EXCEPTION_SERIALISABLE(ERessourceRefuseeDansCours, EExceptionSerialisable)

MK_DEFINIR_CLASSE(TServicePartielCoursDirect, TServiceAccesCoursDirect, nullptr)

TServicePartielCoursDirect::TServicePartielCoursDirect(TListeProxiesServicesInvocables* AListe, TBaseXi* ABase,
                                                       TNetBase* ANetBase)
    : TServiceAccesCoursDirect(AListe, ABase, ANetBase) {}

bool TServicePartielCoursDirect::ChercherInterface(const TGUID& AIID, void** AObj) {
  return ChercherInterfaces<TServicePartielCoursDirect, IServiceCoursDirect>(this, AIID, AObj) ||
         TServiceAccesCoursDirect::ChercherInterface(AIID, AObj);
}
