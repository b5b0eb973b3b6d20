#include "storage/common/ConvertisseursNetXiTrv.h"

#include <memory>

#include "datacore/NetXi.h"
#include "foundation/DictionnaireConvertisseurs.h"

namespace ConvertisseursNetXiTrv {

TDictionnaireConvertisseurs* Dictionnaire(TNetXi* ANetXi) {
  return ANetXi != nullptr ? ANetXi->GetDictionnaireConvertisseurs() : nullptr;
}

bool AjouterTranslateur(TNetXi* ANetXi, const Chaine& ANom, TObject* ATranslateur) {
  std::unique_ptr<TObject> translateur(ATranslateur);
  TDictionnaireConvertisseurs* dictionnaire = Dictionnaire(ANetXi);
  // Every instanciation of the tables runs again when the version changes:
  // a translator already registered under the name stays in place.
  if (dictionnaire == nullptr || translateur == nullptr || dictionnaire->Get(ANom) != nullptr) return false;
  dictionnaire->AjouterTranslateur(ANom, translateur.release());
  return true;
}

bool AjouterTranslateurCardinal(TNetXi* ANetXi, const Chaine& ANom) {
  TDictionnaireConvertisseurs* dictionnaire = Dictionnaire(ANetXi);
  if (dictionnaire == nullptr || dictionnaire->Get(ANom) != nullptr) return false;
  dictionnaire->AjouterTranslateurCardinal(ANom);
  return true;
}

TObject* Convertisseur(TNetXi* ANetXi, const Chaine& ANom) {
  TDictionnaireConvertisseurs* dictionnaire = Dictionnaire(ANetXi);
  return dictionnaire != nullptr ? dictionnaire->Get(ANom) : nullptr;
}

void AjouterTranslation(TNetXi* ANetXi, const Chaine& ANom, uint32_t AAncienneValeur, uint32_t ANouvelleValeur) {
  TDictionnaireConvertisseurs* dictionnaire = Dictionnaire(ANetXi);
  if (dictionnaire == nullptr || dictionnaire->Get(ANom) == nullptr) return;
  dictionnaire->AjouterTranslation(ANom, AAncienneValeur, ANouvelleValeur);
}

uint32_t Translater(TNetXi* ANetXi, const Chaine& ANom, uint32_t AAncienneValeur) {
  TDictionnaireConvertisseurs* dictionnaire = Dictionnaire(ANetXi);
  if (dictionnaire == nullptr || dictionnaire->Get(ANom) == nullptr) return 0;
  return dictionnaire->Translater(ANom, AAncienneValeur);
}

}  // namespace ConvertisseursNetXiTrv
