// The business checks of the forecast services, courses and teacher entries
// over the generated school base (its general 6th-level services are
// fathers with sons, alignments, courses, teacher entries and class
// structures; its bilingual ones fathers without sons), read anew for each
// case with the product's local services: each fault seeded is reported
// under 13 with its text and repaired through the services, and 12 then
// finds nothing (or, where the check keeps the row, the fault alone).
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "base/BaseXiVlm.h"
#include "foundation/Duree.h"
#include "foundation/Erreur.h"
#include "platform/Texte.h"
#include "queries/Requetes_Previsionnels.h"
#include "tables/settings/ParametresTrv_Grille.h"
#include "tables/people/TableTrv_Professeur.h"
#include "tables/forecast/TableTrv_AlignementMatierePrevisionnel.h"
#include "tables/forecast/TableTrv_AlignementPrevisionnel.h"
#include "tables/forecast/TableTrv_CoursPrevisionnel.h"
#include "tables/forecast/TableTrv_ProfesseurPrevisionnel.h"
#include "tables/forecast/TableTrv_RelationProfesseurPrevisionnel.h"
#include "tables/forecast/TableTrv_RelationServicePrevisionnelMatiereMEF.h"
#include "tables/forecast/TableTrv_RelationServicesPrevisionnels.h"
#include "tables/forecast/TableTrv_RelationStructureServiceClassePrev.h"
#include "tables/forecast/TableTrv_ServicePrevisionnel.h"
#include "tables/forecast/TableTrv_StructureClassePrev.h"
#include "verification/VerificationsTrv_Previsionnel.h"
#include "verification/tests/BaseScolaireVerifieeEssai.h"

namespace VerificationsTrv_PrevisionnelTest {

namespace {

using BaseScolaireVerifieeEssai::AvecNumero;
using BaseScolaireVerifieeEssai::TBaseScolaireVerifiee;

// The table's declared verifier over the base, with the forecast checks
// registered as the program's start registers them.
std::string VerifierTable(TBaseXiVlm& ABase, const Chaine& ATable, TypeOptionsVerification AOptions) {
  EnregistrerVerificationsPrevisionnel();
  return BaseScolaireVerifieeEssai::VerifierTable(ABase, ATable, AOptions);
}

using BaseScolaireVerifieeEssai::cCorrection;
using BaseScolaireVerifieeEssai::cDetection;

const std::string cServices = "DETECTION PROBLEMES VERIFICATIONS METIERS (TVerificateurServicePrevisionnel)\r\n";
const std::string cCours = "DETECTION PROBLEMES VERIFICATIONS METIERS (TVerificateurCoursPrevisionnel)\r\n";
const std::string cProfesseurs = "DETECTION PROBLEMES VERIFICATIONS METIERS (TVerificateurProfesseurPrevisionnel)\r\n";

template <class TTable>
std::vector<uint32_t> Numeros(TTable& ATable) {
  TDynArray<uint32_t> numeros;
  ATable.GetNumerosArticles(numeros);
  return std::vector<uint32_t>(numeros.begin(), numeros.end());
}

TypeDuree Heures(double AHeures) { return TypeDuree::DepuisReel(AHeures / 24); }

// The generated services: a father with that many sons (0: a father
// without sons, the bilingual class's), the first one met.
uint32_t Pere(TBaseXiVlm& B, uint32_t ANombreDeFils, int32_t ARang = 0) {
  for (const uint32_t n : Numeros(*B.XiServicePrevisionnel())) {
    TypeServicePrevisionnel s;
    B.XiServicePrevisionnel()->LireArticle(n, s);
    if (s.EstPere && !s.EstRegroupement && s.NombreDeFils == ANombreDeFils && s.NumeroServicePere == n && ARang-- == 0)
      return n;
  }
  return 0;
}

uint32_t PremierFils(TBaseXiVlm& B, uint32_t APere) {
  TypeEnsembleCardinal fils;
  B.XiRelationServicesPrevisionnels()->NumerosServicesFils(APere, false, fils);
  return fils.Count() > 0 ? fils.Element(0) : 0;
}

TypeServicePrevisionnel Service(TBaseXiVlm& B, uint32_t AService) {
  TypeServicePrevisionnel s;
  B.XiServicePrevisionnel()->LireArticle(AService, s);
  return s;
}

void EcrireService(TBaseXiVlm& B, uint32_t AService, const std::function<void(TypeServicePrevisionnel&)>& AChange) {
  TypeServicePrevisionnel s = Service(B, AService);
  AChange(s);
  ASSERT_TRUE(B.XiServicePrevisionnel()->ModifierArticle(AService, s));
}

uint32_t LierPereFils(TBaseXiVlm& B, uint32_t APere, uint32_t AFils) {
  TypeRelationServicesPrevisionnels lien;
  B.XiRelationServicesPrevisionnels()->InitialiserArticle(lien);
  lien.NumeroServicePere = APere;
  lien.NumeroServiceFils = AFils;
  return B.XiRelationServicesPrevisionnels()->Creer(lien);
}

// A father without sons given an alignment of its own and the alignment's
// course (ACours).
uint32_t PereAligne(TBaseXiVlm& B, uint32_t& ACours) {
  const uint32_t pere = Pere(B, 0);
  const TypeServicePrevisionnel s = Service(B, pere);
  TypeAlignementPrevisionnel alignement;
  B.XiAlignementPrevisionnel()->InitialiserArticle(alignement);
  alignement.NumeroMatiere = s.NumeroMatiere;
  alignement.Couleur = 536870911;
  const uint32_t numeroAlignement = B.XiAlignementPrevisionnel()->Creer(alignement);
  TypeAlignementMatierePrevisionnel lien;
  B.XiAlignementMatierePrevisionnel()->InitialiserArticle(lien);
  lien.NumeroMatiere = s.NumeroMatiere;
  lien.NumeroAlignementPrev = numeroAlignement;
  const uint32_t numeroLien = B.XiAlignementMatierePrevisionnel()->Creer(lien);
  TypeCoursPrevisionnel cours;
  B.XiCoursPrevisionnel()->InitialiserArticle(cours);
  cours.NumeroAlignementPrev = numeroAlignement;
  B.RequetesPrevisionnels()->CompositionsDeDuree(s.DureeClasse, false, cours.ListeCompositions);
  ACours = B.XiCoursPrevisionnel()->Creer(cours);
  EcrireService(B, pere, [&](TypeServicePrevisionnel& A) { A.NumeroAlignementMatiere = numeroLien; });
  return pere;
}

}  // namespace

TEST(Previsionnel, LaBaseGenereeEstPropre) {
  TBaseScolaireVerifiee B;
  for (const char16_t* table : {u"TXiServicePrevisionnel", u"TXiCoursPrevisionnel", u"TXiProfesseurPrevisionnel"})
    EXPECT_EQ(VerifierTable(B.Base(), table, cDetection), "") << VersUtf8(table);
}

// ---- Forecast services

// The service checks on the generated services: a third son for a father
// that counts two; a father without sons given an alignment and its course;
// a son whose father nothing names; a son of two kinds of duration; a
// father with two class structures of one kind; a service whose durations
// are all negative or zero; a loop of father/son rows between two fathers.
TEST(Previsionnel, ServicesPrevisionnels) {
  struct TCas {
    const char* Nom;
    // Seeds the fault; answers the service reported ("{n}") and, in
    // AAutre, the number "{m}" stands for.
    std::function<uint32_t(TBaseXiVlm&, uint32_t& AAutre)> Preparer;
    std::string Rapport;       // under 13
    std::string RapportApres;  // under 12, afterwards
    std::function<void(TBaseXiVlm&, uint32_t, uint32_t)> Verifier;
  };
  const auto remplacer = [](std::string ATexte, uint32_t AService, uint32_t AAutre) {
    ATexte = AvecNumero(ATexte, AService);
    for (size_t p; (p = ATexte.find("{m}")) != std::string::npos;) ATexte.replace(p, 3, std::to_string(AAutre));
    return ATexte;
  };
  const TCas cas[] = {
      {"NombreDeFils 2 avec trois fils: 3",
       [](TBaseXiVlm& B, uint32_t&) {
         const uint32_t pere = Pere(B, 2);
         // A third son: a copy of the first, of its alignment.
         TypeServicePrevisionnel fils = Service(B, PremierFils(B, pere));
         fils.Ident = 0;
         const uint32_t troisieme = B.XiServicePrevisionnel()->Creer(fils);
         EXPECT_NE(LierPereFils(B, pere, troisieme), 0u);
         return pere;
       },
       cServices + "Nombre de fils incohérent pour le ServicePrevisionnel numéro {n}\r\nModification article effectuée",
       "", [](TBaseXiVlm& B, uint32_t APere, uint32_t) { EXPECT_EQ(Service(B, APere).NombreDeFils, 3u); }},
      {"père avec alignement et cours: les perd, gagne ses fils",
       [](TBaseXiVlm& B, uint32_t& ACours) { return PereAligne(B, ACours); },
       cServices + "Incohérence du ServicePrevisionnel père numéro {n}\r\n"
                   "Correction pour le ServicePrevisionnel père numéro {n}",
       "",
       [](TBaseXiVlm& B, uint32_t APere, uint32_t ACours) {
         const TypeServicePrevisionnel s = Service(B, APere);
         EXPECT_EQ(s.NumeroAlignementMatiere, 0u);
         // Its number may serve again for a son's course: none is the father's.
         (void)ACours;
         EXPECT_EQ(B.XiCoursPrevisionnel()->NumerosCoursPrevisionnelsDeService(APere).Count(), 0);
         EXPECT_EQ(B.RequetesPrevisionnels()->CoursPrevisionnelDuService(APere), 0u);
         TypeEnsembleCardinal fils;
         B.XiRelationServicesPrevisionnels()->NumerosServicesFils(APere, false, fils);
         EXPECT_GT(fils.Count(), 0);
         EXPECT_EQ(s.NombreDeFils, static_cast<uint32_t>(fils.Count()));
       }},
      {"fils sans père: signalé une fois, gardé",
       [](TBaseXiVlm& B, uint32_t& APere) {
         APere = Pere(B, 1);
         const uint32_t fils = PremierFils(B, APere);
         const uint32_t lien = B.XiRelationServicesPrevisionnels()->NumeroRelationDeServiceFils(fils);
         EXPECT_TRUE(B.XiRelationServicesPrevisionnels()->Supprimer(lien));
         EcrireService(B, fils, [](TypeServicePrevisionnel& A) { A.NumeroServicePere = 0; });
         return fils;
       },
       cServices +
           "Nombre de fils incohérent pour le ServicePrevisionnel numéro {m}\r\nModification article effectuée\r\n"
           "NumeroServicePere incorrect (Table TXiServicePrevisionnel ArticleNumero {n})\r\n"
           "Correction impossible NumeroServicePere du ServicePrevisionnel fils numéro {n}",
       cServices + "NumeroServicePere incorrect (Table TXiServicePrevisionnel ArticleNumero {n})",
       [](TBaseXiVlm& B, uint32_t AFils, uint32_t APere) {
         EXPECT_TRUE(B.XiServicePrevisionnel()->ArticleExiste(AFils));
         EXPECT_EQ(Service(B, AFils).NumeroServicePere, 0u);
         EXPECT_EQ(Service(B, APere).NombreDeFils, 0u);
       }},
      {"DureeClasse 2 h et DureeReduite 1 h: la première reste",
       [](TBaseXiVlm& B, uint32_t&) {
         const uint32_t fils = PremierFils(B, Pere(B, 1));
         EcrireService(B, fils, [](TypeServicePrevisionnel& A) {
           A.DureeClasse = Heures(2);
           A.DureeDedoublee = TypeDuree();
           A.DureeReduite = Heures(1);
         });
         return fils;
       },
       cServices + "Durées de genre différents pour servicePrevisionnel Fils numéro {n}\r\n"
                   "Correction Durée du ServicePrevisionnel fils numéro {n}",
       "",
       [](TBaseXiVlm& B, uint32_t AFils, uint32_t) {
         const TypeServicePrevisionnel s = Service(B, AFils);
         EXPECT_TRUE(s.DureeClasse == Heures(2));
         EXPECT_TRUE(s.DureeReduite == 0.0);
         EXPECT_TRUE(s.DureeDedoublee == 0.0);
       }},
      {"deux structures de classe du même genre: la plus basse part",
       [](TBaseXiVlm& B, uint32_t& AStructure) {
         const uint32_t pere = Pere(B, 1);
         const TypeListeCardinal structures =
             B.XiRelationStructureServiceClassePrev()->NumerosStructuresDeService(pere);
         EXPECT_EQ(structures.Count(), 1);
         AStructure = structures.Element(0);
         TypeStructureClassePrev structure;
         B.XiStructureClassePrev()->LireArticle(AStructure, structure);
         structure.Ident = 0;
         const uint32_t autre = B.XiStructureClassePrev()->Creer(structure);
         TypeRelationStructureServiceClassePrev lien;
         B.XiRelationStructureServiceClassePrev()->InitialiserArticle(lien);
         lien.NumeroStructure = autre;
         lien.NumeroService = pere;
         EXPECT_NE(B.XiRelationStructureServiceClassePrev()->Creer(lien), 0u);
         return pere;
       },
       cServices + "Trop de structures prev pour service previsionnel numéro {n}\r\n"
                   "Correction StructurePrev du ServicePrevisionnel numéro {n}",
       "",
       [](TBaseXiVlm& B, uint32_t APere, uint32_t AStructure) {
         EXPECT_FALSE(B.XiStructureClassePrev()->ArticleExiste(AStructure));
         const TypeListeCardinal structures =
             B.XiRelationStructureServiceClassePrev()->NumerosStructuresDeService(APere);
         ASSERT_EQ(structures.Count(), 1);
         EXPECT_GT(structures.Element(0), AStructure);
       }},
      {"durées négatives sans durée positive: gardé une passe, puis supprimé",
       [](TBaseXiVlm& B, uint32_t&) {
         const uint32_t pere = Pere(B, 0);
         EcrireService(B, pere, [](TypeServicePrevisionnel& A) {
           A.DureeClasse = Heures(-1);
           A.DureeDedoublee = TypeDuree();
           A.DureeReduite = TypeDuree();
         });
         return pere;
       },
       cServices + "Des durées sont négatives  : numéro  (Table TXiServicePrevisionnel ArticleNumero {n})\r\n"
                   "Correction impossible sur durée négative du ServicePrevisionnel numéro {n}\r\n"
                   "Des durées sont négatives  : numéro  (Table TXiServicePrevisionnel ArticleNumero {n})\r\n"
                   "Suppression du ServicePrevisionnel numéro {n}",
       "",
       [](TBaseXiVlm& B, uint32_t AService, uint32_t) {
         EXPECT_FALSE(B.XiServicePrevisionnel()->ArticleExiste(AService));
       }},
      {"regroupement dont un fils n'est pas père: une copie père le remplace",
       [](TBaseXiVlm& B, uint32_t& AFils) {
         const uint32_t regroupement = Pere(B, 0);
         TypeServicePrevisionnel fils = Service(B, regroupement);
         fils.Ident = 0;
         fils.EstPere = false;
         fils.NombreDeFils = 0;
         fils.NumeroServicePere = regroupement;
         AFils = B.XiServicePrevisionnel()->Creer(fils);
         EXPECT_NE(LierPereFils(B, regroupement, AFils), 0u);
         EcrireService(B, regroupement, [](TypeServicePrevisionnel& A) {
           A.EstRegroupement = true;
           A.NombreDeFils = 1;
         });
         return regroupement;
       },
       cServices + "Un descendant du regroupement n'est pas père numéro {n}\r\n"
                   "Correction descendants du regroupement numéro {n}",
       "",
       [](TBaseXiVlm& B, uint32_t ARegroupement, uint32_t AFils) {
         TypeEnsembleCardinal fils;
         B.XiRelationServicesPrevisionnels()->NumerosServicesFils(ARegroupement, false, fils);
         ASSERT_EQ(fils.Count(), 1);
         const TypeServicePrevisionnel copie = Service(B, fils.Element(0));
         EXPECT_TRUE(copie.EstPere);
         // One son per kind of duration it has, made once.
         const uint32_t genres = uint32_t(copie.DureeClasse > 0.0) + uint32_t(copie.DureeDedoublee > 0.0) +
                                 uint32_t(copie.DureeReduite > 0.0);
         EXPECT_GT(genres, 0u);
         EXPECT_EQ(copie.NombreDeFils, genres);
         TypeEnsembleCardinal petitsFils;
         B.XiRelationServicesPrevisionnels()->NumerosServicesFils(fils.Element(0), false, petitsFils);
         EXPECT_EQ(static_cast<uint32_t>(petitsFils.Count()), genres);
         EXPECT_EQ(Service(B, ARegroupement).NombreDeFils, 1u);
         (void)AFils;
       }},
      {"fils actif sans alignement: un alignement lui est fait",
       [](TBaseXiVlm& B, uint32_t&) {
         const uint32_t fils = PremierFils(B, Pere(B, 1));
         EcrireService(B, fils, [](TypeServicePrevisionnel& A) { A.NumeroAlignementMatiere = 0; });
         return fils;
       },
       cServices + "Incohérence, pas d'alignement du ServicePrevisionnel numéro {n}\r\n"
                   "Correction ajout alignement pour le ServicePrevisionnel numéro {n}",
       "",
       [](TBaseXiVlm& B, uint32_t AFils, uint32_t) {
         EXPECT_NE(Service(B, AFils).NumeroAlignementMatiere, 0u);
         EXPECT_NE(B.RequetesPrevisionnels()->CoursPrevisionnelDuService(AFils), 0u);
       }},
      {"fils aligné dont l'alignement n'a plus de cours: le cours de l'alignement refait, le fils gardé",
       [](TBaseXiVlm& B, uint32_t& ACours) {
         const uint32_t fils = PremierFils(B, Pere(B, 1));
         ACours = B.RequetesPrevisionnels()->CoursPrevisionnelDuService(fils);
         EXPECT_TRUE(B.XiCoursPrevisionnel()->Supprimer(ACours));
         return fils;
       },
       cServices + "Incohérence, pas de CoursPrevisionnel pour le ServicePrevisionnel numéro {n}\r\n"
                   "Correction ajout CoursPrevisionnel pour le ServicePrevisionnel numéro {n}",
       "",
       [](TBaseXiVlm& B, uint32_t AFils, uint32_t) {
         ASSERT_TRUE(B.XiServicePrevisionnel()->ArticleExiste(AFils));
         const uint32_t cours = B.RequetesPrevisionnels()->CoursPrevisionnelDuService(AFils);
         ASSERT_NE(cours, 0u);
         TypeCoursPrevisionnel c;
         B.XiCoursPrevisionnel()->LireArticle(cours, c);
         EXPECT_EQ(c.NumeroServicePrev, 0u);
         EXPECT_EQ(c.NumeroAlignementPrev, B.XiServicePrevisionnel()->NumeroAlignementPrevDeService(AFils));
         EXPECT_GT(c.ListeCompositions.Count(), 0);
       }},
      {"racine sans ligne matière-MEF: supprimée",
       [](TBaseXiVlm& B, uint32_t&) {
         const uint32_t pere = Pere(B, 0);
         const TypeListeCardinal lignes = B.XiRelationServicePrevisionnelMatiereMEF()->NumerosRelationsDeService(pere);
         for (int32_t i = 0; i < lignes.Count(); ++i)
           EXPECT_TRUE(B.XiRelationServicePrevisionnelMatiereMEF()->Supprimer(lignes.Element(i)));
         return pere;
       },
       cServices + "Pas de RelationsServiceMatiereMEF numéro {n}\r\nSuppression article effectuée", "",
       [](TBaseXiVlm& B, uint32_t APere, uint32_t) { EXPECT_FALSE(B.XiServicePrevisionnel()->ArticleExiste(APere)); }},
      {"racine avec fils sans ligne matière-MEF: supprimée avec ses fils par le service",
       [](TBaseXiVlm& B, uint32_t& AFils) {
         uint32_t pere = 0;
         for (uint32_t fils = 1; fils <= 4 && pere == 0; ++fils) pere = Pere(B, fils);
         EXPECT_NE(pere, 0u);
         AFils = PremierFils(B, pere);
         const TypeListeCardinal lignes = B.XiRelationServicePrevisionnelMatiereMEF()->NumerosRelationsDeService(pere);
         for (int32_t i = 0; i < lignes.Count(); ++i)
           EXPECT_TRUE(B.XiRelationServicePrevisionnelMatiereMEF()->Supprimer(lignes.Element(i)));
         return pere;
       },
       cServices + "Pas de RelationsServiceMatiereMEF numéro {n}\r\nSuppression article effectuée", "",
       [](TBaseXiVlm& B, uint32_t APere, uint32_t AFils) {
         EXPECT_FALSE(B.XiServicePrevisionnel()->ArticleExiste(APere));
         EXPECT_NE(AFils, 0u);
         EXPECT_FALSE(B.XiServicePrevisionnel()->ArticleExiste(AFils));
       }},
      {"boucle père/fils entre deux pères: signalée, réparée, rien de supprimé",
       [](TBaseXiVlm& B, uint32_t& AAutre) {
         const uint32_t premier = Pere(B, 0, 0);
         AAutre = Pere(B, 0, 1);
         EXPECT_NE(LierPereFils(B, premier, AAutre), 0u);
         EXPECT_NE(LierPereFils(B, AAutre, premier), 0u);
         // Each the other's father: no root.
         EcrireService(B, premier, [&](TypeServicePrevisionnel& A) { A.NumeroServicePere = AAutre; });
         EcrireService(B, AAutre, [&](TypeServicePrevisionnel& A) { A.NumeroServicePere = premier; });
         return premier;
       },
       cServices +
           "Nombre de fils incohérent pour le ServicePrevisionnel numéro {n}\r\nModification article effectuée\r\n"
           "Nombre de fils incohérent pour le ServicePrevisionnel numéro {m}\r\nModification article effectuée",
       "",
       [](TBaseXiVlm& B, uint32_t APremier, uint32_t AAutre) {
         EXPECT_EQ(Service(B, APremier).NombreDeFils, 1u);
         EXPECT_EQ(Service(B, AAutre).NombreDeFils, 1u);
       }},
  };
  for (const TCas& c : cas) {
    SCOPED_TRACE(c.Nom);
    TBaseScolaireVerifiee B;
    uint32_t autre = 0;
    const uint32_t service = c.Preparer(B.Base(), autre);
    ASSERT_NE(service, 0u);
    const int32_t nombre = B.Base().XiServicePrevisionnel()->NbArticles();
    EXPECT_EQ(VerifierTable(B.Base(), u"TXiServicePrevisionnel", cCorrection), remplacer(c.Rapport, service, autre));
    EXPECT_EQ(VerifierTable(B.Base(), u"TXiServicePrevisionnel", cDetection), remplacer(c.RapportApres, service, autre));
    c.Verifier(B.Base(), service, autre);
    if (c.Rapport.find("Suppression") == std::string::npos && c.Rapport.find("père numéro") == std::string::npos)
      EXPECT_EQ(B.Base().XiServicePrevisionnel()->NbArticles(), nombre);
  }
}

// ---- Forecast courses

// Lessons of whole places on the base's grid (30-minute places): each
// duration goes to the nearest whole number of places, a tie to the even
// one; a lesson under half a place goes.
TEST(Previsionnel, DureesDesCoursEnPlacesEntieres) {
  struct TCas {
    const char* Nom;
    std::vector<std::pair<uint32_t, double>> Avant;  // lessons, duration in places
    std::vector<std::pair<uint32_t, double>> Apres;  // empty: unchanged
    bool Signale;
  };
  const TCas cas[] = {
      {"55 minutes: 60", {{1, 55.0 / 30}}, {{1, 2}}, true},
      {"60 minutes: passe", {{1, 2}}, {}, false},
      // Quotients of whole places that fall just under the whole number.
      {"des places entières de 3 à 17: passent",
       {{1, 3}, {1, 5}, {1, 6}, {1, 7}, {1, 9}, {1, 11}, {1, 13}, {1, 17}},
       {},
       false},
      {"10 minutes: arrondie à zéro, partie", {{2, 2}, {1, 10.0 / 30}}, {{2, 2}}, true},
      {"45 minutes, à égalité: 60 (pair)", {{1, 1.5}}, {{1, 2}}, true},
      {"75 minutes, à égalité: 60 (pair), jointe à l'autre", {{1, 2.5}, {1, 2}}, {{2, 2}}, true},
  };
  for (const TCas& c : cas) {
    SCOPED_TRACE(c.Nom);
    TBaseScolaireVerifiee B;
    const TypeDuree place = B.Base().ParametresGrille()->GetDureePlace();
    ASSERT_EQ(B.Base().ParametresGrille()->GetDureePlaceEnMinutes(), 30);
    TXiCoursPrevisionnel& table = *B.Base().XiCoursPrevisionnel();
    const uint32_t cours = Numeros(table).front();
    TypeCoursPrevisionnel enregistrement;
    table.LireArticle(cours, enregistrement);
    ASSERT_NE(enregistrement.NumeroAlignementPrev, 0u);
    const TypeCompositionCoursPrev modele = enregistrement.ListeCompositions.Element(0);
    enregistrement.ListeCompositions.Vider();
    for (const auto& [nombre, places] : c.Avant) {
      TypeCompositionCoursPrev composition = modele;
      composition.NombreCours = nombre;
      composition.DureeCours = place * places;
      enregistrement.ListeCompositions.Ajouter(composition);
    }
    ASSERT_TRUE(table.ModifierArticle(cours, enregistrement));
    EXPECT_EQ(VerifierTable(B.Base(), u"TXiCoursPrevisionnel", cCorrection),
              c.Signale ? AvecNumero(cCours + "DureeCours incorrect pour le CoursPrevisionnel numéro {n}\r\n"
                                              "Modification article effectuée",
                                     cours)
                        : "");
    EXPECT_EQ(VerifierTable(B.Base(), u"TXiCoursPrevisionnel", cDetection), "");
    TypeCoursPrevisionnel apres;
    ASSERT_TRUE(table.TryLireArticle(cours, apres));
    const auto& attendu = c.Apres.empty() ? c.Avant : c.Apres;
    ASSERT_EQ(apres.ListeCompositions.Count(), static_cast<int32_t>(attendu.size()));
    for (size_t i = 0; i < attendu.size(); ++i) {
      EXPECT_EQ(apres.ListeCompositions.Element(int32_t(i)).NombreCours, attendu[i].first);
      EXPECT_TRUE(apres.ListeCompositions.Element(int32_t(i)).DureeCours == place * attendu[i].second);
    }
  }
}

// The other course checks: seventeen compositions; a composition without
// lessons; none at all for the course of a service; a service's own course
// beside its alignment's; a course of a father; a level that differs.
TEST(Previsionnel, CoursPrevisionnels) {
  struct TCas {
    const char* Nom;
    // Seeds the fault; answers the course reported ("{n}").
    std::function<uint32_t(TBaseXiVlm&)> Preparer;
    std::string Rapport;
    std::function<void(TBaseXiVlm&, uint32_t)> Verifier;
  };
  const auto premierCours = [](TBaseXiVlm& B) { return Numeros(*B.XiCoursPrevisionnel()).front(); };
  int32_t compositionsAvant = 0;
  const auto changer = [](TBaseXiVlm& B, uint32_t ACours, const std::function<void(TypeCoursPrevisionnel&)>& AF) {
    TypeCoursPrevisionnel c;
    B.XiCoursPrevisionnel()->LireArticle(ACours, c);
    AF(c);
    EXPECT_TRUE(B.XiCoursPrevisionnel()->ModifierArticle(ACours, c));
  };
  const TCas cas[] = {
      {"17 compositions: les 16 premières restent",
       [&](TBaseXiVlm& B) {
         const uint32_t cours = premierCours(B);
         const TypeDuree place = B.ParametresGrille()->GetDureePlace();
         changer(B, cours, [&](TypeCoursPrevisionnel& C) {
           const TypeCompositionCoursPrev modele = C.ListeCompositions.Element(0);
           C.ListeCompositions.Vider();
           for (int i = 1; i <= 17; ++i) {
             TypeCompositionCoursPrev composition = modele;
             composition.NombreCours = 1;
             composition.DureeCours = place * double(i);
             C.ListeCompositions.Ajouter(composition);
           }
         });
         return cours;
       },
       cCours + "le CoursPrevisionnel a trop de compositions différentes numéro {n}\r\n"
                "Correction compositions pour le CoursPrevisionnel numéro {n}",
       [](TBaseXiVlm& B, uint32_t ACours) {
         TypeCoursPrevisionnel c;
         B.XiCoursPrevisionnel()->LireArticle(ACours, c);
         ASSERT_EQ(c.ListeCompositions.Count(), 16);
         EXPECT_TRUE(c.ListeCompositions.Element(15).DureeCours == B.ParametresGrille()->GetDureePlace() * 16.0);
       }},
      {"une composition sans cours: retirée",
       [&](TBaseXiVlm& B) {
         const uint32_t cours = premierCours(B);
         changer(B, cours, [&](TypeCoursPrevisionnel& C) {
           compositionsAvant = C.ListeCompositions.Count();
           TypeCompositionCoursPrev vide = C.ListeCompositions.Element(0);
           vide.NombreCours = 0;
           vide.Quinzaine = !vide.Quinzaine;
           C.ListeCompositions.Ajouter(vide);
         });
         return cours;
       },
       cCours + "le CoursPrevisionnel a une composition incohérente (NombreCours = 0)! numéro {n}\r\n"
                "Correction compositions pour le CoursPrevisionnel numéro {n}",
       [&](TBaseXiVlm& B, uint32_t ACours) {
         TypeCoursPrevisionnel c;
         B.XiCoursPrevisionnel()->LireArticle(ACours, c);
         EXPECT_EQ(c.ListeCompositions.Count(), compositionsAvant);
         for (int32_t i = 0; i < c.ListeCompositions.Count(); ++i)
           EXPECT_NE(c.ListeCompositions.Element(i).NombreCours, 0u);
       }},
      {"doublon: le cours propre d'un service de l'alignement part",
       [&](TBaseXiVlm& B) {
         const uint32_t cours = premierCours(B);
         TypeCoursPrevisionnel c;
         B.XiCoursPrevisionnel()->LireArticle(cours, c);
         const TypeListeCardinal services = B.XiCoursPrevisionnel()->NumerosServicesDeCoursPrevisionnel(cours);
         c.Ident = 0;
         c.NumeroAlignementPrev = 0;
         c.NumeroServicePrev = services.Element(0);
         EXPECT_NE(B.XiCoursPrevisionnel()->Creer(c), 0u);
         return cours;
       },
       cCours + "Doublon service prévisionnel pour le CoursPrevisionnel numéro {n}\r\n"
                "Suppression cours en doublons pour le CoursPrevisionnel numéro {n}",
       [](TBaseXiVlm& B, uint32_t ACours) {
         const TypeListeCardinal services = B.XiCoursPrevisionnel()->NumerosServicesDeCoursPrevisionnel(ACours);
         EXPECT_EQ(B.XiCoursPrevisionnel()->NumeroCoursPrevisionnel(services.Element(0), 0), 0u);
       }},
      {"service et alignement: le cours devient celui du service seul de l'alignement",
       [&](TBaseXiVlm& B) {
         const uint32_t cours = premierCours(B);
         const uint32_t service = B.XiCoursPrevisionnel()->NumerosServicesDeCoursPrevisionnel(cours).Element(0);
         changer(B, cours, [&](TypeCoursPrevisionnel& C) { C.NumeroServicePrev = service; });
         return cours;
       },
       cCours + "NumeroAlignementPrev * NumeroServicePrev incorrect pour le CoursPrevisionnel numéro {n}\r\n"
                "Modification article effectuée",
       [](TBaseXiVlm& B, uint32_t ACours) {
         TypeCoursPrevisionnel c;
         B.XiCoursPrevisionnel()->LireArticle(ACours, c);
         EXPECT_NE(c.NumeroServicePrev, 0u);
         EXPECT_EQ(c.NumeroAlignementPrev, 0u);
       }},
      {"ni service ni alignement: supprimé",
       [&](TBaseXiVlm& B) {
         const uint32_t cours = premierCours(B);
         changer(B, cours, [](TypeCoursPrevisionnel& C) { C.NumeroAlignementPrev = 0; });
         return cours;
       },
       cCours + "NumeroAlignementPrev + NumeroServicePrev incorrect pour le CoursPrevisionnel numéro {n}\r\n"
                "Suppression article effectuée",
       [](TBaseXiVlm& B, uint32_t ACours) { EXPECT_FALSE(B.XiCoursPrevisionnel()->ArticleExiste(ACours)); }},
      {"alignement sans service: l'alignement part, et le cours avec lui",
       [&](TBaseXiVlm& B) {
         TypeCoursPrevisionnel c;
         B.XiCoursPrevisionnel()->LireArticle(premierCours(B), c);
         TypeAlignementPrevisionnel alignement;
         B.XiAlignementPrevisionnel()->LireArticle(c.NumeroAlignementPrev, alignement);
         alignement.Ident = 0;
         const uint32_t numeroAlignement = B.XiAlignementPrevisionnel()->Creer(alignement);
         c.Ident = 0;
         c.NumeroAlignementPrev = numeroAlignement;
         c.NumeroNiveau = 0;
         return B.XiCoursPrevisionnel()->Creer(c);
       },
       cCours + "NumeroAlignementPrev incorrect pour le CoursPrevisionnel numéro {n}\r\nSuppression article effectuée",
       [](TBaseXiVlm& B, uint32_t ACours) { EXPECT_FALSE(B.XiCoursPrevisionnel()->ArticleExiste(ACours)); }},
      {"cours d'un service père: supprimé",
       [&](TBaseXiVlm& B) {
         TypeCoursPrevisionnel c;
         B.XiCoursPrevisionnel()->LireArticle(premierCours(B), c);
         c.Ident = 0;
         c.NumeroAlignementPrev = 0;
         c.NumeroServicePrev = Pere(B, 0);
         return B.XiCoursPrevisionnel()->Creer(c);
       },
       cCours + "CoursPrevisionnel sur service prévisionnel père CoursPrevisionnel numéro {n}\r\n"
                "Suppression article effectuée",
       [](TBaseXiVlm& B, uint32_t ACours) { EXPECT_FALSE(B.XiCoursPrevisionnel()->ArticleExiste(ACours)); }},
      {"durée totale nulle: supprimé",
       [&](TBaseXiVlm& B) {
         const uint32_t cours = premierCours(B);
         changer(B, cours, [&](TypeCoursPrevisionnel& C) {
           TypeCompositionCoursPrev composition = C.ListeCompositions.Element(0);
           composition.NombreCours = 0;
           C.ListeCompositions.Vider();
           C.ListeCompositions.Ajouter(composition);
         });
         return cours;
       },
       cCours + "Duree total = 0 pour le CoursPrevisionnel numéro {n}\r\nSuppression article effectuée",
       [](TBaseXiVlm& B, uint32_t ACours) { EXPECT_FALSE(B.XiCoursPrevisionnel()->ArticleExiste(ACours)); }},
      {"niveau incohérent: celui des classes de l'alignement",
       [&](TBaseXiVlm& B) {
         const uint32_t cours = premierCours(B);
         changer(B, cours, [](TypeCoursPrevisionnel& C) { C.NumeroNiveau = 0; });
         return cours;
       },
       cCours + "Niveau incohérent pour le CoursPrevisionnel numéro {n}\r\nModification article effectuée",
       [](TBaseXiVlm& B, uint32_t ACours) {
         TypeCoursPrevisionnel c;
         B.XiCoursPrevisionnel()->LireArticle(ACours, c);
         EXPECT_NE(c.NumeroNiveau, 0u);
         EXPECT_EQ(c.NumeroNiveau, B.RequetesPrevisionnels()->NiveauDuServicePrevisionnel(c.NumeroAlignementPrev));
       }},
  };
  for (const TCas& c : cas) {
    SCOPED_TRACE(c.Nom);
    TBaseScolaireVerifiee B;
    const uint32_t cours = c.Preparer(B.Base());
    EXPECT_EQ(VerifierTable(B.Base(), u"TXiCoursPrevisionnel", cCorrection), AvecNumero(c.Rapport, cours));
    EXPECT_EQ(VerifierTable(B.Base(), u"TXiCoursPrevisionnel", cDetection), "");
    c.Verifier(B.Base(), cours);
  }
}

// ---- Forecast teacher entries

// Two entries of one alignment with one wished teacher: the first met goes;
// an entry whose duration is not its course's; a father entry without
// sons; a father entry whose duration is not its sons' together, its sons
// linked in a loop back to it.
TEST(Previsionnel, ProfesseursPrevisionnels) {
  struct TCas {
    const char* Nom;
    std::function<uint32_t(TBaseXiVlm&)> Preparer;
    std::string Rapport;
    std::function<void(TBaseXiVlm&, uint32_t)> Verifier;
  };
  const auto entree = [](TBaseXiVlm& B, int32_t ARang) { return Numeros(*B.XiProfesseurPrevisionnel())[ARang]; };
  const auto lire = [](TBaseXiVlm& B, uint32_t AEntree) {
    TypeProfesseurPrevisionnel e;
    B.XiProfesseurPrevisionnel()->LireArticle(AEntree, e);
    return e;
  };
  const auto pere = [](TBaseXiVlm& B, const std::vector<uint32_t>& AFils, bool ABoucle) {
    TypeProfesseurPrevisionnel p;
    B.XiProfesseurPrevisionnel()->InitialiserArticle(p);
    p.NumeroAlignementMatiere = 0;
    p.Duree = Heures(1);
    const uint32_t numero = B.XiProfesseurPrevisionnel()->Creer(p);
    for (const uint32_t fils : AFils) {
      TypeRelationProfesseurPrevisionnel lien;
      B.XiRelationProfesseurPrevisionnel()->InitialiserArticle(lien);
      lien.NumeroPere = numero;
      lien.NumeroFils = fils;
      EXPECT_NE(B.XiRelationProfesseurPrevisionnel()->Creer(lien), 0u);
    }
    if (ABoucle) {
      TypeRelationProfesseurPrevisionnel lien;
      B.XiRelationProfesseurPrevisionnel()->InitialiserArticle(lien);
      lien.NumeroPere = AFils.back();
      lien.NumeroFils = numero;
      EXPECT_NE(B.XiRelationProfesseurPrevisionnel()->Creer(lien), 0u);
    }
    return numero;
  };
  const TCas cas[] = {
      {"doublon de professeur souhaité: le premier rencontré part",
       [&](TBaseXiVlm& B) {
         const uint32_t premiere = entree(B, 0);
         TypeProfesseurPrevisionnel e = lire(B, premiere);
         e.NumeroProfSouhaite = Numeros(*B.XiProfesseur()).front();
         EXPECT_TRUE(B.XiProfesseurPrevisionnel()->ModifierArticle(premiere, e));
         e.Ident = 0;
         EXPECT_NE(B.XiProfesseurPrevisionnel()->Creer(e), 0u);
         return premiere;
       },
       cProfesseurs +
           "Doublon de professeur prévisionnel, prof souhaité (renseigné) déjà présent pour l'alignement matière "
           "numéro {n}\r\nSuppression article effectuée",
       [](TBaseXiVlm& B, uint32_t AEntree) { EXPECT_FALSE(B.XiProfesseurPrevisionnel()->ArticleExiste(AEntree)); }},
      {"durée qui n'est pas celle du cours",
       [&](TBaseXiVlm& B) {
         const uint32_t e = entree(B, 0);
         TypeProfesseurPrevisionnel p = lire(B, e);
         p.Duree = p.Duree + Heures(1);
         EXPECT_TRUE(B.XiProfesseurPrevisionnel()->ModifierArticle(e, p));
         return e;
       },
       cProfesseurs + "La durée ProfesseurPrevisionnel ne correspond pas à la durée de son CoursPrevisionnel numéro "
                      "{n}\r\nCorrection durée du ProfesseurPrevisionnel numéro {n}",
       [&](TBaseXiVlm& B, uint32_t AEntree) {
         TypeDuree duree;
         B.RequetesPrevisionnels()->DureeCoursPrevisionnel(
             B.RequetesPrevisionnels()->CoursPrevisionnelDeProfesseurPrevisionnel(AEntree), true, duree);
         EXPECT_TRUE(lire(B, AEntree).Duree == duree);
       }},
      {"père sans fils: fantôme, supprimé", [&](TBaseXiVlm& B) { return pere(B, {}, false); },
       cProfesseurs + "ProfesseurPrevisionnel père fantôme (utilisé dans aucune relation) numéro {n}\r\n"
                      "Suppression article effectuée",
       [](TBaseXiVlm& B, uint32_t AEntree) { EXPECT_FALSE(B.XiProfesseurPrevisionnel()->ArticleExiste(AEntree)); }},
      {"père dont la durée n'est pas celle de ses fils: la somme de tous ses descendants",
       [&](TBaseXiVlm& B) {
         return pere(B, {entree(B, 0), entree(B, 1)}, false);
       },
       cProfesseurs + "La durée ProfesseurPrevisionnel père ne correspond pas à la durée totale de ses fils numéro "
                      "{n}\r\nCorrection durée du ProfesseurPrevisionnel père numéro {n}",
       [&](TBaseXiVlm& B, uint32_t AEntree) {
         EXPECT_TRUE(lire(B, AEntree).Duree == lire(B, entree(B, 0)).Duree + lire(B, entree(B, 1)).Duree);
       }},
      {"père de la bonne durée, ses fils liés en boucle à lui: rien, sans fin ni suppression",
       [&](TBaseXiVlm& B) {
         const uint32_t p = pere(B, {entree(B, 0), entree(B, 1)}, true);
         TypeProfesseurPrevisionnel e = lire(B, p);
         e.Duree = lire(B, entree(B, 0)).Duree + lire(B, entree(B, 1)).Duree;
         EXPECT_TRUE(B.XiProfesseurPrevisionnel()->ModifierArticle(p, e));
         return p;
       },
       "",
       [&](TBaseXiVlm& B, uint32_t AEntree) {
         EXPECT_TRUE(B.XiProfesseurPrevisionnel()->ArticleExiste(AEntree));
         EXPECT_EQ(B.XiProfesseurPrevisionnel()->NbArticles(), 14);
       }},
  };
  for (const TCas& c : cas) {
    SCOPED_TRACE(c.Nom);
    TBaseScolaireVerifiee B;
    const uint32_t e = c.Preparer(B.Base());
    EXPECT_EQ(VerifierTable(B.Base(), u"TXiProfesseurPrevisionnel", cCorrection), AvecNumero(c.Rapport, e));
    EXPECT_EQ(VerifierTable(B.Base(), u"TXiProfesseurPrevisionnel", cDetection), "");
    c.Verifier(B.Base(), e);
  }
}

// A duplicate entry that a father entry groups: its father/son row refers
// to it, which the table's own deletion refuses; the entries' service
// deletes it with that row.
TEST(Previsionnel, DoublonDeProfesseurDansUnGroupe) {
  TBaseScolaireVerifiee B;
  TXiProfesseurPrevisionnel* entrees = B.Base().XiProfesseurPrevisionnel();
  const uint32_t premiere = Numeros(*entrees).front();
  TypeProfesseurPrevisionnel e;
  entrees->LireArticle(premiere, e);
  e.NumeroProfSouhaite = Numeros(*B.Base().XiProfesseur()).front();
  ASSERT_TRUE(entrees->ModifierArticle(premiere, e));
  e.Ident = 0;
  ASSERT_NE(entrees->Creer(e), 0u);
  TypeProfesseurPrevisionnel p;
  entrees->InitialiserArticle(p);
  p.NumeroAlignementMatiere = 0;
  p.Duree = e.Duree;
  const uint32_t pere = entrees->Creer(p);
  TypeRelationProfesseurPrevisionnel lien;
  B.Base().XiRelationProfesseurPrevisionnel()->InitialiserArticle(lien);
  lien.NumeroPere = pere;
  lien.NumeroFils = premiere;
  const uint32_t numeroLien = B.Base().XiRelationProfesseurPrevisionnel()->Creer(lien);
  ASSERT_NE(numeroLien, 0u);
  const std::string correction = VerifierTable(B.Base(), u"TXiProfesseurPrevisionnel", cCorrection);
  EXPECT_NE(correction.find(AvecNumero("Doublon de professeur prévisionnel, prof souhaité (renseigné) déjà présent pour "
                                       "l'alignement matière numéro {n}\r\nSuppression article effectuée",
                                       premiere)),
            std::string::npos)
      << correction;
  EXPECT_FALSE(entrees->ArticleExiste(premiere));
  EXPECT_FALSE(B.Base().XiRelationProfesseurPrevisionnel()->ArticleExiste(numeroLien));
  EXPECT_EQ(VerifierTable(B.Base(), u"TXiProfesseurPrevisionnel", cDetection), "");
}

// Without correction a father entry without sons is reported by both of
// its checks; nothing changes.
TEST(Previsionnel, ProfesseurPereSansFilsSignaleDeuxFois) {
  TBaseScolaireVerifiee B;
  TypeProfesseurPrevisionnel p;
  B.Base().XiProfesseurPrevisionnel()->InitialiserArticle(p);
  p.NumeroAlignementMatiere = 0;
  const uint32_t pere = B.Base().XiProfesseurPrevisionnel()->Creer(p);
  ASSERT_NE(pere, 0u);
  EXPECT_EQ(
      VerifierTable(B.Base(), u"TXiProfesseurPrevisionnel", cDetection),
      AvecNumero(cProfesseurs + "ProfesseurPrevisionnel père fantôme (utilisé dans aucune relation) numéro {n}\r\n"
                                "Pas de Fils pour le ProfesseurPrevisionnel père numéro {n}",
                 pere));
  EXPECT_TRUE(B.Base().XiProfesseurPrevisionnel()->ArticleExiste(pere));
}

// The one-off corrections of the forecast services: the father check alone
// and the alignment check alone, over the whole table, under the given
// parent; the base is then clean.
TEST(Previsionnel, CorrectionsUnitairesDesServices) {
  {
    TBaseScolaireVerifiee B;
    uint32_t cours = 0;
    const uint32_t pere = PereAligne(B.Base(), cours);
    IPtr<IErreur> mere;
    VerificateurTrv_ServicePrevisionnel::VerifierServicePrevisionnelDe15000A15011(&B.Base(), mere);
    ASSERT_TRUE(mere);
    Chaine texte;
    TVerificationUnitaire::ChainerErreurEtDetruireErreurFille(texte, mere);
    EXPECT_NE(VersUtf8(texte).find(AvecNumero("Incohérence du ServicePrevisionnel père numéro {n}\r\n"
                                              "Correction pour le ServicePrevisionnel père numéro {n}",
                                              pere)),
              std::string::npos)
        << VersUtf8(texte);
    EXPECT_EQ(Service(B.Base(), pere).NumeroAlignementMatiere, 0u);
    EXPECT_EQ(VerifierTable(B.Base(), u"TXiServicePrevisionnel", cDetection), "");
  }
  {
    TBaseScolaireVerifiee B;
    const uint32_t fils = PremierFils(B.Base(), Pere(B.Base(), 1));
    EcrireService(B.Base(), fils, [](TypeServicePrevisionnel& A) { A.NumeroAlignementMatiere = 0; });
    IPtr<IErreur> mere;
    VerificateurTrv_ServicePrevisionnel::CorrigerAlignementInexistantPourFils(&B.Base(), mere);
    ASSERT_TRUE(mere);
    Chaine texte;
    TVerificationUnitaire::ChainerErreurEtDetruireErreurFille(texte, mere);
    EXPECT_NE(
        VersUtf8(texte).find(AvecNumero("Correction ajout alignement pour le ServicePrevisionnel numéro {n}", fils)),
        std::string::npos)
        << VersUtf8(texte);
    EXPECT_NE(Service(B.Base(), fils).NumeroAlignementMatiere, 0u);
    EXPECT_EQ(VerifierTable(B.Base(), u"TXiServicePrevisionnel", cDetection), "");
  }
}

}  // namespace VerificationsTrv_PrevisionnelTest
