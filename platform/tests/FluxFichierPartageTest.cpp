#include "platform/FluxFichierPartage.h"

#include <gtest/gtest.h>
#include <stdlib.h>

#include <cstdio>
#include <filesystem>
#include <string>

namespace FluxFichierPartageTest {

namespace {

struct Dossier {
  Dossier() {
    std::string modele = (std::filesystem::temp_directory_path() / "fluxpartage-XXXXXX").string();
    Chemin = mkdtemp(modele.data());
  }
  ~Dossier() {
    std::error_code code;
    std::filesystem::remove_all(Chemin, code);
  }
  Chaine Fichier(const char* ANom) const { return DepuisUtf8(Chemin + "/" + ANom); }
  std::string Chemin;
};

}  // namespace

TEST(FluxFichierPartage, CreationLectureEcritureTaille) {
  Dossier dossier;
  const Chaine nom = dossier.Fichier("a.bin");
  EXPECT_THROW(TFluxFichierPartage(nom, TypeAccesFichier::Lecture, TypePartageFichier::Lecture), EFOpenError);
  TFluxFichierPartage flux(nom, TypeAccesFichier::LectureEcriture, TypePartageFichier::Lecture, true);
  flux.WriteBuffer("abcdef", 6);
  EXPECT_EQ(flux.GetSize(), 6);
  flux.SetSize(2);
  EXPECT_EQ(flux.GetPosition(), 2);
  flux.SetPosition(0);
  char lu[3] = {};
  EXPECT_EQ(flux.Read(lu, 3), 2);
  EXPECT_EQ(std::string(lu), "ab");
  EXPECT_TRUE(flux.Flush());
  EXPECT_TRUE(flux.EstValide());
  std::remove(VersUtf8(nom).c_str());
  EXPECT_FALSE(flux.EstValide());
}

TEST(FluxFichierPartage, VerrousSelonLePartage) {
  struct Cas {
    TypeAccesFichier acces1;
    TypePartageFichier partage1;
    TypeAccesFichier acces2;
    TypePartageFichier partage2;
    bool ouvert;
  };
  using A = TypeAccesFichier;
  using P = TypePartageFichier;
  const Cas kCas[] = {
      {A::LectureEcriture, P::Lecture, A::LectureEcriture, P::Lecture, false},
      {A::LectureEcriture, P::Lecture, A::Lecture, P::LectureEcriture, true},
      {A::LectureEcriture, P::Lecture, A::Lecture, P::Lecture, false},
      {A::Lecture, P::Lecture, A::Lecture, P::Lecture, true},
      {A::Lecture, P::Aucun, A::Lecture, P::Lecture, false},
      {A::Lecture, P::LectureEcriture, A::LectureEcriture, P::Aucun, true},
  };
  for (const Cas& c : kCas) {
    Dossier dossier;
    const Chaine nom = dossier.Fichier("b.bin");
    TFluxFichierPartage premier(nom, c.acces1, c.partage1, true);
    bool ouvert = true;
    try {
      TFluxFichierPartage second(nom, c.acces2, c.partage2);
    } catch (const EFOpenError& e) {
      ouvert = false;
      EXPECT_EQ(e.Message(), u"Le fichier " + nom + u" est utilisé par un autre processus");
    }
    EXPECT_EQ(ouvert, c.ouvert);
  }
}

}  // namespace FluxFichierPartageTest
