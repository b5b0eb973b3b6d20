// The annex data of a base: "SIMULATION" while the base simulates, the
// refusal of any other bytes, and the transaction around a received call:
// committed after a success without annex bytes, rolled back after a
// failure, after a simulated call and inside an enclosing simulation; read
// back, the manager takes the base of its context.
#include "link/GestionDonneesAnnexesBaseXi.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "datacore/I_BaseTrans.h"
#include "foundation/BinaryFormatter.h"
#include "foundation/ContexteSerialisation.h"
#include "foundation/DeclarationsFondation.h"
#include "foundation/OutilsSerialisation.h"
#include "link/InvocationService.h"
#include "platform/Exceptions.h"
#include "platform/Flux.h"
#include "storage/tests/NetBaseStockageEssai.h"
#include "tables/structure/TableTrv_Ville.h"

namespace GestionDonneesAnnexesBaseXiTest {

const TypeOctetsService cSimulationAnnexe{'S', 'I', 'M', 'U', 'L', 'A', 'T', 'I', 'O', 'N'};

uint32_t CreerVilleAnnexe(TBaseXiTrvEssai& ABase, const Chaine& ANom) {
  TypeVille ville{};
  ABase.XiVille()->InitialiserArticle(&ville);
  ville.Libelle = ANom;
  return ABase.XiVille()->Creer(&ville);
}

class GestionDonneesAnnexesBaseXi : public ::testing::Test {
 protected:
  void SetUp() override {
    DeclarerFondation();
    DeclarerInvocationServices();
  }
  // A base whose persistent base manages its transactions.
  TContexteStockageEssai FStockage;
  TBaseXiTrvEssai* FBase = FStockage.BaseXi.get();
  IPtr<TGestionDonneesAnnexesBaseXi> FGestion{new TGestionDonneesAnnexesBaseXi(FBase)};
};

TEST_F(GestionDonneesAnnexesBaseXi, SimulationSeulementEnSimulation) {
  TypeOctetsService octets{1};
  FGestion->GetDonneesAnnexes(octets);
  EXPECT_TRUE(octets.empty());
  IPtr<ITransactionBase> simulation;
  FBase->DebuterTransaction(true, simulation);
  FGestion->GetDonneesAnnexes(octets);
  EXPECT_EQ(octets, cSimulationAnnexe);
  simulation->Annuler();
}

TEST_F(GestionDonneesAnnexesBaseXi, AutresOctetsRefuses) {
  const TypeOctetsService cas[] = {
      {'S', 'I', 'M', 'U', 'L', 'A', 'T', 'I', 'O'},                  // 9
      {'S', 'I', 'M', 'U', 'L', 'A', 'T', 'I', 'O', 'N', 'S'},        // 11
      {'s', 'i', 'm', 'u', 'l', 'a', 't', 'i', 'o', 'n'},             // 10 others
      {0}};
  for (const TypeOctetsService& octets : cas) {
    IPtr<ITransactionBase> transaction;
    try {
      FGestion->DebuterAvecDonneesAnnexes(octets, transaction);
      ADD_FAILURE() << octets.size();
    } catch (const Exception& e) {
      EXPECT_EQ(e.Message(), u"Le serveur a reçu des données dans un format inconnu");
    }
    EXPECT_FALSE(transaction);
  }
  EXPECT_FALSE(FBase->EnSimulation());
}

struct TCasTransactionAnnexe {
  const char* Nom;
  bool Simulation;
  bool Englobante;
  bool Succes;
  bool Gardee;
};

TEST_F(GestionDonneesAnnexesBaseXi, TransactionAutourDeLAppel) {
  const TCasTransactionAnnexe cas[] = {
      {"sans annexe, succès", false, false, true, true},
      {"sans annexe, échec", false, false, false, false},
      {"simulation, succès", true, false, true, false},
      {"simulation, échec", true, false, false, false},
      {"dans une simulation, succès", false, true, true, false},
  };
  for (const TCasTransactionAnnexe& c : cas) {
    IPtr<ITransactionBase> englobante;
    if (c.Englobante) FBase->DebuterTransaction(true, englobante);
    IPtr<ITransactionBase> transaction;
    FGestion->DebuterAvecDonneesAnnexes(c.Simulation ? cSimulationAnnexe : TypeOctetsService{}, transaction);
    ASSERT_TRUE(transaction) << c.Nom;
    EXPECT_EQ(transaction->EstLocale(), c.Simulation || c.Englobante) << c.Nom;
    const uint32_t numero = CreerVilleAnnexe(*FBase, u"Annexe");
    FGestion->TerminerAvecDonneesAnnexes(transaction.get(), c.Succes);
    EXPECT_EQ(FBase->XiVille()->ArticleExiste(numero), c.Gardee) << c.Nom;
    if (englobante) englobante->Annuler();
    if (FBase->XiVille()->ArticleExiste(numero)) FBase->XiVille()->Supprimer(numero);
  }
}

TEST_F(GestionDonneesAnnexesBaseXi, RelueAvecLaBaseDuContexte) {
  IPtr<TContexteSerialisation> contexte(new TContexteSerialisation());
  contexte->SetObjetNomme(u"BaseXi", FBase);
  TMemoryStream ecrit;
  {
    TBinaryFormatter formatter(nullptr, true, &ecrit, false, nullptr);
    formatter.WriteObject(static_cast<TObject*>(FGestion.get()), TFSComplet::Classe());
  }
  TBytesStream flux(ecrit.Octets());
  TBinaryFormatter formatter(nullptr, true, &flux, false, nullptr);
  formatter.SetContexte(contexte.get());
  IPtr<IInterface> objet;
  LireObjet(&formatter, TFSComplet::Classe(), objet);
  auto* lu = dynamic_cast<TGestionDonneesAnnexesBaseXi*>(objet.get());
  ASSERT_NE(lu, nullptr);
  EXPECT_EQ(lu->Base(), FBase);
}

}  // namespace GestionDonneesAnnexesBaseXiTest
