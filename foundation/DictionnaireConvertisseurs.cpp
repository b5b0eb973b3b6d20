#include "foundation/DictionnaireConvertisseurs.h"

#include "platform/Exceptions.h"
#include "platform/RessourcesPlateforme.h"

MK_DEFINIR_CLASSE(TTranslateurCardinal, TObjetInterfacable, nullptr)
MK_DEFINIR_CLASSE(TDictionnaireConvertisseurs, TObject, nullptr)

// -------------------------------------------------- TTranslateurCardinal

TTranslateurCardinal::TTranslateurCardinal() : TObjetInterfacable(false) {}

bool TTranslateurCardinal::ChercherInterface(const TGUID& AIID, void** AObj) {
  return ChercherInterfaces<TTranslateurCardinal, ITranslateurCardinal>(this, AIID, AObj) ||
         TObjetInterfacable::ChercherInterface(AIID, AObj);
}

void TTranslateurCardinal::AjouterTranslation(uint32_t AAncienneValeur, uint32_t ANouvelleValeur) {
  if (!FTranslations.emplace(AAncienneValeur, ANouvelleValeur).second)
    throw EListError(LoadResString(rsDoublonsNonAutorises));
}

void TTranslateurCardinal::AffecterTranslation(uint32_t AAncienneValeur, uint32_t ANouvelleValeur) {
  FTranslations[AAncienneValeur] = ANouvelleValeur;
}

uint32_t TTranslateurCardinal::Translater(uint32_t AAncienneValeur) {
  if (AAncienneValeur == 0) return 0;
  const auto it = FTranslations.find(AAncienneValeur);
  return it == FTranslations.end() ? 0 : it->second;
}

// ------------------------------------------- TDictionnaireConvertisseurs

namespace {

// Direct casts, without counting: the dictionary owns its translators, and a
// counted lookup must not be what decides their lifetime.
ITranslateurCardinal* CommeTranslateurCardinal(TObject* AObjet) {
  return dynamic_cast<ITranslateurCardinal*>(AObjet);
}

IConvertisseurPostLecture* CommeConvertisseurPostLecture(TObject* AObjet) {
  return dynamic_cast<IConvertisseurPostLecture*>(AObjet);
}

}  // namespace

void TDictionnaireConvertisseurs::AjouterTranslateur(const Chaine& ANom, TObject* ATranslateur) {
  std::unique_ptr<TObject> translateur(ATranslateur);
  if (FTranslateurs.contains(ANom)) throw EListError(LoadResString(rsDoublonsNonAutorises));
  const bool postLecture = CommeConvertisseurPostLecture(ATranslateur) != nullptr;
  FTranslateurs.emplace(ANom, std::move(translateur));
  if (postLecture) FListePostLecture.Ajouter(ANom);
}

void TDictionnaireConvertisseurs::AjouterTranslateurCardinal(const Chaine& ANom) {
  AjouterTranslateur(ANom, new TTranslateurCardinal());
}

TObject* TDictionnaireConvertisseurs::Get(const Chaine& ANom) const {
  const auto it = FTranslateurs.find(ANom);
  return it == FTranslateurs.end() ? nullptr : it->second.get();
}

TObject* TDictionnaireConvertisseurs::Existant(const Chaine& ANom) const {
  const auto it = FTranslateurs.find(ANom);
  if (it == FTranslateurs.end()) throw EListError(LoadResString(rsElementIntrouvable));
  return it->second.get();
}

void TDictionnaireConvertisseurs::AjouterTranslation(const Chaine& ANom, uint32_t AAncienneValeur,
                                                     uint32_t ANouvelleValeur) {
  if (ITranslateurCardinal* translateur = CommeTranslateurCardinal(Existant(ANom)))
    translateur->AjouterTranslation(AAncienneValeur, ANouvelleValeur);
}

uint32_t TDictionnaireConvertisseurs::Translater(const Chaine& ANom, uint32_t AAncienneValeur) {
  if (ITranslateurCardinal* translateur = CommeTranslateurCardinal(Existant(ANom)))
    return translateur->Translater(AAncienneValeur);
  return 0;
}

void TDictionnaireConvertisseurs::TraiterPostLecture() {
  for (int32_t i = 0; i < FListePostLecture.Count(); ++i) {
    IConvertisseurPostLecture* convertisseur = CommeConvertisseurPostLecture(Get(FListePostLecture.Element(i)));
    if (convertisseur == nullptr) continue;
    try {
      convertisseur->TraiterPostLecture();
    } catch (...) {
      // A conversion step that fails leaves its data as read; the base is
      // still usable and the other steps must run.
    }
  }
}

bool TDictionnaireConvertisseurs::Remove(const Chaine& ANom) { return FTranslateurs.erase(ANom) > 0; }
