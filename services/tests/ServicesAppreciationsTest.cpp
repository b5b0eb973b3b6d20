// The appreciations' three services on a small school base: the period
// appreciation's creation (rank 8 turns its text into a trend, other ranks
// keep it; the class must exist, the pupil, service and period may be 0;
// the table refuses a second appreciation of one rank), the whole-row
// change that gives the caller the stored ident, the field changes and
// deletions of absent rows refused with nothing changed, the array
// deletion's partial result; the annual and ready-made appreciations'
// checks, and the ready-made deletion that ignores its force flag.
#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "base/BaseXiTrv.h"
#include "datacore/ExceptionsXi.h"
#include "services/interfaces/DeclarationsServices.h"
#include "services/marks/ImplServiceTrv_Appreciation.h"
#include "services/marks/ImplServiceTrv_AppreciationAnnuelle.h"
#include "services/marks/ImplServiceTrv_AppreciationGenerique.h"
#include "services/tests/BaseServicesEssai.h"
#include "services/tests/LignesEssai.h"
#include "services/tests/ResultatsServicesEssai.h"
#include "tables/structure/TableTrv_Classe.h"
#include "tables/structure/TableTrv_MetaMatiere.h"
#include "tables/structure/TableTrv_Niveau.h"
#include "tables/marks/TableTrv_Appreciation.h"
#include "tables/marks/TableTrv_AppreciationAnnuelle.h"
#include "tables/marks/TableTrv_AppreciationGenerique.h"
#include "tables/structure/TableTrv_FamilleGenerique.h"

namespace ServicesAppreciationsTest {

using LignesEssai::LigneBrute;
using LignesEssai::Lire;
using ResultatsServicesEssai::MessageDe;

const Chaine cInexistant = u"Article inexistant";

class Appreciations : public ::testing::Test {
 protected:
  void SetUp() override {
    DeclarerServicesInterfaces();
    CreerService<TServiceAppreciation>(B.Liste(), &B.Base(), B.NetBase());
    CreerService<TServiceAppreciationAnnuelle>(B.Liste(), &B.Base(), B.NetBase());
    CreerService<TServiceAppreciationGenerique>(B.Liste(), &B.Base(), B.NetBase());
    S = ServicesInvocables::Service<IServiceAppreciation>(B.Liste());
    Eleve = B.CreerEleve(u"ALPHA", 0);
    TypeClasse classe{};
    classe.Nom = u"6A";
    Classe = LigneBrute(*Base().XiClasse(), classe);
  }
  void TearDown() override { S.reset(); }

  TBaseXiTrv& Base() const { return B.Base(); }
  TXiAppreciation& Xi() const { return *Base().XiAppreciation(); }
  std::string Etat() const {
    return TBaseServicesEssai::Etat({&Xi(), Base().XiAppreciationAnnuelle(), Base().XiAppreciationGenerique()});
  }
  uint32_t Creer(uint32_t AEleve, uint32_t ARang, const Chaine& AIntitule) {
    uint32_t numero = 0;
    S->Creer(AEleve, Classe, 0, ARang, 0, AIntitule, numero);
    return numero;
  }

  TBaseServicesEssai B;
  IPtr<IServiceAppreciation> S;
  uint32_t Eleve = 0;
  uint32_t Classe = 0;
};

TEST_F(Appreciations, CreationSelonLeRang) {
  struct TCas {
    uint32_t Rang;
    const char16_t* Texte;
    TypeEvolution Evolution;
    const char16_t* Intitule;
  };
  const TCas cas[] = {
      {8, u"+", TypeEvolution::Hausse, u""}, {8, u"=", TypeEvolution::sTable, u""},
      {8, u"-", TypeEvolution::Baisse, u""}, {8, u"up", TypeEvolution::Vide, u""},
      {3, u"+", TypeEvolution::Vide, u"+"},  {1, u"Travail sérieux.", TypeEvolution::Vide, u"Travail sérieux."},
  };
  for (const TCas& c : cas) {
    // One pupil per case: the table holds one appreciation per rank.
    const uint32_t eleve = B.CreerEleve(u"E" + Chaine(c.Texte) + Chaine(1, static_cast<char16_t>(u'0' + c.Rang)), 0);
    const uint32_t numero = Creer(eleve, c.Rang, c.Texte);
    ASSERT_NE(numero, 0u);
    const TypeAppreciation a = Lire(Xi(), numero);
    EXPECT_EQ(a.Evolution, c.Evolution) << c.Rang;
    EXPECT_EQ(a.Intitule, Chaine(c.Intitule)) << c.Rang;
    EXPECT_EQ(a.Rang, c.Rang);
    EXPECT_EQ(a.NumeroEleve, eleve);
    EXPECT_EQ(a.NumeroClasse, Classe);
  }
}

TEST_F(Appreciations, ReferencesDeLaCreation) {
  // The pupil 0 creates the row; the class 0, or any absent row, is refused
  // with nothing created.
  const uint32_t sansEleve = Creer(0, 1, u"Classe agréable.");
  EXPECT_NE(sansEleve, 0u);
  EXPECT_EQ(Lire(Xi(), sansEleve).NumeroEleve, 0u);
  const std::string avant = Etat();
  uint32_t cree = 0;
  const std::vector<std::function<void()>> refus = {
      [&] { S->Creer(Eleve, 0, 0, 1, 0, u"X", cree); },
      [&] { S->Creer(Eleve + 100, Classe, 0, 1, 0, u"X", cree); },
      [&] { S->Creer(Eleve, Classe + 100, 0, 1, 0, u"X", cree); },
      [&] { S->Creer(Eleve, Classe, 77, 1, 0, u"X", cree); },
      [&] { S->Creer(Eleve, Classe, 0, 1, 77, u"X", cree); },
  };
  for (size_t i = 0; i < refus.size(); ++i) EXPECT_EQ(MessageDe(refus[i]), cInexistant) << i;
  EXPECT_EQ(Etat(), avant);
  // A second appreciation of one rank is the table's refusal.
  Creer(Eleve, 2, u"Premier.");
  const std::string apres = Etat();
  EXPECT_ANY_THROW(Creer(Eleve, 2, u"Second."));
  EXPECT_EQ(Etat(), apres);
}

TEST_F(Appreciations, ModificationsEtSuppressions) {
  const uint32_t numero = Creer(Eleve, 1, u"Bien.");
  const uint32_t ident = Lire(Xi(), numero).Ident;

  // The caller's record comes back with the stored ident.
  TypeAppreciation record = Lire(Xi(), numero);
  record.Ident = ident + 50;
  record.Intitule = u"Très bien.";
  S->Modifier(numero, record);
  EXPECT_EQ(record.Ident, ident);
  EXPECT_EQ(Lire(Xi(), numero).Intitule, u"Très bien.");
  EXPECT_EQ(Lire(Xi(), numero).Ident, ident);

  S->ModifierIntitule(numero, u"Excellent.");
  S->ModifierEvolution(numero, TypeEvolution::Baisse);
  EXPECT_EQ(Lire(Xi(), numero).Intitule, u"Excellent.");
  EXPECT_EQ(Lire(Xi(), numero).Evolution, TypeEvolution::Baisse);

  // Absent rows: nothing changes.
  const std::string avant = Etat();
  const uint32_t absent = numero + 100;
  const std::vector<std::function<void()>> refus = {
      [&] { S->Modifier(absent, record); },
      [&] { S->ModifierIntitule(absent, u"X"); },
      [&] { S->ModifierEvolution(absent, TypeEvolution::Hausse); },
      [&] { S->Supprimer(absent); },
      [&] { S->Supprimer(0); },
  };
  for (size_t i = 0; i < refus.size(); ++i) EXPECT_EQ(MessageDe(refus[i]), cInexistant) << i;
  EXPECT_EQ(Etat(), avant);

  // The array: the second element absent, the first and third deleted.
  const uint32_t autre = Creer(Eleve, 8, u"+");
  const IPtr<IResultatOperationTableau> partiel =
      ResultatsServicesEssai::Partiel(S->SupprimerTableau({numero, absent, autre}, OOT_ContinuerSiErreur));
  ASSERT_TRUE(partiel);
  EXPECT_EQ(partiel->NombreReussites(), 2);
  EXPECT_FALSE(Xi().ArticleExiste(numero));
  EXPECT_FALSE(Xi().ArticleExiste(autre));
  EXPECT_EQ(S->SupprimerTableau({}, OOT_ContinuerSiErreur), nullptr);
}

TEST_F(Appreciations, AnnuellesEtToutesFaites) {
  const IPtr<IServiceAppreciationAnnuelle> annuelles =
      ServicesInvocables::Service<IServiceAppreciationAnnuelle>(B.Liste());
  const IPtr<IServiceAppreciationGenerique> generiques =
      ServicesInvocables::Service<IServiceAppreciationGenerique>(B.Liste());
  TypeNiveau niveau{};
  niveau.Libelle = u"6EME";
  const uint32_t sixieme = LigneBrute(*Base().XiNiveau(), niveau);
  TypeFamilleGenerique famille{};
  famille.Libelle = u"Encouragements";
  const uint32_t encouragements = LigneBrute(*Base().XiFamilleGenerique(), famille);
  const uint32_t professeur = B.CreerProfesseur(u"MARTIN");

  // Annual: the subject group and the service may be 0, not the pupil nor
  // the level; never a priority one at creation.
  uint32_t annuelle = 0;
  annuelles->Creer(Eleve, 0, sixieme, 0, u"Année sérieuse.", annuelle);
  const TypeAppreciationAnnuelle a = Lire(*Base().XiAppreciationAnnuelle(), annuelle);
  EXPECT_EQ(a.NumeroEleve, Eleve);
  EXPECT_EQ(a.NumeroNiveau, sixieme);
  EXPECT_EQ(a.Libelle, u"Année sérieuse.");
  EXPECT_FALSE(a.Prioritaire);
  // Ready-made: the teacher may be 0, not the family.
  uint32_t partagee = 0, propre = 0;
  generiques->Creer(encouragements, u"Continuez ainsi.", 0, partagee);
  generiques->Creer(encouragements, u"Bon trimestre.", professeur, propre);
  EXPECT_EQ(Lire(*Base().XiAppreciationGenerique(), propre).NumeroProfesseur, professeur);

  const std::string avant = Etat();
  uint32_t cree = 0;
  const std::vector<std::function<void()>> refus = {
      [&] { annuelles->Creer(0, 0, sixieme, 0, u"X", cree); },
      [&] { annuelles->Creer(Eleve, 0, 0, 0, u"X", cree); },
      [&] { annuelles->Creer(Eleve, 999, sixieme, 0, u"X", cree); },
      [&] { generiques->Creer(0, u"X", 0, cree); },
      [&] { generiques->Creer(encouragements, u"X", professeur + 100, cree); },
      [&] { annuelles->ModifierLibelle(annuelle + 100, u"X"); },
      [&] { generiques->ModifierLibelle(propre + 100, u"X"); },
      [&] { annuelles->Supprimer(0); },
  };
  for (size_t i = 0; i < refus.size(); ++i) EXPECT_EQ(MessageDe(refus[i]), cInexistant) << i;
  EXPECT_EQ(Etat(), avant);

  TypeAppreciationAnnuelle record = a;
  record.Ident = a.Ident + 9;
  record.Prioritaire = true;
  annuelles->Modifier(annuelle, record);
  EXPECT_EQ(record.Ident, a.Ident);
  EXPECT_TRUE(Lire(*Base().XiAppreciationAnnuelle(), annuelle).Prioritaire);
  annuelles->ModifierLibelle(annuelle, u"Bonne année.");
  generiques->ModifierLibelle(propre, u"Beau trimestre.");
  EXPECT_EQ(Lire(*Base().XiAppreciationAnnuelle(), annuelle).Libelle, u"Bonne année.");
  EXPECT_EQ(Lire(*Base().XiAppreciationGenerique(), propre).Libelle, u"Beau trimestre.");

  // The force flag changes nothing to the ready-made deletion.
  generiques->Supprimer(propre, false);
  generiques->Supprimer(partagee, true);
  EXPECT_EQ(Base().XiAppreciationGenerique()->NbArticles(), 0u);
  annuelles->Supprimer(annuelle);
  EXPECT_EQ(Base().XiAppreciationAnnuelle()->NbArticles(), 0u);
  const IPtr<IResultatOperationTableau> partiel =
      ResultatsServicesEssai::Partiel(generiques->SupprimerTableau({propre}, OOT_ContinuerSiErreurRetourSucces));
  ASSERT_TRUE(partiel);
  EXPECT_EQ(partiel->NombreReussites(), 0);
  EXPECT_EQ(ResultatsServicesEssai::Numeros(partiel->NumerosEnErreur()), std::vector<uint32_t>{propre});
}

}  // namespace ServicesAppreciationsTest
