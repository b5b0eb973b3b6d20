#include <gtest/gtest.h>

#include <string>

#include "base/BaseXiTrv.h"
#include "storage/internships/NetTableTrv_RelationSessionDeStageRessource.h"
#include "storage/common/TypeNetCommande.h"
#include "storage/tests/NetBaseMatieresEssai.h"
#include "tables/structure/TableTrv_Classe.h"
#include "tables/structure/TableTrv_Groupe.h"
#include "tables/people/TableTrv_Professeur.h"
#include "tables/reference/tests/LignesEssai.h"
#include "tables/internships/TableTrv_SessionDeStage.h"

namespace NetTableTrv_RelationSessionDeStageRessourceTest {

using Type_ProduitMorvaneKelsa::CreerVersion;

namespace {

void RelationSessionDeStageRessourceEssaiDeclarer(TNetBase* ANetBase) {
  TInstanciateurRelationSessionDeStageRessource::Instancier(ANetBase);
}

// The base of the product and version given, with a session, a group, a
// class and a teacher.
struct TRelationSessionDeStageRessourceEssai {
  TRelationSessionDeStageRessourceEssai(TypeProduitMorvaneKelsa AProduit, std::initializer_list<uint8_t> AVersion)
      : Contexte(AProduit, CreerVersion(AVersion), RelationSessionDeStageRessourceEssaiDeclarer) {
    TBaseXiTrv* base = Contexte.BaseXi.get();
    NumeroSession = CreerLigne(*base->XiSessionDeStage(), Session);
    NumeroGroupe = CreerLigne(*base->XiGroupe(), Groupe);
    NumeroClasse = CreerLigne(*base->XiClasse(), Classe);
    NumeroProfesseur = CreerLigne(*base->XiProfesseur(), Professeur);
  }
  TNetRelationSessionDeStageRessource* Net() const {
    return dynamic_cast<TNetRelationSessionDeStageRessource*>(Contexte.NetXi(u"RELATIONSESSIONDESTAGERESSOURCE"));
  }

  TContexteMatieresEssai Contexte;
  TypeSessionDeStage Session{};
  TypeGroupe Groupe{};
  TypeClasse Classe{};
  TypeProfesseur Professeur{};
  uint32_t NumeroSession = 0, NumeroGroupe = 0, NumeroClasse = 0, NumeroProfesseur = 0;
};

}  // namespace

TEST(NetTableTrv_RelationSessionDeStageRessource, ClasseSelonProduitEtVersion) {
  struct Cas {
    TypeProduitMorvaneKelsa Produit;
    std::initializer_list<uint8_t> Version;
    const char* Classe;
  };
  const Cas cas[] = {{PMK_VIRAMEL, {9}, "nil"},
                     {PMK_VIRAMEL, {10, 0, 0, 0}, "TNetRelationSessionDeStageRessourceVLMAvantTarvik"},
                     {PMK_VIRAMEL, {19}, "TNetRelationSessionDeStageRessourceVLMAvantTarvik"},
                     {PMK_VIRAMEL, {20, 0, 0, 0}, "TNetRelationSessionDeStageRessource"},
                     {PMK_QEL, {19}, "nil"},
                     {PMK_QEL, {20, 0, 0, 0}, "TNetRelationSessionDeStageRessource"},
                     {PMK_TARVIK, {20, 0, 0, 0}, "TNetRelationSessionDeStageRessource"}};
  for (const Cas& c : cas) {
    TRelationSessionDeStageRessourceEssai essai(c.Produit, c.Version);
    EXPECT_EQ(essai.Contexte.ClasseNetXi(u"RELATIONSESSIONDESTAGERESSOURCE"), c.Classe) << c.Produit;
  }
}

TEST(NetTableTrv_RelationSessionDeStageRessource, GroupeEtClasseOctetsEtRelecture) {
  TRelationSessionDeStageRessourceEssai essai(PMK_TARVIK, {20, 0, 0, 0});
  struct Cas {
    TypeGenreRessource Genre;
    uint32_t Numero;
    uint32_t Ident;
    const char* OctetGenre;
  };
  const Cas cas[] = {{TypeGenreRessource::Groupe, essai.NumeroGroupe, essai.Groupe.Ident, "01"},
                     {TypeGenreRessource::Classe, essai.NumeroClasse, essai.Classe.Ident, "02"}};
  for (const Cas& c : cas) {
    TypeRelationSessionDeStageRessource relation{};
    relation.Ident = 9;
    relation.NumeroSessionDeStage = essai.NumeroSession;
    relation.GenreRessource = c.Genre;
    relation.NumeroRessource = c.Numero;
    const std::string hex = "09000000" + HexCardinal(essai.Session.Ident) + c.OctetGenre + HexCardinal(c.Ident);
    EXPECT_EQ(essai.Contexte.Ecrire(u"RELATIONSESSIONDESTAGERESSOURCE", &relation), hex);
    TypeRelationSessionDeStageRessource lu{};
    essai.Contexte.Lire(u"RELATIONSESSIONDESTAGERESSOURCE", hex, &lu);
    EXPECT_EQ(lu.Ident, 9u);
    EXPECT_EQ(lu.NumeroSessionDeStage, essai.NumeroSession);
    EXPECT_EQ(lu.GenreRessource, c.Genre);
    EXPECT_EQ(lu.NumeroRessource, c.Numero);
  }
}

TEST(NetTableTrv_RelationSessionDeStageRessource, AutreGenreSansRessource) {
  TRelationSessionDeStageRessourceEssai essai(PMK_TARVIK, {20, 0, 0, 0});
  TNetRelationSessionDeStageRessource* net = essai.Net();
  ASSERT_NE(net, nullptr);
  // A teacher, a room, and a kind the enumeration does not have (read as
  // the first kind, reported too).
  struct Cas {
    uint8_t Genre;
    TypeGenreRessource Lu;
    bool ValeurInconnue;
  };
  const Cas cas[] = {{0, TypeGenreRessource::Professeur, false},
                     {4, TypeGenreRessource::Salle, false},
                     {9, TypeGenreRessource::Professeur, true}};
  for (const Cas& c : cas) {
    TypeNetRelationSessionDeStageRessource stocke{5, essai.Session.Ident, c.Genre, essai.Professeur.Ident};
    TypeRelationSessionDeStageRessource lu{};
    lu.NumeroRessource = 99;
    IPtr<IResultat> erreur;
    net->ConvertirDepuisNet(stocke, lu, erreur, GenreDeNetCommande(TypeNetCommande::C));
    const std::string messages = MessagesErreur(erreur);
    EXPECT_EQ(lu.NumeroSessionDeStage, essai.NumeroSession);
    EXPECT_EQ(lu.GenreRessource, c.Lu);
    EXPECT_EQ(lu.NumeroRessource, 0u);
    EXPECT_NE(messages.find("Ressource inexistante"), std::string::npos) << messages;
    EXPECT_EQ(messages.find("Valeur 9 inconnue") != std::string::npos, c.ValeurInconnue) << messages;
  }
  // Writing a teacher: no resource, the same error.
  TypeRelationSessionDeStageRessource relation{};
  relation.Ident = 5;
  relation.NumeroSessionDeStage = essai.NumeroSession;
  relation.GenreRessource = TypeGenreRessource::Professeur;
  relation.NumeroRessource = essai.NumeroProfesseur;
  TypeNetRelationSessionDeStageRessource ecrit{};
  ecrit.IdentRessource = 99;
  IPtr<IResultat> erreur;
  net->ConvertirVersNet(relation, ecrit, erreur, 1, GenreDeNetCommande(TypeNetCommande::C));
  // Packed fields, read by value.
  const uint32_t identSession = ecrit.IdentSessionDeStage, identRessource = ecrit.IdentRessource;
  EXPECT_EQ(identSession, essai.Session.Ident);
  EXPECT_EQ(ecrit.GenreRessource, 0);
  EXPECT_EQ(identRessource, 0u);
  EXPECT_NE(MessagesErreur(erreur).find("Ressource inexistante"), std::string::npos) << MessagesErreur(erreur);
}

TEST(NetTableTrv_RelationSessionDeStageRessource, NotesAvantVingtClasses) {
  TRelationSessionDeStageRessourceEssai essai(PMK_VIRAMEL, {15});
  TypeRelationSessionDeStageRessource lu{};
  essai.Contexte.Lire(u"RELATIONSESSIONDESTAGERESSOURCE",
                      "03000000" + HexCardinal(essai.Session.Ident) + HexCardinal(essai.Classe.Ident), &lu);
  EXPECT_EQ(lu.Ident, 3u);
  EXPECT_EQ(lu.NumeroSessionDeStage, essai.NumeroSession);
  EXPECT_EQ(lu.GenreRessource, TypeGenreRessource::Classe);
  EXPECT_EQ(lu.NumeroRessource, essai.NumeroClasse);
}

}  // namespace NetTableTrv_RelationSessionDeStageRessourceTest
