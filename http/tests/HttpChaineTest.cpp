#include "http/HttpChaine.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "foundation/Domaine.h"
#include "platform/DateHeure.h"
#include "platform/Exceptions.h"
#include "platform/ParametresFormat.h"
#include "platform/TypeInfo.h"

namespace HttpChaineTest {

// ------------------------------------------------------------------ fields

struct CasDecodage {
  Chaine texte;
  Chaine separateur;
  Chaine champ;
  Chaine reste;
};

const CasDecodage kDecodages[] = {
    {u"a;b;c", u";", u"a", u"b;c"},
    {u"a;b;c", u"|", u"a;b;c", u""},
    {u"", u";", u"", u""},
    {u";x", u";", u"", u"x"},
    {u"x;", u";", u"x", u""},
    {u"ab||cd||ef", u"||", u"ab", u"cd||ef"},
    {u"a;b", u"", u"a;b", u""},
};

TEST(HttpChaine, DecodageInformation) {
  for (const auto& c : kDecodages) {
    Chaine texte = c.texte;
    EXPECT_EQ(_THttpChaine::DecodageInformation(texte, c.separateur), c.champ) << VersUtf8(c.texte);
    EXPECT_EQ(texte, c.reste) << VersUtf8(c.texte);
  }
}

struct CasDecodageNombre {
  Chaine texte;
  bool lu;
  int64_t valeur;  // the value after the call; 99 stands for "unchanged"
  Chaine reste;
};

const CasDecodageNombre kDecodagesEntiers[] = {
    {u"12;x", true, 12, u"x"},   {u"-7", true, -7, u""},      {u"a;b", false, 99, u"b"},
    {u"7x;1", false, 99, u"1"},  {u";1", false, 99, u"1"},    {u"2147483648;", false, 99, u""},
};

const CasDecodageNombre kDecodagesCardinaux[] = {
    {u"-5;1", false, 99, u"1"},  {u"7x", false, 99, u""},     {u"7;12", true, 7, u"12"},
    {u"0", true, 0, u""},        {u"2147483647", true, 2147483647, u""},
};

TEST(HttpChaine, DecoderIntegerEtCardinal) {
  for (const auto& c : kDecodagesEntiers) {
    Chaine texte = c.texte;
    int32_t valeur = 99;
    EXPECT_EQ(_THttpChaine::DecoderInteger(texte, u";", valeur), c.lu) << VersUtf8(c.texte);
    EXPECT_EQ(valeur, c.valeur) << VersUtf8(c.texte);
    EXPECT_EQ(texte, c.reste) << VersUtf8(c.texte);
  }
  for (const auto& c : kDecodagesCardinaux) {
    Chaine texte = c.texte;
    uint32_t valeur = 99;
    EXPECT_EQ(_THttpChaine::DecoderCardinal(texte, u";", valeur), c.lu) << VersUtf8(c.texte);
    EXPECT_EQ(valeur, c.valeur) << VersUtf8(c.texte);
    EXPECT_EQ(texte, c.reste) << VersUtf8(c.texte);
  }
}

TEST(HttpChaine, DecoderString) {
  Chaine texte = u"12n3n";
  Chaine valeur;
  EXPECT_TRUE(_THttpChaine::DecoderString(texte, u"n", valeur));
  EXPECT_EQ(valeur, u"12");
  EXPECT_TRUE(_THttpChaine::DecoderString(texte, u"n", valeur));
  EXPECT_EQ(valeur, u"3");
  EXPECT_EQ(texte, u"");
  EXPECT_TRUE(_THttpChaine::DecoderString(texte, u"n", valeur));
  EXPECT_EQ(valeur, u"");
}

// ------------------------------------------------------- booleans and sets

TEST(HttpChaine, Booleens) {
  const struct {
    Chaine texte;
    bool attendu;
  } cas[] = {{u"true", true},  {u"True", true},  {u"TRUE", true},    {u"tRuE", true}, {u"1", true},
             {u"yes", false},  {u"0", false},    {u"", false},       {u" true", false}, {u"true ", false},
             {u"2", false},    {u"-1", false},   {u"false", false}};
  for (const auto& c : cas) EXPECT_EQ(_THttpChaine::StringToBoolean(c.texte), c.attendu) << VersUtf8(c.texte);
  EXPECT_EQ(_THttpChaine::BooleanToString(true), u"true");
  EXPECT_EQ(_THttpChaine::BooleanToString(false), u"false");
}

TEST(HttpChaine, TypeEnsembleToString) {
  const TypeEnsembleHttp ensemble{0, 1, 3, 87};
  const struct {
    int32_t nombre;
    Chaine attendu;
  } cas[] = {{0, u""}, {-1, u""}, {5, u"10100"}, {3, u"101"}};
  for (const auto& c : cas) EXPECT_EQ(_THttpChaine::TypeEnsembleToString(ensemble, c.nombre), c.attendu);
  // Element 0 is never written.
  EXPECT_EQ(_THttpChaine::TypeEnsembleToString(TypeEnsembleHttp{0}, 3), u"000");
  // Position 87 is the last element; beyond it only "0".
  const Chaine long90 = _THttpChaine::TypeEnsembleToString(ensemble, 90);
  ASSERT_EQ(long90.size(), 90u);
  EXPECT_EQ(long90.substr(0, 4), u"1010");
  EXPECT_EQ(long90.substr(4, 82), Chaine(82, u'0'));
  EXPECT_EQ(long90.substr(86), u"1000");
}

TEST(HttpChaine, StringToTypeEnsemble) {
  const struct {
    Chaine texte;
    int32_t nombre;
    TypeEnsembleHttp attendu;
  } cas[] = {
      {u"1011", 3, TypeEnsembleHttp{1, 3}},
      {u"11", 5, TypeEnsembleHttp{1, 2}},
      {u"1x21", 4, TypeEnsembleHttp{1, 4}},
      {u"", 4, TypeEnsembleHttp{}},
      {u"111", 0, TypeEnsembleHttp{}},
      {Chaine(86, u'0') + u"11", 88, TypeEnsembleHttp{87}},
  };
  for (const auto& c : cas) {
    // The set is emptied first.
    TypeEnsembleHttp ensemble{0, 2, 50};
    _THttpChaine::StringToTypeEnsemble(c.texte, c.nombre, ensemble);
    EXPECT_TRUE(ensemble == c.attendu) << VersUtf8(c.texte);
  }
}

TEST(HttpChaine, TypeChampsDeBitsToString) {
  EXPECT_EQ(_THttpChaine::TypeChampsDeBitsToString({Boolean(true), Boolean(false), Boolean(true)}), u"101");
  EXPECT_EQ(_THttpChaine::TypeChampsDeBitsToString({Boolean::DepuisOctet(2), Boolean(false)}), u"10");
  EXPECT_EQ(_THttpChaine::TypeChampsDeBitsToString(TOpenArray<Boolean>()), u"");
  const std::vector<Boolean> bits(5, Boolean(false));
  EXPECT_EQ(_THttpChaine::TypeChampsDeBitsToString(bits), u"00000");
}

using TypeEnsembleEssai0A31 = TEnsemble<uint8_t, 0, 31>;
MK_TYPEINFO_ENSEMBLE(TypeEnsembleEssai0A31, nullptr);
using TypeEnsembleEssai8A15 = TEnsemble<uint8_t, 8, 15>;
MK_TYPEINFO_ENSEMBLE(TypeEnsembleEssai8A15, nullptr);
using TypeEnsembleEssai5A20 = TEnsemble<uint8_t, 5, 20>;
MK_TYPEINFO_ENSEMBLE(TypeEnsembleEssai5A20, nullptr);
MK_TYPEINFO_ENSEMBLE(TypeEnsembleHttp, nullptr);

TEST(HttpChaine, SetOfToString) {
  // Bytes 03 00 00 80.
  const TypeEnsembleEssai0A31 zeroATrenteEtUn{0, 1, 31};
  EXPECT_EQ(_THttpChaine::SetOfToString(&zeroATrenteEtUn, &TypeInfo_TypeEnsembleEssai0A31), u"2147483651");
  const TypeEnsembleEssai0A31 vide;
  EXPECT_EQ(_THttpChaine::SetOfToString(&vide, &TypeInfo_TypeEnsembleEssai0A31), u"0");
  // One byte, that of element 8: 8, 9 and 15 are its bits 0, 1 and 7 (83).
  const TypeEnsembleEssai8A15 huitAQuinze{8, 9, 15};
  EXPECT_EQ(_THttpChaine::SetOfToString(&huitAQuinze, &TypeInfo_TypeEnsembleEssai8A15), u"131");
  // Bytes 0 to 2: element 5 is bit 5 of byte 0, element 20 bit 4 of byte 2
  // (20 00 10).
  const TypeEnsembleEssai5A20 cinqAVingt{5, 20};
  EXPECT_EQ(_THttpChaine::SetOfToString(&cinqAVingt, &TypeInfo_TypeEnsembleEssai5A20), u"1048608");
  // Eleven bytes: element 87 alone is 2 to the 87th.
  const TypeEnsembleHttp grand{87};
  EXPECT_EQ(_THttpChaine::SetOfToString(&grand, &TypeInfo_TypeEnsembleHttp), u"154742504910672534362390528");
  // Not a set.
  const int32_t entier = 5;
  EXPECT_EQ(_THttpChaine::SetOfToString(&entier, &TypeInfo_Integer), u"");
  EXPECT_EQ(_THttpChaine::SetOfToString(&entier, nullptr), u"");
}

// --------------------------------------------------------------- week sets

TEST(HttpChaine, DomainesEnTexte) {
  TypeDomaine domaine;
  domaine.Inclure(1);
  domaine.Inclure(2);
  domaine.Inclure(52);
  domaine.Inclure(53);
  const Chaine texte = _THttpChaine::TypeDomaineToString(domaine);
  EXPECT_EQ(texte, u"11" + Chaine(49, u'0') + u"1");
  EXPECT_EQ(_THttpChaine::TypeDomaineToString(DomaineVide), Chaine(52, u'0'));
  EXPECT_EQ(_THttpChaine::TypeDomaineToString(DomaineComplet), Chaine(52, u'1'));

  TypeDomaine unEtTrois;
  unEtTrois.Inclure(1);
  unEtTrois.Inclure(3);
  EXPECT_TRUE(_THttpChaine::StringToTypeDomaine(u"101") == unEtTrois);
  EXPECT_TRUE(_THttpChaine::StringToTypeDomaine(u"1x1") == unEtTrois);
  EXPECT_TRUE(_THttpChaine::StringToTypeDomaine(u"") == DomaineVide);
  // Beyond week 52 nothing is read.
  EXPECT_EQ(_THttpChaine::StringToTypeDomaine(Chaine(60, u'1')).Image(), DomaineComplet.Image());
  EXPECT_EQ(_THttpChaine::StringToTypeDomaine(texte).Image(), TypeDomaine::DepuisImage(0x0010000000000006ull).Image());
}

TEST(HttpChaine, DomainesEnTexteCourt) {
  TypeDomaine domaine;
  for (uint8_t semaine : {1, 2, 3, 5}) domaine.Inclure(semaine);
  EXPECT_EQ(_THttpChaine::TypeDomaineToStringCourte(domaine), u"[1..3,5]");
  EXPECT_EQ(_THttpChaine::TypeDomaineToStringCourte(DomaineVide), u"[]");
  EXPECT_EQ(_THttpChaine::StringCourteToTypeDomaine(u"[1..3,5]").Image(), 0x2Eull);
  // A text read in part gives no week at all.
  EXPECT_EQ(_THttpChaine::StringCourteToTypeDomaine(u"[1,x]").Image(), 0ull);
  EXPECT_EQ(_THttpChaine::StringCourteToTypeDomaine(u"1,2").Image(), 0ull);
  EXPECT_EQ(_THttpChaine::StringCourteToTypeDomaine(u"").Image(), 0ull);
}

// ----------------------------------------------------------------- numbers

TEST(HttpChaine, Entiers) {
  const struct {
    Chaine texte;
    uint32_t cardinal;
    int32_t entier;
  } cas[] = {
      {u"42", 42, 42},
      {u"4294967297", 1, 1},
      {u"-1", 0, -1},
      {u"4294967295", 4294967295u, -1},
      {u"2147483648", 2147483648u, INT32_MIN},
      {u"-5", 0, -5},
      {u"abc", 0, 0},
      {u"", 0, 0},
      {u"7x", 0, 0},
      {u"99999999999999999999", 0, 0},
  };
  for (const auto& c : cas) {
    EXPECT_EQ(_THttpChaine::StringToCardinal(c.texte), c.cardinal) << VersUtf8(c.texte);
    EXPECT_EQ(_THttpChaine::StringToInteger(c.texte), c.entier) << VersUtf8(c.texte);
  }

  EXPECT_EQ(_THttpChaine::CardinalToString(7, 3), u"007");
  EXPECT_EQ(_THttpChaine::CardinalToString(1234, 3), u"1234");
  EXPECT_EQ(_THttpChaine::CardinalToString(7, 0), u"7");
  EXPECT_EQ(_THttpChaine::CardinalToString(4294967295u, 0), u"4294967295");
  EXPECT_EQ(_THttpChaine::IntegerToString(-5, 3), u"0-5");
  EXPECT_EQ(_THttpChaine::IntegerToString(5, 3), u"005");
  EXPECT_EQ(_THttpChaine::IntegerToString(-5, 0), u"-5");
  EXPECT_EQ(_THttpChaine::IntegerToString(-123, 3), u"-123");
}

TEST(HttpChaine, Reels) {
  const struct {
    double valeur;
    Chaine texte;
  } ecritures[] = {
      {0, u"0"},          {0.1, u"0,1"},      {1.5, u"1,5"},         {-2.25, u"-2,25"},
      {100, u"100"},      {1.0 / 3, u"0,333333333333333"},           {1e20, u"1E20"},
      {12.5e-6, u"1,25E-5"},
  };
  for (const auto& c : ecritures) EXPECT_EQ(_THttpChaine::DoubleToString(c.valeur), c.texte) << c.valeur;

  const struct {
    Chaine texte;
    double valeur;
  } lectures[] = {{u"1,5", 1.5}, {u"-2,25", -2.25}, {u"12", 12}, {u"1.5", 0}, {u"", 0}, {u"abc", 0}};
  for (const auto& c : lectures) EXPECT_EQ(_THttpChaine::StringToDouble(c.texte), c.valeur) << VersUtf8(c.texte);

  EXPECT_EQ(_THttpChaine::FormaterNombre(u"1.5"), u"1,5");
  EXPECT_EQ(_THttpChaine::FormaterNombre(u"1.000,5"), u"1,000,5");
  TFormatSettings& parametres = FormatSettings();
  const Char separateur = parametres.DecimalSeparator;
  parametres.DecimalSeparator = u'.';
  EXPECT_EQ(_THttpChaine::FormaterNombre(u"1,5"), u"1.5");
  // The exchange keeps its comma whatever the program's settings.
  EXPECT_EQ(_THttpChaine::DoubleToString(1.5), u"1,5");
  EXPECT_EQ(_THttpChaine::StringToDouble(u"1,5"), 1.5);
  parametres.DecimalSeparator = separateur;
}

// ----------------------------------------------------------------- colours

TEST(HttpChaine, Couleurs) {
  const struct {
    TColor couleur;
    Chaine texte;
  } cas[] = {{0x0000FF, u"#FF0000"}, {0xFF0000, u"#0000FF"}, {0x00FF00, u"#00FF00"},
             {0x563412, u"#123456"}, {0, u"#000000"},        {0xFFFFFF, u"#FFFFFF"}};
  for (const auto& c : cas) {
    EXPECT_EQ(_THttpChaine::TColorToString(c.couleur), c.texte) << c.couleur;
    EXPECT_EQ(_THttpChaine::StringToTColor(c.texte), c.couleur) << VersUtf8(c.texte);
  }
  // The high byte of a system colour is not written.
  EXPECT_EQ(_THttpChaine::TColorToString(0x1FFFFFFF), u"#FFFFFF");
  EXPECT_EQ(_THttpChaine::StringToTColor(u"#abcdef"), 0xEFCDAB);
  EXPECT_EQ(_THttpChaine::StringToTColor(u"123456"), 0x563412);
}

TEST(HttpChaine, CouleurIllisible) {
  for (const Chaine texte : {u"", u"#", u"#FF00", u"#FF00001", u"#GG0000", u"##FF0000", u"#FF 000", u"#-FFFFF",
                             u"#$FFFFF", u"red"}) {
    try {
      _THttpChaine::StringToTColor(texte);
      ADD_FAILURE() << "lu : " << VersUtf8(texte);
    } catch (const EConvertError& e) {
      EXPECT_NE(e.Message().find(u"'" + texte + u"'"), Chaine::npos) << VersUtf8(e.Message());
    }
  }
}

// ------------------------------------------------------------------- dates

// Before 1899-12-30 the day counts towards zero and the time of day is the
// fraction's absolute value.
TDateTime DateHeureEssai(int AAnnee, int AMois, int AJour, int AHeure, int AMinute, int ASeconde, int AMilli = 0) {
  const TDateTime date = EncodeDate(AAnnee, AMois, AJour);
  const TDateTime heure = EncodeTime(AHeure, AMinute, ASeconde, AMilli);
  return date < 0 ? date - heure : date + heure;
}

TEST(HttpChaine, TDateTimeToString) {
  const struct {
    bool avecHeure;
    TDateTime date;
    Chaine texte;
  } cas[] = {
      {true, 40973.0, u"05/03/2012"},
      {true, DateHeureEssai(2012, 3, 5, 14, 7, 9), u"05/03/2012 14:07:09"},
      {false, DateHeureEssai(2012, 3, 5, 14, 7, 9), u"05/03/2012"},
      {true, DateHeureEssai(2012, 3, 5, 0, 0, 0, 400), u"05/03/2012"},
      {true, DateHeureEssai(2012, 12, 25, 0, 0, 1), u"25/12/2012 00:00:01"},
      {true, DateHeureEssai(999, 1, 2, 23, 59, 59), u"02/01/0999 23:59:59"},
  };
  for (const auto& c : cas) EXPECT_EQ(_THttpChaine::TDateTimeToString(c.avecHeure, c.date), c.texte);
  // The date separator of the program does not change the exchange's.
  TFormatSettings& parametres = FormatSettings();
  const Char separateur = parametres.DateSeparator;
  parametres.DateSeparator = u'-';
  EXPECT_EQ(_THttpChaine::TDateTimeToString(false, 40973.0), u"05/03/2012");
  parametres.DateSeparator = separateur;
}

TEST(HttpChaine, StringToTDateTime) {
  const struct {
    Chaine texte;
    bool avecHeure;
    TDateTime attendu;
  } cas[] = {
      // 5 March 2012 is day 40973; 14:07 is 847 minutes of 1440.
      {u"05.03.2012 14:07", true, 40973.0 + 847.0 / 1440.0},
      {u"05/03/2012 14:07:09", true, DateHeureEssai(2012, 3, 5, 14, 7, 9)},
      {u"05/03/2012 14:07:09", false, 40973.0},
      {u"5.3/2012", false, 40973.0},
      {u"05.03.2012", true, 40973.0},
      {u"05.03.2012 14", true, DateHeureEssai(2012, 3, 5, 14, 0, 0)},
      {u"02/01/0999 23:59:59", true, DateHeureEssai(999, 1, 2, 23, 59, 59)},
      {u"", true, 0},
      {u"31/02/2012", false, 0},
      {u"05.03", false, 0},
      {u"05.03.2012.1", false, 0},
      {u"aa.03.2012", false, 0},
      {u"05.03.2012 25:00", true, 0},
      {u"05.03.2012 14:07:00:01", true, 0},
      {u"05.03.2012 14h07", true, 0},
      {u"05.03.2012 14h07", false, 40973.0},
      {u" 05.03.2012", false, 0},
  };
  for (const auto& c : cas) {
    EXPECT_DOUBLE_EQ(_THttpChaine::StringToTDateTime(c.texte, c.avecHeure), c.attendu) << VersUtf8(c.texte);
  }
  // The program's date separator also separates.
  TFormatSettings& parametres = FormatSettings();
  const Char separateur = parametres.DateSeparator;
  parametres.DateSeparator = u'-';
  EXPECT_DOUBLE_EQ(_THttpChaine::StringToTDateTime(u"05-03-2012", false), 40973.0);
  parametres.DateSeparator = separateur;
  EXPECT_DOUBLE_EQ(_THttpChaine::StringToTDateTime(u"05-03-2012", false), 0);
}

TEST(HttpChaine, DateAllerRetour) {
  for (const TDateTime date : {DateHeureEssai(2024, 2, 29, 8, 30, 15), DateHeureEssai(1850, 6, 1, 12, 0, 1)}) {
    EXPECT_DOUBLE_EQ(_THttpChaine::StringToTDateTime(_THttpChaine::TDateTimeToString(true, date), true), date);
  }
}

// ---------------------------------------------- alignment and font styles

TEST(HttpChaine, Alignements) {
  const struct {
    Chaine texte;
    TAlignment alignement;
  } lectures[] = {{u"taCenter", taCenter},         {u"taRightJustify", taRightJustify},
                  {u"taLeftJustify", taLeftJustify}, {u"tacenter", taLeftJustify},
                  {u"", taLeftJustify},              {u" taCenter", taLeftJustify}};
  for (const auto& c : lectures) EXPECT_EQ(_THttpChaine::StringToTAlignment(c.texte), c.alignement) << VersUtf8(c.texte);
  EXPECT_EQ(_THttpChaine::TAlignmentToString(taLeftJustify), u"taLeftJustify");
  EXPECT_EQ(_THttpChaine::TAlignmentToString(taRightJustify), u"taRightJustify");
  EXPECT_EQ(_THttpChaine::TAlignmentToString(taCenter), u"taCenter");
}

TEST(HttpChaine, StylesDePolice) {
  const struct {
    TFontStyles styles;
    Chaine texte;
  } cas[] = {
      {TFontStyles{fsBold, fsUnderline}, u"fsBoldfsUnderline"},
      {TFontStyles{}, u""},
      {TFontStyles{fsStrikeOut, fsItalic}, u"fsItalicfsStrikeOut"},
      {TFontStyles{fsBold, fsItalic, fsUnderline, fsStrikeOut}, u"fsBoldfsItalicfsUnderlinefsStrikeOut"},
  };
  for (const auto& c : cas) {
    EXPECT_EQ(_THttpChaine::TFontStylesToString(c.styles), c.texte);
    EXPECT_TRUE(_THttpChaine::StringToTFontStyles(c.texte) == c.styles) << VersUtf8(c.texte);
  }
  // Names anywhere in the text, with their case.
  EXPECT_TRUE(_THttpChaine::StringToTFontStyles(u"x fsStrikeOut,fsItalic;fsbold") ==
              (TFontStyles{fsItalic, fsStrikeOut}));
}

}  // namespace HttpChaineTest
