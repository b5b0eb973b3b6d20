#include "foundation/Domaine.h"

#include <gtest/gtest.h>

#include <cstring>
#include <initializer_list>
#include <string>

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

TEST(Domaine, TexteGenerique) {
  EXPECT_EQ(U8(TStringReprDomaine::ToStringRepr(Semaines({1, 2, 5}))), "[1,2,5]");
  EXPECT_EQ(U8(TStringReprDomaine::ToStringRepr(DomaineVide)), "[]");
  EXPECT_EQ(U8(TStringReprDomaine::ToStringRepr(Semaines({52, 53}))), "[52]");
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
