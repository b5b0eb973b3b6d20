#include "http/TraitementRequeteWsdl.h"

#include <gtest/gtest.h>

#include <string>

#include "http/AiguilleurHttp.h"
#include "http/tests/ServeurTraitementsEssai.h"
#include "shell/tests/ProgrammeEssai.h"

namespace TraitementRequeteWsdlTest {

namespace {

constexpr const char* kModeleWsdlEssai =
    "<definitions>\r\n"
    "  <service><port location=\"http://{RequestHost}/soap/IService\"/></service>\r\n"
    "  <import location=\"http://{RequestHost}/wsdl/IAutre\"/>\r\n"
    "</definitions>";

std::string WsdlAttenduEssai(const std::string& AHote) {
  return "<definitions>\r\n"
         "  <service><port location=\"http://" + AHote + "/soap/IService\"/></service>\r\n"
         "  <import location=\"http://" + AHote + "/wsdl/IAutre\"/>\r\n"
         "</definitions>";
}

}  // namespace

TEST(TraitementRequeteWsdl, HoteDeLaRequeteOuAdresseLocale) {
  ProgrammeEssai programme;
  programme.Ecrire("ressources/RCDATA/WSDL", std::string("\xEF\xBB\xBF") + kModeleWsdlEssai);
  ServeurTraitementsEssai serveur;
  serveur.Serveur.Aiguilleur()->AjouterLienUrl(GRH_Get, u"/wsdl", new TTraitementRequeteWsdl(u"WSDL"));
  const std::string local = "127.0.0.1:" + std::to_string(serveur.Port());
  struct Cas {
    const char* nom;
    std::string requete;
    std::string hote;
  };
  const Cas cas[] = {
      {"nom et port", "GET /wsdl HTTP/1.1\r\nHost: h:8081\r\n\r\n", "h:8081"},
      {"nom seul", "GET /wsdl HTTP/1.1\r\nHost: serveur.college.fr\r\n\r\n", "serveur.college.fr"},
      {"adresse et port", "GET /wsdl HTTP/1.1\r\nHost: 192.168.0.9:81\r\n\r\n", "192.168.0.9:81"},
      {"IPv6 et port", "GET /wsdl HTTP/1.1\r\nHost: [::1]:8080\r\n\r\n", "[::1]:8080"},
      {"blancs autour", "GET /wsdl HTTP/1.1\r\nHost:   h:8081  \r\n\r\n", "h:8081"},
      {"sans Host (HTTP/1.0)", "GET /wsdl HTTP/1.0\r\n\r\n", local},
      {"Host vide", "GET /wsdl HTTP/1.1\r\nHost:\r\n\r\n", local},
      {"balisage", "GET /wsdl HTTP/1.1\r\nHost: h\"/><x a=\"\r\n\r\n", local},
      {"chemin", "GET /wsdl HTTP/1.1\r\nHost: h/ailleurs\r\n\r\n", local},
      {"identifiants", "GET /wsdl HTTP/1.1\r\nHost: u@h\r\n\r\n", local},
      {"port non numérique", "GET /wsdl HTTP/1.1\r\nHost: h:80a\r\n\r\n", local},
      {"port vide", "GET /wsdl HTTP/1.1\r\nHost: h:\r\n\r\n", local},
      {"port trop long", "GET /wsdl HTTP/1.1\r\nHost: h:123456\r\n\r\n", local},
      {"IPv6 sans crochets", "GET /wsdl HTTP/1.1\r\nHost: ::1\r\n\r\n", local},
      {"octets hors ASCII", "GET /wsdl HTTP/1.1\r\nHost: \xC3\xA9t\xC3\xA9\r\n\r\n", local},
  };
  for (const Cas& c : cas) {
    const ReponseBruteEssai r = serveur.Echanger(c.requete);
    EXPECT_EQ(r.Statut, 200) << c.nom;
    EXPECT_EQ(r.Corps, WsdlAttenduEssai(c.hote)) << c.nom;
    EXPECT_EQ(r.Entete("content-type"), "text/xml; charset=UTF-8") << c.nom;
    EXPECT_EQ(r.Entete("connection"), "close") << c.nom;
    EXPECT_EQ(r.Entete("proxy-connection"), "close") << c.nom;
  }
}

TEST(TraitementRequeteWsdl, LaRessourceResteLaMemeDUneRequeteALAutre) {
  ProgrammeEssai programme;
  programme.Ecrire("ressources/RCDATA/WSDL", kModeleWsdlEssai);
  ServeurTraitementsEssai serveur;
  auto* wsdl = new TTraitementRequeteWsdl(u"WSDL");
  serveur.Serveur.Aiguilleur()->AjouterLienUrl(GRH_Get, u"/wsdl", wsdl);
  EXPECT_EQ(serveur.Echanger("GET /wsdl HTTP/1.1\r\nHost: a:1\r\n\r\n").Corps, WsdlAttenduEssai("a:1"));
  EXPECT_EQ(serveur.Echanger("GET /wsdl HTTP/1.1\r\nHost: b:2\r\n\r\n").Corps, WsdlAttenduEssai("b:2"));
  EXPECT_EQ(VersUtf8(wsdl->Reponse()), kModeleWsdlEssai);
}

}  // namespace TraitementRequeteWsdlTest
