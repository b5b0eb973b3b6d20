#include "web/AdminServeurHttpPublicationENT.h"

#include <gtest/gtest.h>

#include <string>

#include "web/tests/ReglagesConsoleEssai.h"

namespace AdminServeurHttpPublicationENTTest {

namespace {

constexpr const char16_t* kPort = IJvAdminServeurHttpPublicationENT::cNomPort;

class PublicationENT : public ReglagesConsoleEssai {
 protected:
  TInfosPublicationENT Infos() {
    TInfosPublicationENT infos;
    AppelerType(IJvAdminServeurHttpPublicationENT::Description(), 0, nullptr, &infos);
    return infos;
  }
  static std::string Genre(const char* AValeur) {
    return std::string("<AGenre xsi:type=\"ns1:TypeGenreRessourceENTSvcW\" xmlns:ns1=\"") +
           VersUtf8(cEspaceNomsTypesAdminServeurHttp) + "\">" + AValeur + "</AGenre>";
  }
};

}  // namespace

TEST_F(PublicationENT, LectureDesReglages) {
  ENT->SetActivationSansCAS(true);
  ENT->SetAdressePubliqueEspaces(u"ecole.example.org");
  ENT->SetLoginWebService(u"partenaire");
  ENT->SetPublierRessource(RessourceENT_Parents, false);
  ENT->SetTypeIdentifiantRessource(RessourceENT_Eleves, 1);
  const TInfosPublicationENT infos = Infos();
  EXPECT_TRUE(infos.Publication);
  EXPECT_EQ(infos.Port, u"8080");
  EXPECT_EQ(infos.IPPublique, u"ecole.example.org");
  EXPECT_EQ(infos.PortIPPublique, u"80");
  EXPECT_EQ(infos.AdressePubliqueWSENT, u"");
  EXPECT_EQ(infos.PortPublicWSENT, u"8080");
  EXPECT_EQ(infos.IPEntranteENT, u"");
  EXPECT_FALSE(infos.LogTotalENT);
  EXPECT_EQ(infos.NomIdentifiantENT, u"partenaire");
  EXPECT_TRUE(infos.MotDePasseIdentifiantENTVide);
  ASSERT_EQ(infos.InfosRessourcesENT.size(), 3u);
  const TypeGenreRessourceENTSvcW genres[] = {GRE_Professeur, GRE_Parent, GRE_Eleve};
  const bool publies[] = {true, false, true};
  const uint32_t types[] = {0, 0, 1};
  for (size_t i = 0; i < 3; ++i) {
    EXPECT_EQ(infos.InfosRessourcesENT[i].Genre, genres[i]);
    EXPECT_EQ(static_cast<bool>(infos.InfosRessourcesENT[i].Publie), publies[i]);
    EXPECT_EQ(infos.InfosRessourcesENT[i].TypeIdentifiant, types[i]);
  }
}

TEST_F(PublicationENT, MotDePasseJamaisRendu) {
  std::string reponse = Appeler(kPort, "SetMotDePasseIdentifiantENT", Texte("AMotDePasse", "SecretWs42"));
  EXPECT_EQ(Faute(reponse), "");
  EXPECT_EQ(ENT->GetMotDePasseWebService().GetMotDePasse(), u"SecretWs42");
  const std::string stocke = VersUtf8(ENT->GetMotDePasseWebService().EnHexa());
  EXPECT_EQ(Fichier().find("SecretWs42"), std::string::npos);
  reponse = Appeler(kPort, "GetInfosENT");
  EXPECT_EQ(Faute(reponse), "");
  EXPECT_EQ(reponse.find("SecretWs42"), std::string::npos) << reponse;
  EXPECT_EQ(reponse.find(stocke), std::string::npos) << reponse;
  EXPECT_FALSE(Infos().MotDePasseIdentifiantENTVide);
}

TEST_F(PublicationENT, MotDePasseQueLeChampNeGardePasEntierRefuse) {
  ASSERT_EQ(Faute(Appeler(kPort, "SetMotDePasseIdentifiantENT", Texte("AMotDePasse", "court"))), "");
  const int avant = Enregistrements();
  const std::string reponse =
      Appeler(kPort, "SetMotDePasseIdentifiantENT", Texte("AMotDePasse", "beaucoup-trop-long-pour-le-champ"));
  EXPECT_EQ(Faute(reponse),
            "Le mot de passe ne peut pas être enregistré : 12 caractères au plus, sans caractère nul.");
  EXPECT_EQ(reponse.find("beaucoup-trop-long"), std::string::npos) << reponse;
  EXPECT_EQ(Enregistrements(), avant);
  EXPECT_EQ(ENT->GetMotDePasseWebService().GetMotDePasse(), u"court");
  // Twelve characters, case kept.
  EXPECT_EQ(Faute(Appeler(kPort, "SetMotDePasseIdentifiantENT", Texte("AMotDePasse", "DouzeCaracts"))), "");
  EXPECT_EQ(ENT->GetMotDePasseWebService().GetMotDePasse(), u"DouzeCaracts");
}

TEST_F(PublicationENT, ChaqueReglageEnregistreMemeInchange) {
  struct Cas {
    const char* operation;
    std::string parametres;
    const char* cle;
  };
  const Cas cas[] = {
      {"SetPublication", Booleen("APublication", false), "<ACTIVATION>0</ACTIVATION>"},
      {"SetLogTotalENT", Booleen("ALogTotal", false), "<LOGTOTALWS>0</LOGTOTALWS>"},
      {"SetPortPriveWSENT", Texte("APort", "80a8"), "<PORT>808</PORT>"},
      {"SetPortPublicEspaces", Texte("APort", "p81"), "<PORT>81</PORT>"},
      {"SetPortPublicWSENT", Texte("APort", "8443"), "<PORT>8443</PORT>"},
      {"SetAdressePubliqueEspaces", Texte("AAdresse", "ecole.example.org/espaces"),
       "<IP>ecole.example.orgespaces</IP>"},
      {"SetAdressePubliqueWSENT", Texte("AAdresse", "ws.example.org&lt;b&gt;"), "<IP>ws.example.orgb</IP>"},
      {"SetIPEntranteENT", Texte("AIPs", "10.0.0.1-10.0.0.9;192.168.1.0/24"),
       "<IPSAUTORISEES>10.0.0.1-10.0.0.9;192.168.1.024</IPSAUTORISEES>"},
      {"SetNomIdentifiantENT", Texte("ANom", "Partenaire ENT"), "<LOGIN>Partenaire ENT</LOGIN>"},
      {"SetPublicationRessourceENT", Genre("GRE_Parent") + Booleen("APublie", false),
       "<PUBLIERPARENTWS>0</PUBLIERPARENTWS>"},
      {"SetTypeIdentifiantRessourceENT", Genre("GRE_Eleve") + Entier("ATypeIdentifiant", 1),
       "<TYPEIDENTIFIANTELEVE>1</TYPEIDENTIFIANTELEVE>"},
  };
  for (const Cas& c : cas) {
    const int avant = Enregistrements();
    const std::string reponse = Appeler(kPort, c.operation, c.parametres);
    EXPECT_EQ(Faute(reponse), "") << c.operation << reponse;
    EXPECT_EQ(Enregistrements(), avant + 1) << c.operation;
    EXPECT_NE(Fichier().find(c.cle), std::string::npos) << c.operation << "\n" << Fichier();
  }
  EXPECT_EQ(ENT->GetPortPriveWebService(), u"808");
  EXPECT_EQ(ENT->GetAdressePubliqueEspaces(), u"ecole.example.orgespaces");
  EXPECT_FALSE(ENT->GetPublierRessource(RessourceENT_Parents));
  EXPECT_EQ(ENT->GetTypeIdentifiantRessource(RessourceENT_Eleves), 1u);
  // The same value again still saves.
  const int avant = Enregistrements();
  EXPECT_EQ(Faute(Appeler(kPort, "SetLogTotalENT", Booleen("ALogTotal", false))), "");
  EXPECT_EQ(Enregistrements(), avant + 1);
}

TEST_F(PublicationENT, PortsRefusesSansRienChanger) {
  const int avant = Enregistrements();
  for (const char* operation : {"SetPortPriveWSENT", "SetPortPublicEspaces", "SetPortPublicWSENT"})
    for (const char* port : {"", "aucun", "0", "70000"}) {
      const std::string reponse = Appeler(kPort, operation, Texte("APort", port));
      EXPECT_EQ(Faute(reponse), std::string("Port incorrect : \"") + port + "\" (un nombre de 1 à 65535 est attendu).")
          << operation << reponse;
    }
  EXPECT_EQ(Enregistrements(), avant);
  EXPECT_EQ(ENT->GetPortPriveWebService(), u"8080");
  EXPECT_EQ(ENT->GetPortPublicEspaces(), u"80");
}

TEST_F(PublicationENT, GenreHorsDesRessourcesPourLesProfesseurs) {
  TJvAdminServeurHttpPublicationENT port;
  port.SetPublicationRessourceENT(static_cast<TypeGenreRessourceENTSvcW>(7), false);
  EXPECT_FALSE(ENT->GetPublierRessource(RessourceENT_Professeurs));
  EXPECT_TRUE(ENT->GetPublierRessource(RessourceENT_Parents));
  EXPECT_TRUE(ENT->GetPublierRessource(RessourceENT_Eleves));
}

}  // namespace AdminServeurHttpPublicationENTTest
