#include <gtest/gtest.h>

#include "shell/IncidentsConfiguration.h"
#include "shell/ParametresServeurHttp.h"
#include "shell/PersistanceParametresApplicatif.h"
#include "shell/tests/DossierEssaiConfiguration.h"

namespace ParametresServeurHttpTest {

namespace {

const char* const kFichier = "programme/Serveur.xcfg";
const std::string kEntete = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\r\n";

IPtr<IPersistanceParametresApplicatif> Persistance(const DossierEssaiConfiguration& ADossier) {
  return IPtr<IPersistanceParametresApplicatif>(
      new TPersistanceParametresApplicatif(ADossier.CheminU(kFichier), IPtr<IRecuperateurConfiguration>()));
}

TypeMotDePasseCrypte MotDePasseFixe() {
  TypeMotDePasseCrypte motDePasse;
  for (uint8_t i = 0; i < 28; ++i) motDePasse.FValeurCryptee[i] = static_cast<uint8_t>(0xA0 + i);
  return motDePasse;
}

TEST(ParametresServeurHttp, ValeursParDefautSansFichier) {
  DossierEssaiConfiguration dossier;
  auto persistance = Persistance(dossier);
  IPtr<TParametresServiceNTServeurHttp> serviceNT(new TParametresServiceNTServeurHttp(persistance));
  IPtr<TParametresServiceWebAdmin> webAdmin(new TParametresServiceWebAdmin(persistance));
  IPtr<TParametresConnexionClientRiche> clientRiche(new TParametresConnexionClientRiche(persistance));
  EXPECT_EQ(serviceNT->GetAdresseIPServeur(), u"");
  EXPECT_EQ(serviceNT->GetPortTCPServeur(), u"");
  EXPECT_EQ(serviceNT->GetMotDePasse().GetMotDePasse(), u"");
  EXPECT_FALSE(webAdmin->GetAdministrable());
  EXPECT_EQ(webAdmin->GetPortTCP(), u"");
  EXPECT_EQ(clientRiche->GetDesignation(), u"");
  EXPECT_EQ(clientRiche->GetAdresseExterne(), u"");
  EXPECT_EQ(clientRiche->GetPortExterne(), u"");
  EXPECT_TRUE(IncidentsConfiguration::Liste().empty());
  EXPECT_FALSE(dossier.Existe(kFichier));
}

TEST(ParametresServeurHttp, OctetsExactsDesTroisGroupes) {
  DossierEssaiConfiguration dossier;
  auto persistance = Persistance(dossier);
  IPtr<TParametresServiceWebAdmin> webAdmin(new TParametresServiceWebAdmin(persistance));
  webAdmin->SetAdministrable(true);
  webAdmin->SetPortTCP(u"8001");
  IPtr<TParametresConnexionClientRiche> clientRiche(new TParametresConnexionClientRiche(persistance));
  clientRiche->SetDesignation(u"Lycée Pasteur & co");
  clientRiche->SetAdresseExterne(u"ent.exemple.fr");
  clientRiche->SetPortExterne(u"443");
  IPtr<TParametresServiceNTServeurHttp> serviceNT(new TParametresServiceNTServeurHttp(persistance));
  serviceNT->SetAdresseIPServeur(u"10.0.0.5");
  serviceNT->SetPortTCPServeur(u"49300");
  serviceNT->SetMotDePasse(MotDePasseFixe());
  EXPECT_EQ(dossier.Lire(kFichier),
            kEntete +
                "<ROOT VERSION=\"21.0.0.15\">\r\n"
                "\t<PARAMETRESSERVICEWEBADMIN VERSION=\"1\">\r\n"
                "\t\t<ADMINISTRABLE>1</ADMINISTRABLE>\r\n"
                "\t\t<PORTTCP>8001</PORTTCP>\r\n"
                "\t</PARAMETRESSERVICEWEBADMIN>\r\n"
                "\t<PARAMETRESCONNEXIONCLIENTRICHE VERSION=\"1\">\r\n"
                "\t\t<DESIGNATION>Lycée Pasteur &amp; co</DESIGNATION>\r\n"
                "\t\t<ADRESSEEXTERNE>ent.exemple.fr</ADRESSEEXTERNE>\r\n"
                "\t\t<PORTEXTERNE>443</PORTEXTERNE>\r\n"
                "\t</PARAMETRESCONNEXIONCLIENTRICHE>\r\n"
                "\t<PARAMETRESSERVICENT VERSION=\"1\">\r\n"
                "\t\t<ADRESSEIPSERVEUR>10.0.0.5</ADRESSEIPSERVEUR>\r\n"
                "\t\t<PORTTCPSERVEUR>49300</PORTTCPSERVEUR>\r\n"
                "\t\t<MOTDEPASSE>A0A1A2A3A4A5A6A7A8A9AAABACADAEAFB0B1B2B3B4B5B6B7B8B9BABB</MOTDEPASSE>\r\n"
                "\t</PARAMETRESSERVICENT>\r\n"
                "</ROOT>\r\n");
  EXPECT_EQ(dossier.Mode(kFichier), 0600u);

  // A new start reads every value back.
  auto relue = Persistance(dossier);
  IPtr<TParametresServiceNTServeurHttp> serviceNT2(new TParametresServiceNTServeurHttp(relue));
  IPtr<TParametresServiceWebAdmin> webAdmin2(new TParametresServiceWebAdmin(relue));
  IPtr<TParametresConnexionClientRiche> clientRiche2(new TParametresConnexionClientRiche(relue));
  EXPECT_EQ(serviceNT2->GetAdresseIPServeur(), u"10.0.0.5");
  EXPECT_EQ(serviceNT2->GetPortTCPServeur(), u"49300");
  EXPECT_EQ(serviceNT2->GetMotDePasse().EnHexa(), MotDePasseFixe().EnHexa());
  EXPECT_TRUE(webAdmin2->GetAdministrable());
  EXPECT_EQ(webAdmin2->GetPortTCP(), u"8001");
  EXPECT_EQ(clientRiche2->GetDesignation(), u"Lycée Pasteur & co");
  EXPECT_EQ(clientRiche2->GetAdresseExterne(), u"ent.exemple.fr");
  EXPECT_EQ(clientRiche2->GetPortExterne(), u"443");
}

TEST(ParametresServeurHttp, AdministrableFauxRetireLElement) {
  DossierEssaiConfiguration dossier;
  auto persistance = Persistance(dossier);
  IPtr<TParametresServiceWebAdmin> webAdmin(new TParametresServiceWebAdmin(persistance));
  webAdmin->SetAdministrable(true);
  webAdmin->SetAdministrable(false);
  EXPECT_EQ(dossier.Lire(kFichier), kEntete +
                                        "<ROOT VERSION=\"21.0.0.15\">\r\n"
                                        "\t<PARAMETRESSERVICEWEBADMIN VERSION=\"1\">\r\n"
                                        "\t\t<PORTTCP></PORTTCP>\r\n"
                                        "\t</PARAMETRESSERVICEWEBADMIN>\r\n"
                                        "</ROOT>\r\n");
}

TEST(ParametresServeurHttp, LectureDAdministrable) {
  struct Cas {
    const char* element;
    bool attendu;
  };
  const Cas cas[] = {{"<ADMINISTRABLE>2</ADMINISTRABLE>", true},
                     {"<ADMINISTRABLE>1</ADMINISTRABLE>", true},
                     {"<ADMINISTRABLE>0</ADMINISTRABLE>", false},
                     {"<ADMINISTRABLE>oui</ADMINISTRABLE>", false},
                     {"", false}};
  for (const Cas& c : cas) {
    DossierEssaiConfiguration dossier;
    dossier.Ecrire(kFichier, std::string("<ROOT><PARAMETRESSERVICEWEBADMIN>") + c.element +
                                 "<PORTTCP>81</PORTTCP></PARAMETRESSERVICEWEBADMIN></ROOT>");
    IPtr<TParametresServiceWebAdmin> webAdmin(new TParametresServiceWebAdmin(Persistance(dossier)));
    EXPECT_EQ(webAdmin->GetAdministrable(), c.attendu) << c.element;
    EXPECT_EQ(webAdmin->GetPortTCP(), u"81") << c.element;
  }
}

// The console listens on the loopback unless the group names another
// interface; the loopback itself is never written.
TEST(ParametresServeurHttp, AdresseDeLaConsole) {
  DossierEssaiConfiguration dossier;
  {
    IPtr<TParametresServiceWebAdmin> webAdmin(new TParametresServiceWebAdmin(Persistance(dossier)));
    EXPECT_EQ(webAdmin->GetAdresse(), u"127.0.0.1");
    webAdmin->SetAdresse(u" 0.0.0.0 ");
    EXPECT_EQ(dossier.Lire(kFichier), kEntete +
                                          "<ROOT VERSION=\"21.0.0.15\">\r\n"
                                          "\t<PARAMETRESSERVICEWEBADMIN VERSION=\"1\">\r\n"
                                          "\t\t<PORTTCP></PORTTCP>\r\n"
                                          "\t\t<ADRESSE>0.0.0.0</ADRESSE>\r\n"
                                          "\t</PARAMETRESSERVICEWEBADMIN>\r\n"
                                          "</ROOT>\r\n");
  }
  {
    IPtr<TParametresServiceWebAdmin> webAdmin(new TParametresServiceWebAdmin(Persistance(dossier)));
    EXPECT_EQ(webAdmin->GetAdresse(), u"0.0.0.0");
    webAdmin->SetAdresse(u"");
    EXPECT_EQ(webAdmin->GetAdresse(), u"127.0.0.1");
    EXPECT_EQ(dossier.Lire(kFichier).find("ADRESSE"), std::string::npos);
  }
}

TEST(ParametresServeurHttp, UnSetterReecritToutLeGroupeDansLOrdre) {
  DossierEssaiConfiguration dossier;
  dossier.Ecrire(kFichier,
                 "<ROOT VERSION=\"1\"><PARAMETRESCONNEXIONCLIENTRICHE VERSION=\"4\"><AUTRE>x</AUTRE>"
                 "<PORTEXTERNE>80</PORTEXTERNE><DESIGNATION>D</DESIGNATION></PARAMETRESCONNEXIONCLIENTRICHE></ROOT>");
  IPtr<TParametresConnexionClientRiche> clientRiche(new TParametresConnexionClientRiche(Persistance(dossier)));
  EXPECT_EQ(clientRiche->GetDesignation(), u"D");
  EXPECT_EQ(clientRiche->GetAdresseExterne(), u"");
  EXPECT_EQ(clientRiche->GetPortExterne(), u"80");
  clientRiche->SetAdresseExterne(u"a.b");
  EXPECT_EQ(dossier.Lire(kFichier), kEntete +
                                        "<ROOT VERSION=\"21.0.0.15\">\r\n"
                                        "\t<PARAMETRESCONNEXIONCLIENTRICHE VERSION=\"1\">\r\n"
                                        "\t\t<DESIGNATION>D</DESIGNATION>\r\n"
                                        "\t\t<ADRESSEEXTERNE>a.b</ADRESSEEXTERNE>\r\n"
                                        "\t\t<PORTEXTERNE>80</PORTEXTERNE>\r\n"
                                        "\t</PARAMETRESCONNEXIONCLIENTRICHE>\r\n"
                                        "</ROOT>\r\n");
}

TEST(ParametresServeurHttp, MotDePasseAbsentOuIllisibleDonneLeMotDePasseVideEtUnAvertissement) {
  const char* const cas[] = {"", "<MOTDEPASSE>1234</MOTDEPASSE>", "<MOTDEPASSE/>"};
  for (const char* motDePasse : cas) {
    DossierEssaiConfiguration dossier;
    dossier.Ecrire(kFichier, std::string("<ROOT><PARAMETRESSERVICENT><ADRESSEIPSERVEUR>h</ADRESSEIPSERVEUR>") +
                                 motDePasse + "</PARAMETRESSERVICENT></ROOT>");
    IPtr<TParametresServiceNTServeurHttp> serviceNT(new TParametresServiceNTServeurHttp(Persistance(dossier)));
    EXPECT_EQ(serviceNT->GetAdresseIPServeur(), u"h") << motDePasse;
    EXPECT_EQ(serviceNT->GetPortTCPServeur(), u"") << motDePasse;
    EXPECT_EQ(serviceNT->GetMotDePasse().GetMotDePasse(), u"") << motDePasse;
    ASSERT_EQ(IncidentsConfiguration::Liste().size(), 1u) << motDePasse;
    EXPECT_NE(IncidentsConfiguration::Liste()[0].find(u"PARAMETRESSERVICENT"), Chaine::npos);
    EXPECT_EQ(IncidentsConfiguration::Liste()[0].find(u"1234"), Chaine::npos);
  }
}

TEST(ParametresServeurHttp, NeLitPasLaCopieRecuperee) {
  DossierEssaiConfiguration dossier({21, 0});
  dossier.Ecrire("donnees/commun/MorvaneKelsa/VIRAMEL/RUROVERA/20- 0.mxcfg",
                 "<ROOT><PARAMETRESSERVICEWEBADMIN><PORTTCP>99</PORTTCP></PARAMETRESSERVICEWEBADMIN></ROOT>");
  IPtr<IPersistanceParametresApplicatif> persistance(new TPersistanceParametresApplicatif(
      dossier.CheminU(kFichier), IPtr<IRecuperateurConfiguration>(new TRecuperateurConfiguration)));
  IPtr<TParametresServiceWebAdmin> webAdmin(new TParametresServiceWebAdmin(persistance));
  EXPECT_EQ(webAdmin->GetPortTCP(), u"");
}

TEST(ParametresServeurHttp, InterfacesEnregistrables) {
  DossierEssaiConfiguration dossier;
  auto persistance = Persistance(dossier);
  IPtr<IInterface> serviceNT(new TParametresServiceNTServeurHttp(persistance));
  IPtr<IInterface> webAdmin(new TParametresServiceWebAdmin(persistance));
  IPtr<IInterface> clientRiche(new TParametresConnexionClientRiche(persistance));
  EXPECT_NE(Supports<IGestionParametresServiceNT>(serviceNT), nullptr);
  EXPECT_NE(Supports<IGestionParametresServiceWebAdmin>(webAdmin), nullptr);
  EXPECT_NE(Supports<IParametresConnexionClientRiche>(clientRiche), nullptr);
}

}  // namespace

}  // namespace ParametresServeurHttpTest
