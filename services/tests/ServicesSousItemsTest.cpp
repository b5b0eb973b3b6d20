// The sub-items of the competences on a small competence tree: creation and
// changes refused by the table's unique keys, the whole-row change that
// keeps the stored Ident and leaves the caller's record alone (a number of
// no row refused), the exchange of two orders through the parking order,
// and the deletion with its cascade (pupils' results, evaluation links, the
// evaluations of either kind left without any link) and the renumbering of
// the competence's sub-items, undone whole when a step fails.
//
// The services of the pupils' results, the evaluation links and the
// evaluations are the program's where the rows after the call are checked,
// and recording doubles acting on the rows where the call log is.
#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <string>
#include <vector>

#include "base/BaseXiTrv.h"
#include "datacore/ExceptionsXi.h"
#include "foundation/ExceptionResultat.h"
#include "platform/Conversions.h"
#include "platform/Guid.h"
#include "services/interfaces/DeclarationsServices.h"
#include "services/interfaces/ServiceTrv_Evaluation.h"
#include "services/interfaces/ServiceTrv_EvaluationHistorique.h"
#include "services/interfaces/ServiceTrv_RelationEleveSousItem.h"
#include "services/interfaces/ServiceTrv_RelationEvaluationEleve.h"
#include "services/interfaces/ServiceTrv_RelationEvaluationSousItem.h"
#include "services/interfaces/ServiceTrv_SousItem.h"
#include "services/marks/ImplServiceTrv_Evaluation.h"
#include "services/marks/ImplServiceTrv_EvaluationHistorique.h"
#include "services/marks/ImplServiceTrv_RelationEleveSousItem.h"
#include "services/marks/ImplServiceTrv_RelationEvaluationSousItem.h"
#include "services/marks/ImplServiceTrv_SousItem.h"
#include "services/tests/BaseServicesEssai.h"
#include "services/tests/DoublesServicesEssai.h"
#include "services/tests/EcrituresOrdreEssai.h"
#include "services/tests/LignesEssai.h"
#include "services/tests/ResultatsServicesEssai.h"
#include "tables/structure/TableTrv_PilierDeCompetence.h"
#include "tables/marks/TableTrv_Competence.h"
#include "tables/marks/TableTrv_ElementPilierDeCompetence.h"
#include "tables/marks/TableTrv_Evaluation.h"
#include "tables/marks/TableTrv_EvaluationHistorique.h"
#include "tables/marks/TableTrv_Palier.h"
#include "tables/marks/TableTrv_RelationElevePilierDeCompetence.h"
#include "tables/marks/TableTrv_RelationEleveSousItem.h"
#include "tables/marks/TableTrv_RelationEvaluationSousItem.h"
#include "tables/marks/TableTrv_SousItem.h"
#include "tables/marks/Type_GenreEvaluation.h"

namespace ServicesSousItemsTest {

using DoublesServicesEssai::Effets;
using DoublesServicesEssai::Liste;
using DoublesServicesEssai::Tableau;
using LignesEssai::LigneBrute;
using LignesEssai::Lire;
using ResultatsServicesEssai::MessageDe;
using V = std::vector<std::string>;
using TEcrituresSousItems = TEcrituresOrdre<TypeSousItem>;

constexpr int32_t cParking = std::numeric_limits<int32_t>::min();

std::string N(uint32_t ANumero) { return std::to_string(ANumero); }

class SousItems : public ::testing::Test {
 protected:
  void SetUp() override {
    DeclarerServicesInterfaces();
    CreerService<TServiceSousItem>(B.Liste(), &Base(), B.NetBase());
    CreerService<TServiceRelationEleveSousItem>(B.Liste(), &Base(), B.NetBase());
    CreerService<TServiceRelationEvaluationSousItem>(B.Liste(), &Base(), B.NetBase());
    CreerService<TServiceEvaluation>(B.Liste(), &Base(), B.NetBase());
    CreerService<TServiceEvaluationHistorique>(B.Liste(), &Base(), B.NetBase());
    // The pupils' levels on an evaluation link: none here, the call alone.
    D.Simuler(DescriptionServiceRelationEvaluationEleve);
    S = ServicesInvocables::Service<IServiceSousItem>(B.Liste());
    TypePilierDeCompetence pilier{};
    pilier.Code = u"P1";
    pilier.Ordre = 100;
    Pilier = LigneBrute(*Base().XiPilierDeCompetence(), pilier);
    TypePalier palier{};
    palier.Code = u"L1";
    palier.Libelle = u"L1";
    palier.Ordre = 101;
    Palier = LigneBrute(*Base().XiPalier(), palier);
    TypeElementPilierDeCompetence element{};
    element.NumeroPilierDeCompetence = Pilier;
    element.NumeroPalier = Palier;
    element.Ordre = 1;
    const uint32_t numeroElement = LigneBrute(*Base().XiElementPilierDeCompetence(), element);
    for (int32_t ordre = 1; ordre <= 2; ++ordre) {
      TypeCompetence competence{};
      competence.NumeroElementPilierDeCompetence = numeroElement;
      competence.Ordre = ordre;
      competence.IdCompetence = u"C" + IntToStr(static_cast<int64_t>(ordre));
      C[ordre - 1] = LigneBrute(*Base().XiCompetence(), competence);
    }
    for (int32_t ordre = 1; ordre <= 4; ++ordre) Items[ordre - 1] = SousItem(C[0], ordre);
    Eleve = B.CreerEleve(u"DUPONT", 0);
    TypeRelationElevePilierDeCompetence ligne{};
    ligne.NumeroEleve = Eleve;
    ligne.NumeroPilierDeCompetence = Pilier;
    ligne.NumeroPalier = Palier;
    LignePilier = LigneBrute(*Base().XiRelationElevePilierDeCompetence(), ligne);
  }
  void TearDown() override { S.reset(); }

  // The four services the deletion calls replaced by doubles that do to
  // the rows what the real ones do.
  void Doubler() {
    const auto supprimer = [this](const TDescriptionService& ADescription, TXiClientServeur_& ATable) {
      D.Simuler(ADescription, Effets(ADescription, {{u"SupprimerTableau", [&ATable](void* const* A) {
                                                       for (const uint32_t numero : Tableau(A, 1))
                                                         ASSERT_TRUE(ATable.Supprimer(numero));
                                                     }}}));
    };
    supprimer(DescriptionServiceRelationEleveSousItem, Resultats());
    supprimer(DescriptionServiceRelationEvaluationSousItem, Liens());
    supprimer(DescriptionServiceEvaluation, *Base().XiEvaluation());
    supprimer(DescriptionServiceEvaluationHistorique, *Base().XiEvaluationHistorique());
  }

  TBaseXiTrv& Base() const { return B.Base(); }
  TXiSousItem& Xi() const { return *Base().XiSousItem(); }
  TXiRelationEleveSousItem& Resultats() const { return *Base().XiRelationEleveSousItem(); }
  TXiRelationEvaluationSousItem& Liens() const { return *Base().XiRelationEvaluationSousItem(); }
  std::string Etat() const {
    return TBaseServicesEssai::Etat(
        {&Xi(), &Resultats(), &Liens(), Base().XiEvaluation(), Base().XiEvaluationHistorique()});
  }

  uint32_t SousItem(uint32_t ACompetence, int32_t AOrdre) {
    TypeSousItem sousItem{};
    sousItem.NumeroCompetence = ACompetence;
    sousItem.Ordre = AOrdre;
    sousItem.IdSousItem = u"S" + IntToStr(static_cast<int64_t>(++FIdentifiants));
    sousItem.Libelle = u"Libellé " + sousItem.IdSousItem;
    sousItem.Code = u"K" + sousItem.IdSousItem;
    return LigneBrute(Xi(), sousItem);
  }
  uint32_t Resultat(uint32_t ASousItem) {
    TypeRelationEleveSousItem resultat{};
    resultat.NumeroEleve = Eleve;
    resultat.NumeroSousItem = ASousItem;
    resultat.NumeroRelationElevePilier = LignePilier;
    return LigneBrute(Resultats(), resultat);
  }
  uint32_t Evaluation() {
    TypeEvaluation evaluation{};
    evaluation.IdentifiantGUID = NouveauGUID();
    return LigneBrute(*Base().XiEvaluation(), evaluation);
  }
  uint32_t EvaluationHistorique() {
    TypeEvaluationHistorique evaluation{};
    evaluation.IdentifiantGUID = NouveauGUID();
    return LigneBrute(*Base().XiEvaluationHistorique(), evaluation);
  }
  uint32_t Lien(TypeGenreEvaluation AGenre, uint32_t AEvaluation, uint32_t ASousItem) {
    TypeRelationEvaluationSousItem lien{};
    lien.GenreEvaluation = AGenre;
    lien.NumeroEvaluation = AEvaluation;
    lien.NumeroSousItem = ASousItem;
    return LigneBrute(Liens(), lien);
  }
  std::vector<uint32_t> DeCompetence(uint32_t ACompetence) const {
    const TCardinalDynArray numeros = Xi().NumerosSousItemsDeCompetence(ACompetence);
    return {numeros.begin(), numeros.end()};
  }
  std::vector<int32_t> Ordres(uint32_t ACompetence) const {
    std::vector<int32_t> ordres;
    for (const uint32_t numero : DeCompetence(ACompetence)) ordres.push_back(Lire(Xi(), numero).Ordre);
    return ordres;
  }
  TEcrituresSousItems& Observer() {
    auto* ecritures = new TEcrituresSousItems(&Xi());
    Xi().AjouterHook(ecritures);
    return *ecritures;
  }
  void Retirer(TEcrituresSousItems& AEcritures) {
    Xi().RetirerHook(&AEcritures);
    delete &AEcritures;
  }

  TBaseServicesEssai B;
  TDoublesServices D{B.Liste()};
  IPtr<IServiceSousItem> S;
  uint32_t Pilier = 0, Palier = 0, Eleve = 0, LignePilier = 0;
  uint32_t C[2] = {};
  uint32_t Items[4] = {};
  int32_t FIdentifiants = 0;
};

TEST_F(SousItems, CreationEtChampsSousLesClesDeLaTable) {
  TypeSousItem nouveau{};
  nouveau.NumeroCompetence = C[1];
  nouveau.Ordre = 1;
  nouveau.Libelle = u"Libellé S1";  // the label of a sub-item of the other competence
  nouveau.Code = u"NOUVEAU";
  nouveau.IdSousItem = u"ID-NOUVEAU";
  uint32_t cree = 0;
  S->CreerSurModele(nouveau, cree);
  ASSERT_NE(cree, 0u);
  EXPECT_EQ(Lire(Xi(), cree).Libelle, u"Libellé S1");
  EXPECT_EQ(nouveau.Ident, Lire(Xi(), cree).Ident);

  S->ModifierLibelle(Items[0], u"Lire");
  S->ModifierCode(Items[0], u"L");
  EXPECT_EQ(Lire(Xi(), Items[0]).Libelle, u"Lire");
  EXPECT_EQ(Lire(Xi(), Items[0]).Code, u"L");
  // Several sub-items without code.
  S->ModifierCode(Items[1], u"");
  S->ModifierCode(Items[2], u"");
  EXPECT_EQ(Lire(Xi(), Items[2]).Code, u"");

  // The table refuses a label twice in a competence, a code twice, an order
  // twice; nothing written.
  const std::string avant = Etat();
  EXPECT_ANY_THROW(S->ModifierLibelle(Items[3], u"Lire"));
  EXPECT_ANY_THROW(S->ModifierCode(Items[3], u"L"));
  EXPECT_ANY_THROW(S->ModifierCode(cree, u"L"));
  TypeSousItem doublon = Lire(Xi(), Items[3]);
  doublon.Ident = 0;
  doublon.IdSousItem = u"ID-DOUBLON";
  doublon.Code = u"";
  EXPECT_ANY_THROW(S->CreerSurModele(doublon, cree));
  doublon.Libelle = u"Autre";
  doublon.Ordre = 1;
  EXPECT_ANY_THROW(S->CreerSurModele(doublon, cree));
  EXPECT_THROW(S->ModifierLibelle(Items[3] + 50, u"X"), EExceptionArticleInexistant);
  EXPECT_THROW(S->ModifierCode(0, u"X"), EExceptionArticleInexistant);
  EXPECT_EQ(Etat(), avant);
  EXPECT_EQ(D.NombreAppels(), 0);
}

TEST_F(SousItems, ModifierGardeLIdentStockeEtLaFicheDeLAppelant) {
  const uint32_t identStocke = Lire(Xi(), Items[1]).Ident;
  TypeSousItem fiche = Lire(Xi(), Items[1]);
  fiche.Ident = identStocke + 100;
  fiche.Libelle = u"Écrire";
  fiche.Optionnel = true;
  S->Modifier(Items[1], fiche);
  EXPECT_EQ(fiche.Ident, identStocke + 100);
  const TypeSousItem stocke = Lire(Xi(), Items[1]);
  EXPECT_EQ(stocke.Ident, identStocke);
  EXPECT_EQ(stocke.Libelle, u"Écrire");
  EXPECT_TRUE(stocke.Optionnel);

  // A number of no row has no ident to take: refused, nothing written.
  const std::string avant = Etat();
  EXPECT_THROW(S->Modifier(Items[3] + 50, fiche), EExceptionArticleInexistant);
  EXPECT_THROW(S->Modifier(0, fiche), EExceptionArticleInexistant);
  EXPECT_EQ(fiche.Ident, identStocke + 100);
  // An order another sub-item holds: the table's refusal.
  fiche.Ordre = 3;
  EXPECT_ANY_THROW(S->Modifier(Items[1], fiche));
  EXPECT_EQ(Etat(), avant);
}

TEST_F(SousItems, EchangeDOrdresParLOrdreDeParking) {
  const uint32_t cinquieme = SousItem(C[0], 5);
  // A sub-item at order -1 would refuse a parking at -1.
  const uint32_t negatif = SousItem(C[0], -1);
  TEcrituresSousItems& ecritures = Observer();
  S->EchangerOrdre(Items[1], cinquieme);
  EXPECT_EQ(Lire(Xi(), Items[1]).Ordre, 5);
  EXPECT_EQ(Lire(Xi(), cinquieme).Ordre, 2);
  EXPECT_EQ(Lire(Xi(), negatif).Ordre, -1);
  EXPECT_EQ(ecritures.Ecritures,
            (V{N(cinquieme) + ":" + std::to_string(cParking), N(Items[1]) + ":5", N(cinquieme) + ":2"}));
  EXPECT_TRUE(ecritures.Doublons.empty()) << ecritures.Doublons.front();

  ecritures.Ecritures.clear();
  S->EchangerOrdre(Items[2], Items[2]);
  EXPECT_EQ(Lire(Xi(), Items[2]).Ordre, 3);

  // Either missing: nothing written.
  ecritures.Ecritures.clear();
  const std::string avant = Etat();
  EXPECT_THROW(S->EchangerOrdre(Items[0], cinquieme + 50), EExceptionArticleInexistant);
  EXPECT_THROW(S->EchangerOrdre(0, Items[0]), EExceptionArticleInexistant);
  EXPECT_TRUE(ecritures.Ecritures.empty());
  EXPECT_EQ(Etat(), avant);
  Retirer(ecritures);
}

TEST_F(SousItems, SuppressionRenumeroteLaCompetence) {
  const uint32_t autre = SousItem(C[1], 1);
  const uint32_t resultat = Resultat(Items[1]);
  const uint32_t resteAutre = Resultat(Items[2]);
  TEcrituresSousItems& ecritures = Observer();
  S->Supprimer(Items[1]);
  EXPECT_FALSE(Xi().ArticleExiste(Items[1]));
  EXPECT_EQ(DeCompetence(C[0]), (std::vector<uint32_t>{Items[0], Items[2], Items[3]}));
  EXPECT_EQ(Ordres(C[0]), (std::vector<int32_t>{1, 2, 3}));
  EXPECT_EQ(Lire(Xi(), autre).Ordre, 1);
  EXPECT_FALSE(Resultats().ArticleExiste(resultat));
  EXPECT_TRUE(Resultats().ArticleExiste(resteAutre));
  // Every sub-item of the competence written in its order.
  EXPECT_EQ(ecritures.Ecritures, (V{N(Items[0]) + ":1", N(Items[2]) + ":2", N(Items[3]) + ":3"}));
  Retirer(ecritures);

  const std::string avant = Etat();
  EXPECT_THROW(S->Supprimer(Items[1]), EExceptionArticleInexistant);
  EXPECT_THROW(S->Supprimer(0), EExceptionArticleInexistant);
  EXPECT_EQ(Etat(), avant);
}

TEST_F(SousItems, SuppressionDesEvaluationsLaisseesSansLien) {
  const uint32_t partagee = Evaluation();  // covers Items[1] and Items[2]
  const uint32_t seule = Evaluation();     // covers Items[1] only
  const uint32_t sansLien = Evaluation();  // covers nothing
  const uint32_t historique = EvaluationHistorique();
  const uint32_t historiqueSeule = EvaluationHistorique();
  const uint32_t l1 = Lien(tGE_Evaluation, partagee, Items[1]);
  const uint32_t l2 = Lien(tGE_Evaluation, partagee, Items[2]);
  const uint32_t l3 = Lien(tGE_Evaluation, seule, Items[1]);
  const uint32_t l4 = Lien(tGE_EvaluationHistorique, historique, Items[1]);
  const uint32_t l5 = Lien(tGE_EvaluationHistorique, historiqueSeule, Items[3]);

  S->Supprimer(Items[1]);
  EXPECT_TRUE(Base().XiEvaluation()->ArticleExiste(partagee));
  EXPECT_FALSE(Base().XiEvaluation()->ArticleExiste(seule));
  EXPECT_FALSE(Base().XiEvaluationHistorique()->ArticleExiste(historique));
  for (const uint32_t lien : {l1, l3, l4}) EXPECT_FALSE(Liens().ArticleExiste(lien));
  EXPECT_TRUE(Liens().ArticleExiste(l2));

  // Linked to a historical evaluation only: the current ones stay, even
  // one without any link.
  S->Supprimer(Items[3]);
  EXPECT_FALSE(Base().XiEvaluationHistorique()->ArticleExiste(historiqueSeule));
  EXPECT_FALSE(Liens().ArticleExiste(l5));
  EXPECT_TRUE(Base().XiEvaluation()->ArticleExiste(partagee));
  EXPECT_TRUE(Base().XiEvaluation()->ArticleExiste(sansLien));
  EXPECT_EQ(Ordres(C[0]), (std::vector<int32_t>{1, 2}));
}

TEST_F(SousItems, CascadeAppeleeDansLOrdreEtAnnuleeEntiere) {
  Doubler();
  const uint32_t resultat = Resultat(Items[1]);
  const uint32_t seule = Evaluation();
  const uint32_t historique = EvaluationHistorique();
  const uint32_t l1 = Lien(tGE_Evaluation, seule, Items[1]);
  const uint32_t l2 = Lien(tGE_EvaluationHistorique, historique, Items[1]);
  const uint32_t l3 = Lien(tGE_EvaluationHistorique, historique, Items[2]);
  const V attendu = {
      "IServiceRelationEleveSousItem.SupprimerTableau([" + N(resultat) + "],0)",
      "IServiceRelationEvaluationSousItem.SupprimerTableau(" + Liste({l1, l2}) + ",0)",
      "IServiceEvaluation.SupprimerTableau([" + N(seule) + "],0)",
      // The historical evaluation keeps a link: none to delete.
      "IServiceEvaluationHistorique.SupprimerTableau([],0)",
  };
  // A failure at any step undoes every step before it and the row.
  const std::string avant = Etat();
  for (int32_t k = 1; k <= 4; ++k) {
    const int32_t debut = D.NombreAppels();
    D.EchouerAuAppel(debut + k, [] { throw Exception(u"refusé"); });
    EXPECT_EQ(MessageDe([&] { S->Supprimer(Items[1]); }), u"refusé") << k;
    EXPECT_EQ(D.NombreAppels() - debut, k);
    EXPECT_EQ(Etat(), avant) << k;
    D.EchouerAuAppel(0, {});
  }
  const int32_t debut = D.NombreAppels();
  S->Supprimer(Items[1]);
  const V journal(D.Journal().begin() + debut, D.Journal().end());
  EXPECT_EQ(journal, attendu);
  EXPECT_TRUE(Liens().ArticleExiste(l3));
  EXPECT_EQ(Ordres(C[0]), (std::vector<int32_t>{1, 2, 3}));

  // Without evaluation link: the pupils' results alone; linked to a
  // historical evaluation only: no current evaluation asked.
  const uint32_t l4 = Lien(tGE_EvaluationHistorique, historique, Items[3]);
  const int32_t suite = D.NombreAppels();
  S->Supprimer(Items[0]);
  S->Supprimer(Items[3]);
  const V fin(D.Journal().begin() + suite, D.Journal().end());
  EXPECT_EQ(fin, (V{"IServiceRelationEleveSousItem.SupprimerTableau([],0)",
                    "IServiceRelationEleveSousItem.SupprimerTableau([],0)",
                    "IServiceRelationEvaluationSousItem.SupprimerTableau([" + N(l4) + "],0)",
                    "IServiceEvaluationHistorique.SupprimerTableau([],0)"}));
}

TEST_F(SousItems, RenumerotationRefuseeAnnuleLaSuppression) {
  // Orders 0, 1, 2 left after the deletion: the first renumbered takes the
  // order the second still holds, which the table refuses.
  for (int32_t ordre = 0; ordre <= 3; ++ordre) SousItem(C[1], ordre);
  const uint32_t dernier = DeCompetence(C[1]).back();
  Resultat(dernier);
  Lien(tGE_Evaluation, Evaluation(), dernier);
  const std::string avant = Etat();
  EXPECT_ANY_THROW(S->Supprimer(dernier));
  EXPECT_EQ(Etat(), avant);
  EXPECT_EQ(Ordres(C[1]), (std::vector<int32_t>{0, 1, 2, 3}));
}

}  // namespace ServicesSousItemsTest
