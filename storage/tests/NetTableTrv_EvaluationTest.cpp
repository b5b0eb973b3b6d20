#include "storage/marks/NetTableTrv_Evaluation.h"

#include <gtest/gtest.h>

#include <string>

#include "base/BaseXiTrv.h"
#include "platform/Exceptions.h"
#include "storage/common/TypeNetCommande.h"
#include "storage/tests/NetBaseMatieresEssai.h"
#include "tables/structure/TableTrv_Classe.h"
#include "tables/structure/TableTrv_Groupe.h"
#include "tables/structure/TableTrv_Matiere.h"
#include "tables/people/TableTrv_Personnel.h"
#include "tables/people/TableTrv_Professeur.h"
#include "tables/timetable/TableTrv_Salle.h"
#include "tables/reference/tests/LignesEssai.h"
#include "tables/marks/TableTrv_Service.h"

namespace NetTableTrv_EvaluationTest {

using Type_ProduitMorvaneKelsa::CreerVersion;

namespace {

void NetTableTrv_EvaluationDeclarer(TNetBase* ANetBase) { TInstanciateurEvaluation::Instancier(ANetBase); }

// One row in each table an evaluation refers to.
struct TEvaluationsEssai {
  explicit TEvaluationsEssai(TypeProduitMorvaneKelsa AProduit = PMK_TARVIK,
                             std::initializer_list<uint8_t> AVersion = {21, 0, 0, 0})
      : Contexte(AProduit, CreerVersion(AVersion), NetTableTrv_EvaluationDeclarer) {
    TBaseXiTrv& base = *Contexte.BaseXi;
    NumeroPersonnel = CreerLigne(*base.XiPersonnel(), Personnel);
    NumeroProfesseur = CreerLigne(*base.XiProfesseur(), Professeur);
    Service.NumeroProfesseur = NumeroProfesseur;
    NumeroService = CreerLigne(*base.XiService(), Service);
    NumeroGroupe = CreerLigne(*base.XiGroupe(), Groupe);
    NumeroClasse = CreerLigne(*base.XiClasse(), Classe);
    NumeroMatiere = CreerLigne(*base.XiMatiere(), Matiere);
    NumeroSalle = CreerLigne(*base.XiSalle(), Salle);
  }
  TNetEvaluation* Net() const { return dynamic_cast<TNetEvaluation*>(Contexte.NetXi(u"EVALUATION")); }

  TContexteMatieresEssai Contexte;
  TypePersonnel Personnel{};
  TypeProfesseur Professeur{};
  TypeService Service{};
  TypeGroupe Groupe{};
  TypeClasse Classe{};
  TypeMatiere Matiere{};
  TypeSalle Salle{};
  uint32_t NumeroPersonnel = 0, NumeroProfesseur = 0, NumeroService = 0, NumeroGroupe = 0, NumeroClasse = 0,
           NumeroMatiere = 0, NumeroSalle = 0;
};

struct NetTableTrv_EvaluationCasClasse {
  TypeProduitMorvaneKelsa Produit;
  std::initializer_list<uint8_t> Version;
  const char* Classe;
};

}  // namespace

TEST(NetTableTrv_Evaluation, ClasseSelonProduitEtVersion) {
  const NetTableTrv_EvaluationCasClasse cas[] = {
      {PMK_VIRAMEL, {11}, "nil"},
      {PMK_VIRAMEL, {12, 0, 0, 0}, "TNetEvaluationAvantTarvik"},
      {PMK_VIRAMEL, {19, 9}, "TNetEvaluationAvantTarvik"},
      {PMK_VIRAMEL, {20, 0, 0, 0}, "TNetEvaluation"},
      {PMK_QEL, {19}, "nil"},
      {PMK_QEL, {20, 0, 0, 0}, "TNetEvaluation"},
      {PMK_TARVIK, {21}, "TNetEvaluation"},
  };
  for (const NetTableTrv_EvaluationCasClasse& c : cas) {
    TContexteMatieresEssai contexte(c.Produit, CreerVersion(c.Version), NetTableTrv_EvaluationDeclarer);
    EXPECT_EQ(contexte.ClasseNetXi(u"EVALUATION"), c.Classe) << static_cast<int>(c.Produit);
  }
}

TEST(NetTableTrv_Evaluation, EnregistrementCourantEcritEtRelu) {
  TEvaluationsEssai essai;
  TypeEvaluation evaluation{};
  evaluation.Ident = 0x10;
  evaluation.IdentifiantGUID = "{00112233-4455-6677-8899-AABBCCDDEEFF}"_guid;
  evaluation.GenreIndividu = tGI_Personnel;
  evaluation.NumeroIndividu = essai.NumeroPersonnel;
  evaluation.NumeroService = essai.NumeroService;
  evaluation.Libelle = u"E";
  evaluation.GenreRessource = TypeGenreRessource::Classe;
  evaluation.NumeroRessource = essai.NumeroClasse;
  evaluation.NumeroMatiere = essai.NumeroMatiere;
  evaluation.Descriptif = u"D";
  evaluation.DateValidation = 2.0;
  evaluation.AcquiseParDefaut = true;
  evaluation.DatePublication = 1.0;
  evaluation.Prive = true;
  const std::string hex = essai.Contexte.Ecrire(u"EVALUATION", &evaluation);
  EXPECT_EQ(hex, "10000000" "33221100554477668899AABBCCDDEEFF" "02" + HexCardinal(essai.Personnel.Ident) +
                     HexCardinal(essai.Service.Ident) + "01000000" "45" "02" + HexCardinal(essai.Classe.Ident) +
                     HexCardinal(essai.Matiere.Ident) + "01000000" "44" "0000000000000040" "01" "000000000000F03F" "01");
  TypeEvaluation lu{};
  essai.Contexte.Lire(u"EVALUATION", hex, &lu);
  EXPECT_TRUE(lu.IdentifiantGUID == evaluation.IdentifiantGUID);
  EXPECT_EQ(lu.GenreIndividu, tGI_Personnel);
  EXPECT_EQ(lu.NumeroIndividu, essai.NumeroPersonnel);
  EXPECT_EQ(lu.NumeroService, essai.NumeroService);
  EXPECT_EQ(lu.GenreRessource, TypeGenreRessource::Classe);
  EXPECT_EQ(lu.NumeroRessource, essai.NumeroClasse);
  EXPECT_EQ(lu.NumeroMatiere, essai.NumeroMatiere);
  EXPECT_EQ(lu.Descriptif, u"D");
  EXPECT_EQ(lu.DateValidation, 2.0);
  EXPECT_TRUE(lu.AcquiseParDefaut);
  EXPECT_EQ(lu.DatePublication, 1.0);
  EXPECT_TRUE(lu.Prive);
  EXPECT_TRUE(lu.EstExtrait);
}

TEST(NetTableTrv_Evaluation, IndividuEtRessourceSelonLeurGenre) {
  TEvaluationsEssai essai;
  TNetEvaluation* net = essai.Net();
  ASSERT_NE(net, nullptr);
  struct Cas {
    TypeGenreIndividu GenreIndividu;
    uint32_t IdentIndividu;
    TypeGenreRessource GenreRessource;
    uint32_t IdentRessource;
    uint32_t Individu;
    uint32_t Ressource;
    const char* Erreur;
  };
  const Cas cas[] = {
      {tGI_Professeur, essai.Professeur.Ident, TypeGenreRessource::Groupe, essai.Groupe.Ident, essai.NumeroProfesseur,
       essai.NumeroGroupe, nullptr},
      {tGI_Professeur, essai.Professeur.Ident, TypeGenreRessource::Groupe, 0, essai.NumeroProfesseur, 0, nullptr},
      {tGI_Professeur, 0, TypeGenreRessource::Classe, essai.Classe.Ident, 0, essai.NumeroClasse, "IDENT = 0"},
      {tGI_Inspecteur, 1, TypeGenreRessource::Classe, essai.Classe.Ident, 0, essai.NumeroClasse,
       "Individu inexistant"},
      {tGI_ProfesseurHistorique, 1, TypeGenreRessource::Classe, 0, 0, 0, "Individu inexistant"},
      {tGI_Personnel, essai.Personnel.Ident, TypeGenreRessource::Professeur, essai.Professeur.Ident,
       essai.NumeroPersonnel, 0, "Ressource inexistante"},
      {tGI_Personnel, essai.Personnel.Ident, TypeGenreRessource::PartieDivision, 1, essai.NumeroPersonnel, 0,
       "Ressource inexistante"},
      {tGI_Personnel, essai.Personnel.Ident, TypeGenreRessource::Salle, essai.Salle.Ident, essai.NumeroPersonnel, 0,
       "Ressource inexistante"},
  };
  for (const Cas& c : cas) {
    TypeNetEvaluation stocke{};
    stocke.Ident = 1;
    stocke.GenreIndividu = c.GenreIndividu;
    stocke.IdentIndividu = c.IdentIndividu;
    stocke.GenreRessource = c.GenreRessource;
    stocke.IdentRessource = c.IdentRessource;
    TypeEvaluation lu{};
    lu.NumeroIndividu = 77;
    lu.NumeroRessource = 77;
    IPtr<IResultat> erreur;
    net->ConvertirDepuisNet(stocke, lu, erreur, GenreDeNetCommande(TypeNetCommande::C));
    EXPECT_EQ(lu.NumeroIndividu, c.Individu) << int(c.GenreIndividu);
    EXPECT_EQ(lu.NumeroRessource, c.Ressource) << int(c.GenreRessource);
    if (c.Erreur == nullptr) {
      EXPECT_FALSE(erreur) << MessagesErreur(erreur);
    } else {
      EXPECT_NE(MessagesErreur(erreur).find(c.Erreur), std::string::npos) << MessagesErreur(erreur);
    }
  }
  // Writing reports the same way and stores 0.
  TypeEvaluation evaluation{};
  evaluation.GenreIndividu = tGI_Inspecteur;
  evaluation.NumeroIndividu = 5;
  evaluation.GenreRessource = TypeGenreRessource::Salle;
  evaluation.NumeroRessource = essai.NumeroSalle;
  TypeNetEvaluation stocke{};
  stocke.IdentIndividu = 9;
  stocke.IdentRessource = 9;
  IPtr<IResultat> erreur;
  net->ConvertirVersNet(evaluation, stocke, erreur, 1, GenreDeNetCommande(TypeNetCommande::C));
  EXPECT_EQ(stocke.IdentIndividu, 0u);
  EXPECT_EQ(stocke.IdentRessource, 0u);
  const std::string messages = MessagesErreur(erreur);
  EXPECT_NE(messages.find("Individu inexistant"), std::string::npos) << messages;
  EXPECT_NE(messages.find("Ressource inexistante"), std::string::npos) << messages;
}

TEST(NetTableTrv_Evaluation, ExtraitSeulementALaCreation) {
  TEvaluationsEssai essai;
  TNetEvaluation* net = essai.Net();
  ASSERT_NE(net, nullptr);
  TypeNetEvaluation stocke{};
  stocke.Ident = 1;
  stocke.GenreIndividu = tGI_Professeur;
  stocke.IdentIndividu = essai.Professeur.Ident;
  stocke.GenreRessource = TypeGenreRessource::Classe;
  TypeEvaluation lu{};
  IPtr<IResultat> erreur;
  net->ConvertirDepuisNet(stocke, lu, erreur, GenreDeNetCommande(TypeNetCommande::M));
  EXPECT_FALSE(lu.EstExtrait);
  lu.EstExtrait = true;
  net->ConvertirDepuisNet(stocke, lu, erreur, GenreDeNetCommande(TypeNetCommande::M));
  EXPECT_TRUE(lu.EstExtrait);
  lu.EstExtrait = false;
  net->ConvertirDepuisNet(stocke, lu, erreur, GenreDeNetCommande(TypeNetCommande::C));
  EXPECT_TRUE(lu.EstExtrait);
}

TEST(NetTableTrv_Evaluation, NotesAvantVingtParService) {
  TEvaluationsEssai essai(PMK_VIRAMEL, {19});
  TXiEvaluation* table = essai.Contexte.BaseXi->XiEvaluation();
  // An evaluation already holds the GUID the new row would get.
  TypeEvaluation existante;
  table->InitialiserArticle(existante);
  existante.Ident = table->NouvelIdent();
  existante.GenreIndividu = tGI_Professeur;
  existante.NumeroIndividu = essai.NumeroProfesseur;
  existante.Libelle = u"X";
  table->CreerArticle(existante);
  TypeEvaluation lu;
  table->InitialiserArticle(lu);
  lu.IdentifiantGUID = existante.IdentifiantGUID;
  lu.DatePublication = 3.0;
  lu.Prive = true;
  essai.Contexte.Lire(u"EVALUATION",
                      "05000000" + HexCardinal(essai.Service.Ident) + "01000000" "4C" "00000000" "0000000000000840" "01",
                      &lu);
  EXPECT_EQ(lu.Ident, 5u);
  EXPECT_EQ(lu.Libelle, u"L");
  EXPECT_EQ(lu.DateValidation, 3.0);
  EXPECT_TRUE(lu.AcquiseParDefaut);
  EXPECT_EQ(lu.NumeroService, essai.NumeroService);
  EXPECT_EQ(lu.GenreIndividu, tGI_Professeur);
  EXPECT_EQ(lu.NumeroIndividu, essai.NumeroProfesseur);
  EXPECT_EQ(lu.DatePublication, 0.0);
  EXPECT_FALSE(lu.Prive);
  EXPECT_FALSE(lu.IdentifiantGUID == existante.IdentifiantGUID);
  EXPECT_FALSE(lu.IdentifiantGUID == TGUID{});
  EXPECT_TRUE(lu.EstExtrait);
  // Without service: no teacher.
  essai.Contexte.Lire(u"EVALUATION", "06000000" "00000000" "00000000" "00000000" "0000000000000000" "00", &lu);
  EXPECT_EQ(lu.NumeroService, 0u);
  EXPECT_EQ(lu.NumeroIndividu, 0u);
  // Never written in that form.
  EXPECT_ANY_THROW(essai.Contexte.Ecrire(u"EVALUATION", &lu));
}

}  // namespace NetTableTrv_EvaluationTest
