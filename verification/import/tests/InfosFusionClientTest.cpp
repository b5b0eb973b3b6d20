#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "foundation/BinaryFormatter.h"
#include "foundation/Erreur.h"
#include "foundation/FormatsSerialisation.h"
#include "foundation/tests/HexFlux.h"
#include "platform/Encodage.h"
#include "platform/Exceptions.h"
#include "verification/import/VlmInfosFusionClient.h"
#include "verification/import/VlmResultatImportTessarin.h"

namespace InfosFusionClientTest {

namespace {

// The size-prefixed forms, written out by hand.
const std::string kFaux = "01000000" "00";
std::string Entier(const std::string& APetitBoutiste) { return "04000000" + APetitBoutiste; }
const std::string kZero = Entier("00000000");
// The class name as the formatter writes an object's.
const std::string kNomInfos = "15000000" "54564C4D494E464F53465553494F4E434C49454E54";  // TVLMINFOSFUSIONCLIENT
const std::string kNomResultat =
    "1A000000" "54564C4D524553554C544154494D504F5254544553534152494E";  // TVLMRESULTATIMPORTTESSARIN
const std::string kCleDevoir = "09000000" "5458694465766F6972";  // TXiDevoir
const std::string kCleEleve = "08000000" "545869456C657665";     // TXiEleve
const std::string kCleNote = "07000000" "5458694E6F7465";        // TXiNote

// TXiDevoir {3, 1, 2, 0} then TXiEleve {260, 4, 7, 1}: the keys in their
// order, each followed by its four counts.
const std::string kDeuxEntrees = kFaux + Entier("02000000") +                                           //
                                 kCleDevoir + Entier("03000000") + Entier("01000000") + Entier("02000000") +  //
                                 kZero +                                                                  //
                                 kCleEleve + Entier("04010000") + Entier("04000000") + Entier("07000000") +   //
                                 Entier("01000000");

class InfosFusionClient : public ::testing::Test {
 protected:
  void SetUp() override {
    DeclarerFormatsSerialisation();
    DeclarerResultats();
    DeclarerVlmInfosFusionClient();
    DeclarerVlmResultatImportTessarin();
  }
  std::unique_ptr<TBinaryFormatterWithSize> Formateur(bool ALeverExceptions) {
    return std::make_unique<TBinaryFormatterWithSize>(TEncoding::UTF8(), ALeverExceptions, &FFlux, false, nullptr);
  }
  // The body alone, as Serialiser writes it.
  std::string Corps(TVlmInfosFusionClient& AInfos) {
    FFlux.SetSize(0);
    AInfos.Serialiser(Formateur(true).get(), TFSComplet::Classe());
    return Hex(FFlux);
  }
  // Written as an object, its class name first.
  std::string CommeObjet(TObject* AObjet) {
    FFlux.SetSize(0);
    Formateur(true)->WriteObject(AObjet, TFSComplet::Classe());
    return Hex(FFlux);
  }
  void LireCorps(const std::string& AHex, TVlmInfosFusionClient& AInfos, bool ALeverExceptions = true) {
    RemplirDepuisHex(FFlux, AHex);
    AInfos.Deserialiser(Formateur(ALeverExceptions).get(), TFSComplet::Classe());
  }
  // Re-created from the class name the stream holds; the caller owns it.
  std::unique_ptr<TObject> LireObjet(const std::string& AHex, bool ALeverExceptions = true) {
    RemplirDepuisHex(FFlux, AHex);
    return std::unique_ptr<TObject>(Formateur(ALeverExceptions)->ReadObject(TFSComplet::Classe()));
  }

  TMemoryStream FFlux;
};

struct Entree {
  const char16_t* cle;
  TypeInfosFusionClient infos;
};

void Remplir(TVlmInfosFusionClient& AInfos, const std::vector<Entree>& AEntrees) {
  for (const Entree& e : AEntrees) AInfos.SetInfos(e.cle, e.infos);
}

void ExigerEntrees(const TVlmInfosFusionClient& AInfos, const std::vector<Entree>& AAttendues, const char* ANom) {
  EXPECT_EQ(AInfos.GetListe().size(), AAttendues.size()) << ANom;
  for (const Entree& e : AAttendues) {
    const auto trouve = AInfos.GetListe().find(e.cle);
    ASSERT_NE(trouve, AInfos.GetListe().end()) << ANom;
    EXPECT_EQ(trouve->second, e.infos) << ANom;
  }
}

const std::vector<Entree> kEntreesDeux = {{u"TXiDevoir", {3, 1, 2, 0}}, {u"TXiEleve", {260, 4, 7, 1}}};

TEST_F(InfosFusionClient, VideEstLaFormeDeBaseEtUnNombreNul) {
  TVlmInfosFusionClient infos;
  EXPECT_EQ(Corps(infos), kFaux + kZero);
  EXPECT_EQ(CommeObjet(&infos), kNomInfos + kFaux + kZero);
}

TEST_F(InfosFusionClient, DeuxEntreesOctetsEtRelecture) {
  TVlmInfosFusionClient infos;
  Remplir(infos, kEntreesDeux);
  EXPECT_EQ(Corps(infos), kDeuxEntrees);

  TVlmInfosFusionClient relu;
  LireCorps(kDeuxEntrees, relu);
  ExigerEntrees(relu, kEntreesDeux, "corps");
  EXPECT_EQ(FFlux.GetPosition(), FFlux.GetSize());

  const std::unique_ptr<TObject> objet = LireObjet(kNomInfos + kDeuxEntrees);
  auto* parNom = dynamic_cast<TVlmInfosFusionClient*>(objet.get());
  ASSERT_NE(parNom, nullptr);
  ExigerEntrees(*parNom, kEntreesDeux, "par le nom de classe");
}

// Forms read into an instance that already holds TXiAutre.
struct CasLecture {
  const char* nom;
  std::string hex;
  std::vector<Entree> attendues;
};

const CasLecture kCasLecture[] = {
    {"deux entrees remplacent les anciennes", kDeuxEntrees, kEntreesDeux},
    {"vide: plus rien", kFaux + kZero, {}},
    {"cle repetee: ses derniers nombres",
     kFaux + Entier("02000000") +                                                                    //
         kCleNote + Entier("01000000") + Entier("02000000") + Entier("03000000") + Entier("04000000") +  //
         kCleNote + Entier("05000000") + Entier("06000000") + Entier("07000000") + Entier("08000000"),
     {{u"TXiNote", {5, 6, 7, 8}}}},
    {"nombres negatifs gardes tels quels",
     kFaux + Entier("01000000") + kCleNote + Entier("FFFFFFFF") + kZero + kZero + Entier("00000080"),
     {{u"TXiNote", {-1, 0, 0, INT32_MIN}}}},
    {"cle vide", kFaux + Entier("01000000") + "00000000" + Entier("09000000") + kZero + kZero + kZero,
     {{u"", {9, 0, 0, 0}}}},
};

TEST_F(InfosFusionClient, LectureVideDAbord) {
  for (const CasLecture& cas : kCasLecture) {
    for (bool lever : {true, false}) {
      TVlmInfosFusionClient infos;
      infos.SetInfos(u"TXiAutre", {1, 1, 1, 1});
      LireCorps(cas.hex, infos, lever);
      ExigerEntrees(infos, cas.attendues, cas.nom);
      EXPECT_EQ(FFlux.GetPosition(), FFlux.GetSize()) << cas.nom;
    }
  }
}

TEST_F(InfosFusionClient, GetInfosSetInfosEtVider) {
  TVlmInfosFusionClient infos;
  TypeInfosFusionClient lues{9, 9, 9, 9};
  infos.GetInfos(u"TXiEleve", lues);
  EXPECT_EQ(lues, (TypeInfosFusionClient{0, 0, 0, 0}));

  infos.SetInfos(u"TXiEleve", {10, 1, 2, 3});
  infos.SetInfos(u"TXiEleve", {10, 4, 5, 6});
  infos.GetInfos(u"TXiEleve", lues);
  EXPECT_EQ(lues, (TypeInfosFusionClient{10, 4, 5, 6}));
  EXPECT_EQ(infos.GetListe().size(), 1u);
  // Keys are exact: another case is another table.
  infos.GetInfos(u"TXIELEVE", lues);
  EXPECT_EQ(lues, (TypeInfosFusionClient{0, 0, 0, 0}));

  // GetListe is the table itself.
  infos.GetListe()[u"TXiNote"] = {2, 0, 0, 0};
  infos.GetInfos(u"TXiNote", lues);
  EXPECT_EQ(lues, (TypeInfosFusionClient{2, 0, 0, 0}));

  infos.Vider();
  EXPECT_TRUE(infos.GetListe().empty());
  infos.GetInfos(u"TXiEleve", lues);
  EXPECT_EQ(lues, (TypeInfosFusionClient{0, 0, 0, 0}));
}

TEST_F(InfosFusionClient, CreateCopieIndependante) {
  TVlmInfosFusionClient source;
  Remplir(source, kEntreesDeux);
  const std::unique_ptr<TVlmInfosFusionClient> copie(TVlmInfosFusionClient::CreateCopie(source));
  ExigerEntrees(*copie, kEntreesDeux, "copie");
  EXPECT_FALSE(copie->LiberationAuto());

  source.SetInfos(u"TXiEleve", {0, 0, 0, 0});
  source.SetInfos(u"TXiNote", {1, 1, 1, 1});
  ExigerEntrees(*copie, kEntreesDeux, "copie apres changement de la source");
  copie->Vider();
  EXPECT_EQ(source.GetListe().size(), 3u);
}

// Cut and forged forms. Each is refused with the formatter's EReadError,
// with the raise flag or without it, and the instance read into is left
// empty, never half read.
struct CasMalforme {
  const char* nom;
  std::string hex;
  const char16_t* message;
};

const char16_t kErreurLecture[] = u"Erreur de lecture du flux";

const CasMalforme kCasMalformes[] = {
    {"flux vide", "", kErreurLecture},
    {"coupe apres la forme de base", kFaux, kErreurLecture},
    {"nombre coupe", kFaux + "04000000" "0200", kErreurLecture},
    {"nombre negatif", kFaux + Entier("FFFFFFFF"), u"Nombre d'éléments invalide dans le flux : -1"},
    {"nombre le plus negatif", kFaux + Entier("00000080"), u"Nombre d'éléments invalide dans le flux : -2147483648"},
    {"nombre immense", kFaux + Entier("FFFFFF7F"), u"Nombre d'éléments invalide dans le flux : 2147483647"},
    // 36 bytes follow, one entry's worth at the least: two cannot fit.
    {"nombre plus grand que les octets restants",
     kFaux + Entier("02000000") + "00000000" + kZero + kZero + kZero + kZero,
     u"Nombre d'éléments invalide dans le flux : 2"},
    {"taille de cle au-dela du flux",
     kFaux + Entier("01000000") + "F0FFFF7F" + kZero + kZero + kZero + kZero, kErreurLecture},
    {"cle coupee", kFaux + Entier("01000000") + "40000000" + "5458694E6F7465" + kZero + kZero + kZero + kZero,
     kErreurLecture},
    {"entree coupee dans son dernier nombre",
     kFaux + Entier("01000000") + kCleNote + Entier("01000000") + Entier("02000000") + Entier("03000000") +
         "04000000" "0300",
     kErreurLecture},
    // Two entries' worth of bytes, the second cut in its last count.
    {"seconde entree coupee",
     kFaux + Entier("02000000") + kCleNote + Entier("01000000") + kZero + kZero + kZero + "00000000" + kZero +
         kZero + kZero + "04000000" "0000",
     kErreurLecture},
    // A value of another size: refused, never read in its place.
    {"taille de valeur fausse pour le nombre", kFaux + "02000000" "0100" + kZero, kErreurLecture},
    {"taille de valeur fausse pour un compte",
     kFaux + Entier("01000000") + kCleNote + "08000000" "0100000000000000" + kZero + kZero + kZero, kErreurLecture},
    {"forme de base d'une autre taille", "04000000" "00000000" + kZero, kErreurLecture},
};

TEST_F(InfosFusionClient, FormesMalformeesRefusees) {
  for (const CasMalforme& cas : kCasMalformes) {
    for (bool lever : {true, false}) {
      TVlmInfosFusionClient infos;
      infos.SetInfos(u"TXiAutre", {1, 1, 1, 1});
      try {
        LireCorps(cas.hex, infos, lever);
        ADD_FAILURE() << cas.nom << " (lever " << lever << "): accepted";
      } catch (const EReadError& e) {
        EXPECT_EQ(e.Message(), cas.message) << cas.nom << " (lever " << lever << ")";
      }
      EXPECT_TRUE(infos.GetListe().empty()) << cas.nom;
    }
  }
}

// The same bodies behind the class name: the formatter's read of an object
// raises them too, and frees the instance it made.
TEST_F(InfosFusionClient, FormesMalformeesParLeNomDeClasse) {
  for (const CasMalforme& cas : kCasMalformes) {
    for (bool lever : {true, false}) {
      try {
        const std::unique_ptr<TObject> objet = LireObjet(kNomInfos + cas.hex, lever);
        ADD_FAILURE() << cas.nom << " (lever " << lever << "): accepted";
      } catch (const EReadError& e) {
        EXPECT_FALSE(e.Message().empty()) << cas.nom;
      }
    }
  }
}

TEST_F(InfosFusionClient, ResultatImportOctetsEtRelectureParLeNom) {
  // Alone: no sub-result, then its message.
  const IPtr<IResultat> simple(new TVlmResultatImportTessarin(u"Alerte"));
  FFlux.SetSize(0);
  Formateur(true)->WriteObject(static_cast<IInterface*>(simple.get()), TFSComplet::Classe());
  EXPECT_EQ(Hex(FFlux), kNomResultat + kZero + "06000000" "416C65727465");
  EXPECT_FALSE(simple->EstErreur());
  EXPECT_FALSE(simple->EstAnnulation());

  // With an error and an alert below it, the alert holding one more alert.
  const IPtr<IResultat> racine(new TVlmResultatImportTessarin(u"Erreur sur la table TXiEleve"));
  racine->AjouterResultat(NouvelleErreur(u"Erreur sur l'article 12"));
  const IPtr<IResultat> alerte(new TVlmResultatImportTessarin(u"Élève introuvable"));
  alerte->AjouterResultat(IPtr<IResultat>(new TVlmResultatImportTessarin(u"détail")));
  racine->AjouterResultat(alerte);
  FFlux.SetSize(0);
  Formateur(true)->WriteObject(static_cast<IInterface*>(racine.get()), TFSComplet::Classe());

  FFlux.SetPosition(0);
  IPtr<IInterface> objet;
  Formateur(true)->ReadObject(TFSComplet::Classe(), objet);
  EXPECT_EQ(FFlux.GetPosition(), FFlux.GetSize());
  const IPtr<IResultat> relu = Supports<IResultat>(objet);
  ASSERT_TRUE(relu);
  ASSERT_NE(dynamic_cast<TVlmResultatImportTessarin*>(relu.get()), nullptr);
  EXPECT_EQ(relu->GetMessage(), u"Erreur sur la table TXiEleve");
  EXPECT_FALSE(relu->EstErreur());
  EXPECT_FALSE(relu->EstAnnulation());
  const IResultats enfants = relu->GetResultats();
  ASSERT_EQ(enfants.Length(), 2);
  EXPECT_EQ(enfants[0]->GetMessage(), u"Erreur sur l'article 12");
  EXPECT_TRUE(enfants[0]->EstErreur());
  EXPECT_EQ(enfants[1]->GetMessage(), u"Élève introuvable");
  EXPECT_FALSE(enfants[1]->EstErreur());
  ASSERT_NE(dynamic_cast<TVlmResultatImportTessarin*>(enfants[1].get()), nullptr);
  const IResultats petitsEnfants = enfants[1]->GetResultats();
  ASSERT_EQ(petitsEnfants.Length(), 1);
  EXPECT_EQ(petitsEnfants[0]->GetMessage(), u"détail");
  EXPECT_FALSE(petitsEnfants[0]->EstErreur());
}

// Both classes are known to the registry by name once declared: a reader
// re-creates them from the name alone.
TEST_F(InfosFusionClient, ClassesDeclareesParLeurNom) {
  const IPtr<IMetaInfoClasse> infos = TVlmInfosFusionClient::GetMetaInfoClasse();
  ASSERT_TRUE(infos);
  EXPECT_EQ(infos->GetNom(), u"TVLMINFOSFUSIONCLIENT");
  EXPECT_TRUE(Supports<IInstanciateur>(infos));
  const IPtr<IMetaInfoClasse> resultat = TVlmResultatImportTessarin::GetMetaInfoClasse();
  ASSERT_TRUE(resultat);
  EXPECT_EQ(resultat->GetNom(), u"TVLMRESULTATIMPORTTESSARIN");
  EXPECT_TRUE(Supports<IInstanciateur>(resultat));

  const std::unique_ptr<TObject> vide = LireObjet(kNomInfos + kFaux + kZero);
  auto* lu = dynamic_cast<TVlmInfosFusionClient*>(vide.get());
  ASSERT_NE(lu, nullptr);
  EXPECT_TRUE(lu->GetListe().empty());
  EXPECT_FALSE(lu->LiberationAuto());

  // A result is freed with its last reference: it cannot be read as an
  // object the caller owns, only as a reference.
  EXPECT_THROW(LireObjet(kNomResultat + kZero + "00000000"), EReadError);
}

}  // namespace

}  // namespace InfosFusionClientTest
