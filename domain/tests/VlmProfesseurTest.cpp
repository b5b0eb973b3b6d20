#include <gtest/gtest.h>

#include <vector>

#include "domain/OutilsCurseur.h"
#include "domain/VlmClasse.h"
#include "domain/VlmGlobales.h"
#include "domain/VlmProfesseur.h"
#include "domain/tests/DomaineEssai.h"
#include "tables/reference/TableTrv_Classe.h"
#include "tables/reference/TableTrv_Eleve.h"
#include "tables/reference/TableTrv_Professeur.h"

namespace VlmProfesseurTest {

using OutilsCurseur::NumeroCourant;

// A fifth-year class and two third-year classes. P1 is second principal
// teacher of the fifth-year class, created first, and first principal
// teacher of the second third-year class; P2 is principal teacher of the
// fifth-year class only; P3 of no class. A pupil was in the fifth-year class
// until December, then in the first third-year class.
struct TPrincipauxEssai {
  TPrincipauxEssai() : B(0) {
    const uint32_t cinquieme = B.Niveau(u"5e");
    const uint32_t troisieme = B.Niveau(u"3e", true);
    P1 = B.Professeur(u"Dupont");
    P2 = B.Professeur(u"Durand");
    P3 = B.Professeur(u"Martin");
    C5 = B.Classe(u"5A", cinquieme, P2, P1);
    C3A = B.Classe(u"3A", troisieme, P2, 0);
    C3B = B.Classe(u"3B", troisieme, P1, 0);
    Eleve = B.Eleve(u"Eleve");
    B.Appartenance(TypeGenreRessource::Classe, C5, Eleve, EncodeDate(2025, 9, 1), EncodeDate(2025, 12, 31));
    B.Appartenance(TypeGenreRessource::Classe, C3A, Eleve, EncodeDate(2026, 1, 1), EncodeDate(2026, 7, 3));
  }
  TBaseCouranteEssai B;
  uint32_t P1, P2, P3, C5, C3A, C3B, Eleve;
};

TEST(TProfesseur, ProfesseursPrincipaux) {
  TPrincipauxEssai p;
  p.B->XiProfesseur()->GestionCourant()->Acceder(p.P3);
  p.B->XiClasse()->GestionCourant()->Acceder(p.C5);
  EXPECT_TRUE(TProfesseur::EstProfesseurPrincipal(p.P1));
  EXPECT_TRUE(TProfesseur::EstProfesseurPrincipal(p.P2));
  EXPECT_FALSE(TProfesseur::EstProfesseurPrincipal(p.P3));
  EXPECT_FALSE(TProfesseur::EstProfesseurPrincipal(0));
  // Principal teacher of a fifth-year and of a third-year class, whatever
  // their order: in third year.
  EXPECT_TRUE(TProfesseur::EstProfesseurPrincipalEnTroisieme(p.P1));
  EXPECT_TRUE(TProfesseur::EstProfesseurPrincipalEnTroisieme(p.P2));
  EXPECT_FALSE(TProfesseur::EstProfesseurPrincipalEnTroisieme(p.P3));
  EXPECT_FALSE(TProfesseur::EstProfesseurPrincipalEnTroisieme(0));
  EXPECT_EQ(NumeroCourant(p.B->XiProfesseur()), p.P3);
  EXPECT_EQ(NumeroCourant(p.B->XiClasse()), p.C5);
}

TEST(TProfesseur, ProfesseurPrincipalDeLEleveCourant) {
  TPrincipauxEssai p;
  p.B->XiEleve()->GestionCourant()->Acceder(p.Eleve);
  // The class of the membership that ends last in the year: 3A.
  EXPECT_TRUE(TProfesseur::EstProfesseurPrincipalDeLEleveCourant(p.P2));
  EXPECT_FALSE(TProfesseur::EstProfesseurPrincipalDeLEleveCourant(p.P1));
  EXPECT_FALSE(TProfesseur::EstProfesseurPrincipalDeLEleveCourant(0));
  p.B->XiEleve()->GestionCourant()->Acceder(0);
  EXPECT_FALSE(TProfesseur::EstProfesseurPrincipalDeLEleveCourant(p.P2));
}

TEST(TProfesseur, DefinirProfesseurCourant) {
  TPrincipauxEssai p;
  VlmGlobales::Etat().ProfesseurCourantEstProfPrincipal = true;
  VlmGlobales::Etat().ProfesseurCourantEstProfPrincipalEnTroisieme = true;
  TProfesseur::DefinirProfesseurCourant(p.P1);
  EXPECT_EQ(VlmGlobales::Etat().NumeroProfesseurCourant, p.P1);
  EXPECT_FALSE(VlmGlobales::Etat().ProfesseurCourantEstProfPrincipal);
  EXPECT_FALSE(VlmGlobales::Etat().ProfesseurCourantEstProfPrincipalEnTroisieme);
}

TEST(TClasse, ClassesDeTroisiemeDuProfesseurPrincipalCourant) {
  TPrincipauxEssai p;
  p.B->XiClasse()->GestionCourant()->Acceder(p.C5);
  const struct {
    uint32_t TPrincipauxEssai::*Professeur;
    std::vector<uint32_t> Attendues;
  } cas[] = {
      {&TPrincipauxEssai::P1, {p.C3B}},
      {&TPrincipauxEssai::P2, {p.C3A}},
      {&TPrincipauxEssai::P3, {}},
  };
  for (const auto& k : cas) {
    p.B->XiProfesseur()->GestionCourant()->Acceder(p.*k.Professeur);
    std::vector<uint32_t> visitees;
    EXPECT_FALSE(TClasse::ParcourirClassesDeTroisiemeDuProfesseurPrincipalCourant([&] {
      visitees.push_back(NumeroCourant(p.B->XiClasse()));
      return false;
    }));
    EXPECT_EQ(visitees, k.Attendues);
    EXPECT_EQ(NumeroCourant(p.B->XiClasse()), p.C5);
  }
  // No current teacher: nothing, even for the classes without principal
  // teacher.
  p.B->XiProfesseur()->GestionCourant()->Acceder(0);
  EXPECT_FALSE(TClasse::ParcourirClassesDeTroisiemeDuProfesseurPrincipalCourant([] { return true; }));
}

}  // namespace VlmProfesseurTest
