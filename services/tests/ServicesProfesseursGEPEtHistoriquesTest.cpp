// The administrative import's teachers and the historical teachers on a
// small school base: their registration, the checks and one-field changes
// of the import's teachers, the deletions' cascades (the import divisions
// and the evaluation histories through their real services, the other
// callees being recording doubles whose action applies the change to the
// rows) and the rollback of everything a refused deletion had done.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "base/BaseXiTrv.h"
#include "datacore/ExceptionsXi.h"
#include "foundation/ExceptionResultat.h"
#include "foundation/ResultatOperationTableau.h"
#include "platform/Conversions.h"
#include "platform/Exceptions.h"
#include "services/administrative-import/ImplServiceTrv_GEPDivisions.h"
#include "services/administrative-import/ImplServiceTrv_ProfesseurGEP.h"
#include "services/interfaces/DeclarationsServices.h"
#include "services/interfaces/ServiceTrv_RelationEleveCompetence.h"
#include "services/interfaces/ServiceTrv_RelationEleveSousItem.h"
#include "services/interfaces/ServiceTrv_RelationEvaluationSousItem.h"
#include "services/interfaces/ServiceTrv_RelationProfesseurProfesseurGEP.h"
#include "services/interfaces/ServiceTrv_ServiceGEP.h"
#include "services/marks/ImplServiceTrv_EvaluationHistorique.h"
#include "services/people/ImplServiceTrv_ProfesseurHistorique.h"
#include "services/tests/BaseServicesEssai.h"
#include "services/tests/DoublesServicesEssai.h"
#include "services/tests/EnregistrementServicesEssai.h"
#include "services/tests/LignesEssai.h"
#include "services/tests/ResultatsServicesEssai.h"
#include "tables/people/TableTrv_Civilite.h"
#include "tables/structure/TableTrv_Contrat.h"
#include "tables/administrative-import/TableTrv_DisciplineGEP.h"
#include "tables/administrative-import/TableTrv_DivisionGEP.h"
#include "tables/structure/TableTrv_EtablissementBase.h"
#include "tables/administrative-import/TableTrv_ProfesseurGEP.h"
#include "tables/administrative-import/TableTrv_RelationProfesseurProfesseurGEP.h"
#include "tables/administrative-import/TableTrv_ServiceGEP.h"
#include "tables/marks/TableTrv_EvaluationHistorique.h"
#include "tables/marks/TableTrv_Historique.h"
#include "tables/people/TableTrv_ProfesseurHistorique.h"
#include "tables/marks/TableTrv_RelationEleveCompetence.h"
#include "tables/marks/TableTrv_RelationEleveSousItem.h"
#include "tables/marks/TableTrv_RelationEvaluationSousItem.h"

namespace ServicesProfesseursGEPEtHistoriquesTest {

using DoublesServicesEssai::Methode;
using DoublesServicesEssai::Tableau;
using LignesEssai::LigneBrute;
using LignesEssai::Lire;
using ResultatsServicesEssai::MessageDe;
using ResultatsServicesEssai::Numeros;
using ResultatsServicesEssai::Partiel;
using V = std::vector<std::string>;

std::string N(uint32_t ANumero) { return std::to_string(ANumero); }

class ProfesseursGEPEtHistoriques : public ::testing::Test {
 protected:
  void SetUp() override {
    DeclarerServicesInterfaces();
    TListeProxiesServicesInvocables* liste = B.Liste();
    CreerService<TServiceProfesseurGEP>(liste, &B.Base(), B.NetBase());
    CreerService<TServiceProfesseurHistorique>(liste, &B.Base(), B.NetBase());
    CreerService<TServiceDivisionGEP>(liste, &B.Base(), B.NetBase());
    CreerService<TServiceEvaluationHistorique>(liste, &B.Base(), B.NetBase());
    GEP = ServicesInvocables::Service<IServiceProfesseurGEP>(liste);
    Historiques = ServicesInvocables::Service<IServiceProfesseurHistorique>(liste);
    SimulerAppeles();
    TBaseXiTrv& b = Base();
    Etablissement = LigneBrute<TypeEtablissementBase>(*b.XiEtablissementBase(), {});
    Annexe = LigneBrute<TypeEtablissementBase>(*b.XiEtablissementBase(), [] {
      TypeEtablissementBase e{};
      e.Rang = Et_Secondaire;
      return e;
    }());
    Contrat = LigneBrute<TypeContrat>(*b.XiContrat(), {});
    b.XiContrat()->SetNumeroContratVide(Contrat);
  }
  void TearDown() override {
    GEP.reset();
    Historiques.reset();
  }

  TBaseXiTrv& Base() const { return B.Base(); }
  std::string Etat() const { return B.EtatComplet(); }

  // What the callees that the program does not implement here would do to
  // the rows.
  void SimulerAppeles() {
    TBaseXiTrv& b = Base();
    const TDescriptionService* correspondances = &DescriptionServiceRelationProfesseurProfesseurGEP;
    D.Simuler(*correspondances, [&b, correspondances](int32_t ASlot, void* const* A) {
      TXiRelationProfesseurProfesseurGEP& table = *b.XiRelationProfesseurProfesseurGEP();
      for (const uint32_t relation : Tableau(A, 1)) {
        if (Methode(*correspondances, ASlot, u"SupprimerTableau"))
          table.Supprimer(relation);
        else if (Methode(*correspondances, ASlot, u"DeferencerGEPTableau"))
          LignesEssai::Changer(table, relation,
                               [](TypeRelationProfesseurProfesseurGEP& R) { R.NumeroProfesseurGEP = 0; });
      }
    });
    SimulerSuppressions(DescriptionServiceServiceGEP, b.XiServiceGEP());
    SimulerSuppressions(DescriptionServiceRelationEvaluationSousItem, b.XiRelationEvaluationSousItem());
    SimulerIndividus<TypeRelationEleveCompetence>(DescriptionServiceRelationEleveCompetence,
                                                  b.XiRelationEleveCompetence());
    SimulerIndividus<TypeRelationEleveSousItem>(DescriptionServiceRelationEleveSousItem, b.XiRelationEleveSousItem());
  }
  void SimulerSuppressions(const TDescriptionService& ADescription, TXiClientServeur_* ATable) {
    const TDescriptionService* description = &ADescription;
    D.Simuler(ADescription, [description, ATable](int32_t ASlot, void* const* A) {
      if (Methode(*description, ASlot, u"SupprimerTableau"))
        for (const uint32_t numero : Tableau(A, 1)) ATable->Supprimer(numero);
    });
  }
  // "ModifierIndividuTableau(rows, genre, individual, option)": each row's
  // individual, written as is (the plain rows name no pupil).
  template <class T>
  void SimulerIndividus(const TDescriptionService& ADescription, TXiClientServeur<T>* ATable) {
    const TDescriptionService* description = &ADescription;
    D.Simuler(ADescription, [description, ATable](int32_t ASlot, void* const* A) {
      if (!Methode(*description, ASlot, u"ModifierIndividuTableau")) return;
      for (const uint32_t numero : Tableau(A, 1)) {
        T record = Lire(*ATable, numero);
        record.GenreIndividu = ArgumentService<TypeGenreIndividu>(A, 2);
        record.NumeroIndividu = ArgumentService<uint32_t>(A, 3);
        ASSERT_TRUE(ATable->ModifierArticle(numero, record));
      }
    });
  }

  // ---- rows
  uint32_t ProfesseurGEP(const char16_t* ANom) {
    return LignesEssai::CreerLigne<TypeProfesseurGEP>(*Base().XiProfesseurGEP(), [&](TypeProfesseurGEP& P) {
      P.Nom = ANom;
      P.NumeroIndividu = ANom;
    });
  }
  TypeProfesseurGEP LireGEP(uint32_t ANumero) const { return Lire(*Base().XiProfesseurGEP(), ANumero); }
  uint32_t DivisionGEP(const char16_t* ANom, uint32_t AProfPrincipal) {
    TypeDivisionGEP d{};
    d.Nom = ANom;
    d.NumeroProfPrincipal = AProfPrincipal;
    d.NumeroEtablissementBase = Etablissement;
    d.NumeroContrat = Contrat;
    return LigneBrute(*Base().XiDivisionGEP(), d);
  }
  uint32_t Correspondance(uint32_t AProfesseurGEP) {
    return LigneBrute<TypeRelationProfesseurProfesseurGEP>(*Base().XiRelationProfesseurProfesseurGEP(),
                                                           {0, Professeur, AProfesseurGEP, u"I"});
  }
  uint32_t ServiceGEP(uint32_t AProfesseurGEP) {
    TypeServiceGEP s{};
    s.Matricule = u"S" + IntToStr(++Compteur);
    s.NumeroProfesseur = AProfesseurGEP;
    return LigneBrute(*Base().XiServiceGEP(), s);
  }
  uint32_t Historique(const char16_t* ANom) {
    uint32_t numero = 0;
    Historiques->Creer(ANom, u"Jean", 0, numero);
    return numero;
  }
  // A pupil's record (competence or sub-item) entered by the historical
  // teacher; AUnique makes its key differ from the others'.
  template <class T>
  uint32_t Acquis(TXiClientServeur<T>& ATable, uint32_t T::*AUnique, uint32_t AHistorique) {
    T r{};
    r.*AUnique = ++Compteur;
    r.GenreIndividu = tGI_ProfesseurHistorique;
    r.NumeroIndividu = AHistorique;
    return LigneBrute(ATable, r);
  }
  uint32_t Competence(uint32_t AHistorique) {
    return Acquis(*Base().XiRelationEleveCompetence(), &TypeRelationEleveCompetence::NumeroCompetence, AHistorique);
  }
  uint32_t SousItem(uint32_t AHistorique) {
    return Acquis(*Base().XiRelationEleveSousItem(), &TypeRelationEleveSousItem::NumeroSousItem, AHistorique);
  }
  uint32_t EvaluationHistorique(uint32_t AHistorique) {
    TypeEvaluationHistorique e{};
    e.GenreIndividu = tGI_ProfesseurHistorique;
    e.NumeroIndividu = AHistorique;
    // The identifier is a key of the table.
    e.IdentifiantGUID.D1 = ++Compteur;
    return LigneBrute(*Base().XiEvaluationHistorique(), e);
  }
  uint32_t ResultatAnnuel(uint32_t AHistorique) {
    TypeHistorique h{};
    h.Annee = 2024;
    h.GenreProfesseurHistorique = PH_ProfesseurHistorique;
    h.NumeroProfesseur = AHistorique;
    return LigneBrute(*Base().XiHistorique(), h);
  }

  TBaseServicesEssai B;
  TDoublesServices D{B.Liste()};
  IPtr<IServiceProfesseurGEP> GEP;
  IPtr<IServiceProfesseurHistorique> Historiques;
  uint32_t Etablissement = 0;
  uint32_t Annexe = 0;
  uint32_t Contrat = 0;
  uint32_t Professeur = 0;
  // Makes the keys of the plain rows differ.
  uint32_t Compteur = 0;
};

TEST_F(ProfesseursGEPEtHistoriques, EnregistresSousLeurGuidPourLesClientsDeLaVieScolaire) {
  using EnregistrementServicesEssai::VerifierEnregistrement;
  VerifierEnregistrement<TServiceProfesseurGEP, IServiceProfesseurGEP>(*B.Liste());
  VerifierEnregistrement<TServiceProfesseurHistorique, IServiceProfesseurHistorique>(*B.Liste());
}

// ---- the import's teachers

TEST_F(ProfesseursGEPEtHistoriques, GEPChangementsDUnChampEtLeursRefus) {
  const uint32_t g = ProfesseurGEP(u"DUPONT");
  EXPECT_EQ(LireGEP(g).NumeroEtablissementBase, Etablissement);
  const uint32_t discipline = LigneBrute<TypeDisciplineGEP>(*Base().XiDisciplineGEP(), {});
  struct Cas {
    const char* nom;
    std::function<void()> appel;
    bool refuse;
    std::function<bool(const TypeProfesseurGEP&)> attendu;
  };
  const Cas cas[] = {
      {"discipline", [&] { GEP->ModifierDisciplineSconet(g, discipline); }, false,
       [&](const TypeProfesseurGEP& P) { return P.NumeroDiscipline == discipline; }},
      {"discipline 0 l'efface", [&] { GEP->ModifierDisciplineSconet(g, 0); }, false,
       [](const TypeProfesseurGEP& P) { return P.NumeroDiscipline == 0; }},
      {"discipline inexistante", [&] { GEP->ModifierDisciplineSconet(g, 77); }, true, {}},
      {"etablissement", [&] { GEP->ModifierEtablissementBase(g, Annexe); }, false,
       [&](const TypeProfesseurGEP& P) { return P.NumeroEtablissementBase == Annexe; }},
      {"etablissement 0", [&] { GEP->ModifierEtablissementBase(g, 0); }, true, {}},
      {"etablissement inexistant", [&] { GEP->ModifierEtablissementBase(g, 77); }, true, {}},
      {"nom", [&] { GEP->ModifierNom(g, u"DURAND"); }, false,
       [](const TypeProfesseurGEP& P) { return P.Nom == u"DURAND"; }},
      {"prenom", [&] { GEP->ModifierPrenom(g, u"Léa"); }, false,
       [](const TypeProfesseurGEP& P) { return P.Prenom == u"Léa"; }},
      {"traite", [&] { GEP->ModifierTraite(g, true); }, false, [](const TypeProfesseurGEP& P) { return P.Traite; }},
      {"professeur inexistant", [&] { GEP->ModifierNom(77, u"X"); }, true, {}},
      {"professeur 0", [&] { GEP->ModifierTraite(0, true); }, true, {}},
  };
  for (const Cas& c : cas) {
    const std::string avant = Etat();
    if (c.refuse) {
      EXPECT_THROW(c.appel(), EExceptionArticleInexistant) << c.nom;
      EXPECT_EQ(Etat(), avant) << c.nom;
    } else {
      c.appel();
      EXPECT_TRUE(c.attendu(LireGEP(g))) << c.nom;
    }
  }
}

TEST_F(ProfesseursGEPEtHistoriques, GEPTraiteTableauCompteChaqueReussite) {
  const uint32_t a = ProfesseurGEP(u"A");
  const uint32_t b = ProfesseurGEP(u"B");
  const IPtr<IResultat> r = GEP->ModifierTraiteTableau(std::vector<uint32_t>{a, 77, b}, true, OOT_ContinuerSiErreur);
  const IPtr<IResultatOperationTableau> partiel = Partiel(r);
  ASSERT_TRUE(partiel);
  EXPECT_EQ(partiel->NombreReussites(), 2);
  EXPECT_EQ(Numeros(partiel->NumerosEnErreur()), std::vector<uint32_t>{77});
  EXPECT_TRUE(LireGEP(a).Traite);
  EXPECT_TRUE(LireGEP(b).Traite);
}

TEST_F(ProfesseursGEPEtHistoriques, GEPSuppressionAvecOuSansSesCorrespondances) {
  Professeur = B.CreerProfesseur(u"MARTIN");
  for (const bool supprimerCorrespondances : {false, true}) {
    SCOPED_TRACE(supprimerCorrespondances);
    const uint32_t g = ProfesseurGEP(supprimerCorrespondances ? u"G1" : u"G0");
    const uint32_t autre = ProfesseurGEP(supprimerCorrespondances ? u"A1" : u"A0");
    const uint32_t division = DivisionGEP(supprimerCorrespondances ? u"3A" : u"4A", g);
    const uint32_t divisionAutre = DivisionGEP(supprimerCorrespondances ? u"3B" : u"4B", autre);
    const uint32_t correspondance = Correspondance(g);
    const uint32_t correspondanceAutre = Correspondance(autre);
    const uint32_t service = ServiceGEP(g);
    const uint32_t serviceAutre = ServiceGEP(autre);
    const size_t appels = D.Journal().size();

    GEP->Supprimer(g, supprimerCorrespondances);

    EXPECT_FALSE(Base().XiProfesseurGEP()->ArticleExiste(g));
    EXPECT_EQ(Lire(*Base().XiDivisionGEP(), division).NumeroProfPrincipal, 0u);
    EXPECT_EQ(Lire(*Base().XiDivisionGEP(), divisionAutre).NumeroProfPrincipal, autre);
    TXiRelationProfesseurProfesseurGEP& correspondances = *Base().XiRelationProfesseurProfesseurGEP();
    if (supprimerCorrespondances) {
      EXPECT_FALSE(correspondances.ArticleExiste(correspondance));
    } else {
      const TypeRelationProfesseurProfesseurGEP gardee = Lire(correspondances, correspondance);
      EXPECT_EQ(gardee.NumeroProfesseur, Professeur);
      EXPECT_EQ(gardee.NumeroProfesseurGEP, 0u);
    }
    EXPECT_EQ(Lire(correspondances, correspondanceAutre).NumeroProfesseurGEP, autre);
    EXPECT_FALSE(Base().XiServiceGEP()->ArticleExiste(service));
    EXPECT_TRUE(Base().XiServiceGEP()->ArticleExiste(serviceAutre));
    EXPECT_EQ(V(D.Journal().begin() + static_cast<std::ptrdiff_t>(appels), D.Journal().end()),
              (V{"IServiceRelationProfesseurProfesseurGEP." +
                     std::string(supprimerCorrespondances ? "SupprimerTableau" : "DeferencerGEPTableau") + "([" +
                     N(correspondance) + "],0)",
                 "IServiceServiceGEP.SupprimerTableau([" + N(service) + "],0)"}));
  }
}

TEST_F(ProfesseursGEPEtHistoriques, GEPSuppressionRefuseeAUneEtapeDefaitTout) {
  Professeur = B.CreerProfesseur(u"MARTIN");
  const uint32_t g = ProfesseurGEP(u"G");
  DivisionGEP(u"3A", g);
  Correspondance(g);
  ServiceGEP(g);
  for (const int32_t etape : {1, 2}) {
    const std::string avant = Etat();
    D.EchouerAuAppel(D.NombreAppels() + etape, [] { throw Exception(u"refusé"); });
    EXPECT_EQ(MessageDe([&] { GEP->Supprimer(g, true); }), u"refusé") << etape;
    EXPECT_EQ(Etat(), avant) << etape;
  }
  D.EchouerAuAppel(0, {});
  const std::string avant = Etat();
  const int32_t appels = D.NombreAppels();
  for (const uint32_t absent : {0u, 77u}) {
    EXPECT_THROW(GEP->Supprimer(absent, false), EExceptionArticleInexistant) << absent;
    EXPECT_THROW(GEP->SupprimerTableau(std::vector<uint32_t>{absent}, false, OOT_AnnulerSiErreur), EResultat);
  }
  EXPECT_EQ(D.NombreAppels(), appels);
  EXPECT_EQ(Etat(), avant);
  const IPtr<IResultatOperationTableau> partiel =
      Partiel(GEP->SupprimerTableau(std::vector<uint32_t>{g}, false, OOT_ContinuerSiErreurRetourSucces));
  ASSERT_TRUE(partiel);
  EXPECT_EQ(partiel->NombreReussites(), 1);
  EXPECT_FALSE(Base().XiProfesseurGEP()->ArticleExiste(g));
}

// ---- the historical teachers

TEST_F(ProfesseursGEPEtHistoriques, HistoriqueCreeSurLesValeursParDefaut) {
  const uint32_t civilite = LigneBrute<TypeCivilite>(*Base().XiCivilite(), {});
  uint32_t h = 0;
  Historiques->Creer(u"DURAND", u"Paul", civilite, h);
  const TypeProfesseurHistorique p = Lire(*Base().XiProfesseurHistorique(), h);
  EXPECT_EQ(p.Nom, u"DURAND");
  EXPECT_EQ(p.Prenom, u"Paul");
  EXPECT_EQ(p.NumeroCivilite, civilite);
  // The name and first name are a key of the table.
  uint32_t doublon = 0;
  EXPECT_ANY_THROW(Historiques->Creer(u"DURAND", u"Paul", 0, doublon));
  EXPECT_EQ(Base().XiProfesseurHistorique()->NbArticles(), 1);
  EXPECT_THROW(Historiques->Creer(u"PETIT", u"Paul", 77, doublon), EExceptionReferencementInvalide);
}

TEST_F(ProfesseursGEPEtHistoriques, HistoriqueSupprimeSesEvaluationsEtRendSesAcquisALAdministration) {
  const uint32_t h = Historique(u"DURAND");
  const uint32_t autre = Historique(u"PETIT");
  const uint32_t competence = Competence(h);
  const uint32_t competenceAutre = Competence(autre);
  const uint32_t sousItem = SousItem(h);
  const uint32_t evaluation = EvaluationHistorique(h);
  const uint32_t evaluationAutre = EvaluationHistorique(autre);

  Historiques->Supprimer(h);

  EXPECT_FALSE(Base().XiProfesseurHistorique()->ArticleExiste(h));
  const TypeRelationEleveCompetence c = Lire(*Base().XiRelationEleveCompetence(), competence);
  EXPECT_EQ(c.GenreIndividu, tGI_Administratif);
  EXPECT_EQ(c.NumeroIndividu, 0u);
  EXPECT_EQ(Lire(*Base().XiRelationEleveCompetence(), competenceAutre).NumeroIndividu, autre);
  const TypeRelationEleveSousItem s = Lire(*Base().XiRelationEleveSousItem(), sousItem);
  EXPECT_EQ(s.GenreIndividu, tGI_Administratif);
  EXPECT_EQ(s.NumeroIndividu, 0u);
  EXPECT_FALSE(Base().XiEvaluationHistorique()->ArticleExiste(evaluation));
  EXPECT_TRUE(Base().XiEvaluationHistorique()->ArticleExiste(evaluationAutre));
  // The cascades go on past a row that refuses: option 1.
  const V journal = D.Journal();
  ASSERT_GE(journal.size(), 2u);
  EXPECT_EQ(journal[0], "IServiceRelationEleveCompetence.ModifierIndividuTableau([" + N(competence) + "],0,0,1)");
  EXPECT_EQ(journal[1], "IServiceRelationEleveSousItem.ModifierIndividuTableau([" + N(sousItem) + "],0,0,1)");
}

TEST_F(ProfesseursGEPEtHistoriques, HistoriqueEncoreNommeParUnResultatAnnuelResteAvecSesAcquis) {
  const uint32_t h = Historique(u"DURAND");
  Competence(h);
  SousItem(h);
  EvaluationHistorique(h);
  ResultatAnnuel(h);
  const std::string avant = Etat();

  EXPECT_THROW(Historiques->Supprimer(h), EExceptionReferencementArticleSurSuppression);

  // The cascades had run: the refusal undid them.
  EXPECT_GE(D.NombreAppels(), 2);
  EXPECT_EQ(Etat(), avant);
  const IPtr<IResultatOperationTableau> partiel =
      Partiel(Historiques->SupprimerTableau(std::vector<uint32_t>{h, 77}, OOT_ContinuerSiErreur));
  ASSERT_TRUE(partiel);
  EXPECT_EQ(Numeros(partiel->NumerosEnErreur()), (std::vector<uint32_t>{h, 77}));
  EXPECT_EQ(Etat(), avant);
}

TEST_F(ProfesseursGEPEtHistoriques, HistoriqueAbsentRefuseSansRienAppeler) {
  for (const uint32_t absent : {0u, 77u}) {
    EXPECT_THROW(Historiques->Supprimer(absent), EExceptionArticleInexistant) << absent;
  }
  EXPECT_EQ(D.NombreAppels(), 0);
  const uint32_t a = Historique(u"A");
  const uint32_t b = Historique(u"B");
  const IPtr<IResultatOperationTableau> partiel =
      Partiel(Historiques->SupprimerTableau(std::vector<uint32_t>{a, b}, OOT_ContinuerSiErreurRetourSucces));
  ASSERT_TRUE(partiel);
  EXPECT_EQ(partiel->NombreReussites(), 2);
  EXPECT_EQ(Base().XiProfesseurHistorique()->NbArticles(), 0);
}

}  // namespace ServicesProfesseursGEPEtHistoriquesTest
