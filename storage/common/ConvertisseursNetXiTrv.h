#pragma once
// The converter hooks of the mappings. The base's converter dictionary
// (TDictionnaireConvertisseurs) exists only while a base of another version
// than the program's is read; a mapping reaches it through its stored table.
// Instanciators register translators under fixed names when the base's
// product and version call for them; the conversions of old formats record
// old-to-new pairs while they read and look them up; once the whole base is
// read the translators that need it run their post-read pass.
//
// These hooks never raise for a missing dictionary or translator: a
// conversion that finds none records nothing and translates to 0 (a base of
// the program's own version has no dictionary, and a translator whose table
// has not been read yet is simply empty). Main thread only.
#include <cstdint>

#include "platform/Classe.h"
#include "platform/Texte.h"

class TDictionnaireConvertisseurs;
class TNetXi;

namespace ConvertisseursNetXiTrv {

// The dictionary of the mapping's base; nil when there is none.
TDictionnaireConvertisseurs* Dictionnaire(TNetXi* ANetXi);
// Every hook below accepts a nil mapping (a table that was not registered):
// it then has no dictionary.

// Registers ATranslateur (always taken over: freed when it is not kept)
// under ANom, unless the mapping has no dictionary or the name is already
// registered; true when it was registered.
bool AjouterTranslateur(TNetXi* ANetXi, const Chaine& ANom, TObject* ATranslateur);
// The same with a new cardinal translator.
bool AjouterTranslateurCardinal(TNetXi* ANetXi, const Chaine& ANom);
// The translator registered under ANom; nil when none.
TObject* Convertisseur(TNetXi* ANetXi, const Chaine& ANom);
// Records the pair in the cardinal translator of ANom; nothing when there
// is no such translator. A second pair for the same old value raises the
// translator's duplicate error.
void AjouterTranslation(TNetXi* ANetXi, const Chaine& ANom, uint32_t AAncienneValeur, uint32_t ANouvelleValeur);
// The new value recorded for AAncienneValeur under ANom; 0 for 0, for a
// value never recorded, and when there is no such translator.
uint32_t Translater(TNetXi* ANetXi, const Chaine& ANom, uint32_t AAncienneValeur);

}  // namespace ConvertisseursNetXiTrv
