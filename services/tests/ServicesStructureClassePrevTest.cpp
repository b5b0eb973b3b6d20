// The class structures of the forecast: creation from a forecast service's
// durations, deletion per kind, grouping and ungrouping with the alignments
// of the services concerned. The structure links, the forecast services and
// the alignments are recording doubles; the links' double changes the link
// table as the link service does, since the structure service reads it back.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "base/BaseXiTrv.h"
#include "datacore/ExceptionsXi.h"
#include "foundation/Duree.h"
#include "foundation/ExceptionResultat.h"
#include "link/ResultatsServices.h"
#include "platform/Exceptions.h"
#include "platform/Texte.h"
#include "queries/Requetes_Previsionnels.h"
#include "services/forecast/ImplServiceTrv_StructureClassePrev.h"
#include "services/interfaces/DeclarationsServices.h"
#include "services/interfaces/ServiceTrv_AlignementPrevisionnel.h"
#include "services/interfaces/ServiceTrv_RelationStructureServiceClassePrev.h"
#include "services/interfaces/ServiceTrv_ServicePrevisionnel.h"
#include "services/interfaces/ServiceTrv_StructureClassePrev.h"
#include "services/interfaces/TypesServices.h"
#include "services/tests/CalendriersEssai.h"
#include "services/tests/LignesEssai.h"
#include "services/tests/ResultatsServicesEssai.h"
#include "tables/structure/TableTrv_Discipline.h"
#include "tables/structure/TableTrv_Niveau.h"
#include "tables/forecast/TableTrv_AlignementMatierePrevisionnel.h"
#include "tables/forecast/TableTrv_AlignementPrevisionnel.h"
#include "tables/forecast/TableTrv_ClassePrev.h"
#include "tables/forecast/TableTrv_RelationServicesPrevisionnels.h"
#include "tables/forecast/TableTrv_RelationStructureServiceClassePrev.h"
#include "tables/forecast/TableTrv_ServicePrevisionnel.h"
#include "tables/forecast/TableTrv_StructureClassePrev.h"

namespace ServicesStructureClassePrevTest {

using CalendriersEssai::N;
using DoublesServicesEssai::Tableau;
using LignesEssai::LigneBrute;
using LignesEssai::Lire;
using ResultatsServicesEssai::Partiel;
using V = std::vector<std::string>;
using VN = std::vector<uint32_t>;

constexpr uint32_t cACalculer = 4294967195u;

const TypeDuree cHeure = TypeDuree::DepuisReel(1.0 / 24);

VN Vecteur(const TypeListeCardinal& AListe) {
  VN numeros;
  for (int32_t i = 0; i < AListe.Count(); ++i) numeros.push_back(AListe.Element(i));
  return numeros;
}

class StructuresClassePrev : public ::testing::Test, public TCalendriersEssai {
 protected:
  void SetUp() override {
    DeclarerServicesInterfaces();
    for (const TDescriptionService* description :
         {&DescriptionServiceRelationStructureServiceClassePrev, &DescriptionServiceServicePrevisionnel,
          &DescriptionServiceAlignementPrevisionnel})
      Simuler(*description);
    Agir("IServiceRelationStructureServiceClassePrev.Creer", [this](void* const* A) {
      ArgumentService<uint32_t>(A, 2) = Lier(ArgumentService<uint32_t>(A, 0), ArgumentService<uint32_t>(A, 1));
    });
    Agir("IServiceRelationStructureServiceClassePrev.Supprimer",
         [this](void* const* A) { ASSERT_TRUE(Liens().Supprimer(ArgumentService<uint32_t>(A, 0))); });
    Agir("IServiceRelationStructureServiceClassePrev.SupprimerTableau", [this](void* const* A) {
      for (const uint32_t lien : Tableau(A, 1)) ASSERT_TRUE(Liens().Supprimer(lien));
    });
    CreerService<TServiceStructureClassePrev>(B.Liste(), &B.Base(), B.NetBase());
    Structures = ServicesInvocables::Service<IServiceStructureClassePrev>(B.Liste());
    Discipline = LigneBrute(*Base().XiDiscipline(), TypeDiscipline{});
    Niveau = LigneBrute(*Base().XiNiveau(), TypeNiveau{});
    TypeClassePrev classe{};
    classe.NumeroNiveau = Niveau;
    Classe = LigneBrute(*Base().XiClassePrev(), classe);
  }
  void TearDown() override { Structures.reset(); }

  TXiStructureClassePrev& Table() const { return *Base().XiStructureClassePrev(); }
  TXiRelationStructureServiceClassePrev& Liens() const { return *Base().XiRelationStructureServiceClassePrev(); }

  uint32_t Lier(uint32_t AStructure, uint32_t AService) {
    TypeRelationStructureServiceClassePrev lien{};
    lien.NumeroStructure = AStructure;
    lien.NumeroService = AService;
    return LigneBrute(Liens(), lien);
  }

  // A forecast service of the class with a whole-class hour, then the
  // changes asked.
  uint32_t ServicePrev(const std::function<void(TypeServicePrevisionnel&)>& AModifier = {}) {
    TypeServicePrevisionnel service{};
    service.NumeroDiscipline = Discipline;
    service.NumeroClassePrev = Classe;
    service.DureeClasse = cHeure;
    if (AModifier) AModifier(service);
    const uint32_t numero = LigneBrute(*Base().XiServicePrevisionnel(), service);
    EXPECT_NE(numero, 0u);
    return numero;
  }
  // A son of the service, aligned in a forecast alignment of its own when
  // AAligne.
  uint32_t Fils(uint32_t APere, bool AAligne, bool AManuel = false) {
    uint32_t alignementMatiere = 0;
    if (AAligne) {
      const uint32_t alignement = LigneBrute(*Base().XiAlignementPrevisionnel(), TypeAlignementPrevisionnel{});
      TypeAlignementMatierePrevisionnel ligne{};
      ligne.NumeroAlignementPrev = alignement;
      alignementMatiere = LigneBrute(*Base().XiAlignementMatierePrevisionnel(), ligne);
      Alignements.push_back(alignement);
    }
    const uint32_t fils = ServicePrev([&](TypeServicePrevisionnel& S) {
      S.NumeroAlignementMatiere = alignementMatiere;
      S.CreationManuelle = AManuel;
    });
    TypeRelationServicesPrevisionnels relation{};
    relation.NumeroServicePere = APere;
    relation.NumeroServiceFils = fils;
    EXPECT_NE(LigneBrute(*Base().XiRelationServicesPrevisionnels(), relation), 0u);
    return fils;
  }
  // A structure of the kind tied to the services.
  uint32_t StructureDe(const VN& AServices, TypeGenreDureePrev AGenre = gdpClasse) {
    TypeStructureClassePrev structure{};
    structure.NumeroDiscipline = Discipline;
    structure.GenreDuree = AGenre;
    structure.NombreStructures = 1;
    const uint32_t numero = LigneBrute(Table(), structure);
    for (const uint32_t service : AServices) Lier(numero, service);
    return numero;
  }
  VN ServicesDe(uint32_t AStructure) const { return Vecteur(Liens().NumerosServicesDeStructure(AStructure)); }
  VN StructuresDe(uint32_t AService) const { return Vecteur(Liens().NumerosStructuresDeService(AService)); }
  std::string Etat() const { return TBaseServicesEssai::Etat({&Table(), &Liens(), Base().XiServicePrevisionnel()}); }
  std::vector<std::string> Journal() const { return D.Journal(); }

  IPtr<IServiceStructureClassePrev> Structures;
  uint32_t Discipline = 0;
  uint32_t Niveau = 0;
  uint32_t Classe = 0;
  VN Alignements;
};

// ---- Creation and plain changes

TEST_F(StructuresClassePrev, CreerDonneDeuxGroupesAUneClasseDedoublee) {
  struct Cas {
    TypeGenreDureePrev Genre;
    uint32_t Demandes;
    uint32_t Attendus;
  };
  for (const Cas& c :
       {Cas{gdpDedoublee, 5, 2}, Cas{gdpClasse, 5, 5}, Cas{gdpReduite, 3, 3}, Cas{gdpDedoublee, cACalculer, 2}}) {
    uint32_t n = 0;
    Structures->Creer(Discipline, c.Genre, c.Demandes, n);
    const TypeStructureClassePrev s = Lire(Table(), n);
    EXPECT_EQ(s.NombreStructures, c.Attendus) << static_cast<int>(c.Genre) << " " << c.Demandes;
    EXPECT_EQ(s.GenreDuree, c.Genre);
    EXPECT_EQ(s.NumeroDiscipline, Discipline);
    EXPECT_EQ(s.Effectif, -1);
  }
  uint32_t n = 0;
  EXPECT_THROW(Structures->Creer(999, gdpClasse, 1, n), Exception);
  TypeStructureClassePrev modele{0, 0, 12, gdpReduite, 7};
  Structures->CreerSurModele(modele, n);
  EXPECT_EQ(Lire(Table(), n).NombreStructures, 7u);
  EXPECT_EQ(Lire(Table(), n).Effectif, 12);
}

TEST_F(StructuresClassePrev, LesModificationsChangentUnChamp) {
  const uint32_t a = StructureDe({});
  const uint32_t b = StructureDe({});
  const uint32_t autre = LigneBrute(*Base().XiDiscipline(), TypeDiscipline{});
  Structures->ModifierEffectif(a, 30);
  Structures->ModifierNombreStructures(a, 4);
  EXPECT_EQ(Lire(Table(), a).Effectif, 30);
  EXPECT_EQ(Lire(Table(), a).NombreStructures, 4u);
  Structures->ModifierDiscipline(a, 0);
  EXPECT_EQ(Lire(Table(), a).NumeroDiscipline, 0u);
  for (const uint32_t absent : {0u, 999u}) {
    EXPECT_THROW(Structures->ModifierEffectif(absent, 1), EExceptionArticleInexistant);
    EXPECT_THROW(Structures->ModifierDiscipline(absent, autre), EExceptionArticleInexistant);
  }
  // The arrays count each success.
  EXPECT_EQ(
      Partiel(Structures->ModifierDisciplineTableau({a, 999, b}, autre, OOT_ContinuerSiErreur))->NombreReussites(), 2);
  EXPECT_EQ(Lire(Table(), a).NumeroDiscipline, autre);
  EXPECT_EQ(Lire(Table(), b).NumeroDiscipline, autre);
  EXPECT_EQ(Partiel(Structures->ModifierNombreStructuresTableau({a, b}, 3, OOT_ContinuerSiErreurRetourSucces))
                ->NombreReussites(),
            2);
  EXPECT_EQ(Lire(Table(), b).NombreStructures, 3u);
  EXPECT_FALSE(Structures->ModifierNombreStructuresTableau({a}, 6, OOT_AnnulerSiErreur));
  EXPECT_THROW(Structures->ModifierNombreStructuresTableau({999}, 6, OOT_AnnulerSiErreur), EResultat);
}

TEST_F(StructuresClassePrev, SupprimerEnleveLesLiensPuisLaStructure) {
  const uint32_t s1 = ServicePrev();
  const uint32_t s2 = ServicePrev();
  const uint32_t structure = StructureDe({s1, s2});
  const VN liens = Vecteur(Liens().NumerosRelationsDeStructure(structure));
  Structures->Supprimer(structure);
  EXPECT_FALSE(Table().ArticleExiste(structure));
  EXPECT_EQ(Liens().NbArticles(), 0u);
  EXPECT_EQ(Journal(), V{"IServiceRelationStructureServiceClassePrev.SupprimerTableau(" +
                         DoublesServicesEssai::Liste(liens) + ",0)"});
  for (const uint32_t absent : {0u, structure})
    EXPECT_THROW(Structures->Supprimer(absent), EExceptionArticleInexistant);
}

// ---- Structures of a forecast service

TEST_F(StructuresClassePrev, UnServiceActifAUneStructureParDureeNonNulle) {
  const uint32_t service = ServicePrev([](TypeServicePrevisionnel& S) { S.DureeDedoublee = cHeure; });
  Structures->CreerDeServicePrevPourGenresDuree(service, TypeGenresDureePrev{gdpClasse, gdpReduite});
  ASSERT_EQ(Table().NbArticles(), 1u);
  const VN structures = StructuresDe(service);
  ASSERT_EQ(structures.size(), 1u);
  const TypeStructureClassePrev s = Lire(Table(), structures[0]);
  EXPECT_EQ(s.GenreDuree, gdpClasse);
  EXPECT_EQ(s.NombreStructures, cACalculer);
  EXPECT_EQ(s.NumeroDiscipline, Discipline);
  EXPECT_EQ(Journal(),
            V{"IServiceRelationStructureServiceClassePrev.Creer(" + N(structures[0]) + "," + N(service) + ")"});

  // Every kind, in order: the split class gets its two groups.
  const uint32_t complet = ServicePrev([](TypeServicePrevisionnel& S) {
    S.DureeDedoublee = cHeure;
    S.DureeReduite = cHeure;
  });
  Structures->CreerDeServicePrevPourGenresDuree(complet, TypeGenresDureePrev{gdpClasse, gdpDedoublee, gdpReduite});
  const VN trois = StructuresDe(complet);
  ASSERT_EQ(trois.size(), 3u);
  EXPECT_EQ(Lire(Table(), trois[0]).GenreDuree, gdpClasse);
  EXPECT_EQ(Lire(Table(), trois[1]).GenreDuree, gdpDedoublee);
  EXPECT_EQ(Lire(Table(), trois[1]).NombreStructures, 2u);
  EXPECT_EQ(Lire(Table(), trois[2]).GenreDuree, gdpReduite);
}

TEST_F(StructuresClassePrev, RienPourUnServiceDesactiveOuSansDuree) {
  const uint32_t desactive = ServicePrev([](TypeServicePrevisionnel& S) { S.Desactive = true; });
  const uint32_t sansDuree = ServicePrev([](TypeServicePrevisionnel& S) { S.DureeClasse = TypeDuree{}; });
  for (const uint32_t service : {desactive, sansDuree})
    Structures->CreerDeServicePrevPourGenresDuree(service, TypeGenresDureePrev{gdpClasse, gdpDedoublee, gdpReduite});
  Structures->CreerDeServicePrevPourGenresDuree(ServicePrev(), TypeGenresDureePrev{});
  EXPECT_EQ(Table().NbArticles(), 0u);
  EXPECT_TRUE(Journal().empty());
  EXPECT_THROW(Structures->CreerDeServicePrevPourGenresDuree(999, TypeGenresDureePrev{gdpClasse}),
               EExceptionArticleInexistant);
  EXPECT_THROW(Structures->CreerDeServicePrevPourGenresDuree(0, TypeGenresDureePrev{gdpClasse}),
               EExceptionArticleInexistant);
}

TEST_F(StructuresClassePrev, UnLienRefuseDefaitToutesLesStructures) {
  const uint32_t service = ServicePrev([](TypeServicePrevisionnel& S) { S.DureeReduite = cHeure; });
  const std::string avant = Etat();
  D.EchouerAuAppel(2, [] { throw Exception(u"refusé"); });
  EXPECT_THROW(Structures->CreerDeServicePrevPourGenresDuree(service, TypeGenresDureePrev{gdpClasse, gdpReduite}),
               Exception);
  EXPECT_EQ(Etat(), avant);
}

TEST_F(StructuresClassePrev, SupprimerDeServiceDetacheDUnRegroupementEtSupprimeLaSienne) {
  const uint32_t s1 = ServicePrev();
  const uint32_t s2 = ServicePrev();
  const uint32_t regroupement = StructureDe({s1, s2});
  const uint32_t propre = StructureDe({s1}, gdpReduite);
  const uint32_t autreGenre = StructureDe({s1}, gdpDedoublee);
  const uint32_t lien = Liens().NumeroRelation(regroupement, s1);
  Structures->SupprimerDeServicePrevPourGenresDuree(s1, TypeGenresDureePrev{gdpClasse, gdpReduite});
  EXPECT_TRUE(Table().ArticleExiste(regroupement));
  EXPECT_EQ(ServicesDe(regroupement), VN{s2});
  EXPECT_FALSE(Table().ArticleExiste(propre));
  EXPECT_EQ(StructuresDe(s1), VN{autreGenre});
  EXPECT_EQ(Journal()[0], "IServiceRelationStructureServiceClassePrev.Supprimer(" + N(lien) + ")");
  ASSERT_EQ(Journal().size(), 2u);

  // Service 0 is accepted and has nothing; an unknown one is refused.
  Structures->SupprimerDeServicePrevPourGenresDuree(0, TypeGenresDureePrev{gdpClasse});
  EXPECT_THROW(Structures->SupprimerDeServicePrevPourGenresDuree(999, TypeGenresDureePrev{gdpClasse}),
               EExceptionArticleInexistant);
  EXPECT_EQ(Journal().size(), 2u);
}

// ---- Groupings

TEST_F(StructuresClassePrev, RegrouperRefuseCeQuiNeSeRegroupePas) {
  const uint32_t s1 = ServicePrev();
  const uint32_t s2 = ServicePrev();
  const uint32_t a = StructureDe({s1});
  const uint32_t b = StructureDe({s2});
  const uint32_t reduite = StructureDe({s2}, gdpReduite);
  const uint32_t plusLong =
      StructureDe({ServicePrev([](TypeServicePrevisionnel& S) { S.DureeClasse = cHeure + cHeure; })});
  const std::string avant = Etat();
  for (const VN& tableau : {VN{}, VN{a}, VN{a, reduite}, VN{a, plusLong}, VN{a, b, 999}}) {
    uint32_t n = 77;
    try {
      Structures->Regrouper(tableau, n);
      ADD_FAILURE() << DoublesServicesEssai::Liste(tableau);
    } catch (const EArgumentInvalide& E) {
      EXPECT_EQ(E.Message(), u"Ces besoins ne sont pas regroupables");
    }
    EXPECT_EQ(n, 77u);
  }
  EXPECT_EQ(Etat(), avant);
  EXPECT_TRUE(Journal().empty());
}

TEST_F(StructuresClassePrev, RegrouperTroisGardeLaPremiereLieeATousEtAligneLesFils) {
  const uint32_t s1 = ServicePrev();
  const uint32_t s2 = ServicePrev();
  const uint32_t s3 = ServicePrev();
  const uint32_t f1 = Fils(s1, true);
  const uint32_t f2 = Fils(s2, true);
  const uint32_t f3 = Fils(s3, true);
  Fils(s3, false, true);  // made by hand beside another son: not realigned
  const uint32_t a = StructureDe({s1});
  const uint32_t b = StructureDe({s2});
  const uint32_t c = StructureDe({s3});
  const int32_t couleur = Base().RequetesPrevisionnels()->CouleurLibrePourNiveau(Niveau);
  uint32_t n = 0;
  Structures->Regrouper({b, a, c, a}, n);
  EXPECT_EQ(n, b);
  EXPECT_EQ(Table().NbArticles(), 1u);
  EXPECT_EQ(ServicesDe(b), (VN{s1, s2, s3}));
  TypeListeCardinal restants;
  restants.Ajouter(Alignements[1]);
  restants.Ajouter(Alignements[2]);
  const uint32_t matiere = Base().RequetesPrevisionnels()->MatiereCommuneDesAlignements(restants, 1);
  const V journal = Journal();
  ASSERT_EQ(journal.size(), 6u);
  EXPECT_EQ(journal[4], "IServiceServicePrevisionnel.DetacherTableauDAlignement(" +
                            DoublesServicesEssai::Liste({f1, f2, f3}) + ",1,0)");
  EXPECT_EQ(journal[5], "IServiceAlignementPrevisionnel.RegrouperTableauAvecCible(" +
                            DoublesServicesEssai::Liste({Alignements[1], Alignements[2]}) + "," + N(Alignements[0]) +
                            "," + N(matiere) + "," + std::to_string(couleur) + ",0)");
}

TEST_F(StructuresClassePrev, UnSeulServiceARealignerNAligneRien) {
  const uint32_t s1 = ServicePrev();
  const uint32_t s2 = ServicePrev();
  Fils(s1, true, true);  // the only son counts even made by hand
  const uint32_t a = StructureDe({s1});
  const uint32_t b = StructureDe({s2});
  uint32_t n = 0;
  Structures->Regrouper({a, b}, n);
  EXPECT_EQ(ServicesDe(a), (VN{s1, s2}));
  for (const std::string& appel : Journal()) EXPECT_EQ(appel.find("Alignement"), std::string::npos) << appel;
}

TEST_F(StructuresClassePrev, SansAlignementLeRegroupementEstDefait) {
  const uint32_t s1 = ServicePrev();
  const uint32_t s2 = ServicePrev();
  Fils(s1, false);
  Fils(s2, false);
  const uint32_t a = StructureDe({s1});
  const uint32_t b = StructureDe({s2});
  const std::string avant = Etat();
  uint32_t n = 0;
  try {
    Structures->Regrouper({a, b}, n);
    ADD_FAILURE();
  } catch (const EOperationNonApplicable& E) {
    EXPECT_EQ(E.Message(), u"Alignement impossible.");
  }
  EXPECT_EQ(Etat(), avant);
}

TEST_F(StructuresClassePrev, UnAlignementRefuseDefaitLeRegroupement) {
  const uint32_t s1 = ServicePrev();
  const uint32_t s2 = ServicePrev();
  Fils(s1, true);
  Fils(s2, true);
  const uint32_t a = StructureDe({s1});
  const uint32_t b = StructureDe({s2});
  const std::string avant = Etat();
  // Supprimer's links, the new link, the detachment, then the alignment.
  D.EchouerAuAppel(4, [] { throw Exception(u"refusé"); });
  uint32_t n = 0;
  EXPECT_THROW(Structures->Regrouper({a, b}, n), Exception);
  EXPECT_EQ(Etat(), avant);
  EXPECT_EQ(Journal().back().rfind("IServiceAlignementPrevisionnel.RegrouperTableauAvecCible(", 0), 0u);
}

TEST_F(StructuresClassePrev, SupprimerLeRegroupementRendUneStructureAChaqueService) {
  const uint32_t s1 = ServicePrev([](TypeServicePrevisionnel& S) { S.DureeReduite = cHeure; });
  const uint32_t s2 = ServicePrev([](TypeServicePrevisionnel& S) { S.DureeReduite = cHeure; });
  const uint32_t s3 = ServicePrev([](TypeServicePrevisionnel& S) { S.Desactive = true; });
  const uint32_t f1 = Fils(s1, true);
  const uint32_t f2 = Fils(s2, true);
  const uint32_t regroupement = StructureDe({s1, s2, s3}, gdpReduite);
  Structures->SupprimerLeRegroupement(regroupement);
  // The grouping's number may serve again: what counts is one structure
  // per active service.
  EXPECT_EQ(Table().NbArticles(), 2u);
  EXPECT_NE(StructuresDe(s1), StructuresDe(s2));
  for (const uint32_t service : {s1, s2}) {
    const VN structures = StructuresDe(service);
    ASSERT_EQ(structures.size(), 1u) << service;
    EXPECT_EQ(Lire(Table(), structures[0]).GenreDuree, gdpReduite);
    EXPECT_EQ(Lire(Table(), structures[0]).NombreStructures, cACalculer);
  }
  EXPECT_TRUE(StructuresDe(s3).empty());
  EXPECT_EQ(Journal().back(), "IServiceServicePrevisionnel.DetacherTableauDAlignement(" +
                                  DoublesServicesEssai::Liste({f1, f2}) + ",1,0)");
}

TEST_F(StructuresClassePrev, SupprimerLeRegroupementRefuseUneStructureSimple) {
  const uint32_t seule = StructureDe({ServicePrev()});
  const std::string avant = Etat();
  for (const uint32_t structure : {seule, 0u, 999u}) {
    try {
      Structures->SupprimerLeRegroupement(structure);
      ADD_FAILURE() << structure;
    } catch (const EArgumentInvalide& E) {
      EXPECT_EQ(E.Message(), u"Ce besoin n'est pas un regroupement");
    }
  }
  EXPECT_EQ(Etat(), avant);
  EXPECT_TRUE(Journal().empty());
}

TEST_F(StructuresClassePrev, UnDetachementRefuseDefaitLeDegroupement) {
  const uint32_t s1 = ServicePrev();
  const uint32_t s2 = ServicePrev();
  const uint32_t regroupement = StructureDe({s1, s2});
  const std::string avant = Etat();
  // The links' deletion, two new links, then the detachment.
  D.EchouerAuAppel(4, [] { throw Exception(u"refusé"); });
  EXPECT_THROW(Structures->SupprimerLeRegroupement(regroupement), Exception);
  EXPECT_EQ(Etat(), avant);
}

}  // namespace ServicesStructureClassePrevTest
