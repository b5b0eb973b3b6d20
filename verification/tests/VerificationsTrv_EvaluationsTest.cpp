// The check of the acquisition levels of the competence evaluations, one
// shape declared for six tables, over the generated school base read anew
// for each case with the product's local services: a row whose level is
// not active for its table's kind is reported under 13 with its table's
// text, the level gets the kind, then 12 finds nothing.
#include "verification/VerificationsTrv_Evaluations.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "base/BaseXiVlm.h"
#include "foundation/InfosChamps.h"
#include "platform/Texte.h"
#include "tables/marks/TableTrv_InfosBrevetEleve.h"
#include "tables/marks/TableTrv_NiveauDAcquisition.h"
#include "tables/marks/TableTrv_RelationEleveCompetence.h"
#include "tables/marks/TableTrv_RelationEleveElementPilier.h"
#include "tables/marks/TableTrv_RelationElevePilierDeCompetence.h"
#include "tables/marks/TableTrv_RelationEleveSousItem.h"
#include "tables/marks/TableTrv_RelationEvaluationEleve.h"
#include "foundation/Erreur.h"
#include "verification/DeclarationsVerification.h"
#include "verification/FabriqueVerificateurBaseVlm.h"
#include "verification/OptionsVerification.h"
#include "verification/ReferencesTrv.h"
#include "verification/VerificateurBase.h"
#include "verification/VerificationsTrv_MatieresMEF.h"
#include "verification/tests/BaseScolaireVerifieeEssai.h"
#include "verification/tests/BaseVerificationEssai.h"

namespace VerificationsTrv_EvaluationsTest {

namespace {

using BaseScolaireVerifieeEssai::TBaseScolaireVerifiee;
using BaseScolaireVerifieeEssai::TVerificationEnCours;

using BaseScolaireVerifieeEssai::cCorrection;
using BaseScolaireVerifieeEssai::cDetection;

void TexteArbreEvaluations(const IPtr<IResultat>& AResultat, std::string& ATexte) {
  if (!ATexte.empty()) ATexte += "\r\n";
  ATexte += VersUtf8(AResultat->GetMessage());
  const IResultats fils = AResultat->GetResultats();
  for (int32_t i = 0; i < fils.Length(); ++i) TexteArbreEvaluations(fils[i], ATexte);
}

// The program's section of ATable, which declares the table's check of the
// level, run over ABase as the base verifier runs it; the error tree's
// messages joined by CR LF.
std::string VerifierTable(TBaseXiVlm& ABase, const Chaine& ATable, TypeOptionsVerification AOptions) {
  EnregistrerReferencesTrv();
  EnregistrerVerificationsMatieresMEF();
  const std::string programme = VersUtf8(TexteDeclarationsVerificateursBase());
  const std::string tete = "verificateur ";
  const size_t table = programme.find("\n  table " + VersUtf8(ATable) + "\n");
  EXPECT_NE(table, std::string::npos);
  const size_t debut = programme.rfind("\n" + tete, table) + 1;
  const size_t fin = programme.find("\n\n", table);
  const std::string section = programme.substr(debut, fin == std::string::npos ? std::string::npos : fin - debut + 1);
  const std::unique_ptr<TDeclarationsVerification> declarations = TDeclarationsVerification::Lire(DepuisUtf8(section));
  declarations->Valider(&ABase);
  EXPECT_EQ(declarations->Verificateurs().size(), 1u);
  EXPECT_EQ(declarations->Verificateurs()[0].Verifications.size(), 1u);
  const std::unique_ptr<TVerificateurBase> verificateur(
      TVerificateurBase::Creer<TVerificateurBaseVlm>(&ABase, 1U << OV_AvecMessage, declarations.get()));
  IPtr<IErreur> erreur;
  verificateur->Verifier(CreerOptionsVerification(AOptions).get(), erreur);
  std::string texte;
  if (erreur) TexteArbreEvaluations(IPtr<IResultat>(erreur), texte);
  return texte;
}

TDynArray<uint32_t> Numeros(TXiClientServeur_& ATable) {
  TDynArray<uint32_t> numeros;
  ATable.GetNumerosArticles(numeros);
  return numeros;
}

// A level of the school, active for AActifPour only.
uint32_t Niveau(TBaseXiVlm& B, const Chaine& ALibelle, TypeChoixValidationCompetence AActifPour) {
  TXiNiveauDAcquisition& niveaux = *B.XiNiveauDAcquisition();
  TypeNiveauDAcquisition niveau;
  niveaux.InitialiserArticle(niveau);
  niveau.Libelle = ALibelle;
  niveau.Abreviation = ALibelle.substr(0, 3);
  niveau.Ordre = 100 + niveaux.NbArticles();
  niveau.ActifPour = AActifPour;
  return niveaux.Creer(niveau);
}

std::string Texte(const char* AModele, uint32_t ANiveau, uint32_t ALigne) {
  std::string texte = AModele;
  texte.replace(texte.find("%d"), 2, std::to_string(ANiveau));
  texte.replace(texte.find("%d"), 2, std::to_string(ALigne));
  return texte;
}

// The generated base gives each result a level active for its kind: a
// case starts from a clean table and sees its own fault alone.
void AttendrePropre(TBaseXiVlm& B, const Chaine& ATable) { ASSERT_EQ(VerifierTable(B, ATable, cDetection), ""); }

TXiClientServeur_* Table(TBaseXiVlm& B, const Chaine& AClasse) { return TDeclarationsVerification::TableDeClasse(&B, AClasse); }

}  // namespace

// Each table's row is given a level that lacks the table's kind: reported
// with the table's text (level, row), the kind ticked in the level (what it
// had is kept), then clean.
TEST(Evaluations, NiveauNonActifParTable) {
  struct TCas {
    const char16_t* Table;
    const char* Verificateur;
    const char16_t* Champ;
    TypeGenreValidationCompetence Genre;
    const char* Message;
  };
  const TCas cas[] = {
      {u"TXiInfosBrevetEleve", "TVerificateurInfosBrevetEleve", u"NumeroNiveauDAcquisitionSocle", tGVC_Competence,
       "NiveauDAcquisition (%d) non actif pour une compétence (InfosBrevetEleve = %d)"},
      {u"TXiRelationElevePilierDeCompetence", "TVerificateurRelationElevePilierDeCompetence", u"NumeroNiveauDAcquisition",
       tGVC_Competence, "NiveauDAcquisition (%d) non actif pour une compétence (RelationElevePilierDeCompetence = %d)"},
      {u"TXiRelationEleveElementPilier", "TVerificateurRelationEleveElementPilier", u"NumeroNiveauDAcquisition",
       tGVC_Item, "NiveauDAcquisition (%d) non actif pour un item (RelationEleveElementPilier = %d)"},
      {u"TXiRelationEleveCompetence", "TVerificateurRelationEleveCompetence", u"NumeroNiveauDAcquisition", tGVC_Item,
       "NiveauDAcquisition (%d) non actif pour un item (RelationEleveCompetence = %d)"},
      {u"TXiRelationEleveSousItem", "TVerificateurRelationEleveSousItem", u"NumeroNiveauDAcquisition", tGVC_Item,
       "NiveauDAcquisition (%d) non actif pour un item (RelationEleveSousItem = %d)"},
      {u"TXiRelationEvaluationEleve", "TVerificateurRelationEvaluationEleve", u"NumeroNiveauDAcquisition",
       tGVC_Evaluation, "NiveauDAcquisition (%d) non actif pour une évaluation (RelationEvaluationEleve = %d)"},
  };
  for (const TCas& c : cas) {
    SCOPED_TRACE(c.Verificateur);
    TBaseScolaireVerifiee V;
    TBaseXiVlm& B = V.Base();
    TXiClientServeur_* table = Table(B, c.Table);
    ASSERT_NE(table, nullptr);
    AttendrePropre(B, c.Table);
    const TDynArray<uint32_t> lignes = Numeros(*table);
    ASSERT_GT(lignes.Length(), 0);
    // Every kind but the table's.
    TypeChoixValidationCompetence autres{tGVC_Evaluation, tGVC_Item, tGVC_Competence};
    autres.Exclure(c.Genre);
    const uint32_t niveau = Niveau(B, u"Niveau de l'essai", autres);
    ASSERT_NE(niveau, 0u);
    InjecterValeur(table, lignes[0], c.Champ, niveau);

    EXPECT_EQ(VerifierTable(B, c.Table, cCorrection),
              std::string("DETECTION PROBLEMES VERIFICATIONS METIERS (") + c.Verificateur + ")\r\n" +
                  Texte(c.Message, niveau, lignes[0]));
    EXPECT_EQ(VerifierTable(B, c.Table, cDetection), "");
    EXPECT_TRUE(table->ArticleExiste(lignes[0]));
    EXPECT_TRUE((B.XiNiveauDAcquisition()->GetActifPour(niveau) == TypeChoixValidationCompetence{tGVC_Evaluation, tGVC_Item, tGVC_Competence}));
  }
}

// A sub-item evaluation whose level is active for competences only: the
// first row is reported, the level gets tGVC_Item and keeps
// tGVC_Competence, the other rows of that level pass without a word; a row
// without level passes.
TEST(Evaluations, UneCorrectionPourToutesLesLignesDuNiveau) {
  TBaseScolaireVerifiee V;
  TBaseXiVlm& B = V.Base();
  AttendrePropre(B, u"TXiRelationEleveSousItem");
  TXiRelationEleveSousItem& lignes = *B.XiRelationEleveSousItem();
  const TDynArray<uint32_t> numeros = Numeros(lignes);
  ASSERT_GT(numeros.Length(), 2);
  const uint32_t niveau = Niveau(B, u"Compétences seules", TypeChoixValidationCompetence{tGVC_Competence});
  ASSERT_NE(niveau, 0u);
  InjecterValeur(&lignes, numeros[0], u"NumeroNiveauDAcquisition", niveau);
  InjecterValeur(&lignes, numeros[1], u"NumeroNiveauDAcquisition", niveau);
  InjecterValeur(&lignes, numeros[2], u"NumeroNiveauDAcquisition", 0);

  EXPECT_EQ(VerifierTable(B, u"TXiRelationEleveSousItem", cCorrection),
            "DETECTION PROBLEMES VERIFICATIONS METIERS (TVerificateurRelationEleveSousItem)\r\n" +
                Texte("NiveauDAcquisition (%d) non actif pour un item (RelationEleveSousItem = %d)", niveau, numeros[0]));
  EXPECT_EQ(VerifierTable(B, u"TXiRelationEleveSousItem", cDetection), "");
  EXPECT_TRUE((B.XiNiveauDAcquisition()->GetActifPour(niveau) == TypeChoixValidationCompetence{tGVC_Item, tGVC_Competence}));
  TypeRelationEleveSousItem ligne;
  ASSERT_TRUE(lignes.TryLireArticle(numeros[1], ligne));
  EXPECT_EQ(ligne.NumeroNiveauDAcquisition, niveau);
}

// A built-in level that may not be changed: the refusal is the account,
// the verification goes on, the row and the level stay as they are and the
// fault is still there.
TEST(Evaluations, NiveauNonModifiableRefuse) {
  TBaseScolaireVerifiee V;
  TBaseXiVlm& B = V.Base();
  AttendrePropre(B, u"TXiRelationEleveSousItem");
  TXiRelationEleveSousItem& lignes = *B.XiRelationEleveSousItem();
  const TDynArray<uint32_t> numeros = Numeros(lignes);
  ASSERT_GT(numeros.Length(), 0);
  const uint32_t nonEvalue = B.XiNiveauDAcquisition()->NumeroNiveauDOrigine(OCNDA_NonEvalue);
  ASSERT_NE(nonEvalue, 0u);
  ASSERT_FALSE(B.XiNiveauDAcquisition()->EstActifPourItem(nonEvalue));
  ASSERT_FALSE(B.XiNiveauDAcquisition()->EstModifiable(nonEvalue));
  const TypeChoixValidationCompetence avant = B.XiNiveauDAcquisition()->GetActifPour(nonEvalue);
  InjecterValeur(&lignes, numeros[0], u"NumeroNiveauDAcquisition", nonEvalue);
  const std::string faute =
      "DETECTION PROBLEMES VERIFICATIONS METIERS (TVerificateurRelationEleveSousItem)\r\n" +
      Texte("NiveauDAcquisition (%d) non actif pour un item (RelationEleveSousItem = %d)", nonEvalue, numeros[0]);

  const std::string rapport = VerifierTable(B, u"TXiRelationEleveSousItem", cCorrection);
  EXPECT_EQ(rapport.rfind(faute + "\r\nModification article impossible (", 0), 0u) << rapport;
  EXPECT_EQ(VerifierTable(B, u"TXiRelationEleveSousItem", cDetection), faute);
  EXPECT_TRUE(lignes.ArticleExiste(numeros[0]));
  EXPECT_TRUE(B.XiNiveauDAcquisition()->GetActifPour(nonEvalue) == avant);
}

// A declaration of the shape that cannot be used stops the start with its
// line: unknown or missing parameter, unknown kind, a text without its two
// numbers or with another directive, a field that is not a Cardinal of the
// table, another table than the verifier's.
TEST(Evaluations, DeclarationsRefusees) {
  EnregistrerVerificationsMatieresMEF();
  const TRegistreVerification::TFabriqueVerification* fabrique = TRegistreVerification::Forme(u"NiveauDAcquisitionActif");
  ASSERT_NE(fabrique, nullptr);
  TBaseScolaireVerifiee V;
  TXiClientServeur_* table = Table(V.Base(), u"TXiRelationEleveSousItem");
  ASSERT_NE(table, nullptr);
  struct TCas {
    const char* Nom;
    TParametresVerification Parametres;
    const char* Motif;  // expected in the message
  };
  const Chaine texte = u"NiveauDAcquisition (%d) non actif pour un item (RelationEleveSousItem = %d)";
  const TCas cas[] = {
      {"paramètre inconnu",
       {{u"table", u"TXiRelationEleveSousItem"}, {u"champ", u"NumeroNiveauDAcquisition"}, {u"genre", u"tGVC_Item"},
        {u"texte", texte}, {u"autre", u"1"}},
       "paramètre autre inconnu"},
      {"champ manquant", {{u"table", u"TXiRelationEleveSousItem"}, {u"genre", u"tGVC_Item"}, {u"texte", texte}},
       "paramètre champ manquant"},
      {"genre inconnu",
       {{u"table", u"TXiRelationEleveSousItem"}, {u"champ", u"NumeroNiveauDAcquisition"}, {u"genre", u"tGVC_Autre"},
        {u"texte", texte}},
       "valeur \"tGVC_Autre\" invalide pour genre"},
      {"un seul numéro",
       {{u"table", u"TXiRelationEleveSousItem"}, {u"champ", u"NumeroNiveauDAcquisition"}, {u"genre", u"tGVC_Item"},
        {u"texte", u"Niveau %d"}},
       "invalide pour texte"},
      {"une autre directive",
       {{u"table", u"TXiRelationEleveSousItem"}, {u"champ", u"NumeroNiveauDAcquisition"}, {u"genre", u"tGVC_Item"},
        {u"texte", u"Niveau %d de %s (%d)"}},
       "invalide pour texte"},
      {"champ texte", {{u"table", u"TXiRelationEleveSousItem"}, {u"champ", u"Date"}, {u"genre", u"tGVC_Item"}, {u"texte", texte}},
       "\"Date\" n'est pas un champ Cardinal de la table TXiRelationEleveSousItem"},
      {"autre table",
       {{u"table", u"TXiInfosBrevetEleve"}, {u"champ", u"NumeroNiveauDAcquisition"}, {u"genre", u"tGVC_Item"},
        {u"texte", texte}},
       "déclarée pour TXiInfosBrevetEleve dans le vérificateur de TXiRelationEleveSousItem"},
  };
  for (const TCas& c : cas) {
    SCOPED_TRACE(c.Nom);
    TDeclarationVerification declaration;
    declaration.Ligne = 7;
    declaration.Classe = u"TVerificateurEssai";
    declaration.Forme = u"NiveauDAcquisitionActif";
    declaration.Parametres = c.Parametres;
    std::string message;
    try {
      std::unique_ptr<TVerificationUnitaire> verification((*fabrique)(declaration));
      verification->Init(&V.Base(), table);
    } catch (const EExceptionDeclarationVerification& e) {
      message = VersUtf8(e.Message());
    }
    EXPECT_EQ(message.rfind("Déclarations des vérificateurs, ligne 7 : forme NiveauDAcquisitionActif : ", 0), 0u)
        << message;
    EXPECT_NE(message.find(c.Motif), std::string::npos) << message;
  }
}

// The generated base: every result names a level active for its kind, so
// the program's declared checks of the six tables find nothing under 12,
// 13 has nothing to correct, and the scale keeps the kinds it ships with.
TEST(Evaluations, BaseGenereePropre) {
  TVerificationEnCours declares;
  TBaseXiVlm& B = declares.Base();
  const char16_t* const tables[] = {u"TXiInfosBrevetEleve",           u"TXiRelationElevePilierDeCompetence",
                                    u"TXiRelationEleveElementPilier", u"TXiRelationEleveCompetence",
                                    u"TXiRelationEleveSousItem",      u"TXiRelationEvaluationEleve"};
  for (const char16_t* table : tables) {
    SCOPED_TRACE(VersUtf8(table));
    EXPECT_EQ(declares.Metier(table, cDetection), "");
    EXPECT_EQ(declares.References(table, cDetection), "");
    EXPECT_EQ(VerifierTable(B, table, cCorrection), "");
  }
  TXiNiveauDAcquisition& niveaux = *B.XiNiveauDAcquisition();
  for (const TypeDefinitionNiveauDAcquisition& definition : NiveauxDAcquisitionPredefinis) {
    const uint32_t niveau = niveaux.NumeroNiveauDOrigine(definition.Origine);
    SCOPED_TRACE(niveau);
    ASSERT_NE(niveau, 0u);
    EXPECT_TRUE(niveaux.GetActifPour(niveau) == definition.ActifPour);
  }
}

// The pupils' pillar, competence and sub-item results as the program's
// whole declared verifier checks them: a built-in level active for
// evaluations only, given to a result, is reported under 13 with the
// table's text, the level gets the kind, then 12 finds nothing.
TEST(Evaluations, ResultatsDesElevesDansLeProgrammeDeclare) {
  struct TCas {
    const char16_t* Table;
    const char* Verificateur;
    TypeGenreValidationCompetence Genre;
    const char* Message;
  };
  const TCas cas[] = {
      {u"TXiRelationElevePilierDeCompetence", "TVerificateurRelationElevePilierDeCompetence", tGVC_Competence,
       "NiveauDAcquisition (%d) non actif pour une compétence (RelationElevePilierDeCompetence = %d)"},
      {u"TXiRelationEleveCompetence", "TVerificateurRelationEleveCompetence", tGVC_Item,
       "NiveauDAcquisition (%d) non actif pour un item (RelationEleveCompetence = %d)"},
      {u"TXiRelationEleveSousItem", "TVerificateurRelationEleveSousItem", tGVC_Item,
       "NiveauDAcquisition (%d) non actif pour un item (RelationEleveSousItem = %d)"},
  };
  for (const TCas& c : cas) {
    SCOPED_TRACE(c.Verificateur);
    TVerificationEnCours declares;
    TBaseXiVlm& B = declares.Base();
    TXiClientServeur_* table = Table(B, c.Table);
    ASSERT_NE(table, nullptr);
    const TDynArray<uint32_t> lignes = Numeros(*table);
    ASSERT_GT(lignes.Length(), 0);
    const uint32_t niveau = B.XiNiveauDAcquisition()->NumeroNiveauDOrigine(OCNDA_EnCoursAcquisition);
    ASSERT_NE(niveau, 0u);
    ASSERT_TRUE(B.XiNiveauDAcquisition()->EstModifiable(niveau));
    ASSERT_TRUE((B.XiNiveauDAcquisition()->GetActifPour(niveau) == TypeChoixValidationCompetence{tGVC_Evaluation}));
    InjecterValeur(table, lignes[0], u"NumeroNiveauDAcquisition", niveau);

    EXPECT_EQ(declares.Metier(c.Table, cCorrection), Texte(c.Message, niveau, lignes[0]));
    EXPECT_EQ(declares.Metier(c.Table, cDetection), "");
    EXPECT_TRUE(
        (B.XiNiveauDAcquisition()->GetActifPour(niveau) == TypeChoixValidationCompetence{tGVC_Evaluation, c.Genre}));
    EXPECT_TRUE(table->ArticleExiste(lignes[0]));
  }
}

}  // namespace VerificationsTrv_EvaluationsTest
