#include "tables/reference/ParametresTrv_ArticlesSupprimes.h"

#include "datacore/ExceptionsXi.h"
#include "datacore/XiClientServeur.h"

void TArticlesSupprimes::TLiberationTable::operator()(TXiClientServeur_* ATable) const { delete ATable; }

TArticlesSupprimes::TArticlesSupprimes() = default;

TArticlesSupprimes::~TArticlesSupprimes() = default;

Chaine TArticlesSupprimes::NomDonnee(TXiClientServeur_* ATable) {
  IPtr<IPersistanceXi> persistance;
  ATable->GetGestionnaireModifications(persistance);
  if (persistance) {
    Chaine nom;
    persistance->GetNom(nom);
    return nom;
  }
  return ATable->ClassName();
}

void TArticlesSupprimes::AjouterArticleSupprime(TXiClientServeur_* ATableConcernee, uint32_t ANumeroArticleSupprime) {
  if (ATableConcernee == nullptr) return;
  auto& copies = FListeTables[NomDonnee(ATableConcernee)];
  if (!copies) copies.reset(ATableConcernee->CreerTableSimilaire());
  if (!ATableConcernee->ArticleExiste(ANumeroArticleSupprime)) return;
  void* record = copies->AllouerBufferTmp(true);
  try {
    ATableConcernee->CopierArticle(ANumeroArticleSupprime, record);
    // The copy keeps the article's ident, which the grade-books know it by:
    // created as is, without the client/server creation's new ident.
    if (copies->TXiCourant::Creer(record) == 0) throw EExceptionCreationImpossible(copies.get());
  } catch (...) {
    copies->LibererBufferTmp(record, true);
    throw;
  }
  copies->LibererBufferTmp(record, true);
}

void TArticlesSupprimes::EnleverArticleSupprime(const Chaine& ANomDonnee, uint32_t AIdentArticleSupprime) {
  const auto trouve = FListeTables.find(ANomDonnee);
  if (trouve == FListeTables.end()) return;
  TXiClientServeur_* copies = trouve->second.get();
  copies->Supprimer(copies->GetNumeroDIdentAvecException(AIdentArticleSupprime));
}

TXiClientServeur_* TArticlesSupprimes::GetArticles(TXiClientServeur_* ATableConcernee) const {
  if (ATableConcernee == nullptr) return nullptr;
  const auto trouve = FListeTables.find(NomDonnee(ATableConcernee));
  return trouve != FListeTables.end() ? trouve->second.get() : nullptr;
}

void TArticlesSupprimes::Vider() { FListeTables.clear(); }
