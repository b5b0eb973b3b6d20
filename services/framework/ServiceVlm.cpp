#include "services/framework/ServiceVlm.h"

#include "base/BaseXiVlm.h"
#include "link/ResultatsServices.h"
#include "platform/Ressources.h"

namespace {

const TResourceString rsMethodeNonImplementee{"services.MethodeNonImplementeeVlm",
                                             u"méthode de service non implémentée sur Viramel"};

}  // namespace

MK_DEFINIR_CLASSE(TServiceVlm, TServiceLocal, nullptr)

TServiceVlm::TServiceVlm(TListeProxiesServicesInvocables* AListe, TBaseXi* ABase, TNetBase* ANetBase)
    : TServiceLocal(AListe, ABase, ANetBase), FBaseVlm(dynamic_cast<TBaseXiVlm*>(ABase)), FNetBaseVlm(ANetBase) {}

namespace ServiceVlm {

void MethodeNonImplementee() { throw EOperationNonApplicable(LoadResString(rsMethodeNonImplementee)); }

}  // namespace ServiceVlm
