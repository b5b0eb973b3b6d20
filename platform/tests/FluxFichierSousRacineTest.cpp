#include "platform/FluxFichierSousRacine.h"

#include <gtest/gtest.h>
#include <stdlib.h>
#include <sys/stat.h>
#include <sys/types.h>
#include <fcntl.h>

#include <ctime>
#include <filesystem>
#include <fstream>
#include <string>

#include "platform/InfosFichiers.h"

namespace FluxFichierSousRacineTest {

namespace {

// A folder holding the root "racine" and, beside it, what must never be
// reached from it.
class DossierRacineEssai {
 public:
  DossierRacineEssai() {
    char modele[] = "/tmp/sousracineXXXXXX";
    FChemin = mkdtemp(modele);
    std::filesystem::create_directories(Chemin("racine/sous"));
    Ecrire("racine/a.txt", "contenu de a");
    Ecrire("racine/sous/b.txt", "contenu de b");
    Ecrire("secret.txt", "CONTENU-SECRET");
    std::filesystem::create_symlink(Chemin("secret.txt"), Chemin("racine/lien-secret.txt"));
    std::filesystem::create_symlink("../secret.txt", Chemin("racine/lien-relatif.txt"));
    std::filesystem::create_symlink(Chemin(""), Chemin("racine/lien-dossier"));
    std::filesystem::create_symlink("sous/b.txt", Chemin("racine/lien-interne.txt"));
    std::filesystem::create_symlink(Chemin("racine"), Chemin("racine-par-lien"));
    std::filesystem::create_symlink(Chemin("racine/a.txt"), Chemin("racine/lien-absolu-interne.txt"));
    ::mkfifo(Chemin("racine/tube").c_str(), 0600);
    Ecrire("racine2/c.txt", "racine voisine");
  }
  ~DossierRacineEssai() { std::filesystem::remove_all(FChemin); }
  DossierRacineEssai(const DossierRacineEssai&) = delete;
  DossierRacineEssai& operator=(const DossierRacineEssai&) = delete;

  std::string Chemin(const std::string& ANom) const { return FChemin + "/" + ANom; }
  Chaine Nom(const std::string& ANom) const { return DepuisUtf8(Chemin(ANom)); }
  void Ecrire(const std::string& ANom, const std::string& AContenu) const {
    std::filesystem::create_directories(std::filesystem::path(Chemin(ANom)).parent_path());
    std::ofstream(Chemin(ANom), std::ios::binary) << AContenu;
  }

 private:
  std::string FChemin;
};

std::string ToutLireSousRacine(TStream& AFlux) {
  std::string octets(static_cast<size_t>(AFlux.GetSize()), '\0');
  AFlux.SetPosition(0);
  if (!octets.empty()) AFlux.ReadBuffer(octets.data(), static_cast<int32_t>(octets.size()));
  return octets;
}

}  // namespace

TEST(FluxFichierSousRacine, OuvreCeQuiEstDansLaRacine) {
  DossierRacineEssai dossier;
  struct Cas {
    const char* nom;
    const char* racine;
    std::string fichier;
    const char* contenu;
  };
  const Cas cas[] = {
      {"fichier", "racine", "racine/a.txt", "contenu de a"},
      {"sous-dossier", "racine", "racine/sous/b.txt", "contenu de b"},
      {"lien restant dans la racine", "racine", "racine/lien-interne.txt", "contenu de b"},
      {"lien absolu restant dans la racine", "racine", "racine/lien-absolu-interne.txt", "contenu de a"},
      {"détour par .. qui reste dedans", "racine", "racine/sous/../a.txt", "contenu de a"},
      {"racine nommée par un lien", "racine-par-lien", "racine-par-lien/a.txt", "contenu de a"},
      {"racine et fichier en barres inverses", "racine\\", "racine\\sous\\b.txt", "contenu de b"},
  };
  for (const Cas& c : cas) {
    std::string fichier = dossier.Chemin(c.fichier);
    auto flux = TFluxFichierSousRacine::Ouvrir(dossier.Nom(c.racine), DepuisUtf8(fichier));
    ASSERT_NE(flux, nullptr) << c.nom;
    EXPECT_EQ(ToutLireSousRacine(*flux), c.contenu) << c.nom;
    EXPECT_EQ(flux->FileName(), DepuisUtf8(fichier)) << c.nom;
  }
}

TEST(FluxFichierSousRacine, RefuseCeQuiEnSortOuNEstPasUnFichier) {
  DossierRacineEssai dossier;
  struct Cas {
    const char* nom;
    Chaine racine;
    Chaine fichier;
  };
  const Cas cas[] = {
      {"absent", dossier.Nom("racine"), dossier.Nom("racine/absent.txt")},
      {"dossier", dossier.Nom("racine"), dossier.Nom("racine/sous")},
      {"la racine elle-même", dossier.Nom("racine"), dossier.Nom("racine")},
      {"tube nommé (sans attendre)", dossier.Nom("racine"), dossier.Nom("racine/tube")},
      {"lien absolu vers l'extérieur", dossier.Nom("racine"), dossier.Nom("racine/lien-secret.txt")},
      {"lien relatif vers l'extérieur", dossier.Nom("racine"), dossier.Nom("racine/lien-relatif.txt")},
      {"dossier lié à l'extérieur", dossier.Nom("racine"), dossier.Nom("racine/lien-dossier/secret.txt")},
      {"remontée par ..", dossier.Nom("racine"), dossier.Nom("racine/../secret.txt")},
      {"racine voisine au même préfixe", dossier.Nom("racine"), dossier.Nom("racine2/c.txt")},
      {"fichier hors de toute racine", dossier.Nom("racine"), dossier.Nom("secret.txt")},
      {"racine absente", dossier.Nom("absente"), dossier.Nom("absente/a.txt")},
      {"racine qui est un fichier", dossier.Nom("racine/a.txt"), dossier.Nom("racine/a.txt")},
      {"racine vide", Chaine(), dossier.Nom("racine/a.txt")},
      {"nom vide", dossier.Nom("racine"), Chaine()},
  };
  for (const Cas& c : cas) EXPECT_EQ(TFluxFichierSousRacine::Ouvrir(c.racine, c.fichier), nullptr) << c.nom;
}

// Without any link: what lies in the root is opened, but nothing a link
// leads to, a folder on the way or the file, inside the root or out of it;
// the root itself may be named through a link.
TEST(FluxFichierSousRacine, SansLienNeSuitAucunLien) {
  DossierRacineEssai dossier;
  std::filesystem::create_directory_symlink("sous", dossier.Chemin("racine/lien-sous"));
  const struct {
    const char* nom;
    const char* racine;
    const char* fichier;
    const char* contenu;  // nullptr: refused
  } cas[] = {
      {"fichier", "racine", "racine/a.txt", "contenu de a"},
      {"sous-dossier", "racine", "racine/sous/b.txt", "contenu de b"},
      {"racine nommée par un lien", "racine-par-lien", "racine-par-lien/a.txt", "contenu de a"},
      {"racine et fichier en barres inverses", "racine\\", "racine\\sous\\b.txt", "contenu de b"},
      {"lien restant dans la racine", "racine", "racine/lien-interne.txt", nullptr},
      {"lien absolu restant dans la racine", "racine", "racine/lien-absolu-interne.txt", nullptr},
      {"lien absolu vers l'extérieur", "racine", "racine/lien-secret.txt", nullptr},
      {"lien relatif vers l'extérieur", "racine", "racine/lien-relatif.txt", nullptr},
      {"dossier lié à l'extérieur", "racine", "racine/lien-dossier/secret.txt", nullptr},
      {"dossier lié à l'intérieur", "racine", "racine/lien-sous/b.txt", nullptr},
      {"détour par ..", "racine", "racine/sous/../a.txt", nullptr},
      {"remontée par ..", "racine", "racine/../secret.txt", nullptr},
      {"absent", "racine", "racine/absent.txt", nullptr},
      {"dossier", "racine", "racine/sous", nullptr},
      {"la racine elle-même", "racine", "racine", nullptr},
      {"tube nommé (sans attendre)", "racine", "racine/tube", nullptr},
      {"racine voisine au même préfixe", "racine", "racine2/c.txt", nullptr},
      {"racine absente", "absente", "absente/a.txt", nullptr},
  };
  for (const auto& c : cas) {
    auto flux = TFluxFichierSousRacine::OuvrirSansLien(dossier.Nom(c.racine), dossier.Nom(c.fichier));
    if (c.contenu == nullptr) {
      EXPECT_EQ(flux, nullptr) << c.nom;
      continue;
    }
    ASSERT_NE(flux, nullptr) << c.nom;
    EXPECT_EQ(ToutLireSousRacine(*flux), c.contenu) << c.nom;
    EXPECT_EQ(flux->FileName(), dossier.Nom(c.fichier)) << c.nom;
  }
  EXPECT_EQ(TFluxFichierSousRacine::OuvrirSansLien(Chaine(), dossier.Nom("racine/a.txt")), nullptr);
  EXPECT_EQ(TFluxFichierSousRacine::OuvrirSansLien(dossier.Nom("racine"), Chaine()), nullptr);
}

// The validator is the same while the file stays as it is, and changes
// when it is written, even at the same size and time, or replaced.
TEST(FluxFichierSousRacine, ValidateurDeLEtatDuFichier) {
  DossierRacineEssai dossier;
  auto validateur = [&]() {
    return TFluxFichierSousRacine::Ouvrir(dossier.Nom("racine"), dossier.Nom("racine/a.txt"))->Validateur();
  };
  const std::string premier = validateur();
  EXPECT_EQ(validateur(), premier);
  const auto date = std::filesystem::last_write_time(dossier.Chemin("racine/a.txt"));
  dossier.Ecrire("racine/a.txt", "contenu de A");
  std::filesystem::last_write_time(dossier.Chemin("racine/a.txt"), date);
  const std::string reecrit = validateur();
  EXPECT_NE(reecrit, premier);
  dossier.Ecrire("racine/nouveau.txt", "contenu de A");
  std::filesystem::rename(dossier.Chemin("racine/nouveau.txt"), dossier.Chemin("racine/a.txt"));
  EXPECT_NE(validateur(), reecrit);
}

TEST(FluxFichierSousRacine, DerniereEcritureALaSecondeEntiere) {
  DossierRacineEssai dossier;
  // 5 March 2012 14:07:09.7 UTC.
  const timespec dates[2] = {{1330956429, 700000000}, {1330956429, 700000000}};
  ASSERT_EQ(::utimensat(AT_FDCWD, dossier.Chemin("racine/a.txt").c_str(), dates, 0), 0);
  auto flux = TFluxFichierSousRacine::Ouvrir(dossier.Nom("racine"), dossier.Nom("racine/a.txt"));
  ASSERT_NE(flux, nullptr);
  EXPECT_EQ(flux->DerniereEcritureSeconde(), DateLocaleDepuisSysteme(1330956429, 0));
  TInfosEntree infos;
  ASSERT_TRUE(LireInfosEntree(dossier.Nom("racine/a.txt"), infos));
  EXPECT_GT(infos.DerniereEcriture, flux->DerniereEcritureSeconde());
  EXPECT_NEAR((infos.DerniereEcriture - flux->DerniereEcritureSeconde()) * 86400.0, 0.7, 1e-3);
}

}  // namespace FluxFichierSousRacineTest
