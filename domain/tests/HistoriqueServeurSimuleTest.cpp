// The filing of yearly results into the history against the simulated main
// server, which serves the program's own history service over its base:
// every change is made there, comes back as an
// article command and is applied here before the call returns, so that the
// rows of both sides agree (references and parents as idents). A line with
// one result is one parent row; the same subject, teacher and class again
// updates it (weights 1 to 1); another teacher makes a family; a third class
// adds a child and weighs the parent's averages 2 to 1; a special code adds
// nothing to an existing line; a parent's deletion takes its children; a
// parent travels as its ident, and one that no row holds is refused there;
// a refusal answers False and changes nothing.
#include <gtest/gtest.h>

#include <string>

#include "datacore/ListeNetBases.h"
#include "datacore/NetBase.h"
#include "domain/TraitementsTrv_Historique.h"
#include "domain/VlmConstructionHistorique.h"
#include "domain/tests/DomaineEssai.h"
#include "link/ProxiesBaseCliente.h"
#include "link/tests/ConnexionServeurSimule.h"
#include "tables/structure/TableTrv_Classe.h"
#include "tables/people/TableTrv_Eleve.h"
#include "tables/structure/TableTrv_Matiere.h"
#include "tables/structure/TableTrv_MetaMatiere.h"
#include "tables/structure/TableTrv_Niveau.h"
#include "tables/people/TableTrv_Professeur.h"
#include "tables/marks/TableTrv_Historique.h"
#include "tools/ServeurPrincipalSimule/ServicesSimules.h"

namespace HistoriqueServeurSimuleTest {

using ConnexionServeurSimule::TConnexionServeurSimule;

constexpr TypeNote Note(uint8_t AEntier, uint8_t ACentiemes = 0) {
  return static_cast<TypeNote>(AEntier * 256 + ACentiemes);
}
std::string Mot(TypeNote ANote) { return std::to_string(ANote); }

// The idents of the rows CreerLignesHistorique makes on both sides.
enum IdentEssai : uint32_t { Alice = 1001, Bruno = 1002 };
enum ClasseEssai : uint32_t { C6A = 1001, C6B = 1002, C5A = 1003 };
enum ProfesseurEssai : uint32_t { Durand = 1001, Martin = 1002 };
enum MatiereEssai : uint32_t { Algebre = 1001, Geometrie = 1002, Francais = 1003 };

class HistoriqueServeurSimule : public ::testing::Test {
 protected:
  void SetUp() override {
    FNetBase = ListeNetBases::ListeNetBases()->GetNetBase(0);
    BaseServeurSimule::CreerLignesHistorique(*FBase.Base);
    FConnexion.Connecter(ConnexionServeurSimule::PreparerBaseCliente(FNetBase));
    FConnexion.RecupererListePropre();
    FNetBase->SetProxiesClients(
        new TProxiesServicesDistantsClientVLM(FConnexion.Interlocuteur.get(), FBase.Base, FNetBase));
  }
  void TearDown() override {
    FNetBase->SetProxiesClients(nullptr);
    FConnexion.Interlocuteur->SetContexteSerialisation(nullptr);
  }

  // A yearly result of 2025, with this side's numbers.
  TypeHistorique Resultat(uint32_t AEleve, uint32_t AMatiere, uint32_t AProfesseur, uint32_t AClasse,
                          TypeNote AMoyenneEleve, TypeNote AMoyenneClasse) {
    TBaseXiTrvEssai& b = *FBase.Base;
    TypeHistorique h{};
    h.Annee = 2025;
    h.GenreEleveHistorique = EH_Eleve;
    h.NumeroEleve = b.XiEleve()->GetNumeroDIdent(AEleve);
    h.NumeroMatiere = b.XiMatiere()->GetNumeroDIdent(AMatiere);
    TypeMatiere matiere{};
    b.XiMatiere()->LireArticle(h.NumeroMatiere, matiere);
    h.NumeroMetaMatiere = matiere.NumeroMetaMatiere;
    h.GenreProfesseurHistorique = PH_Professeur;
    h.NumeroProfesseur = b.XiProfesseur()->GetNumeroDIdent(AProfesseur);
    h.GenreClasseHistorique = CH_Classe;
    h.NumeroClasse = b.XiClasse()->GetNumeroDIdent(AClasse);
    h.NumeroNiveau = b.XiClasse()->GetNumeroNiveau(h.NumeroClasse);
    h.MoyenneEleve = AMoyenneEleve;
    h.MoyenneClasse = AMoyenneClasse;
    return h;
  }
  // The rows of both sides, which must agree.
  std::string Lignes() {
    const std::string ici = BaseServeurSimule::LignesHistoriques(*FBase.Base);
    EXPECT_EQ(FConnexion.Serveur.Commande("lignes HISTORIQUE"), "OK");
    const std::string serveur = FConnexion.Serveur.AttendreLigne("LIGNES HISTORIQUE");
    EXPECT_EQ(serveur, "LIGNES HISTORIQUE " + ici);
    return ici;
  }
  bool Enregistrer(const TypeHistorique& AResultat) {
    return VlmConstructionHistorique::EnregistrerHistorique(AResultat, true);
  }

  TConnexionServeurSimule FConnexion;
  TBaseCouranteEssai FBase{0, true};
  TNetBase* FNetBase = nullptr;
};

// "<ident>[*]><père>:2025:<élève>,<groupe>,<matière>,<professeur>,<classe>,<niveau>:<occurrence>:<moyennes>"
std::string Ligne(const std::string& AIdent, const std::string& APere, uint32_t AMatiere, uint32_t AProfesseur,
                  uint32_t AClasse, uint32_t AOccurrence, TypeNote AEleve, TypeNote AClasseMoyenne,
                  uint32_t AGroupe = 1001, uint32_t ANiveau = 1001) {
  return AIdent + ">" + APere + ":2025:1001," + std::to_string(AGroupe) + "," + std::to_string(AMatiere) + "," +
         std::to_string(AProfesseur) + "," + std::to_string(AClasse) + "," + std::to_string(ANiveau) + ":" +
         std::to_string(AOccurrence) + ":" + Mot(AEleve) + "/" + Mot(AClasseMoyenne);
}

TEST_F(HistoriqueServeurSimule, UnResultatPuisLeMemeEncore) {
  ASSERT_TRUE(Enregistrer(Resultat(Alice, Algebre, Durand, C6A, Note(12), Note(10))));
  // One parent row that is its own parent, made current here.
  EXPECT_EQ(Lignes(), Ligne("1*", "1", Algebre, Durand, C6A, 1, Note(12), Note(10)));
  EXPECT_EQ(FBase->XiHistorique()->NbArticles(), 1u);

  ASSERT_TRUE(Enregistrer(Resultat(Alice, Algebre, Durand, C6A, Note(15), Note(11))));
  EXPECT_EQ(Lignes(), Ligne("1*", "1", Algebre, Durand, C6A, 2, Note(13, 50), Note(10, 50)));
}

TEST_F(HistoriqueServeurSimule, UnAutreProfesseurPuisUneTroisiemeClasse) {
  ASSERT_TRUE(Enregistrer(Resultat(Alice, Algebre, Durand, C6A, Note(12), Note(10))));
  ASSERT_TRUE(Enregistrer(Resultat(Alice, Algebre, Martin, C6A, Note(16), Note(12))));
  // A new parent with the teacher at 0 over the old row and the new result.
  EXPECT_EQ(Lignes(), Ligne("1", "2", Algebre, Durand, C6A, 1, Note(12), Note(10)) + " " +
                          Ligne("2*", "2", Algebre, 0, C6A, 2, Note(14), Note(11)) + " " +
                          Ligne("3", "2", Algebre, Martin, C6A, 1, Note(16), Note(12)));

  // 6B, of the same level: one more child; the parent's class cleared, its
  // averages weighing the two merged results 2 to 1.
  ASSERT_TRUE(Enregistrer(Resultat(Alice, Algebre, Durand, C6B, Note(9), Note(8))));
  EXPECT_EQ(Lignes(), Ligne("1", "2", Algebre, Durand, C6A, 1, Note(12), Note(10)) + " " +
                          Ligne("2*", "2", Algebre, 0, 0, 3, Note(12, 33), Note(10)) + " " +
                          Ligne("3", "2", Algebre, Martin, C6A, 1, Note(16), Note(12)) + " " +
                          Ligne("4", "2", Algebre, Durand, C6B, 1, Note(9), Note(8)));

  // The same child again merges into it; another subject of the group
  // clears the parent's subject.
  ASSERT_TRUE(Enregistrer(Resultat(Alice, Algebre, Durand, C6B, Note(11), Note(8))));
  ASSERT_TRUE(Enregistrer(Resultat(Alice, Geometrie, Durand, C6B, Note(10), Note(9))));
  const std::string lignes = Lignes();
  EXPECT_NE(lignes.find(Ligne("4", "2", Algebre, Durand, C6B, 2, Note(10), Note(8))), std::string::npos) << lignes;
  EXPECT_NE(lignes.find(Ligne("5", "2", Geometrie, Durand, C6B, 1, Note(10), Note(9))), std::string::npos) << lignes;
  EXPECT_NE(lignes.find(">2:2025:1001,1001,0,0,0,1001:5:"), std::string::npos) << lignes;
}

TEST_F(HistoriqueServeurSimule, UnCodeSpecialNAjouteRienAUneLigneExistante) {
  // The line does not exist: the row is made with the code.
  ASSERT_TRUE(Enregistrer(Resultat(Alice, Francais, Martin, C6A, cNoteAbsent, Note(11))));
  const std::string avant = Lignes();
  EXPECT_EQ(avant, Ligne("1*", "1", Francais, Martin, C6A, 1, cNoteAbsent, Note(11), 1002));
  for (TypeNote code : {cNoteAbsent, cNoteDispense, cNoteNonNote, cNoteNonNotee, cNoteIndefinie}) {
    EXPECT_TRUE(Enregistrer(Resultat(Alice, Francais, Durand, C6A, code, Note(11))));
    EXPECT_EQ(Lignes(), avant);
  }
}

TEST_F(HistoriqueServeurSimule, SuppressionDesPeresAvecLeursEnfants) {
  ASSERT_TRUE(Enregistrer(Resultat(Alice, Algebre, Durand, C6A, Note(12), Note(10))));
  ASSERT_TRUE(Enregistrer(Resultat(Alice, Algebre, Martin, C6A, Note(16), Note(12))));
  ASSERT_TRUE(Enregistrer(Resultat(Bruno, Francais, Martin, C5A, Note(8), Note(9))));
  TCardinalDynArray peres;
  FBase->XiHistorique()->NumerosHistoriquesDAnnee(2025, false, peres);
  ASSERT_EQ(peres.Length(), 2);
  // Last position -1: no call at all.
  EXPECT_TRUE(TraitementsTrv_Historique::SupprimerTableau(peres, -1));
  EXPECT_EQ(FBase->XiHistorique()->NbArticles(), 4u);
  // Only the first of the array.
  EXPECT_TRUE(TraitementsTrv_Historique::SupprimerTableau(peres, 0));
  EXPECT_EQ(FBase->XiHistorique()->NbArticles(), 1u);
  EXPECT_EQ(Lignes(), "4*>4:2025:1002,1002,1003,1002,1003,1002:1:" + Mot(Note(8)) + "/" + Mot(Note(9)));
}

TEST_F(HistoriqueServeurSimule, UnPereQueNulleLigneNePorteEstRefuse) {
  ASSERT_TRUE(Enregistrer(Resultat(Alice, Algebre, Durand, C6A, Note(12), Note(10))));
  ASSERT_TRUE(Enregistrer(Resultat(Bruno, Francais, Martin, C5A, Note(8), Note(9))));
  const std::string avant = Lignes();
  const uint32_t bruno = FBase->XiHistorique()->GetNumeroDIdent(2);
  ASSERT_NE(bruno, 0u);
  // The ident goes as it is: 1 is Alice's row there, whatever its number
  // here; 999 is no row's.
  EXPECT_FALSE(TraitementsTrv_Historique::ModifierIdentPere(bruno, 999));
  EXPECT_EQ(FConnexion.Serveur.AttendreLigne("SERVICE IServiceHistorique.ModifierIdentPere"),
            "SERVICE IServiceHistorique.ModifierIdentPere 2");
  EXPECT_EQ(Lignes(), avant);
  ASSERT_TRUE(TraitementsTrv_Historique::ModifierIdentPere(bruno, 1));
  EXPECT_NE(Lignes().find(" 2>1:2025:1002,"), std::string::npos);
}

TEST_F(HistoriqueServeurSimule, UnRefusDonneFauxSansChangement) {
  ASSERT_TRUE(Enregistrer(Resultat(Alice, Algebre, Durand, C6A, Note(12), Note(10))));
  const std::string avant = Lignes();
  ASSERT_EQ(FConnexion.Serveur.Commande("refuser 1"), "OK");
  EXPECT_FALSE(Enregistrer(Resultat(Alice, Algebre, Durand, C6A, Note(14), Note(10))));
  EXPECT_FALSE(Enregistrer(Resultat(Bruno, Algebre, Durand, C6A, Note(14), Note(10))));
  // The server wrote both refusals down.
  for (int i = 0; i < 2; ++i)
    EXPECT_EQ(FConnexion.Serveur.AttendreLigne("ERREUR ordre"), "ERREUR ordre Droits insuffisants");
  ASSERT_EQ(FConnexion.Serveur.Commande("refuser 0"), "OK");
  EXPECT_EQ(Lignes(), avant);
}

}  // namespace HistoriqueServeurSimuleTest
