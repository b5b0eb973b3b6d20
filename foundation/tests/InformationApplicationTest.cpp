#include "foundation/InformationApplication.h"

#include <gtest/gtest.h>

#include <string>

namespace InformationApplicationTest {

using namespace Type_ProduitMorvaneKelsa;

namespace {

IPtr<IInformationApplicationJV> CreerServeur() {
  return IPtr<IInformationApplicationJV>(new TInformationApplicationJV(u"VIRAMEL", 4, u"VIRAMEL  .net", u"RUROVERA"));
}

Chaine Italie() { return u"it"; }

}  // namespace

TEST(InformationApplication, ProgrammeDuServeur) {
  const IPtr<IInformationApplicationJV> info = CreerServeur();
  EXPECT_EQ(info->GetGenre(), 4);
  EXPECT_EQ(info->GetNomProduit(), u"VIRAMEL");
  EXPECT_EQ(info->GetNomLong(), u"VIRAMEL  .net");
  EXPECT_EQ(info->GetNomCommercial(), u"VIRAMEL 2011");
  EXPECT_EQ(info->GetNomApplication(), u"VIRAMEL");
  EXPECT_EQ(info->GetCode(), u"RUROVERA");
  EXPECT_EQ(info->GetMillesime(), u"2011");
  EXPECT_EQ(info->GetProduit(), PMK_VIRAMEL);
  EXPECT_EQ(info->GetPays(), u"fr");
  TypeVersion version;
  info->GetVersion(version);
  EXPECT_EQ(NumerosVersionEnChaine(version, u".", 0), u"21.0.0.15");
  EXPECT_EQ(version.NomApplication, u"VIRAMEL");
  EXPECT_TRUE(Supports<IInformationApplication>(info));
}

TEST(InformationApplication, PaysLuALaCreation) {
  InstallerLecteurCodePays(&Italie);
  const IPtr<IInformationApplicationJV> info = CreerServeur();
  InstallerLecteurCodePays(nullptr);
  EXPECT_EQ(info->GetPays(), u"it");
  EXPECT_EQ(CreerServeur()->GetPays(), u"fr");
}

TEST(InformationApplication, TexteVersionComplet) {
  struct Cas {
    TypeVersion version;
    bool net;
    int32_t nombre;
    bool vs;
    const char16_t* attendu;
  };
  const TypeVersion v21 = CreerVersion({21, 0, 0, 15});
  const Cas kCas[] = {
      {v21, true, 4, true, u"VIRAMEL .net VS  2011 - 0.0.15"},
      {v21, false, 4, false, u"VIRAMEL 2011 - 0.0.15"},
      {v21, true, 0, false, u"VIRAMEL .net"},
      {v21, false, 1, false, u"VIRAMEL 2011"},
      {v21, false, 2, true, u"VIRAMEL VS  2011 - 0"},
      {v21, true, 6, false, u"VIRAMEL .net 2011 - 0.0.15.0.0"},
      {CreerVersion({8, 1}), true, 2, true, u"VIRAMEL 8.1"},
      {CreerVersion({8, 1}), false, 0, false, u"VIRAMEL 8"},
      {CreerVersion({20, 3}), false, 2, false, u"VIRAMEL 2018 - 3"},
      {CreerVersion({}), false, 0, false, u"VIRAMEL 0"},
  };
  const IPtr<IInformationApplicationJV> info = CreerServeur();
  for (const Cas& c : kCas) {
    Chaine texte;
    info->GetTexteVersionComplet(c.version, c.net, c.nombre, c.vs, texte);
    EXPECT_EQ(texte, c.attendu) << VersUtf8(c.attendu);
  }
}

TEST(InformationApplication, Titre) {
  const IPtr<IInformationApplicationJV> info = CreerServeur();
  Chaine titre;
  info->GetTitre(0, false, true, titre);
  EXPECT_EQ(titre, u"VIRAMEL .net");
  info->GetTitre(4, false, false, titre);
  EXPECT_EQ(titre, u"VIRAMEL 2011 - 0.0.15");
  info->GetTexteVersion(CreerVersion({21, 0, 0, 15}, u"AUTRE"), 3, u"ignoré", titre);
  EXPECT_EQ(titre, u"VIRAMEL 2011 - 0.0");
}

TEST(InformationApplication, Millesime) {
  const IPtr<IInformationApplicationJV> info = CreerServeur();
  struct Cas {
    uint8_t numero;
    const char16_t* attendu;
  };
  for (const Cas& c : {Cas{21, u"2011"}, Cas{13, u"2011"}, Cas{20, u"2018"}, Cas{22, u"2020"}, Cas{1, u"1999"}}) {
    Chaine millesime;
    info->GetMillesimeVersion(CreerVersion({c.numero, 5}), millesime);
    EXPECT_EQ(millesime, c.attendu) << int(c.numero);
  }
}

TEST(InformationApplication, ObjetDeBase) {
  const IPtr<IInformationApplication> info(
      new TInformationApplication(u"OUTIL", CreerVersion({3, 2, 1}, u"Outil")));
  EXPECT_EQ(info->GetGenre(), 9);
  EXPECT_EQ(info->GetNomApplication(), u"OUTIL");
  EXPECT_EQ(info->GetProduit(), PMK_NONASSIGNE);
  EXPECT_EQ(info->GetNomProduit(), u"");
  EXPECT_EQ(info->GetPays(), u"fr");
  EXPECT_FALSE(Supports<IInformationApplicationJV>(info));

  Chaine texte;
  info->GetTexteVersion(CreerVersion({3, 2, 1}, u"Outil"), 2, u"bêta", texte);
  EXPECT_EQ(texte, u"Outil bêta 3.2");
  info->GetTexteVersion(CreerVersion({3, 2, 1}, u"Outil"), 3, u"", texte);
  EXPECT_EQ(texte, u"Outil 3.2.1");
  info->GetTexteVersion(CreerVersion({3, 2, 1}), 2, u"bêta", texte);
  EXPECT_EQ(texte, u"3.2");
}

}  // namespace InformationApplicationTest
