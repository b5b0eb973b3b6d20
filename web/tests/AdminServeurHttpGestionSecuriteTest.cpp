#include "web/AdminServeurHttpGestionSecurite.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "web/tests/ReglagesConsoleEssai.h"

namespace AdminServeurHttpGestionSecuriteTest {

namespace {

constexpr const char16_t* kPort = IJvAdminServeurHttpGestionSecurite::cNomPort;

class GestionSecurite : public ReglagesConsoleEssai {
 protected:
  TInfosGestionSecurite Infos() {
    TInfosGestionSecurite infos;
    AppelerType(IJvAdminServeurHttpGestionSecurite::Description(), 0, nullptr, &infos);
    return infos;
  }
};

}  // namespace

TEST_F(GestionSecurite, LectureDesReglages) {
  Publication->SetNbrTentativesAvantBlacklist(6);
  Publication->SetDureeQuarantaineIPSuspecte(5);
  Publication->SetQuarantaineIPSuspecte(false);
  Publication->SetConserverFichierSaisie(true);
  Publication->AjouterIPAdressePrivilegiee(u"10.0.0.9");
  Publication->AjouterIPAdressePrivilegiee(u"10.0.0.1");
  const TInfosGestionSecurite infos = Infos();
  EXPECT_EQ(infos.NbrTentativesAvantBlacklist, 6u);
  EXPECT_EQ(infos.DureeQuarantaine, 5u);
  EXPECT_FALSE(infos.QuarantaineIPSuspecte);
  EXPECT_TRUE(infos.QuarantaineProxySuspect);
  EXPECT_TRUE(infos.ConserverFichierSaisie);
  EXPECT_EQ(infos.ListeIPAdressesPrivilegiees, (TArrayOfStringSvcW{u"10.0.0.1", u"10.0.0.9"}));
}

TEST_F(GestionSecurite, ReglagesEnregistresEtAppliquesALaBlacklist) {
  struct Cas {
    const char* operation;
    std::string parametre;
    const char* cle;
  };
  const Cas cas[] = {
      {"SetNbrTentativesAvantBlacklist", Entier("ANbrTentatives", 7),
       "<NOMBRETENTATIVESAVANTBLACKLISTAGE>7</NOMBRETENTATIVESAVANTBLACKLISTAGE>"},
      {"SetDureeQuarantaineIPSuspecte", Entier("ADuree", 6), "<DUREEQUARANTAINEIPSUSPECTE>6</DUREEQUARANTAINEIPSUSPECTE>"},
      {"SetQuarantaineIPSuspecte", Booleen("AQuarantaine", false), "<QUARANTAINEIPSUSPECTE>0</QUARANTAINEIPSUSPECTE>"},
      {"SetQuarantaineProxySuspect", Booleen("AQuarantaine", false),
       "<QUARANTAINEPROXYSUSPECT>0</QUARANTAINEPROXYSUSPECT>"},
      {"SetConserverFichierSaisie", Booleen("AConserver", true), "<CONSERVERFICHIERSAISIE>1</CONSERVERFICHIERSAISIE>"},
  };
  for (const Cas& c : cas) {
    const int avant = Enregistrements();
    const std::string reponse = Appeler(kPort, c.operation, c.parametre);
    EXPECT_EQ(Faute(reponse), "") << c.operation;
    EXPECT_NE(reponse.find(std::string(c.operation) + "Response"), std::string::npos) << reponse;
    EXPECT_EQ(Enregistrements(), avant + 1) << c.operation;
    EXPECT_NE(Fichier().find(c.cle), std::string::npos) << c.operation;
  }
  // 7 tries: a threshold of 1,400; no quarantine; duration code 6.
  EXPECT_EQ(BlackList.FSeuilEntreeEnBlackList, 1400);
  EXPECT_FALSE(BlackList.FQuarantaineIPSuspecte);
  EXPECT_EQ(BlackList.FDureeQuarantaineIPSuspecte, 6);
}

TEST_F(GestionSecurite, NombreQueLesReglagesNeTiennentPasRefuse) {
  Publication->SetNbrTentativesAvantBlacklist(4);
  for (const char* operation : {"SetNbrTentativesAvantBlacklist", "SetDureeQuarantaineIPSuspecte"}) {
    const int avant = Enregistrements();
    const std::string parametre = operation[3] == 'N' ? "ANbrTentatives" : "ADuree";
    const std::string reponse =
        Appeler(kPort, operation, "<" + parametre + " xsi:type=\"xsd:unsignedInt\">4294967295</" + parametre + ">");
    EXPECT_EQ(Faute(reponse), "Valeur incorrecte : 4294967295 (2147483647 au plus).") << reponse;
    EXPECT_EQ(Enregistrements(), avant);
  }
  EXPECT_EQ(Publication->GetNbrTentativesAvantBlacklist(), 4);
}

TEST_F(GestionSecurite, AdressesPrivilegiees) {
  // "/" and every other character outside letters, digits, "_", ";", "-"
  // and "." go.
  std::string reponse = Appeler(kPort, "AjouterIPAdressePrivilegiee", Texte("AIPAdresse", "192.168.0.1/24"));
  EXPECT_EQ(Faute(reponse), "");
  EXPECT_EQ(Publication->ListeIPAdressesPrivilegiees(), (std::vector<Chaine>{u"192.168.0.124"}));
  EXPECT_NE(Fichier().find("<IPPRIVILEGIEES>\r\n\t\t\t\t<IP>192.168.0.124</IP>"), std::string::npos) << Fichier();

  // Already listed: silently left, nothing saved.
  int avant = Enregistrements();
  EXPECT_EQ(Faute(Appeler(kPort, "AjouterIPAdressePrivilegiee", Texte("AIPAdresse", "192.168.0.124"))), "");
  EXPECT_EQ(Enregistrements(), avant);

  // Nothing left once filtered: refused.
  reponse = Appeler(kPort, "AjouterIPAdressePrivilegiee", Texte("AIPAdresse", "//&lt;&gt;"));
  EXPECT_EQ(Faute(reponse), "L'adresse \"//<>\" ne contient aucun caractère autorisé.");
  EXPECT_NE(reponse.find("SOAP-ENV:Client"), std::string::npos) << reponse;
  EXPECT_EQ(Publication->ListeIPAdressesPrivilegiees().size(), 1u);

  // The replacement is filtered too; an absent original leaves the list.
  EXPECT_EQ(Faute(Appeler(kPort, "ModifierIPAdressePrivilegiee",
                          Texte("AIPAdresseOrg", "192.168.0.124") + Texte("AIPAdresseModifiee", "10.1.1.0/8"))),
            "");
  EXPECT_EQ(Publication->ListeIPAdressesPrivilegiees(), (std::vector<Chaine>{u"10.1.1.08"}));
  avant = Enregistrements();
  EXPECT_EQ(Faute(Appeler(kPort, "ModifierIPAdressePrivilegiee",
                          Texte("AIPAdresseOrg", "10.9.9.9") + Texte("AIPAdresseModifiee", "10.2.2.2"))),
            "");
  EXPECT_EQ(Publication->ListeIPAdressesPrivilegiees(), (std::vector<Chaine>{u"10.1.1.08"}));
  EXPECT_EQ(Enregistrements(), avant);

  // Removal takes the address as received.
  EXPECT_EQ(Faute(Appeler(kPort, "SupprimerIPAdressePrivilegiee", Texte("AIPAdresse", "10.1.1.0/8"))), "");
  EXPECT_EQ(Publication->ListeIPAdressesPrivilegiees().size(), 1u);
  EXPECT_EQ(Faute(Appeler(kPort, "SupprimerIPAdressePrivilegiee", Texte("AIPAdresse", "10.1.1.08"))), "");
  EXPECT_TRUE(Publication->ListeIPAdressesPrivilegiees().empty());
  EXPECT_TRUE(Infos().ListeIPAdressesPrivilegiees.empty());
}

TEST_F(GestionSecurite, EffacerBlackListLaisseLesReglages) {
  Publication->AjouterIPAdressePrivilegiee(u"10.0.0.1");
  Publication->SetNbrTentativesAvantBlacklist(5);
  for (const char* adresse : {"192.0.2.1", "192.0.2.2"})
    BlackList.AjouterEvenementSurBlackList(TypeClientBlackList{DepuisUtf8(adresse), Chaine()},
                                           E_A_AuthentificationRefuse);
  ASSERT_EQ(BlackList.NombreEnregistrements(), 2u);
  const std::string fichier = Fichier();
  const int avant = Enregistrements();
  EXPECT_EQ(Faute(Appeler(kPort, "EffacerBlackList")), "");
  EXPECT_EQ(BlackList.NombreEnregistrements(), 0u);
  EXPECT_EQ(Enregistrements(), avant);
  EXPECT_EQ(Fichier(), fichier);
  EXPECT_EQ(Publication->ListeIPAdressesPrivilegiees(), (std::vector<Chaine>{u"10.0.0.1"}));
  EXPECT_EQ(BlackList.FSeuilEntreeEnBlackList, 1000);
}

TEST_F(GestionSecurite, SansReglagesNiBlacklistRienNeSePasse) {
  TearDown();
  const std::string fichier = Fichier();
  EXPECT_EQ(Faute(Appeler(kPort, "AjouterIPAdressePrivilegiee", Texte("AIPAdresse", "10.0.0.1"))), "");
  EXPECT_EQ(Faute(Appeler(kPort, "SetNbrTentativesAvantBlacklist", Entier("ANbrTentatives", 9))), "");
  EXPECT_EQ(Faute(Appeler(kPort, "EffacerBlackList")), "");
  const TInfosGestionSecurite infos = Infos();
  EXPECT_EQ(infos.NbrTentativesAvantBlacklist, 0u);
  EXPECT_TRUE(infos.ListeIPAdressesPrivilegiees.empty());
  EXPECT_EQ(Fichier(), fichier);
  EXPECT_TRUE(Publication->ListeIPAdressesPrivilegiees().empty());
}

}  // namespace AdminServeurHttpGestionSecuriteTest
