// The teaching services of the administrative import's mirror on a small
// school base: the creation from a row, the one-field changes with the
// check of the row each names (0 accepted for the teacher and the
// discipline, refused for the subject and the establishment), their array
// forms, which count no success, and the deletion with the service's course
// correspondences, handed to the correspondences' service (a recording
// double whose action deletes them, so that a rollback shows on them too).
#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "base/BaseXiTrv.h"
#include "datacore/ExceptionsXi.h"
#include "foundation/ExceptionResultat.h"
#include "foundation/ResultatOperationTableau.h"
#include "platform/Exceptions.h"
#include "services/administrative-import/ImplServiceTrv_ServiceGEP.h"
#include "services/interfaces/DeclarationsServices.h"
#include "services/interfaces/ServiceTrv_RelationCoursServiceGEP.h"
#include "services/interfaces/ServiceTrv_ServiceGEP.h"
#include "services/tests/BaseServicesEssai.h"
#include "services/tests/DoublesServicesEssai.h"
#include "services/tests/EnregistrementServicesEssai.h"
#include "services/tests/LignesEssai.h"
#include "services/tests/ResultatsServicesEssai.h"
#include "tables/administrative-import/TableTrv_DisciplineGEP.h"
#include "tables/administrative-import/TableTrv_DivisionGEP.h"
#include "tables/structure/TableTrv_EtablissementBase.h"
#include "tables/administrative-import/TableTrv_MatiereGEP.h"
#include "tables/administrative-import/TableTrv_ModaliteGEP.h"
#include "tables/administrative-import/TableTrv_ProfesseurGEP.h"
#include "tables/timetable/TableTrv_RelationCoursServiceGEP.h"
#include "tables/administrative-import/TableTrv_ServiceGEP.h"
#include "tables/timetable/TableTrv_Cours.h"

namespace ServicesServiceGEPTest {

using LignesEssai::LigneBrute;
using LignesEssai::Lire;
using ResultatsServicesEssai::MessageDe;
using ResultatsServicesEssai::Numeros;
using ResultatsServicesEssai::Partiel;
using V = std::vector<uint32_t>;
using S = std::vector<std::string>;

class ServiceGEP : public ::testing::Test {
 public:
  void SetUp() override {
    DeclarerServicesInterfaces();
    CreerService<TServiceServiceGEP>(B.Liste(), &B.Base(), B.NetBase());
    Service = ServicesInvocables::Service<IServiceServiceGEP>(B.Liste());
    // The correspondences' service deletes the rows it is given.
    D.Simuler(DescriptionServiceRelationCoursServiceGEP, [this](int32_t ASlot, void* const* A) {
      if (!DoublesServicesEssai::Methode(DescriptionServiceRelationCoursServiceGEP, ASlot, u"SupprimerTableau")) return;
      for (const uint32_t lien : DoublesServicesEssai::Tableau(A, 1)) Liens().Supprimer(lien);
      if (FRefusApresSuppression) throw Exception(u"correspondance refusée");
    });
    TBaseXiTrv& b = Base();
    Etablissement = LigneBrute<TypeEtablissementBase>(*b.XiEtablissementBase(), {});
    TypeEtablissementBase secondaire{};
    secondaire.Rang = Et_Secondaire;
    AutreEtablissement = LigneBrute(*b.XiEtablissementBase(), secondaire);
    Matiere = MatiereGEP(u"MATH");
    AutreMatiere = MatiereGEP(u"FRAN");
    Professeur = ProfesseurGEP(u"P1");
    AutreProfesseur = ProfesseurGEP(u"P2");
    Discipline = DisciplineGEP(u"L1300");
    AutreDiscipline = DisciplineGEP(u"L0202");
    Modalite = LigneBrute<TypeModaliteGEP>(*b.XiModaliteGEP(), {0, u"S", false, false});
    for (const uint32_t ligne : {Etablissement, AutreEtablissement, Matiere, AutreMatiere, Professeur, AutreProfesseur,
                                 Discipline, AutreDiscipline, Modalite})
      ASSERT_NE(ligne, 0u);
  }
  void TearDown() override { Service.reset(); }

  TBaseXiTrv& Base() const { return B.Base(); }
  TXiServiceGEP& Xi() const { return *Base().XiServiceGEP(); }
  TXiRelationCoursServiceGEP& Liens() const { return *Base().XiRelationCoursServiceGEP(); }
  std::string Etat() const { return B.EtatComplet(); }
  const S& Journal() const { return D.Journal(); }

  uint32_t MatiereGEP(const char16_t* ACode) {
    return LigneBrute<TypeMatiereGEP>(*Base().XiMatiereGEP(),
                                      {0, ACode, ACode, ACode, ACode, false, false, Etablissement});
  }
  uint32_t ProfesseurGEP(const char16_t* ANom) {
    TypeProfesseurGEP professeur{};
    professeur.NumeroIndividu = ANom;
    professeur.Nom = ANom;
    professeur.NumeroEtablissementBase = Etablissement;
    return LigneBrute(*Base().XiProfesseurGEP(), professeur);
  }
  uint32_t DisciplineGEP(const char16_t* ANom) {
    return LigneBrute<TypeDisciplineGEP>(*Base().XiDisciplineGEP(), {0, ANom, ANom});
  }
  // A service with every reference set, of a division of its own: the
  // import's keys (registration code, teaching) stay apart whatever the
  // changes.
  TypeServiceGEP Modele() {
    const std::string rang = std::to_string(++FRang);
    TypeDivisionGEP division{};
    division.Nom = u"D" + Chaine(rang.begin(), rang.end());
    division.NumeroEtablissementBase = Etablissement;
    TypeServiceGEP service{};
    service.GenreGroupe = EstUneDivisionGEP;
    service.Matricule = u"M" + Chaine(rang.begin(), rang.end());
    service.NumeroModalite = Modalite;
    service.NumeroMatiere = Matiere;
    service.NumeroProfesseur = Professeur;
    service.NumeroGroupe = LigneBrute(*Base().XiDivisionGEP(), division);
    service.NumeroDiscipline = Discipline;
    service.DureeEnseignee = 3;
    service.ModaliteDElection = TypeModaliteDElection::Obligatoire;
    service.NumeroEtablissement = Etablissement;
    return service;
  }
  uint32_t Cree() {
    TypeServiceGEP service = Modele();
    uint32_t cree = 0;
    Service->CreerSurModele(service, cree);
    EXPECT_NE(cree, 0u);
    return cree;
  }
  uint32_t Correspondance(uint32_t AServiceGEP) {
    const uint32_t cours = LigneBrute<TypeCours>(*Base().XiCours(), {});
    TypeRelationCoursServiceGEP lien{};
    lien.NumeroCoursQel = cours;
    lien.NumeroServiceGEP = AServiceGEP;
    return LigneBrute(Liens(), lien);
  }

  TBaseServicesEssai B;
  TDoublesServices D{B.Liste()};
  IPtr<IServiceServiceGEP> Service;
  uint32_t Etablissement = 0;
  uint32_t AutreEtablissement = 0;
  uint32_t Matiere = 0;
  uint32_t AutreMatiere = 0;
  uint32_t Professeur = 0;
  uint32_t AutreProfesseur = 0;
  uint32_t Discipline = 0;
  uint32_t AutreDiscipline = 0;
  uint32_t Modalite = 0;

 protected:
  bool FRefusApresSuppression = false;

 private:
  int FRang = 0;
};

TEST_F(ServiceGEP, EnregistrementMasque10) {
  EnregistrementServicesEssai::VerifierEnregistrement<TServiceServiceGEP, IServiceServiceGEP>(*B.Liste());
}

TEST_F(ServiceGEP, CreationDepuisUneLigne) {
  TypeServiceGEP modele = Modele();
  modele.Ident = 999;
  uint32_t cree = 0;
  Service->CreerSurModele(modele, cree);
  ASSERT_NE(cree, 0u);
  const TypeServiceGEP stocke = Lire(Xi(), cree);
  EXPECT_EQ(modele.Ident, stocke.Ident);
  EXPECT_NE(stocke.Ident, 999u);
  EXPECT_EQ(stocke.NumeroMatiere, Matiere);
  EXPECT_EQ(stocke.Matricule, modele.Matricule);

  // The table checks the references of the row.
  TypeServiceGEP orphelin = Modele();
  orphelin.NumeroMatiere = 99;
  const std::string avant = Etat();
  uint32_t autre = 0;
  EXPECT_ANY_THROW(Service->CreerSurModele(orphelin, autre));
  EXPECT_EQ(Etat(), avant);
}

// ---- the one-field changes

struct TCasReference {
  const char* Nom;
  std::function<void(IServiceServiceGEP&, uint32_t, uint32_t)> Modifier;
  uint32_t TypeServiceGEP::*Champ;
  // The other row of the named table.
  uint32_t ServiceGEP::*Autre;
  // Whether 0 clears the field (otherwise it is refused).
  bool ZeroAccepte;
};

TEST_F(ServiceGEP, ModificationsDesReferences) {
  const TCasReference cas[] = {
      {"matiere", [](IServiceServiceGEP& S, uint32_t N, uint32_t V) { S.ModifierMatiereGEP(N, V); },
       &TypeServiceGEP::NumeroMatiere, &ServiceGEP::AutreMatiere, false},
      {"professeur", [](IServiceServiceGEP& S, uint32_t N, uint32_t V) { S.ModifierProfesseurGEP(N, V); },
       &TypeServiceGEP::NumeroProfesseur, &ServiceGEP::AutreProfesseur, true},
      {"discipline", [](IServiceServiceGEP& S, uint32_t N, uint32_t V) { S.ModifierDisciplineGEP(N, V); },
       &TypeServiceGEP::NumeroDiscipline, &ServiceGEP::AutreDiscipline, true},
      {"etablissement", [](IServiceServiceGEP& S, uint32_t N, uint32_t V) { S.ModifierEtablissement(N, V); },
       &TypeServiceGEP::NumeroEtablissement, &ServiceGEP::AutreEtablissement, false},
  };
  for (const TCasReference& c : cas) {
    SCOPED_TRACE(c.Nom);
    const uint32_t service = Cree();
    const uint32_t autre = this->*c.Autre;
    c.Modifier(*Service, service, autre);
    EXPECT_EQ(Lire(Xi(), service).*c.Champ, autre) << c.Nom;

    // A number of no row of the named table, then 0.
    std::string avant = Etat();
    EXPECT_THROW(c.Modifier(*Service, service, 555), EExceptionArticleInexistant) << c.Nom;
    EXPECT_EQ(Etat(), avant) << c.Nom;
    if (c.ZeroAccepte) {
      c.Modifier(*Service, service, 0);
      EXPECT_EQ(Lire(Xi(), service).*c.Champ, 0u) << c.Nom;
    } else {
      EXPECT_THROW(c.Modifier(*Service, service, 0), EExceptionArticleInexistant) << c.Nom;
      EXPECT_EQ(Etat(), avant) << c.Nom;
    }

    // A number of no imported service.
    avant = Etat();
    EXPECT_THROW(c.Modifier(*Service, service + 50, autre), EExceptionArticleInexistant) << c.Nom;
    EXPECT_EQ(Etat(), avant) << c.Nom;
  }
  EXPECT_TRUE(Journal().empty());
}

TEST_F(ServiceGEP, ModifierTraite) {
  const uint32_t service = Cree();
  EXPECT_FALSE(Lire(Xi(), service).Traite);
  Service->ModifierTraite(service, true);
  EXPECT_TRUE(Lire(Xi(), service).Traite);
  Service->ModifierTraite(service, false);
  EXPECT_FALSE(Lire(Xi(), service).Traite);
  EXPECT_THROW(Service->ModifierTraite(0, true), EExceptionArticleInexistant);
}

// The three array changes over (service, no service, service): the two
// continuing options change both services around the failure and answer
// it; OOT_AnnulerSiErreur raises at the failure, the first service changed,
// the last not. No success is ever counted.
TEST_F(ServiceGEP, ModificationsEnTableauSansComptage) {
  using TTableau =
      std::function<IPtr<IResultat>(IServiceServiceGEP&, TOpenArray<uint32_t>, TypeOptionOperationTableau)>;
  struct TCas {
    const char* Nom;
    TTableau Modifier;
    uint32_t TypeServiceGEP::*Champ;
    uint32_t Valeur;
  };
  const TCas cas[] = {
      {"matiere",
       [&](IServiceServiceGEP& S, TOpenArray<uint32_t> T, TypeOptionOperationTableau O) {
         return S.ModifierMatiereGEPTableau(T, AutreMatiere, O);
       },
       &TypeServiceGEP::NumeroMatiere, AutreMatiere},
      {"professeur",
       [&](IServiceServiceGEP& S, TOpenArray<uint32_t> T, TypeOptionOperationTableau O) {
         return S.ModifierProfesseurGEPTableau(T, 0, O);
       },
       &TypeServiceGEP::NumeroProfesseur, 0},
      {"discipline",
       [&](IServiceServiceGEP& S, TOpenArray<uint32_t> T, TypeOptionOperationTableau O) {
         return S.ModifierDisciplineGEPTableau(T, AutreDiscipline, O);
       },
       &TypeServiceGEP::NumeroDiscipline, AutreDiscipline},
  };
  for (const TCas& c : cas) {
    for (const TypeOptionOperationTableau option : {OOT_ContinuerSiErreur, OOT_ContinuerSiErreurRetourSucces}) {
      const uint32_t premier = Cree();
      const uint32_t dernier = Cree();
      const IPtr<IResultatOperationTableau> partiel = Partiel(c.Modifier(*Service, {premier, 777, dernier}, option));
      ASSERT_TRUE(partiel) << c.Nom;
      EXPECT_EQ(partiel->GetMessage(), u"Erreur(s) lors de la modification d'un tableau d'articles") << c.Nom;
      EXPECT_EQ(partiel->NombreReussites(), 0) << c.Nom;
      EXPECT_EQ(Numeros(partiel->NumerosEnErreur()), V{777}) << c.Nom;
      EXPECT_EQ(partiel->NombreResultats(), 1) << c.Nom;
      EXPECT_EQ(Lire(Xi(), premier).*c.Champ, c.Valeur) << c.Nom;
      EXPECT_EQ(Lire(Xi(), dernier).*c.Champ, c.Valeur) << c.Nom;
    }
    const uint32_t premier = Cree();
    const uint32_t dernier = Cree();
    const uint32_t valeurAvant = Lire(Xi(), dernier).*c.Champ;
    EXPECT_THROW(c.Modifier(*Service, {premier, 777, dernier}, OOT_AnnulerSiErreur), EResultat) << c.Nom;
    EXPECT_EQ(Lire(Xi(), premier).*c.Champ, c.Valeur) << c.Nom;
    EXPECT_EQ(Lire(Xi(), dernier).*c.Champ, valeurAvant) << c.Nom;
    // All done: nothing answered, except the successes' result asked for.
    EXPECT_FALSE(c.Modifier(*Service, {premier, dernier}, OOT_ContinuerSiErreur)) << c.Nom;
    const IPtr<IResultatOperationTableau> succes =
        Partiel(c.Modifier(*Service, {premier, dernier}, OOT_ContinuerSiErreurRetourSucces));
    ASSERT_TRUE(succes) << c.Nom;
    EXPECT_EQ(succes->NombreReussites(), 0) << c.Nom;
    EXPECT_EQ(succes->NombreResultats(), 0) << c.Nom;
  }
}

// ---- the deletion

TEST_F(ServiceGEP, SuppressionAvecSesCorrespondances) {
  const uint32_t service = Cree();
  const uint32_t autre = Cree();
  const uint32_t l1 = Correspondance(service);
  const uint32_t l2 = Correspondance(service);
  const uint32_t gardee = Correspondance(autre);
  Service->Supprimer(service);
  EXPECT_EQ(Journal(),
            (S{"IServiceRelationCoursServiceGEP.SupprimerTableau(" + DoublesServicesEssai::Liste({l1, l2}) + ",0)"}));
  EXPECT_FALSE(Xi().ArticleExiste(service));
  EXPECT_FALSE(Liens().ArticleExiste(l1));
  EXPECT_FALSE(Liens().ArticleExiste(l2));
  EXPECT_TRUE(Liens().ArticleExiste(gardee));
  EXPECT_TRUE(Xi().ArticleExiste(autre));
}

TEST_F(ServiceGEP, SuppressionSansCorrespondanceNAppelleRien) {
  const uint32_t service = Cree();
  Service->Supprimer(service);
  EXPECT_FALSE(Xi().ArticleExiste(service));
  EXPECT_TRUE(Journal().empty());
}

TEST_F(ServiceGEP, SuppressionRefuseeNeLaisseRien) {
  const uint32_t service = Cree();
  Correspondance(service);
  Correspondance(service);
  std::string avant = Etat();
  EXPECT_THROW(Service->Supprimer(0), EExceptionArticleInexistant);
  EXPECT_THROW(Service->Supprimer(service + 9), EExceptionArticleInexistant);
  EXPECT_TRUE(Journal().empty());
  EXPECT_EQ(Etat(), avant);

  // The correspondences' service deletes them, then refuses: all of it is
  // undone.
  FRefusApresSuppression = true;
  EXPECT_EQ(MessageDe([&] { Service->Supprimer(service); }), u"correspondance refusée");
  EXPECT_EQ(Journal().size(), 1u);
  EXPECT_EQ(Etat(), avant);
}

TEST_F(ServiceGEP, SuppressionEnTableauSansComptage) {
  const uint32_t a = Cree();
  const uint32_t b = Cree();
  const uint32_t c = Cree();
  const IPtr<IResultatOperationTableau> partiel =
      Partiel(Service->SupprimerTableau({a, b, c}, OOT_ContinuerSiErreurRetourSucces));
  ASSERT_TRUE(partiel);
  EXPECT_EQ(partiel->GetMessage(), u"Erreur(s) lors de la suppression d'un tableau d'articles");
  EXPECT_EQ(partiel->NombreReussites(), 0);
  EXPECT_EQ(partiel->NombreResultats(), 0);
  EXPECT_FALSE(partiel->EstErreur());
  EXPECT_EQ(Xi().NbArticles(), 0);

  // The second of three fails.
  const uint32_t d = Cree();
  const uint32_t f = Cree();
  const IPtr<IResultatOperationTableau> echec = Partiel(Service->SupprimerTableau({d, 888, f}, OOT_ContinuerSiErreur));
  ASSERT_TRUE(echec);
  EXPECT_EQ(echec->NombreReussites(), 0);
  EXPECT_EQ(Numeros(echec->NumerosEnErreur()), V{888});
  EXPECT_EQ(Xi().NbArticles(), 0);

  const uint32_t g = Cree();
  const uint32_t h = Cree();
  EXPECT_THROW(Service->SupprimerTableau({g, 888, h}, OOT_AnnulerSiErreur), EResultat);
  EXPECT_FALSE(Xi().ArticleExiste(g));
  EXPECT_TRUE(Xi().ArticleExiste(h));
}

}  // namespace ServicesServiceGEPTest
