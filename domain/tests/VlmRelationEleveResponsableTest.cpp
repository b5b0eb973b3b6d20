#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "domain/VlmRelationEleveResponsable.h"
#include "domain/VlmResponsable.h"
#include "domain/tests/DomaineEssai.h"
#include "domain/tests/ServicesDomaineEssai.h"
#include "foundation/ArrayOfNumero.h"
#include "platform/DateHeure.h"
#include "tables/people/TableTrv_RelationEleveResponsable.h"
#include "tables/people/TableTrv_Responsable.h"
#include "tables/common/Type_GenreRessource.h"
#include "tables/reference/tests/LignesEssai.h"

namespace VlmRelationEleveResponsableTest {

using G = TypeGenreRessource;
using L = TListeRelationEleveResponsable;
using R = TGestionRelationEleveResponsable;

std::string Texte(const TypeListeCardinal& AListe) { return TexteTableauEssai(AListe.VersTableau()); }

// Pupil E1 linked to C (not a legal guardian), A (first legal guardian) and
// B (second), created in the order A, C, B; pupil E2 of the same class K to
// A (first legal guardian, with access to the parents' space) and D (other);
// pupil E3 of class K2 to D (first legal guardian, with access). Every
// guardian is extracted but B.
struct TFamilles {
  TFamilles() : B(0) {
    K = B.Classe(u"K");
    K2 = B.Classe(u"K2");
    E1 = B.Eleve(u"E1");
    E2 = B.Eleve(u"E2");
    E3 = B.Eleve(u"E3");
    for (uint32_t eleve : {E1, E2}) B.Appartenance(G::Classe, K, eleve, EncodeDate(2025, 9, 1), EncodeDate(2026, 7, 3));
    B.Appartenance(G::Classe, K2, E3, EncodeDate(2025, 9, 1), EncodeDate(2026, 7, 3));
    // Names in the order D, C, B, A.
    A = Responsable(u"Zola", true);
    Bp = Responsable(u"Yourcenar", false);
    C = Responsable(u"Hugo", true);
    D = Responsable(u"Balzac", true);
    RA1 = Relation(E1, A, 1, false);
    RC1 = Relation(E1, C, 0, false);
    RB1 = Relation(E1, Bp, 2, false);
    RA2 = Relation(E2, A, 1, true);
    RD2 = Relation(E2, D, 0, false);
    RD3 = Relation(E3, D, 1, true);
  }
  uint32_t Responsable(const char16_t* ANom, bool AExtrait) {
    TypeResponsable responsable{};
    responsable.Nom = ANom;
    responsable.IdPrv = cIdPrvResponsableAucun;
    responsable.EstExtrait = AExtrait;
    return CreerLigne(*B->XiResponsable(), responsable);
  }
  uint32_t Relation(uint32_t AEleve, uint32_t AResponsable, uint32_t ARang, bool AAcces) {
    TypeRelationEleveResponsable relation{};
    relation.NumeroEleve = AEleve;
    relation.NumeroResponsable = AResponsable;
    relation.ResponsableLegal = ARang;
    relation.AccesEspaceParents = AAcces;
    relation.DestinataireBulletin = ARang != 0;
    return CreerLigne(*B->XiRelationEleveResponsable(), relation);
  }
  std::string Ids(std::initializer_list<uint32_t> ANumeros) { return TexteTableauEssai(ANumeros); }
  TBaseCouranteEssai B;
  uint32_t K, K2, E1, E2, E3, A, Bp, C, D, RA1, RC1, RB1, RA2, RD2, RD3;
};

TEST(TListeRelationEleveResponsable, ParEleveDansLOrdreLegal) {
  TFamilles f;
  EXPECT_EQ(Texte(L::GetListeResponsablesDEleve(f.E1)), f.Ids({f.C, f.A, f.Bp}));
  EXPECT_EQ(L::GetNombreResponsablesDEleve(f.E1), 3);
  EXPECT_EQ(Texte(L::GetListeResponsablesDEleveOrderByRespLegal(f.E1)), f.Ids({f.A, f.Bp, f.C}));
  EXPECT_EQ(L::GetNoResponsableLegalDEleve(f.E1), f.A);
  EXPECT_EQ(L::GetNoResponsableLegalDEleve(f.E3), f.D);
  EXPECT_EQ(L::GetNoResponsableLegalDEleve(99), 0u);
  EXPECT_EQ(Texte(L::GetListeArticlesDEleveEtResponsableLegal(f.E1, 2)), f.Ids({f.RB1}));
  EXPECT_EQ(L::GetNumeroResponsableLegal(f.E1, 1), f.A);
  EXPECT_EQ(Texte(L::GetListeResponsablesDEleveEtResponsableLegal(f.E1, 0)), f.Ids({f.C}));
  EXPECT_EQ(Texte(L::GetListeResponsablesDEleveDestinataireBulletin(f.E1)), f.Ids({f.A, f.Bp}));
  EXPECT_EQ(Texte(L::GetListeResponsablesDEleveEtResponsableAccesEspaceParents(f.E2)), f.Ids({f.A}));
  EXPECT_EQ(TexteTableauEssai(L::GetEnsembleResponsablesDEleve(f.E1).VersTableau()), f.Ids({f.A, f.Bp, f.C}));
  EXPECT_TRUE(R::LEleveAAuMoinsUnResponsable(f.E1));
  EXPECT_FALSE(R::LEleveAAuMoinsUnResponsable(99));
  EXPECT_EQ(TRelationEleveResponsable::GetArticleNumero(f.E2, f.D), f.RD2);
  EXPECT_EQ(TRelationEleveResponsable::GetArticleNumero(f.E3, f.A), 0u);
}

TEST(TListeRelationEleveResponsable, DeuxRelationsNonLegalesLaDerniere) {
  TFamilles f;
  const uint32_t autre = f.Responsable(u"Camus", true);
  f.Relation(f.E1, autre, 0, false);
  EXPECT_EQ(L::GetNumeroResponsableLegal(f.E1, 0), autre);
}

TEST(TListeRelationEleveResponsable, ParResponsable) {
  TFamilles f;
  EXPECT_EQ(Texte(L::GetListeArticlesDeResponsable(f.A, false)), f.Ids({f.RA1, f.RA2}));
  EXPECT_EQ(Texte(L::GetListeArticlesDeResponsable(f.A, true)), f.Ids({f.RA2}));
  EXPECT_EQ(Texte(L::GetListeElevesDeResponsable(f.A, false)), f.Ids({f.E1, f.E2}));
  EXPECT_EQ(L::GetNombreDElevesDeResponsable(f.D), 2);
  EXPECT_EQ(L::GetNombreDElevesDeResponsable(99), 0);
  // The two pupil lists of the parents' space agree.
  for (uint32_t responsable : {f.A, f.Bp, f.C, f.D})
    EXPECT_EQ(Texte(L::GetListeElevesDeResponsablePourEspace(responsable)),
              Texte(L::GetListeElevesDeResponsable(responsable, true)))
        << responsable;
  TArrayOfNumero tableau(true, false);
  tableau.Ajouter(42);
  EXPECT_EQ(L::RemplirTableauDElevesDeResponsable(f.D, tableau), 2);
  EXPECT_EQ(TexteTableauEssai(tableau.VersTableau()), f.Ids({f.E2, f.E3}));
}

TEST(TListeRelationEleveResponsable, ExtraitsDUneClasse) {
  TFamilles f;
  // Pupils ascending, each pupil's guardians in legal order, B not extracted.
  EXPECT_EQ(Texte(L::GetListeResponsablesExtraitDeCLasse(f.K)), f.Ids({f.C, f.A, f.D}));
  EXPECT_EQ(Texte(L::GetListeResponsablesExtraitDeCLasse(f.K, true)), f.Ids({f.A}));
  // Class 0: the extracted guardians in name order.
  EXPECT_EQ(Texte(L::GetListeResponsablesExtraitDeCLasse(0)), f.Ids({f.D, f.C, f.A}));
  EXPECT_EQ(Texte(L::GetListeResponsablesExtraitDeCLasse(0, true)), f.Ids({f.D, f.A}));
  const struct {
    const char* Nom;
    uint32_t Classe;
    TypeExtractionResp Type;
    bool QueAccesNet;
    std::string Attendu;
  } cas[] = {
      {"tous", f.K, ER_Tous, false, f.Ids({f.C, f.A, f.D})},
      // D opens the space only through E3, of another class.
      {"tous, accès", f.K, ER_Tous, true, f.Ids({f.A})},
      {"légaux", f.K, ER_Legaux, false, f.Ids({f.A})},
      {"premiers légaux", f.K, ER_1erLegal, false, f.Ids({f.A})},
      {"seconds légaux", f.K, ER_2emeLegal, false, "[]"},
      {"autres", f.K, ER_Autres, false, f.Ids({f.C, f.D})},
      {"espace parents", f.K, ER_EspaceParents, false, f.Ids({f.A})},
      {"toutes classes, accès", 0, ER_Tous, true, f.Ids({f.D, f.A})},
      {"toutes classes, autres", 0, ER_Autres, false, f.Ids({f.D, f.C})},
      {"toutes classes, légaux", 0, ER_Legaux, false, f.Ids({f.D, f.A})},
  };
  for (const auto& c : cas)
    EXPECT_EQ(Texte(L::GetListeResponsablesExtraitDeCLasse(c.Classe, c.Type, c.QueAccesNet, false)), c.Attendu)
        << c.Nom;
}

TEST(TListeRelationEleveResponsable, ExtractionSurLesCandidats) {
  TFamilles f;
  TServicesDomaineEssai services(f.B.Base);
  services.Journal.Reponse = TypeReponseServiceEssai::Exception;
  // Every guardian is first extracted, B included: its class's pupils bring
  // him; the access filter keeps A alone, the extraction follows the
  // candidates.
  EXPECT_EQ(Texte(L::GetListeResponsablesExtraitDeCLasse(f.K, ER_Legaux, true, true)), f.Ids({f.A}));
  EXPECT_EQ(Texte(TListeResponsable::GetListeArticleExtraitEtNomsASC()), f.Ids({f.Bp, f.A}));
  EXPECT_TRUE(services.Appels().empty());
}

TEST(TGestionRelationEleveResponsable, TestsDUneRelation) {
  TFamilles f;
  EXPECT_EQ(R::ResponsableLegal(f.RB1), 2u);
  EXPECT_TRUE(R::EstResponsableLegal1(f.RA1));
  EXPECT_TRUE(R::EstResponsableLegal2(f.RB1));
  EXPECT_TRUE(R::EstAutreResponsableLegal(f.RC1));
  EXPECT_FALSE(R::EstAutreResponsableLegal(99));
  EXPECT_TRUE(R::EstAutoriseAccesParents(f.RA2));
  EXPECT_TRUE(R::AAccesALEspaceParents(f.RD3));
  EXPECT_FALSE(R::AAccesALEspaceParents(f.RD2));
  EXPECT_TRUE(R::EstDestinataireBulletin(f.RB1));
  EXPECT_FALSE(R::EstDestinataireBulletin(99));
  TypeRelationEleveResponsable relation;
  EXPECT_TRUE(TRelationEleveResponsable::GetArticle(f.RC1, relation));
  EXPECT_EQ(relation.NumeroResponsable, f.C);
  EXPECT_FALSE(TRelationEleveResponsable::GetArticle(99, relation));
  EXPECT_EQ(relation.NumeroResponsable, 0u);
}

TEST(TGestionRelationEleveResponsable, ExportChaqueResponsableUneFois) {
  TFamilles f;
  // A is first legal guardian of E1 and E2.
  TArrayOfNumero tableau(true, false);
  tableau.Ajouter(77);
  EXPECT_EQ(R::GetTableauResponsablesDElevePourExportSconet(false, tableau), 3);
  EXPECT_EQ(TexteTableauEssai(tableau.VersTableau()), f.Ids({f.A, f.Bp, f.D}));
  EXPECT_EQ(R::GetTableauResponsablesDElevePourExportSconet(true, tableau), 3);
}

}  // namespace VlmRelationEleveResponsableTest
