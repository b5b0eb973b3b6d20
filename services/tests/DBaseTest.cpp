// The dBase reader over tables written byte by byte: the 32-byte header, the
// 32-byte field descriptors, the 2 bytes after them, then the records. The
// record walk (deleted records skipped, the visitor's stop, a file shorter
// than its record count), the texts of each kind of field, the refusals of a
// field of another kind or absent, code page 850, the per-kind writers, the
// description table, the refusal of every header that contradicts itself,
// and the walk over a named file with its message boxes.
#include <gtest/gtest.h>

#include <chrono>
#include <unistd.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "link/MessagesAvecDelai.h"
#include "platform/DateHeure.h"
#include "platform/Encodage.h"
#include "platform/Exceptions.h"
#include "platform/Flux.h"
#include "services/structure/DBase.h"
#include "services/structure/I_FluxImportExport.h"

namespace DBaseTest {

using Octets = std::vector<uint8_t>;

// The header: version 3, last update 2024-01-31, then the three numbers.
Octets Entete(uint32_t ANombre, uint16_t ALongueurEntete, uint16_t ALongueurEnregistrement) {
  Octets o = {0x03, 124, 1, 31,
              static_cast<uint8_t>(ANombre), static_cast<uint8_t>(ANombre >> 8),
              static_cast<uint8_t>(ANombre >> 16), static_cast<uint8_t>(ANombre >> 24),
              static_cast<uint8_t>(ALongueurEntete), static_cast<uint8_t>(ALongueurEntete >> 8),
              static_cast<uint8_t>(ALongueurEnregistrement), static_cast<uint8_t>(ALongueurEnregistrement >> 8)};
  o.resize(32, 0);
  return o;
}

// A descriptor: the name NUL-padded on 11 bytes, the letter, 4 unused bytes,
// the length, the decimals, 14 unused bytes.
Octets Descripteur(const std::string& ANom, char ALettre, uint8_t ALongueur, uint8_t ADecimales = 0) {
  Octets o(32, 0);
  for (size_t i = 0; i < ANom.size() && i < 11; ++i) o[i] = static_cast<uint8_t>(ANom[i]);
  o[11] = static_cast<uint8_t>(ALettre);
  o[16] = ALongueur;
  o[17] = ADecimales;
  return o;
}

Octets operator+(Octets A, const Octets& B) {
  A.insert(A.end(), B.begin(), B.end());
  return A;
}

Octets Texte(const std::string& ATexte) { return Octets(ATexte.begin(), ATexte.end()); }

// The terminator and the byte after it.
const Octets kApresDescripteurs = {0x0D, 0x00};

// MAT (C 6) and NUM (N 4): records of 11 bytes; header 32 + 2 * 32 + 2.
Octets FichierMatNum(uint32_t ANombre, const std::vector<std::string>& AEnregistrements) {
  Octets o = Entete(ANombre, 98, 11) + Descripteur("MAT", 'C', 6) + Descripteur("NUM", 'N', 4) + kApresDescripteurs;
  for (const std::string& e : AEnregistrements) o = o + Texte(e);
  return o;
}

// One field of each kind, 1 + 8 + 1 + 6 + 8 + 7 = 31 bytes a record: the
// deletion flag, NAISSANCE at 1, ACTIF at 9, NOTE at 10, LIBELLE at 16 and
// MONTANT at 24.
Octets FichierCinqGenres(const std::string& AEnregistrement) {
  return Entete(1, 32 + 5 * 32 + 2, 31) + Descripteur("NAISSANCE", 'D', 8) + Descripteur("ACTIF", 'L', 1) +
         Descripteur("NOTE", 'M', 6) + Descripteur("LIBELLE", 'C', 8) + Descripteur("MONTANT", 'N', 7, 2) +
         kApresDescripteurs + Texte(AEnregistrement);
}

const std::string kCinqGenres = std::string(" ") + "20240131" + "T" + " ab   " + "  mot   " + "  12.50";

// A folder of this process without "_" in its path, so that a file's short
// name depends on its own name only.
// Each test removes it when it ends.
std::string Dossier() { return "/tmp/dbase-essai-" + std::to_string(getpid()) + "/"; }

std::string Chemin(const std::string& ANom) {
  std::filesystem::create_directories(Dossier());
  return Dossier() + ANom;
}

Chaine EcrireFichier(const std::string& ANom, const Octets& AOctets) {
  std::ofstream f(Chemin(ANom), std::ios::binary | std::ios::trunc);
  f.write(reinterpret_cast<const char*>(AOctets.data()), static_cast<std::streamsize>(AOctets.size()));
  return DepuisUtf8(Chemin(ANom));
}

std::string Utf8(const Chaine& A) { return VersUtf8(A); }

// A table read from memory; the stream outlives the table.
struct Table {
  explicit Table(const Octets& AOctets) : Flux(AOctets), Fichier(std::make_unique<TFichierDBase_>(Flux)) {}
  TBytesStream Flux;
  std::unique_ptr<TFichierDBase_> Fichier;
};

class DBase : public testing::Test {
 protected:
  void SetUp() override {
    FPause = MKMessagesAvecDelai::Pause();
    MKMessagesAvecDelai::DefinirPause(std::chrono::milliseconds(0));
  }
  void TearDown() override {
    MKMessagesAvecDelai::DefinirPause(FPause);
    ::DBase::SupprimerEspacesFinaux = true;
    ::DBase::ChampAbsentEnErreur = false;
    std::error_code erreur;
    std::filesystem::remove_all(Dossier(), erreur);
  }
  std::chrono::milliseconds FPause{};
};

// The MAT texts of the records visited.
std::vector<std::string> MatVisites(TFichierDBase_& AFichier, size_t AArret = 0) {
  std::vector<std::string> vus;
  AFichier.ParcourirEnregistrements([&](TFichierDBase_& f) {
    Chaine mat;
    f.LireChaine(u"MAT", mat, true);
    vus.push_back(Utf8(mat));
    return AArret != 0 && vus.size() == AArret;
  });
  return vus;
}

TEST_F(DBase, EnteteEtDescripteurs) {
  Table t(FichierMatNum(0, {}));
  EXPECT_EQ(t.Fichier->NombreEnregistrements(), 0u);
  EXPECT_EQ(t.Fichier->LongueurEntete(), 98);
  EXPECT_EQ(t.Fichier->LongueurEnregistrement(), 11);
  EXPECT_EQ(t.Fichier->Tampon().size(), 11u);
  ASSERT_EQ(t.Fichier->NombreChamps(), 2);
  EXPECT_EQ(Utf8(t.Fichier->Champ(0)->Nom()), "MAT");
  EXPECT_EQ(t.Fichier->Champ(0)->Genre(), GCDB_Chaine);
  EXPECT_EQ(t.Fichier->Champ(0)->Offset(), 1);
  EXPECT_EQ(t.Fichier->Champ(1)->Genre(), GCDB_Numerique);
  EXPECT_EQ(t.Fichier->Champ(1)->Offset(), 7);
  EXPECT_EQ(t.Fichier->Champ(1)->Longueur(), 4);
  EXPECT_EQ(t.Fichier->Champ(1)->Fichier(), t.Fichier.get());
  EXPECT_EQ(t.Fichier->Encodage()->CodePage(), 850);
}

// The example of the format note, byte for byte.
TEST_F(DBase, ExempleOctetParOctet) {
  Octets fichier = {0x03, 0x7C, 0x01, 0x1F, 0x01, 0x00, 0x00, 0x00, 0x42, 0x00, 0x07, 0x00};
  fichier.resize(32, 0);
  const Octets descripteur = {0x4D, 0x41, 0x54, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00,
                              0x43, 0x00, 0x00, 0x00, 0x00, 0x06, 0x00};
  fichier = fichier + descripteur + Octets(14, 0) + Octets{0x0D, 0x00} +
            Octets{0x20, 0x6D, 0x61, 0x74, 0x68, 0x73, 0x20};
  ASSERT_EQ(fichier.size(), 66u + 7u);
  Table t(fichier);
  EXPECT_EQ(MatVisites(*t.Fichier), std::vector<std::string>{"maths"});
}

// Descriptors are taken by their lengths, not by a search for 0x0D: a 0x0D
// inside the second descriptor, a header longer than needed, a record length
// reached after two fields although room remains for more.
TEST_F(DBase, DescripteursLusParLongueurs) {
  Octets d = Descripteur("A\x0D", 'C', 3);
  Octets fichier = Entete(1, 32 + 3 * 32 + 2, 1 + 2 + 3) + Descripteur("B", 'C', 2) + d + Descripteur("Z", 'C', 9) +
                   kApresDescripteurs + Texte(" xyabc");
  Table t(fichier);
  ASSERT_EQ(t.Fichier->NombreChamps(), 2);
  EXPECT_EQ(Utf8(t.Fichier->Champ(1)->Nom()), "A\r");
  std::vector<std::string> lus;
  t.Fichier->ParcourirEnregistrements([&](TFichierDBase_& f) {
    lus.push_back(Utf8(f.Champ(0)->LireTexte(true)) + "|" + Utf8(f.Champ(1)->LireTexte(true)));
    return false;
  });
  EXPECT_EQ(lus, std::vector<std::string>{"xy|abc"});
}

// An unknown type letter gives no field; the fields after it keep their
// place in the record.
TEST_F(DBase, LettreInconnueSansChamp) {
  Table t(Entete(1, 32 + 3 * 32 + 2, 1 + 2 + 4 + 3) + Descripteur("A", 'C', 2) + Descripteur("F", 'F', 4) +
          Descripteur("B", 'C', 3) + kApresDescripteurs + Texte(" ab1234cde"));
  ASSERT_EQ(t.Fichier->NombreChamps(), 2);
  EXPECT_EQ(t.Fichier->Champ(1)->Offset(), 7);
  t.Fichier->ParcourirEnregistrements([&](TFichierDBase_& f) {
    Chaine b;
    f.LireChaine(u"B", b, true);
    EXPECT_EQ(Utf8(b), "cde");
    EXPECT_EQ(f.ChampDeNom(u"F", false), nullptr);
    return false;
  });
}

TEST_F(DBase, ParcoursSauteLesSupprimes) {
  Table t(FichierMatNum(3, {" un    0001", "*deux  0002", " trois 0003"}));
  EXPECT_EQ(MatVisites(*t.Fichier), (std::vector<std::string>{"un", "trois"}));
  // A first byte below the asterisk counts as in use, one above it as deleted.
  Table v(FichierMatNum(3, {"!un    0001", "+deux  0002", std::string(1, '\0') + "trois 0003"}));
  EXPECT_EQ(MatVisites(*v.Fichier), (std::vector<std::string>{"un", "trois"}));
}

TEST_F(DBase, ParcoursArreteParLeVisiteur) {
  Table t(FichierMatNum(3, {" un    0001", " deux  0002", " trois 0003"}));
  EXPECT_EQ(MatVisites(*t.Fichier, 2), (std::vector<std::string>{"un", "deux"}));
  // A second walk starts again at the first record.
  EXPECT_EQ(MatVisites(*t.Fichier), (std::vector<std::string>{"un", "deux", "trois"}));
}

// The count says 10, the file holds 7 whole records and the start of an
// eighth: the 7 are visited, then the file is refused.
TEST_F(DBase, CompteAuDelaDuFichier) {
  std::vector<std::string> enregistrements;
  for (int i = 1; i <= 7; ++i) enregistrements.push_back(" mat" + std::to_string(i) + "  000" + std::to_string(i));
  enregistrements.push_back(" mat8");
  Table t(FichierMatNum(10, enregistrements));
  std::vector<std::string> vus;
  try {
    t.Fichier->ParcourirEnregistrements([&](TFichierDBase_& f) {
      Chaine mat;
      f.LireChaine(u"MAT", mat, true);
      vus.push_back(Utf8(mat));
      return false;
    });
    FAIL() << "pas d'erreur";
  } catch (const EDBError& e) {
    EXPECT_EQ(Utf8(e.Message()),
              "Le fichier dBase (sans nom) annonce 10 enregistrements mais n'en contient que 7 entiers.");
  }
  EXPECT_EQ(vus, (std::vector<std::string>{"mat1", "mat2", "mat3", "mat4", "mat5", "mat6", "mat7"}));

  // Through a named file: the 7 visited, the refusal shown, nothing raised.
  const Chaine nom = EcrireFichier("dbase_compte.dbf", FichierMatNum(10, enregistrements));
  size_t visites = 0;
  testing::internal::CaptureStderr();
  TFichierDBase::Parcourir(nom, [&](TFichierDBase_&) { return ++visites, false; });
  const std::string sortie = testing::internal::GetCapturedStderr();
  EXPECT_EQ(visites, 7u);
  EXPECT_EQ(sortie, "Le fichier dBase " + Utf8(nom) + " annonce 10 enregistrements mais n'en contient que 7 entiers.\n");
}

TEST_F(DBase, TextesDesChamps) {
  struct Cas {
    const char* Nom;
    bool SupprimerEspacesFinaux;
    std::vector<std::string> Champs;  // NAISSANCE(8) ACTIF(1) NOTE(6) LIBELLE(8) MONTANT(7)
    std::vector<std::string> Attendus;
  };
  const Cas cas[] = {
      {"blancs retires", true, {"20240131", "T", " ab   ", "  mot   ", "  12.50"},
       {"20240131", "T", " ab", "mot", "  12.50"}},
      {"numerique garde ses blancs de tete", true, {"        ", "F", "      ", "\tmot\t   ", "   12  "},
       {"", "F", "", "mot", "   12"}},
      {"sans suppression des blancs finaux", false, {"240131  ", " ", "ab    ", "  mot   ", "   12  "},
       {"240131", "", "ab    ", "mot", "   12"}},
  };
  for (const Cas& c : cas) {
    ::DBase::SupprimerEspacesFinaux = c.SupprimerEspacesFinaux;
    std::string enregistrement = " ";
    for (const std::string& champ : c.Champs) enregistrement += champ;
    ASSERT_EQ(enregistrement.size(), 31u) << c.Nom;
    Table t(FichierCinqGenres(enregistrement));
    std::vector<std::string> lus;
    t.Fichier->ParcourirEnregistrements([&](TFichierDBase_& f) {
      for (int32_t i = 0; i < f.NombreChamps(); ++i) lus.push_back(Utf8(f.Champ(i)->LireTexte(true)));
      return false;
    });
    EXPECT_EQ(lus, c.Attendus) << c.Nom;
  }
}

// The word between two leading and three trailing blanks; spaces then 12 in
// a numeric field keep their leading blanks.
TEST_F(DBase, ChaineEtNombre) {
  Table t(Entete(1, 32 + 2 * 32 + 2, 1 + 8 + 7) + Descripteur("MAT", 'C', 8) + Descripteur("NUM", 'N', 7) +
          kApresDescripteurs + Texte("   mot      12  "));
  t.Fichier->ParcourirEnregistrements([&](TFichierDBase_& f) {
    Chaine mat;
    f.LireChaine(u"MAT", mat, true);
    EXPECT_EQ(Utf8(mat), "mot");
    Chaine num;
    f.ChampDeNom(u"NUM", true)->Valeur(false, num, true);
    EXPECT_EQ(Utf8(num), "   12");
    return false;
  });
}

TEST_F(DBase, ChampDAutreGenre) {
  const Chaine nom = EcrireFichier("genres.dbf", FichierCinqGenres(kCinqGenres));
  std::unique_ptr<TFichierDBase> f(TFichierDBase::CreerDepuisFichier(nom));
  const std::string lieu = "\r\nFichier : " + Utf8(nom) + "; Champ = \"";
  struct Cas {
    const char16_t* Champ;
    TypeGenreChampDBase Genre;
    std::string Message;
  };
  const Cas cas[] = {
      {u"MONTANT", GCDB_Chaine, "Conversion en chaîne impossible." + lieu + "MONTANT\""},
      {u"LIBELLE", GCDB_Date, "Conversion en date impossible." + lieu + "LIBELLE\""},
      {u"LIBELLE", GCDB_Booleen, "Conversion en bouléen impossible." + lieu + "LIBELLE\""},
      {u"NAISSANCE", GCDB_Numerique, "Conversion en nombre impossible." + lieu + "NAISSANCE\""},
      {u"ACTIF", GCDB_Memo, lieu + "ACTIF\""},
  };
  for (const Cas& c : cas) {
    try {
      f->ChampDeGenre(c.Champ, c.Genre);
      ADD_FAILURE() << Utf8(c.Champ);
    } catch (const EDBError& e) {
      EXPECT_EQ(Utf8(e.Message()), c.Message);
    }
  }
  EXPECT_EQ(f->ChampDeGenre(u"NOTE", GCDB_Memo), f->Champ(2));
  // LireChaine of a numeric field.
  f->ParcourirEnregistrements([&](TFichierDBase_& fichier) {
    Chaine texte = u"avant";
    try {
      fichier.LireChaine(u"MONTANT", texte, true);
      ADD_FAILURE() << "pas d'erreur";
    } catch (const EDBError& e) {
      EXPECT_EQ(Utf8(e.Message()), "Conversion en chaîne impossible." + lieu + "MONTANT\"");
    }
    return false;
  });
}

TEST_F(DBase, ChampAbsent) {
  const Chaine nom = EcrireFichier("absent.dbf", FichierMatNum(1, {" maths 0001"}));
  std::unique_ptr<TFichierDBase> f(TFichierDBase::CreerDepuisFichier(nom));
  const std::string message = "Le champ \"COURT\" n'existe pas dans le fichier " + Utf8(nom) + ".";
  f->ParcourirEnregistrements([&](TFichierDBase_& fichier) {
    Chaine court = u"avant";
    fichier.LireChaine(u"COURT", court, true);
    EXPECT_EQ(court, u"");
    EXPECT_EQ(fichier.ChampDeNom(u"COURT", false), nullptr);
    // Names compare with their case.
    EXPECT_EQ(fichier.ChampDeNom(u"mat", false), nullptr);
    try {
      fichier.ChampDeNom(u"COURT", true);
      ADD_FAILURE() << "pas d'erreur";
    } catch (const EDBError& e) {
      EXPECT_EQ(Utf8(e.Message()), message);
    }
    ::DBase::ChampAbsentEnErreur = true;
    try {
      fichier.LireChaine(u"COURT", court, true);
      ADD_FAILURE() << "pas d'erreur";
    } catch (const EDBError& e) {
      EXPECT_EQ(Utf8(e.Message()), message);
    }
    // Found names are kept: the same field each time.
    EXPECT_EQ(fichier.ChampDeNom(u"MAT", true), fichier.Champ(0));
    EXPECT_EQ(fichier.ChampDeNom(u"MAT", true), fichier.Champ(0));
    return false;
  });
}

// Byte 0x82 is "é" in code page 850, the low quotation mark in 1252; the
// name is read in the system code page.
TEST_F(DBase, PagesDeCode) {
  Table t(Entete(1, 32 + 32 + 2, 1 + 5) + Descripteur("CL\xC9", 'C', 5) + kApresDescripteurs +
          Octets{' ', 'r', 0x82, 's', 'u', 0x8A});
  EXPECT_EQ(t.Fichier->Champ(0)->Nom(), u"CLÉ");
  t.Fichier->ParcourirEnregistrements([&](TFichierDBase_& f) {
    Chaine texte;
    f.LireChaine(u"CLÉ", texte, true);
    EXPECT_EQ(texte, u"résuè");
    f.LireChaine(u"CLÉ", texte, false);
    EXPECT_EQ(texte, u"r\u201Asu\u0160");
    return false;
  });
}

TEST_F(DBase, Ecrivains) {
  Table t(FichierCinqGenres(kCinqGenres));
  TFichierDBase_& f = *t.Fichier;
  f.ParcourirEnregistrements([](TFichierDBase_&) { return true; });
  auto octets = [&](int32_t AIndex) {
    const TInfoChampDBase* c = f.Champ(AIndex);
    return std::string(f.Tampon().begin() + c->Offset(), f.Tampon().begin() + c->Offset() + c->Longueur());
  };
  auto* date = dynamic_cast<TChampDBaseDate*>(f.Champ(0));
  auto* booleen = dynamic_cast<TChampDBaseBool*>(f.Champ(1));
  auto* chaine = dynamic_cast<TChampDBaseChaine*>(f.Champ(3));
  auto* nombre = dynamic_cast<TChampDBaseNum*>(f.Champ(4));
  ASSERT_TRUE(date && booleen && chaine && nombre);

  nombre->EcrireNombre(3.5);
  EXPECT_EQ(octets(4), "   3.50");
  Table n(Entete(1, 32 + 32 + 2, 1 + 6) + Descripteur("NUM", 'N', 6, 2) + kApresDescripteurs + Texte(" 00000"));
  dynamic_cast<TChampDBaseNum&>(*n.Fichier->Champ(0)).EcrireNombre(3.5);
  EXPECT_EQ(std::string(n.Fichier->Tampon().begin() + 1, n.Fichier->Tampon().end()), "  3.50");
  nombre->EcrireNombre(-1234.567);
  EXPECT_EQ(octets(4), "-1234.5");  // cut to the field's length

  date->EcrireDate(EncodeDate(2024, 1, 31));
  EXPECT_EQ(octets(0), "20240131");
  date->EcrireDate(0);
  EXPECT_EQ(octets(0), "        ");
  booleen->EcrireBooleen(false);
  EXPECT_EQ(octets(1), "F");
  booleen->EcrireBooleen(true);
  EXPECT_EQ(octets(1), "T");
  chaine->EcrireChaine(u"été", true);
  EXPECT_EQ(octets(3), "\x82t\x82     ");
  chaine->EcrireChaine(u"été", false);
  EXPECT_EQ(octets(3), "\xE9t\xE9     ");
  chaine->EcrireChaine(u"un texte trop long", true);
  EXPECT_EQ(octets(3), "un texte");
  Chaine texte = u"ab";
  chaine->Valeur(true, texte, true);
  EXPECT_EQ(octets(3), "ab      ");
  // A character outside the code page takes one byte for its two code
  // units: the field is still filled with blanks, its neighbours untouched.
  chaine->EcrireChaine(u"😀😀😀😀", true);
  EXPECT_EQ(octets(3), "????    ");
  EXPECT_EQ(f.Tampon()[24], '-');
  // The deletion flag and the fields read back what was written.
  EXPECT_EQ(f.Tampon()[0], ' ');
  EXPECT_EQ(chaine->LireTexte(true), u"????");
}

TEST_F(DBase, EcrivainDateHeure) {
  Table t(Entete(1, 32 + 32 + 2, 1 + 17) + Descripteur("QUAND", 'D', 17) + kApresDescripteurs +
          Texte(" " + std::string(17, '0')));
  auto& champ = dynamic_cast<TChampDBaseDate&>(*t.Fichier->Champ(0));
  champ.EcrireDateHeure(EncodeDate(2024, 3, 5) + EncodeTime(7, 8, 9, 45));
  EXPECT_EQ(std::string(t.Fichier->Tampon().begin() + 1, t.Fichier->Tampon().end()), "20240305070809045");
  champ.EcrireDateHeure(-1);
  EXPECT_EQ(std::string(t.Fichier->Tampon().begin() + 1, t.Fichier->Tampon().end()), std::string(17, ' '));
}

// A descriptor built in the program: name in the system code page, cut to 10
// characters, the class's letter, length and decimals.
TEST_F(DBase, DescripteurConstruit) {
  TChampDBaseNum num(u"MONTANTÉLEVÉ", u"Somme due", 5, 2, 9);
  const TypeDescripteurChampDBase& d = num.Descripteur();
  EXPECT_EQ(std::string(d.begin(), d.begin() + 11), std::string("MONTANT\xC9LE\0", 11));
  EXPECT_EQ(d[11], 'N');
  EXPECT_EQ(d[16], 9);
  EXPECT_EQ(d[17], 2);
  for (size_t i = 12; i < 32; ++i)
    if (i != 16 && i != 17) {
      EXPECT_EQ(d[i], 0) << i;
    }
  EXPECT_EQ(num.Nom(), u"MONTANTÉLE");
  EXPECT_EQ(num.Description(), u"Somme due");
  EXPECT_EQ(num.Offset(), 5);
  EXPECT_EQ(TChampDBaseDate(u"D", u"", 1, 0, 8).Descripteur()[11], 'D');
  EXPECT_EQ(TChampDBaseBool(u"L", u"", 1, 0, 1).Descripteur()[11], 'L');
  EXPECT_EQ(TChampDBaseMemo(u"M", u"", 1, 0, 10).Descripteur()[11], 'M');
  EXPECT_EQ(TChampDBaseChaine(u"C", u"", 1, 0, 10).Descripteur()[11], 'C');
  // Without a file there is no record to write into.
  try {
    num.EcrireNombre(1);
    ADD_FAILURE() << "pas d'erreur";
  } catch (const EDBError& e) {
    EXPECT_EQ(Utf8(e.Message()), "Le champ \"MONTANTÉLE\" n'appartient à aucun fichier dBase.");
  }
  const std::unique_ptr<TInfoChampDBase> memo(TInfoChampDBase::CreerDepuisDescripteur(
      TChampDBaseMemo(u"M", u"", 1, 0, 10).Descripteur(), 3));
  ASSERT_NE(memo, nullptr);
  EXPECT_EQ(memo->Genre(), GCDB_Memo);
  EXPECT_EQ(memo->Offset(), 3);
}

TEST_F(DBase, Description) {
  const Chaine nom = EcrireFichier("base_Matieres.dbf", FichierCinqGenres(kCinqGenres));
  std::unique_ptr<TFichierDBase> f(TFichierDBase::CreerDepuisFichier(nom));
  EXPECT_EQ(Utf8(f->Description()),
            "Matieres; Nom; Genre; Description\r\n"
            "; NAISSANCE; Date; \r\n"
            "; ACTIF; Boolean; \r\n"
            "; NOTE; Mémo; \r\n"
            "; LIBELLE; Chaîne de Caractère; \r\n"
            "; MONTANT; Numérique; \r\n");
  // Without "_" the path stays, without the extension.
  const Chaine autre = EcrireFichier("Matieres.dbf", FichierMatNum(0, {}));
  std::unique_ptr<TFichierDBase> g(TFichierDBase::CreerDepuisFichier(autre));
  EXPECT_EQ(g->Description(), autre.substr(0, autre.size() - 4) + u"; Nom; Genre; Description\r\n; MAT; Chaîne de "
                                                                   u"Caractère; \r\n; NUM; Numérique; \r\n");
}

TEST_F(DBase, FluxImportExport) {
  const Chaine nom = EcrireFichier("flux.dbf", FichierMatNum(0, {}));
  TFichierDBase* f = TFichierDBase::CreerDepuisFichier(nom);
  {
    const IPtr<IFluxImportExport> flux = Supports<IFluxImportExport>(f->CommeInterface());
    ASSERT_TRUE(flux);
    EXPECT_EQ(flux->GetNomFichier(), nom);
    EXPECT_EQ(flux->GetDescription(), f->Description());
    ASSERT_NE(flux->GetFlux(), nullptr);
    EXPECT_EQ(flux->GetFlux()->GetSize(), 98);
    EXPECT_EQ(flux->GetDate(), 0.0);
  }
  delete f;
}

// Headers that contradict themselves or the file are refused before any
// byte is read past them.
TEST_F(DBase, EntetesRefuses) {
  struct Cas {
    const char* Nom;
    Octets Fichier;
    std::string Message;
  };
  const Cas cas[] = {
      {"fichier vide", {}, "Le fichier dBase (sans nom) est incomplet : il n'a pas d'en-tête de 32 octets."},
      {"en-tete coupe", Octets(31, 0), "Le fichier dBase (sans nom) est incomplet : il n'a pas d'en-tête de 32 octets."},
      {"enregistrements de longueur nulle", Entete(1, 66, 0) + Descripteur("A", 'C', 0) + kApresDescripteurs,
       "Le fichier dBase (sans nom) annonce des enregistrements de longueur nulle."},
      {"en-tete trop court pour le second descripteur",
       Entete(0, 64, 11) + Descripteur("MAT", 'C', 6) + Descripteur("NUM", 'N', 4) + kApresDescripteurs,
       "Le fichier dBase (sans nom) annonce un en-tête de 64 octets, trop court pour ses descripteurs de champs "
       "(96 octets au moins)."},
      {"en-tete plus court que l'en-tete fixe", Entete(0, 10, 3) + Descripteur("A", 'C', 2) + kApresDescripteurs,
       "Le fichier dBase (sans nom) annonce un en-tête de 10 octets, trop court pour ses descripteurs de champs "
       "(64 octets au moins)."},
      {"champs de longueur nulle jusqu'au bout de l'en-tete",
       Entete(0, 98, 5) + Descripteur("A", 'C', 0) + Descripteur("B", 'C', 0) + kApresDescripteurs,
       "Le fichier dBase (sans nom) annonce un en-tête de 98 octets, trop court pour ses descripteurs de champs "
       "(128 octets au moins)."},
      {"champ au-dela de l'enregistrement",
       Entete(0, 98, 11) + Descripteur("MAT", 'C', 6) + Descripteur("NUM", 'N', 5) + kApresDescripteurs,
       "Le champ \"NUM\" du fichier dBase (sans nom) (position 7, longueur 5) dépasse la longueur des "
       "enregistrements (11 octets)."},
      {"descripteurs coupes", Entete(0, 98, 11) + Descripteur("MAT", 'C', 6) + Octets(20, 0),
       "Le fichier dBase (sans nom) est incomplet : il s'arrête au milieu de ses descripteurs de champs."},
  };
  for (const Cas& c : cas) {
    TBytesStream flux(c.Fichier);
    try {
      TFichierDBase_ f(flux);
      ADD_FAILURE() << c.Nom;
    } catch (const EDBError& e) {
      EXPECT_EQ(Utf8(e.Message()), c.Message) << c.Nom;
    }
  }
}

// A stream that fails after its first 98 bytes, as a disk would.
class TFluxDefaillant : public TBytesStream {
 public:
  using TBytesStream::TBytesStream;
  int32_t Read(void* ABuffer, int32_t ACount) override {
    if (GetPosition() >= 98) throw EReadError(u"Erreur de lecture du flux");
    return TBytesStream::Read(ABuffer, ACount);
  }
};

TEST_F(DBase, LectureDefaillante) {
  TFluxDefaillant flux(FichierMatNum(1, {" un    0001"}));
  TFichierDBase_ f(flux);
  try {
    f.ParcourirEnregistrements([&](TFichierDBase_&) { return ADD_FAILURE(), true; });
    ADD_FAILURE() << "pas d'erreur";
  } catch (const EDBError& e) {
    EXPECT_EQ(Utf8(e.Message()), "Le fichier dBase (sans nom) ne peut pas être lu : Erreur de lecture du flux");
  }
}

// A header length beyond the file with records announced: nothing is read
// past the end, the file is refused at its first record.
TEST_F(DBase, EnteteAuDelaDuFichier) {
  Table t(Entete(2, 4000, 11) + Descripteur("MAT", 'C', 6) + Descripteur("NUM", 'N', 4) + kApresDescripteurs +
          Texte(" un    0001"));
  size_t visites = 0;
  EXPECT_THROW(t.Fichier->ParcourirEnregistrements([&](TFichierDBase_&) { return ++visites, false; }), EDBError);
  EXPECT_EQ(visites, 0u);
  // With no record announced there is nothing to read.
  Table u(Entete(0, 4000, 11) + Descripteur("MAT", 'C', 6) + Descripteur("NUM", 'N', 4));
  u.Fichier->ParcourirEnregistrements([&](TFichierDBase_&) { return ++visites, false; });
  EXPECT_EQ(visites, 0u);
}

TEST_F(DBase, ParcourirUnFichier) {
  const Chaine nom = EcrireFichier("parcours.dbf", FichierMatNum(3, {" un    0001", "*deux  0002", " trois 0003"}));
  std::vector<std::string> vus;
  testing::internal::CaptureStderr();
  TFichierDBase::Parcourir(nom, [&](TFichierDBase_& f) {
    vus.push_back(Utf8(f.Champ(0)->LireTexte(true)));
    return false;
  });
  EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
  EXPECT_EQ(vus, (std::vector<std::string>{"un", "trois"}));

  // A file that cannot be opened: its message, no visit.
  const Chaine absent = DepuisUtf8(Chemin("nulle_part.dbf"));
  testing::internal::CaptureStderr();
  TFichierDBase::Parcourir(absent, [&](TFichierDBase_&) { return ADD_FAILURE(), true; });
  EXPECT_EQ(testing::internal::GetCapturedStderr(),
            "Impossible d'ouvrir le fichier " + Utf8(absent) +
                ". Le fichier est peut être utilisé par une autre application.\n");
  TFichierDBase* f = TFichierDBase::CreerDepuisFichier(nom);
  testing::internal::CaptureStderr();
  EXPECT_FALSE(TFichierDBase::Ouvrir(absent, f));
  testing::internal::GetCapturedStderr();
  EXPECT_EQ(f, nullptr);
  EXPECT_TRUE(TFichierDBase::Ouvrir(nom, f));
  ASSERT_NE(f, nullptr);
  EXPECT_EQ(f->NomFichier(), nom);
  delete f;

  // A file the reader refuses: its message, nothing raised.
  const Chaine refuse = EcrireFichier("refuse.dbf", Entete(1, 64, 11) + Descripteur("MAT", 'C', 6));
  testing::internal::CaptureStderr();
  TFichierDBase::Parcourir(refuse, [&](TFichierDBase_&) { return ADD_FAILURE(), true; });
  EXPECT_EQ(testing::internal::GetCapturedStderr(),
            "Le fichier dBase " + Utf8(refuse) +
                " annonce un en-tête de 64 octets, trop court pour ses descripteurs de champs (96 octets au moins).\n");

  // A folder under the name: whether it cannot be opened or cannot be read,
  // its message, nothing raised.
  std::filesystem::create_directories(Chemin("dossier.dbf"));
  testing::internal::CaptureStderr();
  TFichierDBase::Parcourir(DepuisUtf8(Chemin("dossier.dbf")), [&](TFichierDBase_&) { return ADD_FAILURE(), true; });
  EXPECT_NE(testing::internal::GetCapturedStderr().find(Chemin("dossier.dbf")), std::string::npos);

  // A visitor's EDBError ends the walk and is shown; an EConvertError is
  // shown as non-conforming data and raised again; others go through.
  size_t visites = 0;
  testing::internal::CaptureStderr();
  TFichierDBase::Parcourir(nom, [&](TFichierDBase_& fichier) {
    ++visites;
    Chaine texte;
    fichier.LireChaine(u"NUM", texte, true);
    return false;
  });
  EXPECT_EQ(testing::internal::GetCapturedStderr(),
            "Conversion en chaîne impossible.\r\nFichier : " + Utf8(nom) + "; Champ = \"NUM\"\n");
  EXPECT_EQ(visites, 1u);
  testing::internal::CaptureStderr();
  EXPECT_THROW(TFichierDBase::Parcourir(nom, [&](TFichierDBase_&) -> bool { throw EConvertError(u"x"); }),
               EConvertError);
  EXPECT_EQ(testing::internal::GetCapturedStderr(),
            "Des données du fichier " + Utf8(nom) + " sont non conformes.\n");
  testing::internal::CaptureStderr();
  EXPECT_THROW(TFichierDBase::Parcourir(nom, [&](TFichierDBase_&) -> bool { throw EAbort(u"x"); }), EAbort);
  EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
}

}  // namespace DBaseTest
