// What a correction leaves must be a base that saves and reads back: the
// generated base given one broken reference for every reference corrector
// the program declares (one article each, where its table has one),
// corrected by 13, holds no broken reference, each seeded article deleted
// or kept as its declaration says; it saves, and reads back whole.
#include <gtest/gtest.h>

#include <cstring>
#include <map>
#include <memory>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "base/BaseXiVlm.h"
#include "datacore/Referencement.h"
#include "datacore/XiClientServeur.h"
#include "foundation/InfosChamps.h"
#include "platform/Exceptions.h"
#include "platform/Texte.h"
#include "tools/VerificationBase/VerificationBase.h"
#include "verification/CorrecteurArticle.h"
#include "verification/DeclarationsVerification.h"
#include "verification/VerificateurBase.h"
#include "verification/VerificateurTable.h"
#include "verification/tests/BaseScolaireVerifieeEssai.h"
#include "verification/tests/BaseVerificationEssai.h"

namespace CorrectionsEnregistreesTest {

namespace {

using Lignes = std::set<std::string>;

// A number that names no article (nor ident) of any table of a small base.
constexpr uint32_t cNumeroAbsent = 0x0FFFFFF0u;

// One seeded fault: the article whose field was given cNumeroAbsent, and
// what its declaration repairs it into.
struct TSemis {
  std::string Table;
  uint32_t Numero = 0;
  Chaine Champ;
  TypeActionCorrecteur Action = TypeActionCorrecteur::Suppression;
  uint32_t Ident = 0;
};

const TImplReferencement* ReferenceDuChamp(TXiClientServeur_* ATable, const TInfoChamp* AChamp) {
  for (TReferencement* reference : ATable->Referencements())
    if (reference->Champ() == AChamp) return dynamic_cast<const TImplReferencement*>(reference);
  return nullptr;
}

// Writes the value into the record below the table's checks (its indexes
// follow); false when an index refuses it.
bool Injecter(TXiClientServeur_* ATable, uint32_t ANumero, const TInfoChamp* AChamp, uint32_t AValeur) {
  void* tampon = ATable->AllouerBufferTmp(true);
  ATable->CopierArticle(ANumero, tampon);
  std::memcpy(static_cast<uint8_t*>(tampon) + AChamp->Offset(), &AValeur, sizeof AValeur);
  const bool modifie = ATable->TXiCourant::Modifier(ANumero, tampon);
  ATable->LibererBufferTmp(tampon, true);
  return modifie;
}

// One fault per corrector the base's verifier holds, each in an article of
// its own: a deletion in an article nothing refers to, so that the table
// lets it go. AEcartes lists the correctors left without a fault, and why.
std::vector<TSemis> Semer(TBaseXiVlm& ABase, const TDeclarationsVerification& ADeclarations,
                          std::vector<std::string>& AEcartes) {
  const std::unique_ptr<TVerificateurBase> verificateur(
      TVerificateurBase::Creer<TVerificateurBaseVlm>(&ABase, OV_AvecMessage, &ADeclarations));
  std::vector<TSemis> semis;
  std::map<TXiClientServeur_*, std::set<uint32_t>> prises;
  for (const TDeclarationVerificateur& declaration : ADeclarations.Verificateurs()) {
    TXiClientServeur_* table = TDeclarationsVerification::TableDeClasse(&ABase, declaration.Table);
    if (table == nullptr) continue;
    TVerificateurTable* verificateurTable = verificateur->GetVerificateurTable(table);
    const std::string nomTable = Utf8V(table->ClassName());
    TDynArray<uint32_t> numeros;
    table->GetNumerosArticles(numeros);
    for (const TDeclarationCorrecteur& correcteur : declaration.Correcteurs) {
      const std::string nom = nomTable + "." + Utf8V(correcteur.Champ);
      const TInfoChamp* champ = TInfosChamps::GetInfoChamp(table->GetInfosChamps(), correcteur.Champ);
      if (champ == nullptr || verificateurTable->Correcteur(champ) == nullptr) {
        AEcartes.push_back(nom + " : aucun correcteur");
        continue;
      }
      const TImplReferencement* reference = ReferenceDuChamp(table, champ);
      if (reference == nullptr) {
        AEcartes.push_back(nom + " : pas une référence");
        continue;
      }
      uint32_t article = 0;
      for (int32_t i = 0; i < numeros.Length() && article == 0; ++i) {
        const uint32_t numero = numeros[i];
        if (prises[table].count(numero) != 0) continue;
        if (correcteur.Action == TypeActionCorrecteur::Suppression && table->NbReferencements(numero) != 0) continue;
        article = numero;
      }
      if (article == 0) {
        AEcartes.push_back(nom + " : aucun article libre");
        continue;
      }
      const uint32_t avant = LireValeur(table, article, correcteur.Champ);
      if (!Injecter(table, article, champ, cNumeroAbsent)) {
        AEcartes.push_back(nom + " : refusé par un index");
        continue;
      }
      // A reference by genre whose genre names no table checks nothing.
      if (const_cast<TImplReferencement*>(reference)->EstValide(table->RecordDeNumero(article))) {
        Injecter(table, article, champ, avant);
        AEcartes.push_back(nom + " : pas une référence pour le genre de l'article");
        continue;
      }
      prises[table].insert(article);
      semis.push_back({nomTable, article, correcteur.Champ, correcteur.Action, table->GetIdentDeNumero(article)});
    }
  }
  return semis;
}

uint32_t VersIdent(uint32_t ANumero, TXiClientServeur_* ADestination, bool, void*) {
  return ADestination != nullptr ? ADestination->GetIdentDeNumero(ANumero) : 0;
}

// A copy of the article's record whose references hold the idents of the
// articles they name: two bases read from the same data agree on them
// whatever numbers their articles were given.
void* RecordParIdents(TXiClientServeur_* ATable, uint32_t ANumero) {
  void* tampon = ATable->AllouerBufferTmp(true);
  ATable->CopierArticle(ANumero, tampon);
  for (TReferencement* reference : ATable->Referencements()) reference->Traduire(tampon, VersIdent, nullptr);
  return tampon;
}

// "<table> <ident> absent|en trop|<champ>": what differs between two bases
// whose articles are matched by ident.
Lignes DifferencesParIdents(TBaseXiVlm& AAvant, TBaseXiVlm& AApres) {
  Lignes lignes;
  for (int32_t rang = 0; rang < AAvant.NbTables(); ++rang) {
    TXiClientServeur_* avant = AAvant.GetTableParRang(rang);
    TXiClientServeur_* apres = AApres.GetTableParRang(rang);
    const std::string nom = Utf8V(avant->ClassName());
    TDynArray<uint32_t> numeros;
    avant->GetNumerosArticles(numeros);
    std::set<uint32_t> vus;
    for (int32_t i = 0; i < numeros.Length(); ++i) {
      const uint32_t ident = avant->GetIdentDeNumero(numeros[i]);
      vus.insert(ident);
      const uint32_t numeroApres = apres->GetNumeroDIdent(ident);
      if (numeroApres == 0) {
        lignes.insert(nom + " " + std::to_string(ident) + " absent");
        continue;
      }
      void* recordAvant = RecordParIdents(avant, numeros[i]);
      void* recordApres = RecordParIdents(apres, numeroApres);
      for (const TInfoChamp* champ : avant->GetInfosChamps()->CompareContenus(recordAvant, recordApres))
        lignes.insert(nom + " " + std::to_string(ident) + " " + Utf8V(champ->NomChamp()));
      avant->LibererBufferTmp(recordAvant, true);
      apres->LibererBufferTmp(recordApres, true);
    }
    apres->GetNumerosArticles(numeros);
    for (int32_t i = 0; i < numeros.Length(); ++i)
      if (vus.count(apres->GetIdentDeNumero(numeros[i])) == 0)
        lignes.insert(nom + " " + std::to_string(apres->GetIdentDeNumero(numeros[i])) + " en trop");
  }
  return lignes;
}

size_t Compter(const std::string& ATexte, const std::string& AMotif) {
  size_t n = 0;
  for (size_t p = ATexte.find(AMotif); p != std::string::npos; p = ATexte.find(AMotif, p + 1)) ++n;
  return n;
}

std::string Texte(const std::vector<std::string>& ALignes) {
  std::string texte;
  for (const std::string& ligne : ALignes) texte += ligne + "\n";
  return texte;
}

}  // namespace

TEST(CorrectionsEnregistrees, ChaqueReferenceReparableSEnregistreEtSeRelitSansPerte) {
  const BaseScolaireVerifieeEssai::TFabriqueEnregistree fabrique;
  const TDeclarationsVerification& declarations = fabrique.Declarations();
  const Chaine chemin = BaseScolaireVerifieeEssai::CopieDuFichierGenere("corrections-enregistrees.vlm");
  std::vector<std::string> ecartes;
  auto corrigee = std::make_unique<VerificationBase::TBaseFichier>(chemin, true, 0);
  TBaseXiVlm& B = *corrigee->BaseXi();
  const std::vector<TSemis> semis = Semer(B, declarations, ecartes);
  // The correctors whose table the generated base leaves empty have no
  // article to seed.
  EXPECT_GE(semis.size(), 290u) << Texte(ecartes);

  // 12 lists each seeded article under its table, the line naming the
  // table, the article's number and its ident.
  const std::string rapport = VerificationBase::VerifierBase(*corrigee, 12, declarations);
  Lignes nonSignales;
  for (const TSemis& s : semis) {
    const size_t section = rapport.find("TABLE " + s.Table + "\n");
    const size_t fin = rapport.find("TABLE ", section + 1);
    const size_t ligne = rapport.find(VerificationBase::ContexteDeLigne(DepuisUtf8(s.Table), s.Numero, s.Ident) +
                                          "Article numéro " + std::to_string(s.Numero) + " : ",
                                      section);
    if (section == std::string::npos || ligne == std::string::npos || ligne > fin)
      nonSignales.insert(s.Table + " " + std::to_string(s.Numero) + " " + Utf8V(s.Champ));
  }
  EXPECT_EQ(nonSignales, Lignes{}) << rapport;

  // Every broken reference repaired as declared: none is left, and no
  // repair was refused.
  const std::string correction = VerificationBase::VerifierBase(*corrigee, 13, declarations);
  for (const char* refus :
       {" - Modification article impossible", " - Suppression article impossible", " - Exception sur correction"})
    EXPECT_EQ(Compter(correction, refus), 0u) << refus << "\n" << correction;
  const std::string apresCorrection = VerificationBase::VerifierBase(*corrigee, 12, declarations);
  EXPECT_EQ(Compter(apresCorrection, "DETECTION DE PROBLEMES DE REFERENCEMENTS"), 0u) << apresCorrection;
  for (const TSemis& s : semis) {
    SCOPED_TRACE(s.Table + " " + std::to_string(s.Numero) + " " + Utf8V(s.Champ));
    TXiClientServeur_* table = TDeclarationsVerification::TableDeClasse(&B, DepuisUtf8(s.Table));
    // Numbers set free are given again: the article is known by its ident.
    const uint32_t numero = table->GetNumeroDIdent(s.Ident);
    // A repaired article may still go, with a business fault its repair
    // brought out; a deleted one never stays.
    if (s.Action == TypeActionCorrecteur::Suppression) EXPECT_EQ(numero, 0u);
  }

  // Saved, and read back as it was: the same articles by ident, the same
  // values, and still no broken reference. A whole base read loads every
  // forecast service as a parent of itself: a son its repairs made comes
  // back as a father.
  try {
    corrigee->Enregistrer();
  } catch (const Exception& e) {
    FAIL() << VersUtf8(e.Message());
  }
  {
    VerificationBase::TBaseFichier relue(chemin, false, 1);
    Lignes perdues;
    for (const std::string& ligne : DifferencesParIdents(B, *relue.BaseXi()))
      if (ligne.rfind("TXiServicePrevisionnel ", 0) != 0 ||
          (ligne.find(" EstPere") == std::string::npos && ligne.find(" NumeroServicePere") == std::string::npos))
        perdues.insert(ligne);
    EXPECT_EQ(perdues, Lignes{});
  }
  corrigee.reset();
  VerificationBase::TBaseFichier relue(chemin, false, 0);
  const std::string relu = VerificationBase::VerifierBase(relue, 12, declarations);
  EXPECT_EQ(Compter(relu, "DETECTION DE PROBLEMES DE REFERENCEMENTS"), 0u) << relu;
}

}  // namespace CorrectionsEnregistreesTest
