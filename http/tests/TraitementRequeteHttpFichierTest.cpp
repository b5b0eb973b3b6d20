#include "http/TraitementRequeteHttpFichier.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <stdlib.h>
#include <sys/stat.h>

#include <ctime>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include "http/AiguilleurHttp.h"
#include "http/CompresseurHttp.h"
#include "http/MkConnexionHttp.h"
#include "http/ReponseHttp.h"
#include "http/tests/ServeurTraitementsEssai.h"
#include "platform/CompressionZlib.h"

namespace TraitementRequeteHttpFichierTest {

namespace {

// 5 March 2012 14:07:09.7 UTC: a file's time carries a fraction of a second.
constexpr timespec kDateFichierEssai = {1330956429, 700000000};
constexpr const char* kSecretEssai = "CONTENU-SECRET-42";

// The served folder "racine" and, beside it, a file that must never go out.
class DossierServiEssai {
 public:
  DossierServiEssai() {
    char modele[] = "/tmp/fichierhttpXXXXXX";
    FChemin = mkdtemp(modele);
    Ecrire("racine/a.txt", "contenu de a");
    Ecrire("racine/page.html", "<p>page</p>");
    Ecrire("racine/image.PNG", std::string("\x89PNG\r\n\x1a\n", 8));
    Ecrire("racine/donnees.inconnue", "x");
    Ecrire("racine/sans-extension", "y");
    Ecrire("racine/sous/b.txt", "contenu de b");
    Ecrire("racine/espace é.txt", "accent");
    Ecrire("secret.txt", kSecretEssai);
    std::filesystem::create_symlink(Chemin("secret.txt"), Chemin("racine/lien-secret.txt"));
    std::filesystem::create_symlink(Chemin(""), Chemin("racine/lien-dossier"));
    std::filesystem::create_symlink("sous/b.txt", Chemin("racine/lien-interne.txt"));
    ::mkfifo(Chemin("racine/tube").c_str(), 0600);
    const timespec dates[2] = {kDateFichierEssai, kDateFichierEssai};
    ::utimensat(AT_FDCWD, Chemin("racine/a.txt").c_str(), dates, 0);
  }
  ~DossierServiEssai() { std::filesystem::remove_all(FChemin); }
  DossierServiEssai(const DossierServiEssai&) = delete;
  DossierServiEssai& operator=(const DossierServiEssai&) = delete;

  std::string Chemin(const std::string& ANom) const { return FChemin + "/" + ANom; }
  Chaine Racine() const { return DepuisUtf8(Chemin("racine")); }

 private:
  void Ecrire(const std::string& ANom, const std::string& AContenu) const {
    std::filesystem::create_directories(std::filesystem::path(Chemin(ANom)).parent_path());
    std::ofstream(Chemin(ANom), std::ios::binary) << AContenu;
  }
  std::string FChemin;
};

std::string RequeteFichierEssai(const std::string& AChemin, const std::string& AEntetes = "",
                                const char* AMethode = "GET") {
  return std::string(AMethode) + " " + AChemin + " HTTP/1.1\r\nHost: h\r\n" + AEntetes + "\r\n";
}

// A file handler that serves what its subclass names, with its own media
// type and cache rule.
class TTraitementFichierDeriveEssai : public TTraitementRequeteHttpFichier {
 public:
  TTraitementFichierDeriveEssai(Chaine ARacine, Chaine ANom)
      : TTraitementRequeteHttpFichier(std::move(ARacine)), FNom(std::move(ANom)) {}
  Chaine GetNomFichier(TMkConnexionHttp&) override { return FNom; }
  Chaine TypeMimeDeLExtension(const Chaine& AExtension) override { return u"essai/" + AExtension; }
  void ReponseCachable(TMkConnexionHttp&, const Chaine& ANomFichier, TReponseHttp& AReponse) override {
    NomVu = ANomFichier;
    AReponse.Cachable();
  }
  Chaine NomVu;

 private:
  Chaine FNom;
};

class TraitementFichier : public ::testing::Test {
 protected:
  void SetUp() override {
    serveur.Serveur.Aiguilleur()->DefinirTraitementParDefaut(GRH_Get, new TTraitementRequeteHttpFichier(dossier.Racine()));
  }
  DossierServiEssai dossier;
  ServeurTraitementsEssai serveur;
};

}  // namespace

TEST_F(TraitementFichier, LeFichierAvecSonTypeEtSaDate) {
  const ReponseBruteEssai r = serveur.Echanger(RequeteFichierEssai("/a.txt"));
  EXPECT_EQ(r.LigneStatut, "HTTP/1.1 200 OK");
  EXPECT_EQ(r.Entete("content-type"), "text/plain");
  EXPECT_EQ(r.Entete("content-length"), "12");
  EXPECT_EQ(r.Entete("last-modified"), "Mon, 05 Mar 2012 14:07:09 GMT");
  EXPECT_EQ(r.Entete("pragma"), "no-cache");
  EXPECT_EQ(r.Entete("cache-control"), "no-cache");
  EXPECT_EQ(r.Corps, "contenu de a");
}

TEST_F(TraitementFichier, TypesParExtension) {
  struct Cas {
    const char* chemin;
    const char* type;
    const char* corps;
  };
  const Cas cas[] = {
      {"/page.html", "text/html", "<p>page</p>"},
      {"/image.PNG", "image/png", "\x89PNG\r\n\x1a\n"},
      {"/donnees.inconnue", "application/binary", "x"},
      {"/sans-extension", "application/binary", "y"},
      {"/sous/b.txt", "text/plain", "contenu de b"},
      {"/sous\\b.txt", "text/plain", "contenu de b"},
      {"/sous%5cb.txt", "text/plain", "contenu de b"},
      {"/espace%20%C3%A9.txt", "text/plain", "accent"},
      {"/lien-interne.txt", "text/plain", "contenu de b"},
      {"/./sous//b.txt", "text/plain", "contenu de b"},
  };
  for (const Cas& c : cas) {
    const ReponseBruteEssai r = serveur.Echanger(RequeteFichierEssai(c.chemin));
    EXPECT_EQ(r.Statut, 200) << c.chemin;
    EXPECT_EQ(r.Entete("content-type"), c.type) << c.chemin;
    EXPECT_EQ(r.Corps, c.corps) << c.chemin;
  }
}

TEST_F(TraitementFichier, IfModifiedSinceEnSecondesEntieres) {
  const std::string derniereModification = serveur.Echanger(RequeteFichierEssai("/a.txt")).Entete("last-modified");
  ASSERT_EQ(derniereModification, "Mon, 05 Mar 2012 14:07:09 GMT");
  struct Cas {
    const char* nom;
    std::string entete;
    int statut;
  };
  const Cas cas[] = {
      {"la date envoyée", "If-Modified-Since: " + derniereModification + "\r\n", 304},
      {"une seconde plus tôt", "If-Modified-Since: Mon, 05 Mar 2012 14:07:08 GMT\r\n", 200},
      {"une seconde plus tard", "If-Modified-Since: Mon, 05 Mar 2012 14:07:10 GMT\r\n", 304},
      {"forme ancienne", "If-Modified-Since: Monday, 05-Mar-12 14:07:09 GMT\r\n", 304},
      {"forme asctime", "If-Modified-Since: Mon Mar  5 14:07:09 2012\r\n", 304},
      {"blancs autour", "If-Modified-Since:   Mon, 05 Mar 2012 14:07:09 GMT  \r\n", 304},
      {"pas une date", "If-Modified-Since: hier\r\n", 200},
      {"dans le futur", "If-Modified-Since: Fri, 01 Jan 2100 00:00:00 GMT\r\n", 200},
      {"vide", "If-Modified-Since:\r\n", 200},
      {"absente", "", 200},
  };
  for (const Cas& c : cas) {
    const ReponseBruteEssai r = serveur.Echanger(RequeteFichierEssai("/a.txt", c.entete));
    EXPECT_EQ(r.Statut, c.statut) << c.nom;
    if (c.statut == 304) {
      EXPECT_EQ(r.LigneStatut, "HTTP/1.1 304 Not Modified") << c.nom;
      EXPECT_EQ(r.Corps, "") << c.nom;
      EXPECT_FALSE(r.A("content-type")) << c.nom;
      EXPECT_FALSE(r.A("last-modified")) << c.nom;
    } else {
      EXPECT_EQ(r.Corps, "contenu de a") << c.nom;
    }
  }
}

TEST_F(TraitementFichier, AbsentOuPasUnFichier404) {
  for (const char* chemin : {"/absent.txt", "/", "/sous", "/sous/", "/tube", "/a.txt/x"}) {
    const ReponseBruteEssai r = serveur.Echanger(RequeteFichierEssai(chemin));
    EXPECT_EQ(r.Statut, 404) << chemin;
    EXPECT_EQ(r.Entete("content-type"), "text/html; charset=UTF-8") << chemin;
  }
}

TEST_F(TraitementFichier, RienDeLExterieurDeLaRacine) {
  for (const char* chemin :
       {"/../secret.txt", "/%2e%2e/secret.txt", "/%2E%2E%2Fsecret.txt", "/..%5csecret.txt", "/..\\secret.txt",
        "/sous/../../secret.txt", "/sous/%2e%2e%2f%2e%2e%2fsecret.txt", "//tmp/secret.txt", "/%2f%2ftmp/secret.txt",
        "/a.txt%00.html", "/lien-secret.txt", "/lien-dossier/secret.txt"}) {
    const ReponseBruteEssai r = serveur.Echanger(RequeteFichierEssai(chemin));
    EXPECT_EQ(r.Statut, 404) << chemin;
    EXPECT_EQ(r.Brut.find(kSecretEssai), std::string::npos) << chemin;
  }
}

TEST_F(TraitementFichier, HeadSansCorps) {
  const ReponseBruteEssai r = serveur.Echanger(RequeteFichierEssai("/a.txt", "", "HEAD"), true);
  EXPECT_EQ(r.Statut, 200);
  EXPECT_EQ(r.Entete("content-length"), "12");
  EXPECT_EQ(r.Entete("last-modified"), "Mon, 05 Mar 2012 14:07:09 GMT");
  EXPECT_EQ(r.Corps, "");
}

namespace {

// AContenu written in place of the file at APath (the same inode), its last
// write set to ADate.
void RecrireFichierEssai(const std::string& AChemin, const std::string& AContenu, const timespec& ADate) {
  std::ofstream(AChemin, std::ios::binary | std::ios::trunc) << AContenu;
  const timespec dates[2] = {ADate, ADate};
  ::utimensat(AT_FDCWD, AChemin.c_str(), dates, 0);
}

}  // namespace

// The server keeps a file's bytes once sent: a file changed on disk is sent
// anew at the next request, with its date, size and compressed form; even
// when its size and its date to the second stay the same.
TEST_F(TraitementFichier, FichierChangeSurDisqueEnvoyeANeuf) {
  serveur.Serveur.GestionnaireCompresseurs()->AjouterCompresseur(IPtr<ICompresseurHttp>(new TZCompresseurHttp));
  serveur.Serveur.GestionnaireCompresseurs()->FActif = true;
  const std::string chemin = dossier.Chemin("racine/a.txt");
  auto deflate = [&]() {
    const ReponseBruteEssai r = serveur.Echanger(RequeteFichierEssai("/a.txt", "Accept-Encoding: deflate\r\n"));
    EXPECT_EQ(r.Entete("content-encoding"), "deflate");
    const std::vector<uint8_t> octets =
        DecompresserDeflateBrut(reinterpret_cast<const uint8_t*>(r.Corps.data()), r.Corps.size(), 1 << 20);
    return std::string(octets.begin(), octets.end());
  };
  for (int i = 0; i < 2; ++i) {
    EXPECT_EQ(serveur.Echanger(RequeteFichierEssai("/a.txt")).Corps, "contenu de a") << i;
    EXPECT_EQ(deflate(), "contenu de a") << i;
  }
  struct Cas {
    const char* nom;
    std::string contenu;
    timespec date;
    const char* derniereModification;
  };
  const Cas cas[] = {
      {"même taille, même date", "CONTENU DE A", kDateFichierEssai, "Mon, 05 Mar 2012 14:07:09 GMT"},
      {"même taille, même seconde", "Contenu De A", {kDateFichierEssai.tv_sec, 100}, "Mon, 05 Mar 2012 14:07:09 GMT"},
      {"autre date", "Contenu De A", {kDateFichierEssai.tv_sec + 86400, 0}, "Tue, 06 Mar 2012 14:07:09 GMT"},
      {"autre taille", "un contenu plus long", kDateFichierEssai, "Mon, 05 Mar 2012 14:07:09 GMT"},
  };
  for (const Cas& c : cas) {
    RecrireFichierEssai(chemin, c.contenu, c.date);
    const ReponseBruteEssai r = serveur.Echanger(RequeteFichierEssai("/a.txt"));
    EXPECT_EQ(r.Corps, c.contenu) << c.nom;
    EXPECT_EQ(r.Entete("content-length"), std::to_string(c.contenu.size())) << c.nom;
    EXPECT_EQ(r.Entete("last-modified"), c.derniereModification) << c.nom;
    EXPECT_EQ(deflate(), c.contenu) << c.nom;
    EXPECT_EQ(serveur.Echanger(RequeteFichierEssai("/a.txt")).Corps, c.contenu) << c.nom;
  }
}

// A file sent once and kept, then removed, or put elsewhere behind a link,
// or replaced by a folder, is answered as a file that never was sent: 404,
// and nothing from outside the root.
TEST_F(TraitementFichier, FichierGardeRetireOuRemplace) {
  struct Cas {
    const char* nom;
    std::function<void(const std::string&)> changer;
  };
  const Cas cas[] = {
      {"retiré", [](const std::string& AChemin) { std::filesystem::remove(AChemin); }},
      {"lien vers l'extérieur",
       [&](const std::string& AChemin) {
         std::filesystem::remove(AChemin);
         std::filesystem::create_symlink(dossier.Chemin("secret.txt"), AChemin);
       }},
      {"dossier",
       [](const std::string& AChemin) {
         std::filesystem::remove(AChemin);
         std::filesystem::create_directory(AChemin);
       }},
  };
  for (const Cas& c : cas) {
    const std::string chemin = dossier.Chemin("racine/sous/garde.txt");
    std::filesystem::remove_all(chemin);
    // The kept copy holds the secret's text too: neither it nor the file
    // outside may go out once the name leads elsewhere.
    RecrireFichierEssai(chemin, kSecretEssai + std::string(" dans la racine"), kDateFichierEssai);
    ASSERT_EQ(serveur.Echanger(RequeteFichierEssai("/sous/garde.txt")).Statut, 200) << c.nom;
    c.changer(chemin);
    const ReponseBruteEssai r = serveur.Echanger(RequeteFichierEssai("/sous/garde.txt"));
    EXPECT_EQ(r.Statut, 404) << c.nom;
    EXPECT_EQ(r.Brut.find(kSecretEssai), std::string::npos) << c.nom;
  }
}

TEST(TraitementFichierDerive, LeNomDonneParLaSousClasseResteDansLaRacine) {
  DossierServiEssai dossier;
  ServeurTraitementsEssai serveur;
  auto* dedans = new TTraitementFichierDeriveEssai(dossier.Racine(), DepuisUtf8(dossier.Chemin("racine/sous/b.txt")));
  auto* dehors = new TTraitementFichierDeriveEssai(dossier.Racine(), DepuisUtf8(dossier.Chemin("racine/../secret.txt")));
  auto* sansRacine = new TTraitementFichierDeriveEssai(Chaine(), DepuisUtf8(dossier.Chemin("secret.txt")));
  serveur.Serveur.Aiguilleur()->AjouterLienUrl(GRH_Get, u"/dedans", dedans);
  serveur.Serveur.Aiguilleur()->AjouterLienUrl(GRH_Get, u"/dehors", dehors);
  serveur.Serveur.Aiguilleur()->AjouterLienUrl(GRH_Get, u"/sans-racine", sansRacine);

  const ReponseBruteEssai r = serveur.Echanger(RequeteFichierEssai("/dedans"));
  EXPECT_EQ(r.Statut, 200);
  EXPECT_EQ(r.Entete("content-type"), "essai/txt");
  EXPECT_FALSE(r.A("cache-control"));
  EXPECT_EQ(r.Corps, "contenu de b");
  EXPECT_EQ(dedans->NomVu, DepuisUtf8(dossier.Chemin("racine/sous/b.txt")));
  for (const char* chemin : {"/dehors", "/sans-racine"}) {
    const ReponseBruteEssai refus = serveur.Echanger(RequeteFichierEssai(chemin));
    EXPECT_EQ(refus.Statut, 404) << chemin;
    EXPECT_EQ(refus.Brut.find(kSecretEssai), std::string::npos) << chemin;
  }
  EXPECT_EQ(dehors->NomVu, u"");
}

}  // namespace TraitementRequeteHttpFichierTest
