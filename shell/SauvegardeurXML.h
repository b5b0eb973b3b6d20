#pragma once
// Stores of a property tree. TSauvegardeur is the abstract store;
// TSauvegardeurXML keeps a tree in the children of an XML node: one element
// per entry, in sorted order, named after the value's kind ("Integer",
// "Cardinal", "Int64", "Extended", "String", "Boolean", "Proprietes", "Set",
// "Blob", "TDateTime") with the entry's name in the attribute "nom":
//   <Integer nom="a" val="-5"/> <Boolean nom="b" val="-1"/>
//   <String nom="s">texte</String> <Set nom="e">0E00...00</Set>
//   <Proprietes nom="p"> ...the sub-tree... </Proprietes>
// Floats and date-times are written with 15 significant digits and "." as
// decimal separator; Booleans as -1 and 0; sets as 64 upper-case hexadecimal
// digits; blobs as two upper-case hexadecimal digits per byte. Elements added
// are laid out one per line, indented with tabs.
#include <cstdint>

#include "platform/Classe.h"
#include "platform/DocumentXml.h"
#include "shell/Proprietes.h"

class TSauvegardeur : public TObject {
  MK_CLASSE(TSauvegardeur);

 public:
  // Reads the store into ATree (emptied first); answers 0.
  virtual int32_t Lire(TProprietes& AProprietes) = 0;
  virtual void Ecrire(const TProprietes& AProprietes) = 0;
  virtual void Rewind() = 0;
  // Reads the store into AReste (emptied first; a temporary tree when nil),
  // then updates AReference from it, removing from AReste what was used when
  // AReste was given: AReste keeps what the store has and the reference
  // does not. Answers Lire's result.
  int32_t MettreAJour(TProprietes& AReference, TProprietes* AReste);
};

class TSauvegardeurXML : public TSauvegardeur {
  MK_CLASSE(TSauvegardeurXML);

 public:
  explicit TSauvegardeurXML(const IDOMNode& ANode) : FNode(ANode) {}
  // An unknown element name raises EExceptionSauvegardeurXML "Tag de type
  // inconnu : %s"; a malformed number or Boolean the runtime's conversion
  // error; a name met twice the duplicate error. The entries read before a
  // failure stay in the tree.
  int32_t Lire(TProprietes& AProprietes) override;
  // Appends the elements to the node's children.
  void Ecrire(const TProprietes& AProprietes) override;
  void Rewind() override {}

  static int32_t LireXML(TProprietes& AProprietes, const IDOMNode& ANode);
  static void EcrireXML(const TProprietes& AProprietes, const IDOMNode& ANode);
  static int32_t MettreAJourXML(TProprietes& AReference, const IDOMNode& ANode, TProprietes* AReste);

 private:
  IDOMNode FNode;
};
