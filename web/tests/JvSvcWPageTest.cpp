#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>

#include "foundation/ChiffreurAES128.h"
#include "foundation/MotDePasseCrypte.h"
#include "foundation/Soap.h"
#include "platform/Texte.h"
#include "web/CryptageInternet.h"
#include "web/JvSvcWPage.h"
#include "web/VlmHttpEnt.h"
#include "web/tests/EcoleENTEssai.h"
#include "web/tests/ParametresENTEssai.h"

namespace JvSvcWPageTest {

namespace {

std::string LireFichier(const std::string& AChemin) {
  std::ifstream fichier(AChemin, std::ios::binary);
  std::ostringstream contenu;
  contenu << fichier.rdbuf();
  return contenu.str();
}

std::string Remplacer(std::string ATexte, const std::string& AAncien, const std::string& ANouveau) {
  for (size_t p = ATexte.find(AAncien); p != std::string::npos; p = ATexte.find(AAncien, p + ANouveau.size()))
    ATexte.replace(p, AAncien.size(), ANouveau);
  return ATexte;
}

struct TRegistreEssai {
  TRegistreEssai() { DeclarerJvSvcWPage(Registre); }
  TRegistreSoap Registre;
};

}  // namespace

// The description the program serves is the one the SOAP layer writes for
// the registered interface, its address left to the request's host, with
// the copyright comment and the marking's fields in any order.
TEST(JvSvcWPage, DocumentWsdlDuServiceEnregistre) {
  const char* source = std::getenv("MK_SOURCE_DIR");
  ASSERT_NE(source, nullptr);
  const std::string ressource = LireFichier(std::string(source) + "/wwwroot/ServiceWeb/SVCWDOCUMENTWSDL");
  TRegistreEssai e;
  std::string attendu = VersUtf8(e.Registre.Wsdl(IJvSvcWPage, u"IJvSvcWPageservice",
                                                 u"http://{RequestHost}/IJvSvcWPage", cEspaceNomsTypesJvSvcWPage));
  attendu = Remplacer(Remplacer(attendu, "<xs:sequence>", "<xs:all>"), "</xs:sequence>", "</xs:all>");
  const size_t finDeclaration = attendu.find("\r\n") + 2;
  attendu.insert(finDeclaration,
                 "<!-- Service web des premières pages des espaces pour les ENT. Copyright (c) {DateCopyright} -->\r\n");
  // UTF-8 with its byte-order mark, by which the program's resource reader
  // knows it.
  EXPECT_EQ(ressource, "\xEF\xBB\xBF" + attendu);
  for (const char* nom : {"GetPremierePageProfesseur0Request", "GetPremierePageParent1Response",
                          "GetPremierePageEleve2Request", "IJvSvcWPagebinding", "IJvSvcWPagePort",
                          "soapAction=\"urn:JvSvcWDonnees-PortPage#GetPremierePageEleve\"",
                          "<xs:element name=\"ID_PERSO\" type=\"xs:string\"/>"})
    EXPECT_NE(ressource.find(nom), std::string::npos) << nom;
}

// A partner's call through the SOAP layer, as it reaches the service: the
// marking travels as a record, the answer is the enciphered page.
TEST(JvSvcWPage, AppelParLeRegistre) {
  TEcoleENTEssai ecole;
  TParametresENTEssai ent;
  TypeMotDePasseCrypte motDePasse;
  motDePasse.SetMotDePasseBrut(u"Ent.Secret9");
  ent.Parametres->SetMotDePasseWebService(motDePasse);
  TRegistreEssai e;
  TChiffreurAES128 chiffreur(u"Ent.Secret9", TChiffreurAES128::ModeECB);
  const Chaine aleas = u"0123456789abcdef";
  Chaine identifiant = TCryptageInternet::FluxCrypteStringWebService(MelangerAvecCle(u"INE1", aleas), chiffreur);
  TParametresMarquageXITI marquage;
  marquage.ID_COLLECTIVITE = 7;
  marquage.ID_PERSO = u"perso é";
  void* arguments[] = {&identifiant, &marquage};
  const std::string requete = e.Registre.EnveloppeAppel(IJvSvcWPage, OperationJvSvcWPage_GetPremierePageEleve, arguments);
  const std::string reponse = e.Registre.Executer(u"urn:JvSvcWDonnees-PortPage#GetPremierePageEleve", requete);
  Chaine resultat;
  e.Registre.LireReponse(IJvSvcWPage, OperationJvSvcWPage_GetPremierePageEleve, reponse, &resultat);
  Chaine page, echo;
  ASSERT_TRUE(DemelerEtVerifierCle(TCryptageInternet::FluxDecrypteStringWebService(resultat, chiffreur), 16, page,
                                   echo));
  EXPECT_EQ(echo, u"0123012301230123");
  const size_t debut = page.find(u"ConnexionENT&&");
  ASSERT_NE(debut, Chaine::npos) << VersUtf8(page);
  const uint32_t jeton = static_cast<uint32_t>(std::stoul(VersUtf8(page.substr(debut + 14))));
  EXPECT_TRUE(VlmHttpEnt::EstJetonEleve(jeton));
  EXPECT_EQ(VlmHttpEnt::UtilisateurDuJeton(jeton), ecole.E1);
  EXPECT_EQ(VlmHttpEnt::MarquageDuJeton(jeton).ID_COLLECTIVITE, 7);
  EXPECT_EQ(VlmHttpEnt::MarquageDuJeton(jeton).ID_PERSO, u"perso é");

  // An action of another namespace is a fault.
  EXPECT_NE(e.Registre.Executer(u"urn:Autre#GetPremierePageEleve", requete).find("SOAP-ENV:Fault"),
            std::string::npos);
}

}  // namespace JvSvcWPageTest
