// The external-file service and the import reports over the test base, in a
// program folder of their own: rows and files together, the previous
// contents staged and put back, the deletions, renames and the purge; the
// rewrites and creations undone with the transaction that made them, and a
// write cut short; a file that no row describes never overwritten by a new
// one of its name; the names that would leave their root and the links
// under a root, refused or never followed; the registrations.
#include <gtest/gtest.h>
#include <sys/resource.h>
#include <unistd.h>

#include <csignal>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "base/BaseXiTrv.h"
#include "datacore/I_BaseTrans.h"
#include "datacore/ListeProxiesServicesInvocables.h"
#include "datacore/NetBase.h"
#include "foundation/FluxSerialisable.h"
#include "link/ProxyServiceInvocable.h"
#include "platform/Conversions.h"
#include "platform/Exceptions.h"
#include "services/communication/ImplServiceCP_FichierExterne.h"
#include "services/communication/ImplServiceCP_RapportDImport.h"
#include "services/tests/BaseServicesEssai.h"
#include "services/tests/DossiersFichiersExternesEssai.h"
#include "services/tests/EssaiFichiersExternes.h"
#include "services/tests/RefusModificationsEssai.h"
#include "services/tests/ResultatsServicesEssai.h"
#include "tables/communication/TableCP_FichierExterne.h"
#include "tables/administrative-import/TableCP_RapportDImport.h"

namespace ServicesFichiersExternesTest {

namespace fs = std::filesystem;
using namespace ResultatsServicesEssai;

void Ecrire(const fs::path& AChemin, const std::string& AContenu) {
  fs::create_directories(AChemin.parent_path());
  std::ofstream(AChemin, std::ios::binary | std::ios::trunc) << AContenu;
}

class FichiersExternes : public TEssaiFichiersExternes {
 protected:
  void SetUp() override {
    ASSERT_NO_FATAL_FAILURE(
        PreparerFichiersExternes("/tmp/mk-fichiers-externes-XXXXXX",
                                 // 8 the reports ("Rapports import", as the school configures them), 1
                                 // mirrored with its obsolete files purged, 6 mirrored without purge.
                                 {{8, u"Rapports import", {}},
                                  {1, u"DocJoint\\1", {OGFEX_ASynchroniser, OGFEX_SuppressionFichiersObsoletes}},
                                  {6, u"Categories", {OGFEX_ASynchroniser}}}));
    Dehors = Dossier / "dehors";
    fs::create_directories(Dehors);
    Service = CreerService<TServiceFichierExterne>(B->Liste(), &B->Base(), B->NetBase());
    Rapports = CreerService<TServiceRapportDImport>(B->Liste(), &B->Base(), B->NetBase());
  }
  void TearDown() override { LibererFichiersExternes(); }

  TXiFichierExterne& Table() const { return *B->Base().XiFichierExterne(); }
  TypeFichierExterne Ligne(uint32_t ANumero) const {
    TypeFichierExterne fichier{};
    Table().LireArticle(ANumero, fichier);
    return fichier;
  }
  fs::path Staging() const { return Programme / "_SysTransaction"; }
  uint32_t Creer(const Chaine& ANom, uint32_t AGenre, const std::string& AContenu) {
    uint32_t numero = 0;
    Service->CreerFichier(ANom, AGenre, FluxEssai(AContenu).get(), numero);
    return numero;
  }
  // The row's content through the table's checked read; its message when
  // the read fails.
  std::string Contenu(uint32_t ANumero) const {
    std::string contenu;
    const Chaine message = MessageDe([&] {
      TFluxSerialisable* flux = nullptr;
      Service->GetStreamFichier(ANumero, flux);
      contenu = ContenuFluxEssai(flux);
    });
    return message == u"(aucune exception)" ? contenu : VersUtf8(message);
  }
  IPtr<ITransactionBase> Transaction() const {
    IPtr<ITransactionBase> transaction;
    B->Base().DebuterTransaction(false, transaction);
    return transaction;
  }

  fs::path Dehors;
  TServiceFichierExterne* Service = nullptr;
  TServiceRapportDImport* Rapports = nullptr;
};

TEST_F(FichiersExternes, RapportCreeLuDesynchroniseEtRefuse) {
  uint32_t numero = 0;
  EXPECT_FALSE(Rapports->Creer(u"r1", 45000.5, 3, FluxEssai("hello").get(), TypeProduitsMessage(), numero));
  ASSERT_NE(numero, 0u);
  const fs::path chemin = Programme / "Rapports import" / "r1.xml";
  EXPECT_EQ(LireFichierEssai(chemin), "hello");
  TypeRapportDImport rapport{};
  B->Base().XiRapportDImport()->LireArticle(numero, rapport);
  EXPECT_EQ(VersUtf8(rapport.Libelle), "r1");
  EXPECT_EQ(rapport.Createur, 3u);
  const TypeFichierExterne fichier = Ligne(rapport.NumeroFichierExterne);
  EXPECT_EQ(fichier.Genre, 8u);
  EXPECT_EQ(VersUtf8(fichier.CheminRelatif), "r1.xml");
  EXPECT_EQ(fichier.Taille, 5);
  EXPECT_EQ(VersUtf8(fichier.Checksum), "5D41402ABC4B2A76B9719D911017C592");
  TFluxSerialisable* lu = nullptr;
  Rapports->RecupererStreamFichier(numero, lu);
  EXPECT_EQ(ContenuFluxEssai(lu), "hello");

  Ecrire(chemin, "hellO");
  EXPECT_EQ(VersUtf8(MessageDe([&] {
              TFluxSerialisable* flux = nullptr;
              Rapports->RecupererStreamFichier(numero, flux);
              ContenuFluxEssai(flux);
            })),
            "Le fichier physique est desynchronisé des informations de la base");

  // The same label again: the register's key refuses the document, which is
  // not written.
  const std::string avant = TBaseServicesEssai::Etat({&Table(), B->Base().XiRapportDImport()});
  uint32_t second = 0;
  EXPECT_NE(
      MessageDe([&] { Rapports->Creer(u"r1", 45001, 4, FluxEssai("autre").get(), TypeProduitsMessage(), second); }),
      u"(aucune exception)");
  EXPECT_EQ(TBaseServicesEssai::Etat({&Table(), B->Base().XiRapportDImport()}), avant);
  EXPECT_EQ(LireFichierEssai(chemin), "hellO");

  const auto refus = [&](const Chaine& ALibelle, TFluxSerialisable* AFlux) {
    return VersUtf8(MessageDe([&] {
      uint32_t n = 0;
      Rapports->Creer(ALibelle, 45001, 4, AFlux, TypeProduitsMessage(), n);
    }));
  };
  EXPECT_EQ(refus(u"", FluxEssai("x").get()), "Contexte d'appel incorrect");
  EXPECT_EQ(refus(u"r2", nullptr), "Contexte d'appel incorrect");
  EXPECT_EQ(TBaseServicesEssai::Etat({&Table(), B->Base().XiRapportDImport()}), avant);
}

TEST_F(FichiersExternes, RapportModifieEtSupprime) {
  uint32_t numero = 0;
  Rapports->Creer(u"bilan.xml", 45000, 1, FluxEssai("v1").get(), TypeProduitsMessage(), numero);
  const fs::path chemin = Programme / "Rapports import" / "bilan.xml.xml";
  EXPECT_EQ(LireFichierEssai(chemin), "v1");
  EXPECT_FALSE(Rapports->Modifier(numero, 45002, 7, FluxEssai("v2!").get()));
  TypeRapportDImport rapport{};
  B->Base().XiRapportDImport()->LireArticle(numero, rapport);
  EXPECT_EQ(rapport.Createur, 7u);
  EXPECT_EQ(rapport.Date, 45002);
  EXPECT_EQ(Ligne(rapport.NumeroFichierExterne).Taille, 3);
  TFluxSerialisable* lu = nullptr;
  Rapports->RecupererStreamFichier(numero, lu);
  EXPECT_EQ(ContenuFluxEssai(lu), "v2!");
  // The previous content is staged under the file row's ident.
  EXPECT_EQ(LireFichierEssai(Staging() / std::to_string(Ligne(rapport.NumeroFichierExterne).Ident)), "v1");

  // A number that designates no report changes nothing.
  const std::string avant = TBaseServicesEssai::Etat({&Table(), B->Base().XiRapportDImport()});
  EXPECT_EQ(VersUtf8(MessageDe([&] { Rapports->Modifier(99, 45003, 1, FluxEssai("x").get()); })), "Article Inexistant");
  EXPECT_EQ(TBaseServicesEssai::Etat({&Table(), B->Base().XiRapportDImport()}), avant);

  // A document removed by hand does not keep its report.
  fs::remove(chemin);
  EXPECT_FALSE(Rapports->Supprimer(numero));
  EXPECT_FALSE(B->Base().XiRapportDImport()->ArticleExiste(numero));
  EXPECT_FALSE(Table().ArticleExiste(rapport.NumeroFichierExterne));
}

TEST_F(FichiersExternes, ContenusPrecedentsRemisParRollBack) {
  const uint32_t numero = Creer(u"42\\a.txt", 1, "a");
  const uint32_t ident = Ligne(numero).Ident;
  Service->ModifierFichier(numero, FluxEssai("b").get(), false);
  Service->ModifierFichier(numero, FluxEssai("c").get(), false);
  const fs::path chemin = Programme / "DocJoint" / "1" / "42" / "a.txt";
  EXPECT_EQ(LireFichierEssai(chemin), "c");
  EXPECT_EQ(Ligne(numero).Taille, 1);
  // The oldest content is the one staged, under the decimal ident.
  EXPECT_EQ(LireFichierEssai(Staging() / std::to_string(ident)), "a");
  // A staged file whose name is no number is passed over.
  Ecrire(Staging() / "abc", "zzz");
  Service->RollBack();
  EXPECT_EQ(LireFichierEssai(chemin), "a");
  EXPECT_TRUE(fs::exists(Staging()));
  EXPECT_TRUE(fs::is_empty(Staging()));
  // Only the file went back: the row describes "c" still.
  EXPECT_EQ(VersUtf8(MessageDe([&] {
              TFluxSerialisable* flux = nullptr;
              Service->GetStreamFichier(numero, flux);
              ContenuFluxEssai(flux);
            })),
            "Le fichier physique est desynchronisé des informations de la base");
}

// A rewrite whose own row cannot be written, or whose caller's transaction
// is rolled back afterwards, leaves the old content with the old row.
TEST_F(FichiersExternes, ReecritureDefaiteAvecSaTransaction) {
  const fs::path racine = Programme / "DocJoint" / "1";
  const uint32_t refusee = Creer(u"42\\refus.txt", 1, "ancien");
  const std::string avant = TBaseServicesEssai::Etat({&Table()});
  auto* refus = new TRefusModificationsEssai(&Table());
  Table().AjouterHook(refus);
  EXPECT_EQ(VersUtf8(MessageDe([&] { Service->ModifierFichier(refusee, FluxEssai("nouveau").get(), false); })),
            "Erreur : modification de l'article impossible");
  refus->Arme = false;
  EXPECT_EQ(LireFichierEssai(racine / "42" / "refus.txt"), "ancien");
  EXPECT_EQ(TBaseServicesEssai::Etat({&Table()}), avant);
  EXPECT_EQ(Contenu(refusee), "ancien");

  // The rewrite made in the innermost of the levels opened, then each level
  // ended from the innermost: the first ones committed, the others rolled
  // back. Only a content committed to the outermost level stays.
  const struct {
    const char* nom;
    int niveaux;
    int validees;
    int reecritures;
    bool physiqueSeulement;
    const char* attendu;
  } cas[] = {
      {"annulee", 1, 0, 1, false, "ancien"},
      {"deux reecritures annulees", 1, 0, 2, false, "ancien"},
      {"validee puis englobante annulee", 2, 1, 1, false, "ancien"},
      {"validee dans deux niveaux annules", 3, 1, 2, false, "ancien"},
      {"fichier seul, annulee", 1, 0, 1, true, "ancien"},
      {"fichier seul, validee puis englobante annulee", 2, 1, 1, true, "ancien"},
      {"validee jusqu'au bout", 2, 2, 1, false, "nouveau 1"},
  };
  for (const auto& c : cas) {
    const Chaine nom = u"cas\\" + DepuisUtf8(c.nom) + u".txt";
    const uint32_t numero = Creer(nom, 1, "ancien");
    const fs::path chemin = racine / "cas" / (std::string(c.nom) + ".txt");
    std::vector<IPtr<ITransactionBase>> niveaux;
    for (int i = 0; i < c.niveaux; ++i) niveaux.push_back(Transaction());
    for (int i = c.reecritures; i > 0; --i)
      Service->ModifierFichier(numero, FluxEssai("nouveau " + std::to_string(i)).get(), c.physiqueSeulement);
    EXPECT_EQ(LireFichierEssai(chemin), "nouveau 1") << c.nom;
    for (int i = c.niveaux - 1; i >= 0; --i) {
      if (c.niveaux - i <= c.validees)
        niveaux[i]->Valider();
      else
        niveaux[i]->Annuler();
    }
    EXPECT_EQ(LireFichierEssai(chemin), c.attendu) << c.nom;
    EXPECT_EQ(Contenu(numero), c.attendu) << c.nom;
  }

  // A creation rolled back takes its file along with its row.
  IPtr<ITransactionBase> transaction = Transaction();
  const uint32_t cree = Creer(u"neuf.txt", 1, "n");
  EXPECT_EQ(LireFichierEssai(racine / "neuf.txt"), "n");
  transaction->Annuler();
  EXPECT_FALSE(Table().ArticleExiste(cree));
  EXPECT_FALSE(fs::exists(racine / "neuf.txt"));
}

// A write cut short (by a limit on the size of files here, as by a full
// disk) puts the old content back at once, and the row stays.
TEST_F(FichiersExternes, EcritureInterrompueRemetLAncienContenu) {
  const uint32_t numero = Creer(u"long.txt", 1, "ancien");
  const std::string avant = TBaseServicesEssai::Etat({&Table()});
  rlimit limite{};
  ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &limite), 0);
  rlimit reduite = limite;
  reduite.rlim_cur = 4096;
  // Ignored, the signal leaves the write failing with EFBIG.
  const auto signalPrecedent = std::signal(SIGXFSZ, SIG_IGN);
  // Nothing of the test's own output is left to write under the limit.
  std::fflush(nullptr);
  ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &reduite), 0);
  const Chaine message =
      MessageDe([&] { Service->ModifierFichier(numero, FluxEssai(std::string(8192, 'x')).get(), false); });
  setrlimit(RLIMIT_FSIZE, &limite);
  std::signal(SIGXFSZ, signalPrecedent);
  EXPECT_NE(message, u"(aucune exception)");
  EXPECT_EQ(LireFichierEssai(Programme / "DocJoint" / "1" / "long.txt"), "ancien");
  EXPECT_EQ(TBaseServicesEssai::Etat({&Table()}), avant);
  EXPECT_EQ(Contenu(numero), "ancien");
}

// A file on disk that no row describes (a document deleted without its
// file) is kept: a new file of that name takes the first free name
// "name (n).ext" beside it, and its row points to that one.
TEST_F(FichiersExternes, FichierSansLigneJamaisEcrase) {
  const fs::path racine = Programme / "DocJoint" / "1";
  // A row whose file is gone still holds its name.
  uint32_t sansFichier = 0;
  Service->CreerEnregistrement(u"ligne (2).txt", 1, 0, Chaine(), sansFichier);
  const struct {
    const char* nom;
    Chaine demande;
    std::vector<std::string> gardes;
    Chaine attendu;
  } cas[] = {
      {"avec extension", u"42\\cours.pdf", {"42/cours.pdf"}, u"42\\cours (2).pdf"},
      {"deux noms pris", u"x.txt", {"x.txt", "x (2).txt"}, u"x (3).txt"},
      {"nom d'une ligne", u"ligne.txt", {"ligne.txt"}, u"ligne (3).txt"},
      {"sans extension", u"notes", {"notes"}, u"notes (2)"},
      {"point dans le dossier seul", u"v1.0\\lisez", {"v1.0/lisez"}, u"v1.0\\lisez (2)"},
      {"plusieurs points", u"a.b.pdf", {"a.b.pdf"}, u"a.b (2).pdf"},
      {"point en tete", u".cache", {".cache"}, u".cache (2)"},
      {"dossier a ce nom", u"rep", {"rep/dedans"}, u"rep (2)"},
      {"nom libre", u"libre.txt", {}, u"libre.txt"},
  };
  for (const auto& c : cas) {
    for (const std::string& garde : c.gardes) Ecrire(racine / garde, "garde");
    const uint32_t numero = Creer(c.demande, 1, "neuf");
    EXPECT_EQ(VersUtf8(Ligne(numero).CheminRelatif), VersUtf8(c.attendu)) << c.nom;
    EXPECT_EQ(Contenu(numero), "neuf") << c.nom;
    for (const std::string& garde : c.gardes) EXPECT_EQ(LireFichierEssai(racine / garde), "garde") << c.nom;
  }

  // A name that a row holds is refused as before, its file untouched.
  const std::string avant = TBaseServicesEssai::Etat({&Table()});
  EXPECT_NE(MessageDe([&] { Creer(u"libre.txt", 1, "intrus"); }), u"(aucune exception)");
  EXPECT_EQ(TBaseServicesEssai::Etat({&Table()}), avant);
  EXPECT_EQ(LireFichierEssai(racine / "libre.txt"), "neuf");
  EXPECT_FALSE(fs::exists(racine / "libre (2).txt"));
}

TEST_F(FichiersExternes, RienStageQuandLaBaseLeDit) {
  const uint32_t numero = Creer(u"x.txt", 1, "a");
  B->NetBase()->SetEnregistrementModifications(true);
  Service->ModifierFichier(numero, FluxEssai("b").get(), false);
  EXPECT_FALSE(fs::exists(Staging() / std::to_string(Ligne(numero).Ident)));
  // Physical file only: the row stays as it was, nothing staged either.
  B->NetBase()->SetEnregistrementModifications(false);
  Service->ModifierFichier(numero, FluxEssai("ccc").get(), true);
  EXPECT_EQ(Ligne(numero).Taille, 1);
  EXPECT_FALSE(fs::exists(Staging() / std::to_string(Ligne(numero).Ident)));
}

TEST_F(FichiersExternes, SuppressionsEtRenommages) {
  const uint32_t absent = Creer(u"absent.txt", 1, "a");
  fs::remove(Programme / "DocJoint" / "1" / "absent.txt");
  EXPECT_EQ(VersUtf8(MessageDe([&] { Service->SupprimerFichier(absent, false); })),
            "Erreur lors de la suppression du fichier physique");
  EXPECT_TRUE(Table().ArticleExiste(absent));
  Service->SupprimerFichier(absent, true);
  EXPECT_FALSE(Table().ArticleExiste(absent));

  const uint32_t present = Creer(u"present.txt", 1, "p");
  const uint32_t ident = Ligne(present).Ident;
  Service->SupprimerFichier(present, false);
  EXPECT_FALSE(Table().ArticleExiste(present));
  EXPECT_FALSE(fs::exists(Programme / "DocJoint" / "1" / "present.txt"));
  EXPECT_EQ(LireFichierEssai(Staging() / std::to_string(ident)), "p");

  const uint32_t numero = Creer(u"un.txt", 1, "1");
  Creer(u"deux.txt", 1, "2");
  EXPECT_FALSE(Service->RenommerFichierPhysique(u"un.txt", u"deux.txt", 1));
  EXPECT_EQ(LireFichierEssai(Programme / "DocJoint" / "1" / "deux.txt"), "2");
  EXPECT_EQ(VersUtf8(MessageDe([&] { Service->ModifierNomFichier(numero, u"sous/trois.txt"); })),
            "Erreur lors du renommage du fichier physique");
  EXPECT_EQ(VersUtf8(Ligne(numero).CheminRelatif), "un.txt");
  Service->ModifierNomFichier(numero, u"trois.txt");
  EXPECT_EQ(VersUtf8(Ligne(numero).CheminRelatif), "trois.txt");
  EXPECT_EQ(LireFichierEssai(Programme / "DocJoint" / "1" / "trois.txt"), "1");
  EXPECT_EQ(VersUtf8(MessageDe([&] { Service->SupprimerArticle(999); })), "Article Inexistant");
  EXPECT_FALSE(Service->SupprimerFichierPhysique(999));

  // Nothing on disk: no row.
  uint32_t cree = 77;
  Service->CreerEnregistrementFichier(u"rien.txt", 1, FluxEssai("r").get(), cree);
  EXPECT_EQ(cree, 77u);
}

TEST_F(FichiersExternes, LignesSansToucherAuxFichiers) {
  // A file already on disk gets a row describing the content given.
  Ecrire(Programme / "DocJoint" / "1" / "depose.txt", "sur disque");
  uint32_t numero = 0;
  Service->CreerEnregistrementFichier(u"depose.txt", 1, FluxEssai("abc").get(), numero);
  ASSERT_NE(numero, 0u);
  EXPECT_EQ(Ligne(numero).Taille, 3);
  EXPECT_EQ(LireFichierEssai(Programme / "DocJoint" / "1" / "depose.txt"), "sur disque");
  EXPECT_TRUE(Service->ModifierEnregistrement(numero, FluxEssai("sur disque").get()));
  EXPECT_EQ(Ligne(numero).Taille, 10);
  EXPECT_EQ(VersUtf8(MessageDe([&] { Service->ModifierEnregistrement(numero, nullptr); })), "Article Inexistant");
  EXPECT_EQ(VersUtf8(MessageDe([&] { Service->ModifierEnregistrement(99, FluxEssai("x").get()); })),
            "Article Inexistant");
  TFluxSerialisable* lu = nullptr;
  Service->GetStreamFichier(numero, lu);
  EXPECT_EQ(ContenuFluxEssai(lu), "sur disque");
  Service->GestionFichierPhysiqueAbsent(numero);
  EXPECT_EQ(Ligne(numero).Taille, 0);
  EXPECT_TRUE(Ligne(numero).Checksum.empty());
  Service->GestionFichierPhysiqueAbsent(99);
  EXPECT_TRUE(Service->SupprimerFichierPhysique(numero));
  EXPECT_FALSE(Service->SupprimerFichierPhysique(numero));
  EXPECT_TRUE(Table().ArticleExiste(numero));
  Service->SupprimerArticle(numero);
  EXPECT_FALSE(Table().ArticleExiste(numero));
}

TEST_F(FichiersExternes, PurgeDesFichiersObsoletes) {
  Creer(u"42\\a.pdf", 1, "a");
  Creer(u"b.pdf", 1, "b");
  Creer(u"garde.txt", 6, "g");
  const fs::path racine = Programme / "DocJoint" / "1";
  Ecrire(racine / "B.pdf", "casse");
  Ecrire(racine / "42" / "orphelin.pdf", "o");
  Ecrire(racine / "vide" / "plus" / "x", "x");
  Ecrire(Programme / "Categories" / "orphelin.txt", "c");
  Ecrire(Dehors / "sous" / "precieux.txt", "!");
  fs::create_directory_symlink(Dehors / "sous", racine / "lien");
  fs::create_symlink(Dehors / "sous" / "precieux.txt", racine / "lienfichier");
  Service->SupprimerFichiersObsoletes();
  EXPECT_EQ(LireFichierEssai(racine / "42" / "a.pdf"), "a");
  EXPECT_EQ(LireFichierEssai(racine / "b.pdf"), "b");
  EXPECT_FALSE(fs::exists(racine / "B.pdf"));
  EXPECT_FALSE(fs::exists(racine / "42" / "orphelin.pdf"));
  EXPECT_FALSE(fs::exists(racine / "vide"));
  EXPECT_FALSE(fs::exists(fs::symlink_status(racine / "lien")));
  EXPECT_FALSE(fs::exists(fs::symlink_status(racine / "lienfichier")));
  EXPECT_TRUE(fs::exists(racine));
  EXPECT_EQ(LireFichierEssai(Dehors / "sous" / "precieux.txt"), "!");
  EXPECT_EQ(LireFichierEssai(Programme / "Categories" / "orphelin.txt"), "c");
}

TEST_F(FichiersExternes, NomsHorsDeLaRacineRefuses) {
  const Chaine noms[] = {u"/etc/x.txt",
                         u"\\x.txt",
                         u"C:\\x.txt",
                         u"..\\x.txt",
                         u"a/../../x.txt",
                         u"a/..",
                         Chaine(u"a\0b", 3),
                         u"a\x01"
                         u"b",
                         u"a\nb",
                         u""};
  for (const Chaine& nom : noms) {
    const std::string avant = TBaseServicesEssai::Etat({&Table()});
    const std::string detail = nom.empty() ? "" : " (" + VersUtf8(nom) + ")";
    EXPECT_EQ(VersUtf8(MessageDe([&] { Creer(nom, 1, "x"); })), "Erreur indéterminée" + detail) << VersUtf8(nom);
    uint32_t n = 0;
    EXPECT_NE(MessageDe([&] { Service->CreerEnregistrement(nom, 1, 1, u"", n); }), u"(aucune exception)");
    EXPECT_EQ(TBaseServicesEssai::Etat({&Table()}), avant) << VersUtf8(nom);
  }
  EXPECT_FALSE(fs::exists(Dossier / "x.txt"));
  EXPECT_FALSE(fs::exists(Programme / "DocJoint" / "x.txt"));
  const uint32_t numero = Creer(u"nom.txt", 1, "n");
  EXPECT_FALSE(Service->RenommerFichierPhysique(u"nom.txt", u"../../../x.txt", 1));
  EXPECT_EQ(VersUtf8(MessageDe([&] { Service->ModifierNomFichier(numero, u"../x.txt"); })),
            "Erreur indéterminée (../x.txt)");
  EXPECT_EQ(LireFichierEssai(Programme / "DocJoint" / "1" / "nom.txt"), "n");
}

TEST_F(FichiersExternes, LiensSousLaRacineJamaisSuivis) {
  const fs::path racine = Programme / "DocJoint" / "1";
  fs::create_directories(racine);
  fs::create_directory_symlink(Dehors, racine / "sous");
  EXPECT_EQ(VersUtf8(MessageDe([&] { Creer(u"sous/x.txt", 1, "x"); })),
            "Erreur lors de la création des répertoires (" + racine.string() + "/sous)");
  EXPECT_FALSE(fs::exists(Dehors / "x.txt"));

  // A link put in a file's place is neither written through nor read.
  const uint32_t numero = Creer(u"f.txt", 1, "f");
  Ecrire(Dehors / "cible.txt", "cible");
  fs::remove(racine / "f.txt");
  fs::create_symlink(Dehors / "cible.txt", racine / "f.txt");
  EXPECT_NE(MessageDe([&] {
              TFluxSerialisable* lu = nullptr;
              Service->GetStreamFichierServeur(numero, lu);
              ContenuFluxEssai(lu);
            }),
            u"(aucune exception)");
  EXPECT_NE(MessageDe([&] { Service->ModifierFichier(numero, FluxEssai("pirate").get(), false); }),
            u"(aucune exception)");
  EXPECT_EQ(LireFichierEssai(Dehors / "cible.txt"), "cible");
  // Deleting the row's file removes the link, not its target.
  Service->SupprimerFichier(numero, false);
  EXPECT_EQ(LireFichierEssai(Dehors / "cible.txt"), "cible");
  EXPECT_FALSE(fs::exists(fs::symlink_status(racine / "f.txt")));
}

TEST_F(FichiersExternes, Enregistrements) {
  TListeProxiesServicesInvocables* liste = B->Liste();
  const auto masque = [&](const TGUID& AGuid) {
    const IPtr<IProxyServiceInvocable> proxy = Supports<IProxyServiceInvocable>(liste->Proxy(AGuid).get());
    return proxy ? proxy->GetTypesClient() : 0;
  };
  EXPECT_EQ(masque(IServiceFichierExterne::IID), static_cast<int32_t>(0x80000000u));
  EXPECT_EQ(masque(IServiceFichierExterneServeur::IID), -1);
  EXPECT_EQ(masque(IServiceRapportDImport::IID), -1);
  IPtr<IServiceFichierExterne> service;
  ServiceCP_FichierExterne::ServiceFichierExterne(liste, service);
  EXPECT_EQ(service.get(), static_cast<IServiceFichierExterne*>(Service));
  // A second service leaves the server interface to the first.
  IPtr<IInterface> premier = liste->Proxy(IServiceFichierExterneServeur::IID);
  CreerService<TServiceFichierExterne>(liste, &B->Base(), B->NetBase());
  EXPECT_EQ(liste->Proxy(IServiceFichierExterneServeur::IID).get(), premier.get());
}

}  // namespace ServicesFichiersExternesTest
