#include "http/TraitementRequeteSoap.h"

#include <gtest/gtest.h>
#include <stdlib.h>
#include <unistd.h>

#include <cstdio>
#include <fstream>
#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

#include "http/AiguilleurHttp.h"
#include "http/InvocateurSoap.h"
#include "http/tests/ServeurTraitementsEssai.h"
#include "platform/Exceptions.h"

namespace TraitementRequeteSoapTest {

namespace {

struct AppelSoapEssai {
  Chaine Chemin;
  Chaine Action;
  std::string Requete;
  bool Soap12 = false;
};

// Records each call, then answers AReponse, or runs FEchec when it is set.
class TInvocateurSoapEssai : public IInvocateurSoap {
 public:
  void DispatchSOAP(const Chaine& AChemin, const Chaine& AAction, TStream& ARequete, TStream& AReponse,
                    bool ASoap12) override {
    AppelSoapEssai appel{AChemin, AAction, std::string(static_cast<size_t>(ARequete.GetSize() - ARequete.GetPosition()), '\0'),
                         ASoap12};
    if (!appel.Requete.empty()) ARequete.ReadBuffer(appel.Requete.data(), static_cast<int32_t>(appel.Requete.size()));
    Appels.push_back(appel);
    if (Echec) Echec();
    if (!Reponse.empty()) AReponse.WriteBuffer(Reponse.data(), static_cast<int32_t>(Reponse.size()));
  }
  std::vector<AppelSoapEssai> Appels;
  std::string Reponse = "<r>\xC3\xA9</r>";
  std::function<void()> Echec;
};

std::string PostSoapEssai(const std::string& AEntetes, const std::string& ACorps) {
  return "POST /soap HTTP/1.1\r\nHost: h\r\n" + AEntetes + "Content-Length: " + std::to_string(ACorps.size()) +
         "\r\n\r\n" + ACorps;
}

std::string FauteAttendueEssai(const std::string& AFaultString) {
  return "<?xml version=\"1.0\" encoding='UTF-8'?><SOAP-ENV:Envelope "
         "xmlns:SOAP-ENV=\"http://schemas.xmlsoap.org/soap/envelope/\"><SOAP-ENV:Body><SOAP-ENV:Fault>"
         "<faultcode>SOAP-ENV:Server</faultcode><faultstring>" +
         AFaultString + "</faultstring></SOAP-ENV:Fault></SOAP-ENV:Body></SOAP-ENV:Envelope>";
}

// What xmllint makes of a document: the text of an XPath expression, or
// nothing when the document does not parse.
bool LireAvecXmllint(const std::string& ADocument, const std::string& AXPath, std::string& ATexte) {
  char modele[] = "/tmp/fautesoapXXXXXX";
  const int descripteur = mkstemp(modele);
  if (descripteur < 0) return false;
  ::close(descripteur);
  std::ofstream(modele, std::ios::binary) << ADocument;
  const std::string commande = "xmllint --nonet --xpath '" + AXPath + "' " + modele + " 2>/dev/null";
  FILE* sortie = ::popen(commande.c_str(), "r");
  ATexte.clear();
  char tampon[4096];
  size_t lus;
  while (sortie != nullptr && (lus = std::fread(tampon, 1, sizeof(tampon), sortie)) > 0) ATexte.append(tampon, lus);
  const int statut = sortie == nullptr ? -1 : ::pclose(sortie);
  std::remove(modele);
  // xmllint ends what it prints with a line feed.
  if (!ATexte.empty() && ATexte.back() == '\n') ATexte.pop_back();
  return statut == 0;
}

class TraitementSoap : public ::testing::Test {
 protected:
  void SetUp() override {
    serveur.Serveur.Aiguilleur()->AjouterLienUrl(GRH_Post, u"/soap", new TTraitementRequeteSoap(&invocateur));
  }
  TInvocateurSoapEssai invocateur;
  ServeurTraitementsEssai serveur;
};

}  // namespace

TEST_F(TraitementSoap, ActionEtModeDeChaqueRequete) {
  struct Cas {
    const char* nom;
    std::string entetes;
    Chaine action;
    bool soap12;
    const char* type;
  };
  const Cas cas[] = {
      {"SOAPAction", "SOAPAction:    \"urn:x#Op\"\r\n", u"\"urn:x#Op\"", false, "text/xml; charset=UTF-8"},
      {"action du Content-Type",
       "Content-Type: application/soap+xml; charset=utf-8; action=\"urn:x#Op\"\r\n", u"urn:x#Op", true,
       "application/soap+xml; charset=UTF-8"},
      // The SOAP 1.2 mode of the request before is not left behind.
      {"SOAPAction après une requête SOAP 1.2", "SOAPAction: urn:y#Autre\r\n", u"urn:y#Autre", false,
       "text/xml; charset=UTF-8"},
      {"SOAPAction vide", "SOAPAction:\r\n", u"", false, "text/xml; charset=UTF-8"},
      {"nom d'en-tête sans casse", "soapaction: urn:z\r\n", u"urn:z", false, "text/xml; charset=UTF-8"},
      {"ni l'un ni l'autre", "Content-Type: application/soap+xml\r\n", u"", true,
       "application/soap+xml; charset=UTF-8"},
      {"action sans guillemet fermant", "Content-Type: application/soap+xml; action=\"  urn:x#Fin\r\n", u"urn:x#Fin",
       true, "application/soap+xml; charset=UTF-8"},
  };
  const std::string enveloppe = "<Envelope>\xC3\xA9</Envelope>";
  for (const Cas& c : cas) {
    invocateur.Appels.clear();
    const ReponseBruteEssai r = serveur.Echanger(PostSoapEssai(c.entetes, enveloppe));
    ASSERT_EQ(invocateur.Appels.size(), 1u) << c.nom;
    const AppelSoapEssai& appel = invocateur.Appels[0];
    EXPECT_EQ(appel.Chemin, u"/soap") << c.nom;
    EXPECT_EQ(appel.Action, c.action) << c.nom;
    EXPECT_EQ(appel.Soap12, c.soap12) << c.nom;
    EXPECT_EQ(appel.Requete, enveloppe) << c.nom;
    EXPECT_EQ(r.LigneStatut, "HTTP/1.1 200 OK") << c.nom;
    EXPECT_EQ(r.Entete("content-type"), c.type) << c.nom;
    EXPECT_EQ(r.Entete("connection"), "close") << c.nom;
    EXPECT_EQ(r.Entete("proxy-connection"), "close") << c.nom;
    EXPECT_EQ(r.Corps, "<r>\xC3\xA9</r>") << c.nom;
  }
}

TEST_F(TraitementSoap, UnAppelQuiEchoueDonneUneFauteSoap11) {
  struct Cas {
    const char* nom;
    std::function<void()> echec;
    std::string faultstring;
    std::string lu;
  };
  const Cas cas[] = {
      {"message à échapper", [] { throw Exception(u"a<b & c>d"); }, "a&lt;b &amp; c&gt;d", "a<b & c>d"},
      {"exception standard", [] { throw std::runtime_error("\xC3\xA9" "chec"); }, "\xC3\xA9" "chec", "\xC3\xA9" "chec"},
      {"caractères que XML refuse", [] { throw Exception(Chaine(u"a\x01" "b\xFFFF") + Char(0xD800) + u"c\tz"); },
       "a\xEF\xBF\xBD" "b\xEF\xBF\xBD\xEF\xBF\xBD" "c\tz", "a\xEF\xBF\xBD" "b\xEF\xBF\xBD\xEF\xBF\xBD" "c\tz"},
      {"ni exception ni message", [] { throw 42; }, "Exception inconnue", "Exception inconnue"},
  };
  for (const Cas& c : cas) {
    invocateur.Echec = c.echec;
    for (const std::string& entetes : {std::string("SOAPAction: urn:x#Op\r\n"), std::string()}) {
      const ReponseBruteEssai r = serveur.Echanger(PostSoapEssai(entetes, "<Envelope/>"));
      EXPECT_EQ(r.LigneStatut, "HTTP/1.1 200 OK") << c.nom;
      EXPECT_EQ(r.Corps, FauteAttendueEssai(c.faultstring)) << c.nom;
      EXPECT_EQ(r.Entete("content-type"), entetes.empty() ? "application/soap+xml; charset=UTF-8"
                                                          : "text/xml; charset=UTF-8")
          << c.nom;
      EXPECT_EQ(r.Entete("connection"), "close") << c.nom;
      std::string texte;
      EXPECT_TRUE(LireAvecXmllint(r.Corps, "string(/*[local-name()=\"Envelope\"]/*/*/faultstring)", texte)) << c.nom;
      EXPECT_EQ(texte, c.lu) << c.nom;
      EXPECT_TRUE(LireAvecXmllint(r.Corps, "string(//faultcode)", texte)) << c.nom;
      EXPECT_EQ(texte, "SOAP-ENV:Server") << c.nom;
    }
  }
}

TEST(TraitementRequeteSoap, SansInvocateurRefuse) {
  EXPECT_THROW(TTraitementRequeteSoap(nullptr), EAssertionFailed);
}

}  // namespace TraitementRequeteSoapTest
