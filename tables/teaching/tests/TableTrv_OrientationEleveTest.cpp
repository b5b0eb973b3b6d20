// The pupils' orientation rows: one row per pupil, stage and rank, the pupil
// required and every other reference optional, the finders by pupil and by
// each referenced table.
#include <gtest/gtest.h>

#include <vector>

#include "datacore/ExceptionsXi.h"
#include "tables/reference/tests/VecteursNumeros.h"
#include "tables/forecast/TableTrv_OrientationEleve.h"
#include "tables/teaching/tests/OrientationsEssai.h"

namespace TableTrv_OrientationEleveTest {

TEST(TableTrv_OrientationEleve, NouvelleLigne) {
  TOrientationsEssai essai;
  TypeOrientationEleve ligne;
  ligne.NumeroEtablissement = 4;
  ligne.NumeroZone = 5;
  ligne.Commentaire = u"x";
  ligne.AvisConseil = AVO_Reserve;
  essai.OrientationsEleve->InitialiserArticle(ligne);
  EXPECT_EQ(uint32_t{ligne.NumeroEtablissement}, 0u);
  EXPECT_EQ(uint32_t{ligne.NumeroZone}, 0u);
  EXPECT_TRUE(ligne.Commentaire.empty());
  EXPECT_EQ(ligne.AvisConseil, AVO_Aucun);
  EXPECT_EQ(ligne.OrigineSaisie, OSO_Aucune);
  EXPECT_EQ(ligne.GenreOrientation, CO_Aucune);
}

TEST(TableTrv_OrientationEleve, UneLigneParEtapeEtRang) {
  TOrientationsEssai essai;
  const uint32_t eleve = essai.CreerEleve(u"Martin");
  const uint32_t voeu1 = essai.CreerOrientationEleve(eleve, CO_DemandeFamilleT2, 1);
  EXPECT_THROW(essai.CreerOrientationEleve(eleve, CO_DemandeFamilleT2, 1), EExceptionCreationImpossible);
  const uint32_t voeu2 = essai.CreerOrientationEleve(eleve, CO_DemandeFamilleT2, 2);
  const uint32_t avis = essai.CreerOrientationEleve(eleve, CO_AvisConseil, 1);
  EXPECT_NE(voeu1, voeu2);
  TXiOrientationEleve& t = *essai.OrientationsEleve;
  EXPECT_EQ(t.NumeroOrientationEleve(eleve, CO_DemandeFamilleT2, 2), voeu2);
  EXPECT_EQ(t.NumeroOrientationEleve(eleve, CO_AvisConseil, 1), avis);
  EXPECT_EQ(t.NumeroOrientationEleve(eleve, CO_AvisConseil, 2), 0u);
  EXPECT_EQ(t.NumeroOrientationEleve(99, CO_DemandeFamilleT2, 1), 0u);
}

TEST(TableTrv_OrientationEleve, References) {
  TOrientationsEssai essai;
  const uint32_t eleve = essai.CreerEleve(u"Martin");
  // The pupil is required, the others optional.
  EXPECT_THROW(essai.CreerOrientationEleve(0, CO_DecisionConseil, 1), EExceptionReferencementInvalide);
  EXPECT_THROW(essai.CreerOrientationEleve(99, CO_DecisionConseil, 1), EExceptionReferencementInvalide);
  EXPECT_NE(essai.CreerOrientationEleve(eleve, CO_DecisionConseil, 1), 0u);

  const uint32_t orientation = essai.CreerOrientation(u"2nde GT");
  TypeOrientationEleve ligne = essai.NouvelleOrientationEleve(eleve, CO_DecisionDefinitive, 1);
  ligne.NumeroOrientation = orientation;
  ligne.NumeroOption = 42;
  EXPECT_THROW(essai.OrientationsEleve->Creer(ligne), EExceptionReferencementInvalide);
  ligne.NumeroOption = essai.CreerOption(u"Latin");
  ligne.NumeroSpecialite = essai.CreerSpecialite(orientation, u"Générale");
  ligne.NumeroEtablissement = essai.CreerEtablissement(u"Lycée Hugo");
  ligne.NumeroZone = essai.CreerZone(u"Académie");
  const uint32_t numero = essai.OrientationsEleve->Creer(ligne);
  // A referred option cannot be deleted while the row names it.
  EXPECT_THROW(essai.Options->Supprimer(ligne.NumeroOption), EExceptionReferencementArticleSurSuppression);
  essai.OrientationsEleve->Supprimer(numero);
  EXPECT_TRUE(essai.Options->Supprimer(ligne.NumeroOption));
}

TEST(TableTrv_OrientationEleve, Recherches) {
  TOrientationsEssai essai;
  const uint32_t martin = essai.CreerEleve(u"Martin");
  const uint32_t durand = essai.CreerEleve(u"Durand");
  const uint32_t orientation = essai.CreerOrientation(u"2nde GT");
  const uint32_t specialite = essai.CreerSpecialite(orientation, u"Générale");
  const uint32_t option = essai.CreerOption(u"Latin");
  const uint32_t etablissement = essai.CreerEtablissement(u"Lycée Hugo");
  const uint32_t zone = essai.CreerZone(u"Académie");
  auto creer = [&](uint32_t AEleve, TypeGenreOrientation AGenre, uint32_t AOrdre, bool ALiens) {
    TypeOrientationEleve ligne = essai.NouvelleOrientationEleve(AEleve, AGenre, AOrdre);
    if (ALiens) {
      ligne.NumeroOrientation = orientation;
      ligne.NumeroSpecialite = specialite;
      ligne.NumeroOption = option;
      ligne.NumeroEtablissement = etablissement;
      ligne.NumeroZone = zone;
    }
    return essai.OrientationsEleve->Creer(ligne);
  };
  const uint32_t m3 = creer(martin, CO_DecisionConseil, 1, true);
  const uint32_t m2 = creer(martin, CO_DemandeFamilleT3, 2, false);
  const uint32_t m1 = creer(martin, CO_DemandeFamilleT3, 1, true);
  const uint32_t d1 = creer(durand, CO_DemandeFamilleT2, 1, true);
  TXiOrientationEleve& t = *essai.OrientationsEleve;
  TCardinalDynArray numeros;
  t.NumerosOrientationsDEleve(martin, numeros);
  EXPECT_EQ(Vecteur(numeros), (std::vector<uint32_t>{m1, m2, m3}));
  t.NumerosOrientationsDEleve(99, numeros);
  EXPECT_TRUE(Vecteur(numeros).empty());
  const std::vector<uint32_t> lies{m3, m1, d1};
  t.NumerosOrientationsDEtablissement(etablissement, numeros);
  EXPECT_EQ(Vecteur(numeros), lies);
  t.NumerosOrientationsDOption(option, numeros);
  EXPECT_EQ(Vecteur(numeros), lies);
  t.NumerosOrientationsDOrientation(orientation, numeros);
  EXPECT_EQ(Vecteur(numeros), lies);
  t.NumerosOrientationsDeSpecialite(specialite, numeros);
  EXPECT_EQ(Vecteur(numeros), lies);
  t.NumerosOrientationsDeZone(zone, numeros);
  EXPECT_EQ(Vecteur(numeros), lies);
  t.NumerosOrientationsDeZone(0, numeros);
  EXPECT_EQ(Vecteur(numeros), (std::vector<uint32_t>{m2}));
}

}  // namespace TableTrv_OrientationEleveTest
