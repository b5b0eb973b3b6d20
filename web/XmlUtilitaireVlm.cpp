#include "web/XmlUtilitaireVlm.h"

#include "platform/Exceptions.h"
#include "web/VlmHttpChaine.h"

MK_DEFINIR_CLASSE(TXmlUtilitaireVlm, TXmlUtilitaireProduit, nullptr)

IXMLNode TXmlUtilitaireVlm::CreerArrondi(const IXMLNode& APere, ChaineVue ANom,
                                         Type_Arrondi::TypeArrondi AValeur) const {
  return CreerVariable(APere, ANom, TypeHttpArrondi, THttpChaine::TypeArrondiToString(AValeur));
}

IXMLNode TXmlUtilitaireVlm::CreerNote(const IXMLNode& APere, ChaineVue ANom, TypeNote AValeur) const {
  return CreerVariable(APere, ANom, TypeHttpNote, THttpChaine::TypeNoteToString(AValeur));
}

IXMLNode TXmlUtilitaireVlm::CreerLongNote(const IXMLNode& APere, ChaineVue ANom, TypeLongNote AValeur) const {
  return CreerVariable(APere, ANom, TypeHttpLongNote, THttpChaine::TypeLongNoteToString(AValeur));
}

IXMLNode TXmlUtilitaireVlm::CreerDoubleNote(const IXMLNode& APere, ChaineVue ANom, double AValeur) const {
  return CreerVariable(APere, ANom, TypeHttpDoubleNote, THttpChaine::TypeDoubleNoteToString(AValeur));
}

bool TXmlUtilitaireVlm::GetArrondi(Type_Arrondi::TypeArrondi& AValeur, const IXMLNode& ANoeud,
                                   ChaineVue ANom) const {
  Chaine texte;
  if (!GetValeur(texte, TypeHttpArrondi, ANoeud, ANom)) return false;
  AValeur = THttpChaine::StringToTypeArrondi(texte);
  return true;
}

bool TXmlUtilitaireVlm::GetNote(TypeNote& AValeur, const IXMLNode& ANoeud, ChaineVue ANom) const {
  Chaine texte;
  if (!GetValeur(texte, TypeHttpNote, ANoeud, ANom)) return false;
  try {
    AValeur = THttpChaine::StringToTypeNote(texte);
    return true;
  } catch (const Exception&) {
    // A mark the browser wrote wrongly is no mark: the caller's value stays.
    return false;
  }
}
