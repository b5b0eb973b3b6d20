#include "queries/Requetes_Previsionnels.h"

#include <gtest/gtest.h>

#include "base/tests/BaseXiTrvEssai.h"
#include "tables/settings/ParametresTrv_Grille.h"
#include "tables/structure/TableTrv_Discipline.h"
#include "tables/structure/TableTrv_MEF.h"
#include "tables/structure/TableTrv_Matiere.h"
#include "tables/people/TableTrv_Professeur.h"
#include "tables/reference/tests/LignesEssai.h"
#include "tables/forecast/TableTrv_AlignementMatierePrevisionnel.h"
#include "tables/forecast/TableTrv_AlignementPrevisionnel.h"
#include "tables/forecast/TableTrv_ClassePrev.h"
#include "tables/forecast/TableTrv_CoursPrevisionnel.h"
#include "tables/timetable/TableTrv_Ponderation.h"
#include "tables/forecast/TableTrv_ProfesseurPrevisionnel.h"
#include "tables/forecast/TableTrv_RelationClassePrevMEF.h"
#include "tables/forecast/TableTrv_RelationMatiereMEF.h"
#include "tables/forecast/TableTrv_RelationProfesseurPrevisionnel.h"
#include "tables/forecast/TableTrv_RelationServicePrevisionnelMatiereMEF.h"
#include "tables/forecast/TableTrv_RelationStructureServiceClassePrev.h"
#include "tables/forecast/TableTrv_ServicePrevisionnel.h"
#include "tables/forecast/TableTrv_StructureClassePrev.h"
#include "tables/forecast/TableTrv_StructurePRV.h"

namespace Requetes_PrevisionnelsTest {

namespace {

TypeDuree Heures(double AHeures) { return TypeDuree{AHeures / 24}; }

class Requetes_PrevisionnelsTest : public ::testing::Test {
 protected:
  Requetes_PrevisionnelsTest()
      : Base(NouvelleBaseXiTrvEssai()),
        Requetes(Base->XiCoursPrevisionnel(), Base->XiPonderation(), Base->XiServicePrevisionnel(),
                 Base->XiProfesseurPrevisionnel(), Base->XiRelationProfesseurPrevisionnel(),
                 Base->XiAlignementMatierePrevisionnel(), Base->XiClassePrev(), Base->XiRelationClassePrevMEF(),
                 Base->XiRelationServicePrevisionnelMatiereMEF(), Base->XiRelationMatiereMEF(), Base->XiMEF(),
                 Base->XiStructurePRV(), Base->XiDiscipline(), Base->XiProfesseur(), Base->XiMatiere(),
                 Base->XiStructureClassePrev(), Base->XiRelationStructureServiceClassePrev(),
                 Base->XiAlignementPrevisionnel(), Base->XiRelationStructureMatiereMEF(), Base->ParametresGrille()) {
    Base->ParametresGrille()->SetDureeSequence(Heures(1));
  }

  uint32_t ClassePrev(uint32_t ANiveau) {
    TypeClassePrev classe{};
    classe.Nom = u"CP" + DepuisUtf8(std::to_string(Base->XiClassePrev()->DernierIdent() + 1));
    classe.NumeroNiveau = ANiveau;
    return CreerLigne(*Base->XiClassePrev(), classe);
  }

  uint32_t Service(uint32_t AClassePrev, uint32_t AMatiere = 1, uint32_t AAlignementMatiere = 0,
                   TypeDuree ADuree = Heures(2), uint32_t APonderation = 0) {
    TypeServicePrevisionnel service{};
    service.NumeroClassePrev = AClassePrev;
    service.NumeroMatiere = AMatiere;
    service.NumeroAlignementMatiere = AAlignementMatiere;
    service.DureeClasse = ADuree;
    service.NumeroPonderation = APonderation;
    const uint32_t numero = CreerLigne(*Base->XiServicePrevisionnel(), service);
    return numero;
  }

  uint32_t Alignement(int32_t ACouleur, uint32_t AMatiere = 1) {
    TypeAlignementPrevisionnel alignement{};
    alignement.Couleur = ACouleur;
    alignement.NumeroMatiere = AMatiere;
    return CreerLigne(*Base->XiAlignementPrevisionnel(), alignement);
  }

  uint32_t AlignementMatiere(uint32_t AAlignement, uint32_t AMatiere = 1) {
    TypeAlignementMatierePrevisionnel alignementMatiere{};
    alignementMatiere.NumeroAlignementPrev = AAlignement;
    alignementMatiere.NumeroMatiere = AMatiere;
    return CreerLigne(*Base->XiAlignementMatierePrevisionnel(), alignementMatiere);
  }

  static std::vector<std::pair<uint32_t, double>> EnHeures(const TypeListeCompositionCoursPrev& AListe,
                                                           bool ADedoublement) {
    std::vector<std::pair<uint32_t, double>> v;
    for (int32_t i = 0; i < AListe.Count(); ++i) {
      const TypeCompositionCoursPrev c = AListe.Element(i);
      EXPECT_FALSE(c.Quinzaine);
      EXPECT_EQ(bool(c.Dedoublement), ADedoublement);
      v.emplace_back(c.NombreCours, c.DureeCours.FValeur * 24);
    }
    return v;
  }

  std::unique_ptr<TBaseXiTrvEssai> Base;
  TRequetesPrevisionnels Requetes;
};

struct CasComposition {
  double heures;
  std::vector<std::pair<uint32_t, double>> compositions;
};

TEST_F(Requetes_PrevisionnelsTest, CompositionsDeDuree) {
  const CasComposition cas[] = {
      {0, {}},
      {1.5, {{1, 1.5}}},
      {2, {{2, 1}}},
      {2.5, {{1, 1}, {1, 1.5}}},
      {4, {{4, 1}}},
      {5, {{3, 1}, {1, 2}}},
      {6, {{4, 1}, {1, 2}}},
      {7, {{3, 1}, {2, 2}}},
      {8, {{2, 3}, {1, 2}}},
      {8.5, {{2, 3}, {1, 2.5}}},
      {9, {{3, 3}}},
  };
  for (const CasComposition& c : cas) {
    TypeListeCompositionCoursPrev compositions;
    Requetes.CompositionsDeDuree(Heures(c.heures), c.heures == 5, compositions);
    const auto obtenues = EnHeures(compositions, c.heures == 5);
    ASSERT_EQ(obtenues.size(), c.compositions.size()) << c.heures;
    for (size_t i = 0; i < obtenues.size(); ++i) {
      EXPECT_EQ(obtenues[i].first, c.compositions[i].first) << c.heures;
      EXPECT_NEAR(obtenues[i].second, c.compositions[i].second, 1e-9) << c.heures;
    }
  }
}

TEST_F(Requetes_PrevisionnelsTest, DureeDeCompositionsEtPonderation) {
  TypePonderation ponderation{};
  ponderation.Numerateur = 3;
  ponderation.Denominateur = 2;
  const uint32_t unEtDemi = CreerLigne(*Base->XiPonderation(), ponderation);
  TypeCoursPrevisionnel cours{};
  cours.NumeroServicePrev = Service(ClassePrev(1), 1, 0, Heures(2), unEtDemi);
  TypeCompositionCoursPrev composition{};
  composition.NombreCours = 3;
  composition.DureeCours = Heures(1);
  composition.Quinzaine = Boolean(true);
  composition.Dedoublement = Boolean(true);
  cours.ListeCompositions.Ajouter(composition);
  composition.NombreCours = 0;
  cours.ListeCompositions.Ajouter(composition);
  TypeDuree duree;
  // One week in two and split: both apply.
  Requetes.DureeDeCompositions(cours, false, duree);
  EXPECT_NEAR(duree.FValeur * 24, 3, 1e-9);
  Requetes.DureeDeCompositions(cours, true, duree);
  EXPECT_NEAR(duree.FValeur * 24, 4.5, 1e-9);
  const uint32_t numero = CreerLigne(*Base->XiCoursPrevisionnel(), cours);
  Requetes.DureeCoursPrevisionnel(numero, true, duree);
  EXPECT_NEAR(duree.FValeur * 24, 4.5, 1e-9);
  Requetes.DureeCoursPrevisionnel(numero + 10, true, duree);
  EXPECT_EQ(duree.FValeur, 0);
  EXPECT_EQ(Requetes.CoursPrevisionnelDuService(cours.NumeroServicePrev), numero);
}

TEST_F(Requetes_PrevisionnelsTest, CouleurLibrePourNiveau) {
  const uint32_t niveau = 4;
  EXPECT_EQ(Requetes.CouleurLibrePourNiveau(niveau), 0xFFCCFF);
  const uint32_t classe = ClassePrev(niveau);
  const uint32_t autreClasse = ClassePrev(niveau + 1);
  for (int32_t rang = 0; rang < TRequetesPrevisionnels::cNombreCouleursPalette; ++rang) {
    const int32_t couleur = TRequetesPrevisionnels::CouleursPalette[rang];
    // Every colour but the second at the level; the second at another one.
    Service(couleur == 0x99FFFF ? autreClasse : classe, 1, AlignementMatiere(Alignement(couleur)));
  }
  EXPECT_EQ(Requetes.CouleurLibrePourNiveau(niveau), 0x99FFFF);
  EXPECT_EQ(Requetes.CouleurLibrePourNiveau(niveau + 1), 0xFFCCFF);
}

TEST_F(Requetes_PrevisionnelsTest, NiveauDUnAlignement) {
  const uint32_t alignement = Alignement(0);
  EXPECT_EQ(Requetes.NiveauDuServicePrevisionnel(alignement), 0u);
  const uint32_t alignementMatiere = AlignementMatiere(alignement);
  // Only services whose forecast class cannot be read.
  Service(999, 1, alignementMatiere);
  EXPECT_EQ(Requetes.NiveauDuServicePrevisionnel(alignement), 0xFFFFFFFFu);
  Service(ClassePrev(3), 1, alignementMatiere);
  Service(ClassePrev(3), 1, alignementMatiere);
  EXPECT_EQ(Requetes.NiveauDuServicePrevisionnel(alignement), 3u);
  Service(ClassePrev(2), 1, alignementMatiere);
  EXPECT_EQ(Requetes.NiveauDuServicePrevisionnel(alignement), 0u);

  TypeListeCardinal alignements;
  alignements.AjouterTableau({alignement, Alignement(0, 1), Alignement(0, 2)});
  EXPECT_EQ(Requetes.MatiereCommuneDesAlignements(alignements, 1), 1u);
  EXPECT_EQ(Requetes.MatiereCommuneDesAlignements(alignements, 2), Base->XiMatiere()->GetNumeroMatiereVide());
}

TEST_F(Requetes_PrevisionnelsTest, ProfesseursEtClassesDAlignement) {
  const uint32_t alignement = Alignement(0);
  const uint32_t am1 = AlignementMatiere(alignement, 1);
  const uint32_t am2 = AlignementMatiere(alignement, 2);
  const uint32_t cp1 = ClassePrev(5);
  const uint32_t cp2 = ClassePrev(6);
  Service(cp1, 1, am1);
  Service(cp2, 1, am1);
  Service(cp1, 1, am1);
  TypeCoursPrevisionnel cours{};
  cours.NumeroAlignementPrev = alignement;
  const uint32_t numeroCours = CreerLigne(*Base->XiCoursPrevisionnel(), cours);
  EXPECT_EQ(Requetes.CoursPrevisionnelDAlignementMatiere(am2), numeroCours);

  TypeProfesseur professeur{};
  professeur.Nom = u"Blanc";
  const uint32_t blanc = CreerLigne(*Base->XiProfesseur(), professeur);
  TypeProfesseurPrevisionnel entree{};
  entree.NumeroAlignementMatiere = am1;
  entree.NumeroProfSouhaite = blanc;
  const uint32_t e1 = CreerLigne(*Base->XiProfesseurPrevisionnel(), entree);
  entree.NumeroAlignementMatiere = am2;
  const uint32_t e2 = CreerLigne(*Base->XiProfesseurPrevisionnel(), entree);
  entree.NumeroAlignementMatiere = 0;
  entree.NumeroProfSouhaite = 0;
  const uint32_t pere = CreerLigne(*Base->XiProfesseurPrevisionnel(), entree);
  TypeRelationProfesseurPrevisionnel lien{};
  lien.NumeroPere = pere;
  lien.NumeroFils = e1;
  CreerLigne(*Base->XiRelationProfesseurPrevisionnel(), lien);

  TypeEnsembleCardinal ensemble;
  Requetes.ProfesseursPrevisionnelsDeCours(numeroCours, ensemble);
  EXPECT_EQ(ensemble.Count(), 2);
  EXPECT_TRUE(ensemble.Contient(e1) && ensemble.Contient(e2));
  EXPECT_EQ(Requetes.CoursPrevisionnelDeProfesseurPrevisionnel(e1), numeroCours);
  EXPECT_EQ(Requetes.CoursPrevisionnelDeProfesseurPrevisionnel(pere), 0u);

  TypeListeCardinal classes;
  Requetes.ClassesPrevDAlignementMatiere(am1, classes);
  ASSERT_EQ(classes.Count(), 2);
  EXPECT_EQ(classes.Element(0), cp1);
  EXPECT_EQ(classes.Element(1), cp2);
  // An entry without subject alignment: the classes of its descendants.
  Requetes.ClassesPrevDeProfesseurPrevisionnel(pere, ensemble);
  EXPECT_EQ(ensemble.Count(), 2);
  Requetes.NiveauxDeProfesseurPrevisionnel(pere, ensemble);
  EXPECT_TRUE(ensemble.Contient(5) && ensemble.Contient(6));
  EXPECT_TRUE(Requetes.ProfesseurSouhaiteAuNiveau(blanc, 6));
  EXPECT_FALSE(Requetes.ProfesseurSouhaiteAuNiveau(blanc, 7));
}

TEST_F(Requetes_PrevisionnelsTest, DisciplineDeProfesseurOuDAlignement) {
  TypeDiscipline discipline{};
  discipline.Nom = u"L1300";
  const uint32_t maths = CreerLigne(*Base->XiDiscipline(), discipline);
  discipline.Nom = u"L0422";
  const uint32_t anglais = CreerLigne(*Base->XiDiscipline(), discipline);
  TypeMatiere matiere{};
  matiere.Code = u"MATHS";
  matiere.NumeroDiscipline = maths;
  const uint32_t m1 = CreerLigne(*Base->XiMatiere(), matiere);
  matiere.Code = u"MATHS2";
  const uint32_t m2 = CreerLigne(*Base->XiMatiere(), matiere);
  matiere.Code = u"ANG";
  matiere.NumeroDiscipline = anglais;
  const uint32_t m3 = CreerLigne(*Base->XiMatiere(), matiere);
  TypeProfesseur professeur{};
  professeur.Nom = u"Noir";
  professeur.NumeroDiscipline = anglais;
  const uint32_t noir = CreerLigne(*Base->XiProfesseur(), professeur);

  const uint32_t alignementMatiere = AlignementMatiere(Alignement(0));
  const uint32_t classe = ClassePrev(1);
  Service(classe, m1, alignementMatiere);
  Service(classe, m2, alignementMatiere);
  Service(classe, 9999, alignementMatiere);
  EXPECT_EQ(Requetes.DisciplineDeProfesseurOuDAlignement(noir, alignementMatiere), anglais);
  EXPECT_EQ(Requetes.DisciplineDeProfesseurOuDAlignement(0, alignementMatiere), maths);
  Service(classe, m3, alignementMatiere);
  EXPECT_EQ(Requetes.DisciplineDeProfesseurOuDAlignement(0, alignementMatiere), 0u);
}

TEST_F(Requetes_PrevisionnelsTest, EffectifsEtMEF) {
  TypeMEF mef{};
  mef.Code = u"M1";
  mef.EffectifMEF = 20;
  mef.NumeroNiveau = 3;
  const uint32_t mef1 = CreerLigne(*Base->XiMEF(), mef);
  const uint32_t classe = ClassePrev(3);
  TypeRelationClassePrevMEF lienClasse{};
  lienClasse.NumeroClassePrev = classe;
  lienClasse.NumeroMEF = mef1;
  lienClasse.Effectif = 12;
  CreerLigne(*Base->XiRelationClassePrevMEF(), lienClasse);
  TypeRelationMatiereMEF relation{};
  relation.NumeroMEF = mef1;
  relation.NumeroMatiere = 1;
  relation.Effectif = 20;
  relation.DureeClasseEtablissement = Heures(3);
  const uint32_t numeroRelation = CreerLigne(*Base->XiRelationMatiereMEF(), relation);

  TypeServicePrevisionnel service{};
  service.NumeroClassePrev = classe;
  service.NumeroMatiere = 1;
  service.Effectif = 12;
  service.EstPere = Boolean(true);
  const uint32_t numeroService = CreerLigne(*Base->XiServicePrevisionnel(), service);
  TypeServicePrevisionnel racine = RecordDe(*Base->XiServicePrevisionnel(), numeroService);
  racine.NumeroServicePere = numeroService;
  Base->XiServicePrevisionnel()->ModifierArticle(numeroService, racine);
  TypeRelationServicePrevisionnelMatiereMEF lienService{};
  lienService.NumeroServicePrev = numeroService;
  lienService.NumeroRelationMatiereMEF = numeroRelation;
  CreerLigne(*Base->XiRelationServicePrevisionnelMatiereMEF(), lienService);

  EXPECT_EQ(Requetes.EffectifDesMEFDuService(numeroService), 12u);
  EXPECT_TRUE(Requetes.EffectifServiceConformeAuxMEF(numeroService));
  TypeEnsembleCardinal services;
  Requetes.ServicesConformesAuxMEFDeClassePrev(classe, services);
  EXPECT_EQ(services.Count(), 1);
  Requetes.ServicesPeresAEffectifDeClassePrev(classe, services);
  EXPECT_EQ(services.Count(), 1);
  EXPECT_EQ(Requetes.EffectifDesMEFDuService(numeroService + 10), 0u);

  // The PRV structure that the relation calls for.
  uint32_t structure = 99;
  EXPECT_FALSE(Requetes.StructurePRVDeRelationMatiereMEF(numeroRelation, gdpClasse, structure));
  EXPECT_EQ(structure, 0u);
  TypeStructurePRV prv{};
  prv.NumeroNiveau = 3;
  prv.NumeroMatiere = 1;
  prv.NumeroSousMatiere = 1;
  prv.GenreDuree = gdpClasse;
  prv.DureeMEF = Heures(3);
  const uint32_t numeroPRV = CreerLigne(*Base->XiStructurePRV(), prv);
  EXPECT_TRUE(Requetes.StructurePRVDeRelationMatiereMEF(numeroRelation, gdpClasse, structure));
  EXPECT_EQ(structure, numeroPRV);
  EXPECT_FALSE(Requetes.StructurePRVDeRelationMatiereMEF(numeroRelation, gdpReduite, structure));
  EXPECT_TRUE(Requetes.StructureAMEFDuNiveau(numeroPRV));

  // The MEF's head-count no longer matches the relation's.
  TypeMEF lu = RecordDe(*Base->XiMEF(), mef1);
  lu.EffectifMEF = 21;
  Base->XiMEF()->ModifierArticle(mef1, lu);
  EXPECT_EQ(Requetes.EffectifDesMEFDuService(numeroService), 0u);
  EXPECT_FALSE(Requetes.EffectifServiceConformeAuxMEF(numeroService));
}

TEST_F(Requetes_PrevisionnelsTest, Regroupements) {
  TypeListeCardinal services;
  EXPECT_FALSE(Requetes.ServicesRegroupables(services, -1, gdpClasse));
  const uint32_t s1 = Service(ClassePrev(2));
  services.Ajouter(s1);
  EXPECT_TRUE(Requetes.ServicesRegroupables(services, 0, gdpClasse));
  const uint32_t s2 = Service(ClassePrev(2));
  const uint32_t s3 = Service(ClassePrev(2), 2);
  const uint32_t s4 = Service(ClassePrev(3));
  services.Ajouter(s2);
  EXPECT_TRUE(Requetes.ServicesRegroupables(services, 1, gdpClasse));
  services.Ajouter(s3);
  EXPECT_FALSE(Requetes.ServicesRegroupables(services, 2, gdpClasse));
  EXPECT_TRUE(Requetes.ServicesRegroupables(services, 1, gdpClasse));
  TypeListeCardinal autreNiveau;
  autreNiveau.AjouterTableau({s1, s4});
  EXPECT_FALSE(Requetes.ServicesRegroupables(autreNiveau, 1, gdpClasse));

  const auto structure = [this](std::initializer_list<uint32_t> AServices) {
    TypeStructureClassePrev s{};
    s.GenreDuree = gdpClasse;
    const uint32_t numero = CreerLigne(*Base->XiStructureClassePrev(), s);
    for (const uint32_t service : AServices) {
      TypeRelationStructureServiceClassePrev lien{};
      lien.NumeroStructure = numero;
      lien.NumeroService = service;
      CreerLigne(*Base->XiRelationStructureServiceClassePrev(), lien);
    }
    return numero;
  };
  const uint32_t a = structure({s1});
  const uint32_t b = structure({s2, s1});
  const uint32_t c = structure({s3});
  EXPECT_TRUE(Requetes.StructuresClassePrevRegroupables(a, b));
  EXPECT_FALSE(Requetes.StructuresClassePrevRegroupables(a, c));
  EXPECT_FALSE(Requetes.StructureAPlusieursServices(a));
  EXPECT_TRUE(Requetes.StructureAPlusieursServices(b));
  TypeListeCardinal structures;
  structures.AjouterTableau({a, b, c});
  EXPECT_TRUE(Requetes.StructuresRegroupables(structures, 1));
  EXPECT_FALSE(Requetes.StructuresRegroupables(structures, 2));
  EXPECT_FALSE(Requetes.StructuresRegroupables(structures, 0));
}

}  // namespace

}  // namespace Requetes_PrevisionnelsTest
