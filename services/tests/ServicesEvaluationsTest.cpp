// The competence evaluations of this year and of former years on a small
// school base: the creations with a GUID that no other evaluation holds
// (drawn again on a collision), the one-field changes, the language service
// that only a staff member's evaluation takes, the completion of the
// pupils' results that only a change of the acquired-by-default flag to
// True asks for, the whole-row change of a former year's evaluation, and
// the deletions that take the sub-item links first, undone whole when the
// links' deletion fails. The sub-item links' service is a recording double
// that deletes the links its array deletion names, and refuses on cue.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "base/BaseXiTrv.h"
#include "datacore/ExceptionsXi.h"
#include "datacore/InitialisationLecture.h"
#include "platform/DateHeure.h"
#include "services/interfaces/DeclarationsServices.h"
#include "services/interfaces/ServiceTrv_Evaluation.h"
#include "services/interfaces/ServiceTrv_EvaluationHistorique.h"
#include "services/interfaces/ServiceTrv_RelationEvaluationSousItem.h"
#include "services/interfaces/TypesServices.h"
#include "services/marks/ImplServiceTrv_Evaluation.h"
#include "services/marks/ImplServiceTrv_EvaluationHistorique.h"
#include "services/tests/BaseServicesEssai.h"
#include "services/tests/DoublesServicesEssai.h"
#include "services/tests/LignesEssai.h"
#include "services/tests/ResultatsServicesEssai.h"
#include "tables/structure/TableTrv_Matiere.h"
#include "tables/structure/TableTrv_Niveau.h"
#include "tables/people/TableTrv_Personnel.h"
#include "tables/marks/TableTrv_Evaluation.h"
#include "tables/marks/TableTrv_EvaluationHistorique.h"
#include "tables/marks/TableTrv_RelationEvaluationSousItem.h"
#include "tables/marks/TableTrv_Service.h"

namespace ServicesEvaluationsTest {

using DoublesServicesEssai::Liste;
using LignesEssai::LigneBrute;
using LignesEssai::Lire;
using ResultatsServicesEssai::MessageDe;

// A reading class whose rows receive their GUID from the stored record: a
// row initialised under it keeps the blank (null) GUID, which lets a test
// make two evaluations collide.
class TLectureGUIDEssai : public TObject {
  MK_CLASSE(TLectureGUIDEssai);
};
MK_DEFINIR_CLASSE(TLectureGUIDEssai, TObject, nullptr)

class Evaluations : public ::testing::Test {
 protected:
  void SetUp() override {
    DeclarerServicesInterfaces();
    CreerService<TServiceEvaluation>(B.Liste(), &B.Base(), B.NetBase());
    CreerService<TServiceEvaluationHistorique>(B.Liste(), &B.Base(), B.NetBase());
    S = ServicesInvocables::Service<IServiceEvaluation>(B.Liste());
    H = ServicesInvocables::Service<IServiceEvaluationHistorique>(B.Liste());
    D.Simuler(DescriptionServiceRelationEvaluationSousItem, [this](int32_t ASlot, void* const* A) {
      if (!DoublesServicesEssai::Methode(DescriptionServiceRelationEvaluationSousItem, ASlot, u"SupprimerTableau"))
        return;
      for (const uint32_t lien : DoublesServicesEssai::Tableau(A, 1)) {
        if (lien == LienRefuse) throw Exception(u"lien refusé");
        Liens().Supprimer(lien);
      }
    });
    Professeur = B.CreerProfesseur(u"MARTIN");
    Personnel = LigneBrute(*Base().XiPersonnel(), TypePersonnel{});
    ServiceLVE = LigneBrute(*Base().XiService(), TypeService{});
  }
  void TearDown() override {
    S.reset();
    H.reset();
  }

  TBaseXiTrv& Base() const { return B.Base(); }
  TXiEvaluation& Xi() const { return *Base().XiEvaluation(); }
  TXiEvaluationHistorique& Historiques() const { return *Base().XiEvaluationHistorique(); }
  TXiRelationEvaluationSousItem& Liens() const { return *Base().XiRelationEvaluationSousItem(); }
  std::string Etat() const { return TBaseServicesEssai::Etat({&Xi(), &Historiques(), &Liens()}); }

  uint32_t DeProfesseur(const Chaine& ALibelle) {
    uint32_t numero = 0;
    S->CreerDeProfesseur(tGI_Professeur, Professeur, 0, ALibelle, numero);
    return numero;
  }
  uint32_t DePersonnel(const Chaine& ALibelle) {
    uint32_t numero = 0;
    S->CreerDePersonnel(tGI_Personnel, Personnel, TypeGenreRessource::Groupe, 0, 0, ALibelle, numero);
    return numero;
  }
  uint32_t Lien(TypeGenreEvaluation AGenre, uint32_t AEvaluation) {
    TypeRelationEvaluationSousItem lien{};
    lien.GenreEvaluation = AGenre;
    lien.NumeroEvaluation = AEvaluation;
    lien.NumeroCompetence = ++FCompetence;
    return LigneBrute(Liens(), lien);
  }

  TBaseServicesEssai B;
  TDoublesServices D{B.Liste()};
  IPtr<IServiceEvaluation> S;
  IPtr<IServiceEvaluationHistorique> H;
  uint32_t Professeur = 0;
  uint32_t Personnel = 0;
  uint32_t ServiceLVE = 0;
  uint32_t LienRefuse = 0;
  uint32_t FCompetence = 0;
};

TEST_F(Evaluations, CreationsAvecUnGUIDUnique) {
  const uint32_t lecture = DeProfesseur(u"Lecture");
  const TypeEvaluation professeur = Lire(Xi(), lecture);
  EXPECT_EQ(professeur.GenreIndividu, tGI_Professeur);
  EXPECT_EQ(professeur.NumeroIndividu, Professeur);
  EXPECT_EQ(professeur.Libelle, u"Lecture");
  EXPECT_EQ(professeur.GenreRessource, TypeGenreRessource::Classe);
  EXPECT_TRUE(professeur.EstExtrait);
  EXPECT_FALSE(professeur.IdentifiantGUID.EstNul());

  const uint32_t parole = DePersonnel(u"Prise de parole");
  const TypeEvaluation personnel = Lire(Xi(), parole);
  EXPECT_EQ(personnel.GenreIndividu, tGI_Personnel);
  EXPECT_EQ(personnel.NumeroIndividu, Personnel);
  EXPECT_EQ(personnel.GenreRessource, TypeGenreRessource::Groupe);
  EXPECT_EQ(personnel.NumeroService, 0u);
  EXPECT_FALSE(personnel.IdentifiantGUID == professeur.IdentifiantGUID);

  // An evaluation holds the null GUID, which every row initialised under
  // the reading class starts with: the new one draws another.
  TypeEvaluation nul = professeur;
  nul.IdentifiantGUID = TGUID{};
  const uint32_t existante = LigneBrute(Xi(), nul);
  InitialisationLecture::DeclarerValeursRemplies(TLectureGUIDEssai::StaticClass(),
                                                 InitialisationLecture::kIdentifiantGUID);
  uint32_t redessinee = 0;
  uint32_t redessineePersonnel = 0;
  {
    const InitialisationLecture::TPorteeLecture lecture(TLectureGUIDEssai::StaticClass());
    TypeEvaluation vierge;
    Xi().InitialiserArticle(vierge);
    ASSERT_TRUE(vierge.IdentifiantGUID.EstNul());
    S->CreerDeProfesseur(tGI_Professeur, Professeur, 0, u"Collision", redessinee);
    S->CreerDePersonnel(tGI_Personnel, Personnel, TypeGenreRessource::Classe, 0, 0, u"Collision", redessineePersonnel);
  }
  for (const uint32_t numero : {redessinee, redessineePersonnel}) {
    ASSERT_NE(numero, 0u);
    EXPECT_FALSE(Lire(Xi(), numero).IdentifiantGUID.EstNul());
    EXPECT_EQ(Xi().NumeroEvaluationDeGUID(Lire(Xi(), numero).IdentifiantGUID), numero);
  }
  EXPECT_EQ(Xi().NumeroEvaluationDeGUID(TGUID{}), existante);
  EXPECT_EQ(D.NombreAppels(), 0);
}

TEST_F(Evaluations, ChangementsDUnChamp) {
  const uint32_t e = DeProfesseur(u"Lecture");
  const TDateTime date = EncodeDate(2026, 3, 12);
  struct TCas {
    const char* Nom;
    std::function<void(uint32_t)> Changer;
    std::function<bool(const TypeEvaluation&)> Verifier;
  };
  const TCas cas[] = {
      {"libellé", [&](uint32_t N) { S->ModifierLibelle(N, u"Conte"); },
       [](const TypeEvaluation& E) { return E.Libelle == u"Conte"; }},
      {"descriptif", [&](uint32_t N) { S->ModifierDescriptif(N, u"Questions"); },
       [](const TypeEvaluation& E) { return E.Descriptif == u"Questions"; }},
      {"validation", [&](uint32_t N) { S->ModifierDateValidation(N, date); },
       [&](const TypeEvaluation& E) { return E.DateValidation == date; }},
      {"publication", [&](uint32_t N) { S->ModifierDatePublication(N, date + 1); },
       [&](const TypeEvaluation& E) { return E.DatePublication == date + 1; }},
      {"privée", [&](uint32_t N) { S->ModifierPrive(N, true); },
       [](const TypeEvaluation& E) { return static_cast<bool>(E.Prive); }},
  };
  for (const TCas& c : cas) {
    c.Changer(e);
    EXPECT_TRUE(c.Verifier(Lire(Xi(), e))) << c.Nom;
    const std::string avant = Etat();
    EXPECT_EQ(MessageDe([&] { c.Changer(e + 50); }), u"Article inexistant") << c.Nom;
    EXPECT_THROW(c.Changer(0), EExceptionArticleInexistant) << c.Nom;
    EXPECT_EQ(Etat(), avant) << c.Nom;
  }
}

TEST_F(Evaluations, ServiceDeLangueDUnPersonnelSeulement) {
  const uint32_t professeur = DeProfesseur(u"Lecture");
  const uint32_t personnel = DePersonnel(u"Anglais");
  const std::string avant = Etat();
  S->ModifierServiceLVE(professeur, ServiceLVE);
  EXPECT_EQ(Etat(), avant);
  EXPECT_EQ(Lire(Xi(), professeur).NumeroService, 0u);
  S->ModifierServiceLVE(personnel, ServiceLVE);
  EXPECT_EQ(Lire(Xi(), personnel).NumeroService, ServiceLVE);
  EXPECT_THROW(S->ModifierServiceLVE(personnel + 50, ServiceLVE), EExceptionArticleInexistant);
}

TEST_F(Evaluations, AcquiseParDefautCompleteLesResultatsAuPassageAVrai) {
  const uint32_t e = DePersonnel(u"Prise de parole");
  const std::string completion =
      "IServiceRelationEvaluationSousItem.PostTraitementSurAcquisParDefaut(0," + std::to_string(e) + ",0)";
  S->ModifierAcquiseParDefaut(e, true);
  S->ModifierAcquiseParDefaut(e, true);
  EXPECT_EQ(D.Journal(), std::vector<std::string>{completion});
  EXPECT_TRUE(Lire(Xi(), e).AcquiseParDefaut);
  S->ModifierAcquiseParDefaut(e, false);
  EXPECT_FALSE(Lire(Xi(), e).AcquiseParDefaut);
  S->ModifierAcquiseParDefaut(e, true);
  EXPECT_EQ(D.Journal(), (std::vector<std::string>{completion, completion}));
  EXPECT_THROW(S->ModifierAcquiseParDefaut(e + 50, true), EExceptionArticleInexistant);
  EXPECT_EQ(D.NombreAppels(), 2);
}

TEST_F(Evaluations, SuppressionAvecSesLiens) {
  const uint32_t e = DeProfesseur(u"Lecture");
  const uint32_t autre = DeProfesseur(u"Calcul");
  const uint32_t l1 = Lien(tGE_Evaluation, e);
  const uint32_t l2 = Lien(tGE_Evaluation, e);
  const uint32_t lAutre = Lien(tGE_Evaluation, autre);

  // A refused link: the deletion is undone whole.
  LienRefuse = l2;
  const std::string avant = Etat();
  EXPECT_EQ(MessageDe([&] { S->Supprimer(e); }), u"lien refusé");
  EXPECT_EQ(Etat(), avant);

  LienRefuse = 0;
  S->Supprimer(e);
  EXPECT_FALSE(Xi().ArticleExiste(e));
  EXPECT_FALSE(Liens().ArticleExiste(l1));
  EXPECT_FALSE(Liens().ArticleExiste(l2));
  EXPECT_TRUE(Liens().ArticleExiste(lAutre));
  EXPECT_EQ(D.Journal().back(), "IServiceRelationEvaluationSousItem.SupprimerTableau(" + Liste({l1, l2}) + ",0)");
  EXPECT_THROW(S->Supprimer(0), EExceptionArticleInexistant);

  // The array form, a missing evaluation in the middle.
  const IPtr<IResultat> resultat = S->SupprimerTableau({autre, e, 0}, OOT_ContinuerSiErreur);
  ASSERT_TRUE(resultat);
  EXPECT_FALSE(Xi().ArticleExiste(autre));
  EXPECT_FALSE(Liens().ArticleExiste(lAutre));
}

TEST_F(Evaluations, AnneesPrecedentes) {
  TypeMatiere matiere;
  Base().XiMatiere()->InitialiserArticle(matiere);
  matiere.Code = u"FRANC";
  matiere.Libelle = u"Français";
  TypeNiveau niveau;
  Base().XiNiveau()->InitialiserArticle(niveau);
  niveau.Libelle = u"6EME";
  TypeEvaluationHistorique modele{};
  modele.NumeroMatiere = Base().XiMatiere()->Creer(matiere);
  modele.NumeroNiveau = Base().XiNiveau()->Creer(niveau);
  ASSERT_NE(modele.NumeroMatiere, 0u);
  ASSERT_NE(modele.NumeroNiveau, 0u);
  modele.Libelle = u"Lecture 2024";
  modele.GenreIndividu = tGI_Professeur;
  modele.NumeroIndividu = Professeur;
  uint32_t h = 0;
  H->CreerSurModele(modele, h);
  ASSERT_NE(h, 0u);
  const uint32_t identStocke = Lire(Historiques(), h).Ident;

  TypeEvaluationHistorique nouvelle = Lire(Historiques(), h);
  nouvelle.Ident = identStocke + 100;
  nouvelle.Libelle = u"Lecture 2025";
  H->ModifierSurModele(h, nouvelle);
  EXPECT_EQ(nouvelle.Ident, identStocke + 100);
  EXPECT_EQ(Lire(Historiques(), h).Ident, identStocke);
  EXPECT_EQ(Lire(Historiques(), h).Libelle, u"Lecture 2025");

  // A row that does not exist: refused, nothing written.
  const std::string avant = Etat();
  EXPECT_EQ(MessageDe([&] { H->ModifierSurModele(h + 50, nouvelle); }), u"Article inexistant");
  EXPECT_THROW(H->ModifierSurModele(0, nouvelle), EExceptionArticleInexistant);
  EXPECT_EQ(Etat(), avant);

  const uint32_t lien = Lien(tGE_EvaluationHistorique, h);
  const uint32_t courante = DeProfesseur(u"Lecture");
  const uint32_t lienCourant = Lien(tGE_Evaluation, courante);
  H->Supprimer(h);
  EXPECT_FALSE(Historiques().ArticleExiste(h));
  EXPECT_FALSE(Liens().ArticleExiste(lien));
  EXPECT_TRUE(Liens().ArticleExiste(lienCourant));
  EXPECT_EQ(D.Journal().back(), "IServiceRelationEvaluationSousItem.SupprimerTableau(" + Liste({lien}) + ",0)");
  EXPECT_THROW(H->Supprimer(h), EExceptionArticleInexistant);
}

}  // namespace ServicesEvaluationsTest
