// Punishments: the mandatory nature, the optional pupil and object, the
// finders by pupil, nature and referred row, the course exclusions, the kind
// read through the nature and the file requirement of the object.
#include <gtest/gtest.h>

#include "datacore/ExceptionsXi.h"
#include "tables/school-life/TableTrv_Punition.h"
#include "tables/teaching/tests/VieScolaireEssai.h"

namespace TableTrv_PunitionTest {

using V = std::vector<uint32_t>;

TEST(TableTrv_Punition, ReferencesObligatoiresEtFacultatives) {
  TVieScolaireEssai essai;
  const uint32_t nature = essai.CreerNaturePunition(u"Retenue", GP_Retenues);
  // Without pupil and without object: accepted.
  EXPECT_NE(essai.CreerPunition(0, nature, 45000), 0u);
  EXPECT_THROW(essai.CreerPunition(0, 0, 45000), EExceptionReferencementInvalide);
  EXPECT_THROW(essai.CreerPunition(0, nature + 3, 45000), EExceptionReferencementInvalide);
  EXPECT_THROW(essai.CreerPunition(0, nature, 45000, 42), EExceptionReferencementInvalide);
  TypePunition punition = essai.NouvellePunition(essai.CreerEleve(u"DURAND"), nature, 45001);
  punition.NumeroMatiere = essai.CreerMatiere(u"EPS");
  punition.NumeroPersonnelDemandeur = essai.CreerPersonnel(u"CPE");
  punition.NumeroProfesseurDemandeur = essai.CreerProfesseur(u"DUPONT");
  punition.NumeroLettreType = essai.A.CreerLettreType(u"Punition");
  punition.NumeroSMSType = essai.A.CreerSMSType(u"Punition");
  EXPECT_NE(essai.Punitions->Creer(punition), 0u);
  EXPECT_THROW(essai.NaturesPunition->Supprimer(nature), EExceptionReferencementArticleSurSuppression);
  TypePunition vide;
  vide.DureePunition = 5;
  essai.Punitions->InitialiserArticle(vide);
  EXPECT_EQ(vide.DureePunition, 0u);
  EXPECT_EQ(vide.NumeroNaturePunition, 0u);
}

TEST(TableTrv_Punition, FindersParEleveEtNature) {
  TVieScolaireEssai essai;
  const uint32_t eleve = essai.CreerEleve(u"DURAND");
  const uint32_t autre = essai.CreerEleve(u"MARTIN");
  const uint32_t retenue = essai.CreerNaturePunition(u"Retenue", GP_Retenues);
  const uint32_t devoir = essai.CreerNaturePunition(u"Devoir", GP_Devoir);
  const uint32_t a = essai.CreerPunition(eleve, devoir, 45003);
  const uint32_t b = essai.CreerPunition(eleve, retenue, 45005, 0, 9);
  const uint32_t c = essai.CreerPunition(eleve, retenue, 45001, 0, 3);
  const uint32_t d = essai.CreerPunition(autre, retenue, 45001);
  TXiPunition& punitions = *essai.Punitions;
  // By nature, then exclusion place.
  EXPECT_EQ(VecteurVieScolaire(punitions.NumerosPunitionsDEleve(eleve)), (V{c, b, a}));
  // By request date, then pupil.
  EXPECT_EQ(VecteurVieScolaire(punitions.NumerosPunitionsDeNature(retenue)), (V{c, d, b}));
  EXPECT_EQ(VecteurVieScolaire(punitions.NumerosPunitionsDEleveEntreDates(eleve, 45003, 45005)), (V{b, a}));
  EXPECT_EQ(punitions.NombrePunitionsDEleveEntreDates(eleve, 45003, 45005), 2);
  EXPECT_EQ(punitions.NombrePunitionsDEleveEntreDates(eleve, 45006, 45009), 0);
  EXPECT_EQ(VecteurVieScolaire(punitions.NumerosPunitionsDEleve(autre + 7)), V{});
}

TEST(TableTrv_Punition, FindersParLigneReferencee) {
  TVieScolaireEssai essai;
  const uint32_t nature = essai.CreerNaturePunition(u"Retenue", GP_Retenues);
  const uint32_t lettre = essai.A.CreerLettreType(u"Punition");
  const uint32_t sms = essai.A.CreerSMSType(u"Punition");
  const uint32_t matiere = essai.CreerMatiere(u"EPS");
  const uint32_t objet = essai.CreerObjet(u"Insolence");
  const uint32_t personnel = essai.CreerPersonnel(u"CPE");
  const uint32_t prof = essai.CreerProfesseur(u"DUPONT");
  auto creer = [&](auto ARemplir) {
    TypePunition punition = essai.NouvellePunition(0, nature, 45000);
    ARemplir(punition);
    return essai.Punitions->Creer(punition);
  };
  const uint32_t a = creer([&](TypePunition& P) {
    P.NumeroLettreType = lettre;
    P.NumeroMatiere = matiere;
    P.NumeroPersonnelDemandeur = personnel;
  });
  const uint32_t b = creer([&](TypePunition& P) {
    P.NumeroSMSType = sms;
    P.NumeroObjetDossier = objet;
    P.NumeroProfesseurDemandeur = prof;
    P.NumeroLettreType = lettre;
  });
  TXiPunition& punitions = *essai.Punitions;
  EXPECT_EQ(VecteurVieScolaire(punitions.NumerosPunitionsDeLettreType(lettre)), (V{a, b}));
  EXPECT_EQ(VecteurVieScolaire(punitions.NumerosPunitionsDeMatiere(matiere)), (V{a}));
  EXPECT_EQ(VecteurVieScolaire(punitions.NumerosPunitionsDObjet(objet)), (V{b}));
  EXPECT_EQ(VecteurVieScolaire(punitions.NumerosPunitionsDePersonnel(personnel)), (V{a}));
  EXPECT_EQ(VecteurVieScolaire(punitions.NumerosPunitionsDeProfesseur(prof)), (V{b}));
  EXPECT_EQ(VecteurVieScolaire(punitions.NumerosPunitionsDeSMSType(sms)), (V{b}));
  EXPECT_EQ(VecteurVieScolaire(punitions.NumerosPunitionsDeSMSType(sms + 2)), V{});
}

TEST(TableTrv_Punition, ExclusionsDeCours) {
  TVieScolaireEssai essai;
  const uint32_t eleve = essai.CreerEleve(u"DURAND");
  const uint32_t retenue = essai.CreerNaturePunition(u"Retenue", GP_Retenues);
  // No built-in course exclusion yet: nothing is one.
  essai.CreerPunition(eleve, retenue, 45000, 0, 10);
  EXPECT_EQ(VecteurVieScolaire(essai.Punitions->NumerosExclusionsCoursDEleveEntrePlaces(eleve, 0, 100)), V{});
  const uint32_t exclusion =
      essai.CreerNaturePunition(u"Exclusion de cours", GP_ExclusionCours, OCNP_Pre_ExclusionCours);
  const uint32_t autreExclusion = essai.CreerNaturePunition(u"Exclusion", GP_ExclusionCours);
  const uint32_t a = essai.CreerPunition(eleve, exclusion, 45002, 0, 30);
  const uint32_t b = essai.CreerPunition(eleve, exclusion, 45001, 0, 20);
  const uint32_t c = essai.CreerPunition(eleve, exclusion, 45001, 0, 12);
  essai.CreerPunition(eleve, autreExclusion, 45001, 0, 21);
  essai.CreerPunition(essai.CreerEleve(u"MARTIN"), exclusion, 45001, 0, 20);
  TXiPunition& punitions = *essai.Punitions;
  EXPECT_EQ(VecteurVieScolaire(punitions.NumerosExclusionsCoursDEleveALaDate(eleve, 45001)), (V{b, c}));
  EXPECT_EQ(VecteurVieScolaire(punitions.NumerosExclusionsCoursDEleveALaDate(eleve, 45001.5)), V{});
  // In request-date order, bounds included.
  EXPECT_EQ(VecteurVieScolaire(punitions.NumerosExclusionsCoursDEleveEntrePlaces(eleve, 12, 30)), (V{b, c, a}));
  EXPECT_EQ(VecteurVieScolaire(punitions.NumerosExclusionsCoursDEleveEntrePlaces(eleve, 13, 29)), (V{b}));
  EXPECT_EQ(VecteurVieScolaire(punitions.NumerosExclusionsCoursDEleveEntrePlaces(eleve, 4000000000u, 4294967295u)),
            V{});
}

TEST(TableTrv_Punition, GenreEtDossierObligatoire) {
  TVieScolaireEssai essai;
  const uint32_t tig = essai.CreerNaturePunition(u"TIG", GP_TIG);
  const uint32_t grave = essai.CreerObjet(u"Violence", true);
  const uint32_t leger = essai.CreerObjet(u"Bavardage", false);
  const uint32_t a = essai.CreerPunition(0, tig, 45000, grave);
  const uint32_t b = essai.CreerPunition(0, tig, 45000, leger);
  const uint32_t c = essai.CreerPunition(0, tig, 45000);
  TXiPunition& punitions = *essai.Punitions;
  EXPECT_EQ(punitions.GenrePunitionDePunition(a), GP_TIG);
  EXPECT_THROW(punitions.GenrePunitionDePunition(c + 1), EExceptionArticleInexistant);
  TypePunition sansNature = essai.NouvellePunition(0, tig + 9, 45000);
  EXPECT_EQ(punitions.GenrePunitionDe(sansNature), GP_Autre);
  EXPECT_TRUE(punitions.DossierObligatoire(a));
  EXPECT_FALSE(punitions.DossierObligatoire(b));
  EXPECT_FALSE(punitions.DossierObligatoire(c));
  EXPECT_FALSE(punitions.DossierObligatoire(c + 1));
}

}  // namespace TableTrv_PunitionTest
