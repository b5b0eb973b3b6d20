#include "storage/structure/NetTableTrv_RelationGroupeComposante.h"

#include <gtest/gtest.h>

#include "base/BaseXiTrv.h"
#include "platform/Exceptions.h"
#include "storage/tests/NetBaseMatieresEssai.h"
#include "storage/tests/RelationsImportAdministratifEssai.h"
#include "tables/structure/TableTrv_Classe.h"
#include "tables/structure/TableTrv_Groupe.h"
#include "tables/structure/TableTrv_PartieDeClasse.h"

namespace NetTableTrv_RelationGroupeComposanteTest {

using Type_ProduitMorvaneKelsa::CreerVersion;

namespace {

void DeclarerRelationsGroupeComposante(TNetBase* ANetBase) { TInstanciateurRelationGroupeComposante::Instancier(ANetBase); }

std::string RelationGroupeComposanteEssai(uint32_t AIdentComposante, const std::string& AGenre) {
  return HexCardinal(9) + HexCardinal(70) + HexCardinal(AIdentComposante) + AGenre;
}

}  // namespace

// Only a class component is looked up among the classes; every other kind
// among the class parts. Ident 71 is both a class and a class part.
TEST(NetTableTrv_RelationGroupeComposante, GenreChoisitLaTable) {
  TContexteMatieresEssai contexte(PMK_VIRAMEL, CreerVersion({20, 0, 0, 0}), DeclarerRelationsGroupeComposante);
  TBaseXiTrvEssai* base = contexte.BaseXi.get();
  const uint32_t groupe = CreerLigneRelationEssai<TypeGroupe>(base->XiGroupe(), 70, [](TypeGroupe& g) { g.NomVIRAMEL = u"GR"; });
  const uint32_t classe = CreerLigneRelationEssai<TypeClasse>(base->XiClasse(), 71, [](TypeClasse& c) { c.Nom = u"6A"; });
  const uint32_t partie = CreerLigneRelationEssai<TypePartieDeClasse>(base->XiPartieDeClasse(), 71, [&](TypePartieDeClasse& p) {
    p.NumeroClasse = classe;
    p.Nom = u"P1";
  });
  CreerLigneRelationEssai<TypeClasse>(base->XiClasse(), 72, [](TypeClasse& c) { c.Nom = u"6B"; });
  struct {
    const char* Genre;
    TypeGenreRessource Attendu;
    uint32_t Composante;
  } cas[] = {{"00", TypeGenreRessource::Professeur, partie},
             {"01", TypeGenreRessource::Groupe, partie},
             {"02", TypeGenreRessource::Classe, classe},
             {"03", TypeGenreRessource::PartieDivision, partie},
             {"04", TypeGenreRessource::Salle, partie}};
  for (const auto& c : cas) {
    TypeRelationGroupeComposante lu{};
    contexte.Lire(u"RELATIONGROUPECOMPOSANTE", RelationGroupeComposanteEssai(71, c.Genre), &lu);
    EXPECT_EQ(lu.NumeroGroupe, groupe) << c.Genre;
    EXPECT_EQ(lu.GenreComposante, c.Attendu) << c.Genre;
    EXPECT_EQ(lu.NumeroComposante, c.Composante) << c.Genre;
    EXPECT_EQ(contexte.Ecrire(u"RELATIONGROUPECOMPOSANTE", &lu), RelationGroupeComposanteEssai(71, c.Genre));
  }
  // Ident 72 is a class only.
  TypeRelationGroupeComposante lu{};
  EXPECT_THROW(contexte.Lire(u"RELATIONGROUPECOMPOSANTE", RelationGroupeComposanteEssai(72, "03"), &lu), Exception);
  // An unknown kind is reported, the row read against the class parts.
  IPtr<IResultat> erreur;
  contexte.LireArticle(u"RELATIONGROUPECOMPOSANTE", "41725469" + RelationGroupeComposanteEssai(71, "09"), erreur);
  EXPECT_NE(MessagesErreur(erreur).find("Valeur 9 inconnue"), std::string::npos) << MessagesErreur(erreur);
  ASSERT_EQ(base->XiRelationGroupeComposante()->NbArticles(), 1u);
}

}  // namespace NetTableTrv_RelationGroupeComposanteTest
