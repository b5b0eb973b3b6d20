// The subjects of parent meetings: one relation per meeting and subject,
// any number without subject, the subjects shown for a meeting and the
// lists.
#include "tables/meetings/TableTrv_RelationRencontreMatiere.h"

#include <gtest/gtest.h>

#include "datacore/ExceptionsXi.h"
#include "tables/teaching/tests/ConseilsEtRencontresEssai.h"

namespace TableTrv_RelationRencontreMatiereTest {

namespace {

using V = std::vector<uint32_t>;

struct TMatieresRencontreEssai : TConseilsEtRencontresEssai {
  TMatieresRencontreEssai() {
    CreerLignesVides();
    const uint32_t session = CreerSessionRencontre(u"S1");
    const uint32_t prof = Services.CreerProfesseur(u"Prof");
    Rencontre = CreerRencontre(session, Services.CreerEleve(u"E1"), prof);
    AutreRencontre = CreerRencontre(session, Services.CreerEleve(u"E2"), prof);
    // Created in the reverse order of their labels.
    Maths = Services.CreerMatiere(u"MATHS");
    Anglais = Services.CreerMatiere(u"ANGLAIS");
    Histoire = Services.CreerMatiere(u"HISTOIRE");
  }
  uint32_t Lier(uint32_t ARencontre, uint32_t AMatiere, uint32_t AMatiereUtilisateur = 0) {
    TypeRelationRencontreMatiere relation;
    RelationsMatieres->InitialiserArticle(relation);
    relation.NumeroRencontre = ARencontre;
    relation.NumeroMatiere = AMatiere;
    relation.NumeroMatiereUtilisateur = AMatiereUtilisateur;
    return RelationsMatieres->Creer(relation);
  }
  V Effectives(uint32_t ARencontre, bool ATrier) {
    TCardinalDynArray numeros;
    RelationsMatieres->NumerosMatieresEffectivesDeRencontre(ARencontre, ATrier, numeros);
    return Vecteur(numeros);
  }
  uint32_t Rencontre, AutreRencontre, Maths, Anglais, Histoire;
};

}  // namespace

TEST(TableTrv_RelationRencontreMatiere, UneRelationParMatiere) {
  TMatieresRencontreEssai essai;
  EXPECT_NE(essai.Lier(essai.Rencontre, essai.Maths), 0u);
  EXPECT_THROW(essai.Lier(essai.Rencontre, essai.Maths), EExceptionCreationImpossible);
  EXPECT_NE(essai.Lier(essai.AutreRencontre, essai.Maths), 0u);
  EXPECT_NE(essai.Lier(essai.Rencontre, 0), 0u);
  EXPECT_NE(essai.Lier(essai.Rencontre, 0, essai.Anglais), 0u);
  EXPECT_THROW(essai.Lier(0, essai.Maths), EExceptionReferencementInvalide);
  EXPECT_THROW(essai.Lier(essai.Rencontre, 999), EExceptionReferencementInvalide);
  EXPECT_THROW(essai.Lier(essai.Rencontre, 0, 999), EExceptionReferencementInvalide);
}

TEST(TableTrv_RelationRencontreMatiere, Listes) {
  TMatieresRencontreEssai essai;
  const uint32_t a = essai.Lier(essai.Rencontre, essai.Histoire);
  const uint32_t b = essai.Lier(essai.Rencontre, 0);
  const uint32_t c = essai.Lier(essai.Rencontre, essai.Maths, essai.Anglais);
  const uint32_t d = essai.Lier(essai.Rencontre, 0, essai.Histoire);
  const uint32_t e = essai.Lier(essai.AutreRencontre, essai.Maths);
  TCardinalDynArray numeros;
  essai.RelationsMatieres->NumerosRelationsDeRencontre(essai.Rencontre, numeros);
  // Without subject (0) first, then by subject number.
  EXPECT_EQ(Vecteur(numeros), (V{b, d, c, a}));
  essai.RelationsMatieres->NumerosRelationsDeRencontreEtMatiere(essai.Rencontre, essai.Maths, numeros);
  EXPECT_EQ(Vecteur(numeros), (V{c}));
  essai.RelationsMatieres->NumerosRelationsSansMatiereDeRencontre(essai.Rencontre, numeros);
  EXPECT_EQ(Vecteur(numeros), (V{b}));
  essai.RelationsMatieres->NumerosMatieresDeRencontre(essai.Rencontre, numeros);
  EXPECT_EQ(Vecteur(numeros), (V{essai.Maths, essai.Histoire}));
  essai.RelationsMatieres->NumerosRelationsDeMatiere(essai.Maths, numeros);
  EXPECT_EQ(Vecteur(numeros), (V{c, e}));
  essai.RelationsMatieres->NumerosRelationsDeMatiereUtilisateur(essai.Histoire, numeros);
  EXPECT_EQ(Vecteur(numeros), (V{d}));
}

TEST(TableTrv_RelationRencontreMatiere, MatieresEffectives) {
  TMatieresRencontreEssai essai;
  // While the subjects table has no empty subject, relations without a user
  // subject are skipped.
  essai.Lier(essai.Rencontre, essai.Histoire);
  essai.Lier(essai.Rencontre, essai.Maths, essai.Anglais);
  EXPECT_EQ(essai.Effectives(essai.Rencontre, false), (V{essai.Anglais}));

  TMatieresRencontreEssai avecVide;
  const uint32_t vide = avecVide.Services.CreerMatiere(u"");
  avecVide.Matieres->SetNumeroMatiereVide(vide);
  avecVide.Lier(avecVide.Rencontre, avecVide.Histoire);
  avecVide.Lier(avecVide.Rencontre, avecVide.Maths, avecVide.Anglais);
  // The empty subject as user subject hides the relation's own subject.
  const uint32_t cachee = avecVide.Lier(avecVide.AutreRencontre, avecVide.Maths, vide);
  avecVide.Lier(avecVide.AutreRencontre, 0, vide);
  EXPECT_NE(cachee, 0u);
  EXPECT_EQ(avecVide.Effectives(avecVide.Rencontre, false), (V{avecVide.Anglais, avecVide.Histoire}));
  // By label: ANGLAIS, HISTOIRE.
  EXPECT_EQ(avecVide.Effectives(avecVide.Rencontre, true), (V{avecVide.Anglais, avecVide.Histoire}));
  avecVide.Lier(avecVide.Rencontre, 0, avecVide.Maths);
  EXPECT_EQ(avecVide.Effectives(avecVide.Rencontre, false), (V{avecVide.Maths, avecVide.Anglais, avecVide.Histoire}));
  EXPECT_EQ(avecVide.Effectives(avecVide.Rencontre, true), (V{avecVide.Anglais, avecVide.Histoire, avecVide.Maths}));
  EXPECT_TRUE(avecVide.Effectives(avecVide.AutreRencontre, true).empty());
  TCardinalDynArray numeros;
  avecVide.RelationsMatieres->NumerosRelationsSansMatiereDeRencontre(avecVide.AutreRencontre, numeros);
  EXPECT_EQ(Vecteur(numeros).size(), 1u);
}

}  // namespace TableTrv_RelationRencontreMatiereTest
