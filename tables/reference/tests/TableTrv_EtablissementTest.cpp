// The establishments: a non-empty national number is unique while any number
// of establishments may have none; its finder; the walks by name, address,
// kind and zone; the optional references; the set of uses.
#include "tables/structure/TableTrv_Etablissement.h"

#include <gtest/gtest.h>

#include "datacore/ExceptionsXi.h"
#include "tables/reference/tests/BaseEtablissementsEssai.h"
#include "tables/reference/tests/BaseTrvEssai.h"

namespace TableTrv_EtablissementTest {

namespace {

TEST(TableTrv_Etablissement, NumeroRNEUniqueQuandIlExiste) {
  TBaseEtablissementsEssai base;
  EXPECT_EQ(base.CreerEtablissement(u"Collège Jean Moulin", u"0750001A"), 1u);
  EXPECT_THROW(base.CreerEtablissement(u"Autre", u"0750001A"), EExceptionCreationImpossible);
  EXPECT_THROW(base.CreerEtablissement(u"Autre", u"0750001a"), EExceptionCreationImpossible);
  // Without national number: as many as wanted.
  EXPECT_EQ(base.CreerEtablissement(u"Sans numéro", u""), 2u);
  EXPECT_EQ(base.CreerEtablissement(u"Sans numéro", u""), 3u);
  EXPECT_EQ(base.CreerEtablissement(u"Lycée Victor Hugo", u"0750002B"), 4u);
  // Every establishment is in the index, those without number as repeatable keys.
  EXPECT_EQ(base.Etablissements->FIndexNumeroRNE->NbArticles(), 4);
  // Taking the number of another one is refused too.
  TypeEtablissement etablissement;
  base.Etablissements->LireArticle(2, etablissement);
  etablissement.NumeroRNE = u"0750002B";
  EXPECT_THROW(base.Etablissements->Modifier(2, etablissement), EExceptionModificationImpossible);
  etablissement.NumeroRNE = u"0750003C";
  EXPECT_TRUE(base.Etablissements->Modifier(2, etablissement));
}

TEST(TableTrv_Etablissement, NumeroEtablissementDeRNE) {
  TBaseEtablissementsEssai base;
  base.CreerEtablissement(u"Sans numéro", u"");
  base.CreerEtablissement(u"Collège Jean Moulin", u"0750001A");
  base.CreerEtablissement(u"Sans numéro 2", u"");
  const struct {
    const char16_t* RNE;
    uint32_t Numero;
  } kCas[] = {{u"0750001A", 2}, {u"0750001a", 2}, {u"", 0}, {u"0750001", 0}, {u"0750001AB", 0}};
  for (const auto& c : kCas)
    EXPECT_EQ(base.Etablissements->NumeroEtablissementDeRNE(c.RNE), c.Numero) << VersUtf8(c.RNE);
}

TEST(TableTrv_Etablissement, Parcours) {
  TBaseEtablissementsEssai base;
  const uint32_t adresse1 = base.CreerCoordonnees();
  const uint32_t adresse2 = base.CreerCoordonnees();
  const uint32_t genre = base.CreerGenre(u"EREA");
  const uint32_t zone = base.CreerZone(u"Nord", 1);
  base.CreerEtablissement(u"Moulin", u"", adresse2, genre, 0);     // 1
  base.CreerEtablissement(u"Hugo", u"", adresse1, 0, zone);        // 2
  base.CreerEtablissement(u"Moulin", u"", adresse1, genre, zone);  // 3
  base.CreerEtablissement(u"Zola", u"", 0, 0, 0);                  // 4

  TParcoursIndex parcours;
  base.Etablissements->InitParcoursParNom(u"Moulin", parcours);
  EXPECT_EQ(NumerosParcourusEtablissements(*base.Etablissements, parcours, &TypeEtablissement::Nom, Chaine(u"Moulin")),
            (std::vector<uint32_t>{1, 3}));
  base.Etablissements->InitParcoursParCoordonnees(adresse1, parcours);
  EXPECT_EQ(
      NumerosParcourusEtablissements(*base.Etablissements, parcours, &TypeEtablissement::NumeroCoordonnees, adresse1),
      (std::vector<uint32_t>{2, 3}));
  base.Etablissements->InitParcoursParGenre(genre, parcours);
  EXPECT_EQ(NumerosParcourusEtablissements(*base.Etablissements, parcours, &TypeEtablissement::NumeroGenreEtablissement,
                                           genre),
            (std::vector<uint32_t>{1, 3}));
  base.Etablissements->InitParcoursParZone(zone, parcours);
  EXPECT_EQ(NumerosParcourusEtablissements(*base.Etablissements, parcours, &TypeEtablissement::NumeroZone, zone),
            (std::vector<uint32_t>{2, 3}));
  base.Etablissements->InitParcoursParZone(0, parcours);
  EXPECT_EQ(NumerosParcourusEtablissements(*base.Etablissements, parcours, &TypeEtablissement::NumeroZone, 0u),
            (std::vector<uint32_t>{1, 4}));
  const TypeListeCardinal deZone = base.Etablissements->NumerosEtablissementsDeZone(zone);
  ASSERT_EQ(deZone.Count(), 2);
  EXPECT_EQ(deZone.Element(0), 2u);
  EXPECT_EQ(deZone.Element(1), 3u);
  EXPECT_EQ(base.Etablissements->NumerosEtablissementsDeZone(zone + 1).Count(), 0);
  // A name that nobody has: the walk meets another name first.
  base.Etablissements->InitParcoursParNom(u"Ferry", parcours);
  EXPECT_TRUE(NumerosParcourusEtablissements(*base.Etablissements, parcours, &TypeEtablissement::Nom, Chaine(u"Ferry"))
                  .empty());
}

TEST(TableTrv_Etablissement, References) {
  TBaseEtablissementsEssai base;
  // None is required.
  EXPECT_EQ(base.CreerEtablissement(u"Sans rien", u""), 1u);
  EXPECT_THROW(base.CreerEtablissement(u"Adresse inconnue", u"", 5, 0, 0), EExceptionReferencementInvalide);
  EXPECT_THROW(base.CreerEtablissement(u"Genre inconnu", u"", 0, 5, 0), EExceptionReferencementInvalide);
  EXPECT_THROW(base.CreerEtablissement(u"Zone inconnue", u"", 0, 0, 5), EExceptionReferencementInvalide);
  const uint32_t genre = base.CreerGenre(u"EREA");
  EXPECT_EQ(base.CreerEtablissement(u"Avec genre", u"", 0, genre, 0), 2u);
  EXPECT_EQ(base.Etablissements->NbArticles(), 2u);
}

TEST(TableTrv_Etablissement, NouvelEtablissementEtUtilisations) {
  TBaseEtablissementsEssai base;
  TypeEtablissement etablissement;
  etablissement.Statut = SE_Prive;
  etablissement.NumeroZone = 3;
  base.Etablissements->InitialiserArticle(etablissement);
  EXPECT_EQ(etablissement.Statut, SE_Public);
  EXPECT_EQ(etablissement.NumeroZone, 0u);
  EXPECT_TRUE(etablissement.Utilisation.EstVide());

  const TypeUtilisationsEtablissement utilisations{UE_Eleve, UE_VSprof};
  EXPECT_EQ(TMethodesUtilisationsEtablissement::EnsembleEnCardinal(utilisations), 0x5u);
  EXPECT_TRUE(TMethodesUtilisationsEtablissement::CardinalEnEnsemble(0xFFu) ==
              (TypeUtilisationsEtablissement{UE_Eleve, UE_Accueil, UE_VSprof}));
  EXPECT_FALSE(TMethodesUtilisationsEtablissement::CheckValue(0x8u));
}

}  // namespace

}  // namespace TableTrv_EtablissementTest
