#include "foundation/CustomArray.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "foundation/ArrayOfCardinal.h"
#include "foundation/ArrayOfString.h"
#include "foundation/BinaryFormatter.h"
#include "foundation/ParametresTypes.h"
#include "foundation/Trace.h"
#include "foundation/tests/HexFlux.h"
#include "platform/Encodage.h"
#include "platform/ErreursClasses.h"
#include "platform/Exceptions.h"

namespace CustomArrayTest {

namespace {

std::vector<uint32_t> Elements(const TArrayOfCardinal& ATableau) {
  std::vector<uint32_t> elements;
  for (auto it = ATableau.Iterateur(); it.MoveNext();) elements.push_back(it.GetCurrent());
  return elements;
}

std::unique_ptr<TArrayOfCardinal> Tableau(std::initializer_list<uint32_t> AValeurs) {
  auto tableau = std::make_unique<TArrayOfCardinal>(0, 100);
  for (uint32_t v : AValeurs) tableau->Ajouter(v);
  return tableau;
}

std::unique_ptr<TBinaryFormatter> Formatter(TMemoryStream& AFlux) {
  return std::make_unique<TBinaryFormatter>(TEncoding::UTF8(), true, &AFlux, false, nullptr);
}

TEST(CustomArray, ReglagesALaCreation) {
  TArrayOfCardinal tableau(10, 5);
  EXPECT_EQ(tableau.GetTaille(), 10);
  EXPECT_EQ(tableau.IncrementTaille(), 5);
  EXPECT_EQ(tableau.GetNombreElements(), 0);
  EXPECT_TRUE(tableau.Trie());
  EXPECT_TRUE(tableau.DoublonsAutorises());
  EXPECT_TRUE(tableau.AvecTrace());
  EXPECT_FALSE(tableau.ToujoursTrie());
  EXPECT_FALSE(tableau.LibererElements());
  EXPECT_EQ(tableau.ModeComparaison(), 0);
  EXPECT_EQ(tableau.ParamComparaison(), nullptr);
}

TEST(CustomArray, LeStockageGranditDeSonIncrement) {
  TArrayOfCardinal tableau(0, 3);
  tableau.Ajouter(1);
  EXPECT_EQ(tableau.GetTaille(), 3);
  tableau.Ajouter(2);
  tableau.Ajouter(3);
  tableau.Ajouter(4);
  EXPECT_EQ(tableau.GetTaille(), 6);
  tableau.SetTaille(2);
  EXPECT_EQ(tableau.GetTaille(), 6);
  tableau.SetTaille(5);
  EXPECT_EQ(tableau.GetTaille(), 5);
  EXPECT_EQ(Elements(tableau), (std::vector<uint32_t>{1, 2, 3, 4}));
}

TEST(CustomArray, HorsDuTableauRienNeLeve) {
  auto tableau = Tableau({4, 5});
  EXPECT_EQ(tableau->GetElement(-1), 0u);
  EXPECT_EQ(tableau->GetElement(2), 0u);
  EXPECT_TRUE(tableau->EstValeurNulle(2));
  EXPECT_FALSE(tableau->EstValeurNulle(0));
  tableau->SetElement(2, 9);
  tableau->Inserer(9, 3);
  tableau->Inserer(9, -1);
  tableau->Supprimer(5);
  tableau->Echanger(0, 7);
  EXPECT_EQ(Elements(*tableau), (std::vector<uint32_t>{4, 5}));
  tableau->Inserer(9, 2);
  tableau->Inserer(8, 0);
  EXPECT_EQ(Elements(*tableau), (std::vector<uint32_t>{8, 4, 5, 9}));
  tableau->Supprimer(1);
  EXPECT_EQ(Elements(*tableau), (std::vector<uint32_t>{8, 5, 9}));
}

TEST(CustomArray, UnTableauToujoursTrieRefuseLesEcrituresPositionnelles) {
  auto tableau = Tableau({3, 1, 2});
  tableau->SetToujoursTrie(true);
  EXPECT_EQ(Elements(*tableau), (std::vector<uint32_t>{1, 2, 3}));
  tableau->SetElement(0, 9);
  tableau->Inserer(0, 0);
  EXPECT_EQ(Elements(*tableau), (std::vector<uint32_t>{1, 2, 3}));
  EXPECT_EQ(tableau->Ajouter(2), 1);
  EXPECT_EQ(Elements(*tableau), (std::vector<uint32_t>{1, 2, 2, 3}));
  tableau->Echanger(0, 3);
  EXPECT_EQ(Elements(*tableau), (std::vector<uint32_t>{3, 2, 2, 1}));
}

TEST(CustomArray, DeplacerDansUnTableauToujoursTrieNePerdRien) {
  auto tableau = Tableau({1, 2, 3});
  tableau->SetToujoursTrie(true);
  tableau->Deplacer(0, 2);
  EXPECT_EQ(Elements(*tableau), (std::vector<uint32_t>{1, 2, 3}));
  tableau->SetToujoursTrie(false);
  tableau->Deplacer(0, 2);
  EXPECT_EQ(Elements(*tableau), (std::vector<uint32_t>{2, 3, 1}));
  EXPECT_FALSE(tableau->Trie());
  // A destination outside the array would lose the element too.
  tableau->Deplacer(0, 3);
  tableau->Deplacer(-1, 0);
  EXPECT_EQ(Elements(*tableau), (std::vector<uint32_t>{2, 3, 1}));
}

TEST(CustomArray, InterdireLesDoublonsTrieEtLesGardeTantQuIlsExistent) {
  auto tableau = Tableau({3, 1, 3});
  tableau->SetDoublonsAutorises(false);
  EXPECT_EQ(Elements(*tableau), (std::vector<uint32_t>{1, 3, 3}));
  EXPECT_TRUE(tableau->ToujoursTrie());
  EXPECT_TRUE(tableau->DoublonsAutorises());
  auto sans = Tableau({3, 1});
  sans->SetDoublonsAutorises(false);
  EXPECT_FALSE(sans->DoublonsAutorises());
  EXPECT_FALSE(sans->ContientDoublons());
  EXPECT_EQ(sans->Ajouter(3), 1);
  EXPECT_EQ(Elements(*sans), (std::vector<uint32_t>{1, 3}));
  sans->SetToujoursTrie(false);
  EXPECT_TRUE(sans->DoublonsAutorises());
}

TEST(CustomArray, TrierEnOrdreInverseEtChercher) {
  auto tableau = Tableau({5, 9, 1, 7, 5});
  tableau->Trier(1, nullptr);
  EXPECT_EQ(Elements(*tableau), (std::vector<uint32_t>{9, 7, 5, 5, 1}));
  EXPECT_TRUE(tableau->Trie());
  EXPECT_EQ(tableau->ModeComparaison(), 1);
  int32_t index = -5;
  EXPECT_TRUE(tableau->Chercher(5, 1, true, 0, index, nullptr));
  EXPECT_EQ(index, 2);
  EXPECT_TRUE(tableau->Chercher(5, 1, false, 4, index, nullptr));
  EXPECT_EQ(index, 3);
  EXPECT_FALSE(tableau->Chercher(6, 1, true, 0, index, nullptr));
  EXPECT_EQ(index, 2);
  EXPECT_FALSE(tableau->Chercher(6, 1, true, 5, index, nullptr));
  EXPECT_EQ(index, 5);
  // Another mode: a linear search.
  EXPECT_TRUE(tableau->Chercher(7, 0, true, 0, index, nullptr));
  EXPECT_EQ(index, 1);
  EXPECT_FALSE(tableau->Chercher(8, 0, true, 0, index, nullptr));
  EXPECT_EQ(index, 5);
  EXPECT_FALSE(tableau->Chercher(8, 0, false, 4, index, nullptr));
  EXPECT_EQ(index, -1);
}

TEST(CustomArray, TrierDeNombreuxDoublons) {
  TArrayOfCardinal tableau(0, 1000);
  for (uint32_t i = 0; i < 3000; ++i) tableau.Ajouter((i * 7919u) % 5u);
  tableau.Trier(0, nullptr);
  EXPECT_TRUE(tableau.Trie());
  ASSERT_EQ(tableau.GetNombreElements(), 3000);
  for (int32_t i = 1; i < 3000; ++i) ASSERT_LE(tableau.GetElement(i - 1), tableau.GetElement(i)) << i;
  EXPECT_EQ(tableau.GetElement(0), 0u);
  EXPECT_EQ(tableau.GetElement(2999), 4u);
}

TEST(CustomArray, EnleverEtEnleverTous) {
  auto tableau = Tableau({1, 2, 1, 3, 1});
  EXPECT_EQ(tableau->Enlever(1, 2), 2);
  EXPECT_EQ(Elements(*tableau), (std::vector<uint32_t>{2, 3, 1}));
  EXPECT_TRUE(tableau->EnleverTous(1));
  EXPECT_FALSE(tableau->EnleverTous(1));
  EXPECT_EQ(Elements(*tableau), (std::vector<uint32_t>{2, 3}));
}

TEST(CustomArray, AssignerClonerEtTableaux) {
  auto source = Tableau({4, 2});
  source->SetDoublonsAutorises(false);
  std::unique_ptr<TCustomArray> clone(source->Cloner());
  auto* copie = dynamic_cast<TArrayOfCardinal*>(clone.get());
  ASSERT_NE(copie, nullptr);
  EXPECT_EQ(Elements(*copie), (std::vector<uint32_t>{2, 4}));
  EXPECT_EQ(copie->GetTaille(), 2);
  EXPECT_TRUE(copie->ToujoursTrie());
  EXPECT_FALSE(copie->DoublonsAutorises());
  auto autre = Tableau({4, 9, 1});
  copie->AjouterTableau(autre.get());
  EXPECT_EQ(Elements(*copie), (std::vector<uint32_t>{1, 2, 4, 9}));
  copie->EnleverTableau(source.get());
  EXPECT_EQ(Elements(*copie), (std::vector<uint32_t>{1, 9}));
  TArrayOfString chaines;
  EXPECT_THROW(copie->Assigner(&chaines), EInvalidCast);
  EXPECT_EQ(Elements(*copie), (std::vector<uint32_t>{1, 9}));
}

TEST(CustomArray, ParametresTypes) {
  auto tableau = Tableau({4, 2});
  IPtr<ICustomParametre> parametre(TParametreCardinal::Create(u"P", 0));
  tableau->GetParametre(1, parametre.get());
  EXPECT_EQ(static_cast<TParametreCardinal*>(parametre->GetObjet())->GetValeur(), 2u);
  static_cast<TParametreCardinal*>(parametre->GetObjet())->SetValeur(8);
  tableau->SetParametre(0, parametre.get());
  EXPECT_EQ(tableau->AjouterParametre(parametre.get()), 2);
  int32_t index = 0;
  EXPECT_TRUE(tableau->ChercherParametre(parametre.get(), 0, true, 1, index, nullptr));
  EXPECT_EQ(index, 2);
  EXPECT_EQ(tableau->EnleverParametre(parametre.get(), -1), 2);
  tableau->InsererParametre(parametre.get(), 0);
  EXPECT_EQ(Elements(*tableau), (std::vector<uint32_t>{8, 2}));
  IPtr<ICustomParametre> texte(TParametreString::Create(u"T", u"x"));
  EXPECT_THROW(tableau->SetParametre(0, texte.get()), EInvalidCast);
}

TEST(CustomArray, FormeSerialiseeOctetParOctet) {
  auto tableau = Tableau({5, 7});
  TMemoryStream flux;
  auto formatter = Formatter(flux);
  tableau->Serialiser(formatter.get(), TFSComplet::Classe());
  EXPECT_EQ(Hex(flux), "64000000" "64000000" "00" "00" "00000000" "030000004E494C" "00" "01" "01"
                       "02000000" "05000000" "07000000");
}

TEST(CustomArray, UnTableauRelunGardeSesReglages) {
  TArrayOfCardinal::GetMetaInfoClasse();
  auto tableau = Tableau({9, 3, 3});
  tableau->SetTaille(40);
  tableau->Trier(1, nullptr);
  tableau->SetToujoursTrie(true);
  tableau->SetAvecTrace(false);
  tableau->SetLibererElements(true);
  TMemoryStream flux;
  auto formatter = Formatter(flux);
  formatter->WriteObject(static_cast<TObject*>(tableau.get()), TFSComplet::Classe());
  flux.SetPosition(0);
  std::unique_ptr<TObject> objet(formatter->ReadObject(TFSComplet::Classe()));
  auto* lu = dynamic_cast<TArrayOfCardinal*>(objet.get());
  ASSERT_NE(lu, nullptr);
  EXPECT_EQ(flux.GetPosition(), flux.GetSize());
  EXPECT_EQ(Elements(*lu), (std::vector<uint32_t>{9, 3, 3}));
  EXPECT_EQ(lu->GetTaille(), 40);
  EXPECT_EQ(lu->IncrementTaille(), 100);
  EXPECT_TRUE(lu->Trie());
  EXPECT_EQ(lu->ModeComparaison(), 1);
  EXPECT_TRUE(lu->ToujoursTrie());
  EXPECT_TRUE(lu->DoublonsAutorises());
  EXPECT_FALSE(lu->AvecTrace());
  EXPECT_TRUE(lu->LibererElements());
}

// A stream of an array of cardinals with the given capacity and count,
// followed by AValeurs values.
void EcrireTableau(TMemoryStream& AFlux, int32_t ATaille, int32_t ANombre, int32_t AValeurs) {
  auto formatter = Formatter(AFlux);
  formatter->WriteInteger(ATaille);
  formatter->WriteInteger(100);
  formatter->WriteBoolean(false);
  formatter->WriteBoolean(false);
  formatter->WriteInteger(0);
  formatter->WriteObject(static_cast<TObject*>(nullptr), TFSComplet::Classe());
  formatter->WriteBoolean(false);
  formatter->WriteBoolean(true);
  formatter->WriteBoolean(true);
  formatter->WriteInteger(ANombre);
  for (int32_t i = 0; i < AValeurs; ++i) formatter->WriteCardinal(static_cast<uint32_t>(i + 1));
  AFlux.SetPosition(0);
}

TEST(CustomArray, UnNombreSuperieurALaCapaciteNeDebordePas) {
  TMemoryStream flux;
  EcrireTableau(flux, 1, 3, 3);
  auto formatter = Formatter(flux);
  TArrayOfCardinal lu(0, 100);
  lu.Deserialiser(formatter.get(), TFSComplet::Classe());
  EXPECT_EQ(Elements(lu), (std::vector<uint32_t>{1, 2, 3}));
  EXPECT_GE(lu.GetTaille(), 3);
}

TEST(CustomArray, UnNombreOuUneCapaciteImpossibleEstRefuse) {
  struct Cas {
    int32_t Taille, Nombre, Valeurs;
  };
  for (const Cas& c : {Cas{10, 1000000, 2}, Cas{10, -1, 0}, Cas{-1, 0, 0}, Cas{0x7FFFFFFF, 0, 0}}) {
    TMemoryStream flux;
    EcrireTableau(flux, c.Taille, c.Nombre, c.Valeurs);
    auto formatter = Formatter(flux);
    TArrayOfCardinal lu(0, 100);
    EXPECT_THROW(lu.Deserialiser(formatter.get(), TFSComplet::Classe()), EReadError) << c.Taille << " " << c.Nombre;
  }
}

TEST(CustomArray, Trace) {
  auto tableau = Tableau({5, 7});
  TCustomTraceur traceur;
  const Chaine texte = tableau->Tracer(false, &traceur);
  for (const char16_t* attendu : {u"TArrayOfCardinal", u"NombreElements = 2", u"Taille = 100", u"Trie = 0",
                                  u"DoublonsAutorises = 1", u"ParamComparaison", u"NIL", u"Elements", u"Valeur = 7"})
    EXPECT_NE(texte.find(attendu), Chaine::npos) << VersUtf8(attendu);
  tableau->SetAvecTrace(false);
  EXPECT_EQ(tableau->Tracer(true, &traceur), u"");
}

TEST(CustomArray, DeclarationsDeLaClasse) {
  IPtr<IMetaInfoClasse> metaInfo = TArrayOfString::GetMetaInfoClasse();
  ASSERT_TRUE(metaInfo);
  const IPtr<IInstanciateurArray> instanciateur = Supports<IInstanciateurArray>(metaInfo);
  ASSERT_TRUE(instanciateur);
  std::unique_ptr<TCustomArray> cree(instanciateur->InstancierTableau(7, 3));
  EXPECT_NE(dynamic_cast<TArrayOfString*>(cree.get()), nullptr);
  EXPECT_EQ(cree->GetTaille(), 7);
  EXPECT_EQ(cree->IncrementTaille(), 3);
  std::unique_ptr<TObject> parDefaut(Supports<IInstanciateur>(metaInfo)->Instancier());
  EXPECT_EQ(dynamic_cast<TCustomArray*>(parDefaut.get())->IncrementTaille(), 100);
  // The element type's entry and the array class's entry are linked.
  const IPtr<IAvecMetaInfoTypeElements> elements = Supports<IAvecMetaInfoTypeElements>(metaInfo);
  ASSERT_TRUE(elements);
  IPtr<IMetaInfo> typeElements;
  elements->GetMetaInfoTypeElements(typeElements);
  ASSERT_TRUE(typeElements);
  EXPECT_EQ(typeElements->GetNom(), u"STRING");
  IPtr<IMetaInfo> classeArray;
  Supports<IAvecClasseArray>(typeElements)->GetMetaInfoClasseArray(classeArray);
  EXPECT_EQ(classeArray.get(), static_cast<IMetaInfo*>(metaInfo.get()));
}


// The comparison parameter of an array read from a stream belongs to the
// array: a class whose instances go with their last reference (a typed
// parameter, "TPARAMETRECARDINAL") cannot be held that way and the stream is
// refused; an owned object (an array of cardinals) is kept and freed with it.
TEST(CustomArray, ParametreDeComparaisonLuAppartientAuTableau) {
  TArrayOfCardinal::GetMetaInfoClasse();
  TParametreCardinal::GetMetaInfoClasse();
  // "TARRAYOFCARDINAL", capacity 100, step 100, not owning, not sorted, mode 0.
  const std::string kDebut = "10000000" "5441525241594F4643415244494E414C" "64000000" "64000000" "00" "00" "00000000";
  // Not kept sorted, duplicates allowed, traced, no element.
  const std::string kFin = "00" "01" "01" "00000000";
  // Version 0, empty name, not owning, label 0, value 5.
  const std::string kParametre =
      "12000000" "54504152414D4554524543415244494E414C" "00" "00000000" "00" "00000000" "05000000";
  const std::string kTableauVide = "10000000" "5441525241594F4643415244494E414C" "64000000" "64000000" "00" "00"
                                   "00000000" "030000004E494C" "00" "01" "01" "00000000";
  TMemoryStream flux;
  auto formatter = Formatter(flux);
  RemplirDepuisHex(flux, kDebut + kParametre + kFin);
  try {
    delete formatter->ReadObject(TFSComplet::Classe());
    ADD_FAILURE() << "paramètre accepté";
  } catch (const EReadError& e) {
    EXPECT_NE(e.Message().find(u"\"TPARAMETRECARDINAL\""), Chaine::npos);
  }
  RemplirDepuisHex(flux, kDebut + kTableauVide + kFin);
  std::unique_ptr<TObject> objet(formatter->ReadObject(TFSComplet::Classe()));
  auto* lu = dynamic_cast<TArrayOfCardinal*>(objet.get());
  ASSERT_NE(lu, nullptr);
  EXPECT_NE(dynamic_cast<TArrayOfCardinal*>(lu->ParamComparaison()), nullptr);
  EXPECT_EQ(flux.GetPosition(), flux.GetSize());
}

}  // namespace

}  // namespace CustomArrayTest
