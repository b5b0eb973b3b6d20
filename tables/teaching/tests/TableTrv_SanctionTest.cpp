// Sanctions: the mandatory nature and object, the finders, the duration in
// days and the exclusions in force on a day.
#include <gtest/gtest.h>

#include "datacore/ExceptionsXi.h"
#include "tables/school-life/TableTrv_Sanction.h"
#include "tables/teaching/tests/VieScolaireEssai.h"

namespace TableTrv_SanctionTest {

using V = std::vector<uint32_t>;

namespace {

const TypeDemiJournees cMatin{TypeDemiJournee::Matin};
const TypeDemiJournees cApresMidi{TypeDemiJournee::ApresMidi};
const TypeDemiJournees cJournee{TypeDemiJournee::Matin, TypeDemiJournee::ApresMidi};

struct TExclusionsEssai {
  TExclusionsEssai()
      : eleve(essai.CreerEleve(u"DURAND")),
        objet(essai.CreerObjet(u"Violence")),
        temporaire(essai.CreerNatureSanction(u"Exclusion temporaire", GS_ExclusionTemporaire)),
        definitive(essai.CreerNatureSanction(u"Exclusion définitive", GS_ExclusionDefinitive)),
        internat(essai.CreerNatureSanction(u"Exclusion internat", GS_ExclusionInternat)),
        blame(essai.CreerNatureSanction(u"Blâme", GS_Blame)) {}

  uint32_t Creer(uint32_t ANature, TDateTime ADebut, TDateTime AFin, float ADuree = 1,
                 TypeGenreDureeSanction AGenre = DS_Jour, TypeDemiJournee ADemiJournee = TypeDemiJournee::Matin,
                 uint32_t AEleve = 0) {
    TypeSanction sanction = essai.NouvelleSanction(AEleve != 0 ? AEleve : eleve, ANature, objet);
    sanction.DateDebut = ADebut;
    sanction.DateFin = AFin;
    sanction.Duree = ADuree;
    sanction.GenreDuree = AGenre;
    sanction.DemiJourneeDebut = ADemiJournee;
    return essai.Sanctions->Creer(sanction);
  }
  uint32_t EnVigueur(TypeGenreSanction AGenre, TDateTime ADate, TypeDemiJournees ADemiJournees) {
    return essai.Sanctions->NumeroSanctionEnVigueur(eleve, AGenre, ADate, ADemiJournees);
  }

  TVieScolaireEssai essai;
  uint32_t eleve, objet, temporaire, definitive, internat, blame;
};

}  // namespace

TEST(TableTrv_Sanction, ReferencesObligatoires) {
  TVieScolaireEssai essai;
  const uint32_t nature = essai.CreerNatureSanction(u"Blâme", GS_Blame);
  const uint32_t objet = essai.CreerObjet(u"Insolence");
  // Without pupil: accepted; without object or nature: refused.
  EXPECT_NE(essai.CreerSanction(0, nature, objet), 0u);
  EXPECT_THROW(essai.CreerSanction(0, nature, 0), EExceptionReferencementInvalide);
  EXPECT_THROW(essai.CreerSanction(0, 0, objet), EExceptionReferencementInvalide);
  EXPECT_THROW(essai.CreerSanction(essai.CreerEleve(u"X") + 5, nature, objet), EExceptionReferencementInvalide);
  EXPECT_THROW(essai.Objets->Supprimer(objet), EExceptionReferencementArticleSurSuppression);
  TypeSanction vide;
  vide.Duree = 3;
  vide.GenreDuree = DS_Mois;
  essai.Sanctions->InitialiserArticle(vide);
  EXPECT_EQ(vide.Duree, 0.0f);
  EXPECT_EQ(vide.GenreDuree, DS_Jour);
  EXPECT_EQ(vide.DemiJourneeDebut, TypeDemiJournee::Matin);
}

TEST(TableTrv_Sanction, Finders) {
  TVieScolaireEssai essai;
  const uint32_t eleve = essai.CreerEleve(u"DURAND");
  const uint32_t blame = essai.CreerNatureSanction(u"Blâme", GS_Blame);
  const uint32_t avertissement = essai.CreerNatureSanction(u"Avertissement", GS_Avertissement);
  const uint32_t objet = essai.CreerObjet(u"Insolence");
  const uint32_t autreObjet = essai.CreerObjet(u"Retards");
  const uint32_t personnel = essai.CreerPersonnel(u"CPE");
  const uint32_t lettre = essai.A.CreerLettreType(u"Sanction");
  const uint32_t sms = essai.A.CreerSMSType(u"Sanction");
  const uint32_t a = essai.CreerSanction(eleve, avertissement, objet, 45010);
  TypeSanction sanction = essai.NouvelleSanction(eleve, blame, autreObjet);
  sanction.DateDemande = 45001;
  sanction.NumeroPersonnel = personnel;
  sanction.NumeroLettreType = lettre;
  sanction.NumeroSMSType = sms;
  const uint32_t b = essai.Sanctions->Creer(sanction);
  const uint32_t c = essai.CreerSanction(eleve, blame, objet, 45005);
  TXiSanction& sanctions = *essai.Sanctions;
  EXPECT_EQ(VecteurVieScolaire(sanctions.NumerosSanctionsDEleve(eleve)), (V{b, c, a}));
  EXPECT_EQ(VecteurVieScolaire(sanctions.NumerosSanctionsDeNature(blame)), (V{b, c}));
  EXPECT_EQ(VecteurVieScolaire(sanctions.NumerosSanctionsDObjet(objet)), (V{a, c}));
  EXPECT_EQ(VecteurVieScolaire(sanctions.NumerosSanctionsDePersonnel(personnel)), (V{b}));
  EXPECT_EQ(VecteurVieScolaire(sanctions.NumerosSanctionsDeLettreType(lettre)), (V{b}));
  EXPECT_EQ(VecteurVieScolaire(sanctions.NumerosSanctionsDeSMSType(sms)), (V{b}));
  EXPECT_EQ(VecteurVieScolaire(sanctions.NumerosSanctionsDEleveEntreDates(eleve, 45001, 45005)), (V{b, c}));
  EXPECT_EQ(sanctions.NombreSanctionsDEleveEntreDates(eleve, 45002, 45010), 2);
  EXPECT_EQ(sanctions.NombreSanctionsDEleveEntreDates(eleve + 1, 45000, 45010), 0);
}

TEST(TableTrv_Sanction, DureeEnJours) {
  const struct {
    TypeGenreDureeSanction genre;
    float duree;
    float jours;
  } cas[] = {
      {DS_Jour, 0.5f, 0.5f},
      {DS_Jour, 3, 3},
      {DS_Semaine, 2, 14},
      {DS_Mois, 1.5f, 45},
      {DS_Semaine, 0.1f, 0.1f * 7.0f},
      {static_cast<TypeGenreDureeSanction>(7), 4, 0},
  };
  for (const auto& c : cas) EXPECT_EQ(TXiSanction::DureeEnJours(c.genre, c.duree), c.jours) << int(c.genre);
}

TEST(TableTrv_Sanction, EstExclusionTemporaire) {
  TExclusionsEssai e;
  const uint32_t temporaire = e.Creer(e.temporaire, 45000, 45001);
  const uint32_t blame = e.Creer(e.blame, 0, 0);
  EXPECT_TRUE(e.essai.Sanctions->EstExclusionTemporaire(temporaire));
  EXPECT_FALSE(e.essai.Sanctions->EstExclusionTemporaire(blame));
  EXPECT_FALSE(e.essai.Sanctions->EstExclusionTemporaire(blame + 1));
}

TEST(TableTrv_Sanction, ExclusionTemporaireDUneDemiJournee) {
  TExclusionsEssai e;
  const uint32_t matin = e.Creer(e.temporaire, 45000.3, 45000.6, 0.5f, DS_Jour, TypeDemiJournee::Matin);
  EXPECT_EQ(e.EnVigueur(GS_ExclusionTemporaire, 45000, cMatin), matin);
  EXPECT_EQ(e.EnVigueur(GS_ExclusionTemporaire, 45000, cJournee), matin);
  EXPECT_EQ(e.EnVigueur(GS_ExclusionTemporaire, 45000, cApresMidi), 0u);
  EXPECT_EQ(e.EnVigueur(GS_ExclusionTemporaire, 45001, cMatin), 0u);
}

TEST(TableTrv_Sanction, ExclusionTemporaireDUnJour) {
  TExclusionsEssai e;
  const uint32_t jour = e.Creer(e.temporaire, 45000, 45000, 1, DS_Jour, TypeDemiJournee::ApresMidi);
  for (const TypeDemiJournees& demiJournees : {cMatin, cApresMidi, cJournee})
    EXPECT_EQ(e.EnVigueur(GS_ExclusionTemporaire, 45000, demiJournees), jour);
  EXPECT_EQ(e.EnVigueur(GS_ExclusionTemporaire, 44999, cJournee), 0u);
  // Asked for another kind: not found.
  EXPECT_EQ(e.EnVigueur(GS_ExclusionDefinitive, 45000, cJournee), 0u);
}

TEST(TableTrv_Sanction, ExclusionDefinitive) {
  TExclusionsEssai e;
  e.Creer(e.definitive, 0, 0);
  EXPECT_EQ(e.EnVigueur(GS_ExclusionDefinitive, 45000, cJournee), 0u);
  const uint32_t datee = e.Creer(e.definitive, 45010.4, 0);
  EXPECT_EQ(e.EnVigueur(GS_ExclusionDefinitive, 45010, cJournee), datee);
  EXPECT_EQ(e.EnVigueur(GS_ExclusionDefinitive, 46000, cJournee), datee);
  EXPECT_EQ(e.EnVigueur(GS_ExclusionDefinitive, 45009, cJournee), 0u);
}

TEST(TableTrv_Sanction, AutresExclusionsEtAutresEleves) {
  TExclusionsEssai e;
  const uint32_t autreEleve = e.essai.CreerEleve(u"MARTIN");
  e.Creer(e.internat, 45000, 45005, 1, DS_Jour, TypeDemiJournee::Matin, autreEleve);
  EXPECT_EQ(e.EnVigueur(GS_ExclusionInternat, 45002, cJournee), 0u);
  const uint32_t sansFin = e.Creer(e.internat, 45000, 0);
  const uint32_t internat = e.Creer(e.internat, 45001, 45003.9);
  EXPECT_NE(sansFin, 0u);
  EXPECT_EQ(e.EnVigueur(GS_ExclusionInternat, 45003, cJournee), internat);
  EXPECT_EQ(e.EnVigueur(GS_ExclusionInternat, 45004, cJournee), 0u);
  EXPECT_EQ(e.EnVigueur(GS_ExclusionInternat, 45000, cJournee), 0u);
  // A kind never in force.
  e.Creer(e.blame, 45000, 45010);
  EXPECT_EQ(e.EnVigueur(GS_Blame, 45002, cJournee), 0u);
}

}  // namespace TableTrv_SanctionTest
