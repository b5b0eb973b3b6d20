#include "foundation/InfosGlobales.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "foundation/BinaryFormatter.h"
#include "foundation/tests/HexFlux.h"
#include "platform/Encodage.h"
#include "platform/Exceptions.h"
#include "platform/Texte.h"

namespace InfosGlobalesTest {

namespace {

constexpr TTypeInfo AvecAttributs(TTypeInfo AType, const TAttributType* AAttributs, int32_t ANombre) {
  AType.Attributs = AAttributs;
  AType.NombreAttributs = ANombre;
  return AType;
}

// Kinds and sizes the start-up entries do not cover.
inline constexpr TTypeInfo TypeInfo_ShortIntLocal = TypeInfoEntier<int8_t>(u"ShortIntLocal");
inline constexpr TTypeInfo TypeInfo_SmallIntLocal = TypeInfoEntier<int16_t>(u"SmallIntLocal");
inline constexpr TTypeInfo TypeInfo_EntierLocal = TypeInfoEntier<int32_t>(u"EntierLocal");
inline constexpr TTypeInfo TypeInfo_CardinalLocal = TypeInfoEntier<uint32_t>(u"CardinalLocal");
inline constexpr TTypeInfo TypeInfo_ByteLocal = TypeInfoEntier<uint8_t>(u"ByteLocal");
inline constexpr TTypeInfo TypeInfo_WordLocal = TypeInfoEntier<uint16_t>(u"WordLocal");
inline constexpr TTypeInfo TypeInfo_CaractereAnsi{
    .Kind = tkChar, .Nom = u"CaractereAnsi", .Taille = 1, .TypeOrdinal = otUByte, .Min = 0, .Max = 255};
inline constexpr TTypeInfo TypeInfo_CaractereLarge{
    .Kind = tkWChar, .Nom = u"CaractereLarge", .Taille = 2, .TypeOrdinal = otUWord, .Min = 0, .Max = 65535};
enum TypeCouleur : uint8_t { cRouge, cVert };
MK_TYPEINFO_ENUMERATION(TypeCouleur, u"cRouge", u"cVert");
// An enumeration of 300 values is held in 2 bytes.
inline constexpr TTypeInfo TypeInfo_GrandeEnumeration{
    .Kind = tkEnumeration, .Nom = u"GrandeEnumeration", .Taille = 2, .TypeOrdinal = otUWord, .Min = 0, .Max = 299};
inline constexpr TTypeInfo TypeInfo_PetitEnsemble{.Kind = tkSet, .Nom = u"PetitEnsemble", .Taille = 1, .Max = 7};
inline constexpr TTypeInfo TypeInfo_GrandEnsemble{.Kind = tkSet, .Nom = u"GrandEnsemble", .Taille = 4, .Max = 31};
inline constexpr TTypeInfo TypeInfo_ReelLocal = TypeInfoFlottant<double>(u"ReelLocal", ftDouble);
inline constexpr TTypeInfo TypeInfo_SingleLocal = TypeInfoFlottant<float>(u"SingleLocal", ftSingle);
inline constexpr TTypeInfo TypeInfo_ExtendedLocal = TypeInfoFlottant<Extended>(u"ExtendedLocal", ftExtended);
inline constexpr TTypeInfo TypeInfo_CurrencyLocal = TypeInfoFlottant<int64_t>(u"CurrencyLocal", ftCurr);
inline constexpr TTypeInfo TypeInfo_ShortString255{.Kind = tkString, .Nom = u"ShortString", .Taille = 256};
inline constexpr TTypeInfo TypeInfo_ShortString10{.Kind = tkString, .Nom = u"String[10]", .Taille = 11};
inline constexpr TTypeInfo TypeInfo_TexteLocal{
    .Kind = tkUString, .Nom = u"TexteLocal", .Taille = sizeof(Chaine), .Operations = OperationsValeur<Chaine>()};
inline constexpr TTypeInfo TypeInfo_Int64Local{.Kind = tkInt64, .Nom = u"Int64Local", .Taille = 8};
struct TypePoint {
  int32_t X;
  int32_t Y;
};
MK_TYPEINFO_RECORD(TypePoint, MK_CHAMP(TypePoint, X, &TypeInfo_Integer), MK_CHAMP(TypePoint, Y, &TypeInfo_Integer));

struct CasComparateur {
  const char* nom;
  const TTypeInfo* type;
  TComparateur_ attendu;
};

TEST(InfosGlobales, ComparateursEnregistresAuDemarrage) {
  const CasComparateur cas[] = {
      {"Cardinal", &TypeInfo_Cardinal, &TBaseComparer::ComparerCardinal},
      {"TDateTime", &TypeInfo_TDateTime, &TBaseComparer::ComparerDate},
      {"Boolean", &TypeInfo_Boolean, &TBaseComparer::ComparerBoolean},
      {"Integer", &TypeInfo_Integer, &TBaseComparer::ComparerInteger},
      {"Double", &TypeInfo_Double, &TBaseComparer::ComparerReal},
      {"Word", &TypeInfo_Word, &TBaseComparer::ComparerWord},
      {"Char", &TypeInfo_Char, &TBaseComparer::ComparerChar},
      {"AnsiChar", &TypeInfo_AnsiChar, &TBaseComparer::ComparerAnsiChar},
      {"Int64", &TypeInfo_Int64, &TBaseComparer::ComparerInt64},
      {"TGUID", &TypeInfo_TGUID, &TBaseComparer::ComparerTGUID},
      // The string type has no entry: its kind gives the case-insensitive rule.
      {"string", &TypeInfo_String, &TBaseComparer::ComparerTexte},
  };
  for (const auto& c : cas) EXPECT_EQ(TInfosGlobalesComparateurs::GetInfo(c.type, c.type->Taille), c.attendu) << c.nom;
}

TEST(InfosGlobales, ComparateursParGenre) {
  const CasComparateur cas[] = {
      {"entier 1 octet", &TypeInfo_ShortIntLocal, &TBaseComparer::ComparerByte},
      {"entier 2 octets", &TypeInfo_SmallIntLocal, &TBaseComparer::ComparerWord},
      {"entier 4 octets", &TypeInfo_EntierLocal, &TBaseComparer::ComparerInteger},
      {"cardinal sans entree", &TypeInfo_CardinalLocal, &TBaseComparer::ComparerInteger},
      {"caractere 1 octet", &TypeInfo_CaractereAnsi, &TBaseComparer::ComparerAnsiChar},
      {"caractere large", &TypeInfo_CaractereLarge, nullptr},
      {"enumeration 1 octet", &TypeInfo_TypeCouleur, &TBaseComparer::ComparerByte},
      {"enumeration de 300 valeurs", &TypeInfo_GrandeEnumeration, nullptr},
      {"ensemble 1 octet", &TypeInfo_PetitEnsemble, &TBaseComparer::ComparerByte},
      {"ensemble 4 octets", &TypeInfo_GrandEnsemble, nullptr},
      {"reel", &TypeInfo_ReelLocal, &TBaseComparer::ComparerReal},
      {"Currency", &TypeInfo_CurrencyLocal, &TBaseComparer::ComparerInt64},
      {"chaine courte 255", &TypeInfo_ShortString255, &TBaseComparer::ComparerShortTexte},
      {"chaine courte 10", &TypeInfo_ShortString10, ComparateurShortTexte(10)},
      {"classe", &TypeInfo_TObject, &TBaseComparer::ComparerTObject},
      {"texte", &TypeInfo_TexteLocal, &TBaseComparer::ComparerTexte},
      {"WideString", &TypeInfo_WideString, nullptr},
      {"Int64 sans entree", &TypeInfo_Int64Local, nullptr},
      {"record", &TypeInfo_TypePoint, nullptr},
      {"reference de classe", &TypeInfo_TClass, nullptr},
  };
  for (const auto& c : cas) EXPECT_EQ(TInfosGlobalesComparateurs::GetInfo(c.type, c.type->Taille), c.attendu) << c.nom;
  EXPECT_EQ(TInfosGlobalesComparateurs::GetInfo(nullptr, 4), nullptr);
}

TEST(InfosGlobales, ComparateursReelsDAutresTailles) {
  // Single and Extended compare with the double rule, on their own bytes.
  const TComparateur_ single = TInfosGlobalesComparateurs::GetInfo(&TypeInfo_SingleLocal, 4);
  ASSERT_NE(single, nullptr);
  const float a = 1.5f, b = 2.5f;
  EXPECT_EQ(single(&a, &b), -1);
  EXPECT_EQ(single(&a, &a), 0);
  const TComparateur_ extended = TInfosGlobalesComparateurs::GetInfo(&TypeInfo_ExtendedLocal, sizeof(Extended));
  ASSERT_NE(extended, nullptr);
  const Extended c = 3.0L, d = 1.0L;
  EXPECT_EQ(extended(&c, &d), 1);
}

struct CasSerialiseur {
  const char* nom;
  const TTypeInfo* type;
  TSerialiseur_ attendu;
};

TEST(InfosGlobales, Serialiseurs) {
  const CasSerialiseur cas[] = {
      {"Cardinal", &TypeInfo_Cardinal, &TBaseSerialiseur::SerialiserCardinal},
      {"TDateTime", &TypeInfo_TDateTime, &TBaseSerialiseur::SerialiserTDateTime},
      {"Boolean", &TypeInfo_Boolean, &TBaseSerialiseur::SerialiserBool},
      {"Integer", &TypeInfo_Integer, &TBaseSerialiseur::SerialiserInteger},
      {"Double", &TypeInfo_Double, &TBaseSerialiseur::SerialiserReal},
      {"Word", &TypeInfo_Word, &TBaseSerialiseur::SerialiserWord},
      {"Char", &TypeInfo_Char, &TBaseSerialiseur::SerialiserChar},
      {"string", &TypeInfo_String, &TBaseSerialiseur::SerialiserString},
      {"entier 4 octets", &TypeInfo_CardinalLocal, &TBaseSerialiseur::SerialiserInteger},
      // Every integer kind travels in SerialiserInteger's 4 bytes, widened.
      {"entier signe 1 octet", &TypeInfo_ShortIntLocal, SerialiseurInteger(1, true)},
      {"entier 1 octet", &TypeInfo_ByteLocal, SerialiseurInteger(1, false)},
      {"entier signe 2 octets", &TypeInfo_SmallIntLocal, SerialiseurInteger(2, true)},
      {"entier 2 octets", &TypeInfo_WordLocal, SerialiseurInteger(2, false)},
      {"ShortInt sans entree", &TypeInfo_ShortInt, SerialiseurInteger(1, true)},
      {"Byte sans entree", &TypeInfo_Byte, SerialiseurInteger(1, false)},
      {"SmallInt sans entree", &TypeInfo_SmallInt, SerialiseurInteger(2, true)},
      {"caractere 1 octet", &TypeInfo_CaractereAnsi, &TBaseSerialiseur::SerialiserByte},
      {"AnsiChar sans entree", &TypeInfo_AnsiChar, &TBaseSerialiseur::SerialiserByte},
      {"enumeration", &TypeInfo_TypeCouleur, nullptr},
      {"ensemble", &TypeInfo_PetitEnsemble, nullptr},
      {"reel", &TypeInfo_ReelLocal, &TBaseSerialiseur::SerialiserReal},
      {"Single", &TypeInfo_SingleLocal, &TBaseSerialiseur::SerialiserSingle},
      {"Extended", &TypeInfo_ExtendedLocal, &TBaseSerialiseur::SerialiserExtended},
      {"Currency", &TypeInfo_CurrencyLocal, &TBaseSerialiseur::SerialiserInt64},
      {"chaine courte 255", &TypeInfo_ShortString255, &TBaseSerialiseur::SerialiserShortString},
      {"chaine courte 10", &TypeInfo_ShortString10, SerialiseurShortString(10)},
      {"texte", &TypeInfo_TexteLocal, &TBaseSerialiseur::SerialiserString},
      {"classe", &TypeInfo_TObject, nullptr},
      {"TGUID", &TypeInfo_TGUID, nullptr},
      {"Int64", &TypeInfo_Int64, nullptr},
  };
  for (const auto& c : cas) EXPECT_EQ(TInfosGlobalesSerialiseurs::GetInfo(c.type, c.type->Taille), c.attendu) << c.nom;
  EXPECT_EQ(TInfosGlobalesSerialiseurs::GetInfo(nullptr, 4), nullptr);
}

// An integer field of the integer kind, through the serializer the registry
// gives its type: written as 4 bytes, read back into its own width.
struct CasEntierSurQuatreOctets {
  const char* nom;
  const TTypeInfo* type;
  int32_t valeur;  // the field's value
  const char* octets;
};

TEST(InfosGlobales, EntiersEtroitsEcritsSurQuatreOctets) {
  const CasEntierSurQuatreOctets cas[] = {
      {"ShortInt -1", &TypeInfo_ShortInt, -1, "FFFFFFFF"},
      {"ShortInt -128", &TypeInfo_ShortInt, -128, "80FFFFFF"},
      {"Byte 255", &TypeInfo_Byte, 255, "FF000000"},
      {"entier 2 octets 65535", &TypeInfo_WordLocal, 65535, "FFFF0000"},
      {"SmallInt -2", &TypeInfo_SmallInt, -2, "FEFFFFFF"},
      {"SmallInt 32767", &TypeInfo_SmallInt, 32767, "FF7F0000"},
      // Word has its own start-up entry, the Word pair: 2 bytes.
      {"Word 65535", &TypeInfo_Word, 65535, "FFFF"},
  };
  for (const CasEntierSurQuatreOctets& c : cas) {
    const TSerialiseur_ serialiseur = TInfosGlobalesSerialiseurs::GetInfo(c.type, c.type->Taille);
    ASSERT_NE(serialiseur, nullptr) << c.nom;
    uint8_t champ[4] = {};
    EcrireOrdinal(champ, *c.type, c.valeur);
    TMemoryStream flux;
    TBinaryFormatter f(TEncoding::UTF8(), true, &flux, false, nullptr);
    EXPECT_EQ(serialiseur(false, champ, &f), static_cast<int32_t>(std::strlen(c.octets) / 2)) << c.nom;
    EXPECT_EQ(Hex(flux), c.octets) << c.nom;
    // Read back into a field whose bytes past its width must stay as they are.
    uint8_t relu[4] = {0xAA, 0xAA, 0xAA, 0xAA};
    RemplirDepuisHex(flux, c.octets);
    serialiseur(true, relu, &f);
    EXPECT_EQ(LireOrdinal(relu, *c.type), c.valeur) << c.nom;
    for (int32_t i = c.type->Taille; i < 4; ++i) EXPECT_EQ(relu[i], 0xAA) << c.nom << " octet " << i;
  }
}

TEST(InfosGlobales, EntierLuHorsDuChampRefuse) {
  const CasEntierSurQuatreOctets cas[] = {
      {"ShortInt 128", &TypeInfo_ShortInt, 128, "80000000"},
      {"ShortInt -129", &TypeInfo_ShortInt, -129, "7FFFFFFF"},
      {"Byte 256", &TypeInfo_Byte, 256, "00010000"},
      {"Byte -1", &TypeInfo_Byte, -1, "FFFFFFFF"},
      {"entier 2 octets 65536", &TypeInfo_WordLocal, 65536, "00000100"},
      {"entier 2 octets -1", &TypeInfo_WordLocal, -1, "FFFFFFFF"},
      {"SmallInt 32768", &TypeInfo_SmallInt, 32768, "00800000"},
      {"SmallInt -32769", &TypeInfo_SmallInt, -32769, "FF7FFFFF"},
  };
  for (const CasEntierSurQuatreOctets& c : cas) {
    const TSerialiseur_ serialiseur = TInfosGlobalesSerialiseurs::GetInfo(c.type, c.type->Taille);
    ASSERT_NE(serialiseur, nullptr) << c.nom;
    TMemoryStream flux;
    RemplirDepuisHex(flux, c.octets);
    TBinaryFormatter f(TEncoding::UTF8(), true, &flux, false, nullptr);
    uint8_t champ[4] = {0x11, 0x22, 0x33, 0x44};
    try {
      serialiseur(true, champ, &f);
      ADD_FAILURE() << c.nom << ": lu sans erreur";
    } catch (const EReadError& e) {
      EXPECT_EQ(VersUtf8(e.Message()), "Valeur hors limites \"" + std::to_string(c.valeur) + "\".") << c.nom;
    }
    // The field keeps its value.
    EXPECT_EQ(champ[0], 0x11) << c.nom;
    EXPECT_EQ(champ[1], 0x22) << c.nom;
  }
}

TEST(InfosGlobales, TexteSansAttributAucun) {
  for (const TTypeInfo* type : {&TypeInfo_Integer, &TypeInfo_String, &TypeInfo_TypePoint, &TypeInfo_TGUID})
    EXPECT_EQ(TInfosGlobalesStringRepr::GetInfo(type, type->Taille), nullptr) << std::string(VersUtf8(type->Nom));
  EXPECT_EQ(TInfosGlobalesStringRepr::GetInfo(nullptr, 0), nullptr);
}

// Declaration classes that count how often their behaviour is asked for.
int gAppelsComparateur = 0;
int gAppelsSerialiseur = 0;
int gAppelsComparateurNul = 0;

int32_t ComparerInverse(const void* A, const void* B) { return TBaseComparer::ComparerInteger(B, A); }

class TComparerCompte : public TComparerDecl {
 public:
  TComparateur_ GetComparateur() const override {
    ++gAppelsComparateur;
    return &ComparerInverse;
  }
};

class TComparerNul : public TComparerDecl {
 public:
  TComparateur_ GetComparateur() const override {
    ++gAppelsComparateurNul;
    return nullptr;
  }
};

class TSerializerCompte : public TSerializerDecl {
 public:
  TSerialiseur_ GetSerialiseur() const override {
    ++gAppelsSerialiseur;
    return &TBaseSerialiseur::SerialiserLongWord;
  }
};

class TStringReprCode : public TStringReprDecl {
 public:
  void ToStringRepr(const void* AContenu, Chaine& AText) const override {
    AText = u"C" + Chaine(1, static_cast<Char>(u'0' + *static_cast<const int32_t*>(AContenu)));
  }
};

inline constexpr TAttributType TypeCode_Attributs[] = {
    AttributDefaultComparer<TComparerCompte>(), AttributDefaultSerializer<TSerializerCompte>(),
    AttributDefaultStringRepr<TStringReprCode>(),
    // Only the first attribute of a class counts.
    AttributDefaultComparer<TComparerNul>()};
inline constexpr TTypeInfo TypeInfo_TypeCode =
    AvecAttributs(TypeInfoEntier<int32_t>(u"TypeCode"), TypeCode_Attributs, 4);

inline constexpr TAttributType TypeSansComparateur_Attributs[] = {AttributDefaultComparer<TComparerNul>()};
inline constexpr TTypeInfo TypeInfo_TypeSansComparateur =
    AvecAttributs(TypeInfoEntier<int32_t>(u"TypeSansComparateur"), TypeSansComparateur_Attributs, 1);

TEST(InfosGlobales, AttributDuTypeAvantLesRegles) {
  EXPECT_EQ(TInfosGlobalesComparateurs::GetInfo(&TypeInfo_TypeCode, 4), &ComparerInverse);
  EXPECT_EQ(TInfosGlobalesSerialiseurs::GetInfo(&TypeInfo_TypeCode, 4), &TBaseSerialiseur::SerialiserLongWord);
  const TClassStringReprDecl texte = TInfosGlobalesStringRepr::GetInfo(&TypeInfo_TypeCode, 4);
  EXPECT_EQ(texte, &ClasseDecl<TStringReprCode>);
  const int32_t valeur = 7;
  Chaine t;
  texte->ToStringRepr(&valeur, t);
  EXPECT_EQ(t, u"C7");
  EXPECT_EQ(gAppelsComparateurNul, 0);
}

TEST(InfosGlobales, SecondeDemandeDepuisLeCache) {
  const int comparateurs = gAppelsComparateur;
  const int serialiseurs = gAppelsSerialiseur;
  const int nuls = gAppelsComparateurNul;
  for (int i = 0; i < 3; ++i) {
    EXPECT_EQ(TInfosGlobalesComparateurs::GetInfo(&TypeInfo_TypeCode, 4), &ComparerInverse);
    EXPECT_EQ(TInfosGlobalesSerialiseurs::GetInfo(&TypeInfo_TypeCode, 4), &TBaseSerialiseur::SerialiserLongWord);
    // A nil answer is cached too.
    EXPECT_EQ(TInfosGlobalesComparateurs::GetInfo(&TypeInfo_TypeSansComparateur, 4), nullptr);
  }
  EXPECT_LE(gAppelsComparateur - comparateurs, 1);
  EXPECT_LE(gAppelsSerialiseur - serialiseurs, 1);
  EXPECT_EQ(gAppelsComparateurNul - nuls, 1);
}

TEST(InfosGlobales, FinaliserPuisRecreer) {
  EXPECT_EQ(TInfosGlobalesComparateurs::GetInfo(&TypeInfo_TypeSansComparateur, 4), nullptr);
  const int nuls = gAppelsComparateurNul;
  TInfosGlobalesComparateurs::Finaliser();
  // A new dictionary holds the start-up entries again and computes the rest anew.
  EXPECT_EQ(TInfosGlobalesComparateurs::GetInfo(&TypeInfo_Cardinal, 4), &TBaseComparer::ComparerCardinal);
  EXPECT_EQ(TInfosGlobalesComparateurs::GetInfo(&TypeInfo_TypeSansComparateur, 4), nullptr);
  EXPECT_EQ(gAppelsComparateurNul - nuls, 1);
}

}  // namespace

}  // namespace InfosGlobalesTest
