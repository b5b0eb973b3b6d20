// The registry of service proxies: registration by service GUID, lookups,
// the error for a missing service, and release of the proxies.
#include <gtest/gtest.h>

#include "datacore/ListeProxiesServicesInvocables.h"
#include "foundation/ObjetInterfacable.h"
#include "platform/Exceptions.h"

namespace ListeProxiesServicesInvocablesTest {

namespace {

class IServiceA : public virtual IInterface {
 public:
  static constexpr TGUID IID = "{2F6A91C3-5D0E-4B78-9A14-C3E7D5082B6F}"_guid;
  virtual int Numero() = 0;

 protected:
  ~IServiceA() = default;
};

class IServiceB : public virtual IInterface {
 public:
  static constexpr TGUID IID = "{8D03B7E5-A2C4-4F16-B9E8-15F6A0C4D372}"_guid;

 protected:
  ~IServiceB() = default;
};

class TProxyA : public TObjetInterfacable, public IServiceA {
 public:
  TProxyA(int ANumero, int* ALiberes) : TObjetInterfacable(true), FNumero(ANumero), FLiberes(ALiberes) {}
  ~TProxyA() override { ++*FLiberes; }
  int Numero() override { return FNumero; }

 protected:
  bool ChercherInterface(const TGUID& AIID, void** AObj) override {
    return ChercherInterfaces<TProxyA, IServiceA>(this, AIID, AObj) ||
           TObjetInterfacable::ChercherInterface(AIID, AObj);
  }

 private:
  int FNumero;
  int* FLiberes;
};

}  // namespace

TEST(ListeProxiesServicesInvocables, RecenserEtRetrouver) {
  int liberes = 0;
  TListeProxiesServicesInvocables liste;
  EXPECT_FALSE(liste.ProxyRecense(IServiceA::IID));
  liste.RecenserProxy(IServiceA::IID, static_cast<IServiceA*>(new TProxyA(1, &liberes)));
  EXPECT_TRUE(liste.ProxyRecense(IServiceA::IID));
  EXPECT_FALSE(liste.ProxyRecense(IServiceB::IID));
  EXPECT_EQ(liste.Count(), 1);
  EXPECT_EQ(liste.GetProxy<IServiceA>()->Numero(), 1);
  EXPECT_TRUE(Supports<IServiceA>(liste.GetProxy(IServiceA::IID).get()));

  // A second registration replaces the first proxy, which is released.
  liste.RecenserProxy(IServiceA::IID, static_cast<IServiceA*>(new TProxyA(2, &liberes)));
  EXPECT_EQ(liberes, 1);
  EXPECT_EQ(liste.Count(), 1);
  EXPECT_EQ(liste.GetProxy<IServiceA>()->Numero(), 2);

  // Registered under a service it does not offer: the proxy is there, the
  // cast answers nothing.
  liste.RecenserProxy(IServiceB::IID, static_cast<IServiceA*>(new TProxyA(3, &liberes)));
  EXPECT_TRUE(liste.GetProxy(IServiceB::IID));
  EXPECT_FALSE(liste.GetProxy<IServiceB>());

  liste.Vider();
  EXPECT_EQ(liste.Count(), 0);
  EXPECT_EQ(liberes, 3);
  EXPECT_FALSE(liste.ProxyRecense(IServiceA::IID));
}

TEST(ListeProxiesServicesInvocables, ServiceNonRecense) {
  TListeProxiesServicesInvocables liste;
  try {
    liste.GetProxy(IServiceB::IID);
    FAIL() << "no exception";
  } catch (const Exception& e) {
    EXPECT_EQ(e.ClassType(), Exception::StaticClass());
    EXPECT_EQ(VersUtf8(e.Message()), "Service non recensé {8D03B7E5-A2C4-4F16-B9E8-15F6A0C4D372}");
  }
  EXPECT_THROW(liste.GetProxy<IServiceA>(), Exception);
  EXPECT_THROW(liste.RecenserProxy(IServiceA::IID, nullptr), EArgumentException);
}

TEST(ListeProxiesServicesInvocables, LaListeLibereSesProxies) {
  int liberes = 0;
  {
    TListeProxiesServicesInvocables liste;
    liste.RecenserProxy(IServiceA::IID, static_cast<IServiceA*>(new TProxyA(1, &liberes)));
    IPtr<IServiceA> garde = liste.GetProxy<IServiceA>();
    liste.Vider();
    EXPECT_EQ(liberes, 0);  // still held here
  }
  EXPECT_EQ(liberes, 1);
  {
    TListeProxiesServicesInvocables liste;
    liste.RecenserProxy(IServiceA::IID, static_cast<IServiceA*>(new TProxyA(1, &liberes)));
  }
  EXPECT_EQ(liberes, 2);
}

}  // namespace ListeProxiesServicesInvocablesTest
