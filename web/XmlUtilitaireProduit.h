#pragma once
// The two kinds of element that the browser client and the server exchange:
//  - category nodes, which stand for things and carry their identity in
//    short attributes: G genre (written when 0 or more), N number, P
//    position, L label (written when not empty), A inactive ("1");
//  - typed values: an element whose attribute T holds the TypeHttpVariable
//    code in decimal and whose one text child holds the value's text, e.g.
//    <Date T="7">05/09/2024</Date>.
// Builders append a new element under the given parent and answer it; a
// value the document refuses is written as the empty text. Getters answer
// true when the node exists (conventions of TXmlUtilitaire) and never raise:
// a missing T, another type or a text that does not decode leave the neutral
// value. Stateless; main thread only.
#include <cstdint>

#include "http/HttpChaine.h"
#include "platform/Boolean.h"
#include "platform/DateHeure.h"
#include "platform/Graphiques.h"
#include "platform/TableauDynamique.h"
#include "platform/TypeInfo.h"
#include "tables/communication/Type_HttpVariable.h"
#include "web/XmlUtilitaire.h"

struct TypeDomaine;

// The type codes of typed values (TypeHttpVariable) travel in attribute T;
// the publication settings tree stores the same codes.

class TXmlUtilitaireProduit : public TXmlUtilitaire {
  MK_CLASSE(TXmlUtilitaireProduit);

 public:
  TXmlUtilitaireProduit() = default;

  // --- builders
  // A category node: G when AGenre >= 0 (-1 for none), L when not empty
  // (and left out when XML cannot hold it).
  IXMLNode CreerNoeud(const IXMLNode& APere, ChaineVue ANom, int32_t AGenre, ChaineVue ALibelle) const;
  IXMLNode CreerVariable(const IXMLNode& APere, ChaineVue ANom, TypeHttpVariable AType, ChaineVue AValeur) const;
  IXMLNode CreerBoolean(const IXMLNode& APere, ChaineVue ANom, bool AValeur) const;
  IXMLNode CreerString(const IXMLNode& APere, ChaineVue ANom, ChaineVue AValeur) const;
  IXMLNode CreerCardinal(const IXMLNode& APere, ChaineVue ANom, uint32_t AValeur) const;
  IXMLNode CreerColor(const IXMLNode& APere, ChaineVue ANom, TColor AValeur) const;
  // Weeks in the short form "[1..3,5]".
  IXMLNode CreerDomaine(const IXMLNode& APere, ChaineVue ANom, const TypeDomaine& AValeur) const;
  // One "1" or "0" per element; the array must not be empty.
  IXMLNode CreerChampsDeBits(const IXMLNode& APere, ChaineVue ANom, TOpenArray<Boolean> AValeur) const;
  IXMLNode CreerDouble(const IXMLNode& APere, ChaineVue ANom, double AValeur) const;
  IXMLNode CreerHtml(const IXMLNode& APere, ChaineVue ANom, ChaineVue AValeur) const;
  // ALibelle + "####" + AUrl.
  IXMLNode CreerUrl(const IXMLNode& APere, ChaineVue ANom, ChaineVue ALibelle, ChaineVue AUrl) const;
  // Elements 1 to ANombre, one "1" or "0" each.
  IXMLNode CreerEnsemble(const IXMLNode& APere, ChaineVue ANom, const TypeEnsembleHttp& AValeur, int32_t ANombre) const;
  // The set's bytes as one unsigned number; empty for a type that is not a
  // set.
  IXMLNode CreerSetOf(const IXMLNode& APere, ChaineVue ANom, const void* AValeur, const TTypeInfo* ATypeInfo) const;
  // Only for a date after 0: for 0 or less nothing is written and APere is
  // answered, so that children meant for the value go to the parent.
  IXMLNode CreerDateTime(const IXMLNode& APere, ChaineVue ANom, TDateTime AValeur, bool AAvecHeure) const;

  // --- setters
  // AActif false: A="1" on the node, answering whether it exists; true:
  // nothing written, false answered.
  bool SetActif(const IXMLNode& ANoeud, ChaineVue ANom, bool AActif) const;
  // A = the set's number (as CreerSetOf writes it) unless it is "0";
  // answers whether the node exists.
  bool SetActif(const IXMLNode& ANoeud, ChaineVue ANom, const void* AValeur, const TTypeInfo* ATypeInfo) const;
  // Replaces the text of an existing typed value whose T is AType; true when
  // it was replaced.
  bool SetVariable(const IXMLNode& ANoeud, ChaineVue ANom, TypeHttpVariable AType, ChaineVue AValeur) const;
  bool SetString(const IXMLNode& ANoeud, ChaineVue ANom, ChaineVue AValeur) const;

  // --- getters
  bool GetGenre(uint32_t& AGenre, const IXMLNode& ANoeud, ChaineVue ANom) const;
  // Line breaks read as CR LF.
  bool GetLibelle(Chaine& ALibelle, const IXMLNode& ANoeud, ChaineVue ANom) const;
  // A code outside the enumeration reads as TypeHttpCategorie.
  bool GetType(TypeHttpVariable& AType, const IXMLNode& ANoeud, ChaineVue ANom) const;
  // G read as a value of the enumeration described by ATypeInfo: a number
  // outside its range gives its first value and false.
  template <class TEnum>
  bool GetGenreEnum(TEnum& AGenre, const IXMLNode& ANoeud, ChaineVue ANom, const TTypeInfo& ATypeInfo) const {
    int64_t genre = 0;
    const bool resultat = GetGenreDansIntervalle(genre, ANoeud, ANom, ATypeInfo);
    AGenre = static_cast<TEnum>(genre);
    return resultat;
  }
  // AValeur := ''; false when the node is missing, true when it exists; its
  // text (line breaks as CR LF) only when its T is AType.
  bool GetValeur(Chaine& AValeur, TypeHttpVariable AType, const IXMLNode& ANoeud, ChaineVue ANom) const;
  bool GetBoolean(bool& AValeur, const IXMLNode& ANoeud, ChaineVue ANom) const;
  bool GetCardinal(uint32_t& AValeur, const IXMLNode& ANoeud, ChaineVue ANom) const;
  bool GetDouble(double& AValeur, const IXMLNode& ANoeud, ChaineVue ANom) const;
  bool GetString(Chaine& AValeur, const IXMLNode& ANoeud, ChaineVue ANom) const;
  bool GetDateTime(TDateTime& AValeur, const IXMLNode& ANoeud, ChaineVue ANom, bool AAvecHeure) const;
  // These two keep the caller's value when the node is missing; a text that
  // does not decode gives no week or the empty set.
  bool GetDomaine(TypeDomaine& AValeur, const IXMLNode& ANoeud, ChaineVue ANom) const;
  bool GetEnsemble(TypeEnsembleHttp& AValeur, const IXMLNode& ANoeud, ChaineVue ANom, int32_t ANombre) const;

 private:
  bool GetGenreDansIntervalle(int64_t& AGenre, const IXMLNode& ANoeud, ChaineVue ANom,
                              const TTypeInfo& ATypeInfo) const;
};
