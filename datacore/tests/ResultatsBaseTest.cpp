#include "datacore/ResultatsBase.h"

#include <gtest/gtest.h>

#include "foundation/BinaryFormatter.h"
#include "foundation/ExceptionResultat.h"
#include "foundation/ObjetInterfacable.h"
#include "foundation/tests/HexFlux.h"
#include "platform/Encodage.h"

namespace ResultatsBaseTest {

namespace {

class TTableStockeeEssai : public TObjetInterfacable, public IPersistanceXi {
  MK_CLASSE(TTableStockeeEssai);

 public:
  TTableStockeeEssai() : TObjetInterfacable(false) {}
  uint32_t CreerArticle(void*) override { return 0; }
  void ModifierArticle(uint32_t, void*) override {}
  void SupprimerArticle(uint32_t) override {}
  void GetNom(Chaine& ANom) override { ANom = u"Eleves"; }

 protected:
  bool ChercherInterface(const TGUID& AIID, void** AObj) override {
    return ChercherInterfaces<TTableStockeeEssai, IPersistanceXi>(this, AIID, AObj) ||
           TObjetInterfacable::ChercherInterface(AIID, AObj);
  }
};
MK_DEFINIR_CLASSE(TTableStockeeEssai, TObjetInterfacable, nullptr)

std::string HexAscii(const std::string& ATexte) {
  std::string hex;
  char tampon[3];
  for (unsigned char c : ATexte) {
    std::snprintf(tampon, sizeof tampon, "%02X", c);
    hex += tampon;
  }
  return hex;
}

class ResultatsBase : public ::testing::Test {
 protected:
  void SetUp() override {
    DeclarerFormatsSerialisation();
    DeclarerResultats();
    DeclarerResultatsBase();
  }
  TMemoryStream FFlux;
  TBinaryFormatter FFormatter{TEncoding::UTF8(), true, &FFlux, false, nullptr};
  TTableStockeeEssai FTable;
};

}  // namespace

TEST_F(ResultatsBase, Messages) {
  struct Cas {
    const char* nom;
    IPtr<IResultat> resultat;
    const char16_t* message;
  };
  const Cas cas[] = {
      {"inexistant", IPtr<IResultat>(new TResultatBaseArticleInexistant()), u"Article Inexistant"},
      {"creation", IPtr<IResultat>(new TResultatBaseCreationImpossible()), u"Cet article existe déjà"},
      {"modification", IPtr<IResultat>(new TResultatBaseModificationImpossible()), u"Modification impossible"},
      {"suppression", IPtr<IResultat>(new TResultatBaseSuppressionImpossible()), u"Suppression impossible"},
      {"par defaut", IPtr<IResultat>(new TResultatBaseArticleParDefaut()),
       u"Le traitement n'est pas autorisé sur un article par défaut"},
  };
  for (const Cas& c : cas) {
    EXPECT_EQ(c.resultat->GetMessage(), c.message) << c.nom;
    EXPECT_TRUE(c.resultat->EstErreur()) << c.nom;
    EXPECT_FALSE(c.resultat->EstAnnulation()) << c.nom;
  }
  EXPECT_TRUE(Supports<IBaseArticleInexistant>(cas[0].resultat));
  EXPECT_FALSE(Supports<IBaseArticleInexistant>(cas[1].resultat));
}

TEST_F(ResultatsBase, InfosIndexEtAnnulation) {
  auto* creation = new TResultatBaseCreationImpossible(&FTable);
  const IPtr<IResultat> resultat(creation);
  EXPECT_FALSE(creation->AvecInfosIndex());
  try {
    resultat->Lever();
    FAIL();
  } catch (const EResultatAnnulation&) {
    FAIL() << "not a cancellation without index information";
  } catch (const EResultat& e) {
    EXPECT_EQ(e.Message(), u"Cet article existe déjà");
  }
  creation->SetInfosIndex(u"TIndexComparaison<TypeEleve> [Nom]");
  EXPECT_EQ(resultat->GetMessage(), u"Cet article existe déjà: TIndexComparaison<TypeEleve> [Nom] (Eleves)");
  EXPECT_TRUE(resultat->EstAnnulation());
  EXPECT_THROW(resultat->Lever(), EResultatAnnulation);
  auto* modification = new TResultatBaseModificationImpossible();
  const IPtr<IResultat> sansTable(modification);
  modification->SetInfosIndex(u"idx");
  EXPECT_EQ(sansTable->GetMessage(), u"Modification impossible: idx (\?\?\?)");
}

TEST_F(ResultatsBase, SerialisationGardeLesInfosIndex) {
  auto* modification = new TResultatBaseModificationImpossible();
  const IPtr<IResultat> resultat(modification);
  modification->SetInfosIndex(u"Nom");
  FFormatter.WriteObject(static_cast<IInterface*>(resultat.get()), TFSComplet::Classe());
  EXPECT_EQ(Hex(FFlux), "23000000" + HexAscii("TRESULTATBASEMODIFICATIONIMPOSSIBLE") +
                            "00000000"             // no sub-result
                            "03000000" "4E6F6D");  // "Nom"
  FFlux.SetPosition(0);
  IPtr<IInterface> objet;
  FFormatter.ReadObject(TFSComplet::Classe(), objet);
  const IPtr<IResultat> lu = Supports<IResultat>(objet);
  ASSERT_TRUE(lu);
  auto* relu = dynamic_cast<TResultatBaseModificationImpossible*>(lu.get());
  ASSERT_NE(relu, nullptr);
  EXPECT_EQ(relu->InfosIndex(), u"Nom");
  EXPECT_TRUE(lu->EstAnnulation());
}

TEST_F(ResultatsBase, AjouterErreur) {
  IPtr<IErreur> parent;
  AjouterErreur(static_cast<IInterface*>(nullptr), parent, u"Erreurs %s", {u"jamais"});
  EXPECT_FALSE(parent);
  const IPtr<IResultat> premier(new TResultatBaseSuppressionImpossible());
  AjouterErreur(premier, parent, u"Erreurs de %s", {Chaine(u"Eleves")});
  ASSERT_TRUE(parent);
  EXPECT_EQ(parent->GetMessage(), u"Erreurs de Eleves");
  const IPtr<IErreur> existant = parent;
  AjouterErreur(static_cast<IInterface*>(new TResultatBaseArticleInexistant()), parent, u"autre");
  EXPECT_EQ(parent, existant);
  EXPECT_EQ(parent->NombreResultats(), 2);

  IPtr<IResultat> racine;
  AjouterErreur(IPtr<IErreur>(), racine, u"rien");
  EXPECT_FALSE(racine);
  AjouterErreur(existant, racine, u"Racine");
  AjouterErreur(premier, racine, u"ignoré");
  ASSERT_TRUE(racine);
  EXPECT_EQ(racine->GetMessage(), u"Racine");
  EXPECT_EQ(racine->NombreResultats(), 2);
  EXPECT_EQ(racine->GetTousLesResultats().Length(), 4);
}

}  // namespace ResultatsBaseTest
