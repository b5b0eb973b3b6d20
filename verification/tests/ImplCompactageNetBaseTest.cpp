// The compaction service over the test conversion libraries: which library
// is loaded and which converts, what it is offered, what is answered when
// none handles the version or the one that does fails, the backups, the
// rewriting of the file, the progress window, and the libraries refused
// before loading.
#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/stat.h>

#include <csignal>
#include <filesystem>
#include <string>
#include <vector>

#include "datacore/Progression.h"
#include "datacore/tests/ProgressionEssai.h"
#include "foundation/ExceptionNet.h"
#include "foundation/InformationApplication.h"
#include "foundation/Type_ProduitMorvaneKelsa.h"
#include "platform/Texte.h"
#include "shell/tests/JournauxEvenementsEssai.h"
#include "verification/ImplCompactageNetBase.h"
#include "verification/tests/CompactageEssai.h"

namespace ImplCompactageNetBaseTest {

using namespace CompactageEssai;
using Type_ProduitMorvaneKelsa::CreerVersion;
using Lignes = std::vector<std::string>;

namespace {

const std::array<uint32_t, 4> kVersionBase{5, 2, 0, 0};
const std::array<uint32_t, 4> kVersionCible{21, 0, 1, 0};
const std::string kAccepte = "versions 5.2.0.0\ncible 21.0.1.0\n";
const std::string kRefuse = "versions 9.9.9.9\n";

// What a call ended with.
struct TIssue {
  bool Reponse = false;
  bool Abandon = false;
  TypeCauseAbandonLecture Cause = TypeCauseAbandonLecture::PasDErreur;
  std::string Message, Titre;
};

TIssue Compacter(const Chaine& AFichier, bool AAttribut, const TypeVersion& AVersion,
                 IProgression* AProgression = nullptr) {
  TIssue issue;
  const IPtr<ICompactageNetBase> service(new TCompactageNetBase());
  try {
    issue.Reponse = service->Compacter(AFichier, AAttribut, AVersion, AProgression);
  } catch (const EExceptionAbandonLecture& e) {
    issue.Abandon = true;
    issue.Cause = e.GetCause();
    issue.Message = VersUtf8(e.Message());
    issue.Titre = VersUtf8(e.GetTitre());
  }
  return issue;
}

const char kInstallation[] = "Votre installation ne vous permet pas de lire cette base !";

// The size of the files the process writes limited for the object's life: a
// write past it fails (the signal it would raise is ignored meanwhile).
class TLimiteTailleFichiers {
 public:
  explicit TLimiteTailleFichiers(rlim_t ATaille) {
    ::getrlimit(RLIMIT_FSIZE, &FAvant);
    FSignalAvant = std::signal(SIGXFSZ, SIG_IGN);
    rlimit limite = FAvant;
    limite.rlim_cur = ATaille;
    ::setrlimit(RLIMIT_FSIZE, &limite);
  }
  ~TLimiteTailleFichiers() {
    ::setrlimit(RLIMIT_FSIZE, &FAvant);
    std::signal(SIGXFSZ, FSignalAvant);
  }
  TLimiteTailleFichiers(const TLimiteTailleFichiers&) = delete;
  TLimiteTailleFichiers& operator=(const TLimiteTailleFichiers&) = delete;

 private:
  rlimit FAvant{};
  void (*FSignalAvant)(int) = nullptr;
};

// A progress window: every call, in order.
class TFenetreProgressionEssai : public ProgressionEssai::TProgressionMuette {
 public:
  TFenetreProgressionEssai() : TProgressionMuette(false) {}
  void SetTexte(const Chaine& ATexte) override { Appels.push_back("texte " + VersUtf8(ATexte)); }
  void SetTexteInfoProgression(const Chaine& ATexte) override { Appels.push_back("info " + VersUtf8(ATexte)); }
  void SetValeur(uint32_t) override { Appels.push_back("valeur"); }
  void SetValeurMin(uint32_t) override { Appels.push_back("minimum"); }
  void SetValeurMax(uint32_t) override { Appels.push_back("maximum"); }
  void Avancer(uint32_t) override { Appels.push_back("avancer"); }
  TypeOptionsProgression GetOptions() override {
    Appels.push_back("lire options");
    return 5;
  }
  void SetOptions(TypeOptionsProgression AOptions) override { Appels.push_back("options " + std::to_string(AOptions)); }
  void Afficher() override { Appels.push_back("afficher"); }
  void Masquer() override { Appels.push_back("masquer"); }
  std::vector<std::string> Appels;
};

}  // namespace

TEST(ImplCompactageNetBase, SansBibliothequeQuiGereLaVersionLaLectureEstAbandonneeFichierIntact) {
  TDossierEssai dossier;
  TJournauxEvenementsRemplaces journaux;
  const TInformationRemplacee information(
      IPtr<IInformationApplication>(new TInformationApplication(u"PROGRAMME", CreerVersion({3, 4, 5, 6, 7}, u"PROGRAMME"))));
  const std::string fichier = FichierBase(kVersionBase, "ConvAvant");
  EcrireOctets(dossier.Chemin("bases/Ecole.vlm"), fichier);
  const std::string attendu =
      "La base n'est pas correctement compactée.\r\nVeuillez l'enregistrer à nouveau avec la dernière version de "
      "BASEESSAI 5 pour pouvoir l'ouvrir dans PROGRAMME 3.4.5.6.";
  // No library at all, then one that handles other versions only.
  for (const bool avecBibliotheque : {false, true}) {
    if (avecBibliotheque) dossier.Installer(kEntiere, "programme", "ConvBaseA.so", kRefuse);
    const TIssue issue = Compacter(dossier.Nom("bases/Ecole.vlm"), false, CreerVersion({5, 2}, u"BASEESSAI"));
    EXPECT_TRUE(issue.Abandon);
    EXPECT_EQ(issue.Cause, TypeCauseAbandonLecture::CommandeSurConversion);
    EXPECT_EQ(issue.Message, attendu);
    EXPECT_EQ(issue.Titre, "Ouverture impossible");
    EXPECT_EQ(LireOctets(dossier.Chemin("bases/Ecole.vlm")), fichier);
    EXPECT_EQ(NomsDuDossier(dossier.Chemin("bases")), Lignes{"Ecole.vlm"});
  }
  EXPECT_EQ(dossier.Journal(),
            (Lignes{"charge ConvBaseA.so", "version ConvBaseA.so 0 5 2 0 0", "decharge ConvBaseA.so"}));
  EXPECT_TRUE(journaux.Evenements().empty());
}

// The attribute is passed as it is; the version as its first four numbers,
// missing ones 0.
TEST(ImplCompactageNetBase, VersionOfferteSurQuatreNumeros) {
  TDossierEssai dossier;
  dossier.Installer(kEntiere, "programme", "ConvBaseA.so", kRefuse);
  EcrireOctets(dossier.Chemin("bases/Ecole.vlm"), FichierBase(kVersionBase, ""));
  struct Cas {
    bool attribut;
    std::vector<uint8_t> numeros;
    const char* offert;
  };
  const Cas kCas[] = {
      {false, {5, 2}, "0 5 2 0 0"},
      {true, {7}, "1 7 0 0 0"},
      {false, {21, 0, 0, 15, 9}, "0 21 0 0 15"},
      {true, {}, "1 0 0 0 0"},
  };
  for (const Cas& c : kCas) {
    dossier.ViderJournal();
    TypeVersion version;
    version.Numeros = TypeNumerosVersion(c.numeros.data(), static_cast<int32_t>(c.numeros.size()));
    EXPECT_TRUE(Compacter(dossier.Nom("bases/Ecole.vlm"), c.attribut, version).Abandon) << c.offert;
    EXPECT_EQ(dossier.Journal().at(1), std::string("version ConvBaseA.so ") + c.offert);
  }
}

// Libraries are tried in the listing's order, the switch's last: one that
// does not load or has no VersionEstGeree is passed over; the first that
// handles the version converts, and the rest are never loaded. Every library
// loaded is unloaded.
TEST(ImplCompactageNetBase, LaPremiereBibliothequeQuiGereLaVersionConvertit) {
  TDossierEssai dossier;
  TJournauxEvenementsRemplaces journaux;
  EcrireOctets(dossier.Chemin("programme/ConvBase0Casse.so"), "pas une bibliotheque");
  dossier.Installer(kSansVersionEstGeree, "programme", "ConvBase1SansVersion.so", kAccepte);
  dossier.Installer(kEntiere, "programme", "ConvBaseA.so", kRefuse);
  dossier.Installer(kEntiere, "programme", "ConvBaseB.so", kAccepte);
  dossier.Installer(kEntiere, "programme", "AutreNom.so", kAccepte);
  dossier.Installer(kEntiere, "ailleurs", "C.so", kAccepte);
  dossier.AvecSwitch(dossier.Nom("ailleurs/C.so"));
  const std::string fichier = FichierBase(kVersionBase, "ConvAvant");
  EcrireOctets(dossier.Chemin("bases/Ecole.vlm"), fichier);
  const TIssue issue = Compacter(dossier.Nom("bases/Ecole.vlm"), true, CreerVersion({5, 2}));
  EXPECT_FALSE(issue.Abandon) << issue.Message;
  EXPECT_TRUE(issue.Reponse);
  EXPECT_EQ(dossier.Journal(), (Lignes{"charge ConvBase1SansVersion.so", "decharge ConvBase1SansVersion.so",
                                       "charge ConvBaseA.so", "version ConvBaseA.so 1 5 2 0 0",
                                       "decharge ConvBaseA.so", "charge ConvBaseB.so",
                                       "version ConvBaseB.so 1 5 2 0 0",
                                       "convertir ConvBaseB.so " + std::to_string(fichier.size()),
                                       "liberer ConvBaseB.so 1", "decharge ConvBaseB.so"}));
  EXPECT_EQ(LireOctets(dossier.Chemin("bases/Ecole.vlm")), FichierConverti(fichier, kVersionCible));
  EXPECT_EQ(LireOctets(dossier.Chemin("bases/Ecole_CMD.bak")), fichier);
  EXPECT_EQ(NomsDuDossier(dossier.Chemin("bases")), (Lignes{"Ecole.vlm", "Ecole_CMD.bak"}));
  EXPECT_TRUE(journaux.Evenements().empty());

  // The switch's library comes after the whole listing.
  dossier.ViderJournal();
  dossier.Installer(kEntiere, "programme", "ConvBaseB.so", kRefuse);
  EXPECT_TRUE(Compacter(dossier.Nom("bases/Ecole.vlm"), false, CreerVersion({5, 2})).Reponse);
  const Lignes journal = dossier.Journal();
  for (const std::string& ligne : journal) EXPECT_EQ(ligne.find("AutreNom.so"), std::string::npos) << ligne;
  ASSERT_GE(journal.size(), 4u);
  EXPECT_EQ(Lignes(journal.end() - 4, journal.end()),
            (Lignes{"version C.so 0 5 2 0 0", "convertir C.so " + std::to_string(fichier.size()), "liberer C.so 1",
                    "decharge C.so"}));
  EXPECT_EQ(LireOctets(dossier.Chemin("bases/Ecole_CMD1.bak")), FichierConverti(fichier, kVersionCible));
}

// The library that handles the version decides: when its conversion fails,
// or it lacks an export, or what it gives back is no content, or the file
// cannot be converted, the reading is given up and no later library is tried;
// the file, and the backups already there, keep their bytes, and no backup
// is added.
TEST(ImplCompactageNetBase, UneConversionQuiEchoueLaisseFichierEtSauvegardes) {
  struct Cas {
    const char* nom;
    const char* variante;
    std::string reglages;
    bool fichierCoupe;
    bool absent;
    Lignes fin;  // the journal's last lines
  };
  const std::string taille = std::to_string(FichierBase(kVersionBase, "ConvAvant").size());
  const Cas kCas[] = {
      {"Convertir echoue", kEntiere, kAccepte + "mode echec\n", false, false,
       {"convertir ConvBaseB.so " + taille, "liberer ConvBaseB.so 0", "decharge ConvBaseB.so"}},
      {"succes sans contenu", kEntiere, kAccepte + "mode nul\n", false, false,
       {"convertir ConvBaseB.so " + taille, "liberer ConvBaseB.so 0", "decharge ConvBaseB.so"}},
      {"succes de taille 0", kEntiere, kAccepte + "mode vide\n", false, false,
       {"convertir ConvBaseB.so " + taille, "liberer ConvBaseB.so 1", "decharge ConvBaseB.so"}},
      {"fichier coupe", kEntiere, kAccepte, true, false,
       {"liberer ConvBaseB.so 0", "decharge ConvBaseB.so"}},
      {"fichier absent", kEntiere, kAccepte, false, true,
       {"version ConvBaseB.so 0 5 2 0 0", "decharge ConvBaseB.so"}},
      {"sans Convertir", kSansConvertir, kAccepte, false, false,
       {"version ConvBaseB.so 0 5 2 0 0", "decharge ConvBaseB.so"}},
      {"sans LibererMemoire", kSansLibererMemoire, kAccepte, false, false,
       {"version ConvBaseB.so 0 5 2 0 0", "decharge ConvBaseB.so"}},
  };
  for (const Cas& c : kCas) {
    TDossierEssai dossier;
    dossier.Installer(c.variante, "programme", "ConvBaseB.so", c.reglages);
    dossier.Installer(kEntiere, "programme", "ConvBaseC.so", kAccepte);
    std::string fichier = FichierBase(kVersionBase, "ConvAvant");
    if (c.fichierCoupe) fichier.resize(fichier.size() - 3);
    const std::string base = dossier.Chemin("bases/Ecole.vlm");
    if (c.absent)
      fichier.clear();
    else
      EcrireOctets(base, fichier);
    EcrireOctets(dossier.Chemin("bases/Ecole_CMD.bak"), "sauvegarde d'avant");
    const TIssue issue = Compacter(dossier.Nom("bases/Ecole.vlm"), false, CreerVersion({5, 2}));
    EXPECT_TRUE(issue.Abandon) << c.nom;
    EXPECT_EQ(issue.Cause, TypeCauseAbandonLecture::ErreurInconnue) << c.nom;
    EXPECT_EQ(issue.Message, kInstallation) << c.nom;
    EXPECT_EQ(issue.Titre, "Ouverture impossible") << c.nom;
    EXPECT_EQ(LireOctets(base), fichier) << c.nom;
    EXPECT_EQ(LireOctets(dossier.Chemin("bases/Ecole_CMD.bak")), "sauvegarde d'avant") << c.nom;
    const Lignes noms = c.absent ? Lignes{"Ecole_CMD.bak"} : Lignes{"Ecole.vlm", "Ecole_CMD.bak"};
    EXPECT_EQ(NomsDuDossier(dossier.Chemin("bases")), noms) << c.nom;
    const Lignes journal = dossier.Journal();
    ASSERT_GE(journal.size(), c.fin.size()) << c.nom;
    EXPECT_EQ(Lignes(journal.end() - static_cast<std::ptrdiff_t>(c.fin.size()), journal.end()), c.fin) << c.nom;
    for (const std::string& ligne : journal) EXPECT_EQ(ligne.find("ConvBaseC.so"), std::string::npos) << c.nom;
  }
}

// Backups are named after the file without its extension, numbered from the
// second on; none is ever replaced, each keeps the bytes the file had.
TEST(ImplCompactageNetBase, SauvegardesSuccessivesJamaisEcrasees) {
  TDossierEssai dossier;
  dossier.Installer(kEntiere, "programme", "ConvBaseB.so", "versions 5.2.0.0 21.0.1.0\ncible 21.0.1.0\n");
  const std::string base = dossier.Chemin("bases/Ecole.vlm");
  std::vector<std::string> contenus;
  for (const char* commande : {"ConvAvant 1", "ConvAvant 2", "ConvAvant 3"}) {
    contenus.push_back(FichierBase(kVersionBase, commande));
    EcrireOctets(base, contenus.back());
    ASSERT_TRUE(Compacter(dossier.Nom("bases/Ecole.vlm"), false, CreerVersion({5, 2})).Reponse) << commande;
  }
  EXPECT_EQ(NomsDuDossier(dossier.Chemin("bases")),
            (Lignes{"Ecole.vlm", "Ecole_CMD.bak", "Ecole_CMD1.bak", "Ecole_CMD2.bak"}));
  EXPECT_EQ(LireOctets(dossier.Chemin("bases/Ecole_CMD.bak")), contenus[0]);
  EXPECT_EQ(LireOctets(dossier.Chemin("bases/Ecole_CMD1.bak")), contenus[1]);
  EXPECT_EQ(LireOctets(dossier.Chemin("bases/Ecole_CMD2.bak")), contenus[2]);

  // Whatever holds a name keeps it: a folder, a link to nothing.
  std::filesystem::create_directory(dossier.Chemin("bases/Ma.Base_CMD.bak"));
  std::filesystem::create_symlink(dossier.Chemin("bases/rien"), dossier.Chemin("bases/Ma.Base_CMD1.bak"));
  EXPECT_EQ(VersUtf8(ImplCompactageNetBase::NomSauvegarde(dossier.Nom("bases/Ma.Base.vlm"))),
            dossier.Chemin("bases/Ma.Base_CMD2.bak"));
  EXPECT_EQ(VersUtf8(ImplCompactageNetBase::NomSauvegarde(u"Autre.vlm")), "Autre_CMD.bak");
}

// The converted content goes to a new file renamed over the base: the file
// the base was is never cut and written again (a link to it keeps its
// bytes), and nothing else is left in the folder.
TEST(ImplCompactageNetBase, LaBaseEstRemplaceeEtNonReecriteSurPlace) {
  TDossierEssai dossier;
  dossier.Installer(kEntiere, "programme", "ConvBaseB.so", kAccepte);
  const std::string base = dossier.Chemin("bases/Ecole.vlm");
  const std::string fichier = FichierBase(kVersionBase, "ConvAvant");
  EcrireOctets(base, fichier);
  ::chmod(base.c_str(), 0640);
  std::filesystem::create_hard_link(base, dossier.Chemin("ailleurs/lien-ancienne-base"));
  ASSERT_TRUE(Compacter(dossier.Nom("bases/Ecole.vlm"), false, CreerVersion({5, 2})).Reponse);
  EXPECT_EQ(LireOctets(dossier.Chemin("ailleurs/lien-ancienne-base")), fichier);
  EXPECT_EQ(LireOctets(base), FichierConverti(fichier, kVersionCible));
  struct stat etat {};
  ::stat(base.c_str(), &etat);
  EXPECT_EQ(etat.st_mode & 0777, 0640u);
  EXPECT_EQ(NomsDuDossier(dossier.Chemin("bases")), (Lignes{"Ecole.vlm", "Ecole_CMD.bak"}));

}

// The base is rewritten only once its backup is made, and a failed write of
// the converted content leaves the base as it was, its backup beside it.
// The backup fails on a name too long for the file system (253 characters
// before the extension, 261 with "_CMD.bak"); the write, on a limit of the
// size of the files the process writes, which the backup (the former size)
// keeps within and the converted content (4,096 bytes more) does not.
TEST(ImplCompactageNetBase, UnEchecDEcritureLaisseLaBaseIntacte) {
  {
    TDossierEssai dossier;
    dossier.Installer(kEntiere, "programme", "ConvBaseB.so", kAccepte);
    const std::string nom(253, 'e');
    const std::string fichier = FichierBase(kVersionBase, "ConvAvant");
    EcrireOctets(dossier.Chemin("bases/" + nom + ".v"), fichier);
    const TIssue issue = Compacter(dossier.Nom("bases/" + nom + ".v"), false, CreerVersion({5, 2}));
    EXPECT_EQ(issue.Cause, TypeCauseAbandonLecture::ErreurInconnue);
    EXPECT_EQ(issue.Message, kInstallation);
    EXPECT_EQ(LireOctets(dossier.Chemin("bases/" + nom + ".v")), fichier);
    EXPECT_EQ(NomsDuDossier(dossier.Chemin("bases")), Lignes{nom + ".v"});
  }
  TDossierEssai dossier;
  dossier.Installer(kEntiere, "programme", "ConvBaseB.so", kAccepte + "ajout 4096\n");
  const std::string fichier = FichierBase(kVersionBase, "ConvAvant");
  EcrireOctets(dossier.Chemin("bases/Ecole.vlm"), fichier);
  TIssue issue;
  {
    const TLimiteTailleFichiers limite(fichier.size() + 1);
    issue = Compacter(dossier.Nom("bases/Ecole.vlm"), false, CreerVersion({5, 2}));
  }
  EXPECT_EQ(issue.Cause, TypeCauseAbandonLecture::ErreurInconnue);
  EXPECT_EQ(issue.Message, kInstallation);
  EXPECT_EQ(LireOctets(dossier.Chemin("bases/Ecole.vlm")), fichier);
  EXPECT_EQ(LireOctets(dossier.Chemin("bases/Ecole_CMD.bak")), fichier);
  EXPECT_EQ(NomsDuDossier(dossier.Chemin("bases")), (Lignes{"Ecole.vlm", "Ecole_CMD.bak"}));
}

// With a progress window the compaction is shown with the display options
// 2, then hidden with the options it had, whatever the outcome.
TEST(ImplCompactageNetBase, FenetreDeProgressionMontreeEtRestauree) {
  const Lignes kAppels{"lire options", "options 2", "texte Compactage en cours ...", "afficher", "masquer",
                       "options 5"};
  for (const char* mode : {"ok", "echec"}) {
    TDossierEssai dossier;
    dossier.Installer(kEntiere, "programme", "ConvBaseB.so", kAccepte + "mode " + mode + "\n");
    EcrireOctets(dossier.Chemin("bases/Ecole.vlm"), FichierBase(kVersionBase, "ConvAvant"));
    TFenetreProgressionEssai fenetre;
    const TIssue issue = Compacter(dossier.Nom("bases/Ecole.vlm"), false, CreerVersion({5, 2}), &fenetre);
    EXPECT_EQ(issue.Reponse, std::string(mode) == "ok") << mode;
    EXPECT_EQ(fenetre.Appels, kAppels) << mode;
  }
  // Without one, nothing is shown and the conversion is the same.
  TDossierEssai dossier;
  dossier.Installer(kEntiere, "programme", "ConvBaseB.so", kAccepte);
  const std::string fichier = FichierBase(kVersionBase, "ConvAvant");
  EcrireOctets(dossier.Chemin("bases/Ecole.vlm"), fichier);
  EXPECT_TRUE(Compacter(dossier.Nom("bases/Ecole.vlm"), false, CreerVersion({5, 2}), nullptr).Reponse);
  EXPECT_EQ(LireOctets(dossier.Chemin("bases/Ecole.vlm")), FichierConverti(fichier, kVersionCible));
}

// A library that another account than the owners could have written or put
// in place, or a switch giving a relative path, is never loaded; the journal
// says which and why, and the next candidate is tried.
TEST(ImplCompactageNetBase, BibliothequesRefuseesAvantChargement) {
  struct Cas {
    const char* nom;
    mode_t modeBibliotheque;
    mode_t modeProgramme;
    bool switchRelatif;
    const char* refusee;  // the journal's library
    const char* raison;
  };
  const Cas kCas[] = {
      {"fichier modifiable par le groupe", 0775, 0755, false, "programme/ConvBaseB.so",
       "Le fichier peut être modifié par d'autres comptes que son propriétaire."},
      {"fichier modifiable par tous", 0757, 0755, false, "programme/ConvBaseB.so",
       "Le fichier peut être modifié par d'autres comptes que son propriétaire."},
      {"dossier du programme modifiable par tous", 0755, 0777, false, "programme/ConvBaseB.so",
       "Son dossier peut être modifié par d'autres comptes que son propriétaire."},
      {"chemin relatif", 0755, 0755, true, "C.so", "Son chemin n'est pas absolu."},
  };
  for (const Cas& c : kCas) {
    TDossierEssai dossier;
    TJournauxEvenementsRemplaces journaux;
    // With the switch refused, the folder's library handles other versions.
    dossier.Installer(kEntiere, "programme", "ConvBaseB.so", c.switchRelatif ? kRefuse : kAccepte);
    dossier.Installer(kEntiere, "ailleurs", "C.so", kAccepte);
    ::chmod(dossier.Chemin("programme/ConvBaseB.so").c_str(), c.modeBibliotheque);
    ::chmod(dossier.Chemin("programme").c_str(), c.modeProgramme);
    dossier.AvecSwitch(c.switchRelatif ? Chaine(u"C.so") : dossier.Nom("ailleurs/C.so"));
    const std::string fichier = FichierBase(kVersionBase, "ConvAvant");
    EcrireOctets(dossier.Chemin("bases/Ecole.vlm"), fichier);
    const TIssue issue = Compacter(dossier.Nom("bases/Ecole.vlm"), false, CreerVersion({5, 2}));
    // The switch's library converts in the place of the refused one; a
    // refused switch leaves none.
    EXPECT_EQ(issue.Reponse, !c.switchRelatif) << c.nom;
    EXPECT_EQ(issue.Cause, c.switchRelatif ? TypeCauseAbandonLecture::CommandeSurConversion
                                           : TypeCauseAbandonLecture::PasDErreur)
        << c.nom;
    for (const std::string& ligne : dossier.Journal())
      EXPECT_EQ(ligne.find(c.switchRelatif ? " C.so" : "ConvBaseB.so"), std::string::npos) << c.nom << ": " << ligne;
    ASSERT_EQ(journaux.Evenements().size(), 1u) << c.nom;
    const TEvenementEssai& evenement = journaux.Evenements()[0];
    EXPECT_EQ(VersUtf8(evenement.Categorie), "Base") << c.nom;
    EXPECT_EQ(VersUtf8(evenement.Priorite), "EchecSecurite") << c.nom;
    const std::string refusee = c.switchRelatif ? std::string(c.refusee) : dossier.Chemin(c.refusee);
    EXPECT_EQ(VersUtf8(evenement.Description), "Bibliothèque de conversion refusée : " + refusee) << c.nom;
    EXPECT_EQ(VersUtf8(evenement.Detail), c.raison) << c.nom;
  }
}

}  // namespace ImplCompactageNetBaseTest
