#include "queries/Requetes_SuppressionArticleTessarin.h"

#include "datacore/BaseXi.h"
#include "datacore/XiClientServeur.h"
#include "platform/Exceptions.h"
#include "platform/Format.h"
#include "queries/RessourcesRequetes.h"
#include "tables/settings/ParametresTrv_ArticlesSupprimes.h"
#include "tables/settings/ParametresTrv_CompteurIdentBaseDOrigine.h"

MK_DEFINIR_CLASSE(TRequetesSuppressionArticleTessarin, TRequetesXi, nullptr)

TRequetesSuppressionArticleTessarin::TRequetesSuppressionArticleTessarin(
    TBaseXi* ABase, TCompteurIdentBaseDOrigine* ACompteurIdentBaseDOrigine, TArticlesSupprimes* AArticlesSupprimes)
    : FBase(ABase), FCompteurIdentBaseDOrigine(ACompteurIdentBaseDOrigine), FArticlesSupprimes(AArticlesSupprimes) {}

TXiClientServeur_* TRequetesSuppressionArticleTessarin::TableDeNomDeClasse(const Chaine& ANomClasse) const {
  for (int32_t i = 0; i < FBase->NbTables(); ++i) {
    TXiClientServeur_* table = FBase->GetTableParRang(i);
    if (table->ClassName() == ANomClasse) return table;
  }
  return nullptr;
}

void TRequetesSuppressionArticleTessarin::EnregistrerSuppression(const Chaine& ANomClasse, uint32_t ANumero) {
  TXiClientServeur_* table = TableDeNomDeClasse(ANomClasse);
  // The handlers always name a table of the base: any other name is a fault of
  // the caller, reported rather than ignored.
  if (table == nullptr) throw Exception(Format(LoadResString(rsTableDeNomDeClasseInconnue), {ANomClasse}));
  const uint32_t ident = table->GetIdentDeNumeroAvecException(ANumero);
  // Articles created since the base of origin are unknown to the grade book:
  // their deletion is not its business.
  if (FCompteurIdentBaseDOrigine->GetCompteur(ANomClasse) >= ident)
    FArticlesSupprimes->AjouterArticleSupprime(table, ANumero);
}
