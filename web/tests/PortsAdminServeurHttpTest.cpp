#include "web/PortsAdminServeurHttp.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <utility>

#include "foundation/Soap.h"
#include "foundation/tests/ZeepEssai.h"
#include "web/AdminServeurExposerConfigurationServeur.h"
#include "web/AdminServeurHttpGestionCAS.h"
#include "web/AdminServeurHttpGestionSecurite.h"
#include "web/AdminServeurHttpPublicationENT.h"

namespace PortsAdminServeurHttpTest {

namespace {

// The fault code and message of a refusal; empty when nothing was refused.
std::pair<std::string, std::string> Refus(const std::function<void()>& AAppel) {
  try {
    AAppel();
  } catch (const ESoapFaute& e) {
    return {VersUtf8(e.Code()), VersUtf8(e.Message())};
  }
  return {};
}

}  // namespace

TEST(PortsAdminServeurHttp, PortFiltre) {
  struct Cas {
    const char16_t* texte;
    bool videAccepte;
    const char16_t* attendu;  // null: refused
  };
  const Cas cas[] = {
      {u"80a8", false, u"808"},    {u"8080", false, u"8080"},  {u"65535", false, u"65535"},
      {u"0065535", false, u"0065535"}, {u" 1 ", false, u"1"},  {u"", true, u""},
      {u"aucun", true, u""},       {u"", false, nullptr},      {u"aucun", false, nullptr},
      {u"0", true, nullptr},       {u"000", false, nullptr},   {u"65536", false, nullptr},
      {u"123456", true, nullptr},  {u"99999999999999999999", false, nullptr},
  };
  for (const Cas& c : cas) {
    Chaine resultat;
    const auto refus = Refus([&] { resultat = PortsAdminServeurHttp::PortFiltre(c.texte, c.videAccepte); });
    if (c.attendu != nullptr) {
      EXPECT_EQ(refus.first, "") << VersUtf8(c.texte);
      EXPECT_EQ(resultat, c.attendu) << VersUtf8(c.texte);
    } else {
      EXPECT_EQ(refus.first, "SOAP-ENV:Client") << VersUtf8(c.texte);
      EXPECT_EQ(refus.second, "Port incorrect : \"" + VersUtf8(c.texte) + "\" (un nombre de 1 à 65535 est attendu).");
    }
  }
}

TEST(PortsAdminServeurHttp, EntierPositif) {
  EXPECT_EQ(PortsAdminServeurHttp::EntierPositif(0), 0);
  EXPECT_EQ(PortsAdminServeurHttp::EntierPositif(2147483647u), 2147483647);
  const auto refus = Refus([] { PortsAdminServeurHttp::EntierPositif(2147483648u); });
  EXPECT_EQ(refus.first, "SOAP-ENV:Client");
  EXPECT_EQ(refus.second, "Valeur incorrecte : 2147483648 (2147483647 au plus).");
}

// SOAP clients read each port's WSDL: python3-zeep finds every operation
// under its action.
TEST(PortsAdminServeurHttp, WsdlDesPortsLuParZeep) {
  if (!ZeepEssai::ZeepPresent())
    GTEST_SKIP() << "python3-zeep absent (scripts/install-deps l'installe) : WSDL non vérifié par zeep";
  TRegistreSoap registre;
  registre.EnregistrerType(&TypeInfo_TArrayOfStringSvcW, cEspaceNomsTypesAdminServeurHttp);
  const TOptionsInvocationSoap options;
  EnregistrerPortPublicationENT(registre, options);
  EnregistrerPortGestionCAS(registre, options);
  EnregistrerPortGestionSecurite(registre, options);
  EnregistrerPortConfigurationServeur(registre, options);
  struct Port {
    const TInterfaceSoap& interface;
    const char16_t* nom;
  };
  const Port ports[] = {
      {IJvAdminServeurHttpPublicationENT::Description(), IJvAdminServeurHttpPublicationENT::cNomPort},
      {IJvAdminServeurHttpGestionCAS::Description(), IJvAdminServeurHttpGestionCAS::cNomPort},
      {IJvAdminServeurHttpGestionSecurite::Description(), IJvAdminServeurHttpGestionSecurite::cNomPort},
      {IJvAdminServeurHttpConfigurationServeur::Description(), IJvAdminServeurHttpConfigurationServeur::cNomPort},
  };
  for (const Port& port : ports) {
    const Chaine nom(port.interface.Nom);
    int statut = 0;
    const std::string texte = ZeepEssai::LireWsdl(
        VersUtf8(registre.Wsdl(port.interface, nom + u"service", u"http://127.0.0.1:8/soap/" + nom,
                               u"http://www.essai.fr/wsdl")),
        statut);
    EXPECT_EQ(statut, 0) << texte;
    for (int32_t i = 0; i < port.interface.NombreOperations; ++i) {
      const std::string operation = VersUtf8(port.interface.Operations[i].Nom);
      EXPECT_NE(texte.find("\n" + operation + " " + VersUtf8(port.nom) + "#" + operation + " "), std::string::npos)
          << operation << "\n" << texte;
    }
  }
}

}  // namespace PortsAdminServeurHttpTest
