#include "web/ParametresENT.h"

#include <gtest/gtest.h>

#include <string>

#include "shell/JournalHttpPeriodiqueSimple.h"
#include "shell/tests/DossierEssaiConfiguration.h"
#include "web/ServicesEchangeWeb.h"
#include "web/VlmHttpBlackListServeurHttp.h"
#include "web/tests/PersistanceEssai.h"

namespace ParametresENTTest {

namespace {

const char* const kFichier = "programme/Serveur.xcfg";

struct Essai {
  explicit Essai(bool ARecupere = false)
      : Persistance(new TPersistanceEssai(Dossier.CheminU(kFichier), ARecupere)) {}
  IPtr<TParametresENT> Ouvrir() {
    return IPtr<TParametresENT>(new TParametresENT(IPtr<IPersistanceParametresApplicatif>(Persistance.get())));
  }
  DossierEssaiConfiguration Dossier;
  IPtr<TPersistanceEssai> Persistance;
};

TypeMotDePasseCrypte MotDePasse(const Chaine& ATexte) {
  TypeMotDePasseCrypte m;
  m.SetMotDePasseBrut(ATexte);
  return m;
}

}  // namespace

TEST(ParametresENT, ValeursParDefaut) {
  Essai essai;
  IPtr<TParametresENT> p = essai.Ouvrir();
  EXPECT_FALSE(p->GetActivationCAS());
  EXPECT_TRUE(p->GetAccesDirectAuxEspaces());
  EXPECT_TRUE(p->GetActivationLogCAS());
  EXPECT_FALSE(p->GetLogEchecUniquement());
  EXPECT_FALSE(p->AvecMotDePasseCAS());
  EXPECT_FALSE(p->GetDesactivationCryptage());
  EXPECT_TRUE(p->GetIPsAutoriseesCAS().empty());
  EXPECT_FALSE(p->GetActivationSansCAS());
  EXPECT_EQ(p->GetPortPriveWebService(), u"8080");
  EXPECT_EQ(p->GetAdressePubliqueEspaces(), u"");
  EXPECT_EQ(p->GetPortPublicEspaces(), u"80");
  EXPECT_EQ(p->GetAdressePubliqueWebService(), u"");
  EXPECT_EQ(p->GetPortPublicWebService(), u"8080");
  EXPECT_EQ(p->GetIPsAutoriseesSansCAS(), u"");
  EXPECT_FALSE(p->GetLogTotalWebService());
  EXPECT_FALSE(p->AvecMotDePasseWebService());
  EXPECT_FALSE(p->AvecAuthentificationWebService());
  EXPECT_EQ(p->GetLoginWebService(), u"");
  EXPECT_EQ(p->NombreRessources(), 3);
  for (auto r : {RessourceENT_Professeurs, RessourceENT_Parents, RessourceENT_Eleves}) {
    EXPECT_TRUE(p->GetPublierRessource(r));
    EXPECT_EQ(p->GetTypeIdentifiantRessource(r), 0u);
  }
  TypeParamAuthCas cas;
  p->GetParamAuthCas(cas);
  EXPECT_TRUE(cas.ParamRenseignes);
  EXPECT_EQ(cas.ParamUrlBase, u"/viramel.net/cas");
  EXPECT_EQ(cas.PortIp, 443);
  EXPECT_EQ(p->GetEspaceNomsEchangesIdentifiantsCAS(), u"https://www.morvanekelsa.fr/echangesidentifiantscas");
  // Nothing asked to change: nothing written.
  EXPECT_EQ(essai.Persistance->Enregistrements, 0);
  EXPECT_FALSE(essai.Dossier.Existe(kFichier));
}

TEST(ParametresENT, EcritureEtRelecture) {
  Essai essai;
  {
    IPtr<TParametresENT> p = essai.Ouvrir();
    p->SetActivationCAS(true);
    EXPECT_EQ(essai.Persistance->Enregistrements, 1);
    const std::string apres = essai.Dossier.Lire(kFichier);
    // One setter writes the whole group in this version.
    for (const char* attendu :
         {"<PARAMETRESENT VERSION=\"2\">", "<AVECCAS>", "<ACTIVATION>1</ACTIVATION>",
          "<ACCESDIRECTAUXESPACES>1</ACCESDIRECTAUXESPACES>", "<DESACTIVATIONCRYPTAGE>0</DESACTIVATIONCRYPTAGE>",
          "<ACTIVATIONLOG>1</ACTIVATIONLOG>", "<LOGECHECUNIQUEMENT>0</LOGECHECUNIQUEMENT>", "<IPSAUTORISEES",
          "<Version>1</Version>", "<SANSCAS>", "<ACTIVATION>0</ACTIVATION>", "<WEBSERVICE>", "<ADRESSEPRIVE>",
          "<PORT>8080</PORT>", "<PRODUIT>", "<PORT>80</PORT>", "<LOGTOTALWS>0</LOGTOTALWS>",
          "<PUBLIERPROFESSEURWS>1</PUBLIERPROFESSEURWS>", "<TYPEIDENTIFIANTPROFESSEUR>0</TYPEIDENTIFIANTPROFESSEUR>",
          "<PUBLIERPARENTWS>1</PUBLIERPARENTWS>", "<TYPEIDENTIFIANTRESPONSABLE>0</TYPEIDENTIFIANTRESPONSABLE>",
          "<PUBLIERELEVEWS>1</PUBLIERELEVEWS>", "<TYPEIDENTIFIANTELEVE>0</TYPEIDENTIFIANTELEVE>"})
      EXPECT_NE(apres.find(attendu), std::string::npos) << attendu;
    EXPECT_LT(apres.find("<ACCESDIRECTAUXESPACES>"), apres.find("<DESACTIVATIONCRYPTAGE>"));
    EXPECT_LT(apres.find("<IPSAUTORISEES"), apres.find("<Version>"));
    EXPECT_LT(apres.find("<WEBSERVICE>"), apres.find("<PRODUIT>"));
    // The passwords stand scrambled, never in clear.
    p->SetMotDePasseCAS(MotDePasse(u"SecretCas"));
    p->SetMotDePasseWebService(MotDePasse(u"SecretWs"));
    EXPECT_EQ(essai.Dossier.Lire(kFichier).find("Secret"), std::string::npos);

    p->SetAccesDirectAuxEspaces(false);
    p->SetActivationLogCAS(false);
    p->SetLogEchecUniquement(true);
    p->SetDesactivationCryptage(true);
    EXPECT_EQ(p->AjouterIPAutoriseeCAS(u"10.0.0.9"), 0);
    EXPECT_EQ(p->AjouterIPAutoriseeCAS(u"10.0.0.1"), 0);
    TypeParamAuthCas cas;
    p->GetParamAuthCas(cas);
    cas.ActiverAuth = true;
    cas.UrlServeurCas = u"https://cas.ent.fr/cas/";
    cas.ParamUrlBase = u"/ailleurs";
    cas.PortIp = 8443;
    p->SetParamAuthCas(cas);
    p->SetActivationSansCAS(true);
    p->SetPortPriveWebService(u"9090");
    p->SetAdressePubliqueEspaces(u"web.lycee.fr");
    p->SetPortPublicEspaces(u"443");
    p->SetAdressePubliqueWebService(u"ws.lycee.fr");
    p->SetPortPublicWebService(u"9443");
    p->SetIPsAutoriseesSansCAS(u"10.1.0.0-10.1.0.255; 10.2.0.1");
    p->SetLogTotalWebService(true);
    p->SetLoginWebService(u"ent");
    p->SetPublierRessource(RessourceENT_Parents, false);
    p->SetTypeIdentifiantRessource(RessourceENT_Eleves, 1);
  }
  IPtr<TParametresENT> relu = essai.Ouvrir();
  EXPECT_TRUE(relu->GetActivationCAS());
  EXPECT_FALSE(relu->GetAccesDirectAuxEspaces());
  EXPECT_FALSE(relu->GetActivationLogCAS());
  EXPECT_TRUE(relu->GetLogEchecUniquement());
  EXPECT_EQ(relu->GetMotDePasseCAS().GetMotDePasse(), u"SecretCas");
  EXPECT_TRUE(relu->AvecMotDePasseCAS());
  EXPECT_TRUE(relu->GetDesactivationCryptage());
  EXPECT_EQ(relu->GetIPsAutoriseesCAS(), (std::vector<Chaine>{u"10.0.0.1", u"10.0.0.9"}));
  TypeParamAuthCas cas;
  relu->GetParamAuthCas(cas);
  EXPECT_TRUE(cas.ActiverAuth);
  EXPECT_EQ(cas.UrlServeurCas, u"https://cas.ent.fr/cas");
  EXPECT_EQ(cas.ParamUrlBase, u"/viramel.net/cas");
  EXPECT_EQ(cas.PortIp, 8443);
  EXPECT_TRUE(relu->GetActivationSansCAS());
  EXPECT_EQ(relu->GetPortPriveWebService(), u"9090");
  EXPECT_EQ(relu->GetAdressePubliqueEspaces(), u"web.lycee.fr");
  EXPECT_EQ(relu->GetPortPublicEspaces(), u"443");
  EXPECT_EQ(relu->GetAdressePubliqueWebService(), u"ws.lycee.fr");
  EXPECT_EQ(relu->GetPortPublicWebService(), u"9443");
  EXPECT_EQ(relu->GetIPsAutoriseesSansCAS(), u"10.1.0.0-10.1.0.255; 10.2.0.1");
  EXPECT_TRUE(relu->GetLogTotalWebService());
  EXPECT_EQ(relu->GetMotDePasseWebService().GetMotDePasse(), u"SecretWs");
  EXPECT_EQ(relu->GetLoginWebService(), u"ent");
  EXPECT_TRUE(relu->AvecAuthentificationWebService());
  EXPECT_TRUE(relu->GetPublierRessource(RessourceENT_Professeurs));
  EXPECT_FALSE(relu->GetPublierRessource(RessourceENT_Parents));
  EXPECT_EQ(relu->GetTypeIdentifiantRessource(RessourceENT_Eleves), 1u);
  EXPECT_EQ(relu->GetTypeIdentifiantRessource(RessourceENT_Parents), 0u);
}

// The namespace of the ENT's answers to the identifier export: kept in the
// CAS part of the group, read back; empty (given or stored) is the default,
// and so is a group written before the setting existed.
TEST(ParametresENT, EspaceNomsDesEchangesIdentifiants) {
  const Chaine defaut = u"https://www.morvanekelsa.fr/echangesidentifiantscas";
  {
    Essai essai;
    {
      IPtr<TParametresENT> p = essai.Ouvrir();
      p->SetEspaceNomsEchangesIdentifiantsCAS(u" https://ent.region.fr/identifiants ");
      EXPECT_EQ(p->GetEspaceNomsEchangesIdentifiantsCAS(), u"https://ent.region.fr/identifiants");
      EXPECT_EQ(essai.Persistance->Enregistrements, 1);
      const std::string ecrit = essai.Dossier.Lire(kFichier);
      const size_t element =
          ecrit.find("<ESPACENOMSIDENTIFIANTSCAS>https://ent.region.fr/identifiants</ESPACENOMSIDENTIFIANTSCAS>");
      ASSERT_NE(element, std::string::npos);
      EXPECT_LT(ecrit.find("<AVECCAS>"), element);
      EXPECT_LT(element, ecrit.find("</AVECCAS>"));
    }
    EXPECT_EQ(essai.Ouvrir()->GetEspaceNomsEchangesIdentifiantsCAS(), u"https://ent.region.fr/identifiants");
    {
      IPtr<TParametresENT> p = essai.Ouvrir();
      p->SetEspaceNomsEchangesIdentifiantsCAS(u"  ");
      EXPECT_EQ(p->GetEspaceNomsEchangesIdentifiantsCAS(), defaut);
    }
    EXPECT_EQ(essai.Ouvrir()->GetEspaceNomsEchangesIdentifiantsCAS(), defaut);
  }
  const std::string entete = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\r\n<ROOT VERSION=\"21.0.0.15\">";
  // One test folder at a time: each registers the application's information.
  for (const char* avecCas : {"<AVECCAS><ACTIVATION>1</ACTIVATION></AVECCAS>",
                              "<AVECCAS><ACTIVATION>1</ACTIVATION><ESPACENOMSIDENTIFIANTSCAS/></AVECCAS>"}) {
    Essai ancien;
    ancien.Dossier.Ecrire(kFichier, entete + "<PARAMETRESENT VERSION=\"2\">" + avecCas + "</PARAMETRESENT></ROOT>");
    ancien.Persistance->Charger();
    IPtr<TParametresENT> p = ancien.Ouvrir();
    EXPECT_TRUE(p->GetActivationCAS()) << avecCas;
    EXPECT_EQ(p->GetEspaceNomsEchangesIdentifiantsCAS(), defaut) << avecCas;
  }
}

TEST(ParametresENT, ListeDesAdressesDuConnecteurCAS) {
  Essai essai;
  IPtr<TParametresENT> p = essai.Ouvrir();
  // The program's blacklist reads the list again after each save.
  int relectures = 0;
  TVlmHttpBlackListServeurHttp blacklist(nullptr, [&] {
    ++relectures;
    return p->GetIPsAutoriseesCAS();
  });
  ServicesEchangeWeb().BlackList = &blacklist;
  relectures = 0;
  EXPECT_EQ(p->AjouterIPAutoriseeCAS(u"192.168.0.5"), 0);
  EXPECT_EQ(p->AjouterIPAutoriseeCAS(u"10.0.0.2"), 0);
  EXPECT_EQ(p->AjouterIPAutoriseeCAS(u"10.0.0.3"), 1);
  EXPECT_EQ(relectures, 3);
  const int enregistrements = essai.Persistance->Enregistrements;
  // Listed already (IPv6 texts compare without regard to case): refused,
  // nothing saved.
  EXPECT_EQ(p->AjouterIPAutoriseeCAS(u"10.0.0.2"), -1);
  EXPECT_EQ(p->AjouterIPAutoriseeCAS(u"fe80::A"), 3);
  EXPECT_EQ(p->AjouterIPAutoriseeCAS(u"FE80::a"), -1);
  EXPECT_EQ(p->ModifierIPAutoriseeCAS(u"10.0.0.3", u"192.168.0.5"), -1);
  EXPECT_EQ(p->ModifierIPAutoriseeCAS(u"10.9.9.9", u"10.0.0.4"), -1);
  EXPECT_EQ(essai.Persistance->Enregistrements, enregistrements + 1);
  EXPECT_EQ(p->ModifierIPAutoriseeCAS(u"192.168.0.5", u"10.0.0.1"), 0);
  p->SupprimerIPAutoriseeCAS(u"absente");
  EXPECT_EQ(essai.Persistance->Enregistrements, enregistrements + 2);
  p->SupprimerIPAutoriseeCAS(u"10.0.0.2");
  EXPECT_EQ(p->GetIPsAutoriseesCAS(), (std::vector<Chaine>{u"10.0.0.1", u"10.0.0.3", u"fe80::A"}));
  EXPECT_EQ(relectures, 6);
  EXPECT_TRUE(blacklist.EstUneAdresseProxyCasAutorisee(TypeClientBlackList{u"10.0.0.1", u""}));
  EXPECT_FALSE(blacklist.EstUneAdresseProxyCasAutorisee(TypeClientBlackList{u"10.0.0.2", u""}));
  ServicesEchangeWeb() = TServicesEchangeWeb();
}

TEST(ParametresENT, JournauxDuGestionnaireCAS) {
  Essai essai;
  TJournalHttpPeriodiqueSimple evenements(u"EvenementCAS", essai.Dossier.CheminU("j/e.log"), true, true, false, 0,
                                          false);
  TJournalHttpPeriodiqueSimple federation(u"FederationIdentite_CAS", essai.Dossier.CheminU("j/f.log"), true, true,
                                          false, 0, false);
  IPtr<TParametresENT> p = essai.Ouvrir();
  const struct {
    bool Cas;
    bool Journaux;
  } cas[] = {{true, true}, {false, true}, {true, false}, {false, false}, {true, true}};
  for (const auto& c : cas) {
    p->SetActivationLogCAS(c.Journaux);
    p->SetActivationCAS(c.Cas);
    EXPECT_EQ(evenements.GetActif(), c.Cas && c.Journaux) << c.Cas << c.Journaux;
    EXPECT_EQ(federation.GetActif(), c.Cas && c.Journaux) << c.Cas << c.Journaux;
  }
  // Each flag re-applies the rule.
  p->SetActivationLogCAS(false);
  EXPECT_FALSE(evenements.GetActif());
  EXPECT_FALSE(federation.GetActif());
}

TEST(ParametresENT, GroupesAnciensOuAbimes) {
  const std::string entete = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\r\n<ROOT VERSION=\"21.0.0.15\">";
  const std::string version1 =
      entete +
      "<PARAMETRESENT VERSION=\"1\"><AVECCAS><ACTIVATION>1</ACTIVATION><MOTDEPASSE>zz</MOTDEPASSE>"
      "<ActiverAuth>true</ActiverAuth><Version>1</Version><ParamRenseignes>true</ParamRenseignes>"
      "<PortIp>8443</PortIp><IPSAUTORISEES><IP>10.0.0.9</IP><IP>10.0.0.1</IP><IP>10.0.0.1</IP></IPSAUTORISEES>"
      "</AVECCAS><SANSCAS><ACTIVATION>oui</ACTIVATION><TYPEIDENTIFIANTELEVE>-3</TYPEIDENTIFIANTELEVE>"
      "<PUBLIERELEVEWS>x</PUBLIERELEVEWS><LOGIN>ent</LOGIN></SANSCAS></PARAMETRESENT></ROOT>";
  {
    // Format 1, read where it stands: kept as it is.
    Essai essai;
    essai.Dossier.Ecrire(kFichier, version1);
    essai.Persistance->Charger();
    IPtr<TParametresENT> p = essai.Ouvrir();
    EXPECT_TRUE(p->GetActivationCAS());
    // A damaged password is the empty one; a bad number its default.
    EXPECT_FALSE(p->AvecMotDePasseCAS());
    EXPECT_FALSE(p->GetActivationSansCAS());
    EXPECT_EQ(p->GetTypeIdentifiantRessource(RessourceENT_Eleves), 0u);
    EXPECT_TRUE(p->GetPublierRessource(RessourceENT_Eleves));
    EXPECT_EQ(p->GetLoginWebService(), u"ent");
    // Sorted, duplicates kept.
    EXPECT_EQ(p->GetIPsAutoriseesCAS(), (std::vector<Chaine>{u"10.0.0.1", u"10.0.0.1", u"10.0.0.9"}));
    // Format 1 holds no CAS record: its defaults.
    TypeParamAuthCas cas;
    p->GetParamAuthCas(cas);
    EXPECT_FALSE(cas.ActiverAuth);
    EXPECT_EQ(cas.PortIp, 443);
    EXPECT_EQ(essai.Persistance->Enregistrements, 0);
  }
  {
    // Carried over from an earlier version: written back in format 2.
    Essai essai(true);
    essai.Dossier.Ecrire(kFichier, version1);
    essai.Persistance->Charger();
    IPtr<TParametresENT> p = essai.Ouvrir();
    EXPECT_EQ(essai.Persistance->Enregistrements, 1);
    const std::string ecrit = essai.Dossier.Lire(kFichier);
    EXPECT_NE(ecrit.find("<PARAMETRESENT VERSION=\"2\">"), std::string::npos);
    EXPECT_NE(ecrit.find("<LOGIN>ent</LOGIN>"), std::string::npos);
  }
  {
    // An unknown format reads nothing.
    Essai essai;
    essai.Dossier.Ecrire(kFichier, entete + "<PARAMETRESENT VERSION=\"3\"><AVECCAS><ACTIVATION>1</ACTIVATION>"
                                            "</AVECCAS></PARAMETRESENT></ROOT>");
    essai.Persistance->Charger();
    EXPECT_FALSE(essai.Ouvrir()->GetActivationCAS());
  }
}

}  // namespace ParametresENTTest
