// The array operation done whole or not at all: under OOT_AnnulerSiErreur
// one transaction around the loop, cancelled by a failing element (the
// elements done before it come back) or by any throw, validated otherwise;
// under the two other options each element on its own, as the plain loop.
// Over the teachers' grade-book bases, whose deletion is a plain one.
#include <gtest/gtest.h>

#include <stdexcept>
#include <vector>

#include "base/BaseXiTrv.h"
#include "datacore/ExceptionsXi.h"
#include "datacore/I_BaseTrans.h"
#include "foundation/ExceptionResultat.h"
#include "foundation/ResultatOperationTableau.h"
#include "services/framework/ServiceLocal.h"
#include "services/interfaces/DeclarationsServices.h"
#include "services/people/ImplServiceTrv_BasesProfesseurs.h"
#include "services/tests/BaseServicesEssai.h"
#include "services/tests/ResultatsServicesEssai.h"

namespace OperationTableauTransactionTest {

using namespace ResultatsServicesEssai;

class TableauEnTransaction : public ::testing::Test {
 protected:
  void SetUp() override {
    DeclarerServicesInterfaces();
    Service = CreerService<TServiceBasesProfesseurs>(B.Liste(), &B.Base(), B.NetBase());
    const uint32_t professeur = B.CreerProfesseur(u"MARTIN");
    for (uint32_t generation = 1; generation <= 3; ++generation) {
      uint32_t numero = 0;
      Service->CreerInfosBaseProf(professeur, generation, VBP_Email, ExportBaseProfesseur, 1, 2, 3, 4, u"M. Durand",
                                  46000.0 + generation, numero);
      Lignes.push_back(numero);
    }
  }
  bool Existe(uint32_t ANumero) const { return B.Base().XiBasesProfesseurs()->ArticleExiste(ANumero); }
  TXiBasesProfesseurs& Xi() const { return *B.Base().XiBasesProfesseurs(); }
  IPtr<IResultat> Supprimer(const std::vector<uint32_t>& ATableau, TypeOptionOperationTableau AOption) {
    return OperationTableauEnTransaction(*Service, GenreTableau::Suppression, Comptage::Succes, Xi(), ATableau, AOption,
                                         [&](uint32_t ANumero) { Service->SupprimerInfosBaseProf(ANumero); });
  }

  TBaseServicesEssai B;
  TServiceBasesProfesseurs* Service = nullptr;
  std::vector<uint32_t> Lignes;
};

TEST_F(TableauEnTransaction, UnEchecDefaitToutSousAnnulerSiErreur) {
  const std::string avant = B.EtatComplet();
  try {
    Supprimer({Lignes[0], 999, Lignes[1]}, OOT_AnnulerSiErreur);
    FAIL() << "aucune exception";
  } catch (EResultat& e) {
    const IPtr<IResultat> resultat = e.GetResultat();
    EXPECT_EQ(resultat->GetMessage(), u"Erreur(s) lors de la suppression d'un tableau d'articles");
    EXPECT_EQ(Numeros(Partiel(resultat)->NumerosEnErreur()), (std::vector<uint32_t>{999}));
    EXPECT_EQ(Partiel(resultat)->NombreReussites(), 1);
  }
  // The first element, done before the failure, is back.
  EXPECT_TRUE(Existe(Lignes[0]));
  EXPECT_EQ(B.EtatComplet(), avant);
}

TEST_F(TableauEnTransaction, UnLancerQuiNEstPasUneExceptionDefaitToutEtPasse) {
  const std::string avant = B.EtatComplet();
  EXPECT_THROW(OperationTableauEnTransaction(*Service, GenreTableau::Suppression, Comptage::Succes, Xi(), Lignes,
                                             OOT_AnnulerSiErreur,
                                             [&](uint32_t ANumero) {
                                               if (ANumero == Lignes[2]) throw std::runtime_error("pas une Exception");
                                               Service->SupprimerInfosBaseProf(ANumero);
                                             }),
               std::runtime_error);
  EXPECT_EQ(B.EtatComplet(), avant);
}

TEST_F(TableauEnTransaction, UnEchecQueLaBoucleNeRetientPasDefaitToutEtPasse) {
  const std::string avant = B.EtatComplet();
  // Recording EResultat alone: a missing row's exception leaves the loop as
  // it is, and the first element comes back.
  EXPECT_THROW(OperationTableauEnTransaction(
                   *Service, GenreTableau::Suppression, Comptage::Succes, Xi(), std::vector<uint32_t>{Lignes[0], 999},
                   OOT_AnnulerSiErreur, [&](uint32_t ANumero) { Service->SupprimerInfosBaseProf(ANumero); },
                   Capture::EResultatSeul),
               EExceptionArticleInexistant);
  EXPECT_EQ(B.EtatComplet(), avant);
}

TEST_F(TableauEnTransaction, ToutReussiEstValide) {
  EXPECT_FALSE(Supprimer({Lignes[0], Lignes[2]}, OOT_AnnulerSiErreur));
  EXPECT_FALSE(Existe(Lignes[0]));
  EXPECT_FALSE(Existe(Lignes[2]));
  EXPECT_TRUE(Existe(Lignes[1]));
}

TEST_F(TableauEnTransaction, DansUneTransactionEnglobanteLAnnulationDeLAppelantGagne) {
  IPtr<ITransactionBase> transaction;
  B.Base().DebuterTransaction(false, transaction);
  EXPECT_FALSE(Supprimer({Lignes[0]}, OOT_AnnulerSiErreur));
  EXPECT_FALSE(Existe(Lignes[0]));
  transaction->Annuler();
  EXPECT_TRUE(Existe(Lignes[0]));
}

TEST_F(TableauEnTransaction, LesAutresOptionsGardentChaqueElement) {
  const IPtr<IResultat> continuer = Supprimer({Lignes[0], 999, Lignes[1]}, OOT_ContinuerSiErreur);
  ASSERT_TRUE(continuer);
  EXPECT_EQ(Numeros(Partiel(continuer)->NumerosEnErreur()), (std::vector<uint32_t>{999}));
  EXPECT_EQ(Partiel(continuer)->NombreReussites(), 2);
  EXPECT_FALSE(Existe(Lignes[0]));
  EXPECT_FALSE(Existe(Lignes[1]));
  const IPtr<IResultat> succes = Supprimer({Lignes[2], 998}, OOT_ContinuerSiErreurRetourSucces);
  ASSERT_TRUE(succes);
  EXPECT_TRUE(succes->EstErreur());
  EXPECT_EQ(Partiel(succes)->NombreReussites(), 1);
  EXPECT_FALSE(Existe(Lignes[2]));
}

TEST_F(TableauEnTransaction, TableauVide) {
  EXPECT_FALSE(Supprimer({}, OOT_AnnulerSiErreur));
  EXPECT_FALSE(Supprimer({}, OOT_ContinuerSiErreur));
  const IPtr<IResultat> resultat = Supprimer({}, OOT_ContinuerSiErreurRetourSucces);
  ASSERT_TRUE(Partiel(resultat));
  EXPECT_EQ(Partiel(resultat)->NombreReussites(), 0);
  EXPECT_EQ(resultat->NombreResultats(), 0);
}

}  // namespace OperationTableauTransactionTest
