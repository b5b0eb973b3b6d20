// The competence and evaluation links on a small school base: the items of
// an evaluation, which give every pupil of its class the built-in acquired
// level when it is acquired by default (dated today within the school
// year); the deletion of an item with its pupils' levels; the links of a
// level and a pillar, their exchange of orders under the level's unique
// index on orders, the switch-off of their sub-items and their deletion
// with its cascades. The sub-items', class links' and elements' services
// are recording doubles.
#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <string>
#include <vector>

#include "base/BaseXiTrv.h"
#include "datacore/ExceptionsXi.h"
#include "platform/Conversions.h"
#include "platform/DateHeure.h"
#include "platform/Exceptions.h"
#include "services/interfaces/DeclarationsServices.h"
#include "services/interfaces/ServiceTrv_ElementPilierDeCompetence.h"
#include "services/interfaces/ServiceTrv_RelationClassePilierDeCompetence.h"
#include "services/interfaces/ServiceTrv_RelationEleveSousItem.h"
#include "services/interfaces/ServiceTrv_RelationEvaluationEleve.h"
#include "services/interfaces/ServiceTrv_RelationEvaluationSousItem.h"
#include "services/interfaces/ServiceTrv_RelationPalierPilierDeCompetence.h"
#include "services/interfaces/ServiceTrv_SousItem.h"
#include "services/interfaces/TypesServices.h"
#include "services/s19-relations/ImplServiceTrv_RelationEleveSousItem.h"
#include "services/s19-relations/ImplServiceTrv_RelationEvaluationEleve.h"
#include "services/s19-relations/ImplServiceTrv_RelationEvaluationSousItem.h"
#include "services/s19-relations/ImplServiceTrv_RelationPalierPilierDeCompetence.h"
#include "services/tests/BaseServicesEssai.h"
#include "services/tests/DoublesServicesEssai.h"
#include "services/tests/LignesEssai.h"
#include "storage/ImportateurCompetences.h"
#include "tables/reference/ParametresTrv_Annee.h"
#include "tables/reference/TableTrv_Classe.h"
#include "tables/reference/TableTrv_ContraintesClasse.h"
#include "tables/reference/TableTrv_Eleve.h"
#include "tables/reference/TableTrv_PilierDeCompetence.h"
#include "tables/reference/TableTrv_RelationRessourceEleve.h"
#include "tables/teaching/TableTrv_Competence.h"
#include "tables/teaching/TableTrv_ElementPilierDeCompetence.h"
#include "tables/teaching/TableTrv_Evaluation.h"
#include "tables/teaching/TableTrv_EvaluationHistorique.h"
#include "tables/teaching/TableTrv_NiveauDAcquisition.h"
#include "tables/teaching/TableTrv_Palier.h"
#include "tables/teaching/TableTrv_RelationElevePilierDeCompetence.h"
#include "tables/teaching/TableTrv_RelationEleveSousItem.h"
#include "tables/teaching/TableTrv_RelationEvaluationEleve.h"
#include "tables/teaching/TableTrv_RelationEvaluationSousItem.h"
#include "tables/teaching/TableTrv_RelationPalierPilierDeCompetence.h"
#include "tables/teaching/TableTrv_SousItem.h"

namespace ServicesRelationsCompetencesEvaluationsTest {

using DoublesServicesEssai::Liste;
using LignesEssai::CreerLigne;
using LignesEssai::LigneBrute;
using LignesEssai::Lire;

class LiensCompetences : public ::testing::Test {
 protected:
  void SetUp() override {
    DeclarerServicesInterfaces();
    CreerService<TServiceRelationEvaluationSousItem>(B.Liste(), &B.Base(), B.NetBase());
    CreerService<TServiceRelationEvaluationEleve>(B.Liste(), &B.Base(), B.NetBase());
    CreerService<TServiceRelationEleveSousItem>(B.Liste(), &B.Base(), B.NetBase());
    CreerService<TServiceRelationPalierPilierDeCompetence>(B.Liste(), &B.Base(), B.NetBase());
    ESI = ServicesInvocables::Service<IServiceRelationEvaluationSousItem>(B.Liste());
    PP = ServicesInvocables::Service<IServiceRelationPalierPilierDeCompetence>(B.Liste());
    Base().ParametresAnnee()->SetPremiereEtDerniereDate(EncodeDate(2026, 9, 1), EncodeDate(2027, 7, 4), Boolean(true));
    FixerHorloge(EncodeDate(2026, 12, 29) + 15.0 / 24);
  }
  void TearDown() override {
    LibererHorloge();
    ESI.reset();
    PP.reset();
  }

  TBaseXiTrv& Base() const { return B.Base(); }
  TXiRelationEvaluationEleve& NiveauxEleves() const { return *Base().XiRelationEvaluationEleve(); }
  TXiRelationPalierPilierDeCompetence& Liens() const { return *Base().XiRelationPalierPilierDeCompetence(); }

  // A class of three pupils over the whole year.
  uint32_t ClasseDeTrois() {
    B.CreerLignesRequisesClasse();
    TypeContraintesClasse contraintes;
    Base().XiContraintesClasse()->InitialiserArticle(contraintes);
    const uint32_t numeroContraintes = Base().XiContraintesClasse()->Creer(contraintes);
    const uint32_t classe = CreerLigne<TypeClasse>(*Base().XiClasse(), [&](TypeClasse& C) {
      C.Nom = u"3A";
      C.NumeroContraintes = numeroContraintes;
    });
    for (const char16_t* nom : {u"ARNAUD", u"BERNARD", u"CLEMENT"}) {
      TypeEleve eleve{};
      eleve.Nom = nom;
      const uint32_t numero = LigneBrute(*Base().XiEleve(), eleve);
      Eleves.push_back(numero);
      TypeRelationRessourceEleve relation{};
      relation.GenreRessource = TypeGenreRessource::Classe;
      relation.NumeroRessource = classe;
      relation.NumeroEleve = numero;
      relation.DateDebut = EncodeDate(2026, 9, 1);
      relation.DateFin = EncodeDate(2027, 7, 4);
      LigneBrute(*Base().XiRelationRessourceEleve(), relation);
    }
    return classe;
  }
  // A staff member's evaluation of the class, validated in December.
  uint32_t Evaluation(uint32_t AClasse, bool AAcquiseParDefaut) {
    TypeEvaluation evaluation{};
    evaluation.GenreIndividu = tGI_Personnel;
    evaluation.GenreRessource = TypeGenreRessource::Classe;
    evaluation.NumeroRessource = AClasse;
    evaluation.DateValidation = EncodeDate(2026, 12, 1);
    evaluation.AcquiseParDefaut = Boolean(AAcquiseParDefaut);
    evaluation.IdentifiantGUID.D1 = static_cast<uint32_t>(++FOrdre);  // unique in the table
    return LigneBrute(*Base().XiEvaluation(), evaluation);
  }
  uint32_t SousItem(uint32_t ACompetence = 0) {
    TypeSousItem sousItem{};
    sousItem.NumeroCompetence = ACompetence;
    sousItem.Ordre = ++FOrdre;
    sousItem.Libelle = u"Item " + IntToStr(FOrdre);
    sousItem.IdSousItem = u"SI" + IntToStr(FOrdre);
    return LigneBrute(*Base().XiSousItem(), sousItem);
  }
  // The pupils holding a level on the item, with the level and the date
  // each row holds: "n:niveau:date;...".
  std::string NiveauxDe(uint32_t AItem) const {
    std::string texte;
    for (const uint32_t numero : NiveauxEleves().NumerosRelationsDeRelationEvaluation(AItem).VersTableau()) {
      const TypeRelationEvaluationEleve ligne = Lire(NiveauxEleves(), numero);
      texte += std::to_string(ligne.NumeroEleve) + ":" + std::to_string(ligne.NumeroNiveauDAcquisition) + ":" +
               std::to_string(static_cast<int64_t>(ligne.DateEvaluation)) + ";";
    }
    return texte;
  }
  std::string Attendu(TDateTime ADate) const {
    const uint32_t acquis = Base().XiNiveauDAcquisition()->NumeroNiveauAcquis();
    std::string texte;
    for (const uint32_t eleve : Eleves)
      texte += std::to_string(eleve) + ":" + std::to_string(acquis) + ":" +
               std::to_string(static_cast<int64_t>(ADate)) + ";";
    return texte;
  }

  uint32_t Palier() { return LigneBrute(*Base().XiPalier(), TypePalier{}); }
  uint32_t Pilier(const Chaine& ACode) {
    TypePilierDeCompetence pilier{};
    pilier.Code = ACode;
    pilier.Libelle = ACode;
    pilier.Ordre = ++FOrdre;
    return LigneBrute(*Base().XiPilierDeCompetence(), pilier);
  }
  uint32_t Lien(uint32_t APalier, uint32_t APilier, int32_t AOrdre) {
    uint32_t cree = 0;
    PP->Creer(APalier, APilier, false, true, false, u"BO", false, u"", u"", AOrdre, cree);
    return cree;
  }

  TBaseServicesEssai B;
  TDoublesServices D{B.Liste()};
  IPtr<IServiceRelationEvaluationSousItem> ESI;
  IPtr<IServiceRelationPalierPilierDeCompetence> PP;
  std::vector<uint32_t> Eleves;
  int32_t FOrdre = 0;
};

struct CasCreation {
  const char* Nom;
  TypeGenreEvaluation Genre;
  bool AcquiseParDefaut;
  TDateTime Horloge;
  TDateTime DateAttendue;  // 0: no pupil level
};

TEST_F(LiensCompetences, CreationDUnItemEtNiveauxParDefaut) {
  const CasCreation cas[] = {
      {"acquise, dans l'année", tGE_Evaluation, true, EncodeDate(2026, 12, 29), EncodeDate(2026, 12, 29)},
      {"acquise, avant l'année", tGE_Evaluation, true, EncodeDate(2026, 8, 15), EncodeDate(2026, 9, 1)},
      {"acquise, après l'année", tGE_Evaluation, true, EncodeDate(2027, 8, 20), EncodeDate(2027, 7, 4)},
      {"non acquise", tGE_Evaluation, false, EncodeDate(2026, 12, 29), 0},
      {"historique", tGE_EvaluationHistorique, true, EncodeDate(2026, 12, 29), 0},
  };
  const uint32_t classe = ClasseDeTrois();
  for (const CasCreation& c : cas) {
    SCOPED_TRACE(c.Nom);
    FixerHorloge(c.Horloge + 10.0 / 24);
    const uint32_t evaluation = c.Genre == tGE_Evaluation
                                    ? Evaluation(classe, c.AcquiseParDefaut)
                                    : LigneBrute(*Base().XiEvaluationHistorique(), TypeEvaluationHistorique{});
    const uint32_t sousItem = SousItem();
    uint32_t item = 0;
    ESI->CreerAvecSousItem(c.Genre, evaluation, sousItem, item);
    ASSERT_NE(item, 0u);
    const TypeRelationEvaluationSousItem lien = Lire(*Base().XiRelationEvaluationSousItem(), item);
    EXPECT_EQ(lien.GenreEvaluation, c.Genre);
    EXPECT_EQ(lien.NumeroEvaluation, evaluation);
    EXPECT_EQ(lien.NumeroSousItem, sousItem);
    EXPECT_EQ(NiveauxDe(item), c.DateAttendue == 0 ? std::string() : Attendu(c.DateAttendue));
  }
}

TEST_F(LiensCompetences, UnSecondItemNeDonneDeNiveauxQueSurLui) {
  const uint32_t evaluation = Evaluation(ClasseDeTrois(), true);
  uint32_t premier = 0;
  ESI->CreerAvecSousItem(tGE_Evaluation, evaluation, SousItem(), premier);
  ASSERT_EQ(NiveauxEleves().NbArticles(), 3);
  uint32_t second = 0;
  ESI->CreerAvecSousItem(tGE_Evaluation, evaluation, SousItem(), second);
  EXPECT_EQ(NiveauxDe(premier), Attendu(EncodeDate(2026, 12, 29)));
  EXPECT_EQ(NiveauxDe(second), Attendu(EncodeDate(2026, 12, 29)));
  EXPECT_EQ(NiveauxEleves().NbArticles(), 6);
  // Over every item of the evaluation: the pupils have their levels already.
  ESI->PostTraitementSurAcquisParDefaut(tGE_Evaluation, evaluation, 0);
  EXPECT_EQ(NiveauxEleves().NbArticles(), 6);
}

TEST_F(LiensCompetences, SuppressionDUnItemAvecSesNiveaux) {
  const uint32_t evaluation = Evaluation(ClasseDeTrois(), true);
  uint32_t premier = 0;
  uint32_t second = 0;
  ESI->CreerAvecSousItem(tGE_Evaluation, evaluation, SousItem(), premier);
  ESI->CreerAvecSousItem(tGE_Evaluation, evaluation, SousItem(), second);
  ESI->Supprimer(premier);
  EXPECT_FALSE(Base().XiRelationEvaluationSousItem()->ArticleExiste(premier));
  EXPECT_EQ(NiveauxDe(premier), "");
  EXPECT_EQ(NiveauxDe(second), Attendu(EncodeDate(2026, 12, 29)));
  EXPECT_THROW(ESI->Supprimer(premier), EExceptionArticleInexistant);
  EXPECT_THROW(ESI->Supprimer(0), EExceptionArticleInexistant);
}

TEST_F(LiensCompetences, EchangeDesOrdresDansLePalier) {
  const uint32_t palier = Palier();
  const uint32_t a = Lien(palier, Pilier(u"P1"), 1);
  const uint32_t b = Lien(palier, Pilier(u"P2"), 2);
  // An order of -1 already taken in the level does not hinder the exchange.
  const uint32_t c = Lien(palier, Pilier(u"P3"), -1);
  ASSERT_NE(a, 0u);
  ASSERT_NE(b, 0u);
  ASSERT_NE(c, 0u);
  PP->EchangerOrdreDansPalier(a, b);
  EXPECT_EQ(Lire(Liens(), a).OrdreDansPalier, 2);
  EXPECT_EQ(Lire(Liens(), b).OrdreDansPalier, 1);
  // An absent partner changes nothing.
  EXPECT_THROW(PP->EchangerOrdreDansPalier(a, 999), EExceptionArticleInexistant);
  EXPECT_EQ(Lire(Liens(), a).OrdreDansPalier, 2);
  EXPECT_EQ(Liens().NumeroRelationDOrdre(palier, std::numeric_limits<int32_t>::min()), 0u);
  EXPECT_EQ(Lire(Liens(), c).OrdreDansPalier, -1);
}

TEST_F(LiensCompetences, SousItemsRetiresSeulementQuandOnLesOte) {
  const uint32_t palier = Palier();
  const uint32_t pilier = Pilier(u"P1");
  const uint32_t lien = Lien(palier, pilier, 1);
  TypeElementPilierDeCompetence element{};
  element.NumeroPilierDeCompetence = pilier;
  element.NumeroPalier = palier;
  element.Ordre = 1;
  TypeCompetence competence{};
  competence.NumeroElementPilierDeCompetence = LigneBrute(*Base().XiElementPilierDeCompetence(), element);
  competence.Ordre = 1;
  const uint32_t numeroCompetence = LigneBrute(*Base().XiCompetence(), competence);
  const uint32_t s1 = SousItem(numeroCompetence);
  const uint32_t s2 = SousItem(numeroCompetence);
  D.Simuler(DescriptionServiceSousItem);

  struct Cas {
    bool AvecSousItems;
    std::vector<std::string> Journal;
  };
  const Cas cas[] = {
      {true, {}},
      {false,
       {"IServiceSousItem.Supprimer(" + std::to_string(s1) + ")",
        "IServiceSousItem.Supprimer(" + std::to_string(s2) + ")"}},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.AvecSousItems);
    const int32_t avant = D.NombreAppels();
    PP->ModifierAvecSousItems(lien, c.AvecSousItems);
    const std::vector<std::string> journal(D.Journal().begin() + avant, D.Journal().end());
    EXPECT_EQ(journal, c.Journal);
    EXPECT_EQ(bool(Lire(Liens(), lien).AvecSousItems), c.AvecSousItems);
  }
  // A sub-item that cannot go leaves the flag as it was.
  D.EchouerAuAppel(D.NombreAppels() + 1, [] { throw Exception(u"sous-item refusé"); });
  PP->ModifierAvecSousItems(lien, true);
  EXPECT_THROW(PP->ModifierAvecSousItems(lien, false), Exception);
  EXPECT_TRUE(bool(Lire(Liens(), lien).AvecSousItems));
}

TEST_F(LiensCompetences, SuppressionDuLienDePalier) {
  const uint32_t palier = Palier();
  const uint32_t pilier = Pilier(u"P1");
  TypeElementPilierDeCompetence element{};
  element.NumeroPilierDeCompetence = pilier;
  element.NumeroPalier = palier;
  element.Ordre = 1;
  const uint32_t numeroElement = LigneBrute(*Base().XiElementPilierDeCompetence(), element);
  D.Simuler(DescriptionServiceRelationClassePilierDeCompetence);
  D.Simuler(DescriptionServiceElementPilierDeCompetence);

  struct Cas {
    const char* Nom;
    int32_t AppelEnEchec;  // 0: none
    bool Supprime;
  };
  const Cas cas[] = {
      {"l'élément refuse", 2, false},
      {"tout passe", 0, true},
  };
  const uint32_t lien = Lien(palier, pilier, 1);
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.Nom);
    const int32_t avant = D.NombreAppels();
    D.EchouerAuAppel(c.AppelEnEchec == 0 ? 0 : avant + c.AppelEnEchec, [] { throw Exception(u"refusé"); });
    if (c.Supprime)
      PP->Supprimer(lien);
    else
      EXPECT_THROW(PP->Supprimer(lien), Exception);
    const std::vector<std::string> journal(D.Journal().begin() + avant, D.Journal().end());
    EXPECT_EQ(journal, (std::vector<std::string>{
                           "IServiceRelationClassePilierDeCompetence.SupprimerTableau([],1)",
                           "IServiceElementPilierDeCompetence.SupprimerTableau(" + Liste({numeroElement}) + ",0)"}));
    EXPECT_EQ(Liens().ArticleExiste(lien), !c.Supprime);
  }
  EXPECT_THROW(PP->Supprimer(lien), EExceptionArticleInexistant);
}

TEST_F(LiensCompetences, ModificationDeLaLigneEntiere) {
  const uint32_t palier = Palier();
  const uint32_t lien = Lien(palier, Pilier(u"P1"), 1);
  TypeRelationPalierPilierDeCompetence ligne = Lire(Liens(), lien);
  const uint32_t ident = ligne.Ident;
  ligne.Ident = ident + 12345;
  ligne.CodeNOTANET = u"CN";
  ligne.LectureSeule = Boolean(true);
  PP->Modifier(lien, ligne);
  const TypeRelationPalierPilierDeCompetence stocke = Lire(Liens(), lien);
  EXPECT_EQ(stocke.CodeNOTANET, u"CN");
  EXPECT_TRUE(bool(stocke.LectureSeule));
  EXPECT_EQ(stocke.Ident, ident);
  EXPECT_EQ(ligne.Ident, ident + 12345);
  PP->ModifierLectureSeule(lien, false);
  PP->ModifierAvecValidationDomaine(lien, true);
  EXPECT_FALSE(bool(Lire(Liens(), lien).LectureSeule));
  EXPECT_TRUE(bool(Lire(Liens(), lien).AvecValidationDomaine));
  EXPECT_THROW(PP->ModifierLectureSeule(0, true), EExceptionArticleInexistant);
}

TEST_F(LiensCompetences, NiveauxDesElevesSurSousItemsEtEvaluations) {
  const uint32_t classe = ClasseDeTrois();
  const uint32_t sousItem = SousItem();
  const uint32_t acquis = Base().XiNiveauDAcquisition()->NumeroNiveauAcquis();
  IPtr<IServiceRelationEleveSousItem> S = ServicesInvocables::Service<IServiceRelationEleveSousItem>(B.Liste());
  uint32_t n1 = 0;
  const uint32_t elevePilier =
      LigneBrute(*Base().XiRelationElevePilierDeCompetence(), TypeRelationElevePilierDeCompetence{});
  S->Creer(Eleves[0], sousItem, elevePilier, acquis, EncodeDate(2026, 10, 5), tGI_Personnel, 0, n1);
  ASSERT_NE(n1, 0u);
  TXiRelationEleveSousItem& Xi = *Base().XiRelationEleveSousItem();
  EXPECT_EQ(Lire(Xi, n1).NumeroSousItem, sousItem);
  EXPECT_EQ(Lire(Xi, n1).Date, EncodeDate(2026, 10, 5));
  const uint32_t professeur = B.CreerProfesseur(u"MARTIN");
  S->ModifierIndividu(n1, tGI_Professeur, professeur);
  EXPECT_EQ(Lire(Xi, n1).GenreIndividu, tGI_Professeur);
  EXPECT_EQ(Lire(Xi, n1).NumeroIndividu, professeur);

  // The list stops at its first refused row, those before it staying.
  TypeRelationEleveSousItem ligne = Lire(Xi, n1);
  const auto avecEleve = [&](uint32_t AEleve) {
    TypeRelationEleveSousItem l = ligne;
    l.Ident = 0;
    l.NumeroEleve = AEleve;
    return l;
  };
  const TTypeRelationEleveSousItemDynArray liste{avecEleve(Eleves[1]), avecEleve(999), avecEleve(Eleves[2])};
  EXPECT_ANY_THROW(S->CreerListe(liste));
  EXPECT_EQ(Xi.NbArticles(), 2);

  // The array operations count what they did and name what they refused.
  const uint32_t n2 = NumerosArticles(Xi)[1];
  const IPtr<IResultat> r = S->ModifierIndividuTableau({n1, 999, n2}, tGI_Administratif, 0, OOT_ContinuerSiErreur);
  ASSERT_TRUE(r);
  EXPECT_EQ(Lire(Xi, n1).GenreIndividu, tGI_Administratif);
  EXPECT_EQ(Lire(Xi, n2).GenreIndividu, tGI_Administratif);
  EXPECT_THROW(S->ModifierDate(999, EncodeDate(2026, 10, 6)), EExceptionArticleInexistant);
  S->SupprimerTableau({n1, n2}, OOT_AnnulerSiErreur);
  EXPECT_EQ(Xi.NbArticles(), 0);
  EXPECT_THROW(S->Supprimer(n1), EExceptionArticleInexistant);

  // The pupils' evaluation levels: the same shapes.
  const uint32_t evaluation = Evaluation(classe, false);
  uint32_t item = 0;
  ESI->CreerAvecSousItem(tGE_Evaluation, evaluation, sousItem, item);
  IPtr<IServiceRelationEvaluationEleve> E = ServicesInvocables::Service<IServiceRelationEvaluationEleve>(B.Liste());
  uint32_t e1 = 0;
  E->Creer(item, Eleves[0], acquis, EncodeDate(2026, 12, 2), e1);
  ASSERT_NE(e1, 0u);
  E->ModifierObservation(e1, u"Bien");
  E->ModifierNiveauDAcquisitionTableau({e1}, 0, OOT_AnnulerSiErreur);
  const TypeRelationEvaluationEleve stocke = Lire(NiveauxEleves(), e1);
  EXPECT_EQ(stocke.Observation, u"Bien");
  EXPECT_EQ(stocke.NumeroNiveauDAcquisition, 0u);
  EXPECT_EQ(stocke.DateEvaluation, EncodeDate(2026, 12, 2));
  E->Supprimer(e1);
  EXPECT_EQ(NiveauxEleves().NbArticles(), 0);
}

TEST_F(LiensCompetences, RechargementDesSousItemsSansReferentiel) {
  // Without the built-in pillar there is nothing to reload from.
  EXPECT_THROW(PP->RechargerSousItemsDepuisXML(), EExceptionArticleInexistant);
  // Without the reference file beside the program, the importer says so.
  TypePilierDeCompetence pilier{};
  pilier.Code = u"INFCOM";
  LigneBrute(*Base().XiPilierDeCompetence(), pilier);
  ASSERT_NE(Base().XiPilierDeCompetence()->GetPilierINFCOM(), 0u);
  EXPECT_THROW(PP->RechargerSousItemsDepuisXML(), EFileNotFoundException);
  TImportateurCompetenceFactrory::Finaliser();
}

}  // namespace ServicesRelationsCompetencesEvaluationsTest
