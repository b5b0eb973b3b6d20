#include "link/ResultatsSaisieHttp.h"

#include <gtest/gtest.h>

#include <functional>
#include <map>

#include "foundation/BinaryFormatter.h"
#include "foundation/ContexteSerialisation.h"
#include "foundation/Erreur.h"
#include "foundation/XiClientServeurBase.h"
#include "foundation/tests/HexFlux.h"
#include "foundation/tests/XiClientServeurEssai.h"
#include "platform/Chaines.h"
#include "platform/Encodage.h"
#include "platform/Exceptions.h"

namespace ResultatsSaisieHttpTest {

namespace {

using XiClientServeurEssai::TNetXiEssai;

// The binary form of a string: its byte count, then its bytes (ASCII here).
std::string Texte(const std::string& ATexte) {
  char taille[9];
  std::snprintf(taille, sizeof taille, "%02X%02X%02X%02X", static_cast<unsigned>(ATexte.size() & 0xFF),
                static_cast<unsigned>((ATexte.size() >> 8) & 0xFF), 0u, 0u);
  std::string hex = taille;
  char octet[3];
  for (unsigned char c : ATexte) {
    std::snprintf(octet, sizeof octet, "%02X", c);
    hex += octet;
  }
  return hex;
}

IPtr<IResultat> R(IResultatSaisieHttp* AResultat) { return IPtr<IResultat>(AResultat); }

class ResultatsSaisieHttp : public ::testing::Test {
 protected:
  void SetUp() override {
    DeclarerFormatsSerialisation();
    DeclarerResultats();
    DeclarerExceptionsSerialisables();
    DeclarerResultatsSaisieHttp();
    FContexte->SetObjetNomme(u"NOTES", &FNetXi);
    FFormatter.SetContexte(FContexte.get());
  }
  void Ecrire(const IPtr<IResultat>& AResultat) {
    FFlux.SetSize(0);
    FFlux.SetPosition(0);
    FFormatter.WriteObject(static_cast<IInterface*>(AResultat.get()), TFSComplet::Classe());
  }
  IPtr<IResultat> Lire() {
    FFlux.SetPosition(0);
    IPtr<IInterface> objet;
    FFormatter.ReadObject(TFSComplet::Classe(), objet);
    return Supports<IResultat>(objet);
  }
  IPtr<IXiClientServeurBase> Table() { return FNetXi.GetXiClientServeur(); }

  TNetXiEssai FNetXi{u"NOTES", {{1, 501}, {2, 502}}};
  IPtr<TContexteSerialisation> FContexte{new TContexteSerialisation};
  TMemoryStream FFlux;
  TBinaryFormatter FFormatter{TEncoding::UTF8(), true, &FFlux, false, nullptr};
};

struct CasClasse {
  const char* classe;
  std::function<IResultatSaisieHttp*(const IPtr<IXiClientServeurBase>&)> creer;
  const char* message;  // GetMessage
  bool erreur, critique, annulation, succes;
  const char* suite;  // bytes after the message and the value
};

TEST_F(ResultatsSaisieHttp, OctetsEtRelectureDesClassesDeResultat) {
  using T = const IPtr<IXiClientServeurBase>&;
  const CasClasse cas[] = {
      {"TRESULTATSAISIEHTTP_", [](T) { return new TResultatSaisieHttp_(7, u"m"); },
       "ResultatSaisieHttp [Type indeterminé ??] m", false, false, false, false, ""},
      {"TERREURSAISIEHTTP", [](T) { return new TErreurSaisieHttp(7, u"m"); }, "ResultatSaisieHttp [Erreur] m", true,
       false, false, false, ""},
      {"TERREURCRITIQUESAISIEHTTP", [](T) { return new TErreurCritiqueSaisieHttp(7, u"m"); },
       "ResultatSaisieHttp [Erreur Critique] m", false, true, false, false, ""},
      {"TERREURCRITIQUEXMLSAISIEHTTP", [](T) { return new TErreurCritiqueXmlSaisieHttp(7, u"m"); },
       "Erreur deserialisation Xml m", false, true, false, false, ""},
      {"TANNULATIONSAISIEHTTP", [](T) { return new TAnnulationSaisieHttp(7, u"m"); },
       "ResultatSaisieHttp [Annulation] m", false, false, true, false, ""},
      {"TSUCCESSAISIEHTTP", [](T) { return new TSuccesSaisieHttp(7, u"m"); }, "ResultatSaisieHttp [Succes] m", false,
       false, false, true, ""},
      {"TRESULTATARTICLESAISIEHTTP_", [](T t) { return new TResultatArticleSaisieHttp_(t, 2, 7, u"m"); },
       "ResultatSaisieHttp [Type indeterminé ??] m", false, false, false, false, "05000000" "4E4F544553" "F6010000"},
      {"TERREURARTICLESAISIEHTTP", [](T t) { return new TErreurArticleSaisieHttp(t, 2, 7, u"m"); },
       "ResultatSaisieHttp [Erreur] m", true, false, false, false, "05000000" "4E4F544553" "F6010000"},
      {"TANNULATIONARTICLESAISIEHTTP", [](T t) { return new TAnnulationArticleSaisieHttp(t, 2, 7, u"m"); },
       "ResultatSaisieHttp [Annulation] m", false, false, true, false, "05000000" "4E4F544553" "F6010000"},
      {"TSUCCESARTICLESAISIEHTTP", [](T t) { return new TSuccesArticleSaisieHttp(t, 2, 7, u"m"); },
       "ResultatSaisieHttp [Succes] m", false, false, false, true, "05000000" "4E4F544553" "F6010000"},
  };
  for (const CasClasse& c : cas) {
    const IPtr<IResultat> resultat = R(c.creer(Table()));
    Ecrire(resultat);
    // Class name, no sub-result, message "m", value 7, then the article.
    EXPECT_EQ(Hex(FFlux), Texte(c.classe) + "00000000" "01000000" "6D" "07000000" + c.suite) << c.classe;
    const IPtr<IResultatSaisieHttp> lu = Supports<IResultatSaisieHttp>(Lire());
    ASSERT_TRUE(lu) << c.classe;
    EXPECT_EQ(FFlux.GetPosition(), FFlux.GetSize()) << c.classe;
    EXPECT_EQ(VersUtf8(UpperCase(dynamic_cast<TObject*>(lu.get())->ClassName())), c.classe) << c.classe;
    EXPECT_EQ(VersUtf8(lu->GetMessage()), c.message) << c.classe;
    EXPECT_EQ(lu->GetDonnee(), 7u) << c.classe;
    EXPECT_EQ(lu->EstErreur(), c.erreur) << c.classe;
    EXPECT_EQ(lu->EstErreurCritique(), c.critique) << c.classe;
    EXPECT_EQ(lu->EstAnnulation(), c.annulation) << c.classe;
    EXPECT_EQ(lu->EstSucces(), c.succes) << c.classe;
    if (const IPtr<IResultatArticleSaisieHttp> article = Supports<IResultatArticleSaisieHttp>(lu))
      EXPECT_EQ(article->GetNumeroArticle(), 2u) << c.classe;
    else
      EXPECT_STREQ(c.suite, "") << c.classe;
  }
}

TEST_F(ResultatsSaisieHttp, OperationEtSousResultatsOctets) {
  const IPtr<TResultatOperationSaisieHttp> operation(new TResultatOperationSaisieHttp(u"op"));
  operation->AjouterResultat(R(new TSuccesSaisieHttp(1, u"a")));
  Ecrire(IPtr<IResultat>(static_cast<IResultatSaisieHttp*>(operation.get())));
  EXPECT_EQ(Hex(FFlux), "1C000000" "54524553554C5441544F5045524154494F4E53414953494548545450"  // TRESULTATOPERATIONSAISIEHTTP
                        "01000000"                                                  // one sub-result
                        "11000000" "54535543434553534149534945485454" "50"          // TSUCCESSAISIEHTTP
                        "00000000" "01000000" "61" "01000000"                       // none, "a", 1
                        "02000000" "6F70");                                         // "op"                                                 // "op"
  const IPtr<IResultat> lu = Lire();
  const IPtr<IResultatOperationSaisieHttp> luOperation = Supports<IResultatOperationSaisieHttp>(lu);
  ASSERT_TRUE(luOperation);
  EXPECT_EQ(VersUtf8(lu->GetMessage()), "op");
  ASSERT_EQ(lu->NombreResultats(), 1);
  EXPECT_TRUE(Supports<IResultatSaisieHttp>(lu)->EstSucces());
}

TEST_F(ResultatsSaisieHttp, ArticleAbsentRefuseALaLectureEtALEcriture) {
  Ecrire(R(new TSuccesArticleSaisieHttp(Table(), 2, 0, u"")));
  // The reading base lacks ident 502.
  FNetXi.FXi->FIdents = {{1, 501}};
  EXPECT_THROW(Lire(), Exception);
  // A row the writing base lacks fails the write before the result's body.
  FFlux.SetSize(0);
  FFlux.SetPosition(0);
  EXPECT_THROW(FFormatter.WriteObject(static_cast<IInterface*>(R(new TSuccesArticleSaisieHttp(Table(), 9, 0, u"")).get()),
                                      TFSComplet::Classe()),
               Exception);
  EXPECT_EQ(Hex(FFlux), Texte("TSUCCESARTICLESAISIEHTTP"));
  // An unknown table name.
  FNetXi.FXi->FIdents = {{1, 501}, {2, 502}};
  Ecrire(R(new TSuccesArticleSaisieHttp(Table(), 2, 0, u"")));
  FContexte->SetObjetNomme(u"NOTES", nullptr);
  EXPECT_THROW(Lire(), Exception);
}

TEST_F(ResultatsSaisieHttp, OperationSuccesEtAnnulation) {
  const IPtr<TResultatOperationSaisieHttp> operation(new TResultatOperationSaisieHttp);
  EXPECT_TRUE(operation->AjouterResultatSaisie(R(new TSuccesSaisieHttp(u"s"))));
  EXPECT_FALSE(operation->AjouterResultatSaisie(R(new TAnnulationSaisieHttp(u"a"))));
  EXPECT_TRUE(operation->EstAnnulation());
  EXPECT_FALSE(operation->ContientSucces());
  EXPECT_FALSE(operation->EstErreur());
  IPtr<IResultat> significatif;
  EXPECT_TRUE(operation->GetResultatSignificatif(significatif));
  EXPECT_EQ(significatif.get(), static_cast<IResultat*>(static_cast<IResultatSaisieHttp*>(operation.get())));
}

TEST_F(ResultatsSaisieHttp, OperationSansSensEtResultatsIgnores) {
  const IPtr<TResultatOperationSaisieHttp> operation(new TResultatOperationSaisieHttp);
  EXPECT_TRUE(operation->AjouterResultatSaisie(nullptr));
  EXPECT_TRUE(operation->AjouterResultatSaisie(IPtr<IResultat>(new TErreur(u"pas une saisie"))));
  EXPECT_TRUE(operation->AjouterResultatSaisie(R(new TResultatSaisieHttp_(u"sans genre"))));
  EXPECT_EQ(operation->NombreResultats(), 0);
  IPtr<IResultat> significatif(new TResultat);
  EXPECT_FALSE(operation->GetResultatSignificatif(significatif));
  EXPECT_FALSE(significatif);
}

TEST_F(ResultatsSaisieHttp, ErreurAjouteePuisLevee) {
  const IPtr<TResultatOperationSaisieHttp> operation(new TResultatOperationSaisieHttp);
  const IPtr<IResultat> erreur = R(new TErreurSaisieHttp(u"refus"));
  try {
    operation->AjouterResultatSaisie(erreur);
    FAIL() << "l'erreur doit lever l'opération";
  } catch (const EResultatSaisieHttp& e) {
    EXPECT_EQ(const_cast<EResultatSaisieHttp&>(e).GetResultat().get(),
              static_cast<IResultat*>(static_cast<IResultatSaisieHttp*>(operation.get())));
  }
  ASSERT_EQ(operation->NombreResultats(), 1);
  EXPECT_EQ(operation->GetResultats()[0].get(), erreur.get());
  EXPECT_EQ(VersUtf8(operation->GetMessage()), "ResultatSaisieHttp [Erreur] refus");
  EXPECT_TRUE(operation->EstErreur());
  // A critical error hides the error.
  const IPtr<TResultatOperationSaisieHttp> critique(new TResultatOperationSaisieHttp);
  EXPECT_THROW(critique->AjouterResultatSaisie(R(new TErreurCritiqueSaisieHttp(u"x"))), EResultatSaisieHttp);
  critique->AjouterResultat(R(new TErreurSaisieHttp(u"y")));
  EXPECT_TRUE(critique->ContientErreurCritique());
  EXPECT_FALSE(critique->EstErreur());
}

TEST_F(ResultatsSaisieHttp, ExceptionAvecOuSansResultat) {
  const IPtr<TResultatOperationSaisieHttp> operation(new TResultatOperationSaisieHttp);
  EXPECT_TRUE(operation->AjouterException(Exception(u"panne")));
  ASSERT_EQ(operation->NombreResultats(), 1);
  const IPtr<IResultatSaisieHttp> ajoute = Supports<IResultatSaisieHttp>(operation->GetResultats()[0]);
  ASSERT_TRUE(ajoute);
  EXPECT_TRUE(ajoute->EstErreurCritique());
  EXPECT_EQ(VersUtf8(ajoute->GetMessage()), "ResultatSaisieHttp [Erreur Critique] panne");
  // An exception carrying a success adds its sub-results.
  const IPtr<IResultat> succes = R(new TSuccesSaisieHttp(u"ok"));
  const IPtr<TResultatOperationSaisieHttp> autre(new TResultatOperationSaisieHttp);
  const IPtr<IResultat> porteur = R(new TSuccesSaisieHttp(u"porteur"));
  porteur->AjouterResultat(succes);
  EXPECT_TRUE(autre->AjouterException(EResultat(porteur)));
  ASSERT_EQ(autre->NombreResultats(), 1);
  EXPECT_EQ(autre->GetResultats()[0].get(), succes.get());
  EXPECT_TRUE(autre->ContientSucces());
}

TEST_F(ResultatsSaisieHttp, LeverLeveLExceptionDeSaisie) {
  EXPECT_THROW(R(new TAnnulationSaisieHttp(u"a"))->Lever(), EResultatSaisieHttp);
  EXPECT_THROW(R(new TSuccesSaisieHttp(u"s"))->Lever(), EResultatSaisieHttp);
}

}  // namespace

}  // namespace ResultatsSaisieHttpTest
