#pragma once
// The registration a test checks of a local service: a proxy under the
// interface's GUID, announced to the clients of the mask, that hands out the
// service object of the class.
#include <gtest/gtest.h>

#include <cstdint>
#include <typeinfo>

#include "datacore/ListeProxiesServicesInvocables.h"
#include "foundation/Interface.h"
#include "link/ProxyServiceInvocable.h"
#include "services/framework/ServiceLocal.h"

namespace EnregistrementServicesEssai {

template <class TClasse, class I>
void VerifierEnregistrement(TListeProxiesServicesInvocables& AListe, int32_t AMasque = cMasqueClientsTrvEtVlm) {
  const IPtr<IProxyServiceInvocable> proxy = Supports<IProxyServiceInvocable>(AListe.Proxy(I::IID).get());
  ASSERT_TRUE(proxy) << typeid(I).name();
  EXPECT_EQ(proxy->GetTypesClient(), AMasque) << typeid(I).name();
  EXPECT_TRUE(dynamic_cast<TClasse*>(ServicesInvocables::Service<I>(&AListe).get())) << typeid(I).name();
}

}  // namespace EnregistrementServicesEssai
