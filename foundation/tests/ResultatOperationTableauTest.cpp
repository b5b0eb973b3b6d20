#include "foundation/ResultatOperationTableau.h"

#include <gtest/gtest.h>

#include <map>

#include "foundation/BinaryFormatter.h"
#include "foundation/ContexteSerialisation.h"
#include "foundation/Erreur.h"
#include "foundation/ExceptionResultat.h"
#include "foundation/XiClientServeurBase.h"
#include "foundation/tests/HexFlux.h"
#include "foundation/tests/XiClientServeurEssai.h"
#include "platform/ErreursClasses.h"
#include "platform/Encodage.h"

namespace ResultatOperationTableauTest {

namespace {

using XiClientServeurEssai::TNetXiEssai;

class ResultatOperationTableau : public ::testing::Test {
 protected:
  void SetUp() override {
    DeclarerFormatsSerialisation();
    DeclarerResultats();
    DeclarerResultatOperationTableau();
    FContexte->SetObjetNomme(u"ELEVES", &FNetXi);
    FFormatter.SetContexte(FContexte.get());
  }
  static IPtr<IEditionResultatOperationTableau> Nouveau() {
    return Supports<IEditionResultatOperationTableau>(
        IPtr<IResultat>(static_cast<IResultatOperationTableau*>(new TResultatOperationTableau)));
  }
  IPtr<IEditionResultatOperationTableau> NouveauSurTable() {
    const IPtr<IEditionResultatOperationTableau> resultat = Nouveau();
    resultat->SetTable(FNetXi.GetXiClientServeur());
    return resultat;
  }
  static IPtr<IResultatOperationTableau> Lecture(const IPtr<IEditionResultatOperationTableau>& AEdition) {
    return Supports<IResultatOperationTableau>(AEdition);
  }
  void Ecrire(const IPtr<IEditionResultatOperationTableau>& AResultat) {
    FFormatter.WriteObject(static_cast<IInterface*>(AResultat.get()), TFSComplet::Classe());
  }
  IPtr<IResultatOperationTableau> Lire() {
    FFlux.SetPosition(0);
    IPtr<IInterface> objet;
    FFormatter.ReadObject(TFSComplet::Classe(), objet);
    return Supports<IResultatOperationTableau>(objet);
  }

  TNetXiEssai FNetXi{u"ELEVES", {{1, 101}, {2, 102}, {3, 103}}};
  IPtr<TContexteSerialisation> FContexte{new TContexteSerialisation};
  TMemoryStream FFlux;
  TBinaryFormatter FFormatter{TEncoding::UTF8(), true, &FFlux, false, nullptr};
};

std::vector<uint32_t> Vecteur(const TDynArray<uint32_t>& ANumeros) {
  return std::vector<uint32_t>(ANumeros.begin(), ANumeros.end());
}

TEST_F(ResultatOperationTableau, VideNiErreurNiAnnulation) {
  const IPtr<IResultatOperationTableau> resultat = Lecture(Nouveau());
  EXPECT_EQ(resultat->NombreReussites(), 0);
  EXPECT_EQ(resultat->NombreErreurs(), 0);
  EXPECT_FALSE(resultat->EstErreur());
  EXPECT_FALSE(resultat->EstAnnulation());
  EXPECT_EQ(resultat->NumerosEnErreur().Length(), 0);
  EXPECT_EQ(resultat->NumerosAnnules().Length(), 0);
}

TEST_F(ResultatOperationTableau, ResultatNilOuSansErreurEstUneReussite) {
  const IPtr<IEditionResultatOperationTableau> edition = Nouveau();
  EXPECT_TRUE(edition->AjouterResultatElement(nullptr, 1, false));
  EXPECT_TRUE(edition->AjouterResultatElement(IPtr<IResultat>(new TResultat), 2, false));
  const IPtr<IResultatOperationTableau> resultat = Lecture(edition);
  EXPECT_EQ(resultat->NombreReussites(), 2);
  EXPECT_EQ(resultat->NombreResultats(), 1);  // the plain result is kept as a sub-result
  EXPECT_FALSE(resultat->EstErreur());
}

TEST_F(ResultatOperationTableau, AnnulationAjouteeAuxDeuxListes) {
  const IPtr<IEditionResultatOperationTableau> edition = Nouveau();
  EXPECT_FALSE(edition->AjouterResultatElement(IPtr<IResultat>(new TErreurAnnulation(u"annulé")), 12, true));
  const IPtr<IResultatOperationTableau> resultat = Lecture(edition);
  EXPECT_EQ(Vecteur(resultat->NumerosAnnules()), std::vector<uint32_t>{12});
  EXPECT_EQ(Vecteur(resultat->NumerosEnErreur()), std::vector<uint32_t>{12});
  EXPECT_EQ(resultat->NombreErreurs(), 1);
}

TEST_F(ResultatOperationTableau, AnnulationSansContinuerLeveToutLeResultat) {
  const IPtr<IEditionResultatOperationTableau> edition = Nouveau();
  try {
    edition->AjouterResultatElement(IPtr<IResultat>(new TErreurAnnulation(u"annulé")), 12, false);
    FAIL();
  } catch (EResultatAnnulation& e) {
    EXPECT_EQ(Identite(e.GetResultat().get()), Identite(edition.get()));
  }
  const IPtr<IResultatOperationTableau> resultat = Lecture(edition);
  EXPECT_EQ(Vecteur(resultat->NumerosAnnules()), std::vector<uint32_t>{12});
  EXPECT_EQ(Vecteur(resultat->NumerosEnErreur()), std::vector<uint32_t>{12});
}

TEST_F(ResultatOperationTableau, ErreurSansContinuerLeveEResultat) {
  const IPtr<IEditionResultatOperationTableau> edition = Nouveau();
  edition->AjouterReussite();
  try {
    edition->AjouterResultatElement(IPtr<IResultat>(new TErreur(u"refus")), 3, false);
    FAIL();
  } catch (EResultatAnnulation&) {
    FAIL() << "an error, not a cancellation";
  } catch (EResultat& e) {
    EXPECT_EQ(Identite(e.GetResultat().get()), Identite(edition.get()));
  }
}

TEST_F(ResultatOperationTableau, TroisAnnulationsSansReussitePuisUneReussite) {
  const IPtr<IEditionResultatOperationTableau> edition = Nouveau();
  for (uint32_t numero : {1u, 2u, 3u})
    edition->AjouterResultatElement(IPtr<IResultat>(new TErreurAnnulation(u"annulé")), numero, true);
  const IPtr<IResultatOperationTableau> resultat = Lecture(edition);
  EXPECT_TRUE(resultat->EstAnnulation());
  EXPECT_TRUE(resultat->EstErreur());
  edition->AjouterReussite();
  EXPECT_FALSE(resultat->EstAnnulation());
  EXPECT_TRUE(resultat->EstErreur());
}

TEST_F(ResultatOperationTableau, ErreurNonAnnuleeEmpecheLAnnulation) {
  const IPtr<IEditionResultatOperationTableau> edition = Nouveau();
  edition->AjouterNumeroAnnule(1);
  edition->AjouterNumeroEnErreur(1);
  EXPECT_TRUE(Lecture(edition)->EstAnnulation());
  edition->AjouterNumeroEnErreur(2);
  EXPECT_FALSE(Lecture(edition)->EstAnnulation());
}

TEST_F(ResultatOperationTableau, LuiMemeNEstPasAjouteCommeSousResultat) {
  const IPtr<IEditionResultatOperationTableau> edition = Nouveau();
  edition->AjouterNumeroEnErreur(5);
  const IPtr<IResultat> moi = Lecture(edition);
  EXPECT_FALSE(edition->AjouterResultatElement(moi, 6, true));
  EXPECT_EQ(moi->NombreResultats(), 0);
  EXPECT_EQ(Vecteur(Lecture(edition)->NumerosEnErreur()), (std::vector<uint32_t>{5, 6}));
}

TEST_F(ResultatOperationTableau, AjouterException) {
  const IPtr<IEditionResultatOperationTableau> edition = Nouveau();
  EResultat avecResultat{IPtr<IResultat>(new TErreurAnnulation(u"annulé"))};
  EXPECT_TRUE(edition->AjouterException(avecResultat, 7, true));
  Exception ordinaire(u"panne");
  EXPECT_TRUE(edition->AjouterException(ordinaire, 8, true));
  // An EResultat without a result is still its row's failure.
  EResultat sansResultat(Chaine(u"sans résultat"));
  EXPECT_TRUE(edition->AjouterException(sansResultat, 9, true));
  const IPtr<IResultatOperationTableau> resultat = Lecture(edition);
  EXPECT_EQ(resultat->NombreReussites(), 0);
  EXPECT_EQ(Vecteur(resultat->NumerosEnErreur()), (std::vector<uint32_t>{7, 8, 9}));
  EXPECT_EQ(Vecteur(resultat->NumerosAnnules()), std::vector<uint32_t>{7});
  ASSERT_EQ(resultat->NombreResultats(), 3);
  EXPECT_EQ(resultat->GetResultats()[0], avecResultat.GetResultat());
  EXPECT_EQ(resultat->GetResultats()[1]->GetMessage(), u"panne");
  EXPECT_TRUE(resultat->GetResultats()[1]->EstErreur());
  EXPECT_EQ(resultat->GetResultats()[2]->GetMessage(), u"sans résultat");
}

TEST_F(ResultatOperationTableau, ResultatSiNecessaire) {
  const IPtr<IEditionResultatOperationTableau> edition = Nouveau();
  IPtr<IResultat> resultat(new TErreur(u"ancien"));
  EXPECT_FALSE(edition->GetResultatSiNecessaire(resultat, 0));
  EXPECT_FALSE(resultat);
  EXPECT_TRUE(edition->GetResultatSiNecessaire(resultat, 2));
  EXPECT_EQ(Identite(resultat.get()), Identite(edition.get()));
  edition->AjouterResultat(IPtr<IResultat>(new TErreur(u"x")));
  EXPECT_TRUE(edition->GetResultatSiNecessaire(resultat, 1));
}

TEST_F(ResultatOperationTableau, NumerosEnErreurDe) {
  const IPtr<IEditionResultatOperationTableau> edition = Nouveau();
  edition->AjouterNumeroEnErreur(4);
  edition->AjouterNumeroEnErreur(9);
  TDynArray<uint32_t> numeros{1};
  ::ResultatOperationTableau::NumerosEnErreurDe(edition.get(), numeros);
  EXPECT_EQ(Vecteur(numeros), (std::vector<uint32_t>{4, 9}));
  ::ResultatOperationTableau::NumerosEnErreurDe(nullptr, numeros);
  EXPECT_EQ(numeros.Length(), 0);
  numeros = TDynArray<uint32_t>{1};
  const IPtr<IResultat> autre(new TErreur(u"x"));
  ::ResultatOperationTableau::NumerosEnErreurDe(autre.get(), numeros);
  EXPECT_EQ(numeros.Length(), 0);
}

TEST_F(ResultatOperationTableau, OctetsEtRelectureParIdents) {
  const IPtr<IEditionResultatOperationTableau> edition = NouveauSurTable();
  edition->AjouterReussite();
  edition->AjouterResultatElement(IPtr<IResultat>(new TErreurAnnulation(u"x")), 2, true);
  edition->AjouterNumeroEnErreur(3);
  Ecrire(edition);
  EXPECT_EQ(Hex(FFlux),
            "19000000" "54524553554C5441544F5045524154494F4E5441424C454155"  // TRESULTATOPERATIONTABLEAU
            "01000000"                                                       // one sub-result
            "11000000" "54455252455552414E4E554C4154494F4E" "00000000" "01000000" "78"
            "06000000" "454C45564553"                                        // ELEVES
            "01000000"                                                       // one success
            "02000000" "66000000" "67000000"                                 // in error: idents 102, 103
            "01000000" "66000000");                                          // cancelled: ident 102
  // The reading side's numbers differ: idents map back to its own rows.
  FNetXi.FXi->FIdents = {{20, 102}, {30, 103}};
  const IPtr<IResultatOperationTableau> lu = Lire();
  ASSERT_TRUE(lu);
  EXPECT_EQ(FFlux.GetPosition(), FFlux.GetSize());
  EXPECT_EQ(lu->NombreReussites(), 1);
  EXPECT_EQ(Vecteur(lu->NumerosEnErreur()), (std::vector<uint32_t>{20, 30}));
  EXPECT_EQ(Vecteur(lu->NumerosAnnules()), std::vector<uint32_t>{20});
  ASSERT_EQ(lu->NombreResultats(), 1);
  EXPECT_TRUE(lu->GetResultats()[0]->EstAnnulation());
  // The table read is the context's net table's: writing again gives the
  // same idents.
  FFlux.SetSize(0);
  FFormatter.WriteObject(static_cast<IInterface*>(lu.get()), TFSComplet::Classe());
  EXPECT_NE(Hex(FFlux).find("02000000" "66000000" "67000000"), std::string::npos);
}

TEST_F(ResultatOperationTableau, ArticleAbsentALEcriture) {
  const IPtr<IEditionResultatOperationTableau> edition = NouveauSurTable();
  edition->AjouterNumeroEnErreur(9);
  try {
    Ecrire(edition);
    FAIL();
  } catch (Exception& e) {
    EXPECT_EQ(e.Message(), u"Article inexistant");
  }
  EXPECT_EQ(FFlux.GetSize(), 4 + 25);  // only the class name went out
  edition->SetToleranceArticlesAbsents(true);
  FFlux.SetSize(0);
  Ecrire(edition);
  EXPECT_NE(Hex(FFlux).find("01000000" "00000000" "00000000"), std::string::npos);  // ident 0, none cancelled
}

TEST_F(ResultatOperationTableau, IdentSansArticleALaLecture) {
  const IPtr<IEditionResultatOperationTableau> edition = NouveauSurTable();
  edition->AjouterNumeroAnnule(1);
  Ecrire(edition);
  FNetXi.FXi->FIdents = {{2, 102}};
  FFlux.SetPosition(0);
  IPtr<IInterface> objet;
  try {
    FFormatter.ReadObject(TFSComplet::Classe(), objet);
    FAIL();
  } catch (Exception& e) {
    EXPECT_EQ(e.Message(), u"Article inexistant");
  }
}

TEST_F(ResultatOperationTableau, ObjetNommeQuiNEstPasUneTable) {
  Ecrire(NouveauSurTable());
  const IPtr<TErreur> pasUneTable(new TErreur(u"x"));
  TObject objetSimple;
  for (TObject* objet : {static_cast<TObject*>(pasUneTable.get()), &objetSimple}) {
    FContexte->SetObjetNomme(u"ELEVES", objet);
    FFlux.SetPosition(0);
    IPtr<IInterface> lu;
    try {
      FFormatter.ReadObject(TFSComplet::Classe(), lu);
      ADD_FAILURE();
    } catch (EInvalidCast& e) {
      EXPECT_EQ(e.Message(), u"Transtypage de classe incorrect");
    }
  }
}

TEST_F(ResultatOperationTableau, TableInconnueDuContexte) {
  Ecrire(NouveauSurTable());
  FContexte->SetObjetNomme(u"ELEVES", nullptr);
  FFlux.SetPosition(0);
  IPtr<IInterface> lu;
  EXPECT_THROW(FFormatter.ReadObject(TFSComplet::Classe(), lu), EListError);
  FFormatter.SetContexte(nullptr);
  FFlux.SetPosition(0);
  EXPECT_THROW(FFormatter.ReadObject(TFSComplet::Classe(), lu), EListError);
}

TEST_F(ResultatOperationTableau, SansTableNiNumeros) {
  const IPtr<IEditionResultatOperationTableau> edition = Nouveau();
  edition->AjouterReussite();
  Ecrire(edition);
  const IPtr<IResultatOperationTableau> lu = Lire();
  ASSERT_TRUE(lu);
  EXPECT_EQ(lu->NombreReussites(), 1);
  edition->AjouterNumeroEnErreur(1);
  FFlux.SetSize(0);
  EXPECT_THROW(Ecrire(edition), EWriteError);
}

TEST_F(ResultatOperationTableau, NombresLusVerifies) {
  const std::string entete = "19000000" "54524553554C5441544F5045524154494F4E5441424C454155" "00000000"
                             "06000000" "454C45564553" "00000000";
  for (const char* nombre : {"FFFFFF7F", "FFFFFFFF", "03000000"}) {
    RemplirDepuisHex(FFlux, entete + nombre + "66000000");
    IPtr<IInterface> lu;
    EXPECT_THROW(FFormatter.ReadObject(TFSComplet::Classe(), lu), EReadError) << nombre;
  }
  // Numbers announced without a table name.
  RemplirDepuisHex(FFlux, "19000000" "54524553554C5441544F5045524154494F4E5441424C454155" "00000000"
                          "00000000" "00000000" "01000000" "66000000" "00000000");
  IPtr<IInterface> lu;
  EXPECT_THROW(FFormatter.ReadObject(TFSComplet::Classe(), lu), EReadError);
}

}  // namespace

}  // namespace ResultatOperationTableauTest
