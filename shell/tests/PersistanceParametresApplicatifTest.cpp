#include <gtest/gtest.h>

#include "shell/IncidentsConfiguration.h"
#include "shell/PersistanceParametresApplicatif.h"
#include "shell/RecuperateurConfiguration.h"
#include "shell/tests/DossierEssaiConfiguration.h"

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

}  // namespace

}  // namespace PersistanceParametresApplicatifTest
