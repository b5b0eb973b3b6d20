#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>

#include "foundation/Hachage.h"
#include "foundation/Trace.h"
#include "platform/Exceptions.h"
#include "platform/tests/ServeurHttpEssai.h"
#include "shell/ChangementDeLangue.h"
#include "shell/PaquetModuleLangue.h"
#include "shell/tests/ProgrammeEssai.h"

namespace ChangementDeLangueTest {

namespace {

constexpr uint32_t kFrancaisFrance = 1036;

struct CasModule {
  const char* nom;
  std::string config;
  uint32_t locale;
  bool verifPresence;
  const char* attendu;  // relative to the program's folder; null: "Fichier Config.lng incorrect"
};

TEST(ChangementDeLangue, ChoixDuModule) {
  const CasModule cas[] = {
      {"ordre du fichier", "fr=A\r\nfr-FR=B\r\n", kFrancaisFrance, false, "A"},
      {"ordre du fichier, pays d'abord", "fr-FR=B\r\nfr=A\r\n", kFrancaisFrance, false, "B"},
      {"sans locale, fr ignoré", "fr=A\r\nDefaut=C\r\n", 0, false, "C"},
      {"autre langue", "en=E\r\nDefaut=C\r\n", kFrancaisFrance, false, "C"},
      {"ligne sans égal ignorée", "commentaire\r\nDefaut=C", 0, false, "C"},
      {"dernière ligne sans CR LF", "x=y\r\nDefaut=D", 0, false, "D"},
      {"valeur non coupée", "Defaut= D \r\n", 0, false, " D "},
      {"fichier absent sauté", "fr=absent\r\nDefaut=present\r\n", kFrancaisFrance, true, "present"},
      {"fichier absent gardé avec mise à jour", "fr=absent\r\nDefaut=present\r\nCheminMiseAJour=http://h/\r\n",
       kFrancaisFrance, true, "absent"},
      {"CheminMiseAJour en première ligne non vu", "CheminMiseAJour=http://h/\r\nfr=absent\r\nDefaut=present\r\n",
       kFrancaisFrance, true, "present"},
      {"aucune ligne", "fr=A\r\n", 0, false, nullptr},
      {"CR LF après une ligne non retenue", "Defaut=absent\r\n", 0, true, nullptr},
  };
  for (const auto& c : cas) {
    ProgrammeEssai programme;
    programme.Module("present", "x");
    programme.Ecrire("Config.lng", c.config);
    try {
      const Chaine nom = TChangementDeLangue::NomModulePourLaLocale(c.locale, c.verifPresence);
      ASSERT_NE(c.attendu, nullptr) << c.nom;
      EXPECT_EQ(nom, programme.CheminU(c.attendu)) << c.nom;
    } catch (const Exception& E) {
      EXPECT_EQ(c.attendu, nullptr) << c.nom;
      EXPECT_EQ(E.Message(), u"Fichier Config.lng incorrect") << c.nom;
    }
  }
}

TEST(ChangementDeLangue, ConfigLngAbsentOuVide) {
  ProgrammeEssai programme;
  EXPECT_EQ(TChangementDeLangue::NomModulePourLaLocale(kFrancaisFrance, true), u"");
  EXPECT_FALSE(TChangementDeLangue::ChargerModuleDeRessources(kFrancaisFrance, nullptr));
  EXPECT_FALSE(TChangementDeLangue::MenuChangementDeLangueAutorise());
}

TEST(ChangementDeLangue, ConfigLngLuUneSeuleFoisEnAnsi) {
  ProgrammeEssai programme;
  programme.Ecrire("Config.lng", "Defaut=fran\xE7" "ais\r\n");
  EXPECT_EQ(TChangementDeLangue::NomModulePourLaLocale(0, false), programme.CheminU("français"));
  programme.Ecrire("Config.lng", "Defaut=autre\r\n");
  EXPECT_EQ(TChangementDeLangue::NomModulePourLaLocale(0, false), programme.CheminU("français"));
}

TEST(ChangementDeLangue, MenuDeLangue) {
  struct Cas {
    std::string config;
    bool autorise;
  };
  const Cas cas[] = {{"Defaut=a\r\nMenuChangementDeLangue=Visible", true},
                     {"Defaut=a\r\nMenuChangementDeLangue=VisibleOuPas\r\n", true},
                     {"MenuChangementDeLangue=Visible\r\nDefaut=a\r\n", false},
                     {"Defaut=a\r\nMenuChangementDeLangue=Cache\r\n", false}};
  for (const auto& c : cas) {
    ProgrammeEssai programme;
    programme.Ecrire("Config.lng", c.config);
    EXPECT_EQ(TChangementDeLangue::MenuChangementDeLangueAutorise(), c.autorise) << c.config;
  }
}

// A party that notes what it is asked.
class Partie : public TObjetInterfacable, public INotifiableChangementDeLangue {
 public:
  Partie(std::string ANom, std::vector<std::string>& AJournal, bool AAccepte)
      : TObjetInterfacable(true), FNom(std::move(ANom)), FJournal(AJournal), FAccepte(AAccepte) {}
  bool PreparerModuleDeRessources(HMODULE AModule) override {
    FJournal.push_back("preparer " + FNom + " " + std::to_string(AModule));
    return FAccepte;
  }
  void ActiverModuleDeRessources(HMODULE AModule) override {
    FJournal.push_back("activer " + FNom + " " + std::to_string(AModule));
  }

 protected:
  bool ChercherInterface(const TGUID& AIID, void** AObj) override {
    return ChercherInterfaces<Partie, INotifiableChangementDeLangue>(this, AIID, AObj) ||
           TObjetInterfacable::ChercherInterface(AIID, AObj);
  }

 private:
  std::string FNom;
  std::vector<std::string>& FJournal;
  bool FAccepte;
};

TEST(ChangementDeLangue, PreparerToutAttacherActiverTout) {
  ProgrammeEssai programme;
  programme.Module("fr", "x");
  std::vector<std::string> journal;
  const IPtr<INotifiableChangementDeLangue> a(new Partie("a", journal, true));
  const IPtr<INotifiableChangementDeLangue> b(new Partie("b", journal, true));
  EXPECT_TRUE(TChangementDeLangue::EnregistrerNotifiable(a));
  EXPECT_TRUE(TChangementDeLangue::EnregistrerNotifiable(b));
  const HMODULE paquet = ModulesProgramme::EnregistrerModule(programme.CheminU("paquet"));
  ASSERT_TRUE(TChangementDeLangue::ChargerModuleDeRessources(programme.CheminU("fr"), nullptr));
  const auto modules = ModulesProgramme::ListeModules();
  const HMODULE fr = modules[0].ResInstance;
  const std::string h = std::to_string(fr);
  EXPECT_EQ(journal, (std::vector<std::string>{"preparer a " + h, "preparer b " + h, "activer a " + h, "activer b " + h}));
  EXPECT_EQ(modules[0].Instance, paquet);
  EXPECT_EQ(modules[1].ResInstance, fr);
  // Each module holds its own reference to the language module.
  EXPECT_EQ(ModulesProgramme::ReferencesDuModule(fr), 2);

  // Loading another module releases the previous one everywhere.
  programme.Module("en", "y");
  ASSERT_TRUE(TChangementDeLangue::ChargerModuleDeRessources(programme.CheminU("en"), nullptr));
  EXPECT_EQ(ModulesProgramme::ReferencesDuModule(fr), 0);
  EXPECT_EQ(ModulesProgramme::DossierDuModule(ModulesProgramme::ListeModules()[1].ResInstance), programme.CheminU("en"));

  EXPECT_TRUE(TChangementDeLangue::DesenregistrerNotifiable(a));
  EXPECT_FALSE(TChangementDeLangue::DesenregistrerNotifiable(a));
  EXPECT_TRUE(TChangementDeLangue::DesenregistrerNotifiable(b));
}

TEST(ChangementDeLangue, ModuleRefuseRelacheEtAncienGarde) {
  ProgrammeEssai programme;
  programme.Module("fr", "x");
  programme.Module("en", "y");
  ASSERT_TRUE(TChangementDeLangue::ChargerModuleDeRessources(programme.CheminU("fr"), nullptr));
  const HMODULE fr = ModulesProgramme::ListeModules().back().ResInstance;
  std::vector<std::string> journal;
  const IPtr<INotifiableChangementDeLangue> a(new Partie("a", journal, false));
  const IPtr<INotifiableChangementDeLangue> b(new Partie("b", journal, true));
  TChangementDeLangue::EnregistrerNotifiable(a);
  TChangementDeLangue::EnregistrerNotifiable(b);
  EXPECT_FALSE(TChangementDeLangue::ChargerModuleDeRessources(programme.CheminU("en"), nullptr));
  ASSERT_EQ(journal.size(), 1u);
  EXPECT_EQ(journal[0].rfind("preparer a ", 0), 0u);
  EXPECT_EQ(ModulesProgramme::ListeModules().back().ResInstance, fr);
  const HMODULE en = static_cast<HMODULE>(std::stoul(journal[0].substr(11)));
  EXPECT_EQ(ModulesProgramme::ReferencesDuModule(en), 0);
  EXPECT_FALSE(TChangementDeLangue::ChargerModuleDeRessources(programme.CheminU("absent"), nullptr));
  TChangementDeLangue::DesenregistrerNotifiable(a);
  TChangementDeLangue::DesenregistrerNotifiable(b);
}

// A tracer that keeps its lines.
class TraceurLignes : public TCustomTraceur {
 public:
  using TCustomTraceur::TracerChaine;
  Chaine TracerChaine(const Chaine& AChaine) override {
    Lignes.push_back(AChaine);
    return AChaine;
  }
  std::vector<Chaine> Lignes;
};

std::string Minuscules(Chaine ATexte) {
  std::string texte = VersUtf8(ATexte);
  std::transform(texte.begin(), texte.end(), texte.begin(), [](unsigned char c) { return std::tolower(c); });
  return texte;
}

std::string Md5Module(const ProgrammeEssai& AProgramme, const std::string& AModule) {
  return Minuscules(Hachage::MD5EnHexa(Hachage::MD5Octets(PaquetModuleLangue::Empaqueter(AProgramme.CheminU(AModule)))));
}

TEST(ChangementDeLangue, MiseAJourInutileQuandMd5Egal) {
  ProgrammeEssai programme;
  programme.Module("fr", "texte");
  const std::string md5 = Md5Module(programme, "fr");
  TServeurHttpEssai serveur([&](const TRequeteRecue&) { return TServeurHttpEssai::Reponse(200, "OK", md5); });
  TraceurLignes traceur;
  TModuleDeRessources module(programme.CheminU("fr"), &traceur);
  const Chaine adresse = u"http://127.0.0.1:" + DepuisUtf8(std::to_string(serveur.Port())) + u"/langues/";
  EXPECT_TRUE(module.MettreAJour(adresse));
  const auto requetes = serveur.Requetes();
  ASSERT_EQ(requetes.size(), 1u);
  EXPECT_EQ(requetes[0].Chemin, "/langues/fr.md5");
  EXPECT_FALSE(requetes[0].AEntete("Authorization"));
  const Chaine chemin = programme.CheminU("fr");
  EXPECT_EQ(traceur.Lignes, (std::vector<Chaine>{u"Mise à jour de " + chemin + u" depuis " + adresse + u"fr",
                                                 chemin + u" MD5 OK, pas de MAJ", chemin + u" est à jour"}));
}

struct CasMd5 {
  const char* nom;
  int statut;
  bool sautDeLigne;
};

TEST(ChangementDeLangue, TelechargementRefuseSansTlsVerifie) {
  const CasMd5 cas[] = {{"md5 suivi d'un saut de ligne", 200, true}, {"md5 absent", 404, false}};
  for (const auto& c : cas) {
    ProgrammeEssai programme;
    programme.Module("fr", "ancien");
    const std::string md5 = Md5Module(programme, "fr") + (c.sautDeLigne ? "\r\n" : "");
    TServeurHttpEssai serveur([&](const TRequeteRecue& ARequete) {
      if (ARequete.Chemin.size() > 4 && ARequete.Chemin.substr(ARequete.Chemin.size() - 4) == ".md5")
        return TServeurHttpEssai::Reponse(c.statut, "X", md5);
      return TServeurHttpEssai::Reponse(200, "OK", "paquet");
    });
    TraceurLignes traceur;
    TModuleDeRessources module(programme.CheminU("fr"), &traceur);
    const Chaine adresse = u"http://moi:secret@127.0.0.1:" + DepuisUtf8(std::to_string(serveur.Port())) + u"/l/";
    EXPECT_FALSE(module.MettreAJour(adresse)) << c.nom;
    const auto requetes = serveur.Requetes();
    ASSERT_EQ(requetes.size(), 1u) << c.nom;
    EXPECT_EQ(requetes[0].Entete("Authorization"), "Basic bW9pOnNlY3JldA==") << c.nom;
    EXPECT_EQ(programme.Lire("fr/RCDATA/CHAINES"), "ancien") << c.nom;
    const Chaine chemin = programme.CheminU("fr");
    ASSERT_EQ(traceur.Lignes.size(), 4u) << c.nom;
    EXPECT_EQ(traceur.Lignes[1], chemin + u" MD5 invalide, mise à jour nécessaire") << c.nom;
    EXPECT_EQ(traceur.Lignes[2].rfind(u"Téléchargement refusé : le module de langue n'est accepté que par une connexion "
                                      u"https vérifiée",
                                      0),
              0u)
        << c.nom;
    EXPECT_EQ(traceur.Lignes[3], u"Échec de la mise à jour de " + chemin) << c.nom;
  }
}

TEST(ChangementDeLangue, EchecDeMiseAJourNArretePasLeChargement) {
  ProgrammeEssai programme;
  programme.Module("fr", "x");
  const std::string adresse = "https://127.0.0.1:" + std::to_string(TServeurHttpEssai::PortFerme()) + "/langues/";
  programme.Ecrire("Config.lng", "Defaut=fr\r\nCheminMiseAJour=" + adresse + "\r\n");
  TModuleDeRessources module(programme.CheminU("fr"), nullptr);
  EXPECT_THROW(module.MettreAJour(DepuisUtf8(adresse)), Exception);
  EXPECT_THROW(module.MettreAJour(u"pas une adresse/"), Exception);
  TraceurLignes traceur;
  EXPECT_TRUE(TChangementDeLangue::ChargerModuleDeRessources(0, &traceur));
  EXPECT_EQ(programme.Lire("fr/RCDATA/CHAINES"), "x");
  EXPECT_EQ(traceur.Lignes.back(), u"Chargement de " + programme.CheminU("fr"));
}

TEST(ChangementDeLangue, HandleProprietaire) {
  ProgrammeEssai programme;
  programme.Module("fr", "x");
  HMODULE pris = 0;
  {
    TModuleDeRessources module(programme.CheminU("fr"), nullptr);
    const HMODULE h = module.Handle(false);
    EXPECT_EQ(module.Handle(false), h);
    EXPECT_EQ(ModulesProgramme::ReferencesDuModule(h), 1);
    pris = module.Handle(true);
    EXPECT_EQ(pris, h);
    EXPECT_EQ(module.Handle(false), h);
    EXPECT_EQ(ModulesProgramme::ReferencesDuModule(h), 2);
  }
  EXPECT_EQ(ModulesProgramme::ReferencesDuModule(pris), 1);
  TModuleDeRessources absent(programme.CheminU("absent"), nullptr);
  EXPECT_EQ(absent.Handle(false), 0u);
}

}  // namespace

}  // namespace ChangementDeLangueTest
