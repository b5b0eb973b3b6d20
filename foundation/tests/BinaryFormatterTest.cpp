#include "foundation/BinaryFormatter.h"

#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "foundation/FormatsSerialisation.h"
#include "foundation/tests/HexFlux.h"
#include "platform/Encodage.h"
#include "platform/Ensemble.h"
#include "platform/TableauDynamique.h"
#include "platform/TypeInfo.h"

namespace BinaryFormatterTest {

namespace {

enum TypeCouleur : uint8_t { cRouge, cVert, cBleu };
MK_TYPEINFO_ENUMERATION(TypeCouleur, u"cRouge", u"cVert", u"cBleu");

enum TypeLarge : uint16_t { lPremier, lSecond };
MK_TYPEINFO_ENUMERATION(TypeLarge, u"lPremier", u"lSecond");

using TypeVingt = TEnsemble<int, 0, 20>;
MK_TYPEINFO_ENSEMBLE(TypeVingt, nullptr);
using TypeTroisSoixante = TEnsemble<int, 3, 60>;
MK_TYPEINFO_ENSEMBLE(TypeTroisSoixante, nullptr);

using TypeEntiers = std::vector<int32_t>;
MK_TYPEINFO_TABLEAU_DYNAMIQUE(TypeEntiers, &TypeInfo_Integer);
using TypeTextes = std::vector<Chaine>;
MK_TYPEINFO_TABLEAU_DYNAMIQUE(TypeTextes, &TypeInfo_String);
using TypeMatrice = std::vector<TypeEntiers>;
MK_TYPEINFO_TABLEAU_DYNAMIQUE(TypeMatrice, &TypeInfo_TypeEntiers);
using TypeCouleurs = std::vector<TypeCouleur>;
MK_TYPEINFO_TABLEAU_DYNAMIQUE(TypeCouleurs, &TypeInfo_TypeCouleur);
using TypeTableauEntiers = TDynArray<int32_t>;
MK_TYPEINFO_TABLEAU_DYNAMIQUE(TypeTableauEntiers, &TypeInfo_Integer);
using TypeSansTypeElements = std::vector<double>;
MK_TYPEINFO_TABLEAU_DYNAMIQUE(TypeSansTypeElements, nullptr);

struct TypePoint {
  int32_t X;
  int32_t Y;
};
MK_TYPEINFO_RECORD(TypePoint, MK_CHAMP(TypePoint, X, &TypeInfo_Integer), MK_CHAMP(TypePoint, Y, &TypeInfo_Integer));

// A stream that accepts no byte.
class TFluxPlein : public TMemoryStream {
 public:
  int32_t Write(const void*, int32_t) override { return 0; }
};

std::unique_ptr<TBinaryFormatter> Creer(TStream& AFlux, bool AAvecTaille, bool ALeverExceptions = true) {
  if (AAvecTaille)
    return std::make_unique<TBinaryFormatterWithSize>(TEncoding::UTF8(), ALeverExceptions, &AFlux, false, nullptr);
  return std::make_unique<TBinaryFormatter>(TEncoding::UTF8(), ALeverExceptions, &AFlux, false, nullptr);
}

using Ecrire = std::function<int32_t(TBinaryFormatter&)>;
// Reads the value back, checks it, answers the count.
using Relire = std::function<int32_t(TBinaryFormatter&)>;

struct Cas {
  const char* nom;
  Ecrire ecrire;
  Relire relire;
  const char* hex;
  const char* hexAvecTaille;
};

template <class T, class F>
Relire Lire(T AAttendu, F ALecture) {
  return [AAttendu, ALecture](TBinaryFormatter& f) {
    T valeur{};
    const int32_t n = ALecture(f, valeur);
    EXPECT_EQ(valeur, AAttendu);
    return n;
  };
}

const TGUID kGuid = "{01020304-0506-0708-090A-0B0C0D0E0F10}"_guid;

const Cas kCas[] = {
    {"chaine vide", [](auto& f) { return f.WriteString(u""); },
     Lire(Chaine(), [](auto& f, Chaine& v) { return f.ReadString(v); }), "00000000", "00000000"},
    {"chaine accentuee", [](auto& f) { return f.WriteString(u"é"); },
     Lire(Chaine(u"é"), [](auto& f, Chaine& v) { return f.ReadString(v); }), "02000000C3A9", "02000000C3A9"},
    {"booleen puis entier",
     [](auto& f) { return f.WriteBoolean(true) + f.WriteInteger(1); },
     [](auto& f) {
       Boolean b;
       int32_t i = 0;
       const int32_t n1 = f.ReadBoolean(b);
       const int32_t n2 = f.ReadInteger(i);
       EXPECT_EQ(b.Octet, 1);
       EXPECT_EQ(i, 1);
       return n1 < 0 || n2 < 0 ? -1 : n1 + n2;
     },
     "0101000000", "01000000010400000001000000"},
    {"caractere", [](auto& f) { return f.WriteChar(u'é'); },
     Lire(Char(u'é'), [](auto& f, Char& v) { return f.ReadChar(v); }), "E900", "02000000E900"},
    {"shortint", [](auto& f) { return f.WriteShortInt(-2); },
     Lire(int8_t(-2), [](auto& f, int8_t& v) { return f.ReadShortInt(v); }), "FE", "01000000FE"},
    {"smallint", [](auto& f) { return f.WriteSmallInt(-2); },
     Lire(int16_t(-2), [](auto& f, int16_t& v) { return f.ReadSmallInt(v); }), "FEFF", "02000000FEFF"},
    {"longint", [](auto& f) { return f.WriteLongInt(-2); },
     Lire(int32_t(-2), [](auto& f, int32_t& v) { return f.ReadLongInt(v); }), "FEFFFFFF", "04000000FEFFFFFF"},
    {"int64", [](auto& f) { return f.WriteInt64(-2); },
     Lire(int64_t(-2), [](auto& f, int64_t& v) { return f.ReadInt64(v); }), "FEFFFFFFFFFFFFFF",
     "08000000FEFFFFFFFFFFFFFF"},
    {"byte", [](auto& f) { return f.WriteByte(0xAB); },
     Lire(uint8_t(0xAB), [](auto& f, uint8_t& v) { return f.ReadByte(v); }), "AB", "01000000AB"},
    {"word", [](auto& f) { return f.WriteWord(0x1234); },
     Lire(uint16_t(0x1234), [](auto& f, uint16_t& v) { return f.ReadWord(v); }), "3412", "020000003412"},
    {"longword", [](auto& f) { return f.WriteLongWord(0x12345678); },
     Lire(uint32_t(0x12345678), [](auto& f, uint32_t& v) { return f.ReadLongWord(v); }), "78563412",
     "0400000078563412"},
    {"cardinal", [](auto& f) { return f.WriteCardinal(4000000000u); },
     Lire(uint32_t(4000000000u), [](auto& f, uint32_t& v) { return f.ReadCardinal(v); }), "00286BEE",
     "0400000000286BEE"},
    {"single", [](auto& f) { return f.WriteSingle(1.5f); },
     Lire(1.5f, [](auto& f, float& v) { return f.ReadSingle(v); }), "0000C03F", "040000000000C03F"},
    {"double", [](auto& f) { return f.WriteDouble(1.5); },
     Lire(1.5, [](auto& f, double& v) { return f.ReadDouble(v); }), "000000000000F83F",
     "08000000000000000000F83F"},
    {"real", [](auto& f) { return f.WriteReal(-2.0); },
     Lire(-2.0, [](auto& f, double& v) { return f.ReadReal(v); }), "00000000000000C0",
     "0800000000000000000000C0"},
    {"extended", [](auto& f) { return f.WriteExtended(1.0L); },
     Lire(Extended(1.0L), [](auto& f, Extended& v) { return f.ReadExtended(v); }), "0000000000000080FF3F",
     "0A0000000000000000000080FF3F"},
    {"date", [](auto& f) { return f.WriteDateTime(36526.5); },
     Lire(36526.5, [](auto& f, TDateTime& v) { return f.ReadDateTime(v); }), "00000000D0D5E140",
     "0800000000000000D0D5E140"},
    {"guid", [](auto& f) { return f.WriteGUID(kGuid); },
     Lire(kGuid, [](auto& f, TGUID& v) { return f.ReadGUID(v); }), "0403020106050807090A0B0C0D0E0F10",
     "100000000403020106050807090A0B0C0D0E0F10"},
    {"classe nulle", [](auto& f) { return f.WriteClass(nullptr); },
     Lire(TClass(nullptr), [](auto& f, TClass& v) { return f.ReadClass(v); }), "030000004E494C", "030000004E494C"},
    {"classe", [](auto& f) { return f.WriteClass(TFSComplet::StaticClass()); },
     Lire(TFSComplet::StaticClass(), [](auto& f, TClass& v) { return f.ReadClass(v); }),
     "0A000000544653434F4D504C4554", "0A000000544653434F4D504C4554"},
    {"tampon", [](auto& f) { return f.WriteBuffer("\x01\x02\x03", 3); },
     [](auto& f) {
       uint8_t o[3] = {};
       const int32_t n = f.ReadBuffer(o, 3);
       EXPECT_EQ(o[2], 3);
       return n;
     },
     "010203", "03000000010203"},
    {"tableau de trois entiers",
     [](auto& f) {
       const TypeEntiers v{1, 2, 3};
       return f.Write(&v, &TypeInfo_TypeEntiers);
     },
     Lire(TypeEntiers{1, 2, 3}, [](auto& f, TypeEntiers& v) { return f.Read(&v, &TypeInfo_TypeEntiers); }),
     "03000000010000000200000003000000",
     "04000000030000000400000001000000040000000200000004000000" "03000000"},
    {"tableau vide",
     [](auto& f) {
       const TypeEntiers v;
       return f.Write(&v, &TypeInfo_TypeEntiers);
     },
     Lire(TypeEntiers{}, [](auto& f, TypeEntiers& v) { return f.Read(&v, &TypeInfo_TypeEntiers); }), "00000000",
     "0400000000000000"},
    {"tableau de textes",
     [](auto& f) {
       const TypeTextes v{u"a", u""};
       return f.Write(&v, &TypeInfo_TypeTextes);
     },
     Lire(TypeTextes{u"a", u""}, [](auto& f, TypeTextes& v) { return f.Read(&v, &TypeInfo_TypeTextes); }),
     "02000000010000006100000000", "0400000002000000010000006100000000"},
    {"tableau de tableaux",
     [](auto& f) {
       const TypeMatrice v{{7}, {}};
       return f.Write(&v, &TypeInfo_TypeMatrice);
     },
     Lire(TypeMatrice{{7}, {}}, [](auto& f, TypeMatrice& v) { return f.Read(&v, &TypeInfo_TypeMatrice); }),
     "02000000010000000700000000000000",
     "04000000020000000400000001000000040000000700000004000000" "00000000"},
    {"tableau partage du runtime",
     [](auto& f) {
       const TypeTableauEntiers v{5, 6};
       return f.Write(&v, &TypeInfo_TypeTableauEntiers);
     },
     [](auto& f) {
       TypeTableauEntiers v;
       const int32_t n = f.Read(&v, &TypeInfo_TypeTableauEntiers);
       EXPECT_EQ(v.Length(), 2);
       EXPECT_EQ(v[1], 6);
       return n;
     },
     "020000000500000006000000", "040000000200000004000000050000000400000006000000"},
    {"enumeration",
     [](auto& f) {
       const TypeCouleur c = cBleu;
       return f.Write(&c, &TypeInfo_TypeCouleur);
     },
     Lire(cBleu, [](auto& f, TypeCouleur& v) { return f.Read(&v, &TypeInfo_TypeCouleur); }), "02000000",
     "0400000002000000"},
    {"enumeration sur deux octets",
     [](auto& f) {
       const TypeLarge l = lSecond;
       return f.Write(&l, &TypeInfo_TypeLarge);
     },
     Lire(lSecond, [](auto& f, TypeLarge& v) { return f.Read(&v, &TypeInfo_TypeLarge); }), "01000000",
     "0400000001000000"},
    {"booleen par type",
     [](auto& f) {
       const Boolean b = true;
       return f.Write(&b, &TypeInfo_Boolean);
     },
     [](auto& f) {
       Boolean b;
       const int32_t n = f.Read(&b, &TypeInfo_Boolean);
       EXPECT_EQ(b.Octet, 1);
       return n;
     },
     "01000000", "0400000001000000"},
    {"ensemble 0..20",
     [](auto& f) {
       const TypeVingt e{0, 9, 20};
       return f.Write(&e, &TypeInfo_TypeVingt);
     },
     Lire(TypeVingt{0, 9, 20}, [](auto& f, TypeVingt& v) { return f.Read(&v, &TypeInfo_TypeVingt); }), "010210",
     "03000000010210"},
    {"ensemble 3..60",
     [](auto& f) {
       const TypeTroisSoixante e{3, 60};
       return f.Write(&e, &TypeInfo_TypeTroisSoixante);
     },
     Lire(TypeTroisSoixante{3, 60},
          [](auto& f, TypeTroisSoixante& v) { return f.Read(&v, &TypeInfo_TypeTroisSoixante); }),
     "0800000000000010", "080000000800000000000010"},
    {"reference de classe par type",
     [](auto& f) {
       const TClass c = TFSElements::StaticClass();
       return f.Write(&c, &TypeInfo_TClass);
     },
     Lire(TFSElements::StaticClass(), [](auto& f, TClass& v) { return f.Read(&v, &TypeInfo_TClass); }),
     "0B00000054465345" "4C454D454E5453", "0B00000054465345" "4C454D454E5453"},
    {"extended par type",
     [](auto& f) {
       const Extended e = -1.0L;
       return f.Write(&e, &TypeInfo_Extended);
     },
     Lire(Extended(-1.0L), [](auto& f, Extended& v) { return f.Read(&v, &TypeInfo_Extended); }),
     "0000000000000080FFBF", "0A0000000000000000000080FFBF"},
    {"texte par type",
     [](auto& f) {
       const Chaine s = u"ab";
       return f.Write(&s, &TypeInfo_String);
     },
     Lire(Chaine(u"ab"), [](auto& f, Chaine& v) { return f.Read(&v, &TypeInfo_String); }), "020000006162",
     "020000006162"},
    {"word par type",
     [](auto& f) {
       const uint16_t w = 0xBEEF;
       return f.Write(&w, &TypeInfo_Word);
     },
     Lire(uint16_t(0xBEEF), [](auto& f, uint16_t& v) { return f.Read(&v, &TypeInfo_Word); }), "EFBE",
     "02000000EFBE"},
    {"cardinal par type",
     [](auto& f) {
       const int32_t i = -1;
       return f.Write(&i, &TypeInfo_Integer);
     },
     Lire(int32_t(-1), [](auto& f, int32_t& v) { return f.Read(&v, &TypeInfo_Integer); }), "FFFFFFFF",
     "04000000FFFFFFFF"},
};

class BinaryFormatter : public ::testing::Test {
 protected:
  void SetUp() override { DeclarerFormatsSerialisation(); }
};

TEST_F(BinaryFormatter, OctetsEcritsEtRelus) {
  for (const bool avecTaille : {false, true}) {
    for (const auto& c : kCas) {
      SCOPED_TRACE(std::string(c.nom) + (avecTaille ? " (avec taille)" : ""));
      TMemoryStream flux;
      auto f = Creer(flux, avecTaille);
      const int32_t ecrits = c.ecrire(*f);
      EXPECT_EQ(Hex(flux), avecTaille ? c.hexAvecTaille : c.hex);
      EXPECT_EQ(ecrits, flux.GetSize());
      flux.SetPosition(0);
      EXPECT_EQ(c.relire(*f), ecrits);
      EXPECT_EQ(flux.GetPosition(), flux.GetSize());
    }
  }
}

TEST_F(BinaryFormatter, LectureCourteSansLeverRendMoinsUn) {
  for (const bool avecTaille : {false, true}) {
    for (const auto& c : kCas) {
      SCOPED_TRACE(std::string(c.nom) + (avecTaille ? " (avec taille)" : ""));
      TMemoryStream complet;
      auto ecrivain = Creer(complet, avecTaille);
      c.ecrire(*ecrivain);
      // Every value but the empty ones loses its last byte.
      if (complet.GetSize() <= 4) continue;
      TMemoryStream flux;
      RemplirDepuisHex(flux, Hex(complet).substr(0, static_cast<size_t>(complet.GetSize() - 1) * 2));
      auto f = Creer(flux, avecTaille, false);
      int32_t n = 0;
      {
        // The checks of the value read fail here: only the count matters.
        testing::TestPartResultArray ignores;
        testing::ScopedFakeTestPartResultReporter silence(
            testing::ScopedFakeTestPartResultReporter::INTERCEPT_ONLY_CURRENT_THREAD, &ignores);
        n = c.relire(*f);
      }
      EXPECT_EQ(n, -1);
    }
  }
}

TEST_F(BinaryFormatter, LectureCourteLeveEReadError) {
  TMemoryStream flux;
  RemplirDepuisHex(flux, "010203");
  auto f = Creer(flux, false);
  int32_t valeur = 7;
  try {
    f->ReadInteger(valeur);
    FAIL() << "EReadError attendue";
  } catch (const EReadError& e) {
    EXPECT_EQ(e.Message(), u"Erreur de lecture du flux");
  }
  EXPECT_EQ(valeur, 7);
}

TEST_F(BinaryFormatter, EcritureRefuseeLeveEWriteError) {
  TFluxPlein flux;
  auto f = Creer(flux, false);
  try {
    f->WriteInteger(1);
    FAIL() << "EWriteError attendue";
  } catch (const EWriteError& e) {
    EXPECT_EQ(e.Message(), u"Erreur d'écriture dans le flux");
  }
  auto g = Creer(flux, false, false);
  EXPECT_EQ(g->WriteInteger(1), -1);
  EXPECT_EQ(g->WriteString(u"abc"), -1);
  EXPECT_EQ(g->WriteBoolean(true), -1);
  auto h = Creer(flux, true, false);
  EXPECT_EQ(h->WriteInteger(1), -1);
}

TEST_F(BinaryFormatter, ReadRealSurFluxCourtLaisseLaDestination) {
  TMemoryStream flux;
  RemplirDepuisHex(flux, "00000000");
  auto f = Creer(flux, false, false);
  double valeur = 3.5;
  EXPECT_EQ(f->ReadReal(valeur), -1);
  EXPECT_EQ(valeur, 3.5);
}

TEST_F(BinaryFormatter, BooleenGardeSonOctet) {
  TMemoryStream flux;
  RemplirDepuisHex(flux, "02");
  auto f = Creer(flux, false);
  Boolean b;
  EXPECT_EQ(f->ReadBoolean(b), 1);
  EXPECT_EQ(b.Octet, 2);
  TMemoryStream copie;
  auto g = Creer(copie, false);
  g->WriteBoolean(b);
  EXPECT_EQ(Hex(copie), "02");
}

TEST_F(BinaryFormatter, TailleStockeeNegativeLitUnTexteVide) {
  TMemoryStream flux;
  RemplirDepuisHex(flux, "FEFFFFFF 41");
  auto f = Creer(flux, false);
  Chaine s = u"ancien";
  EXPECT_EQ(f->ReadString(s), 4);
  EXPECT_EQ(s, u"");
  EXPECT_EQ(flux.GetPosition(), 4);
}

// Texts around the read's buffer sizes (256 bytes, 64 KiB pieces) read
// back whole; cut short by one byte they read as a failure and leave the
// text empty.
TEST_F(BinaryFormatter, TextesDeToutesLongueurs) {
  for (const size_t longueur : {size_t{1}, size_t{255}, size_t{256}, size_t{257}, size_t{65536}, size_t{65537},
                                size_t{200000}}) {
    for (const char16_t motif : {u'a', u'é'}) {
      SCOPED_TRACE(std::to_string(longueur) + (motif == u'a' ? " a" : " é"));
      Chaine texte(longueur / (motif == u'a' ? 1 : 2), motif);
      if (texte.empty()) texte = u"a";
      TMemoryStream flux;
      auto f = Creer(flux, false);
      const int32_t ecrits = f->WriteString(texte);
      flux.SetPosition(0);
      Chaine relu = u"ancien";
      EXPECT_EQ(f->ReadString(relu), ecrits);
      EXPECT_EQ(relu, texte);
      flux.SetSize(flux.GetSize() - 1);
      flux.SetPosition(0);
      auto g = Creer(flux, false, false);
      EXPECT_EQ(g->ReadString(relu), -1);
      EXPECT_TRUE(relu.empty());
    }
  }
}

TEST_F(BinaryFormatter, TailleHostileRefuseeAvantAllocation) {
  // 2 GB announced, 3 bytes present: a string, a stream and an array.
  for (const char* hex : {"F0FFFF7F414243", "FFFFFF7F414243"}) {
    TMemoryStream flux;
    RemplirDepuisHex(flux, hex);
    auto f = Creer(flux, false, false);
    Chaine s;
    EXPECT_EQ(f->ReadString(s), -1);
    flux.SetPosition(0);
    auto g = Creer(flux, false);
    EXPECT_THROW(g->ReadString(s), EReadError);
  }
  TMemoryStream flux;
  RemplirDepuisHex(flux, "FFFFFF7F 01000000");
  auto f = Creer(flux, false, false);
  TypeEntiers v{1};
  EXPECT_EQ(f->Read(&v, &TypeInfo_TypeEntiers), -1);
  EXPECT_TRUE(v.empty());
  flux.SetPosition(0);
  auto g = Creer(flux, false);
  EXPECT_THROW(g->Read(&v, &TypeInfo_TypeEntiers), EReadError);
  // A negative count is refused as well.
  RemplirDepuisHex(flux, "FFFFFFFF");
  EXPECT_EQ(f->Read(&v, &TypeInfo_TypeEntiers), -1);
  // Through the size-prefixed form too, nested in a matrix.
  TMemoryStream prefixe;
  RemplirDepuisHex(prefixe, "04000000 01000000 04000000 FFFFFF7F");
  auto h = Creer(prefixe, true, false);
  TypeMatrice m;
  EXPECT_EQ(h->Read(&m, &TypeInfo_TypeMatrice), -1);
}

TEST_F(BinaryFormatter, TableauSansTypeDesElements) {
  TMemoryStream flux;
  auto f = Creer(flux, false);
  TypeSansTypeElements v{1.0};
  try {
    f->Write(&v, &TypeInfo_TypeSansTypeElements);
    FAIL() << "exception attendue";
  } catch (const Exception& e) {
    EXPECT_EQ(e.Message(),
              u"Les éléments d'un tableau de type TypeSansTypeElements n'ont pas d'informations de type à "
              u"l'exécution");
  }
  EXPECT_EQ(flux.GetSize(), 0);
  RemplirDepuisHex(flux, "01000000");
  EXPECT_THROW(f->Read(&v, &TypeInfo_TypeSansTypeElements), Exception);
  EXPECT_EQ(flux.GetPosition(), 0);
}

TEST_F(BinaryFormatter, GenresNonPrisEnCharge) {
  TMemoryStream flux;
  auto f = Creer(flux, false, false);
  TypePoint p{1, 2};
  try {
    f->Write(&p, &TypeInfo_TypePoint);
    FAIL() << "exception attendue";
  } catch (const Exception& e) {
    EXPECT_EQ(e.Message(), u"TBinaryFormatter.Write () ne sait pas écrire une donnée de type tkRecord");
  }
  try {
    f->Read(&p, &TypeInfo_TypePoint);
    FAIL() << "exception attendue";
  } catch (const Exception& e) {
    EXPECT_EQ(e.Message(), u"TBinaryFormatter.Read () ne sait pas lire une donnée de type tkRecord");
  }
  TObject* objet = nullptr;
  EXPECT_THROW(f->Write(&objet, &TypeInfo_TObject), Exception);
  EXPECT_EQ(flux.GetSize(), 0);
}

TEST_F(BinaryFormatter, MonnaieEcriteCommeRien) {
  TMemoryStream flux;
  auto f = Creer(flux, true);
  int64_t monnaie = 12345;
  EXPECT_EQ(f->Write(&monnaie, &TypeInfo_Currency), 0);
  EXPECT_EQ(flux.GetSize(), 0);
  EXPECT_EQ(f->Read(&monnaie, &TypeInfo_Currency), 0);
  EXPECT_EQ(monnaie, 12345);
}

TEST_F(BinaryFormatter, EnumerationHorsEtendue) {
  TMemoryStream flux;
  auto f = Creer(flux, false);
  const auto horsEtendue = static_cast<TypeCouleur>(5);
  try {
    f->Write(&horsEtendue, &TypeInfo_TypeCouleur);
    FAIL() << "ERangeError attendue";
  } catch (const ERangeError& e) {
    EXPECT_EQ(e.Message(), u"Erreur d'écriture dans le flux");
  }
  EXPECT_EQ(flux.GetSize(), 0);
  // Without the raise flag the value is written, and reading it back raises
  // whatever the flag.
  auto g = Creer(flux, false, false);
  EXPECT_EQ(g->Write(&horsEtendue, &TypeInfo_TypeCouleur), 4);
  flux.SetPosition(0);
  TypeCouleur c = cVert;
  try {
    g->Read(&c, &TypeInfo_TypeCouleur);
    FAIL() << "ERangeError attendue";
  } catch (const ERangeError& e) {
    EXPECT_EQ(e.Message(), u"Erreur de lecture du flux");
  }
  EXPECT_EQ(c, cVert);
}

TEST_F(BinaryFormatter, EnsembleAvecBitsHorsEtendue) {
  TMemoryStream flux;
  auto f = Creer(flux, false);
  TypeTroisSoixante e;
  e.FOctets[0] = 0x01;  // element 0, below 3
  EXPECT_THROW(f->Write(&e, &TypeInfo_TypeTroisSoixante), ERangeError);
  EXPECT_EQ(flux.GetSize(), 0);
  for (const char* hex : {"0100000000000000", "0000000000000020"}) {  // 0 and 61
    RemplirDepuisHex(flux, hex);
    auto g = Creer(flux, false, false);
    try {
      g->Read(&e, &TypeInfo_TypeTroisSoixante);
      FAIL() << "ERangeError attendue";
    } catch (const ERangeError& x) {
      EXPECT_EQ(x.Message(), u"Erreur de lecture du flux");
    }
  }
}

TEST_F(BinaryFormatter, SectionsDuFormatSimpleNeFontRien) {
  TMemoryStream flux;
  auto f = Creer(flux, false);
  EXPECT_EQ(f->BeginWriteSection(u"Classe"), 0);
  EXPECT_EQ(f->WriteByte(1), 1);
  EXPECT_EQ(f->EndWriteSection(), 0);
  EXPECT_EQ(f->EndWriteSection(), 0);
  EXPECT_EQ(Hex(flux), "01");
  flux.SetPosition(0);
  EXPECT_EQ(f->BeginReadSection(u"Classe"), 0);
  EXPECT_EQ(f->EndReadSection(), 0);
}

TEST_F(BinaryFormatter, FluxEcritEtRelu) {
  TMemoryStream source;
  RemplirDepuisHex(source, "AABBCC");
  source.SetPosition(2);
  TMemoryStream flux;
  auto f = Creer(flux, true);
  EXPECT_EQ(f->WriteStream(&source), 7);
  EXPECT_EQ(Hex(flux), "03000000AABBCC");
  flux.SetPosition(0);
  TMemoryStream destination;
  RemplirDepuisHex(destination, "11");
  destination.SetPosition(1);
  EXPECT_EQ(f->ReadStream(&destination), 7);
  EXPECT_EQ(Hex(destination), "11AABBCC");
  TMemoryStream vide;
  flux.SetSize(0);
  EXPECT_EQ(f->WriteStream(&vide), 4);
  EXPECT_EQ(Hex(flux), "00000000");
}

// Bytes of a recognisable pattern, written to AFlux as one size-prefixed block.
std::vector<uint8_t> EcrireGrandBloc(TMemoryStream& AFlux, int32_t ATaille) {
  std::vector<uint8_t> octets(static_cast<size_t>(ATaille));
  for (size_t i = 0; i < octets.size(); ++i) octets[i] = static_cast<uint8_t>(i * 31 + 7);
  TMemoryStream source;
  source.WriteBuffer(octets.data(), ATaille);
  EXPECT_EQ(Creer(AFlux, true)->WriteStream(&source), 4 + ATaille);
  return octets;
}

// A block larger than a copy piece, into a memory stream already holding
// bytes before and after the position: the block replaces what it covers
// and the stream ends where the longer of the two ends.
TEST_F(BinaryFormatter, GrandFluxReluDansUnFluxMemoire) {
  const int32_t taille = 200000;
  TMemoryStream flux;
  const std::vector<uint8_t> octets = EcrireGrandBloc(flux, taille);
  auto f = Creer(flux, true);
  for (const int64_t longueurAvant : {int64_t{3}, int64_t{300000}}) {
    SCOPED_TRACE(longueurAvant);
    flux.SetPosition(0);
    TMemoryStream destination;
    const std::vector<uint8_t> avant(static_cast<size_t>(longueurAvant), 0xEE);
    destination.WriteBuffer(avant.data(), static_cast<int32_t>(avant.size()));
    destination.SetPosition(2);
    EXPECT_EQ(f->ReadStream(&destination), 4 + taille);
    EXPECT_EQ(destination.GetPosition(), 2 + taille);
    EXPECT_EQ(destination.GetSize(), std::max<int64_t>(longueurAvant, 2 + taille));
    const std::vector<uint8_t> lus = destination.Octets();
    EXPECT_EQ(lus[0], 0xEE);
    EXPECT_EQ(lus[1], 0xEE);
    EXPECT_TRUE(std::equal(octets.begin(), octets.end(), lus.begin() + 2));
    if (longueurAvant > 2 + taille) {
      EXPECT_EQ(lus.back(), 0xEE);
    }
  }
  // Announced but missing: refused before anything is read.
  TMemoryStream court;
  auto g = Creer(court, false, false);
  g->WriteInteger(taille);
  court.SetPosition(0);
  TMemoryStream destination;
  EXPECT_EQ(g->ReadStream(&destination), -1);
}

// A large block read from a stream in memory into an empty one (a file of an
// agglomerated stream): the destination holds the block and stands at its
// end, the source goes on after it; a destination that takes nothing makes
// the read fail.
TEST_F(BinaryFormatter, GrandFluxReluDansUnFluxVide) {
  const int32_t taille = 150000;
  TMemoryStream flux;
  const std::vector<uint8_t> octets = EcrireGrandBloc(flux, taille);
  auto f = Creer(flux, true);
  f->WriteInteger(42);
  flux.SetPosition(0);
  TMemoryStream destination;
  EXPECT_EQ(f->ReadStream(&destination), 4 + taille);
  EXPECT_EQ(destination.GetPosition(), taille);
  EXPECT_EQ(destination.Octets(), octets);
  int32_t suite = 0;
  EXPECT_EQ(f->ReadInteger(suite), 8);
  EXPECT_EQ(suite, 42);
  flux.SetPosition(0);
  auto g = Creer(flux, true, false);
  TFluxPlein plein;
  EXPECT_EQ(g->ReadStream(&plein), -1);
  EXPECT_EQ(plein.GetSize(), 0);
}

// ------------------------------------------------ size-prefixed variant

TEST_F(BinaryFormatter, AvecTailleValeurDAutreTailleSautee) {
  TMemoryStream flux;
  auto f = Creer(flux, true, false);
  f->WriteBoolean(true);
  f->WriteInteger(1);
  flux.SetPosition(0);
  int32_t valeur = 9;
  EXPECT_EQ(f->ReadInteger(valeur), -1);
  EXPECT_EQ(valeur, 9);
  EXPECT_EQ(flux.GetPosition(), 5);
  EXPECT_EQ(f->ReadInteger(valeur), 8);
  EXPECT_EQ(valeur, 1);

  flux.SetPosition(0);
  auto g = Creer(flux, true);
  try {
    g->ReadInteger(valeur);
    FAIL() << "EReadError attendue";
  } catch (const EReadError& e) {
    EXPECT_EQ(e.Message(), u"Erreur de lecture du flux");
  }
}

TEST_F(BinaryFormatter, AvecTailleSautBorneParLaFin) {
  for (const char* hex : {"FFFFFF7F0102", "FFFFFFFF0102"}) {
    TMemoryStream flux;
    RemplirDepuisHex(flux, hex);
    auto f = Creer(flux, true, false);
    int32_t valeur = 0;
    EXPECT_EQ(f->ReadInteger(valeur), -1);
    EXPECT_LE(flux.GetPosition(), flux.GetSize());
    EXPECT_GE(flux.GetPosition(), 4);
  }
}

TEST_F(BinaryFormatter, AvecTailleFinDeSectionSansSection) {
  TMemoryStream flux;
  auto f = Creer(flux, true);
  EXPECT_EQ(f->EndWriteSection(), -1);
  EXPECT_EQ(f->EndReadSection(), -1);
  EXPECT_EQ(flux.GetSize(), 0);
}

TEST_F(BinaryFormatter, AvecTailleSectionsImbriquees) {
  TMemoryStream flux;
  auto f = Creer(flux, true);
  EXPECT_EQ(f->BeginWriteSection(u"Externe"), 0);
  EXPECT_EQ(f->WriteInteger(7), 8);
  EXPECT_EQ(f->WriteString(u"ab"), 6);
  EXPECT_EQ(f->BeginWriteSection(u"Interne"), 0);
  EXPECT_EQ(f->WriteBoolean(true), 5);
  EXPECT_EQ(f->EndWriteSection(), 9);
  EXPECT_EQ(f->WriteByte(3), 5);
  EXPECT_EQ(f->EndWriteSection(), 32);
  EXPECT_EQ(f->WriteByte(0xEE), 5);
  EXPECT_EQ(Hex(flux),
            "1C000000"                  // the outer section's size
            "0400000007000000"          // 7
            "020000006162"              // "ab"
            "05000000" "0100000001"     // the inner section: a Boolean
            "0100000003"                // 3
            "01000000EE");              // after the section

  flux.SetPosition(0);
  EXPECT_EQ(f->BeginReadSection(u"Externe"), 32);
  int32_t i = 0;
  Chaine s;
  Boolean b;
  uint8_t o = 0;
  EXPECT_EQ(f->ReadInteger(i), 8);
  EXPECT_EQ(f->ReadString(s), 6);
  EXPECT_EQ(f->BeginReadSection(u"Interne"), 9);
  EXPECT_EQ(f->ReadBoolean(b), 5);
  EXPECT_EQ(f->EndReadSection(), 0);
  EXPECT_EQ(f->ReadByte(o), 5);
  EXPECT_EQ(f->EndReadSection(), 0);
  EXPECT_EQ(flux.GetPosition(), 32);
  EXPECT_EQ(i, 7);
  EXPECT_EQ(s, u"ab");
  EXPECT_TRUE(b);
  EXPECT_EQ(o, 3);
  EXPECT_EQ(f->ReadByte(o), 5);
  EXPECT_EQ(o, 0xEE);
}

TEST_F(BinaryFormatter, AvecTailleSectionLueEnPartie) {
  TMemoryStream flux;
  auto f = Creer(flux, true);
  f->BeginWriteSection(u"S");
  f->WriteInteger(1);
  f->WriteInteger(2);
  f->EndWriteSection();
  f->WriteInteger(3);
  flux.SetPosition(0);
  int32_t i = 0;
  f->BeginReadSection(u"S");
  f->ReadInteger(i);
  f->EndReadSection();
  EXPECT_EQ(f->ReadInteger(i), 8);
  EXPECT_EQ(i, 3);
  // The buffers are reused for the next section at the same depth.
  flux.SetPosition(0);
  EXPECT_EQ(f->BeginReadSection(u"S"), 20);
  EXPECT_EQ(f->ReadInteger(i), 8);
  EXPECT_EQ(i, 1);
  EXPECT_EQ(f->EndReadSection(), 0);
}

TEST_F(BinaryFormatter, AvecTailleSectionTronquee) {
  TMemoryStream flux;
  RemplirDepuisHex(flux, "10000000 01020304");
  auto f = Creer(flux, true, false);
  EXPECT_EQ(f->BeginReadSection(u"S"), -1);
  EXPECT_EQ(f->EndReadSection(), -1);
}

TEST_F(BinaryFormatter, Interfaces) {
  TMemoryStream flux;
  TBinaryFormatter f(TEncoding::UTF8(), true, &flux, false, nullptr);
  IInterface* i = static_cast<IFormatter*>(&f);
  EXPECT_TRUE(Supports<IBinaryFormatter>(i));
  EXPECT_TRUE(Supports<IFormatterTypesSimples>(i));
  EXPECT_TRUE(Supports<IFormatter>(i));
  EXPECT_EQ(f.TaillePrefixeValeur(), 0);
  TBinaryFormatterWithSize g(TEncoding::UTF8(), true, &flux, false, nullptr);
  EXPECT_EQ(g.TaillePrefixeValeur(), 4);
  EXPECT_EQ(g.TailleSuffixeValeur(), 0);
}

TEST_F(BinaryFormatter, FluxPossedeLibereAvecLeFormatter) {
  auto f = std::make_unique<TBinaryFormatter>(TEncoding::UTF8(), true, nullptr, false, nullptr);
  ASSERT_NE(f->GetStream(), nullptr);
  f->WriteInteger(5);
  EXPECT_EQ(f->GetStream()->GetSize(), 4);
  auto* flux = new TMemoryStream;
  auto g = std::make_unique<TBinaryFormatter>(TEncoding::UTF8(), true, flux, true, nullptr);
  g.reset();  // frees the stream: the sanitizer reports a leak otherwise
}

}  // namespace

}  // namespace BinaryFormatterTest
