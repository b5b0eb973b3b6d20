// The small relation services around teachers on a small school base, all
// real: the AHE activities and their durations, the links to the
// administrative import's teachers (which outlive the import's row), the
// subject poles, the incompatible pairs and the progressions' teachers.
// What each creation stores, the refusal of absent references and
// relations, and which deletion arrays count the relations deleted.
#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "base/BaseXiTrv.h"
#include "datacore/ExceptionsXi.h"
#include "platform/Exceptions.h"
#include "services/administrative-import/ImplServiceTrv_RelationProfesseurProfesseurGEP.h"
#include "services/interfaces/DeclarationsServices.h"
#include "services/lesson-book/ImplServiceTrv_RelationProgressionProfesseur.h"
#include "services/people/ImplServiceTrv_RelationProfAHE.h"
#include "services/people/ImplServiceTrv_RelationProfPoleDisciplinaire.h"
#include "services/tests/BaseServicesEssai.h"
#include "services/tests/LignesEssai.h"
#include "services/tests/ResultatsServicesEssai.h"
#include "services/timetable/ImplServiceTrv_RelationProfsIncompatibles.h"
#include "tables/people/TableTrv_Professeur.h"
#include "tables/administrative-import/TableTrv_ProfesseurGEP.h"
#include "tables/administrative-import/TableTrv_RelationProfesseurProfesseurGEP.h"
#include "tables/people/TableTrv_AHE.h"
#include "tables/structure/TableTrv_PoleDisciplinaire.h"
#include "tables/lesson-book/TableTrv_Progression.h"
#include "tables/people/TableTrv_RelationProfAHE.h"
#include "tables/people/TableTrv_RelationProfPoleDisciplinaire.h"
#include "tables/timetable/TableTrv_RelationProfsIncompatibles.h"
#include "tables/lesson-book/TableTrv_RelationProgressionProfesseur.h"

namespace ServicesRelationsProfesseursAutresTest {

using LignesEssai::LigneBrute;
using LignesEssai::Lire;
using ResultatsServicesEssai::Numeros;
using ResultatsServicesEssai::Partiel;
using VN = std::vector<uint32_t>;

class RelationsProfesseursAutres : public ::testing::Test {
 protected:
  void SetUp() override {
    DeclarerServicesInterfaces();
    CreerService<TServiceRelationProfAHE>(B.Liste(), &B.Base(), B.NetBase());
    CreerService<TServiceRelationProfesseurProfesseurGEP>(B.Liste(), &B.Base(), B.NetBase());
    CreerService<TServiceRelationProfPoleDisciplinaire>(B.Liste(), &B.Base(), B.NetBase());
    CreerService<TServiceRelationProfsIncompatibles>(B.Liste(), &B.Base(), B.NetBase());
    CreerService<TServiceRelationProgressionProfesseur>(B.Liste(), &B.Base(), B.NetBase());
    AHE = ServicesInvocables::Service<IServiceRelationProfAHE>(B.Liste());
    GEP = ServicesInvocables::Service<IServiceRelationProfesseurProfesseurGEP>(B.Liste());
    Poles = ServicesInvocables::Service<IServiceRelationProfPoleDisciplinaire>(B.Liste());
    Incompatibles = ServicesInvocables::Service<IServiceRelationProfsIncompatibles>(B.Liste());
    Progressions = ServicesInvocables::Service<IServiceRelationProgressionProfesseur>(B.Liste());
    Dupont = Professeur(u"DUPONT");
    Martin = Professeur(u"MARTIN");
  }
  void TearDown() override {
    AHE.reset();
    GEP.reset();
    Poles.reset();
    Incompatibles.reset();
    Progressions.reset();
  }

  TBaseXiTrv& Base() const { return B.Base(); }
  uint32_t Professeur(const Chaine& ANom) const {
    TypeProfesseur professeur{};
    professeur.Nom = ANom;
    return LigneBrute(*Base().XiProfesseur(), professeur);
  }
  TXiRelationProfesseurProfesseurGEP& LiensGEP() const { return *Base().XiRelationProfesseurProfesseurGEP(); }

  TBaseServicesEssai B;
  IPtr<IServiceRelationProfAHE> AHE;
  IPtr<IServiceRelationProfesseurProfesseurGEP> GEP;
  IPtr<IServiceRelationProfPoleDisciplinaire> Poles;
  IPtr<IServiceRelationProfsIncompatibles> Incompatibles;
  IPtr<IServiceRelationProgressionProfesseur> Progressions;
  uint32_t Dupont = 0;
  uint32_t Martin = 0;
};

TEST_F(RelationsProfesseursAutres, LesActivitesAHEEtLeurDuree) {
  const uint32_t activite = LigneBrute(*Base().XiAHE(), TypeAHE{});
  TXiRelationProfAHE& liens = *Base().XiRelationProfAHE();
  const TypeDuree deuxHeures = TypeDuree::DepuisReel(2.0 / 24);
  uint32_t lien = 0;
  AHE->Creer(Dupont, activite, deuxHeures, lien);
  TypeRelationProfAHE ligne = Lire(liens, lien);
  EXPECT_EQ(ligne.NumeroProfesseur, Dupont);
  EXPECT_EQ(ligne.NumeroAHE, activite);
  EXPECT_TRUE(TypeDuree::EstEgale(ligne.DureeAHE, deuxHeures));

  const TypeDuree uneHeure = TypeDuree::DepuisReel(1.0 / 24);
  AHE->ModifierDuree(lien, uneHeure);
  EXPECT_TRUE(TypeDuree::EstEgale(Lire(liens, lien).DureeAHE, uneHeure));
  EXPECT_THROW(AHE->ModifierDuree(999, uneHeure), EExceptionArticleInexistant);

  TypeRelationProfAHE modele{0, activite, Martin, deuxHeures};
  uint32_t autre = 0;
  AHE->CreerSurModele(modele, autre);
  EXPECT_EQ(Lire(liens, autre).NumeroProfesseur, Martin);
  EXPECT_THROW(AHE->Creer(999, activite, deuxHeures, lien), Exception);
  EXPECT_THROW(AHE->Creer(Dupont, 999, deuxHeures, lien), Exception);
  EXPECT_EQ(liens.NbArticles(), 2u);
}

TEST_F(RelationsProfesseursAutres, DereferencerLeProfesseurDeLImportGardeLeLien) {
  TypeProfesseurGEP ligneImportee{};
  ligneImportee.NumeroIndividu = u"42";
  const uint32_t importe = LigneBrute(*Base().XiProfesseurGEP(), ligneImportee);
  ligneImportee.NumeroIndividu = u"43";
  const uint32_t autreImporte = LigneBrute(*Base().XiProfesseurGEP(), ligneImportee);
  uint32_t lien = 0;
  uint32_t autre = 0;
  GEP->Creer(Dupont, importe, u"IND-0042", lien);
  TypeRelationProfesseurProfesseurGEP modele{0, Martin, autreImporte, u"IND-0043"};
  GEP->CreerSurModele(modele, autre);
  TypeRelationProfesseurProfesseurGEP ligne = Lire(LiensGEP(), lien);
  EXPECT_EQ(ligne.NumeroProfesseur, Dupont);
  EXPECT_EQ(ligne.NumeroProfesseurGEP, importe);
  EXPECT_EQ(ligne.NumeroIndividuGEP, u"IND-0042");

  GEP->DeferencerGEP(lien);
  ligne = Lire(LiensGEP(), lien);
  EXPECT_EQ(ligne.NumeroProfesseur, Dupont);
  EXPECT_EQ(ligne.NumeroProfesseurGEP, 0u);
  EXPECT_EQ(ligne.NumeroIndividuGEP, u"IND-0042");
  EXPECT_THROW(GEP->DeferencerGEP(0), EExceptionArticleInexistant);

  const IPtr<IResultat> resultat = GEP->DeferencerGEPTableau({autre, 999}, OOT_ContinuerSiErreur);
  const IPtr<IResultatOperationTableau> partiel = Partiel(resultat);
  ASSERT_NE(partiel, nullptr);
  EXPECT_EQ(resultat->GetMessage(), u"Erreur(s) lors de la modification d'un tableau d'articles");
  EXPECT_EQ(partiel->NombreReussites(), 0);
  EXPECT_EQ(Numeros(partiel->NumerosEnErreur()), (VN{999}));
  EXPECT_EQ(Lire(LiensGEP(), autre).NumeroProfesseurGEP, 0u);
  EXPECT_EQ(Lire(LiensGEP(), autre).NumeroIndividuGEP, u"IND-0043");

  // The import's rows can go now that no link names them.
  EXPECT_TRUE(Base().XiProfesseurGEP()->Supprimer(importe));
  GEP->Supprimer(lien);
  EXPECT_FALSE(LiensGEP().ArticleExiste(lien));
  EXPECT_EQ(Partiel(GEP->SupprimerTableau({autre, lien}, OOT_ContinuerSiErreur))->NombreReussites(), 0);
  EXPECT_EQ(LiensGEP().NbArticles(), 0u);
}

// The three services of plain pairs: the pair stored, the relation refused
// when absent, the deletion array counting its successes or not.
TEST_F(RelationsProfesseursAutres, LesPairesSimples) {
  struct TCas {
    const char* Nom;
    std::function<uint32_t()> Autre;  // the row paired with the teacher
    std::function<void(uint32_t, uint32_t&)> Creer;
    std::function<VN(uint32_t)> Lire;  // the pair stored
    std::function<void(uint32_t)> Supprimer;
    std::function<IPtr<IResultat>(TOpenArray<uint32_t>)> SupprimerTableau;
    TXiClientServeur_* Table;
    bool ComptageTableau;
  };
  const std::vector<TCas> cas = {
      {"pôles",
       [&] {
         TypePoleDisciplinaire pole{};
         pole.Libelle = u"Pôle " + Chaine(1, static_cast<char16_t>(u'A' + Base().XiPoleDisciplinaire()->NbArticles()));
         return LigneBrute(*Base().XiPoleDisciplinaire(), pole);
       },
       [&](uint32_t A, uint32_t& N) { Poles->Creer(Dupont, A, N); },
       [&](uint32_t N) {
         const auto l = Lire(*Base().XiRelationProfPoleDisciplinaire(), N);
         return VN{l.NumeroProf, l.NumeroPole};
       },
       [&](uint32_t N) { Poles->Supprimer(N); },
       [&](TOpenArray<uint32_t> T) { return Poles->SupprimerTableau(T, OOT_ContinuerSiErreur); },
       Base().XiRelationProfPoleDisciplinaire(), false},
      {"incompatibles",
       [&] { return Professeur(u"AUTRE " + Chaine(1, static_cast<char16_t>(u'A' + Base().XiProfesseur()->NbArticles()))); }, [&](uint32_t A, uint32_t& N) { Incompatibles->Creer(Dupont, A, N); },
       [&](uint32_t N) {
         const auto l = Lire(*Base().XiRelationProfsIncompatibles(), N);
         return VN{l.NumeroProf1, l.NumeroProf2};
       },
       [&](uint32_t N) { Incompatibles->Supprimer(N); },
       [&](TOpenArray<uint32_t> T) { return Incompatibles->SupprimerTableau(T, OOT_ContinuerSiErreur); },
       Base().XiRelationProfsIncompatibles(), false},
      {"progressions", [&] { return LigneBrute(*Base().XiProgression(), TypeProgression{}); },
       [&](uint32_t A, uint32_t& N) { Progressions->Creer(A, Dupont, N); },
       [&](uint32_t N) {
         const auto l = Lire(*Base().XiRelationProgressionProfesseur(), N);
         return VN{l.NumeroProfesseur, l.NumeroProgression};
       },
       [&](uint32_t N) { Progressions->Supprimer(N); },
       [&](TOpenArray<uint32_t> T) { return Progressions->SupprimerTableau(T, OOT_ContinuerSiErreur); },
       Base().XiRelationProgressionProfesseur(), true},
  };
  for (const TCas& c : cas) {
    SCOPED_TRACE(c.Nom);
    const uint32_t autre = c.Autre();
    uint32_t a = 0;
    c.Creer(autre, a);
    EXPECT_EQ(c.Lire(a), (VN{Dupont, autre}));
    uint32_t b = 0;
    c.Creer(c.Autre(), b);
    EXPECT_THROW(c.Supprimer(0), EExceptionArticleInexistant);
    EXPECT_THROW(c.Supprimer(999), EExceptionArticleInexistant);
    c.Supprimer(a);
    EXPECT_FALSE(c.Table->ArticleExiste(a));
    const IPtr<IResultatOperationTableau> partiel = Partiel(c.SupprimerTableau({b, 999}));
    ASSERT_NE(partiel, nullptr);
    EXPECT_EQ(partiel->NombreReussites(), c.ComptageTableau ? 1 : 0);
    EXPECT_EQ(Numeros(partiel->NumerosEnErreur()), (VN{999}));
    EXPECT_FALSE(c.Table->ArticleExiste(b));
  }
}

}  // namespace ServicesRelationsProfesseursAutresTest
