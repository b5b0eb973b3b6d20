// The subject-MEF links' service on a small school base whose forecast
// services are recording doubles doing to the rows what the real ones
// promise: the creation of roots and daughters, the sub-services that take
// over a root's forecast services and structures, the forecast services
// made for a link, activation, and the deletion that gives a root its
// forecast back; with the refusals and rollbacks.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "base/BaseXiTrv.h"
#include "datacore/ExceptionsXi.h"
#include "platform/Exceptions.h"
#include "services/interfaces/DeclarationsServices.h"
#include "services/interfaces/ServiceTrv_RelationDisciplineStructurePRV.h"
#include "services/interfaces/ServiceTrv_RelationMatiereMEF.h"
#include "services/interfaces/ServiceTrv_RelationRelationsMatiereMEF.h"
#include "services/interfaces/ServiceTrv_RelationServicePrevisionnelMatiereMEF.h"
#include "services/interfaces/ServiceTrv_RelationStructureMatiereMEF.h"
#include "services/interfaces/ServiceTrv_ServicePrevisionnel.h"
#include "services/interfaces/ServiceTrv_StructureClassePrev.h"
#include "services/interfaces/ServiceTrv_StructurePRV.h"
#include "services/interfaces/TypesServices.h"
#include "services/forecast/ImplServiceTrv_RelationRelationsMatiereMEF.h"
#include "queries/Requetes_Previsionnels.h"
#include "services/tests/RelationsMatiereMEFEssai.h"
#include "services/tests/ResultatsServicesEssai.h"
#include "tables/settings/ParametresTrv_Grille.h"
#include "tables/structure/TableTrv_Discipline.h"
#include "tables/administrative-import/TableTrv_DisciplineGEP.h"
#include "tables/structure/TableTrv_MEF.h"
#include "tables/administrative-import/TableTrv_MatiereGEP.h"
#include "tables/administrative-import/TableTrv_RelationMatiereMatiereGEP.h"
#include "tables/administrative-import/TableTrv_ServiceGEP.h"
#include "tables/forecast/TableTrv_RelationMatiereMEF.h"
#include "tables/forecast/TableTrv_RelationRelationsMatiereMEF.h"
#include "tables/forecast/TableTrv_RelationServicePrevisionnelMatiereMEF.h"
#include "tables/forecast/TableTrv_RelationStructureMatiereMEF.h"
#include "tables/forecast/TableTrv_ServicePrevisionnel.h"

namespace ServicesRelationMatiereMEFTest {

using LignesEssai::Changer;
using LignesEssai::CreerLigne;
using LignesEssai::LigneBrute;
using LignesEssai::Lire;
using RelationsMatiereMEFEssai::N;
using V = std::vector<std::string>;

class RelationsMatiereMEF : public ::testing::Test, public TRelationsMatiereMEFEssai {};

TEST_F(RelationsMatiereMEF, CreerSansMereDonneUneRacineReglesParLaMatiereEtLeMEF) {
  uint32_t n = 0;
  Service->Creer(0, Matiere, MEF, false, 0, n);
  ASSERT_NE(n, 0u);
  const TypeRelationMatiereMEF relation = Lire(Relations(), n);
  EXPECT_EQ(relation.NumeroRelationMere, n);
  EXPECT_EQ(relation.NumeroDiscipline, Discipline);
  EXPECT_EQ(relation.EffectifParGroupe, 12u);
  EXPECT_EQ(relation.Effectif, 25u);
  EXPECT_FALSE(relation.DepuisGEP);
  // No forecast row is made by a creation.
  EXPECT_EQ(Journal(), V{});
}

// A root made from the administrative import of an establishment takes
// the discipline of the subject's imported services there.
TEST_F(RelationsMatiereMEF, CreerDepuisLImportPrendLaDisciplineDeSesServicesImportes) {
  constexpr uint32_t cEtablissement = 7;
  TBaseXiTrv& x = Base();
  const uint32_t disciplineGEP = LigneBrute(*x.XiDisciplineGEP(), TypeDisciplineGEP{});
  const uint32_t importee = CreerLigne<TypeDiscipline>(*x.XiDiscipline(), [&](TypeDiscipline& D) {
    D.Nom = u"L0100";
    D.NumeroDisciplineGEP = disciplineGEP;
  });
  TypeMatiereGEP matiereGEP{};
  matiereGEP.NumeroEtablissementBase = cEtablissement;
  const uint32_t numeroMatiereGEP = LigneBrute(*x.XiMatiereGEP(), matiereGEP);
  TypeRelationMatiereMatiereGEP lien{};
  lien.NumeroMatiere = Matiere;
  lien.NumeroMatiereGEP = numeroMatiereGEP;
  LigneBrute(*x.XiRelationMatiereMatiereGEP(), lien);
  TypeServiceGEP serviceGEP{};
  serviceGEP.NumeroMatiere = numeroMatiereGEP;
  serviceGEP.NumeroDiscipline = disciplineGEP;
  LigneBrute(*x.XiServiceGEP(), serviceGEP);
  ASSERT_NE(importee, 0u);

  struct Cas {
    bool depuisGEP;
    uint32_t etablissement;
    uint32_t discipline;
  };
  for (const Cas& c : {Cas{true, cEtablissement, importee}, Cas{false, cEtablissement, Discipline},
                       Cas{true, 0, Discipline}, Cas{true, cEtablissement + 1, 0}}) {
    uint32_t n = 0;
    Service->Creer(0, Matiere, MEF, c.depuisGEP, c.etablissement, n);
    EXPECT_EQ(Lire(Relations(), n).NumeroDiscipline, c.discipline) << c.depuisGEP << " " << c.etablissement;
    EXPECT_EQ(Lire(Relations(), n).EffectifParGroupe, 12u);
  }
}

TEST_F(RelationsMatiereMEF, CreerAvecMereCopieSaDisciplineEtSesEffectifs) {
  const uint32_t mere = Racine([](TypeRelationMatiereMEF& R) {
    R.NumeroDiscipline = 0;
    R.Effectif = 31;
    R.EffectifParGroupe = 9;
  });
  const TypeRelationMatiereMEF avant = Lire(Relations(), mere);
  uint32_t n = 0;
  Service->Creer(mere, Matiere, MEF, true, 0, n);
  const TypeRelationMatiereMEF fille = Lire(Relations(), n);
  EXPECT_EQ(fille.NumeroRelationMere, mere);
  EXPECT_EQ(fille.NumeroDiscipline, 0u);
  EXPECT_EQ(fille.Effectif, 31u);
  EXPECT_EQ(fille.EffectifParGroupe, 9u);
  EXPECT_TRUE(fille.DepuisGEP);
  EXPECT_EQ(Journal(), (V{"IServiceRelationRelationsMatiereMEF.Creer(" + N(mere) + "," + N(n) + ")"}));
  EXPECT_NE(Base().XiRelationRelationsMatiereMEF()->NumeroRelationDeFille(n), 0u);
  const TypeRelationMatiereMEF apres = Lire(Relations(), mere);
  EXPECT_EQ(apres.NumeroDiscipline, avant.NumeroDiscipline);
  EXPECT_EQ(apres.Effectif, avant.Effectif);
  EXPECT_EQ(apres.NumeroRelationMere, mere);
}

TEST_F(RelationsMatiereMEF, CreerAvecUneMereAbsenteNeLaissePasDeLien) {
  const std::string avant = TBaseServicesEssai::Etat({&Relations()});
  uint32_t n = 0;
  EXPECT_THROW(Service->Creer(999, Matiere, MEF, false, 0, n), Exception);
  EXPECT_EQ(TBaseServicesEssai::Etat({&Relations()}), avant);
}

TEST_F(RelationsMatiereMEF, PremierSousServiceReprendServicesEtStructuresDeLaRacine) {
  const uint32_t racine = Racine();
  const uint32_t s1 = ServiceDe(Classe1, racine);
  const uint32_t s2 = ServiceDe(Classe2, racine);
  const uint32_t l1 = LienService(s1, racine);
  const uint32_t l2 = LienService(s2, racine);
  const uint32_t structure = StructureDe(racine, gdpClasse);
  const uint32_t lienStructure = LienStructure(structure, racine);

  uint32_t fille = 0;
  Service->CreerUnSousService(racine, fille);
  ASSERT_NE(fille, 0u);
  EXPECT_EQ(Journal(),
            (V{"IServiceRelationRelationsMatiereMEF.Creer(" + N(racine) + "," + N(fille) + ")",
               "IServiceRelationServicePrevisionnelMatiereMEF.ModifierRelationMatiereMEF(" + N(l1) + "," + N(fille) +
                   ")",
               "IServiceRelationServicePrevisionnelMatiereMEF.ModifierRelationMatiereMEF(" + N(l2) + "," + N(fille) +
                   ")",
               "IServiceServicePrevisionnel.SupprimerTableau([],1)",
               "IServiceRelationStructureMatiereMEF.ModifierRelationMatiereMEF(" + N(lienStructure) + "," +
                   N(fille) + ")"}));
  const TypeRelationMatiereMEF ligne = Lire(Relations(), fille);
  EXPECT_EQ(ligne.NumeroRelationMere, racine);
  EXPECT_TRUE(ligne.CreationManuelle);
  EXPECT_FALSE(ligne.DepuisGEP);
  EXPECT_EQ(ResultatsServicesEssai::Numeros(Liens().NumerosServicesDeRelationMatiereMEF(fille).VersTableau()), (std::vector<uint32_t>{s1, s2}));
  EXPECT_EQ(Liens().NumerosServicesDeRelationMatiereMEF(racine).Count(), 0);
  EXPECT_EQ(LiensStructures().NumeroRelation(structure, fille), lienStructure);
}

TEST_F(RelationsMatiereMEF, SecondSousServiceADesServicesEtDesStructuresASoi) {
  const uint32_t racine = Racine();
  LienService(ServiceDe(Classe1, racine), racine);
  LienStructure(StructureDe(racine, gdpClasse), racine);
  uint32_t premiere = 0;
  Service->CreerUnSousService(racine, premiere);
  Marquer();

  uint32_t seconde = 0;
  Service->CreerUnSousService(racine, seconde);
  ASSERT_NE(seconde, 0u);
  const V journal = Journal();
  ASSERT_GE(journal.size(), 4u);
  EXPECT_EQ(journal[0], "IServiceRelationRelationsMatiereMEF.Creer(" + N(racine) + "," + N(seconde) + ")");
  // The services of the classes already serve the MEF through the first
  // daughter: the second gets services made from it.
  EXPECT_EQ(journal[1],
            "IServiceServicePrevisionnel.CreerSelonRelationMatiereMEFPourClassePrev(" + N(seconde) + "," +
                N(Classe1) + ",0)");
  EXPECT_EQ(journal[2],
            "IServiceServicePrevisionnel.CreerSelonRelationMatiereMEFPourClassePrev(" + N(seconde) + "," +
                N(Classe2) + ",0)");
  EXPECT_EQ(journal[3], "IServiceServicePrevisionnel.SupprimerTableau([],1)");
  // The MEF has a level: the second daughter is linked to the structures
  // of the kinds it teaches.
  EXPECT_EQ(V(journal.begin() + 4, journal.end()),
            (V{"IServiceRelationStructureMatiereMEF.Creer(" + N(StructureDe(seconde, gdpClasse)) + "," + N(seconde) +
               ")"}));
  EXPECT_NE(LiensStructures().NumeroRelation(StructureDe(seconde, gdpClasse), seconde), 0u);
}

TEST_F(RelationsMatiereMEF, SousServiceDUneFilleNeFaitRien) {
  const uint32_t racine = Racine();
  const uint32_t fille = Fille(racine);
  const std::string avant = B.EtatComplet();
  uint32_t cree = 77;
  Service->CreerUnSousService(fille, cree);
  EXPECT_EQ(cree, 77u);
  EXPECT_EQ(Journal(), V{});
  EXPECT_EQ(B.EtatComplet(), avant);
  EXPECT_THROW(Service->CreerUnSousService(999, cree), EExceptionArticleInexistant);
}

TEST_F(RelationsMatiereMEF, SousServiceRetireLesServicesNonReprisEtSeDefaitSurRefus) {
  const uint32_t racine = Racine();
  // A service the daughter does not take over (its discipline differs).
  const uint32_t etranger = ServiceDe(Classe1, racine, [&](TypeServicePrevisionnel& S) { S.NumeroDiscipline = 0; });
  LienService(etranger, racine);
  const std::string avant = B.EtatComplet();
  Agir("IServiceServicePrevisionnel.SupprimerTableau", [](void* const*) { throw Exception(u"refusé"); });
  uint32_t fille = 0;
  EXPECT_THROW(Service->CreerUnSousService(racine, fille), Exception);
  EXPECT_EQ(B.EtatComplet(), avant);

  Agir("IServiceServicePrevisionnel.SupprimerTableau", [this](void* const* A) {
    for (const uint32_t s : OuvertService<uint32_t>(A, 1)) SupprimerServicePrevisionnel(s);
  });
  Marquer();
  Service->CreerUnSousService(racine, fille);
  const V journal = Journal();
  EXPECT_EQ(std::count(journal.begin(), journal.end(),
                       "IServiceServicePrevisionnel.SupprimerTableau([" + N(etranger) + "],1)"),
            1);
  EXPECT_EQ(Base().XiRelationRelationsMatiereMEF()->NombreRelationsFilles(racine), 1);
}

TEST_F(RelationsMatiereMEF, SupprimerLaDerniereFilleRendSaPrevisionALaRacine) {
  const uint32_t racine = Racine();
  const uint32_t fille = Fille(racine);
  const uint32_t s1 = ServiceDe(Classe1, fille);
  const uint32_t l1 = LienService(s1, fille);
  const uint32_t structure = StructureDe(fille, gdpClasse);
  const uint32_t lienStructure = LienStructure(structure, fille);
  const uint32_t paire = Base().XiRelationRelationsMatiereMEF()->NumeroRelationDeFille(fille);

  Service->Supprimer(fille);
  EXPECT_FALSE(Relations().ArticleExiste(fille));
  const V journal = Journal();
  const V attendu{
      "IServiceRelationStructureMatiereMEF.DetacherStructuresTableau([" + N(lienStructure) + "],0)",
      "IServiceRelationServicePrevisionnelMatiereMEF.Supprimer(" + N(l1) + ")",
      "IServiceServicePrevisionnel.Supprimer(" + N(s1) + ")",
      "IServiceRelationRelationsMatiereMEF.Supprimer(" + N(paire) + ")",
      "IServiceServicePrevisionnel.CreerSelonRelationMatiereMEFPourClassePrev(" + N(racine) + "," + N(Classe1) +
          ",0)",
      "IServiceServicePrevisionnel.CreerSelonRelationMatiereMEFPourClassePrev(" + N(racine) + "," + N(Classe2) +
          ",0)",
  };
  ASSERT_GE(journal.size(), attendu.size());
  EXPECT_EQ(V(journal.begin(), journal.begin() + attendu.size()), attendu);
  // Then the root's structures for the kinds it teaches.
  const uint32_t structureRacine = StructureDe(racine, gdpClasse);
  EXPECT_EQ(journal.back(),
            "IServiceRelationStructureMatiereMEF.Creer(" + N(structureRacine) + "," + N(racine) + ")");
  EXPECT_NE(LiensStructures().NumeroRelation(structureRacine, racine), 0u);
  EXPECT_EQ(Liens().NumerosServicesDeRelationMatiereMEF(racine).Count(), 2);
}

TEST_F(RelationsMatiereMEF, SupprimerUneRacineSupprimeSesPairesEtSeRetablitSurRefus) {
  const uint32_t racine = Racine();
  const uint32_t fille = Fille(racine);
  const uint32_t paire = Base().XiRelationRelationsMatiereMEF()->NumeroRelationDeFille(fille);
  const std::string avant = B.EtatComplet();
  // The row itself is refused last (a link still names it): everything
  // before is rolled back.
  Agir("IServiceRelationRelationsMatiereMEF.SupprimerTableau", [](void* const* A) {
    ArgumentService<IPtr<IResultat>>(A, 0) = nullptr;
  });
  EXPECT_THROW(Service->Supprimer(racine), Exception);
  EXPECT_EQ(B.EtatComplet(), avant);
  Marquer();
  Agir("IServiceRelationRelationsMatiereMEF.SupprimerTableau", [this](void* const* A) {
    for (const uint32_t p : OuvertService<uint32_t>(A, 1)) SupprimerPaire(p);
  });
  Service->Supprimer(racine);
  EXPECT_EQ(Journal(), (V{"IServiceRelationStructureMatiereMEF.DetacherStructuresTableau([],0)",
                            "IServiceRelationRelationsMatiereMEF.SupprimerTableau([" + N(paire) + "],0)"}));
  EXPECT_FALSE(Relations().ArticleExiste(racine));
  EXPECT_EQ(Lire(Relations(), fille).NumeroRelationMere, fille);
  EXPECT_THROW(Service->Supprimer(0), EExceptionArticleInexistant);
}

TEST_F(RelationsMatiereMEF, SupprimerServicesPrevisionnelRetireLesServicesSansAutreLien) {
  const uint32_t racine = Racine();
  const uint32_t autreMEF = AutreMEF();
  const uint32_t autre = Racine([&](TypeRelationMatiereMEF& R) { R.NumeroMEF = autreMEF; });
  const uint32_t seul = ServiceDe(Classe1, racine);
  const uint32_t partage = ServiceDe(Classe2, racine);
  const uint32_t l1 = LienService(seul, racine);
  const uint32_t l2 = LienService(partage, racine);
  LienService(partage, autre);
  // The shared service counted its head count itself: it counts again.
  Changer(*Base().XiServicePrevisionnel(), partage, [&](TypeServicePrevisionnel& S) {
    S.Effectif = Base().RequetesPrevisionnels()->EffectifDesMEFDuService(partage);
  });
  Service->SupprimerServicesPrevisionnel(racine);
  EXPECT_EQ(Journal(), (V{"IServiceRelationServicePrevisionnelMatiereMEF.Supprimer(" + N(l1) + ")",
                            "IServiceServicePrevisionnel.Supprimer(" + N(seul) + ")",
                            "IServiceRelationServicePrevisionnelMatiereMEF.Supprimer(" + N(l2) + ")",
                            "IServiceServicePrevisionnel.ModifierEffectif(" + N(partage) + ",4294967195)"}));
  EXPECT_THROW(Service->SupprimerServicesPrevisionnel(0), EExceptionArticleInexistant);
}

// The forecast service made for a link, by its durations.
struct CasService {
  const char* nom;
  double classe, dedoublee, reduite;
  bool desactive;
};
const CasService kCasService[] = {
    {"sans duree", 0, 0, 0, true},
    {"classe entiere", 0.125, 0, 0, false},
    {"groupe reduit", 0, 0, 0.0625, false},
};

TEST_F(RelationsMatiereMEF, ServicePrevisionnelCreePourUneClasseSelonLesDurees) {
  for (const CasService& c : kCasService) {
    const uint32_t mef = AutreMEF(0);
    const uint32_t classe = ClasseDeMEF(mef);
    const uint32_t n = Racine([&](TypeRelationMatiereMEF& R) {
      R.NumeroMEF = mef;
      R.DureeClasseEtablissement = TypeDuree{c.classe};
      R.DureeDedoubleeEtablissement = TypeDuree{c.dedoublee};
      R.DureeReduiteEtablissement = TypeDuree{c.reduite};
    });
    Marquer();
    Service->CreerStructurePRVEtServicesPrevisionnels(n);
    const TDynArray<uint32_t> services = Liens().NumerosServicesDeRelationMatiereMEF(n).VersTableau();
    ASSERT_EQ(services.Length(), 1) << c.nom;
    const uint32_t s = services[0];
    const TypeServicePrevisionnel ligne = Lire(*Base().XiServicePrevisionnel(), s);
    EXPECT_EQ(static_cast<bool>(ligne.Desactive), c.desactive) << c.nom;
    EXPECT_EQ(ligne.NumeroClassePrev, classe) << c.nom;
    EXPECT_EQ(ligne.NumeroMatiere, Matiere) << c.nom;
    EXPECT_EQ(ligne.NumeroDiscipline, Discipline) << c.nom;
    EXPECT_EQ(ligne.Effectif, 0u) << c.nom;
    V journal = Journal();
    ASSERT_FALSE(journal.empty()) << c.nom;
    EXPECT_EQ(journal[0].rfind("IServiceServicePrevisionnel.CreerSurModele({", 0), 0u) << c.nom;
    journal.erase(journal.begin());
    V attendu{"IServiceRelationServicePrevisionnelMatiereMEF.Creer(" + N(s) + "," + N(n) + ")"};
    if (!c.desactive) {
      attendu.push_back("IServiceServicePrevisionnel.CreerFilsDePere(" + N(s) + ",0)");
      attendu.push_back("IServiceStructureClassePrev.CreerDeServicePrevPourGenresDuree(" + N(s) + ",[0,1,2])");
    }
    attendu.push_back("IServiceServicePrevisionnel.ModifierEffectif(" + N(s) + ",4294967195)");
    EXPECT_EQ(journal, attendu) << c.nom;
  }
}

TEST_F(RelationsMatiereMEF, ServiceCorrespondantDejaLieNestPasLieDeuxFois) {
  const uint32_t racine = Racine();
  const uint32_t s1 = ServiceDe(Classe1, racine);
  const uint32_t s2 = ServiceDe(Classe2, racine);
  LienService(s1, racine);
  Service->CreerStructurePRVEtServicesPrevisionnels(racine);
  const uint32_t structure = StructureDe(racine, gdpClasse);
  EXPECT_EQ(Journal(), (V{"IServiceStructurePRV.CreerDeRelationMatiereMEF(" + N(racine) + ",0)",
                            "IServiceRelationStructureMatiereMEF.Creer(" + N(structure) + "," + N(racine) + ")",
                            "IServiceRelationServicePrevisionnelMatiereMEF.Creer(" + N(s2) + "," + N(racine) + ")"}));
}

TEST_F(RelationsMatiereMEF, CreerManuelleFaitUnLienParMEFAuPasDeLaGrille) {
  Base().ParametresGrille()->SetDureeSequence(TypeDuree{0.125});
  const uint32_t sansNiveau = AutreMEF(0);
  EXPECT_THROW(Service->CreerManuelle(0, {MEF}), EExceptionArticleInexistant);
  Service->CreerManuelle(Matiere, {MEF, sansNiveau});
  const TDynArray<uint32_t> liens = Relations().NumerosRelationsDeMatiere(Matiere).VersTableau();
  ASSERT_EQ(liens.Length(), 2);
  for (const uint32_t n : liens) {
    const TypeRelationMatiereMEF ligne = Lire(Relations(), n);
    EXPECT_EQ(ligne.NumeroRelationMere, n);
    EXPECT_TRUE(ligne.CreationManuelle);
    EXPECT_EQ(ligne.DureeClasseEtablissement, TypeDuree{0.125});
    const bool avecNiveau = ligne.NumeroMEF == MEF;
    // The whole-class structure for the MEF with a level only; a service
    // per forecast class of the MEF.
    uint32_t structure = 0;
    EXPECT_EQ(Base().RequetesPrevisionnels()->StructurePRVDeRelationMatiereMEF(n, gdpClasse, structure), avecNiveau);
    if (avecNiveau) EXPECT_NE(LiensStructures().NumeroRelation(structure, n), 0u);
    EXPECT_EQ(Liens().NumerosServicesDeRelationMatiereMEF(n).Count(), avecNiveau ? 2 : 0);
  }
}

TEST_F(RelationsMatiereMEF, GererActivationALEtatCourantNOuvrePasDeTransaction) {
  const uint32_t n = Racine();
  const IPtr<IBaseTrans> gestionnaire(Base().GestionnaireTransactions());
  Base().SetGestionnaireTransactions(nullptr);
  // Without a manager any transaction raises: the call asks for none.
  EXPECT_NO_THROW(Service->GererActivation(n, true));
  EXPECT_THROW(Service->GererActivation(n, false), Exception);
  Base().SetGestionnaireTransactions(gestionnaire.get());
  EXPECT_EQ(Journal(), V{});
  EXPECT_FALSE(Lire(Relations(), n).Desactivee);
}

TEST_F(RelationsMatiereMEF, GererActivationDetacheEtRefaitLaPrevision) {
  const uint32_t n = Racine();
  const uint32_t s1 = ServiceDe(Classe1, n);
  const uint32_t l1 = LienService(s1, n);
  const uint32_t lienStructure = LienStructure(StructureDe(n, gdpClasse), n);
  const uint32_t classeMEF1 = Base().XiRelationClassePrevMEF()->NumeroRelation(Classe1, MEF);
  const uint32_t classeMEF2 = Base().XiRelationClassePrevMEF()->NumeroRelation(Classe2, MEF);

  EXPECT_EQ(Service->GererActivationTableau({n}, false, OOT_ContinuerSiErreurRetourSucces)->EstErreur(), false);
  EXPECT_TRUE(Lire(Relations(), n).Desactivee);
  EXPECT_EQ(Journal(), (V{"IServiceRelationStructureMatiereMEF.DetacherStructuresTableau([" + N(lienStructure) +
                                "],0)",
                            "IServiceRelationServicePrevisionnelMatiereMEF.Supprimer(" + N(l1) + ")",
                            "IServiceServicePrevisionnel.Supprimer(" + N(s1) + ")"}));
  Marquer();
  Service->GererActivation(n, true);
  EXPECT_FALSE(Lire(Relations(), n).Desactivee);
  const uint32_t structure = StructureDe(n, gdpClasse);
  EXPECT_EQ(Journal(),
            (V{"IServiceStructurePRV.CreerDeRelationMatiereMEF(" + N(n) + ",0)",
               "IServiceRelationStructureMatiereMEF.Creer(" + N(structure) + "," + N(n) + ")",
               "IServiceServicePrevisionnel.CreerSelonRelationClassePrevMEF(" + N(classeMEF1) + "," + N(n) + ")",
               "IServiceServicePrevisionnel.CreerSelonRelationClassePrevMEF(" + N(classeMEF2) + "," + N(n) + ")"}));
}

TEST_F(RelationsMatiereMEF, TableauxNeComptentPasLesSucces) {
  const uint32_t n = Racine();
  const IPtr<IResultat> resultat = Service->SupprimerTableau({n, 999}, OOT_ContinuerSiErreurRetourSucces);
  ASSERT_NE(resultat, nullptr);
  EXPECT_TRUE(resultat->EstErreur());
  EXPECT_EQ(NombreSucces(resultat), 0);
  EXPECT_FALSE(Relations().ArticleExiste(n));
}

TEST_F(RelationsMatiereMEF, ModificationsSimples) {
  const uint32_t n = Racine();
  const uint32_t autre = Racine();
  Service->ModifierDureeMinimum(n, TypeDuree{0.25});
  Service->ModifierDureeMaximum(n, TypeDuree{0.5});
  Service->ModifierDureeDedoublee(n, TypeDuree{0.125});
  Service->ModifierRelationMere(n, autre);
  const TypeRelationMatiereMEF ligne = Lire(Relations(), n);
  EXPECT_EQ(ligne.DureeMinimum, TypeDuree{0.25});
  EXPECT_EQ(ligne.DureeMaximum, TypeDuree{0.5});
  EXPECT_EQ(ligne.DureeDedoublee, TypeDuree{0.125});
  EXPECT_EQ(ligne.NumeroRelationMere, autre);
  EXPECT_THROW(Service->ModifierRelationMere(n, 999), EExceptionArticleInexistant);
  Service->ModifierRelationMere(n, 0);
  EXPECT_EQ(Lire(Relations(), n).NumeroRelationMere, 0u);
  TypeRelationMatiereMEF modele = Lire(Relations(), autre);
  modele.Ident = 12345;
  modele.Effectif = 3;
  Service->ModifierSurModele(n, modele);
  EXPECT_EQ(modele.Ident, Lire(Relations(), n).Ident);
  EXPECT_EQ(Lire(Relations(), n).Effectif, 3u);
  EXPECT_EQ(Journal(), V{});
}

// With the program's own service of the mother-daughter pairs, which
// keeps the links' mothers in step with the pairs.
TEST_F(RelationsMatiereMEF, AvecLeServiceDesPairesLesMeresSuiventLesPaires) {
  CreerService<TServiceRelationRelationsMatiereMEF>(B.Liste(), &B.Base(), B.NetBase());
  TXiRelationRelationsMatiereMEF& paires = *Base().XiRelationRelationsMatiereMEF();
  uint32_t racine = 0;
  Service->Creer(0, Matiere, MEF, false, 0, racine);
  uint32_t fille = 0;
  Service->Creer(racine, Matiere, MEF, false, 0, fille);
  EXPECT_EQ(Lire(Relations(), fille).NumeroRelationMere, racine);
  EXPECT_EQ(Lire(Relations(), racine).NumeroRelationMere, racine);
  EXPECT_EQ(paires.NombreRelationsFilles(racine), 1);

  uint32_t seconde = 0;
  Service->CreerUnSousService(racine, seconde);
  EXPECT_EQ(paires.NombreRelationsFilles(racine), 2);
  Service->Supprimer(fille);
  EXPECT_EQ(paires.NumeroRelationDeFille(fille), 0u);
  Service->Supprimer(seconde);
  EXPECT_EQ(paires.NombreRelationsFilles(racine), 0);
  EXPECT_TRUE(paires.EstRelationMereSansFille(racine));
  // The root got its forecast back with its last daughter.
  EXPECT_EQ(Liens().NumerosServicesDeRelationMatiereMEF(racine).Count(), 2);

  Service->CreerUnSousService(racine, fille);
  Service->Supprimer(racine);
  EXPECT_FALSE(Relations().ArticleExiste(racine));
  EXPECT_EQ(Lire(Relations(), fille).NumeroRelationMere, fille);
  EXPECT_EQ(paires.NumeroRelationDeFille(fille), 0u);
}

}  // namespace ServicesRelationMatiereMEFTest
