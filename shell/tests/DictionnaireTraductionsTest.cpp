#include <gtest/gtest.h>

#include <thread>

#include "platform/Exceptions.h"
#include "shell/DictionnaireTraductions.h"
#include "shell/PaquetModuleLangue.h"
#include "shell/RessourcesShell.h"
#include "shell/tests/ProgrammeEssai.h"

namespace DictionnaireTraductionsTest {

namespace {

using Entree = ProgrammeEssai;

// The table read from the CHAINES of a module folder.
std::unique_ptr<TTableTraductions> TableDe(const ProgrammeEssai& AProgramme, const std::string& AModule) {
  auto table = std::make_unique<TTableTraductions>();
  const HMODULE module = ModulesProgramme::ChargerModuleCommeDonnees(AProgramme.CheminU(AModule));
  TDictionnaireTraductions::ChargerChaines(module, *table);
  ModulesProgramme::LibererModule(module);
  return table;
}

Chaine Texte(const TTableTraductions& ATable, const Chaine& ACle) {
  const TTraduction* traduction = ATable.ChercherTraduction(ACle);
  return traduction == nullptr ? u"<absent>" : traduction->Valeur();
}

TEST(DictionnaireTraductions, ChainesEntitesEtFinsDeLigne) {
  ProgrammeEssai programme;
  programme.Module("fr", "\xEF\xBB\xBF<chaines>\n" + Entree::Entree("a", "a&amp;b&#233;") +
                             Entree::Entree("deux", "ligne1\nligne2\rligne3") + Entree::Entree("q&quot;", "&lt;&apos;&gt;") +
                             Entree::Entree("A", "second") + Entree::Entree("vide", "") + "</chaines>");
  const auto table = TableDe(programme, "fr");
  EXPECT_EQ(table->NombreArticles(), 4);
  EXPECT_EQ(Texte(*table, u"a"), u"a&bé");
  EXPECT_EQ(Texte(*table, u"deux"), u"ligne1\r\nligne2\r\nligne3");
  EXPECT_EQ(Texte(*table, u"q\""), u"<'>");
  EXPECT_EQ(Texte(*table, u"vide"), u"");
}

struct CasChainesIncorrectes {
  const char* nom;
  std::string chaines;
  const char16_t* fin;
};

TEST(DictionnaireTraductions, ChainesIncorrectesDonnentUneErreurClaire) {
  const CasChainesIncorrectes cas[] = {
      {"sans fin de texte", Entree::Entree("a", "x") + "<chaine cle=\"b\">y", u"l'entrée \"b\" n'a pas de balise </chaine>"},
      {"sans fin de cle", "<chaine cle=\"b>y</chaine>", u"la clé de l'entrée en position 9 n'est pas suivie de \">"},
      {"pas utf-8", Entree::Entree("a", "\xE9t\xE9"), u"le texte n'est pas en UTF-8"},
  };
  for (const auto& c : cas) {
    ProgrammeEssai programme;
    programme.Module("fr", c.chaines);
    try {
      TableDe(programme, "fr");
      ADD_FAILURE() << c.nom;
    } catch (const EModuleLangueIncorrect& E) {
      EXPECT_EQ(E.Message(), u"Ressource CHAINES incorrecte dans le module " + programme.CheminU("fr") + u" : " + c.fin)
          << c.nom;
    }
  }
  ProgrammeEssai programme;
  programme.Module("fr", Entree::Entree("a", "&nbsp;"));
  EXPECT_THROW(TableDe(programme, "fr"), EConvertError);
}

TEST(DictionnaireTraductions, DrcNumeroteEtTexteCompile) {
  TTableTraductions table;
  table.CreerTraduction(u"Unite_RS_Traduite", 0, u"du module", 0);
  const Chaine drc =
      u"/* en-tête */\r\n#define Unite_RS_Traduite 61872\r\n#define Unite_RS_Compilee 61873\r\n"
      u"#define Unite_RS_Vide 61874\r\n#define Unite_RS_Echappee 61875\r\nSTRINGTABLE\r\nBEGIN\r\n"
      u"\tUnite_RS_Traduite,\t\"compilé\"\r\n\tUnite_RS_Compilee,\t\"ligne\\r\\nsuite\\nfin\"\r\n"
      u"\tUnite_RS_Vide,\t\"\"\r\n\tUnite_RS_Echappee,\t\"un \\\"mot\\\" et \\\\\"\r\nEND\r\n";
  TDictionnaireTraductions::AnalyserDRC(table, drc, 5);
  ASSERT_NE(table.ChercherTraduction(61872, 5), nullptr);
  EXPECT_EQ(table.ChercherTraduction(61872, 5)->Valeur(), u"du module");
  EXPECT_EQ(table.ChercherTraduction(61873, 5)->Valeur(), u"ligne\r\nsuite\r\nfin");
  EXPECT_EQ(table.ChercherTraduction(61874, 5), nullptr);
  EXPECT_EQ(table.ChercherTraduction(u"Unite_RS_Vide"), nullptr);
  EXPECT_EQ(table.ChercherTraduction(61875, 5)->Valeur(), u"un \"mot\" et \\");
  try {
    TDictionnaireTraductions::AnalyserDRC(table, drc, 5);
    ADD_FAILURE();
  } catch (const Exception& E) {
    EXPECT_EQ(E.Message(), u"Chaîne de ressource dupliquée Unite_RS_Traduite");
  }
}

TEST(DictionnaireTraductions, DrcNumeroInvalide) {
  struct Cas {
    const char16_t* drc;
    const char16_t* message;
  };
  const Cas cas[] = {{u"#define A 6187x\r\n", u"'6187x' n'est pas une valeur entière valide"},
                     {u"#define A +1234\r\n", u"'+1234' n'est pas une valeur entière valide"},
                     {u"#define A 123", u"'123' n'est pas une valeur entière valide"}};
  for (const auto& c : cas) {
    TTableTraductions table;
    try {
      TDictionnaireTraductions::AnalyserDRC(table, c.drc, 1);
      ADD_FAILURE() << VersUtf8(c.drc);
    } catch (const EConvertError& E) {
      EXPECT_EQ(E.Message(), c.message);
    }
  }
}

TEST(DictionnaireTraductions, ModuleSansEntreeRefuseEtTableCouranteGardee) {
  ProgrammeEssai programme;
  programme.Module("fr", Entree::EntreeLocale() + Entree::Entree("shell.ConfigLngIncorrect", "Config.lng faux"));
  programme.Module("vide", "<chaines></chaines>");
  programme.Ecrire("Config.lng", "Defaut=fr\r\n");
  InitialiserTraductions();
  EXPECT_EQ(LoadResString(rsConfigLngIncorrect), u"Config.lng faux");
  IPtr<IDictionnaireTraductions> dictionnaire;
  TSingletonDictionnaireTraductions::GetDictionnaire(dictionnaire);
  ASSERT_TRUE(dictionnaire);
  const HMODULE vide = ModulesProgramme::ChargerModuleCommeDonnees(programme.CheminU("vide"));
  EXPECT_FALSE(dictionnaire->PreparerModuleDeRessources(vide));
  ModulesProgramme::LibererModule(vide);
  EXPECT_FALSE(TChangementDeLangue::ChargerModuleDeRessources(programme.CheminU("vide"), nullptr));
  EXPECT_EQ(LoadResString(rsConfigLngIncorrect), u"Config.lng faux");
  EXPECT_TRUE(dictionnaire->ModuleDeRessourcesCharge());
}

TEST(DictionnaireTraductions, DemarrageAvecModuleCoherent) {
  ProgrammeEssai programme;
  programme.Module("langues/fr", Entree::EntreeLocale() + Entree::Entree("SHELL.chargementde", "Lecture de "));
  programme.Ecrire("Config.lng", "Defaut=langues/fr\r\n");
  InitialiserTraductions();
  EXPECT_NO_THROW(VerifierModuleDeRessourcesCharge());
  EXPECT_EQ(LoadResString(rsChargementDe), u"Lecture de ");
  EXPECT_EQ(LoadResStringModifiee(rsChargementDe), u"Lecture de ");
  EXPECT_EQ(LoadResString(rsLocaleModuleDeRessources), u"1036");
  IPtr<IDictionnaireTraductions> dictionnaire;
  TSingletonDictionnaireTraductions::GetDictionnaire(dictionnaire);
  EXPECT_EQ(dictionnaire->TraductionDeRessource(65535, ModulesProgramme::HInstance()), u"1036");
}

TEST(DictionnaireTraductions, TexteAbsentDuModuleGardeLeFrancaisEtEstNoteUneFois) {
  ProgrammeEssai programme;
  programme.Module("fr", Entree::EntreeLocale());
  programme.Ecrire("Config.lng", "Defaut=fr\r\n");
  InitialiserTraductions();
  EXPECT_EQ(LoadResString(rsEstAJour), u" est à jour");
  EXPECT_EQ(LoadResString(rsEstAJour), u" est à jour");
  EXPECT_EQ(LoadResString(rsDepuis), u" depuis ");
  EXPECT_EQ(ChainesAbsentesDuModule(), (std::vector<Chaine>{u"shell.EstAJour", u"shell.Depuis"}));
}

struct CasInstallation {
  const char* nom;
  std::string config;
  std::string chaines;
  const char16_t* suite;
};

TEST(DictionnaireTraductions, InstallationIncorrecteArreteLeDemarrage) {
  const Chaine message = u"Installation incorrecte : impossible de charger le module de ressources.";
  const CasInstallation cas[] = {
      {"sans Config.lng", "", "", u""},
      {"module absent", "Defaut=absent\r\n", "", u""},
      {"sans locale", "Defaut=fr\r\n", Entree::Entree("a", "b"), u""},
      {"Config.lng incorrect", "fr=fr\r\n", Entree::EntreeLocale(), u"\r\nFichier Config.lng incorrect"},
      {"module malformé", "Defaut=fr\r\n", "<chaine cle=\"a\">b",
       u"\r\nRessource CHAINES incorrecte dans le module "},
  };
  for (const auto& c : cas) {
    ProgrammeEssai programme;
    if (!c.config.empty()) programme.Ecrire("Config.lng", c.config);
    if (!c.chaines.empty()) programme.Module("fr", c.chaines);
    InitialiserTraductions();
    try {
      VerifierModuleDeRessourcesCharge();
      ADD_FAILURE() << c.nom;
    } catch (const Exception& E) {
      EXPECT_EQ(E.Message().substr(0, message.size() + Chaine(c.suite).size()), message + c.suite) << c.nom;
    }
  }
}

TEST(DictionnaireTraductions, SansModuleDeLangueRienNEstCharge) {
  ProgrammeEssai programme;
  // The program's own resources hold every text, but no language module is attached.
  programme.Ecrire("ressources/RCDATA/CHAINES", Entree::EntreeLocale());
  IPtr<IDictionnaireTraductions> dictionnaire;
  TSingletonDictionnaireTraductions::GetDictionnaire(dictionnaire);
  ASSERT_TRUE(dictionnaire);
  EXPECT_EQ(dictionnaire->TraductionDeCle(u"ChangementDeLangue_RS_LocaleModuleDeRessources"), u"1036");
  EXPECT_FALSE(dictionnaire->ModuleDeRessourcesCharge());
}

TEST(DictionnaireTraductions, ThreadSecondaireAvantCreationObtientLeTexteCompile) {
  ProgrammeEssai programme;
  programme.Module("fr", Entree::EntreeLocale() + Entree::Entree("shell.Depuis", " de "));
  programme.Ecrire("Config.lng", "Defaut=fr\r\n");
  // Loading the module asks for no text: the dictionary does not exist yet.
  InitialiserTraductions();
  Chaine texte;
  std::thread t([&] { texte = LoadResString(rsDepuis); });
  t.join();
  EXPECT_EQ(texte, u" depuis ");
  EXPECT_EQ(LoadResString(rsDepuis), u" de ");
  Chaine ensuite;
  std::thread t2([&] { ensuite = LoadResString(rsDepuis); });
  t2.join();
  EXPECT_EQ(ensuite, u" de ");
}

TEST(DictionnaireTraductions, ApresFinalisationAucunDictionnaireGarde) {
  ProgrammeEssai programme;
  IPtr<IDictionnaireTraductions> a, b;
  TSingletonDictionnaireTraductions::Finaliser();
  TSingletonDictionnaireTraductions::GetDictionnaire(a);
  TSingletonDictionnaireTraductions::GetDictionnaire(b);
  ASSERT_TRUE(a);
  ASSERT_TRUE(b);
  EXPECT_NE(a.get(), b.get());
}

TEST(DictionnaireTraductions, FichierDrcEtRessourceDrc) {
  ProgrammeEssai programme;
  programme.Module("fr", Entree::EntreeLocale());
  programme.Ecrire("Config.lng", "Defaut=fr\r\n");
  programme.Ecrire("dev.drc", "#define Dev_RS_Un 61000\r\nSTRINGTABLE\r\nBEGIN\r\n\tDev_RS_Un,\t\"\xE9t\xE9\"\r\nEND\r\n");
  const std::string drc = "#define Paquet_RS_Deux 61001\r\nSTRINGTABLE\r\nBEGIN\r\n\tPaquet_RS_Deux,\t\"deux\"\r\nEND\r\n";
  ASSERT_TRUE(AjouterRessourceDRC(programme.CheminU("ressources"), std::vector<uint8_t>(drc.begin(), drc.end())));
  TSingletonDictionnaireTraductions::DefinirNomFichierDRC(programme.CheminU("dev.drc"));
  InitialiserTraductions();
  IPtr<IDictionnaireTraductions> dictionnaire;
  TSingletonDictionnaireTraductions::GetDictionnaire(dictionnaire);
  TSingletonDictionnaireTraductions::DefinirNomFichierDRC(u"");
  const HMODULE programmeModule = ModulesProgramme::HInstance();
  EXPECT_EQ(dictionnaire->TraductionDeRessource(61000, programmeModule), u"été");
  EXPECT_EQ(dictionnaire->TraductionDeRessource(61001, programmeModule), u"deux");
  EXPECT_EQ(dictionnaire->TraductionDeCle(u"paquet_rs_deux"), u"deux");
}

TEST(DictionnaireTraductions, ChainesNumeroteesDesModulesDuProgramme) {
  ProgrammeEssai programme;
  programme.Ecrire("ressources/STRING/12", "douze %s");
  programme.Ecrire("ressources/STRING/13", std::string(1500, 'x'));
  programme.Module("fr", Entree::EntreeLocale());
  programme.Ecrire("fr/STRING/14", "du module de langue");
  programme.Ecrire("Config.lng", "Defaut=fr\r\n");
  const HMODULE langue = LoadResourceModuleModifiee(programme.CheminU("ressources"));
  EXPECT_EQ(langue, ModulesProgramme::ListeModules().back().ResInstance);
  EXPECT_EQ(ModulesProgramme::DossierDuModule(langue), programme.CheminU("fr"));
  EXPECT_EQ(LoadResourceModuleModifiee(u"inconnu"), 0u);
  EXPECT_EQ(LoadStrModifiee(12), u"douze %s");
  EXPECT_EQ(FmtLoadStrModifiee(12, {u"fois"}), u"douze fois");
  EXPECT_EQ(LoadStrModifiee(13).size(), 1023u);
  EXPECT_EQ(LoadStrModifiee(14), u"");
}

}  // namespace

}  // namespace DictionnaireTraductionsTest
