#include "tables/settings/ParametresTrv_ArticlesSupprimes.h"

#include <cstring>

#include "datacore/ExceptionsXi.h"
#include "datacore/Referencement.h"
#include "datacore/XiClientServeur.h"

namespace {

uint32_t ArticlesSupprimesValeurChamp(const void* ARecord, int32_t AOffset) {
  uint32_t valeur;
  std::memcpy(&valeur, static_cast<const uint8_t*>(ARecord) + AOffset, sizeof valeur);
  return valeur;
}

// The references that hold an article number: one by ident copies the
// ident as it is and never needs the row it names.
TImplReferencement* ArticlesSupprimesReferenceParNumero(TReferencement* AReference) {
  auto* reference = dynamic_cast<TImplReferencement*>(AReference);
  return reference != nullptr && !reference->ParIdent() ? reference : nullptr;
}

}  // namespace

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

TArticlesSupprimes::TCopiesTable& TArticlesSupprimes::CopiesDe(TXiClientServeur_* ATableConcernee) {
  TCopiesTable& copies = FListeTables[NomDonnee(ATableConcernee)];
  if (!copies.Copies) copies.Copies.reset(ATableConcernee->CreerTableSimilaire());
  return copies;
}

const TArticlesSupprimes::TCopiesTable* TArticlesSupprimes::TrouverCopies(TXiClientServeur_* ATableConcernee) const {
  if (ATableConcernee == nullptr) return nullptr;
  const auto trouve = FListeTables.find(NomDonnee(ATableConcernee));
  return trouve != FListeTables.end() ? &trouve->second : nullptr;
}

uint32_t TArticlesSupprimes::CreerCopie(TCopiesTable& ACopies, void* ARecord) {
  // The copy keeps the article's ident, which the grade-books know it by:
  // created as is, without the client/server creation's new ident.
  const uint32_t numero = ACopies.Copies->TXiCourant::Creer(ARecord);
  if (numero == 0) throw EExceptionCreationImpossible(ACopies.Copies.get());
  return numero;
}

uint32_t TArticlesSupprimes::IdentCopieDeNumero(TXiClientServeur_* ADestination, uint32_t ANumero) const {
  const TCopiesTable* copies = TrouverCopies(ADestination);
  if (copies == nullptr) return 0;
  uint32_t ident = 0;
  uint64_t rang = 0;
  for (const auto& [numeroCopie, infos] : copies->Infos) {
    if (infos.NumeroOrigine != ANumero || !copies->Copies->ArticleExiste(numeroCopie)) continue;
    if (ident == 0 || infos.Rang > rang) {
      ident = copies->Copies->GetIdentDeNumero(numeroCopie);
      rang = infos.Rang;
    }
  }
  return ident;
}

void TArticlesSupprimes::AjouterArticleSupprime(TXiClientServeur_* ATableConcernee, uint32_t ANumeroArticleSupprime) {
  if (ATableConcernee == nullptr) return;
  TCopiesTable& copies = CopiesDe(ATableConcernee);
  if (!ATableConcernee->ArticleExiste(ANumeroArticleSupprime)) return;
  // What the references name, while the article is still in its table: a
  // row deleted before it in the same cascade is found among the copies.
  TInfosCopie infos;
  infos.NumeroOrigine = ANumeroArticleSupprime;
  infos.Rang = ++FRangSuivant;
  const void* original = ATableConcernee->RecordDeNumero(ANumeroArticleSupprime);
  for (TReferencement* referencement : ATableConcernee->Referencements()) {
    TImplReferencement* reference = ArticlesSupprimesReferenceParNumero(referencement);
    TXiClientServeur_* destination = reference != nullptr ? reference->TableDestination(original) : nullptr;
    if (destination == nullptr) continue;
    const uint32_t numero = ArticlesSupprimesValeurChamp(original, reference->Champ()->Offset());
    if (numero == 0) continue;
    const uint32_t ident = destination->ArticleExiste(numero) ? destination->GetIdentDeNumero(numero)
                                                              : IdentCopieDeNumero(destination, numero);
    if (ident != 0) infos.References.push_back({reference->Champ()->Offset(), destination, ident});
  }
  void* record = copies.Copies->AllouerBufferTmp(true);
  try {
    ATableConcernee->CopierArticle(ANumeroArticleSupprime, record);
    const uint32_t numeroCopie = CreerCopie(copies, record);
    copies.Infos[numeroCopie] = std::move(infos);
  } catch (...) {
    copies.Copies->LibererBufferTmp(record, true);
    throw;
  }
  copies.Copies->LibererBufferTmp(record, true);
}

uint32_t TArticlesSupprimes::AjouterCopie(TXiClientServeur_* ATableConcernee, void* ARecord,
                                          TReferencesConservees AReferences) {
  TCopiesTable& copies = CopiesDe(ATableConcernee);
  const uint32_t numero = CreerCopie(copies, ARecord);
  TInfosCopie& infos = copies.Infos[numero];
  infos = TInfosCopie();
  infos.Rang = ++FRangSuivant;
  infos.References = std::move(AReferences);
  return numero;
}

void TArticlesSupprimes::EnleverArticleSupprime(const Chaine& ANomDonnee, uint32_t AIdentArticleSupprime) {
  const auto trouve = FListeTables.find(ANomDonnee);
  if (trouve == FListeTables.end()) return;
  TXiClientServeur_* copies = trouve->second.Copies.get();
  const uint32_t numero = copies->GetNumeroDIdentAvecException(AIdentArticleSupprime);
  copies->Supprimer(numero);
  trouve->second.Infos.erase(numero);
}

TXiClientServeur_* TArticlesSupprimes::GetArticles(TXiClientServeur_* ATableConcernee) const {
  const TCopiesTable* copies = TrouverCopies(ATableConcernee);
  return copies != nullptr ? copies->Copies.get() : nullptr;
}

const TArticlesSupprimes::TReferencesConservees* TArticlesSupprimes::ReferencesConservees(
    TXiClientServeur_* ATableConcernee, uint32_t ANumeroCopie) const {
  const TCopiesTable* copies = TrouverCopies(ATableConcernee);
  if (copies == nullptr || !copies->Copies->ArticleExiste(ANumeroCopie)) return nullptr;
  const auto trouve = copies->Infos.find(ANumeroCopie);
  return trouve != copies->Infos.end() ? &trouve->second.References : nullptr;
}

uint32_t TArticlesSupprimes::IdentReference(TXiClientServeur_* ATableConcernee, uint32_t ANumeroCopie,
                                            const Chaine& AChamp) const {
  TXiClientServeur_* copies = GetArticles(ATableConcernee);
  if (copies == nullptr || !copies->ArticleExiste(ANumeroCopie)) return 0;
  const void* record = copies->RecordDeNumero(ANumeroCopie);
  for (TReferencement* referencement : ATableConcernee->Referencements()) {
    if (referencement->Champ()->NomChamp() != AChamp) continue;
    TXiClientServeur_* destination = referencement->TableDestination(record);
    if (destination == nullptr) return 0;
    const uint32_t valeur = ArticlesSupprimesValeurChamp(record, referencement->Champ()->Offset());
    if (ArticlesSupprimesReferenceParNumero(referencement) == nullptr) return valeur;
    if (const TReferencesConservees* references = ReferencesConservees(ATableConcernee, ANumeroCopie))
      for (const TReferenceConservee& reference : *references)
        if (reference.Offset == referencement->Champ()->Offset() && reference.Destination == destination)
          return reference.Ident;
    return valeur != 0 ? destination->GetIdentDeNumero(valeur) : 0;
  }
  return 0;
}

bool TArticlesSupprimes::EstConserve(TXiClientServeur_* ATableConcernee, uint32_t AIdent) const {
  TXiClientServeur_* copies = GetArticles(ATableConcernee);
  return copies != nullptr && AIdent != 0 && copies->GetNumeroDIdent(AIdent) != 0;
}

void TArticlesSupprimes::Vider() { FListeTables.clear(); }
