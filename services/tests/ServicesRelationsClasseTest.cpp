// The six link services of the classes on a small school base: the plain
// links (training modules, meeting sessions, simulations, the disciplines
// of forecast structures), the subjects of the classes rebuilt from the
// timetable, and the forecast classes' modules, whose forecast services are
// recording doubles (deleting the rows where a test needs it): the
// headcount carried or recomputed, the services of a deleted module
// deleted or unlinked, in their order.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "base/BaseXiTrv.h"
#include "datacore/ExceptionsXi.h"
#include "foundation/Domaine.h"
#include "link/ProxyServiceInvocable.h"
#include "platform/Exceptions.h"
#include "platform/Texte.h"
#include "services/forecast/ImplServiceTrv_RelationClassePrevMEF.h"
#include "services/forecast/ImplServiceTrv_RelationDisciplineStructurePRV.h"
#include "services/interfaces/DeclarationsServices.h"
#include "services/interfaces/ServiceTrv_RelationServicePrevisionnelMatiereMEF.h"
#include "services/interfaces/ServiceTrv_ServicePrevisionnel.h"
#include "services/marks/ImplServiceTrv_RelationClasseSimulation.h"
#include "services/meetings/ImplServiceTrv_RelationClasseSessionRencontre.h"
#include "services/structure/ImplServiceTrv_RelationClasseMEF.h"
#include "services/structure/ImplServiceTrv_RelationClasseMatiere.h"
#include "services/tests/BaseServicesEssai.h"
#include "services/tests/DoublesServicesEssai.h"
#include "services/tests/LignesEssai.h"
#include "services/tests/ResultatsServicesEssai.h"
#include "shell/tests/JournauxEvenementsEssai.h"
#include "tables/structure/TableTrv_Classe.h"
#include "tables/structure/TableTrv_Discipline.h"
#include "tables/structure/TableTrv_MEF.h"
#include "tables/structure/TableTrv_Matiere.h"
#include "tables/structure/TableTrv_PartieDeClasse.h"
#include "tables/forecast/TableTrv_ClassePrev.h"
#include "tables/timetable/TableTrv_Cours.h"
#include "tables/forecast/TableTrv_CoursPrevisionnel.h"
#include "tables/structure/TableTrv_RelationClasseMEF.h"
#include "tables/structure/TableTrv_RelationClasseMatiere.h"
#include "tables/forecast/TableTrv_RelationClassePrevMEF.h"
#include "tables/meetings/TableTrv_RelationClasseSessionRencontre.h"
#include "tables/marks/TableTrv_RelationClasseSimulation.h"
#include "tables/timetable/TableTrv_RelationCoursRessource.h"
#include "tables/forecast/TableTrv_RelationDisciplineStructurePRV.h"
#include "tables/forecast/TableTrv_RelationMatiereMEF.h"
#include "tables/forecast/TableTrv_RelationServicePrevisionnelMatiereMEF.h"
#include "tables/forecast/TableTrv_ServicePrevisionnel.h"
#include "tables/meetings/TableTrv_SessionRencontre.h"
#include "tables/marks/TableTrv_Simulation.h"
#include "tables/forecast/TableTrv_StructurePRV.h"

namespace ServicesRelationsClasseTest {

using DoublesServicesEssai::Methode;
using DoublesServicesEssai::Tableau;
using LignesEssai::Changer;
using LignesEssai::CreerLigne;
using LignesEssai::LigneBrute;
using LignesEssai::Lire;
using ResultatsServicesEssai::MessageDe;
using ResultatsServicesEssai::Partiel;
using V = std::vector<std::string>;

std::string N(uint32_t ANumero) { return std::to_string(ANumero); }

class RelationsClasse : public ::testing::Test {
 protected:
  void SetUp() override {
    DeclarerServicesInterfaces();
    CreerService<TServiceRelationClasseMatiere>(B.Liste(), &B.Base(), B.NetBase());
    CreerService<TServiceRelationClasseMEF>(B.Liste(), &B.Base(), B.NetBase());
    CreerService<TServiceRelationClassePrevMEF>(B.Liste(), &B.Base(), B.NetBase());
    CreerService<TServiceRelationClasseSessionRencontre>(B.Liste(), &B.Base(), B.NetBase());
    CreerService<TServiceRelationClasseSimulation>(B.Liste(), &B.Base(), B.NetBase());
    CreerService<TServiceRelationDisciplineStructurePRV>(B.Liste(), &B.Base(), B.NetBase());
    Matieres = ServicesInvocables::Service<IServiceRelationClasseMatiere>(B.Liste());
    Modules = ServicesInvocables::Service<IServiceRelationClassePrevMEF>(B.Liste());
    D.Simuler(DescriptionServiceServicePrevisionnel, [this](int32_t ASlot, void* const* A) {
      // The real service deletes a service with its forecast course.
      if (Methode(DescriptionServiceServicePrevisionnel, ASlot, u"Supprimer")) {
        const uint32_t service = ArgumentService<uint32_t>(A, 0);
        const uint32_t cours = Base().XiCoursPrevisionnel()->NumeroCoursPrevisionnel(service, 0);
        if (cours != 0) ASSERT_TRUE(Base().XiCoursPrevisionnel()->Supprimer(cours));
        ASSERT_TRUE(Base().XiServicePrevisionnel()->Supprimer(service));
      }
    });
    D.Simuler(DescriptionServiceRelationServicePrevisionnelMatiereMEF, [this](int32_t ASlot, void* const* A) {
      if (Methode(DescriptionServiceRelationServicePrevisionnelMatiereMEF, ASlot, u"SupprimerTableau"))
        for (const uint32_t l : Tableau(A, 1))
          ASSERT_TRUE(Base().XiRelationServicePrevisionnelMatiereMEF()->Supprimer(l));
    });
  }
  void TearDown() override {
    Matieres.reset();
    Modules.reset();
  }

  TBaseXiTrv& Base() const { return B.Base(); }
  TXiRelationClasseMatiere& LiensMatieres() const { return *Base().XiRelationClasseMatiere(); }
  TXiRelationClassePrevMEF& LiensModules() const { return *Base().XiRelationClassePrevMEF(); }
  TXiServicePrevisionnel& ServicesPrev() const { return *Base().XiServicePrevisionnel(); }

  uint32_t Classe(const Chaine& ANom) {
    TypeClasse classe{};
    classe.Nom = ANom;
    return LigneBrute(*Base().XiClasse(), classe);
  }
  uint32_t Matiere(const Chaine& ACode) {
    const uint32_t n = CreerLigne<TypeMatiere>(*Base().XiMatiere(), [&](TypeMatiere& M) {
      M.Libelle = ACode;
      M.Code = ACode;
    });
    EXPECT_NE(n, 0u);
    return n;
  }
  uint32_t MEF(const Chaine& ACode) {
    const uint32_t n = CreerLigne<TypeMEF>(*Base().XiMEF(), [&](TypeMEF& M) { M.Code = ACode; });
    EXPECT_NE(n, 0u);
    return n;
  }
  // A course of the subject and status, linked over every week to the
  // resource.
  uint32_t Cours(uint32_t AMatiere, TypeStatutCours AStatut, TypeGenreRessource AGenre, uint32_t ARessource) {
    TypeCours cours{};
    cours.StatutCours = AStatut;
    cours.NumeroMatiere = AMatiere;
    cours.DomaineCours = DomaineComplet;
    const uint32_t k = LigneBrute(*Base().XiCours(), cours);
    TypeRelationCoursRessource lien{};
    lien.NumeroCours = k;
    lien.GenreRessource = AGenre;
    lien.NumeroRessource = ARessource;
    lien.DomaineRelation = DomaineComplet;
    lien.NumeroMatiere = Base().XiMatiere()->GetNumeroMatiereVide();
    LigneBrute(*Base().XiRelationCoursRessource(), lien);
    return k;
  }
  // The class's subjects as "subject:weight", by subject.
  V SujetsDe(uint32_t AClasse) {
    V sujets;
    for (const uint32_t l : LiensMatieres().NumerosRelationsDeClasse(AClasse).VersTableau()) {
      const TypeRelationClasseMatiere r = Lire(LiensMatieres(), l);
      sujets.push_back(N(r.NumeroMatiere) + ":" + N(r.Poids));
    }
    return sujets;
  }
  uint32_t Module(uint32_t AClassePrev, uint32_t AMEF, uint32_t AEffectif) {
    TypeRelationClassePrevMEF lien{};
    lien.NumeroClassePrev = AClassePrev;
    lien.NumeroMEF = AMEF;
    lien.Effectif = AEffectif;
    return LigneBrute(LiensModules(), lien);
  }
  // A forecast service of the class; a top-level parent is its own father.
  uint32_t ServicePrev(uint32_t AClassePrev, bool APere, uint32_t AEffectif) {
    TypeServicePrevisionnel service{};
    service.NumeroClassePrev = AClassePrev;
    service.EstPere = APere;
    service.Effectif = AEffectif;
    const uint32_t s = LigneBrute(ServicesPrev(), service);
    if (APere) Changer(ServicesPrev(), s, [&](TypeServicePrevisionnel& S) { S.NumeroServicePere = s; });
    return s;
  }
  // The service taught by a forecast course of its own.
  void AvecCours(uint32_t AService) {
    TypeCoursPrevisionnel cours{};
    cours.NumeroServicePrev = AService;
    LigneBrute(*Base().XiCoursPrevisionnel(), cours);
  }
  uint32_t RelationMatiereMEF(uint32_t AMEF) {
    TypeRelationMatiereMEF relation{};
    relation.NumeroMEF = AMEF;
    return LigneBrute(*Base().XiRelationMatiereMEF(), relation);
  }
  uint32_t LienService(uint32_t AService, uint32_t ARelation) {
    TypeRelationServicePrevisionnelMatiereMEF lien{};
    lien.NumeroServicePrev = AService;
    lien.NumeroRelationMatiereMEF = ARelation;
    return LigneBrute(*Base().XiRelationServicePrevisionnelMatiereMEF(), lien);
  }
  uint32_t ClassePrev(const Chaine& ANom) {
    TypeClassePrev classe{};
    classe.Nom = ANom;
    return LigneBrute(*Base().XiClassePrev(), classe);
  }

  TBaseServicesEssai B;
  TDoublesServices D{B.Liste()};
  IPtr<IServiceRelationClasseMatiere> Matieres;
  IPtr<IServiceRelationClassePrevMEF> Modules;
};

TEST_F(RelationsClasse, ChaqueServiceEnregistreSousSonGuidAvecLeMasque10) {
  for (const TGUID& guid : {IServiceRelationClasseMatiere::IID, IServiceRelationClasseMEF::IID,
                            IServiceRelationClassePrevMEF::IID, IServiceRelationClasseSessionRencontre::IID,
                            IServiceRelationClasseSimulation::IID, IServiceRelationDisciplineStructurePRV::IID}) {
    const IPtr<IProxyServiceInvocable> proxy = Supports<IProxyServiceInvocable>(B.Liste()->Proxy(guid).get());
    ASSERT_TRUE(proxy);
    EXPECT_EQ(proxy->GetTypesClient(), 10);
  }
}

// ---- subjects of the classes

TEST_F(RelationsClasse, ConstruireNeCreeQueLesLiensManquantsAuPoids1) {
  const uint32_t classe = Classe(u"6A");
  const uint32_t m1 = Matiere(u"MATHS");
  const uint32_t m2 = Matiere(u"FRANC");
  const uint32_t m3 = Matiere(u"HG");
  uint32_t cree = 0;
  Matieres->Creer(classe, m2, 4, cree);
  Matieres->Construire(classe, {m1, m2, m3, m1});
  V attendu{N(m1) + ":1", N(m2) + ":4", N(m3) + ":1"};
  EXPECT_EQ(SujetsDe(classe), attendu);
  EXPECT_THROW(Matieres->Construire(classe + 100, {m1}), EExceptionArticleInexistant);
  EXPECT_THROW(Matieres->Construire(0, {m1}), EExceptionArticleInexistant);
}

TEST_F(RelationsClasse, ConstruireJournaliseLaMatiereQuiNePeutEtreLieeEtContinue) {
  const uint32_t classe = Classe(u"6B");
  const uint32_t m1 = Matiere(u"SVT");
  const uint32_t m2 = Matiere(u"EPS");
  const uint32_t absente = 999;
  TJournauxEvenementsRemplaces journaux;
  Matieres->Construire(classe, {m1, absente, m2});
  EXPECT_EQ(SujetsDe(classe), (V{N(m1) + ":1", N(m2) + ":1"}));
  ASSERT_EQ(journaux.Evenements().size(), 1u);
  const std::string description = VersUtf8(journaux.Evenements()[0].Description);
  EXPECT_NE(description.find("(ident " + N(Base().XiClasse()->GetIdentDeNumero(classe)) + ")"), std::string::npos)
      << description;
  EXPECT_NE(description.find("n'a pas été liée"), std::string::npos) << description;
  EXPECT_FALSE(journaux.Evenements()[0].Detail.empty());
}

TEST_F(RelationsClasse, CreerParDefautSelonCoursDesCoursNormauxSeulement) {
  const uint32_t c1 = Classe(u"5A");
  const uint32_t c2 = Classe(u"5B");
  const uint32_t c3 = Classe(u"5C");
  TypePartieDeClasse partie{};
  partie.Nom = u"G1";
  partie.NumeroClasse = c3;
  const uint32_t p = LigneBrute(*Base().XiPartieDeClasse(), partie);
  const uint32_t maths = Matiere(u"MATHS");
  const uint32_t anglais = Matiere(u"ANG");
  Cours(maths, EnseignementAnnule, TypeGenreRessource::Classe, c1);
  Cours(anglais, EnseignementPermanence, TypeGenreRessource::Classe, c2);
  // Only cancelled or other courses: nothing made.
  Matieres->CreerParDefautSelonCours();
  EXPECT_EQ(LiensMatieres().NbArticles(), 0u);

  Cours(maths, EnseignementNormal, TypeGenreRessource::Classe, c2);
  Cours(anglais, EnseignementNormal, TypeGenreRessource::PartieDivision, p);
  Matieres->CreerParDefautSelonCours();
  EXPECT_EQ(SujetsDe(c1), V{});
  EXPECT_EQ(SujetsDe(c2), (V{N(maths) + ":1"}));
  EXPECT_EQ(SujetsDe(c3), (V{N(anglais) + ":1"}));
  // A second run finds every link made.
  Matieres->CreerParDefautSelonCours();
  EXPECT_EQ(LiensMatieres().NbArticles(), 2u);
}

// ---- the forecast classes' modules

TEST_F(RelationsClasse, CreationDUnModuleDonneSesServicesALaClasseOuRienNeReste) {
  const uint32_t classe = ClassePrev(u"2A");
  const uint32_t mef = MEF(u"2GT");
  uint32_t cree = 0;
  Modules->Creer(classe, mef, 28, cree);
  EXPECT_EQ(Lire(LiensModules(), cree).Effectif, 28u);
  EXPECT_EQ(D.Journal(), (V{"IServiceServicePrevisionnel.CreerDeMEFPourClassePrev(" + N(mef) + "," + N(classe) + ")"}));
  const uint32_t autre = MEF(u"2STMG");
  D.EchouerAuAppel(2, [] { throw Exception(u"refusé"); });
  EXPECT_EQ(VersUtf8(MessageDe([&] { Modules->Creer(classe, autre, 5, cree); })), "refusé");
  EXPECT_EQ(LiensModules().NumeroRelation(classe, autre), 0u);
}

TEST_F(RelationsClasse, EffectifChangePorteLeNouveauTotalOuDemandeLeRecalcul) {
  const uint32_t classe = ClassePrev(u"1A");
  const uint32_t k1 = Module(classe, MEF(u"1GEN"), 20);
  Module(classe, MEF(u"1STI"), 10);
  const uint32_t pereAuTotal = ServicePrev(classe, true, 30);
  const uint32_t pereAvecCours = ServicePrev(classe, true, 30);
  AvecCours(pereAvecCours);
  ServicePrev(classe, true, 12);
  ServicePrev(classe, false, 30);
  const uint32_t filsAvecCours = ServicePrev(classe, false, 7);
  AvecCours(filsAvecCours);
  Modules->ModifierEffectif(k1, 25);
  EXPECT_EQ(Lire(LiensModules(), k1).Effectif, 25u);
  EXPECT_EQ(D.Journal(), (V{"IServiceServicePrevisionnel.ModifierEffectifTableau([" + N(pereAvecCours) + "," +
                                N(filsAvecCours) + "],4294967195,0)",
                            "IServiceServicePrevisionnel.ModifierEffectifTableau([" + N(pereAuTotal) + "],35,0)"}));
}

TEST_F(RelationsClasse, EffectifAnnuleQuandLeServiceRefuse) {
  const uint32_t classe = ClassePrev(u"1B");
  const uint32_t k = Module(classe, MEF(u"1GEN"), 20);
  ServicePrev(classe, true, 20);
  for (const int32_t appel : {1, 2}) {
    D.EchouerAuAppel(D.NombreAppels() + appel, [] { throw Exception(u"refusé"); });
    EXPECT_EQ(VersUtf8(MessageDe([&] { Modules->ModifierEffectif(k, 21); })), "refusé") << appel;
    EXPECT_EQ(Lire(LiensModules(), k).Effectif, 20u) << appel;
  }
}

TEST_F(RelationsClasse, SuppressionDUnModuleSupprimeOuDelieSesServices) {
  const uint32_t classe = ClassePrev(u"TA");
  const uint32_t m1 = MEF(u"TGEN");
  const uint32_t m2 = MEF(u"TSTI");
  const uint32_t k = Module(classe, m1, 20);
  const uint32_t gardeModule = Module(classe, m2, 10);
  const uint32_t r1 = RelationMatiereMEF(m1);
  const uint32_t r1bis = RelationMatiereMEF(m1);
  const uint32_t r2 = RelationMatiereMEF(m2);
  // Wholly of the deleted module, with a course: deleted.
  const uint32_t seul = ServicePrev(classe, true, 20);
  AvecCours(seul);
  const uint32_t l1 = LienService(seul, r1);
  const uint32_t l1bis = LienService(seul, r1bis);
  // Shared with the other module: only unlinked, then recomputed.
  const uint32_t partage = ServicePrev(classe, true, 30);
  AvecCours(partage);
  const uint32_t l2 = LienService(partage, r1);
  const uint32_t l3 = LienService(partage, r2);
  // A top-level parent without any relation: deleted.
  const uint32_t sansRelation = ServicePrev(classe, true, 0);
  // Of the other module only: kept.
  const uint32_t autre = ServicePrev(classe, true, 10);
  const uint32_t l4 = LienService(autre, r2);
  // Not a top-level parent: not looked at.
  const uint32_t fils = ServicePrev(classe, false, 20);
  LienService(fils, r1);

  Modules->Supprimer(k);
  EXPECT_FALSE(LiensModules().ArticleExiste(k));
  EXPECT_TRUE(LiensModules().ArticleExiste(gardeModule));
  const std::string t = "IServiceRelationServicePrevisionnelMatiereMEF.SupprimerTableau(";
  EXPECT_EQ(D.Journal(), (V{t + "[" + N(l1) + "," + N(l1bis) + "],0)",
                            "IServiceServicePrevisionnel.Supprimer(" + N(seul) + ")", t + "[" + N(l2) + "],0)",
                            t + "[],0)", "IServiceServicePrevisionnel.Supprimer(" + N(sansRelation) + ")", t + "[],0)",
                            "IServiceServicePrevisionnel.ModifierEffectifTableau([" + N(partage) + "],4294967195,0)"}));
  EXPECT_TRUE(ServicesPrev().ArticleExiste(partage));
  EXPECT_TRUE(ServicesPrev().ArticleExiste(autre));
  EXPECT_TRUE(Base().XiRelationServicePrevisionnelMatiereMEF()->ArticleExiste(l3));
  EXPECT_TRUE(Base().XiRelationServicePrevisionnelMatiereMEF()->ArticleExiste(l4));
}

TEST_F(RelationsClasse, SuppressionDUnModuleAnnuleeAChaqueEtape) {
  const uint32_t classe = ClassePrev(u"TB");
  const uint32_t m = MEF(u"TGEN");
  const uint32_t k = Module(classe, m, 20);
  const uint32_t s = ServicePrev(classe, true, 20);
  AvecCours(ServicePrev(classe, true, 20));
  LienService(s, RelationMatiereMEF(m));
  const std::string avant = B.EtatComplet();
  // For each of the two top-level parents, its links' deletion then its own
  // (neither has another module); then the recount.
  for (int32_t appel = 1; appel <= 5; ++appel) {
    D.EchouerAuAppel(D.NombreAppels() + appel, [] { throw Exception(u"refusé"); });
    EXPECT_EQ(VersUtf8(MessageDe([&] { Modules->Supprimer(k); })), "refusé") << appel;
    EXPECT_EQ(B.EtatComplet(), avant) << appel;
  }
  EXPECT_THROW(Modules->Supprimer(0), EExceptionArticleInexistant);
}

// ---- plain links

TEST_F(RelationsClasse, LiensSimplesCreesEtVerifies) {
  const uint32_t classe = Classe(u"4A");
  uint32_t cree = 0;
  ServicesInvocables::Service<IServiceRelationClasseMEF>(B.Liste())->Creer(classe, MEF(u"4GEN"), cree);
  EXPECT_EQ(Lire(*Base().XiRelationClasseMEF(), cree).NumeroClasse, classe);

  TypeSessionRencontre session{};
  session.Libelle = u"Rencontres";
  const uint32_t s = LigneBrute(*Base().XiSessionRencontre(), session);
  ServicesInvocables::Service<IServiceRelationClasseSessionRencontre>(B.Liste())->Creer(classe, s, cree);
  EXPECT_TRUE(Base().XiRelationClasseSessionRencontre()->EstClasseDeSession(classe, s));

  const IPtr<IServiceRelationClasseSimulation> simulations =
      ServicesInvocables::Service<IServiceRelationClasseSimulation>(B.Liste());
  TypeSimulation simulation{};
  simulation.Libelle = u"Essai";
  const uint32_t sim = LigneBrute(*Base().XiSimulation(), simulation);
  simulations->Creer(classe, sim, cree);
  EXPECT_EQ(Lire(*Base().XiRelationClasseSimulation(), cree).NumeroSimulation, sim);
  EXPECT_THROW(simulations->Creer(classe, 0, cree), EExceptionArticleInexistant);
  EXPECT_THROW(simulations->Creer(classe + 100, sim, cree), EExceptionArticleInexistant);
  simulations->Supprimer(cree);
  EXPECT_FALSE(Base().XiRelationClasseSimulation()->ArticleExiste(cree));

  const IPtr<IServiceRelationDisciplineStructurePRV> disciplines =
      ServicesInvocables::Service<IServiceRelationDisciplineStructurePRV>(B.Liste());
  TypeStructurePRV structure{};
  const uint32_t st = LigneBrute(*Base().XiStructurePRV(), structure);
  TypeDiscipline discipline{};
  discipline.Libelle = u"Lettres";
  const uint32_t di = LigneBrute(*Base().XiDiscipline(), discipline);
  disciplines->Creer(st, 2, 0, GS_Groupe, cree);
  disciplines->ModifierDiscipline(cree, di);
  const TypeRelationDisciplineStructurePRV r = Lire(*Base().XiRelationDisciplineStructurePRV(), cree);
  EXPECT_EQ(r.NumeroStructure, st);
  EXPECT_EQ(r.IndiceStructure, 2u);
  EXPECT_EQ(r.NumeroDiscipline, di);
  EXPECT_EQ(r.GenreStructure, GS_Groupe);
  const IPtr<IResultat> resultat =
      disciplines->ModifierDisciplineTableau({cree}, 0, OOT_ContinuerSiErreurRetourSucces);
  ASSERT_TRUE(Partiel(resultat));
  EXPECT_EQ(Partiel(resultat)->NombreReussites(), 0);
  EXPECT_EQ(Lire(*Base().XiRelationDisciplineStructurePRV(), cree).NumeroDiscipline, 0u);
}

// Every array deletion leaves its success count at 0, failures listed.
TEST_F(RelationsClasse, SupprimerTableauNeCompteAucunSucces) {
  const uint32_t classe = Classe(u"3A");
  uint32_t cree = 0;
  const auto cas = [&](const char* ANom, const std::function<uint32_t()>& ACreer,
                       const std::function<IPtr<IResultat>(uint32_t)>& ASupprimerTableau,
                       const std::function<bool(uint32_t)>& AExiste) {
    const uint32_t lien = ACreer();
    const IPtr<IResultat> r = ASupprimerTableau(lien);
    const IPtr<IResultatOperationTableau> partiel = Partiel(r);
    ASSERT_TRUE(partiel) << ANom;
    EXPECT_EQ(partiel->NombreReussites(), 0) << ANom;
    EXPECT_EQ(partiel->NombreErreurs(), 1) << ANom;
    EXPECT_FALSE(AExiste(lien)) << ANom;
  };
  const uint32_t absent = 9999;
  cas(
      "matières",
      [&] {
        Matieres->Creer(classe, Matiere(u"ART"), 1, cree);
        return cree;
      },
      [&](uint32_t L) { return Matieres->SupprimerTableau({L, absent}, OOT_ContinuerSiErreurRetourSucces); },
      [&](uint32_t L) { return LiensMatieres().ArticleExiste(L); });
  cas(
      "MEF",
      [&] {
        ServicesInvocables::Service<IServiceRelationClasseMEF>(B.Liste())->Creer(classe, MEF(u"3GEN"), cree);
        return cree;
      },
      [&](uint32_t L) {
        return ServicesInvocables::Service<IServiceRelationClasseMEF>(B.Liste())->SupprimerTableau(
            {L, absent}, OOT_ContinuerSiErreurRetourSucces);
      },
      [&](uint32_t L) { return Base().XiRelationClasseMEF()->ArticleExiste(L); });
  cas(
      "modules prévisionnels", [&] { return Module(ClassePrev(u"3P"), MEF(u"3PRE"), 3); },
      [&](uint32_t L) { return Modules->SupprimerTableau({L, absent}, OOT_ContinuerSiErreurRetourSucces); },
      [&](uint32_t L) { return LiensModules().ArticleExiste(L); });
  cas(
      "sessions",
      [&] {
        TypeSessionRencontre session{};
        session.Libelle = u"S";
        ServicesInvocables::Service<IServiceRelationClasseSessionRencontre>(B.Liste())->Creer(
            classe, LigneBrute(*Base().XiSessionRencontre(), session), cree);
        return cree;
      },
      [&](uint32_t L) {
        return ServicesInvocables::Service<IServiceRelationClasseSessionRencontre>(B.Liste())->SupprimerTableau(
            {L, absent}, OOT_ContinuerSiErreurRetourSucces);
      },
      [&](uint32_t L) { return Base().XiRelationClasseSessionRencontre()->ArticleExiste(L); });
  cas(
      "disciplines",
      [&] {
        ServicesInvocables::Service<IServiceRelationDisciplineStructurePRV>(B.Liste())->Creer(
            LigneBrute(*Base().XiStructurePRV(), TypeStructurePRV{}), 1, 0, GS_Classe, cree);
        return cree;
      },
      [&](uint32_t L) {
        return ServicesInvocables::Service<IServiceRelationDisciplineStructurePRV>(B.Liste())->SupprimerTableau(
            {L, absent}, OOT_ContinuerSiErreurRetourSucces);
      },
      [&](uint32_t L) { return Base().XiRelationDisciplineStructurePRV()->ArticleExiste(L); });
}

}  // namespace ServicesRelationsClasseTest
