// The forecast teaching services on a small school base (a subject, a MEF
// of 25 pupils sent 20 into one forecast class), the service real, the
// services it calls as recording doubles that make or remove the rows it
// reads back (father/son links, subject-MEF links, alignments and their
// subject links, courses). Sons per kind of duration, groupings, the
// refusal on a non-father, forced deactivation, durations carried between
// fathers and sons, manual sons left alone, the lone alignment, computed
// head counts, and the rollback of a creation whose callee fails. The
// forecast of a class's MEF, the reuse of a father that already teaches a
// link, the three durations at once, the teacher entries that follow a
// weighting, the class structures that follow a discipline, and the teacher
// entries that a detachment copies.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "base/BaseXiTrv.h"
#include "datacore/ResultatsBase.h"
#include "foundation/ExceptionResultat.h"
#include "platform/Exceptions.h"
#include "services/interfaces/DeclarationsServices.h"
#include "services/interfaces/ServiceTrv_AlignementMatierePrevisionnel.h"
#include "services/interfaces/ServiceTrv_AlignementPrevisionnel.h"
#include "services/interfaces/ServiceTrv_CoursPrevisionnel.h"
#include "services/interfaces/ServiceTrv_ProfesseurPrevisionnel.h"
#include "services/interfaces/ServiceTrv_RelationServicePrevisionnelMatiereMEF.h"
#include "services/interfaces/ServiceTrv_RelationServicesPrevisionnels.h"
#include "services/interfaces/ServiceTrv_RelationStructureServiceClassePrev.h"
#include "services/interfaces/ServiceTrv_ServicePrevisionnel.h"
#include "services/interfaces/ServiceTrv_StructureClassePrev.h"
#include "services/forecast/ImplServiceTrv_ServicePrevisionnel.h"
#include "datacore/ExceptionsXi.h"
#include "foundation/ResultatOperationTableau.h"
#include "tables/forecast/TableTrv_RelationStructureServiceClassePrev.h"
#include "tables/forecast/TableTrv_StructureClassePrev.h"
#include "queries/Requetes_Previsionnels.h"
#include "services/tests/CalendriersEssai.h"
#include "services/tests/DoublesServicesEssai.h"
#include "services/tests/LignesEssai.h"
#include "services/tests/ResultatsServicesEssai.h"
#include "tables/structure/TableTrv_Discipline.h"
#include "tables/structure/TableTrv_MEF.h"
#include "tables/structure/TableTrv_Matiere.h"
#include "tables/structure/TableTrv_Niveau.h"
#include "tables/forecast/TableTrv_AlignementMatierePrevisionnel.h"
#include "tables/forecast/TableTrv_AlignementPrevisionnel.h"
#include "tables/forecast/TableTrv_ClassePrev.h"
#include "tables/forecast/TableTrv_CoursPrevisionnel.h"
#include "tables/timetable/TableTrv_Ponderation.h"
#include "tables/forecast/TableTrv_ProfesseurPrevisionnel.h"
#include "tables/forecast/TableTrv_RelationClassePrevMEF.h"
#include "tables/forecast/TableTrv_RelationMatiereMEF.h"
#include "tables/forecast/TableTrv_RelationServicePrevisionnelMatiereMEF.h"
#include "tables/forecast/TableTrv_RelationServicesPrevisionnels.h"
#include "tables/forecast/TableTrv_ServicePrevisionnel.h"

namespace ServicesServicePrevisionnelTest {

using LignesEssai::Changer;
using LignesEssai::CreerLigne;
using LignesEssai::LigneBrute;
using LignesEssai::Lire;
using ResultatsServicesEssai::MessageDe;
using ResultatsServicesEssai::Numeros;
using ResultatsServicesEssai::Partiel;
using V = std::vector<std::string>;
using VN = std::vector<uint32_t>;

TypeDuree Heures(double AHeures) { return TypeDuree{AHeures / 24.0}; }

class ServicePrevisionnel : public ::testing::Test, public TCalendriersEssai {
 protected:
  void SetUp() override {
    DeclarerServicesInterfaces();
    TBaseXiTrv& x = Base();
    Ponderation = CreerLigne<TypePonderation>(*x.XiPonderation(), [](TypePonderation& P) {
      P.Numerateur = 1;
      P.Denominateur = 1;
    });
    x.XiPonderation()->SetNumeroPonderationParDefaut(Ponderation);
    Niveau = CreerLigne<TypeNiveau>(*x.XiNiveau(), [](TypeNiveau& N) { N.Libelle = u"Seconde"; });
    Discipline = CreerLigne<TypeDiscipline>(*x.XiDiscipline(), [](TypeDiscipline& D) { D.Nom = u"L1300"; });
    AutreDiscipline = CreerLigne<TypeDiscipline>(*x.XiDiscipline(), [](TypeDiscipline& D) { D.Nom = u"L0100"; });
    Matiere = CreerLigne<TypeMatiere>(*x.XiMatiere(), [this](TypeMatiere& M) {
      M.Libelle = u"Mathématiques";
      M.Code = u"MATHS";
      M.NumeroDiscipline = Discipline;
    });
    AutreMatiere = CreerLigne<TypeMatiere>(*x.XiMatiere(), [](TypeMatiere& M) {
      M.Libelle = u"Physique";
      M.Code = u"PHYS";
    });
    MEF = CreerLigne<TypeMEF>(*x.XiMEF(), [this](TypeMEF& M) {
      M.Code = u"2GT";
      M.NumeroNiveau = Niveau;
      M.EffectifMEF = 25;
    });
    Classe = CreerLigne<TypeClassePrev>(*x.XiClassePrev(), [this](TypeClassePrev& C) {
      C.Nom = u"2A";
      C.NumeroNiveau = Niveau;
    });
    LienClasse = CreerLigne<TypeRelationClassePrevMEF>(*x.XiRelationClassePrevMEF(), [this](TypeRelationClassePrevMEF& L) {
      L.NumeroClassePrev = Classe;
      L.NumeroMEF = MEF;
      L.Effectif = 20;
    });
    for (const uint32_t n : {Ponderation, Niveau, Discipline, AutreDiscipline, Matiere, AutreMatiere, MEF, Classe,
                             LienClasse})
      ASSERT_NE(n, 0u);

    for (const TDescriptionService* description :
         {&DescriptionServiceRelationServicesPrevisionnels, &DescriptionServiceRelationServicePrevisionnelMatiereMEF,
          &DescriptionServiceAlignementPrevisionnel, &DescriptionServiceAlignementMatierePrevisionnel,
          &DescriptionServiceCoursPrevisionnel, &DescriptionServiceProfesseurPrevisionnel,
          &DescriptionServiceStructureClassePrev, &DescriptionServiceRelationStructureServiceClassePrev})
      Simuler(*description);
    ImiterServices();
    CreerService<TServiceServicePrevisionnel>(B.Liste(), &B.Base(), B.NetBase());
    Service = ServicesInvocables::Service<IServiceServicePrevisionnel>(B.Liste());
  }
  void TearDown() override { Service.reset(); }

  TXiServicePrevisionnel& Services() const { return *Base().XiServicePrevisionnel(); }
  TXiRelationServicesPrevisionnels& Liens() const { return *Base().XiRelationServicesPrevisionnels(); }

  // What the callees do to the rows the service reads back.
  void ImiterServices() {
    TBaseXiTrv& x = Base();
    Agir("IServiceRelationServicesPrevisionnels.Creer", [&x](void* const* A) {
      TypeRelationServicesPrevisionnels lien{};
      lien.NumeroServicePere = ArgumentService<uint32_t>(A, 0);
      lien.NumeroServiceFils = ArgumentService<uint32_t>(A, 1);
      ArgumentService<uint32_t>(A, 2) = LigneBrute(*x.XiRelationServicesPrevisionnels(), lien);
    });
    Agir("IServiceRelationServicesPrevisionnels.Supprimer", [&x](void* const* A) {
      EXPECT_TRUE(x.XiRelationServicesPrevisionnels()->Supprimer(ArgumentService<uint32_t>(A, 0)));
    });
    Agir("IServiceRelationServicePrevisionnelMatiereMEF.Creer", [&x](void* const* A) {
      TypeRelationServicePrevisionnelMatiereMEF lien{};
      lien.NumeroServicePrev = ArgumentService<uint32_t>(A, 0);
      lien.NumeroRelationMatiereMEF = ArgumentService<uint32_t>(A, 1);
      ArgumentService<uint32_t>(A, 2) = LigneBrute(*x.XiRelationServicePrevisionnelMatiereMEF(), lien);
    });
    Agir("IServiceRelationServicePrevisionnelMatiereMEF.SupprimerTableau", [&x](void* const* A) {
      for (const uint32_t lien : OuvertService<uint32_t>(A, 0))
        EXPECT_TRUE(x.XiRelationServicePrevisionnelMatiereMEF()->Supprimer(lien));
    });
    Agir("IServiceAlignementPrevisionnel.Creer", [&x](void* const* A) {
      TypeAlignementPrevisionnel alignement{};
      alignement.NumeroMatiere = ArgumentService<uint32_t>(A, 0);
      alignement.Couleur = ArgumentService<int32_t>(A, 1);
      ArgumentService<uint32_t>(A, 2) = LigneBrute(*x.XiAlignementPrevisionnel(), alignement);
    });
    // The alignment goes with its subject links and courses; its services
    // are no longer aligned.
    Agir("IServiceAlignementPrevisionnel.Supprimer", [&x](void* const* A) {
      const uint32_t alignement = ArgumentService<uint32_t>(A, 0);
      for (const uint32_t lien :
           x.XiAlignementMatierePrevisionnel()->NumerosAlignementsMatiereDAlignement(alignement).VersTableau()) {
        for (const uint32_t service : x.XiServicePrevisionnel()->NumerosServicesDAlignementMatiere(lien).VersTableau())
          Changer(*x.XiServicePrevisionnel(), service, [](TypeServicePrevisionnel& S) { S.NumeroAlignementMatiere = 0; });
        EXPECT_TRUE(x.XiAlignementMatierePrevisionnel()->Supprimer(lien));
      }
      for (const uint32_t cours : x.XiCoursPrevisionnel()->NumerosCoursPrevisionnelsDAlignement(alignement).VersTableau())
        EXPECT_TRUE(x.XiCoursPrevisionnel()->Supprimer(cours));
      EXPECT_TRUE(x.XiAlignementPrevisionnel()->Supprimer(alignement));
    });
    Agir("IServiceAlignementMatierePrevisionnel.Creer", [&x](void* const* A) {
      TypeAlignementMatierePrevisionnel lien{};
      lien.NumeroMatiere = ArgumentService<uint32_t>(A, 0);
      lien.NumeroAlignementPrev = ArgumentService<uint32_t>(A, 1);
      ArgumentService<uint32_t>(A, 2) = LigneBrute(*x.XiAlignementMatierePrevisionnel(), lien);
    });
    Agir("IServiceCoursPrevisionnel.CreerPourService", [this, &x](void* const* A) {
      TypeCoursPrevisionnel cours{};
      cours.NumeroAlignementPrev = ArgumentService<uint32_t>(A, 1);
      cours.NumeroServicePrev = cours.NumeroAlignementPrev != 0 ? 0 : ArgumentService<uint32_t>(A, 0);
      cours.NumeroNiveau = Niveau;
      ArgumentService<uint32_t>(A, 2) = LigneBrute(*x.XiCoursPrevisionnel(), cours);
    });
    Agir("IServiceCoursPrevisionnel.Supprimer", [&x](void* const* A) {
      EXPECT_TRUE(x.XiCoursPrevisionnel()->Supprimer(ArgumentService<uint32_t>(A, 0)));
    });
  }

  // A top father of the class, with those durations.
  uint32_t Pere(const TypeDuree& AClasse, const TypeDuree& ADedoublee = TypeDuree(),
                const TypeDuree& AReduite = TypeDuree()) {
    TypeServicePrevisionnel service;
    Services().InitialiserArticle(service);
    service.NumeroClassePrev = Classe;
    service.NumeroMatiere = Matiere;
    service.NumeroDiscipline = Discipline;
    service.Effectif = 20;
    service.DureeClasse = AClasse;
    service.DureeDedoublee = ADedoublee;
    service.DureeReduite = AReduite;
    const uint32_t n = Services().Creer(service);
    EXPECT_NE(n, 0u);
    Changer(Services(), n, [n](TypeServicePrevisionnel& S) {
      S.EstPere = true;
      S.NumeroServicePere = n;
    });
    return n;
  }
  VN Fils(uint32_t APere) const {
    TypeEnsembleCardinal fils;
    Liens().NumerosServicesFils(APere, false, fils);
    const TDynArray<uint32_t> t = fils.VersTableau();
    return VN(t.begin(), t.end());
  }
  TypeServicePrevisionnel S(uint32_t AService) const { return Lire(Services(), AService); }
  // The journal's calls of that method since the rank ADebut.
  size_t Appels(const std::string& AMethode, size_t ADebut = 0) const {
    return static_cast<size_t>(std::count_if(D.Journal().begin() + static_cast<std::ptrdiff_t>(ADebut),
                                             D.Journal().end(), [&](const std::string& L) {
                                               return L.rfind(AMethode + "(", 0) == 0;
                                             }));
  }
  std::string Etat() const {
    TBaseXiTrv& x = Base();
    return TBaseServicesEssai::Etat({&Services(), &Liens(), x.XiRelationServicePrevisionnelMatiereMEF(),
                                     x.XiAlignementPrevisionnel(), x.XiAlignementMatierePrevisionnel(),
                                     x.XiCoursPrevisionnel()});
  }

  IPtr<IServiceServicePrevisionnel> Service;
  uint32_t Ponderation = 0, Niveau = 0, Discipline = 0, AutreDiscipline = 0, Matiere = 0, AutreMatiere = 0, MEF = 0,
           Classe = 0, LienClasse = 0;
};

// ---- Sons and groupings

TEST_F(ServicePrevisionnel, UnFilsParGenreDeDureeClasseEntiereDAbord) {
  const uint32_t pere = Pere(Heures(2), Heures(1));
  Service->CreerFilsDePere(pere, false);
  const VN fils = Fils(pere);
  ASSERT_EQ(fils.size(), 2u);
  const TypeServicePrevisionnel classe = S(fils[0]);
  const TypeServicePrevisionnel dedoublee = S(fils[1]);
  EXPECT_TRUE(classe.DureeClasse == Heures(2));
  EXPECT_TRUE(classe.DureeDedoublee == 0.0 && classe.DureeReduite == 0.0);
  EXPECT_TRUE(dedoublee.DureeDedoublee == Heures(1));
  EXPECT_TRUE(dedoublee.DureeClasse == 0.0 && dedoublee.DureeReduite == 0.0);
  for (const TypeServicePrevisionnel& f : {classe, dedoublee}) {
    EXPECT_FALSE(f.EstPere);
    EXPECT_EQ(f.NumeroServicePere, pere);
    EXPECT_EQ(f.Effectif, 20u);
    EXPECT_FALSE(f.CreationManuelle);
    // An active son with duration is aligned on its own.
    EXPECT_NE(f.NumeroAlignementMatiere, 0u);
  }
  EXPECT_EQ(S(pere).NombreDeFils, 2u);
  EXPECT_EQ(Appels("IServiceAlignementPrevisionnel.Creer"), 2u);
  EXPECT_EQ(Appels("IServiceCoursPrevisionnel.CreerPourService"), 2u);
  EXPECT_EQ(D.Journal().front(), "IServiceRelationServicesPrevisionnels.Creer(" + std::to_string(pere) + "," +
                                     std::to_string(fils[0]) + ")");
}

TEST_F(ServicePrevisionnel, FilsRefusesAUnServiceQuiNEstPasPereOuEstRegroupement) {
  const uint32_t pere = Pere(Heures(2));
  Service->CreerFilsDePere(pere, false);
  const uint32_t fils = Fils(pere)[0];
  const uint32_t regroupement = Pere(Heures(1));
  Changer(Services(), regroupement, [](TypeServicePrevisionnel& S) { S.EstRegroupement = true; });
  const std::string avant = Etat();
  for (const uint32_t n : {fils, regroupement}) {
    bool leve = false;
    try {
      Service->CreerFilsDePere(n, false);
    } catch (EResultat& E) {
      leve = true;
      EXPECT_NE(dynamic_cast<TResultatBaseOperationTable*>(E.GetResultat().get()), nullptr);
    }
    EXPECT_TRUE(leve) << n;
    uint32_t cree = 0;
    EXPECT_THROW(Service->CreerFilsEnGroupe(n, Heures(1), 1, gdpClasse, false, cree), EResultat);
  }
  EXPECT_EQ(Etat(), avant);
}

TEST_F(ServicePrevisionnel, FilsSansDureeNiAlignementNiCours) {
  const uint32_t pere = Pere(Heures(2));
  const size_t debut = D.Journal().size();
  uint32_t fils = 0;
  Service->CreerFilsEnGroupe(pere, TypeDuree(), 20, gdpReduite, true, fils);
  ASSERT_NE(fils, 0u);
  EXPECT_TRUE(S(fils).CreationManuelle);
  EXPECT_EQ(S(fils).NumeroAlignementMatiere, 0u);
  EXPECT_EQ(D.Journal().size() - debut, 1u);
  EXPECT_EQ(Appels("IServiceCoursPrevisionnel.CreerPourService", debut), 0u);
  EXPECT_EQ(Appels("IServiceAlignementPrevisionnel.Creer", debut), 0u);

  // A deactivated father's son with a duration gets a course, no alignment.
  Changer(Services(), pere, [](TypeServicePrevisionnel& S) { S.Desactive = true; });
  Service->CreerFilsEnGroupe(pere, Heures(1), 20, gdpClasse, false, fils);
  EXPECT_EQ(S(fils).NumeroAlignementMatiere, 0u);
  EXPECT_EQ(Appels("IServiceCoursPrevisionnel.CreerPourService", debut), 1u);
  EXPECT_EQ(Appels("IServiceAlignementPrevisionnel.Creer", debut), 0u);
}

TEST_F(ServicePrevisionnel, RegroupementAjouteUnMembreSansRienSupprimerLaSecondeFois) {
  const uint32_t pere = Pere(Heures(2));
  Service->CreerFilsDePere(pere, false);
  const uint32_t ancienFils = Fils(pere)[0];
  const uint32_t ancienIdent = S(ancienFils).Ident;
  Service->CreerRegroupement(pere);
  // The son went (its number may serve again).
  EXPECT_TRUE(!Services().ArticleExiste(ancienFils) || S(ancienFils).Ident != ancienIdent);
  EXPECT_EQ(Appels("IServiceRelationServicesPrevisionnels.Supprimer"), 1u);
  EXPECT_TRUE(S(pere).EstRegroupement);
  EXPECT_EQ(S(pere).NombreDeFils, 1u);
  const VN membres = Fils(pere);
  ASSERT_EQ(membres.size(), 1u);
  EXPECT_TRUE(S(membres[0]).EstPere);
  EXPECT_EQ(S(membres[0]).NombreDeFils, 1u);

  const size_t debut = D.Journal().size();
  const size_t lignes = Services().NbArticles();
  Service->CreerRegroupement(pere);
  EXPECT_EQ(Fils(pere).size(), 2u);
  EXPECT_EQ(S(pere).NombreDeFils, 2u);
  EXPECT_TRUE(Services().ArticleExiste(membres[0]));
  // The new member and its son, nothing deleted.
  EXPECT_EQ(Services().NbArticles(), lignes + 2);
  EXPECT_EQ(Appels("IServiceStructureClassePrev.SupprimerDeServicePrevPourGenresDuree", debut), 0u);
  EXPECT_EQ(Appels("IServiceRelationServicesPrevisionnels.Supprimer", debut), 0u);
}

TEST_F(ServicePrevisionnel, DesactivationForceeCreeUnPereDesactiveSansFils) {
  const uint32_t relation = CreerLigne<TypeRelationMatiereMEF>(*Base().XiRelationMatiereMEF(), [this](TypeRelationMatiereMEF& R) {
    R.NumeroMatiere = Matiere;
    R.NumeroMEF = MEF;
    R.NumeroDiscipline = Discipline;
    R.NumeroPonderation = Ponderation;
    R.Effectif = 25;
    R.DureeClasseEtablissement = Heures(3);
  });
  ASSERT_NE(relation, 0u);
  Service->ForcerDesactivationCrees(true);
  Service->CreerSelonRelationClassePrevMEF(LienClasse, relation);
  const VN services = [&] {
    const TDynArray<uint32_t> t = Services().NumerosServicesDeClassePrev(Classe).VersTableau();
    return VN(t.begin(), t.end());
  }();
  ASSERT_EQ(services.size(), 1u);
  const TypeServicePrevisionnel pere = S(services[0]);
  EXPECT_TRUE(pere.EstPere && pere.Desactive);
  EXPECT_EQ(pere.NumeroServicePere, services[0]);
  EXPECT_TRUE(pere.DureeClasse == Heures(3));
  EXPECT_TRUE(Fils(services[0]).empty());
  EXPECT_EQ(Appels("IServiceStructureClassePrev.CreerDeServicePrevPourGenresDuree"), 0u);
  // Linked to the relation; its head count computed from the class's MEF.
  EXPECT_EQ(Appels("IServiceRelationServicePrevisionnelMatiereMEF.Creer"), 1u);
  EXPECT_EQ(pere.Effectif, 20u);

  // Without the forced deactivation the same link gives an active father
  // with its son.
  Service->ForcerDesactivationCrees(false);
  Changer(Services(), services[0], [this](TypeServicePrevisionnel& S) { S.NumeroMatiere = AutreMatiere; });
  Service->CreerSelonRelationClassePrevMEF(LienClasse, relation);
  const TDynArray<uint32_t> apres = Services().NumerosServicesDeClassePrevParMatiere(Classe, true).VersTableau();
  uint32_t actif = 0;
  for (const uint32_t n : apres)
    if (S(n).NumeroMatiere == Matiere) actif = n;
  ASSERT_NE(actif, 0u);
  EXPECT_FALSE(S(actif).Desactive);
  EXPECT_EQ(Fils(actif).size(), 1u);
}

TEST_F(ServicePrevisionnel, CreationAnnuleeEntiereQuandUnServiceAppeleEchoue) {
  const uint32_t pere = Pere(Heures(2), Heures(1));
  const std::string avant = Etat();
  // Each call of the creation in turn: the first link, the first son's
  // alignment, the second son's link.
  for (const int32_t rang : {1, 2, 6}) {
    D.EchouerAuAppel(D.NombreAppels() + rang, [] { throw Exception(u"refusé"); });
    EXPECT_EQ(MessageDe([&] { Service->CreerFilsDePere(pere, false); }), u"refusé") << rang;
    D.EchouerAuAppel(0, {});
    EXPECT_EQ(Etat(), avant) << rang;
  }
}

// ---- Durations

TEST_F(ServicePrevisionnel, DureeDuPereReporteeSurSesFils) {
  const uint32_t pere = Pere(Heures(3), Heures(1));
  Service->CreerFilsDePere(pere, false);
  const uint32_t classe = Fils(pere)[0];
  Service->ActualisationDureeClasseEntiere(pere, Heures(2));
  EXPECT_TRUE(S(classe).DureeClasse == Heures(2));
  EXPECT_TRUE(S(pere).DureeClasse == Heures(2));

  // Raised while no son carries the reduced groups: a son of the difference.
  Service->ActualisationDureeReduite(pere, Heures(1.5));
  const VN fils = Fils(pere);
  ASSERT_EQ(fils.size(), 3u);
  EXPECT_TRUE(S(fils[2]).DureeReduite == Heures(1.5));
  EXPECT_TRUE(S(fils[2]).DureeClasse == 0.0);
  EXPECT_EQ(S(pere).NombreDeFils, 3u);
}

// Raised while no son carries the whole class: a whole-class son of the
// difference, and the father enters the class structures for that kind.
TEST_F(ServicePrevisionnel, ClasseEntiereAjouteeAUnPereSansFilsDeClasse) {
  const uint32_t pere = Pere(TypeDuree(), Heures(1));
  Service->CreerFilsDePere(pere, false);
  ASSERT_EQ(Fils(pere).size(), 1u);
  const size_t debut = D.Journal().size();
  Service->ActualisationDureeClasseEntiere(pere, Heures(2));
  const VN fils = Fils(pere);
  ASSERT_EQ(fils.size(), 2u);
  EXPECT_TRUE(S(fils[1]).DureeClasse == Heures(2));
  EXPECT_TRUE(S(fils[1]).DureeDedoublee == 0.0 && S(fils[1]).DureeReduite == 0.0);
  EXPECT_FALSE(S(fils[1]).CreationManuelle);
  EXPECT_TRUE(S(fils[0]).DureeDedoublee == Heures(1));
  EXPECT_TRUE(S(pere).DureeClasse == Heures(2));
  EXPECT_EQ(S(pere).NombreDeFils, 2u);
  EXPECT_EQ(D.Journal().back(),
            "IServiceStructureClassePrev.CreerDeServicePrevPourGenresDuree(" + std::to_string(pere) + ",[0])");
  EXPECT_EQ(Appels("IServiceRelationServicesPrevisionnels.Creer", debut), 1u);
}

TEST_F(ServicePrevisionnel, FilsAZeroSupprimePereSansFilsDesactive) {
  const uint32_t pere = Pere(Heures(2));
  Service->CreerFilsDePere(pere, false);
  const uint32_t fils = Fils(pere)[0];
  Service->ActualisationDureeClasseEntiere(fils, TypeDuree());
  EXPECT_FALSE(Services().ArticleExiste(fils));
  EXPECT_TRUE(Fils(pere).empty());
  EXPECT_EQ(S(pere).NombreDeFils, 0u);
  EXPECT_TRUE(S(pere).Desactive);
  EXPECT_EQ(Base().XiAlignementPrevisionnel()->NbArticles(), 0u);
}

// ---- Changes reaching the sons

TEST_F(ServicePrevisionnel, FilsManuelGardeSesValeursQuandSonPereChange) {
  const uint32_t pere = Pere(Heures(2));
  Service->CreerFilsDePere(pere, false);
  const uint32_t automatique = Fils(pere)[0];
  uint32_t manuel = 0;
  Service->CreerFilsEnGroupe(pere, Heures(1), 20, gdpClasse, true, manuel);
  const TypeServicePrevisionnel avant = S(manuel);
  const uint32_t ponderation = CreerLigne<TypePonderation>(*Base().XiPonderation(), [](TypePonderation& P) {
    P.Numerateur = 2;
    P.Denominateur = 1;
  });
  Service->ModifierDiscipline(pere, AutreDiscipline);
  Service->ModifierPonderation(pere, ponderation);
  Service->ModifierModaliteDElection(pere, static_cast<TypeModaliteDElection>(1));
  Service->ModifierMatiere(pere, AutreMatiere);
  Service->ActualisationDureeClasseEntiere(pere, Heures(5));
  const TypeServicePrevisionnel apres = S(manuel);
  EXPECT_EQ(apres.NumeroDiscipline, avant.NumeroDiscipline);
  EXPECT_EQ(apres.NumeroPonderation, avant.NumeroPonderation);
  EXPECT_EQ(apres.ModaliteDElection, avant.ModaliteDElection);
  EXPECT_EQ(apres.NumeroMatiere, avant.NumeroMatiere);
  EXPECT_TRUE(apres.DureeClasse == Heures(1));
  const TypeServicePrevisionnel suit = S(automatique);
  EXPECT_EQ(suit.NumeroDiscipline, AutreDiscipline);
  EXPECT_EQ(suit.NumeroPonderation, ponderation);
  EXPECT_EQ(suit.ModaliteDElection, static_cast<TypeModaliteDElection>(1));
  EXPECT_EQ(suit.NumeroMatiere, AutreMatiere);
  EXPECT_TRUE(suit.DureeClasse == Heures(4));
}

TEST_F(ServicePrevisionnel, EffectifCalculeTransmisAuxFils) {
  const uint32_t relation = CreerLigne<TypeRelationMatiereMEF>(*Base().XiRelationMatiereMEF(), [this](TypeRelationMatiereMEF& R) {
    R.NumeroMatiere = Matiere;
    R.NumeroMEF = MEF;
    R.Effectif = 25;
  });
  const uint32_t pere = Pere(Heures(2), Heures(1));
  LigneBrute(*Base().XiRelationServicePrevisionnelMatiereMEF(),
             TypeRelationServicePrevisionnelMatiereMEF{0, pere, relation});
  Service->CreerFilsDePere(pere, false);
  uint32_t manuel = 0;
  Service->CreerFilsEnGroupe(pere, Heures(1), 3, gdpReduite, true, manuel);
  Service->ModifierEffectif(pere, 7);
  for (const uint32_t n : Fils(pere)) EXPECT_EQ(S(n).Effectif, 7u) << n;
  Service->ModifierEffectif(pere, TServiceServicePrevisionnel::cEffectifACalculer);
  EXPECT_EQ(S(pere).Effectif, 20u);
  // Each son, the manual one too, computes its own from the top service.
  for (const uint32_t n : Fils(pere)) EXPECT_EQ(S(n).Effectif, 20u) << n;
}

// ---- Alignments

TEST_F(ServicePrevisionnel, DetacherLeSeulServiceDUnAlignementNeChangeQueSaMatiereEtSaCouleur) {
  const uint32_t pere = Pere(Heures(2));
  Service->CreerFilsDePere(pere, false);
  const uint32_t fils = Fils(pere)[0];
  const std::string avant = Etat();
  const uint32_t alignement = Services().NumeroAlignementPrevDeService(fils);
  const size_t debut = D.Journal().size();
  Service->DetacherDAlignement(fils, false);
  EXPECT_EQ(V(D.Journal().begin() + static_cast<std::ptrdiff_t>(debut), D.Journal().end()),
            (V{"IServiceAlignementPrevisionnel.ModifierMatiere(" + std::to_string(alignement) + "," +
                   std::to_string(Matiere) + ")",
               "IServiceAlignementPrevisionnel.ModifierCouleur(" + std::to_string(alignement) + ",536870911)"}));
  EXPECT_EQ(Etat(), avant);
}

// Two sons of two classes taught together: one alignment, one subject link
// each.
TEST_F(ServicePrevisionnel, SupprimerAlignementDUnServiceParmiDeuxLuiRendUnCoursAUi) {
  const uint32_t pereA = Pere(Heures(2));
  const uint32_t pereB = Pere(Heures(2));
  // A subject of its own: one subject link per subject in an alignment.
  Changer(Services(), pereB, [this](TypeServicePrevisionnel& S) { S.NumeroMatiere = AutreMatiere; });
  Service->CreerFilsDePere(pereA, false);
  Service->CreerFilsDePere(pereB, false);
  const uint32_t a = Fils(pereA)[0];
  const uint32_t b = Fils(pereB)[0];
  const uint32_t alignementA = Services().NumeroAlignementPrevDeService(a);
  // b joins a's alignment through a subject link of its own.
  const uint32_t lienB = S(b).NumeroAlignementMatiere;
  Changer(*Base().XiAlignementMatierePrevisionnel(), lienB,
          [&](TypeAlignementMatierePrevisionnel& L) { L.NumeroAlignementPrev = alignementA; });
  ASSERT_EQ(Services().NombreServicesDAlignement(alignementA), 2);
  const size_t debut = D.Journal().size();
  Service->SupprimerAlignement(b);
  EXPECT_EQ(S(b).NumeroAlignementMatiere, 0u);
  EXPECT_EQ(Appels("IServiceCoursPrevisionnel.CreerSurModele", debut), 1u);
  EXPECT_EQ(Appels("IServiceAlignementMatierePrevisionnel.Supprimer", debut), 1u);
  EXPECT_EQ(Appels("IServiceAlignementPrevisionnel.Supprimer", debut), 0u);
  // The alignment left with one service takes its subject and no colour.
  EXPECT_EQ(D.Journal().back(),
            "IServiceAlignementPrevisionnel.ModifierCouleur(" + std::to_string(alignementA) + ",536870911)");
}

TEST_F(ServicePrevisionnel, TableauxSansSuccesCompte) {
  const uint32_t pere = Pere(Heures(2));
  Service->CreerFilsDePere(pere, false);
  const uint32_t fils = Fils(pere)[0];
  const std::vector<std::function<IPtr<IResultat>(TOpenArray<uint32_t>)>> operations{
      [&](TOpenArray<uint32_t> T) { return Service->ModifierEffectifTableau(T, 9, OOT_ContinuerSiErreurRetourSucces); },
      [&](TOpenArray<uint32_t> T) { return Service->ModifierCreationManuelleTableau(T, false, OOT_ContinuerSiErreurRetourSucces); },
      [&](TOpenArray<uint32_t> T) { return Service->ModifierDisciplineTableau(T, Discipline, OOT_ContinuerSiErreurRetourSucces); },
      [&](TOpenArray<uint32_t> T) { return Service->DetacherTableauDAlignement(T, true, OOT_ContinuerSiErreurRetourSucces); },
      [&](TOpenArray<uint32_t> T) {
        return Service->DetacherTableauDeSesRegroupements(T, TypeGenresDureePrev{gdpClasse}, OOT_ContinuerSiErreurRetourSucces);
      },
  };
  for (size_t i = 0; i < operations.size(); ++i) {
    const VN numeros{fils, 999};
    const IPtr<IResultatOperationTableau> partiel = Partiel(operations[i](TOpenArray<uint32_t>(numeros.data(), 2)));
    ASSERT_NE(partiel, nullptr) << i;
    EXPECT_EQ(partiel->NombreReussites(), 0) << i;
    // The structures' detachment checks no number: nothing to detach.
    EXPECT_EQ(Numeros(partiel->NumerosEnErreur()), i == 4 ? VN{} : VN{999}) << i;
  }
  EXPECT_EQ(S(fils).Effectif, 9u);
}

TEST_F(ServicePrevisionnel, NumerosSansLigne) {
  EXPECT_THROW(Service->Supprimer(0), EExceptionArticleInexistant);
  EXPECT_THROW(Service->Supprimer(999), EExceptionArticleInexistant);
  const uint32_t pere = Pere(Heures(2));
  EXPECT_THROW(Service->ModifierMatiere(pere, 0), EExceptionArticleInexistant);
  EXPECT_THROW(Service->ModifierPonderation(pere, 999), EExceptionArticleInexistant);
  EXPECT_THROW(Service->ModifierPere(pere, true, 999), EExceptionArticleInexistant);
  uint32_t cree = 0;
  EXPECT_THROW(Service->CreerSelonRelationMatiereMEFPourClassePrev(0, 0, false, cree), EExceptionArticleInexistant);
  Service->ModifierPonderation(pere, 0);
  EXPECT_EQ(S(pere).NumeroPonderation, 0u);
}

TEST_F(ServicePrevisionnel, MembreSupprimeRendSesFilsAuRegroupementVide) {
  const uint32_t pere = Pere(Heures(2));
  Service->CreerRegroupement(pere);
  const uint32_t membre = Fils(pere)[0];
  ASSERT_EQ(Fils(membre).size(), 1u);
  Service->Supprimer(membre);
  EXPECT_FALSE(S(pere).EstRegroupement);
  // The former grouping is a father of its own sons again.
  const VN fils = Fils(pere);
  ASSERT_EQ(fils.size(), 1u);
  EXPECT_FALSE(S(fils[0]).EstPere);
  EXPECT_TRUE(S(fils[0]).DureeClasse == Heures(2));
  EXPECT_EQ(S(pere).NombreDeFils, 1u);
}

TEST_F(ServicePrevisionnel, DesactivationDuPereSurSesFilsPuisReactivation) {
  const uint32_t pere = Pere(Heures(2));
  Service->CreerFilsDePere(pere, false);
  const uint32_t fils = Fils(pere)[0];
  Service->ModifierDesactive(pere, true);
  EXPECT_TRUE(S(pere).Desactive && S(fils).Desactive);
  EXPECT_EQ(S(fils).NumeroAlignementMatiere, 0u);
  Service->ModifierDesactive(pere, false);
  EXPECT_FALSE(S(pere).Desactive || S(fils).Desactive);
  EXPECT_NE(S(fils).NumeroAlignementMatiere, 0u);
}

TEST_F(ServicePrevisionnel, StructurePartageeQuitteeParLeService) {
  const uint32_t a = Pere(Heures(2));
  const uint32_t b = Pere(Heures(2));
  TypeStructureClassePrev structure{};
  structure.GenreDuree = gdpClasse;
  const uint32_t s = LigneBrute(*Base().XiStructureClassePrev(), structure);
  const uint32_t lienA = LigneBrute(*Base().XiRelationStructureServiceClassePrev(), TypeRelationStructureServiceClassePrev{0, s, a});
  LigneBrute(*Base().XiRelationStructureServiceClassePrev(), TypeRelationStructureServiceClassePrev{0, s, b});
  const size_t debut = D.Journal().size();
  Service->DetacherDeSesRegroupements(a, TypeGenresDureePrev{gdpClasse, gdpDedoublee, gdpReduite});
  EXPECT_EQ(V(D.Journal().begin() + static_cast<std::ptrdiff_t>(debut), D.Journal().end()),
            (V{"IServiceRelationStructureServiceClassePrev.Supprimer(" + std::to_string(lienA) + ")",
               "IServiceStructureClassePrev.ModifierNombreStructures(" + std::to_string(s) + ",4294967195)",
               "IServiceStructureClassePrev.CreerDeServicePrevPourGenresDuree(" + std::to_string(a) + ",[0])"}));
}

TEST_F(ServicePrevisionnel, CreationDUnLienMatiereMEFPourUneClasse) {
  const uint32_t relation = CreerLigne<TypeRelationMatiereMEF>(*Base().XiRelationMatiereMEF(), [this](TypeRelationMatiereMEF& R) {
    R.NumeroMatiere = Matiere;
    R.NumeroMEF = MEF;
    R.NumeroDiscipline = Discipline;
    R.NumeroPonderation = Ponderation;
    R.Effectif = 25;
    R.DureeClasseEtablissement = Heures(2);
    // No establishment split duration: the link's own one serves.
    R.DureeDedoublee = Heures(1);
  });
  uint32_t n = 0;
  Service->CreerSelonRelationMatiereMEFPourClassePrev(relation, Classe, false, n);
  ASSERT_NE(n, 0u);
  const TypeServicePrevisionnel pere = S(n);
  EXPECT_TRUE(pere.EstPere);
  EXPECT_EQ(pere.NumeroServicePere, n);
  EXPECT_TRUE(pere.DureeClasse == Heures(2) && pere.DureeDedoublee == Heures(1));
  EXPECT_EQ(pere.NumeroDiscipline, Discipline);
  EXPECT_EQ(pere.Effectif, 20u);
  ASSERT_EQ(Fils(n).size(), 2u);
  for (const uint32_t f : Fils(n)) EXPECT_EQ(S(f).Effectif, 20u);
  EXPECT_EQ(D.Journal().front(), "IServiceRelationServicePrevisionnelMatiereMEF.Creer(" + std::to_string(n) + "," +
                                     std::to_string(relation) + ")");
  EXPECT_EQ(D.Journal().back(), "IServiceStructureClassePrev.CreerDeServicePrevPourGenresDuree(" + std::to_string(n) +
                                    ",[0,1,2])");

  // Deactivated on request: no son, no structure.
  const size_t debut = D.Journal().size();
  Service->CreerSelonRelationMatiereMEFPourClassePrev(relation, Classe, true, n);
  EXPECT_TRUE(S(n).Desactive);
  EXPECT_TRUE(Fils(n).empty());
  EXPECT_EQ(D.Journal().size() - debut, 1u);
}

TEST_F(ServicePrevisionnel, DetacherDUnAlignementPartage) {
  for (const bool conserver : {false, true}) {
    const uint32_t pereA = Pere(Heures(2));
    const uint32_t pereB = Pere(Heures(2));
    Service->CreerFilsDePere(pereA, false);
    Service->CreerFilsDePere(pereB, false);
    const uint32_t a = Fils(pereA)[0];
    const uint32_t b = Fils(pereB)[0];
    const uint32_t alignementA = Services().NumeroAlignementPrevDeService(a);
    // b shares a's subject link.
    const uint32_t lienA = S(a).NumeroAlignementMatiere;
    Changer(Services(), b, [&](TypeServicePrevisionnel& S) { S.NumeroAlignementMatiere = lienA; });
    const size_t debut = D.Journal().size();
    Service->DetacherDAlignement(b, conserver);
    EXPECT_NE(S(b).NumeroAlignementMatiere, lienA) << conserver;
    EXPECT_NE(Services().NumeroAlignementPrevDeService(b), alignementA) << conserver;
    EXPECT_EQ(Appels("IServiceAlignementPrevisionnel.Creer", debut), 1u);
    EXPECT_EQ(Appels("IServiceAlignementMatierePrevisionnel.Creer", debut), 1u);
    EXPECT_EQ(Appels("IServiceCoursPrevisionnel.CreerSurModele", debut), 1u);
    EXPECT_EQ(Appels("IServiceCoursPrevisionnel.ModifierNiveau", debut), 1u);
    // Without keeping the teachers, one fresh entry; keeping them, none of
    // the former link had an entry in the base to copy.
    EXPECT_EQ(Appels("IServiceProfesseurPrevisionnel.Creer", debut), conserver ? 0u : 1u) << conserver;
  }
}

TEST_F(ServicePrevisionnel, PereSansDisciplinePrendCelleDUnServiceDeLaMemeMatiere) {
  // Another class of the MEF already teaches the subject, in the other
  // discipline.
  const uint32_t autreClasse = CreerLigne<TypeClassePrev>(*Base().XiClassePrev(), [this](TypeClassePrev& C) {
    C.Nom = u"2B";
    C.NumeroNiveau = Niveau;
  });
  CreerLigne<TypeRelationClassePrevMEF>(*Base().XiRelationClassePrevMEF(), [&](TypeRelationClassePrevMEF& L) {
    L.NumeroClassePrev = autreClasse;
    L.NumeroMEF = MEF;
  });
  const uint32_t existant = Pere(Heures(1));
  Changer(Services(), existant, [&](TypeServicePrevisionnel& S) {
    S.NumeroClassePrev = autreClasse;
    S.NumeroDiscipline = AutreDiscipline;
  });
  const uint32_t relation = CreerLigne<TypeRelationMatiereMEF>(*Base().XiRelationMatiereMEF(), [this](TypeRelationMatiereMEF& R) {
    R.NumeroMatiere = Matiere;
    R.NumeroMEF = MEF;
    R.Effectif = 25;
    R.DureeClasseEtablissement = Heures(2);
  });
  Changer(*Base().XiRelationMatiereMEF(), relation, [](TypeRelationMatiereMEF& R) { R.NumeroDiscipline = 0; });
  Service->CreerSelonRelationClassePrevMEF(LienClasse, relation);
  uint32_t cree = 0;
  for (const uint32_t n : Services().NumerosServicesDeClassePrevParMatiere(Classe, true).VersTableau()) cree = n;
  ASSERT_NE(cree, 0u);
  EXPECT_EQ(S(cree).NumeroDiscipline, AutreDiscipline);
  // The sons follow the father's new discipline.
  for (const uint32_t f : Fils(cree)) EXPECT_EQ(S(f).NumeroDiscipline, AutreDiscipline);
}

// ---- Creation from a class's MEF, reuse of a father

// A root link of the MEF, whole class 2 hours, weighted and with the
// discipline; AModifier's changes.
uint32_t LienDuMEF(TBaseXiTrv& ABase, uint32_t AMatiere, uint32_t AMEF, uint32_t APonderation, uint32_t ADiscipline,
                   const std::function<void(TypeRelationMatiereMEF&)>& AModifier = {}) {
  const uint32_t n = CreerLigne<TypeRelationMatiereMEF>(*ABase.XiRelationMatiereMEF(), [&](TypeRelationMatiereMEF& R) {
    R.NumeroMatiere = AMatiere;
    R.NumeroMEF = AMEF;
    R.NumeroDiscipline = ADiscipline;
    R.NumeroPonderation = APonderation;
    R.Effectif = 25;
    R.DureeClasseEtablissement = Heures(2);
    if (AModifier) AModifier(R);
  });
  EXPECT_NE(n, 0u);
  return n;
}

TEST_F(ServicePrevisionnel, CreerDeMEFPourClassePrevUnPereParLienActifDuMEF) {
  const uint32_t maths = LienDuMEF(Base(), Matiere, MEF, Ponderation, Discipline);
  // A deactivated link gives no service.
  LienDuMEF(Base(), AutreMatiere, MEF, Ponderation, Discipline, [](TypeRelationMatiereMEF& R) { R.Desactivee = true; });
  Service->CreerDeMEFPourClassePrev(MEF, Classe);
  const TDynArray<uint32_t> peres = Services().NumerosServicesDeClassePrevParMatiere(Classe, true).VersTableau();
  VN racines;
  for (const uint32_t n : peres)
    if (S(n).EstPere) racines.push_back(n);
  ASSERT_EQ(racines.size(), 1u);
  const TypeServicePrevisionnel pere = S(racines[0]);
  EXPECT_EQ(pere.NumeroMatiere, Matiere);
  EXPECT_EQ(pere.NumeroServicePere, racines[0]);
  EXPECT_FALSE(pere.Desactive);
  EXPECT_EQ(Fils(racines[0]).size(), 1u);
  EXPECT_EQ(Numeros(Base().XiRelationServicePrevisionnelMatiereMEF()->NumerosServicesDeRelationMatiereMEF(maths).VersTableau()),
            VN{racines[0]});

  // A class that does not receive the MEF, and no MEF or class: nothing.
  const uint32_t autreClasse = CreerLigne<TypeClassePrev>(*Base().XiClassePrev(), [this](TypeClassePrev& C) {
    C.Nom = u"2B";
    C.NumeroNiveau = Niveau;
  });
  const std::string avant = Etat();
  const size_t appels = D.Journal().size();
  Service->CreerDeMEFPourClassePrev(MEF, autreClasse);
  Service->CreerDeMEFPourClassePrev(0, 0);
  EXPECT_EQ(Etat(), avant);
  EXPECT_EQ(D.Journal().size(), appels);
  EXPECT_THROW(Service->CreerDeMEFPourClassePrev(999, Classe), EExceptionArticleInexistant);
  EXPECT_THROW(Service->CreerDeMEFPourClassePrev(MEF, 999), EExceptionArticleInexistant);
}

// A father of the class with the link's values is reused when it is linked
// to the link (or, when all its sons are automatic, to a link of another
// MEF with the same values) and has a forecast course, its own or a son's;
// otherwise a father is made.
TEST_F(ServicePrevisionnel, CreerSelonRelationClassePrevMEFReutiliseUnPereQuiConvient) {
  const uint32_t relation = LienDuMEF(Base(), Matiere, MEF, Ponderation, Discipline);
  const uint32_t autreMEF = CreerLigne<TypeMEF>(*Base().XiMEF(), [this](TypeMEF& M) {
    M.Code = u"2GT-B";
    M.NumeroNiveau = Niveau;
  });
  const uint32_t relationAutreMEF = LienDuMEF(Base(), Matiere, autreMEF, Ponderation, Discipline);
  struct Cas {
    const char* nom;
    bool memeMEF, avecCours, filsManuel;
    // A son made automatically, with its course or without.
    bool filsAuto, coursDuFils;
    bool reutilise;
  };
  const Cas cas[] = {
      {"lie au lien", true, true, false, false, false, true},
      {"lie au lien, un fils manuel", true, true, true, false, false, true},
      {"lie a un autre MEF", false, true, false, false, false, true},
      {"lie a un autre MEF, un fils manuel", false, true, true, false, false, false},
      {"sans cours", false, false, false, false, false, false},
      // A father's course is its sons': one whose son has a course is
      // reused, one whose son has none is not.
      {"fils avec cours, lie au lien", true, false, false, true, true, true},
      {"fils avec cours, lie a un autre MEF", false, false, false, true, true, true},
      {"fils sans cours", false, false, false, true, false, false},
  };
  int32_t rang = 0;
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.nom);
    const uint32_t classe = CreerLigne<TypeClassePrev>(*Base().XiClassePrev(), [&](TypeClassePrev& C) {
      C.Nom = u"R" + Chaine(1, static_cast<char16_t>(u'0' + ++rang));
      C.NumeroNiveau = Niveau;
    });
    const uint32_t lienClasse = CreerLigne<TypeRelationClassePrevMEF>(
        *Base().XiRelationClassePrevMEF(), [&](TypeRelationClassePrevMEF& L) {
          L.NumeroClassePrev = classe;
          L.NumeroMEF = MEF;
          L.Effectif = 20;
        });
    const uint32_t pere = Pere(Heures(2));
    Changer(Services(), pere, [&](TypeServicePrevisionnel& S) {
      S.NumeroClassePrev = classe;
      S.NumeroPonderation = Ponderation;
    });
    LigneBrute(*Base().XiRelationServicePrevisionnelMatiereMEF(),
               TypeRelationServicePrevisionnelMatiereMEF{0, pere, c.memeMEF ? relation : relationAutreMEF});
    if (c.avecCours) {
      TypeCoursPrevisionnel cours{};
      cours.NumeroServicePrev = pere;
      cours.NumeroNiveau = Niveau;
      LigneBrute(*Base().XiCoursPrevisionnel(), cours);
    }
    if (c.filsManuel) {
      uint32_t manuel = 0;
      Service->CreerFilsEnGroupe(pere, Heures(2), 20, gdpClasse, true, manuel);
    }
    if (c.filsAuto) {
      uint32_t fils = 0;
      Service->CreerFilsEnGroupe(pere, Heures(2), 20, gdpClasse, false, fils);
      const uint32_t cours = Base().RequetesPrevisionnels()->CoursPrevisionnelDuService(fils);
      ASSERT_NE(cours, 0u);
      if (!c.coursDuFils) ASSERT_TRUE(Base().XiCoursPrevisionnel()->Supprimer(cours));
    }
    const size_t services = Services().NbArticles();

    Service->CreerSelonRelationClassePrevMEF(lienClasse, relation);
    VN lies;
    for (const uint32_t n :
         Base().XiRelationServicePrevisionnelMatiereMEF()->NumerosServicesDeRelationMatiereMEF(relation).VersTableau())
      if (S(n).NumeroClassePrev == classe) lies.push_back(n);
    ASSERT_EQ(lies.size(), 1u);
    EXPECT_EQ(lies[0] == pere, c.reutilise);
    // A reused father makes nothing; another father comes with its son.
    EXPECT_EQ(Services().NbArticles(), services + (c.reutilise ? 0 : 2));
    if (!c.reutilise) EXPECT_TRUE(S(lies[0]).EstPere && !S(lies[0]).Desactive);
  }
}

// ---- The three durations at once

TEST_F(ServicePrevisionnel, ActualisationDureeDesTroisGenres) {
  const auto n = [](uint32_t A) { return std::to_string(A); };
  struct Cas {
    const char* nom;
    double classe, dedoublee, reduite;
    // The class structures' calls, after the course's.
    V structures;
  };
  const uint32_t pere = Pere(Heures(2), Heures(1));
  const Cas cas[] = {
      {"inchangees", 2, 1, 0, {}},
      // The split class gone, the reduced groups come.
      {"trois genres", 3, 0, 0.5,
       {"IServiceStructureClassePrev.SupprimerDeServicePrevPourGenresDuree(" + n(pere) + ",[1])",
        "IServiceStructureClassePrev.CreerDeServicePrevPourGenresDuree(" + n(pere) + ",[2])"}},
      // Back: the split class comes (before the reduced groups go).
      {"retour", 3, 1, 0,
       {"IServiceStructureClassePrev.CreerDeServicePrevPourGenresDuree(" + n(pere) + ",[1])",
        "IServiceStructureClassePrev.SupprimerDeServicePrevPourGenresDuree(" + n(pere) + ",[2])"}},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.nom);
    const size_t debut = D.Journal().size();
    const std::string avant = Etat();
    Service->ActualisationDuree(pere, Heures(c.classe), Heures(c.dedoublee), Heures(c.reduite));
    const TypeServicePrevisionnel apres = S(pere);
    EXPECT_TRUE(apres.DureeClasse == Heures(c.classe));
    EXPECT_TRUE(apres.DureeDedoublee == Heures(c.dedoublee));
    EXPECT_TRUE(apres.DureeReduite == Heures(c.reduite));
    V structures;
    for (size_t i = debut; i < D.Journal().size(); ++i)
      if (D.Journal()[i].rfind("IServiceStructureClassePrev.", 0) == 0) structures.push_back(D.Journal()[i]);
    EXPECT_EQ(structures, c.structures);
    if (c.structures.empty()) {
      EXPECT_EQ(D.Journal().size(), debut);
      EXPECT_EQ(Etat(), avant);
    }
  }
  // A father's teaching runs through its sons' courses: it gets none of its
  // own.
  EXPECT_EQ(Appels("IServiceCoursPrevisionnel.CreerPourService"), 0u);
  EXPECT_EQ(Base().RequetesPrevisionnels()->CoursPrevisionnelDuService(pere), 0u);
}

// A son's course is composed anew from its three durations.
TEST_F(ServicePrevisionnel, ActualisationDureeDUnFilsRecomposeSonCours) {
  const uint32_t pere = Pere(Heures(2));
  Service->CreerFilsDePere(pere, false);
  const uint32_t fils = Fils(pere)[0];
  const uint32_t cours = Base().RequetesPrevisionnels()->CoursPrevisionnelDuService(fils);
  ASSERT_NE(cours, 0u);
  const size_t debut = D.Journal().size();
  Service->ActualisationDuree(fils, Heures(1), Heures(0.5), Heures(0.25));
  EXPECT_TRUE(S(fils).DureeClasse == Heures(1) && S(fils).DureeDedoublee == Heures(0.5) &&
              S(fils).DureeReduite == Heures(0.25));
  const TypeDuree un = Heures(1), demi = Heures(0.5), quart = Heures(0.25);
  const auto duree = [](const TypeDuree& A) { return TDoublesServices::Valeur(&A, &TypeInfo_TypeDuree); };
  EXPECT_EQ(D.Journal()[debut], "IServiceCoursPrevisionnel.ReInitialiserSuivantDuree(" + std::to_string(cours) + "," +
                                    duree(un) + "," + duree(demi) + "," + duree(quart) + ")");
  // A son enters no class structure.
  EXPECT_EQ(Appels("IServiceStructureClassePrev.CreerDeServicePrevPourGenresDuree", debut), 0u);
}

// ---- Teacher entries and class structures that follow a change

// The teacher entries of a son's subject link take its course's duration
// when its weighting changes, its father's change included; a service
// without subject link has none to refresh.
TEST_F(ServicePrevisionnel, PonderationReinitialiseLesDureesDesProfesseursDuFils) {
  const uint32_t pere = Pere(Heures(2));
  Service->CreerFilsDePere(pere, false);
  const uint32_t fils = Fils(pere)[0];
  const uint32_t lien = S(fils).NumeroAlignementMatiere;
  ASSERT_NE(lien, 0u);
  VN professeurs;
  for (int32_t i = 0; i < 2; ++i) {
    TypeProfesseurPrevisionnel professeur{};
    professeur.NumeroAlignementMatiere = lien;
    professeurs.push_back(LigneBrute(*Base().XiProfesseurPrevisionnel(), professeur));
  }
  const uint32_t cours = Base().RequetesPrevisionnels()->CoursPrevisionnelDuService(fils);
  TypeDuree duree;
  Base().RequetesPrevisionnels()->DureeCoursPrevisionnel(cours, false, duree);
  const std::string attendu = "IServiceProfesseurPrevisionnel.InitialiserDureeTableau([" +
                              std::to_string(professeurs[0]) + "," + std::to_string(professeurs[1]) + "]," +
                              TDoublesServices::Valeur(&duree, &TypeInfo_TypeDuree) + ",0)";
  const uint32_t ponderation = CreerLigne<TypePonderation>(*Base().XiPonderation(), [](TypePonderation& P) {
    P.Numerateur = 2;
    P.Denominateur = 1;
  });
  struct Cas {
    const char* nom;
    uint32_t service;
    size_t appels;
  };
  const Cas cas[] = {{"le fils", fils, 1}, {"le pere, par son fils", pere, 1}, {"un pere sans fils", Pere(Heures(1)), 0}};
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.nom);
    const size_t debut = D.Journal().size();
    Service->ModifierPonderation(c.service, c.service == fils ? ponderation : Ponderation);
    EXPECT_EQ(static_cast<size_t>(std::count(D.Journal().begin() + static_cast<std::ptrdiff_t>(debut),
                                             D.Journal().end(), attendu)),
              c.appels);
    EXPECT_EQ(Appels("IServiceProfesseurPrevisionnel.InitialiserDureeTableau", debut), c.appels);
  }
  EXPECT_EQ(S(fils).NumeroPonderation, Ponderation);
}

// A father's class structures take its new discipline first, in one call;
// a son (without structures) and a father without structures call nothing.
TEST_F(ServicePrevisionnel, DisciplineDuPerePorteeSurSesStructures) {
  const uint32_t pere = Pere(Heures(2), Heures(1));
  Service->CreerFilsDePere(pere, false);
  VN structures;
  for (const TypeGenreDureePrev genre : {gdpClasse, gdpDedoublee}) {
    TypeStructureClassePrev structure{};
    structure.GenreDuree = genre;
    structure.NumeroDiscipline = Discipline;
    structures.push_back(LigneBrute(*Base().XiStructureClassePrev(), structure));
    LigneBrute(*Base().XiRelationStructureServiceClassePrev(),
               TypeRelationStructureServiceClassePrev{0, structures.back(), pere});
  }
  const size_t debut = D.Journal().size();
  Service->ModifierDiscipline(pere, AutreDiscipline);
  EXPECT_EQ(V(D.Journal().begin() + static_cast<std::ptrdiff_t>(debut), D.Journal().end()),
            (V{"IServiceStructureClassePrev.ModifierDisciplineTableau([" + std::to_string(structures[0]) + "," +
               std::to_string(structures[1]) + "]," + std::to_string(AutreDiscipline) + ",0)"}));
  EXPECT_EQ(S(pere).NumeroDiscipline, AutreDiscipline);
  for (const uint32_t f : Fils(pere)) EXPECT_EQ(S(f).NumeroDiscipline, AutreDiscipline);

  const size_t ensuite = D.Journal().size();
  Service->ModifierDiscipline(Fils(pere)[0], Discipline);
  Service->ModifierDiscipline(Pere(Heures(1)), Discipline);
  EXPECT_EQ(Appels("IServiceStructureClassePrev.ModifierDisciplineTableau", ensuite), 0u);

  // Refused there: the father and its sons keep their discipline.
  const std::string avant = Etat();
  Agir("IServiceStructureClassePrev.ModifierDisciplineTableau", [](void* const*) { throw Exception(u"refusé"); });
  EXPECT_EQ(MessageDe([&] { Service->ModifierDiscipline(pere, Discipline); }), u"refusé");
  EXPECT_EQ(Etat(), avant);
}

// ---- The teacher entries of a detached service

TEST_F(ServicePrevisionnel, DetacherDAlignementEtSesProfesseurs) {
  struct Cas {
    const char* nom;
    bool conserver;
    int32_t professeurs;  // on the shared subject link
    size_t copies, supprimes, crees;
  };
  const Cas cas[] = {
      {"conserves, deux a copier", true, 2, 2, 0, 0},
      {"conserves, aucun", true, 0, 0, 0, 0},
      {"non conserves", false, 2, 0, 0, 1},
  };
  // The new course is made with a row, so that it has a duration.
  Agir("IServiceCoursPrevisionnel.CreerSurModele", [this](void* const* A) {
    ArgumentService<uint32_t>(A, 1) =
        LigneBrute(*Base().XiCoursPrevisionnel(), ArgumentService<TypeCoursPrevisionnel>(A, 0));
  });
  std::vector<TypeProfesseurPrevisionnel> copies;
  Agir("IServiceProfesseurPrevisionnel.CreerSurModele",
       [&](void* const* A) { copies.push_back(ArgumentService<TypeProfesseurPrevisionnel>(A, 0)); });
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.nom);
    copies.clear();
    const uint32_t pereA = Pere(Heures(2));
    const uint32_t pereB = Pere(Heures(2));
    Service->CreerFilsDePere(pereA, false);
    Service->CreerFilsDePere(pereB, false);
    const uint32_t a = Fils(pereA)[0];
    const uint32_t b = Fils(pereB)[0];
    const uint32_t lienA = S(a).NumeroAlignementMatiere;
    Changer(Services(), b, [&](TypeServicePrevisionnel& S) { S.NumeroAlignementMatiere = lienA; });
    VN professeurs;
    for (int32_t i = 0; i < c.professeurs; ++i) {
      TypeProfesseurPrevisionnel professeur{};
      professeur.NumeroAlignementMatiere = lienA;
      professeur.NumeroDiscipline = Discipline;
      professeur.Duree = Heures(9);
      professeurs.push_back(LigneBrute(*Base().XiProfesseurPrevisionnel(), professeur));
    }
    const size_t debut = D.Journal().size();
    Service->DetacherDAlignement(b, c.conserver);
    const uint32_t nouveauLien = S(b).NumeroAlignementMatiere;
    ASSERT_NE(nouveauLien, lienA);
    ASSERT_EQ(copies.size(), c.copies);
    const uint32_t cours = Base().RequetesPrevisionnels()->CoursPrevisionnelDuService(b);
    ASSERT_NE(cours, 0u);
    TypeDuree duree;
    Base().RequetesPrevisionnels()->DureeCoursPrevisionnel(cours, false, duree);
    // Each copy: the entry on the new subject link, of the new course's
    // duration, its other values kept.
    for (const TypeProfesseurPrevisionnel& copie : copies) {
      EXPECT_EQ(copie.NumeroAlignementMatiere, nouveauLien);
      EXPECT_TRUE(copie.Duree == duree);
      EXPECT_EQ(copie.NumeroDiscipline, Discipline);
    }
    EXPECT_EQ(Appels("IServiceProfesseurPrevisionnel.SupprimerTableau", debut), c.supprimes);
    EXPECT_EQ(Appels("IServiceProfesseurPrevisionnel.Creer", debut), c.crees);
    // The former entries stay on the former link.
    for (const uint32_t p : professeurs)
      EXPECT_EQ(Lire(*Base().XiProfesseurPrevisionnel(), p).NumeroAlignementMatiere, lienA);
  }
}

}  // namespace ServicesServicePrevisionnelTest
