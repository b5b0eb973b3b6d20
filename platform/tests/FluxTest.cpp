#include "platform/Flux.h"

#include <gtest/gtest.h>
#include <stdlib.h>
#include <sys/stat.h>

#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <set>
#include <string>

#include "platform/OperationsFichiers.h"
#include "platform/tests/PanneEcritureEssai.h"

namespace FluxTest {

namespace {

using Octets = std::vector<uint8_t>;

Octets Lire(TStream& AFlux, int32_t ACount) {
  Octets tampon(static_cast<size_t>(ACount));
  tampon.resize(static_cast<size_t>(AFlux.Read(tampon.data(), ACount)));
  return tampon;
}

// A temporary folder removed with its contents at the end of the test.
class DossierTemporaire {
 public:
  DossierTemporaire() {
    char modele[] = "/tmp/fluxtestXXXXXX";
    FChemin = mkdtemp(modele);
  }
  ~DossierTemporaire() { std::filesystem::remove_all(FChemin); }
  std::string Chemin(const std::string& ANom) const { return FChemin + "/" + ANom; }
  Chaine Nom(const std::string& ANom) const { return DepuisUtf8(Chemin(ANom)); }

 private:
  std::string FChemin;
};

std::string ContenuFichier(const std::string& AChemin) {
  std::ifstream f(AChemin, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(f), {});
}

// A stream that accepts only a few bytes per write and has a fixed size.
class FluxLimite : public TStream {
 public:
  int32_t Read(void*, int32_t) override { return 0; }
  int32_t Write(const void*, int32_t ACount) override { return ACount > 3 ? 3 : ACount; }
  int64_t Seek(int64_t, TSeekOrigin) override { return 0; }
};

}  // namespace

TEST(Flux, MemoireLectureRendLeNombreLuPartielEnFin) {
  TMemoryStream flux;
  const uint8_t donnees[] = {1, 2, 3, 4, 5};
  EXPECT_EQ(flux.Write(donnees, 5), 5);
  EXPECT_EQ(flux.GetPosition(), 5);
  EXPECT_EQ(flux.GetSize(), 5);
  flux.SetPosition(3);
  EXPECT_EQ(Lire(flux, 10), (Octets{4, 5}));
  EXPECT_EQ(flux.GetPosition(), 5);
  EXPECT_EQ(Lire(flux, 10), Octets{});
  EXPECT_EQ(flux.Read(nullptr, 0), 0);
  EXPECT_EQ(flux.Write(donnees, 0), 0);
  EXPECT_EQ(flux.Write(donnees, -1), 0);
}

TEST(Flux, ReadBufferIncompletLeveEReadError) {
  TMemoryStream flux;
  const uint8_t donnees[] = {1, 2, 3};
  flux.WriteBuffer(donnees, 3);
  flux.SetPosition(0);
  uint8_t tampon[4] = {};
  try {
    flux.ReadBuffer(tampon, 4);
    FAIL() << "EReadError attendue";
  } catch (const EReadError& e) {
    EXPECT_EQ(e.Message(), u"Erreur de lecture du flux");
  }
  flux.SetPosition(0);
  flux.ReadBuffer(tampon, 3);
  EXPECT_EQ(tampon[2], 3);
}

TEST(Flux, WriteBufferIncompletLeveEWriteError) {
  FluxLimite flux;
  const uint8_t donnees[5] = {};
  flux.WriteBuffer(donnees, 3);
  try {
    flux.WriteBuffer(donnees, 5);
    FAIL() << "EWriteError attendue";
  } catch (const EWriteError& e) {
    EXPECT_EQ(e.Message(), u"Erreur d'écriture dans le flux");
  }
}

TEST(Flux, TailleFixeLeveSurSetSize) {
  FluxLimite flux;
  EXPECT_THROW(flux.SetSize(10), EStreamError);
}

TEST(Flux, SeekAuDelaDeLaFinPuisEcritureRemplitDeZeros) {
  TMemoryStream flux;
  const uint8_t a[] = {0xAA};
  flux.WriteBuffer(a, 1);
  EXPECT_EQ(flux.Seek(4, TSeekOrigin::soEnd), 5);
  EXPECT_EQ(flux.GetSize(), 1);
  EXPECT_EQ(Lire(flux, 1), Octets{});
  const uint8_t b[] = {0xBB, 0xCC};
  flux.WriteBuffer(b, 2);
  EXPECT_EQ(flux.Octets(), (Octets{0xAA, 0, 0, 0, 0, 0xBB, 0xCC}));
  EXPECT_EQ(flux.Seek(-2, TSeekOrigin::soCurrent), 5);
  EXPECT_EQ(flux.Seek(0, TSeekOrigin::soBeginning), 0);
}

TEST(Flux, SeekAvantLeDebutLeve) {
  TMemoryStream flux;
  EXPECT_THROW(flux.Seek(-1, TSeekOrigin::soBeginning), EStreamError);
  EXPECT_THROW(flux.Seek(-1, TSeekOrigin::soEnd), EStreamError);
  EXPECT_EQ(flux.GetPosition(), 0);
}

TEST(Flux, SetSizeGardeLaPositionEtRemetAZeroCeQuiRevient) {
  TMemoryStream flux;
  const uint8_t donnees[] = {1, 2, 3, 4, 5, 6};
  flux.WriteBuffer(donnees, 6);
  flux.SetPosition(2);
  flux.SetSize(4);
  EXPECT_EQ(flux.GetPosition(), 2);
  flux.SetSize(1);
  EXPECT_EQ(flux.GetPosition(), 1);
  flux.SetSize(4);
  EXPECT_EQ(flux.Octets(), (Octets{1, 0, 0, 0}));
  EXPECT_THROW(flux.SetSize(-1), EStreamError);
  flux.Clear();
  EXPECT_EQ(flux.GetSize(), 0);
  EXPECT_EQ(flux.GetPosition(), 0);
  EXPECT_EQ(flux.Memory(), nullptr);
}

// Writing at the end appends; bytes dropped by a shrink never come back,
// whether the stream grows again by a write at its end or by SetSize.
TEST(Flux, EcritureEnFinApresReduction) {
  TMemoryStream flux;
  const uint8_t donnees[] = {1, 2, 3, 4, 5, 6};
  flux.WriteBuffer(donnees, 6);
  flux.SetSize(2);
  const uint8_t neuf = 9;
  flux.WriteBuffer(&neuf, 1);
  EXPECT_EQ(flux.Octets(), (Octets{1, 2, 9}));
  EXPECT_EQ(flux.GetPosition(), 3);
  flux.SetSize(5);
  EXPECT_EQ(flux.Octets(), (Octets{1, 2, 9, 0, 0}));
  flux.SetPosition(5);
  flux.WriteBuffer(donnees, 2);
  EXPECT_EQ(flux.Octets(), (Octets{1, 2, 9, 0, 0, 1, 2}));
  EXPECT_EQ(flux.GetSize(), 7);
  EXPECT_EQ(flux.Memory()[6], 2);
}

TEST(Flux, CroissanceAmortie) {
  // One byte at a time: the buffer moves only a logarithmic number of times.
  TMemoryStream flux;
  std::set<const uint8_t*> adresses;
  for (int i = 0; i < 100000; ++i) {
    const uint8_t o = static_cast<uint8_t>(i);
    flux.WriteBuffer(&o, 1);
    adresses.insert(flux.Memory());
  }
  EXPECT_LT(adresses.size(), 40u);
  EXPECT_EQ(flux.GetSize(), 100000);
  EXPECT_EQ(flux.Memory()[99999], static_cast<uint8_t>(99999));
}

TEST(Flux, BytesStreamPartDuTableau) {
  TBytesStream flux(Octets{7, 8, 9});
  EXPECT_EQ(flux.GetSize(), 3);
  EXPECT_EQ(flux.GetPosition(), 0);
  EXPECT_EQ(Lire(flux, 3), (Octets{7, 8, 9}));
  EXPECT_EQ(flux.Bytes(), (Octets{7, 8, 9}));
  EXPECT_TRUE(flux.InheritsFrom(TMemoryStream::StaticClass()));
  EXPECT_EQ(flux.ClassName(), u"TBytesStream");
}

TEST(Flux, BytesStreamDUnGrandTableau) {
  Octets octets(300000);
  for (size_t i = 0; i < octets.size(); ++i) octets[i] = static_cast<uint8_t>(i * 13 + 1);
  TBytesStream flux(octets);
  EXPECT_EQ(flux.GetSize(), 300000);
  EXPECT_EQ(flux.GetPosition(), 0);
  EXPECT_EQ(flux.Bytes(), octets);
  EXPECT_EQ(TBytesStream(Octets{}).GetSize(), 0);
}

TEST(Flux, CopyFromZeroCopieToutDepuisLeDebut) {
  TBytesStream source(Octets{1, 2, 3, 4, 5});
  source.SetPosition(3);
  TMemoryStream cible;
  EXPECT_EQ(cible.CopyFrom(source, 0), 5);
  EXPECT_EQ(cible.Octets(), (Octets{1, 2, 3, 4, 5}));
  EXPECT_EQ(source.GetPosition(), 5);
}

TEST(Flux, CopyFromCompteCopieDepuisLaPosition) {
  TBytesStream source(Octets{1, 2, 3, 4, 5});
  source.SetPosition(1);
  TMemoryStream cible;
  EXPECT_EQ(cible.CopyFrom(source, 3), 3);
  EXPECT_EQ(cible.Octets(), (Octets{2, 3, 4}));
  EXPECT_THROW(cible.CopyFrom(source, 2), EReadError);
}

TEST(Flux, CopyFromGrosFluxParMorceaux) {
  Octets grand(200000);
  for (size_t i = 0; i < grand.size(); ++i) grand[i] = static_cast<uint8_t>(i * 7);
  TBytesStream source(grand);
  TMemoryStream cible;
  EXPECT_EQ(cible.CopyFrom(source, 0), 200000);
  EXPECT_EQ(cible.Octets(), grand);
}

TEST(Flux, FichierCreationEcritureRelecture) {
  DossierTemporaire dossier;
  {
    TFileStream fichier(dossier.Nom("a.bin"), TFileStream::fmCreate);
    const uint8_t donnees[] = {'a', 'b', 'c', 'd'};
    fichier.WriteBuffer(donnees, 4);
    EXPECT_EQ(fichier.GetSize(), 4);
    EXPECT_EQ(fichier.FileName(), dossier.Nom("a.bin"));
  }
  EXPECT_EQ(ContenuFichier(dossier.Chemin("a.bin")), "abcd");
  TFileStream fichier(dossier.Nom("a.bin"), TFileStream::fmOpenRead);
  EXPECT_EQ(fichier.GetSize(), 4);
  fichier.SetPosition(1);
  EXPECT_EQ(Lire(fichier, 10), (Octets{'b', 'c', 'd'}));
  EXPECT_EQ(Lire(fichier, 10), Octets{});
  uint8_t tampon[2];
  fichier.SetPosition(3);
  EXPECT_THROW(fichier.ReadBuffer(tampon, 2), EReadError);
}

TEST(Flux, FichierCreateTronqueUnFichierExistant) {
  DossierTemporaire dossier;
  std::ofstream(dossier.Chemin("t.txt")) << "contenu ancien";
  {
    TFileStream fichier(dossier.Nom("t.txt"), TFileStream::fmCreate);
    EXPECT_EQ(fichier.GetSize(), 0);
    fichier.WriteBuffer("xy", 2);
  }
  EXPECT_EQ(ContenuFichier(dossier.Chemin("t.txt")), "xy");
}

TEST(Flux, FichierAccepteLaBarreInverse) {
  DossierTemporaire dossier;
  std::filesystem::create_directory(dossier.Chemin("sous"));
  std::ofstream(dossier.Chemin("sous/f.txt")) << "12";
  const Chaine nom = dossier.Nom("sous") + u"\\f.txt";
  TFileStream fichier(nom, TFileStream::fmOpenRead | 0x0020);
  EXPECT_EQ(fichier.GetSize(), 2);
  EXPECT_EQ(fichier.FileName(), nom);
}

TEST(Flux, FichierAbsentLeveEFOpenErrorAvecSonNom) {
  DossierTemporaire dossier;
  const Chaine nom = dossier.Nom("absent.bin");
  try {
    TFileStream fichier(nom, TFileStream::fmOpenRead);
    FAIL() << "EFOpenError attendue";
  } catch (const EFOpenError& e) {
    EXPECT_EQ(e.Message().rfind(u"Impossible d'ouvrir le fichier \"" + nom + u"\". ", 0), 0u)
        << e.what();
  }
  EXPECT_THROW(TFileStream(dossier.Nom(""), TFileStream::fmOpenRead), EFOpenError);
  EXPECT_THROW(TFileStream(dossier.Nom("absent.bin"), 0x0003), EFOpenError);
}

TEST(Flux, CreationImpossibleLeveEFCreateErrorAvecSonNom) {
  DossierTemporaire dossier;
  const Chaine nom = dossier.Nom("dossier-absent/f.bin");
  try {
    TFileStream fichier(nom, TFileStream::fmCreate);
    FAIL() << "EFCreateError attendue";
  } catch (const EFCreateError& e) {
    EXPECT_EQ(e.Message().rfind(u"Impossible de créer le fichier \"" + nom + u"\". ", 0), 0u)
        << e.what();
  }
}

TEST(Flux, EcritureSurFichierEnLectureLeveEWriteError) {
  DossierTemporaire dossier;
  std::ofstream(dossier.Chemin("l.txt")) << "abc";
  TFileStream fichier(dossier.Nom("l.txt"), TFileStream::fmOpenRead);
  EXPECT_THROW(fichier.WriteBuffer("z", 1), EWriteError);
  EXPECT_EQ(ContenuFichier(dossier.Chemin("l.txt")), "abc");
}

TEST(Flux, FichierSetSizeTronqueEtAllonge) {
  DossierTemporaire dossier;
  TFileStream fichier(dossier.Nom("s.bin"), TFileStream::fmCreate);
  fichier.WriteBuffer("abcdef", 6);
  fichier.SetSize(3);
  EXPECT_EQ(fichier.GetPosition(), 3);
  EXPECT_EQ(fichier.GetSize(), 3);
  fichier.SetSize(5);
  EXPECT_EQ(fichier.GetPosition(), 5);
  fichier.SetPosition(0);
  EXPECT_EQ(Lire(fichier, 10), (Octets{'a', 'b', 'c', 0, 0}));
  EXPECT_THROW(fichier.Seek(-1, TSeekOrigin::soBeginning), EStreamError);
  EXPECT_THROW(fichier.SetSize(-1), EStreamError);
}

TEST(Flux, FichierEcritureAuDelaDeLaFinRemplitDeZeros) {
  DossierTemporaire dossier;
  TFileStream fichier(dossier.Nom("z.bin"), TFileStream::fmCreate);
  fichier.WriteBuffer("a", 1);
  fichier.Seek(2, TSeekOrigin::soEnd);
  fichier.WriteBuffer("b", 1);
  fichier.SetPosition(0);
  EXPECT_EQ(Lire(fichier, 10), (Octets{'a', 0, 0, 'b'}));
}

TEST(Flux, MemoireVersFichierEtRetour) {
  DossierTemporaire dossier;
  TBytesStream source(Octets{0, 1, 2, 0xFF});
  source.SetPosition(2);
  source.SaveToFile(dossier.Nom("m.bin"));
  EXPECT_EQ(source.GetPosition(), 2);
  TMemoryStream relu;
  relu.LoadFromFile(dossier.Nom("m.bin"));
  EXPECT_EQ(relu.Octets(), (Octets{0, 1, 2, 0xFF}));
  EXPECT_EQ(relu.GetPosition(), 0);
  EXPECT_THROW(relu.LoadFromFile(dossier.Nom("absent")), EFOpenError);
}

TEST(Flux, SaveToFileEnEchecGardeLeFichierPrecedent) {
  DossierTemporaire dossier;
  const Chaine nom = dossier.Nom("m.bin");
  TBytesStream ancien(Octets{1, 2, 3});
  ancien.SaveToFile(nom);
  TBytesStream nouveau(Octets(3 * kTailleMorceauEcritureAtomique, 7));
  // A disk that fills up at each step of the save in turn: the earlier file
  // stays whole, and nothing else is left in the folder.
  int etapes = 0;
  {
    TPanneEcritureEssai comptage;
    nouveau.SaveToFile(dossier.Nom("compte.bin"));
    etapes = comptage.NombreEtapes();
  }
  std::filesystem::remove(dossier.Chemin("compte.bin"));
  for (int k = 1; k < etapes; ++k) {
    SCOPED_TRACE(k);
    TPanneEcritureEssai panne(k);
    if (k == 1)
      EXPECT_THROW(nouveau.SaveToFile(nom), EFCreateError);
    else
      EXPECT_THROW(nouveau.SaveToFile(nom), EWriteError);
    TMemoryStream relu;
    relu.LoadFromFile(nom);
    EXPECT_EQ(relu.Octets(), (Octets{1, 2, 3}));
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dossier.Chemin("")), {}), 1);
  }
  EXPECT_THROW(nouveau.SaveToFile(dossier.Nom("absent/m.bin")), EFCreateError);
  nouveau.SaveToFile(nom);
  TMemoryStream relu;
  relu.LoadFromFile(nom);
  EXPECT_EQ(relu.Octets(), nouveau.Octets());
}

TEST(Flux, LoadFromStreamPrendToutLeFlux) {
  TBytesStream source(Octets{5, 6, 7});
  source.SetPosition(2);
  TMemoryStream cible;
  const uint8_t vieux[] = {9, 9, 9, 9, 9};
  cible.WriteBuffer(vieux, 5);
  cible.LoadFromStream(source);
  EXPECT_EQ(cible.Octets(), (Octets{5, 6, 7}));
  EXPECT_EQ(cible.GetPosition(), 3);
}

}  // namespace FluxTest
