// The verification of a generated base file, end to end: clean under 12;
// a copy given one fault of each corrector action and a news audience row
// of a deleted news item is reported, then repaired by 13 into a base that
// differs from the clean one only in the seeded rows, as declared, and
// that a second 12 finds clean.
#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "base/BaseXiVlm.h"
#include "datacore/XiClientServeur.h"
#include "foundation/InfosChamps.h"
#include "platform/Exceptions.h"
#include "platform/Texte.h"
#include "tables/structure/TableTrv_Classe.h"
#include "tables/people/TableTrv_Eleve.h"
#include "tables/communication/TableTrv_Entete.h"
#include "tables/communication/TableTrv_InternetRelationActualitePublic.h"
#include "tables/structure/TableTrv_MaquetteReleve.h"
#include "tables/structure/TableTrv_Famille.h"
#include "tables/marks/TableTrv_RelationDevoirService.h"
#include "tools/VerificationBase/VerificationBase.h"
#include "tools/VerificationBase/tests/DifferencesBasesEssai.h"
#include "verification/DeclarationsVerification.h"
#include "verification/FabriqueVerificateurBaseVlm.h"
#include "verification/tests/BaseScolaireVerifieeEssai.h"
#include "verification/tests/BaseVerificationEssai.h"

namespace VerificationBaseTest {

namespace {

using Lignes = std::set<std::string>;
using DifferencesBasesEssai::Differences;

// A number that names no article of any table of a small base.
constexpr uint32_t cNumeroAbsent = 0x0FFFFFF0u;

uint32_t DernierArticle(TXiClientServeur_* ATable) {
  TDynArray<uint32_t> numeros;
  ATable->GetNumerosArticles(numeros);
  return numeros.Length() > 0 ? numeros[numeros.Length() - 1] : 0;
}

std::string N(uint32_t ANumero) { return std::to_string(ANumero); }

size_t Compter(const std::string& ATexte, const std::string& AMotif) {
  size_t n = 0;
  for (size_t p = ATexte.find(AMotif); p != std::string::npos; p = ATexte.find(AMotif, p + 1)) ++n;
  return n;
}

class VerificationBaseFichier : public ::testing::Test {
 protected:
  static void SetUpTestSuite() { BaseScolaireVerifieeEssai::FichierGenere(); }

  // The clean base is the generated one; the others are copies in the
  // process's own folder.
  static Chaine Fichier(const char* ANom) {
    return std::string(ANom) == "propre.vlm" ? BaseScolaireVerifieeEssai::FichierGenere()
                                             : BaseScolaireVerifieeEssai::CheminEssai(ANom);
  }
};

}  // namespace

TEST_F(VerificationBaseFichier, FautesSemeesSignaleesPuisReparees) {
  using VerificationBase::Verifier;
  EXPECT_EQ(Verifier({.Base = Fichier("propre.vlm"), .Option = 12}).Rapport, "");

  // The seeded copy, in memory (the storage writes no reference to an
  // article that does not exist, and reads one as 0): a deletion (an
  // assessment's link to its service), a reset to 0 (a pupil's civility), a reset to
  // the value read at creation (a class's report model: the standard one),
  // a news audience row of a news item that is gone, a class's level (reset to 0: a class may have no level,
  // and the base so corrected must be written). 12 reports them and changes nothing, 13 repairs them, and
  // the base is written.
  BaseScolaireVerifieeEssai::CopieDuFichierGenere("reparee.vlm");
  uint32_t devoir = 0, eleve = 0, classe = 0, classeNiveau = 0, publicActualite = 0, maquetteStandard = 0;
  {
    // What the declarations name, as at the program's start.
    const BaseScolaireVerifieeEssai::TFabriqueEnregistree fabrique;
    const TDeclarationsVerification* declarations = &fabrique.Declarations();
    VerificationBase::TBaseFichier fautes(Fichier("reparee.vlm"), true);
    TBaseXiVlm& base = *fautes.BaseXi();
    devoir = DernierArticle(base.XiRelationDevoirService());
    eleve = DernierArticle(base.XiEleve());
    classe = DernierArticle(base.XiClasse());
    classeNiveau = BaseScolaireVerifieeEssai::Article(base.XiClasse());
    publicActualite = DernierArticle(base.XiInternetRelationActualitePublic());
    ASSERT_NE(devoir, 0u);
    ASSERT_NE(eleve, 0u);
    ASSERT_NE(classe, 0u);
    ASSERT_NE(classeNiveau, classe);
    ASSERT_NE(LireValeur(base.XiClasse(), classeNiveau, u"NumeroNiveau"), 0u);
    ASSERT_NE(publicActualite, 0u);
    maquetteStandard = base.XiMaquetteReleve()->NumeroMaquetteStandard();
    ASSERT_NE(LireValeur(base.XiClasse(), classe, u"NumeroMaquetteReleve"), 0u);
    InjecterValeur(base.XiRelationDevoirService(), devoir, u"NumeroService", cNumeroAbsent);
    InjecterValeur(base.XiEleve(), eleve, u"NumeroCivilite", cNumeroAbsent);
    InjecterValeur(base.XiClasse(), classe, u"NumeroMaquetteReleve", cNumeroAbsent);
    InjecterValeur(base.XiClasse(), classeNiveau, u"NumeroNiveau", cNumeroAbsent);
    InjecterValeur(base.XiInternetRelationActualitePublic(), publicActualite, u"NumeroInternetActualite",
                   cNumeroAbsent);

    const std::string rapport = VerificationBase::VerifierBase(fautes, 12, *declarations);
    EXPECT_EQ(Compter(rapport, "TABLE TXiRelationDevoirService"), 1u) << rapport;
    EXPECT_EQ(Compter(rapport, "TABLE TXiEleve"), 1u) << rapport;
    EXPECT_EQ(Compter(rapport, "TABLE TXiClasse"), 1u) << rapport;
    EXPECT_EQ(Compter(rapport, "TABLE TXiInternetRelationActualitePublic"), 1u) << rapport;
    EXPECT_EQ(Compter(rapport, "TABLE "), 4u) << rapport;
    EXPECT_EQ(Compter(rapport, "Article numéro "), 5u) << rapport;
    // The business checks of a table pass over an article whose references
    // are broken, and say only that, in the one business section.
    EXPECT_EQ(Compter(rapport, "DETECTION PROBLEMES VERIFICATIONS METIERS"),
              Compter(rapport, "non vérifié à cause d'erreurs de référencements") > 0 ? 1u : 0u)
        << rapport;
    EXPECT_EQ(Compter(rapport, "Article n°"), Compter(rapport, "non vérifié à cause d'erreurs de référencements"))
        << rapport;
    EXPECT_EQ(LireValeur(base.XiRelationDevoirService(), devoir, u"NumeroService"), cNumeroAbsent);
    const std::string correction = VerificationBase::VerifierBase(fautes, 13, *declarations);
    EXPECT_EQ(Compter(correction, "Suppression article effectuée"), 2u) << correction;
    EXPECT_EQ(Compter(correction, "Modification article effectuée"), 3u) << correction;
    EXPECT_EQ(VerificationBase::VerifierBase(fautes, 12, *declarations), "");
    fautes.Enregistrer();
  }
  EXPECT_EQ(Verifier({.Base = Fichier("reparee.vlm"), .Option = 12}).Rapport, "");

  VerificationBase::TBaseFichier propre(Fichier("propre.vlm"), false, 0);
  VerificationBase::TBaseFichier reparee(Fichier("reparee.vlm"), false, 1);
  TBaseXiVlm& apres = *reparee.BaseXi();
  EXPECT_EQ(LireValeur(apres.XiEleve(), eleve, u"NumeroCivilite"), 0u);
  EXPECT_EQ(LireValeur(apres.XiClasse(), classe, u"NumeroMaquetteReleve"), maquetteStandard);
  EXPECT_EQ(LireValeur(apres.XiClasse(), classeNiveau, u"NumeroNiveau"), 0u);
  Lignes attendues{"TXiRelationDevoirService " + std::to_string(devoir) + " supprimé",
                   "TXiInternetRelationActualitePublic " + std::to_string(publicActualite) + " supprimé"};
  // A reset to what the clean base holds shows no difference.
  if (LireValeur(propre.BaseXi()->XiEleve(), eleve, u"NumeroCivilite") != 0)
    attendues.insert("TXiEleve " + std::to_string(eleve) + " NumeroCivilite");
  if (LireValeur(propre.BaseXi()->XiClasse(), classe, u"NumeroMaquetteReleve") != maquetteStandard)
    attendues.insert("TXiClasse " + std::to_string(classe) + " NumeroMaquetteReleve");
  attendues.insert("TXiClasse " + std::to_string(classeNiveau) + " NumeroNiveau");
  const Lignes differences = Differences(*propre.BaseXi(), apres);
  Lignes autres;
  for (const std::string& ligne : differences)
    if (attendues.count(ligne) == 0) autres.insert(ligne);
  for (const std::string& ligne : attendues) EXPECT_EQ(differences.count(ligne), 1u) << ligne;
  EXPECT_EQ(autres, Lignes{});
}

}  // namespace VerificationBaseTest

namespace VerificationBaseTest {

// A main letterhead number that names no letterhead: 12 reports it, 13
// promotes the first letterhead by ident through the school's letterhead
// service (the school base's list registers that one alone), and the base
// is clean afterwards.
TEST_F(VerificationBaseFichier, EntetePrincipalManquantPromu) {
  BaseScolaireVerifieeEssai::CopieDuFichierGenere("entete.vlm");
  // What the declarations name, as at the program's start.
  const BaseScolaireVerifieeEssai::TFabriqueEnregistree fabrique;
  const TDeclarationsVerification* declarations = &fabrique.Declarations();
  VerificationBase::TBaseFichier base(Fichier("entete.vlm"), true);
  auto* entetes = base.BaseXi()->XiEntete();
  TDynArray<uint32_t> numeros;
  entetes->GetNumerosParIdent(numeros);
  ASSERT_GT(numeros.Length(), 0);
  entetes->SetNumeroEntetePrincipal(cNumeroAbsent);
  EXPECT_NE(VerificationBase::VerifierBase(base, 12, *declarations), "");
  const std::string correction = VerificationBase::VerifierBase(base, 13, *declarations);
  EXPECT_EQ(Compter(correction, "Corrections abandonnées"), 0u) << correction;
  EXPECT_EQ(entetes->NumeroEntetePrincipal(), numeros[0]);
  EXPECT_EQ(VerificationBase::VerifierBase(base, 12, *declarations), "");
}

}  // namespace VerificationBaseTest

namespace VerificationBaseTest {

// The tool's report: one line of text a line of the output, each at its
// node's depth and without a carriage return; each line of a table's report
// names the table and the article it speaks of (number and ident), also in
// the business sections that follow the first one, which carry no title of
// their own (the lines of a reference report: CorrectionsEnregistreesTest).
TEST_F(VerificationBaseFichier, ChaqueLigneNommeSaTableEtSonArticle) {
  BaseScolaireVerifieeEssai::CopieDuFichierGenere("nommee.vlm");
  uint32_t classe = 0, famille = 0;
  uint32_t identClasse = 0, identFamille = 0;
  {
    VerificationBase::TBaseFichier base(Fichier("nommee.vlm"), true);
    TBaseXiVlm& B = *base.BaseXi();
    classe = BaseScolaireVerifieeEssai::Article(B.XiClasse());
    ASSERT_NE(classe, 0u);
    TypeClasse c;
    B.XiClasse()->LireArticle(classe, c);
    c.Nom = c.Nom + u" ";
    ASSERT_TRUE(B.XiClasse()->ModifierArticle(classe, c));
    TypeFamille f;
    B.XiFamille()->InitialiserArticle(f);
    f.Ident = B.XiFamille()->NouvelIdent();
    f.Nom = u"Famille de groupes";
    f.GenresFamille = {FAM_Groupe};
    famille = B.XiFamille()->CreerArticle(f);
    ASSERT_NE(famille, 0u);
    identClasse = B.XiClasse()->GetIdentDeNumero(classe);
    identFamille = B.XiFamille()->GetIdentDeNumero(famille);
    base.Enregistrer();
  }
  for (const int32_t option : {12, 13}) {
    SCOPED_TRACE(option);
    VerificationBase::TOptionsVerificationBase options{.Base = Fichier("nommee.vlm"), .Option = option};
    if (option == 13) options.Sortie = Fichier("nommee-corrigee.vlm");
    const std::string rapport = VerificationBase::Verifier(options).Rapport;
    EXPECT_EQ(rapport.find('\r'), std::string::npos) << rapport;
    const auto contexte = [](const char* ATable, uint32_t ANumero, uint32_t AIdent) {
      return VerificationBase::ContexteDeLigne(DepuisUtf8(ATable), ANumero, AIdent);
    };
    EXPECT_NE(rapport.find(contexte("TXiClasse", classe, identClasse) + "Le nom de la classe numéro " + N(classe) +
                           " contient des espaces\n"),
              std::string::npos)
        << rapport;
    EXPECT_NE(rapport.find(contexte("TXiFamille", famille, identFamille) +
                           "GenreFamille incorrect pour la Famille "
                           "numéro " +
                           N(famille) + "\n"),
              std::string::npos)
        << rapport;
    if (option == 13)
      EXPECT_NE(rapport.find(contexte("TXiFamille", famille, identFamille) + "Suppression article effectuée\n"),
                std::string::npos)
          << rapport;
    // Every line is at a depth, and names its table unless it is a title
    // or a reference report's heading.
    std::istringstream lignes(rapport);
    size_t sansTable = 0;
    for (std::string ligne; std::getline(lignes, ligne);) {
      const size_t retrait = ligne.find_first_not_of(' ');
      ASSERT_NE(retrait, std::string::npos) << rapport;
      EXPECT_EQ(retrait % 2, 0u) << ligne;
      const std::string texte = ligne.substr(retrait);
      if (texte.rfind("Table TXi", 0) == 0) continue;
      ++sansTable;
      EXPECT_TRUE(texte.rfind("DETECTION", 0) == 0 || texte.rfind("TABLE TXi", 0) == 0 ||
                  texte.find_first_not_of('-') == std::string::npos)
          << ligne;
    }
    EXPECT_LE(sansTable, 8u) << rapport;
  }
}

}  // namespace VerificationBaseTest
