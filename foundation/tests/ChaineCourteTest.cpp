#include "foundation/ChaineCourte.h"

#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "foundation/BinaryFormatter.h"
#include "foundation/InfosChamps.h"
#include "foundation/InfosGlobales.h"
#include "platform/Encodage.h"
#include "platform/Exceptions.h"
#include "platform/Flux.h"

namespace ChaineCourteTest {

namespace {

std::string Hexa(const std::vector<uint8_t>& AOctets) {
  static const char kChiffres[] = "0123456789ABCDEF";
  std::string texte;
  for (uint8_t o : AOctets) {
    texte += kChiffres[o >> 4];
    texte += kChiffres[o & 0x0F];
  }
  return texte;
}

std::vector<uint8_t> Octets(const std::string& AHexa) {
  std::vector<uint8_t> octets;
  for (size_t i = 0; i + 1 < AHexa.size(); i += 2) octets.push_back(static_cast<uint8_t>(std::stoi(AHexa.substr(i, 2), nullptr, 16)));
  return octets;
}

template <class T>
std::vector<uint8_t> OctetsDe(const T& AValeur) {
  const auto* p = reinterpret_cast<const uint8_t*>(&AValeur);
  return std::vector<uint8_t>(p, p + sizeof AValeur);
}

// A short string with bytes after it, which no store may touch.
template <class T>
struct AvecGarde {
  T Valeur;
  uint8_t Garde[8] = {0xA5, 0xA5, 0xA5, 0xA5, 0xA5, 0xA5, 0xA5, 0xA5};
  bool GardeIntacte() const {
    for (uint8_t o : Garde)
      if (o != 0xA5) return false;
    return true;
  }
};

std::vector<uint8_t> Ecrire(TSerialiseur_ ASerialiseur, void* AValeur, int32_t& AResultat) {
  TBytesStream flux;
  TBinaryFormatter f(TEncoding::UTF8(), true, &flux, false, nullptr);
  AResultat = ASerialiseur(false, AValeur, &f);
  return flux.Bytes();
}

Chaine Texte(const TStringReprDecl& AStringRepr, const void* AContenu) {
  Chaine texte;
  AStringRepr.ToStringRepr(AContenu, texte);
  return texte;
}

int32_t Lire(TSerialiseur_ ASerialiseur, void* AValeur, const std::vector<uint8_t>& AOctets,
             bool ALeverExceptions = true) {
  TBytesStream flux(AOctets);
  TBinaryFormatter f(TEncoding::UTF8(), ALeverExceptions, &flux, false, nullptr);
  return ASerialiseur(true, AValeur, &f);
}

}  // namespace

TEST(ChaineCourte, TaillesEtNoms) {
  struct Cas {
    const TTypeInfo& info;
    const char16_t* nom;
    int32_t taille;
  };
  const Cas kCas[] = {
      {TypeInfo_TypeChaineCourte1, u"TypeChaineCourte1", 4},
      {TypeInfo_TypeChaineCourte2, u"TypeChaineCourte2", 6},
      {TypeInfo_TypeChaineCourte3, u"TypeChaineCourte3", 8},
      {TypeInfo_TypeChaineCourte4, u"TypeChaineCourte4", 10},
      {TypeInfo_TypeChaineCourte5, u"TypeChaineCourte5", 12},
      {TypeInfo_TypeChaineCourte6, u"TypeChaineCourte6", 14},
      {TypeInfo_TypeChaineCourte8, u"TypeChaineCourte8", 18},
      {TypeInfo_TypeChaineCourte10, u"TypeChaineCourte10", 22},
      {TypeInfo_TypeChaineCourte11, u"TypeChaineCourte11", 24},
      {TypeInfo_TypeChaineCourte12, u"TypeChaineCourte12", 26},
      {TypeInfo_TypeChaineCourte13, u"TypeChaineCourte13", 28},
      {TypeInfo_TypeChaineCourte15, u"TypeChaineCourte15", 32},
      {TypeInfo_TypeChaineCourte16, u"TypeChaineCourte16", 34},
      {TypeInfo_TypeChaineCourte20, u"TypeChaineCourte20", 42},
      {TypeInfo_TypeChaineCourte25, u"TypeChaineCourte25", 52},
      {TypeInfo_TypeChaineCourte28, u"TypeChaineCourte28", 58},
      {TypeInfo_TypeChaineCourte30, u"TypeChaineCourte30", 62},
      {TypeInfo_TypeChaineCourte32, u"TypeChaineCourte32", 66},
      {TypeInfo_TypeChaineCourte40, u"TypeChaineCourte40", 82},
      {TypeInfo_TypeChaineCourte45, u"TypeChaineCourte45", 92},
      {TypeInfo_TypeChaineCourte46, u"TypeChaineCourte46", 94},
      {TypeInfo_TypeChaineCourte50, u"TypeChaineCourte50", 102},
      {TypeInfo_TypeChaineCourte60, u"TypeChaineCourte60", 122},
      {TypeInfo_TypeChaineCourte65, u"TypeChaineCourte65", 132},
      {TypeInfo_TypeChaineCourte80, u"TypeChaineCourte80", 162},
      {TypeInfo_TypeChaineCourte100, u"TypeChaineCourte100", 202},
      {TypeInfo_TypeChaineCourte127, u"TypeChaineCourte127", 256},
      {TypeInfo_TypeChaineCourte128, u"TypeChaineCourte128", 258},
      {TypeInfo_TypeChaineCourte150, u"TypeChaineCourte150", 302},
      {TypeInfo_TypeChaineCourte160, u"TypeChaineCourte160", 322},
      {TypeInfo_TypeChaineCourte200, u"TypeChaineCourte200", 402},
      {TypeInfo_TypeChaineCourte254, u"TypeChaineCourte254", 510},
      {TypeInfo_TypeChaineCourte255, u"TypeChaineCourte255", 512},
      {TypeInfo_TypeChaineCourte12Ansi, u"TypeChaineCourte12Ansi", 13},
      {TypeInfo_TypeChaineCourte20Ansi, u"TypeChaineCourte20Ansi", 21},
      {TypeInfo_TypeChaineCourte30Ansi, u"TypeChaineCourte30Ansi", 31},
      {TypeInfo_TypeChaineCourte31Ansi, u"TypeChaineCourte31Ansi", 32},
      {TypeInfo_TypeChaineCourte32Ansi, u"TypeChaineCourte32Ansi", 33},
      {TypeInfo_TypeChaineCourte40Ansi, u"TypeChaineCourte40Ansi", 41},
      {TypeInfo_TypeChaineCourte50Ansi, u"TypeChaineCourte50Ansi", 51},
      {TypeInfo_TypeChaineCourte80Ansi, u"TypeChaineCourte80Ansi", 81},
      {TypeInfo_TypeChaineCourte200Ansi, u"TypeChaineCourte200Ansi", 201},
      {TypeInfo_TypeChaineCourte255Ansi, u"TypeChaineCourte255Ansi", 256},
  };
  for (const Cas& c : kCas) {
    EXPECT_EQ(Chaine(c.info.Nom), c.nom);
    EXPECT_EQ(c.info.Kind, tkRecord) << VersUtf8(c.nom);
    EXPECT_EQ(c.info.Taille, c.taille) << VersUtf8(c.nom);
    ASSERT_EQ(c.info.NombreChamps, 2) << VersUtf8(c.nom);
    EXPECT_EQ(Chaine(c.info.Champs[1].Nom), u"FCaracteres");
    EXPECT_EQ(c.info.Champs[1].Offset + c.info.Champs[1].Type->Taille, c.taille) << VersUtf8(c.nom);
  }
}

TEST(ChaineCourte, StockageCoupeEtRemplitDeZeros) {
  TypeChaineCourte5 c;
  std::memset(static_cast<void*>(&c), 0xFF, sizeof c);
  c = u"ABCDEFG";
  EXPECT_EQ(Hexa(OctetsDe(c)), "0500" "4100420043004400" "4500");
  EXPECT_EQ(c.EnChaine(), u"ABCDE");
  c = u"AB";
  EXPECT_EQ(Hexa(OctetsDe(c)), "0200" "41004200" "000000000000");
  c = Chaine();
  EXPECT_EQ(Hexa(OctetsDe(c)), "0000" "00000000000000000000");

  const Chaine quarante(40, u'x');
  TypeChaineCourte32 t(quarante);
  EXPECT_EQ(t.FLongueur, 32);
  EXPECT_EQ(Chaine(t), quarante.substr(0, 32));
  EXPECT_EQ(TypeChaineCourte32().FLongueur, 0);
}

TEST(ChaineCourte, LongueurStockeeTropGrande) {
  TypeChaineCourte32 t(u"abc");
  t.FLongueur = 40;
  try {
    (void)t.EnChaine();
    FAIL();
  } catch (const Exception& e) {
    EXPECT_EQ(e.Message(), u"Une chaîne courte de taille 40 ne peut être traitée en tant que TypeChaineCourte32");
  }
  TypeChaineCourte32Ansi a(u"abc");
  a.FLongueur = 33;
  try {
    (void)a.EnChaine();
    FAIL();
  } catch (const Exception& e) {
    EXPECT_EQ(e.Message(),
              u"Une chaîne courte ANSI de taille 33 ne peut être traitée en tant que TypeChaineCourte32Ansi");
  }
}

TEST(ChaineCourte, FormeMonoOctet) {
  TypeChaineCourte50Ansi a(u"été 中 €");
  EXPECT_EQ(Hexa(OctetsDe(a)).substr(0, 18), "07" "E974E920" "3F" "2080" "00");
  EXPECT_EQ(a.EnChaine(), u"été ? €");

  AvecGarde<TypeChaineCourte12Ansi> g;
  g.Valeur = u"un texte bien trop long";
  EXPECT_EQ(g.Valeur.EnChaine(), u"un texte bie");
  EXPECT_TRUE(g.GardeIntacte());
}

TEST(ChaineCourte, DepuisChainePrefixee) {
  const TypeChaineCourte2 c = TypeChaineCourte2::DepuisChainePrefixee("\xE9t\xE9");
  EXPECT_EQ(c.EnChaine(), u"ét");
  EXPECT_EQ(TypeChaineCourte60::DepuisChainePrefixee("").FLongueur, 0);
}

TEST(ChaineCourte, EgaliteExacte) {
  const TypeChaineCourte32 c(u"Dupont");
  EXPECT_TRUE(c == u"Dupont");
  EXPECT_FALSE(c == u"DUPONT");
  EXPECT_TRUE(c != u"Dupond");
  const TypeChaineCourte32Ansi a(u"Dupont");
  EXPECT_TRUE(a == u"Dupont");
  EXPECT_TRUE(a != u"dupont");
}

TEST(ChaineCourte, Comparateurs) {
  const TypeChaineCourte30 abc(u"abc"), ABC(u"ABC"), abd(u"abd");
  const TComparateur_ comparer = ClasseDecl<TComparerChaineCourte<30>>.GetComparateur();
  EXPECT_EQ(comparer(&abc, &ABC), 0);
  EXPECT_EQ(comparer(&abd, &ABC), 1);
  EXPECT_EQ(comparer(&ABC, &abd), -1);

  const TypeChaineCourte31Ansi e1(u"école"), e2(u"ECOLE"), e3(u"Ecole");
  const TComparateur_ comparerAnsi = ClasseDecl<TComparerChaineCourteAnsi<31>>.GetComparateur();
  EXPECT_EQ(comparerAnsi(&e2, &e3), 0);
  EXPECT_EQ(comparerAnsi(&e1, &e3), 1) << "les accents comptent, pas la casse";
}

TEST(ChaineCourte, ComparateurNeLitPasAuDelaDuChamp) {
  // A damaged length: only the field's own characters are read.
  TypeChaineCourte2 a(u"ab"), b(u"ab");
  a.FLongueur = 60000;
  EXPECT_EQ(TComparerChaineCourte<2>::ComparerChaineCourte(&a, &b), 0);
  EXPECT_EQ(Texte(ClasseDecl<TStringReprChaineCourte<2>>, &a), u"ab");
  TypeChaineCourte12Ansi c(u"abc");
  c.FLongueur = 200;
  EXPECT_EQ(Texte(ClasseDecl<TStringReprChaineCourteAnsi<12>>, &c), Chaine(u"abc") + Chaine(9, u'\0'));
}

TEST(ChaineCourte, FormesTexte) {
  AvecGarde<TypeChaineCourte4> g;
  EXPECT_TRUE(ClasseDecl<TStringReprChaineCourte<4>>.FromStrinRepr(&g.Valeur, u"abcdef"));
  EXPECT_EQ(Texte(ClasseDecl<TStringReprChaineCourte<4>>, &g.Valeur), u"abcd");
  EXPECT_TRUE(g.GardeIntacte());
  TypeChaineCourte40Ansi a;
  EXPECT_TRUE(ClasseDecl<TStringReprChaineCourteAnsi<40>>.FromStrinRepr(&a, u"là"));
  EXPECT_EQ(Texte(ClasseDecl<TStringReprChaineCourteAnsi<40>>, &a), u"là");
}

TEST(ChaineCourte, SerialisationChaineSimple) {
  struct Cas {
    const char* nom;
    TSerialiseur_ serialiseur;
    std::function<void(void*)> remplir;
    const char* hexa;
  };
  TypeChaineCourte32 large;
  TypeChaineCourte255Ansi ansi;
  const Cas kCas[] = {
      {"vide", &TSerializerChaineCourte<32>::SerialiserChaineCourte,
       [](void* p) { *static_cast<TypeChaineCourte32*>(p) = u""; }, "00000000"},
      {"accent", &TSerializerChaineCourte<32>::SerialiserChaineCourte,
       [](void* p) { *static_cast<TypeChaineCourte32*>(p) = u"é"; }, "02000000C3A9"},
      {"ansi accent", &TSerializerChaineCourteAnsi<255>::SerialiserChaineCourteAnsi,
       [](void* p) { *static_cast<TypeChaineCourte255Ansi*>(p) = u"é"; }, "02000000C3A9"},
      {"ansi texte", &TSerializerChaineCourteAnsi<255>::SerialiserChaineCourteAnsi,
       [](void* p) { *static_cast<TypeChaineCourte255Ansi*>(p) = u"Abc"; }, "03000000416263"},
  };
  for (const Cas& c : kCas) {
    void* valeur = c.serialiseur == &TSerializerChaineCourte<32>::SerialiserChaineCourte ? static_cast<void*>(&large)
                                                                                      : static_cast<void*>(&ansi);
    c.remplir(valeur);
    int32_t resultat = 0;
    const std::vector<uint8_t> octets = Ecrire(c.serialiseur, valeur, resultat);
    EXPECT_EQ(Hexa(octets), c.hexa) << c.nom;
    EXPECT_EQ(resultat, static_cast<int32_t>(octets.size())) << c.nom;
  }
}

TEST(ChaineCourte, LectureCoupeeALaCapacite) {
  // "abcdef" is written by a longer field: a 2-character field keeps "ab" and
  // nothing past it is touched.
  AvecGarde<TypeChaineCourte2> g;
  EXPECT_EQ(Lire(&TSerializerChaineCourte<2>::SerialiserChaineCourte, &g.Valeur, Octets("06000000616263646566")), 10);
  EXPECT_EQ(g.Valeur.EnChaine(), u"ab");
  EXPECT_TRUE(g.GardeIntacte());

  AvecGarde<TypeChaineCourte12Ansi> a;
  const std::vector<uint8_t> long300 = [] {
    std::vector<uint8_t> o = Octets("2C010000");
    o.insert(o.end(), 300, 'z');
    return o;
  }();
  EXPECT_EQ(Lire(&TSerializerChaineCourteAnsi<12>::SerialiserChaineCourteAnsi, &a.Valeur, long300), 304);
  EXPECT_EQ(a.Valeur.EnChaine(), Chaine(12, u'z'));
  EXPECT_TRUE(a.GardeIntacte());
}

TEST(ChaineCourte, LectureEchoueeLaisseLaValeur) {
  TypeChaineCourte30 c(u"avant");
  EXPECT_EQ(Lire(&TSerializerChaineCourte<30>::SerialiserChaineCourte, &c, Octets("0600000061"), false), -1);
  EXPECT_EQ(c.EnChaine(), u"avant");
  EXPECT_THROW(Lire(&TSerializerChaineCourte<30>::SerialiserChaineCourte, &c, Octets("0600000061"), true),
               EReadError);
}

TEST(ChaineCourte, EcritureRefuseUneLongueurEndommagee) {
  TypeChaineCourte2 c(u"ab");
  c.FLongueur = 3;
  TBytesStream flux;
  TBinaryFormatter f(TEncoding::UTF8(), true, &flux, false, nullptr);
  EXPECT_THROW(ChaineCourte::SerialiserChaineCourte(2, false, &c, &f), Exception);
  EXPECT_EQ(flux.GetSize(), 0);
}

TEST(ChaineCourte, AllerRetourParLeFormatter) {
  TBytesStream flux;
  {
    TBinaryFormatter f(TEncoding::UTF8(), true, &flux, false, nullptr);
    TypeChaineCourte200 c(u"Élève « Lefèvre »");
    TypeChaineCourte30Ansi a(u"Théâtre");
    EXPECT_GT(TSerializerChaineCourte<200>::SerialiserChaineCourte(false, &c, &f), 0);
    EXPECT_GT(TSerializerChaineCourteAnsi<30>::SerialiserChaineCourteAnsi(false, &a, &f), 0);
  }
  flux.SetPosition(0);
  TBinaryFormatter f(TEncoding::UTF8(), true, &flux, false, nullptr);
  TypeChaineCourte200 c;
  TypeChaineCourte30Ansi a;
  EXPECT_GT(TSerializerChaineCourte<200>::SerialiserChaineCourte(true, &c, &f), 0);
  EXPECT_GT(TSerializerChaineCourteAnsi<30>::SerialiserChaineCourteAnsi(true, &a, &f), 0);
  EXPECT_EQ(c.EnChaine(), u"Élève « Lefèvre »");
  EXPECT_EQ(a.EnChaine(), u"Théâtre");
}

namespace {

// What the registries must answer for one capacity.
struct CasDeclarations {
  const TTypeInfo* info;
  TComparateur_ comparer;
  TSerialiseur_ serialiser;
  TClassStringReprDecl texte;
};

template <int32_t N>
CasDeclarations Large(const TTypeInfo& AInfo) {
  return {&AInfo, &TComparerChaineCourte<N>::ComparerChaineCourte, &TSerializerChaineCourte<N>::SerialiserChaineCourte,
          &ClasseDecl<TStringReprChaineCourte<N>>};
}

template <int32_t N>
CasDeclarations MonoOctet(const TTypeInfo& AInfo) {
  return {&AInfo, &TComparerChaineCourteAnsi<N>::ComparerChaineCourteAnsi,
          &TSerializerChaineCourteAnsi<N>::SerialiserChaineCourteAnsi, &ClasseDecl<TStringReprChaineCourteAnsi<N>>};
}

}  // namespace

TEST(ChaineCourte, TrouveeParLesRegistres) {
  const CasDeclarations kCas[] = {
      Large<1>(TypeInfo_TypeChaineCourte1),         Large<2>(TypeInfo_TypeChaineCourte2),
      Large<3>(TypeInfo_TypeChaineCourte3),         Large<4>(TypeInfo_TypeChaineCourte4),
      Large<5>(TypeInfo_TypeChaineCourte5),         Large<6>(TypeInfo_TypeChaineCourte6),
      Large<8>(TypeInfo_TypeChaineCourte8),         Large<10>(TypeInfo_TypeChaineCourte10),
      Large<11>(TypeInfo_TypeChaineCourte11),       Large<12>(TypeInfo_TypeChaineCourte12),
      Large<13>(TypeInfo_TypeChaineCourte13),       Large<15>(TypeInfo_TypeChaineCourte15),
      Large<16>(TypeInfo_TypeChaineCourte16),       Large<20>(TypeInfo_TypeChaineCourte20),
      Large<25>(TypeInfo_TypeChaineCourte25),       Large<28>(TypeInfo_TypeChaineCourte28),
      Large<30>(TypeInfo_TypeChaineCourte30),       Large<32>(TypeInfo_TypeChaineCourte32),
      Large<40>(TypeInfo_TypeChaineCourte40),       Large<45>(TypeInfo_TypeChaineCourte45),
      Large<46>(TypeInfo_TypeChaineCourte46),       Large<50>(TypeInfo_TypeChaineCourte50),
      Large<60>(TypeInfo_TypeChaineCourte60),       Large<65>(TypeInfo_TypeChaineCourte65),
      Large<80>(TypeInfo_TypeChaineCourte80),       Large<100>(TypeInfo_TypeChaineCourte100),
      Large<127>(TypeInfo_TypeChaineCourte127),     Large<128>(TypeInfo_TypeChaineCourte128),
      Large<150>(TypeInfo_TypeChaineCourte150),     Large<160>(TypeInfo_TypeChaineCourte160),
      Large<200>(TypeInfo_TypeChaineCourte200),     Large<254>(TypeInfo_TypeChaineCourte254),
      Large<255>(TypeInfo_TypeChaineCourte255),     MonoOctet<12>(TypeInfo_TypeChaineCourte12Ansi),
      MonoOctet<20>(TypeInfo_TypeChaineCourte20Ansi), MonoOctet<30>(TypeInfo_TypeChaineCourte30Ansi),
      MonoOctet<31>(TypeInfo_TypeChaineCourte31Ansi), MonoOctet<40>(TypeInfo_TypeChaineCourte40Ansi),
      MonoOctet<50>(TypeInfo_TypeChaineCourte50Ansi), MonoOctet<80>(TypeInfo_TypeChaineCourte80Ansi),
      MonoOctet<255>(TypeInfo_TypeChaineCourte255Ansi),
  };
  for (const CasDeclarations& c : kCas) {
    const std::string nom = VersUtf8(c.info->Nom);
    EXPECT_EQ(TInfosGlobalesComparateurs::GetInfo(c.info, c.info->Taille), c.comparer) << nom;
    EXPECT_EQ(TInfosGlobalesSerialiseurs::GetInfo(c.info, c.info->Taille), c.serialiser) << nom;
    EXPECT_EQ(TInfosGlobalesStringRepr::GetInfo(c.info, c.info->Taille), c.texte) << nom;
  }
}

TEST(ChaineCourte, MonoOctet32Et200SansDeclarations) {
  for (const TTypeInfo* info : {&TypeInfo_TypeChaineCourte32Ansi, &TypeInfo_TypeChaineCourte200Ansi}) {
    EXPECT_EQ(info->NombreAttributs, 0);
    EXPECT_EQ(TInfosGlobalesComparateurs::GetInfo(info, info->Taille), nullptr);
    EXPECT_EQ(TInfosGlobalesSerialiseurs::GetInfo(info, info->Taille), nullptr);
    EXPECT_EQ(TInfosGlobalesStringRepr::GetInfo(info, info->Taille), nullptr);
  }
}

namespace {

struct TypeEleveCourt {
  uint32_t Numero;
  TypeChaineCourte30 Nom;
  TypeChaineCourte12Ansi Classe;
};
MK_TYPEINFO_RECORD(TypeEleveCourt, MK_CHAMP(TypeEleveCourt, Numero, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeEleveCourt, Nom, &TypeInfo_TypeChaineCourte30),
                   MK_CHAMP(TypeEleveCourt, Classe, &TypeInfo_TypeChaineCourte12Ansi));

}  // namespace

TEST(ChaineCourte, ChampsDUnArticle) {
  const auto infos = TInfosChamps::CreerDepuisTypeInfo(&TypeInfo_TypeEleveCourt);
  const TInfoChamp* nom = infos->GetInfoChamp(u"Nom");
  const TInfoChamp* classe = infos->GetInfoChamp(u"Classe");
  ASSERT_NE(nom, nullptr);
  ASSERT_NE(classe, nullptr);

  const TypeEleveCourt a{1, u"Lefèvre", u"3ème B"}, b{2, u"LEFÈVRE", u"4ème A"}, c{3, u"Martin", u"3ème B"};
  EXPECT_EQ(nom->StrContenuChamp(&a), u"Lefèvre");
  EXPECT_EQ(classe->StrContenuChamp(&a), u"3ème B");

  // Sorting by name ignores case; by class and then name descending.
  const auto parNom = TComparateurChamps::CreerDepuisChamps({u"Nom"}, infos.get());
  EXPECT_EQ(parNom->ComparerArticles(&a, &b, 0), 0);
  EXPECT_LT(parNom->ComparerArticles(&a, &c, 0), 0);
  const auto parClasse = TComparateurChamps::CreerDepuisChamps({u"Classe", u"!Nom"}, infos.get());
  EXPECT_GT(parClasse->ComparerArticles(&a, &c, 0), 0);
  EXPECT_LT(parClasse->ComparerArticles(&a, &b, 0), 0);

  // A dump stores back a text cut to the capacity.
  TypeEleveCourt d{};
  EXPECT_TRUE(classe->StringRepr()->FromStrinRepr(reinterpret_cast<uint8_t*>(&d) + classe->Offset(),
                                                   u"Terminale STMG 2"));
  EXPECT_EQ(d.Classe.EnChaine(), u"Terminale ST");
}

TEST(ChaineCourte, SerialisationParLeRegistre) {
  // Each field through the serializer its type gives: a plain string.
  TypeEleveCourt a{7, u"Noël", u"6ème"};
  TBytesStream flux;
  {
    TBinaryFormatter f(TEncoding::UTF8(), true, &flux, false, nullptr);
    EXPECT_EQ(TInfosGlobalesSerialiseurs::GetInfo(&TypeInfo_TypeChaineCourte30, 62)(false, &a.Nom, &f), 9);
    EXPECT_EQ(TInfosGlobalesSerialiseurs::GetInfo(&TypeInfo_TypeChaineCourte12Ansi, 13)(false, &a.Classe, &f), 9);
  }
  EXPECT_EQ(Hexa(flux.Bytes()), "050000004E6FC3AB6C" "0500000036C3A86D65");

  flux.SetPosition(0);
  TBinaryFormatter f(TEncoding::UTF8(), true, &flux, false, nullptr);
  TypeEleveCourt relu{};
  EXPECT_EQ(TInfosGlobalesSerialiseurs::GetInfo(&TypeInfo_TypeChaineCourte30, 62)(true, &relu.Nom, &f), 9);
  EXPECT_EQ(TInfosGlobalesSerialiseurs::GetInfo(&TypeInfo_TypeChaineCourte12Ansi, 13)(true, &relu.Classe, &f), 9);
  EXPECT_EQ(relu.Nom.EnChaine(), u"Noël");
  EXPECT_EQ(relu.Classe.EnChaine(), u"6ème");
  EXPECT_EQ(Hexa(OctetsDe(relu.Classe)).substr(0, 10), "0436E86D65");
}

}  // namespace ChaineCourteTest
