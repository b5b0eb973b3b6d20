// The competences and the pillar elements on a small competence tree: the
// orders kept 1, 2, 3 ... after a deletion and exchanged without two rows
// of a parent ever holding one order, the move of the pupils' results when
// a competence changes pillar, the whole-row change refused whole on a
// missing row, and the deletions with their cascades (sub-items, results,
// evaluation links and the evaluations left without any link), undone
// whole when a step fails. The evaluations' services are the program's; the
// services of the pupils' results, the sub-items and the evaluation links
// are recording doubles that do what the cascades need of them.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "base/BaseXiTrv.h"
#include "datacore/ExceptionsXi.h"
#include "foundation/ExceptionResultat.h"
#include "platform/Conversions.h"
#include "platform/Guid.h"
#include "services/interfaces/DeclarationsServices.h"
#include "services/interfaces/ServiceTrv_Competence.h"
#include "services/interfaces/ServiceTrv_ElementPilierDeCompetence.h"
#include "services/interfaces/ServiceTrv_RelationEleveCompetence.h"
#include "services/interfaces/ServiceTrv_RelationEleveElementPilier.h"
#include "services/interfaces/ServiceTrv_RelationElevePilierDeCompetence.h"
#include "services/interfaces/ServiceTrv_RelationEvaluationSousItem.h"
#include "services/interfaces/ServiceTrv_SousItem.h"
#include "services/interfaces/TypesServices.h"
#include "services/marks/ImplServiceTrv_Competence.h"
#include "services/marks/ImplServiceTrv_ElementPilierDeCompetence.h"
#include "services/marks/ImplServiceTrv_Evaluation.h"
#include "services/marks/ImplServiceTrv_EvaluationHistorique.h"
#include "services/tests/BaseServicesEssai.h"
#include "services/tests/DoublesServicesEssai.h"
#include "services/tests/LignesEssai.h"
#include "services/tests/ResultatsServicesEssai.h"
#include "tables/structure/TableTrv_PilierDeCompetence.h"
#include "tables/marks/TableTrv_Competence.h"
#include "tables/marks/TableTrv_ElementPilierDeCompetence.h"
#include "tables/marks/TableTrv_Evaluation.h"
#include "tables/marks/TableTrv_EvaluationHistorique.h"
#include "tables/marks/TableTrv_NiveauDAcquisition.h"
#include "tables/marks/TableTrv_Palier.h"
#include "tables/marks/TableTrv_RelationEleveCompetence.h"
#include "tables/marks/TableTrv_RelationEleveElementPilier.h"
#include "tables/marks/TableTrv_RelationElevePilierDeCompetence.h"
#include "tables/marks/TableTrv_RelationEvaluationSousItem.h"
#include "tables/marks/TableTrv_SousItem.h"

namespace ServicesCompetencesTest {

using DoublesServicesEssai::Liste;
using DoublesServicesEssai::Methode;
using DoublesServicesEssai::Tableau;
using LignesEssai::LigneBrute;
using LignesEssai::Lire;
using ResultatsServicesEssai::MessageDe;

std::string N(uint32_t ANumero) { return std::to_string(ANumero); }

class Competences : public ::testing::Test {
 protected:
  void SetUp() override {
    DeclarerServicesInterfaces();
    CreerService<TServiceCompetence>(B.Liste(), &B.Base(), B.NetBase());
    CreerService<TServiceElementPilierDeCompetence>(B.Liste(), &B.Base(), B.NetBase());
    CreerService<TServiceEvaluation>(B.Liste(), &B.Base(), B.NetBase());
    CreerService<TServiceEvaluationHistorique>(B.Liste(), &B.Base(), B.NetBase());
    S = ServicesInvocables::Service<IServiceCompetence>(B.Liste());
    E = ServicesInvocables::Service<IServiceElementPilierDeCompetence>(B.Liste());
    Doubles();
    Pilier1 = Pilier(u"P1");
    Pilier2 = Pilier(u"P2");
    Palier1 = Palier(u"L1", 101);
    Palier2 = Palier(u"L2", 102);
    Element11 = Element(Pilier1, Palier1, 1);
    Element12 = Element(Pilier1, Palier2, 1);
    Element21 = Element(Pilier2, Palier1, 1);
    for (int32_t ordre = 1; ordre <= 4; ++ordre) C[ordre - 1] = Competence(Element11, ordre);
    TypeNiveauDAcquisition niveau{};
    niveau.Libelle = u"Niveau d'essai";
    niveau.Ordre = 99;
    Niveau = Nouvelle(LigneBrute(*Base().XiNiveauDAcquisition(), niveau));
    Eleve1 = B.CreerEleve(u"DUPONT", 0);
    Eleve2 = B.CreerEleve(u"DURAND", 0);
  }
  void TearDown() override {
    S.reset();
    E.reset();
  }

  // The doubles of the services that the cascades call, each doing to the
  // rows what the real service does and refusing the row a test names.
  void Doubles() {
    const auto supprimerTableau = [this](const TDescriptionService& ADescription, TXiClientServeur_& ATable) {
      D.Simuler(ADescription, [this, &ADescription, &ATable](int32_t ASlot, void* const* A) {
        if (!Methode(ADescription, ASlot, u"SupprimerTableau")) return;
        for (const uint32_t numero : Tableau(A, 1)) {
          if (&ATable == TableRefusee && numero == LigneRefusee) throw Exception(u"refusé");
          ASSERT_TRUE(ATable.Supprimer(numero));
        }
      });
    };
    supprimerTableau(DescriptionServiceRelationEvaluationSousItem, Liens());
    supprimerTableau(DescriptionServiceRelationEleveElementPilier, *Base().XiRelationEleveElementPilier());
    D.Simuler(DescriptionServiceSousItem, [this](int32_t ASlot, void* const* A) {
      if (Methode(DescriptionServiceSousItem, ASlot, u"Supprimer"))
        ASSERT_TRUE(SousItems().Supprimer(*static_cast<const uint32_t*>(A[0])));
    });
    D.Simuler(DescriptionServiceRelationEleveCompetence, [this](int32_t ASlot, void* const* A) {
      if (Methode(DescriptionServiceRelationEleveCompetence, ASlot, u"SupprimerTableau")) {
        for (const uint32_t numero : Tableau(A, 1)) {
          if (&Resultats() == TableRefusee && numero == LigneRefusee) throw Exception(u"refusé");
          ASSERT_TRUE(Resultats().Supprimer(numero));
        }
      } else if (Methode(DescriptionServiceRelationEleveCompetence, ASlot, u"ModifierNumeroRelElevePilier")) {
        const uint32_t numero = *static_cast<const uint32_t*>(A[0]);
        TypeRelationEleveCompetence resultat = Lire(Resultats(), numero);
        resultat.NumeroRelationElevePilier = *static_cast<const uint32_t*>(A[1]);
        ASSERT_TRUE(Resultats().ModifierArticle(numero, resultat));
      }
    });
    D.Simuler(DescriptionServiceRelationElevePilierDeCompetence, [this](int32_t ASlot, void* const* A) {
      if (Methode(DescriptionServiceRelationElevePilierDeCompetence, ASlot, u"Creer")) {
        if (&LignesPilier() == TableRefusee) throw Exception(u"refusé");
        TypeRelationElevePilierDeCompetence ligne{};
        ligne.NumeroEleve = *static_cast<const uint32_t*>(A[0]);
        ligne.NumeroPilierDeCompetence = *static_cast<const uint32_t*>(A[1]);
        ligne.NumeroPalier = *static_cast<const uint32_t*>(A[2]);
        ligne.NumeroService = *static_cast<const uint32_t*>(A[3]);
        *static_cast<uint32_t*>(A[4]) = LigneBrute(LignesPilier(), ligne);
      } else if (Methode(DescriptionServiceRelationElevePilierDeCompetence, ASlot, u"ModifierNiveauDAcquisition")) {
        const uint32_t numero = *static_cast<const uint32_t*>(A[0]);
        TypeRelationElevePilierDeCompetence ligne = Lire(LignesPilier(), numero);
        ligne.NumeroNiveauDAcquisition = *static_cast<const uint32_t*>(A[1]);
        ASSERT_TRUE(LignesPilier().ModifierArticle(numero, ligne));
      }
    });
  }

  TBaseXiTrv& Base() const { return B.Base(); }
  TXiCompetence& Xi() const { return *Base().XiCompetence(); }
  TXiElementPilierDeCompetence& Elements() const { return *Base().XiElementPilierDeCompetence(); }
  TXiSousItem& SousItems() const { return *Base().XiSousItem(); }
  TXiRelationEleveCompetence& Resultats() const { return *Base().XiRelationEleveCompetence(); }
  TXiRelationElevePilierDeCompetence& LignesPilier() const { return *Base().XiRelationElevePilierDeCompetence(); }
  TXiRelationEvaluationSousItem& Liens() const { return *Base().XiRelationEvaluationSousItem(); }
  std::string Etat() const {
    return TBaseServicesEssai::Etat({&Xi(), &Elements(), &SousItems(), &Resultats(), &LignesPilier(), &Liens(),
                                     Base().XiEvaluation(), Base().XiEvaluationHistorique(),
                                     Base().XiRelationEleveElementPilier()});
  }

  uint32_t Pilier(const Chaine& ACode) {
    TypePilierDeCompetence pilier{};
    pilier.Code = ACode;
    pilier.Ordre = 100 + static_cast<int32_t>(Base().XiPilierDeCompetence()->NbArticles());
    return Nouvelle(LigneBrute(*Base().XiPilierDeCompetence(), pilier));
  }
  uint32_t Palier(const Chaine& ACode, int32_t AOrdre) {
    TypePalier palier{};
    palier.Code = ACode;
    palier.Libelle = ACode;
    palier.Ordre = AOrdre;
    return Nouvelle(LigneBrute(*Base().XiPalier(), palier));
  }
  uint32_t Element(uint32_t APilier, uint32_t APalier, int32_t AOrdre) {
    TypeElementPilierDeCompetence element{};
    element.NumeroPilierDeCompetence = APilier;
    element.NumeroPalier = APalier;
    element.Ordre = AOrdre;
    return Nouvelle(LigneBrute(Elements(), element));
  }
  uint32_t Competence(uint32_t AElement, int32_t AOrdre) {
    TypeCompetence competence{};
    competence.NumeroElementPilierDeCompetence = AElement;
    competence.Ordre = AOrdre;
    competence.IdCompetence = u"C" + IntToStr(static_cast<int64_t>(++FIdentifiants));
    return Nouvelle(LigneBrute(Xi(), competence));
  }
  uint32_t LignePilier(uint32_t AEleve, uint32_t APilier, uint32_t APalier, uint32_t ANiveau) {
    TypeRelationElevePilierDeCompetence ligne{};
    ligne.NumeroEleve = AEleve;
    ligne.NumeroPilierDeCompetence = APilier;
    ligne.NumeroPalier = APalier;
    ligne.NumeroNiveauDAcquisition = ANiveau;
    return Nouvelle(LigneBrute(LignesPilier(), ligne));
  }
  uint32_t Resultat(uint32_t AEleve, uint32_t ACompetence, uint32_t ALignePilier) {
    TypeRelationEleveCompetence resultat{};
    resultat.NumeroEleve = AEleve;
    resultat.NumeroCompetence = ACompetence;
    resultat.NumeroRelationElevePilier = ALignePilier;
    return Nouvelle(LigneBrute(Resultats(), resultat));
  }
  uint32_t SousItem(uint32_t ACompetence, int32_t AOrdre) {
    TypeSousItem sousItem{};
    sousItem.NumeroCompetence = ACompetence;
    sousItem.Ordre = AOrdre;
    sousItem.IdSousItem = u"S" + IntToStr(static_cast<int64_t>(++FIdentifiants));
    sousItem.Libelle = sousItem.IdSousItem;
    return Nouvelle(LigneBrute(SousItems(), sousItem));
  }
  uint32_t Evaluation() {
    TypeEvaluation evaluation{};
    evaluation.IdentifiantGUID = NouveauGUID();
    return Nouvelle(LigneBrute(*Base().XiEvaluation(), evaluation));
  }
  uint32_t EvaluationHistorique() {
    TypeEvaluationHistorique evaluation{};
    evaluation.IdentifiantGUID = NouveauGUID();
    return Nouvelle(LigneBrute(*Base().XiEvaluationHistorique(), evaluation));
  }
  uint32_t Lien(TypeGenreEvaluation AGenre, uint32_t AEvaluation, uint32_t ACompetence) {
    TypeRelationEvaluationSousItem lien{};
    lien.GenreEvaluation = AGenre;
    lien.NumeroEvaluation = AEvaluation;
    lien.NumeroCompetence = ACompetence;
    return Nouvelle(LigneBrute(Liens(), lien));
  }
  // A fixture row the table took.
  static uint32_t Nouvelle(uint32_t ANumero) {
    EXPECT_NE(ANumero, 0u);
    return ANumero;
  }
  // A write straight to the table, refused by a false answer or a throw.
  bool Ecrite(uint32_t ANumero, TypeCompetence& ACompetence) {
    try {
      return Xi().Modifier(ANumero, ACompetence);
    } catch (const Exception&) {
      return false;
    }
  }
  std::vector<int32_t> Ordres(const TCardinalDynArray& ANumeros) const {
    std::vector<int32_t> ordres;
    for (const uint32_t numero : ANumeros) ordres.push_back(Lire(Xi(), numero).Ordre);
    return ordres;
  }
  std::vector<uint32_t> DeElement(uint32_t AElement) const {
    const TCardinalDynArray numeros = Xi().NumerosCompetencesDElement(AElement);
    return {numeros.begin(), numeros.end()};
  }

  TBaseServicesEssai B;
  TDoublesServices D{B.Liste()};
  IPtr<IServiceCompetence> S;
  IPtr<IServiceElementPilierDeCompetence> E;
  uint32_t Pilier1 = 0, Pilier2 = 0, Palier1 = 0, Palier2 = 0;
  uint32_t Element11 = 0, Element12 = 0, Element21 = 0;
  uint32_t C[4] = {};
  uint32_t Niveau = 0, Eleve1 = 0, Eleve2 = 0;
  TXiClientServeur_* TableRefusee = nullptr;
  uint32_t LigneRefusee = 0;
  int32_t FIdentifiants = 0;
};

TEST_F(Competences, CreationsSansRenumerotation) {
  uint32_t c = 0;
  S->Creer(Element12, 7, u"Lire", u"ID-LIRE", true, c);
  const TypeCompetence competence = Lire(Xi(), c);
  EXPECT_EQ(competence.NumeroElementPilierDeCompetence, Element12);
  EXPECT_EQ(competence.Ordre, 7);
  EXPECT_EQ(competence.Libelle, u"Lire");
  EXPECT_EQ(competence.IdCompetence, u"ID-LIRE");
  EXPECT_TRUE(competence.DepuisXML);
  uint32_t e = 0;
  E->Creer(Pilier2, Palier2, 5, u"Comprendre", u"D1.1", false, e);
  const TypeElementPilierDeCompetence element = Lire(Elements(), e);
  EXPECT_EQ(element.NumeroPilierDeCompetence, Pilier2);
  EXPECT_EQ(element.NumeroPalier, Palier2);
  EXPECT_EQ(element.Ordre, 5);
  EXPECT_EQ(element.Libelle, u"Comprendre");
  EXPECT_EQ(element.CodeReference, u"D1.1");
  EXPECT_EQ(Ordres(Xi().NumerosCompetencesDElement(Element11)), (std::vector<int32_t>{1, 2, 3, 4}));

  S->ModifierCode(c, u"L1");
  S->ModifierTexteLibelle(c, u"Lire un texte");
  EXPECT_EQ(Lire(Xi(), c).CodeReference, u"L1");
  EXPECT_EQ(Lire(Xi(), c).Libelle, u"Lire un texte");
  E->ModifierCode(e, u"D1.2");
  E->ModifierLibelle(e, u"Comprendre un texte");
  EXPECT_EQ(Lire(Elements(), e).CodeReference, u"D1.2");
  EXPECT_EQ(Lire(Elements(), e).Libelle, u"Comprendre un texte");
  const std::string avant = Etat();
  EXPECT_THROW(S->ModifierCode(c + 50, u"X"), EExceptionArticleInexistant);
  EXPECT_THROW(E->ModifierLibelle(0, u"X"), EExceptionArticleInexistant);
  EXPECT_EQ(Etat(), avant);
}

TEST_F(Competences, SuppressionDeLaDeuxiemeRenumeroteLesAutres) {
  const uint32_t s1 = SousItem(C[1], 1);
  const uint32_t s2 = SousItem(C[1], 2);
  const uint32_t ligne = LignePilier(Eleve1, Pilier1, Palier1, Niveau);
  const uint32_t r = Resultat(Eleve1, C[1], ligne);
  S->Supprimer(C[1]);
  EXPECT_FALSE(Xi().ArticleExiste(C[1]));
  EXPECT_EQ(DeElement(Element11), (std::vector<uint32_t>{C[0], C[2], C[3]}));
  EXPECT_EQ(Ordres(Xi().NumerosCompetencesDElement(Element11)), (std::vector<int32_t>{1, 2, 3}));
  EXPECT_FALSE(SousItems().ArticleExiste(s1));
  EXPECT_FALSE(Resultats().ArticleExiste(r));
  EXPECT_TRUE(LignesPilier().ArticleExiste(ligne));
  // Sub-items one by one in their order, then the results at once; no
  // evaluation link, no evaluation asked.
  EXPECT_EQ(D.Journal(), (std::vector<std::string>{
                             "IServiceSousItem.Supprimer(" + N(s1) + ")", "IServiceSousItem.Supprimer(" + N(s2) + ")",
                             "IServiceRelationEleveCompetence.SupprimerTableau([" + N(r) + "],0)"}));
  EXPECT_THROW(S->Supprimer(C[1]), EExceptionArticleInexistant);
  EXPECT_THROW(S->Supprimer(0), EExceptionArticleInexistant);
}

TEST_F(Competences, SuppressionAnnuleeEntiereSurUnRefus) {
  SousItem(C[1], 1);
  const uint32_t ligne = LignePilier(Eleve1, Pilier1, Palier1, Niveau);
  Resultat(Eleve1, C[1], ligne);
  const uint32_t lien = Lien(tGE_Evaluation, Evaluation(), C[1]);
  const std::string avant = Etat();
  struct TCas {
    TXiClientServeur_* Table;
    uint32_t Ligne;
  };
  for (const TCas& c :
       {TCas{&Resultats(), Resultat(Eleve2, C[1], LignePilier(Eleve2, Pilier1, Palier1, 0))}, TCas{&Liens(), lien}}) {
    const std::string depart = Etat();
    TableRefusee = c.Table;
    LigneRefusee = c.Ligne;
    EXPECT_EQ(MessageDe([&] { S->Supprimer(C[1]); }), u"refusé");
    EXPECT_EQ(Etat(), depart);
  }
  EXPECT_NE(Etat(), avant);
  EXPECT_EQ(Ordres(Xi().NumerosCompetencesDElement(Element11)), (std::vector<int32_t>{1, 2, 3, 4}));
}

TEST_F(Competences, SuppressionDuSeulLienDUneEvaluationLaSupprime) {
  const uint32_t seule = Evaluation();
  const uint32_t partagee = Evaluation();
  const uint32_t historique = EvaluationHistorique();
  const uint32_t l1 = Lien(tGE_Evaluation, seule, C[0]);
  const uint32_t l2 = Lien(tGE_Evaluation, partagee, C[0]);
  const uint32_t l3 = Lien(tGE_Evaluation, partagee, C[2]);
  const uint32_t l4 = Lien(tGE_EvaluationHistorique, historique, C[0]);
  const TypeListeCardinal liens = Liens().NumerosRelationsDeCompetence(C[0]);
  EXPECT_EQ(liens.Count(), 3);
  S->Supprimer(C[0]);
  EXPECT_FALSE(Base().XiEvaluation()->ArticleExiste(seule));
  EXPECT_TRUE(Base().XiEvaluation()->ArticleExiste(partagee));
  EXPECT_FALSE(Base().XiEvaluationHistorique()->ArticleExiste(historique));
  for (const uint32_t lien : {l1, l2, l4}) EXPECT_FALSE(Liens().ArticleExiste(lien));
  EXPECT_TRUE(Liens().ArticleExiste(l3));
  EXPECT_EQ(Ordres(Xi().NumerosCompetencesDElement(Element11)), (std::vector<int32_t>{1, 2, 3}));
  // The competence's links at once, then each evaluation left without a
  // link (whose own deletion finds no link left).
  const std::vector<std::string> attendu = {
      "IServiceRelationEleveCompetence.SupprimerTableau([],0)",
      "IServiceRelationEvaluationSousItem.SupprimerTableau(" +
          Liste({liens.Element(0), liens.Element(1), liens.Element(2)}) + ",0)",
      "IServiceRelationEvaluationSousItem.SupprimerTableau([],0)",
      "IServiceRelationEvaluationSousItem.SupprimerTableau([],0)",
  };
  EXPECT_EQ(D.Journal(), attendu);
}

TEST_F(Competences, EchangeDOrdresSansDoublonAAucuneEtape) {
  // The table refuses two competences of an element on one order.
  TypeCompetence doublon = Lire(Xi(), C[0]);
  doublon.Ordre = 3;
  EXPECT_FALSE(Ecrite(C[0], doublon));

  S->EchangerOrdre(C[0], C[2]);
  EXPECT_EQ(Lire(Xi(), C[0]).Ordre, 3);
  EXPECT_EQ(Lire(Xi(), C[2]).Ordre, 1);
  S->EchangerOrdre(C[1], C[1]);
  EXPECT_EQ(Lire(Xi(), C[1]).Ordre, 2);
  const std::string avant = Etat();
  EXPECT_THROW(S->EchangerOrdre(C[0], C[3] + 50), EExceptionArticleInexistant);
  EXPECT_THROW(S->EchangerOrdre(0, C[3]), EExceptionArticleInexistant);
  EXPECT_EQ(Etat(), avant);

  const uint32_t second = Element(Pilier1, Palier1, 2);
  E->EchangerOrdre(Element11, second);
  EXPECT_EQ(Lire(Elements(), Element11).Ordre, 2);
  EXPECT_EQ(Lire(Elements(), second).Ordre, 1);
  EXPECT_THROW(E->EchangerOrdre(Element11, second + 50), EExceptionArticleInexistant);
  EXPECT_EQ(D.NombreAppels(), 0);
}

TEST_F(Competences, DeplacementVersUnAutrePilierRattacheLesResultats) {
  const uint32_t ligne1 = LignePilier(Eleve1, Pilier1, Palier1, Niveau);
  const uint32_t ligne2 = LignePilier(Eleve2, Pilier1, Palier1, 0);
  const uint32_t existante = LignePilier(Eleve2, Pilier2, Palier1, 0);
  const uint32_t r1 = Resultat(Eleve1, C[3], ligne1);
  const uint32_t r2 = Resultat(Eleve2, C[3], ligne2);
  const uint32_t identStocke = Lire(Xi(), C[3]).Ident;

  TypeCompetence deplacee = Lire(Xi(), C[3]);
  deplacee.Ident = identStocke + 100;
  deplacee.NumeroElementPilierDeCompetence = Element21;
  deplacee.Libelle = u"Déplacée";
  S->ModifierSurModele(C[3], deplacee);
  EXPECT_EQ(deplacee.Ident, identStocke + 100);
  const TypeCompetence stockee = Lire(Xi(), C[3]);
  EXPECT_EQ(stockee.Ident, identStocke);
  EXPECT_EQ(stockee.NumeroElementPilierDeCompetence, Element21);
  EXPECT_EQ(stockee.Libelle, u"Déplacée");

  // The first pupil gets a row for the new pillar with the old row's level;
  // the second already had his.
  const uint32_t nouvelle = LignesPilier().NumeroRelation(Eleve1, Pilier2, Palier1, 0);
  ASSERT_NE(nouvelle, 0u);
  EXPECT_EQ(Lire(LignesPilier(), nouvelle).NumeroNiveauDAcquisition, Niveau);
  EXPECT_EQ(Lire(Resultats(), r1).NumeroRelationElevePilier, nouvelle);
  EXPECT_EQ(Lire(Resultats(), r2).NumeroRelationElevePilier, existante);
  const std::vector<std::string> attendu = {
      "IServiceRelationElevePilierDeCompetence.Creer(" + N(Eleve1) + "," + N(Pilier2) + "," + N(Palier1) + ",0)",
      "IServiceRelationElevePilierDeCompetence.ModifierNiveauDAcquisition(" + N(nouvelle) + "," + N(Niveau) + ")",
      "IServiceRelationEleveCompetence.ModifierNumeroRelElevePilier(" + N(r1) + "," + N(nouvelle) + ")",
      "IServiceRelationEleveCompetence.ModifierNumeroRelElevePilier(" + N(r2) + "," + N(existante) + ")",
  };
  EXPECT_EQ(D.Journal(), attendu);
}

TEST_F(Competences, DeplacementDansLeMemePilierNeDeplaceRien) {
  const uint32_t ligne = LignePilier(Eleve1, Pilier1, Palier1, Niveau);
  const uint32_t r = Resultat(Eleve1, C[3], ligne);
  TypeCompetence deplacee = Lire(Xi(), C[3]);
  deplacee.NumeroElementPilierDeCompetence = Element12;
  deplacee.Ordre = 1;
  S->ModifierSurModele(C[3], deplacee);
  EXPECT_EQ(Lire(Xi(), C[3]).NumeroElementPilierDeCompetence, Element12);
  EXPECT_EQ(Lire(Resultats(), r).NumeroRelationElevePilier, ligne);
  EXPECT_EQ(D.NombreAppels(), 0);
}

TEST_F(Competences, ModificationSurModeleDUneLigneAbsenteNEcritRien) {
  const uint32_t ligne = LignePilier(Eleve1, Pilier1, Palier1, Niveau);
  Resultat(Eleve1, C[3], ligne);
  const std::string avant = Etat();
  TypeCompetence deplacee = Lire(Xi(), C[3]);
  deplacee.NumeroElementPilierDeCompetence = Element21;
  EXPECT_EQ(MessageDe([&] { S->ModifierSurModele(C[3] + 50, deplacee); }), u"Article inexistant");
  EXPECT_THROW(S->ModifierSurModele(0, deplacee), EExceptionArticleInexistant);
  deplacee.NumeroElementPilierDeCompetence = Element21 + 50;
  EXPECT_EQ(MessageDe([&] { S->ModifierSurModele(C[3], deplacee); }), u"Article inexistant");
  deplacee.NumeroElementPilierDeCompetence = 0;
  EXPECT_THROW(S->ModifierSurModele(C[3], deplacee), EExceptionArticleInexistant);
  EXPECT_EQ(Etat(), avant);
  EXPECT_EQ(D.NombreAppels(), 0);

  // A step of the move that fails: every result moved before it is back.
  Resultat(Eleve2, C[3], LignePilier(Eleve2, Pilier1, Palier1, 0));
  const std::string depart = Etat();
  deplacee.NumeroElementPilierDeCompetence = Element21;
  TableRefusee = &LignesPilier();
  EXPECT_EQ(MessageDe([&] { S->ModifierSurModele(C[3], deplacee); }), u"refusé");
  EXPECT_EQ(Etat(), depart);
}

TEST_F(Competences, ElementChangeDePalierSansRenumerotation) {
  const uint32_t second = Element(Pilier1, Palier1, 2);
  const uint32_t troisieme = Element(Pilier1, Palier1, 3);
  E->ModifierPalier(second, Palier2);
  EXPECT_EQ(Lire(Elements(), second).NumeroPalier, Palier2);
  // The element keeps its order; neither level is renumbered.
  EXPECT_EQ(Lire(Elements(), second).Ordre, 2);
  EXPECT_EQ(Lire(Elements(), Element11).Ordre, 1);
  EXPECT_EQ(Lire(Elements(), troisieme).Ordre, 3);
  EXPECT_EQ(Lire(Elements(), Element12).Ordre, 1);
  // An order the new level already holds: refused by the table, nothing
  // written.
  const std::string avant = Etat();
  EXPECT_ANY_THROW(E->ModifierPalier(Element11, Palier2));
  EXPECT_THROW(E->ModifierPalier(troisieme + 50, Palier2), EExceptionArticleInexistant);
  EXPECT_EQ(Etat(), avant);
}

TEST_F(Competences, SuppressionDUnElementAvecSonSousArbre) {
  const uint32_t second = Element(Pilier1, Palier1, 2);
  const uint32_t troisieme = Element(Pilier1, Palier1, 3);
  const uint32_t ligne = LignePilier(Eleve1, Pilier1, Palier1, Niveau);
  const uint32_t r = Resultat(Eleve1, C[0], ligne);
  TypeRelationEleveElementPilier resultatElement{};
  resultatElement.NumeroEleve = Eleve1;
  resultatElement.NumeroElementPilier = Element11;
  resultatElement.NumeroRelationElevePilier = ligne;
  const uint32_t re = LigneBrute(*Base().XiRelationEleveElementPilier(), resultatElement);

  // A refused competence result: nothing of the subtree goes.
  TableRefusee = &Resultats();
  LigneRefusee = r;
  const std::string avant = Etat();
  EXPECT_THROW(E->Supprimer(Element11), EResultat);
  EXPECT_EQ(Etat(), avant);

  TableRefusee = nullptr;
  E->Supprimer(Element11);
  EXPECT_FALSE(Elements().ArticleExiste(Element11));
  for (const uint32_t c : C) EXPECT_FALSE(Xi().ArticleExiste(c));
  EXPECT_FALSE(Resultats().ArticleExiste(r));
  EXPECT_FALSE(Base().XiRelationEleveElementPilier()->ArticleExiste(re));
  EXPECT_EQ(Lire(Elements(), second).Ordre, 1);
  EXPECT_EQ(Lire(Elements(), troisieme).Ordre, 2);
  EXPECT_EQ(Lire(Elements(), Element12).Ordre, 1);
  EXPECT_EQ(D.Journal().back(), "IServiceRelationEleveElementPilier.SupprimerTableau([" + N(re) + "],0)");

  const IPtr<IResultat> resultat = E->SupprimerTableau({second, Element11}, OOT_ContinuerSiErreur);
  ASSERT_TRUE(resultat);
  EXPECT_FALSE(Elements().ArticleExiste(second));
  EXPECT_EQ(Lire(Elements(), troisieme).Ordre, 1);
}

}  // namespace ServicesCompetencesTest
