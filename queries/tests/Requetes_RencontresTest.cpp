// Parent-teacher meetings: the weeks of a session and how a pupil's legal
// guardians meet.
#include "queries/Requetes_Rencontres.h"

#include <gtest/gtest.h>

#include "base/tests/BaseXiTrvEssai.h"
#include "tables/people/TableTrv_RelationEleveResponsable.h"
#include "tables/reference/tests/LignesEssai.h"
#include "tables/timetable/TableTrv_PeriodeCalendrier.h"
#include "tables/meetings/TableTrv_RelationRencontreResponsable.h"
#include "tables/meetings/TableTrv_Rencontre.h"
#include "tables/meetings/TableTrv_SessionRencontre.h"

namespace Requetes_RencontresTest {

namespace {

class Requetes_RencontresTest : public ::testing::Test {
 protected:
  Requetes_RencontresTest()
      : Base(NouvelleBaseXiTrvEssai()),
        Requetes(Base->XiRelationEleveResponsable(), Base->XiRencontre(), Base->XiSessionRencontre(),
                 Base->XiRelationRencontreResponsable(), Base->XiPeriodeCalendrier()) {
    TypePeriodeCalendrier periode{};
    periode.Libelle = u"Trimestre 1";
    periode.DomainePeriode.InclurePlage(1, 14);
    TypeSessionRencontre session{};
    session.Libelle = u"Rencontres de décembre";
    session.NumeroPeriodeCalendrier = CreerLigne(*Base->XiPeriodeCalendrier(), periode);
    Session = CreerLigne(*Base->XiSessionRencontre(), session);
  }

  void Lien(uint32_t AEleve, uint32_t AResponsable, uint32_t ALegal) {
    TypeRelationEleveResponsable relation{};
    relation.NumeroEleve = AEleve;
    relation.NumeroResponsable = AResponsable;
    relation.ResponsableLegal = ALegal;
    CreerLigne(*Base->XiRelationEleveResponsable(), relation);
  }
  uint32_t Rencontre(uint32_t AEleve, uint32_t AProfesseur, std::initializer_list<uint32_t> AResponsables) {
    TypeRencontre rencontre{};
    rencontre.NumeroSessionRencontre = Session;
    rencontre.NumeroEleve = AEleve;
    rencontre.NumeroClasse = 1;
    rencontre.NumeroProfesseur = AProfesseur;
    const uint32_t numero = CreerLigne(*Base->XiRencontre(), rencontre);
    for (uint32_t responsable : AResponsables) {
      TypeRelationRencontreResponsable relation{};
      relation.NumeroRencontre = numero;
      relation.NumeroResponsable = responsable;
      CreerLigne(*Base->XiRelationRencontreResponsable(), relation);
    }
    return numero;
  }

  std::unique_ptr<TBaseXiTrvEssai> Base;
  TRequetesRencontres Requetes;
  uint32_t Session = 0;
};

TEST_F(Requetes_RencontresTest, SemainesDeLaSession) {
  TypeDomaine domaine = DomaineComplet;
  Requetes.DomaineSessionRencontre(Session, domaine);
  TypeDomaine attendu;
  attendu.InclurePlage(1, 14);
  EXPECT_EQ(domaine, attendu);
  Requetes.DomaineSessionRencontre(99, domaine);
  EXPECT_EQ(domaine, DomaineVide);
}

TEST_F(Requetes_RencontresTest, ResponsableAAutreRencontre) {
  // Guardian 10 is legal guardian of pupils 1 and 2, plain contact of 3.
  Lien(1, 10, 1);
  Lien(2, 10, 2);
  Lien(3, 10, 0);
  Rencontre(3, 7, {10});
  EXPECT_FALSE(Requetes.ResponsableAAutreRencontre(10, 1, Session));
  Rencontre(2, 7, {10});
  EXPECT_TRUE(Requetes.ResponsableAAutreRencontre(10, 1, Session));
  EXPECT_FALSE(Requetes.ResponsableAAutreRencontre(10, 2, Session));
  EXPECT_FALSE(Requetes.ResponsableAAutreRencontre(10, 1, Session + 1));
}

TEST_F(Requetes_RencontresTest, ResponsablesEnsembleOuSeparement) {
  Lien(1, 10, 1);
  Lien(1, 11, 2);
  Lien(1, 12, 0);
  Lien(2, 20, 1);
  EXPECT_FALSE(Requetes.RencontreCommuneDesResponsables(1, Session));
  EXPECT_FALSE(Requetes.RencontreSepareeDesResponsables(1, Session));
  Rencontre(1, 7, {10, 11});
  EXPECT_TRUE(Requetes.RencontreCommuneDesResponsables(1, Session));
  EXPECT_FALSE(Requetes.RencontreSepareeDesResponsables(1, Session));
  Rencontre(1, 8, {11});
  EXPECT_TRUE(Requetes.RencontreSepareeDesResponsables(1, Session));
  // A single legal guardian: never together nor apart.
  Rencontre(2, 7, {20});
  EXPECT_FALSE(Requetes.RencontreCommuneDesResponsables(2, Session));
  EXPECT_FALSE(Requetes.RencontreSepareeDesResponsables(2, Session));
}

}  // namespace

}  // namespace Requetes_RencontresTest
