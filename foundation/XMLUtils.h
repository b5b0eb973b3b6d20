#pragma once
// XPath reading of values, and TXMLFormateur, which keeps hand-edited XML
// files (the parameter file, option files) readable: every node added through
// it stands on its own line, indented with tabs to its depth, and comments,
// removals, moves and sorts keep that layout (CR LF, then one tab per level).
// Load such files preserving blanks, so that the layout survives.
// Main thread only.
#include <cstdint>
#include <vector>

#include "platform/Classe.h"
#include "platform/DocumentXml.h"
#include "platform/Variant.h"

namespace XMLUtils {

// XPath expressions are evaluated from ANoeud; a nil node matches nothing.
std::vector<IDOMNode> SelectionnerNoeuds(const IDOMNode& ANoeud, const Chaine& AChemin);
// The first match, or nil.
IDOMNode SelectionnerNoeud(const IDOMNode& ANoeud, const Chaine& AChemin);
bool ExisteNoeud(const IDOMNode& ANoeud, const Chaine& AChemin);
// The node value of the first match; empty when none.
Chaine ValeurNoeud(const IDOMNode& ANoeud, const Chaine& AChemin);
// The value of ANoeud's "text()" child; empty when none.
Chaine TexteDuNoeud(const IDOMNode& ANoeud);
// TexteDuNoeud of the first match, ADefaut when nothing matches (a matching
// empty element gives an empty text).
Chaine LireTexte(const IDOMNode& ANoeud, const Chaine& AChemin, const Chaine& ADefaut);
// The text as an unsigned 32-bit number; ADefaut when absent or not one.
uint32_t LireEntier(const IDOMNode& ANoeud, const Chaine& AChemin, uint32_t ADefaut);
// True for "true" in any case, false for any other text, ADefaut when the
// text is empty or absent.
bool LireBooleen(const IDOMNode& ANoeud, const Chaine& AChemin, bool ADefaut);
// Sets the attribute of an element to the value's text, or removes it when
// the value is Null. Only elements carry attributes in this document model;
// other nodes are left alone.
void EcrireAttribut(const IDOMNode& ANoeud, const Chaine& ANom, const Variant& AValeur);
// A new element ANom appended to APere (without layout), with a text child
// ATexte when ATexte is not empty.
void AjouterElement(const IDOMNode& APere, const Chaine& ANom, const Chaine& ATexte, IDOMElement& AElement);
// The text "true" or "false".
void AjouterElementBooleen(const IDOMNode& APere, const Chaine& ANom, bool AValeur, IDOMElement& AElement);
// The integer in decimal.
void AjouterElementEntier(const IDOMNode& APere, const Chaine& ANom, int64_t AValeur, IDOMElement& AElement);

}  // namespace XMLUtils

// Class operations keeping the tab layout. A node added under a parent of
// depth d (Indentation) stands after CR LF and d + 1 tabs, and the parent's
// closing tag after CR LF and d tabs.
class TXMLFormateur : public TObject {
  MK_CLASSE(TXMLFormateur);

 public:
  // Steps up to the document node, minus 1: 0 for the root element.
  static int32_t Indentation(const IDOMNode& ANode);

  // Adds ANodeSource (of the parent's document) under ANodePere, before
  // ANodeBefore when given, else last; ANode is ANodeSource.
  static void AjouterElement(const IDOMNode& ANodePere, const IDOMNode& ANodeSource, IDOMNode& ANode,
                             const IDOMNode& ANodeBefore = IDOMNode());
  // At APosition among the children, text nodes counted: before the child at
  // that position, or last when APosition is negative or not below the
  // number of children.
  static void AjouterElement(const IDOMNode& ANodePere, const IDOMNode& ANodeSource, IDOMNode& ANode,
                             int32_t APosition);
  // The same for a new element ATagName.
  static void AjouterElement(const IDOMNode& ANodePere, const Chaine& ATagName, IDOMNode& ANode, int32_t APosition);
  static void AjouterElement(const IDOMNode& ANodePere, const Chaine& ATagName, IDOMNode& ANode,
                             const IDOMNode& ANodeBefore = IDOMNode());
  // A new element ATagName holding the text AValeur.
  static void AjouterElement(const IDOMNode& ANodePere, const Chaine& ATagName, IDOMNode& ANode, int32_t APosition,
                             const Chaine& AValeur);

  // A comment: "*" becomes a row of 69 - 4 x depth stars; in any other text
  // every "--" becomes "==".
  static void AjouterCommentaire(const IDOMNode& ANodePere, const Chaine& Commentaire, IDOMNode& ANode,
                                 const IDOMNode& ANodeBefore = IDOMNode());
  // A title box: a row of stars, the text between blanks to the same width
  // (when the text is not empty), a row of stars.
  static void AjouterCommentaireTitre(const IDOMNode& ANodePere, const Chaine& Commentaire,
                                      const IDOMNode& ANodeBefore = IDOMNode());
  // Parses AContenu (a run of XML nodes) and adds a copy of each top-level
  // node with the layout. Raises EDOMParseError when AContenu does not parse.
  static void AjouterXML(const IDOMNode& ANodePere, const Chaine& AContenu);

  // Removes ANode with the layout around it and the comment attached to it.
  static void SupprimerElement(const IDOMNode& ANode);
  // Moves ANode, with its attached comment, to APosition among its parent's
  // children (positions as for AjouterElement).
  static void DeplacerElement(const IDOMNode& ANode, int32_t APosition);
  // Sorts the element children by their attribute AAttribut, without regard
  // to case; true when at least one moved.
  static bool TrierNoeudsFils(const IDOMNode& ANodePere, const Chaine& AAttribut);
};
