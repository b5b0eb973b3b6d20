#include "verification/DeclarationsVerification.h"

#include <gtest/gtest.h>

#include <memory>

#include "verification/CorrecteurArticle.h"
#include "verification/VerificateurTable.h"
#include "verification/VerificationUnitaire.h"
#include "verification/tests/BaseVerificationEssai.h"

namespace DeclarationsVerificationTest {

namespace {

void DeclarerNoms() {
  TRegistreVerification::DeclarerCorrecteur(u"TCorrecteurEssaiDeclarations", [](const Chaine& AChamp) {
    return IPtr<ICorrecteurArticle>(new TCorrecteurSuppression(AChamp));
  });
  TRegistreVerification::DeclarerVerification(u"TVerificateurEssaiDeclarations",
                                              [](const TDeclarationVerification&) { return new TVerificationArticle(); });
  TRegistreVerification::DeclarerForme(u"forme-essai-declarations",
                                       [](const TDeclarationVerification&) { return new TVerificationTable(); });
  TRegistreVerification::DeclarerSourceValeur(u"SourceEssaiDeclarations",
                                              [](TBaseXi*, const Chaine&) { return 5u; });
}

// The message of the declarations' refusal; empty when they pass.
std::string Refus(const char16_t* ATexte) {
  DeclarerNoms();
  const std::unique_ptr<TBaseVerificationEssai> base(TBaseVerificationEssai::Nouvelle());
  try {
    TDeclarationsVerification::Lire(ATexte)->Valider(base.get());
  } catch (const EExceptionDeclarationVerification& e) {
    return Utf8V(e.Message());
  }
  return std::string();
}

}  // namespace

// Every form a declaration of the school tables takes, as read.
TEST(DeclarationsVerification, LectureDesFormes) {
  const std::unique_ptr<TDeclarationsVerification> declarations = TDeclarationsVerification::Lire(
      u"# en-tête\n"
      u"verificateur TVerificateurEleveV   # les élèves\n"
      u"  table TXiEleveV\n"
      u"  couche CP\n"
      u"  ordre 2\n"
      u"  supprimer NumeroClasse\n"
      u"  zero Scolarite.NumeroRegime, NumeroClasse\n"
      u"  valeur NumeroClasse = 4294967280\n"
      u"  valeur Scolarite.NumeroRegime = ArticleInitial TXiRegimeV\n"
      u"  propre NumeroClasse = TCorrecteurEssai\n"
      u"  article TVerificateurNomDeEleveV forme cle-unique champ=Nom texte=\"Nom en double\"\n"
      u"  table-entiere TVerificateurExistence\n"
      u"\n"
      u"completer TXiNoteV\n"
      u"  couche Trv\n"
      u"  article TVerificateurValeurDeNoteV\n");
  ASSERT_EQ(declarations->Verificateurs().size(), 2u);
  const TDeclarationVerificateur& eleves = declarations->Verificateurs()[0];
  EXPECT_EQ(Utf8V(eleves.Nom), "TVerificateurEleveV");
  EXPECT_EQ(Utf8V(eleves.Table), "TXiEleveV");
  EXPECT_EQ(eleves.Ligne, 2);
  EXPECT_EQ(eleves.Couche, TypeCoucheVerification::CP);
  EXPECT_EQ(eleves.Ordre, 2);
  ASSERT_EQ(eleves.Correcteurs.size(), 6u);
  EXPECT_EQ(eleves.Correcteurs[0].Action, TypeActionCorrecteur::Suppression);
  EXPECT_EQ(Utf8V(eleves.Correcteurs[1].Champ), "Scolarite.NumeroRegime");
  EXPECT_EQ(eleves.Correcteurs[2].Action, TypeActionCorrecteur::Zero);
  EXPECT_EQ(eleves.Correcteurs[2].Ligne, 7);
  EXPECT_EQ(eleves.Correcteurs[3].Valeur, 4294967280u);
  EXPECT_EQ(Utf8V(eleves.Correcteurs[4].Source), "ArticleInitial");
  EXPECT_EQ(Utf8V(eleves.Correcteurs[4].Argument), "TXiRegimeV");
  EXPECT_EQ(eleves.Correcteurs[5].Action, TypeActionCorrecteur::Propre);
  EXPECT_EQ(Utf8V(eleves.Correcteurs[5].Classe), "TCorrecteurEssai");
  ASSERT_EQ(eleves.Verifications.size(), 2u);
  EXPECT_EQ(Utf8V(eleves.Verifications[0].Forme), "cle-unique");
  EXPECT_EQ(Utf8V(eleves.Verifications[0].Parametres.at(u"texte")), "Nom en double");
  EXPECT_EQ(Utf8V(eleves.Verifications[0].Parametres.at(u"champ")), "Nom");
  EXPECT_FALSE(eleves.Verifications[0].DeTable);
  EXPECT_TRUE(eleves.Verifications[1].DeTable);
  const TDeclarationVerificateur& notes = declarations->Verificateurs()[1];
  EXPECT_TRUE(notes.Completion);
  EXPECT_EQ(Utf8V(notes.Table), "TXiNoteV");
  EXPECT_EQ(notes.Couche, TypeCoucheVerification::Trv);
}

// A bad declaration names its line; the names are checked against the base
// and the registries.
TEST(DeclarationsVerification, RefusNommantLaLigne) {
  const struct {
    const char16_t* texte;
    const char* refus;
  } cas[] = {
      {u"verificateur TVerificateurEleveV\n  table TXiEleveV\n  zero NumeroClasse, scolarite.numeroregime\n"
       u"  supprimer Rang\n  propre NumeroClasse = TCorrecteurEssaiDeclarations\n"
       u"  valeur Scolarite.NumeroRegime = SourceEssaiDeclarations\n"
       u"  article TVerificateurEssaiDeclarations\n  table-entiere X forme forme-essai-declarations\n",
       ""},
      {u"\n\nverificateur TVerificateurEleveV\n  table TXiInconnue\n",
       "Déclarations des vérificateurs, ligne 4 : table inconnue TXiInconnue"},
      {u"verificateur TVerificateurEleveV\n  table TXiEleveV\n  supprimer NumeroClasse, NumeroAbsent\n",
       "Déclarations des vérificateurs, ligne 3 : champ inconnu NumeroAbsent de la table TXiEleveV"},
      {u"verificateur TVerificateurEleveV\n  table TXiEleveV\n  propre NumeroClasse = TCorrecteurInconnu\n",
       "Déclarations des vérificateurs, ligne 3 : classe inconnue TCorrecteurInconnu"},
      {u"verificateur TVerificateurEleveV\n  table TXiEleveV\n  article TVerificateurInconnu\n",
       "Déclarations des vérificateurs, ligne 3 : classe inconnue TVerificateurInconnu"},
      {u"verificateur TVerificateurEleveV\n  table TXiEleveV\n  article X forme forme-inconnue\n",
       "Déclarations des vérificateurs, ligne 3 : classe inconnue forme-inconnue"},
      {u"verificateur TVerificateurEleveV\n  table TXiEleveV\n  valeur NumeroClasse = SourceInconnue\n",
       "Déclarations des vérificateurs, ligne 3 : source de valeur inconnue SourceInconnue"},
      {u"verificateur A\n  table TXiEleveV\nverificateur B\n  table TXiEleveV\n",
       "Déclarations des vérificateurs, ligne 3 : second vérificateur de la table TXiEleveV"},
      {u"verificateur A\n  tableau TXiEleveV\n", "Déclarations des vérificateurs, ligne 2 : mot inconnu \"tableau\""},
      {u"  table TXiEleveV\n", "Déclarations des vérificateurs, ligne 1 : \"table\" hors d'un vérificateur"},
      {u"verificateur A\n  couche Xyz\n", "Déclarations des vérificateurs, ligne 2 : couche inconnue \"Xyz\""},
      {u"verificateur A\nverificateur B\n", "Déclarations des vérificateurs, ligne 1 : vérificateur A sans table"},
      {u"verificateur A\n  table TXiEleveV\n  valeur NumeroClasse = 4294967296\n",
       "Déclarations des vérificateurs, ligne 3 : nombre invalide \"4294967296\""},
      {u"verificateur A\n  table TXiEleveV\n  valeur NumeroClasse 3\n",
       "Déclarations des vérificateurs, ligne 3 : valeur attendue après \"valeur\""},
      {u"verificateur A\n  table TXiEleveV\n  article X sans-egal\n",
       "Déclarations des vérificateurs, ligne 3 : paramètre invalide \"sans-egal\""},
      {u"completer TXiAbsente\n  article TVerificateurEssaiDeclarations\n",
       "Déclarations des vérificateurs, ligne 1 : table inconnue TXiAbsente"},
  };
  for (const auto& c : cas) EXPECT_EQ(Refus(c.texte), c.refus) << Utf8V(c.texte);
}

// A table is named by its class or one of its ancestors: the verifier is
// keyed by the class of the base's table.
TEST(DeclarationsVerification, TableParClasseOuAncetre) {
  const std::unique_ptr<TBaseVerificationEssai> base(TBaseVerificationEssai::Nouvelle());
  EXPECT_EQ(TDeclarationsVerification::TableDeClasse(base.get(), u"TXiNoteV"), base->Notes);
  EXPECT_EQ(TDeclarationsVerification::TableDeClasse(base.get(), u"TXiClientServeur_"), base->Classes);
  EXPECT_EQ(TDeclarationsVerification::TableDeClasse(base.get(), u"TXiAbsente"), nullptr);
  // The tables of a set of declarations answer as the search, indexed (for
  // many searches) or not (for a few): for a name shared by several tables'
  // ancestors, the first table in the base's order; for every other name.
  for (const size_t recherches : {size_t{100}, size_t{1}}) {
    const TTablesDeClasse tables(base.get(), recherches);
    EXPECT_EQ(tables.Table(u"TXiNoteV"), base->Notes);
    EXPECT_EQ(tables.Table(u"TXiClientServeur_"), base->Classes);
    EXPECT_EQ(tables.Table(u"TXiAbsente"), nullptr);
    EXPECT_EQ(tables.Table(u""), nullptr);
    EXPECT_EQ(tables.Table(Chaine(u"TXiNoteV\0", 9)), nullptr);
    EXPECT_EQ(tables.Table(u"TXiNote"), nullptr);
    for (int32_t i = 0; i < base->NbTables(); ++i)
      for (TClass classe = base->GetTableParRang(i)->ClassType(); classe != nullptr; classe = classe->Parent)
        EXPECT_EQ(tables.Table(classe->Nom), TDeclarationsVerification::TableDeClasse(base.get(), classe->Nom))
            << Utf8V(classe->Nom);
  }
  EXPECT_EQ(TDeclarationsVerification::TableDeClasse(base.get(), Chaine(u"TXiNoteV\0", 9)), nullptr);
  EXPECT_EQ(TDeclarationsVerification::TableDeClasse(base.get(), u"TXiNote"), nullptr);
  EXPECT_EQ(TDeclarationsVerification::TableDeClasse(base.get(), u""), nullptr);
}

// The layers' verifiers come in their rank's order, then the text's.
TEST(DeclarationsVerification, OrdreDesCouches) {
  const std::unique_ptr<TDeclarationsVerification> declarations = TDeclarationsVerification::Lire(
      u"verificateur C\n table TXiNoteV\n couche Trv\n ordre 3\n"
      u"verificateur A\n table TXiEleveV\n couche Trv\n ordre 1\n"
      u"verificateur B\n table TXiClasseV\n couche Trv\n ordre 1\n"
      u"verificateur D\n table TXiRegimeV\n couche CP\n");
  const auto trv = declarations->DeLaCouche(TypeCoucheVerification::Trv, false);
  ASSERT_EQ(trv.size(), 3u);
  EXPECT_EQ(Utf8V(trv[0]->Nom), "A");
  EXPECT_EQ(Utf8V(trv[1]->Nom), "B");
  EXPECT_EQ(Utf8V(trv[2]->Nom), "C");
  EXPECT_EQ(declarations->DeLaCouche(TypeCoucheVerification::CP, false).size(), 1u);
  EXPECT_TRUE(declarations->DeLaCouche(TypeCoucheVerification::CP, true).empty());
}

}  // namespace DeclarationsVerificationTest
