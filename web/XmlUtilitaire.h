#pragma once
// TXmlUtilitaire: the lowest layer of the XML with which every web request
// reads its parameters and writes its answer: finding, counting, adding and
// deleting child elements, text and character-data children, attributes.
//
// Naming convention: an operation taking a node and a name ANom works on the
// node's FIRST child ELEMENT named exactly ANom; an empty ANom stands for the
// node itself. Lookups answer TRUE WHEN THE NODE WAS FOUND (unlike
// TXmlDonnees); a getter whose node is missing leaves the neutral value ('' or
// 0) and answers false, one whose node lacks the attribute answers true with
// the neutral value.
//
// The object keeps no state, so one instance serves nested walks. Main
// thread only, like the documents.
#include <cstdint>

#include "platform/Classe.h"
#include "platform/DocumentXml.h"
#include "platform/Texte.h"
#include "platform/Variant.h"

class TXmlUtilitaire : public TObject {
  MK_CLASSE(TXmlUtilitaire);

 public:
  TXmlUtilitaire() = default;

  // ANoeudCourant: ANoeud's first child element named ANom (nil when none,
  // when ANoeud is nil, or when ANom is empty); then the next such sibling,
  // nil at the end.
  void GetFirst(IXMLNode& ANoeudCourant, const IXMLNode& ANoeud, ChaineVue ANom) const;
  void GetNext(IXMLNode& ANoeudCourant, const IXMLNode& ANoeud, ChaineVue ANom) const;
  // The children named ANom, or all children (text nodes included) when ANom
  // is empty; 0 for nil.
  uint32_t GetNbrNoeuds(const IXMLNode& ANoeud, ChaineVue ANom) const;
  // ANoeud has a child element named ANom.
  bool Existe(const IXMLNode& ANoeud, ChaineVue ANom) const;
  // The node exists and its text is not empty.
  bool ExisteContenu(const IXMLNode& ANoeud, ChaineVue ANom) const;
  // ANoeud has a child, text nodes included.
  bool ExisteNoeudsEnfants(const IXMLNode& ANoeud) const;

  // A new element appended last to APere.
  IXMLNode AjouterNoeud(const IXMLNode& APere, ChaineVue ANom) const;
  // A new element holding one text (or character-data) child; a text that
  // XML cannot hold becomes the empty text, the element is made in any case.
  IXMLNode CreerNoeudTexte(const IXMLNode& APere, ChaineVue ANom, ChaineVue ATexte) const;
  IXMLNode CreerNoeudCDATA(const IXMLNode& APere, ChaineVue ANom, ChaineVue ATexte) const;
  // Sets the attribute of the node to the value's text (integers in
  // decimal); false, nothing written, when the node is missing.
  bool AjouterAttribut(const IXMLNode& APere, ChaineVue ANom, ChaineVue ANomAttribut, const Variant& AAttribut) const;

  bool GetNoeud(IXMLNode& ANoeud, const IXMLNode& APere, ChaineVue ANom) const;
  // The node's text with every CR, LF or CR LF made CR LF.
  bool GetNoeudTexte(Chaine& ATexte, const IXMLNode& ANoeud, ChaineVue ANom) const;
  // True when the node exists, with or without the attribute; any failure
  // answers false.
  bool GetAttribut(Chaine& AAttribut, const IXMLNode& APere, ChaineVue ANom, ChaineVue ANomAttribut) const;
  // The attribute as an unsigned number: empty, non-numeric or negative
  // text gives 0.
  bool GetCardinalAttribut(uint32_t& AAttribut, const IXMLNode& APere, ChaineVue ANom, ChaineVue ANomAttribut) const;
  bool GetIntegerAttribut(int32_t& AAttribut, const IXMLNode& APere, ChaineVue ANom, ChaineVue ANomAttribut) const;

  // With a name: deletes ANoeud's first child named ANom (nothing when none);
  // with an empty name: takes ANoeud out of its parent.
  void DetruireNoeud(const IXMLNode& ANoeud, ChaineVue ANom) const;

 protected:
  // The child element named ANom, ANoeud itself for an empty name.
  static IXMLNode NoeudNomme(const IXMLNode& ANoeud, ChaineVue ANom);
  // Appends to AElement a text (or character-data) child holding ATexte, or
  // the empty text when the document refuses ATexte.
  static void AjouterTexte(const IXMLNode& AElement, ChaineVue ATexte, bool ACDATA);
};
