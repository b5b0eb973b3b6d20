#include "foundation/Domaine.h"

#include <gtest/gtest.h>

#include <cstring>
#include <initializer_list>
#include <string>

#include "foundation/BinaryFormatter.h"
#include "foundation/InfosChamps.h"
#include "foundation/InfosGlobales.h"
#include "foundation/tests/HexFlux.h"
#include "platform/Encodage.h"
#include "platform/Exceptions.h"

namespace DomaineTest {

namespace {

std::string U8(const Chaine& ATexte) { return VersUtf8(ATexte); }

TypeDomaine Semaines(std::initializer_list<uint8_t> ASemaines) {
  TypeDomaine domaine;
  for (const uint8_t semaine : ASemaines) domaine.Inclure(semaine);
  return domaine;
}

std::string Hex(const TypeDomaine& ADomaine) {
  uint8_t octets[8];
  std::memcpy(octets, &ADomaine, 8);
  std::string hex;
  for (const uint8_t octet : octets) {
    static const char kChiffres[] = "0123456789ABCDEF";
    hex += kChiffres[octet >> 4];
    hex += kChiffres[octet & 15];
  }
  return hex;
}

TEST(Domaine, ImageDeHuitOctets) {
  EXPECT_EQ(Hex(DomaineVide), "0000000000000000");
  EXPECT_EQ(Hex(DomaineComplet), "FEFFFFFFFFFF1F00");
  EXPECT_EQ(Hex(Semaines({1, 2, 3, 5})), "2E00000000000000");
  EXPECT_EQ(Semaines({1, 2, 3, 5}).Image(), 0x2Eu);
  EXPECT_EQ(Hex(Semaines({8, 52})), "0001000000001000");
  EXPECT_EQ(TypeDomaine::DepuisImage(0x8000000000000001ull).Image(), 0x8000000000000001ull);
  EXPECT_EQ(TypeDomaine::DepuisImage(0x8000000000000001ull).FEmpty, 0x80);

  TypeDomaineHebdomadaire hebdomadaire;
  hebdomadaire.Octets[0] = 0x06;
  hebdomadaire.Octets[6] = 0x10;
  const TypeDomaine converti = hebdomadaire;
  EXPECT_EQ(Hex(converti), "0600000000001000");
}

TEST(Domaine, SemainesHorsAnnee) {
  TypeDomaine domaine = Semaines({1});
  domaine.Inclure(53);
  domaine.Inclure(55);
  domaine.Inclure(56);  // ignored
  EXPECT_EQ(Hex(domaine), "020000000000A000");
  EXPECT_TRUE(domaine == Semaines({1}));
  EXPECT_NE(domaine.Image(), Semaines({1}).Image());
  EXPECT_EQ(domaine.NombreSemaines(), 1);
  EXPECT_EQ(Semaines({53}).PremiereSemaine(), 53u);
  EXPECT_EQ(Semaines({53}).DerniereSemaine(), 0u);
  EXPECT_EQ(U8(domaine.VersChaineCourte()), "[1]");
  // Combinations cut to weeks 1 to 52.
  EXPECT_EQ(Hex(domaine + DomaineVide), "0200000000000000");
  EXPECT_EQ(Hex(domaine * DomaineComplet), "0200000000000000");
  EXPECT_EQ(Hex(domaine - DomaineVide), "0200000000000000");
}

TEST(Domaine, Operations) {
  const TypeDomaine a = Semaines({1, 2, 3});
  const TypeDomaine b = Semaines({3, 4});
  EXPECT_TRUE(a + b == Semaines({1, 2, 3, 4}));
  EXPECT_TRUE(a * b == Semaines({3}));
  EXPECT_TRUE(a - b == Semaines({1, 2}));
  EXPECT_TRUE(a != b);
  EXPECT_TRUE(a.Contient(2));
  EXPECT_FALSE(a.Contient(4));
  EXPECT_FALSE(a.Contient(1000));

  TypeDomaine plage;
  plage.InclurePlage(50, 60);
  EXPECT_TRUE(plage == Semaines({50, 51, 52}));
  EXPECT_EQ(plage.Image() >> 53, 0u);
  plage.InclurePlage(5, 3);
  EXPECT_EQ(plage.NombreSemaines(), 3);
  plage.InclurePlage(0, 1);
  EXPECT_TRUE(plage == Semaines({1, 50, 51, 52}));
  EXPECT_EQ(plage.Image() & 1, 0u);
}

TEST(Domaine, PremieresEtDernieresSemaines) {
  EXPECT_EQ(DomaineVide.PremiereSemaine(), 0u);
  EXPECT_EQ(DomaineVide.DerniereSemaine(), 0u);
  EXPECT_EQ(DomaineVide.NombreSemaines(), 0);
  EXPECT_EQ(DomaineComplet.NombreSemaines(), 52);
  EXPECT_EQ(Semaines({4, 9, 30}).PremiereSemaine(), 4u);
  EXPECT_EQ(Semaines({4, 9, 30}).DerniereSemaine(), 30u);

  struct Cas {
    TypeDomaine domaine;
    uint32_t debut, fin;
    bool continu;
  };
  const Cas cas[] = {
      {DomaineVide, 0, 0, false},
      {Semaines({3, 4, 5, 9}), 3, 5, false},
      {Semaines({3, 4, 5}), 3, 5, true},
      {Semaines({52}), 52, 52, true},
      {DomaineComplet, 1, 52, true},
  };
  for (const Cas& c : cas) {
    uint32_t debut = 99, fin = 99;
    bool continu = !c.continu;
    c.domaine.PremierePlage(debut, fin, continu);
    EXPECT_EQ(debut, c.debut) << U8(c.domaine.VersChaineCourte());
    EXPECT_EQ(fin, c.fin) << U8(c.domaine.VersChaineCourte());
    EXPECT_EQ(continu, c.continu) << U8(c.domaine.VersChaineCourte());
  }
}

TEST(Domaine, FormeCourte) {
  struct Cas {
    TypeDomaine domaine;
    const char* texte;
  };
  const Cas cas[] = {
      {DomaineVide, "[]"},
      {Semaines({1, 2, 3, 5, 10, 11, 12}), "[1..3,5,10..12]"},
      {DomaineComplet, "[1..52]"},
      {Semaines({52}), "[52]"},
      {Semaines({1, 3}), "[1,3]"},
      {Semaines({51, 52}), "[51..52]"},
  };
  for (const Cas& c : cas) {
    EXPECT_EQ(U8(c.domaine.VersChaineCourte()), c.texte);
    TypeDomaine relu = Semaines({20});
    EXPECT_TRUE(relu.DepuisChaineCourte(c.domaine.VersChaineCourte())) << c.texte;
    EXPECT_TRUE(relu == c.domaine) << c.texte;
  }
}

TEST(Domaine, LectureDeLaFormeCourte) {
  struct Cas {
    const char16_t* texte;
    bool resultat;
    TypeDomaine domaine;
  };
  const Cas cas[] = {
      {u"[]", true, DomaineVide},
      {u"[5..3]", true, DomaineVide},
      {u"[1,x]", false, Semaines({1})},
      {u"[1..53]", false, DomaineVide},
      {u"[0]", false, DomaineVide},
      {u"[ 7]", true, Semaines({7})},
      {u"[7 ]", false, DomaineVide},
      {u"[3,1..2]", true, Semaines({1, 2, 3})},
      {u"[1,,2]", false, Semaines({1})},
      {u"[1..3..5]", false, DomaineVide},
      {u"1,2", false, DomaineVide},
      {u"[", false, DomaineVide},
      {u"[1", false, DomaineVide},
      {u"", false, DomaineVide},
  };
  for (const Cas& c : cas) {
    TypeDomaine domaine = Semaines({40});
    EXPECT_EQ(domaine.DepuisChaineCourte(c.texte), c.resultat) << U8(c.texte);
    EXPECT_TRUE(domaine == c.domaine) << U8(c.texte) << " -> " << U8(domaine.VersChaineCourte());
  }
}

std::string TexteGenerique(const TypeDomaine& ADomaine) {
  Chaine texte;
  ClasseDecl<TStringReprDomaine>.ToStringRepr(&ADomaine, texte);
  return U8(texte);
}

TEST(Domaine, TexteGenerique) {
  EXPECT_EQ(TexteGenerique(Semaines({1, 2, 5})), "[1,2,5]");
  EXPECT_EQ(TexteGenerique(DomaineVide), "[]");
  EXPECT_EQ(TexteGenerique(Semaines({52, 53})), "[52]");
  // The reverse conversion is the base's: nothing is read back.
  TypeDomaine domaine = Semaines({4});
  EXPECT_FALSE(ClasseDecl<TStringReprDomaine>.FromStrinRepr(&domaine, u"[1,2]"));
  EXPECT_TRUE(domaine == Semaines({4}));
}

TEST(Domaine, TrouveParLesRegistres) {
  const TComparateur_ comparer = TInfosGlobalesComparateurs::GetInfo(&TypeInfo_TypeDomaine, 8);
  ASSERT_NE(comparer, nullptr);
  EXPECT_EQ(comparer, ClasseDecl<TComparerDomaine>.GetComparateur());
  const TSerialiseur_ serialiser = TInfosGlobalesSerialiseurs::GetInfo(&TypeInfo_TypeDomaine, 8);
  ASSERT_NE(serialiser, nullptr);
  EXPECT_EQ(serialiser, ClasseDecl<TSerializerDomaine>.GetSerialiseur());
  EXPECT_EQ(TInfosGlobalesStringRepr::GetInfo(&TypeInfo_TypeDomaine, 8), &ClasseDecl<TStringReprDomaine>);

  // The field comparer is ComparerDomaines: the highest differing week decides
  // and weeks past 52 are ignored.
  const TypeDomaine un = Semaines({1}), deux = Semaines({2}), unTrois = Semaines({1, 3}), deux53 = Semaines({2, 53});
  EXPECT_EQ(comparer(&un, &deux), -1);
  EXPECT_EQ(comparer(&unTrois, &deux), 1);
  EXPECT_EQ(comparer(&deux, &deux53), 0);
}

TEST(Domaine, InformationsDeType) {
  EXPECT_EQ(TypeInfo_TypeDomaine.Kind, tkRecord);
  EXPECT_EQ(TypeInfo_TypeDomaine.Taille, 8);
  ASSERT_EQ(TypeInfo_TypeDomaine.NombreChamps, 2);
  EXPECT_EQ(Chaine(TypeInfo_TypeDomaine.Champs[0].Nom), u"FSemaines");
  EXPECT_EQ(TypeInfo_TypeDomaine.Champs[0].Type->Kind, tkSet);
  EXPECT_EQ(TypeInfo_TypeDomaine.Champs[0].Type->Taille, 7);
  EXPECT_EQ(TypeInfo_TypeDomaine.Champs[0].Type->Min, 1);
  EXPECT_EQ(TypeInfo_TypeDomaine.Champs[0].Type->Max, 52);
  EXPECT_EQ(Chaine(TypeInfo_TypeDomaine.Champs[1].Nom), u"FEmpty");
  EXPECT_EQ(TypeInfo_TypeDomaine.Champs[1].Offset, 7);
}

struct CasSerialisation {
  const char* nom;
  uint64_t image;
  const char* hex;
};

const CasSerialisation kCasSerialisation[] = {
    {"vide", 0, "0000000000000000"},
    {"semaines 1 2 3 5", 0x2E, "2E00000000000000"},
    {"semaines 8 et 52", 0x0010000000000100ull, "0001000000001000"},
    {"complet", 0x001FFFFFFFFFFFFEull, "FEFFFFFFFFFF1F00"},
    // The image goes through unchanged: bits past week 52 and FEmpty too.
    {"image entiere", 0x8120000000000001ull, "0100000000002081"},
};

TEST(Domaine, SerialisationOctets) {
  for (const CasSerialisation& c : kCasSerialisation) {
    TBytesStream flux;
    {
      TBinaryFormatter f(TEncoding::UTF8(), true, &flux, false, nullptr);
      TypeDomaine domaine = TypeDomaine::DepuisImage(c.image);
      EXPECT_EQ(TSerializerDomaine::SerialiserDomaine(mSerialise, domaine, &f), 8) << c.nom;
    }
    EXPECT_EQ(::Hex(flux), c.hex) << c.nom;

    flux.SetPosition(0);
    TBinaryFormatter f(TEncoding::UTF8(), true, &flux, false, nullptr);
    TypeDomaine relu = Semaines({30});
    EXPECT_EQ(TSerializerDomaine::SerialiserDomaine(mDeserialise, relu, &f), 8) << c.nom;
    EXPECT_EQ(relu.Image(), c.image) << c.nom;
  }
}

TEST(Domaine, SerialisationParLeRegistre) {
  // The registry's serializer takes the generic flag: false writes, true reads.
  const TSerialiseur_ serialiser = TInfosGlobalesSerialiseurs::GetInfo(&TypeInfo_TypeDomaine, 8);
  ASSERT_NE(serialiser, nullptr);
  TBytesStream flux;
  TypeDomaine domaine = Semaines({1, 2, 3, 5, 10, 11, 12});
  {
    TBinaryFormatter f(TEncoding::UTF8(), true, &flux, false, nullptr);
    EXPECT_EQ(serialiser(false, &domaine, &f), 8);
  }
  EXPECT_EQ(::Hex(flux), "2E1C000000000000");
  flux.SetPosition(0);
  TBinaryFormatter f(TEncoding::UTF8(), true, &flux, false, nullptr);
  TypeDomaine relu;
  EXPECT_EQ(serialiser(true, &relu, &f), 8);
  EXPECT_EQ(U8(relu.VersChaineCourte()), "[1..3,5,10..12]");
}

TEST(Domaine, SerialisationEchouee) {
  // Four bytes where eight are expected: the set keeps its value.
  TBytesStream flux;
  RemplirDepuisHex(flux, "2E000000");
  TypeDomaine domaine = Semaines({7});
  {
    TBinaryFormatter f(TEncoding::UTF8(), false, &flux, false, nullptr);
    EXPECT_EQ(TSerializerDomaine::SerialiserDomaine(mDeserialise, domaine, &f), -1);
  }
  EXPECT_EQ(domaine.Image(), Semaines({7}).Image());
  flux.SetPosition(0);
  TBinaryFormatter f(TEncoding::UTF8(), true, &flux, false, nullptr);
  EXPECT_THROW(TSerializerDomaine::SerialiserDomaine(mDeserialise, domaine, &f), EReadError);
  EXPECT_EQ(domaine.Image(), Semaines({7}).Image());
}

TEST(Domaine, SerialisationModeInconnu) {
  TBytesStream flux;
  TBinaryFormatter f(TEncoding::UTF8(), true, &flux, false, nullptr);
  TypeDomaine domaine = Semaines({3});
  EXPECT_EQ(TSerializerDomaine::SerialiserDomaine(static_cast<TypeModeSerialisation>(2), domaine, &f), 0);
  EXPECT_EQ(flux.GetSize(), 0);
  EXPECT_EQ(domaine.Image(), Semaines({3}).Image());
}

struct TypeCours {
  uint32_t Numero;
  TypeDomaine Domaine;
};
MK_TYPEINFO_RECORD(TypeCours, MK_CHAMP(TypeCours, Numero, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeCours, Domaine, &TypeInfo_TypeDomaine));

TEST(Domaine, ChampDUnArticle) {
  const auto infos = TInfosChamps::CreerDepuisTypeInfo(&TypeInfo_TypeCours);
  const TInfoChamp* champ = infos->GetInfoChamp(u"Domaine");
  ASSERT_NE(champ, nullptr);
  const TypeCours a{1, Semaines({1, 2, 5})}, b{2, Semaines({3})};
  EXPECT_EQ(U8(champ->StrContenuChamp(&a)), "[1,2,5]");
  const auto comparateur = TComparateurChamps::CreerDepuisChamps({u"Domaine"}, infos.get());
  EXPECT_EQ(comparateur->ComparerArticles(&a, &b, 0), 1);
  EXPECT_EQ(comparateur->ComparerArticles(&b, &a, 0), -1);
}

TEST(Domaine, Comparaisons) {
  EXPECT_EQ(TComparerDomaine::ComparerDomaines(Semaines({1}), Semaines({2})), -1);
  EXPECT_EQ(TComparerDomaine::ComparerDomaines(Semaines({2}), Semaines({1})), 1);
  EXPECT_EQ(TComparerDomaine::ComparerDomaines(Semaines({2}), Semaines({2, 53})), 0);
  EXPECT_EQ(TComparerDomaine::ComparerDomainesCompat(Semaines({1}), Semaines({2})), -1);
  EXPECT_EQ(TComparerDomaine::ComparerDomainesCompat(Semaines({2}), Semaines({1, 3})), 1);
  EXPECT_EQ(TComparerDomaine::ComparerDomainesCompat(Semaines({2, 53}), Semaines({2})), 0);
  // The two orders differ: the highest differing week decides the first,
  // the lowest the second.
  EXPECT_EQ(TComparerDomaine::ComparerDomaines(Semaines({2}), Semaines({1, 3})), -1);
  EXPECT_EQ(TComparerDomaine::ComparerDomainesCompat(Semaines({1, 3}), Semaines({2})), -1);
  EXPECT_EQ(TComparerDomaine::ComparerDomaines(Semaines({1, 3}), Semaines({2})), 1);
}

TEST(Domaine, Mois) {
  TypeDomaineMensuel mois;
  mois.Inclure(1);
  mois.Inclure(13);
  mois.Inclure(14);  // ignored
  EXPECT_EQ(mois.Octets[0], 0x02);
  EXPECT_EQ(mois.Octets[1], 0x20);
  EXPECT_TRUE(mois.Contient(13));
  EXPECT_FALSE(mois.Contient(2));
}

}  // namespace

}  // namespace DomaineTest
