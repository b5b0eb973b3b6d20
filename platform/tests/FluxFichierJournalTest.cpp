#include "platform/FluxFichierJournal.h"

#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <string>
#include <vector>

#include "platform/CheminsSysteme.h"

namespace FluxFichierJournalTest {

namespace {

struct Dossier {
  Dossier() {
    std::string modele = (std::filesystem::temp_directory_path() / "fluxjournal-XXXXXX").string();
    Chemin = mkdtemp(modele.data());
  }
  ~Dossier() {
    std::error_code code;
    std::filesystem::remove_all(Chemin, code);
  }
  std::string Natif(const char* ANom) const { return Chemin + "/" + ANom; }
  Chaine Fichier(const char* ANom) const { return DepuisUtf8(Natif(ANom)); }
  std::string Chemin;
};

std::string Lire(const std::string& AChemin) {
  std::ifstream flux(AChemin, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(flux), std::istreambuf_iterator<char>());
}

void Ecrire(const std::string& AChemin, const std::string& AOctets) {
  std::ofstream(AChemin, std::ios::binary) << AOctets;
}

// One step applied to a stream; its result, as text, is compared between the
// system's descriptor and the kept position.
struct Etape {
  const char* nom;
  std::function<std::string(TStream&)> faire;
};

std::string Ecrit(TStream& AFlux, const std::string& AOctets) {
  return std::to_string(AFlux.Write(AOctets.data(), static_cast<int32_t>(AOctets.size())));
}

std::string Place(TStream& AFlux, int64_t ADecalage, TSeekOrigin AOrigine) {
  try {
    return std::to_string(AFlux.Seek(ADecalage, AOrigine));
  } catch (const EStreamError&) {
    return "EStreamError";
  }
}

std::string Lu(TStream& AFlux, int32_t ANombre) {
  std::string octets(static_cast<size_t>(ANombre), '\0');
  const int32_t n = AFlux.Read(octets.data(), ANombre);
  octets.resize(static_cast<size_t>(n));
  return octets;
}

}  // namespace

// The journal stream gives, step by step, what the descriptor-based stream
// gives, and leaves the same bytes in the file.
TEST(FluxFichierJournal, MemesResultatsQueLeFluxDuSysteme) {
  const std::vector<Etape> kEtapes = {
      {"ecriture au debut", [](TStream& f) { return Ecrit(f, "entete\r\n"); }},
      {"fin", [](TStream& f) { return Place(f, 0, TSeekOrigin::soEnd); }},
      {"position", [](TStream& f) { return std::to_string(f.GetPosition()); }},
      {"ligne", [](TStream& f) { return Ecrit(f, "a\r\n</R>\r\n"); }},
      {"recul sur le pied", [](TStream& f) { return Place(f, -6, TSeekOrigin::soCurrent); }},
      {"ligne sur le pied", [](TStream& f) { return Ecrit(f, "\r\nb\r\n</R>\r\n"); }},
      {"taille", [](TStream& f) { return std::to_string(f.GetSize()); }},
      {"position apres taille", [](TStream& f) { return std::to_string(f.GetPosition()); }},
      {"avant le debut", [](TStream& f) { return Place(f, -1, TSeekOrigin::soBeginning); }},
      {"position gardee", [](TStream& f) { return std::to_string(f.GetPosition()); }},
      {"trop recule", [](TStream& f) { return Place(f, -1000, TSeekOrigin::soEnd); }},
      {"au-dela de la fin", [](TStream& f) { return Place(f, 4, TSeekOrigin::soEnd); }},
      {"ecriture au-dela", [](TStream& f) { return Ecrit(f, "z"); }},
      {"taille avec le trou", [](TStream& f) { return std::to_string(f.GetSize()); }},
      {"raccourci", [](TStream& f) {
         f.SetSize(5);
         return std::to_string(f.GetPosition());
       }},
      {"relu", [](TStream& f) {
         f.SetPosition(1);
         return Lu(f, 10);
       }},
      {"position apres lecture", [](TStream& f) { return std::to_string(f.GetPosition()); }},
  };
  Dossier dossier;
  TFileStream systeme(dossier.Fichier("systeme.txt"), TFileStream::fmCreate);
  Ecrire(dossier.Natif("journal.txt"), "");
  TFluxFichierJournal journal(dossier.Fichier("journal.txt"), TFileStream::fmOpenReadWrite);
  for (const Etape& etape : kEtapes) EXPECT_EQ(etape.faire(journal), etape.faire(systeme)) << etape.nom;
  EXPECT_EQ(Lire(dossier.Natif("journal.txt")), Lire(dossier.Natif("systeme.txt")));
  EXPECT_EQ(Lire(dossier.Natif("journal.txt")), std::string("entet", 5));
}

TEST(FluxFichierJournal, LaFinSuitLeFichierQuandUnAutreLAllonge) {
  Dossier dossier;
  Ecrire(dossier.Natif("j.log"), "abc");
  TFluxFichierJournal flux(dossier.Fichier("j.log"), TFileStream::fmOpenWrite);
  EXPECT_EQ(flux.GetPosition(), 0);
  EXPECT_EQ(flux.Seek(0, TSeekOrigin::soEnd), 3);
  std::ofstream(dossier.Natif("j.log"), std::ios::binary | std::ios::app) << "defg";
  EXPECT_EQ(flux.GetPosition(), 3);
  EXPECT_EQ(flux.GetSize(), 7);
  EXPECT_EQ(flux.GetPosition(), 3);
  flux.WriteBuffer("XY", 2);
  EXPECT_EQ(Lire(dossier.Natif("j.log")), "abcXYfg");
}

TEST(FluxFichierJournal, EcrireOuLireSansLeDroitLeve) {
  Dossier dossier;
  Ecrire(dossier.Natif("j.log"), "abc");
  TFluxFichierJournal ecriture(dossier.Fichier("j.log"), TFileStream::fmOpenWrite);
  char octet = 0;
  EXPECT_THROW(ecriture.Read(&octet, 1), EReadError);
  TFluxFichierJournal lecture(dossier.Fichier("j.log"), TFileStream::fmOpenRead);
  EXPECT_THROW(lecture.Write("x", 1), EWriteError);
  EXPECT_EQ(lecture.GetPosition(), 0);
  EXPECT_THROW(TFluxFichierJournal(dossier.Fichier("absent.log"), TFileStream::fmOpenWrite), EFOpenError);
}

TEST(FluxFichierJournal, EtatDuCheminEtFichierOuvert) {
  Dossier dossier;
  Ecrire(dossier.Natif("j.log"), "abcd");
  std::filesystem::create_directory(dossier.Natif("d"));
  std::filesystem::create_symlink(dossier.Natif("j.log"), dossier.Natif("lien.log"));
  TFluxFichierJournal flux(dossier.Fichier("j.log"), TFileStream::fmOpenWrite);

  TEtatCheminJournal etat;
  ASSERT_TRUE(LireEtatCheminJournal(dossier.Natif("j.log"), etat));
  EXPECT_TRUE(etat.Existe);
  EXPECT_FALSE(etat.EstRepertoire);
  EXPECT_FALSE(etat.EstLienSymbolique);
  EXPECT_EQ(etat.Taille, 4);
  EXPECT_TRUE(flux.EstFichierOuvert(etat));

  ASSERT_TRUE(LireEtatCheminJournal(dossier.Natif("lien.log"), etat));
  EXPECT_TRUE(etat.EstLienSymbolique);
  EXPECT_FALSE(flux.EstFichierOuvert(etat));
  ASSERT_TRUE(LireEtatCheminJournal(dossier.Natif("d"), etat));
  EXPECT_TRUE(etat.EstRepertoire);
  EXPECT_FALSE(LireEtatCheminJournal(dossier.Natif("absent.log"), etat));
  EXPECT_FALSE(etat.Existe);
  EXPECT_FALSE(flux.EstFichierOuvert(etat));
  EXPECT_FALSE(LireEtatCheminJournal("", etat));

  // Another file put in its place: the path no longer names the open file.
  std::filesystem::rename(dossier.Natif("j.log"), dossier.Natif("ancien.log"));
  Ecrire(dossier.Natif("j.log"), "nouveau");
  ASSERT_TRUE(LireEtatCheminJournal(dossier.Natif("j.log"), etat));
  EXPECT_EQ(etat.Taille, 7);
  EXPECT_FALSE(flux.EstFichierOuvert(etat));
  ASSERT_TRUE(LireEtatCheminJournal(dossier.Natif("ancien.log"), etat));
  EXPECT_TRUE(flux.EstFichierOuvert(etat));
}

}  // namespace FluxFichierJournalTest
