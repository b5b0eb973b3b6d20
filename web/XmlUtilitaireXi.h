#pragma once
// TXmlUtilitaireXi: the article nodes of one table of the school base. An
// article node is a category node whose N is the article's IDENT, the
// identifier shared with the main server, never its in-memory number:
//   <Eleve G="4" N="1042" P="17" L="DUPONT Marie"/>
// P is the article's rank in the table's sorted index (when the utility has
// one and the caller asks for it), L its label (StrLibelle when the caller
// gives none). An input marks its nodes with E (TypeXmlEtatNoeud) and names
// articles not created yet by negative N (virtual numbers).
//
// Conventions of TXmlUtilitaire: getters answer TRUE WHEN THE NODE WAS FOUND.
// Main thread only; the base is read without locks.
#include <cstdint>

#include "foundation/TypeEnsemble.h"
#include "foundation/TypeListe.h"
#include "platform/Ensemble.h"
#include "web/XmlUtilitaire.h"

class TArrayOfNumero;
class TBaseXi;
class TIndexComparaison_;
class TXiClientServeur_;

// The state of a node in an input (attribute E).
enum TypeXmlEtatNoeud : uint8_t {
  XmlEtatNoeud_Aucun,
  XmlEtatNoeud_Creation,
  XmlEtatNoeud_Modification,
  XmlEtatNoeud_Suppression,
  XmlEtatNoeud_FilsModification,
};
using ListeXmlEtatNoeud = TEnsemble<TypeXmlEtatNoeud, 0, 4>;

class TXmlUtilitaireXi : public TXmlUtilitaire {
  MK_CLASSE(TXmlUtilitaireXi);

 public:
  // AIndex may be nil: the nodes then never carry P. Nothing is owned.
  TXmlUtilitaireXi(TBaseXi* ABaseXi, TXiClientServeur_* AXi, TIndexComparaison_* AIndex);

  // The label written when the caller gives none; empty here.
  virtual Chaine StrLibelle(uint32_t ANumero) const;

  // The article node of ANumero (N = its ident, "0" for number 0): without
  // AAvecDoublon, an existing child ANom of that ident is answered unchanged;
  // otherwise a new child with G when AGenre >= 0, P (AAvecIndex and an
  // index) and L (ALibelle, or StrLibelle when empty) when not empty.
  IXMLNode CreerNoeud(const IXMLNode& APere, ChaineVue ANom, uint32_t ANumero, int32_t AGenre, ChaineVue ALibelle,
                      bool AAvecIndex, bool AAvecDoublon) const;
  // A plain category node: G, N, P when 0 or more, L when not empty; no
  // conversion of the number, no inactive marker.
  IXMLNode CreerCategorie(const IXMLNode& APere, ChaineVue ANom, int32_t AGenre, int64_t ANumero, ChaineVue ALibelle,
                          int32_t APosition, bool AActif) const;

  // ANumero := the article of the node's ident. False for a missing node or
  // an ident that no live article holds (ANumero then the stale number or
  // 0); true with 0 for a node without N or with N="0". Never raises.
  bool GetNumeroNoeud(uint32_t& ANumero, const IXMLNode& ANoeud, ChaineVue ANom) const;
  // The first child ANom whose N is the ident of ANumero (resp. AIdent); nil
  // when none or on any error.
  IXMLNode GetNoeudParNumero(const IXMLNode& APere, ChaineVue ANom, uint32_t ANumero) const;
  bool ExisteNumero(const IXMLNode& APere, ChaineVue ANom, uint32_t ANumero) const;
  IXMLNode GetNoeudParIdent(const IXMLNode& APere, ChaineVue ANom, uint32_t AIdent) const;
  // The node itself or its child ANom; nil on any error.
  IXMLNode GetCategorie(const IXMLNode& ANoeud, ChaineVue ANom) const;
  // The first child ANom whose G equals AGenre (resp. whose L, read as
  // GetLibelle reads it, equals ALibelle); nil when none or on any error.
  IXMLNode GetCategorieParGenre(const IXMLNode& APere, ChaineVue ANom, uint32_t AGenre) const;
  IXMLNode GetCategorieParLibelle(const IXMLNode& APere, ChaineVue ANom, ChaineVue ALibelle) const;

  // L with every LF made CR LF; true unless reading fails (so also true for
  // a missing node, with an empty label).
  bool GetLibelle(Chaine& ALibelle, const IXMLNode& ANoeud, ChaineVue ANom) const;
  // Unsigned G, I, P: true when the node exists (a missing attribute is 0).
  bool GetGenre(uint32_t& AGenre, const IXMLNode& ANoeud, ChaineVue ANom) const;
  bool GetIndice(uint32_t& AIndice, const IXMLNode& ANoeud, ChaineVue ANom) const;
  bool GetPosition(uint32_t& APosition, const IXMLNode& ANoeud, ChaineVue ANom) const;
  // E: 1 to 3 give their state, anything else XmlEtatNoeud_Aucun; true when
  // the node exists.
  bool GetEtat(TypeXmlEtatNoeud& AEtat, const IXMLNode& ANoeud, ChaineVue ANom) const;

  // The idents (N > 0) of ANoeud's children (those named ANom when a name is
  // given) whose state is in AEtats (every state when AEtats is empty), in
  // document order.
  TypeListeCardinal GetListeIdents(const IXMLNode& ANoeud, ChaineVue ANom, const ListeXmlEtatNoeud& AEtats) const;
  // The same idents as article numbers, idents without article skipped:
  // appended to the list, or making up the set from empty. Always true.
  bool GetListeNumeroNoeud(TypeListeCardinal& AListe, const IXMLNode& ANoeud, ChaineVue ANom,
                           const ListeXmlEtatNoeud& AEtats) const;
  bool GetListeNumeroNoeud(TypeEnsembleCardinal& AEnsemble, const IXMLNode& ANoeud, ChaineVue ANom,
                           const ListeXmlEtatNoeud& AEtats) const;
  // Every child, whatever its state, appended to the array.
  bool GetListeNumeroNoeud(TArrayOfNumero& ATableau, const IXMLNode& ANoeud, ChaineVue ANom) const;

  // N := AIdent (resp. the ident of ANumero); true when the node exists.
  bool SetIdent(uint32_t AIdent, const IXMLNode& ANoeud, ChaineVue ANom) const;
  bool SetNumeroNoeud(uint32_t ANumero, const IXMLNode& ANoeud, ChaineVue ANom) const;

  // When the source node's N is negative (a virtual number), every
  // descendant of ACible (ACible itself left alone) whose N holds that same
  // value gets the ident of ANumeroCree, and the answer is true; a source N
  // of 0 or more (or none) changes nothing and answers false.
  bool RemplacerNumerosVirtuelsDeNumeroDeNoeud(const IXMLNode& ACible, uint32_t ANumeroCree, const IXMLNode& ASource,
                                               ChaineVue ANomSource) const;

  TBaseXi* BaseXi() const { return FBaseXi; }
  TXiClientServeur_* Xi() const { return FXi; }
  TIndexComparaison_* Index() const { return FIndex; }

 protected:
  TBaseXi* FBaseXi;
  TXiClientServeur_* FXi;
  TIndexComparaison_* FIndex;

 private:
  void RemplacerDansDescendants(const IXMLNode& ANoeud, int32_t AVirtuel, uint32_t AIdent) const;
};
