// The competence and evaluation links on a small school base: the items of
// an evaluation, which give every pupil of its class the built-in acquired
// level when it is acquired by default (dated today within the school
// year); the deletion of an item with its pupils' levels; the link lists,
// which stop at their first failing row; the links of a level and a
// pillar, their exchange of orders under the level's unique index on
// orders, the switch-off of their sub-items, their deletion with its
// cascades (through recording doubles, then through the class links' own
// service) and the reload of the computer-skills pillar's sub-items from a
// reference file in its folder. The sub-items', pillars' and
// elements' services, and the pupils' pillar links', are recording doubles.
#include <gtest/gtest.h>
#include <stdlib.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <limits>
#include <string>
#include <utility>
#include <vector>

#include "base/BaseXiTrv.h"
#include "datacore/ExceptionsXi.h"
#include "foundation/ExceptionResultat.h"
#include "platform/Conversions.h"
#include "platform/DateHeure.h"
#include "platform/Exceptions.h"
#include "platform/Texte.h"
#include "services/interfaces/DeclarationsServices.h"
#include "services/interfaces/ServiceTrv_ElementPilierDeCompetence.h"
#include "services/interfaces/ServiceTrv_PilierDeCompetence.h"
#include "services/interfaces/ServiceTrv_RelationClassePilierDeCompetence.h"
#include "services/interfaces/ServiceTrv_RelationElevePilierDeCompetence.h"
#include "services/interfaces/ServiceTrv_RelationEleveSousItem.h"
#include "services/interfaces/ServiceTrv_RelationEvaluationEleve.h"
#include "services/interfaces/ServiceTrv_RelationEvaluationSousItem.h"
#include "services/interfaces/ServiceTrv_RelationPalierPilierDeCompetence.h"
#include "services/interfaces/ServiceTrv_SousItem.h"
#include "services/interfaces/TypesServices.h"
#include "services/marks/ImplServiceTrv_Competence.h"
#include "services/marks/ImplServiceTrv_ElementPilierDeCompetence.h"
#include "services/marks/ImplServiceTrv_RelationClassePilierDeCompetence.h"
#include "services/marks/ImplServiceTrv_RelationEleveSousItem.h"
#include "services/marks/ImplServiceTrv_RelationEvaluationEleve.h"
#include "services/marks/ImplServiceTrv_RelationEvaluationSousItem.h"
#include "services/marks/ImplServiceTrv_RelationPalierPilierDeCompetence.h"
#include "services/tests/BaseServicesEssai.h"
#include "services/tests/DoublesServicesEssai.h"
#include "services/tests/LignesEssai.h"
#include "services/tests/ResultatsServicesEssai.h"
#include "services/tests/StockageEssai.h"
#include "storage/marks/ImportateurCompetences.h"
#include "tables/settings/ParametresTrv_Annee.h"
#include "tables/structure/TableTrv_Classe.h"
#include "tables/structure/TableTrv_ContraintesClasse.h"
#include "tables/people/TableTrv_Eleve.h"
#include "tables/structure/TableTrv_PilierDeCompetence.h"
#include "tables/structure/TableTrv_RelationRessourceEleve.h"
#include "tables/marks/TableTrv_Competence.h"
#include "tables/marks/TableTrv_ElementPilierDeCompetence.h"
#include "tables/marks/TableTrv_Evaluation.h"
#include "tables/marks/TableTrv_EvaluationHistorique.h"
#include "tables/marks/TableTrv_NiveauDAcquisition.h"
#include "tables/marks/TableTrv_Palier.h"
#include "tables/marks/TableTrv_RelationClassePilierDeCompetence.h"
#include "tables/marks/TableTrv_RelationElevePilierDeCompetence.h"
#include "tables/marks/TableTrv_RelationEleveSousItem.h"
#include "tables/marks/TableTrv_RelationEvaluationEleve.h"
#include "tables/marks/TableTrv_RelationEvaluationSousItem.h"
#include "tables/marks/TableTrv_RelationPalierPilierDeCompetence.h"
#include "tables/marks/TableTrv_SousItem.h"

namespace ServicesRelationsCompetencesEvaluationsTest {

using DoublesServicesEssai::Liste;
using DoublesServicesEssai::Methode;
using DoublesServicesEssai::Tableau;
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
    // The built-in acquired level, which an evaluation acquired by default
    // gives.
    TypeNiveauDAcquisition acquis{};
    acquis.OrigineCreation = OCNDA_Acquis;
    acquis.Ordre = 1;
    acquis.Abreviation = u"A";
    acquis.Libelle = u"Acquis";
    ASSERT_NE(LigneBrute(*Base().XiNiveauDAcquisition(), acquis), 0u);
    // The competence reference is read from a folder of the test's own,
    // empty until a test writes it: the other test programs that run at the
    // same time have theirs.
    std::string modele = (std::filesystem::temp_directory_path() / "referentiel-XXXXXX").string();
    ASSERT_NE(::mkdtemp(modele.data()), nullptr);
    Dossier = modele;
    TImportateurCompetenceFactrory::FixerDossierReferentiel(DepuisUtf8(Dossier));
  }
  void TearDown() override {
    LibererHorloge();
    TImportateurCompetenceFactrory::Finaliser();
    TImportateurCompetenceFactrory::FixerDossierReferentiel(Chaine());
    std::error_code ignore;
    if (!Dossier.empty()) std::filesystem::remove_all(Dossier, ignore);
    ESI.reset();
    PP.reset();
  }

  TBaseXiTrv& Base() const { return B.Base(); }
  // The calls journaled since the ADebut-th.
  std::vector<std::string> JournalDepuis(int32_t ADebut) const {
    return std::vector<std::string>(D.Journal().begin() + ADebut, D.Journal().end());
  }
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
  // Codes, labels and orders are unique among the levels.
  uint32_t PalierDeCode(const Chaine& ACode, int32_t AOrdre) {
    TypePalier palier{};
    palier.Code = ACode;
    palier.Libelle = u"Palier " + ACode;
    palier.Ordre = AOrdre;
    return LigneBrute(*Base().XiPalier(), palier);
  }
  uint32_t Element(uint32_t APilier, uint32_t APalier) {
    TypeElementPilierDeCompetence element{};
    element.NumeroPilierDeCompetence = APilier;
    element.NumeroPalier = APalier;
    element.Ordre = ++FOrdre;
    return LigneBrute(*Base().XiElementPilierDeCompetence(), element);
  }
  uint32_t Competence(uint32_t AElement) {
    TypeCompetence competence{};
    competence.NumeroElementPilierDeCompetence = AElement;
    competence.Ordre = ++FOrdre;
    competence.IdCompetence = u"C" + IntToStr(FOrdre);
    return LigneBrute(*Base().XiCompetence(), competence);
  }
  // A pupil in a class of his own over the whole year.
  std::pair<uint32_t, uint32_t> ClasseDUnEleve(const Chaine& ANom) {
    TypeClasse classe{};
    classe.Nom = ANom;
    const uint32_t numeroClasse = LigneBrute(*Base().XiClasse(), classe);
    const uint32_t eleve = B.CreerEleve(ANom, 0);
    TypeRelationRessourceEleve relation{};
    relation.GenreRessource = TypeGenreRessource::Classe;
    relation.NumeroRessource = numeroClasse;
    relation.NumeroEleve = eleve;
    relation.DateDebut = EncodeDate(2026, 9, 1);
    relation.DateFin = EncodeDate(2027, 7, 4);
    LigneBrute(*Base().XiRelationRessourceEleve(), relation);
    return {numeroClasse, eleve};
  }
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
  std::string Dossier;  // the folder of the competence reference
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
  // The level given by default is the base's built-in acquired level.
  ASSERT_NE(Base().XiNiveauDAcquisition()->NumeroNiveauAcquis(), 0u);
  const uint32_t classe = ClasseDeTrois();
  for (const CasCreation& c : cas) {
    SCOPED_TRACE(c.Nom);
    FixerHorloge(c.Horloge + 10.0 / 24);
    const uint32_t evaluation = c.Genre == tGE_Evaluation
                                    ? Evaluation(classe, c.AcquiseParDefaut)
                                    : LigneBrute(*Base().XiEvaluationHistorique(), TypeEvaluationHistorique{});
    // The former-year evaluation shares its number with a current one
    // acquired by default: the genre alone keeps the pupils' levels away.
    if (c.Genre == tGE_EvaluationHistorique)
      ASSERT_TRUE(bool(Lire(*Base().XiEvaluation(), evaluation).AcquiseParDefaut));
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
  // The writes, in order: B parked at the smallest order, A given B's, B
  // given A's; no two links of the level ever hold one order.
  std::vector<std::pair<uint32_t, int32_t>> ecritures;
  {
    TStockageEssai<TypeRelationPalierPilierDeCompetence> stockage(
        Liens(), 0, [&](uint32_t ANumero, const TypeRelationPalierPilierDeCompetence& ALien) {
          ecritures.emplace_back(ANumero, ALien.OrdreDansPalier);
        });
    PP->EchangerOrdreDansPalier(a, b);
  }
  EXPECT_EQ(ecritures,
            (std::vector<std::pair<uint32_t, int32_t>>{{b, std::numeric_limits<int32_t>::min()}, {a, 2}, {b, 1}}));
  EXPECT_EQ(Lire(Liens(), a).OrdreDansPalier, 2);
  EXPECT_EQ(Lire(Liens(), b).OrdreDansPalier, 1);
  // An absent partner changes nothing.
  EXPECT_THROW(PP->EchangerOrdreDansPalier(a, 999), EExceptionArticleInexistant);
  EXPECT_EQ(Lire(Liens(), a).OrdreDansPalier, 2);
  EXPECT_EQ(Liens().NumeroRelationDOrdre(palier, std::numeric_limits<int32_t>::min()), 0u);
  EXPECT_EQ(Lire(Liens(), c).OrdreDansPalier, -1);
}

// Switched off, the link loses every sub-item of its pillar's competences
// at its level, one by one, while it still says it has them; switched on,
// it loses none. The sub-items of the pillar at another level, or of
// another pillar at the level, stay.
TEST_F(LiensCompetences, SousItemsRetiresSeulementQuandOnLesOte) {
  const uint32_t palier = PalierDeCode(u"P3", 3);
  const uint32_t autrePalier = PalierDeCode(u"P4", 4);
  const uint32_t pilier = Pilier(u"P1");
  const uint32_t autrePilier = Pilier(u"P2");
  const uint32_t lien = Lien(palier, pilier, 1);
  const uint32_t competence = Competence(Element(pilier, palier));
  const uint32_t s1 = SousItem(competence);
  const uint32_t s2 = SousItem(competence);
  const uint32_t s3 = SousItem(Competence(Element(pilier, autrePalier)));
  const uint32_t s4 = SousItem(Competence(Element(autrePilier, palier)));
  TXiSousItem& sousItems = *Base().XiSousItem();
  // The link's flag as each deletion of a sub-item finds it.
  std::vector<bool> drapeaux;
  D.Simuler(DescriptionServiceSousItem, [&](int32_t ASlot, void* const* A) {
    if (!Methode(DescriptionServiceSousItem, ASlot, u"Supprimer")) return;
    drapeaux.push_back(bool(Lire(Liens(), lien).AvecSousItems));
    ASSERT_TRUE(sousItems.Supprimer(ArgumentService<uint32_t>(A, 0)));
  });
  const auto suppression = [](uint32_t ASousItem) {
    return "IServiceSousItem.Supprimer(" + std::to_string(ASousItem) + ")";
  };

  // A sub-item that cannot go leaves the flag and the sub-items as they were.
  const std::string avant = TBaseServicesEssai::Etat({&Liens(), &sousItems});
  D.EchouerAuAppel(2, [] { throw Exception(u"sous-item refusé"); });
  EXPECT_THROW(PP->ModifierAvecSousItems(lien, false), Exception);
  EXPECT_EQ(D.Journal(), (std::vector<std::string>{suppression(s1), suppression(s2)}));
  EXPECT_EQ(TBaseServicesEssai::Etat({&Liens(), &sousItems}), avant);

  PP->ModifierAvecSousItems(lien, true);
  EXPECT_EQ(D.NombreAppels(), 2);
  EXPECT_TRUE(bool(Lire(Liens(), lien).AvecSousItems));

  drapeaux.clear();
  PP->ModifierAvecSousItems(lien, false);
  EXPECT_EQ(JournalDepuis(2), (std::vector<std::string>{suppression(s1), suppression(s2)}));
  EXPECT_EQ(drapeaux, (std::vector<bool>{true, true}));
  EXPECT_FALSE(bool(Lire(Liens(), lien).AvecSousItems));
  EXPECT_FALSE(sousItems.ArticleExiste(s1));
  EXPECT_FALSE(sousItems.ArticleExiste(s2));
  EXPECT_TRUE(sousItems.ArticleExiste(s3));
  EXPECT_TRUE(sousItems.ArticleExiste(s4));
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
    EXPECT_EQ(JournalDepuis(avant),
              (std::vector<std::string>{
                  "IServiceRelationClassePilierDeCompetence.SupprimerTableau([],1)",
                  "IServiceElementPilierDeCompetence.SupprimerTableau(" + Liste({numeroElement}) + ",0)"}));
    EXPECT_EQ(Liens().ArticleExiste(lien), !c.Supprime);
  }
  EXPECT_THROW(PP->Supprimer(lien), EExceptionArticleInexistant);
}

// With the class links' own service under it: a class link whose deletion
// is refused stays, its error dropped, and the deletion goes on; an element
// refused undoes everything, the class link deleted before it and its
// pupils' links included.
TEST_F(LiensCompetences, SuppressionDuLienDePalierParLesLiensDeClasses) {
  CreerService<TServiceRelationClassePilierDeCompetence>(B.Liste(), &B.Base(), B.NetBase());
  const uint32_t palier = PalierDeCode(u"P3", 3);
  const uint32_t pilier = Pilier(u"P1");
  const uint32_t element = Element(pilier, palier);
  const uint32_t lien = Lien(palier, pilier, 1);
  const auto [c1, a] = ClasseDUnEleve(u"4A");
  const auto [c2, b] = ClasseDUnEleve(u"4B");
  TXiRelationClassePilierDeCompetence& liensClasses = *Base().XiRelationClassePilierDeCompetence();
  TXiRelationElevePilierDeCompetence& liensEleves = *Base().XiRelationElevePilierDeCompetence();
  const uint32_t k1 = LigneBrute(liensClasses, TypeRelationClassePilierDeCompetence{0, c1, pilier, palier});
  const uint32_t k2 = LigneBrute(liensClasses, TypeRelationClassePilierDeCompetence{0, c2, pilier, palier});
  const uint32_t la = LigneBrute(liensEleves, TypeRelationElevePilierDeCompetence{0, a, pilier, palier, 0, 0, u"", 0});
  const uint32_t lb = LigneBrute(liensEleves, TypeRelationElevePilierDeCompetence{0, b, pilier, palier, 0, 0, u"", 0});
  // The pupils' links go, except the second class's pupil's.
  D.Simuler(DescriptionServiceRelationElevePilierDeCompetence, [&](int32_t ASlot, void* const* A) {
    if (!Methode(DescriptionServiceRelationElevePilierDeCompetence, ASlot, u"SupprimerTableau")) return;
    const std::vector<uint32_t> liens = Tableau(A, 1);
    for (const uint32_t n : liens)
      if (n == lb) throw Exception(u"lien de l'élève refusé");
    for (const uint32_t n : liens) ASSERT_TRUE(liensEleves.Supprimer(n));
  });
  bool refuserElements = true;
  D.Simuler(DescriptionServiceElementPilierDeCompetence, [&](int32_t ASlot, void* const* A) {
    if (!Methode(DescriptionServiceElementPilierDeCompetence, ASlot, u"SupprimerTableau")) return;
    if (refuserElements) throw Exception(u"élément refusé");
    for (const uint32_t n : Tableau(A, 1)) ASSERT_TRUE(Base().XiElementPilierDeCompetence()->Supprimer(n));
  });
  const auto etat = [&] {
    return TBaseServicesEssai::Etat({&Liens(), &liensClasses, &liensEleves, Base().XiElementPilierDeCompetence()});
  };
  const std::vector<std::string> journal{
      "IServiceRelationElevePilierDeCompetence.SupprimerTableau(" + Liste({la}) + ",0)",
      "IServiceRelationElevePilierDeCompetence.SupprimerTableau(" + Liste({lb}) + ",0)",
      "IServiceElementPilierDeCompetence.SupprimerTableau(" + Liste({element}) + ",0)"};

  const std::string avant = etat();
  EXPECT_EQ(ResultatsServicesEssai::MessageDe([&] { PP->Supprimer(lien); }), u"élément refusé");
  EXPECT_EQ(D.Journal(), journal);
  EXPECT_EQ(etat(), avant);

  refuserElements = false;
  PP->Supprimer(lien);
  EXPECT_EQ(JournalDepuis(3), journal);
  EXPECT_FALSE(Liens().ArticleExiste(lien));
  EXPECT_FALSE(Base().XiElementPilierDeCompetence()->ArticleExiste(element));
  EXPECT_FALSE(liensClasses.ArticleExiste(k1));
  EXPECT_FALSE(liensEleves.ArticleExiste(la));
  EXPECT_TRUE(liensClasses.ArticleExiste(k2));
  EXPECT_TRUE(liensEleves.ArticleExiste(lb));
}

// Each link list stops at its first failing row, a refused reference or a
// row the table declines (its Creer answering 0): the rows before it stay
// created, with the pupils' levels an evaluation acquired by default gives
// them, and the rows after it are not asked for.
TEST_F(LiensCompetences, CreerListeArreteeALaPremiereLigneEnEchec) {
  const uint32_t classe = ClasseDeTrois();
  const uint32_t acquis = Base().XiNiveauDAcquisition()->NumeroNiveauAcquis();
  const uint32_t elevePilier =
      LigneBrute(*Base().XiRelationElevePilierDeCompetence(), TypeRelationElevePilierDeCompetence{});
  const IPtr<IServiceRelationEleveSousItem> sousItemsEleves =
      ServicesInvocables::Service<IServiceRelationEleveSousItem>(B.Liste());
  const IPtr<IServiceRelationEvaluationEleve> niveauxEleves =
      ServicesInvocables::Service<IServiceRelationEvaluationEleve>(B.Liste());
  TXiRelationEleveSousItem& tableSousItemsEleves = *Base().XiRelationEleveSousItem();
  TXiRelationEvaluationSousItem& items = *Base().XiRelationEvaluationSousItem();
  const uint32_t absent = 999;
  const TDateTime date = EncodeDate(2026, 10, 5);
  struct Cas {
    const char* Nom;
    bool Declinee;  // else the second row names an absent row
  };
  for (const Cas& c : {Cas{"référence refusée", false}, Cas{"ligne déclinée", true}}) {
    SCOPED_TRACE(c.Nom);
    const int32_t declinee = c.Declinee ? 2 : 0;
    const int32_t demandees = c.Declinee ? 2 : 1;  // a refused reference never reaches the store
    {
      SCOPED_TRACE("niveaux des élèves sur les sous-items");
      const uint32_t sousItem = SousItem();
      const auto ligne = [&](uint32_t AEleve) {
        return TypeRelationEleveSousItem{0, AEleve, sousItem, elevePilier, acquis, date, tGI_Personnel, 0};
      };
      const TTypeRelationEleveSousItemDynArray lignes{ligne(Eleves[0]), ligne(c.Declinee ? Eleves[1] : absent),
                                                      ligne(Eleves[2])};
      TStockageEssai<TypeRelationEleveSousItem> stockage(tableSousItemsEleves, declinee);
      EXPECT_ANY_THROW(sousItemsEleves->CreerListe(lignes));
      EXPECT_EQ(stockage.Creations(), demandees);
      std::vector<uint32_t> eleves;
      for (const uint32_t n : NumerosArticles(tableSousItemsEleves))
        if (Lire(tableSousItemsEleves, n).NumeroSousItem == sousItem)
          eleves.push_back(Lire(tableSousItemsEleves, n).NumeroEleve);
      EXPECT_EQ(eleves, std::vector<uint32_t>{Eleves[0]});
    }
    {
      SCOPED_TRACE("niveaux des élèves sur les items d'évaluation");
      uint32_t item = 0;
      ESI->CreerAvecSousItem(tGE_Evaluation, Evaluation(classe, false), SousItem(), item);
      const auto ligne = [&](uint32_t AEleve) {
        return TypeRelationEvaluationEleve{0, item, AEleve, acquis, date, u""};
      };
      const TTypeRelationEvaluationEleveDynArray lignes{ligne(Eleves[0]), ligne(c.Declinee ? Eleves[1] : absent),
                                                        ligne(Eleves[2])};
      TStockageEssai<TypeRelationEvaluationEleve> stockage(NiveauxEleves(), declinee);
      EXPECT_ANY_THROW(niveauxEleves->CreerListe(lignes));
      EXPECT_EQ(stockage.Creations(), demandees);
      EXPECT_EQ(NiveauxEleves().NumerosElevesDeRelationEvaluation(item).VersTableau().Length(), 1);
      EXPECT_NE(NiveauxEleves().NumeroRelation(item, Eleves[0]), 0u);
    }
    {
      SCOPED_TRACE("items d'une évaluation acquise par défaut");
      const uint32_t evaluation = Evaluation(classe, true);
      const uint32_t s1 = SousItem();
      const uint32_t s2 = SousItem();
      const uint32_t s3 = SousItem();
      const auto ligne = [&](uint32_t ASousItem) {
        return TypeRelationEvaluationSousItem{0, tGE_Evaluation, evaluation, ASousItem, 0};
      };
      const TTypeRelationEvaluationSousItemDynArray lignes{ligne(s1), ligne(c.Declinee ? s2 : absent), ligne(s3)};
      {
        TStockageEssai<TypeRelationEvaluationSousItem> stockage(items, declinee);
        EXPECT_ANY_THROW(ESI->CreerListe(lignes));
        EXPECT_EQ(stockage.Creations(), demandees);
      }
      const TypeListeCardinal crees = items.NumerosRelationsDEvaluation(evaluation, tGE_Evaluation);
      ASSERT_EQ(crees.Count(), 1);
      EXPECT_EQ(Lire(items, crees.Element(0)).NumeroSousItem, s1);
      EXPECT_EQ(NiveauxDe(crees.Element(0)), Attendu(EncodeDate(2026, 12, 29)));
    }
  }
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
  // Without the reference file in its folder, the importer says so.
  TypePilierDeCompetence pilier{};
  pilier.Code = u"INFCOM";
  LigneBrute(*Base().XiPilierDeCompetence(), pilier);
  ASSERT_NE(Base().XiPilierDeCompetence()->GetPilierINFCOM(), 0u);
  EXPECT_THROW(PP->RechargerSousItemsDepuisXML(), EFileNotFoundException);
  TImportateurCompetenceFactrory::Finaliser();
}

// The reference file of the reload: the computer-skills pillar at P3, one
// element, two competences and their sub-items; a second pillar, with its
// own sub-item, that a reload of the first leaves alone.
const char* const cReferentielRechargement = R"(<?xml version="1.0" encoding="UTF-8"?>
<Referentiel>
  <Paliers><Palier IDPalier="P3" Libelle="Palier P3" Ordre="3"/></Paliers>
  <PilierDeCompetence Code="INFCOM" Libelle="Informatique" LibelleCourt="Info" Ordre="4">
    <Lien IDPalier="P3" LectureSeule="true" ReferenceBO="BO" CodeNOTANET="N4">
      <Element CodeReference="E1" Ordre="1" Libelle="Environnement">
        <Competence ID="23" Ordre="1" CodeReference="C1" LibelleEtendu="Je sais m'identifier">
          <SousItem Libelle="Premier" Code="X.1" Ordre="1" Optionnel="true" ID="s1"/>
          <SousItem Libelle="Second" Ordre="2" ID="s2"/>
        </Competence>
        <Competence ID="24" Ordre="2" CodeReference="C2" LibelleEtendu="Je sais accéder">
          <SousItem Libelle="Troisième" Code="X.3" Ordre="1" ID="s3"/>
        </Competence>
      </Element>
    </Lien>
  </PilierDeCompetence>
  <PilierDeCompetence Code="MATH" Libelle="Mathématiques" Ordre="3">
    <Lien IDPalier="P3">
      <Element CodeReference="M1" Ordre="1" Libelle="Nombres">
        <Competence ID="90" Ordre="1" LibelleEtendu="Calculer">
          <SousItem Libelle="Mental" Code="M.1" Ordre="1" ID="m1"/>
        </Competence>
      </Element>
    </Lien>
  </PilierDeCompetence>
</Referentiel>
)";

// The process's competence importer of the base, made over AXml written as
// "competences.xml" in ADossier, the folder the importer is pointed at.
void ChargerReferentiel(TBaseXiTrv& ABase, const std::string& ADossier, const std::string& AXml) {
  std::ofstream(ADossier + "/competences.xml", std::ios::binary) << AXml;
  TImportateurCompetenceFactrory::GetImportateurCompetence(&ABase, false, true);
}

// The reload re-reads the computer-skills pillar from the reference file
// down to its sub-items: a sub-item of the same code is brought up to date,
// a new one made (one without a code numbered after the pillar), one the
// file does not list kept; the link now says it has sub-items. The other
// pillar of the file is not read.
TEST_F(LiensCompetences, RechargementDesSousItemsDepuisLeReferentiel) {
  CreerService<TServiceCompetence>(B.Liste(), &B.Base(), B.NetBase());
  CreerService<TServiceElementPilierDeCompetence>(B.Liste(), &B.Base(), B.NetBase());
  D.Simuler(DescriptionServicePilierDeCompetence);
  TXiSousItem& sousItems = *Base().XiSousItem();
  D.Simuler(DescriptionServiceSousItem, [&](int32_t ASlot, void* const* A) {
    if (Methode(DescriptionServiceSousItem, ASlot, u"CreerSurModele")) {
      ArgumentService<uint32_t>(A, 1) = sousItems.Creer(ArgumentService<TypeSousItem>(A, 0));
    } else if (Methode(DescriptionServiceSousItem, ASlot, u"Modifier")) {
      TypeSousItem sousItem = ArgumentService<TypeSousItem>(A, 1);
      ASSERT_TRUE(sousItems.Modifier(ArgumentService<uint32_t>(A, 0), sousItem));
    } else {
      ADD_FAILURE() << "aucun sous-item n'est supprimé";
    }
  });
  const uint32_t palier = PalierDeCode(u"P3", 3);
  TypePilierDeCompetence infcom{};
  infcom.Code = u"INFCOM";
  infcom.Libelle = u"Informatique";
  infcom.LibelleCourt = u"Info";
  infcom.Ordre = 4;
  infcom.OrigineCreation = OCPIL_INFCOM;
  infcom.DepuisXML = Boolean(true);
  const uint32_t pilier = LigneBrute(*Base().XiPilierDeCompetence(), infcom);
  uint32_t lien = 0;
  PP->Creer(palier, pilier, true, false, false, u"BO", true, u"", u"N4", 4, lien);
  TypeElementPilierDeCompetence element{};
  element.NumeroPilierDeCompetence = pilier;
  element.NumeroPalier = palier;
  element.Ordre = 1;
  element.CodeReference = u"E1";
  element.Libelle = u"Environnement";
  element.DepuisXML = Boolean(true);
  const uint32_t numeroElement = LigneBrute(*Base().XiElementPilierDeCompetence(), element);
  TypeCompetence competence{};
  competence.NumeroElementPilierDeCompetence = numeroElement;
  competence.Ordre = 1;
  competence.CodeReference = u"C1";
  competence.Libelle = u"Je sais m'identifier";
  competence.IdCompetence = u"23";
  competence.DepuisXML = Boolean(true);
  const uint32_t c23 = LigneBrute(*Base().XiCompetence(), competence);
  const auto sousItem = [&](const Chaine& ALibelle, const Chaine& ACode, int32_t AOrdre, const Chaine& AId) {
    TypeSousItem ligne{};
    ligne.NumeroCompetence = c23;
    ligne.Libelle = ALibelle;
    ligne.Code = ACode;
    ligne.Ordre = AOrdre;
    ligne.IdSousItem = AId;
    return LigneBrute(sousItems, ligne);
  };
  const uint32_t ancien = sousItem(u"Ancien", u"X.1", 1, u"s1");
  const uint32_t garde = sousItem(u"Gardé", u"X.9", 5, u"s9");

  const auto piliersAvant = Base().XiPilierDeCompetence()->NbArticles();
  ChargerReferentiel(Base(), Dossier, cReferentielRechargement);
  PP->RechargerSousItemsDepuisXML();

  const uint32_t c24 = Base().XiCompetence()->NumeroCompetenceDIdCompetence(u"24");
  ASSERT_NE(c24, 0u);
  EXPECT_EQ(Lire(*Base().XiCompetence(), c24).NumeroElementPilierDeCompetence, numeroElement);
  const auto texte = [&](uint32_t ANumero) {
    const TypeSousItem ligne = Lire(sousItems, ANumero);
    return VersUtf8(ligne.Libelle) + "|" + VersUtf8(ligne.Code) + "|" + std::to_string(ligne.Ordre) + "|" +
           (ligne.Optionnel ? "optionnel" : "-") + "|" + (ligne.EstReferenceParBO ? "BO" : "-") + "|" +
           VersUtf8(ligne.IdSousItem);
  };
  const auto deCompetence = [&](uint32_t ACompetence) {
    std::vector<std::string> lignes;
    for (const uint32_t n : sousItems.NumerosSousItemsDeCompetence(ACompetence)) lignes.push_back(texte(n));
    return lignes;
  };
  ASSERT_EQ(sousItems.NbArticles(), 4);
  const TCardinalDynArray de23 = sousItems.NumerosSousItemsDeCompetence(c23);
  ASSERT_EQ(de23.Length(), 3);
  EXPECT_EQ(de23[0], ancien);
  EXPECT_EQ(de23[2], garde);
  const std::string codeSecond = "INFCOM." + std::to_string(Lire(sousItems, de23[1]).Ident);
  EXPECT_EQ(deCompetence(c23), (std::vector<std::string>{"Premier|X.1|1|optionnel|BO|s1",
                                                         "Second|" + codeSecond + "|2|-|BO|s2", "Gardé|X.9|5|-|-|s9"}));
  EXPECT_EQ(deCompetence(c24), (std::vector<std::string>{"Troisième|X.3|1|-|BO|s3"}));
  EXPECT_TRUE(bool(Lire(Liens(), lien).AvecSousItems));
  // Nothing of the other pillar: neither the pillar nor its competence.
  EXPECT_EQ(Base().XiPilierDeCompetence()->NbArticles(), piliersAvant);
  EXPECT_EQ(Base().XiCompetence()->NumeroCompetenceDIdCompetence(u"90"), 0u);
  for (const std::string& appel : D.Journal())
    if (appel.rfind("IServicePilierDeCompetence.", 0) == 0)
      EXPECT_EQ(appel.find("(" + std::to_string(pilier) + ","), appel.find('(')) << appel;
}

}  // namespace ServicesRelationsCompetencesEvaluationsTest
