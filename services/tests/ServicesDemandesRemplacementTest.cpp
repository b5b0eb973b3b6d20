// The replacement requests of cancelled courses and the resources'
// modification dates on a small school base: the rows each method writes,
// the modification or creation of a whole row, the weeks a stamp dates and
// the one instant a call gives every week and kind it stamps, and what the
// array operations count.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "base/BaseXiTrv.h"
#include "datacore/ExceptionsXi.h"
#include "foundation/ResultatOperationTableau.h"
#include "platform/DateHeure.h"
#include "services/interfaces/DeclarationsServices.h"
#include "services/interfaces/ServiceTrv_InfosDemandeRemplacement.h"
#include "services/interfaces/ServiceTrv_ModificationRessource.h"
#include "services/tests/BaseServicesEssai.h"
#include "services/tests/LignesEssai.h"
#include "services/tests/ResultatsServicesEssai.h"
#include "services/timetable/ImplServiceTrv_InfosDemandeRemplacement.h"
#include "services/timetable/ImplServiceTrv_ModificationRessource.h"
#include "tables/people/TableTrv_Professeur.h"
#include "tables/timetable/TableTrv_AnnulationCours.h"
#include "tables/timetable/TableTrv_Cours.h"
#include "tables/timetable/TableTrv_InfosDemandeRemplacement.h"
#include "tables/timetable/TableTrv_ModificationRessource.h"
#include "tables/timetable/TableTrv_RelationCoursRessource.h"
#include "tables/timetable/TableTrv_Salle.h"

namespace ServicesDemandesRemplacementTest {

using LignesEssai::LigneBrute;
using LignesEssai::Lire;
using ResultatsServicesEssai::Partiel;

// The weeks ADebut to AFin.
TypeDomaine Semaines(uint8_t ADebut, uint8_t AFin) {
  TypeDomaine domaine;
  domaine.InclurePlage(ADebut, AFin);
  return domaine;
}

// The weeks whose date is not zero.
TypeDomaine SemainesDatees(const TypeModificationRessource& AModification) {
  TypeDomaine domaine;
  for (int32_t i = 0; i < cNbSemainesDatesParSemaine; ++i)
    if (AModification.DatesModification[i] != 0) domaine.Inclure(uint8_t(i + 1));
  return domaine;
}

class DemandesRemplacement : public ::testing::Test {
 protected:
  void SetUp() override {
    DeclarerServicesInterfaces();
    CreerService<TServiceInfosDemandeRemplacement>(B.Liste(), &B.Base(), B.NetBase());
    CreerService<TServiceModificationRessource>(B.Liste(), &B.Base(), B.NetBase());
    Demandes = ServicesInvocables::Service<IServiceInfosDemandeRemplacement>(B.Liste());
    Modifications = ServicesInvocables::Service<IServiceModificationRessource>(B.Liste());
    for (uint32_t* professeur : {&Professeur, &Professeur2}) {
      TypeProfesseur ligne{};
      ligne.Nom = professeur == &Professeur ? u"MARTIN" : u"DURAND";
      *professeur = LigneBrute(*Base().XiProfesseur(), ligne);
      ASSERT_NE(*professeur, 0u);
    }
    TypeCours cours{};
    cours.Parente = CoursSimple;
    Cours = LigneBrute(*Base().XiCours(), cours);
    TypeAnnulationCours annulation{};
    annulation.NumeroCours = Cours;
    annulation.GenreCauseAnnulation = cacManuelle;
    annulation.DomaineAnnulation = Semaines(3, 4);
    Annulation = LigneBrute(*Base().XiAnnulationCours(), annulation);
  }
  void TearDown() override {
    Demandes.reset();
    Modifications.reset();
  }

  TBaseXiTrv& Base() const { return B.Base(); }
  TXiInfosDemandeRemplacement& XiDemandes() const { return *Base().XiInfosDemandeRemplacement(); }
  TXiModificationRessource& XiModifications() const { return *Base().XiModificationRessource(); }

  TBaseServicesEssai B;
  IPtr<IServiceInfosDemandeRemplacement> Demandes;
  IPtr<IServiceModificationRessource> Modifications;
  uint32_t Professeur = 0;
  uint32_t Professeur2 = 0;
  uint32_t Cours = 0;
  uint32_t Annulation = 0;
};

// ---- Replacement requests

TEST_F(DemandesRemplacement, CreationsEtChangements) {
  uint32_t d = 0;
  Demandes->Creer(Annulation, 3, Professeur, true, 0, d);
  ASSERT_NE(d, 0u);
  TypeInfosDemandeRemplacement demande = Lire(XiDemandes(), d);
  EXPECT_EQ(demande.NumeroAnnulation, Annulation);
  EXPECT_EQ(demande.SemaineRemplacement, 3u);
  EXPECT_EQ(demande.NumeroProfesseur, Professeur);
  EXPECT_TRUE(demande.EstProfesseurExclu);
  EXPECT_EQ(demande.NumeroLettreEnvoyee, 0u);
  Demandes->ModifierEstProfesseurExclu(d, false);
  EXPECT_FALSE(Lire(XiDemandes(), d).EstProfesseurExclu);
  // The table checks the references: no teacher 0.
  uint32_t refusee = 0;
  EXPECT_ANY_THROW(Demandes->Creer(Annulation, 4, 0, false, 0, refusee));
  EXPECT_EQ(XiDemandes().NbArticles(), 1u);

  // The whole row: the stored Ident stays.
  const uint32_t ident = demande.Ident;
  demande.Ident = ident + 50;
  demande.SemaineRemplacement = 4;
  Demandes->ModifierSurModele(d, demande);
  EXPECT_EQ(Lire(XiDemandes(), d).Ident, ident);
  EXPECT_EQ(Lire(XiDemandes(), d).SemaineRemplacement, 4u);
  EXPECT_THROW(Demandes->ModifierSurModele(d + 7, demande), EExceptionArticleInexistant);
  EXPECT_THROW(Demandes->ModifierEstProfesseurExclu(0, true), EExceptionArticleInexistant);
}

TEST_F(DemandesRemplacement, ModifierSinonCreer) {
  struct Cas {
    const char* Nom;
    bool Existante;
    uint32_t Semaine;
  };
  const Cas cas[] = {{"numero 0", false, 3}, {"numero sans ligne", false, 4}, {"ligne existante", true, 5}};
  uint32_t existante = 0;
  Demandes->Creer(Annulation, 2, Professeur2, false, 0, existante);
  for (const Cas& c : cas) {
    const uint32_t avant = XiDemandes().NbArticles();
    TypeInfosDemandeRemplacement demande{};
    demande.NumeroAnnulation = Annulation;
    demande.SemaineRemplacement = c.Semaine;
    demande.NumeroProfesseur = Professeur;
    const uint32_t numero = c.Existante ? existante : (c.Semaine == 3 ? 0 : existante + 100);
    uint32_t resultat = 0;
    Demandes->ModifierSinonCreerSurModele(numero, demande, resultat);
    ASSERT_NE(resultat, 0u) << c.Nom;
    EXPECT_EQ(Lire(XiDemandes(), resultat).SemaineRemplacement, c.Semaine) << c.Nom;
    if (c.Existante) {
      EXPECT_EQ(resultat, existante) << c.Nom;
      EXPECT_EQ(XiDemandes().NbArticles(), avant) << c.Nom;
    } else {
      EXPECT_NE(resultat, existante) << c.Nom;
      EXPECT_EQ(XiDemandes().NbArticles(), avant + 1) << c.Nom;
    }
  }
}

TEST_F(DemandesRemplacement, TableauxComptentLeursSucces) {
  uint32_t a = 0, b = 0;
  Demandes->Creer(Annulation, 3, Professeur, false, 0, a);
  Demandes->Creer(Annulation, 4, Professeur, false, 0, b);
  // The letter 0 is allowed; the second element has no row.
  IPtr<IResultatOperationTableau> partiel =
      Partiel(Demandes->ModifierLettreEnvoyeeTableau({a, b + 9, b}, 0, OOT_ContinuerSiErreur));
  ASSERT_TRUE(partiel);
  EXPECT_EQ(partiel->NombreReussites(), 2);
  EXPECT_TRUE(partiel->EstErreur());
  EXPECT_EQ(Demandes->SupprimerTableau({}, OOT_AnnulerSiErreur), nullptr);
  partiel = Partiel(Demandes->SupprimerTableau({a, b}, OOT_ContinuerSiErreurRetourSucces));
  ASSERT_TRUE(partiel);
  EXPECT_EQ(partiel->NombreReussites(), 2);
  EXPECT_EQ(XiDemandes().NbArticles(), 0u);
  EXPECT_THROW(Demandes->Supprimer(0), EExceptionArticleInexistant);
}

// ---- Modification dates

TEST_F(DemandesRemplacement, CreationDateLesSemainesDonnees) {
  FixerHorloge(EncodeDate(2026, 10, 5) + 0.25);
  TypeDomaine semaines;
  semaines.Inclure(1);
  semaines.Inclure(52);
  uint32_t m = 0;
  Modifications->Creer(ProfesseurEx, Professeur, gmrQel, semaines, m);
  LibererHorloge();
  ASSERT_NE(m, 0u);
  const TypeModificationRessource modification = Lire(XiModifications(), m);
  EXPECT_EQ(modification.GenreRessourceEx, ProfesseurEx);
  EXPECT_EQ(modification.NumeroRessource, Professeur);
  EXPECT_EQ(modification.GenreModification, gmrQel);
  EXPECT_EQ(SemainesDatees(modification), semaines);
  EXPECT_EQ(modification.DatesModification[0], EncodeDate(2026, 10, 5) + 0.25);
  EXPECT_EQ(modification.DatesModification[51], EncodeDate(2026, 10, 5) + 0.25);
  // The table checks the resource against the table of its kind.
  EXPECT_ANY_THROW(Modifications->Creer(ProfesseurEx, Professeur + 40, gmrQel, semaines, m));
}

TEST_F(DemandesRemplacement, ModificationDateSansToucherLesAutres) {
  FixerHorloge(EncodeDate(2026, 9, 1));
  uint32_t m = 0;
  Modifications->Creer(ProfesseurEx, Professeur, gmrQel, Semaines(1, 2), m);
  FixerHorloge(EncodeDate(2026, 9, 8));
  Modifications->ModifierDatesModification(m, Semaines(2, 3));
  LibererHorloge();
  const TypeModificationRessource modification = Lire(XiModifications(), m);
  EXPECT_EQ(modification.DatesModification[0], EncodeDate(2026, 9, 1));
  EXPECT_EQ(modification.DatesModification[1], EncodeDate(2026, 9, 8));
  EXPECT_EQ(modification.DatesModification[2], EncodeDate(2026, 9, 8));
  EXPECT_EQ(SemainesDatees(modification), Semaines(1, 3));
  EXPECT_THROW(Modifications->ModifierDatesModification(m + 3, Semaines(1, 1)), EExceptionArticleInexistant);

  // The array forms count no success: only failures show.
  EXPECT_EQ(Modifications->ModifierDatesModificationTableau({m}, Semaines(4, 4), OOT_ContinuerSiErreur), nullptr);
  IPtr<IResultatOperationTableau> partiel =
      Partiel(Modifications->ModifierDatesModificationTableau({m}, Semaines(5, 5), OOT_ContinuerSiErreurRetourSucces));
  ASSERT_TRUE(partiel);
  EXPECT_EQ(partiel->NombreReussites(), 0);
  EXPECT_EQ(SemainesDatees(Lire(XiModifications(), m)), Semaines(1, 5));
  partiel = Partiel(Modifications->SupprimerTableau({m + 3, m}, OOT_ContinuerSiErreur));
  ASSERT_TRUE(partiel);
  EXPECT_EQ(partiel->NombreReussites(), 0);
  EXPECT_TRUE(partiel->EstErreur());
  EXPECT_FALSE(XiModifications().ArticleExiste(m));
  EXPECT_THROW(Modifications->Supprimer(0), EExceptionArticleInexistant);
}

TEST_F(DemandesRemplacement, LesDeuxGenresMarquesALaMemeDate) {
  // One kind has its row already, the other not: one change, one creation,
  // both at the call's one instant (the clock runs here).
  uint32_t existante = 0;
  const uint32_t salle = LigneBrute(*Base().XiSalle(), TypeSalle{});
  FixerHorloge(EncodeDate(2026, 1, 5));
  Modifications->Creer(SalleEx, salle, gmrQelActualise, Semaines(8, 8), existante);
  LibererHorloge();
  const TDateTime avant = Now();
  Modifications->MarquerModifieeALaDateRessourceDuGenre(
      SalleEx, salle, TypeGenresModificationRessource{gmrQel, gmrQelActualise}, Semaines(9, 10));
  const TDateTime apres = Now();
  const uint32_t creee = XiModifications().NumeroModificationRessource(SalleEx, salle, gmrQel);
  ASSERT_NE(creee, 0u);
  EXPECT_EQ(XiModifications().NbArticles(), 2u);
  const TypeModificationRessource qel = Lire(XiModifications(), creee);
  const TypeModificationRessource actualise = Lire(XiModifications(), existante);
  EXPECT_EQ(SemainesDatees(qel), Semaines(9, 10));
  EXPECT_EQ(SemainesDatees(actualise), Semaines(8, 10));
  EXPECT_EQ(actualise.DatesModification[7], EncodeDate(2026, 1, 5));
  const TDateTime instant = qel.DatesModification[8];
  EXPECT_GE(instant, avant);
  EXPECT_LE(instant, apres);
  for (const TDateTime date :
       {qel.DatesModification[9], actualise.DatesModification[8], actualise.DatesModification[9]})
    EXPECT_EQ(date, instant);
  // An empty set of kinds stamps nothing.
  Modifications->MarquerModifieeALaDateRessourceDuGenre(SalleEx, salle, TypeGenresModificationRessource{},
                                                        Semaines(20, 20));
  EXPECT_EQ(SemainesDatees(Lire(XiModifications(), creee)), Semaines(9, 10));
}

TEST_F(DemandesRemplacement, RessourcesDuCoursSurLeursSemaines) {
  // The teacher on weeks 1 to 10, the other teacher on weeks 30 to 40 only.
  const auto lier = [&](uint32_t AProfesseur, uint8_t ADebut, uint8_t AFin) {
    TypeRelationCoursRessource lien{};
    lien.NumeroCours = Cours;
    lien.GenreRessource = TypeGenreRessource::Professeur;
    lien.NumeroRessource = AProfesseur;
    lien.DomaineRelation = Semaines(ADebut, AFin);
    ASSERT_NE(LigneBrute(*Base().XiRelationCoursRessource(), lien), 0u);
  };
  lier(Professeur, 1, 10);
  lier(Professeur2, 30, 40);
  Modifications->MarquerModifieeALaDateRessourcesDeCours(Cours, TypeGenresModificationRessource{gmrQel},
                                                         Semaines(5, 20));
  const uint32_t m = XiModifications().NumeroModificationRessource(ProfesseurEx, Professeur, gmrQel);
  ASSERT_NE(m, 0u);
  EXPECT_EQ(SemainesDatees(Lire(XiModifications(), m)), Semaines(5, 10));
  EXPECT_EQ(XiModifications().NumeroModificationRessource(ProfesseurEx, Professeur2, gmrQel), 0u);
  EXPECT_EQ(XiModifications().NbArticles(), 1u);
}

}  // namespace ServicesDemandesRemplacementTest
