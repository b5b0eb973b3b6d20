// The class-pillar links' service, real on a small school base, its callees
// (the pupils' pillar links, the evaluations, their items and the pupils'
// results on them) as recording doubles that do to the rows what the real
// services would: the pupils' links a new class link gives, the refusals,
// the creation undone whole when a pupil's link is refused, and the
// deletion's cascade through the pupils' links and the current and
// former-year evaluations, undone whole when a step is refused.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "base/BaseXiTrv.h"
#include "datacore/ExceptionsXi.h"
#include "foundation/ExceptionResultat.h"
#include "foundation/ResultatOperationTableau.h"
#include "platform/Conversions.h"
#include "platform/Exceptions.h"
#include "services/interfaces/DeclarationsServices.h"
#include "services/interfaces/ServiceTrv_Evaluation.h"
#include "services/interfaces/ServiceTrv_EvaluationHistorique.h"
#include "services/interfaces/ServiceTrv_RelationClassePilierDeCompetence.h"
#include "services/interfaces/ServiceTrv_RelationElevePilierDeCompetence.h"
#include "services/interfaces/ServiceTrv_RelationEvaluationEleve.h"
#include "services/interfaces/ServiceTrv_RelationEvaluationSousItem.h"
#include "services/marks/ImplServiceTrv_RelationClassePilierDeCompetence.h"
#include "services/tests/BaseServicesEssai.h"
#include "services/tests/DoublesServicesEssai.h"
#include "services/tests/LignesEssai.h"
#include "services/tests/ResultatsServicesEssai.h"
#include "tables/settings/ParametresTrv_Annee.h"
#include "tables/structure/TableTrv_Classe.h"
#include "tables/structure/TableTrv_Matiere.h"
#include "tables/structure/TableTrv_PilierDeCompetence.h"
#include "tables/structure/TableTrv_RelationRessourceEleve.h"
#include "tables/marks/TableTrv_Competence.h"
#include "tables/marks/TableTrv_ElementPilierDeCompetence.h"
#include "tables/marks/TableTrv_Evaluation.h"
#include "tables/marks/TableTrv_EvaluationHistorique.h"
#include "tables/marks/TableTrv_Palier.h"
#include "tables/marks/TableTrv_RelationClassePilierDeCompetence.h"
#include "tables/marks/TableTrv_RelationElevePilierDeCompetence.h"
#include "tables/marks/TableTrv_RelationEvaluationEleve.h"
#include "tables/marks/TableTrv_RelationEvaluationSousItem.h"
#include "tables/marks/TableTrv_Service.h"

namespace ServicesRelationsClassePilierTest {

using DoublesServicesEssai::Liste;
using DoublesServicesEssai::Methode;
using DoublesServicesEssai::Tableau;
using LignesEssai::LigneBrute;
using LignesEssai::Lire;
using ResultatsServicesEssai::MessageDe;
using ResultatsServicesEssai::Partiel;
using V = std::vector<std::string>;

std::string N(uint32_t ANumero) { return std::to_string(ANumero); }

class RelationsClassePilier : public ::testing::Test {
 protected:
  void SetUp() override {
    DeclarerServicesInterfaces();
    CreerService<TServiceRelationClassePilierDeCompetence>(B.Liste(), &B.Base(), B.NetBase());
    Service = ServicesInvocables::Service<IServiceRelationClassePilierDeCompetence>(B.Liste());
    TBaseXiTrv& base = Base();
    // The pupils' links: a creation writes the row, a deletion removes them.
    D.Simuler(DescriptionServiceRelationElevePilierDeCompetence, [&base](int32_t ASlot, void* const* A) {
      const TDescriptionService& d = DescriptionServiceRelationElevePilierDeCompetence;
      if (Methode(d, ASlot, u"Creer"))
        ArgumentService<uint32_t>(A, 4) =
            LigneBrute(*base.XiRelationElevePilierDeCompetence(),
                       TypeRelationElevePilierDeCompetence{
                           0, ArgumentService<uint32_t>(A, 0), ArgumentService<uint32_t>(A, 1),
                           ArgumentService<uint32_t>(A, 2), ArgumentService<uint32_t>(A, 3), 0, u"", 0});
      if (Methode(d, ASlot, u"SupprimerTableau"))
        for (const uint32_t n : Tableau(A, 1)) ASSERT_TRUE(base.XiRelationElevePilierDeCompetence()->Supprimer(n));
    });
    // An evaluation item goes with the pupils' results on it.
    D.Simuler(DescriptionServiceRelationEvaluationSousItem, [&base](int32_t ASlot, void* const* A) {
      if (!Methode(DescriptionServiceRelationEvaluationSousItem, ASlot, u"SupprimerTableau")) return;
      TXiRelationEvaluationEleve& resultats = *base.XiRelationEvaluationEleve();
      for (const uint32_t n : Tableau(A, 1)) {
        const TypeListeCardinal liens = resultats.NumerosRelationsDeRelationEvaluation(n);
        for (int32_t i = 0; i < liens.Count(); ++i) ASSERT_TRUE(resultats.Supprimer(liens.Element(i)));
        ASSERT_TRUE(base.XiRelationEvaluationSousItem()->Supprimer(n));
      }
    });
    SimulerSuppressionTableau(DescriptionServiceRelationEvaluationEleve, base.XiRelationEvaluationEleve());
    SimulerSuppressionTableau(DescriptionServiceEvaluation, base.XiEvaluation());
    SimulerSuppressionTableau(DescriptionServiceEvaluationHistorique, base.XiEvaluationHistorique());
    Pilier = LigneBrute(*base.XiPilierDeCompetence(), PilierDeCode(u"MATH", 1));
    Palier = LigneBrute(*base.XiPalier(), PalierDeCode(u"P3", 1));
    AutrePalier = LigneBrute(*base.XiPalier(), PalierDeCode(u"P2", 2));
  }
  void TearDown() override { Service.reset(); }

  TBaseXiTrv& Base() const { return B.Base(); }
  TXiRelationClassePilierDeCompetence& Liens() const { return *Base().XiRelationClassePilierDeCompetence(); }
  TXiRelationElevePilierDeCompetence& LiensEleves() const { return *Base().XiRelationElevePilierDeCompetence(); }

  // Codes and orders are unique among the pillars.
  static TypePilierDeCompetence PilierDeCode(const Chaine& ACode, int32_t AOrdre) {
    TypePilierDeCompetence pilier{};
    pilier.Code = ACode;
    pilier.Ordre = AOrdre;
    pilier.Libelle = ACode;
    return pilier;
  }
  static TypePalier PalierDeCode(const Chaine& ACode, int32_t AOrdre) {
    TypePalier palier{};
    palier.Code = ACode;
    palier.Libelle = ACode;
    palier.Ordre = AOrdre;
    return palier;
  }
  // A double whose array deletion removes the rows from ATable.
  void SimulerSuppressionTableau(const TDescriptionService& ADescription, TXiClientServeur_* ATable) {
    D.Simuler(ADescription, [&ADescription, ATable](int32_t ASlot, void* const* A) {
      if (Methode(ADescription, ASlot, u"SupprimerTableau"))
        for (const uint32_t n : Tableau(A, 1)) ASSERT_TRUE(ATable->Supprimer(n));
    });
  }
  uint32_t Classe(const Chaine& ANom) const {
    TypeClasse classe{};
    classe.Nom = ANom;
    return LigneBrute(*Base().XiClasse(), classe);
  }
  // A pupil in the class over the whole school year.
  uint32_t Eleve(const Chaine& ANom, uint32_t AClasse) {
    const uint32_t eleve = B.CreerEleve(ANom, 0);
    TypeRelationRessourceEleve relation{};
    relation.GenreRessource = TypeGenreRessource::Classe;
    relation.NumeroRessource = AClasse;
    relation.NumeroEleve = eleve;
    relation.DateDebut = Base().ParametresAnnee()->GetPremiereDate();
    relation.DateFin = Base().ParametresAnnee()->GetDerniereDate();
    LigneBrute(*Base().XiRelationRessourceEleve(), relation);
    return eleve;
  }
  uint32_t LienClasse(uint32_t AClasse, uint32_t APalier) const {
    return LigneBrute(Liens(), TypeRelationClassePilierDeCompetence{0, AClasse, Pilier, APalier});
  }
  uint32_t LienEleve(uint32_t AEleve, uint32_t APalier) const {
    return LigneBrute(LiensEleves(), TypeRelationElevePilierDeCompetence{0, AEleve, Pilier, APalier, 0, 0, u"", 0});
  }
  // A competence of the pillar at the level, in an element of its own.
  uint32_t Competence() {
    TypeElementPilierDeCompetence element{};
    element.NumeroPilierDeCompetence = Pilier;
    element.NumeroPalier = Palier;
    element.Ordre = ++FOrdreElement;
    TypeCompetence competence{};
    competence.NumeroElementPilierDeCompetence = LigneBrute(*Base().XiElementPilierDeCompetence(), element);
    competence.IdCompetence = u"C" + IntToStr(FOrdreElement);  // unique among the competences
    return LigneBrute(*Base().XiCompetence(), competence);
  }
  // The table keeps one evaluation per GUID.
  uint32_t EvaluationHistorique() {
    TypeEvaluationHistorique evaluation{};
    evaluation.IdentifiantGUID.D1 = ++FGUID;
    return LigneBrute(*Base().XiEvaluationHistorique(), evaluation);
  }
  // A former-year evaluation's item on the competence.
  uint32_t ItemHistorique(uint32_t AEvaluation, uint32_t ACompetence) const {
    return LigneBrute(*Base().XiRelationEvaluationSousItem(),
                      TypeRelationEvaluationSousItem{0, tGE_EvaluationHistorique, AEvaluation, 0, ACompetence});
  }
  uint32_t Resultat(uint32_t AItem, uint32_t AEleve) const {
    return LigneBrute(*Base().XiRelationEvaluationEleve(), TypeRelationEvaluationEleve{0, AItem, AEleve, 0, 0, u""});
  }
  std::string Etat() const {
    return TBaseServicesEssai::Etat({&Liens(), &LiensEleves(), Base().XiRelationEvaluationSousItem(),
                                     Base().XiRelationEvaluationEleve(), Base().XiEvaluationHistorique(),
                                     Base().XiEvaluation()});
  }
  V JournalDepuis(int32_t ADebut) const { return V(D.Journal().begin() + ADebut, D.Journal().end()); }

  TBaseServicesEssai B;
  TDoublesServices D{B.Liste()};
  IPtr<IServiceRelationClassePilierDeCompetence> Service;
  uint32_t Pilier = 0;
  uint32_t Palier = 0;
  uint32_t AutrePalier = 0;

 private:
  int32_t FOrdreElement = 0;
  uint32_t FGUID = 0;
};

// ---- creation

TEST_F(RelationsClassePilier, CreerDonneAuxElevesLesLiensQuiLeurManquent) {
  const uint32_t lve = LigneBrute(*Base().XiPilierDeCompetence(), PilierDeCode(u"LVE-A2", 2));
  struct Cas {
    const char* Nom;
    bool PilierLVE;       // a pillar evaluated through the pupils' services, which they have none of
    bool PremierDejaLie;  // the first pupil already has his link
  };
  const Cas cas[] = {
      {"aucun élève lié", false, false},
      {"le premier élève déjà lié", false, true},
      {"pilier que les services des élèves n'évaluent pas", true, false},
  };
  int32_t rang = 0;
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.Nom);
    const uint32_t classe = Classe(u"C" + IntToStr(++rang));
    const uint32_t e1 = Eleve(u"A" + IntToStr(rang), classe);
    const uint32_t e2 = Eleve(u"B" + IntToStr(rang), classe);
    const uint32_t pilier = c.PilierLVE ? lve : Pilier;
    uint32_t existant = 0;
    if (c.PremierDejaLie)
      existant = LigneBrute(LiensEleves(), TypeRelationElevePilierDeCompetence{0, e1, pilier, Palier, 0, 3, u"vu", 0});
    const TypeRelationElevePilierDeCompetence avant =
        existant != 0 ? Lire(LiensEleves(), existant) : TypeRelationElevePilierDeCompetence{};
    const int32_t debut = D.NombreAppels();
    uint32_t cree = 0;
    Service->Creer(classe, pilier, Palier, cree);
    const TypeRelationClassePilierDeCompetence lien = Lire(Liens(), cree);
    EXPECT_EQ(lien.NumeroClasse, classe);
    EXPECT_EQ(lien.NumeroPilierDeCompetence, pilier);
    EXPECT_EQ(lien.NumeroPalier, Palier);
    V attendu;
    const auto creation = [&](uint32_t AEleve) {
      return "IServiceRelationElevePilierDeCompetence.Creer(" + N(AEleve) + "," + N(pilier) + "," + N(Palier) + ",0)";
    };
    if (!c.PilierLVE) {
      if (!c.PremierDejaLie) attendu.push_back(creation(e1));
      attendu.push_back(creation(e2));
    }
    EXPECT_EQ(JournalDepuis(debut), attendu);
    if (existant != 0) {
      const TypeRelationElevePilierDeCompetence apres = Lire(LiensEleves(), existant);
      EXPECT_EQ(apres.NumeroNiveauDAcquisition, avant.NumeroNiveauDAcquisition);
      EXPECT_EQ(apres.Observation, avant.Observation);
    }
  }
}

// The modern-language pillar is evaluated per subject service: each pupil
// gets one link per service of his class that he lacks one for; a service
// of another class, or a sub-subject one, gives none.
TEST_F(RelationsClassePilier, CreerUnLienParServiceEvalueQuiManque) {
  const uint32_t lve = LigneBrute(*Base().XiPilierDeCompetence(), PilierDeCode(u"LVE-A2", 2));
  const uint32_t classe = Classe(u"4A");
  const uint32_t autreClasse = Classe(u"4B");
  const uint32_t a = Eleve(u"A", classe);
  const uint32_t b = Eleve(u"B", classe);
  TypeMatiere matiere{};
  matiere.Libelle = u"ANGLAIS";
  matiere.Code = u"AGL";
  const uint32_t anglais = LigneBrute(*Base().XiMatiere(), matiere);
  uint32_t professeur = 0;  // one each: a class has one service per subject and teacher
  const auto service = [&](uint32_t AClasse, TypeGenreService AGenre) {
    TypeService ligne{};
    ligne.GenreService = AGenre;
    ligne.NumeroMatiere = anglais;
    ligne.NumeroClasse = AClasse;
    ligne.NumeroProfesseur = ++professeur;
    return LigneBrute(*Base().XiService(), ligne);
  };
  const uint32_t s1 = service(classe, GS_Matiere);
  const uint32_t s2 = service(classe, GS_Matiere);
  ASSERT_NE(s2, 0u);
  ASSERT_NE(service(autreClasse, GS_Matiere), 0u);
  ASSERT_NE(service(classe, GS_SousMatiere), 0u);
  const uint32_t existant =
      LigneBrute(LiensEleves(), TypeRelationElevePilierDeCompetence{0, b, lve, Palier, s1, 3, u"vu", 0});
  uint32_t cree = 0;
  Service->Creer(classe, lve, Palier, cree);
  ASSERT_NE(cree, 0u);
  const auto creation = [&](uint32_t AEleve, uint32_t AService) {
    return "IServiceRelationElevePilierDeCompetence.Creer(" + N(AEleve) + "," + N(lve) + "," + N(Palier) + "," +
           N(AService) + ")";
  };
  EXPECT_EQ(D.Journal(), (V{creation(a, s1), creation(a, s2), creation(b, s2)}));
  const TypeRelationElevePilierDeCompetence garde = Lire(LiensEleves(), existant);
  EXPECT_EQ(garde.NumeroNiveauDAcquisition, 3u);
  EXPECT_EQ(garde.Observation, u"vu");
  EXPECT_EQ(LiensEleves().NbArticles(), 4u);
}

TEST_F(RelationsClassePilier, CreerRefuseUnArticleAbsentAvantToutChangement) {
  const uint32_t classe = Classe(u"6A");
  Eleve(u"A", classe);
  struct Cas {
    const char* Nom;
    uint32_t Classe, Pilier, Palier;
  };
  const Cas cas[] = {
      {"classe 0", 0, Pilier, Palier}, {"classe absente", 99, Pilier, Palier},
      {"pilier 0", classe, 0, Palier}, {"pilier absent", classe, 99, Palier},
      {"palier 0", classe, Pilier, 0}, {"palier absent", classe, Pilier, 99},
  };
  const std::string avant = Etat();
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.Nom);
    uint32_t cree = 0;
    EXPECT_THROW(Service->Creer(c.Classe, c.Pilier, c.Palier, cree), EExceptionArticleInexistant);
    EXPECT_EQ(Etat(), avant);
  }
  EXPECT_EQ(D.NombreAppels(), 0);
}

// A pupil's link refused takes back the class's link and the links made for
// the pupils before him.
TEST_F(RelationsClassePilier, CreerRefuseParUnElevePorteTout) {
  const uint32_t classe = Classe(u"6A");
  Eleve(u"A", classe);
  Eleve(u"B", classe);
  const std::string avant = Etat();
  D.EchouerAuAppel(2, [] { throw Exception(u"refusé"); });
  uint32_t cree = 0;
  EXPECT_EQ(MessageDe([&] { Service->Creer(classe, Pilier, Palier, cree); }), u"refusé");
  EXPECT_EQ(D.NombreAppels(), 2);
  EXPECT_EQ(Etat(), avant);
  EXPECT_EQ(Liens().NumeroRelation(classe, Pilier, Palier), 0u);
}

// ---- deletion

TEST_F(RelationsClassePilier, SupprimerSansEvaluationsNeToucheQueLesLiensDesEleves) {
  const uint32_t classe = Classe(u"6A");
  const uint32_t e1 = Eleve(u"A", classe);
  const uint32_t e2 = Eleve(u"B", classe);
  const uint32_t lien = LienClasse(classe, Palier);
  const uint32_t autre = LienClasse(classe, AutrePalier);
  const uint32_t l1 = LienEleve(e1, Palier);
  const uint32_t l2 = LienEleve(e2, Palier);
  const uint32_t garde = LienEleve(e1, AutrePalier);
  const uint32_t sansEleves = LienClasse(Classe(u"6B"), Palier);
  // Another class's current and former-year evaluations of the pillar at
  // the level are not this class's.
  const uint32_t voisine = Classe(u"6C");
  const uint32_t c = Eleve(u"C", voisine);
  const uint32_t lienVoisine = LienClasse(voisine, Palier);
  const uint32_t lienEleveVoisin = LienEleve(c, Palier);
  TypeService service{};
  service.NumeroClasse = voisine;
  TypeEvaluation evaluation{};
  evaluation.IdentifiantGUID.D1 = 1;
  evaluation.NumeroService = LigneBrute(*Base().XiService(), service);
  LigneBrute(*Base().XiRelationEvaluationSousItem(),
             TypeRelationEvaluationSousItem{0, tGE_Evaluation, LigneBrute(*Base().XiEvaluation(), evaluation), 0,
                                            Competence()});
  Resultat(ItemHistorique(EvaluationHistorique(), Competence()), c);
  const auto evaluations = [&] {
    return TBaseServicesEssai::Etat({Base().XiRelationEvaluationSousItem(), Base().XiRelationEvaluationEleve(),
                                     Base().XiEvaluationHistorique(), Base().XiEvaluation()});
  };
  const std::string evaluationsAvant = evaluations();
  Service->Supprimer(lien);
  EXPECT_EQ(D.Journal(),
            (V{"IServiceRelationElevePilierDeCompetence.SupprimerTableau([" + N(l1) + "," + N(l2) + "],0)"}));
  EXPECT_FALSE(Liens().ArticleExiste(lien));
  EXPECT_TRUE(Liens().ArticleExiste(autre));
  EXPECT_TRUE(Liens().ArticleExiste(lienVoisine));
  EXPECT_TRUE(LiensEleves().ArticleExiste(garde));
  EXPECT_TRUE(LiensEleves().ArticleExiste(lienEleveVoisin));
  EXPECT_EQ(evaluations(), evaluationsAvant);

  // Without pupils' links nothing is called.
  const int32_t debut = D.NombreAppels();
  Service->Supprimer(sansEleves);
  EXPECT_EQ(JournalDepuis(debut), V{});
  EXPECT_FALSE(Liens().ArticleExiste(sansEleves));
}

TEST_F(RelationsClassePilier, SupprimerUnLienAbsentEstRefuse) {
  for (const uint32_t n : {0u, 99u}) {
    SCOPED_TRACE(n);
    EXPECT_THROW(Service->Supprimer(n), EExceptionArticleInexistant);
  }
  EXPECT_EQ(D.NombreAppels(), 0);
}

// The class's current evaluations lose their items on the pillar at the
// level; only those left without any item go.
TEST_F(RelationsClassePilier, SupprimerLesEvaluationsCourantesDeLaClasse) {
  const uint32_t classe = Classe(u"6A");
  Eleve(u"A", classe);
  const uint32_t lien = LienClasse(classe, Palier);
  TypeService service{};
  service.NumeroClasse = classe;
  const uint32_t serviceClasse = LigneBrute(*Base().XiService(), service);
  const auto evaluation = [&](const Chaine& ALibelle) {
    TypeEvaluation ligne{};
    ligne.IdentifiantGUID.D1 = static_cast<uint32_t>(Base().XiEvaluation()->NbArticles() + 1);
    ligne.NumeroService = serviceClasse;
    ligne.Libelle = ALibelle;
    return LigneBrute(*Base().XiEvaluation(), ligne);
  };
  const auto item = [&](uint32_t AEvaluation, uint32_t ACompetence) {
    return LigneBrute(*Base().XiRelationEvaluationSousItem(),
                      TypeRelationEvaluationSousItem{0, tGE_Evaluation, AEvaluation, 0, ACompetence});
  };
  const uint32_t seule = evaluation(u"seule");
  const uint32_t mixte = evaluation(u"mixte");
  const uint32_t i1 = item(seule, Competence());
  const uint32_t i2 = item(mixte, Competence());
  // An item on a competence of the pillar at another level.
  TypeElementPilierDeCompetence element{};
  element.NumeroPilierDeCompetence = Pilier;
  element.NumeroPalier = AutrePalier;
  TypeCompetence competence{};
  competence.NumeroElementPilierDeCompetence = LigneBrute(*Base().XiElementPilierDeCompetence(), element);
  competence.IdCompetence = u"autre palier";
  const uint32_t i3 = item(mixte, LigneBrute(*Base().XiCompetence(), competence));
  Service->Supprimer(lien);
  EXPECT_EQ(D.Journal(), (V{"IServiceRelationEvaluationSousItem.SupprimerTableau([" + N(i1) + "," + N(i2) + "],0)",
                            "IServiceEvaluation.SupprimerTableau([" + N(seule) + "],0)"}));
  EXPECT_TRUE(Base().XiEvaluation()->ArticleExiste(mixte));
  EXPECT_TRUE(Base().XiRelationEvaluationSousItem()->ArticleExiste(i3));
  EXPECT_FALSE(Liens().ArticleExiste(lien));
}

// A former-year evaluation goes with the class only when its results are
// this class's pupils' alone; shared with another class, it stays and only
// this class's pupils lose their results on it.
TEST_F(RelationsClassePilier, SupprimerLesEvaluationsHistoriques) {
  struct Cas {
    const char* Nom;
    bool ItemExclusif;  // an item whose results are the class's pupils' alone
    bool ItemPartage;   // an item with results of the other class's pupils too
  };
  const Cas cas[] = {
      {"évaluation de la seule classe", true, false},
      {"évaluation partagée avec une autre classe", false, true},
      {"un item de la classe, un item partagé", true, true},
  };
  int32_t rang = 0;
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.Nom);
    ++rang;
    const uint32_t classe = Classe(u"A" + IntToStr(rang));
    const uint32_t voisine = Classe(u"B" + IntToStr(rang));
    const uint32_t a = Eleve(u"A" + IntToStr(rang), classe);
    const uint32_t b = Eleve(u"B" + IntToStr(rang), voisine);
    const uint32_t lien = LienClasse(classe, Palier);
    LienClasse(voisine, Palier);
    uint32_t exclusif = 0, evaluationExclusive = 0, partage = 0, evaluationPartagee = 0, resultatPartage = 0,
             resultatVoisin = 0;
    if (c.ItemExclusif) {
      evaluationExclusive = EvaluationHistorique();
      exclusif = ItemHistorique(evaluationExclusive, Competence());
      Resultat(exclusif, a);
    }
    if (c.ItemPartage) {
      evaluationPartagee = EvaluationHistorique();
      partage = ItemHistorique(evaluationPartagee, Competence());
      resultatPartage = Resultat(partage, a);
      resultatVoisin = Resultat(partage, b);
    }
    const int32_t debut = D.NombreAppels();
    Service->Supprimer(lien);
    V attendu;
    if (c.ItemExclusif) {
      attendu.push_back("IServiceRelationEvaluationSousItem.SupprimerTableau([" + N(exclusif) + "],0)");
      attendu.push_back("IServiceEvaluationHistorique.SupprimerTableau([" + N(evaluationExclusive) + "],0)");
    }
    if (c.ItemPartage)
      attendu.push_back("IServiceRelationEvaluationEleve.SupprimerTableau([" + N(resultatPartage) + "],0)");
    EXPECT_EQ(JournalDepuis(debut), attendu);
    EXPECT_FALSE(Liens().ArticleExiste(lien));
    if (c.ItemPartage) {
      EXPECT_TRUE(Base().XiEvaluationHistorique()->ArticleExiste(evaluationPartagee));
      EXPECT_TRUE(Base().XiRelationEvaluationSousItem()->ArticleExiste(partage));
      EXPECT_TRUE(Base().XiRelationEvaluationEleve()->ArticleExiste(resultatVoisin));
      EXPECT_FALSE(Base().XiRelationEvaluationEleve()->ArticleExiste(resultatPartage));
    }
  }
}

// A step refused undoes the whole deletion.
TEST_F(RelationsClassePilier, SupprimerRefuseAUneEtapeNeChangeRien) {
  const uint32_t classe = Classe(u"6A");
  const uint32_t voisine = Classe(u"6B");
  const uint32_t a = Eleve(u"A", classe);
  const uint32_t b = Eleve(u"B", voisine);
  const uint32_t lien = LienClasse(classe, Palier);
  LienClasse(voisine, Palier);
  LienEleve(a, Palier);
  const uint32_t exclusif = ItemHistorique(EvaluationHistorique(), Competence());
  Resultat(exclusif, a);
  const uint32_t partage = ItemHistorique(EvaluationHistorique(), Competence());
  Resultat(partage, a);
  Resultat(partage, b);
  const std::string avant = Etat();
  // The pupils' links, the exclusive item, its evaluation, the results on the
  // shared item.
  for (int32_t k = 1; k <= 4; ++k) {
    SCOPED_TRACE("refus à l'appel " + std::to_string(k));
    const int32_t debut = D.NombreAppels();
    D.EchouerAuAppel(debut + k, [] { throw Exception(u"refusé"); });
    EXPECT_EQ(MessageDe([&] { Service->Supprimer(lien); }), u"refusé");
    EXPECT_EQ(D.NombreAppels() - debut, k);
    EXPECT_EQ(Etat(), avant);
  }
}

TEST_F(RelationsClassePilier, SupprimerTableauCompteLesSucces) {
  const uint32_t l1 = LienClasse(Classe(u"6A"), Palier);
  const uint32_t l2 = LienClasse(Classe(u"6B"), Palier);
  const IPtr<IResultat> resultat = Service->SupprimerTableau(std::vector<uint32_t>{l1, 99, l2}, OOT_ContinuerSiErreur);
  ASSERT_NE(Partiel(resultat), nullptr);
  EXPECT_TRUE(resultat->EstErreur());
  EXPECT_EQ(Partiel(resultat)->NombreReussites(), 2);
  EXPECT_EQ(Liens().NbArticles(), 0);
}

}  // namespace ServicesRelationsClassePilierTest
