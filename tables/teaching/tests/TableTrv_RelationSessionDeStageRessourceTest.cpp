// The classes and groups of the internship sessions: the unique pair (kind
// included), the references by kind, the empty class and group forbidden
// once a base is read, and the lookups.
#include <gtest/gtest.h>

#include <string>

#include "datacore/ExceptionsXi.h"
#include "tables/reference/tests/VecteursNumeros.h"
#include "tables/internships/TableTrv_RelationSessionDeStageRessource.h"
#include "tables/teaching/tests/StagesEssai.h"

namespace TableTrv_RelationSessionDeStageRessourceTest {

using V = std::vector<uint32_t>;
using G = TypeGenreRessource;

namespace {

// Creates classes and groups (named C0, G0, C1...) until a class and a
// group share a number; answers that number.
uint32_t ClasseEtGroupeDeMemeNumero(TStagesEssai& AEssai) {
  uint32_t classe = AEssai.G.CreerClasse(u"C0");
  uint32_t groupe = AEssai.G.CreerGroupe(u"G0", u"G0");
  for (int indice = 1; classe != groupe && indice < 50; ++indice) {
    const Chaine nom = DepuisUtf8(std::to_string(indice));
    if (classe < groupe)
      classe = AEssai.G.CreerClasse((u"C" + nom).c_str());
    else
      groupe = AEssai.G.CreerGroupe((u"G" + nom).c_str(), (u"G" + nom).c_str());
  }
  EXPECT_EQ(classe, groupe);
  return classe;
}

}  // namespace

TEST(TableTrv_RelationSessionDeStageRessource, UneRelationParSessionEtRessource) {
  TStagesEssai essai;
  essai.CreerContexte();
  const uint32_t numero = ClasseEtGroupeDeMemeNumero(essai);
  essai.CreerRelationSession(essai.Session, G::Classe, numero);
  EXPECT_THROW(essai.CreerRelationSession(essai.Session, G::Classe, numero), EExceptionCreationImpossible);
  // The kind is part of the key: a group of the same number is another resource.
  EXPECT_NE(essai.CreerRelationSession(essai.Session, G::Groupe, numero), 0u);
}

TEST(TableTrv_RelationSessionDeStageRessource, ReferencesParGenre) {
  TStagesEssai essai;
  essai.CreerContexte();
  const uint32_t classe = essai.G.CreerClasse(u"3A");
  EXPECT_THROW(essai.CreerRelationSession(0, G::Classe, classe), EExceptionReferencementInvalide);
  EXPECT_THROW(essai.CreerRelationSession(essai.Session, G::Classe, 0), EExceptionReferencementInvalide);
  EXPECT_THROW(essai.CreerRelationSession(essai.Session, G::Classe, classe + 100), EExceptionReferencementInvalide);
  EXPECT_NE(essai.CreerRelationSession(essai.Session, G::Classe, classe), 0u);
}

TEST(TableTrv_RelationSessionDeStageRessource, ClasseEtGroupeVidesApresLecture) {
  TStagesEssai essai;
  essai.CreerContexte();
  const uint32_t classeVide = essai.G.Classes->GetNumeroClasseVide();
  const uint32_t groupeVide = essai.G.Groupes->NumeroGroupeVide();
  ASSERT_NE(classeVide, 0u);
  ASSERT_NE(groupeVide, 0u);
  // Before the base is read, the empty rows are plain rows.
  const uint32_t avantClasse = essai.CreerRelationSession(essai.Session, G::Classe, classeVide);
  const uint32_t avantGroupe = essai.CreerRelationSession(essai.Session, G::Groupe, groupeVide);
  EXPECT_TRUE(essai.RelationsSession->Supprimer(avantClasse));
  EXPECT_TRUE(essai.RelationsSession->Supprimer(avantGroupe));

  essai.DeclarerValeursInterdites();
  EXPECT_THROW(essai.CreerRelationSession(essai.Session, G::Classe, classeVide), EExceptionReferencementInvalide);
  EXPECT_THROW(essai.CreerRelationSession(essai.Session, G::Groupe, groupeVide), EExceptionReferencementInvalide);
  // Each value is forbidden for its own kind only.
  if (classeVide != groupeVide) {
    // The empty group's number as a class, the empty class's as a group.
    if (essai.G.Classes->ArticleExiste(groupeVide)) {
      EXPECT_NE(essai.CreerRelationSession(essai.Session, G::Classe, groupeVide), 0u);
    }
    if (essai.G.Groupes->ArticleExiste(classeVide)) {
      EXPECT_NE(essai.CreerRelationSession(essai.Session, G::Groupe, classeVide), 0u);
    }
  }
  const uint32_t numero = ClasseEtGroupeDeMemeNumero(essai);
  EXPECT_NE(essai.CreerRelationSession(essai.Session, G::Groupe, numero), 0u);
  EXPECT_NE(essai.CreerRelationSession(essai.Session, G::Classe, numero), 0u);
}

TEST(TableTrv_RelationSessionDeStageRessource, RelationsSessionsEtRessources) {
  TStagesEssai essai;
  essai.CreerContexte();
  const uint32_t juin = essai.CreerSession(u"Juin", essai.Type);
  const uint32_t c1 = essai.G.CreerClasse(u"3A");
  const uint32_t c2 = essai.G.CreerClasse(u"3B");
  const uint32_t g1 = essai.G.CreerGroupe(u"G1", u"G1");
  const uint32_t r1 = essai.CreerRelationSession(juin, G::Classe, c2);
  const uint32_t r2 = essai.CreerRelationSession(juin, G::Groupe, g1);
  const uint32_t r3 = essai.CreerRelationSession(juin, G::Classe, c1);
  const uint32_t r4 = essai.CreerRelationSession(essai.Session, G::Classe, c2);
  // By kind (groups before classes), then resource number.
  EXPECT_EQ(Vecteur(essai.RelationsSession->NumerosRelationsDeSession(juin)), (V{r2, r3, r1}));
  EXPECT_EQ(Vecteur(essai.RelationsSession->NumerosRelationsDeRessource(c2, G::Classe)),
            (essai.Session < juin ? V{r4, r1} : V{r1, r4}));
  const V sessionsC2 = essai.Session < juin ? V{essai.Session, juin} : V{juin, essai.Session};
  EXPECT_EQ(Vecteur(essai.RelationsSession->NumerosSessionsDeRessource(c2, G::Classe)), sessionsC2);
  EXPECT_EQ(Vecteur(essai.RelationsSession->NumerosRessourcesDeSession(juin, G::Classe)), (V{c1, c2}));
  EXPECT_EQ(Vecteur(essai.RelationsSession->NumerosRessourcesDeSession(juin, G::Groupe)), (V{g1}));
  EXPECT_EQ(essai.RelationsSession->NumerosRessourcesDeSession(essai.Session, G::Groupe).Length(), 0);
  EXPECT_TRUE(essai.RelationsSession->EstClasseDeSession(c1));
  EXPECT_TRUE(essai.RelationsSession->EstClasseDeSession(c2));
}

TEST(TableTrv_RelationSessionDeStageRessource, GroupeNEstPasClasseDeSession) {
  TStagesEssai essai;
  essai.CreerContexte();
  const uint32_t numero = ClasseEtGroupeDeMemeNumero(essai);
  essai.CreerRelationSession(essai.Session, G::Groupe, numero);
  EXPECT_FALSE(essai.RelationsSession->EstClasseDeSession(numero));
  essai.CreerRelationSession(essai.Session, G::Classe, numero);
  EXPECT_TRUE(essai.RelationsSession->EstClasseDeSession(numero));
}

}  // namespace TableTrv_RelationSessionDeStageRessourceTest
