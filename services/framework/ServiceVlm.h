#pragma once
// TServiceVlm: the common class of the product's own services, above the
// school layer's table services. It keeps the product base object and the
// persistent base it was made over; it adds no operation of its own. Same
// lifetime and thread as TServiceLocal.
#include "services/framework/ServiceLocal.h"

class TBaseXiVlm;

class TServiceVlm : public TServiceLocal {
  MK_CLASSE(TServiceVlm);

 public:
  TServiceVlm(TListeProxiesServicesInvocables* AListe, TBaseXi* ABase, TNetBase* ANetBase);

  // The product base object; nil when the service serves a school base
  // that has no product layer.
  TBaseXiVlm* BaseVlm() const { return FBaseVlm; }
  TNetBase* NetBaseVlm() const { return FNetBaseVlm; }

 private:
  TBaseXiVlm* FBaseVlm;
  TNetBase* FNetBaseVlm;
};

namespace ServiceVlm {

// The methods of a service that the product leaves unimplemented:
// EOperationNonApplicable "méthode de service non implémentée sur Viramel".
[[noreturn]] void MethodeNonImplementee();

}  // namespace ServiceVlm
