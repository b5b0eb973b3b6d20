#include "web/GettersServeurHttp.h"

#include <gtest/gtest.h>

#include <functional>

#include "datacore/BaseXi.h"
#include "datacore/I_InstanciateurBase.h"
#include "datacore/ListeNetBases.h"
#include "datacore/ListeProxiesServicesInvocables.h"
#include "datacore/NetBase.h"
#include "foundation/DictionnaireExtensions.h"
#include "foundation/ObjetInterfacable.h"
#include "http/ServicesApplicationServeurHttp.h"
#include "link/MachineAEtatsServeurHttp.h"
#include "link/ServeurHttpLien.h"
#include "platform/ErreursClasses.h"
#include "platform/Exceptions.h"
#include "shell/FichierMDPSPRPourServiceNT.h"
#include "shell/I_FournisseurLogStatistiques.h"
#include "shell/I_GestionParametresENT.h"

namespace GettersServeurHttpTest {

// An interface whose operations the getters never call: a double of it
// stands for any registered object.
class TFichierMotDePasseEssai : public TObjetInterfacable, public IFichierMDPSPRPourServiceNT {
 public:
  TFichierMotDePasseEssai() : TObjetInterfacable(true) {}
  bool Lire(TypeMotDePasseCrypte&) override { return false; }
  void Ecrire(const TypeMotDePasseCrypte&) override {}

 protected:
  bool ChercherInterface(const TGUID& AIID, void** AObj) override {
    return ChercherInterfaces<TFichierMotDePasseEssai, IFichierMDPSPRPourServiceNT>(this, AIID, AObj) ||
           TObjetInterfacable::ChercherInterface(AIID, AObj);
  }
};

class TAutreObjetEssai : public TObjetInterfacable {
 public:
  TAutreObjetEssai() : TObjetInterfacable(true) {}
};

// Bare bases, without tables: the getter only reads their proxy list.
class TBaseXiVideEssai : public TBaseXi {
 public:
  using TBaseXi::TBaseXi;
  void CreerTables() override {}
};

class TInstanciateurBaseEssai : public TObjetInterfacable, public IInstanciateurBase {
 public:
  TInstanciateurBaseEssai() : TObjetInterfacable(true) {}
  void InstancierBase(int32_t ANumeroBase, TBaseXi*& ABaseXi, TNetBase*& ANetBase) override {
    ABaseXi = new TBaseXiVideEssai(ANumeroBase);
    ANetBase = new TNetBase(static_cast<uint32_t>(ANumeroBase), nullptr, nullptr, nullptr, nullptr, nullptr, 0, ABaseXi);
  }
  TNetBase* GetBasePubliee() override { return nullptr; }
  void SetBasePubliee(TNetBase*) override {}

 protected:
  bool ChercherInterface(const TGUID& AIID, void** AObj) override {
    return ChercherInterfaces<TInstanciateurBaseEssai, IInstanciateurBase>(this, AIID, AObj) ||
           TObjetInterfacable::ChercherInterface(AIID, AObj);
  }
};

TEST(GettersServeurHttp, ChaqueGetterDemandeSonGuid) {
  const struct {
    const char* Nom;
    TGUID Guid;
    std::function<bool()> Present;
  } cas[] = {
      {"IGestionServeurHttp", "{D8C2EC2F-7207-4092-B5B1-BFB06C1F2D3C}"_guid, [] { return bool(GestionServeurHttp()); }},
      {"IGestionPublicationServeurHttp", "{38D3A48B-5F68-4295-90DF-6F03495EBE0E}"_guid,
       [] { return bool(GestionPublicationServeurHttp()); }},
      {"IFichierMDPSPRPourServiceNT", "{D8C12315-7A94-4160-907F-26147D195320}"_guid,
       [] { return bool(FichierMDPSPRPourServiceNT()); }},
      {"IMachineAEtatsServeurHttp", "{D6F107AA-65E7-4A04-8ECE-C9830615752D}"_guid,
       [] { return bool(MachineAEtatsServeurHttp()); }},
      {"IListeFournisseurLogStatistiques", "{A2D4CB89-ACFD-4F6E-A89B-395F5DD6DA79}"_guid,
       [] { return bool(GetListeFournisseurLogStatistiques()); }},
      {"IGestionParametresENT", "{7C8F3080-79C3-43DA-A23E-F374E845A0A6}"_guid,
       [] { return bool(GestionParametresENT()); }},
  };
  for (const auto& c : cas) {
    // Before anything is registered: nothing.
    EXPECT_FALSE(c.Present()) << c.Nom;
    // Under that GUID, an object that lacks the interface is a programming
    // error the getter reports: it proves the getter asked for that GUID.
    TSingletonDictionnaireExtensions::AjouterExtension(c.Guid, IPtr<IInterface>(new TAutreObjetEssai()));
    EXPECT_THROW(c.Present(), EIntfCastError) << c.Nom;
    TSingletonDictionnaireExtensions::SupprimerExtension(c.Guid);
    EXPECT_FALSE(c.Present()) << c.Nom;
  }
}

TEST(GettersServeurHttp, ObjetEnregistre) {
  auto* fichier = new TFichierMotDePasseEssai();
  TSingletonDictionnaireExtensions::AjouterExtension(
      IFichierMDPSPRPourServiceNT::IID, IPtr<IInterface>(&static_cast<IFichierMDPSPRPourServiceNT&>(*fichier)));
  EXPECT_EQ(FichierMDPSPRPourServiceNT().get(), static_cast<IFichierMDPSPRPourServiceNT*>(fichier));
  TSingletonDictionnaireExtensions::SupprimerExtension(IFichierMDPSPRPourServiceNT::IID);
  EXPECT_FALSE(FichierMDPSPRPourServiceNT());
}

TEST(GettersServeurHttp, NomsDesEtats) {
  const struct {
    int32_t Etat;
    const char16_t* Texte;
  } cas[] = {
      {0, u"EPS_DeconnecteDuServeur"}, {1, u"EPS_EnRechercheServeurs"},   {2, u"EPS_ServeurSelectionne"},
      {3, u"EPS_EnCoursDeConnexion"},  {4, u"EPS_ConnecteAuServeur"},     {5, u"EPS_ConnexionPrete"},
      {6, u"EPS_EnCoursDeSaisieDuLogin"}, {7, u"EPS_LoginSaisi"},         {8, u"EPS_EnCoursDeLogin"},
      {9, u"EPS_Logue"},               {10, u"EPS_EnCoursDeChargementBase"}, {11, u"EPS_BaseChargee"},
      {12, u"EPS_EnAttenteDesImagesCategorie"}, {13, u"EPS_PublierBase"}, {14, u"EPS_EnEdition"},
      {15, u"???"},                    {-1, u"???"},                      {255, u"???"},
  };
  for (const auto& c : cas) EXPECT_EQ(EtatServeurHttpEnTexte(c.Etat), c.Texte) << c.Etat;
}

TEST(GettersServeurHttp, ServiceDeSaisieDesProxiesDUneBase) {
  const int32_t numero = 7;
  // No base there: refused as a list without the service.
  try {
    ServiceSaisieClientLeger(numero);
    ADD_FAILURE() << "no exception";
  } catch (const Exception& e) {
    EXPECT_EQ(e.Message(), u"Service non recensé {68671271-8CDE-40F5-AE28-FCF74AC2642C}");
  }
  EXPECT_FALSE(ListeNetBases::NetBaseAssignee(numero));
  TNetBase* base =
      ListeNetBases::ListeNetBases()->GetNetBase(numero, IPtr<IInstanciateurBase>(new TInstanciateurBaseEssai()));
  ASSERT_NE(base, nullptr);
  auto* proxies = new TListeProxiesServicesInvocables();
  IPtr<IInterface> service(new TAutreObjetEssai());
  base->SetProxiesClients(proxies);
  EXPECT_THROW(ServiceSaisieClientLeger(numero), Exception);
  proxies->RecenserProxy(cGUIDServiceSaisieClientLeger, service.get());
  EXPECT_EQ(ServiceSaisieClientLeger(numero).get(), service.get());
  ListeNetBases::LibererNetBase(numero);
}

}  // namespace GettersServeurHttpTest
