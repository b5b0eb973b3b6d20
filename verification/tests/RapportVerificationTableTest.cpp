// A table's report knows which article each of its lines speaks of: the
// heading, an article's lines (its number and its ident, read when they
// were begun, even when the article then goes), the whole table's; the
// message stays the text the verification writes.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "verification/OptionsVerification.h"
#include "verification/RapportVerificationTable.h"
#include "verification/VerificateurTable.h"
#include "verification/VerificationUnitaire.h"
#include "verification/tests/BaseVerificationEssai.h"

namespace RapportVerificationTableTest {

namespace {

// "<numéro>/<ident>|<texte>", "entête|<texte>" for the heading.
std::vector<std::string> Decrire(const IPtr<IErreur>& AErreur) {
  std::vector<std::string> lignes;
  const auto* rapport = dynamic_cast<const TErreurRapportTable*>(AErreur.get());
  if (rapport == nullptr) return {"pas un rapport de table"};
  for (const TLigneRapportTable& ligne : rapport->Lignes())
    lignes.push_back(
        (ligne.Entete ? std::string("entête") : std::to_string(ligne.Numero) + "/" + std::to_string(ligne.Ident)) +
        "|" + Utf8V(ligne.Texte));
  return lignes;
}

// A business check that reports every pupil named "Faux", and repairs by
// deleting it.
class TVerificationFaux : public TVerificationArticleTrvCorrectionSuppression {
 public:
  void Tester(uint32_t ANumeroArticle, IOptionsVerification*, IPtr<IErreur>& AErreur) override {
    TypeEleveV eleve;
    static_cast<TXiEleveV*>(FXiObj)->LireArticle(ANumeroArticle, eleve);
    if (eleve.Nom == u"Faux") AErreur = ErreurVerification(u"Élève faux");
  }
};

// A table-level check that always finds the table wrong.
class TVerificationTableFausse : public TVerificationTable {
 public:
  void Tester(IOptionsVerification*, IPtr<IErreur>& AErreur) override { AErreur = ErreurVerification(u"Table fausse"); }
};

}  // namespace

TEST(RapportVerificationTable, LignesDesPartiesDuRapport) {
  const std::unique_ptr<TBaseVerificationEssai> base(TBaseVerificationEssai::Nouvelle());
  const uint32_t classe = base->CreerClasse(u"6A");
  base->CreerEleve(u"Ana", classe);
  const uint32_t b = base->CreerEleve(u"Bob", classe);
  TRapportTable rapport(base->Eleves);
  EXPECT_FALSE(rapport.Erreur());
  rapport.Entete();
  rapport.AjouterLigne(u"---");
  rapport.AjouterLigne(u"TABLE TXiEleveV");
  rapport.Article(b);
  rapport.AjouterLigne(u"faute de Bob");
  // Lines appended to the text, as the checks chain their messages.
  rapport.Texte() += u"\r\ncompte de Bob";
  rapport.Table();
  rapport.Texte() += u"\r\n\r\nfaute de la table";
  const IPtr<IErreur> erreur = rapport.Erreur();
  ASSERT_TRUE(erreur);
  EXPECT_EQ(Utf8V(erreur->GetMessage()),
            "---\r\nTABLE TXiEleveV\r\nfaute de Bob\r\n\r\ncompte de Bob\r\n\r\nfaute de la table");
  const std::string bob = std::to_string(b) + "/" + std::to_string(base->Eleves->GetIdentDeNumero(b));
  EXPECT_EQ(Decrire(erreur),
            (std::vector<std::string>{"entête|---", "entête|TABLE TXiEleveV", bob + "|faute de Bob", bob + "|",
                                      bob + "|compte de Bob", "0/0|", "0/0|faute de la table"}));
  EXPECT_EQ(Utf8V(dynamic_cast<const TErreurRapportTable*>(erreur.get())->Table()), "TXiEleveV");
}

// Through the table verifier: the reference report's heading and article
// lines, the business report's article lines (with the ident of an article
// its correction deleted) and its table-level lines.
TEST(RapportVerificationTable, RapportsDuVerificateurDeTable) {
  const std::unique_ptr<TBaseVerificationEssai> base(TBaseVerificationEssai::Nouvelle());
  const uint32_t classe = base->CreerClasse(u"6A");
  base->CreerEleve(u"Ana", classe);
  const uint32_t faux = base->CreerEleve(u"Faux", classe);
  const uint32_t casse = base->CreerEleve(u"Cyd", classe);
  const uint32_t identFaux = base->Eleves->GetIdentDeNumero(faux);
  const uint32_t identCasse = base->Eleves->GetIdentDeNumero(casse);
  InjecterValeur(base->Eleves, casse, u"NumeroClasse", 99);
  TVerificateurTable verificateur(base.get(), false, base->Eleves, u"TVerificateurEleveV", nullptr);
  verificateur.AjouterVerificationArticle(new TVerificationFaux());
  verificateur.AjouterVerificationTable(new TVerificationTableFausse());
  const IPtr<IOptionsVerification> options = CreerOptionsVerification(13);

  IPtr<IErreur> references;
  verificateur.VerifierReferencements(options.get(), nullptr, references);
  const std::string c = std::to_string(casse) + "/" + std::to_string(identCasse);
  EXPECT_EQ(
      Decrire(references),
      (std::vector<std::string>{
          "entête|---------------------------", "entête|TABLE TXiEleveV", "entête|---------------------------",
          c + "|Article numéro " + std::to_string(casse) + " :  TXiEleveV : (null_ok) NumeroClasse -> TXiClasseV"}));

  IPtr<IErreur> metier;
  verificateur.VerifierSpecifiques(options.get(), nullptr, metier);
  EXPECT_FALSE(base->Eleves->ArticleExiste(faux));
  const std::string f = std::to_string(faux) + "/" + std::to_string(identFaux);
  const std::vector<std::string> lignes = Decrire(metier);
  ASSERT_GE(lignes.size(), 3u);
  EXPECT_EQ(lignes[0], f + "|Élève faux");
  EXPECT_EQ(lignes[1], f + "|Suppression article effectuée");
  EXPECT_EQ(lignes[2], "0/0|Table fausse");
  for (size_t i = 2; i < lignes.size(); ++i) EXPECT_EQ(lignes[i].rfind("0/0|", 0), 0u) << lignes[i];
}

}  // namespace RapportVerificationTableTest
