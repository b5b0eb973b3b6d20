#pragma once
// Reading and writing the elements of a settings group of the parameter
// file: a value is the text of an element found by its "/"-separated path
// under the group, and new elements keep the file's tab layout.
#include <cstdint>

#include "platform/DocumentXml.h"
#include "platform/Texte.h"

namespace NoeudsParametres {

// The element at the path under ANoeud (each piece the first child element
// of that name); nil when a piece is missing or ANoeud is nil.
IDOMNode Noeud(const IDOMNode& ANoeud, ChaineVue AChemin);
// True, and the element's text, when the element exists.
bool LireTexte(const IDOMNode& ANoeud, ChaineVue AChemin, Chaine& ATexte);
// A decimal number; ADefaut when the element is missing or holds none.
int64_t LireNombre(const IDOMNode& ANoeud, ChaineVue AChemin, int64_t ADefaut);
// A number kept as "0" / "1" (any other number: true).
bool LireBooleen(const IDOMNode& ANoeud, ChaineVue AChemin, bool ADefaut);

// A new element appended under APere.
IDOMNode Ajouter(const IDOMNode& APere, const Chaine& ANom);
// The same holding a text.
void Ecrire(const IDOMNode& APere, const Chaine& ANom, const Chaine& AValeur);
void EcrireNombre(const IDOMNode& APere, const Chaine& ANom, int64_t AValeur);
// "1" or "0".
void EcrireBooleen(const IDOMNode& APere, const Chaine& ANom, bool AValeur);

}  // namespace NoeudsParametres
