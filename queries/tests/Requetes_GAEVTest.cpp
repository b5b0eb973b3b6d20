// Whether partitions can become variable-size groups, and what they draw in.
#include <gtest/gtest.h>

#include "queries/Requetes_GAEV.h"
#include "queries/tests/ElevesEssai.h"

namespace Requetes_GAEVTest {

namespace {

constexpr TypeGenreRessource kPartieGAEV = TypeGenreRessource::PartieDivision;

class TGAEVEssai : public TElevesEssai {
 public:
  TGAEVEssai() {
    TBaseXiTrvEssai& b = *Base;
    GAEV = std::make_unique<TRequetesGAEV>(b.XiCours(), b.XiPartieDeClasse(), b.XiRelationCoursRessource(),
                                           b.XiRelationGroupeComposante(), b.XiRelationPartiesDeClasse(),
                                           RequetesCours.get(), CoursDeRessource.get(), Eleves.get(), Groupes.get(),
                                           PartiesDeClasse.get(), Ressource.get());
  }
  ~TGAEVEssai() { GAEV.reset(); }

  bool Verifier(std::initializer_list<uint32_t> APartitions, TypeRaisonsGAEV& ARaisons,
                TypeEnsembleCardinal& AAtteintes) {
    TypeEnsembleCardinal partitions;
    for (uint32_t partition : APartitions) partitions.Ajouter(partition);
    return GAEV->VerifierPartitions(partitions, ARaisons, AAtteintes);
  }
  bool Parcourir(std::initializer_list<uint32_t> APartitions, TypeEnsembleCardinal& AAtteintes) {
    TypeEnsembleCardinal partitions;
    for (uint32_t partition : APartitions) partitions.Ajouter(partition);
    return GAEV->ParcourirPartitions(partitions, AAtteintes);
  }

  std::unique_ptr<TRequetesGAEV> GAEV;
};

}  // namespace

TEST(Requetes_GAEV, RessourcesGAEV) {
  TGAEVEssai e;
  const uint32_t a = e.Classe(u"A");
  const uint32_t gaev = e.PartieDe(e.Partition(a, true), u"V1");
  const uint32_t ordinaire = e.PartieDe(e.Partition(a, false), u"O1");
  EXPECT_TRUE(e.GAEV->EstRessourceGAEV(kPartieGAEV, gaev));
  EXPECT_FALSE(e.GAEV->EstRessourceGAEV(kPartieGAEV, ordinaire));
  EXPECT_FALSE(e.GAEV->EstRessourceGAEV(kPartieGAEV, 99));
  EXPECT_TRUE(e.GAEV->EstRessourceGAEV(TypeGenreRessource::Groupe, e.Groupe(u"G")));
  EXPECT_FALSE(e.GAEV->EstRessourceGAEV(TypeGenreRessource::Classe, a));
}

TEST(Requetes_GAEV, PartitionOrdinaireAcceptee) {
  TGAEVEssai e;
  const uint32_t a = e.Classe(u"A");
  const uint32_t partition = e.Partition(a, false);
  e.PartieDe(partition, u"P1");
  e.PartieDe(partition, u"P2");
  TypeRaisonsGAEV raisons = 99;
  TypeEnsembleCardinal atteintes;
  EXPECT_TRUE(e.Verifier({partition}, raisons, atteintes));
  EXPECT_EQ(raisons, 0);
  ASSERT_EQ(atteintes.Count(), 1);
  EXPECT_EQ(atteintes.Element(0), partition);
}

TEST(Requetes_GAEV, PartitionParDedoublementRefusee) {
  TGAEVEssai e;
  const uint32_t a = e.Classe(u"A");
  const uint32_t partition = e.Partition(a, false, GAPDedoublement);
  e.PartieDe(partition, u"D1", GAPDedoublement);
  e.PartieDe(partition, u"D2", GAPDedoublement);
  TypeRaisonsGAEV raisons = 0;
  TypeEnsembleCardinal atteintes;
  EXPECT_FALSE(e.Verifier({partition}, raisons, atteintes));
  EXPECT_EQ(raisons, cRaisonGAEVGenerationAutomatique);
  EXPECT_EQ(atteintes.Count(), 0);
}

TEST(Requetes_GAEV, PartieAtteinteParDedoublementRefuseeAvecLeCodeHaut) {
  TGAEVEssai e;
  const uint32_t a = e.Classe(u"A");
  const uint32_t b = e.Classe(u"B");
  const uint32_t partition = e.Partition(a, false);
  const uint32_t p1 = e.PartieDe(partition, u"P1");
  const uint32_t moities = e.Partition(b, false, GAPDedoublement);
  const uint32_t d1 = e.PartieDe(moities, u"D1", GAPDedoublement);
  const uint32_t g = e.Groupe(u"G");
  e.Composer(g, kPartieGAEV, p1);
  e.Composer(g, kPartieGAEV, d1);
  TypeRaisonsGAEV raisons = 0;
  TypeEnsembleCardinal atteintes;
  EXPECT_FALSE(e.Verifier({partition}, raisons, atteintes));
  EXPECT_EQ(raisons, cRaisonGAEVGenerationAutomatique << 8);
  EXPECT_TRUE(atteintes.Contient(partition));
}

TEST(Requetes_GAEV, RaisonsDesGroupes) {
  struct Cas {
    const char* nom;
    bool avecClasse;
    TypeRaisonsGAEV attendu;
  };
  const Cas cas[] = {{"partie et classe entiere", true, cRaisonGAEVGroupeAvecClasse},
                     {"deux parties d'une classe", false, cRaisonGAEVGroupeAvecAutrePartie}};
  for (const Cas& c : cas) {
    TGAEVEssai e;
    const uint32_t a = e.Classe(u"A");
    const uint32_t b = e.Classe(u"B");
    const uint32_t partition = e.Partition(a, false);
    const uint32_t p1 = e.PartieDe(partition, u"P1");
    const uint32_t p2 = e.PartieDe(partition, u"P2");
    const uint32_t g = e.Groupe(u"G");
    e.Composer(g, kPartieGAEV, p1);
    if (c.avecClasse)
      e.Composer(g, TypeGenreRessource::Classe, b);
    else
      e.Composer(g, kPartieGAEV, p2);
    TypeRaisonsGAEV raisons = 0;
    TypeEnsembleCardinal atteintes;
    EXPECT_FALSE(e.Verifier({partition}, raisons, atteintes)) << c.nom;
    EXPECT_EQ(raisons, c.attendu) << c.nom;
  }
}

TEST(Requetes_GAEV, ToutesLesPartiesDemandeesVerifiees) {
  TGAEVEssai e;
  const uint32_t a = e.Classe(u"A");
  const uint32_t b = e.Classe(u"B");
  const uint32_t c = e.Classe(u"C");
  const uint32_t moities = e.Partition(a, false, GAPDedoublement);
  e.PartieDe(moities, u"D1", GAPFillesGarcons);
  const uint32_t autre = e.Partition(b, false);
  const uint32_t p1 = e.PartieDe(autre, u"P1");
  const uint32_t g = e.Groupe(u"G");
  e.Composer(g, kPartieGAEV, p1);
  e.Composer(g, TypeGenreRessource::Classe, c);
  TypeRaisonsGAEV raisons = 0;
  TypeEnsembleCardinal atteintes;
  EXPECT_FALSE(e.Verifier({moities, autre}, raisons, atteintes));
  EXPECT_EQ(raisons, cRaisonGAEVGenerationAutomatique | cRaisonGAEVGroupeAvecClasse);
}

TEST(Requetes_GAEV, RaisonsDesCours) {
  TGAEVEssai e;
  const uint32_t a = e.Classe(u"A");
  const uint32_t b = e.Classe(u"B");
  const uint32_t partition = e.Partition(a, false);
  const uint32_t p1 = e.PartieDe(partition, u"P1");
  const uint32_t cours = e.Cours(10, 1);
  e.Lier(cours, kPartieGAEV, p1);
  e.Lier(cours, TypeGenreRessource::Classe, b);
  TypeRaisonsGAEV raisons = 0;
  TypeEnsembleCardinal atteintes;
  EXPECT_FALSE(e.Verifier({partition}, raisons, atteintes));
  EXPECT_EQ(raisons, cRaisonGAEVCoursAvecClasse);
}

TEST(Requetes_GAEV, CoursAvecUneAutrePartieDeLaClasse) {
  TGAEVEssai e;
  const uint32_t a = e.Classe(u"A");
  const uint32_t partition = e.Partition(a, false);
  const uint32_t p1 = e.PartieDe(partition, u"P1");
  const uint32_t z1 = e.PartieDe(e.Partition(a, false), u"Z1");
  // Linked, so that the two parts are not in conflict.
  e.LierParties(p1, z1);
  const uint32_t cours = e.Cours(10, 1);
  e.Lier(cours, kPartieGAEV, p1);
  e.Lier(cours, kPartieGAEV, z1);
  TypeRaisonsGAEV raisons = 0;
  TypeEnsembleCardinal atteintes;
  EXPECT_FALSE(e.Verifier({partition}, raisons, atteintes));
  EXPECT_EQ(raisons, cRaisonGAEVCoursAvecAutrePartie);
}

TEST(Requetes_GAEV, ConflitAvecUnePartieNonLiee) {
  TGAEVEssai e;
  const uint32_t a = e.Classe(u"A");
  const uint32_t partition = e.Partition(a, false);
  const uint32_t p1 = e.PartieDe(partition, u"P1");
  const uint32_t z1 = e.PartieDe(e.Partition(a, false), u"Z1");
  const uint32_t coursP = e.Cours(10, 2);
  e.Lier(coursP, kPartieGAEV, p1);
  const uint32_t coursZ = e.Cours(11, 1);
  e.Lier(coursZ, kPartieGAEV, z1);
  TypeRaisonsGAEV raisons = 0;
  TypeEnsembleCardinal atteintes;
  EXPECT_FALSE(e.Verifier({partition}, raisons, atteintes));
  EXPECT_EQ(raisons, cRaisonGAEVConflitAutrePartition);
  e.LierParties(z1, p1);
  EXPECT_TRUE(e.Verifier({partition}, raisons, atteintes));
  EXPECT_EQ(raisons, 0);
}

TEST(Requetes_GAEV, PartieDejaGAEVSansVerification) {
  TGAEVEssai e;
  const uint32_t a = e.Classe(u"A");
  const uint32_t b = e.Classe(u"B");
  const uint32_t gaev = e.Partition(a, true, GAPDedoublement);
  const uint32_t v1 = e.PartieDe(gaev, u"V1", GAPDedoublement);
  e.PartieDe(gaev, u"V2", GAPDedoublement);
  // A group with a whole class would refuse an ordinary part.
  const uint32_t g = e.Groupe(u"G");
  e.Composer(g, kPartieGAEV, v1);
  e.Composer(g, TypeGenreRessource::Classe, b);
  TypeRaisonsGAEV raisons = 0;
  TypeEnsembleCardinal atteintes;
  EXPECT_TRUE(e.Verifier({gaev}, raisons, atteintes));
  EXPECT_EQ(raisons, 0);
  ASSERT_EQ(atteintes.Count(), 1);
  EXPECT_EQ(atteintes.Element(0), gaev);
}

TEST(Requetes_GAEV, ParcoursDesPartitionsOrdinaires) {
  TGAEVEssai e;
  const uint32_t a = e.Classe(u"A");
  const uint32_t b = e.Classe(u"B");
  const uint32_t pa = e.Partition(a, false);
  const uint32_t pb = e.Partition(b, false);
  const uint32_t a1 = e.PartieDe(pa, u"A1");
  const uint32_t b1 = e.PartieDe(pb, u"B1");
  const uint32_t g = e.Groupe(u"G");
  e.Composer(g, kPartieGAEV, a1);
  e.Composer(g, kPartieGAEV, b1);
  TypeEnsembleCardinal atteintes;
  EXPECT_TRUE(e.Parcourir({pa}, atteintes));
  ASSERT_EQ(atteintes.Count(), 1);
  EXPECT_EQ(atteintes.Element(0), pa);
}

TEST(Requetes_GAEV, ParcoursDesGroupesVariables) {
  TGAEVEssai e;
  const uint32_t a = e.Classe(u"A");
  const uint32_t b = e.Classe(u"B");
  const uint32_t pa = e.Partition(a, true);
  const uint32_t pb = e.Partition(b, true);
  const uint32_t pc = e.Partition(b, true);
  const uint32_t a1 = e.PartieDe(pa, u"A1");
  const uint32_t b1 = e.PartieDe(pb, u"B1");
  const uint32_t c1 = e.PartieDe(pc, u"C1");
  const uint32_t g = e.Groupe(u"G");
  e.Composer(g, kPartieGAEV, a1);
  e.Composer(g, kPartieGAEV, b1);
  const uint32_t cours = e.Cours(10, 1);
  e.Lier(cours, kPartieGAEV, b1);
  e.Lier(cours, kPartieGAEV, c1);
  // Parts have no pupils of their own: every part follows its class.
  TypeEnsembleCardinal atteintes;
  EXPECT_TRUE(e.Parcourir({pa}, atteintes));
  EXPECT_EQ(atteintes.Count(), 3);
  EXPECT_TRUE(atteintes.Contient(pb));
  EXPECT_TRUE(atteintes.Contient(pc));
}

TEST(Requetes_GAEV, DansLesCouchesSuivantesLePremierEchecArrete) {
  TGAEVEssai e;
  const uint32_t a = e.Classe(u"A");
  const uint32_t b = e.Classe(u"B");
  const uint32_t c = e.Classe(u"C");
  const uint32_t d = e.Classe(u"D");
  const uint32_t partition = e.Partition(a, false);
  const uint32_t p1 = e.PartieDe(partition, u"P1");
  const uint32_t d1 = e.PartieDe(e.Partition(b, false, GAPDedoublement), u"D1", GAPDedoublement);
  const uint32_t c1 = e.PartieDe(e.Partition(c, false), u"C1");
  const uint32_t g = e.Groupe(u"G");
  e.Composer(g, kPartieGAEV, p1);
  e.Composer(g, kPartieGAEV, d1);
  e.Composer(g, kPartieGAEV, c1);
  // C1 would fail too, by a group holding a whole class.
  const uint32_t g2 = e.Groupe(u"G2");
  e.Composer(g2, kPartieGAEV, c1);
  e.Composer(g2, TypeGenreRessource::Classe, d);
  ASSERT_LT(d1, c1);
  TypeRaisonsGAEV raisons = 0;
  TypeEnsembleCardinal atteintes;
  EXPECT_FALSE(e.Verifier({partition}, raisons, atteintes));
  EXPECT_EQ(raisons, cRaisonGAEVGenerationAutomatique << 8);
}

}  // namespace Requetes_GAEVTest
