// The changes of a subject-MEF link carried to the forecast built from it,
// on the fixture of the link service (callees as recording doubles): each
// kind of change and the forecast service's call it makes, the services a
// changed link leaves or moves to, the structures that an establishment
// duration starts or ends, the discipline change that moves a link to
// another structure when its own cannot take the discipline, the head
// counts that empty the structures, and the array forms.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "base/BaseXiTrv.h"
#include "datacore/ExceptionsXi.h"
#include "foundation/ExceptionResultat.h"
#include "platform/Exceptions.h"
#include "platform/Texte.h"
#include "services/interfaces/TypesServices.h"
#include "queries/Requetes_Previsionnels.h"
#include "services/tests/RelationsMatiereMEFEssai.h"
#include "services/tests/ResultatsServicesEssai.h"
#include "tables/structure/TableTrv_Discipline.h"
#include "tables/structure/TableTrv_Matiere.h"
#include "tables/timetable/TableTrv_Ponderation.h"
#include "tables/forecast/TableTrv_RelationServicePrevisionnelMatiereMEF.h"
#include "tables/forecast/TableTrv_RelationStructureMatiereMEF.h"
#include "tables/forecast/TableTrv_ServicePrevisionnel.h"
#include "tables/forecast/TableTrv_StructurePRV.h"

namespace ServicesRelationMatiereMEFPropagationTest {

using LignesEssai::CreerLigne;
using LignesEssai::Lire;
using RelationsMatiereMEFEssai::N;
using V = std::vector<std::string>;

class PropagationMatiereMEF : public ::testing::Test, public TRelationsMatiereMEFEssai {
 protected:
  // Each with a code of its own.
  uint32_t AutreMatiere() {
    const Chaine code = u"PHYS" + DepuisUtf8(std::to_string(++FAutres));
    const uint32_t n = CreerLigne<TypeMatiere>(*Base().XiMatiere(), [&](TypeMatiere& M) {
      M.Libelle = code;
      M.Code = code;
    });
    EXPECT_NE(n, 0u);
    return n;
  }
  uint32_t AutreDiscipline() {
    const Chaine nom = u"L15" + DepuisUtf8(std::to_string(++FAutres));
    const uint32_t n = CreerLigne<TypeDiscipline>(*Base().XiDiscipline(), [&](TypeDiscipline& D) { D.Nom = nom; });
    EXPECT_NE(n, 0u);
    return n;
  }
  uint32_t AutrePonderation() {
    return CreerLigne<TypePonderation>(*Base().XiPonderation(), [](TypePonderation& P) {
      P.Numerateur = 2;
      P.Denominateur = 1;
    });
  }
  static std::string Duree(const TypeDuree& ADuree) { return TDoublesServices::Valeur(&ADuree, &TypeInfo_TypeDuree); }

 private:
  int32_t FAutres = 0;
};

// Each kind of change, on a link whose only forecast service follows it
// alone: that service's modifier.
TEST_F(PropagationMatiereMEF, ChaqueGenreDeChangementAppelleSonModificateur) {
  struct Cas {
    const char* nom;
    std::function<std::string(IServiceRelationMatiereMEF&, uint32_t)> changer;  // the expected call's tail
    std::string methode;
  };
  const TypeDuree nouvelle{0.25};
  const Cas cas[] = {
      {"matiere",
       [&](IServiceRelationMatiereMEF& S, uint32_t n) {
         const uint32_t m = AutreMatiere();
         S.ModifierMatiere(n, m);
         return N(m);
       },
       "ModifierMatiere"},
      {"ponderation",
       [&](IServiceRelationMatiereMEF& S, uint32_t n) {
         const uint32_t p = AutrePonderation();
         S.ModifierPonderation(n, p);
         return N(p);
       },
       "ModifierPonderation"},
      {"discipline",
       [&](IServiceRelationMatiereMEF& S, uint32_t n) {
         const uint32_t d = AutreDiscipline();
         S.ModifierDiscipline(n, d);
         return N(d);
       },
       "ModifierDiscipline"},
      {"modalite",
       [&](IServiceRelationMatiereMEF& S, uint32_t n) {
         S.ModifierModaliteDElection(n, TypeModaliteDElection::Facultative);
         return std::string("3");
       },
       "ModifierModaliteDElection"},
      {"duree classe",
       [&](IServiceRelationMatiereMEF& S, uint32_t n) {
         S.ModifierDureeClasseEtablissement(n, nouvelle);
         return Duree(nouvelle);
       },
       "ActualisationDureeClasseEntiere"},
      {"duree dedoublee",
       [&](IServiceRelationMatiereMEF& S, uint32_t n) {
         S.ModifierDureeDedoubleeEtablissement(n, nouvelle);
         return Duree(nouvelle);
       },
       "ActualisationDureeDedoublee"},
      {"duree reduite",
       [&](IServiceRelationMatiereMEF& S, uint32_t n) {
         S.ModifierDureeReduiteEtablissement(n, nouvelle);
         return Duree(nouvelle);
       },
       "ActualisationDureeReduite"},
  };
  for (const Cas& c : cas) {
    const uint32_t n = Racine();
    const uint32_t s = ServiceDe(Classe1, n);
    LienService(s, n);
    Marquer();
    const std::string valeur = c.changer(*Service, n);
    const V journal = Journal();
    ASSERT_FALSE(journal.empty()) << c.nom;
    EXPECT_EQ(journal[0], "IServiceServicePrevisionnel." + c.methode + "(" + N(s) + "," + valeur + ")") << c.nom;
  }
}

TEST_F(PropagationMatiereMEF, ChangerLaMatiereDUnServiceDeSonSeulMEFChangeLaMatiereDuService) {
  const uint32_t n = Racine();
  const uint32_t s = ServiceDe(Classe1, n);
  LienService(s, n);
  // A service that differs from the link (another discipline) does not
  // follow it.
  const uint32_t different = ServiceDe(Classe2, n, [](TypeServicePrevisionnel& S) { S.NumeroDiscipline = 0; });
  LienService(different, n);
  const uint32_t physique = AutreMatiere();
  Service->ModifierMatiere(n, physique);
  EXPECT_EQ(Journal(), (V{"IServiceServicePrevisionnel.ModifierMatiere(" + N(s) + "," + N(physique) + ")"}));
  EXPECT_EQ(Lire(Relations(), n).NumeroMatiere, physique);
  EXPECT_EQ(Lire(*Base().XiServicePrevisionnel(), s).NumeroMatiere, physique);
  EXPECT_EQ(Lire(*Base().XiServicePrevisionnel(), different).NumeroMatiere, Matiere);
}

// A service shared with a link of another MEF: the changed link leaves it
// for the matching service of its class, or one made for it.
TEST_F(PropagationMatiereMEF, UnServicePartageEstQuittePourLeServiceCorrespondant) {
  for (const bool avecCorrespondant : {false, true}) {
    const uint32_t n = Racine();
    const uint32_t autre = Racine([&](TypeRelationMatiereMEF& R) { R.NumeroMEF = AutreMEF(); });
    const uint32_t s = ServiceDe(Classe1, n);
    const uint32_t lien = LienService(s, n);
    LienService(s, autre);
    const uint32_t physique = AutreMatiere();
    uint32_t correspondant = 0;
    if (avecCorrespondant)
      correspondant = ServiceDe(Classe1, n, [&](TypeServicePrevisionnel& S) { S.NumeroMatiere = physique; });
    const bool automatique = Base().RequetesPrevisionnels()->EffectifServiceConformeAuxMEF(s);
    Marquer();
    Service->ModifierMatiere(n, physique);
    V attendu{"IServiceRelationServicePrevisionnelMatiereMEF.Supprimer(" + N(lien) + ")"};
    if (automatique) attendu.push_back("IServiceServicePrevisionnel.ModifierEffectif(" + N(s) + ",4294967195)");
    if (avecCorrespondant) {
      attendu.push_back("IServiceRelationServicePrevisionnelMatiereMEF.Creer(" + N(correspondant) + "," + N(n) + ")");
      attendu.push_back("IServiceServicePrevisionnel.ModifierEffectif(" + N(correspondant) + ",4294967195)");
    } else {
      attendu.push_back("IServiceServicePrevisionnel.CreerSelonRelationMatiereMEFPourClassePrev(" + N(n) + "," +
                        N(Classe1) + ",0)");
    }
    EXPECT_EQ(Journal(), attendu) << avecCorrespondant;
    // The shared service keeps its subject and only the other MEF's link.
    EXPECT_EQ(Lire(*Base().XiServicePrevisionnel(), s).NumeroMatiere, Matiere);
    EXPECT_EQ(ResultatsServicesEssai::Numeros(Liens().NumerosRelationsMatiereMEFDeService(s).VersTableau()), (std::vector<uint32_t>{autre}));
    EXPECT_EQ(Liens().NumerosServicesDeRelationMatiereMEF(n).Count(), 1) << avecCorrespondant;
  }
}

TEST_F(PropagationMatiereMEF, UnAutreServiceCorrespondantRemplaceLeServiceQuiSuivaitLeLien) {
  const uint32_t n = Racine();
  const uint32_t s = ServiceDe(Classe1, n);
  LienService(s, n);
  const uint32_t physique = AutreMatiere();
  const uint32_t correspondant =
      ServiceDe(Classe1, n, [&](TypeServicePrevisionnel& S) { S.NumeroMatiere = physique; });
  Service->ModifierMatiere(n, physique);
  // Its head count was the computed one (none, without link): it counts
  // again once it serves the link.
  EXPECT_EQ(Journal(), (V{"IServiceRelationServicePrevisionnelMatiereMEF.Creer(" + N(correspondant) + "," + N(n) + ")",
                          "IServiceServicePrevisionnel.Supprimer(" + N(s) + ")",
                          "IServiceServicePrevisionnel.ModifierEffectif(" + N(correspondant) + ",4294967195)"}));
  EXPECT_FALSE(Base().XiServicePrevisionnel()->ArticleExiste(s));
}

TEST_F(PropagationMatiereMEF, UneMatiereOuUnePonderationRefuseeNeChangeRien) {
  const uint32_t n = Racine();
  const std::string avant = B.EtatComplet();
  EXPECT_THROW(Service->ModifierMatiere(n, 0), EExceptionArticleInexistant);
  EXPECT_THROW(Service->ModifierMatiere(n, 999), EExceptionArticleInexistant);
  EXPECT_THROW(Service->ModifierPonderation(n, 0), EExceptionArticleInexistant);
  EXPECT_THROW(Service->ModifierMatiere(999, Matiere), EExceptionArticleInexistant);
  EXPECT_EQ(B.EtatComplet(), avant);
  EXPECT_EQ(Journal(), V{});
}

TEST_F(PropagationMatiereMEF, LaDureeDedoubleeCreeEtRetireSaStructure) {
  const uint32_t n = Racine();
  Service->ModifierDureeDedoubleeEtablissement(n, TypeDuree{0.0625});
  const uint32_t structure = StructureDe(n, gdpDedoublee);
  const uint32_t lien = LiensStructures().NumeroRelation(structure, n);
  EXPECT_NE(lien, 0u);
  EXPECT_EQ(Journal(), (V{"IServiceStructurePRV.CreerDeRelationMatiereMEF(" + N(n) + ",1)",
                          "IServiceRelationStructureMatiereMEF.Creer(" + N(structure) + "," + N(n) + ")"}));

  Marquer();
  Service->ModifierDureeDedoubleeEtablissement(n, TypeDuree{});
  // The structure served this link alone: it goes, and nothing is made for
  // a kind without duration.
  EXPECT_EQ(Journal(), (V{"IServiceStructurePRV.ModifierNombreGroupes(" + N(structure) + ",0,0)",
                          "IServiceRelationDisciplineStructurePRV.SupprimerTableau([],0)",
                          "IServiceStructurePRV.Supprimer(" + N(structure) + ")"}));
  EXPECT_FALSE(Base().XiStructurePRV()->ArticleExiste(structure));
}

TEST_F(PropagationMatiereMEF, LaDureeDedoubleeRetireeDUneStructurePartageeRetireLeLien) {
  const uint32_t n = Racine([](TypeRelationMatiereMEF& R) { R.DureeDedoubleeEtablissement = TypeDuree{0.0625}; });
  const uint32_t voisin = Racine([](TypeRelationMatiereMEF& R) { R.DureeDedoubleeEtablissement = TypeDuree{0.0625}; });
  const uint32_t structure = StructureDe(n, gdpDedoublee);
  const uint32_t lien = LienStructure(structure, n);
  LienStructure(structure, voisin);
  Service->ModifierDureeDedoubleeEtablissement(n, TypeDuree{});
  EXPECT_EQ(Journal(), (V{"IServiceStructurePRV.ModifierNombreGroupes(" + N(structure) + ",0,0)",
                          "IServiceRelationDisciplineStructurePRV.SupprimerTableau([],0)",
                          "IServiceRelationStructureMatiereMEF.Supprimer(" + N(lien) + ")"}));
  EXPECT_TRUE(Base().XiStructurePRV()->ArticleExiste(structure));
  EXPECT_EQ(LiensStructures().NumeroRelation(structure, n), 0u);
}

TEST_F(PropagationMatiereMEF, LaDisciplineChangeeAvanceSurLaStructureSiElleLaPrend) {
  const uint32_t n = Racine();
  const uint32_t structure = StructureDe(n, gdpClasse);
  const uint32_t lien = LienStructure(structure, n);
  const uint32_t nouvelle = AutreDiscipline();
  Service->ModifierDiscipline(n, nouvelle);
  EXPECT_EQ(Journal(),
            (V{"IServiceStructurePRV.ModifierDiscipline(" + N(structure) + "," + N(nouvelle) + ")",
               "IServiceRelationDisciplineStructurePRV.ModifierDisciplineTableau([]," + N(nouvelle) + ",0)",
               "IServiceRelationStructureMatiereMEF.ModifierStructure(" + N(lien) + "," + N(structure) + ")"}));
  EXPECT_EQ(Lire(*Base().XiStructurePRV(), structure).NumeroDiscipline, nouvelle);
}

TEST_F(PropagationMatiereMEF, UnRefusDeLaStructurePasseALAutreStructure) {
  const uint32_t n = Racine();
  const uint32_t structure = StructureDe(n, gdpClasse);
  const uint32_t lien = LienStructure(structure, n);
  const uint32_t nouvelle = AutreDiscipline();
  // The structure the link calls for with the new discipline exists: the
  // old one cannot take that discipline.
  TypeStructurePRV cle = Lire(*Base().XiStructurePRV(), structure);
  cle.NumeroDiscipline = nouvelle;
  const uint32_t autre = Base().XiStructurePRV()->Creer(cle);
  ASSERT_NE(autre, 0u);
  Service->ModifierDiscipline(n, nouvelle);
  EXPECT_EQ(Journal(),
            (V{"IServiceStructurePRV.ModifierDiscipline(" + N(structure) + "," + N(nouvelle) + ")",
               "IServiceRelationStructureMatiereMEF.ModifierStructure(" + N(lien) + "," + N(autre) + ")",
               "IServiceRelationDisciplineStructurePRV.SupprimerTableau([],0)",
               "IServiceStructurePRV.ModifierNombreClasses(" + N(autre) + ",0,0)",
               "IServiceStructurePRV.ModifierNombreGroupes(" + N(autre) + ",0,0)",
               "IServiceStructurePRV.Supprimer(" + N(structure) + ")",
               "IServiceRelationStructureMatiereMEF.ModifierStructure(" + N(lien) + "," + N(autre) + ")"}));
  EXPECT_FALSE(Base().XiStructurePRV()->ArticleExiste(structure));
  EXPECT_EQ(Lire(LiensStructures(), lien).NumeroStructure, autre);
  EXPECT_EQ(Lire(Relations(), n).NumeroDiscipline, nouvelle);
}

// Refused with no structure to switch to: the old structure goes with its
// link, and the link gets one to the structure made for the new values.
TEST_F(PropagationMatiereMEF, UnRefusSansAutreStructureRelieLeLienAUneNouvelle) {
  const uint32_t n = Racine();
  const uint32_t structure = StructureDe(n, gdpClasse);
  LienStructure(structure, n);
  const uint32_t nouvelle = AutreDiscipline();
  Agir("IServiceStructurePRV.ModifierDiscipline", [](void* const*) { throw Exception(u"refusé"); });
  Service->ModifierDiscipline(n, nouvelle);
  // (The table may give the new rows the numbers just freed.)
  const uint32_t remplacante = StructureDe(n, gdpClasse);
  EXPECT_EQ(Lire(*Base().XiStructurePRV(), remplacante).NumeroDiscipline, nouvelle);
  EXPECT_EQ(Journal(),
            (V{"IServiceStructurePRV.ModifierDiscipline(" + N(structure) + "," + N(nouvelle) + ")",
               "IServiceStructurePRV.Supprimer(" + N(structure) + ")",
               "IServiceStructurePRV.CreerDeRelationMatiereMEF(" + N(n) + ",0)",
               "IServiceRelationStructureMatiereMEF.Creer(" + N(remplacante) + "," + N(n) + ")"}));
  EXPECT_EQ(ResultatsServicesEssai::Numeros(LiensStructures().NumerosRelationsDeRelationMatiereMEF(n).VersTableau()),
            (std::vector<uint32_t>{LiensStructures().NumeroRelation(remplacante, n)}));
  EXPECT_NE(LiensStructures().NumeroRelation(remplacante, n), 0u);
}

TEST_F(PropagationMatiereMEF, UnRefusDUnServicePrevisionnelDefaitToutLeChangement) {
  const uint32_t n = Racine();
  const uint32_t s = ServiceDe(Classe1, n);
  LienService(s, n);
  const uint32_t physique = AutreMatiere();
  const std::string avant = B.EtatComplet();
  Agir("IServiceServicePrevisionnel.ModifierMatiere", [](void* const*) { throw Exception(u"refusé"); });
  EXPECT_THROW(Service->ModifierMatiere(n, physique), Exception);
  EXPECT_EQ(B.EtatComplet(), avant);
}

TEST_F(PropagationMatiereMEF, LesEffectifsViderLesStructuresQuiEnDependent) {
  const uint32_t n = Racine([](TypeRelationMatiereMEF& R) {
    R.DureeDedoubleeEtablissement = TypeDuree{0.0625};
    R.DureeReduiteEtablissement = TypeDuree{0.0625};
  });
  const uint32_t classe = StructureDe(n, gdpClasse);
  const uint32_t dedoublee = StructureDe(n, gdpDedoublee);
  const uint32_t reduite = StructureDe(n, gdpReduite);
  for (const uint32_t structure : {classe, dedoublee, reduite}) LienStructure(structure, n);
  const auto vider = [](uint32_t AStructure) {
    return V{"IServiceRelationDisciplineStructurePRV.SupprimerTableau([],0)",
             "IServiceStructurePRV.ModifierNombreClasses(" + N(AStructure) + ",0,0)",
             "IServiceStructurePRV.ModifierNombreGroupes(" + N(AStructure) + ",0,0)"};
  };
  Service->ModifierEffectif(n, 30);
  V attendu = vider(classe);
  for (const std::string& ligne : vider(dedoublee)) attendu.push_back(ligne);
  EXPECT_EQ(Journal(), attendu);
  EXPECT_EQ(Lire(Relations(), n).Effectif, 30u);
  Marquer();
  Service->ModifierEffectifParGroupe(n, 14);
  EXPECT_EQ(Journal(), vider(dedoublee));
  EXPECT_EQ(Lire(Relations(), n).EffectifParGroupe, 14u);
}

TEST_F(PropagationMatiereMEF, LesTableauxTraitentChaqueLienASonCompte) {
  const uint32_t a = Racine();
  const uint32_t b = Racine();
  const uint32_t p = AutrePonderation();
  const IPtr<IResultat> resultat = Service->ModifierPonderationTableau({a, 999, b}, p, OOT_ContinuerSiErreur);
  ASSERT_NE(resultat, nullptr);
  EXPECT_TRUE(resultat->EstErreur());
  EXPECT_EQ(NombreSucces(resultat), 0);
  EXPECT_EQ(Lire(Relations(), a).NumeroPonderation, p);
  EXPECT_EQ(Lire(Relations(), b).NumeroPonderation, p);
  EXPECT_EQ(Service->ModifierEffectifTableau({a, b}, 7, OOT_ContinuerSiErreur), nullptr);
  EXPECT_EQ(Lire(Relations(), b).Effectif, 7u);
  EXPECT_THROW(Service->ModifierDisciplineTableau({999}, Discipline, OOT_AnnulerSiErreur), EResultat);
  EXPECT_EQ(Service->ModifierEffectifParGroupeTableau({a}, 3, OOT_ContinuerSiErreur), nullptr);
  EXPECT_EQ(Lire(Relations(), a).EffectifParGroupe, 3u);
}

}  // namespace ServicesRelationMatiereMEFPropagationTest
