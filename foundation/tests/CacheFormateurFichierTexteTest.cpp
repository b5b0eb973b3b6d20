#include "foundation/CacheFormateurFichierTexte.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "platform/Exceptions.h"
#include "platform/Flux.h"

namespace CacheFormateurFichierTexteTest {

namespace {

class DossierTemporaire {
 public:
  DossierTemporaire() {
    char modele[] = "/tmp/cache-formateur-XXXXXX";
    FChemin = mkdtemp(modele);
  }
  ~DossierTemporaire() { std::filesystem::remove_all(FChemin); }
  Chaine Fichier(const char* ANom) const { return DepuisUtf8(FChemin + "/" + ANom); }

 private:
  std::string FChemin;
};

std::string Contenu(const Chaine& AFichier) {
  std::ifstream f(VersUtf8(AFichier), std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(f), {});
}

void Ecrire(const Chaine& AFichier, const std::string& AContenu) {
  std::ofstream(VersUtf8(AFichier), std::ios::binary) << AContenu;
}

// How many descriptors of this process are open on AFichier.
int OuverturesDe(const Chaine& AFichier) {
  const std::filesystem::path cible = std::filesystem::canonical(VersUtf8(AFichier));
  int nombre = 0;
  for (const auto& entree : std::filesystem::directory_iterator("/proc/self/fd")) {
    std::error_code erreur;
    if (std::filesystem::read_symlink(entree.path(), erreur) == cible) ++nombre;
  }
  return nombre;
}

}  // namespace

TEST(CacheFormateurFichierTexte, CreeLeFichierAvecSonEntete) {
  DossierTemporaire dossier;
  const Chaine fichier = dossier.Fichier("journal.log");
  TCacheFormateurFichierTexte cache(u"Entête\r\n");
  const IPtr<IFormatter> f = cache.GetFormateur(fichier);
  ASSERT_TRUE(f);
  EXPECT_EQ(Contenu(fichier), "");
  f->BeginWriteSection(u"S");
  f->WriteLongInt(-5);
  f->EndWriteSection();
  f->WriteString(u"é");
  EXPECT_EQ(Contenu(fichier), "Ent\xC3\xAAte\r\nS\r\n  -5\r\n\xC3\xA9\r\n");
}

TEST(CacheFormateurFichierTexte, MemeNomMemeFormateur) {
  DossierTemporaire dossier;
  const Chaine fichier = dossier.Fichier("a.log");
  TCacheFormateurFichierTexte cache(u"H");
  const IPtr<IFormatter> premier = cache.GetFormateur(fichier);
  premier->WriteBoolean(true);
  const IPtr<IFormatter> second = cache.GetFormateur(fichier);
  EXPECT_EQ(premier.get(), second.get());
  second->WriteBoolean(false);
  EXPECT_EQ(Contenu(fichier), "Htrue\r\nfalse\r\n");
  EXPECT_EQ(OuverturesDe(fichier), 1);
}

TEST(CacheFormateurFichierTexte, AutreNomFermeLePremierFichier) {
  DossierTemporaire dossier;
  const Chaine a = dossier.Fichier("a.log");
  const Chaine b = dossier.Fichier("b.log");
  TCacheFormateurFichierTexte cache(u"H");
  cache.GetFormateur(a)->WriteLongInt(1);
  EXPECT_EQ(OuverturesDe(a), 1);
  cache.GetFormateur(b)->WriteLongInt(2);
  EXPECT_EQ(OuverturesDe(a), 0);
  EXPECT_EQ(OuverturesDe(b), 1);
  // Back to the first file: opened at its end, without a second header.
  cache.GetFormateur(a)->WriteLongInt(3);
  EXPECT_EQ(Contenu(a), "H1\r\n3\r\n");
  EXPECT_EQ(Contenu(b), "H2\r\n");
  EXPECT_EQ(OuverturesDe(b), 0);
}

TEST(CacheFormateurFichierTexte, NomsComparesExactement) {
  DossierTemporaire dossier;
  const Chaine minuscules = dossier.Fichier("a.log");
  const Chaine majuscules = dossier.Fichier("A.log");
  TCacheFormateurFichierTexte cache(u"");
  cache.GetFormateur(minuscules)->WriteLongInt(1);
  cache.GetFormateur(majuscules)->WriteLongInt(2);
  EXPECT_EQ(OuverturesDe(minuscules), 0);
  EXPECT_EQ(OuverturesDe(majuscules), 1);
  EXPECT_EQ(Contenu(minuscules), "1\r\n");
  EXPECT_EQ(Contenu(majuscules), "2\r\n");
}

TEST(CacheFormateurFichierTexte, FichierExistantOuvertEnFin) {
  DossierTemporaire dossier;
  const Chaine fichier = dossier.Fichier("existant.log");
  Ecrire(fichier, "H\r\nancien\r\n");
  TCacheFormateurFichierTexte cache(u"H\r\n");
  cache.GetFormateur(fichier)->WriteString(u"nouveau");
  EXPECT_EQ(Contenu(fichier), "H\r\nancien\r\nnouveau\r\n");
}

TEST(CacheFormateurFichierTexte, FichierVideRecoitLEntete) {
  DossierTemporaire dossier;
  const Chaine fichier = dossier.Fichier("vide.log");
  Ecrire(fichier, "");
  TCacheFormateurFichierTexte cache(u"H\r\n");
  cache.GetFormateur(fichier)->WriteString(u"ligne");
  EXPECT_EQ(Contenu(fichier), "H\r\nligne\r\n");
}

TEST(CacheFormateurFichierTexte, OuvertureImpossible) {
  DossierTemporaire dossier;
  const Chaine absent = dossier.Fichier("absent/journal.log");
  const Chaine valide = dossier.Fichier("valide.log");
  TCacheFormateurFichierTexte cache(u"H");
  cache.GetFormateur(valide)->WriteLongInt(1);
  EXPECT_THROW(cache.GetFormateur(absent), EFCreateError);
  // The previous file is closed, and asking again fails again rather than
  // answering without a formatter.
  EXPECT_EQ(OuverturesDe(valide), 0);
  EXPECT_THROW(cache.GetFormateur(absent), EFCreateError);
  EXPECT_THROW(cache.GetFormateur(u""), EStreamError);
  const IPtr<IFormatter> f = cache.GetFormateur(valide);
  ASSERT_TRUE(f);
  f->WriteLongInt(2);
  EXPECT_EQ(Contenu(valide), "H1\r\n2\r\n");
  // A folder is not a file.
  EXPECT_THROW(cache.GetFormateur(dossier.Fichier("")), EFOpenError);
}

TEST(CacheFormateurFichierTexte, DestructionFermeLeFichier) {
  DossierTemporaire dossier;
  const Chaine fichier = dossier.Fichier("a.log");
  IPtr<IFormatter> f;
  {
    TCacheFormateurFichierTexte cache(u"");
    f = cache.GetFormateur(fichier);
    f->WriteLongInt(1);
    EXPECT_EQ(OuverturesDe(fichier), 1);
  }
  EXPECT_EQ(OuverturesDe(fichier), 0);
  EXPECT_EQ(Contenu(fichier), "1\r\n");
}

}  // namespace CacheFormateurFichierTexteTest
