#include "datacore/NetDonnee.h"

#include <gtest/gtest.h>

#include <memory>

#include "datacore/NetFichier.h"
#include "datacore/tests/NetEssai.h"
#include "foundation/BinaryFormatter.h"
#include "foundation/ConteneurParametre.h"
#include "foundation/ExceptionNet.h"
#include "foundation/SerialisateurParametre.h"
#include "platform/Encodage.h"

namespace NetDonneeTest {

namespace {

Chaine Message(const IPtr<IResultat>& AResultat) { return AResultat ? AResultat->GetMessage() : Chaine(u"<nil>"); }

TBinaryFormatter* NouveauFormatter(TMemoryStream& AFlux) {
  return new TBinaryFormatter(TEncoding::UTF8(), true, &AFlux, false, nullptr);
}

}  // namespace

TEST(NetDonnee, QuatreEtapesSansErreurNeLevePas) {
  TDonneeEssai donnee(nullptr, u"D1");
  donnee.FValeur = 7;
  TMemoryStream flux;
  const std::unique_ptr<TBinaryFormatter> formatter(NouveauFormatter(flux));
  EXPECT_NO_THROW(donnee.Serialiser(formatter.get()));
  EXPECT_EQ(donnee.FJournal, "AvantEcriture EcrireEntete EcrireDonnee ApresEcriture ");
  donnee.FJournal.clear();
  donnee.FValeur = 0;
  flux.SetPosition(0);
  EXPECT_NO_THROW(donnee.Deserialiser(formatter.get()));
  EXPECT_EQ(donnee.FJournal, "AvantLecture LireEntete LireDonnee ApresLecture ");
  EXPECT_EQ(donnee.FValeur, 7);
}

TEST(NetDonnee, DeuxEtapesEnErreurUnParentDeuxEnfants) {
  struct Cas {
    bool lecture;
    std::vector<std::string> etapes;
    const char16_t* parent;
  };
  const Cas kCas[] = {
      {true, {"LireEntete", "ApresLecture"}, u"Erreur de désérialisation NetDonnee Table1"},
      {false, {"AvantEcriture", "EcrireDonnee"}, u"Erreur de sérialisation NetDonnee Table1"},
  };
  for (const Cas& c : kCas) {
    TDonneeEssai donnee(nullptr, u"Table1");
    donnee.FEtapesEnErreur = c.etapes;
    TMemoryStream flux;
    flux.WriteBuffer("\0\0\0\0", 4);
    flux.SetPosition(0);
    const std::unique_ptr<TBinaryFormatter> formatter(NouveauFormatter(flux));
    IPtr<IResultat> resultat;
    try {
      if (c.lecture)
        donnee.Deserialiser(formatter.get());
      else
        donnee.Serialiser(formatter.get());
      ADD_FAILURE() << "pas d'exception";
    } catch (EExceptionDeserializationNetDonnee& e) {
      EXPECT_TRUE(c.lecture);
      resultat = e.GetResultat();
    } catch (EExceptionSerializationNetDonnee& e) {
      EXPECT_FALSE(c.lecture);
      resultat = e.GetResultat();
    }
    ASSERT_TRUE(resultat);
    EXPECT_EQ(resultat->GetMessage(), c.parent);
    const IResultats enfants = resultat->GetResultats();
    ASSERT_EQ(enfants.Length(), 2);
    EXPECT_EQ(Message(enfants[0]), DepuisUtf8(c.etapes[0]));
    EXPECT_EQ(Message(enfants[1]), DepuisUtf8(c.etapes[1]));
    // All four steps ran.
    EXPECT_EQ(std::count(donnee.FJournal.begin(), donnee.FJournal.end(), ' '), 4);
  }
}

TEST(NetDonnee, EtapeQuiLeveArreteLeProtocole) {
  TDonneeEssai donnee(nullptr, u"D");
  donnee.FEtapeQuiLeve = "LireEntete";
  TMemoryStream flux;
  const std::unique_ptr<TBinaryFormatter> formatter(NouveauFormatter(flux));
  EXPECT_THROW(donnee.Deserialiser(formatter.get()), EInvalidOperation);
  EXPECT_EQ(donnee.FJournal, "AvantLecture LireEntete ");
}

TEST(NetDonnee, FormatCompletLanceLesQuatreEtapes) {
  TDonneeEssai donnee(nullptr, u"D");
  TMemoryStream flux;
  const std::unique_ptr<TBinaryFormatter> formatter(NouveauFormatter(flux));
  static_cast<TObjetSerialisable&>(donnee).Serialiser(formatter.get(), nullptr);
  EXPECT_EQ(donnee.FJournal, "AvantEcriture EcrireEntete EcrireDonnee ApresEcriture ");
}

TEST(NetDonnee, EnvoiPartielDeuxFoisUnSeulDebut) {
  TDonneeEssai donnee(nullptr, u"D");
  EXPECT_FALSE(donnee.GetEnvoiPartiel());
  donnee.SetEnvoiPartiel(true);
  donnee.SetEnvoiPartiel(true);
  EXPECT_TRUE(donnee.GetEnvoiPartiel());
  EXPECT_EQ(donnee.FJournal, "debut ");
  donnee.SetEnvoiPartiel(false);
  donnee.SetEnvoiPartiel(false);
  EXPECT_EQ(donnee.FJournal, "debut fin ");
  const IPtr<INetEnvoiPartiel> envoi = Supports<INetEnvoiPartiel>(donnee.CommeInterface());
  ASSERT_TRUE(envoi);
  envoi->CommencerEnvoiPartiel();
  envoi->FinirEnvoiPartiel();
  EXPECT_EQ(donnee.FJournal, "debut fin debut fin ");
}

TEST(NetDonnee, DestructionRetireDeLaListeDuFichier) {
  TNetFichier fichier(nullptr, ClasseFormatter<TBinaryFormatter>(), u".tst");
  auto* d1 = new TDonneeEssai(nullptr, u"A");
  auto* d2 = new TDonneeEssai(nullptr, u"B");
  fichier.AjouterDonnee(d1);
  fichier.AjouterDonnee(d2);
  fichier.AjouterDonnee(d1);
  EXPECT_EQ(fichier.NbDonnees(), 2);
  delete d1;
  ASSERT_EQ(fichier.NbDonnees(), 1);
  EXPECT_EQ(fichier.GetDonnee(0), d2);
  EXPECT_EQ(fichier.GetDonnee(1), nullptr);
  delete d2;
  EXPECT_EQ(fichier.NbDonnees(), 0);
}

TEST(NetDonnee, VersionExistenceEtAppliquerModificationParDefaut) {
  TDonneeEssai donnee(nullptr, u"D");
  EXPECT_TRUE(donnee.GetVersionExistence().Numeros.Length() == 0);
  donnee.SetVersionExistence({3, 1, 4});
  EXPECT_EQ(Type_ProduitMorvaneKelsa::NumerosVersionEnChaine(donnee.GetVersionExistence(), u".", 0), u"3.1.4");
  EXPECT_EQ(donnee.GetVersionExistence().NomApplication, u"");
  Chaine nom = u"x";
  donnee.TCustomNetDonnee::GetNomClasseTable(nom);
  EXPECT_EQ(nom, u"");
}

TEST(NetTable, OptionsParDefautEtTampon) {
  const auto* octets = reinterpret_cast<const uint8_t*>(&OptionsStockageParDefaut);
  EXPECT_EQ(Hex(std::vector<uint8_t>(octets, octets + 4)), "00010100");
  TXiClasseT table;
  TNetXiClasseT stockee(nullptr, {1, 0}, u"Classes", &table, nullptr);
  stockee.TCustomNetTable::GetOptionsStockage(stockee.FOptionsEssai);
  EXPECT_FALSE(stockee.GetOptions().ParElement);
  EXPECT_TRUE(stockee.GetOptions().Canary);
  EXPECT_EQ(stockee.TailleStocke(), 24);
  TConteneurParametre* conteneur = stockee.GetConteneur();
  ASSERT_NE(conteneur, nullptr);
  EXPECT_EQ(conteneur->FNom, stockee.ClassName());
  // The buffer is emptied before each conversion.
  std::memset(conteneur->FAdresseValeur, 0xAB, 24);
  TypeClasseT classe{5, u"AB", 3};
  IPtr<IResultat> erreur;
  stockee.ConvertirVersStocke(&classe, conteneur, erreur, 1, GMA_Modification);
  std::vector<uint8_t> octetsStocke(static_cast<uint8_t*>(conteneur->FAdresseValeur),
                                    static_cast<uint8_t*>(conteneur->FAdresseValeur) + 24);
  EXPECT_EQ(Hex(octetsStocke), "05000000" "41004200000000000000000000000000" "03000000");
  TypeClasseT relu{};
  stockee.ConvertirVersArticle(conteneur, &relu, erreur, GMA_Creation);
  EXPECT_EQ(relu.Ident, 5u);
  EXPECT_EQ(relu.Nom, u"AB");
  EXPECT_EQ(relu.Rang, 3);
}

}  // namespace NetDonneeTest
