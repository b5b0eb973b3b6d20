// The import management, previous years and teachers' grade-book bases
// services on a small school base: the orphan clean-up (and its journal of
// the rows that could not go), the verifier's lock, the creations,
// replacement and deletions of their rows; and the declarations of the
// three interfaces.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "base/BaseXiTrv.h"
#include "datacore/ExceptionsXi.h"
#include "datacore/HookXi.h"
#include "datacore/XiClientServeurType.h"
#include "domain/tests/ServicesDomaineEssai.h"
#include "platform/Exceptions.h"
#include "platform/Guid.h"
#include "services/administrative-import/ImplServiceTrv_GestionImportation.h"
#include "services/interfaces/DeclarationsServices.h"
#include "services/people/ImplServiceTrv_BasesProfesseurs.h"
#include "services/structure/ImplServiceTrv_AnneePrecedente.h"
#include "services/tests/BaseServicesEssai.h"
#include "tables/people/TableTrv_Authentifiant.h"
#include "tables/people/TableTrv_Coordonnees.h"

// A table of these tests whose rows refer to a previous year.
struct TypeSouvenirAnneeEssai {
  uint32_t Ident;
  uint32_t NumeroAnneePrecedente;
};
MK_TYPEINFO_RECORD(TypeSouvenirAnneeEssai, MK_CHAMP(TypeSouvenirAnneeEssai, Ident, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeSouvenirAnneeEssai, NumeroAnneePrecedente, &TypeInfo_Cardinal));
MK_DECLARER_ARTICLE(TypeSouvenirAnneeEssai);

namespace ServicesStructureTest {

// ---- declarations

struct TCasDeclaration {
  const char* Nom;
  const TDescriptionService& Description;
  const char* Guid;
  int32_t NombreMethodes;
};

TEST(DeclarationsServicesStructure, GuidsEtNombreDeMethodes) {
  DeclarerServicesInterfaces();
  const TCasDeclaration cas[] = {
      {"IServiceGestionImportation", DescriptionServiceGestionImportation, "{F764C7A0-82EE-4289-987B-AED3574039E4}", 3},
      {"IServiceAnneePrecedente", DescriptionServiceAnneePrecedente, "{11853BDC-4D2D-44EC-B721-749E2E9F857D}", 2},
      {"IServiceBasesProfesseurs", DescriptionServiceBasesProfesseurs, "{47BAA4F7-1517-4B44-82EA-9DF3C68B8FC3}", 5},
  };
  for (const TCasDeclaration& c : cas) {
    EXPECT_EQ(VersUtf8(c.Description.Nom), c.Nom);
    EXPECT_EQ(VersUtf8(GUIDToString(c.Description.Guid)), c.Guid) << c.Nom;
    EXPECT_EQ(c.Description.NombreMethodes, c.NombreMethodes) << c.Nom;
    EXPECT_EQ(ChercherDescriptionService(c.Description.Guid), &c.Description) << c.Nom;
  }
  // The creations declare their new number too.
  const TDescriptionMethode& creer = DescriptionServiceBasesProfesseurs.Methodes[1];
  EXPECT_EQ(VersUtf8(creer.Nom), "CreerInfosBaseProf");
  ASSERT_EQ(creer.NombreTraductions, 2);
  EXPECT_EQ(VersUtf8(creer.Traductions[0].Chemin), "ANumeroProfesseur");
  EXPECT_EQ(VersUtf8(creer.Traductions[0].Tables[0]()->Nom), "TXiProfesseur");
  EXPECT_EQ(VersUtf8(creer.Traductions[1].Chemin), "ANumeroCree");
  const TDescriptionMethode& tableau = DescriptionServiceBasesProfesseurs.Methodes[4];
  ASSERT_EQ(tableau.NombreTraductions, 1);
  EXPECT_EQ(VersUtf8(tableau.Traductions[0].Chemin), "ATableauBasesProfesseurs.Elements");
  EXPECT_EQ(DescriptionServiceAnneePrecedente.Methodes[0].Traductions[0].Genre, GenreTraduction::Article);
}

// ---- import management

// Refuses the deletion of one row of its table.
class THookRefusEssai : public THookXi {
 public:
  THookRefusEssai(TXi* AXi, uint32_t ANumero) : THookXi(AXi), FNumero(ANumero) {}
  bool AvantSuppression(uint32_t ANumero, const void*) override { return ANumero != FNumero; }
  THookXi* DebutTransaction() override { return nullptr; }
  void RollbackTransaction(THookXi*) override {}
  void CommitTransaction(THookXi*) override {}

 private:
  uint32_t FNumero;
};

class GestionImportation : public ::testing::Test {
 protected:
  void SetUp() override {
    DeclarerServicesInterfaces();
    CreerService<TServiceGestionImportation>(B.Liste(), &B.Base(), B.NetBase());
    ServiceTrv_GestionImportation::ServiceGestionImportation(B.Liste(), Service);
    // Every contact-details row and login here has its owner.
    B.CreerEleve(u"DUPONT", B.CreerCoordonnees(u"dupont@exemple.fr"));
    B.CreerProfesseur(u"MARTIN");
  }
  void TearDown() override { Service.reset(); }

  TBaseServicesEssai B;
  IPtr<IServiceGestionImportation> Service;
};

TEST_F(GestionImportation, LeNettoyageNeSupprimeQueLesLignesOrphelines) {
  const std::string avant = B.EtatComplet();
  Service->SupprimerLesArticlesOrphelins();
  EXPECT_EQ(B.EtatComplet(), avant);

  const uint32_t login = B.CreerAuthentifiant(u"personne");
  Service->SupprimerLesArticlesOrphelins();
  EXPECT_FALSE(B.Base().XiAuthentifiant()->ArticleExiste(login));
  EXPECT_EQ(B.EtatComplet(), avant);
}

TEST_F(GestionImportation, UneSuppressionRefuseeEstJournaliseeEtLeNettoyageContinue) {
  TJournauxDomaineInscrits journaux;
  const uint32_t refusee = B.CreerAuthentifiant(u"refusee");
  const uint32_t libre = B.CreerAuthentifiant(u"libre");
  const uint32_t ident = B.Base().XiAuthentifiant()->GetIdentDeNumero(refusee);
  auto* hook = new THookRefusEssai(B.Base().XiAuthentifiant(), refusee);
  B.Base().XiAuthentifiant()->AjouterHook(hook);

  Service->SupprimerLesArticlesOrphelins();

  EXPECT_TRUE(B.Base().XiAuthentifiant()->ArticleExiste(refusee));
  EXPECT_FALSE(B.Base().XiAuthentifiant()->ArticleExiste(libre));
  ASSERT_EQ(journaux.Lignes().size(), 1u);
  const std::string ligne = journaux.Lignes()[0];
  EXPECT_NE(ligne.find("l'article d'ident " + std::to_string(ident) + " reste"), std::string::npos) << ligne;
  EXPECT_NE(ligne.find("TXiAuthentifiant"), std::string::npos) << ligne;
  B.Base().XiAuthentifiant()->RetirerHook(hook);
  delete hook;
}

TEST_F(GestionImportation, VerrouillerPuisDeverrouillerNeChangeRien) {
  const std::string avant = B.EtatComplet();
  Service->VerouillerLeVerificateur();
  Service->DeverouillerLeVerificateur();
  EXPECT_EQ(B.EtatComplet(), avant);
}

// ---- previous years

TEST(AnneePrecedente, CreationPuisSuppressionRefuseeTantQuElleEstReferencee) {
  DeclarerServicesInterfaces();
  TBaseServicesEssai b;
  CreerService<TServiceAnneePrecedente>(b.Liste(), &b.Base(), b.NetBase());
  IPtr<IServiceAnneePrecedente> service;
  ServiceTrv_AnneePrecedente::ServiceAnneePrecedente(b.Liste(), service);

  TypeAnneePrecedente annee{0, u"2023-2024", 45170.0, 45473.0};
  uint32_t numero = 0;
  service->CreerSurModele(annee, numero);
  TypeAnneePrecedente lue;
  b.Base().XiAnneePrecedente()->LireArticle(numero, lue);
  EXPECT_EQ(lue.Libelle, u"2023-2024");
  EXPECT_NE(lue.Ident, 0u);
  EXPECT_EQ(annee.Ident, lue.Ident);

  {
    TXiClientServeur<TypeSouvenirAnneeEssai> souvenirs;
    souvenirs.DeclarerReference(u"NumeroAnneePrecedente", b.Base().XiAnneePrecedente(), false);
    TypeSouvenirAnneeEssai souvenir{0, numero};
    const uint32_t ligne = souvenirs.Creer(souvenir);
    EXPECT_THROW(service->Supprimer(numero), EExceptionReferencementArticleSurSuppression);
    EXPECT_TRUE(b.Base().XiAnneePrecedente()->ArticleExiste(numero));
    souvenirs.Supprimer(ligne);
  }
  service->Supprimer(numero);
  EXPECT_FALSE(b.Base().XiAnneePrecedente()->ArticleExiste(numero));
  EXPECT_THROW(service->Supprimer(numero), EExceptionArticleInexistant);
  service.reset();
}

// ---- teachers' grade-book bases

class BasesProfesseurs : public ::testing::Test {
 protected:
  void SetUp() override {
    DeclarerServicesInterfaces();
    CreerService<TServiceBasesProfesseurs>(B.Liste(), &B.Base(), B.NetBase());
    ServiceTrv_BasesProfesseurs::ServiceBasesProfesseurs(B.Liste(), Service);
    Professeur = B.CreerProfesseur(u"MARTIN");
  }
  void TearDown() override { Service.reset(); }
  TypeBasesProfesseurs Lire(uint32_t ANumero) const {
    TypeBasesProfesseurs base;
    B.Base().XiBasesProfesseurs()->LireArticle(ANumero, base);
    return base;
  }

  TBaseServicesEssai B;
  IPtr<IServiceBasesProfesseurs> Service;
  uint32_t Professeur = 0;
};

TEST_F(BasesProfesseurs, CreerInfosBaseProfExigeUnProfesseur) {
  const std::string avant = B.EtatComplet();
  uint32_t numero = 0;
  EXPECT_THROW(Service->CreerInfosBaseProf(0, 1, VBP_Email, ImportBaseProfesseur, 1, 2, 3, 4, u"X", 46000.0, numero),
               EExceptionArticleInexistant);
  EXPECT_THROW(Service->CreerInfosBaseProf(999, 1, VBP_Email, ImportBaseProfesseur, 1, 2, 3, 4, u"X", 46000.0, numero),
               EExceptionArticleInexistant);
  // An action kind from a caller's bytes beyond the two kinds.
  EXPECT_THROW(Service->CreerInfosBaseProf(Professeur, 1, VBP_Email, static_cast<TypeGenreImportExport>(2), 1, 2, 3,
                                           4, u"X", 46000.0, numero),
               ERangeError);
  EXPECT_EQ(B.EtatComplet(), avant);
}

TEST_F(BasesProfesseurs, CreerInfosBaseProfRemplitLElementDeSonAction) {
  uint32_t numero = 0;
  Service->CreerInfosBaseProf(Professeur, 7, VBP_Disquette, ImportBaseProfesseur, 10, 20, 30, 40, u"M. Durand",
                              46001.5, numero);
  const TypeBasesProfesseurs base = Lire(numero);
  EXPECT_EQ(base.NumeroProfesseur, Professeur);
  EXPECT_EQ(base.NoGeneration, 7u);
  EXPECT_EQ(base.Vecteur, VBP_Disquette);
  const TypeNbInfosRecuperees& import = base.InfosRecuperees[ImportBaseProfesseur];
  EXPECT_EQ(import.NbDevoirs, 10u);
  EXPECT_EQ(import.NbNotes, 20u);
  EXPECT_EQ(import.NbAppreciations, 30u);
  EXPECT_EQ(import.NbOrientationsEleve, 40u);
  EXPECT_EQ(import.NomExecuteur, u"M. Durand");
  EXPECT_EQ(import.Date, 46001.5);
  TypeBasesProfesseurs defauts;
  B.Base().XiBasesProfesseurs()->InitialiserArticle(defauts);
  const TypeNbInfosRecuperees& exportation = base.InfosRecuperees[ExportBaseProfesseur];
  const TypeNbInfosRecuperees& exportationDefaut = defauts.InfosRecuperees[ExportBaseProfesseur];
  EXPECT_EQ(exportation.NbDevoirs, exportationDefaut.NbDevoirs);
  EXPECT_EQ(exportation.NbNotes, exportationDefaut.NbNotes);
  EXPECT_EQ(exportation.Date, exportationDefaut.Date);
  EXPECT_EQ(exportation.NomExecuteur, exportationDefaut.NomExecuteur);
}

TEST_F(BasesProfesseurs, ModifierInfosBaseProfGardeLIdent) {
  uint32_t numero = 0;
  Service->CreerInfosBaseProf(Professeur, 1, VBP_Email, ExportBaseProfesseur, 1, 1, 1, 1, u"A", 46000.0, numero);
  const uint32_t ident = Lire(numero).Ident;
  TypeBasesProfesseurs modele = Lire(numero);
  modele.Ident = ident + 100;
  modele.NoGeneration = 2;
  Service->ModifierInfosBaseProf(numero, modele);
  EXPECT_EQ(modele.Ident, ident);
  EXPECT_EQ(Lire(numero).Ident, ident);
  EXPECT_EQ(Lire(numero).NoGeneration, 2u);
  EXPECT_THROW(Service->ModifierInfosBaseProf(999, modele), EExceptionArticleInexistant);
}

TEST_F(BasesProfesseurs, CreationSurModeleEtSuppressions) {
  TypeBasesProfesseurs modele;
  B.Base().XiBasesProfesseurs()->InitialiserArticle(modele);
  modele.NumeroProfesseur = Professeur;
  modele.NoGeneration = 3;
  uint32_t numero = 0;
  Service->CreerBaseTessarinProfesseurSurModele(modele, numero);
  EXPECT_EQ(Lire(numero).NoGeneration, 3u);
  EXPECT_NE(modele.Ident, 0u);
  EXPECT_THROW(Service->SupprimerInfosBaseProf(0), EExceptionArticleInexistant);
  Service->SupprimerInfosBaseProf(numero);
  EXPECT_FALSE(B.Base().XiBasesProfesseurs()->ArticleExiste(numero));
}

}  // namespace ServicesStructureTest
