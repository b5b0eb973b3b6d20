#include "datacore/ExceptionsXi.h"

#include <algorithm>

#include "datacore/OptionsXi.h"
#include "datacore/Referencement.h"
#include "datacore/RessourcesDatacore.h"

MK_DEFINIR_CLASSE(EExceptionArticleInexistant, Exception, nullptr)
MK_DEFINIR_CLASSE(EExceptionCreationImpossible, Exception, nullptr)
MK_DEFINIR_CLASSE(EExceptionModificationImpossible, Exception, nullptr)
MK_DEFINIR_CLASSE(EExceptionModificationIdent, Exception, nullptr)
MK_DEFINIR_CLASSE(EExceptionReferencementInvalide, Exception, nullptr)
MK_DEFINIR_CLASSE(EExceptionReferencementArticleSurSuppression, Exception, nullptr)

namespace {

Chaine MessageArticleInexistant(const TXi* ATable) {
  Chaine message = LoadResString(rsArticleInexistant);
  if (OptionsXi().debug && ATable != nullptr) message = ATable->ClassName() + u" " + message;
  return message;
}

Chaine MessageReferencementInvalide(const std::vector<TReferencement*>& AReferencements) {
  Chaine message = LoadResString(rsErreurReferencement) + u" :";
  for (size_t i = 0; i < AReferencements.size(); ++i) {
    message += i == 0 ? u" " : u", ";
    message += AReferencements[i]->ToString();
  }
  return message;
}

}  // namespace

EExceptionArticleInexistant::EExceptionArticleInexistant(const TXi* ATable, uint32_t ANumero)
    : Exception(MessageArticleInexistant(ATable)), FTable(ATable), FNumero(ANumero) {}

EExceptionCreationImpossible::EExceptionCreationImpossible(const TXi* ATable)
    : Exception(LoadResString(rsCreationArticleImpossible) + u"\n\r" +
                (ATable != nullptr ? ATable->ClassName() : Chaine())) {}

EExceptionModificationImpossible::EExceptionModificationImpossible()
    : Exception(LoadResString(rsModificationArticleImpossible)) {}

EExceptionModificationIdent::EExceptionModificationIdent()
    : Exception(LoadResString(rsModificationChampProtege) + u" (ident)") {}

EExceptionReferencementInvalide::EExceptionReferencementInvalide(std::vector<TReferencement*> AReferencements)
    : Exception(MessageReferencementInvalide(AReferencements)), FReferencements(std::move(AReferencements)) {}

EExceptionReferencementArticleSurSuppression::EExceptionReferencementArticleSurSuppression(
    const TXi* ATable, const std::vector<TReferencement*>& AEntrants, uint32_t ANumeroArticle)
    : Exception(LoadResString(rsSuppressionArticleReference)), FTable(ATable), FNumeroArticle(ANumeroArticle) {
  if (!OptionsXi().debug || AEntrants.empty()) return;
  auto* table = const_cast<TXiClientServeur_*>(dynamic_cast<const TXiClientServeur_*>(ATable));
  Chaine message = Message() + u" :";
  TypeListeCardinal referencants;
  for (TReferencement* reference : AEntrants) {
    // A reference by genre is listed once per genre value of this table.
    if (std::find(FReferencements.begin(), FReferencements.end(), reference) != FReferencements.end()) continue;
    reference->ListeNumerosReferencant(table, ANumeroArticle, referencants, true);
    if (referencants.Count() == 0) continue;
    Chaine texte;
    reference->ToStringAvecNumeros(referencants.VersTableau(), texte);
    message += FReferencements.empty() ? u" " : u", ";
    message += texte;
    FReferencements.push_back(reference);
  }
  SetMessage(message);
}
