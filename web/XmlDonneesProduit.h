#pragma once
// TXmlDonneesProduit: the category nodes and typed values of the web
// exchange as class operations, for code that holds no XML context (the
// session's answer framing, the input results, the polling of inputs, the
// single sign-on manager). The notations are those of TXmlUtilitaireProduit.
//
// ITS GETTERS ANSWER FALSE WHEN THE VALUE WAS READ and true when it was not
// (the node is missing, or reading failed), as TXmlDonnees does; the
// TXmlUtilitaire family answers the other way round. New code reads through
// XmlLecture.h, whose std::optional results cannot be misread.
//
// Main thread only.
#include <cstdint>

#include "foundation/XmlDonnees.h"
#include "http/HttpChaine.h"
#include "platform/Boolean.h"
#include "platform/DateHeure.h"
#include "platform/DocumentXml.h"
#include "platform/Ensemble.h"
#include "platform/Graphiques.h"
#include "platform/TableauDynamique.h"
#include "tables/communication/Type_HttpVariable.h"

struct TTypeInfo;
struct TypeDomaine;

// The state of a node in an input (attribute E); the codes of
// TypeXmlEtatNoeud.
enum GenreXmlEtat : uint8_t {
  XmlEtat_Aucun,
  XmlEtat_Creation,
  XmlEtat_Modification,
  XmlEtat_Suppression,
  XmlEtat_FilsModification,
};
using ListeGenreXmlEtat = TEnsemble<GenreXmlEtat, 0, 4>;

class TXmlDonneesProduit : public TXmlDonnees {
  MK_CLASSE(TXmlDonneesProduit);

 public:
  // ---- builders (each appends a new element under APere and answers it)
  // G, N, P when 0 or more, L when not empty (empty when XML cannot hold
  // it), A="false" when AActif is false.
  static IXMLNode CreerCategorie(const IXMLNode& APere, ChaineVue ANom, int32_t AGenre, int64_t ANumero,
                                 ChaineVue ALibelle, int32_t APosition, bool AActif);
  static IXMLNode CreerVariable(const IXMLNode& APere, ChaineVue ANom, TypeHttpVariable AType, ChaineVue AValeur);
  static IXMLNode CreerString(const IXMLNode& APere, ChaineVue ANom, ChaineVue AValeur);
  static IXMLNode CreerBoolean(const IXMLNode& APere, ChaineVue ANom, bool AValeur);
  static IXMLNode CreerCardinal(const IXMLNode& APere, ChaineVue ANom, uint32_t AValeur);
  // TypeHttpInteger: signed decimal.
  static IXMLNode CreerInteger(const IXMLNode& APere, ChaineVue ANom, int32_t AValeur);
  // Only for a date after 0; otherwise nothing is written and APere is
  // answered.
  static IXMLNode CreerDateTime(const IXMLNode& APere, ChaineVue ANom, TDateTime AValeur, bool AAvecHeure);
  // TypeHttpTraduction: the text as it is.
  static IXMLNode CreerTraduction(const IXMLNode& APere, ChaineVue ANom, ChaineVue AValeur);
  static IXMLNode CreerUrl(const IXMLNode& APere, ChaineVue ANom, ChaineVue ALibelle, ChaineVue AUrl);
  static IXMLNode CreerColor(const IXMLNode& APere, ChaineVue ANom, TColor AValeur);
  static IXMLNode CreerDomaine(const IXMLNode& APere, ChaineVue ANom, const TypeDomaine& AValeur);
  static IXMLNode CreerEnsemble(const IXMLNode& APere, ChaineVue ANom, const TypeEnsembleHttp& AValeur,
                                int32_t ANombre);
  static IXMLNode CreerChampsDeBits(const IXMLNode& APere, ChaineVue ANom, TOpenArray<Boolean> AValeur);
  static IXMLNode CreerDouble(const IXMLNode& APere, ChaineVue ANom, double AValeur);
  static IXMLNode CreerSetOf(const IXMLNode& APere, ChaineVue ANom, const void* AValeur, const TTypeInfo* ATypeInfo);

  // ---- lookups (nil when none or on any error)
  static IXMLNode GetCategorie(const IXMLNode& ANoeud, ChaineVue ANom);
  static IXMLNode GetVariable(const IXMLNode& ANoeud, ChaineVue ANom);
  // The first child ANom whose G, N or L equals the value.
  static IXMLNode GetCategorieParGenre(const IXMLNode& APere, ChaineVue ANom, uint32_t AGenre);
  static IXMLNode GetCategorieParNumero(const IXMLNode& APere, ChaineVue ANom, uint32_t ANumero);
  static IXMLNode GetCategorieParLibelle(const IXMLNode& APere, ChaineVue ANom, ChaineVue ALibelle);

  // ---- getters: FALSE WHEN READ
  // Unsigned G, N, I, P, T; E (1 to 3 kept, anything else XmlEtat_Aucun).
  // False when the node exists (a missing attribute reads 0).
  static bool GetGenre(uint32_t& AGenre, const IXMLNode& ANoeud, ChaineVue ANom);
  static bool GetNumero(uint32_t& ANumero, const IXMLNode& ANoeud, ChaineVue ANom);
  static bool GetIndice(uint32_t& AIndice, const IXMLNode& ANoeud, ChaineVue ANom);
  static bool GetPosition(uint32_t& APosition, const IXMLNode& ANoeud, ChaineVue ANom);
  static bool GetType(TypeHttpVariable& AType, const IXMLNode& ANoeud, ChaineVue ANom);
  static bool GetEtat(GenreXmlEtat& AEtat, const IXMLNode& ANoeud, ChaineVue ANom);
  // L with its line breaks as CR LF (empty when missing): false unless
  // reading fails, so also false for a missing node.
  static bool GetLibelle(Chaine& ALibelle, const IXMLNode& ANoeud, ChaineVue ANom);
  // True when the node is missing; false when it exists, the text copied
  // only when its T is AType.
  static bool GetValeur(Chaine& AValeur, TypeHttpVariable AType, const IXMLNode& ANoeud, ChaineVue ANom);
  // The neutral value first, then the decoded text; true (not read) for a
  // missing node or a text that does not decode.
  static bool GetBoolean(bool& AValeur, const IXMLNode& ANoeud, ChaineVue ANom);
  static bool GetCardinal(uint32_t& AValeur, const IXMLNode& ANoeud, ChaineVue ANom);
  static bool GetInteger(int32_t& AValeur, const IXMLNode& ANoeud, ChaineVue ANom);
  static bool GetString(Chaine& AValeur, const IXMLNode& ANoeud, ChaineVue ANom);
  static bool GetDateTime(TDateTime& AValeur, const IXMLNode& ANoeud, ChaineVue ANom, bool AAvecHeure);
  // These two keep the caller's value unless the node is read.
  static bool GetDomaine(TypeDomaine& AValeur, const IXMLNode& ANoeud, ChaineVue ANom);
  static bool GetEnsemble(TypeEnsembleHttp& AValeur, const IXMLNode& ANoeud, ChaineVue ANom, int32_t ANombre);

  // ---- setters: TRUE WHEN THE NODE IS MISSING (nothing written)
  static bool SetNumero(uint32_t ANumero, const IXMLNode& ANoeud, ChaineVue ANom);
  // Replace the text of an existing typed value of that type; true when
  // nothing was replaced.
  static bool SetVariable(const IXMLNode& ANoeud, ChaineVue ANom, TypeHttpVariable AType, ChaineVue AValeur);
  static bool SetString(const IXMLNode& ANoeud, ChaineVue ANom, ChaineVue AValeur);
};
