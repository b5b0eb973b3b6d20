#include "http/InvocateurSoapHttp.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <string>
#include <vector>

#include "foundation/Soap.h"
#include "foundation/tests/InterfaceSoapEssai.h"
#include "http/AiguilleurHttp.h"
#include "http/TraitementRequeteSoap.h"
#include "http/tests/ServeurTraitementsEssai.h"
#include "platform/Flux.h"
#include "platform/ProcessusEnfant.h"
#include "platform/tests/DossierSourcesEssai.h"

namespace InvocateurSoapHttpTest {

using namespace SoapEssai;
using namespace std::chrono_literals;

namespace {

std::string PostSoap(const std::string& AEntetes, const std::string& ACorps) {
  return "POST /soap HTTP/1.1\r\nHost: h\r\n" + AEntetes + "Content-Length: " + std::to_string(ACorps.size()) +
         "\r\n\r\n" + ACorps;
}

class InvocateurSoapHttp : public ::testing::Test {
 protected:
  void SetUp() override {
    EnregistrerEssai(Registre);
    Serveur.Serveur.Aiguilleur()->AjouterLienUrl(GRH_Post, u"/soap", new TTraitementRequeteSoap(&Invocateur));
  }

  std::string EnveloppeSaluer(Chaine ANom, int32_t AFois) const {
    void* arguments[] = {&ANom, &AFois};
    return Registre.EnveloppeAppel(kInterfaceEssai, oeSaluer, arguments);
  }

  // What the invoker writes for a request, called directly.
  std::string Dispatch(const Chaine& AAction, const std::string& ARequete, bool ASoap12 = false) {
    TMemoryStream requete, reponse;
    if (!ARequete.empty()) requete.WriteBuffer(ARequete.data(), static_cast<int32_t>(ARequete.size()));
    requete.SetPosition(0);
    Invocateur.DispatchSOAP(u"/soap", AAction, requete, reponse, ASoap12);
    return std::string(reinterpret_cast<const char*>(reponse.Memory()), static_cast<size_t>(reponse.GetSize()));
  }

  TRegistreSoap Registre;
  TInvocateurSoapHttp Invocateur{Registre};
  ServeurTraitementsEssai Serveur;
};

}  // namespace

TEST_F(InvocateurSoapHttp, AppelParHttp) {
  const std::string requete = EnveloppeSaluer(u"Zoé", 2);
  const ReponseBruteEssai r =
      Serveur.Echanger(PostSoap("SOAPAction: \"urn:JvSvcEssai-PortEssai#Saluer\"\r\nContent-Type: text/xml\r\n", requete));
  EXPECT_EQ(r.LigneStatut, "HTTP/1.1 200 OK");
  EXPECT_EQ(r.Entete("content-type"), "text/xml; charset=UTF-8");
  EXPECT_EQ(r.Corps, Registre.Executer(u"urn:JvSvcEssai-PortEssai#Saluer", requete));
  Chaine resultat;
  Registre.LireReponse(kInterfaceEssai, oeSaluer, r.Corps, &resultat);
  EXPECT_EQ(resultat, u"Bonjour Zoé, bonjour Zoé");
}

// The action arrives as the header gave it: blanks and quotes go; an empty
// action leaves the choice to the call element.
TEST_F(InvocateurSoapHttp, ActionNettoyee) {
  const std::string requete = EnveloppeSaluer(u"A", 1);
  for (const Chaine& action : {Chaine(u"urn:JvSvcEssai-PortEssai#Saluer"),
                               Chaine(u"  \"urn:JvSvcEssai-PortEssai#Saluer\" "), Chaine(u"\"\""), Chaine(u"")}) {
    Chaine resultat;
    Registre.LireReponse(kInterfaceEssai, oeSaluer, Dispatch(action, requete), &resultat);
    EXPECT_EQ(resultat, u"Bonjour A") << VersUtf8(action);
  }
  EXPECT_THROW(
      Registre.LireReponse(kInterfaceEssai, oeSaluer, Dispatch(u"\"urn:JvSvcEssai-PortEssai#Autre\"", requete), nullptr),
      ESoapFaute);
}

TEST_F(InvocateurSoapHttp, Soap12Refuse) {
  const ReponseBruteEssai r = Serveur.Echanger(
      PostSoap("Content-Type: application/soap+xml; action=\"urn:JvSvcEssai-PortEssai#Saluer\"\r\n",
               EnveloppeSaluer(u"A", 1)));
  EXPECT_EQ(r.LigneStatut, "HTTP/1.1 200 OK");
  try {
    Registre.LireReponse(kInterfaceEssai, oeVider, r.Corps, nullptr);
    ADD_FAILURE() << r.Corps;
  } catch (const ESoapFaute& e) {
    EXPECT_EQ(e.Code(), u"SOAP-ENV:Client");
    EXPECT_EQ(e.Message(), u"SOAP 1.2 n'est pas pris en charge : envoyez une requête SOAP 1.1 avec l'en-tête SOAPAction");
  }
}

// SOAP::Lite is the peer that the web services' tests drive: its way of
// sending parameters, arrays and structures, and of reading answers and
// faults, must work through the HTTP handler.
TEST_F(InvocateurSoapHttp, ClientSoapLite) {
  if (std::system("perl -MSOAP::Lite -e 1 >/dev/null 2>&1") != 0)
    GTEST_SKIP() << "libsoap-lite-perl absent (scripts/install-deps l'installe)";
  const std::string script = DossierSourcesEssai() + "/http/tests/essai_soap_lite.pl";
  TProcessusEnfant client;
  ASSERT_TRUE(client.Lancer({"/usr/bin/perl", script, std::to_string(Serveur.Port())}));
  const std::vector<std::string> attendues = {
      "Saluer Bonjour Zoé, bonjour Zoé",
      "Saluer Bonjour 80",
      "Compter 2",
      "Renvoyer|Élise & <Léa>|1|42|7|123456789012|12.5|ceBleu|Nîmes|30000|Lili,É|Alès 30100",
      "Echouer FAUTE SOAP-ENV:Client Refusé : <pas> de \"droit\" & rien",
      "Echouer FAUTE SOAP-ENV:Server panne",
      "Inconnue FAUTE SOAP-ENV:Client Action SOAP inconnue : \"urn:JvSvcEssai-PortEssai#Inconnue\"",
      "FIN",
  };
  for (const std::string& attendue : attendues) {
    std::string ligne;
    ASSERT_TRUE(client.LireLigne(ligne, 30s)) << "attendu : " << attendue;
    EXPECT_EQ(ligne, attendue);
  }
  // The client ends on its own once its calls are done.
  std::string reste;
  EXPECT_FALSE(client.LireLigne(reste, 20s)) << reste;
  EXPECT_EQ(client.Terminer(), 0);
}

}  // namespace InvocateurSoapHttpTest
