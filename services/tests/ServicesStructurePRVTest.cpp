// The forecast structures' service on the subject-MEF fixture's small school
// base, real, with recording doubles of the discipline relations' and the
// subject-MEF links' services doing to the rows what those services promise.
// The creation from a subject-MEF relation (kind and duration, subject and
// sub-subject, the MEF without level), the modifiers' checks and the
// missing sub-subject's marker, the counts of classes and groups with their
// discipline relations and the undoing of a count whose relations cannot
// all follow, the deletion with its dependants, and the arrays without
// success count.
#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "base/BaseXiTrv.h"
#include "datacore/ExceptionsXi.h"
#include "foundation/ExceptionResultat.h"
#include "foundation/ResultatOperationTableau.h"
#include "platform/Exceptions.h"
#include "services/forecast/ImplServiceTrv_StructurePRV.h"
#include "services/interfaces/ServiceTrv_StructurePRV.h"
#include "services/tests/RelationsMatiereMEFEssai.h"
#include "services/tests/ResultatsServicesEssai.h"
#include "tables/structure/TableTrv_Discipline.h"
#include "tables/structure/TableTrv_MEF.h"
#include "tables/structure/TableTrv_Matiere.h"
#include "tables/structure/TableTrv_Niveau.h"
#include "tables/timetable/TableTrv_Ponderation.h"
#include "tables/forecast/TableTrv_RelationDisciplineStructurePRV.h"
#include "tables/forecast/TableTrv_RelationStructureMatiereMEF.h"
#include "tables/forecast/TableTrv_StructurePRV.h"

namespace ServicesStructurePRVTest {

using LignesEssai::Changer;
using LignesEssai::CreerLigne;
using LignesEssai::Lire;
using RelationsMatiereMEFEssai::N;
using ResultatsServicesEssai::MessageDe;
using ResultatsServicesEssai::Numeros;
using ResultatsServicesEssai::Partiel;
using V = std::vector<std::string>;
using VN = std::vector<uint32_t>;

const TypeDuree cDeuxHeures = TypeDuree{2.0 / 24};
const TypeDuree cUneHeure = TypeDuree{1.0 / 24};

class StructuresPRV : public ::testing::Test, public TRelationsMatiereMEFEssai {
 protected:
  void SetUp() override {
    Agir("IServiceRelationDisciplineStructurePRV.Creer", [this](void* const* A) {
      ArgumentService<uint32_t>(A, 4) =
          CreerLigne<TypeRelationDisciplineStructurePRV>(Disciplines(), [&](TypeRelationDisciplineStructurePRV& R) {
            R.NumeroStructure = ArgumentService<uint32_t>(A, 0);
            R.IndiceStructure = ArgumentService<uint32_t>(A, 1);
            R.NumeroDiscipline = ArgumentService<uint32_t>(A, 2);
            R.GenreStructure = ArgumentService<TypeGenreStructure>(A, 3);
          });
    });
    Agir("IServiceRelationDisciplineStructurePRV.Supprimer",
         [this](void* const* A) { ASSERT_TRUE(Disciplines().Supprimer(ArgumentService<uint32_t>(A, 0))); });
    Agir("IServiceRelationDisciplineStructurePRV.SupprimerTableau", [this](void* const* A) {
      for (const uint32_t relation : OuvertService<uint32_t>(A, 1)) ASSERT_TRUE(Disciplines().Supprimer(relation));
    });
    Agir("IServiceRelationStructureMatiereMEF.SupprimerTableau", [this](void* const* A) {
      for (const uint32_t lien : OuvertService<uint32_t>(A, 1)) ASSERT_TRUE(LiensStructures().Supprimer(lien));
    });
    Impl = CreerService<TServiceStructurePRV>(B.Liste(), &B.Base(), B.NetBase());
    S = ServicesInvocables::Service<IServiceStructurePRV>(B.Liste());
    Discipline2 = CreerLigne<TypeDiscipline>(*Base().XiDiscipline(), [](TypeDiscipline& D) { D.Nom = u"L0100"; });
    Matiere2 = CreerLigne<TypeMatiere>(*Base().XiMatiere(), [this](TypeMatiere& M) {
      M.Libelle = u"Français";
      M.Code = u"FRANC";
      M.NumeroDiscipline = Discipline;
    });
    Marquer();
  }
  void TearDown() override { S.reset(); }

  TXiStructurePRV& Structures() const { return *Base().XiStructurePRV(); }
  TXiRelationDisciplineStructurePRV& Disciplines() const { return *Base().XiRelationDisciplineStructurePRV(); }
  std::string Etat() const { return TBaseServicesEssai::Etat({&Structures(), &Disciplines(), &LiensStructures()}); }

  // Each one of its own duration: the table's key refuses two alike.
  uint32_t Structure(uint32_t ANombreClasses = 0, uint32_t ANombreGroupes = 0) {
    const uint32_t n = CreerLigne<TypeStructurePRV>(Structures(), [&](TypeStructurePRV& T) {
      T.NumeroNiveau = Niveau;
      T.NumeroMatiere = Matiere;
      T.NumeroSousMatiere = Matiere2;
      T.NumeroPonderation = Ponderation;
      T.DureeMEF = TypeDuree{++FDistinctes / 100.0};
      T.NombreClasses = ANombreClasses;
      T.NombreGroupes = ANombreGroupes;
    });
    EXPECT_NE(n, 0u);
    return n;
  }
  uint32_t RelationDiscipline(uint32_t AStructure, uint32_t AIndice, TypeGenreStructure AGenre) {
    const uint32_t n =
        CreerLigne<TypeRelationDisciplineStructurePRV>(Disciplines(), [&](TypeRelationDisciplineStructurePRV& R) {
          R.NumeroStructure = AStructure;
          R.IndiceStructure = AIndice;
          R.NumeroDiscipline = Discipline;
          R.GenreStructure = AGenre;
        });
    EXPECT_NE(n, 0u);
    return n;
  }
  VN DeGenre(uint32_t AStructure, TypeGenreStructure AGenre) const {
    TCardinalDynArray numeros;
    Disciplines().NumerosRelationsDeStructureEtGenre(AStructure, AGenre, numeros);
    return Numeros(numeros);
  }
  // (index, discipline) of each relation of the kind, by position.
  std::vector<std::pair<uint32_t, uint32_t>> IndicesEtDisciplines(uint32_t AStructure, TypeGenreStructure AGenre) {
    std::vector<std::pair<uint32_t, uint32_t>> resultat;
    for (const uint32_t n : DeGenre(AStructure, AGenre)) {
      const TypeRelationDisciplineStructurePRV r = Lire(Disciplines(), n);
      resultat.emplace_back(r.IndiceStructure, r.NumeroDiscipline);
    }
    return resultat;
  }
  // A structure linked to two subject-MEF relations, of the disciplines
  // Discipline and then Discipline2.
  uint32_t StructureLiee() {
    const uint32_t structure = Structure();
    const uint32_t r1 = Racine();
    const uint32_t r2 = Racine([this](TypeRelationMatiereMEF& R) {
      R.NumeroMatiere = Matiere2;
      R.NumeroDiscipline = Discipline2;
    });
    LienStructure(structure, r1);
    LienStructure(structure, r2);
    return structure;
  }

  IPtr<IServiceStructurePRV> S;
  TServiceStructurePRV* Impl = nullptr;  // held by the list
  uint32_t Discipline2 = 0;
  uint32_t Matiere2 = 0;

 private:
  int32_t FDistinctes = 0;
};

// ---- Creation

TEST_F(StructuresPRV, CreerEtCreerSurModeleDonnentLesChampsDemandes) {
  uint32_t cree = 0;
  S->Creer(Niveau, Matiere, Matiere2, Discipline, Ponderation, cDeuxHeures, gdpReduite,
           TypeModaliteDElection::Facultative, cree);
  ASSERT_NE(cree, 0u);
  const TypeStructurePRV t = Lire(Structures(), cree);
  EXPECT_EQ(t.NumeroNiveau, Niveau);
  EXPECT_EQ(t.NumeroMatiere, Matiere);
  EXPECT_EQ(t.NumeroSousMatiere, Matiere2);
  EXPECT_EQ(t.NumeroDiscipline, Discipline);
  EXPECT_EQ(t.NumeroPonderation, Ponderation);
  EXPECT_EQ(t.DureeMEF.FValeur, cDeuxHeures.FValeur);
  EXPECT_EQ(t.GenreDuree, gdpReduite);
  EXPECT_EQ(t.Modalite, TypeModaliteDElection::Facultative);
  EXPECT_EQ(t.NombreClasses, 0u);

  TypeStructurePRV modele = t;
  modele.NumeroSousMatiere = Matiere;
  uint32_t copie = 0;
  S->CreerSurModele(modele, copie);
  ASSERT_NE(copie, 0u);
  EXPECT_NE(copie, cree);
  EXPECT_EQ(Lire(Structures(), copie).NumeroSousMatiere, Matiere);
  // The table checks the references: a weighting of no row creates nothing.
  const std::string avant = Etat();
  EXPECT_THROW(
      S->Creer(Niveau, Matiere, Matiere, Discipline, 999, cUneHeure, gdpClasse, TypeModaliteDElection::Sans, cree),
      Exception);
  EXPECT_EQ(Etat(), avant);
}

TEST_F(StructuresPRV, CreerDeRelationMatiereMEFNEssaieQueLaDureeDuGenreDemande) {
  struct TCas {
    const char* Nom;
    TypeGenreDureePrev Demande;
    TypeDuree Classe, Dedoublee, Reduite;
    TypeDuree DureeAttendue;
    TypeGenreDureePrev GenreAttendu;
  };
  const TypeDuree zero{};
  for (const TCas& c : {
           TCas{"dédoublée sans durée dédoublée", gdpDedoublee, cDeuxHeures, zero, cUneHeure, zero, gdpClasse},
           TCas{"dédoublée", gdpDedoublee, cDeuxHeures, cUneHeure, zero, cUneHeure, gdpDedoublee},
           TCas{"classe", gdpClasse, cDeuxHeures, cUneHeure, zero, cDeuxHeures, gdpClasse},
           TCas{"réduite", gdpReduite, zero, zero, cUneHeure, cUneHeure, gdpReduite},
           TCas{"réduite sans durée réduite", gdpReduite, cDeuxHeures, cUneHeure, zero, zero, gdpClasse},
       }) {
    SCOPED_TRACE(c.Nom);
    const uint32_t relation = Racine([&](TypeRelationMatiereMEF& R) {
      R.DureeClasseEtablissement = c.Classe;
      R.DureeDedoubleeEtablissement = c.Dedoublee;
      R.DureeReduiteEtablissement = c.Reduite;
      R.NumeroDiscipline = Discipline2;
      R.ModaliteDElection = TypeModaliteDElection::Obligatoire;
    });
    uint32_t cree = 99;
    S->CreerDeRelationMatiereMEF(relation, c.Demande, cree);
    ASSERT_NE(cree, 0u);
    const TypeStructurePRV t = Lire(Structures(), cree);
    EXPECT_EQ(t.DureeMEF.FValeur, c.DureeAttendue.FValeur);
    EXPECT_EQ(t.GenreDuree, c.GenreAttendu);
    EXPECT_EQ(t.NumeroNiveau, Niveau);
    EXPECT_EQ(t.NumeroDiscipline, Discipline2);
    EXPECT_EQ(t.NumeroPonderation, Ponderation);
    EXPECT_EQ(t.Modalite, TypeModaliteDElection::Obligatoire);
    // The relation is its own mother: subject and sub-subject alike.
    EXPECT_EQ(t.NumeroMatiere, Matiere);
    EXPECT_EQ(t.NumeroSousMatiere, Matiere);
    // No link to the relation, and no other service called.
    EXPECT_EQ(LiensStructures().NbArticles(), 0u);
    EXPECT_EQ(Journal(), V{});
    ASSERT_TRUE(Structures().Supprimer(cree));
  }
}

TEST_F(StructuresPRV, CreerDeRelationMatiereMEFPrendLaMatiereDeLaMere) {
  struct TCas {
    const char* Nom;
    bool SansMere;  // NumeroRelationMere 0
  };
  for (const TCas& c : {TCas{"fille", false}, TCas{"sans mère", true}}) {
    SCOPED_TRACE(c.Nom);
    const uint32_t racine = Racine();
    const uint32_t fille = Fille(racine);
    Changer(Relations(), fille, [&](TypeRelationMatiereMEF& R) {
      R.NumeroMatiere = Matiere2;
      if (c.SansMere) R.NumeroRelationMere = 0;
    });
    uint32_t cree = 0;
    S->CreerDeRelationMatiereMEF(fille, gdpClasse, cree);
    ASSERT_NE(cree, 0u);
    const TypeStructurePRV t = Lire(Structures(), cree);
    EXPECT_EQ(t.NumeroMatiere, c.SansMere ? Matiere2 : Matiere);
    EXPECT_EQ(t.NumeroSousMatiere, Matiere2);
    ASSERT_TRUE(Structures().Supprimer(cree));
  }
}

TEST_F(StructuresPRV, CreerDeRelationMatiereMEFSansNiveauOuSansRelationNeCreeRien) {
  const uint32_t relation = Racine([this](TypeRelationMatiereMEF& R) { R.NumeroMEF = AutreMEF(false); });
  const std::string avant = Etat();
  uint32_t cree = 99;
  S->CreerDeRelationMatiereMEF(relation, gdpClasse, cree);
  EXPECT_EQ(cree, 0u);
  EXPECT_EQ(Etat(), avant);
  for (const uint32_t absente : {0u, 999u}) {
    SCOPED_TRACE(absente);
    cree = 99;
    EXPECT_THROW(S->CreerDeRelationMatiereMEF(absente, gdpClasse, cree), EExceptionArticleInexistant);
    EXPECT_EQ(cree, 0u);
    EXPECT_EQ(Etat(), avant);
  }
}

// ---- One field

TEST_F(StructuresPRV, LesModificateursVerifientLeursReferencesAvantDeLire) {
  const uint32_t structure = Structure();
  S->ModifierNiveau(structure, 0);
  EXPECT_EQ(Lire(Structures(), structure).NumeroNiveau, 0u);
  S->ModifierNiveau(structure, Niveau);
  EXPECT_EQ(Lire(Structures(), structure).NumeroNiveau, Niveau);
  S->ModifierSousMatiere(structure, Matiere);
  EXPECT_EQ(Lire(Structures(), structure).NumeroSousMatiere, Matiere);
  S->ModifierPonderation(structure, Ponderation);
  S->ModifierMatiere(structure, Matiere2);
  EXPECT_EQ(Lire(Structures(), structure).NumeroMatiere, Matiere2);
  S->ModifierDiscipline(structure, Discipline2);
  EXPECT_EQ(Lire(Structures(), structure).NumeroDiscipline, Discipline2);
  S->ModifierDureeMEF(structure, cUneHeure);
  EXPECT_EQ(Lire(Structures(), structure).DureeMEF.FValeur, cUneHeure.FValeur);
  S->ModifierModalite(structure, TypeModaliteDElection::Extra);
  EXPECT_EQ(Lire(Structures(), structure).Modalite, TypeModaliteDElection::Extra);

  const std::string avant = Etat();
  struct TCas {
    const char* Nom;
    std::function<void()> Appel;
  };
  for (const TCas& c : {
           TCas{"niveau absent", [&] { S->ModifierNiveau(structure, 999); }},
           TCas{"sous-matière 0", [&] { S->ModifierSousMatiere(structure, 0); }},
           TCas{"sous-matière absente", [&] { S->ModifierSousMatiere(structure, 999); }},
           TCas{"pondération 0", [&] { S->ModifierPonderation(structure, 0); }},
           TCas{"pondération absente", [&] { S->ModifierPonderation(structure, 999); }},
           TCas{"structure absente", [&] { S->ModifierNiveau(999, Niveau); }},
           TCas{"structure absente, matière", [&] { S->ModifierMatiere(999, Matiere); }},
           TCas{"structure absente, marqueur",
                [&] { S->ModifierSousMatiere(999, TServiceStructurePRV::cSousMatiereManquante); }},
       }) {
    SCOPED_TRACE(c.Nom);
    EXPECT_THROW(c.Appel(), EExceptionArticleInexistant);
    EXPECT_EQ(Etat(), avant);
  }
}

TEST_F(StructuresPRV, LaSousMatiereManquanteDevientLaMatiereDeLaStructure) {
  const uint32_t structure = Structure();
  ASSERT_EQ(Lire(Structures(), structure).NumeroSousMatiere, Matiere2);
  S->ModifierSousMatiere(structure, 4294967280u);
  const TypeStructurePRV t = Lire(Structures(), structure);
  EXPECT_EQ(t.NumeroSousMatiere, Matiere);
  EXPECT_EQ(t.NumeroMatiere, Matiere);
  // The array form passes the marker to each element.
  const uint32_t autre = Structure();
  EXPECT_EQ(S->ModifierSousMatiereTableau({autre}, TServiceStructurePRV::cSousMatiereManquante, OOT_AnnulerSiErreur),
            nullptr);
  EXPECT_EQ(Lire(Structures(), autre).NumeroSousMatiere, Matiere);
}

// ---- Counts of classes and groups

TEST_F(StructuresPRV, MoinsDeClassesSupprimeLesDernieresRelationsSurDemande) {
  for (const bool actualiser : {true, false}) {
    SCOPED_TRACE(actualiser);
    const uint32_t structure = Structure(3, 1);
    const uint32_t c1 = RelationDiscipline(structure, 1, GS_Classe);
    const uint32_t c2 = RelationDiscipline(structure, 2, GS_Classe);
    const uint32_t c3 = RelationDiscipline(structure, 3, GS_Classe);
    const uint32_t g1 = RelationDiscipline(structure, 1, GS_Groupe);
    Marquer();
    S->ModifierNombreClasses(structure, 1, actualiser);
    EXPECT_EQ(Lire(Structures(), structure).NombreClasses, 1u);
    EXPECT_EQ(Lire(Structures(), structure).NombreGroupes, 1u);
    if (actualiser) {
      EXPECT_EQ(Journal(), (V{"IServiceRelationDisciplineStructurePRV.Supprimer(" + N(c2) + ")",
                              "IServiceRelationDisciplineStructurePRV.Supprimer(" + N(c3) + ")"}));
      EXPECT_EQ(DeGenre(structure, GS_Classe), (VN{c1}));
    } else {
      EXPECT_EQ(Journal(), V{});
      EXPECT_EQ(DeGenre(structure, GS_Classe), (VN{c1, c2, c3}));
    }
    EXPECT_EQ(DeGenre(structure, GS_Groupe), (VN{g1}));
  }
}

TEST_F(StructuresPRV, PlusDeGroupesCreeDesRelationsDeLaPremiereDiscipline) {
  const uint32_t liee = StructureLiee();
  S->ModifierNombreGroupes(liee, 2, true);
  EXPECT_EQ(Lire(Structures(), liee).NombreGroupes, 2u);
  EXPECT_EQ(IndicesEtDisciplines(liee, GS_Groupe),
            (std::vector<std::pair<uint32_t, uint32_t>>{{1, Discipline}, {2, Discipline}}));
  EXPECT_EQ(DeGenre(liee, GS_Classe), VN{});
  // From 2 to 3: only the third is made.
  S->ModifierNombreGroupes(liee, 3, true);
  EXPECT_EQ(IndicesEtDisciplines(liee, GS_Groupe),
            (std::vector<std::pair<uint32_t, uint32_t>>{{1, Discipline}, {2, Discipline}, {3, Discipline}}));

  // Without a subject-MEF link there is no discipline to give.
  const uint32_t seule = Structure();
  Marquer();
  S->ModifierNombreGroupes(seule, 2, true);
  EXPECT_EQ(Lire(Structures(), seule).NombreGroupes, 2u);
  EXPECT_EQ(DeGenre(seule, GS_Groupe), VN{});
  EXPECT_EQ(Journal(), V{});
  EXPECT_THROW(S->ModifierNombreGroupes(999, 2, true), EExceptionArticleInexistant);
}

// A count whose relations cannot all follow would be committed with only
// some of them: the whole change is undone and refused instead.
TEST_F(StructuresPRV, UnNombreDontLesRelationsNePeuventSuivreNeChangeRien) {
  struct TCas {
    const char* Nom;
    bool Groupes;
    uint32_t Nombre;
  };
  for (const TCas& c :
       {TCas{"classes, la seconde suppression", false, 1}, TCas{"groupes, la seconde création", true, 4}}) {
    SCOPED_TRACE(c.Nom);
    const uint32_t structure = StructureLiee();
    Changer(Structures(), structure, [](TypeStructurePRV& T) {
      T.NombreClasses = 3;
      T.NombreGroupes = 2;
    });
    for (uint32_t k = 1; k <= 3; ++k) RelationDiscipline(structure, k, GS_Classe);
    for (uint32_t k = 1; k <= 2; ++k) RelationDiscipline(structure, k, GS_Groupe);
    const std::string avant = Etat();
    D.EchouerAuAppel(D.NombreAppels() + 2, [] { throw Exception(u"refusé"); });
    if (c.Groupes)
      EXPECT_EQ(MessageDe([&] { S->ModifierNombreGroupes(structure, c.Nombre, true); }), u"Modification impossible");
    else
      EXPECT_EQ(MessageDe([&] { S->ModifierNombreClasses(structure, c.Nombre, true); }), u"Modification impossible");
    D.EchouerAuAppel(0, {});
    EXPECT_EQ(Etat(), avant);
  }
}

TEST_F(StructuresPRV, LActualisationPasseOutreUneEtapeQuiEchoue) {
  TServiceStructurePRV* service = Impl;
  const uint32_t structure = StructureLiee();
  Changer(Structures(), structure, [](TypeStructurePRV& T) { T.NombreGroupes = 3; });
  D.EchouerAuAppel(D.NombreAppels() + 2, [] { throw Exception(u"refusé"); });
  EXPECT_FALSE(service->ActualiserRelationsDiscipline(structure));
  D.EchouerAuAppel(0, {});
  EXPECT_EQ(IndicesEtDisciplines(structure, GS_Groupe),
            (std::vector<std::pair<uint32_t, uint32_t>>{{1, Discipline}, {3, Discipline}}));
  // Nothing to do answers True; a structure of no row, False.
  Changer(Structures(), structure, [](TypeStructurePRV& T) { T.NombreGroupes = 2; });
  EXPECT_TRUE(service->ActualiserRelationsDiscipline(structure));
  EXPECT_FALSE(service->ActualiserRelationsDiscipline(999));
}

// ---- Deletion

TEST_F(StructuresPRV, SupprimerEmporteRelationsDeDisciplineEtLiens) {
  const uint32_t structure = StructureLiee();
  const uint32_t c1 = RelationDiscipline(structure, 1, GS_Classe);
  const uint32_t g1 = RelationDiscipline(structure, 1, GS_Groupe);
  const uint32_t autre = Structure();
  const uint32_t autreRelation = RelationDiscipline(autre, 1, GS_Classe);
  const TypeListeCardinal liens = LiensStructures().NumerosRelationsDeStructure(structure);
  ASSERT_EQ(liens.Count(), 2);

  // Either callee failing undoes the whole deletion.
  for (const int32_t rang : {1, 2}) {
    SCOPED_TRACE(rang);
    const std::string avant = Etat();
    D.EchouerAuAppel(D.NombreAppels() + rang, [] { throw Exception(u"refusé"); });
    EXPECT_EQ(MessageDe([&] { S->Supprimer(structure); }), u"refusé");
    D.EchouerAuAppel(0, {});
    EXPECT_EQ(Etat(), avant);
  }

  Marquer();
  S->Supprimer(structure);
  EXPECT_EQ(Journal(), (V{"IServiceRelationDisciplineStructurePRV.SupprimerTableau([" + N(c1) + "," + N(g1) + "],0)",
                          "IServiceRelationStructureMatiereMEF.SupprimerTableau([" + N(liens.Element(0)) + "," +
                              N(liens.Element(1)) + "],0)"}));
  EXPECT_FALSE(Structures().ArticleExiste(structure));
  EXPECT_EQ(Disciplines().NbArticles(), 1u);
  EXPECT_EQ(LiensStructures().NbArticles(), 0u);
  EXPECT_EQ(DeGenre(autre, GS_Classe), (VN{autreRelation}));

  // A structure without dependants calls nothing.
  Marquer();
  S->Supprimer(Structure());
  EXPECT_EQ(Journal(), V{});
  for (const uint32_t absente : {0u, 999u}) EXPECT_THROW(S->Supprimer(absente), EExceptionArticleInexistant);
}

// ---- Arrays

TEST_F(StructuresPRV, LesTableauxNeComptentAucunSucces) {
  const uint32_t a = Structure();
  const uint32_t b = Structure();
  IPtr<IResultatOperationTableau> partiel = Partiel(S->SupprimerTableau({a, 999}, OOT_ContinuerSiErreur));
  ASSERT_NE(partiel, nullptr);
  EXPECT_EQ(partiel->NombreReussites(), 0);
  EXPECT_EQ(Numeros(partiel->NumerosEnErreur()), (VN{999}));
  EXPECT_FALSE(Structures().ArticleExiste(a));
  // The first failure stops the loop; the elements before it stay done.
  const uint32_t c = Structure();
  const uint32_t d = Structure();
  EXPECT_THROW(S->SupprimerTableau({c, 997, d}, OOT_AnnulerSiErreur), EResultat);
  EXPECT_FALSE(Structures().ArticleExiste(c));
  EXPECT_TRUE(Structures().ArticleExiste(d));
  // Asked for a result when all went through: a partial result that still
  // counts none.
  partiel = Partiel(S->SupprimerTableau({d}, OOT_ContinuerSiErreurRetourSucces));
  ASSERT_NE(partiel, nullptr);
  EXPECT_EQ(partiel->NombreReussites(), 0);
  EXPECT_EQ(Numeros(partiel->NumerosEnErreur()), VN{});
  EXPECT_FALSE(Structures().ArticleExiste(d));

  partiel = Partiel(S->ModifierNiveauTableau({b, 998}, 0, OOT_ContinuerSiErreur));
  ASSERT_NE(partiel, nullptr);
  EXPECT_EQ(partiel->NombreReussites(), 0);
  EXPECT_EQ(Numeros(partiel->NumerosEnErreur()), (VN{998}));
  EXPECT_EQ(Lire(Structures(), b).NumeroNiveau, 0u);

  EXPECT_EQ(S->ModifierDisciplineTableau({b}, Discipline2, OOT_AnnulerSiErreur), nullptr);
  EXPECT_EQ(Lire(Structures(), b).NumeroDiscipline, Discipline2);
  EXPECT_EQ(S->ModifierPonderationTableau({b}, Ponderation, OOT_ContinuerSiErreur), nullptr);
  EXPECT_THROW(S->ModifierPonderationTableau({b}, 0, OOT_AnnulerSiErreur), EResultat);
}

}  // namespace ServicesStructurePRVTest
