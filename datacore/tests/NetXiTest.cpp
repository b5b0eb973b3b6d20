#include "datacore/NetXi.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "datacore/ExceptionsXi.h"
#include "datacore/InitialisationLecture.h"
#include "datacore/NetBase.h"
#include "datacore/tests/NetEssai.h"
#include "foundation/BinaryFormatter.h"
#include "foundation/ConteneurParametre.h"
#include "foundation/ExceptionNet.h"
#include "platform/Encodage.h"

namespace NetXiTest {

namespace {

Chaine Message(const IPtr<IResultat>& AResultat) { return AResultat ? AResultat->GetMessage() : Chaine(u"<nil>"); }

// Every message of the tree, depth first, joined by " | ".
Chaine Arbre(const IPtr<IResultat>& AResultat) {
  Chaine texte = Message(AResultat);
  if (AResultat)
    for (const IPtr<IResultat>& enfant : AResultat->GetTousLesResultats()) texte += u" | " + Message(enfant);
  return texte;
}

// The stored record of a class, as hex.
std::string Stocke(uint32_t AIdent, const char* ANom, int32_t ARang) {
  TypeClasseStockeeT stocke{};
  stocke.Ident = AIdent;
  for (int i = 0; ANom[i] != 0 && i < 8; ++i) stocke.Nom[i] = static_cast<char16_t>(ANom[i]);
  stocke.Rang = ARang;
  const auto* octets = reinterpret_cast<const uint8_t*>(&stocke);
  return Hex(std::vector<uint8_t>(octets, octets + sizeof(stocke)));
}

const std::string kArTi = "41725469";
const std::string kAnEc = "416E4563";

std::string Entete(uint32_t ADernierIdent, uint32_t ANombre) {
  const uint32_t valeurs[2] = {ADernierIdent, ANombre};
  const auto* octets = reinterpret_cast<const uint8_t*>(valeurs);
  return Hex(std::vector<uint8_t>(octets, octets + 8));
}

struct Section {
  TMemoryStream Flux;
  TBinaryFormatter Formatter{TEncoding::UTF8(), true, &Flux, false, nullptr};
  explicit Section(const std::string& AHex = std::string()) {
    const std::vector<uint8_t> octets = DepuisHex(AHex);
    if (!octets.empty()) Flux.WriteBuffer(octets.data(), static_cast<int32_t>(octets.size()));
    Flux.SetPosition(0);
  }
  std::string Octets() const { return Hex(Flux.Octets()); }
};

uint32_t CreerParDelegue(TXiClasseT& ATable, const Chaine& ANom, int32_t ARang) {
  TypeClasseT classe{0, ANom, ARang};
  return ATable.Creer(&classe);
}

IPtr<IResultat> LireSection(TNetXiClasseT& AStockee, const std::string& AHex) {
  Section section(AHex);
  try {
    AStockee.Deserialiser(&section.Formatter);
  } catch (EExceptionDeserializationNetDonnee& e) {
    return e.GetResultat();
  }
  return nullptr;
}

// Classes whose initialisation notes what it may leave to the read.
class TXiClasseInitialisationEssai : public TXiClasseT {
 public:
  using TXiClasseT::InitialiserArticle;
  void InitialiserArticle(TypeClasseT& AArticle) override {
    TXiClasseT::InitialiserArticle(AArticle);
    Vus += InitialisationLecture::RemplieParLecture(InitialisationLecture::kIdentifiantGUID) ? "G" : "-";
    Vus += InitialisationLecture::RemplieParLecture(InitialisationLecture::kCredentiels) ? "C " : "- ";
  }
  std::string Vus;
};

}  // namespace

// A row read is initialised knowing what the reading class declared that its
// records fill; a row initialised otherwise, or read by a class that
// declared nothing, is initialised in full.
TEST(NetXi, InitialisationDesLignesLues) {
  const std::string section = Entete(2, 1) + kArTi + Stocke(2, "B", 2);
  TXiClasseInitialisationEssai table;
  TNetXiClasseT stockee(nullptr, {1}, u"Classes", &table, nullptr);
  EXPECT_EQ(LireSection(stockee, section), nullptr);
  TypeClasseT libre;
  table.InitialiserArticle(libre);
  EXPECT_EQ(table.Vus, "-- -- ");

  InitialisationLecture::DeclarerValeursRemplies(TNetXiClasseT::StaticClass(), InitialisationLecture::kIdentifiantGUID);
  TXiClasseInitialisationEssai relue;
  TNetXiClasseT relecture(nullptr, {1}, u"Classes", &relue, nullptr);
  EXPECT_EQ(LireSection(relecture, section), nullptr);
  relue.InitialiserArticle(libre);
  EXPECT_EQ(relue.Vus, "G- -- ");
  TypeClasseT lue;
  relue.LireArticle(relue.GetNumeroDIdent(2), lue);
  EXPECT_EQ(lue.Nom, u"B");

  // Declaring more adds; another class's reading (a descendant or not) and
  // the end of a reading leave the row to its full initialisation.
  InitialisationLecture::DeclarerValeursRemplies(TNetXiClasseT::StaticClass(), InitialisationLecture::kCredentiels);
  {
    const InitialisationLecture::TPorteeLecture lecture(TNetXiClasseT::StaticClass());
    EXPECT_TRUE(InitialisationLecture::RemplieParLecture(InitialisationLecture::kCredentiels));
    EXPECT_TRUE(InitialisationLecture::RemplieParLecture(InitialisationLecture::kIdentifiantGUID |
                                                         InitialisationLecture::kCredentiels));
    {
      const InitialisationLecture::TPorteeLecture autre(TNetXi::StaticClass());
      EXPECT_FALSE(InitialisationLecture::RemplieParLecture(InitialisationLecture::kIdentifiantGUID));
    }
    EXPECT_TRUE(InitialisationLecture::RemplieParLecture(InitialisationLecture::kIdentifiantGUID));
  }
  EXPECT_FALSE(InitialisationLecture::RemplieParLecture(InitialisationLecture::kIdentifiantGUID));
}

TEST(NetXi, OctetsEcritsParLaTableStockee) {
  TXiClasseT table;
  TNetXiClasseT stockee(nullptr, {1}, u"Classes", &table, nullptr);
  EXPECT_EQ(CreerParDelegue(table, u"AB", 3), 1u);
  EXPECT_EQ(CreerParDelegue(table, u"C", 1), 2u);
  EXPECT_EQ(stockee.FJournal, "Av0:0 E0:1 Ap0:1 Av0:0 E0:2 Ap0:2 ");
  Section section;
  stockee.Serialiser(&section.Formatter);
  EXPECT_EQ(section.Octets(), Entete(2, 2) + kArTi + Stocke(1, "AB", 3) + kArTi + Stocke(2, "C", 1));
  EXPECT_EQ(Stocke(1, "AB", 3), "01000000" "41004200" "000000000000000000000000" "03000000");
}

TEST(NetXi, EcritEnOrdreDesNumerosDArticle) {
  // Two ways to get rows whose article numbers do not follow their idents;
  // the section lists them by article number all the same.
  struct TCas {
    const char* Nom;
    std::function<void(TXiClasseT&, TNetXiClasseT&)> Remplir;
    std::string Attendu;
  };
  const TCas cas[] = {
      // Read in the order 5, 2: numbers 1 and 2.
      {"lus",
       [](TXiClasseT&, TNetXiClasseT& AStockee) {
         EXPECT_EQ(LireSection(AStockee, Entete(5, 2) + kArTi + Stocke(5, "E", 1) + kArTi + Stocke(2, "B", 2)),
                   nullptr);
       },
       Entete(5, 2) + kArTi + Stocke(5, "E", 1) + kArTi + Stocke(2, "B", 2)},
      // A deleted row's number goes to the next row created, ident 3.
      {"crees",
       [](TXiClasseT& ATable, TNetXiClasseT&) {
         const uint32_t premier = CreerParDelegue(ATable, u"A", 1);
         CreerParDelegue(ATable, u"B", 2);
         ATable.Supprimer(premier);
         EXPECT_EQ(CreerParDelegue(ATable, u"C", 3), premier);
       },
       Entete(3, 2) + kArTi + Stocke(3, "C", 3) + kArTi + Stocke(2, "B", 2)},
  };
  for (const TCas& c : cas) {
    TXiClasseT table;
    TNetXiClasseT stockee(nullptr, {1}, u"Classes", &table, nullptr);
    c.Remplir(table, stockee);
    Section section;
    stockee.Serialiser(&section.Formatter);
    EXPECT_EQ(section.Octets(), c.Attendu) << c.Nom;
  }
}

TEST(NetXi, RelectureAllerRetour) {
  TXiClasseT source;
  TNetXiClasseT ecriture(nullptr, {1}, u"Classes", &source, nullptr);
  CreerParDelegue(source, u"Alpha", 3);
  CreerParDelegue(source, u"Beta", 1);
  Section section;
  ecriture.Serialiser(&section.Formatter);

  TXiClasseT copie;
  TNetXiClasseT lecture(nullptr, {1}, u"Classes", &copie, nullptr);
  section.Flux.SetPosition(0);
  lecture.Deserialiser(&section.Formatter);
  ASSERT_EQ(copie.NbArticles(), 2u);
  EXPECT_EQ(copie.DernierIdent(), 2u);
  TypeClasseT classe;
  copie.LireArticle(copie.GetNumeroDIdent(2), classe);
  EXPECT_EQ(classe.Nom, u"Beta");
  EXPECT_EQ(classe.Rang, 1);
  EXPECT_EQ(section.Flux.GetPosition(), section.Flux.GetSize());
  // Read with the hooks of a reading, not of a change: nothing recorded.
  EXPECT_EQ(lecture.FJournal, "");
}

TEST(NetXi, ArticleNonEcritPuisArticleSuivant) {
  TXiClasseT table;
  TNetXiClasseT stockee(nullptr, {1}, u"Classes", &table, nullptr);
  const IPtr<IResultat> erreur = LireSection(stockee, Entete(5, 2) + kAnEc + kArTi + Stocke(5, "Z", 2));
  EXPECT_EQ(Arbre(erreur), u"Erreur de désérialisation NetDonnee Classes | LireDonnee Classes : Erreur chargement"
                           u" | Classes - Article non écrit");
  ASSERT_EQ(table.NbArticles(), 1u);
  EXPECT_NE(table.GetNumeroDIdent(5), 0u);
}

TEST(NetXi, EcritureArticleNonConvertiEcritAnEc) {
  TXiClasseT table;
  TNetXiClasseT stockee(nullptr, {1}, u"Classes", &table, nullptr);
  table.CreerArticle(TypeClasseT{1, u"X", -3});
  table.CreerArticle(TypeClasseT{2, u"Y", 4});
  Section section;
  try {
    stockee.Serialiser(&section.Formatter);
    ADD_FAILURE() << "pas d'exception";
  } catch (EExceptionSerializationNetDonnee& e) {
    EXPECT_EQ(Arbre(e.GetResultat()), u"Erreur de sérialisation NetDonnee Classes | Erreur écriture données de la "
                                      u"table Classes | rang -3 non stockable");
  }
  EXPECT_EQ(section.Octets(), Entete(0, 2) + kAnEc + kArTi + Stocke(2, "Y", 4));
}

TEST(NetXi, CanaryFauxOuTronqueArreteLaLecture) {
  const std::string kCas[] = {
      Entete(1, 1) + "41414141" + Stocke(1, "A", 0),
      Entete(1, 1) + "4172",
      Entete(1, 2) + kArTi + Stocke(1, "A", 0),
  };
  for (const std::string& octets : kCas) {
    TXiClasseT table;
    TNetXiClasseT stockee(nullptr, {1}, u"Classes", &table, nullptr);
    Section section(octets);
    try {
      stockee.Deserialiser(&section.Formatter);
      ADD_FAILURE() << octets;
    } catch (EExceptionLectureFichier& e) {
      EXPECT_EQ(e.Message(), u"Classes - Canary article non vérifié (décalage ?)");
    }
  }
}

TEST(NetXi, EnregistrementTronqueDevientErreurDeLectureFichier) {
  TXiClasseT table;
  TNetXiClasseT stockee(nullptr, {1}, u"Classes", &table, nullptr);
  Section section(Entete(1, 1) + kArTi + "0100");
  EXPECT_THROW(stockee.Deserialiser(&section.Formatter), EExceptionLectureFichier);
  EXPECT_EQ(table.NbArticles(), 0u);
}

TEST(NetXi, EnregistrementVideSauteSansErreur) {
  TXiClasseT table;
  TNetXiClasseT stockee(nullptr, {1}, u"Classes", &table, nullptr);
  stockee.FOptionsEssai.StockeVide = true;
  const std::string vide(48, 'F');
  EXPECT_FALSE(LireSection(stockee, Entete(1, 2) + kArTi + vide + kArTi + Stocke(1, "A", 0)));
  EXPECT_EQ(table.NbArticles(), 1u);
}

TEST(NetXi, SansCanaryLesEnregistrementsSeSuivent) {
  TXiClasseT table;
  TNetXiClasseT stockee(nullptr, {1}, u"Classes", &table, nullptr);
  stockee.FOptionsEssai.Canary = false;
  EXPECT_FALSE(LireSection(stockee, Entete(2, 2) + Stocke(1, "A", 0) + Stocke(2, "B", 0)));
  EXPECT_EQ(table.NbArticles(), 2u);
}

TEST(NetXi, IdentLuPlusGrandRelevelCompteur) {
  TXiClasseT table;
  TNetXiClasseT stockee(nullptr, {1}, u"Classes", &table, nullptr);
  EXPECT_FALSE(LireSection(stockee, Entete(1, 1) + kArTi + Stocke(7, "A", 0)));
  EXPECT_EQ(table.DernierIdent(), 7u);
  const uint32_t numero = CreerParDelegue(table, u"B", 0);
  EXPECT_EQ(table.GetIdentDeNumero(numero), 8u);
}

TEST(NetXi, ConversionsAbandonErreurIdentZeroEtRefus) {
  TXiClasseT table;
  TNetXiClasseT stockee(nullptr, {1}, u"Classes", &table, nullptr);
  const IPtr<IResultat> erreur =
      LireSection(stockee, Entete(9, 5) + kArTi + Stocke(1, "Abandon", -1) + kArTi + Stocke(2, "Conv", -2) + kArTi +
                               Stocke(0, "Zero", 0) + kArTi + Stocke(3, "Conv", 5) + kArTi + Stocke(4, "Ok", 0));
  const Chaine refus = u"LireArticle Classes : Erreur de création - " + table.FIndexNom->ToString();
  EXPECT_EQ(Arbre(erreur), u"Erreur de désérialisation NetDonnee Classes | LireDonnee Classes : Erreur chargement"
                           u" | LireArticle Classes : Erreur de convertion | conversion -2"
                           u" | LireArticle Classes : Ident = 0 | " +
                               refus);
  EXPECT_EQ(table.NbArticles(), 2u);
  EXPECT_EQ(stockee.FJournal, "Abandon Abandon ");
}

// Into an empty table the rows go in bulk and the indexes are built at the
// end; inside a transaction they are created one at a time. Names and
// idents met twice get the same refusals, with the same errors, either way.
TEST(NetXi, LectureEnBlocRefuseCommeUneAUne) {
  const std::string octets = Entete(9, 7) + kArTi + Stocke(1, "A", 0) + kArTi + Stocke(2, "B", 3) + kArTi +
                             Stocke(3, "A", 1) + kArTi + Stocke(2, "C", 3) + kArTi + Stocke(5, "D", 0) + kArTi +
                             Stocke(6, "B", 2) + kArTi + Stocke(7, "E", 0);
  TXiClasseT enBloc;
  TNetXiClasseT stockeeEnBloc(nullptr, {1}, u"Classes", &enBloc, nullptr);
  const IPtr<IResultat> erreurEnBloc = LireSection(stockeeEnBloc, octets);

  TXiClasseT uneAUne;
  TNetXiClasseT stockeeUneAUne(nullptr, {1}, u"Classes", &uneAUne, nullptr);
  uneAUne.DebuterTransaction();
  const IPtr<IResultat> erreurUneAUne = LireSection(stockeeUneAUne, octets);
  uneAUne.Commit();

  const Chaine refusNom = u"LireArticle Classes : Erreur de création - " + enBloc.FIndexNom->ToString();
  const Chaine refusIdent = u"LireArticle Classes : Erreur de création - " + enBloc.IndexIdent()->ToString();
  EXPECT_EQ(Arbre(erreurEnBloc), u"Erreur de désérialisation NetDonnee Classes | LireDonnee Classes : Erreur chargement"
                                 u" | " + refusNom + u" | " + refusIdent + u" | " + refusNom);
  EXPECT_EQ(Arbre(erreurEnBloc), Arbre(erreurUneAUne));
  EXPECT_EQ(stockeeEnBloc.FJournal, stockeeUneAUne.FJournal);
  EXPECT_EQ(enBloc.NbArticles(), 4u);
  EXPECT_EQ(enBloc.DernierIdent(), uneAUne.DernierIdent());
  for (uint32_t ident = 0; ident <= 8; ++ident) {
    const uint32_t a = enBloc.GetNumeroDIdent(ident);
    const uint32_t b = uneAUne.GetNumeroDIdent(ident);
    ASSERT_EQ(a != 0, b != 0) << ident;
    if (a != 0)
      EXPECT_EQ(static_cast<const TypeClasseT*>(enBloc.RecordDeNumero(a))->Nom,
                static_cast<const TypeClasseT*>(uneAUne.RecordDeNumero(b))->Nom)
          << ident;
  }
  EXPECT_NO_THROW(enBloc.FIndexNom->VerifierTri());
  EXPECT_NO_THROW(enBloc.IndexIdent()->VerifierTri());
}

// A stored table that follows up each article read (older formats record
// its number, a relation updates a course) is read one article at a time:
// an article refused for a key met twice is never followed up, as a read
// in bulk, which settles unique keys only at the end, would do.
class TNetXiClasseSuivieT : public TNetXiClasseT {
 public:
  using TNetXiClasseT::TNetXiClasseT;
  void ApresLectureArticle(void*, uint32_t ANumero, IPtr<IResultat>& AErreur, void*) override {
    AErreur.reset();
    FSuivis.push_back(ANumero);
  }
  bool LitArticleParArticle() const override { return true; }
  std::vector<uint32_t> FSuivis;
};

TEST(NetXi, UnArticleRefuseNEstPasSuivi) {
  const std::string octets = Entete(4, 3) + kArTi + Stocke(1, "A", 0) + kArTi + Stocke(2, "A", 1) + kArTi +
                             Stocke(3, "B", 2);
  TXiClasseT table;
  TNetXiClasseSuivieT stockee(nullptr, {1}, u"Classes", &table, nullptr);
  const IPtr<IResultat> erreur = LireSection(stockee, octets);
  EXPECT_EQ(table.NbArticles(), 2u);
  ASSERT_EQ(stockee.FSuivis.size(), 2u);
  for (uint32_t numero : stockee.FSuivis) EXPECT_TRUE(table.ArticleExiste(numero)) << numero;
}

TEST(NetXi, EnvoiPartielEcritLesIdentsDeLEnsemble) {
  TXiClasseT table;
  TNetXiClasseT stockee(nullptr, {1}, u"Classes", &table, nullptr);
  for (const char16_t* nom : {u"A", u"B", u"C", u"D"}) CreerParDelegue(table, nom, 0);
  stockee.SetEnvoiPartiel(true);
  stockee.EnsembleEnvoiPartiel().Ajouter(3);
  stockee.EnsembleEnvoiPartiel().Ajouter(9);
  stockee.EnsembleEnvoiPartiel().Ajouter(1);
  Section section;
  stockee.Serialiser(&section.Formatter);
  // An ident without article is neither written nor announced.
  EXPECT_EQ(section.Octets(), Entete(4, 2) + kArTi + Stocke(1, "A", 0) + kArTi + Stocke(3, "C", 0));
  stockee.SetEnvoiPartiel(false);
  EXPECT_EQ(stockee.EnsembleEnvoiPartiel().Count(), 0);
}

TEST(NetXi, DelegueCreationModificationSuppressionEtRefus) {
  TXiClasseT table;
  TNetXiClasseT stockee(nullptr, {1}, u"Classes", &table, nullptr);
  IPtr<IPersistanceXi> delegue;
  table.GetGestionnaireModifications(delegue);
  EXPECT_EQ(delegue.get(), static_cast<IPersistanceXi*>(&stockee));
  TypeClasseT classe{0, u"A", 1};
  const uint32_t numero = table.Creer(&classe);
  EXPECT_EQ(classe.Ident, 1u);
  classe.Rang = 2;
  table.Modifier(numero, &classe);
  stockee.FJournal.clear();
  TypeClasseT doublon{0, u"A", 0};
  try {
    table.Creer(&doublon);
    ADD_FAILURE();
  } catch (EResultatAnnulation& e) {
    EXPECT_EQ(e.Message(), u"Cet article existe déjà: " + table.FIndexNom->ToString() + u" (Classes)");
  }
  EXPECT_EQ(table.DernierIdent(), 1u);
  EXPECT_EQ(stockee.FJournal, "Av0:0 ");
  stockee.FJournal.clear();
  table.Supprimer(numero);
  EXPECT_EQ(stockee.FJournal, "Av2:1 E2:1 Ap2:1 ");
  try {
    stockee.SupprimerArticle(numero);
    ADD_FAILURE();
  } catch (EResultat& e) {
    EXPECT_EQ(e.Message(), u"Suppression impossible");
  }
  Chaine nom;
  stockee.GetNom(nom);
  EXPECT_EQ(nom, u"Classes");
}

TEST(NetXi, DestructionRetireLeDelegue) {
  TXiClasseT table;
  {
    TNetXiClasseT stockee(nullptr, {1}, u"Classes", &table, nullptr);
  }
  IPtr<IPersistanceXi> delegue;
  table.GetGestionnaireModifications(delegue);
  EXPECT_FALSE(delegue);
}

TEST(NetXi, ModificationRecue) {
  TXiClasseT table;
  TNetXiClasseT stockee(nullptr, {1}, u"Classes", &table, nullptr);
  TConteneurParametre* conteneur = stockee.GetConteneur();
  auto& stocke = *static_cast<TypeClasseStockeeT*>(conteneur->FAdresseValeur);
  IPtr<IResultat> erreur;
  // A deletion of an ident that no article holds does nothing.
  stockee.AppliquerModificationArticle(conteneur, GMA_Suppression, erreur, 99);
  EXPECT_FALSE(erreur);
  EXPECT_EQ(stockee.FJournal, "");
  stocke = TypeClasseStockeeT{12, {u'N'}, 4};
  stockee.AppliquerModificationArticle(conteneur, GMA_Creation, erreur, 12);
  EXPECT_FALSE(erreur);
  ASSERT_EQ(table.NbArticles(), 1u);
  EXPECT_EQ(table.DernierIdent(), 12u);
  stocke.Rang = 8;
  stockee.AppliquerModificationArticle(conteneur, GMA_Modification, erreur, 12);
  TypeClasseT classe;
  table.LireArticle(table.GetNumeroDIdent(12), classe);
  EXPECT_EQ(classe.Rang, 8);
  // A second creation of the same name is refused by the unique index.
  stocke.Ident = 13;
  stockee.AppliquerModificationArticle(conteneur, GMA_Creation, erreur, 13);
  EXPECT_EQ(Message(erreur), u"Impossible de créer un article (Classes) - Erreur = " +
                                 Chaine(DepuisUtf8(std::to_string(-DernierResultat()))));
  stockee.AppliquerModificationArticle(conteneur, GMA_Suppression, erreur, 12);
  EXPECT_FALSE(erreur);
  EXPECT_EQ(table.NbArticles(), 0u);
  // Received changes are never recorded again.
  EXPECT_EQ(stockee.FJournal, "Av0:0 Ap0:1 Av1:1 Ap1:1 Av0:0 Abandon Av2:1 Ap2:0 ");
}

// A mapping that reacts to the main server's changes: it sees each applied
// record, and what it raises becomes the command's error.
class TNetXiSignaleeT : public TNetXiClasseT {
 public:
  using TNetXiClasseT::TNetXiClasseT;
  void SignalerChangementArticle(uint8_t AGenre, uint32_t ANumero, const void* AArticle) override {
    const auto& classe = *static_cast<const TypeClasseT*>(AArticle);
    FSignaux += std::to_string(AGenre) + ":" + std::to_string(ANumero) + ":" + std::to_string(classe.Rang) + " ";
    TNetXiClasseT::SignalerChangementArticle(AGenre, ANumero, AArticle);
    if (classe.Rang == 99) throw Exception(u"refusé");
  }
  std::string FSignaux;
};

TEST(NetXi, ChangementRecuSignaleAvecSonArticle) {
  TXiClasseT table;
  TNetXiSignaleeT stockee(nullptr, {1}, u"Classes", &table, nullptr);
  TConteneurParametre* conteneur = stockee.GetConteneur();
  auto& stocke = *static_cast<TypeClasseStockeeT*>(conteneur->FAdresseValeur);
  IPtr<IResultat> erreur;
  stocke = TypeClasseStockeeT{12, {u'N'}, 4};
  stockee.AppliquerModificationArticle(conteneur, GMA_Creation, erreur, 12);
  stocke.Rang = 8;
  stockee.AppliquerModificationArticle(conteneur, GMA_Modification, erreur, 12);
  stockee.AppliquerModificationArticle(conteneur, GMA_Suppression, erreur, 12);
  EXPECT_FALSE(erreur);
  // The deletion is signalled with the number and record it had; the
  // publication still gets number 0.
  EXPECT_EQ(stockee.FSignaux, "0:1:4 1:1:8 2:1:8 ");
  EXPECT_EQ(stockee.FJournal, "Av0:0 Ap0:1 Av1:1 Ap1:1 Av2:1 Ap2:0 ");
  // What the hook raises reaches the command (the transactional table makes
  // it the command's error); the change itself stays applied.
  stocke = TypeClasseStockeeT{14, {u'P'}, 99};
  EXPECT_THROW(stockee.AppliquerModificationArticle(conteneur, GMA_Creation, erreur, 14), Exception);
  EXPECT_EQ(table.NbArticles(), 1u);
}

TEST(NetXi, ArticleSeulParFormateurEtConteneur) {
  TXiClasseT table;
  TNetXiClasseT stockee(nullptr, {1}, u"Classes", &table, nullptr);
  const TypeClasseT classe{4, u"Q", 6};
  Section section;
  stockee.EcrireArticleDansFormateur(&classe, &section.Formatter);
  EXPECT_EQ(section.Octets(), Stocke(4, "Q", 6));
  section.Flux.SetPosition(0);
  TypeClasseT relu{};
  stockee.LireArticleDepuisFormateur(&relu, &section.Formatter);
  EXPECT_EQ(relu.Nom, u"Q");
  const TypeClasseT mauvaise{4, u"Q", -2};
  Section autre;
  stockee.EcrireArticleDansFormateur(&mauvaise, &autre.Formatter);
  autre.Flux.SetPosition(0);
  EXPECT_THROW(stockee.LireArticleDepuisFormateur(&relu, &autre.Formatter), EResultat);

  TGestionnaireConteneurs gestionnaire;
  TConteneurParametre* conteneur = stockee.CreerConteneur(&gestionnaire);
  uint32_t ident = 77;
  stockee.EcrireArticleDansConteneur(5, ident, conteneur);
  EXPECT_EQ(ident, 0u);
  const uint32_t numero = table.CreerArticle(TypeClasseT{9, u"R", 1});
  stockee.EcrireArticleDansConteneur(numero, ident, conteneur);
  EXPECT_EQ(ident, 9u);
  EXPECT_EQ(static_cast<TypeClasseStockeeT*>(conteneur->FAdresseValeur)->Rang, 1);
}

TEST(NetXi, TextesDesErreursDeConversion) {
  TXiClasseT table;
  TNetXiClasseT stockee(nullptr, {1}, u"Classes", &table, nullptr);
  Chaine texte;
  stockee.TexteArticleInexistant(texte);
  EXPECT_EQ(texte, u"Article inexistant Classes (TNetXiClasseT)");
  IPtr<IResultat> erreur;
  stockee.AjouterErreurConversionLecture(erreur, u"a");
  stockee.AjouterErreurConversionLecture(erreur, u"b");
  EXPECT_EQ(Arbre(erreur), u"Erreur conversion déserialisation Classes (TNetXiClasseT) | a | b");
  IPtr<IResultat> ecriture;
  stockee.AjouterErreurConversionEcriture(ecriture, u"c");
  EXPECT_EQ(Arbre(ecriture), u"Erreur conversion sérialisation Classes | c");
  Chaine classe;
  stockee.GetNomClasseTable(classe);
  EXPECT_EQ(classe, u"TXiClasseT");
  TNetXiClasseT sansTable(nullptr, {1}, u"Vide", nullptr, nullptr);
  sansTable.GetNomClasseTable(classe);
  EXPECT_EQ(classe, u"");
  EXPECT_EQ(sansTable.NbArticles(), 0u);
  // Without a table the records are read and dropped.
  EXPECT_FALSE(LireSection(sansTable, Entete(1, 1) + kArTi + Stocke(1, "A", 0)));
}

namespace {
class TSessionSuivieNetXi : public TNetSessionDeTravail {
  MK_CLASSE(TSessionSuivieNetXi);

 public:
  using TNetSessionDeTravail::TNetSessionDeTravail;
  bool SuiviActif() override { return true; }
};
MK_DEFINIR_CLASSE(TSessionSuivieNetXi, TNetSessionDeTravail, nullptr)
}  // namespace

TEST(NetXi, SessionPrevenueEtBaseCopieSansDelegue) {
  TMulticastEventsManager evenements;
  {
    TNetBase base(0, ClasseSessionDeTravail<TSessionSuivieNetXi>(), ClasseFichierParametres<TNetFichierParametres>(),
                  &evenements, nullptr, ClasseFormatter<TBinaryFormatter>(), 0, nullptr);
    TXiClasseT table;
    TNetXiClasseT stockee(&base, {1}, u"Classes", &table, nullptr);
    EXPECT_FALSE(base.SessionModifiee());
    CreerParDelegue(table, u"A", 0);
    EXPECT_TRUE(base.SessionModifiee());
  }
  TNetBase copie(0, nullptr, ClasseFichierParametres<TNetFichierParametres>(), &evenements, nullptr,
                 ClasseFormatter<TBinaryFormatter>(), 1u << onb_BaseCopie, nullptr);
  TXiClasseT table;
  TNetXiClasseT stockee(&copie, {1}, u"Classes", &table, nullptr);
  IPtr<IPersistanceXi> delegue;
  table.GetGestionnaireModifications(delegue);
  EXPECT_FALSE(delegue);
}

TEST(NetXi, PersistanceBidonDonneLesIdents) {
  TXiClasseT table;
  const IPtr<IPersistanceXi> bidon(new TPersistanceBidonPourIdentsAuto(&table));
  table.SetGestionnaireModifications(bidon.get());
  Chaine nom;
  bidon->GetNom(nom);
  EXPECT_EQ(nom, u"TXiClasseT_tmp");
  EXPECT_EQ(CreerParDelegue(table, u"A", 0), 1u);
  EXPECT_EQ(table.DernierIdent(), 1u);
  EXPECT_THROW(CreerParDelegue(table, u"A", 0), EExceptionCreationImpossible);
  EXPECT_EQ(table.DernierIdent(), 1u);
  TypeClasseT classe{1, u"A", 5};
  bidon->ModifierArticle(1, &classe);
  EXPECT_THROW(bidon->SupprimerArticle(9), EExceptionArticleInexistant);
  bidon->SupprimerArticle(1);
  EXPECT_EQ(table.NbArticles(), 0u);
  table.SetGestionnaireModifications(nullptr);
}

namespace {

// A stored table whose stored record is the in-memory record itself,
// serialised from its type description (the default options).
class TNetXiClasseTypeeT : public TNetXi {
  MK_CLASSE(TNetXiClasseTypeeT);

 public:
  using TNetXi::TNetXi;
  void GetSerialisateur(const TypeOptionsStockage& AOptions, IPtr<ISerialisateurParametre>& ASerialisateur) override {
    ASerialisateur = SerialisateurStocke(&TypeInfo_TypeClasseT, AOptions);
  }
  void StockeVersArticle(void* AAdresseStocke, void* AArticle, IPtr<IResultat>& AErreur, uint8_t) override {
    AErreur.reset();
    if (AArticle != nullptr) *static_cast<TypeClasseT*>(AArticle) = *static_cast<TypeClasseT*>(AAdresseStocke);
  }
  void ArticleVersStocke(const void* AArticle, void* AAdresseStocke, IPtr<IResultat>& AErreur, uint32_t,
                         uint8_t) override {
    AErreur.reset();
    *static_cast<TypeClasseT*>(AAdresseStocke) = *static_cast<const TypeClasseT*>(AArticle);
  }
  void LireEntete(IFormatter* AFormatter, IPtr<IResultat>& AErreur) override {
    AErreur.reset();
    uint32_t nombre = 0;
    AFormatter->ReadLongWord(nombre);
    SetNbArticlesAnnonces(nombre);
  }
  void EcrireEntete(IFormatter* AFormatter, IPtr<IResultat>& AErreur) override {
    AErreur.reset();
    AFormatter->WriteLongWord(GetNbArticlesAnnonces());
  }
  void EnregistrerModification(uint8_t, uint32_t) override {}
};
MK_DEFINIR_CLASSE(TNetXiClasseTypeeT, TNetXi, nullptr)

}  // namespace

TEST(NetXi, EnregistrementTypeAllerRetour) {
  TXiClasseT source;
  TNetXiClasseTypeeT ecriture(nullptr, {1}, u"Classes", &source, nullptr);
  EXPECT_TRUE(ecriture.GetOptions().Type);
  CreerParDelegue(source, u"Bé", 2);
  Section section;
  ecriture.Serialiser(&section.Formatter);
  // The gaps are those of the main server's 32-bit record (a string takes 4
  // bytes there): none after the ident, none after the last field.
  EXPECT_EQ(section.Octets(), "01000000" + kArTi + "01000000" "03000000" "42C3A9" "02000000");
  TXiClasseT copie;
  TNetXiClasseTypeeT lecture(nullptr, {1}, u"Classes", &copie, nullptr);
  section.Flux.SetPosition(0);
  lecture.Deserialiser(&section.Formatter);
  ASSERT_EQ(copie.NbArticles(), 1u);
  TypeClasseT classe;
  copie.LireArticle(copie.GetNumeroDIdent(1), classe);
  EXPECT_EQ(classe.Nom, u"Bé");
  EXPECT_EQ(classe.Rang, 2);
}

}  // namespace NetXiTest
