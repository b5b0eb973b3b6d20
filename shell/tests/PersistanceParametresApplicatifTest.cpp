#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <set>
#include <string>

#include "shell/IncidentsConfiguration.h"
#include "shell/ParametresServeurHttp.h"
#include "shell/PersistanceParametresApplicatif.h"
#include "shell/RecuperateurConfiguration.h"
#include "shell/tests/DossierEssaiConfiguration.h"
#include "shell/tests/JournauxEvenementsEssai.h"

namespace PersistanceParametresApplicatifTest {

namespace {

const std::string kCopies = "donnees/commun/MorvaneKelsa/VIRAMEL/RUROVERA/";

IPtr<TPersistanceParametresApplicatif> Persistance(const DossierEssaiConfiguration& ADossier,
                                                   bool AAvecRecuperateur = true) {
  IPtr<IRecuperateurConfiguration> recuperateur;
  if (AAvecRecuperateur) recuperateur = IPtr<IRecuperateurConfiguration>(new TRecuperateurConfiguration);
  return IPtr<TPersistanceParametresApplicatif>(
      new TPersistanceParametresApplicatif(ADossier.CheminU("programme/Serveur.xcfg"), recuperateur));
}

TEST(PersistanceParametresApplicatif, NouveauFichierOctetsExactsEtCopieParVersion) {
  DossierEssaiConfiguration dossier;
  auto persistance = Persistance(dossier);
  EXPECT_FALSE(dossier.Existe("programme/Serveur.xcfg"));
  ASSERT_TRUE(persistance->Enregistrer());
  const std::string attendu =
      "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\r\n"
      "<ROOT VERSION=\"21.0.0.15\"/>\r\n";
  EXPECT_EQ(dossier.Lire("programme/Serveur.xcfg"), attendu);
  EXPECT_EQ(dossier.Mode("programme/Serveur.xcfg"), 0600u);
  EXPECT_EQ(dossier.Lire(kCopies + "21- 0.mxcfg"), attendu);
  EXPECT_EQ(dossier.Mode(kCopies + "21- 0.mxcfg"), 0600u);
}

TEST(PersistanceParametresApplicatif, NomParDefautDansLeDossierDuProgramme) {
  DossierEssaiConfiguration dossier;
  IPtr<TPersistanceParametresApplicatif> persistance(
      new TPersistanceParametresApplicatif(Chaine(), IPtr<IRecuperateurConfiguration>()));
  const Chaine nom = persistance->NomFichier();
  EXPECT_EQ(nom.substr(0, dossier.CheminU("programme/").size()), dossier.CheminU("programme/"));
  EXPECT_EQ(nom.substr(nom.size() - 5), u".xcfg");
  EXPECT_EQ(nom.find(u'.'), nom.rfind(u'.'));
}

TEST(PersistanceParametresApplicatif, GroupesEtNumeroDeFormat) {
  DossierEssaiConfiguration dossier;
  dossier.Ecrire("programme/Serveur.xcfg",
                 "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\r\n<ROOT VERSION=\"21.0.0.15\">\r\n"
                 "\t<A VERSION=\"3\"/>\r\n\t<B/>\r\n\t<C VERSION=\"x\"/>\r\n</ROOT>\r\n");
  auto persistance = Persistance(dossier);
  IDOMElement element;
  int32_t format = 0;
  bool recupere = true;
  ASSERT_TRUE(persistance->LireNoeud(u"A", element, format, recupere));
  EXPECT_EQ(format, 3);
  EXPECT_FALSE(recupere);
  ASSERT_TRUE(persistance->LireNoeud(u"B", element, format, recupere));
  EXPECT_EQ(format, 1);
  ASSERT_TRUE(persistance->LireNoeud(u"C", element, format, recupere));
  EXPECT_EQ(format, 1);
  EXPECT_FALSE(persistance->LireNoeud(u"D", element, format, recupere));
  EXPECT_FALSE(recupere);
  EXPECT_TRUE(IncidentsConfiguration::Liste().empty());
}

TEST(PersistanceParametresApplicatif, NoeudAEcrireCreeVideEtNumerote) {
  DossierEssaiConfiguration dossier;
  auto persistance = Persistance(dossier, false);
  IDOMElement groupe;
  persistance->NoeudAEcrire(u"G", 2, groupe, false);
  groupe.AjouterEnfant(groupe.Document().CreerElement(u"V"));
  IDOMElement meme;
  persistance->NoeudAEcrire(u"G", 0, meme, false);
  EXPECT_EQ(meme, groupe);
  EXPECT_EQ(meme.NombreEnfants(), groupe.NombreEnfants());
  IDOMElement vide;
  persistance->NoeudAEcrire(u"G", 1, vide, true);
  EXPECT_FALSE(vide.AEnfants());
  Chaine version;
  ASSERT_TRUE(vide.LireAttribut(u"VERSION", version));
  EXPECT_EQ(version, u"1");
  ASSERT_TRUE(persistance->Enregistrer());
  EXPECT_EQ(dossier.Lire("programme/Serveur.xcfg"),
            "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\r\n"
            "<ROOT VERSION=\"21.0.0.15\">\r\n\t<G VERSION=\"1\"/>\r\n</ROOT>\r\n");
}

struct CasIllisible {
  const char* nom;
  const char* contenu;
};
const CasIllisible kIllisibles[] = {
    {"racine d'une autre casse", "<?xml version=\"1.0\"?>\r\n<root VERSION=\"1\"><X/></root>\r\n"},
    {"XML mal forme", "<ROOT><PARAMETRESSERVICENT></ROOT>"},
    {"fichier vide", ""},
    {"pas du XML", "\x01\x02 binaire"},
};

TEST(PersistanceParametresApplicatif, FichierIllisibleMisDeCoteEtSignale) {
  for (const CasIllisible& c : kIllisibles) {
    DossierEssaiConfiguration dossier;
    dossier.Ecrire("programme/Serveur.xcfg", c.contenu);
    auto persistance = Persistance(dossier);
    IDOMElement racine;
    persistance->Racine(racine);
    ASSERT_TRUE(racine) << c.nom;
    EXPECT_EQ(racine.NomNoeud(), u"ROOT") << c.nom;
    EXPECT_FALSE(racine.AEnfants()) << c.nom;
    EXPECT_FALSE(dossier.Existe("programme/Serveur.xcfg")) << c.nom;
    EXPECT_EQ(dossier.Lire("programme/Serveur.xcfg.illisible"), c.contenu) << c.nom;
    ASSERT_EQ(IncidentsConfiguration::Liste().size(), 1u) << c.nom;
    EXPECT_NE(IncidentsConfiguration::Liste()[0].find(u"Serveur.xcfg.illisible"), Chaine::npos) << c.nom;
    ASSERT_TRUE(persistance->Enregistrer()) << c.nom;
    EXPECT_TRUE(dossier.Existe("programme/Serveur.xcfg")) << c.nom;
  }
}

TEST(PersistanceParametresApplicatif, UneSecondeMiseDeCoteNEcrasePasLaPremiere) {
  DossierEssaiConfiguration dossier;
  dossier.Ecrire("programme/Serveur.xcfg", "premier");
  Persistance(dossier, false);
  dossier.Ecrire("programme/Serveur.xcfg", "second");
  Persistance(dossier, false);
  EXPECT_EQ(dossier.Lire("programme/Serveur.xcfg.illisible"), "premier");
  EXPECT_EQ(dossier.Lire("programme/Serveur.xcfg.illisible.2"), "second");
}

TEST(PersistanceParametresApplicatif, GroupeRecupereDUneVersionAnterieure) {
  DossierEssaiConfiguration dossier;
  dossier.Ecrire(kCopies + "20- 5.mxcfg",
                 "<?xml version=\"1.0\"?><ROOT><GROUPE VERSION=\"2\"><V>ancien</V></GROUPE></ROOT>");
  {
    auto persistance = Persistance(dossier);
    IDOMElement element;
    int32_t format = 0;
    bool recupere = false;
    ASSERT_TRUE(persistance->LireNoeud(u"GROUPE", element, format, recupere));
    EXPECT_TRUE(recupere);
    EXPECT_EQ(format, 2);
    EXPECT_EQ(element.Texte(), u"ancien");
    IDOMElement nouveau;
    persistance->NoeudAEcrire(u"GROUPE", 2, nouveau, true);
    nouveau.SetTexte(u"repris");
    ASSERT_TRUE(persistance->Enregistrer());
  }
  auto persistance = Persistance(dossier);
  IDOMElement element;
  int32_t format = 0;
  bool recupere = true;
  ASSERT_TRUE(persistance->LireNoeud(u"GROUPE", element, format, recupere));
  EXPECT_FALSE(recupere);
  EXPECT_EQ(element.Texte(), u"repris");
  // A readable parameter file never uses the carried-over copy.
  IDOMElement racine;
  persistance->RacineRecuperee(racine);
  EXPECT_FALSE(racine);
}

TEST(PersistanceParametresApplicatif, EnregistrerCreeLeDossier) {
  DossierEssaiConfiguration dossier;
  IPtr<TPersistanceParametresApplicatif> persistance(new TPersistanceParametresApplicatif(
      dossier.CheminU("programme/a/b/Serveur.xcfg"), IPtr<IRecuperateurConfiguration>()));
  ASSERT_TRUE(persistance->Enregistrer());
  EXPECT_TRUE(dossier.Existe("programme/a/b/Serveur.xcfg"));
}

TEST(PersistanceParametresApplicatif, EchecDEnregistrementRenvoieFauxSansToucherLAncien) {
  DossierEssaiConfiguration dossier;
  // The parameter file's name is taken by a folder: the save cannot replace it.
  dossier.Ecrire("programme/Serveur.xcfg/occupe", "x");
  IPtr<TPersistanceParametresApplicatif> persistance(
      new TPersistanceParametresApplicatif(dossier.CheminU("programme/Serveur.xcfg"), nullptr));
  EXPECT_FALSE(persistance->Enregistrer());
  EXPECT_EQ(dossier.Lire("programme/Serveur.xcfg/occupe"), "x");
  EXPECT_FALSE(IncidentsConfiguration::Liste().empty());
}

TEST(PersistanceParametresApplicatif, SansInformationApplicationPasDeVersion) {
  DossierEssaiConfiguration dossier({});
  auto persistance = Persistance(dossier);
  ASSERT_TRUE(persistance->Enregistrer());
  EXPECT_EQ(dossier.Lire("programme/Serveur.xcfg"), "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\r\n<ROOT/>\r\n");
}

const char* const kFichier = "programme/Serveur.xcfg";
const char* const kSecours = "programme/Serveur.xcfg.secours";

std::set<std::string> Entrees(const DossierEssaiConfiguration& ADossier, const std::string& ARelatif) {
  std::set<std::string> noms;
  for (const auto& entree : std::filesystem::directory_iterator(ADossier.Chemin(ARelatif)))
    noms.insert(entree.path().filename().string());
  return noms;
}

TEST(PersistanceParametresApplicatif, ChaqueEnregistrementGardeLeFichierPrecedent) {
  DossierEssaiConfiguration dossier;
  auto persistance = Persistance(dossier, false);
  auto ecrire = [&](const Chaine& AValeur) {
    IDOMElement groupe;
    persistance->NoeudAEcrire(u"G", 1, groupe, true);
    groupe.SetTexte(AValeur);
    return persistance->Enregistrer();
  };
  ASSERT_TRUE(ecrire(u"un"));
  // The first save has nothing to keep.
  EXPECT_FALSE(dossier.Existe(kSecours));
  const std::string premier = dossier.Lire(kFichier);
  ASSERT_TRUE(ecrire(u"deux"));
  EXPECT_EQ(dossier.Lire(kSecours), premier);
  EXPECT_EQ(dossier.Mode(kSecours), 0600u);
  const std::string second = dossier.Lire(kFichier);
  EXPECT_NE(second, premier);
  ASSERT_TRUE(ecrire(u"trois"));
  EXPECT_EQ(dossier.Lire(kSecours), second);
  EXPECT_NE(dossier.Lire(kFichier).find("trois"), std::string::npos);
  // No temporary is left beside them.
  EXPECT_EQ(Entrees(dossier, "programme"), (std::set<std::string>{"Serveur.xcfg", "Serveur.xcfg.secours"}));
  EXPECT_EQ(persistance->NomFichierSecours(), dossier.CheminU(kSecours));
}

TypeMotDePasseCrypte MotDePasseFixe() {
  TypeMotDePasseCrypte motDePasse;
  for (uint8_t i = 0; i < 28; ++i) motDePasse.FValeurCryptee[i] = static_cast<uint8_t>(0xB0 + i);
  return motDePasse;
}

// The settings of a server as its groups write them, one save per value:
// the main server's connection with its password, the console, and last the
// rich clients' designation. Answers the file as saved.
std::string EcrireReglages(const DossierEssaiConfiguration& ADossier) {
  auto persistance = Persistance(ADossier, false);
  IPtr<TParametresServiceNTServeurHttp> serviceNT(new TParametresServiceNTServeurHttp(persistance));
  serviceNT->SetAdresseIPServeur(u"10.0.0.5");
  serviceNT->SetPortTCPServeur(u"49300");
  serviceNT->SetMotDePasse(MotDePasseFixe());
  IPtr<TParametresServiceWebAdmin> webAdmin(new TParametresServiceWebAdmin(persistance));
  webAdmin->SetAdministrable(true);
  webAdmin->SetPortTCP(u"8001");
  IPtr<TParametresConnexionClientRiche> clientRiche(new TParametresConnexionClientRiche(persistance));
  clientRiche->SetDesignation(u"Lycée Pasteur");
  return ADossier.Lire(kFichier);
}

struct CasAbime {
  const char* nom;
  std::function<std::string(const std::string&)> abimer;
};
const CasAbime kAbimes[] = {
    {"coupe en deux", [](const std::string& AOctets) { return AOctets.substr(0, AOctets.size() / 2); }},
    {"vide", [](const std::string&) { return std::string(); }},
    {"brouille",
     [](const std::string& AOctets) {
       std::string octets = AOctets;
       for (size_t i = octets.size() / 3; i < 2 * octets.size() / 3; ++i) octets[i] = static_cast<char>(0xFF);
       return octets;
     }},
};

TEST(PersistanceParametresApplicatif, FichierAbimeRemplaceParSaCopieDeSecours) {
  for (const CasAbime& c : kAbimes) {
    DossierEssaiConfiguration dossier;
    const std::string bon = EcrireReglages(dossier);
    const std::string secours = dossier.Lire(kSecours);
    const std::string abime = c.abimer(bon);
    dossier.Ecrire(kFichier, abime);
    IncidentsConfiguration::Vider();
    TJournauxEvenementsRemplaces journaux;
    auto persistance = Persistance(dossier, false);
    IPtr<TParametresServiceNTServeurHttp> serviceNT(new TParametresServiceNTServeurHttp(persistance));
    EXPECT_EQ(serviceNT->GetAdresseIPServeur(), u"10.0.0.5") << c.nom;
    EXPECT_EQ(serviceNT->GetPortTCPServeur(), u"49300") << c.nom;
    EXPECT_EQ(serviceNT->GetMotDePasse().EnHexa(), MotDePasseFixe().EnHexa()) << c.nom;
    IPtr<TParametresServiceWebAdmin> webAdmin(new TParametresServiceWebAdmin(persistance));
    EXPECT_TRUE(webAdmin->GetAdministrable()) << c.nom;
    EXPECT_EQ(webAdmin->GetPortTCP(), u"8001") << c.nom;
    // The backup is the file before its last save: that save's change is
    // the one given up.
    IPtr<TParametresConnexionClientRiche> clientRiche(new TParametresConnexionClientRiche(persistance));
    EXPECT_EQ(clientRiche->GetDesignation(), u"") << c.nom;
    // The damaged file is kept aside, the backup copied back in its place.
    EXPECT_EQ(dossier.Lire("programme/Serveur.xcfg.illisible"), abime) << c.nom;
    EXPECT_EQ(dossier.Lire(kFichier), secours) << c.nom;
    EXPECT_EQ(dossier.Lire(kSecours), secours) << c.nom;
    ASSERT_EQ(journaux.Evenements().size(), 1u) << c.nom;
    const TEvenementEssai& evenement = journaux.Evenements()[0];
    EXPECT_EQ(evenement.Categorie, u"Analyse") << c.nom;
    EXPECT_EQ(evenement.Priorite, u"Avertissement") << c.nom;
    EXPECT_NE(evenement.Description.find(dossier.CheminU("programme/Serveur.xcfg.illisible")), Chaine::npos)
        << c.nom;
    EXPECT_NE(evenement.Description.find(u"Sa copie de secours \"" + dossier.CheminU(kSecours) + u"\""),
              Chaine::npos)
        << c.nom;
    EXPECT_EQ(IncidentsConfiguration::Liste(), std::vector<Chaine>{evenement.Description}) << c.nom;
    // The next save keeps the file taken back as the backup.
    serviceNT->SetPortTCPServeur(u"49301");
    EXPECT_EQ(dossier.Lire(kSecours), secours) << c.nom;
  }
}

struct CasSecours {
  const char* nom;
  // Empty: no backup.
  const char* contenu;
  const char* texte;
};
const CasSecours kSecoursIllisibles[] = {
    {"sans copie de secours", "", "Il n'a pas de copie de secours"},
    {"copie de secours illisible", "<ROOT><PARAMETRESSERVICENT>", "est illisible elle aussi"},
};

TEST(PersistanceParametresApplicatif, NiLeFichierNiSaCopieNeSeLisent) {
  for (const CasSecours& c : kSecoursIllisibles) {
    DossierEssaiConfiguration dossier;
    const std::string bon = EcrireReglages(dossier);
    // Cut before the last group: the two groups before it still show.
    const std::string coupe = bon.substr(0, bon.find("<PARAMETRESCONNEXIONCLIENTRICHE"));
    dossier.Ecrire(kFichier, coupe);
    std::filesystem::remove(dossier.Chemin(kSecours));
    if (*c.contenu != '\0') dossier.Ecrire(kSecours, c.contenu);
    IncidentsConfiguration::Vider();
    TJournauxEvenementsRemplaces journaux;
    testing::internal::CaptureStderr();
    auto persistance = Persistance(dossier, false);
    const std::string erreur = testing::internal::GetCapturedStderr();
    IPtr<TParametresServiceNTServeurHttp> serviceNT(new TParametresServiceNTServeurHttp(persistance));
    EXPECT_EQ(serviceNT->GetAdresseIPServeur(), u"") << c.nom;
    EXPECT_EQ(dossier.Lire("programme/Serveur.xcfg.illisible"), coupe) << c.nom;
    EXPECT_FALSE(dossier.Existe(kFichier)) << c.nom;
    ASSERT_EQ(journaux.Evenements().size(), 1u) << c.nom;
    const TEvenementEssai& evenement = journaux.Evenements()[0];
    EXPECT_EQ(evenement.Priorite, u"Anomalie") << c.nom;
    const Chaine& texte = evenement.Description;
    for (const Chaine& attendu :
         {u"il a été renommé en \"" + dossier.CheminU("programme/Serveur.xcfg.illisible") + u"\"",
          DepuisUtf8(c.texte), Chaine(u"le mot de passe du serveur principal"),
          Chaine(u"la publication (port, adresse, sécurité), la console d'administration"),
          Chaine(u"Groupes perdus : PARAMETRESSERVICENT, PARAMETRESSERVICEWEBADMIN.")})
      EXPECT_NE(texte.find(attendu), Chaine::npos) << c.nom << "\n" << VersUtf8(texte) << "\n" << VersUtf8(attendu);
    // Said where whoever started the program sees it.
    EXPECT_EQ(erreur, VersUtf8(texte) + "\n") << c.nom;
    if (*c.contenu != '\0') {
      EXPECT_EQ(dossier.Lire("programme/Serveur.xcfg.secours.illisible"), c.contenu) << c.nom;
      EXPECT_FALSE(dossier.Existe(kSecours)) << c.nom;
    }
  }
}

TEST(PersistanceParametresApplicatif, EchecsDEnregistrementJournalisesUneFoisPuisRetablissement) {
  DossierEssaiConfiguration dossier;
  auto persistance = Persistance(dossier, false);
  TJournauxEvenementsRemplaces journaux;
  // The parameter file's name is taken by a folder: no save can replace it.
  dossier.Ecrire("programme/Serveur.xcfg/occupe", "x");
  testing::internal::CaptureStderr();
  EXPECT_FALSE(persistance->Enregistrer());
  EXPECT_FALSE(persistance->Enregistrer());
  const std::string erreur = testing::internal::GetCapturedStderr();
  ASSERT_EQ(journaux.Evenements().size(), 1u);
  EXPECT_EQ(journaux.Evenements()[0].Priorite, u"Anomalie");
  const Chaine& texte = journaux.Evenements()[0].Description;
  EXPECT_EQ(texte.find(u"Impossible d'enregistrer le fichier de paramètres \"" + dossier.CheminU(kFichier) + u"\""),
            0u)
      << VersUtf8(texte);
  EXPECT_NE(texte.find(u"les clés tirées"), Chaine::npos) << VersUtf8(texte);
  EXPECT_EQ(erreur, VersUtf8(texte) + "\n");
  std::filesystem::remove_all(dossier.Chemin("programme/Serveur.xcfg"));
  EXPECT_TRUE(persistance->Enregistrer());
  ASSERT_EQ(journaux.Evenements().size(), 2u);
  EXPECT_EQ(journaux.Evenements()[1].Priorite, u"Informations");
  EXPECT_EQ(journaux.Evenements()[1].Description,
            u"Le fichier de paramètres \"" + dossier.CheminU(kFichier) + u"\" est de nouveau enregistré.");
}

}  // namespace

}  // namespace PersistanceParametresApplicatifTest
