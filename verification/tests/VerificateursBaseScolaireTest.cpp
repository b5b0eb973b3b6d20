// The program's own declarations of the table verifiers of the school base:
// what they hold, the verifiers they make over the product's base, the
// reset values they read from it, and, on a generated school base, every
// declared deletion and reset repairing one broken reference.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <cstring>
#include <filesystem>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "base/BaseXiVlm.h"
#include "datacore/Referencement.h"
#include "datacore/XiClientServeur.h"
#include "foundation/Erreur.h"
#include "foundation/InfosChamps.h"
#include "platform/ErreursClasses.h"
#include "platform/Texte.h"
#include "tables/people/TableTrv_AutorisationPersonnel.h"
#include "tables/people/TableTrv_AutorisationProfesseur.h"
#include "tables/structure/TableTrv_Classe.h"
#include "tables/structure/TableTrv_Contrat.h"
#include "tables/communication/TableTrv_Entete.h"
#include "tables/structure/TableTrv_EtablissementBase.h"
#include "tables/communication/TableTrv_InternetInfosDiverses.h"
#include "tables/structure/TableTrv_MaquetteReleve.h"
#include "tables/structure/TableTrv_Matiere.h"
#include "tables/people/TableTrv_RegimeSortie.h"
#include "tables/people/TableTrv_Statut.h"
#include "tables/timetable/TableTrv_Alternance.h"
#include "tables/marks/TableTrv_Bulletin.h"
#include "tables/timetable/TableTrv_PeriodeCalendrier.h"
#include "tables/marks/TableTrv_PeriodeNotation.h"
#include "tables/timetable/TableTrv_Ponderation.h"
#include "tables/timetable/TableTrv_Site.h"
#include "tools/GenerateurBaseScolaire/GenerateurBaseScolaire.h"
#include "verification/CorrecteurArticle.h"
#include "verification/FabriqueVerificateurBaseVlm.h"
#include "verification/OptionsVerification.h"
#include "verification/ReferencesTrv.h"
#include "verification/VerificateurBase.h"
#include "verification/VerificateurTable.h"
#include "verification/tests/BaseScolaireVerifieeEssai.h"
#include "verification/tests/BaseVerificationEssai.h"

namespace VerificateursBaseScolaireTest {

namespace {

using Lignes = std::vector<std::string>;

std::unique_ptr<TDeclarationsVerification> DeclarationsDuProgramme() {
  return TDeclarationsVerification::Lire(TexteDeclarationsVerificateursBase());
}

// The declarations with the own correctors still written as comments
// ("# propre ...", waiting for their class) taken in.
std::unique_ptr<TDeclarationsVerification> DeclarationsCompletes(size_t& AEnAttente) {
  std::string texte = VersUtf8(TexteDeclarationsVerificateursBase());
  AEnAttente = 0;
  for (size_t position = texte.find("\n  # propre "); position != std::string::npos;
       position = texte.find("\n  # propre ", position)) {
    texte.erase(position + 3, 2);
    ++AEnAttente;
  }
  return TDeclarationsVerification::Lire(DepuisUtf8(texte));
}

std::string Minuscules(std::string ATexte) {
  std::transform(ATexte.begin(), ATexte.end(), ATexte.begin(), [](unsigned char c) { return std::tolower(c); });
  return ATexte;
}

// The program's verifier over a base, as the server's base asks for it.
std::unique_ptr<TVerificateurBase> VerificateurDe(TBaseXi* ABase, const TDeclarationsVerification& ADeclarations) {
  EnregistrerReferencesTrv();
  return std::unique_ptr<TVerificateurBase>(
      TVerificateurBase::Creer<TVerificateurBaseVlm>(ABase, OV_AvecMessage, &ADeclarations));
}

std::string Texte(const IPtr<IErreur>& AErreur) { return AErreur ? VersUtf8(AErreur->GetMessage()) : std::string(); }

}  // namespace

// The declarations the program carries pass its start, and hold the
// verifiers of the three layers with their reference correctors.
TEST(VerificateursBaseScolaire, DeclarationsDuProgramme) {
  ASSERT_NO_THROW(TFabriqueVerificateurBaseVlm::Enregistrer());
  TFabriqueVerificateurBaseVlm::Retirer();

  const std::unique_ptr<TDeclarationsVerification> declarations = DeclarationsDuProgramme();
  const auto cp = declarations->DeLaCouche(TypeCoucheVerification::CP, false);
  const auto trv = declarations->DeLaCouche(TypeCoucheVerification::Trv, false);
  EXPECT_TRUE(declarations->DeLaCouche(TypeCoucheVerification::Vlm, false).empty());
  Lignes nomsCP;
  for (const TDeclarationVerificateur* verificateur : cp) nomsCP.push_back(VersUtf8(verificateur->Nom));
  EXPECT_EQ(nomsCP, (Lignes{"TVerificateurEnteteCP", "TVerificateurLettreEnvoyeeCP", "TVerificateurLettreTypeCP",
                            "TVerificateurRapportDImport", "TVerificateurSMSEnvoyeCP"}));
  ASSERT_EQ(trv.size(), 237u);
  // Each TVerificateur<Nom> verifies TXi<Nom>; the school layer's in the
  // alphabetical order of their names, case aside.
  for (const auto& couche : {cp, trv})
    for (const TDeclarationVerificateur* verificateur : couche)
      EXPECT_EQ(VersUtf8(verificateur->Nom).substr(13), VersUtf8(verificateur->Table).substr(3)) << verificateur->Ligne;
  for (size_t i = 1; i < trv.size(); ++i)
    EXPECT_LT(Minuscules(VersUtf8(trv[i - 1]->Nom)), Minuscules(VersUtf8(trv[i]->Nom))) << trv[i]->Ligne;

  size_t enAttente = 0;
  const std::unique_ptr<TDeclarationsVerification> completes = DeclarationsCompletes(enAttente);
  std::map<TypeActionCorrecteur, int> actions;
  std::map<TypeActionCorrecteur, int> actionsDeclarees;
  int avecCorrecteurs = 0;
  int valeursLues = 0;
  for (const TDeclarationVerificateur& verificateur : completes->Verificateurs()) {
    if (verificateur.Completion) continue;
    if (!verificateur.Correcteurs.empty()) ++avecCorrecteurs;
    for (const TDeclarationCorrecteur& correcteur : verificateur.Correcteurs) {
      ++actions[correcteur.Action];
      if (correcteur.Action == TypeActionCorrecteur::Valeur && !correcteur.Source.empty()) ++valeursLues;
    }
  }
  for (const TDeclarationVerificateur& verificateur : declarations->Verificateurs())
    for (const TDeclarationCorrecteur& correcteur : verificateur.Correcteurs) ++actionsDeclarees[correcteur.Action];
  EXPECT_EQ(actions[TypeActionCorrecteur::Suppression], 351);
  EXPECT_EQ(actions[TypeActionCorrecteur::Zero], 223);
  // The forecast structures' sub-subject is repaired by a corrector of its
  // own: the table takes no fixed number for it.
  EXPECT_EQ(actions[TypeActionCorrecteur::Valeur], 33);
  EXPECT_EQ(valeursLues, 33);
  EXPECT_EQ(actions[TypeActionCorrecteur::Propre], 24);
  EXPECT_EQ(avecCorrecteurs, 226);
  // The own correctors that come with their table's business checks wait
  // as comments; the others are declared.
  EXPECT_EQ(enAttente, 0u);
  EXPECT_EQ(actionsDeclarees[TypeActionCorrecteur::Propre], 24);
  EXPECT_EQ(actionsDeclarees[TypeActionCorrecteur::Suppression] + actionsDeclarees[TypeActionCorrecteur::Zero] +
                actionsDeclarees[TypeActionCorrecteur::Valeur],
            607);

  // The courses repair only their label through the references; the
  // violations nothing, their three checks repairing nothing either.
  for (const TDeclarationVerificateur& verificateur : completes->Verificateurs()) {
    if (verificateur.Table == u"TXiCours") {
      ASSERT_EQ(verificateur.Correcteurs.size(), 1u);
      EXPECT_EQ(VersUtf8(verificateur.Correcteurs[0].Champ), "NumeroLibelle");
      EXPECT_EQ(verificateur.Correcteurs[0].Action, TypeActionCorrecteur::Zero);
    }
    if (verificateur.Table == u"TXiViolation" || verificateur.Table == u"TXiEnteteCP") {
      EXPECT_TRUE(verificateur.Correcteurs.empty());
      EXPECT_EQ(verificateur.Verifications.size(), verificateur.Table == u"TXiViolation" ? 3u : 0u);
    }
  }
}

// A source given an argument it does not know stops the start, naming the
// line.
TEST(VerificateursBaseScolaire, ArgumentDeSourceInconnu) {
  EnregistrerReferencesTrv();
  const std::unique_ptr<TBaseXiVlm> modele(TBaseXi::Creer<TBaseXiVlm>(0));
  const struct {
    const char16_t* texte;
    const char* refus;
  } cas[] = {
      {u"verificateur TVerificateurClasse\n table TXiClasse\n valeur NumeroMaquetteReleve = ArticleInitial TXiEleve\n",
       "Déclarations des vérificateurs, ligne 3 : argument \"TXiEleve\" inconnu de la source de valeur ArticleInitial"},
      {u"verificateur TVerificateurClasse\n table TXiClasse\n valeur NumeroEtablissementBase = EtablissementPrincipal X\n",
       "Déclarations des vérificateurs, ligne 3 : argument \"X\" inconnu de la source de valeur EtablissementPrincipal"},
      {u"verificateur TVerificateurProfesseur\n table TXiProfesseur\n valeur NumeroStatut = StatutPredefini\n",
       "Déclarations des vérificateurs, ligne 3 : argument \"\" inconnu de la source de valeur StatutPredefini"},
      {u"verificateur TVerificateurClasse\n table TXiClasse\n valeur NumeroMaquetteReleve = ArticleInitial "
       u"TXiMaquetteReleve\n valeur NumeroEtablissementBase = EtablissementPrincipal\n",
       ""},
  };
  for (const auto& c : cas) {
    std::string refus;
    try {
      TDeclarationsVerification::Lire(c.texte)->Valider(modele.get());
    } catch (const EExceptionDeclarationVerification& e) {
      refus = VersUtf8(e.Message());
    }
    EXPECT_EQ(refus, c.refus) << VersUtf8(c.texte);
  }
}

// Over the product's base: 242 verifiers, the product layer adding none;
// the letterheads' verifier holds no article check; every declared
// corrector binds to its field.
TEST(VerificateursBaseScolaire, VerificateursDeLaBaseDuProduit) {
  const std::unique_ptr<TBaseXiVlm> base(TBaseXi::Creer<TBaseXiVlm>(0));
  const std::unique_ptr<TDeclarationsVerification> declarations = DeclarationsDuProgramme();
  const std::unique_ptr<TVerificateurBase> verificateur = VerificateurDe(base.get(), *declarations);
  EXPECT_EQ(verificateur->NombreVerificateursTables(), 242);
  TVerificateurTable* entetes = verificateur->TrouverVerificateurTable(u"TXiEntete");
  ASSERT_NE(entetes, nullptr);
  EXPECT_EQ(entetes->NombreVerificationsArticles(), 0);
  EXPECT_EQ(Utf8V(entetes->GetNom()), "TVerificateurEnteteCP");
  ASSERT_NE(verificateur->TrouverVerificateurTable(u"TXiLettreEnvoyee"), nullptr);
  ASSERT_NE(verificateur->TrouverVerificateurTable(u"TXiSMSEnvoye"), nullptr);
  Lignes nonLies;
  for (const TDeclarationVerificateur& declaration : declarations->Verificateurs()) {
    if (declaration.Completion) continue;
    TXiClientServeur_* table = TDeclarationsVerification::TableDeClasse(base.get(), declaration.Table);
    ASSERT_NE(table, nullptr) << Utf8V(declaration.Table);
    TVerificateurTable* deLaTable = verificateur->GetVerificateurTable(table);
    EXPECT_EQ(Utf8V(deLaTable->GetNom()), Utf8V(declaration.Nom));
    for (const TDeclarationCorrecteur& correcteur : declaration.Correcteurs)
      if (deLaTable->Correcteur(TInfosChamps::GetInfoChamp(table->GetInfosChamps(), correcteur.Champ)) == nullptr)
        nonLies.push_back(Utf8V(table->ClassName()) + "." + Utf8V(correcteur.Champ));
    EXPECT_EQ(deLaTable->NombreCorrecteurs(), static_cast<int32_t>(declaration.Correcteurs.size()))
        << Utf8V(declaration.Nom);
  }
  EXPECT_EQ(nonLies, Lignes{});
  // The school layer needs a school base: the five of the common layer
  // are made, then the cast fails.
  const std::unique_ptr<TBaseVerificationEssai> essai(TBaseVerificationEssai::Nouvelle());
  EXPECT_THROW(VerificateurDe(essai.get(), *declarations), EInvalidCast);
}

namespace {

// A generated school base, read back once for the tests of this file.
class VerificateursBaseGeneree : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    Relue = new GenerateurBaseScolaire::TBaseScolaireRelue(BaseScolaireVerifieeEssai::FichierGenere(), 0);
  }
  static void TearDownTestSuite() {
    delete Relue;
    Relue = nullptr;
  }
  static GenerateurBaseScolaire::TBaseScolaireRelue* Relue;
};
GenerateurBaseScolaire::TBaseScolaireRelue* VerificateursBaseGeneree::Relue = nullptr;

// The value the corrector of the field writes, as declared over the base.
uint32_t ValeurDeclaree(TVerificateurBase& AVerificateur, const Chaine& ATable, const Chaine& AChamp) {
  TVerificateurTable* verificateur = AVerificateur.TrouverVerificateurTable(ATable);
  if (verificateur == nullptr) return 0xFFFFFFFFu;
  auto* correcteur = dynamic_cast<TCorrecteurModification*>(verificateur->Correcteur(
      TInfosChamps::GetInfoChamp(verificateur->GetXiObj()->GetInfosChamps(), AChamp)));
  return correcteur != nullptr ? correcteur->Valeur() : 0xFFFFFFFFu;
}

// An article of the table to break a reference in: its last one, or, when
// the generated base has none, one made from the blank record whose
// references are given an article of their tables that they accept (made
// likewise when there is none). 0 when the table refuses it.
uint32_t ArticleDEssai(TXiClientServeur_* ATable, int32_t AProfondeur = 0) {
  TDynArray<uint32_t> numeros;
  ATable->GetNumerosArticles(numeros);
  if (numeros.Length() > 0) return numeros[numeros.Length() - 1];
  if (AProfondeur > 6) return 0;
  void* tampon = ATable->AllouerBufferTmp(true);
  // A made-up row has a name: one without is a fault of its own to the
  // business checks (the copies of the users base's rows).
  if (const TInfoChamp* nom = TInfosChamps::GetInfoChamp(ATable->GetInfosChamps(), u"Nom");
      nom != nullptr && nom->TypeInfo() == &TypeInfo_String)
    *reinterpret_cast<Chaine*>(static_cast<uint8_t*>(tampon) + nom->Offset()) = u"Essai";
  uint32_t numero = 0;
  for (int32_t passe = 0; passe < 8 && numero == 0; ++passe) {
    std::vector<TReferencement*> invalides;
    ATable->ReferencesInvalides(tampon, invalides);
    if (invalides.empty()) {
      try {
        numero = ATable->Creer(tampon);
      } catch (const Exception&) {
      }
      break;
    }
    bool complete = true;
    for (TReferencement* reference : invalides) {
      TXiClientServeur_* destination = reference->TableDestination(tampon);
      auto* simple = dynamic_cast<TImplReferencement*>(reference);
      if (destination == nullptr || destination == ATable || simple == nullptr ||
          ArticleDEssai(destination, AProfondeur + 1) == 0) {
        complete = false;
        break;
      }
      // Some numbers are refused by the reference (the built-in "none"
      // rows): the first accepted from the end.
      TDynArray<uint32_t> cibles;
      destination->GetNumerosArticles(cibles);
      bool acceptee = false;
      for (int32_t i = cibles.Length() - 1; i >= 0 && !acceptee; --i) {
        const uint32_t valeur = simple->ParIdent() ? destination->GetIdentDeNumero(cibles[i]) : cibles[i];
        std::memcpy(static_cast<uint8_t*>(tampon) + reference->Champ()->Offset(), &valeur, sizeof valeur);
        acceptee = reference->EstValide(tampon);
      }
      if (!acceptee) {
        complete = false;
        break;
      }
    }
    if (!complete) break;
  }
  ATable->LibererBufferTmp(tampon, true);
  return numero;
}

// A reference through a genre is checked only when the article's genre has
// a table: the genre is moved, below the checks, to the first that has one.
// Answers the record as it was when the genre moved (to be put back), or
// nothing.
std::vector<uint8_t> GenreAvecTable(TXiClientServeur_* ATable, uint32_t ANumero, const Chaine& AChamp) {
  const TInfoChamp* champ = TInfosChamps::GetInfoChamp(ATable->GetInfosChamps(), AChamp);
  for (TReferencement* reference : ATable->Referencements()) {
    auto* parGenre = dynamic_cast<TReferencementParGenre*>(reference);
    if (parGenre == nullptr || parGenre->Champ() != champ) continue;
    if (parGenre->TableDestination(ATable->RecordDeNumero(ANumero)) != nullptr) return {};
    const auto taille = static_cast<size_t>(ATable->DescriptionArticle().TailleRecord);
    void* tampon = ATable->AllouerBufferTmp(true);
    ATable->CopierArticle(ANumero, tampon);
    std::vector<uint8_t> avant(static_cast<const uint8_t*>(ATable->RecordDeNumero(ANumero)),
                               static_cast<const uint8_t*>(ATable->RecordDeNumero(ANumero)) + taille);
    bool deplace = false;
    for (uint8_t genre = 0; genre < 64 && !deplace; ++genre) {
      std::memcpy(static_cast<uint8_t*>(tampon) + parGenre->ChampGenre()->Offset(), &genre, 1);
      deplace = parGenre->TableDestination(tampon) != nullptr && ATable->TXiCourant::Modifier(ANumero, tampon);
    }
    ATable->LibererBufferTmp(tampon, true);
    return deplace ? avant : std::vector<uint8_t>{};
  }
  return {};
}

}  // namespace

// The reset values read from the base, once, when its verifier is made.
TEST_F(VerificateursBaseGeneree, ValeursLuesALaCreation) {
  TBaseXiVlm& base = *Relue->Base();
  const std::unique_ptr<TDeclarationsVerification> declarations = DeclarationsDuProgramme();
  const std::unique_ptr<TVerificateurBase> verificateur = VerificateurDe(&base, *declarations);
  const struct {
    const char16_t* table;
    const char16_t* champ;
    uint32_t attendue;
  } cas[] = {
      {u"TXiClasse", u"NumeroEtablissementBase", base.XiEtablissementBase()->GetEtablissementPrincipal()},
      {u"TXiClasse", u"NumeroMaquetteReleve", base.XiMaquetteReleve()->NumeroMaquetteStandard()},
      {u"TXiBulletin", u"NumeroEntete", base.XiEntete()->NumeroEntetePrincipal()},
      {u"TXiRelationCoursRessource", u"NumeroAlternance", base.XiAlternance()->NumeroAlternancePredefinie(OCA_Vide)},
      {u"TXiRelationCoursRessource", u"NumeroMatiere", base.XiMatiere()->GetNumeroMatiereVide()},
      {u"TXiProfesseur", u"NumeroStatut", base.XiStatut()->GetStatutDefinitif()},
      {u"TXiProfesseur", u"NumeroAutorisation", base.XiAutorisationProfesseur()->GetAutorisationPreProfil1()},
      {u"TXiSessionConseil", u"NumeroPeriodeNotation", base.XiPeriodeNotation()->NumeroPeriodePredefinie(pnAnnuelle)},
      {u"TXiEleve", u"ScolariteActive.NumeroRegimeSortie", base.XiRegimeSortie()->NumeroRegimeSortieVide()},
      {u"TXiDivisionGEP", u"NumeroContrat", base.XiContrat()->NumeroContratVide()},
      {u"TXiPersonnel", u"NumeroAutorisation", base.XiAutorisationPersonnel()->NumeroAutorisationParDefaut()},
      {u"TXiRelationMatiereMEF", u"NumeroPonderation", base.XiPonderation()->NumeroPonderationParDefaut()},
      {u"TXiRelationPeriodeNotationClasse", u"NumeroBulletin", base.XiBulletin()->NumeroBulletinParDefaut()},
      {u"TXiSalle", u"NumeroSite", base.XiSite()->NumeroSitePrincipal()},
      {u"TXiSessionRencontre", u"NumeroPeriodeCalendrier", base.XiPeriodeCalendrier()->NumeroPeriodeAnneeComplete()},
  };
  for (const auto& c : cas) {
    EXPECT_EQ(ValeurDeclaree(*verificateur, c.table, c.champ), c.attendue) << Utf8V(c.table) << "." << Utf8V(c.champ);
  }
  // Read once: a later change of the base does not reach the verifier.
  const uint32_t principal = base.XiEntete()->NumeroEntetePrincipal();
  base.XiEntete()->SetNumeroEntetePrincipal(0);
  EXPECT_EQ(ValeurDeclaree(*verificateur, u"TXiBulletin", u"NumeroEntete"), principal);
  // A number kept for an article that does not exist gives 0.
  const std::unique_ptr<TVerificateurBase> suivant = VerificateurDe(&base, *declarations);
  EXPECT_EQ(ValeurDeclaree(*suivant, u"TXiBulletin", u"NumeroEntete"), 0u);
  base.XiEntete()->SetNumeroEntetePrincipal(principal);
  // A base without its initial articles gives 0 everywhere.
  const std::unique_ptr<TBaseXiVlm> vide(TBaseXi::Creer<TBaseXiVlm>(3));
  const std::unique_ptr<TVerificateurBase> surVide = VerificateurDe(vide.get(), *declarations);
  for (const auto& c : cas)
    EXPECT_EQ(ValeurDeclaree(*surVide, c.table, c.champ), 0u) << Utf8V(c.champ);
}

// The generated base verifies clean; then each declared deletion and reset,
// given one broken reference: the report without correction names the
// table and changes nothing, the correction repairs it (or is refused and
// the value is put back), and a verification then finds nothing.
TEST_F(VerificateursBaseGeneree, ChaqueSuppressionEtRemiseAZero) {
  TBaseXiVlm& base = *Relue->Base();
  const GenerateurBaseScolaire::TBaseScolaireRelue::TPretListeBases pret(*Relue);
  const std::unique_ptr<TDeclarationsVerification> declarations = DeclarationsDuProgramme();
  const std::unique_ptr<TVerificateurBase> verificateur = VerificateurDe(&base, *declarations);
  {
    IPtr<IErreur> erreur;
    verificateur->Verifier(CreerOptionsVerification(12).get(), erreur);
    EXPECT_EQ(Texte(erreur), "");
    verificateur->SetVerificationActive(true);
  }
  const IPtr<IOptionsVerification> signaler = CreerOptionsVerification(4);
  const IPtr<IOptionsVerification> corriger = CreerOptionsVerification(13);
  const IPtr<IOptionsVerification> verifier = CreerOptionsVerification(12);
  Lignes fautes;
  Lignes sansArticle;
  std::map<std::string, int> comptes;
  int cas = 0;
  for (const TDeclarationVerificateur& declaration : declarations->Verificateurs()) {
    if (declaration.Completion) continue;
    TXiClientServeur_* table = TDeclarationsVerification::TableDeClasse(&base, declaration.Table);
    TVerificateurTable* deLaTable = verificateur->GetVerificateurTable(table);
    for (const TDeclarationCorrecteur& correcteur : declaration.Correcteurs) {
      if (correcteur.Action == TypeActionCorrecteur::Propre) continue;
      ++cas;
      const std::string nom = Utf8V(table->ClassName()) + "." + Utf8V(correcteur.Champ);
      // The last article: the one the fewest others refer to, as a rule.
      const uint32_t numero = ArticleDEssai(table);
      if (numero == 0) {
        sansArticle.push_back(nom);
        continue;
      }
      const std::vector<uint8_t> recordAvant = GenreAvecTable(table, numero, correcteur.Champ);
      const uint32_t avant = LireValeur(table, numero, correcteur.Champ);
      InjecterValeur(table, numero, correcteur.Champ, 0x7FFFFFF0u);
      IPtr<IErreur> rapport;
      deLaTable->VerifierReferencements(signaler.get(), nullptr, rapport);
      const std::string signale = Texte(rapport);
      if (signale.rfind("---------------------------\r\nTABLE " + Utf8V(table->ClassName()) + "\r\n", 0) != 0 ||
          signale.find("Article numéro " + std::to_string(numero) + " : ") == std::string::npos ||
          LireValeur(table, numero, correcteur.Champ) != 0x7FFFFFF0u) {
        fautes.push_back(nom + " signalé : " + signale);
        InjecterValeur(table, numero, correcteur.Champ, avant);
        continue;
      }
      deLaTable->VerifierReferencements(corriger.get(), nullptr, rapport);
      const std::string corrige = Texte(rapport);
      const bool supprime = corrige.find(" - Suppression article effectuée\r\n") != std::string::npos;
      const bool modifie = corrige.find(" - Modification article effectuée\r\n") != std::string::npos;
      const bool refuse = corrige.find(" - Suppression article impossible (") != std::string::npos ||
                          corrige.find(" - Modification article impossible (") != std::string::npos;
      const bool attendu = correcteur.Action == TypeActionCorrecteur::Suppression ? supprime || refuse : modifie || refuse;
      if (!attendu) {
        fautes.push_back(nom + " corrigé : " + corrige);
      } else if (supprime) {
        if (table->ArticleExiste(numero)) fautes.push_back(nom + " : article resté");
        ++comptes["suppression"];
      } else if (modifie) {
        const uint32_t valeur = correcteur.Action == TypeActionCorrecteur::Zero
                                    ? 0u
                                    : ValeurDeclaree(*verificateur, table->ClassName(), correcteur.Champ);
        if (LireValeur(table, numero, correcteur.Champ) != valeur) fautes.push_back(nom + " : valeur écrite");
        ++comptes["modification"];
      } else {
        // Refused: the article is as it was; the value goes back.
        if (!table->ArticleExiste(numero) || LireValeur(table, numero, correcteur.Champ) != 0x7FFFFFF0u)
          fautes.push_back(nom + " : refus qui change l'article");
        InjecterValeur(table, numero, correcteur.Champ, avant);
        ++comptes["refus"];
      }
      if (!recordAvant.empty() && table->ArticleExiste(numero)) {
        void* tampon = table->AllouerBufferTmp(true);
        table->CopierArticle(numero, tampon);
        // The genre as it was, and the value the genre had.
        const TInfoChamp* champ = TInfosChamps::GetInfoChamp(table->GetInfosChamps(), correcteur.Champ);
        for (TReferencement* reference : table->Referencements())
          if (auto* parGenre = dynamic_cast<TReferencementParGenre*>(reference); parGenre != nullptr && parGenre->Champ() == champ) {
            const TInfoChamp* genre = parGenre->ChampGenre();
            std::memcpy(static_cast<uint8_t*>(tampon) + genre->Offset(), recordAvant.data() + genre->Offset(),
                        static_cast<size_t>(genre->Size()));
            std::memcpy(static_cast<uint8_t*>(tampon) + champ->Offset(), recordAvant.data() + champ->Offset(),
                        sizeof(uint32_t));
          }
        EXPECT_TRUE(table->TXiCourant::Modifier(numero, tampon)) << nom;
        table->LibererBufferTmp(tampon, true);
      }
      deLaTable->VerifierReferencements(verifier.get(), nullptr, rapport);
      if (rapport) fautes.push_back(nom + " après correction : " + Texte(rapport));
    }
  }
  EXPECT_EQ(cas, 607);
  EXPECT_EQ(fautes, Lignes{});
  // Every table takes an article to break a reference in.
  EXPECT_EQ(sansArticle, Lignes{});
  EXPECT_EQ(comptes["suppression"] + comptes["modification"] + comptes["refus"], 607);
  EXPECT_GT(comptes["suppression"], 0);
  EXPECT_GT(comptes["modification"], 0);
  // No reference is left broken. The business checks are not asked: the
  // articles made above from blank records (for the tables the generated
  // base leaves empty) are not meant to pass them, and the deletions made
  // here leave business faults (an absence whose follow-up row went with
  // its broken reference) that are theirs to find.
  Lignes restes;
  for (const TDeclarationVerificateur& declaration : declarations->Verificateurs()) {
    if (declaration.Completion) continue;
    TXiClientServeur_* table = TDeclarationsVerification::TableDeClasse(&base, declaration.Table);
    IPtr<IErreur> rapport;
    verificateur->GetVerificateurTable(table)->VerifierReferencements(verifier.get(), nullptr, rapport);
    if (rapport) restes.push_back(Utf8V(table->ClassName()) + " : " + Texte(rapport));
  }
  EXPECT_EQ(restes, Lignes{});
}

// The author of a news item that no longer exists is cleared, with the
// first kind of author.
TEST_F(VerificateursBaseGeneree, AuteurDUneActualite) {
  TBaseXiVlm& base = *Relue->Base();
  TXiInternetInfosDiverses* actualites = base.XiInternetInfosDiverses();
  TDynArray<uint32_t> numeros;
  actualites->GetNumerosArticles(numeros);
  ASSERT_GT(numeros.Length(), 0);
  const uint32_t numero = numeros[0];
  TypeInternetInfosDiverses avant;
  actualites->LireArticle(numero, avant);
  InjecterValeur(actualites, numero, u"NumeroIndividu", 0x7FFFFFF0u);
  {
    TypeInternetInfosDiverses faux;
    actualites->LireArticle(numero, faux);
    faux.GenreIndividu = tGI_Professeur;
    ASSERT_TRUE(actualites->TXiCourant::Modifier(numero, &faux));
  }
  const std::unique_ptr<TDeclarationsVerification> declarations = DeclarationsDuProgramme();
  const std::unique_ptr<TVerificateurBase> verificateur = VerificateurDe(&base, *declarations);
  IPtr<IErreur> rapport;
  verificateur->GetVerificateurTable(actualites)->VerifierReferencements(CreerOptionsVerification(13).get(), nullptr,
                                                                         rapport);
  EXPECT_NE(Texte(rapport).find(" - Modification article effectuée (Table TXiInternetInfosDiverses ArticleNumero " +
                                std::to_string(numero) + ")\r\n"),
            std::string::npos)
      << Texte(rapport);
  TypeInternetInfosDiverses apres;
  actualites->LireArticle(numero, apres);
  EXPECT_EQ(apres.NumeroIndividu, 0u);
  EXPECT_EQ(apres.GenreIndividu, tGI_Administratif);
  // On an article that is gone: the account without its reason.
  const IPtr<ICorrecteurArticle> correcteur(new TCorrecteurValeurIndividu(u"NumeroIndividu"));
  ASSERT_TRUE(correcteur->Init(&base, actualites));
  IPtr<IErreur> compte;
  correcteur->Corriger(actualites->PlusGrandNumero() + 5, compte);
  EXPECT_EQ(Texte(compte), "Modification article impossible (Table TXiInternetInfosDiverses ArticleNumero " +
                               std::to_string(actualites->PlusGrandNumero() + 5) + ")");
  apres.NumeroIndividu = avant.NumeroIndividu;
  apres.GenreIndividu = avant.GenreIndividu;
  actualites->Modifier(numero, &apres);
}

}  // namespace VerificateursBaseScolaireTest
