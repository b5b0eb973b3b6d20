// The French language module made by the generator, read by the program's own
// translation code: the module laid beside the program makes a consistent
// start, gives every catalogue entry exactly its compiled-in text and holds
// every key; the generator reads every form of literal as the compiler does
// and refuses declarations it cannot read.
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "foundation/DisqueVolumeInformations.h"
#include "platform/Exceptions.h"
#include "platform/Ressources.h"
#include "shell/ChangementDeLangue.h"
#include "shell/DictionnaireTraductions.h"
#include "shell/ModulesProgramme.h"
#include "shell/RessourcesShell.h"
#include "shell/TableTraductions.h"
#include "tools/ModuleLangue/tests/racine/platform/LitterauxEssai.h"

// The entries the program's headers declare, listed by the generator.
namespace CatalogueCompile {
extern const TResourceString* const kEntrees[];
extern const size_t kNombreEntrees;
extern const size_t kNombreCles;
extern const char* const kClesLues[];
}  // namespace CatalogueCompile

namespace ModuleLangueTest {

namespace {

const char* const kCleLocale = "ChangementDeLangue_RS_LocaleModuleDeRessources";

std::string Environnement(const char* ANom) {
  const char* valeur = std::getenv(ANom);
  if (valeur == nullptr || *valeur == '\0') ADD_FAILURE() << "variable " << ANom << " absente";
  return valeur == nullptr ? std::string() : std::string(valeur);
}

// The folder where the build lays the program, its Config.lng and modules.
std::string DossierDuProgramme() { return Environnement("MK_MODULE_LANGUE_PROGRAMME"); }

void Reinitialiser() {
  InstallerSourceTraductions(nullptr);
  TSingletonDictionnaireTraductions::Reinitialiser();
  TImplChangementDeLangue::Finaliser();
  ModulesProgramme::Reinitialiser();
}

// The program's folder is ADossier for the test's life; every program-wide
// state of the translation starts afresh and is dropped at the end.
class ProgrammeDans {
 public:
  explicit ProgrammeDans(const std::string& ADossier) {
    DisqueVolumeInformations::FixerRepertoireApplication(DepuisUtf8(ADossier + "/"));
    Reinitialiser();
  }
  ~ProgrammeDans() {
    Reinitialiser();
    DisqueVolumeInformations::FixerRepertoireApplication(u"");
  }
  ProgrammeDans(const ProgrammeDans&) = delete;
  ProgrammeDans& operator=(const ProgrammeDans&) = delete;
};

class DossierTemporaire {
 public:
  DossierTemporaire() {
    char modele[] = "/tmp/modulelangueXXXXXX";
    FChemin = mkdtemp(modele);
  }
  ~DossierTemporaire() { std::filesystem::remove_all(FChemin); }
  DossierTemporaire(const DossierTemporaire&) = delete;
  DossierTemporaire& operator=(const DossierTemporaire&) = delete;
  const std::string& Chemin() const { return FChemin; }
  void Ecrire(const std::string& ARelatif, const std::string& AOctets) const {
    const std::filesystem::path chemin(FChemin + "/" + ARelatif);
    std::filesystem::create_directories(chemin.parent_path());
    std::ofstream(chemin, std::ios::binary) << AOctets;
  }

 private:
  std::string FChemin;
};

std::string Lire(const std::string& AChemin) {
  std::ifstream f(AChemin, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(f), {});
}

// Runs the generator on the sources ARacine into ASortie; its exit status.
int Generer(const std::string& ARacine, const std::string& ASortie, const std::string& AErreurs) {
  const std::string commande = "python3 '" + Environnement("MK_MODULE_LANGUE_GENERATEUR") + "' '" + ARacine + "' '" +
                               ASortie + "' 2> '" + AErreurs + "'";
  const int statut = std::system(commande.c_str());
  return WIFEXITED(statut) ? WEXITSTATUS(statut) : -1;
}

IPtr<IDictionnaireTraductions> Dictionnaire() {
  IPtr<IDictionnaireTraductions> dictionnaire;
  TSingletonDictionnaireTraductions::GetDictionnaire(dictionnaire);
  return dictionnaire;
}

// The text the module must give for an entry: its compiled-in text, the
// French locale identifier for the locale entry.
Chaine TexteAttendu(const TResourceString& AEntree) {
  return std::string(AEntree.Cle) == kCleLocale ? Chaine(u"1036") : Chaine(AEntree.Defaut);
}

// The table read from the CHAINES of the module folder ADossier.
std::unique_ptr<TTableTraductions> TableDuModule(const std::string& ADossier) {
  auto table = std::make_unique<TTableTraductions>();
  const HMODULE module = ModulesProgramme::ChargerModuleCommeDonnees(DepuisUtf8(ADossier));
  EXPECT_NE(module, 0u) << ADossier;
  TDictionnaireTraductions::ChargerChaines(module, *table);
  ModulesProgramme::LibererModule(module);
  return table;
}

// Each entry of the list gives exactly its text through the dictionary and
// through LoadResString, and no text falls back on the built-in French.
void VerifierEntrees(const TResourceString* const* AEntrees, size_t ANombre) {
  const IPtr<IDictionnaireTraductions> dictionnaire = Dictionnaire();
  ASSERT_TRUE(dictionnaire);
  size_t ecarts = 0;
  for (size_t i = 0; i < ANombre; ++i) {
    const TResourceString& entree = *AEntrees[i];
    const Chaine attendu = TexteAttendu(entree);
    const Chaine lu = dictionnaire->TraductionDeCle(DepuisUtf8(entree.Cle));
    if (lu != attendu && ++ecarts <= 10)
      ADD_FAILURE() << entree.Cle << " : « " << VersUtf8(lu) << " » au lieu de « " << VersUtf8(attendu) << " »";
    if (!attendu.empty()) {
      EXPECT_EQ(LoadResString(entree), attendu) << entree.Cle;
    }
  }
  EXPECT_EQ(ecarts, 0u);
  EXPECT_TRUE(ChainesAbsentesDuModule().empty()) << VersUtf8(ChainesAbsentesDuModule().front());
}

TEST(ModuleLangue, LeProgrammeDemarreAvecLeModuleDeSonDossier) {
  const std::string dossier = DossierDuProgramme();
  EXPECT_EQ(Lire(dossier + "/Config.lng"), "Defaut=langues/francais\r\n");
  ProgrammeDans programme(dossier);
  InitialiserTraductions();
  EXPECT_NO_THROW(VerifierModuleDeRessourcesCharge());
  const IPtr<IDictionnaireTraductions> dictionnaire = Dictionnaire();
  ASSERT_TRUE(dictionnaire);
  EXPECT_TRUE(dictionnaire->ModuleDeRessourcesCharge());
  EXPECT_EQ(dictionnaire->TraductionDeRessource(65535, ModulesProgramme::HInstance()), u"1036");
  EXPECT_EQ(LoadResString(rsLocaleModuleDeRessources), u"1036");
}

TEST(ModuleLangue, ChaqueEntreeCompileeDonneSonTexteExact) {
  ProgrammeDans programme(DossierDuProgramme());
  InitialiserTraductions();
  ASSERT_NO_THROW(VerifierModuleDeRessourcesCharge());
  // Nearly every entry is declared by a header: the file-local ones only are
  // out of this list, and they stay a small share of the catalogue as it
  // grows (under one in twenty).
  EXPECT_GT(CatalogueCompile::kNombreEntrees * 20, CatalogueCompile::kNombreCles * 19);
  VerifierEntrees(CatalogueCompile::kEntrees, CatalogueCompile::kNombreEntrees);
}

struct CasTexte {
  const char* cle;
  const char16_t* texte;
};

TEST(ModuleLangue, TextesAccentuesGuillemetsFormatsEtFinsDeLigne) {
  const CasTexte cas[] = {
      {"shell.TraductionWeb.PeriodeCloturee",
       u"La période est clôturée.\r\nSeuls les utilisateurs du groupe administratif peuvent enlever la clôture."},
      {"shell.LectureValeurChaineImpossible",
       u"Impossible de lire la valeur chaîne de la clé \"%s\\%s\". Erreur #%d"},
      {"web.Console.TitrePage", u"Console d'Administration du serveur .NET"},
      {"stockage.TACCompetenceAutoEvaluation",
       u"Savoir s\u2019autoévaluer et être capable de décrire ses intérêts, ses compétences et ses acquis"},
      {"plateforme.EntierInvalide", u"'%s' n'est pas une valeur entière valide"},
      {"shell.InstallationIncorrecte", u"Installation incorrecte : impossible de charger le module de ressources."},
      {"SHELL.INSTALLATIONINCORRECTE", u"Installation incorrecte : impossible de charger le module de ressources."},
      {kCleLocale, u"1036"},
  };
  ProgrammeDans programme(DossierDuProgramme());
  InitialiserTraductions();
  const IPtr<IDictionnaireTraductions> dictionnaire = Dictionnaire();
  ASSERT_TRUE(dictionnaire);
  for (const auto& c : cas) EXPECT_EQ(dictionnaire->TraductionDeCle(DepuisUtf8(c.cle)), c.texte) << c.cle;
}

TEST(ModuleLangue, ChaqueCleDuCatalogueEstDansLeModule) {
  ProgrammeDans programme(DossierDuProgramme());
  const auto table = TableDuModule(DossierDuProgramme() + "/langues/francais");
  EXPECT_EQ(static_cast<size_t>(table->NombreArticles()), CatalogueCompile::kNombreCles);
  for (size_t i = 0; i < CatalogueCompile::kNombreCles; ++i)
    EXPECT_NE(table->ChercherTraduction(DepuisUtf8(CatalogueCompile::kClesLues[i])), nullptr)
        << CatalogueCompile::kClesLues[i];
  for (size_t i = 0; i < CatalogueCompile::kNombreEntrees; ++i)
    EXPECT_NE(table->ChercherTraduction(DepuisUtf8(CatalogueCompile::kEntrees[i]->Cle)), nullptr)
        << CatalogueCompile::kEntrees[i]->Cle;
}

TEST(ModuleLangue, LeGenerateurLitChaqueFormeDeLitteralCommeLeCompilateur) {
  DossierTemporaire sortie;
  ASSERT_EQ(Generer(Environnement("MK_MODULE_LANGUE_LITTERAUX"), sortie.Chemin(), sortie.Chemin() + "/erreurs"), 0)
      << Lire(sortie.Chemin() + "/erreurs");
  EXPECT_EQ(Lire(sortie.Chemin() + "/Config.lng"), "Defaut=langues/francais\r\n");
  ProgrammeDans programme(sortie.Chemin());
  InitialiserTraductions();
  EXPECT_NO_THROW(VerifierModuleDeRessourcesCharge());
  VerifierEntrees(LitterauxEssai::kEntrees, LitterauxEssai::kNombreEntrees);
  const auto table = TableDuModule(sortie.Chemin() + "/langues/francais");
  // The fixture's entries and the locale entry; commented-out ones are not read.
  EXPECT_EQ(static_cast<size_t>(table->NombreArticles()), LitterauxEssai::kNombreEntrees + 1);
  EXPECT_EQ(table->ChercherTraduction(u"essai.Commentee"), nullptr);
  EXPECT_EQ(table->ChercherTraduction(u"essai.Commentee2"), nullptr);
  // Spot checks that do not go through the compiler's reading.
  EXPECT_EQ(Dictionnaire()->TraductionDeCle(u"essai.FinsDeLigne"), u"CR LF\r\nLF seul\nCR seul\rTAB\tfin\r\n");
  EXPECT_EQ(Dictionnaire()->TraductionDeCle(u"essai.OctalHexa"), Chaine(u"AB\a A~ \b1 ?"));
  // Generating again writes the same bytes.
  const std::string chaines = Lire(sortie.Chemin() + "/langues/francais/RCDATA/CHAINES");
  DossierTemporaire seconde;
  ASSERT_EQ(Generer(Environnement("MK_MODULE_LANGUE_LITTERAUX"), seconde.Chemin(), seconde.Chemin() + "/erreurs"), 0);
  EXPECT_EQ(Lire(seconde.Chemin() + "/langues/francais/RCDATA/CHAINES"), chaines);
}

struct CasSourceIncorrecte {
  const char* nom;
  std::string source;
  const char* message;
};

TEST(ModuleLangue, LeGenerateurRefuseUneDeclarationQuIlNeSaitPasLire) {
  const std::string locale = "const TResourceString rsL{\"ChangementDeLangue_RS_LocaleModuleDeRessources\", u\"\", 65535};\n";
  const CasSourceIncorrecte cas[] = {
      {"texte calculé", locale + "const TResourceString rsA{\"a\", kTexte};\n", "non reconnu"},
      {"texte concaténé à un nom", locale + "const TResourceString rsA{\"a\", u\"x\" kSuite};\n",
       "non reconnu"},
      {"sans texte", locale + "const TResourceString rsA{\"a\"};\n", "une entrée est"},
      {"clé à deux textes", locale + "const TResourceString rsA{\"a\", u\"x\"};\nconst TResourceString rsB{\"A\", u\"y\"};\n",
       "la clé A a deux textes"},
      {"sans entrée de la locale", "const TResourceString rsA{\"a\", u\"x\"};\n", "n'a pas l'entrée"},
      {"échappement incorrect", locale + "const TResourceString rsA{\"a\", u\"\\u12\"};\n", "\\u incorrect"},
  };
  for (const auto& c : cas) {
    DossierTemporaire racine;
    racine.Ecrire("shell/Essai.cpp", c.source);
    EXPECT_EQ(Generer(racine.Chemin(), racine.Chemin() + "/sortie", racine.Chemin() + "/erreurs"), 1) << c.nom;
    EXPECT_NE(Lire(racine.Chemin() + "/erreurs").find(c.message), std::string::npos)
        << c.nom << " : " << Lire(racine.Chemin() + "/erreurs");
    EXPECT_FALSE(std::filesystem::exists(racine.Chemin() + "/sortie/langues")) << c.nom;
  }
}

TEST(ModuleLangue, SansModuleLeProgrammeNeDemarrePas) {
  const std::string module = DossierDuProgramme() + "/langues/francais/RCDATA/CHAINES";
  struct Cas {
    const char* nom;
    bool configLng;
    bool chaines;
  };
  const Cas cas[] = {{"ni Config.lng ni module", false, false},
                     {"Config.lng sans module", true, false},
                     {"module sans Config.lng", false, true}};
  for (const auto& c : cas) {
    DossierTemporaire dossier;
    if (c.configLng) dossier.Ecrire("Config.lng", "Defaut=langues/francais\r\n");
    if (c.chaines) dossier.Ecrire("langues/francais/RCDATA/CHAINES", Lire(module));
    ProgrammeDans programme(dossier.Chemin());
    InitialiserTraductions();
    try {
      VerifierModuleDeRessourcesCharge();
      ADD_FAILURE() << c.nom;
    } catch (const Exception& E) {
      EXPECT_EQ(VersUtf8(E.Message()).rfind("Installation incorrecte : impossible de charger le module de ressources.", 0),
                0u)
          << c.nom << " : " << VersUtf8(E.Message());
    }
  }
}

}  // namespace

}  // namespace ModuleLangueTest
