#include "datacore/IdentsDirectsChargement.h"

#include <algorithm>

#include "datacore/XiClientServeur.h"

namespace {

thread_local TIdentsDirectsChargement* GPortee = nullptr;

// Idents of a table count from 1 as the main server gives them: a little
// slack above twice the rows is still dense.
constexpr uint64_t kMargeIdents = 1024;

}  // namespace

TIdentsDirectsChargement::TIdentsDirectsChargement(uint32_t ANombreLignes)
    : FNombreLignes(ANombreLignes), FPrecedente(GPortee) {
  GPortee = this;
}

TIdentsDirectsChargement::~TIdentsDirectsChargement() { GPortee = FPrecedente; }

uint32_t TIdentsDirectsChargement::NumeroDIdent(TXiClientServeur_* ATable, uint32_t AIdent) {
  if (ATable == nullptr) return 0;
  if (GPortee == nullptr || AIdent == 0) return ATable->GetNumeroDIdent(AIdent);
  return GPortee->Chercher(GPortee->Table(ATable), AIdent);
}

uint32_t TIdentsDirectsChargement::Chercher(TTable& ATable, uint32_t AIdent) {
  TXiClientServeur_* table = ATable.Table;
  if (!ATable.Direct) return table->GetNumeroDIdent(AIdent);
  if (AIdent < ATable.Numeros.size()) {
    const uint32_t numero = ATable.Numeros[AIdent];
    if (numero != 0 && table->ArticleExiste(numero) && table->IdentDe(table->RecordDeNumero(numero)) == AIdent)
      return numero;
  }
  const uint32_t numero = table->GetNumeroDIdent(AIdent);
  if (numero != 0 && AIdent <= ATable.Limite) {
    if (AIdent >= ATable.Numeros.size()) ATable.Numeros.resize(static_cast<size_t>(AIdent) + 1, 0);
    ATable.Numeros[AIdent] = numero;
  }
  return numero;
}

TIdentsDirectsChargement::TTable& TIdentsDirectsChargement::Table(TXiClientServeur_* ATable) {
  // A read refers to a few tables, often in turn.
  for (TTable& table : FTables)
    if (table.Table == ATable) return table;
  TTable nouvelle{ATable, false, 0, {}};
  const TIndexComparaison_* index = ATable->IndexIdent();
  const uint64_t lignes = ATable->NbArticles();
  // Made from every row of the table: worth it when the read is not much
  // smaller than the table.
  if (index != nullptr && index->EstUnique() && lignes <= uint64_t{FNombreLignes} * 4 + kMargeIdents) {
    uint32_t plusGrand = 0;
    for (uint32_t numero : *ATable) plusGrand = std::max(plusGrand, ATable->IdentDe(ATable->RecordDeNumero(numero)));
    const uint64_t limite = (lignes + FNombreLignes) * 2 + kMargeIdents;
    if (plusGrand <= limite) {
      nouvelle.Direct = true;
      nouvelle.Limite = static_cast<uint32_t>(std::min<uint64_t>(limite, UINT32_MAX - 1));
      nouvelle.Numeros.assign(static_cast<size_t>(plusGrand) + 1, 0);
      // Under a unique ident index each ident is one row's; the first row
      // of an ident is the one the index answers all the same.
      for (uint32_t numero : *ATable) {
        uint32_t& place = nouvelle.Numeros[ATable->IdentDe(ATable->RecordDeNumero(numero))];
        if (place == 0) place = numero;
      }
    }
  }
  FTables.push_back(std::move(nouvelle));
  return FTables.back();
}
