#pragma once
// TXmlUtilitaireVlm: the typed values of marks and rounding modes, written
// with THttpChaine's texts ("," as decimal separator whatever the settings):
//   <Note T="10">12,50</Note>  <Moyenne T="12">,50</Moyenne>  <Arrondi T="14">4</Arrondi>
// Stateless; main thread only.
#include "tables/types/Type_Arrondi.h"
#include "tables/types/Type_Note.h"
#include "web/XmlUtilitaireProduit.h"

class TXmlUtilitaireVlm : public TXmlUtilitaireProduit {
  MK_CLASSE(TXmlUtilitaireVlm);

 public:
  TXmlUtilitaireVlm() = default;

  IXMLNode CreerArrondi(const IXMLNode& APere, ChaineVue ANom, Type_Arrondi::TypeArrondi AValeur) const;
  IXMLNode CreerNote(const IXMLNode& APere, ChaineVue ANom, TypeNote AValeur) const;
  IXMLNode CreerLongNote(const IXMLNode& APere, ChaineVue ANom, TypeLongNote AValeur) const;
  IXMLNode CreerDoubleNote(const IXMLNode& APere, ChaineVue ANom, double AValeur) const;

  // The caller's value stays when the node is missing; a text that does not
  // decode answers false.
  bool GetArrondi(Type_Arrondi::TypeArrondi& AValeur, const IXMLNode& ANoeud, ChaineVue ANom) const;
  bool GetNote(TypeNote& AValeur, const IXMLNode& ANoeud, ChaineVue ANom) const;
};
