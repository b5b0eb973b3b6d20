#include "platform/FluxFichierPartage.h"

#include <gtest/gtest.h>
#include <stdlib.h>

#include <cerrno>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <system_error>

#include "platform/Flux.h"
#include "platform/tests/PanneEcritureEssai.h"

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

namespace {

std::string Contenu(const Chaine& ANom) {
  std::ifstream f(VersUtf8(ANom), std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(f), {});
}

void Ecrire(const Chaine& ANom, const std::string& AContenu) {
  std::ofstream(VersUtf8(ANom), std::ios::binary) << AContenu;
}

std::string LireTout(TStream& AFlux) {
  AFlux.SetPosition(0);
  std::string texte(static_cast<size_t>(AFlux.GetSize()), '\0');
  AFlux.ReadBuffer(texte.data(), static_cast<int32_t>(texte.size()));
  return texte;
}

// Whether another open of ours with this access and sharing is refused.
bool OuvertureRefusee(const Chaine& ANom, TypeAccesFichier AAcces, TypePartageFichier APartage) {
  try {
    TFluxFichierPartage autre(ANom, AAcces, APartage);
    return false;
  } catch (const EFOpenError& e) {
    EXPECT_EQ(e.Message(), u"Le fichier " + ANom + u" est utilisé par un autre processus");
    return true;
  }
}

size_t NombreEntrees(const std::string& ADossier) {
  return static_cast<size_t>(std::distance(std::filesystem::directory_iterator(ADossier), {}));
}

}  // namespace

TEST(FluxFichierPartage, RemplacerContenuGardeLAccesEtLeVerrou) {
  using A = TypeAccesFichier;
  using P = TypePartageFichier;
  for (P partage : {P::Lecture, P::Aucun, P::LectureEcriture}) {
    SCOPED_TRACE(static_cast<int>(partage));
    Dossier dossier;
    const Chaine nom = dossier.Fichier("base.bin");
    Ecrire(nom, "ancien");
    TFluxFichierPartage flux(nom, A::LectureEcriture, partage);
    flux.RemplacerContenu("nouveau contenu");
    EXPECT_EQ(Contenu(nom), "nouveau contenu");
    EXPECT_EQ(flux.GetPosition(), 15);
    EXPECT_EQ(LireTout(flux), "nouveau contenu");
    EXPECT_TRUE(flux.EstValide());
    EXPECT_TRUE(flux.Flush());
    // The new file bears the lock of the stream's sharing.
    EXPECT_EQ(OuvertureRefusee(nom, A::LectureEcriture, P::Lecture), partage != P::LectureEcriture);
    EXPECT_EQ(OuvertureRefusee(nom, A::Lecture, P::Lecture), partage != P::LectureEcriture);
    TFluxFichierPartage lecteur(nom, A::Lecture, P::LectureEcriture);
    EXPECT_EQ(LireTout(lecteur), "nouveau contenu");
    // It goes on as before: written in place, replaced again.
    flux.SetPosition(0);
    flux.WriteBuffer("N", 1);
    EXPECT_EQ(Contenu(nom), "Nouveau contenu");
    flux.RemplacerContenu("");
    EXPECT_EQ(Contenu(nom), "");
    EXPECT_EQ(NombreEntrees(dossier.Chemin), 1u);
  }
}

TEST(FluxFichierPartage, RemplacerContenuRefuseLaisseLAncien) {
  using A = TypeAccesFichier;
  using P = TypePartageFichier;
  Dossier dossier;
  const Chaine nom = dossier.Fichier("base.bin");
  Ecrire(nom, "ancien");
  {
    TFluxFichierPartage lecture(nom, A::Lecture, P::Lecture);
    EXPECT_THROW(lecture.RemplacerContenu("x"), EWriteError);
    EXPECT_EQ(Contenu(nom), "ancien");
  }
  TFluxFichierPartage flux(nom, A::LectureEcriture, P::Lecture);
  {
    // A full disk from the first step: the stream stays over the old file,
    // which keeps its content and its lock.
    TPanneEcritureEssai panne(1);
    try {
      flux.RemplacerContenu("nouveau");
      ADD_FAILURE() << "pas d'exception";
    } catch (const EWriteError& e) {
      EXPECT_NE(e.Message().find(nom), Chaine::npos);
      EXPECT_NE(e.Message().find(DepuisUtf8(std::system_category().message(ENOSPC))), Chaine::npos);
    }
  }
  EXPECT_EQ(Contenu(nom), "ancien");
  EXPECT_EQ(LireTout(flux), "ancien");
  EXPECT_TRUE(flux.EstValide());
  EXPECT_TRUE(OuvertureRefusee(nom, A::Lecture, P::Lecture));
  EXPECT_EQ(NombreEntrees(dossier.Chemin), 1u);
  int etapes = 0;
  {
    TPanneEcritureEssai comptage;
    flux.RemplacerContenu("nouveau");
    etapes = comptage.NombreEtapes();
    EXPECT_EQ(comptage.Etapes().back(), TypeEtapeEcritureAtomique::SynchronisationDossier);
  }
  {
    // Only the folder's flush fails: the new file already bears the name,
    // and the stream is over it.
    TPanneEcritureEssai panne(etapes);
    EXPECT_THROW(flux.RemplacerContenu("encore"), EWriteError);
  }
  EXPECT_EQ(Contenu(nom), "encore");
  EXPECT_EQ(LireTout(flux), "encore");
  EXPECT_TRUE(flux.EstValide());
  EXPECT_TRUE(OuvertureRefusee(nom, A::Lecture, P::Lecture));
}

TEST(FluxFichierPartage, RemplacerContenuParUnLienSymbolique) {
  Dossier dossier;
  const Chaine cible = dossier.Fichier("cible.bin");
  const Chaine lien = dossier.Fichier("lien.bin");
  Ecrire(cible, "ancien");
  std::filesystem::create_symlink(VersUtf8(cible), VersUtf8(lien));
  TFluxFichierPartage flux(lien, TypeAccesFichier::LectureEcriture, TypePartageFichier::Lecture);
  flux.RemplacerContenu("nouveau");
  EXPECT_TRUE(std::filesystem::is_symlink(VersUtf8(lien)));
  EXPECT_EQ(Contenu(cible), "nouveau");
  EXPECT_TRUE(OuvertureRefusee(lien, TypeAccesFichier::Lecture, TypePartageFichier::Lecture));
  EXPECT_EQ(NombreEntrees(dossier.Chemin), 2u);
}

}  // namespace FluxFichierPartageTest
